// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Containers/UnrealString.h"
#include "Containers/StringConv.h"
#include "Misc/FormatConversion.h"

#include <cstdarg>
#include <cwchar>
#include <vector>

namespace
{
	// Folds one character at a time, and Equals and Find both go through it, so equality and
	// searching always agree about case.
	bool CharsEqual(TCHAR A, TCHAR B, ESearchCase::Type SearchCase)
	{
		return SearchCase == ESearchCase::CaseSensitive ? A == B : FChar::ToLower(A) == FChar::ToLower(B);
	}
}

// The format is converted first because %s and %c need an l modifier before the wide C formatter
// will read TCHAR arguments. The text is then written up to several times: once into a stack
// buffer, and after that into a heap buffer that grows until it fits.
FString FString::Printf(const TCHAR* Format, ...)
{
	const std::wstring WideFormat = UE::Core::Private::ConvertEngineFormat(Format);
	// Most texts fit the buffer on the stack; longer ones are written again into a growing one.
	{
		wchar_t Local[512];
		va_list Args;
		// Each attempt opens its own va_list, because vswprintf uses the list up and it cannot be
		// read a second time.
		va_start(Args, Format);
		const int Written = std::vswprintf(Local, UE_ARRAY_COUNT(Local), WideFormat.c_str(), Args);
		va_end(Args);
		// A negative result means the text and its terminator did not fit, or that formatting
		// failed. The longest text accepted here is 511 characters, since the terminator takes the
		// last place.
		if (Written >= 0 && static_cast<size_t>(Written) < UE_ARRAY_COUNT(Local))
		{
			return FString(Written, Local);
		}
	}
	std::vector<wchar_t> Buffer(2048);
	for (;;)
	{
		va_list Args;
		va_start(Args, Format);
		const int Written = std::vswprintf(Buffer.data(), Buffer.size(), WideFormat.c_str(), Args);
		va_end(Args);
		if (Written >= 0 && static_cast<size_t>(Written) < Buffer.size())
		{
			return FString(Written, Buffer.data());
		}
		// vswprintf does not report the length it needs, so grow until the text fits.
		checkf(Buffer.size() < (1u << 26), TEXT("FString::Printf output too long or format invalid"));
		// The buffer goes 2048, 8192, 32768 and so on. An invalid format gives a negative result
		// at any size, so for it only the check above ends the loop.
		Buffer.resize(Buffer.size() * 4);
	}
}

FString FString::FromInt(int32 Value)
{
	return FString(std::to_wstring(Value));
}

// Prints six decimals, then cuts trailing zeros down to MinFractionalDigits. For 2.0 the text is
// "2.000000": a minimum of 1 gives "2.0", a minimum of 0 gives "2". Zeros are only removed, so a
// minimum above six does not add any.
FString FString::SanitizeFloat(double Value, int32 MinFractionalDigits)
{
	FString Result = Printf(TEXT("%f"), Value);
	int32 Dot = INDEX_NONE;
	// Infinities and NaN print without a dot and are returned as they are.
	if (!Result.FindChar('.', Dot))
	{
		return Result;
	}
	int32 End = Result.Len();
	while (End > Dot + 1 + MinFractionalDigits && Result[End - 1] == '0')
	{
		--End;
	}
	// With no fractional digits left, the dot itself goes too, so "2." becomes "2".
	if (End == Dot + 1 && MinFractionalDigits == 0)
	{
		--End;
	}
	return Result.Left(End);
}

FString FString::Chr(TCHAR Char)
{
	return FString(1, &Char);
}

FString FString::ChrN(int32 Count, TCHAR Char)
{
	return FString(std::wstring(Count, Char));
}

// The separator goes between parts, so there is none at either end. Empty parts still count: "a",
// "" and "b" joined with "," give "a,,b".
FString FString::Join(const TArray<FString>& Parts, const TCHAR* Separator)
{
	FString Result;
	for (int32 Index = 0; Index < Parts.Num(); ++Index)
	{
		if (Index > 0)
		{
			Result.Append(Separator);
		}
		Result.Append(Parts[Index]);
	}
	return Result;
}

