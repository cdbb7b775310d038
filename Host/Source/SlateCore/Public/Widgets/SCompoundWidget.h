// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "Styling/SlateColor.h"
#include "Widgets/SWidget.h"

/**
 * A widget made of one child (ChildSlot), usually a small tree built in Construct. Its desired size
 * is the child's plus the slot padding; the child is placed by the slot's alignment and padding.
 */
class SCompoundWidget : public SWidget
{
public:
	virtual FChildren* GetChildren() override { return &ChildSlot; }

	/** The content colour multiplier. */
	void SetColorAndOpacity(const TAttribute<FLinearColor>& InColorAndOpacity);
	/** The foreground colour handed to the content (text uses it unless it has its own). */
	void SetForegroundColor(const TAttribute<FSlateColor>& InForegroundColor);
	FLinearColor GetColorAndOpacity() const { return ContentStyle ? ContentStyle->ColorAndOpacity.Get() : FLinearColor::White; }
	FSlateColor GetForegroundColor() const { return ContentStyle ? ContentStyle->ForegroundColor.Get() : FSlateColor::UseForeground(); }

	/** The content scale (the child's layout scale). */
	void SetContentScale(const TAttribute<FVector2D>& InContentScale);

protected:
	SCompoundWidget();

	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

	/** The one child. */
	FSimpleSlot ChildSlot;

private:
	/**
	 * The content's colour, foreground colour and scale, made when one is first set to anything but
	 * white, the foreground and 1: most compound widgets keep all three as they are.
	 */
	struct FContentStyle
	{
		TAttribute<FLinearColor> ColorAndOpacity = FLinearColor::White;
		TAttribute<FSlateColor> ForegroundColor = FSlateColor::UseForeground();
		TAttribute<FVector2D> ContentScale = FVector2D(1.0, 1.0);
	};

	FContentStyle& GetOrMakeContentStyle();

	std::unique_ptr<FContentStyle> ContentStyle;
};
