// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

class FHittestGrid;
class SWidget;

/** What the paint pass hands down with each widget: the parent, the hit-test grid, the time. */
class FPaintArgs
{
public:
	FPaintArgs(const SWidget* PaintParent, FHittestGrid& InRootHittestGrid, const UE::Slate::FDeprecateVector2DParameter& InWindowOffset, double InCurrentTime, float InDeltaTime);

	/** The same arguments for painting a child of Parent. Called by SWidget::Paint. */
	FPaintArgs WithNewParent(const SWidget* Parent) const;

	/** Marks the children as not hit-testable (a parent that is hit-test invisible for its children). */
	FPaintArgs& SetInheritedHittestability(bool bInHittestable)
	{
		bInheritedHittestability = bInHittestable;
		return *this;
	}

	const SWidget* GetPaintParent() const { return PaintParent; }
	FHittestGrid& GetHittestGrid() const { return *Grid; }
	UE::Slate::FDeprecateVector2DResult GetWindowToDesktopTransform() const { return WindowOffset; }
	double GetCurrentTime() const { return CurrentTime; }
	float GetDeltaTime() const { return DeltaTime; }
	bool GetInheritedHittestability() const { return bInheritedHittestability; }

#if WITH_HOST_EXTENSIONS
	/** Makes the paint pass tick each widget it paints, just before painting it (a frame's paint). */
	FPaintArgs& SetTickWidgets(bool bInTickWidgets)
	{
		bTickWidgets = bInTickWidgets;
		return *this;
	}
	bool ShouldTickWidgets() const { return bTickWidgets; }
#endif

private:
	const SWidget* PaintParent;
	FHittestGrid* Grid;
	FVector2f WindowOffset;
	double CurrentTime;
	float DeltaTime;
	bool bInheritedHittestability = true;
	bool bTickWidgets = false;
};
