// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Layout/LayoutUtils.h"

#include "Widgets/SWidget.h"

void ArrangeSingleChild(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren, const TSharedRef<SWidget>& Child, EHorizontalAlignment HAlign, EVerticalAlignment VAlign, const FMargin& Padding, float ContentScale)
{
	const EVisibility ChildVisibility = Child->GetVisibility();
	if (!ArrangedChildren.Accepts(ChildVisibility))
	{
		return;
	}
	const FVector2f LocalSize(AllottedGeometry.GetLocalSize());
	const FVector2f Desired = Child->GetDesiredSize2f() * ContentScale;
	const FAlignmentArrangeResult X = AlignChildAxis(LocalSize.X, Desired.X, Padding.Left, Padding.Right, static_cast<uint8>(HAlign));
	const FAlignmentArrangeResult Y = AlignChildAxis(LocalSize.Y, Desired.Y, Padding.Top, Padding.Bottom, static_cast<uint8>(VAlign));
	const float Scale = ContentScale != 0.0f ? ContentScale : 1.0f;
	ArrangedChildren.AddWidget(ChildVisibility, AllottedGeometry.MakeChild(Child, FVector2f(X.Size, Y.Size) / Scale, FSlateLayoutTransform(Scale, FVector2f(X.Offset, Y.Offset))));
}
