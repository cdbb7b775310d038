// Copyright 2026 Scrivlet. All Rights Reserved.

#include "TextAsset/ExportTextValue.h"

#include "Internationalization/Internationalization.h"

namespace ExportTextValuePrivate
{
	void SkipBlanks(const TCHAR*& Cursor)
	{
		while (*Cursor == TEXT(' ') || *Cursor == TEXT('\t'))
		{
			++Cursor;
		}
	}

	bool IsIdentifierChar(TCHAR Char)
	{
		return (Char >= TEXT('A') && Char <= TEXT('Z')) || (Char >= TEXT('a') && Char <= TEXT('z')) || (Char >= TEXT('0') && Char <= TEXT('9')) || Char == TEXT('_');
	}

	/**
	 * Reads "(Item, Item, ...)" at Cursor, blanks allowed around the items and a trailing comma
	 * accepted; ReadItem reads one item at the cursor. Cursor ends after the closing parenthesis.
	 */
	bool ReadParenthesisedItems(const TCHAR*& Cursor, TFunctionRef<bool(const TCHAR*&)> ReadItem)
	{
		SkipBlanks(Cursor);
		if (*Cursor != TEXT('('))
		{
			return false;
		}
		++Cursor;
		while (true)
		{
			SkipBlanks(Cursor);
			if (*Cursor == TEXT(')'))
			{
				++Cursor;
				return true;
			}
			if (!ReadItem(Cursor))
			{
				return false;
			}
			SkipBlanks(Cursor);
			if (*Cursor == TEXT(','))
			{
				++Cursor;
			}
			else if (*Cursor != TEXT(')'))
			{
				return false;
			}
		}
	}

	/** Generated texts nest their arguments; deeper than this is refused rather than recursed into. */
	constexpr int32 MaxTextExpressionDepth = 32;

	/** Reads a text literal expression at Cursor into its display string (and its parts). */
	bool ReadTextExpression(const TCHAR*& Cursor, FText& OutText, int32 Depth = 0)
	{
		if (Depth > MaxTextExpressionDepth)
		{
			return false;
		}
		SkipBlanks(Cursor);
		if (*Cursor == TEXT('"'))
		{
			FString Value;
			if (!FExportTextValue::ReadQuotedString(Cursor, Value))
			{
				return false;
			}
			OutText = FText::FromString(Value);
			return true;
		}
		const TCHAR* Start = Cursor;
		while (IsIdentifierChar(*Cursor))
		{
			++Cursor;
		}
		const FString Function(static_cast<int32>(Cursor - Start), Start);
		if (Function.IsEmpty())
		{
			return false;
		}
		SkipBlanks(Cursor);
		if (*Cursor != TEXT('('))
		{
			// A bare number is the text of that number.
			if (Function.IsNumeric() || (Function.Len() > 0 && Function[0] >= TEXT('0') && Function[0] <= TEXT('9')))
			{
				OutText = FText::FromString(Function);
				return true;
			}
			return false;
		}
		TArray<FString> Strings;
		TArray<FText> Texts;
		const bool bReadArguments = ReadParenthesisedItems(Cursor, [&Strings, &Texts, Depth](const TCHAR*& ArgumentCursor)
		{
			if (*ArgumentCursor == TEXT('"'))
			{
				FString Value;
				if (!FExportTextValue::ReadQuotedString(ArgumentCursor, Value))
				{
					return false;
				}
				Strings.Add(Value);
				Texts.Add(FText::FromString(Value));
				return true;
			}
			// Numbers (with sign and decimals) and nested literals.
			const TCHAR* NumberStart = ArgumentCursor;
			while (*ArgumentCursor == TEXT('-') || *ArgumentCursor == TEXT('+') || *ArgumentCursor == TEXT('.') || (*ArgumentCursor >= TEXT('0') && *ArgumentCursor <= TEXT('9')))
			{
				++ArgumentCursor;
			}
			if (ArgumentCursor != NumberStart)
			{
				const FString Number(static_cast<int32>(ArgumentCursor - NumberStart), NumberStart);
				Strings.Add(Number);
				Texts.Add(FText::FromString(Number));
				return true;
			}
			FText Argument;
			if (!ReadTextExpression(ArgumentCursor, Argument, Depth + 1))
			{
				return false;
			}
			Strings.Add(Argument.ToString());
			Texts.Add(Argument);
			return true;
		});
		if (!bReadArguments)
		{
			return false;
		}

		if (Function == TEXT("NSLOCTEXT") && Strings.Num() == 3)
		{
			OutText = FInternationalization::ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(*Strings[2], *Strings[0], *Strings[1]);
			return true;
		}
		if (Function == TEXT("LOCTEXT") && Strings.Num() == 2)
		{
			OutText = FInternationalization::ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(*Strings[1], TEXT(""), *Strings[0]);
			return true;
		}
		if (Function == TEXT("INVTEXT") && Strings.Num() == 1)
		{
			OutText = FText::AsCultureInvariant(Strings[0]);
			return true;
		}
		if (Function == TEXT("LOCTABLE") && Strings.Num() == 2)
		{
			// No string tables are loaded in the host; the key is the best thing to show.
			OutText = FText::FromString(Strings[1]);
			return true;
		}
		if ((Function == TEXT("LOCGEN_FORMAT_NAMED") || Function == TEXT("LOCGEN_FORMAT_ORDERED")) && Strings.Num() >= 1)
		{
			FString Result = Strings[0];
			if (Function == TEXT("LOCGEN_FORMAT_NAMED"))
			{
				for (int32 Index = 1; Index + 1 < Strings.Num(); Index += 2)
				{
					Result.ReplaceInline(*(TEXT("{") + Strings[Index] + TEXT("}")), *Strings[Index + 1], ESearchCase::CaseSensitive);
				}
			}
			else
			{
				for (int32 Index = 1; Index < Strings.Num(); ++Index)
				{
					Result.ReplaceInline(*FString::Printf(TEXT("{%d}"), Index - 1), *Strings[Index], ESearchCase::CaseSensitive);
				}
			}
			OutText = FText::FromString(Result);
			return true;
		}
		return false;
	}
} // namespace ExportTextValuePrivate

