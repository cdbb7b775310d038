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
#include <vector>

namespace
{
	/** Folds ASCII capitals to small letters, as names compare. */
	inline wchar_t FoldCase(wchar_t Char)
	{
		return (Char >= L'A' && Char <= L'Z') ? static_cast<wchar_t>(Char - L'A' + L'a') : Char;
	}

	/** A hash of a spelling that ignores case, computed over the spelling in place. */
	inline uint32 HashIgnoringCase(std::wstring_view Name)
	{
		uint64 Hash = 14695981039346656037ull;
		for (const wchar_t Char : Name)
		{
			Hash = (Hash ^ static_cast<uint64>(FoldCase(Char))) * 1099511628211ull;
		}
		return static_cast<uint32>(Hash ^ (Hash >> 32));
	}

	inline bool EqualsIgnoringCase(std::wstring_view A, std::wstring_view B)
	{
		if (A.size() != B.size())
		{
			return false;
		}
		for (size_t Index = 0; Index < A.size(); ++Index)
		{
			if (A[Index] != B[Index] && FoldCase(A[Index]) != FoldCase(B[Index]))
			{
				return false;
			}
		}
		return true;
	}

	struct FNameTable
	{
		std::mutex Mutex;
		// Spellings by index, each null-terminated in storage that never moves or shrinks. Names
		// last as long as the program (a graph's objects and widgets make one or two each), so they
		// are packed in blocks rather than allocated one by one.
		std::deque<std::wstring_view> Spellings;
		std::deque<std::unique_ptr<wchar_t[]>> Blocks;
		wchar_t* BlockCursor = nullptr;
		size_t BlockRoom = 0;

		// Looking a name up must not allocate (widgets look names up every frame), so the index is
		// open addressing over one array: each slot holds a spelling's hash beside its index (0 for
		// a free slot, else index + 1), so a lookup compares spellings only where the hashes agree
		// and, in a table of a hundred thousand names, touches one or two slots rather than a chain.
		std::vector<uint64> Slots;
		size_t NumUsed = 0;

		/** The characters of a block; a spelling longer than that gets a block of its own. */
		static constexpr size_t BlockSize = 16384;

		FNameTable()
		{
			Slots.assign(1024, 0);
			const std::wstring_view NoneSpelling(L"None");
			Add(NoneSpelling, HashIgnoringCase(NoneSpelling));
		}

		/** The index of Spelling (any case), or -1. */
		int64 Find(std::wstring_view Spelling, uint32 Hash) const
		{
			const size_t Mask = Slots.size() - 1;
			for (size_t Slot = Hash & Mask;; Slot = (Slot + 1) & Mask)
			{
				const uint64 Entry = Slots[Slot];
				if (Entry == 0)
				{
					return -1;
				}
				if (static_cast<uint32>(Entry >> 32) == Hash)
				{
					const uint32 Index = static_cast<uint32>(Entry) - 1;
					if (EqualsIgnoringCase(Spellings[Index], Spelling))
					{
						return Index;
					}
				}
			}
		}

		/** Stores Spelling and gives it the next index. */
		uint32 Add(std::wstring_view Spelling, uint32 Hash)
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
			if ((NumUsed + 1) * 2 > Slots.size())
			{
				Grow();
			}
			Insert(Hash, NewIndex);
			return NewIndex;
		}

	private:
		void Insert(uint32 Hash, uint32 Index)
		{
			const size_t Mask = Slots.size() - 1;
			size_t Slot = Hash & Mask;
			while (Slots[Slot] != 0)
			{
				Slot = (Slot + 1) & Mask;
			}
			Slots[Slot] = (static_cast<uint64>(Hash) << 32) | (static_cast<uint64>(Index) + 1);
			++NumUsed;
		}

		void Grow()
		{
			std::vector<uint64> Old(Slots.size() * 2, 0);
			Old.swap(Slots);
			NumUsed = 0;
			for (const uint64 Entry : Old)
			{
				if (Entry != 0)
				{
					Insert(static_cast<uint32>(Entry >> 32), static_cast<uint32>(Entry) - 1);
				}
			}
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
	const std::wstring_view Spelling(Name, Length);
	// The hash is made before the table is locked: only the probe needs the lock.
	const uint32 Hash = HashIgnoringCase(Spelling);
	FNameTable& Table = GetNameTable();
	std::lock_guard<std::mutex> Lock(Table.Mutex);
	const int64 Found = Table.Find(Spelling, Hash);
	if (Found >= 0)
	{
		Index = static_cast<uint32>(Found);
		return;
	}
	if (FindType == FNAME_Find)
	{
		return;
	}
	Index = Table.Add(Spelling, Hash);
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
	// Each call locks the table for itself, so this method must not hold the mutex.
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
