// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "Containers/ContainerAllocationPolicies.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

/**
 * A dynamic array with the engine's interface. Element access is bounds-checked in every build.
 * The allocator argument is accepted and ignored.
 */
template <typename InElementType, typename InAllocator = FDefaultAllocator>
class TArray
{
public:
	typedef InElementType ElementType;
	typedef int32 SizeType;

	TArray() = default;
	TArray(std::initializer_list<ElementType> InitList)
		: Elements(InitList)
	{
	}
	// Copies Count elements; the array does not keep the pointer.
	TArray(const ElementType* Data, SizeType Count)
		: Elements(Data, Data + Count)
	{
	}
	// Lets arrays that differ only in their allocator argument be copied into each other, element
	// by element.
	template <typename OtherAllocator>
	TArray(const TArray<ElementType, OtherAllocator>& Other)
		: Elements(Other.begin(), Other.end())
	{
	}

	SizeType Num() const
	{
		return static_cast<SizeType>(Elements.size());
	}
	SizeType Max() const
	{
		return static_cast<SizeType>(Elements.capacity());
	}
	bool IsEmpty() const
	{
		return Elements.empty();
	}
	bool IsValidIndex(SizeType Index) const
	{
		// Negative values are rejected too, so a failed search result of INDEX_NONE can be passed
		// in directly.
		return Index >= 0 && Index < Num();
	}
	ElementType* GetData()
	{
		return Elements.data();
	}
	const ElementType* GetData() const
	{
		return Elements.data();
	}
	SIZE_T GetAllocatedSize() const
	{
		return Elements.capacity() * sizeof(ElementType);
	}

	ElementType& operator[](SizeType Index)
	{
		RangeCheck(Index);
		return Elements[Index];
	}
	const ElementType& operator[](SizeType Index) const
	{
		RangeCheck(Index);
		return Elements[Index];
	}
	ElementType& Last(SizeType IndexFromTheEnd = 0)
	{
		// Counts back from the end: with 5 elements, Last(1) reads index 5 - 1 - 1 = 3. On an
		// empty array Last() asks for index -1 and fails the range check.
		return (*this)[Num() - IndexFromTheEnd - 1];
	}
	const ElementType& Last(SizeType IndexFromTheEnd = 0) const
	{
		return (*this)[Num() - IndexFromTheEnd - 1];
	}
	ElementType& Top()
	{
		return Last();
	}
	const ElementType& Top() const
	{
		return Last();
	}

	// Returns the index of the new element. Growth may move the storage, so references, pointers
	// and iterators taken earlier must not be used after an add.
	SizeType Add(const ElementType& Item)
	{
		Elements.push_back(Item);
		return Num() - 1;
	}
	SizeType Add(ElementType&& Item)
	{
		Elements.push_back(MoveTemp(Item));
		return Num() - 1;
	}
	template <typename... ArgsType>
	SizeType Emplace(ArgsType&&... Args)
	{
		Elements.emplace_back(Forward<ArgsType>(Args)...);
		return Num() - 1;
	}
	template <typename... ArgsType>
	ElementType& Emplace_GetRef(ArgsType&&... Args)
	{
		Elements.emplace_back(Forward<ArgsType>(Args)...);
		return Elements.back();
	}
	// The returned reference holds only until the array next reallocates or the element is moved
	// or removed.
	ElementType& Add_GetRef(const ElementType& Item)
	{
		Elements.push_back(Item);
		return Elements.back();
	}
	SizeType AddDefaulted(SizeType Count = 1)
	{
		// The old count is the index of the first new element, so it is read before the resize.
		// Adding 3 to an array of 4 returns 4.
		const SizeType Index = Num();
		Elements.resize(Elements.size() + Count);
		return Index;
	}
	ElementType& AddDefaulted_GetRef()
	{
		Elements.emplace_back();
		return Elements.back();
	}
	SizeType AddZeroed(SizeType Count = 1)
	{
		const SizeType Index = Num();
		// New elements are copies of ElementType(): zero for numbers and pointers, the
		// default-constructed value for classes.
		Elements.resize(Elements.size() + Count, ElementType());
		return Index;
	}
	// Searches the whole array with operator== first, so the cost grows with its size. Returns the
	// index of the existing or new element.
	SizeType AddUnique(const ElementType& Item)
	{
		const SizeType Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Add(Item);
	}
	SizeType Insert(const ElementType& Item, SizeType Index)
	{
		// Index may equal Num(), which appends; larger values fail the check.
		check(Index >= 0 && Index <= Num());
		Elements.insert(Elements.begin() + Index, Item);
		return Index;
	}
	SizeType Insert(ElementType&& Item, SizeType Index)
	{
		check(Index >= 0 && Index <= Num());
		Elements.insert(Elements.begin() + Index, MoveTemp(Item));
		return Index;
	}
	template <typename OtherAllocator>
	void Append(const TArray<ElementType, OtherAllocator>& Source)
	{
		Elements.insert(Elements.end(), Source.begin(), Source.end());
	}
	void Append(std::initializer_list<ElementType> Source)
	{
		Elements.insert(Elements.end(), Source.begin(), Source.end());
	}
	void Append(const ElementType* Data, SizeType Count)
	{
		Elements.insert(Elements.end(), Data, Data + Count);
	}
	TArray& operator+=(const TArray& Other)
	{
		Append(Other);
		return *this;
	}

