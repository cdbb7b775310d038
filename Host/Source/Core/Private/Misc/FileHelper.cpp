// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Misc/FileHelper.h"
#include "Containers/StringConv.h"
#include "HAL/FileManager.h"
#include "Misc/Paths.h"
#include "Templates/UnrealTemplate.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace
{
	std::filesystem::path ToPath(const TCHAR* Filename)
	{
		return std::filesystem::path(TCharToUtf8(Filename));
	}
}

namespace FileHelperPrivate
{
	/**
	 * Writes the bytes into a new file beside the target and renames it over the target only when
	 * every byte reached the disk, so a full disk or a failed write leaves an existing file as it was
	 * and nothing half-written behind. The temporary name carries the process id, so two programs
	 * writing the same target never share one.
	 */
	bool WriteFileAtomically(const TCHAR* Filename, const char* Data, size_t Size)
	{
		const std::filesystem::path Target = ToPath(Filename);
		std::error_code Error;
		if (std::filesystem::is_directory(Target, Error))
		{
			return false;
		}
		std::filesystem::path Temporary = Target;
		Temporary += ".saving-" + std::to_string(static_cast<long long>(getpid()));
		const int Descriptor = ::open(Temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
		if (Descriptor < 0)
		{
			return false;
		}
		bool bWritten = true;
		size_t Offset = 0;
		while (bWritten && Offset < Size)
		{
			const ssize_t Count = ::write(Descriptor, Data + Offset, Size - Offset);
			if (Count < 0 && errno == EINTR)
			{
				continue;
			}
			bWritten = Count > 0;
			Offset += Count > 0 ? static_cast<size_t>(Count) : 0;
		}
		// close() is where some file systems report a write that did not fit.
		bWritten = ::close(Descriptor) == 0 && bWritten;
		if (!bWritten || ::rename(Temporary.c_str(), Target.c_str()) != 0)
		{
			::unlink(Temporary.c_str());
			return false;
		}
		return true;
	}
}

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename)
{
	// Only regular files: a directory opens for reading on POSIX and then fails on the first read.
	std::error_code Error;
	const std::filesystem::path Path = ToPath(Filename);
	if (!std::filesystem::is_regular_file(Path, Error))
	{
		return false;
	}
	std::FILE* File = std::fopen(Path.c_str(), "rb");
	if (File == nullptr)
	{
		return false;
	}
	std::string Bytes;
	char Chunk[1 << 16];
	size_t Read = 0;
	while ((Read = std::fread(Chunk, 1, sizeof(Chunk), File)) > 0)
	{
		Bytes.append(Chunk, Read);
	}
	const bool bFailed = std::ferror(File) != 0;
	std::fclose(File);
	if (bFailed || Bytes.size() > static_cast<size_t>(TNumericLimits<int32>::Max()))
	{
		return false;
	}
	Result.Reset();
	Result.Append(reinterpret_cast<const uint8*>(Bytes.data()), static_cast<int32>(Bytes.size()));
	return true;
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename)
{
	TArray<uint8> Bytes;
	if (!LoadFileToArray(Bytes, Filename))
	{
		return false;
	}
	const int32 Size = Bytes.Num();
	if (Size >= 2 && ((Bytes[0] == 0xFF && Bytes[1] == 0xFE) || (Bytes[0] == 0xFE && Bytes[1] == 0xFF)))
	{
		const bool bLittleEndian = Bytes[0] == 0xFF;
		std::wstring Wide;
		for (int32 Index = 2; Index + 1 < Size; Index += 2)
		{
			uint32 Unit = bLittleEndian ? (Bytes[Index] | (Bytes[Index + 1] << 8)) : ((Bytes[Index] << 8) | Bytes[Index + 1]);
			if (Unit >= 0xD800 && Unit < 0xDC00 && Index + 3 < Size)
			{
				const uint32 Low = bLittleEndian ? (Bytes[Index + 2] | (Bytes[Index + 3] << 8)) : ((Bytes[Index + 2] << 8) | Bytes[Index + 3]);
				Unit = 0x10000 + ((Unit - 0xD800) << 10) + (Low - 0xDC00);
				Index += 2;
			}
			Wide.push_back(static_cast<wchar_t>(Unit));
		}
		Result = FString(std::move(Wide));
		return true;
	}
	int32 Start = 0;
	if (Size >= 3 && Bytes[0] == 0xEF && Bytes[1] == 0xBB && Bytes[2] == 0xBF)
	{
		Start = 3;
	}
	Result = Utf8ToFString(std::string_view(reinterpret_cast<const char*>(Bytes.GetData()) + Start, Size - Start));
	return true;
}

