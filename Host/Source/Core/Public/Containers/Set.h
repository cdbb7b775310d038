// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainerAllocationPolicies.h"
#include "Templates/TypeHash.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_map>
#include <vector>

namespace UE::Core::Private
{
	/** Hashes keys with the engine's GetTypeHash so every engine type works as a key. */
	struct FEngineKeyHash
	{
		template <typename KeyType>
		size_t operator()(const KeyType& Key) const
		{
			return static_cast<size_t>(GetTypeHash(Key));
		}
	};
}

/**
 * A set with the engine's interface. Elements keep the order in which they were added, so that
 * iteration is deterministic. Like the engine's set it is flat: the elements live in one array and
 * the hash is an array of bucket heads chained through a parallel array of indices, so adding
 * allocates only when the storage grows, and Reset keeps the storage for the next use.
 */
template <typename InElementType, typename KeyFuncs = void, typename Allocator = FDefaultSetAllocator>
class TSet
{
public:
	typedef InElementType ElementType;

	TSet() = default;
	TSet(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
	}

	int32 Num() const
	{
		return static_cast<int32>(Elements.size());
	}
	bool IsEmpty() const
	{
		return Elements.empty();
	}

	/** Adds the element unless an equal one is present; returns the stored element. */
	ElementType& Add(const ElementType& Element, bool* bIsAlreadyInSetPtr = nullptr)
	{
		const uint32 Hash = HashOf(Element);
		const int32 Found = FindIndex(Element, Hash);
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = Found != -1;
		}
		if (Found != -1)
		{
			return Elements[Found];
		}
		Elements.push_back(Element);
		NextInBucket.push_back(-1);
		if (Elements.size() > Buckets.size())
		{
			Rehash(Buckets.empty() ? MinimumBuckets : Buckets.size() * 2);
		}
		else
		{
			Link(static_cast<int32>(Elements.size()) - 1, Hash);
		}
		return Elements.back();
	}
	template <typename... ArgsType>
	ElementType& Emplace(ArgsType&&... Args)
	{
		return Add(ElementType(Forward<ArgsType>(Args)...));
	}
	void Append(const TSet& Other)
	{
		for (const ElementType& Element : Other)
		{
			Add(Element);
		}
	}
	template <typename ArrayAllocator>
	void Append(const TArray<ElementType, ArrayAllocator>& Other)
	{
		for (const ElementType& Element : Other)
		{
			Add(Element);
		}
	}

	int32 Remove(const ElementType& Element)
	{
		const int32 Found = FindIndex(Element, HashOf(Element));
		if (Found == -1)
		{
			return 0;
		}
		// Removal keeps the order of the others, so the chains are rebuilt from scratch.
		Elements.erase(Elements.begin() + Found);
		NextInBucket.pop_back();
		Rehash(Buckets.size());
		return 1;
	}
	bool Contains(const ElementType& Element) const
	{
		return FindIndex(Element, HashOf(Element)) != -1;
	}
	const ElementType* Find(const ElementType& Element) const
	{
		const int32 Found = FindIndex(Element, HashOf(Element));
		return Found == -1 ? nullptr : &Elements[Found];
	}
	ElementType* Find(const ElementType& Element)
	{
		const int32 Found = FindIndex(Element, HashOf(Element));
		return Found == -1 ? nullptr : &Elements[Found];
	}
	/** Removes every element and frees the storage (then reserves room for ExpectedNumElements). */
	void Empty(int32 ExpectedNumElements = 0)
	{
		std::vector<ElementType>().swap(Elements);
		std::vector<int32>().swap(NextInBucket);
		std::vector<int32>().swap(Buckets);
		if (ExpectedNumElements > 0)
		{
			Reserve(ExpectedNumElements);
		}
	}
	/** Removes every element and keeps the storage. */
	void Reset()
	{
		Elements.clear();
		NextInBucket.clear();
		std::fill(Buckets.begin(), Buckets.end(), -1);
	}
	void Reserve(int32 Number)
	{
		Elements.reserve(Number);
		NextInBucket.reserve(Number);
		if (static_cast<size_t>(Number) > Buckets.size())
		{
			size_t Count = Buckets.empty() ? MinimumBuckets : Buckets.size();
			while (Count < static_cast<size_t>(Number))
			{
				Count *= 2;
			}
			Rehash(Count);
		}
	}
	TArray<ElementType> Array() const
	{
		TArray<ElementType> Result;
		Result.Reserve(Num());
		for (const ElementType& Element : Elements)
		{
			Result.Add(Element);
		}
		return Result;
	}
	bool Includes(const TSet& Other) const
	{
		for (const ElementType& Element : Other)
		{
			if (!Contains(Element))
			{
				return false;
			}
		}
		return true;
	}
	bool operator==(const TSet& Other) const
	{
		return Num() == Other.Num() && Includes(Other);
	}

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
	/** Bucket count of the first allocation; always a power of two. */
	static constexpr size_t MinimumBuckets = 8;

	static uint32 HashOf(const ElementType& Element)
	{
		// Buckets are picked by the low bits, which a key's own hash may leave unused (a
		// multiplicative hash of aligned addresses keeps their zero low bits); mixing spreads the
		// high bits into them.
		uint32 Hash = static_cast<uint32>(UE::Core::Private::FEngineKeyHash()(Element));
		Hash ^= Hash >> 16;
		Hash *= 0x85EBCA6Bu;
		Hash ^= Hash >> 13;
		Hash *= 0xC2B2AE35u;
		Hash ^= Hash >> 16;
		return Hash;
	}

	int32 FindIndex(const ElementType& Element, uint32 Hash) const
	{
		if (Buckets.empty())
		{
			return -1;
		}
		for (int32 Index = Buckets[Hash & (Buckets.size() - 1)]; Index != -1; Index = NextInBucket[Index])
		{
			if (Elements[Index] == Element)
			{
				return Index;
			}
		}
		return -1;
	}

	void Link(int32 Index, uint32 Hash)
	{
		int32& Head = Buckets[Hash & (Buckets.size() - 1)];
		NextInBucket[Index] = Head;
		Head = Index;
	}

	void Rehash(size_t NumBuckets)
	{
		Buckets.assign(NumBuckets, -1);
		for (int32 Index = 0; Index < static_cast<int32>(Elements.size()); ++Index)
		{
			Link(Index, HashOf(Elements[Index]));
		}
	}

	std::vector<ElementType> Elements;
	/** Per element, the next element of its bucket, or -1. */
	std::vector<int32> NextInBucket;
	/** Per bucket, the first element, or -1; a power of two in size (or empty before the first add). */
	std::vector<int32> Buckets;
};