bool FString::Equals(const TCHAR* Other, ESearchCase::Type SearchCase) const
{
	// A null pointer compares like an empty string.
	const TCHAR* const Text = Other ? Other : TEXT("");
	int32 Index = 0;
	for (; Index < Len(); ++Index)
	{
		// The terminator is tested before the characters are compared, so a shorter Other is never
		// read past its end.
		if (Text[Index] == 0 || !CharsEqual(Data[Index], Text[Index], SearchCase))
		{
			return false;
		}
	}
	// Reached when all of this string matched. Other must end here as well: "ab" against "abc"
	// stops at index 2, finds 'c' and is unequal.
	return Text[Index] == 0;
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	// Equal lengths are required first, which lets the loop below index both strings without
	// further bounds tests.
	if (Len() != Other.Len())
	{
		return false;
	}
	for (int32 Index = 0; Index < Len(); ++Index)
	{
		if (!CharsEqual(Data[Index], Other.Data[Index], SearchCase))
		{
			return false;
		}
	}
	return true;
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	return SearchCase == ESearchCase::CaseSensitive ? FCString::Strcmp(**this, *Other) : FCString::Stricmp(**this, *Other);
}

// A negative Count has to be clamped before the cast, because as a size_t it would become huge and
// return the whole string. A Count above the length is cut by substr.
FString FString::Left(int32 Count) const
{
	return FString(Data.substr(0, static_cast<size_t>(Count < 0 ? 0 : Count)));
}

FString FString::Right(int32 Count) const
{
	// Keeps the start offset below between 0 and Len(); substr throws when its start lies beyond
	// the end.
	const int32 Clamped = Count < 0 ? 0 : (Count > Len() ? Len() : Count);
	return FString(Data.substr(Len() - Clamped));
}

FString FString::LeftChop(int32 Count) const
{
	// Chopping more than there is gives an empty string. A negative Count makes Keep larger than
	// the length, and Left then returns the whole string.
	const int32 Keep = Len() - Count;
	return Left(Keep < 0 ? 0 : Keep);
}

FString FString::RightChop(int32 Count) const
{
	// Start may equal Len(), for which substr returns an empty string. ParseIntoArray and
	// ReplaceInline rely on this when a delimiter or match ends the text.
	const int32 Start = Count < 0 ? 0 : (Count > Len() ? Len() : Count);
	return FString(Data.substr(Start));
}

// A range that starts before the string loses the part that lies outside: Mid(-2, 5) of "abcdef"
// becomes start 0, count 3 and gives "abc". A range running past the end is cut by substr.
FString FString::Mid(int32 Start, int32 Count) const
{
	if (Start < 0)
	{
		Count += Start;
		Start = 0;
	}
	if (Start >= Len() || Count <= 0)
	{
		return FString();
	}
	return FString(Data.substr(Start, static_cast<size_t>(Count)));
}

// Returns the index where the match starts, or INDEX_NONE. Both directions compare the whole of
// SubStr at each candidate position, and INDEX_NONE as StartPosition means the natural end for
// that direction.
int32 FString::Find(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	const int32 SubLen = FCString::Strlen(SubStr);
	if (SearchDir == ESearchDir::FromStart)
	{
		const int32 First = StartPosition == INDEX_NONE ? 0 : StartPosition;
		// The bound leaves room for all of SubStr, so the inner loop stays inside Data. An empty
		// SubStr matches at the first position tried.
		for (int32 Index = First < 0 ? 0 : First; Index + SubLen <= Len(); ++Index)
		{
			bool bMatch = true;
			for (int32 Offset = 0; Offset < SubLen && bMatch; ++Offset)
			{
				bMatch = CharsEqual(Data[Index + Offset], SubStr[Offset], SearchCase);
			}
			if (bMatch)
			{
				return Index;
			}
		}
	}
	else
	{
		// Searching backwards, StartPosition is the end that a match may not pass, not its first
		// index. For "." in "a.b.c" the default starts at 5 - 1 = 4 and finds 3; a StartPosition
		// of 3 starts at 2 and finds 1.
		const int32 Last = (StartPosition == INDEX_NONE ? Len() : StartPosition) - SubLen;
		for (int32 Index = Last; Index >= 0; --Index)
		{
			bool bMatch = true;
			for (int32 Offset = 0; Offset < SubLen && bMatch; ++Offset)
			{
				bMatch = CharsEqual(Data[Index + Offset], SubStr[Offset], SearchCase);
			}
			if (bMatch)
			{
				return Index;
			}
		}
	}
	return INDEX_NONE;
}

