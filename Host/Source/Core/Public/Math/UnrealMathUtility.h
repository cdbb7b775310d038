// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"

#include <cmath>
#include <type_traits>

#define UE_PI 3.1415926535897932f
#define UE_SMALL_NUMBER 1.e-8f
#define UE_KINDA_SMALL_NUMBER 1.e-4f
#define UE_BIG_NUMBER 3.4e+38f
#define SMALL_NUMBER UE_SMALL_NUMBER
#define KINDA_SMALL_NUMBER UE_KINDA_SMALL_NUMBER

/** The engine's math helpers. Conversions to integers name their rounding. */
struct FMath
{
	template <typename T>
	static constexpr T Min(T A, T B)
	{
		return A < B ? A : B;
	}
	template <typename T>
	static constexpr T Max(T A, T B)
	{
		return A > B ? A : B;
	}
	template <typename T>
	static constexpr T Min3(T A, T B, T C)
	{
		return Min(Min(A, B), C);
	}
	template <typename T>
	static constexpr T Max3(T A, T B, T C)
	{
		return Max(Max(A, B), C);
	}
	template <typename T>
	static constexpr T Clamp(T Value, T MinValue, T MaxValue)
	{
		return Value < MinValue ? MinValue : (Value > MaxValue ? MaxValue : Value);
	}
	template <typename T>
	static constexpr T Abs(T Value)
	{
		return Value < T(0) ? -Value : Value;
	}
	template <typename T>
	static constexpr T Sign(T Value)
	{
		return Value > T(0) ? T(1) : (Value < T(0) ? T(-1) : T(0));
	}
	template <typename T>
	static constexpr T Square(T Value)
	{
		return Value * Value;
	}
	static float Sqrt(float Value)
	{
		return std::sqrt(Value);
	}
	static double Sqrt(double Value)
	{
		return std::sqrt(Value);
	}
	static float Fmod(float X, float Y)
	{
		return std::fmod(X, Y);
	}
	static double Fmod(double X, double Y)
	{
		return std::fmod(X, Y);
	}
	static float Pow(float A, float B)
	{
		return std::pow(A, B);
	}

	/** Toward zero. */
	static int32 TruncToInt(float Value)
	{
		return static_cast<int32>(Value);
	}
	static int32 TruncToInt(double Value)
	{
		return static_cast<int32>(Value);
	}
	static int32 TruncToInt32(float Value)
	{
		return static_cast<int32>(Value);
	}
	static float TruncToFloat(float Value)
	{
		return std::trunc(Value);
	}
	static int32 FloorToInt(float Value)
	{
		return static_cast<int32>(std::floor(Value));
	}
	static int32 FloorToInt(double Value)
	{
		return static_cast<int32>(std::floor(Value));
	}
	static float FloorToFloat(float Value)
	{
		return std::floor(Value);
	}
	static double FloorToDouble(double Value)
	{
		return std::floor(Value);
	}
	static int32 CeilToInt(float Value)
	{
		return static_cast<int32>(std::ceil(Value));
	}
	static int32 CeilToInt(double Value)
	{
		return static_cast<int32>(std::ceil(Value));
	}
	static float CeilToFloat(float Value)
	{
		return std::ceil(Value);
	}
	/** Halves go up: floor(Value + 0.5). */
	static int32 RoundToInt(float Value)
	{
		return FloorToInt(Value + 0.5f);
	}
	static int32 RoundToInt(double Value)
	{
		return FloorToInt(Value + 0.5);
	}
	static float RoundToFloat(float Value)
	{
		return std::floor(Value + 0.5f);
	}
	static double RoundToDouble(double Value)
	{
		return std::floor(Value + 0.5);
	}

	static bool IsNaN(float Value)
	{
		return std::isnan(Value);
	}
	static bool IsNaN(double Value)
	{
		return std::isnan(Value);
	}
	static bool IsFinite(float Value)
	{
		return std::isfinite(Value);
	}
	static bool IsFinite(double Value)
	{
		return std::isfinite(Value);
	}
	template <typename T>
	static bool IsNearlyEqual(T A, T B, T ErrorTolerance = T(UE_SMALL_NUMBER))
	{
		return Abs(A - B) <= ErrorTolerance;
	}
	template <typename T>
	static bool IsNearlyZero(T Value, T ErrorTolerance = T(UE_SMALL_NUMBER))
	{
		return Abs(Value) <= ErrorTolerance;
	}
	template <typename T, typename U>
	static constexpr T Lerp(const T& A, const T& B, const U& Alpha)
	{
		return static_cast<T>(A + Alpha * (B - A));
	}
	template <typename T>
	static T GridSnap(T Location, T Grid)
	{
		return Grid == T(0) ? Location : T(std::floor((Location + Grid / T(2)) / Grid) * Grid);
	}
	static bool IsPowerOfTwo(uint32 Value)
	{
		return Value && (Value & (Value - 1)) == 0;
	}
};
