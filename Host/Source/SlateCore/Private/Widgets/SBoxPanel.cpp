// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/SBoxPanel.h"

#include "Layout/LayoutUtils.h"

// Lays out children in a row or a column with one algorithm, written in terms of "along" (the
// stacking direction) and "across". Measuring adds up the sizes along and takes the largest
// across. Arranging totals the fixed space and fill weights first, then places each child behind a
// moving cursor. Collapsed children are skipped in each loop and take no space, not even their
// padding.
SBoxPanel::SBoxPanel(EOrientation InOrientation)
	: Children(this)
	, Orientation(InOrientation)
{
}

// Fill slots count with their desired size here, just like auto slots. For a row with one child 30
// wide with 5 padding on both sides and another 50 wide with a maximum of 40, the width is 40 + 40
// = 80.
FVector2D SBoxPanel::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const bool bHorizontal = Orientation == Orient_Horizontal;
	float Along = 0.0f;
	float Across = 0.0f;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		const TSharedRef<SWidget>& Child = Slot.GetWidget();
		if (Child->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		const FVector2f ChildDesired = Child->GetDesiredSize2f();
		const FMargin& Padding = Slot.GetPadding();
		float ChildAlong = bHorizontal ? ChildDesired.X : ChildDesired.Y;
		const float MaxSize = Slot.GetMaxSize();
		// Zero or less means no maximum. The limit applies to the child alone, before padding is
		// added, and only along the stacking direction.
		if (MaxSize > 0.0f)
		{
			ChildAlong = FMath::Min(ChildAlong, MaxSize);
		}
		Along += ChildAlong + (bHorizontal ? Padding.Left + Padding.Right : Padding.Top + Padding.Bottom);
		Across = FMath::Max(Across, (bHorizontal ? ChildDesired.Y + Padding.Top + Padding.Bottom : ChildDesired.X + Padding.Left + Padding.Right));
	}
	return bHorizontal ? FVector2D(Along, Across) : FVector2D(Across, Along);
}

// Example for a row 200 wide: an auto child of 40 with 5 + 5 padding takes 50, leaving 150. Two
// unpadded fill slots with weights 1 and 3 then get 37.5 and 112.5.
void SBoxPanel::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const bool bHorizontal = Orientation == Orient_Horizontal;
	const FVector2f LocalSize(AllottedGeometry.GetLocalSize());
	const float TotalAlong = bHorizontal ? LocalSize.X : LocalSize.Y;
	const float TotalAcross = bHorizontal ? LocalSize.Y : LocalSize.X;

	// First pass: the space auto slots and padding take, and the total fill weight.
	float FixedSpace = 0.0f;
	float FillWeight = 0.0f;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		if (Slot.GetWidget()->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		const FMargin& Padding = Slot.GetPadding();
		FixedSpace += bHorizontal ? Padding.Left + Padding.Right : Padding.Top + Padding.Bottom;
		if (Slot.GetSizeRule() == ESizeRule::SizeRule_Auto)
		{
			const FVector2f ChildDesired = Slot.GetWidget()->GetDesiredSize2f();
			float ChildAlong = bHorizontal ? ChildDesired.X : ChildDesired.Y;
			if (Slot.GetMaxSize() > 0.0f)
			{
				ChildAlong = FMath::Min(ChildAlong, Slot.GetMaxSize());
			}
			FixedSpace += ChildAlong;
		}
		else
		{
			// Negative weights count as zero here and again in the second pass. The two must
			// agree, or the shares would not add up to the fill space.
			FillWeight += FMath::Max(0.0f, Slot.GetSizeValue());
		}
	}
	// If the fixed parts need more than the panel has, fill slots get zero. Auto slots keep their
	// size and run past the panel's end.
	const float FillSpace = FMath::Max(0.0f, TotalAlong - FixedSpace);

	// Second pass: place each child in its slot.
	float Cursor = 0.0f;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		const TSharedRef<SWidget>& Child = Slot.GetWidget();
		const EVisibility ChildVisibility = Child->GetVisibility();
		if (ChildVisibility == EVisibility::Collapsed)
		{
			continue;
		}
		const FMargin& Padding = Slot.GetPadding();
		const FVector2f ChildDesired = Child->GetDesiredSize2f();
		// Stays zero for a fill slot when the total weight is zero, which also avoids the division
		// by zero below.
		float SlotAlong = 0.0f;
		if (Slot.GetSizeRule() == ESizeRule::SizeRule_Auto)
		{
			SlotAlong = bHorizontal ? ChildDesired.X : ChildDesired.Y;
		}
		else if (FillWeight > 0.0f)
		{
			SlotAlong = FillSpace * FMath::Max(0.0f, Slot.GetSizeValue()) / FillWeight;
		}
		// The limit comes after sharing, and what it cuts off is not given to other slots. With
		// 150 to share at equal weights and a limit of 50 on one, the slots get 50 and 75, and 25
		// stays empty.
		if (Slot.GetMaxSize() > 0.0f)
		{
			SlotAlong = FMath::Min(SlotAlong, Slot.GetMaxSize());
		}

		const float PadBefore = bHorizontal ? Padding.Left : Padding.Top;
		const float PadAfter = bHorizontal ? Padding.Right : Padding.Bottom;
		// The slot's two alignments swap roles with the orientation: in a row the horizontal one
		// acts along, in a column the vertical one does.
		const uint8 AlongAlignment = bHorizontal ? static_cast<uint8>(Slot.GetHorizontalAlignment()) : static_cast<uint8>(Slot.GetVerticalAlignment());
		const uint8 AcrossAlignment = bHorizontal ? static_cast<uint8>(Slot.GetVerticalAlignment()) : static_cast<uint8>(Slot.GetHorizontalAlignment());
		// The extent passed in includes the padding, so the resulting offset counts from the
		// slot's outer edge. That is why PadBefore is not added to the cursor separately.
		const FAlignmentArrangeResult AlongResult = AlignChildAxis(SlotAlong + PadBefore + PadAfter, bHorizontal ? ChildDesired.X : ChildDesired.Y, PadBefore, PadAfter, AlongAlignment);
		const FAlignmentArrangeResult AcrossResult = AlignChildAxis(TotalAcross, bHorizontal ? ChildDesired.Y : ChildDesired.X,
			bHorizontal ? Padding.Top : Padding.Left, bHorizontal ? Padding.Bottom : Padding.Right, AcrossAlignment);

		const FVector2f Offset = bHorizontal ? FVector2f(Cursor + AlongResult.Offset, AcrossResult.Offset) : FVector2f(AcrossResult.Offset, Cursor + AlongResult.Offset);
		const FVector2f Size = bHorizontal ? FVector2f(AlongResult.Size, AcrossResult.Size) : FVector2f(AcrossResult.Size, AlongResult.Size);
		ArrangedChildren.AddWidget(ChildVisibility, AllottedGeometry.MakeChild(Child, Size, FSlateLayoutTransform(Offset)));
		// Advances by the slot's extent and not by the child's arranged size, so the alignment of
		// one child does not move the next.
		Cursor += SlotAlong + PadBefore + PadAfter;
	}
}