// Exact match only, with no case folding. OutIndex is written on a miss too, as INDEX_NONE.
bool FString::FindChar(TCHAR Char, int32& OutIndex) const
{
	const size_t Position = Data.find(Char);
	OutIndex = Position == std::wstring::npos ? INDEX_NONE : static_cast<int32>(Position);
	return OutIndex != INDEX_NONE;
}

bool FString::FindLastChar(TCHAR Char, int32& OutIndex) const
{
	const size_t Position = Data.rfind(Char);
	OutIndex = Position == std::wstring::npos ? INDEX_NONE : static_cast<int32>(Position);
	return OutIndex != INDEX_NONE;
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type SearchCase) const
{
	// The length test avoids making a copy that could not match. An empty prefix is a prefix of
	// every string.
	return Prefix.Len() <= Len() && Left(Prefix.Len()).Equals(Prefix, SearchCase);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type SearchCase) const
{
	return Suffix.Len() <= Len() && Right(Suffix.Len()).Equals(Suffix, SearchCase);
}

void FString::RemoveFromStart(const FString& Prefix, ESearchCase::Type SearchCase)
{
	// StartsWith accepts an empty prefix, so testing for it here saves a copy that would change
	// nothing.
	if (!Prefix.IsEmpty() && StartsWith(Prefix, SearchCase))
	{
		*this = RightChop(Prefix.Len());
	}
}

void FString::RemoveFromEnd(const FString& Suffix, ESearchCase::Type SearchCase)
{
	if (!Suffix.IsEmpty() && EndsWith(Suffix, SearchCase))
	{
		*this = LeftChop(Suffix.Len());
	}
}

// Cuts at one match and drops the delimiter. "a=b=c" split at "=" gives "a" and "b=c" from the
// start, or "a=b" and "c" from the end. When nothing is found both outputs keep their old
// contents, and either pointer may be null.
bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	const int32 Position = Find(*InS, SearchCase, SearchDir);
	if (Position == INDEX_NONE)
	{
		return false;
	}
	// Copy first: the outputs may alias this string.
	const FString LeftPart = Left(Position);
	const FString RightPart = RightChop(Position + InS.Len());
	if (LeftS)
	{
		*LeftS = LeftPart;
	}
	if (RightS)
	{
		*RightS = RightPart;
	}
	return true;
}

// Replaces the contents of OutArray with the parts between delimiters. "a,,b" gives "a", "" and
// "b", or just "a" and "b" when bCullEmpty is set. An empty string gives one empty part, or none
// when culling.
int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty) const
{
	OutArray.Reset();
	const int32 DelimiterLen = FCString::Strlen(Delimiter);
	// An empty delimiter would match at Start every time, so Start would never advance and the
	// loop would not end.
	check(DelimiterLen > 0);
	int32 Start = 0;
	for (;;)
	{
		const int32 Position = Find(Delimiter, ESearchCase::CaseSensitive, ESearchDir::FromStart, Start);
		// With no delimiter left, the rest of the string is the last part. After a trailing
		// delimiter that rest is empty, so "a," yields "a" and "".
		const FString Part = Position == INDEX_NONE ? RightChop(Start) : Mid(Start, Position - Start);
		if (!bCullEmpty || !Part.IsEmpty())
		{
			OutArray.Add(Part);
		}
		if (Position == INDEX_NONE)
		{
			break;
		}
		Start = Position + DelimiterLen;
	}
	return OutArray.Num();
}

