// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Misc/CString.h"

#include <cstdlib>
#include <cwchar>

int32 FGenericPlatformStricmp::Stricmp(const TCHAR* String1, const TCHAR* String2)
{
	for (;; ++String1, ++String2)
	{
		const TCHAR A = FChar::ToLower(*String1);
		const TCHAR B = FChar::ToLower(*String2);
		if (A != B || A == 0)
		{
			return int32(A) - int32(B);
		}
	}
}

int32 FGenericPlatformStricmp::Strnicmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count)
{
	for (; Count > 0; --Count, ++String1, ++String2)
	{
		const TCHAR A = FChar::ToLower(*String1);
		const TCHAR B = FChar::ToLower(*String2);
		if (A != B || A == 0)
		{
			return int32(A) - int32(B);
		}
	}
	return 0;
}

template <>
int32 TCString<TCHAR>::Strlen(const TCHAR* String)
{
	return static_cast<int32>(std::wcslen(String));
}

template <>
int32 TCString<TCHAR>::Strcmp(const TCHAR* String1, const TCHAR* String2)
{
	return std::wcscmp(String1, String2);
}

template <>
int32 TCString<TCHAR>::Strncmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count)
{
	return std::wcsncmp(String1, String2, Count);
}

template <>
int32 TCString<TCHAR>::Stricmp(const TCHAR* String1, const TCHAR* String2)
{
	return FGenericPlatformStricmp::Stricmp(String1, String2);
}

template <>
int32 TCString<TCHAR>::Strnicmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count)
{
	return FGenericPlatformStricmp::Strnicmp(String1, String2, Count);
}

template <>
int32 TCString<TCHAR>::Atoi(const TCHAR* String)
{
	return static_cast<int32>(std::wcstol(String, nullptr, 10));
}

template <>
int64 TCString<TCHAR>::Atoi64(const TCHAR* String)
{
	return static_cast<int64>(std::wcstoll(String, nullptr, 10));
}

template <>
float TCString<TCHAR>::Atof(const TCHAR* String)
{
	return std::wcstof(String, nullptr);
}

template <>
double TCString<TCHAR>::Atod(const TCHAR* String)
{
	return std::wcstod(String, nullptr);
}

template <>
int32 TCString<TCHAR>::Strtoi(const TCHAR* Start, TCHAR** End, int32 Base)
{
	return static_cast<int32>(std::wcstol(Start, End, Base));
}

template <>
bool TCString<TCHAR>::IsNumeric(const TCHAR* String)
{
	if (*String == '-' || *String == '+')
	{
		++String;
	}
	bool bHasDot = false;
	bool bHasDigit = false;
	for (; *String; ++String)
	{
		if (*String == '.')
		{
			if (bHasDot)
			{
				return false;
			}
			bHasDot = true;
		}
		else if (FChar::IsDigit(*String))
		{
			bHasDigit = true;
		}
		else
		{
			return false;
		}
	}
	return bHasDigit;
}
