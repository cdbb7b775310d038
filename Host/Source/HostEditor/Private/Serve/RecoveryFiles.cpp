// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Serve/RecoveryFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RecoveryFilesPrivate
{
	// Names, finds, reads and deletes recovery files in one folder under the user's state
	// directory. The file name carries the start time, the writer's process id and the cleaned
	// asset name, so MakeFileName and ParseFileName must change together. Listing, reading and
	// removing parse the name first, and a file whose writer still runs is neither listed nor
	// read.
	bool IsNameCharacter(char Character)
	{
		return (Character >= 'a' && Character <= 'z') || (Character >= 'A' && Character <= 'Z') || (Character >= '0' && Character <= '9') || Character == '.' || Character == '_' || Character == '-';
	}

	bool IsDigits(const std::string& Text, size_t Start, size_t Count)
	{
		// Checked first so the iterators stay inside Text. A Count of 0 passes as digits, so
		// ParseFileName tests for an empty process id itself.
		if (Start + Count > Text.size())
		{
			return false;
		}
		return std::all_of(Text.begin() + std::ptrdiff_t(Start), Text.begin() + std::ptrdiff_t(Start + Count), [](char Character) { return Character >= '0' && Character <= '9'; });
	}
}

std::string FRecoveryFiles::GetFolder()
{
	const char* State = std::getenv("XDG_STATE_HOME");
	// A relative or empty value is ignored and HOME is tried instead.
	if (State != nullptr && State[0] == '/')
	{
		return std::string(State) + "/scrivlet/recovery";
	}
	const char* Home = std::getenv("HOME");
	if (Home != nullptr && Home[0] == '/')
	{
		return std::string(Home) + "/.local/state/scrivlet/recovery";
	}
	return std::string();
}

std::string FRecoveryFiles::MakeFileName(int32 Pid, std::time_t Started, const std::string& AssetName)
{
	std::tm Utc = {};
	::gmtime_r(&Started, &Utc);
	char Stamp[32];
	std::strftime(Stamp, sizeof(Stamp), "%Y%m%dT%H%M%SZ", &Utc);
	std::string Name;
	for (char Character : AssetName)
	{
		// Works per byte, so a two-byte UTF-8 letter becomes two underscores.
		Name.push_back(RecoveryFilesPrivate::IsNameCharacter(Character) ? Character : '_');
	}
	// ParseFileName rejects a leading dot, so ".x" becomes "Untitled.x".
	if (Name.empty() || Name[0] == '.')
	{
		Name = "Untitled" + Name;
	}
	return std::string(Stamp) + "-" + std::to_string(Pid) + "-" + Name.substr(0, 120);
}

bool FRecoveryFiles::ParseFileName(const std::string& File, FRecoveryEntry& OutEntry)
{
	using namespace RecoveryFilesPrivate;
	// "20270104T191500Z-1234-Name.t3d"
	if (File.size() < 20 || !IsDigits(File, 0, 8) || File[8] != 'T' || !IsDigits(File, 9, 6) || File[15] != 'Z' || File[16] != '-')
	{
		return false;
	}
	// In "20270104T191500Z-1234-Name.t3d" the id starts at 17 and this dash is at 21. Later dashes
	// belong to the asset name.
	const size_t PidEnd = File.find('-', 17);
	// At most nine digits, so the id fits an int32.
	if (PidEnd == std::string::npos || PidEnd == 17 || PidEnd - 17 > 9 || !IsDigits(File, 17, PidEnd - 17) || PidEnd + 1 >= File.size())
	{
		return false;
	}
	const std::string Name = File.substr(PidEnd + 1);
	// A name with ".saving-" is a write that never finished.
	if (!std::all_of(Name.begin(), Name.end(), IsNameCharacter) || Name[0] == '.' || Name.find(".saving-") != std::string::npos)
	{
		return false;
	}
	// Written only once all checks pass; Modified and Bytes are left to ListRecoverable.
	OutEntry.File = File;
	OutEntry.AssetName = Name;
	OutEntry.Pid = int32(std::atoi(File.substr(17, PidEnd - 17).c_str()));
	return true;
}

bool FRecoveryFiles::IsWriterRunning(int32 Pid)
{
	// Signal 0 only tests that the process exists. Errors other than ESRCH, such as EPERM, do not
	// prove it is gone.
	if (Pid <= 0 || (::kill(Pid, 0) != 0 && errno == ESRCH))
	{
		return false;
	}
	// The process id may have been given to another program since.
	std::ifstream Stream("/proc/" + std::to_string(Pid) + "/cmdline", std::ios::binary);
	const std::string CommandLine((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
	// ServeServer.cpp passes this word as the worker's first argument, so both must match. An
	// unreadable cmdline gives empty text, hence false.
	return CommandLine.find("serve-session") != std::string::npos;
}

std::vector<FRecoveryEntry> FRecoveryFiles::ListRecoverable()
{
	std::vector<FRecoveryEntry> Entries;
	const std::string Folder = GetFolder();
	DIR* Directory = Folder.empty() ? nullptr : ::opendir(Folder.c_str());
	if (Directory == nullptr)
	{
		return Entries;
	}
	while (const dirent* Entry = ::readdir(Directory))
	{
		FRecoveryEntry Parsed;
		struct stat Status = {};
		// The name check must come first: it drops "." and ".." and fills the Pid used last.
		if (!ParseFileName(Entry->d_name, Parsed) || ::stat((Folder + "/" + Entry->d_name).c_str(), &Status) != 0 || !S_ISREG(Status.st_mode) || IsWriterRunning(Parsed.Pid))
		{
			continue;
		}
		Parsed.Modified = int64(Status.st_mtime);
		Parsed.Bytes = uint64(Status.st_size);
		Entries.push_back(Parsed);
	}
	::closedir(Directory);
	// Newest first; equal times fall back to the file name, descending.
	std::sort(Entries.begin(), Entries.end(), [](const FRecoveryEntry& A, const FRecoveryEntry& B) { return A.Modified != B.Modified ? A.Modified > B.Modified : A.File > B.File; });
	return Entries;
}

bool FRecoveryFiles::ReadRecoverable(const std::string& File, size_t MaxBytes, std::string& OutText, std::string& OutError)
{
	FRecoveryEntry Parsed;
	// A name with a slash fails here, so the path built below stays in the folder.
	if (!ParseFileName(File, Parsed))
	{
		OutError = "no such recovered graph";
		return false;
	}
	if (IsWriterRunning(Parsed.Pid))
	{
		OutError = "that graph's editor is still running";
		return false;
	}
	std::ifstream Stream(GetFolder() + "/" + File, std::ios::binary);
	if (!Stream)
	{
		OutError = "no such recovered graph (it may have been opened already)";
		return false;
	}
	OutText.assign(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
	// Exactly MaxBytes is accepted. OutText is already filled on this failure, so callers must go
	// by the result.
	if (OutText.size() > MaxBytes)
	{
		OutError = "the recovered graph is larger than the server accepts";
		return false;
	}
	return true;
}

void FRecoveryFiles::Remove(const std::string& File)
{
	FRecoveryEntry Parsed;
	if (ParseFileName(File, Parsed))
	{
		::unlink((GetFolder() + "/" + File).c_str());
	}
}
