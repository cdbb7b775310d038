// Copyright 2026 Scrivlet. All Rights Reserved.

#include "TextAsset/ExportTextReader.h"
#include "TextAsset/ExportTextValue.h"

#include <string>

namespace ExportTextReaderPrivate
{
	bool IsScalarValue(uint32 CodePoint)
	{
		return CodePoint < 0xD800 || (CodePoint >= 0xE000 && CodePoint <= 0x10FFFF);
	}

	bool IsBlank(TCHAR Char)
	{
		return Char == TEXT(' ') || Char == TEXT('\t') || Char == 0xFEFF;
	}

	/** A line of the source: where its text starts and how long it is, without the terminator. */
	struct FLineSpan
	{
		int32 Start = 0;
		int32 Count = 0;
	};

	/** Splits into lines at LF, CRLF or a lone CR. */
	void SplitLines(const FString& Text, TArray<FLineSpan>& OutLines)
	{
		const TCHAR* Data = *Text;
		const int32 Length = Text.Len();
		int32 LineStart = 0;
		for (int32 Index = 0; Index < Length; ++Index)
		{
			const TCHAR Char = Data[Index];
			if (Char == TEXT('\n') || Char == TEXT('\r'))
			{
				OutLines.Add(FLineSpan{ LineStart, Index - LineStart });
				if (Char == TEXT('\r') && Index + 1 < Length && Data[Index + 1] == TEXT('\n'))
				{
					++Index;
				}
				LineStart = Index + 1;
			}
		}
		if (LineStart < Length)
		{
			OutLines.Add(FLineSpan{ LineStart, Length - LineStart });
		}
	}

	/** True when the Length characters at Line (already without indentation) start with Keyword followed by a blank or their end. */
	bool StartsWithKeyword(const TCHAR* Line, int32 Length, const TCHAR* Keyword)
	{
		const int32 KeywordLength = FCString::Strlen(Keyword);
		if (Length < KeywordLength || FCString::Strnicmp(Line, Keyword, KeywordLength) != 0)
		{
			return false;
		}
		return Length == KeywordLength || IsBlank(Line[KeywordLength]);
	}

	bool StartsWithKeyword(const FString& Line, const TCHAR* Keyword)
	{
		return StartsWithKeyword(*Line, Line.Len(), Keyword);
	}

	/** True when Line starts with the two keywords First and Second, any blanks between them; OutEnd is the index after Second. */
	bool StartsWithKeywordPair(const FString& Line, const TCHAR* First, const TCHAR* Second, int32& OutEnd)
	{
		if (!StartsWithKeyword(Line, First))
		{
			return false;
		}
		int32 Index = FCString::Strlen(First);
		while (Index < Line.Len() && IsBlank(Line[Index]))
		{
			++Index;
		}
		if (!StartsWithKeyword(*Line + Index, Line.Len() - Index, Second))
		{
			return false;
		}
		OutEnd = Index + FCString::Strlen(Second);
		return true;
	}

	/** True for `Begin Object` with any spacing between the two words. */
	bool IsBeginObject(const FString& Line, int32& OutHeaderStart)
	{
		return StartsWithKeywordPair(Line, TEXT("Begin"), TEXT("Object"), OutHeaderStart);
	}

	bool IsEndObject(const FString& Line)
	{
		int32 End = 0;
		if (!StartsWithKeywordPair(Line, TEXT("End"), TEXT("Object"), End))
		{
			return false;
		}
		for (int32 Tail = End; Tail < Line.Len(); ++Tail)
		{
			if (!IsBlank(Line[Tail]))
			{
				return false;
			}
		}
		return true;
	}

	/** Resolves the escapes of a double-quoted header value: `\x` is x, `\n` a line break. */
	FString Unescape(const FString& Quoted)
	{
		FString Result;
		for (int32 Index = 0; Index < Quoted.Len(); ++Index)
		{
			TCHAR Char = Quoted[Index];
			if (Char == TEXT('\\') && Index + 1 < Quoted.Len())
			{
				Char = FExportTextValue::UnescapeChar(Quoted[++Index]);
			}
			Result.AppendChar(Char);
		}
		return Result;
	}

