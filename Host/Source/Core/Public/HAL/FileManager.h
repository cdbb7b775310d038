// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

/** File-system operations with the engine's names. */
class CORE_API IFileManager
{
public:
	static IFileManager& Get();

	bool MakeDirectory(const TCHAR* Path, bool bTree = false);
	/** Moves a file, replacing the destination in one step where the system allows it. */
	bool Move(const TCHAR* Dest, const TCHAR* Src, bool bReplace = true);
	bool Delete(const TCHAR* Filename);
	bool FileExists(const TCHAR* Filename);
	bool DirectoryExists(const TCHAR* Directory);
	int64 FileSize(const TCHAR* Filename);
};
