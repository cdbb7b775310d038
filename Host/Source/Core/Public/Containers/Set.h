// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainerAllocationPolicies.h"
#include "Templates/TypeHash.h"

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
 * iteration is deterministic.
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
		const auto Found = Index.find(Element);
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = Found != Index.end();
		}
		if (Found != Index.end())
		{
			return Elements[Found->second];
		}
		Index.emplace(Element, static_cast<int32>(Elements.size()));
		Elements.push_back(Element);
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
		const auto Found = Index.find(Element);
		if (Found == Index.end())
		{
			return 0;
		}
		const int32 RemovedIndex = Found->second;
		Index.erase(Found);
		Elements.erase(Elements.begin() + RemovedIndex);
		for (auto& Entry : Index)
		{
			if (Entry.second > RemovedIndex)
			{
				--Entry.second;
			}
		}
		return 1;
	}
	bool Contains(const ElementType& Element) const
	{
		return Index.find(Element) != Index.end();
	}
	const ElementType* Find(const ElementType& Element) const
	{
		const auto Found = Index.find(Element);
		return Found == Index.end() ? nullptr : &Elements[Found->second];
	}
	ElementType* Find(const ElementType& Element)
	{
		const auto Found = Index.find(Element);
		return Found == Index.end() ? nullptr : &Elements[Found->second];
	}
	void Empty(int32 ExpectedNumElements = 0)
	{
		Elements.clear();
		Index.clear();
		if (ExpectedNumElements > 0)
		{
			Elements.reserve(ExpectedNumElements);
			Index.reserve(ExpectedNumElements);
		}
	}
	void Reset()
	{
		Elements.clear();
		Index.clear();
	}
	void Reserve(int32 Number)
	{
		Elements.reserve(Number);
		Index.reserve(Number);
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
	std::vector<ElementType> Elements;
	std::unordered_map<ElementType, int32, UE::Core::Private::FEngineKeyHash> Index;
};
