// Copyright 2026 Scrivlet. All Rights Reserved.

#include "TextAsset/ExportTextReader.h"
#include "TextAsset/ExportTextValue.h"
#include "ExportTextUtf8.h"

#include "Containers/StringConv.h"

#include <cstring>
#include <string>

namespace ExportTextReaderPrivate
{
	using ExportTextUtf8::IsScalarValue;

	/** The length in bytes of the blank (space, tab or U+FEFF) starting at Data[Index], 0 when there is none. */
	int32 BlankLengthAt(const char* Data, int64 Index, int64 End)
	{
		const char Char = Data[Index];
		if (Char == ' ' || Char == '\t')
		{
			return 1;
		}
		if (Char == '\xEF' && Index + 2 < End && Data[Index + 1] == '\xBB' && Data[Index + 2] == '\xBF')
		{
			return 3;
		}
		return 0;
	}

	/** The length in bytes of the blank ending just before Data[End], 0 when there is none (nothing before Start is looked at). */
	int32 BlankLengthBefore(const char* Data, int64 Start, int64 End)
	{
		if (End <= Start)
		{
			return 0;
		}
		const char Char = Data[End - 1];
		if (Char == ' ' || Char == '\t')
		{
			return 1;
		}
		if (Char == '\xBF' && End - 3 >= Start && Data[End - 3] == '\xEF' && Data[End - 2] == '\xBB')
		{
			return 3;
		}
		return 0;
	}

	/** Index after the blanks that start at Index. */
	int32 SkipBlanks(std::string_view Line, int32 Index)
	{
		while (Index < static_cast<int32>(Line.size()))
		{
			const int32 Blank = BlankLengthAt(Line.data(), Index, static_cast<int64>(Line.size()));
			if (Blank == 0)
			{
				break;
			}
			Index += Blank;
		}
		return Index;
	}

	bool AsciiEqualsIgnoreCase(std::string_view A, std::string_view B)
	{
		if (A.size() != B.size())
		{
			return false;
		}
		for (size_t Index = 0; Index < A.size(); ++Index)
		{
			char CharA = A[Index];
			char CharB = B[Index];
			CharA = CharA >= 'A' && CharA <= 'Z' ? static_cast<char>(CharA - 'A' + 'a') : CharA;
			CharB = CharB >= 'A' && CharB <= 'Z' ? static_cast<char>(CharB - 'A' + 'a') : CharB;
			if (CharA != CharB)
			{
				return false;
			}
		}
		return true;
	}

	/** True when Line (already without indentation) starts with Keyword followed by a blank or its end. */
	bool StartsWithKeyword(std::string_view Line, std::string_view Keyword)
	{
		if (Line.size() < Keyword.size() || !AsciiEqualsIgnoreCase(Line.substr(0, Keyword.size()), Keyword))
		{
			return false;
		}
		return Line.size() == Keyword.size() || BlankLengthAt(Line.data(), static_cast<int64>(Keyword.size()), static_cast<int64>(Line.size())) > 0;
	}

	/** True when Line starts with the two keywords First and Second, any blanks between them; OutEnd is the index after Second. */
	bool StartsWithKeywordPair(std::string_view Line, std::string_view First, std::string_view Second, int32& OutEnd)
	{
		if (!StartsWithKeyword(Line, First))
		{
			return false;
		}
		const int32 Index = SkipBlanks(Line, static_cast<int32>(First.size()));
		if (!StartsWithKeyword(Line.substr(Index), Second))
		{
			return false;
		}
		OutEnd = Index + static_cast<int32>(Second.size());
		return true;
	}

	/** True for `Begin Object` with any spacing between the two words. */
	bool IsBeginObject(std::string_view Line, int32& OutHeaderStart)
	{
		return StartsWithKeywordPair(Line, "Begin", "Object", OutHeaderStart);
	}

	bool IsEndObject(std::string_view Line)
	{
		int32 End = 0;
		return StartsWithKeywordPair(Line, "End", "Object", End) && SkipBlanks(Line, End) == static_cast<int32>(Line.size());
	}