	void RemoveAt(SizeType Index, SizeType Count = 1, bool bAllowShrinking = true)
	{
		// A count of 0 is allowed and removes nothing. With 5 elements, index 3 and count 2 just
		// fit, while count 3 fails.
		check(Count >= 0 && Index >= 0 && Index + Count <= Num());
		Elements.erase(Elements.begin() + Index, Elements.begin() + Index + Count);
	}
	void RemoveAtSwap(SizeType Index, SizeType Count = 1, bool bAllowShrinking = true)
	{
		// Later elements are shifted down instead of the last ones filling the gap, so order is
		// kept and the cost is linear.
		RemoveAt(Index, Count, bAllowShrinking);
	}
	SizeType Remove(const ElementType& Item)
	{
		const SizeType OldNum = Num();
		// std::remove packs the kept elements to the front in order and erase cuts off the tail.
		// Removing 1 from {1, 2, 1, 3} leaves {2, 3} and returns 2.
		Elements.erase(std::remove(Elements.begin(), Elements.end(), Item), Elements.end());
		return OldNum - Num();
	}
	// Removes only the first match and returns 1, or 0 when there is none.
	SizeType RemoveSingle(const ElementType& Item)
	{
		const SizeType Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}
	SizeType RemoveSwap(const ElementType& Item)
	{
		return Remove(Item);
	}
	SizeType RemoveSingleSwap(const ElementType& Item)
	{
		return RemoveSingle(Item);
	}
	template <typename PredicateType>
	SizeType RemoveAll(const PredicateType& Predicate)
	{
		const SizeType OldNum = Num();
		// Same two steps as Remove, with the predicate choosing what goes; it must return the same
		// answer for equal elements and not modify them.
		Elements.erase(std::remove_if(Elements.begin(), Elements.end(), Predicate), Elements.end());
		return OldNum - Num();
	}
	template <typename PredicateType>
	SizeType RemoveAllSwap(const PredicateType& Predicate)
	{
		return RemoveAll(Predicate);
	}
	ElementType Pop(bool bAllowShrinking = true)
	{
		check(Num() > 0);
		// The value is moved out first, since pop_back destroys the last element.
		ElementType Result = MoveTemp(Elements.back());
		Elements.pop_back();
		return Result;
	}
	void Push(const ElementType& Item)
	{
		Add(Item);
	}

	/** Removes every element; Slack keeps room for that many, 0 releases the storage. */
	void Empty(SizeType Slack = 0)
	{
		Elements.clear();
		if (Slack == 0)
		{
			// clear() keeps the capacity, so releasing it takes this separate request.
			Elements.shrink_to_fit();
		}
		else
		{
			Elements.reserve(Slack);
		}
	}
	/** Removes every element and keeps the storage. */
	void Reset(SizeType NewSize = 0)
	{
		Elements.clear();
		if (NewSize > 0)
		{
			Elements.reserve(NewSize);
		}
	}
	void Reserve(SizeType Number)
	{
		Elements.reserve(Number);
	}
	void SetNum(SizeType NewNum, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		// Shrinking destroys the elements past NewNum; growing value-initializes the new ones and
		// may move the storage.
		Elements.resize(NewNum);
	}
	void SetNumZeroed(SizeType NewNum, bool bAllowShrinking = true)
	{
		SetNum(NewNum, bAllowShrinking);
	}
	void SetNumUninitialized(SizeType NewNum, bool bAllowShrinking = true)
	{
		// The new elements are still value-initialized by resize, so they can be read before being
		// written.
		SetNum(NewNum, bAllowShrinking);
	}
	void Shrink()
	{
		Elements.shrink_to_fit();
	}
	void Init(const ElementType& Element, SizeType Number)
	{
		// Replaces the whole contents; nothing of the old array remains.
		Elements.assign(Number, Element);
	}

