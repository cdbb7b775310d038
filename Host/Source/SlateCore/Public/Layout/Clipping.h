// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Layout/SlateRect.h"

class FGeometry;

/** Whether a widget clips what it and its children paint to its bounds. */
enum class EWidgetClipping : uint8
{
	Inherit,
	ClipToBounds,
	ClipToBoundsWithoutIntersecting,
	ClipToBoundsAlways,
	OnDemand,
};

/** An axis-aligned clipping rectangle in absolute space. */
class FSlateClippingZone
{
public:
	explicit FSlateClippingZone(const FSlateRect& AbsoluteRect)
		: Rect(AbsoluteRect)
	{
	}

	explicit FSlateClippingZone(const FGeometry& BoundingGeometry);

	/** The zone as a rectangle, absolute. */
	const FSlateRect& GetBoundingBox() const { return Rect; }

	bool IsPointInside(const FVector2f& AbsolutePoint) const { return Rect.ContainsPoint(AbsolutePoint); }

	/** Whether this zone is intersected with the enclosing one (true) or replaces it. */
	bool GetShouldIntersectParent() const { return bIntersect; }
	void SetShouldIntersectParent(bool bValue) { bIntersect = bValue; }

private:
	FSlateRect Rect;
	bool bIntersect = true;
};