int32 FString::ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty) const
{
	// The pair must be replaced before the single carriage return, otherwise "\r\n" would turn
	// into two line breaks and add an empty line. "a\r\nb\rc" ends up as three lines.
	FString Normalized = Replace(TEXT("\r\n"), TEXT("\n"), ESearchCase::CaseSensitive);
	Normalized.ReplaceInline(TEXT("\r"), TEXT("\n"), ESearchCase::CaseSensitive);
	return Normalized.ParseIntoArray(OutArray, TEXT("\n"), bCullEmpty);
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const
{
	FString Result(*this);
	Result.ReplaceInline(From, To, SearchCase);
	return Result;
}

// Builds the new text aside and returns the number of replacements. The search runs over the
// unchanged original, so inserted text is never searched again and replacing "a" with "aa" ends.
// Matches do not overlap: "aaa" with "aa" replaced by "b" becomes "ba", count 1.
int32 FString::ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase)
{
	const int32 FromLen = FCString::Strlen(From);
	// An empty From would match without moving Start forward, so it counts as no replacement.
	if (FromLen == 0)
	{
		return 0;
	}
	FString Result;
	int32 Count = 0;
	int32 Start = 0;
	for (;;)
	{
		const int32 Position = Find(From, SearchCase, ESearchDir::FromStart, Start);
		if (Position == INDEX_NONE)
		{
			// The text after the last match, or the whole string when there was none.
			Result.Append(RightChop(Start));
			break;
		}
		Result.Append(Mid(Start, Position - Start));
		Result.Append(To);
		Start = Position + FromLen;
		++Count;
	}
	*this = MoveTemp(Result);
	return Count;
}

FString FString::ToUpper() const
{
	FString Result(*this);
	// Changes the copy's characters in place, one for one, so the length stays the same.
	for (TCHAR& Char : Result.Data)
	{
		Char = FChar::ToUpper(Char);
	}
	return Result;
}

FString FString::ToLower() const
{
	FString Result(*this);
	for (TCHAR& Char : Result.Data)
	{
		Char = FChar::ToLower(Char);
	}
	return Result;
}

FString FString::TrimStart() const
{
	int32 Start = 0;
	// Finds the end of the leading whitespace first and copies once. In a string of whitespace
	// only, Start reaches Len() and the result is empty.
	while (Start < Len() && FChar::IsWhitespace(Data[Start]))
	{
		++Start;
	}
	return RightChop(Start);
}

FString FString::TrimEnd() const
{
	int32 End = Len();
	while (End > 0 && FChar::IsWhitespace(Data[End - 1]))
	{
		--End;
	}
	return Left(End);
}

FString FString::TrimStartAndEnd() const
{
	return TrimStart().TrimEnd();
}

FString FString::ReplaceCharWithEscapedChar() const
{
	FString Result;
	// One pass over the source means that the backslashes added here are not escaped again, which
	// a chain of replacements would have to guard by order.
	for (const TCHAR Char : Data)
	{
		switch (Char)
		{
			case '\\':
				Result.Append(TEXT("\\\\"));
				break;
			case '\n':
				Result.Append(TEXT("\\n"));
				break;
			case '\r':
				Result.Append(TEXT("\\r"));
				break;
			case '\t':
				Result.Append(TEXT("\\t"));
				break;
			case '\'':
				Result.Append(TEXT("\\'"));
				break;
			case '"':
				Result.Append(TEXT("\\\""));
				break;
			default:
				// Other characters, control characters included, pass through unchanged.
				Result.AppendChar(Char);
				break;
		}
	}
	return Result;
}

