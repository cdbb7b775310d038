// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Input/HittestGrid.h"

#include "Widgets/SWidget.h"

void FHittestGrid::AddWidget(const SWidget* InWidget, const FGeometry& InGeometry, const FSlateRect& InAbsoluteClip, bool bInClipped)
{
	check(InWidget != nullptr);
	FEntry& Entry = Entries.AddDefaulted_GetRef();
	Entry.Widget = ConstCastSharedRef<SWidget>(InWidget->AsShared());
	Entry.RawWidget = InWidget;
	Entry.Geometry = InGeometry;
	Entry.Clip = InAbsoluteClip;
	Entry.bClipped = bInClipped;
}

void FHittestGrid::Clear()
{
	Entries.Reset();
}

TSharedPtr<SWidget> FHittestGrid::FindWidgetAt(const FVector2f& AbsolutePosition) const
{
	// The last painted widget is on top.
	for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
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
	for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
	{
		if (Entries[Index].RawWidget == InWidget && Entries[Index].Widget.IsValid())
		{
			OutGeometry = Entries[Index].Geometry;
			return true;
		}
	}
	return false;
}
