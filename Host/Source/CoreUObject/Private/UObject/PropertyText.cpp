// Copyright 2026 Scrivlet. All Rights Reserved.

#include "PropertyText.h"

namespace PropertyText
{
	// A null Buffer comes back as null; otherwise the result is the first character that is not a
	// blank, which may be the terminator.
	const TCHAR* SkipBlanks(const TCHAR* Buffer)
	{
		while (Buffer && (*Buffer == TEXT(' ') || *Buffer == TEXT('\t') || *Buffer == TEXT('\r') || *Buffer == TEXT('\n')))
		{
			++Buffer;
		}
		return Buffer;
	}

	// Escapes the backslash as well as the quotes, so ReadQuoted can undo the result exactly: a"b
	// is written as "a\"b".
	void AppendQuoted(FString& Out, const FString& Value)
	{
		Out.AppendChar(TEXT('"'));
		for (TCHAR C : Value.GetCharArray())
		{
			switch (C)
			{
				case TEXT('"'):
					Out += TEXT("\\\"");
					break;
				case TEXT('\''):
					Out += TEXT("\\'");
					break;
				case TEXT('\\'):
					Out += TEXT("\\\\");
					break;
				case TEXT('\n'):
					Out += TEXT("\\n");
					break;
				case TEXT('\r'):
					Out += TEXT("\\r");
					break;
				case TEXT('\t'):
					Out += TEXT("\\t");
					break;
				default:
					Out.AppendChar(C);
					break;
			}
		}
		Out.AppendChar(TEXT('"'));
	}

	// On success the result points just past the closing quote. Out is replaced once the opening
	// quote is seen, so after a failure it may hold part of the text.
	const TCHAR* ReadQuoted(const TCHAR* Buffer, FString& Out)
	{
		if (*Buffer != TEXT('"'))
		{
			return nullptr;
		}
		++Buffer;
		Out.Empty();
		for (;;)
		{
			TCHAR C = *Buffer;
			if (C == 0)
			{
				return nullptr;
			}
			++Buffer;
			if (C == TEXT('"'))
			{
				return Buffer;
			}
			// The escaped character is consumed here, which keeps \" from ending the string.
			if (C == TEXT('\\'))
			{
				TCHAR Escaped = *Buffer;
				if (Escaped == 0)
				{
					return nullptr;
				}
				++Buffer;
				switch (Escaped)
				{
					case TEXT('n'):
						Out.AppendChar(TEXT('\n'));
						break;
					case TEXT('r'):
						Out.AppendChar(TEXT('\r'));
						break;
					case TEXT('t'):
						Out.AppendChar(TEXT('\t'));
						break;
					default:
						// \" \' \\ and any other \x stand for the character itself.
						Out.AppendChar(Escaped);
						break;
				}
				continue;
			}
			Out.AppendChar(C);
		}
	}

	const TCHAR* ReadUnquoted(const TCHAR* Buffer, FString& Out, bool bDelimited)
	{
		Out.Empty();
		// Given "a, b)", the delimited form stops after "a", while the undelimited form takes the
		// whole text because commas and parentheses are then ordinary characters.
		while (*Buffer && !(bDelimited && (*Buffer == TEXT(',') || *Buffer == TEXT(')'))))
		{
			Out.AppendChar(*Buffer);
			++Buffer;
		}
		Out = Out.TrimEnd();
		return Buffer;
	}

	const TCHAR* ReadString(const TCHAR* Buffer, FString& Out, bool bDelimited)
	{
		Buffer = SkipBlanks(Buffer);
		if (*Buffer == TEXT('"'))
		{
			return ReadQuoted(Buffer, Out);
		}
		return ReadUnquoted(Buffer, Out, bDelimited);
	}

	const TCHAR* ReadMemberName(const TCHAR* Buffer, FString& Out)
	{
		Buffer = SkipBlanks(Buffer);
		if (*Buffer == TEXT('"'))
		{
			return ReadQuoted(Buffer, Out);
		}
		Out.Empty();
		while ((*Buffer >= TEXT('a') && *Buffer <= TEXT('z')) || (*Buffer >= TEXT('A') && *Buffer <= TEXT('Z')) || (*Buffer >= TEXT('0') && *Buffer <= TEXT('9')) || *Buffer == TEXT('_'))
		{
			Out.AppendChar(*Buffer);
			++Buffer;
		}
		// An empty name is a failure, so a caller cannot loop without moving forward.
		return Out.IsEmpty() ? nullptr : Buffer;
	}

	// Depth counts open parentheses, so for "(1,(2,3)),x" the result is the comma before x. Text
	// that ends inside a parenthesis gives null, but at depth 0 the end of the text also ends the
	// value.
	const TCHAR* SkipValue(const TCHAR* Buffer)
	{
		int32 Depth = 0;
		for (;;)
		{
			TCHAR C = *Buffer;
			if (C == 0)
			{
				return Depth == 0 ? Buffer : nullptr;
			}
			if (C == TEXT('"'))
			{
				// Quoted parts go through ReadQuoted so that commas and parentheses inside them do
				// not count.
				FString Ignored;
				Buffer = ReadQuoted(Buffer, Ignored);
				if (!Buffer)
				{
					return nullptr;
				}
				continue;
			}
			if (C == TEXT('('))
			{
				++Depth;
			}
			else if (C == TEXT(')'))
			{
				if (Depth == 0)
				{
					return Buffer;
				}
				--Depth;
			}
			else if (C == TEXT(',') && Depth == 0)
			{
				return Buffer;
			}
			++Buffer;
		}
	}
}