// Undoes ReplaceCharWithEscapedChar, reading each backslash together with the character after it.
FString FString::ReplaceEscapedCharWithChar() const
{
	FString Result;
	for (int32 Index = 0; Index < Len(); ++Index)
	{
		const TCHAR Char = Data[Index];
		// A backslash at the very end has nothing to escape and is kept.
		if (Char != '\\' || Index + 1 >= Len())
		{
			Result.AppendChar(Char);
			continue;
		}
		// Consuming both characters keeps pairs apart: two backslashes followed by n give one
		// backslash and the letter n, not a line break.
		const TCHAR Next = Data[++Index];
		switch (Next)
		{
			case 'n':
				Result.AppendChar('\n');
				break;
			case 'r':
				Result.AppendChar('\r');
				break;
			case 't':
				Result.AppendChar('\t');
				break;
			// Covers the escaped backslash and both quotes. For a letter with no meaning of its
			// own, only the backslash is dropped.
			default:
				Result.AppendChar(Next);
				break;
		}
	}
	return Result;
}

FString operator/(const FString& Lhs, const FString& Rhs)
{
	// Without this an empty left side would gain a leading slash and turn a relative path into an
	// absolute one.
	if (Lhs.IsEmpty())
	{
		return Rhs;
	}
	// A slash already present on either side serves as the separator, so "a/" and "b" give "a/b",
	// as do "a" and "/b".
	if (Lhs.EndsWith(TEXT("/")) || Rhs.StartsWith(TEXT("/")))
	{
		return Lhs + Rhs;
	}
	return Lhs + TEXT("/") + Rhs;
}

uint32 GetTypeHash(const FString& String)
{
	// FNV-1a over lower-cased characters, so strings equal by == hash alike.
	uint32 Hash = 2166136261u;
	for (const TCHAR Char : String)
	{
		// The multiplication wraps at 32 bits by design. The folding must stay the same as in
		// CharsEqual, or strings equal without regard to case would hash apart.
		Hash = (Hash ^ static_cast<uint32>(FChar::ToLower(Char))) * 16777619u;
	}
	return Hash;
}

FString LexToString(int32 Value)
{
	return FString::FromInt(Value);
}

FString LexToString(float Value)
{
	return FString::SanitizeFloat(Value);
}

FString LexToString(double Value)
{
	return FString::SanitizeFloat(Value);
}

FString LexToString(bool Value)
{
	return Value ? FString(TEXT("true")) : FString(TEXT("false"));
}

void LexFromString(int32& OutValue, const TCHAR* String)
{
	OutValue = FCString::Atoi(String);
}

void LexFromString(float& OutValue, const TCHAR* String)
{
	OutValue = FCString::Atof(String);
}

namespace
{
	/** True for a Unicode scalar value: a code point that is not a surrogate and not above U+10FFFF. */
	bool IsScalarValue(uint32 Code)
	{
		return Code < 0xD800 || (Code >= 0xE000 && Code <= 0x10FFFF);
	}

	// The lead byte shows the length in its high bits, and each following byte carries six bits of
	// the code behind the mark 10. Both encoders below go through here, so they treat invalid
	// codes alike.
	void AppendUtf8(std::string& Result, uint32 Code)
	{
		// Surrogates and values above U+10FFFF have no UTF-8 form: they are written as U+FFFD.
		if (!IsScalarValue(Code))
		{
			Code = 0xFFFD;
		}
		if (Code < 0x80)
		{
			Result.push_back(static_cast<char>(Code));
		}
		else if (Code < 0x800)
		{
			// U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and the low six bits are 0x29.
			Result.push_back(static_cast<char>(0xC0 | (Code >> 6)));
			Result.push_back(static_cast<char>(0x80 | (Code & 0x3F)));
		}
		else if (Code < 0x10000)
		{
			// U+20AC becomes E2 82 AC, from the bit groups 0x2, 0x02 and 0x2C.
			Result.push_back(static_cast<char>(0xE0 | (Code >> 12)));
			Result.push_back(static_cast<char>(0x80 | ((Code >> 6) & 0x3F)));
			Result.push_back(static_cast<char>(0x80 | (Code & 0x3F)));
		}
		else
		{
			Result.push_back(static_cast<char>(0xF0 | (Code >> 18)));
			Result.push_back(static_cast<char>(0x80 | ((Code >> 12) & 0x3F)));
			Result.push_back(static_cast<char>(0x80 | ((Code >> 6) & 0x3F)));
			Result.push_back(static_cast<char>(0x80 | (Code & 0x3F)));
		}
	}
}

