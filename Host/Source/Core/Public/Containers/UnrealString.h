// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/CString.h"
#include "Templates/TypeHash.h"

#include <string>

namespace ESearchCase
{
	enum Type
	{
		CaseSensitive = 0,
		IgnoreCase = 1,
	};
}

namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd,
	};
}

/**
 * The engine's string: TCHAR characters, with comparison by == ignoring case as in the engine.
 * Use Equals(Other, ESearchCase::CaseSensitive) where case matters.
 */
class CORE_API FString
{
public:
	typedef TCHAR ElementType;

	FString() = default;
	FString(const TCHAR* Chars)
		: Data(Chars ? Chars : L"")
	{
	}
	FString(int32 Count, const TCHAR* Chars)
		: Data(Chars, Chars + Count)
	{
	}
	explicit FString(const std::wstring& InData)
		: Data(InData)
	{
	}
	explicit FString(std::wstring&& InData)
		: Data(std::move(InData))
	{
	}

	/** Formats like printf; %s takes a const TCHAR* (use *SomeString). */
	static FString Printf(const TCHAR* Format, ...);
	static FString FromInt(int32 Value);
	/** A float as the engine writes it for people: at least one decimal, no trailing zeros. */
	static FString SanitizeFloat(double Value, int32 MinFractionalDigits = 1);
	static FString Chr(TCHAR Char);
	static FString ChrN(int32 Count, TCHAR Char);
	static FString Join(const TArray<FString>& Parts, const TCHAR* Separator);

	int32 Len() const
	{
		return static_cast<int32>(Data.size());
	}
	bool IsEmpty() const
	{
		return Data.empty();
	}
	const TCHAR* operator*() const
	{
		return Data.c_str();
	}
	TCHAR& operator[](int32 Index)
	{
		check(Index >= 0 && Index < Len());
		return Data[Index];
	}
	const TCHAR& operator[](int32 Index) const
	{
		check(Index >= 0 && Index < Len());
		return Data[Index];
	}
	bool IsValidIndex(int32 Index) const
	{
		return Index >= 0 && Index < Len();
	}

	void Empty(int32 Slack = 0)
	{
		Data.clear();
		if (Slack == 0)
		{
			Data.shrink_to_fit();
		}
	}
	void Reset()
	{
		Data.clear();
	}
	void Reserve(int32 CharacterCount)
	{
		Data.reserve(CharacterCount);
	}

	FString& Append(const TCHAR* Chars)
	{
		Data.append(Chars);
		return *this;
	}
	FString& Append(const TCHAR* Chars, int32 Count)
	{
		Data.append(Chars, Count);
		return *this;
	}
	FString& Append(const FString& Other)
	{
		Data.append(Other.Data);
		return *this;
	}
	FString& AppendChar(TCHAR Char)
	{
		Data.push_back(Char);
		return *this;
	}
	FString& AppendInt(int32 Value)
	{
		return Append(FromInt(Value));
	}
	FString& operator+=(const FString& Other)
	{
		return Append(Other);
	}
	FString& operator+=(const TCHAR* Chars)
	{
		return Append(Chars);
	}
	FString& operator+=(TCHAR Char)
	{
		return AppendChar(Char);
	}
	void InsertAt(int32 Index, TCHAR Char)
	{
		check(Index >= 0 && Index <= Len());
		Data.insert(Data.begin() + Index, Char);
	}
	void InsertAt(int32 Index, const FString& Characters)
	{
		check(Index >= 0 && Index <= Len());
		Data.insert(Index, Characters.Data);
	}
	void RemoveAt(int32 Index, int32 Count = 1)
	{
		check(Index >= 0 && Count >= 0 && Index + Count <= Len());
		Data.erase(Index, Count);
	}
	void RemoveFromStart(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	void RemoveFromEnd(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
#if WITH_HOST_EXTENSIONS
	/** Equals against a C string (null reads as empty), without a string made for it. */
	bool Equals(const TCHAR* Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
#endif
	int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	FString Left(int32 Count) const;
	FString Right(int32 Count) const;
	FString LeftChop(int32 Count) const;
	FString RightChop(int32 Count) const;
	FString Mid(int32 Start, int32 Count = 0x7fffffff) const;
	void LeftInline(int32 Count)
	{
		*this = Left(Count);
	}
	void RightChopInline(int32 Count)
	{
		*this = RightChop(Count);
	}
	void LeftChopInline(int32 Count)
	{
		*this = LeftChop(Count);
	}

	int32 Find(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
	int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const
	{
		return Find(*SubStr, SearchCase, SearchDir, StartPosition);
	}
	bool FindChar(TCHAR Char, int32& OutIndex) const;
	bool FindLastChar(TCHAR Char, int32& OutIndex) const;
	bool Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		return Find(SubStr, SearchCase) != INDEX_NONE;
	}
	bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		return Find(*SubStr, SearchCase) != INDEX_NONE;
	}
	bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const;
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty = true) const;
	int32 ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty = true) const;

	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	int32 ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	FString ToUpper() const;
	FString ToLower() const;
	void ToUpperInline()
	{
		*this = ToUpper();
	}
	void ToLowerInline()
	{
		*this = ToLower();
	}
	FString TrimStart() const;
	FString TrimEnd() const;
	FString TrimStartAndEnd() const;
	void TrimStartAndEndInline()
	{
		*this = TrimStartAndEnd();
	}
	FString ReplaceCharWithEscapedChar() const;
	FString ReplaceEscapedCharWithChar() const;
	bool IsNumeric() const
	{
		return FCString::IsNumeric(**this);
	}

	/** The characters, with the terminating zero the engine's array carries. */
	const std::wstring& GetCharArray() const
	{
		return Data;
	}
	std::wstring& GetCharArray()
	{
		return Data;
	}

	bool operator==(const FString& Other) const
	{
		return Equals(Other, ESearchCase::IgnoreCase);
	}
	bool operator!=(const FString& Other) const
	{
		return !(*this == Other);
	}
	bool operator==(const TCHAR* Other) const
	{
		return FGenericPlatformStricmp::Stricmp(**this, Other ? Other : L"") == 0;
	}
	bool operator!=(const TCHAR* Other) const
	{
		return !(*this == Other);
	}
	bool operator<(const FString& Other) const
	{
		return Compare(Other, ESearchCase::IgnoreCase) < 0;
	}

	friend FString operator+(const FString& Lhs, const FString& Rhs)
	{
		FString Result(Lhs);
		Result.Append(Rhs);
		return Result;
	}
	friend FString operator+(const FString& Lhs, const TCHAR* Rhs)
	{
		FString Result(Lhs);
		Result.Append(Rhs);
		return Result;
	}
	friend FString operator+(const TCHAR* Lhs, const FString& Rhs)
	{
		FString Result(Lhs);
		Result.Append(Rhs);
		return Result;
	}
	friend FString operator/(const FString& Lhs, const FString& Rhs);

	auto begin()
	{
		return Data.begin();
	}
	auto end()
	{
		return Data.end();
	}
	auto begin() const
	{
		return Data.begin();
	}
	auto end() const
	{
		return Data.end();
	}

private:
	std::wstring Data;
};

/** Case-insensitive, like FString's ==. */
CORE_API uint32 GetTypeHash(const FString& String);

inline FString LexToString(const FString& Value)
{
	return Value;
}
CORE_API FString LexToString(int32 Value);
CORE_API FString LexToString(float Value);
CORE_API FString LexToString(double Value);
CORE_API FString LexToString(bool Value);
CORE_API void LexFromString(int32& OutValue, const TCHAR* String);
CORE_API void LexFromString(float& OutValue, const TCHAR* String);