	/** A view of a narrow text as a string. */
	FString ToFString(std::string_view Utf8)
	{
		return ExportTextUtf8::ToWide(Utf8);
	}

	/** Resolves the escapes of a double-quoted header value: `\x` is x, `\n` a line break. */
	FString Unescape(const FString& Quoted)
	{
		if (!Quoted.Contains(TEXT("\\"), ESearchCase::CaseSensitive))
		{
			return Quoted;
		}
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

	FString Shorten(const FString& Line)
	{
		return Line.Len() > 60 ? Line.Left(60) + TEXT("...") : Line;
	}

	/** The index of the quote that closes the double-quoted value starting at Quoted[0], or npos (UTF-8: a quote or backslash byte is always that character). */
	size_t ClosingQuoteIndex(std::string_view Quoted)
	{
		for (size_t Index = 1; Index < Quoted.size(); ++Index)
		{
			if (Quoted[Index] == '\\')
			{
				++Index;
			}
			else if (Quoted[Index] == '"')
			{
				return Index;
			}
		}
		return std::string_view::npos;
	}

	/**
	 * Splits the header keys. Spaces separate keys only outside quotes: ExportPath values hold
	 * spaces inside `"..."` or inside `'"..."'`. Header is the UTF-8 text after `Begin Object`.
	 */
	bool ParseHeaderKeys(std::string_view Header, TArray<FExportTextHeaderKey>& OutKeys, FString& OutProblem)
	{
		const int64 Length = static_cast<int64>(Header.size());
		const char* const Data = Header.data();
		int64 Index = 0;
		while (true)
		{
			while (Index < Length)
			{
				const int32 Blank = BlankLengthAt(Data, Index, Length);
				if (Blank == 0)
				{
					break;
				}
				Index += Blank;
			}
			if (Index >= Length)
			{
				return true;
			}
			const int64 TokenStart = Index;
			bool bInDouble = false;
			bool bInSingle = false;
			while (Index < Length)
			{
				const char Char = Data[Index];
				if (bInDouble)
				{
					if (Char == '\\')
					{
						++Index;
					}
					else if (Char == '"')
					{
						bInDouble = false;
					}
				}
				else if (Char == '"')
				{
					bInDouble = true;
				}
				else if (Char == '\'')
				{
					bInSingle = !bInSingle;
				}
				else if (!bInSingle && BlankLengthAt(Data, Index, Length) > 0)
				{
					break;
				}
				++Index;
			}
			const std::string_view Token = Header.substr(static_cast<size_t>(TokenStart), static_cast<size_t>(FMath::Min(Index, Length) - TokenStart));
			if (bInDouble || bInSingle)
			{
				OutProblem = FString::Printf(TEXT("unterminated quote in header key '%s'"), *Shorten(ToFString(Token)));
				return false;
			}
			const size_t Equals = Token.find('=');
			if (Equals == std::string_view::npos || Equals == 0)
			{
				OutProblem = FString::Printf(TEXT("header key '%s' is not of the form Key=Value"), *Shorten(ToFString(Token)));
				return false;
			}
			const std::string_view KeyText = Token.substr(0, Equals);
			const std::string_view Value = Token.substr(Equals + 1);
			if (!Value.empty() && Value[0] == '"' && ClosingQuoteIndex(Value) != Value.size() - 1)
			{
				// `Name="a b"c` is neither a quoted nor a plain value; reading it either way would
				// give an object a name that is written back differently.
				OutProblem = FString::Printf(TEXT("header value %s is only partly quoted: text follows its closing quote"), *Shorten(ToFString(Token)));
				return false;
			}
			if (KeyText.find_first_of("\"'") != std::string_view::npos)
			{
				OutProblem = FString::Printf(TEXT("header key '%s' has a quoted key"), *Shorten(ToFString(Token)));
				return false;
			}
			FExportTextHeaderKey& Key = OutKeys.AddDefaulted_GetRef();
			Key.Key = ToFString(KeyText);
			if (Value.size() >= 2 && Value[0] == '"' && Value[Value.size() - 1] == '"')
			{
				const std::string_view Inner = Value.substr(1, Value.size() - 2);
				Key.Value = Inner.find('\\') == std::string_view::npos ? ToFString(Inner) : Unescape(ToFString(Inner));
				Key.bQuoted = true;
			}
			else
			{
				Key.Value = ToFString(Value);
			}
		}
	}

	/** Parses `Name=Value`, `Name(Index)=Value` or `"Name"(Index)=Value` (Line without trailing blanks) into Entry. */
	bool ParseProperty(std::string_view Line, FExportTextEntry& Entry)
	{
		int32 Index = 0;
		const int32 Length = static_cast<int32>(Line.size());
		int32 NameStart = 0;
		int32 NameLength = 0;
		if (Length > 0 && Line[0] == '"')
		{
			const size_t Close = Line.find('"', 1);
			if (Close == std::string_view::npos || Close <= 1)
			{
				return false;
			}
			NameStart = 1;
			NameLength = static_cast<int32>(Close) - 1;
			Entry.bQuotedName = true;
			Index = static_cast<int32>(Close) + 1;
		}
		else
		{
			while (Index < Length)
			{
				const char Char = Line[Index];
				if (Char == '=' || Char == '(')
				{
					break;
				}
				if (Char == ')' || Char == '"' || Char == '\'' || BlankLengthAt(Line.data(), Index, Length) > 0)
				{
					return false;
				}
				++Index;
			}
			NameLength = Index;
		}
		if (NameLength == 0 || Index >= Length)
		{
			return false;
		}
		if (Line[Index] == '(')
		{
			const size_t Close = Line.find(')', static_cast<size_t>(Index));
			if (Close == std::string_view::npos)
			{
				return false;
			}
			const std::string_view Digits = Line.substr(static_cast<size_t>(Index) + 1, Close - static_cast<size_t>(Index) - 1);
			if (Digits.empty() || Digits.size() > 9)
			{
				return false;
			}
			int32 ArrayIndex = 0;
			for (const char Digit : Digits)
			{
				if (Digit < '0' || Digit > '9')
				{
					return false;
				}
				ArrayIndex = ArrayIndex * 10 + (Digit - '0');
			}
			Entry.ArrayIndex = ArrayIndex;
			Index = static_cast<int32>(Close) + 1;
		}
		if (Index >= Length || Line[Index] != '=')
		{
			return false;
		}
		Entry.Kind = EExportTextEntryKind::Property;
		Entry.NameOffset = NameStart;
		Entry.NameLength = NameLength;
		Entry.ValueOffset = Index + 1;
		Entry.ValueLength = Length - (Index + 1);
		return true;
	}

	/** The length of the longest start of Bytes that is valid UTF-8 (whole, shortest, scalar sequences). */
	int64 ValidUtf8Length(const uint8* Bytes, int64 Count)
	{
		int64 Index = 0;
		while (Index < Count)
		{
			// Most of a text is ASCII: eight bytes at a time while none has its high bit set.
			while (Index + 8 <= Count)
			{
				uint64 Word;
				std::memcpy(&Word, Bytes + Index, sizeof(Word));
				if ((Word & 0x8080808080808080ull) != 0)
				{
					break;
				}
				Index += 8;
			}
			if (Index >= Count)
			{
				break;
			}
			const uint8 Lead = Bytes[Index];
			if (Lead < 0x80)
			{
				++Index;
				continue;
			}
			const int32 Extra = (Lead & 0xE0) == 0xC0 ? 1 : (Lead & 0xF0) == 0xE0 ? 2 : (Lead & 0xF8) == 0xF0 ? 3 : -1;
			if (Extra < 0 || Index + Extra >= Count)
			{
				break;
			}
			uint32 CodePoint = Lead & (0x3F >> Extra);
			bool bValid = true;
			for (int32 Follow = 1; Follow <= Extra; ++Follow)
			{
				const uint8 Byte = Bytes[Index + Follow];
				bValid = bValid && (Byte & 0xC0) == 0x80;
				CodePoint = (CodePoint << 6) | (Byte & 0x3F);
			}
			static constexpr uint32 SmallestOfLength[] = { 0, 0x80, 0x800, 0x10000 };
			if (!bValid || CodePoint < SmallestOfLength[Extra] || !IsScalarValue(CodePoint))
			{
				break;
			}
			Index += Extra + 1;
		}
		return Index;
	}

	/**
	 * Appends Bytes as valid UTF-8: every byte that does not start a whole, shortest, scalar
	 * sequence becomes U+FFFD, as DecodeBytes reads it. Runs of valid text are copied whole.
	 */
	void AppendValidUtf8(std::string& Out, const uint8* Bytes, int64 Count)
	{
		int64 Index = 0;
		while (Index < Count)
		{
			const int64 Valid = ValidUtf8Length(Bytes + Index, Count - Index);
			Out.append(reinterpret_cast<const char*>(Bytes + Index), static_cast<size_t>(Valid));
			Index += Valid;
			if (Index < Count)
			{
				Out.append("\xEF\xBF\xBD", 3);
				++Index;
			}
		}
	}

	/** The number of characters (code points) in the first Bytes of valid UTF-8 Text. */
	int32 CountCharacters(std::string_view Text)
	{
		int32 Count = 0;
		for (const char Char : Text)
		{
			Count += (static_cast<uint8>(Char) & 0xC0) != 0x80 ? 1 : 0;
		}
		return Count;
	}
} // namespace ExportTextReaderPrivate

bool FExportTextReader::Parse(const FString& Text, FExportTextDocument& OutDocument, FTextAssetError& OutError)
{
	TSharedPtr<FExportTextSource> Source = MakeShared<FExportTextSource>();
	Source->Utf8.reserve(static_cast<size_t>(Text.Len()));
	ExportTextUtf8::AppendWide(Source->Utf8, Text);
	return ParseSource(MoveTemp(Source), OutDocument, OutError);
}

bool FExportTextReader::ParseBytes(const uint8* Bytes, int64 Count, FExportTextDocument& OutDocument, FTextAssetError& OutError)
{
	TSharedPtr<FExportTextSource> Source = MakeShared<FExportTextSource>();
	if (Count >= 2 && ((Bytes[0] == 0xFF && Bytes[1] == 0xFE) || (Bytes[0] == 0xFE && Bytes[1] == 0xFF)))
	{
		// UTF-16 is rare: it goes through the wide decoding.
		return Parse(DecodeBytes(Bytes, Count), OutDocument, OutError);
	}
	int64 Start = 0;
	if (Count >= 3 && Bytes[0] == 0xEF && Bytes[1] == 0xBB && Bytes[2] == 0xBF)
	{
		Start = 3;
	}
	Source->Utf8.reserve(static_cast<size_t>(Count - Start));
	ExportTextReaderPrivate::AppendValidUtf8(Source->Utf8, Bytes + Start, Count - Start);
	return ParseSource(MoveTemp(Source), OutDocument, OutError);
}

bool FExportTextReader::ParseBytes(std::string&& Bytes, FExportTextDocument& OutDocument, FTextAssetError& OutError)
{
	const uint8* const Data = reinterpret_cast<const uint8*>(Bytes.data());
	const int64 Count = static_cast<int64>(Bytes.size());
	const bool bByteOrderMark = Count >= 3 && Data[0] == 0xEF && Data[1] == 0xBB && Data[2] == 0xBF;
	const bool bUtf16 = Count >= 2 && ((Data[0] == 0xFF && Data[1] == 0xFE) || (Data[0] == 0xFE && Data[1] == 0xFF));
	if (bByteOrderMark || bUtf16 || ExportTextReaderPrivate::ValidUtf8Length(Data, Count) != Count)
	{
		return ParseBytes(Data, Count, OutDocument, OutError);
	}
	// Valid UTF-8 as it is: the document keeps these very bytes.
	TSharedPtr<FExportTextSource> Source = MakeShared<FExportTextSource>();
	Source->Utf8 = MoveTemp(Bytes);
	return ParseSource(MoveTemp(Source), OutDocument, OutError);
}

bool FExportTextReader::ParseSource(TSharedPtr<FExportTextSource> MutableSource, FExportTextDocument& OutDocument, FTextAssetError& OutError)
{
	using namespace ExportTextReaderPrivate;

	OutDocument.Objects.Empty();
	const TSharedPtr<const FExportTextSource> Source = MoveTemp(MutableSource);
	const char* const Data = Source->Utf8.data();
	const int64 Length = static_cast<int64>(Source->Utf8.size());

	TArray<FExportTextObject*> Open;
	// The entries of each open block gather here, one list per depth kept from block to block, and
	// move into their block at its `End Object`: a block's list is then made once, at its size.
	TArray<TArray<FExportTextEntry>> OpenEntries;
	TArray<FExportTextHeaderKey> HeaderKeys;
	auto OpenBlockEntries = [&Open, &OpenEntries]() -> TArray<FExportTextEntry>&
	{
		return OpenEntries[Open.Num() - 1];
	};
	TArray<TSharedPtr<FExportTextObject>> Result;

	auto Fail = [&OutError, &OutDocument](int32 LineNumber, const FString& Message)
	{
		OutError.LineNumber = LineNumber;
		OutError.Message = Message;
		OutDocument.Objects.Empty();
		return false;
	};

	int32 LineNumber = 0;
	int64 LineStart = 0;
	while (LineStart < Length)
	{
		++LineNumber;
		// Lines end at LF, CRLF or a lone CR.
		int64 End = LineStart;
		while (End < Length && Data[End] != '\n' && Data[End] != '\r')
		{
			++End;
		}
		const int64 Next = End < Length ? (Data[End] == '\r' && End + 1 < Length && Data[End + 1] == '\n' ? End + 2 : End + 1) : End;
		const int64 RawStart = LineStart;
		LineStart = Next;

		// A NUL cannot be written back: every string of the program ends at it, so the rest of the
		// line (and, in a file, of the asset) would be lost on the next save.
		if (const void* Nul = std::memchr(Data + RawStart, 0, static_cast<size_t>(End - RawStart)))
		{
			const int64 NulIndex = static_cast<const char*>(Nul) - Data;
			return Fail(LineNumber, FString::Printf(TEXT("the line holds a NUL character (column %d), which export text cannot carry"),
										 CountCharacters(std::string_view(Data + RawStart, static_cast<size_t>(NulIndex - RawStart))) + 1));
		}
		int64 Start = RawStart;
		while (Start < End)
		{
			const int32 Blank = BlankLengthAt(Data, Start, End);
			if (Blank == 0)
			{
				break;
			}
			Start += Blank;
		}
		if (Start == End)
		{
			continue;
		}
		// The kept text loses its indentation only: trailing characters stay as read.
		int64 TrimmedEnd = End;
		while (const int32 Blank = BlankLengthBefore(Data, Start, TrimmedEnd))
		{
			TrimmedEnd -= Blank;
		}
		FExportTextLine Line{ Source, Start, static_cast<int32>(End - Start) };
		const std::string_view Trimmed(Data + Start, static_cast<size_t>(TrimmedEnd - Start));

		int32 HeaderStart = 0;
		if (IsBeginObject(Trimmed, HeaderStart))
		{
			TSharedPtr<FExportTextObject> Object = MakeShared<FExportTextObject>();
			Object->BeginLineNumber = LineNumber;
			Object->BeginLine = MoveTemp(Line);
			FString Problem;
			HeaderKeys.Reset();
			if (!ParseHeaderKeys(Trimmed.substr(static_cast<size_t>(HeaderStart)), HeaderKeys, Problem))
			{
				return Fail(LineNumber, FString::Printf(TEXT("garbled 'Begin Object' header: %s"), *Problem));
			}
			Object->HeaderKeys.Reserve(HeaderKeys.Num());
			for (FExportTextHeaderKey& Key : HeaderKeys)
			{
				Object->HeaderKeys.Add(MoveTemp(Key));
			}
			const FString* ObjectName = Object->FindHeaderValue(TEXT("Name"));
			if (!ObjectName || ObjectName->IsEmpty())
			{
				return Fail(LineNumber, TEXT("'Begin Object' header has no Name"));
			}
			FExportTextObject* OpenObject = Object.Get();
			if (Open.IsEmpty())
			{
				const FString* ClassPath = Object->FindHeaderValue(TEXT("Class"));
				if (!ClassPath || ClassPath->IsEmpty())
				{
					return Fail(LineNumber, FString::Printf(TEXT("top-level object \"%s\" has no Class"), **ObjectName));
				}
				Result.Add(MoveTemp(Object));
			}
			else
			{
				FExportTextEntry Entry;
				Entry.Kind = EExportTextEntryKind::Object;
				Entry.LineNumber = LineNumber;
				Entry.Object = MoveTemp(Object);
				OpenBlockEntries().Add(MoveTemp(Entry));
			}
			Open.Add(OpenObject);
			if (OpenEntries.Num() < Open.Num())
			{
				OpenEntries.AddDefaulted();
			}
			continue;
		}
		if (IsEndObject(Trimmed))
		{
			if (Open.IsEmpty())
			{
				return Fail(LineNumber, TEXT("'End Object' without a matching 'Begin Object'"));
			}
			FExportTextObject* Closed = Open.Last();
			Closed->EndLineNumber = LineNumber;
			Closed->EndLine = MoveTemp(Line);
			TArray<FExportTextEntry>& Entries = OpenBlockEntries();
			Closed->Entries.Reserve(Entries.Num());
			for (FExportTextEntry& Entry : Entries)
			{
				Closed->Entries.Add(MoveTemp(Entry));
			}
			Entries.Reset();
			Open.Pop(false);
			continue;
		}
		if (Open.IsEmpty())
		{
			return Fail(LineNumber, FString::Printf(TEXT("expected 'Begin Object', found '%s'"), *Shorten(ToFString(Trimmed))));
		}
		FExportTextEntry Entry;
		Entry.LineNumber = LineNumber;
		if (StartsWithKeyword(Trimmed, "CustomProperties"))
		{
			const int32 TrimmedLength = static_cast<int32>(Trimmed.size());
			int32 Index = SkipBlanks(Trimmed, 16);
			const int32 KindStart = Index;
			while (Index < TrimmedLength && BlankLengthAt(Trimmed.data(), Index, TrimmedLength) == 0)
			{
				++Index;
			}
			if (Index == KindStart)
			{
				return Fail(LineNumber, TEXT("'CustomProperties' without a kind"));
			}
			Entry.Kind = EExportTextEntryKind::CustomProperties;
			Entry.NameOffset = KindStart;
			Entry.NameLength = Index - KindStart;
			// The payload starts after the one blank that ends the kind.
			const int32 PayloadStart = Index < TrimmedLength ? Index + BlankLengthAt(Trimmed.data(), Index, TrimmedLength) : TrimmedLength;
			Entry.ValueOffset = PayloadStart;
			Entry.ValueLength = TrimmedLength - PayloadStart;
		}
		else if (StartsWithKeyword(Trimmed, "Begin") || StartsWithKeyword(Trimmed, "End"))
		{
			return Fail(LineNumber, FString::Printf(TEXT("only 'Begin Object' and 'End Object' blocks are supported, found '%s'"), *Shorten(ToFString(Trimmed))));
		}
		else if (!ParseProperty(Trimmed, Entry))
		{
			return Fail(LineNumber, FString::Printf(TEXT("expected Name=Value, found '%s'"), *Shorten(ToFString(Trimmed))));
		}
		Entry.Line = MoveTemp(Line);
		OpenBlockEntries().Add(MoveTemp(Entry));
	}

	if (!Open.IsEmpty())
	{
		const FExportTextObject* Unclosed = Open.Last();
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

FString FExportTextEntry::GetTextString() const
{
	return ExportTextUtf8::ToWide(GetText());
}

FString FExportTextEntry::GetNameString() const
{
	return ExportTextUtf8::ToWide(GetName());
}

FString FExportTextEntry::GetValueString() const
{
	return ExportTextUtf8::ToWide(GetValue());
}

FString FTextAssetError::ToString() const
{
	return LineNumber > 0 ? FString::Printf(TEXT("line %d: %s"), LineNumber, *Message) : Message;
}
