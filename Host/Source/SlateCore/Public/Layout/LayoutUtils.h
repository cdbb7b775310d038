// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"

class SWidget;

/** Where a child goes along one axis: its offset and size in the parent's local units. */
struct FAlignmentArrangeResult
{
	float Offset;
	float Size;
};

/**
 * Places a child along one axis of an allotted extent: padding first, then Fill takes the rest,
 * Left/Top, Center and Right/Bottom keep the child's desired size (at most the space left).
 * Alignment: 0 fill, 1 start, 2 centre, 3 end (the values of EHorizontalAlignment and EVerticalAlignment).
 */
inline FAlignmentArrangeResult AlignChildAxis(float AllottedSize, float ChildDesiredSize, float PaddingBefore, float PaddingAfter, uint8 Alignment)
{
	const float Available = FMath::Max(0.0f, AllottedSize - PaddingBefore - PaddingAfter);
	if (Alignment == 0)
	{
		return FAlignmentArrangeResult{PaddingBefore, Available};
	}
	const float Size = FMath::Min(ChildDesiredSize, Available);
	if (Alignment == 1)
	{
		return FAlignmentArrangeResult{PaddingBefore, Size};
	}
	if (Alignment == 2)
	{
		return FAlignmentArrangeResult{PaddingBefore + (Available - Size) * 0.5f, Size};
	}
	return FAlignmentArrangeResult{PaddingBefore + Available - Size, Size};
}

/** Arranges one child in a geometry by alignment and padding (the layout of compound widgets, borders and boxes). */
void ArrangeSingleChild(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren, const TSharedRef<SWidget>& Child, EHorizontalAlignment HAlign, EVerticalAlignment VAlign, const FMargin& Padding, float ContentScale = 1.0f);
