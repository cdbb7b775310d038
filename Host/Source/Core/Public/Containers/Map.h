// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Set.h"
#include "Templates/Tuple.h"

#include <unordered_map>
#include <vector>

/**
 * A map with the engine's interface. Pairs keep the order in which their keys were first added,
 * so that iteration is deterministic.
 */
template <typename InKeyType, typename InValueType, typename SetAllocator = FDefaultSetAllocator, typename KeyFuncs = void>
class TMap
{
public:
	typedef InKeyType KeyType;
	typedef InValueType ValueType;
	typedef TPair<KeyType, ValueType> ElementType;

	TMap() = default;
	TMap(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Pair : InitList)
		{
			// A repeated key keeps its first place but takes the last value: {A:1, B:2, A:3}
			// becomes A:3, B:2.
			Add(Pair.Key, Pair.Value);
		}
	}

	int32 Num() const
	{
		return static_cast<int32>(Pairs.size());
	}
	bool IsEmpty() const
	{
		return Pairs.empty();
	}

	/** Sets the value of a key, adding the key if it is new. */
	ValueType& Add(const KeyType& Key, const ValueType& Value)
	{
		ValueType& Slot = FindOrAdd(Key);
		Slot = Value;
		return Slot;
	}
	ValueType& Add(const KeyType& Key, ValueType&& Value)
	{
		ValueType& Slot = FindOrAdd(Key);
		Slot = MoveTemp(Value);
		return Slot;
	}
	ValueType& Add(const KeyType& Key)
	{
		// Overwrites the value of an existing key with a default one; FindOrAdd leaves it alone.
		return Add(Key, ValueType());
	}
	template <typename InitKeyType, typename InitValueType>
	ValueType& Emplace(InitKeyType&& Key, InitValueType&& Value)
	{
		return Add(KeyType(Forward<InitKeyType>(Key)), ValueType(Forward<InitValueType>(Value)));
	}
	// The returned reference goes into Pairs, so a later add or removal can invalidate it.
	ValueType& FindOrAdd(const KeyType& Key)
	{
		const auto Found = Index.find(Key);
		if (Found != Index.end())
		{
			return Pairs[Found->second].Value;
		}
		// The size before the append is the position the new pair will take, so this must come
		// before emplace_back.
		Index.emplace(Key, static_cast<int32>(Pairs.size()));
		Pairs.emplace_back(Key, ValueType());
		return Pairs.back().Value;
	}
	ValueType* Find(const KeyType& Key)
	{
		const auto Found = Index.find(Key);
		return Found == Index.end() ? nullptr : &Pairs[Found->second].Value;
	}
	const ValueType* Find(const KeyType& Key) const
	{
		const auto Found = Index.find(Key);
		return Found == Index.end() ? nullptr : &Pairs[Found->second].Value;
	}
	// Returns a copy, or a default value for a missing key, so the two cases look alike to the
	// caller.
	ValueType FindRef(const KeyType& Key) const
	{
		const ValueType* Value = Find(Key);
		return Value ? *Value : ValueType();
	}
	ValueType& FindChecked(const KeyType& Key)
	{
		ValueType* Value = Find(Key);
		check(Value);
		return *Value;
	}
	const ValueType& FindChecked(const KeyType& Key) const
	{
		const ValueType* Value = Find(Key);
		check(Value);
		return *Value;
	}
	// Values are not indexed, so this scans the pairs and returns the key of the first match.
	const KeyType* FindKey(const ValueType& Value) const
	{
		for (const ElementType& Pair : Pairs)
		{
			if (Pair.Value == Value)
			{
				return &Pair.Key;
			}
		}
		return nullptr;
	}
	bool Contains(const KeyType& Key) const
	{
		return Index.find(Key) != Index.end();
	}
	int32 Remove(const KeyType& Key)
	{
		const auto Found = Index.find(Key);
		if (Found == Index.end())
		{
			return 0;
		}
		// Copied out because erasing the entry invalidates Found.
		const int32 RemovedIndex = Found->second;
		Index.erase(Found);
		Pairs.erase(Pairs.begin() + RemovedIndex);
		// Every pair after the gap moved down one place, so its position must follow. With A:0,
		// B:1, C:2, removing B leaves A:0, C:1. This makes removal linear in the size of the map.
		for (auto& Entry : Index)
		{
			if (Entry.second > RemovedIndex)
			{
				--Entry.second;
			}
		}
		return 1;
	}
	bool RemoveAndCopyValue(const KeyType& Key, ValueType& OutRemovedValue)
	{
		ValueType* Value = Find(Key);
		if (!Value)
		{
			return false;
		}
		// The value is moved out while its pair still exists. A missing key leaves OutRemovedValue
		// untouched.
		OutRemovedValue = MoveTemp(*Value);
		Remove(Key);
		return true;
	}
	void Empty(int32 ExpectedNumElements = 0)
	{
		Pairs.clear();
		Index.clear();
	}
	void Reset()
	{
		Empty();
	}
	void Reserve(int32 Number)
	{
		Pairs.reserve(Number);
		Index.reserve(Number);
	}
	int32 GetKeys(TArray<KeyType>& OutKeys) const
	{
		// Earlier contents of the output are discarded; keys come out in the order they were
		// added.
		OutKeys.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}
	void GenerateValueArray(TArray<ValueType>& OutValues) const
	{
		OutValues.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutValues.Add(Pair.Value);
		}
	}
	// A missing key fails the check instead of being inserted, unlike operator[] of the standard
	// maps.
	ValueType& operator[](const KeyType& Key)
	{
		return FindChecked(Key);
	}
	const ValueType& operator[](const KeyType& Key) const
	{
		return FindChecked(Key);
	}

	// Values may be changed while iterating, but keys must not be: Index would still hold the old
	// key.
	auto begin()
	{
		return Pairs.begin();
	}
	auto end()
	{
		return Pairs.end();
	}
	auto begin() const
	{
		return Pairs.begin();
	}
	auto end() const
	{
		return Pairs.end();
	}

private:
	std::vector<ElementType> Pairs;
	// Maps each key to its position in Pairs. The two always have the same number of entries, and
	// every change to one must be mirrored in the other.
	std::unordered_map<KeyType, int32, UE::Core::Private::FEngineKeyHash> Index;
};

template <typename KeyType, typename ValueType>
using TSortedMap = TMap<KeyType, ValueType>;
