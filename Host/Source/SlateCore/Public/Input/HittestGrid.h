// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Layout/Geometry.h"
#include "Layout/SlateRect.h"

class SWidget;

/**
 * What the last paint pass drew where: every hit-testable widget with its painted geometry and
 * clip, in paint order. The application finds the widget under the pointer here, so a widget is
 * hit exactly where it was drawn (zoomed, clipped, on top of its siblings or not).
 */
class FHittestGrid
{
public:
	/** Called by SWidget::Paint for each painted widget that takes hits. */
	void AddWidget(const SWidget* InWidget, const FGeometry& InGeometry, const FSlateRect& InAbsoluteClip, bool bInClipped);

	/** Clears the entries (keeps the storage). Called before a window is painted. */
	void Clear();

	/** The last-painted widget that takes hits at an absolute point, or null. */
	TSharedPtr<SWidget> FindWidgetAt(const FVector2f& AbsolutePosition) const;

	/** The painted geometry of a widget in this grid; false when it was not painted. */
	bool FindGeometry(const SWidget* InWidget, FGeometry& OutGeometry) const;

	int32 Num() const { return NumEntries; }

private:
	struct FEntry
	{
		TWeakPtr<SWidget> Widget;
		const SWidget* RawWidget = nullptr;
		FGeometry Geometry;
		FSlateRect Clip;
		bool bClipped = false;
	};
	/** The entries of the last paint are the first NumEntries; the rest are kept from an earlier paint for reuse. */
	TArray<FEntry> Entries;
	int32 NumEntries = 0;
};
