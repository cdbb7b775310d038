// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/SCompoundWidget.h"

#include "Layout/LayoutUtils.h"

// Gives widgets with a single child their layout and painting. The desired size is the child's
// plus the slot's padding, and arranging goes through the shared single-child helper. Painting
// arranges first, then passes the child a style adjusted by this widget's colours.
SCompoundWidget::SCompoundWidget()
	: ChildSlot(this)
	, ColorAndOpacity(FLinearColor::White)
	, ForegroundColor(FSlateColor::UseForeground())
	, ContentScale(FVector2D(1.0, 1.0))
{
}

FVector2D SCompoundWidget::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const TSharedRef<SWidget>& Child = ChildSlot.GetWidget();
	// A collapsed child still leaves the padding: 4 on each side gives 8x8, not zero. SBoxPanel,
	// in contrast, drops the padding too.
	if (Child->GetVisibility() == EVisibility::Collapsed)
	{
		return FVector2D(ChildSlot.GetPadding().GetDesiredSize2f());
	}
	return FVector2D(Child->GetDesiredSize2f() + ChildSlot.GetPadding().GetDesiredSize2f());
}

void SCompoundWidget::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	ArrangeSingleChild(AllottedGeometry, ArrangedChildren, ChildSlot.GetWidget(), ChildSlot.GetHorizontalAlignment(), ChildSlot.GetVerticalAlignment(), ChildSlot.GetPadding(), FVector2f(ContentScale.Get()).X);
}

int32 SCompoundWidget::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	FArrangedChildren ArrangedChildren(EVisibility::Visible);
	ArrangeChildren(AllottedGeometry, ArrangedChildren);
	// The child may have been filtered out by its visibility, so this check must come before
	// element 0 is read.
	if (ArrangedChildren.Num() == 0)
	{
		return LayerId;
	}
	// Works on a copy, so the tint and foreground reach only this child and not the caller's other
	// widgets.
	FWidgetStyle CompoundStyle = InWidgetStyle;
	CompoundStyle.BlendColorAndOpacityTint(ColorAndOpacity.Get()).SetForegroundColor(ForegroundColor.Get());
	const FArrangedWidget& Child = ArrangedChildren[0];
	// The child starts one layer up, above whatever a derived class draws at LayerId. The layer it
	// returns is passed on so that later drawing can go on top.
	return Child.Widget->Paint(Args, Child.Geometry, MyCullingRect, OutDrawElements, LayerId + 1, CompoundStyle, ShouldBeEnabled(bParentEnabled));
}