// INDEX_NONE or an index past the end appends. With three children, 3 and 7 both append, while 1
// inserts before the second child.
void SBoxPanel::InsertNewSlot(FSlot* NewSlot, int32 Index)
{
	if (Index == INDEX_NONE || Index >= Children.Num())
	{
		Children.Add(NewSlot);
	}
	else
	{
		Children.Insert(NewSlot, Index);
	}
}

SHorizontalBox::SHorizontalBox()
	: SBoxPanel(Orient_Horizontal)
{
}

void SHorizontalBox::Construct(const FArguments& InArgs)
{
	InArgs._Slots.TakeAll([this](FSlot* Slot) { Children.Add(Slot); });
}

SHorizontalBox::FSlot& SHorizontalBox::AddSlot()
{
	return InsertSlot(INDEX_NONE);
}

// The slot joins the panel first and is returned by reference, so the caller fills in its content
// and settings afterwards.
SHorizontalBox::FSlot& SHorizontalBox::InsertSlot(int32 Index)
{
	FSlot* NewSlot = new FSlot();
	InsertNewSlot(NewSlot, Index);
	return *NewSlot;
}

// The cast is unchecked. It holds because Construct and InsertSlot add slots of this class's own
// FSlot type. The index must be in range.
SHorizontalBox::FSlot& SHorizontalBox::GetSlot(int32 SlotIndex)
{
	return static_cast<FSlot&>(Children[SlotIndex]);
}

SVerticalBox::SVerticalBox()
	: SBoxPanel(Orient_Vertical)
{
}

void SVerticalBox::Construct(const FArguments& InArgs)
{
	InArgs._Slots.TakeAll([this](FSlot* Slot) { Children.Add(Slot); });
}

SVerticalBox::FSlot& SVerticalBox::AddSlot()
{
	return InsertSlot(INDEX_NONE);
}

SVerticalBox::FSlot& SVerticalBox::InsertSlot(int32 Index)
{
	FSlot* NewSlot = new FSlot();
	InsertNewSlot(NewSlot, Index);
	return *NewSlot;
}

// Relies on the same rule as the horizontal box: slots added to this panel must be the vertical
// box's own FSlot.
SVerticalBox::FSlot& SVerticalBox::GetSlot(int32 SlotIndex)
{
	return static_cast<FSlot&>(Children[SlotIndex]);
}
