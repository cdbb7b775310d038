// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"

#include <optional>

/** An optional value with the engine's interface. */
template <typename T>
class TOptional
{
public:
	TOptional() = default;
	// Implicit, so a plain T can be passed or returned where an optional is expected.
	TOptional(const T& InValue)
		: Value(InValue)
	{
	}
	TOptional(T&& InValue)
		: Value(std::move(InValue))
	{
	}

	bool IsSet() const
	{
		return Value.has_value();
	}
	explicit operator bool() const
	{
		return IsSet();
	}
	const T& GetValue() const
	{
		check(IsSet());
		return *Value;
	}
	T& GetValue()
	{
		check(IsSet());
		return *Value;
	}
	const T& operator*() const
	{
		return GetValue();
	}
	T& operator*()
	{
		return GetValue();
	}
	const T* operator->() const
	{
		return &GetValue();
	}
	T* operator->()
	{
		return &GetValue();
	}
	// Returns a copy, and trips no check when unset, unlike GetValue; DefaultValue is copied in
	// that case.
	T Get(const T& DefaultValue) const
	{
		return IsSet() ? *Value : DefaultValue;
	}
	void Reset()
	{
		Value.reset();
	}
	// Destroys a value already held before building the new one in place, so references taken
	// earlier no longer hold.
	template <typename... ArgTypes>
	T& Emplace(ArgTypes&&... Args)
	{
		return Value.emplace(std::forward<ArgTypes>(Args)...);
	}
	// Two unset optionals are equal, and an unset one differs from a set one.
	bool operator==(const TOptional& Other) const
	{
		return Value == Other.Value;
	}

private:
	std::optional<T> Value;
};