	/** The index of the quote that closes the double-quoted value starting at Quoted[0], or INDEX_NONE. */
	int32 ClosingQuoteIndex(const FString& Quoted)
	{
		for (int32 Index = 1; Index < Quoted.Len(); ++Index)
		{
			if (Quoted[Index] == TEXT('\\'))
			{
				++Index;
			}
			else if (Quoted[Index] == TEXT('"'))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	FString Shorten(const FString& Line)
	{
		return Line.Len() > 60 ? Line.Left(60) + TEXT("...") : Line;
	}

	/**
	 * Splits the header keys. Spaces separate keys only outside quotes: ExportPath values hold
	 * spaces inside `"..."` or inside `'"..."'`.
	 */
	bool ParseHeaderKeys(const FString& Header, TArray<FExportTextHeaderKey>& OutKeys, FString& OutProblem)
	{
		int32 Index = 0;
		const int32 Length = Header.Len();
		while (true)
		{
			while (Index < Length && IsBlank(Header[Index]))
			{
				++Index;
			}
			if (Index >= Length)
			{
				return true;
			}
			const int32 TokenStart = Index;
			bool bInDouble = false;
			bool bInSingle = false;
			while (Index < Length)
			{
				const TCHAR Char = Header[Index];
				if (bInDouble)
				{
					if (Char == TEXT('\\'))
					{
						++Index;
					}
					else if (Char == TEXT('"'))
					{
						bInDouble = false;
					}
				}
				else if (Char == TEXT('"'))
				{
					bInDouble = true;
				}
				else if (Char == TEXT('\''))
				{
					bInSingle = !bInSingle;
				}
				else if (!bInSingle && IsBlank(Char))
				{
					break;
				}
				++Index;
			}
			const FString Token = Header.Mid(TokenStart, FMath::Min(Index, Length) - TokenStart);
			if (bInDouble || bInSingle)
			{
				OutProblem = FString::Printf(TEXT("unterminated quote in header key '%s'"), *Shorten(Token));
				return false;
			}
			const int32 Equals = Token.Find(TEXT("="));
			if (Equals <= 0)
			{
				OutProblem = FString::Printf(TEXT("header key '%s' is not of the form Key=Value"), *Shorten(Token));
				return false;
			}
			FExportTextHeaderKey Key;
			Key.Key = Token.Left(Equals);
			FString Value = Token.Mid(Equals + 1);
			if (Value.Len() > 0 && Value[0] == TEXT('"') && ClosingQuoteIndex(Value) != Value.Len() - 1)
			{
				// `Name="a b"c` is neither a quoted nor a plain value; reading it either way would
				// give an object a name that is written back differently.
				OutProblem = FString::Printf(TEXT("header value %s is only partly quoted: text follows its closing quote"), *Shorten(Token));
				return false;
			}
			if (Value.Len() >= 2 && Value[0] == TEXT('"') && Value[Value.Len() - 1] == TEXT('"'))
			{
				Key.Value = Unescape(Value.Mid(1, Value.Len() - 2));
				Key.bQuoted = true;
			}
			else
			{
				Key.Value = Value;
			}
			for (int32 Char = 0; Char < Key.Key.Len(); ++Char)
			{
				if (Key.Key[Char] == TEXT('"') || Key.Key[Char] == TEXT('\''))
				{
					OutProblem = FString::Printf(TEXT("header key '%s' has a quoted key"), *Shorten(Token));
					return false;
				}
			}
			OutKeys.Add(MoveTemp(Key));
		}
	}

	/** Parses `Name=Value`, `Name(Index)=Value` or `"Name"(Index)=Value` into Entry. */
	bool ParseProperty(const FString& Line, FExportTextEntry& Entry)
	{
		int32 Index = 0;
		const int32 Length = Line.Len();
		FString Name;
		if (Length > 0 && Line[0] == TEXT('"'))
		{
			const int32 Close = Line.Find(TEXT("\""), ESearchCase::CaseSensitive, ESearchDir::FromStart, 1);
			if (Close <= 1)
			{
				return false;
			}
			Name = Line.Mid(1, Close - 1);
			Entry.bQuotedName = true;
			Index = Close + 1;
		}
		else
		{
			while (Index < Length)
			{
				const TCHAR Char = Line[Index];
				if (Char == TEXT('=') || Char == TEXT('('))
				{
					break;
				}
				if (IsBlank(Char) || Char == TEXT(')') || Char == TEXT('"') || Char == TEXT('\''))
				{
					return false;
				}
				++Index;
			}
			Name = Line.Left(Index);
		}
		if (Name.IsEmpty() || Index >= Length)
		{
			return false;
		}
		if (Line[Index] == TEXT('('))
		{
			const int32 Close = Line.Find(TEXT(")"), ESearchCase::CaseSensitive, ESearchDir::FromStart, Index);
			if (Close < 0)
			{
				return false;
			}
			const FString Digits = Line.Mid(Index + 1, Close - Index - 1);
			if (Digits.IsEmpty())
			{
				return false;
			}
			for (int32 Digit = 0; Digit < Digits.Len(); ++Digit)
			{
				if (Digits[Digit] < TEXT('0') || Digits[Digit] > TEXT('9'))
				{
					return false;
				}
			}
			if (Digits.Len() > 9)
			{
				return false;
			}
			Entry.ArrayIndex = FCString::Atoi(*Digits);
			Index = Close + 1;
		}
		if (Index >= Length || Line[Index] != TEXT('='))
		{
			return false;
		}
		Entry.Kind = EExportTextEntryKind::Property;
		Entry.Name = Name;
		Entry.Value = Line.Mid(Index + 1);
		return true;
	}

	struct FOpenBlock
	{
		TSharedPtr<FExportTextObject> Object;
	};
} // namespace ExportTextReaderPrivate

bool FExportTextReader::Parse(const FString& Text, FExportTextDocument& OutDocument, FTextAssetError& OutError)
{
	using namespace ExportTextReaderPrivate;

	OutDocument.Objects.Empty();
	TArray<FLineSpan> Lines;
	SplitLines(Text, Lines);

	TArray<TSharedPtr<FExportTextObject>> Open;
	TArray<TSharedPtr<FExportTextObject>> Result;

	auto Fail = [&OutError, &OutDocument](int32 LineNumber, const FString& Message)
	{
		OutError.LineNumber = LineNumber;
		OutError.Message = Message;
		OutDocument.Objects.Empty();
		return false;
	};

	const TCHAR* const Data = *Text;
	for (int32 LineIndex = 0; LineIndex < Lines.Num(); ++LineIndex)
	{
		const int32 LineNumber = LineIndex + 1;
		int32 Start = Lines[LineIndex].Start;
		const int32 End = Start + Lines[LineIndex].Count;
		// A NUL cannot be written back: every string of the program ends at it, so the rest of the
		// line (and, in a file, of the asset) would be lost on the next save.
		for (int32 Index = Start; Index < End; ++Index)
		{
			if (Data[Index] == 0)
			{
				return Fail(LineNumber, FString::Printf(TEXT("the line holds a NUL character (column %d), which export text cannot carry"), Index - Lines[LineIndex].Start + 1));
			}
		}
		while (Start < End && IsBlank(Data[Start]))
		{
			++Start;
		}
		if (Start == End)
		{
			continue;
		}
		// The kept text loses its indentation only: trailing characters stay as read.
		int32 TrimmedEnd = End;
		while (TrimmedEnd > Start && IsBlank(Data[TrimmedEnd - 1]))
		{
			--TrimmedEnd;
		}
		FString Line(End - Start, Data + Start);
		FString TrimmedCopy;
		if (TrimmedEnd < End)
		{
			TrimmedCopy = FString(TrimmedEnd - Start, Data + Start);
		}
		const FString& Trimmed = TrimmedEnd < End ? TrimmedCopy : Line;

		int32 HeaderStart = 0;
		if (IsBeginObject(Trimmed, HeaderStart))
		{
			TSharedPtr<FExportTextObject> Object = MakeShared<FExportTextObject>();
			Object->BeginLineNumber = LineNumber;
			Object->BeginText = Line;
			FString Problem;
			if (!ParseHeaderKeys(Trimmed.Mid(HeaderStart), Object->HeaderKeys, Problem))
			{
				return Fail(LineNumber, FString::Printf(TEXT("garbled 'Begin Object' header: %s"), *Problem));
			}
			if (Object->GetObjectName().IsEmpty())
			{
				return Fail(LineNumber, TEXT("'Begin Object' header has no Name"));
			}
			if (Open.IsEmpty())
			{
				if (Object->GetClassPath().IsEmpty())
				{
					return Fail(LineNumber, FString::Printf(TEXT("top-level object \"%s\" has no Class"), *Object->GetObjectName()));
				}
				Result.Add(Object);
			}
			else
			{
				FExportTextEntry Entry;
				Entry.Kind = EExportTextEntryKind::Object;
				Entry.LineNumber = LineNumber;
				Entry.Name = Object->GetObjectName();
				Entry.Object = Object;
				Open.Last()->Entries.Add(MoveTemp(Entry));
			}
			Open.Add(Object);
			continue;
		}
		if (IsEndObject(Trimmed))
		{
			if (Open.IsEmpty())
			{
				return Fail(LineNumber, TEXT("'End Object' without a matching 'Begin Object'"));
			}
			Open.Last()->EndLineNumber = LineNumber;
			Open.Last()->EndText = Line;
			Open.Pop();
			continue;
		}
		if (Open.IsEmpty())
		{
			return Fail(LineNumber, FString::Printf(TEXT("expected 'Begin Object', found '%s'"), *Shorten(Trimmed)));
		}
		FExportTextEntry Entry;
		Entry.LineNumber = LineNumber;
		if (StartsWithKeyword(Trimmed, TEXT("CustomProperties")))
		{
			int32 Index = 16;
			while (Index < Trimmed.Len() && IsBlank(Trimmed[Index]))
			{
				++Index;
			}
			const int32 KindStart = Index;
			while (Index < Trimmed.Len() && !IsBlank(Trimmed[Index]))
			{
				++Index;
			}
			if (Index == KindStart)
			{
				return Fail(LineNumber, TEXT("'CustomProperties' without a kind"));
			}
			Entry.Kind = EExportTextEntryKind::CustomProperties;
			Entry.Name = Trimmed.Mid(KindStart, Index - KindStart);
			Entry.Value = Index < Trimmed.Len() ? Trimmed.Mid(Index + 1) : FString();
		}
		else if (StartsWithKeyword(Trimmed, TEXT("Begin")) || StartsWithKeyword(Trimmed, TEXT("End")))
		{
			return Fail(LineNumber, FString::Printf(TEXT("only 'Begin Object' and 'End Object' blocks are supported, found '%s'"), *Shorten(Trimmed)));
		}
		else if (!ParseProperty(Trimmed, Entry))
		{
			return Fail(LineNumber, FString::Printf(TEXT("expected Name=Value, found '%s'"), *Shorten(Trimmed)));
		}
		Entry.Text = MoveTemp(Line);
		Open.Last()->Entries.Add(MoveTemp(Entry));
	}

	if (!Open.IsEmpty())
	{
		const TSharedPtr<FExportTextObject>& Unclosed = Open.Last();
		return Fail(Unclosed->BeginLineNumber, FString::Printf(TEXT("'Begin Object' of \"%s\" has no matching 'End Object'"), *Unclosed->GetObjectName()));
	}
	OutDocument.Objects = MoveTemp(Result);
	return true;
}

FString FExportTextReader::DecodeBytes(const uint8* Bytes, int64 Count)
{
	// TCHAR holds a whole code point, so the text is decoded straight into the string's buffer.
	// Never more characters than bytes: the buffer is sized once and filled through a cursor.
	std::wstring Decoded;
	Decoded.resize(static_cast<size_t>(Count));
	wchar_t* Out = Decoded.data();
	int64 Index = 0;
	if (Count >= 2 && ((Bytes[0] == 0xFF && Bytes[1] == 0xFE) || (Bytes[0] == 0xFE && Bytes[1] == 0xFF)))
	{
		const bool bLittleEndian = Bytes[0] == 0xFF;
		Index = 2;
		while (Index + 1 < Count)
		{
			uint32 Unit = bLittleEndian ? (Bytes[Index] | (Bytes[Index + 1] << 8)) : ((Bytes[Index] << 8) | Bytes[Index + 1]);
			Index += 2;
			if (Unit >= 0xD800 && Unit < 0xDC00 && Index + 1 < Count)
			{
				const uint32 Low = bLittleEndian ? (Bytes[Index] | (Bytes[Index + 1] << 8)) : ((Bytes[Index] << 8) | Bytes[Index + 1]);
				if (Low >= 0xDC00 && Low < 0xE000)
				{
					Index += 2;
					Unit = 0x10000 + ((Unit - 0xD800) << 10) + (Low - 0xDC00);
				}
				else
				{
					Unit = 0xFFFD;
				}
			}
			else if (Unit >= 0xD800 && Unit < 0xE000)
			{
				Unit = 0xFFFD;
			}
			*Out++ = static_cast<wchar_t>(Unit);
		}
	}
	else
	{
		if (Count >= 3 && Bytes[0] == 0xEF && Bytes[1] == 0xBB && Bytes[2] == 0xBF)
		{
			Index = 3;
		}
		while (Index < Count)
		{
			// Most of a text is ASCII: copy runs of it without the decoding below.
			while (Index < Count && Bytes[Index] < 0x80)
			{
				*Out++ = static_cast<wchar_t>(Bytes[Index++]);
			}
			if (Index >= Count)
			{
				break;
			}
			const uint8 Lead = Bytes[Index];
			int32 Extra = 0;
			uint32 CodePoint = 0;
			if (Lead < 0x80)
			{
				CodePoint = Lead;
			}
			else if ((Lead & 0xE0) == 0xC0)
			{
				Extra = 1;
				CodePoint = Lead & 0x1F;
			}
			else if ((Lead & 0xF0) == 0xE0)
			{
				Extra = 2;
				CodePoint = Lead & 0x0F;
			}
			else if ((Lead & 0xF8) == 0xF0)
			{
				Extra = 3;
				CodePoint = Lead & 0x07;
			}
			else
			{
				Extra = -1;
			}
			bool bValid = Extra >= 0 && Index + Extra < Count;
			for (int32 Follow = 1; bValid && Follow <= Extra; ++Follow)
			{
				const uint8 Byte = Bytes[Index + Follow];
				if ((Byte & 0xC0) != 0x80)
				{
					bValid = false;
				}
				else
				{
					CodePoint = (CodePoint << 6) | (Byte & 0x3F);
				}
			}
			// An overlong form (C0 80 spelling NUL), an encoded surrogate or a value above U+10FFFF
			// is not UTF-8; decoding it would let a NUL or a character no file can hold into the text.
			static constexpr uint32 SmallestOfLength[] = { 0, 0x80, 0x800, 0x10000 };
			if (bValid && (CodePoint < SmallestOfLength[Extra] || !ExportTextReaderPrivate::IsScalarValue(CodePoint)))
			{
				bValid = false;
			}
			if (bValid)
			{
				*Out++ = static_cast<wchar_t>(CodePoint);
				Index += Extra + 1;
			}
			else
			{
				*Out++ = static_cast<wchar_t>(0xFFFD);
				Index += 1;
			}
		}
	}
	Decoded.resize(static_cast<size_t>(Out - Decoded.data()));
	return FString(std::move(Decoded));
}

FExportTextObject::~FExportTextObject()
{
	// Only blocks this one alone owns are taken apart: each is emptied before it is released, so
	// no destructor ever runs on a block that still holds children.
	TArray<TSharedPtr<FExportTextObject>> Pending;
	auto TakeChildren = [&Pending](FExportTextObject& Object)
	{
		for (FExportTextEntry& Entry : Object.Entries)
		{
			if (Entry.Object.IsValid())
			{
				Pending.Add(MoveTemp(Entry.Object));
			}
		}
		Object.Entries.Empty();
	};
	TakeChildren(*this);
	while (!Pending.IsEmpty())
	{
		TSharedPtr<FExportTextObject> Child = Pending.Pop(false);
		if (Child.IsUnique())
		{
			TakeChildren(*Child);
		}
	}
}

const FString* FExportTextObject::FindHeaderValue(const TCHAR* Key) const
{
	for (const FExportTextHeaderKey& HeaderKey : HeaderKeys)
	{
		if (HeaderKey.Key.Equals(Key, ESearchCase::IgnoreCase))
		{
			return &HeaderKey.Value;
		}
	}
	return nullptr;
}

FString FExportTextObject::GetClassPath() const
{
	const FString* Value = FindHeaderValue(TEXT("Class"));
	return Value ? *Value : FString();
}

FString FExportTextObject::GetObjectName() const
{
	const FString* Value = FindHeaderValue(TEXT("Name"));
	return Value ? *Value : FString();
}

bool FExportTextObject::IsDefinition() const
{
	return FindHeaderValue(TEXT("Class")) == nullptr && FindHeaderValue(TEXT("Name")) != nullptr;
}

FString FTextAssetError::ToString() const
{
	return LineNumber > 0 ? FString::Printf(TEXT("line %d: %s"), LineNumber, *Message) : Message;
}
