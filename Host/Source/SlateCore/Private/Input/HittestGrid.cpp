// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Input/HittestGrid.h"

#include "Widgets/SWidget.h"

void FHittestGrid::AddWidget(const SWidget* InWidget, const FGeometry& InGeometry, const FSlateRect& InAbsoluteClip, bool bInClipped)
{
	check(InWidget != nullptr);
	FEntry& Entry = NumEntries < Entries.Num() ? Entries[NumEntries] : Entries.AddDefaulted_GetRef();
	++NumEntries;
	// A frame paints mostly what the last one did, in the same order: an entry that already refers
	// to this widget (still alive, so no other widget can have its address) keeps its weak pointer,
	// and only a new one takes a reference.
	if (Entry.RawWidget != InWidget || !Entry.Widget.IsValid())
	{
		Entry.Widget = ConstCastSharedRef<SWidget>(InWidget->AsShared());
		Entry.RawWidget = InWidget;
	}
	Entry.Geometry = InGeometry;
	Entry.Clip = InAbsoluteClip;
	Entry.bClipped = bInClipped;
}

void FHittestGrid::Clear()
{
	// The entries the last paint did not reach are let go; the others are kept for the next paint
	// to reuse (and are no longer hit).
	Entries.SetNum(NumEntries);
	NumEntries = 0;
}

TSharedPtr<SWidget> FHittestGrid::FindWidgetAt(const FVector2f& AbsolutePosition) const
{
	// The last painted widget is on top.
	for (int32 Index = NumEntries - 1; Index >= 0; --Index)
	{
		const FEntry& Entry = Entries[Index];
		if (Entry.bClipped && !Entry.Clip.ContainsPoint(AbsolutePosition))
		{
			continue;
		}
		if (!Entry.Geometry.IsUnderLocation(AbsolutePosition))
		{
			continue;
		}
		TSharedPtr<SWidget> Widget = Entry.Widget.Pin();
		if (Widget.IsValid())
		{
			return Widget;
		}
	}
	return TSharedPtr<SWidget>();
}

bool FHittestGrid::FindGeometry(const SWidget* InWidget, FGeometry& OutGeometry) const
{
	for (int32 Index = NumEntries - 1; Index >= 0; --Index)
	{
		if (Entries[Index].RawWidget == InWidget && Entries[Index].Widget.IsValid())
		{
			OutGeometry = Entries[Index].Geometry;
			return true;
		}
	}
	return false;
}
