// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Layout/PaintGeometry.h"
#include "Layout/SlateRect.h"
#include "Rendering/SlateLayoutTransform.h"

class SWidget;
struct FArrangedWidget;

/**
 * Where a widget is: its local size and how its local space maps to absolute (window) space,
 * a uniform scale and a translation. A panel zooms its children by giving them a child geometry
 * with a scale; every position and hit test downstream goes through these mappings.
 */
class FGeometry
{
public:
	/** A zero-sized geometry at the origin with scale 1. */
	FGeometry();

	/** A root geometry: absolute position, local size and scale. */
	static FGeometry MakeRoot(const UE::Slate::FDeprecateVector2DParameter& LocalSize, const FSlateLayoutTransform& LayoutTransform);

	/** Local size, before scaling. */
	FDeprecateSlateVector2D Size;
	/** Accumulated scale from local to absolute space. */
	float Scale;
	/** The top-left corner in absolute space. */
	FDeprecateSlateVector2D AbsolutePosition;
	/** The top-left corner in the parent's local space. */
	FDeprecateSlateVector2D Position;

	/** A child at an offset in this geometry's local space, with a local size and a scale relative to this one. */
	FGeometry MakeChild(const UE::Slate::FDeprecateVector2DParameter& ChildOffset, const UE::Slate::FDeprecateVector2DParameter& LocalSize, float ChildScale = 1.0f) const;

	/** A child of a local size placed by a transform from its local space into this geometry's local space. */
	FGeometry MakeChild(const UE::Slate::FDeprecateVector2DParameter& LocalSize, const FSlateLayoutTransform& LayoutTransform) const;

	/** An arranged child widget at an offset, size and relative scale. */
	FArrangedWidget MakeChild(const TSharedRef<SWidget>& ChildWidget, const UE::Slate::FDeprecateVector2DParameter& ChildOffset, const UE::Slate::FDeprecateVector2DParameter& LocalSize, float ChildScale = 1.0f) const;

	/** An arranged child widget of a local size placed by a transform. */
	FArrangedWidget MakeChild(const TSharedRef<SWidget>& ChildWidget, const UE::Slate::FDeprecateVector2DParameter& LocalSize, const FSlateLayoutTransform& LayoutTransform) const;

	/** A point in absolute space. */
	UE::Slate::FDeprecateVector2DResult LocalToAbsolute(const UE::Slate::FDeprecateVector2DParameter& LocalCoordinate) const;
	/** An absolute point in this geometry's local space. */
	UE::Slate::FDeprecateVector2DResult AbsoluteToLocal(const UE::Slate::FDeprecateVector2DParameter& AbsoluteCoordinate) const;

	UE::Slate::FDeprecateVector2DResult GetLocalSize() const { return FVector2f(Size); }
	UE::Slate::FDeprecateVector2DResult GetAbsoluteSize() const { return FVector2f(Size) * Scale; }
	UE::Slate::FDeprecateVector2DResult GetAbsolutePosition() const { return FVector2f(AbsolutePosition); }
	/** The absolute position of a point given as a fraction of the size ((0.5, 0.5) = centre). */
	UE::Slate::FDeprecateVector2DResult GetAbsolutePositionAtCoordinates(const UE::Slate::FDeprecateVector2DParameter& NormalCoordinates) const;
	/** The draw size (absolute). */
	UE::Slate::FDeprecateVector2DResult GetDrawSize() const { return GetAbsoluteSize(); }

	/** The transform from local to absolute space. */
	FSlateLayoutTransform GetAccumulatedLayoutTransform() const { return FSlateLayoutTransform(Scale, FVector2f(AbsolutePosition)); }

	/** True when an absolute point lies inside (edges included). */
	bool IsUnderLocation(const UE::Slate::FDeprecateVector2DParameter& AbsoluteCoordinate) const;

	/** The bounds in absolute space. */
	FSlateRect GetLayoutBoundingRect() const;
	/** The bounds of a local rectangle in absolute space. */
	FSlateRect GetLayoutBoundingRect(const FSlateRect& LocalSpaceRect) const;
	FSlateRect GetRenderBoundingRect() const { return GetLayoutBoundingRect(); }

	/** Where to paint this whole geometry. */
	FPaintGeometry ToPaintGeometry() const;
	/** Where to paint a sub-rectangle: a local size placed by a transform in local space. */
	FPaintGeometry ToPaintGeometry(const UE::Slate::FDeprecateVector2DParameter& LocalSize, const FSlateLayoutTransform& LayoutTransform) const;
	/** Where to paint a sub-rectangle at a local offset and size (older form). */
	FPaintGeometry ToPaintGeometry(const UE::Slate::FDeprecateVector2DParameter& LocalOffset, const UE::Slate::FDeprecateVector2DParameter& LocalSize, float LocalScale = 1.0f) const;
	/** This geometry's area shrunk by a margin (local units). */
	FPaintGeometry ToInflatedPaintGeometry(const UE::Slate::FDeprecateVector2DParameter& InflateAmount) const;
	/** Where to paint this geometry less an inner margin. */
	FGeometry MakeChildInset(const struct FMargin& Inset) const;

	bool operator==(const FGeometry& Other) const;
	bool operator!=(const FGeometry& Other) const { return !(*this == Other); }

	FString ToString() const;
};
