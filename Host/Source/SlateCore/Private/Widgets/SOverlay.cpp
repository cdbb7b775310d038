// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/SOverlay.h"

#include "Layout/LayoutUtils.h"

SOverlay::SOverlay()
	: Children(this)
{
}

void SOverlay::Construct(const FArguments& InArgs)
{
	int32 NextZOrder = 0;
	InArgs._Slots.TakeAll([this, &NextZOrder](FOverlaySlot* Slot)
		{
			Slot->ZOrder = NextZOrder++;
			Children.Add(Slot);
		});
}

SOverlay::FOverlaySlot& SOverlay::AddSlot(int32 ZOrder)
{
	FOverlaySlot* NewSlot = new FOverlaySlot();
	if (ZOrder == INDEX_NONE)
	{
		NewSlot->ZOrder = Children.Num() > 0 ? Children[Children.Num() - 1].ZOrder + 1 : 0;
		Children.Add(NewSlot);
		return *NewSlot;
	}
	NewSlot->ZOrder = ZOrder;
	// Slots stay sorted by z-order; equal orders keep insertion order.
	int32 InsertIndex = Children.Num();
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		if (Children[Index].ZOrder > ZOrder)
		{
			InsertIndex = Index;
			break;
		}
	}
	Children.Insert(NewSlot, InsertIndex);
	return *NewSlot;
}

bool SOverlay::RemoveSlot(TSharedRef<SWidget> Widget)
{
	return Children.Remove(Widget) != INDEX_NONE;
}

void SOverlay::RemoveSlot(int32 ZOrder)
{
	if (Children.Num() == 0)
	{
		return;
	}
	if (ZOrder == INDEX_NONE)
	{
		Children.RemoveAt(Children.Num() - 1);
		return;
	}
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		if (Children[Index].ZOrder == ZOrder)
		{
			Children.RemoveAt(Index);
			return;
		}
	}
}

FVector2D SOverlay::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	FVector2f MaxSize(0.0f, 0.0f);
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FOverlaySlot& Slot = Children[Index];
		if (Slot.GetWidget()->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		const FVector2f ChildSize = Slot.GetWidget()->GetDesiredSize2f() + Slot.GetPadding().GetDesiredSize2f();
		MaxSize = FVector2f(FMath::Max(MaxSize.X, ChildSize.X), FMath::Max(MaxSize.Y, ChildSize.Y));
	}
	return FVector2D(MaxSize);
}

void SOverlay::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FOverlaySlot& Slot = Children[Index];
		ArrangeSingleChild(AllottedGeometry, ArrangedChildren, Slot.GetWidget(), Slot.GetHorizontalAlignment(), Slot.GetVerticalAlignment(), Slot.GetPadding());
	}
}
