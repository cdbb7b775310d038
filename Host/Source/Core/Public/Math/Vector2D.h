// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

namespace UE::Math
{
	/** A 2-D vector; FVector2D holds doubles and FVector2f floats, as in the engine. */
	template <typename T>
	struct TVector2
	{
		T X = T(0);
		T Y = T(0);

		static const TVector2 ZeroVector;
		static const TVector2 UnitVector;

		constexpr TVector2() = default;
		constexpr TVector2(T InX, T InY)
			: X(InX)
			, Y(InY)
		{
		}
		explicit constexpr TVector2(T InF)
			: X(InF)
			, Y(InF)
		{
		}
		explicit TVector2(EForceInit)
		{
		}
		/** Between float and double vectors; explicit, as in the engine. */
		template <typename OtherType, typename = std::enable_if_t<!std::is_same_v<T, OtherType>>>
		explicit constexpr TVector2(const TVector2<OtherType>& Other)
			: X(static_cast<T>(Other.X))
			, Y(static_cast<T>(Other.Y))
		{
		}

		constexpr TVector2 operator+(const TVector2& V) const
		{
			return TVector2(X + V.X, Y + V.Y);
		}
		constexpr TVector2 operator-(const TVector2& V) const
		{
			return TVector2(X - V.X, Y - V.Y);
		}
		constexpr TVector2 operator*(const TVector2& V) const
		{
			return TVector2(X * V.X, Y * V.Y);
		}
		constexpr TVector2 operator/(const TVector2& V) const
		{
			return TVector2(X / V.X, Y / V.Y);
		}
		template <typename Scalar, typename = std::enable_if_t<std::is_arithmetic_v<Scalar>>>
		constexpr TVector2 operator*(Scalar Scale) const
		{
			return TVector2(X * T(Scale), Y * T(Scale));
		}
		template <typename Scalar, typename = std::enable_if_t<std::is_arithmetic_v<Scalar>>>
		constexpr TVector2 operator/(Scalar Scale) const
		{
			return TVector2(X / T(Scale), Y / T(Scale));
		}
		template <typename Scalar, typename = std::enable_if_t<std::is_arithmetic_v<Scalar>>>
		constexpr TVector2 operator+(Scalar A) const
		{
			return TVector2(X + T(A), Y + T(A));
		}
		template <typename Scalar, typename = std::enable_if_t<std::is_arithmetic_v<Scalar>>>
		constexpr TVector2 operator-(Scalar A) const
		{
			return TVector2(X - T(A), Y - T(A));
		}
		constexpr TVector2 operator-() const
		{
			return TVector2(-X, -Y);
		}
		TVector2& operator+=(const TVector2& V)
		{
			X += V.X;
			Y += V.Y;
			return *this;
		}
		TVector2& operator-=(const TVector2& V)
		{
			X -= V.X;
			Y -= V.Y;
			return *this;
		}
		template <typename Scalar, typename = std::enable_if_t<std::is_arithmetic_v<Scalar>>>
		TVector2& operator*=(Scalar Scale)
		{
			X *= T(Scale);
			Y *= T(Scale);
			return *this;
		}
		template <typename Scalar, typename = std::enable_if_t<std::is_arithmetic_v<Scalar>>>
		TVector2& operator/=(Scalar Scale)
		{
			X /= T(Scale);
			Y /= T(Scale);
			return *this;
		}
		constexpr bool operator==(const TVector2& V) const
		{
			return X == V.X && Y == V.Y;
		}
		constexpr bool operator!=(const TVector2& V) const
		{
			return !(*this == V);
		}
		T& operator[](int32 Index)
		{
			check(Index == 0 || Index == 1);
			return Index == 0 ? X : Y;
		}
		T operator[](int32 Index) const
		{
			check(Index == 0 || Index == 1);
			return Index == 0 ? X : Y;
		}

		bool Equals(const TVector2& V, T Tolerance = T(UE_KINDA_SMALL_NUMBER)) const
		{
			return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
		}
		bool IsZero() const
		{
			return X == T(0) && Y == T(0);
		}
		bool IsNearlyZero(T Tolerance = T(UE_KINDA_SMALL_NUMBER)) const
		{
			return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance;
		}
		T Size() const
		{
			return std::sqrt(X * X + Y * Y);
		}
		T SizeSquared() const
		{
			return X * X + Y * Y;
		}
		T GetMax() const
		{
			return FMath::Max(X, Y);
		}
		T GetMin() const
		{
			return FMath::Min(X, Y);
		}
		TVector2 ComponentMax(const TVector2& V) const
		{
			return TVector2(FMath::Max(X, V.X), FMath::Max(Y, V.Y));
		}
		TVector2 ComponentMin(const TVector2& V) const
		{
			return TVector2(FMath::Min(X, V.X), FMath::Min(Y, V.Y));
		}
		TVector2 RoundToVector() const
		{
			return TVector2(std::round(X), std::round(Y));
		}
		TVector2 ClampAxes(T MinAxisVal, T MaxAxisVal) const
		{
			return TVector2(FMath::Clamp(X, MinAxisVal, MaxAxisVal), FMath::Clamp(Y, MinAxisVal, MaxAxisVal));
		}
		static T Distance(const TVector2& A, const TVector2& B)
		{
			return (A - B).Size();
		}
		static T DotProduct(const TVector2& A, const TVector2& B)
		{
			return A.X * B.X + A.Y * B.Y;
		}
		FString ToString() const
		{
			return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), double(X), double(Y));
		}
	};

	template <typename T>
	inline const TVector2<T> TVector2<T>::ZeroVector(T(0), T(0));
	template <typename T>
	inline const TVector2<T> TVector2<T>::UnitVector(T(1), T(1));

	template <typename Scalar, typename T, typename = std::enable_if_t<std::is_arithmetic_v<Scalar>>>
	constexpr TVector2<T> operator*(Scalar Scale, const TVector2<T>& V)
	{
		return V * Scale;
	}
}

typedef UE::Math::TVector2<double> FVector2D;
typedef UE::Math::TVector2<float> FVector2f;

template <typename T>
inline uint32 GetTypeHash(const UE::Math::TVector2<T>& Vector)
{
	return HashCombine(GetTypeHash(Vector.X), GetTypeHash(Vector.Y));
}

namespace UE::Slate
{
	/** Accepts either vector type where the engine is moving from doubles to floats. */
	struct FDeprecateVector2DParameter : public FVector2f
	{
		FDeprecateVector2DParameter() = default;
		FDeprecateVector2DParameter(float InX, float InY)
			: FVector2f(InX, InY)
		{
		}
		FDeprecateVector2DParameter(const FVector2f& Vector)
			: FVector2f(Vector)
		{
		}
		FDeprecateVector2DParameter(const FVector2D& Vector)
			: FVector2f(Vector)
		{
		}
		operator FVector2D() const
		{
			// Through the base: converting *this itself would pick this very operator again.
			return FVector2D(static_cast<const FVector2f&>(*this));
		}
	};

	/** A struct member that reads as either vector type. */
	struct FDeprecateVector2DResult : public FVector2f
	{
		FDeprecateVector2DResult() = default;
		FDeprecateVector2DResult(const FVector2f& Vector)
			: FVector2f(Vector)
		{
		}
		FDeprecateVector2DResult(const FVector2D& Vector)
			: FVector2f(Vector)
		{
		}
		operator FVector2D() const
		{
			// Through the base: converting *this itself would pick this very operator again.
			return FVector2D(static_cast<const FVector2f&>(*this));
		}
	};
}

typedef UE::Slate::FDeprecateVector2DResult FDeprecateSlateVector2D;
