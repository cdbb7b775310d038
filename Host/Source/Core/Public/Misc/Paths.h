// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

/** Path helpers with the engine's names; separators are '/'. */
class CORE_API FPaths
{
public:
	static FString GetCleanFilename(const FString& InPath);
	static FString GetBaseFilename(const FString& InPath, bool bRemovePath = true);
	static FString GetPath(const FString& InPath);
	static FString GetExtension(const FString& InPath, bool bIncludeDot = false);
	static bool FileExists(const FString& InPath);
	static bool DirectoryExists(const FString& InPath);
	static FString ConvertRelativePathToFull(const FString& InPath);
	// Writes the result into the caller's string and returns nothing.
	static void NormalizeFilename(FString& InPath);

	// Starts from a copy of First and appends the rest from left to right. Each part is turned
	// into an FString first, so literals and FStrings can be mixed; with no further parts the
	// result is First as given.
	template <typename... PathTypes>
	static FString Combine(const FString& First, const PathTypes&... Rest)
	{
		FString Result = First;
		(Append(Result, FString(Rest)), ...);
		return Result;
	}

private:
	static void Append(FString& Path, const FString& Part);
};
