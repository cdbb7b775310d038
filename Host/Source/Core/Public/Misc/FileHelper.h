// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

/**
 * Whole-file reads and writes. Text files are UTF-8 (a byte-order mark is accepted on reading).
 * Reads accept regular files only. Writes go to a new file that replaces the target only once it is
 * complete: on failure (a full disk, a directory in the way) they return false and an existing file
 * at that path is left unchanged.
 */
struct CORE_API FFileHelper
{
	enum class EEncodingOptions
	{
		AutoDetect,
		ForceAnsi,
		ForceUnicode,
		ForceUTF8,
		ForceUTF8WithoutBOM,
	};

	static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename);
	/** Reads UTF-8, or UTF-16 when the file starts with its byte-order mark. */
	static bool LoadFileToString(FString& Result, const TCHAR* Filename);
	static bool LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename);
	static bool SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename);
	/** Writes UTF-8 without a byte-order mark. */
	static bool SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect);
};