FString FExportTextValue::QuoteString(const FString& Value)
{
	FString Result;
	Result.Reserve(Value.Len() + 2);
	Result.AppendChar(TEXT('"'));
	for (int32 Index = 0; Index < Value.Len(); ++Index)
	{
		const TCHAR Char = Value[Index];
		switch (Char)
		{
			case TEXT('\\'):
				Result += TEXT("\\\\");
				break;
			case TEXT('"'):
				Result += TEXT("\\\"");
				break;
			case TEXT('\''):
				Result += TEXT("\\'");
				break;
			case TEXT('\n'):
				Result += TEXT("\\n");
				break;
			case TEXT('\r'):
				Result += TEXT("\\r");
				break;
			case TEXT('\t'):
				Result += TEXT("\\t");
				break;
			default:
				Result.AppendChar(Char);
				break;
		}
	}
	Result.AppendChar(TEXT('"'));
	return Result;
}

TCHAR FExportTextValue::UnescapeChar(TCHAR Escaped)
{
	switch (Escaped)
	{
		case TEXT('n'):
			return TEXT('\n');
		case TEXT('r'):
			return TEXT('\r');
		case TEXT('t'):
			return TEXT('\t');
		default:
			return Escaped;
	}
}

bool FExportTextValue::ReadQuotedString(const TCHAR*& Cursor, FString& OutValue)
{
	using namespace ExportTextValuePrivate;
	const TCHAR* Read = Cursor;
	SkipBlanks(Read);
	if (*Read != TEXT('"'))
	{
		return false;
	}
	++Read;
	FString Value;
	while (*Read && *Read != TEXT('"'))
	{
		// The characters up to the next escape or the closing quote go over in one append.
		const TCHAR* Run = Read;
		while (*Read && *Read != TEXT('"') && *Read != TEXT('\\'))
		{
			++Read;
		}
		Value.Append(Run, static_cast<int32>(Read - Run));
		if (*Read == TEXT('\\'))
		{
			++Read;
			if (!*Read)
			{
				return false;
			}
			Value.AppendChar(UnescapeChar(*Read++));
		}
	}
	if (*Read != TEXT('"'))
	{
		return false;
	}
	Cursor = Read + 1;
	OutValue = MoveTemp(Value);
	return true;
}

