// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

#include <string>

/** UTF-8 encoding for the text reader and writer, which keep texts in their narrow form. */
namespace ExportTextUtf8
{
	/** True for a Unicode scalar value: a code point that is not a surrogate and not above U+10FFFF. */
	inline bool IsScalarValue(uint32 CodePoint)
	{
		return CodePoint < 0xD800 || (CodePoint >= 0xE000 && CodePoint <= 0x10FFFF);
	}

	/** Appends Code as UTF-8; a value no UTF-8 can hold (a surrogate, above U+10FFFF) as U+FFFD, as FStringToUtf8 writes it. */
	inline void AppendCodePoint(std::string& Out, uint32 Code)
	{
		if (!IsScalarValue(Code))
		{
			Code = 0xFFFD;
		}
		if (Code < 0x80)
		{
			Out.push_back(static_cast<char>(Code));
		}
		else if (Code < 0x800)
		{
			const char Bytes[] = { static_cast<char>(0xC0 | (Code >> 6)), static_cast<char>(0x80 | (Code & 0x3F)) };
			Out.append(Bytes, 2);
		}
		else if (Code < 0x10000)
		{
			const char Bytes[] = { static_cast<char>(0xE0 | (Code >> 12)), static_cast<char>(0x80 | ((Code >> 6) & 0x3F)), static_cast<char>(0x80 | (Code & 0x3F)) };
			Out.append(Bytes, 3);
		}
		else
		{
			const char Bytes[] = { static_cast<char>(0xF0 | (Code >> 18)), static_cast<char>(0x80 | ((Code >> 12) & 0x3F)), static_cast<char>(0x80 | ((Code >> 6) & 0x3F)),
				static_cast<char>(0x80 | (Code & 0x3F)) };
			Out.append(Bytes, 4);
		}
	}

	/** Appends Count characters of wide text as UTF-8, NULs included; runs of ASCII are copied in one step. */
	inline void AppendWide(std::string& Out, const TCHAR* Data, int32 Count)
	{
		int32 Index = 0;
		while (Index < Count)
		{
			const int32 RunStart = Index;
			while (Index < Count && static_cast<uint32>(Data[Index]) < 0x80)
			{
				++Index;
			}
			if (Index > RunStart)
			{
				const size_t Old = Out.size();
				Out.resize(Old + static_cast<size_t>(Index - RunStart));
				char* Write = Out.data() + Old;
				for (int32 Copy = RunStart; Copy < Index; ++Copy)
				{
					*Write++ = static_cast<char>(Data[Copy]);
				}
			}
			if (Index < Count)
			{
				AppendCodePoint(Out, static_cast<uint32>(Data[Index]));
				++Index;
			}
		}
	}

	inline void AppendWide(std::string& Out, const FString& Text)
	{
		AppendWide(Out, *Text, Text.Len());
	}
} // namespace ExportTextUtf8
