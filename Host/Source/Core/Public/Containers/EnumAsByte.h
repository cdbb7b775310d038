// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

/** Stores an old-style namespaced enum in one byte. */
template <typename TEnum>
class TEnumAsByte
{
public:
	typedef TEnum EnumType;

	TEnumAsByte() = default;
	TEnumAsByte(TEnum InValue)
		: Value(static_cast<uint8>(InValue))
	{
	}
	// Keeps only the low 8 bits, so 257 is stored as 1. Explicit, so that a plain integer does not
	// silently become an enum value.
	explicit TEnumAsByte(int32 InValue)
		: Value(static_cast<uint8>(InValue))
	{
	}
	explicit TEnumAsByte(uint8 InValue)
		: Value(InValue)
	{
	}

	bool operator==(TEnum InValue) const
	{
		return static_cast<TEnum>(Value) == InValue;
	}
	bool operator!=(TEnum InValue) const
	{
		return static_cast<TEnum>(Value) != InValue;
	}
	bool operator==(TEnumAsByte InValue) const
	{
		return Value == InValue.Value;
	}
	// Implicit, so the wrapper can be passed wherever the enum itself is expected.
	operator TEnum() const
	{
		return static_cast<TEnum>(Value);
	}
	TEnum GetValue() const
	{
		return static_cast<TEnum>(Value);
	}
	uint8 GetIntValue() const
	{
		return Value;
	}

private:
	// A default-constructed wrapper holds 0, whether or not the enum names that value.
	uint8 Value = 0;
};

template <typename T>
inline uint32 GetTypeHash(const TEnumAsByte<T>& Value)
{
	// Hashes the stored byte, which matches equality between two wrappers.
	return GetTypeHash(Value.GetIntValue());
}
