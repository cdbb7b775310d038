// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/Layout/SBox.h"

#include "Layout/LayoutUtils.h"

SBox::SBox()
	: ChildSlot(this)
{
	SetCanTick(false);
}

void SBox::Construct(const FArguments& InArgs)
{
	WidthOverride = InArgs._WidthOverride;
	HeightOverride = InArgs._HeightOverride;
	MinDesiredWidth = InArgs._MinDesiredWidth;
	MinDesiredHeight = InArgs._MinDesiredHeight;
	MaxDesiredWidth = InArgs._MaxDesiredWidth;
	MaxDesiredHeight = InArgs._MaxDesiredHeight;
	ChildSlot.HAlign(InArgs._HAlign).VAlign(InArgs._VAlign).Padding(InArgs._Padding);
	ChildSlot.AttachWidget(InArgs._Content.Widget);
}

namespace
{
	float ApplySizeRules(float ContentSize, const FOptionalSize& Override, const FOptionalSize& MinSize, const FOptionalSize& MaxSize)
	{
		if (Override.IsSet())
		{
			return Override.Get();
		}
		float Result = ContentSize;
		if (MinSize.IsSet())
		{
			Result = FMath::Max(Result, MinSize.Get());
		}
		if (MaxSize.IsSet())
		{
			Result = FMath::Min(Result, MaxSize.Get());
		}
		return Result;
	}
}

FVector2D SBox::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const TSharedRef<SWidget>& Child = ChildSlot.GetWidget();
	FVector2f Content = ChildSlot.GetPadding().GetDesiredSize2f();
	if (Child->GetVisibility() != EVisibility::Collapsed)
	{
		Content += Child->GetDesiredSize2f();
	}
	return FVector2D(
		ApplySizeRules(Content.X, WidthOverride.Get(), MinDesiredWidth.Get(), MaxDesiredWidth.Get()),
		ApplySizeRules(Content.Y, HeightOverride.Get(), MinDesiredHeight.Get(), MaxDesiredHeight.Get()));
}

void SBox::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	ArrangeSingleChild(AllottedGeometry, ArrangedChildren, ChildSlot.GetWidget(), ChildSlot.GetHorizontalAlignment(), ChildSlot.GetVerticalAlignment(), ChildSlot.GetPadding());
}