namespace ExportTextValuePrivate
{
	/** Moves Cursor over one raw value, as ReadRawValue reads it, without copying it. */
	bool ScanRawValue(const TCHAR*& Cursor, TCHAR Terminator)
	{
		const TCHAR* Read = Cursor;
		int32 Depth = 0;
		while (*Read)
		{
			const TCHAR Char = *Read;
			if (Depth == 0 && (Char == Terminator || Char == TEXT(')')))
			{
				break;
			}
			if (Char == TEXT('"'))
			{
				++Read;
				while (*Read && *Read != TEXT('"'))
				{
					if (*Read == TEXT('\\') && Read[1])
					{
						++Read;
					}
					++Read;
				}
				if (!*Read)
				{
					return false;
				}
			}
			else if (Char == TEXT('('))
			{
				++Depth;
			}
			else if (Char == TEXT(')'))
			{
				--Depth;
			}
			++Read;
		}
		if (Depth != 0)
		{
			return false;
		}
		Cursor = Read;
		return true;
	}
}

bool FExportTextValue::ReadRawValue(const TCHAR*& Cursor, TCHAR Terminator, FString& OutValue)
{
	const TCHAR* Start = Cursor;
	if (!ExportTextValuePrivate::ScanRawValue(Cursor, Terminator))
	{
		return false;
	}
	OutValue = FString(static_cast<int32>(Cursor - Start), Start);
	return true;
}

bool FExportTextValue::SplitStructViews(const FString& Text, TArray<FExportTextFieldView>& OutFields)
{
	using namespace ExportTextValuePrivate;
	OutFields.Reset();
	const TCHAR* Cursor = *Text;
	const bool bReadFields = ReadParenthesisedItems(Cursor, [&OutFields](const TCHAR*& FieldCursor)
	{
		FExportTextFieldView Field;
		const TCHAR* RawKeyStart = FieldCursor;
		if (*FieldCursor == TEXT('"'))
		{
			const TCHAR* KeyStart = ++FieldCursor;
			while (*FieldCursor && *FieldCursor != TEXT('"'))
			{
				FieldCursor += (*FieldCursor == TEXT('\\') && FieldCursor[1]) ? 2 : 1;
			}
			if (*FieldCursor != TEXT('"'))
			{
				return false;
			}
			Field.Key = std::wstring_view(KeyStart, static_cast<size_t>(FieldCursor - KeyStart));
			++FieldCursor;
			Field.RawKey = std::wstring_view(RawKeyStart, static_cast<size_t>(FieldCursor - RawKeyStart));
			SkipBlanks(FieldCursor);
		}
		else
		{
			while (*FieldCursor && *FieldCursor != TEXT('=') && *FieldCursor != TEXT(',') && *FieldCursor != TEXT(')'))
			{
				++FieldCursor;
			}
			const TCHAR* KeyEnd = FieldCursor;
			while (KeyEnd > RawKeyStart && (KeyEnd[-1] == TEXT(' ') || KeyEnd[-1] == TEXT('\t')))
			{
				--KeyEnd;
			}
			Field.Key = std::wstring_view(RawKeyStart, static_cast<size_t>(KeyEnd - RawKeyStart));
			Field.RawKey = Field.Key;
		}
		if (*FieldCursor != TEXT('=') || Field.Key.empty())
		{
			return false;
		}
		++FieldCursor;
		const TCHAR* ValueStart = FieldCursor;
		if (!ScanRawValue(FieldCursor, TEXT(',')))
		{
			return false;
		}
		Field.Value = std::wstring_view(ValueStart, static_cast<size_t>(FieldCursor - ValueStart));
		OutFields.Add(Field);
		return true;
	});
	SkipBlanks(Cursor);
	return bReadFields && *Cursor == 0;
}

bool FExportTextValue::KeysEqual(std::wstring_view A, std::wstring_view B)
{
	if (A.size() != B.size())
	{
		return false;
	}
	for (size_t Index = 0; Index < A.size(); ++Index)
	{
		if (A[Index] != B[Index] && FChar::ToLower(A[Index]) != FChar::ToLower(B[Index]))
		{
			return false;
		}
	}
	return true;
}

const FExportTextFieldView* FExportTextValue::FindFieldView(const TArray<FExportTextFieldView>& Fields, std::wstring_view Key)
{
	for (const FExportTextFieldView& Field : Fields)
	{
		if (KeysEqual(Field.Key, Key))
		{
			return &Field;
		}
	}
	return nullptr;
}

