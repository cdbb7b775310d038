// Copyright 2026 Scrivlet. All Rights Reserved.

#include "UObject/NameTypes.h"

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace
{
	struct FNameTable
	{
		std::mutex Mutex;
		// Spellings by index; a deque keeps every stored string at a fixed address.
		std::deque<std::wstring> Spellings;
		std::unordered_map<std::wstring, uint32> IndexByLowerCase;

		FNameTable()
		{
			Spellings.emplace_back(L"None");
			IndexByLowerCase.emplace(L"none", 0);
		}
	};

	FNameTable& GetNameTable()
	{
		static FNameTable* Table = new FNameTable();
		return *Table;
	}

	std::wstring ToLowerCase(const TCHAR* Name)
	{
		std::wstring Lower;
		for (const TCHAR* Char = Name; *Char; ++Char)
		{
			Lower.push_back(FChar::ToLower(*Char));
		}
		return Lower;
	}
}

FName::FName(const TCHAR* Name, EFindName FindType)
{
	if (!Name || !*Name)
	{
		return;
	}
	FNameTable& Table = GetNameTable();
	std::lock_guard<std::mutex> Lock(Table.Mutex);
	const std::wstring Lower = ToLowerCase(Name);
	const auto Found = Table.IndexByLowerCase.find(Lower);
	if (Found != Table.IndexByLowerCase.end())
	{
		Index = Found->second;
		return;
	}
	if (FindType == FNAME_Find)
	{
		return;
	}
	Index = static_cast<uint32>(Table.Spellings.size());
	Table.Spellings.emplace_back(Name);
	Table.IndexByLowerCase.emplace(Lower, Index);
}

const TCHAR* FName::GetPlainNameString() const
{
	FNameTable& Table = GetNameTable();
	std::lock_guard<std::mutex> Lock(Table.Mutex);
	return Table.Spellings[Index].c_str();
}

FString FName::ToString() const
{
	return FString(GetPlainNameString());
}

bool FName::LexicalLess(const FName& Other) const
{
	return Compare(Other) < 0;
}

int32 FName::Compare(const FName& Other) const
{
	if (Index == Other.Index)
	{
		return 0;
	}
	return FCString::Stricmp(GetPlainNameString(), Other.GetPlainNameString());
}
