// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

enum class EGuidFormats
{
	Digits,
	DigitsLower,
	DigitsWithHyphens,
	DigitsWithHyphensLower,
	DigitsWithHyphensInBraces,
	DigitsWithHyphensInParentheses,
	HexValuesInBraces,
	UniqueObjectGuid,
	Short,
	Base36Encoded,
};

/**
 * A 128-bit identifier. New GUIDs come from a seeded generator, so a run is reproducible; tests
 * may reset the seed.
 */
struct CORE_API FGuid
{
	uint32 A = 0;
	uint32 B = 0;
	uint32 C = 0;
	uint32 D = 0;

	constexpr FGuid() = default;
	constexpr FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD)
		: A(InA)
		, B(InB)
		, C(InC)
		, D(InD)
	{
	}

	static FGuid NewGuid();
#if WITH_HOST_EXTENSIONS
	/** Restarts the generator; the same seed gives the same sequence of GUIDs. */
	static void ResetNewGuidSeed(uint64 Seed);
#endif

	bool IsValid() const
	{
		return (A | B | C | D) != 0;
	}
	void Invalidate()
	{
		A = B = C = D = 0;
	}
	FString ToString(EGuidFormats Format = EGuidFormats::Digits) const;
	void AppendString(FString& Out, EGuidFormats Format = EGuidFormats::Digits) const;

	/** Reads any of the hexadecimal forms ToString writes. */
	static bool Parse(const FString& GuidString, FGuid& OutGuid);
	static bool ParseExact(const FString& GuidString, EGuidFormats Format, FGuid& OutGuid);

	bool operator==(const FGuid& Other) const
	{
		return A == Other.A && B == Other.B && C == Other.C && D == Other.D;
	}
	bool operator!=(const FGuid& Other) const
	{
		return !(*this == Other);
	}
	bool operator<(const FGuid& Other) const
	{
		return A != Other.A ? A < Other.A : (B != Other.B ? B < Other.B : (C != Other.C ? C < Other.C : D < Other.D));
	}
	uint32& operator[](int32 Index);
	const uint32& operator[](int32 Index) const;
};

inline uint32 GetTypeHash(const FGuid& Guid)
{
	return HashCombine(HashCombine(GetTypeHash(Guid.A), GetTypeHash(Guid.B)), HashCombine(GetTypeHash(Guid.C), GetTypeHash(Guid.D)));
}

inline FString LexToString(const FGuid& Guid)
{
	return Guid.ToString();
}
