// Copyright 2026 Scrivlet. All Rights Reserved.

#include "UObject/NameTypes.h"

#include <cwchar>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace
{
	// Looking a name up must not allocate (widgets look names up every frame), so the table hashes
	// and compares spellings in place, ignoring case.
	struct FCaseInsensitiveHash
	{
		using is_transparent = void;
		size_t operator()(std::wstring_view Name) const
		{
			uint64 Hash = 14695981039346656037ull;
			for (const wchar_t Char : Name)
			{
				// Folds case before mixing, as the equality test does; spellings that compare
				// equal must hash equally or lookups would miss them.
				Hash = (Hash ^ static_cast<uint64>(FChar::ToLower(Char))) * 1099511628211ull;
			}
			return static_cast<size_t>(Hash);
		}
	};

	struct FCaseInsensitiveEqual
	{
		using is_transparent = void;
		bool operator()(std::wstring_view A, std::wstring_view B) const
		{
			if (A.size() != B.size())
			{
				return false;
			}
			for (size_t Index = 0; Index < A.size(); ++Index)
			{
				if (FChar::ToLower(A[Index]) != FChar::ToLower(B[Index]))
				{
					return false;
				}
			}
			return true;
		}
	};

	struct FNameTable
	{
		std::mutex Mutex;
		// Spellings by index; a deque keeps every stored string at a fixed address.
		std::deque<std::wstring> Spellings;
		std::unordered_map<std::wstring, uint32, FCaseInsensitiveHash, FCaseInsensitiveEqual> IndexBySpelling;

		FNameTable()
		{
			// Index 0 is reserved for None in both containers, so the first name added gets index
			// 1.
			Spellings.emplace_back(L"None");
			IndexBySpelling.emplace(L"None", 0);
		}
	};

	FNameTable& GetNameTable()
	{
		// Never destroyed, so names stay usable in destructors that run at process exit.
		static FNameTable* Table = new FNameTable();
		return *Table;
	}
}

FName::FName(const TCHAR* Name, EFindName FindType)
{
	if (Name)
	{
		Init(Name, std::wcslen(Name), FindType);
	}
}

FName::FName(const ANSICHAR* Name, EFindName FindType)
{
	if (!Name)
	{
		return;
	}
	TCHAR Wide[NAME_SIZE];
	SIZE_T Length = 0;
	for (; Name[Length]; ++Length)
	{
		// Leaves room for at most NAME_SIZE - 1 characters. The buffer gets no terminator, since
		// Init takes the length.
		checkf(Length + 1 < NAME_SIZE, TEXT("Name too long"));
		// Going through unsigned char keeps bytes above 127 positive: 0xE9 becomes 233, not a
		// negative value.
		Wide[Length] = static_cast<TCHAR>(static_cast<unsigned char>(Name[Length]));
	}
	Init(Wide, Length, FindType);
}

void FName::Init(const TCHAR* Name, SIZE_T Length, EFindName FindType)
{
	if (Length == 0)
	{
		return;
	}
	FNameTable& Table = GetNameTable();
	std::lock_guard<std::mutex> Lock(Table.Mutex);
	const std::wstring_view Spelling(Name, Length);
	const auto Found = Table.IndexBySpelling.find(Spelling);
	if (Found != Table.IndexBySpelling.end())
	{
		// The first spelling wins: after "Foo" is stored, "foo" gets the same index and prints as
		// "Foo".
		Index = Found->second;
		return;
	}
	if (FindType == FNAME_Find)
	{
		// A find-only lookup that misses adds nothing and leaves Index as it was.
		return;
	}
	// Taken before the append, so it is the position the new spelling is about to occupy.
	Index = static_cast<uint32>(Table.Spellings.size());
	Table.Spellings.emplace_back(Spelling);
	Table.IndexBySpelling.emplace(Table.Spellings.back(), Index);
}

const TCHAR* FName::GetPlainNameString() const
{
	FNameTable& Table = GetNameTable();
	// The lock covers the deque lookup, which another thread's append could disturb. The returned
	// pointer outlives the lock because spellings are never moved or removed.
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
	// Each call locks the table for itself, so this method must not hold the mutex.
	return FCString::Stricmp(GetPlainNameString(), Other.GetPlainNameString());
}
