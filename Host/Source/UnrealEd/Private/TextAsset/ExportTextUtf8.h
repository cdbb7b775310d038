// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

#include <cstring>
#include <string>
#include <string_view>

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

	/**
	 * Widens UTF-8 into Write, which has room for one character per byte, and returns the end of what
	 * it wrote. The texts the reader keeps and the writer writes are valid UTF-8, so runs of ASCII are
	 * widened in place, eight bytes at a time while none has its high bit set, and the rest decoded; a
	 * byte that starts no whole, shortest, scalar sequence becomes U+FFFD (as
	 * FExportTextReader::DecodeBytes reads it).
	 */
	inline wchar_t* WidenInto(wchar_t* Write, std::string_view Utf8)
	{
		const uint8* Bytes = reinterpret_cast<const uint8*>(Utf8.data());
		const size_t Count = Utf8.size();
		size_t Index = 0;
		while (Index < Count)
		{
			while (Index + 8 <= Count)
			{
				uint64 Word;
				std::memcpy(&Word, Bytes + Index, sizeof(Word));
				if ((Word & 0x8080808080808080ull) != 0)
				{
					break;
				}
				for (int32 Byte = 0; Byte < 8; ++Byte)
				{
					Write[Byte] = static_cast<wchar_t>(Bytes[Index + Byte]);
				}
				Write += 8;
				Index += 8;
			}
			if (Index >= Count)
			{
				break;
			}
			const uint8 Lead = Bytes[Index];
			if (Lead < 0x80)
			{
				*Write++ = static_cast<wchar_t>(Lead);
				++Index;
				continue;
			}
			const int32 Extra = (Lead & 0xE0) == 0xC0 ? 1 : (Lead & 0xF0) == 0xE0 ? 2 : (Lead & 0xF8) == 0xF0 ? 3 : -1;
			bool bValid = Extra > 0 && Index + static_cast<size_t>(Extra) < Count;
			uint32 CodePoint = Lead & (0x3F >> (Extra > 0 ? Extra : 1));
			for (int32 Follow = 1; bValid && Follow <= Extra; ++Follow)
			{
				const uint8 Byte = Bytes[Index + static_cast<size_t>(Follow)];
				bValid = (Byte & 0xC0) == 0x80;
				CodePoint = (CodePoint << 6) | (Byte & 0x3F);
			}
			static constexpr uint32 SmallestOfLength[] = { 0, 0x80, 0x800, 0x10000 };
			if (bValid && CodePoint >= SmallestOfLength[Extra] && IsScalarValue(CodePoint))
			{
				*Write++ = static_cast<wchar_t>(CodePoint);
				Index += static_cast<size_t>(Extra) + 1;
			}
			else
			{
				*Write++ = static_cast<wchar_t>(0xFFFD);
				++Index;
			}
		}
		return Write;
	}

	/** UTF-8 as a string (see WidenInto). */
	inline FString ToWide(std::string_view Utf8)
	{
		std::wstring Wide;
		// Never more characters than bytes: the string is sized once, then cut to what was written.
		Wide.resize(Utf8.size());
		Wide.resize(static_cast<size_t>(WidenInto(Wide.data(), Utf8) - Wide.data()));
		return FString(std::move(Wide));
	}

	/**
	 * ToWide into Out, in the room Out already has: for the lines a reader widens one after another
	 * into the same string, which then makes its room once.
	 */
	inline void AssignWide(FString& Out, std::string_view Utf8)
	{
		std::wstring& Wide = Out.GetCharArray();
		Wide.resize(Utf8.size());
		Wide.resize(static_cast<size_t>(WidenInto(Wide.data(), Utf8) - Wide.data()));
	}
} // namespace ExportTextUtf8
