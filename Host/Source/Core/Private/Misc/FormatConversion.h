// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include <cwchar>
#include <string>

namespace UE::Core::Private
{
	/**
	 * Turns an engine printf format, where %s takes a TCHAR string and %c a TCHAR, into the C
	 * library's wide format, where those need the l length modifier.
	 */
	inline std::wstring ConvertEngineFormat(const wchar_t* Format)
	{
		std::wstring Result;
		Result.reserve(std::wcslen(Format) + 8);
		for (const wchar_t* Char = Format; *Char; ++Char)
		{
			Result.push_back(*Char);
			if (*Char != L'%')
			{
				continue;
			}
			++Char;
			// Copy flags, width, precision and length modifiers as they are.
			while (*Char && std::wcschr(L"-+ #0123456789.*hlLqjzt", *Char) != nullptr)
			{
				Result.push_back(*Char);
				++Char;
			}
			if (!*Char)
			{
				break;
			}
			if ((*Char == L's' || *Char == L'c') && Result.back() != L'l')
			{
				Result.push_back(L'l');
			}
			Result.push_back(*Char);
		}
		return Result;
	}
}
