// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

class FCurveSequence;

/** Easing of a curve over its duration. */
enum class ECurveEaseFunction : uint8
{
	Linear,
	QuadIn,
	QuadOut,
	QuadInOut,
	CubicIn,
	CubicOut,
	CubicInOut,
};

/** One curve of a sequence: reads the sequence's time and gives the eased progress. */
struct FCurveHandle
{
public:
	FCurveHandle() = default;

	/** A handle to curve CurveIndex of OwnerSequence; the sequence must outlive the handle's reads. */
	FCurveHandle(const FCurveSequence* InOwnerSequence, int32 InCurveIndex)
		: OwnerSequence(InOwnerSequence)
		, CurveIndex(InCurveIndex)
	{
	}

	/** The eased progress from 0 to 1 at the sequence's current time (0 for an unset handle). */
	float GetLerp() const;

	/** True when the handle belongs to a sequence. */
	bool IsInitialized() const { return OwnerSequence != nullptr; }

	/** The easing of a linear progress. */
	static float ApplyEasing(float Time, ECurveEaseFunction EaseFunction);

private:
	const FCurveSequence* OwnerSequence = nullptr;
	int32 CurveIndex = INDEX_NONE;
};
