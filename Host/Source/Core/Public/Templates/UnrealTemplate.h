// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"

#include <limits>
#include <type_traits>
#include <utility>

// Supplies basic language helpers: moving and forwarding, swapping, array length, a non-copyable
// base, a scope guard and numeric limits. Swap is built on MoveTemp, and the guard on the
// non-copyable base.
template <typename T>
constexpr std::remove_reference_t<T>&& MoveTemp(T&& Value)
{
	// Moving from a const object would quietly copy instead, so it is refused at compile time.
	static_assert(!std::is_const_v<std::remove_reference_t<T>>, "MoveTemp called on a const object");
	return static_cast<std::remove_reference_t<T>&&>(Value);
}

template <typename T>
constexpr T&& Forward(std::remove_reference_t<T>& Value)
{
	return static_cast<T&&>(Value);
}

template <typename T>
constexpr T&& Forward(std::remove_reference_t<T>&& Value)
{
	return static_cast<T&&>(Value);
}

template <typename T>
inline void Swap(T& A, T& B)
{
	T Temp = MoveTemp(A);
	A = MoveTemp(B);
	B = MoveTemp(Temp);
}

// Takes the array by reference, so passing a pointer fails to compile instead of giving a wrong
// count.
template <typename T, size_t N>
constexpr SIZE_T UE_ARRAY_COUNT_Helper(T (&)[N])
{
	return N;
}
#define UE_ARRAY_COUNT(Array) UE_ARRAY_COUNT_Helper(Array)

/** Base for classes that must not be copied. */
class FNoncopyable
{
protected:
	FNoncopyable() = default;
	~FNoncopyable() = default;

private:
	FNoncopyable(const FNoncopyable&) = delete;
	FNoncopyable& operator=(const FNoncopyable&) = delete;
};

/** Restores a variable's value when the scope ends. */
template <typename T>
class TGuardValue : private FNoncopyable
{
public:
	TGuardValue(T& InReference, const T& NewValue)
		: Reference(InReference)
		, OldValue(InReference)
	{
		// OldValue was copied in the initialiser list, before this overwrites the variable.
		Reference = NewValue;
	}

	~TGuardValue()
	{
		Reference = OldValue;
	}

private:
	// The variable must outlive the guard, whose destructor writes to it.
	T& Reference;
	T OldValue;
};

template <typename T>
struct TNumericLimits
{
	static constexpr T Min()
	{
		// Uses lowest because the standard min for floating-point types is the smallest positive
		// value, not the most negative.
		return std::numeric_limits<T>::lowest();
	}
	static constexpr T Max()
	{
		return std::numeric_limits<T>::max();
	}
	static constexpr T Lowest()
	{
		return std::numeric_limits<T>::lowest();
	}
};

