// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Misc/FileHelper.h"
#include "Containers/StringConv.h"
#include "HAL/FileManager.h"
#include "Misc/Paths.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
	std::filesystem::path ToPath(const TCHAR* Filename)
	{
		return std::filesystem::path(TCharToUtf8(Filename));
	}
}

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename)
{
	std::ifstream Stream(ToPath(Filename), std::ios::binary);
	if (!Stream)
	{
		return false;
	}
	const std::string Bytes((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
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
	std::ofstream Stream(ToPath(Filename), std::ios::binary | std::ios::trunc);
	if (!Stream)
	{
		return false;
	}
	Stream.write(reinterpret_cast<const char*>(Array.GetData()), Array.Num());
	return static_cast<bool>(Stream);
}

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions)
{
	const std::string Utf8 = FStringToUtf8(String);
	std::ofstream Stream(ToPath(Filename), std::ios::binary | std::ios::trunc);
	if (!Stream)
	{
		return false;
	}
	Stream.write(Utf8.data(), static_cast<std::streamsize>(Utf8.size()));
	Stream.close();
	return !Stream.fail();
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
