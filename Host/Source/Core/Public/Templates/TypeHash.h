// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"

#include <type_traits>

// Reduces integers, enums, pointers and floating-point values to 32-bit hashes and mixes two
// hashes into one. The other overloads turn their value into an integer and pass it to the integer
// one. Mixing depends on operand order, so combine fields in a fixed order.
inline uint32 HashCombine(uint32 A, uint32 B)
{
	return A ^ (B + 0x9e3779b9u + (A << 6) + (A >> 2));
}

inline uint32 HashCombineFast(uint32 A, uint32 B)
{
	return HashCombine(A, B);
}

template <typename T>
inline std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, uint32> GetTypeHash(T Value)
{
	// Folds the upper half into the lower so that both count: 2^32 folds to 1 instead of 0.
	const uint64 Wide = static_cast<uint64>(Value);
	return static_cast<uint32>(Wide ^ (Wide >> 32)) * 2654435761u;
}

template <typename T>
inline uint32 GetTypeHash(T* Pointer)
{
	const UPTRINT Address = reinterpret_cast<UPTRINT>(Pointer);
	// Drops the low four bits, which are zero for 16-byte aligned addresses and would tell nothing
	// apart.
	return GetTypeHash(static_cast<uint64>(Address >> 4));
}

inline uint32 GetTypeHash(float Value)
{
	uint32 Bits;
	static_assert(sizeof(Bits) == sizeof(Value));
	// Copies the bits, since reading a float through an integer pointer would break the aliasing
	// rules.
	__builtin_memcpy(&Bits, &Value, sizeof(Bits));
	return GetTypeHash(Bits);
}

inline uint32 GetTypeHash(double Value)
{
	uint64 Bits;
	static_assert(sizeof(Bits) == sizeof(Value));
	__builtin_memcpy(&Bits, &Value, sizeof(Bits));
	return GetTypeHash(Bits);
}