FString FExportTextValue::UnquoteView(std::wstring_view Text)
{
	while (!Text.empty() && (Text.front() == TEXT(' ') || Text.front() == TEXT('\t')))
	{
		Text.remove_prefix(1);
	}
	while (!Text.empty() && (Text.back() == TEXT(' ') || Text.back() == TEXT('\t')))
	{
		Text.remove_suffix(1);
	}
	if (Text.size() >= 2 && Text.front() == TEXT('"') && Text.back() == TEXT('"'))
	{
		// The common case, a quoted string without escapes, is one copy.
		const std::wstring_view Inner = Text.substr(1, Text.size() - 2);
		if (Inner.find(TEXT('\\')) == std::wstring_view::npos && Inner.find(TEXT('"')) == std::wstring_view::npos)
		{
			return FString(static_cast<int32>(Inner.size()), Inner.data());
		}
	}
	return Unquote(FString(static_cast<int32>(Text.size()), Text.data()));
}

bool FExportTextValue::SplitStruct(const FString& Text, TArray<TPair<FString, FString>>& OutFields)
{
	using namespace ExportTextValuePrivate;
	OutFields.Reset();
	const TCHAR* Cursor = *Text;
	const bool bReadFields = ReadParenthesisedItems(Cursor, [&OutFields](const TCHAR*& FieldCursor)
	{
		FString Key;
		if (*FieldCursor == TEXT('"'))
		{
			if (!ReadQuotedString(FieldCursor, Key))
			{
				return false;
			}
		}
		else
		{
			const TCHAR* KeyStart = FieldCursor;
			while (*FieldCursor && *FieldCursor != TEXT('=') && *FieldCursor != TEXT(',') && *FieldCursor != TEXT(')'))
			{
				++FieldCursor;
			}
			const TCHAR* KeyEnd = FieldCursor;
			while (KeyStart < KeyEnd && (*KeyStart == TEXT(' ') || *KeyStart == TEXT('\t')))
			{
				++KeyStart;
			}
			while (KeyEnd > KeyStart && (KeyEnd[-1] == TEXT(' ') || KeyEnd[-1] == TEXT('\t')))
			{
				--KeyEnd;
			}
			Key = FString(static_cast<int32>(KeyEnd - KeyStart), KeyStart);
		}
		if (*FieldCursor != TEXT('=') || Key.IsEmpty())
		{
			return false;
		}
		++FieldCursor;
		FString Value;
		if (!ReadRawValue(FieldCursor, TEXT(','), Value))
		{
			return false;
		}
		OutFields.Emplace(MoveTemp(Key), MoveTemp(Value));
		return true;
	});
	SkipBlanks(Cursor);
	return bReadFields && *Cursor == 0;
}

bool FExportTextValue::SplitList(const FString& Text, TArray<FString>& OutItems)
{
	using namespace ExportTextValuePrivate;
	OutItems.Reset();
	const TCHAR* Cursor = *Text;
	const bool bReadItems = ReadParenthesisedItems(Cursor, [&OutItems](const TCHAR*& ItemCursor)
	{
		FString Item;
		if (!ReadRawValue(ItemCursor, TEXT(','), Item))
		{
			return false;
		}
		OutItems.Add(Item.TrimStartAndEnd());
		return true;
	});
	SkipBlanks(Cursor);
	return bReadItems && *Cursor == 0;
}

const FString* FExportTextValue::FindField(const TArray<TPair<FString, FString>>& Fields, const TCHAR* Key)
{
	for (const TPair<FString, FString>& Field : Fields)
	{
		if (Field.Key.Equals(Key, ESearchCase::IgnoreCase))
		{
			return &Field.Value;
		}
	}
	return nullptr;
}

FString FExportTextValue::Unquote(const FString& Text)
{
	const FString Trimmed = Text.TrimStartAndEnd();
	if (Trimmed.Len() > 0 && Trimmed[0] == TEXT('"'))
	{
		const TCHAR* Cursor = *Trimmed;
		FString Value;
		if (ReadQuotedString(Cursor, Value))
		{
			return Value;
		}
	}
	if (Trimmed.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		return FString();
	}
	return Trimmed;
}

bool FExportTextValue::ParseTextLiteral(const FString& Text, FText& OutText)
{
	using namespace ExportTextValuePrivate;
	const TCHAR* Cursor = *Text;
	FText Result;
	if (!ReadTextExpression(Cursor, Result))
	{
		return false;
	}
	SkipBlanks(Cursor);
	if (*Cursor != 0)
	{
		return false;
	}
	OutText = Result;
	return true;
}
