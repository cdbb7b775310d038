// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"

#include <tuple>

template <typename... Types>
using TTuple = std::tuple<Types...>;

template <typename... Types>
inline TTuple<std::decay_t<Types>...> MakeTuple(Types&&... Args)
{
	return std::make_tuple(std::forward<Types>(Args)...);
}

/** A key and a value, as map elements and other pairs hold them. */
template <typename KeyType, typename ValueType>
struct TPair
{
	KeyType Key;
	ValueType Value;

	TPair() = default;
	TPair(const KeyType& InKey, const ValueType& InValue)
		: Key(InKey)
		, Value(InValue)
	{
	}
	template <typename K, typename V>
	TPair(K&& InKey, V&& InValue)
		: Key(std::forward<K>(InKey))
		, Value(std::forward<V>(InValue))
	{
	}

	bool operator==(const TPair& Other) const
	{
		return Key == Other.Key && Value == Other.Value;
	}
};
