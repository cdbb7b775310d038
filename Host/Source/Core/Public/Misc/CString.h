// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"

/** Case-insensitive comparison that folds only ASCII letters, as the engine's C-locale one does. */
struct FGenericPlatformStricmp
{
	static int32 Stricmp(const TCHAR* String1, const TCHAR* String2);
	static int32 Strnicmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count);
};

/** C string helpers with the engine's names. */
template <typename CharType>
struct TCString
{
	static int32 Strlen(const CharType* String);
	static int32 Strcmp(const CharType* String1, const CharType* String2);
	static int32 Strncmp(const CharType* String1, const CharType* String2, SIZE_T Count);
	static int32 Stricmp(const CharType* String1, const CharType* String2);
	static int32 Strnicmp(const CharType* String1, const CharType* String2, SIZE_T Count);
	static int32 Atoi(const CharType* String);
	static int64 Atoi64(const CharType* String);
	static float Atof(const CharType* String);
	static double Atod(const CharType* String);
	static int32 Strtoi(const CharType* Start, CharType** End, int32 Base);
	static bool IsNumeric(const CharType* String);
};

typedef TCString<TCHAR> FCString;

/** Character classification with the engine's names (ASCII rules). */
template <typename CharType>
struct TChar
{
	static bool IsAlpha(CharType Char)
	{
		return (Char >= 'a' && Char <= 'z') || (Char >= 'A' && Char <= 'Z');
	}
	static bool IsDigit(CharType Char)
	{
		return Char >= '0' && Char <= '9';
	}
	static bool IsAlnum(CharType Char)
	{
		return IsAlpha(Char) || IsDigit(Char);
	}
	static bool IsWhitespace(CharType Char)
	{
		return Char == ' ' || Char == '\t' || Char == '\n' || Char == '\r' || Char == '\v' || Char == '\f';
	}
	static bool IsHexDigit(CharType Char)
	{
		return IsDigit(Char) || (Char >= 'a' && Char <= 'f') || (Char >= 'A' && Char <= 'F');
	}
	static CharType ToUpper(CharType Char)
	{
		return (Char >= 'a' && Char <= 'z') ? CharType(Char - 'a' + 'A') : Char;
	}
	static CharType ToLower(CharType Char)
	{
		return (Char >= 'A' && Char <= 'Z') ? CharType(Char - 'A' + 'a') : Char;
	}
};

typedef TChar<TCHAR> FChar;
