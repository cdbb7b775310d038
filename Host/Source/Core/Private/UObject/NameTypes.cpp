// Copyright 2026 Scrivlet. All Rights Reserved.

#include "UObject/NameTypes.h"

#include "Misc/CString.h"

#include <algorithm>
#include <cwchar>
#include <deque>
#include <memory>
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
		// Spellings by index, each null-terminated in storage that never moves or shrinks; the index
		// map's keys view the same characters, so a spelling is stored once. Names last as long as the
		// program (a graph's objects and widgets make one or two each), so they are packed in blocks
		// rather than allocated one by one.
		std::deque<std::wstring_view> Spellings;
		std::unordered_map<std::wstring_view, uint32, FCaseInsensitiveHash, FCaseInsensitiveEqual> IndexBySpelling;
		std::deque<std::unique_ptr<wchar_t[]>> Blocks;
		wchar_t* BlockCursor = nullptr;
		size_t BlockRoom = 0;

		/** The characters of a block; a spelling longer than that gets a block of its own. */
		static constexpr size_t BlockSize = 16384;

		FNameTable()
		{
			Add(L"None");
		}

		/** Stores Spelling and gives it the next index. */
		uint32 Add(std::wstring_view Spelling)
		{
			const size_t Needed = Spelling.size() + 1;
			if (Needed > BlockRoom)
			{
				const size_t Size = std::max(Needed, BlockSize);
				Blocks.push_back(std::make_unique<wchar_t[]>(Size));
				BlockCursor = Blocks.back().get();
				BlockRoom = Size;
			}
			wchar_t* Stored = BlockCursor;
			std::copy(Spelling.begin(), Spelling.end(), Stored);
			Stored[Spelling.size()] = L'\0';
			BlockCursor += Needed;
			BlockRoom -= Needed;
			const uint32 NewIndex = static_cast<uint32>(Spellings.size());
			Spellings.emplace_back(Stored, Spelling.size());
			IndexBySpelling.emplace(Spellings.back(), NewIndex);
			return NewIndex;
		}
	};

	FNameTable& GetNameTable()
	{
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
		checkf(Length + 1 < NAME_SIZE, TEXT("Name too long"));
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
		Index = Found->second;
		return;
	}
	if (FindType == FNAME_Find)
	{
		return;
	}
	Index = Table.Add(Spelling);
}

const TCHAR* FName::GetPlainNameString() const
{
	FNameTable& Table = GetNameTable();
	std::lock_guard<std::mutex> Lock(Table.Mutex);
	return Table.Spellings[Index].data();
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

FString FName::NameToDisplayString(const FString& InDisplayName, const bool bIsBool)
{
	const int32 Length = InDisplayName.Len();
	const auto IsUpper = [](TCHAR Char) { return Char >= 'A' && Char <= 'Z'; };
	const auto IsLower = [](TCHAR Char) { return Char >= 'a' && Char <= 'z'; };
	const auto IsDigit = [](TCHAR Char) { return Char >= '0' && Char <= '9'; };

	int32 Start = 0;
	if (bIsBool && Length > 1 && InDisplayName[0] == 'b' && IsUpper(InDisplayName[1]))
	{
		Start = 1;
	}

	FString Result;
	bool bWordStart = true;
	for (int32 Index = Start; Index < Length; ++Index)
	{
		const TCHAR Char = InDisplayName[Index];
		if (Char == '_' || Char == ' ')
		{
			bWordStart = true;
			continue;
		}
		if (!bWordStart && Index > Start)
		{
			const TCHAR Previous = InDisplayName[Index - 1];
			const TCHAR Next = Index + 1 < Length ? InDisplayName[Index + 1] : TCHAR(0);
			// A capital after a small letter starts a word, and so does the last capital of a run
			// or number followed by a small letter (the run was an acronym); a number starts one after a letter.
			const bool bCaseStartsWord = IsUpper(Char) && (IsLower(Previous) || ((IsUpper(Previous) || IsDigit(Previous)) && IsLower(Next)));
			const bool bNumberStartsWord = IsDigit(Char) && !IsDigit(Previous);
			bWordStart = bCaseStartsWord || bNumberStartsWord;
		}
		if (bWordStart && !Result.IsEmpty())
		{
			Result.AppendChar(TEXT(' '));
		}
		Result.AppendChar(bWordStart ? FChar::ToUpper(Char) : Char);
		bWordStart = false;
	}
	return Result;
}