	SizeType Find(const ElementType& Item) const
	{
		for (SizeType Index = 0; Index < Num(); ++Index)
		{
			if (Elements[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	bool Find(const ElementType& Item, SizeType& OutIndex) const
	{
		OutIndex = Find(Item);
		return OutIndex != INDEX_NONE;
	}
	SizeType FindLast(const ElementType& Item) const
	{
		// The index is signed so that the loop can end by reaching -1; an empty array starts there
		// and falls straight through.
		for (SizeType Index = Num() - 1; Index >= 0; --Index)
		{
			if (Elements[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	// The key may be of another type, as long as an element can be compared with it by operator==.
	template <typename KeyType>
	SizeType IndexOfByKey(const KeyType& Key) const
	{
		for (SizeType Index = 0; Index < Num(); ++Index)
		{
			if (Elements[Index] == Key)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	template <typename PredicateType>
	SizeType IndexOfByPredicate(const PredicateType& Predicate) const
	{
		for (SizeType Index = 0; Index < Num(); ++Index)
		{
			if (Predicate(Elements[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	// The pointer goes into the array's storage and is null when nothing matches; an add or
	// removal can invalidate it.
	template <typename PredicateType>
	ElementType* FindByPredicate(const PredicateType& Predicate)
	{
		const SizeType Index = IndexOfByPredicate(Predicate);
		return Index == INDEX_NONE ? nullptr : &Elements[Index];
	}
	template <typename PredicateType>
	const ElementType* FindByPredicate(const PredicateType& Predicate) const
	{
		const SizeType Index = IndexOfByPredicate(Predicate);
		return Index == INDEX_NONE ? nullptr : &Elements[Index];
	}
	template <typename KeyType>
	ElementType* FindByKey(const KeyType& Key)
	{
		const SizeType Index = IndexOfByKey(Key);
		return Index == INDEX_NONE ? nullptr : &Elements[Index];
	}
	// Returns copies of the matching elements in their original order and leaves this array
	// unchanged.
	template <typename PredicateType>
	TArray FilterByPredicate(const PredicateType& Predicate) const
	{
		TArray Result;
		for (const ElementType& Element : Elements)
		{
			if (Predicate(Element))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}
	bool Contains(const ElementType& Item) const
	{
		return Find(Item) != INDEX_NONE;
	}
	template <typename PredicateType>
	bool ContainsByPredicate(const PredicateType& Predicate) const
	{
		return IndexOfByPredicate(Predicate) != INDEX_NONE;
	}

	// Orders by operator<. Equal elements may change places; StableSort keeps their order.
	void Sort()
	{
		std::sort(Elements.begin(), Elements.end());
	}
	template <typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		// The predicate must be a strict less-than, false for equal elements. It receives elements
		// as stored, so an array of pointers hands it pointers.
		std::sort(Elements.begin(), Elements.end(), Predicate);
	}
	void StableSort()
	{
		std::stable_sort(Elements.begin(), Elements.end());
	}
	template <typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		std::stable_sort(Elements.begin(), Elements.end(), Predicate);
	}
	void Swap(SizeType A, SizeType B)
	{
		RangeCheck(A);
		RangeCheck(B);
		std::swap(Elements[A], Elements[B]);
	}

	bool operator==(const TArray& Other) const
	{
		return Elements == Other.Elements;
	}
	bool operator!=(const TArray& Other) const
	{
		return !(*this == Other);
	}

	// Plain vector iterators, so a range-for must not add or remove elements while it runs.
	auto begin()
	{
		return Elements.begin();
	}
	auto end()
	{
		return Elements.end();
	}
	auto begin() const
	{
		return Elements.begin();
	}
	auto end() const
	{
		return Elements.end();
	}

private:
	void RangeCheck(SizeType Index) const
	{
		// Tests both ends because the index is signed.
		checkf(Index >= 0 && Index < Num(), TEXT("Array index out of bounds: %d from an array of size %d"), Index, Num());
	}

	std::vector<ElementType> Elements;
};

// Hashes elements in array order, so equal arrays get equal hashes when their elements do. An
// empty array hashes to 0.
template <typename ElementType, typename Allocator>
inline uint32 GetTypeHash(const TArray<ElementType, Allocator>& Array)
{
	uint32 Hash = 0;
	for (const ElementType& Element : Array)
	{
		Hash = HashCombine(Hash, GetTypeHash(Element));
	}
	return Hash;
}

/** A view of contiguous elements. */
template <typename ElementType>
class TArrayView
{
public:
	TArrayView() = default;
	// The view borrows the memory: the caller must keep it alive and unmoved while the view is
	// used.
	TArrayView(ElementType* InData, int32 InNum)
		: Data(InData)
		, Count(InNum)
	{
	}
	// Num and the data pointer are captured once, so a view made before the array grows does not
	// follow it.
	template <typename OtherType, typename Allocator>
	TArrayView(TArray<OtherType, Allocator>& Array)
		: Data(Array.GetData())
		, Count(Array.Num())
	{
	}
	// A const array gives a const pointer, so this works only for views whose ElementType is
	// const.
	template <typename OtherType, typename Allocator>
	TArrayView(const TArray<OtherType, Allocator>& Array)
		: Data(Array.GetData())
		, Count(Array.Num())
	{
	}
	int32 Num() const
	{
		return Count;
	}
	// Const on the view does not make its elements const, so a const view of a mutable type can
	// still write.
	ElementType& operator[](int32 Index) const
	{
		check(Index >= 0 && Index < Count);
		return Data[Index];
	}
	ElementType* begin() const
	{
		return Data;
	}
	ElementType* end() const
	{
		return Data + Count;
	}

private:
	ElementType* Data = nullptr;
	int32 Count = 0;
};

template <typename ElementType>
using TConstArrayView = TArrayView<const ElementType>;