bool FFileHelper::LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename)
{
	FString Text;
	if (!LoadFileToString(Text, Filename))
	{
		return false;
	}
	Text.ParseIntoArrayLines(Result, false);
	return true;
}

bool FFileHelper::SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename)
{
	return FileHelperPrivate::WriteFileAtomically(Filename, reinterpret_cast<const char*>(Array.GetData()), static_cast<size_t>(Array.Num()));
}

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions)
{
	const std::string Utf8 = FStringToUtf8(String);
	return FileHelperPrivate::WriteFileAtomically(Filename, Utf8.data(), Utf8.size());
}

IFileManager& IFileManager::Get()
{
	static IFileManager Instance;
	return Instance;
}

bool IFileManager::MakeDirectory(const TCHAR* Path, bool bTree)
{
	std::error_code Error;
	if (bTree)
	{
		std::filesystem::create_directories(ToPath(Path), Error);
	}
	else
	{
		std::filesystem::create_directory(ToPath(Path), Error);
	}
	return std::filesystem::is_directory(ToPath(Path));
}

bool IFileManager::Move(const TCHAR* Dest, const TCHAR* Src, bool bReplace)
{
	std::error_code Error;
	if (!bReplace && std::filesystem::exists(ToPath(Dest)))
	{
		return false;
	}
	// rename() replaces the destination atomically on the same file system.
	std::filesystem::rename(ToPath(Src), ToPath(Dest), Error);
	return !Error;
}

bool IFileManager::Delete(const TCHAR* Filename)
{
	std::error_code Error;
	return std::filesystem::remove(ToPath(Filename), Error);
}

bool IFileManager::FileExists(const TCHAR* Filename)
{
	std::error_code Error;
	return std::filesystem::is_regular_file(ToPath(Filename), Error);
}

bool IFileManager::DirectoryExists(const TCHAR* Directory)
{
	std::error_code Error;
	return std::filesystem::is_directory(ToPath(Directory), Error);
}

int64 IFileManager::FileSize(const TCHAR* Filename)
{
	std::error_code Error;
	const auto Size = std::filesystem::file_size(ToPath(Filename), Error);
	return Error ? -1 : static_cast<int64>(Size);
}

FString FPaths::GetCleanFilename(const FString& InPath)
{
	int32 Slash = INDEX_NONE;
	InPath.FindLastChar('/', Slash);
	return Slash == INDEX_NONE ? InPath : InPath.RightChop(Slash + 1);
}

FString FPaths::GetBaseFilename(const FString& InPath, bool bRemovePath)
{
	const FString Name = bRemovePath ? GetCleanFilename(InPath) : InPath;
	int32 Dot = INDEX_NONE;
	Name.FindLastChar('.', Dot);
	int32 Slash = INDEX_NONE;
	Name.FindLastChar('/', Slash);
	return (Dot == INDEX_NONE || Dot < Slash) ? Name : Name.Left(Dot);
}

FString FPaths::GetPath(const FString& InPath)
{
	int32 Slash = INDEX_NONE;
	InPath.FindLastChar('/', Slash);
	return Slash == INDEX_NONE ? FString() : InPath.Left(Slash);
}

FString FPaths::GetExtension(const FString& InPath, bool bIncludeDot)
{
	const FString Name = GetCleanFilename(InPath);
	int32 Dot = INDEX_NONE;
	if (!Name.FindLastChar('.', Dot))
	{
		return FString();
	}
	return Name.RightChop(bIncludeDot ? Dot : Dot + 1);
}

bool FPaths::FileExists(const FString& InPath)
{
	return IFileManager::Get().FileExists(*InPath);
}

bool FPaths::DirectoryExists(const FString& InPath)
{
	return IFileManager::Get().DirectoryExists(*InPath);
}

FString FPaths::ConvertRelativePathToFull(const FString& InPath)
{
	std::error_code Error;
	return Utf8ToFString(std::filesystem::absolute(ToPath(*InPath), Error).lexically_normal().string());
}

void FPaths::NormalizeFilename(FString& InPath)
{
	InPath.ReplaceInline(TEXT("\\"), TEXT("/"), ESearchCase::CaseSensitive);
}

void FPaths::Append(FString& Path, const FString& Part)
{
	if (Part.IsEmpty())
	{
		return;
	}
	if (!Path.IsEmpty() && !Path.EndsWith(TEXT("/")))
	{
		Path.AppendChar('/');
	}
	Path.Append(Part.StartsWith(TEXT("/")) && !Path.IsEmpty() ? Part.RightChop(1) : Part);
}
