// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/SCompoundWidget.h"

#include "Layout/LayoutUtils.h"

namespace
{
	/** Whether Attribute holds Value for good (set, and bound to no getter). */
	template <typename ValueType>
	bool IsConstant(const TAttribute<ValueType>& Attribute, const ValueType& Value)
	{
		// A bound attribute never counts, even if its getter gives Value right now, because a
		// later call may give something else.
		return Attribute.IsSet() && !Attribute.IsBound() && Attribute.Get() == Value;
	}
}

SCompoundWidget::SCompoundWidget()
	: ChildSlot(this)
{
}

SCompoundWidget::FContentStyle& SCompoundWidget::GetOrMakeContentStyle()
{
	// Made on first need, so a widget that keeps the default tint, foreground and scale carries
	// only an empty pointer.
	if (!ContentStyle)
	{
		ContentStyle = std::make_unique<FContentStyle>();
	}
	return *ContentStyle;
}

void SCompoundWidget::SetColorAndOpacity(const TAttribute<FLinearColor>& InColorAndOpacity)
{
	// Constant white on a widget without a style changes nothing and is dropped. Once the style
	// exists every value must be stored: after red, a skipped white would leave the content red.
	if (ContentStyle || !IsConstant(InColorAndOpacity, FLinearColor::White))
	{
		GetOrMakeContentStyle().ColorAndOpacity = InColorAndOpacity;
	}
}

void SCompoundWidget::SetForegroundColor(const TAttribute<FSlateColor>& InForegroundColor)
{
	if (ContentStyle || !IsConstant(InForegroundColor, FSlateColor::UseForeground()))
	{
		GetOrMakeContentStyle().ForegroundColor = InForegroundColor;
	}
}

void SCompoundWidget::SetContentScale(const TAttribute<FVector2D>& InContentScale)
{
	if (ContentStyle || !IsConstant(InContentScale, FVector2D(1.0, 1.0)))
	{
		GetOrMakeContentStyle().ContentScale = InContentScale;
	}
}

FVector2D SCompoundWidget::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const TSharedRef<SWidget>& Child = ChildSlot.GetWidget();
	// A collapsed child takes no room, but the padding still does: with a padding of 4 on each
	// side, a 100 x 20 child gives 108 x 28 and a collapsed one 8 x 8.
	if (Child->GetVisibility() == EVisibility::Collapsed)
	{
		return FVector2D(ChildSlot.GetPadding().GetDesiredSize2f());
	}
	return FVector2D(Child->GetDesiredSize2f() + ChildSlot.GetPadding().GetDesiredSize2f());
}

void SCompoundWidget::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	// Without a content style the scale is 1, which matches the default that SetContentScale
	// leaves unstored.
	ArrangeSingleChild(AllottedGeometry, ArrangedChildren, ChildSlot.GetWidget(), ChildSlot.GetHorizontalAlignment(), ChildSlot.GetVerticalAlignment(), ChildSlot.GetPadding(), ContentStyle ? FVector2f(ContentStyle->ContentScale.Get()).X : 1.0f);
}

int32 SCompoundWidget::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	FArrangedChildren ArrangedChildren(EVisibility::Visible);
	ArrangeChildren(AllottedGeometry, ArrangedChildren);
	// With no child arranged, nothing is drawn and no layer is used up.
	if (ArrangedChildren.Num() == 0)
	{
		return LayerId;
	}
	FWidgetStyle CompoundStyle = InWidgetStyle;
	// The tint is blended into a copy of the incoming style, so it multiplies down the tree while
	// the caller's style stays as it was for its other children.
	CompoundStyle.BlendColorAndOpacityTint(GetColorAndOpacity()).SetForegroundColor(GetForegroundColor());
	const FArrangedWidget& Child = ArrangedChildren[0];
	return Child.Widget->Paint(Args, Child.Geometry, MyCullingRect, OutDrawElements, LayerId + 1, CompoundStyle, ShouldBeEnabled(bParentEnabled));
}
