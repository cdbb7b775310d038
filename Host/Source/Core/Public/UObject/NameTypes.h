// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

enum EName
{
	NAME_None = 0,
};

enum
{
	NAME_SIZE = 1024
};

enum EFindName
{
	FNAME_Find,
	FNAME_Add,
};

/**
 * An interned name. Names compare and hash without regard to letter case, as in the engine; the
 * spelling kept is the first one the process saw.
 */
class CORE_API FName
{
public:
	FName() = default;
	FName(EName)
	{
	}
	FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
	/** Names longer than NAME_SIZE characters are refused with a check. */
	FName(const ANSICHAR* Name, EFindName FindType = FNAME_Add);
	FName(const FString& Name, EFindName FindType = FNAME_Add)
		: FName(*Name, FindType)
	{
	}

	FString ToString() const;
	void ToString(FString& Out) const
	{
		Out = ToString();
	}
	void AppendString(FString& Out) const
	{
		Out.Append(ToString());
	}
	/** The stored spelling; stays valid for the life of the process. */
	const TCHAR* GetPlainNameString() const;
	bool IsNone() const
	{
		return Index == 0;
	}
	bool IsValid() const
	{
		return true;
	}
	uint32 GetComparisonIndex() const
	{
		return Index;
	}

	bool operator==(const FName& Other) const
	{
		return Index == Other.Index;
	}
	bool operator!=(const FName& Other) const
	{
		return Index != Other.Index;
	}
	bool operator==(EName) const
	{
		return Index == 0;
	}
	bool operator!=(EName) const
	{
		return Index != 0;
	}
	/** Ordered by spelling, ignoring case. */
	bool LexicalLess(const FName& Other) const;
	/** Faster than LexicalLess, stable within one run only. */
	bool FastLess(const FName& Other) const
	{
		return Index < Other.Index;
	}
	int32 Compare(const FName& Other) const;

	/**
	 * A name as a person reads it, the way editors label properties and nodes: words split where
	 * the case changes or a number starts ("DrawScale3D" gives "Draw Scale 3D", "HTTPResponse" gives
	 * "HTTP Response"), underscores read as spaces, and the first letter of each word in capitals.
	 * @param InDisplayName	the name to spell out
	 * @param bIsBool		the name is a boolean's: a leading "b" before a capital is dropped
	 */
	static FString NameToDisplayString(const FString& InDisplayName, const bool bIsBool);

private:
	void Init(const TCHAR* Name, SIZE_T Length, EFindName FindType);

	uint32 Index = 0;
};

inline uint32 GetTypeHash(const FName& Name)
{
	return GetTypeHash(Name.GetComparisonIndex());
}

inline FString LexToString(const FName& Name)
{
	return Name.ToString();
}

/** Ordering predicate for sorted containers of names. */
struct FNameLexicalLess
{
	bool operator()(const FName& A, const FName& B) const
	{
		return A.LexicalLess(B);
	}
};