std::string TCharToUtf8(const TCHAR* String)
{
	std::string Result;
	// A null pointer gives an empty result, and the text ends at the first NUL because no length
	// is known here.
	for (const TCHAR* Char = String; Char && *Char; ++Char)
	{
		AppendUtf8(Result, static_cast<uint32>(*Char));
	}
	return Result;
}

std::string FStringToUtf8(const FString& String)
{
	// Every character counts, a NUL inside the string too: a conversion that stopped there would cut the text.
	std::string Result;
	const int32 Length = String.Len();
	Result.reserve(static_cast<size_t>(Length));
	const TCHAR* Data = *String;
	for (int32 Index = 0; Index < Length; ++Index)
	{
		AppendUtf8(Result, static_cast<uint32>(Data[Index]));
	}
	return Result;
}

// Decodes strictly, but never fails: what is not valid UTF-8 turns into U+FFFD. After a bad
// sequence only its first byte is skipped, so the bytes behind it get a reading of their own: C3
// 41 gives U+FFFD and then "A".
FString Utf8ToFString(std::string_view Utf8)
{
	std::wstring Result;
	// Each byte yields at most one character, so this is always enough room.
	Result.reserve(Utf8.size());
	for (size_t Index = 0; Index < Utf8.size();)
	{
		const uint8 Lead = static_cast<uint8>(Utf8[Index]);
		uint32 Code = 0;
		size_t Extra = 0;
		if (Lead < 0x80)
		{
			Code = Lead;
		}
		else if ((Lead & 0xE0) == 0xC0)
		{
			Code = Lead & 0x1F;
			Extra = 1;
		}
		else if ((Lead & 0xF0) == 0xE0)
		{
			Code = Lead & 0x0F;
			Extra = 2;
		}
		else if ((Lead & 0xF8) == 0xF0)
		{
			Code = Lead & 0x07;
			Extra = 3;
		}
		else
		{
			// Not UTF-8: keep the byte as a replacement character rather than lose the text.
			Result.push_back(0xFFFD);
			++Index;
			continue;
		}
		// Index + Extra is the last byte the sequence needs. A sequence cut off by the end of the
		// input becomes one replacement character, and the loop below never reads past the view.
		if (Extra > 0 && Index + Extra >= Utf8.size())
		{
			Result.push_back(0xFFFD);
			break;
		}
		bool bValid = true;
		for (size_t Offset = 1; Offset <= Extra; ++Offset)
		{
			const uint8 Continuation = static_cast<uint8>(Utf8[Index + Offset]);
			if ((Continuation & 0xC0) != 0x80)
			{
				bValid = false;
				break;
			}
			// Adds six bits per byte: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
			Code = (Code << 6) | (Continuation & 0x3F);
		}
		if (!bValid)
		{
			Result.push_back(0xFFFD);
			++Index;
			continue;
		}
		// Overlong forms (C0 80 for NUL), surrogates and values above U+10FFFF are not UTF-8.
		static constexpr uint32 SmallestOfLength[] = { 0, 0x80, 0x800, 0x10000 };
		// The table is indexed by the number of following bytes. C0 80 has one and decodes to 0,
		// below 0x80, so it is refused; its second byte then fails as a lead byte and gives
		// another U+FFFD.
		if (Code < SmallestOfLength[Extra] || !IsScalarValue(Code))
		{
			Result.push_back(0xFFFD);
			++Index;
			continue;
		}
		Result.push_back(static_cast<wchar_t>(Code));
		Index += Extra + 1;
	}
	return FString(std::move(Result));
}
