// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/** Where a draw element goes, in window (absolute) space: its top-left, its local size and its scale. */
struct FPaintGeometry
{
	/** The top-left corner, absolute. */
	FVector2f DrawPosition;
	/** The size in absolute units (local size times scale). */
	FVector2f DrawSize;
	/** The accumulated scale. */
	float DrawScale = 1.0f;

	FPaintGeometry()
		: DrawPosition(0.0f, 0.0f)
		, DrawSize(0.0f, 0.0f)
	{
	}

	FPaintGeometry(const UE::Slate::FDeprecateVector2DParameter& InDrawPosition, const UE::Slate::FDeprecateVector2DParameter& InDrawSize, float InDrawScale)
		: DrawPosition(InDrawPosition)
		, DrawSize(InDrawSize)
		, DrawScale(InDrawScale)
	{
	}

	/** The size before scaling. */
	UE::Slate::FDeprecateVector2DResult GetLocalSize() const { return DrawScale != 0.0f ? DrawSize / DrawScale : FVector2f(0.0f, 0.0f); }

	/** A point of the element's local space in absolute space. */
	FVector2f LocalToAbsolute(const FVector2f& LocalPoint) const { return DrawPosition + LocalPoint * DrawScale; }
};
