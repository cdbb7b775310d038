// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Types/PaintArgs.h"

// Carries the context of one paint pass from parent to child. WithNewParent changes the parent on
// a copy, so the caller's arguments stay as they were. The grid is held by pointer and must
// outlive them.
FPaintArgs::FPaintArgs(const SWidget* InPaintParent, FHittestGrid& InRootHittestGrid, const UE::Slate::FDeprecateVector2DParameter& InWindowOffset, double InCurrentTime, float InDeltaTime)
	: PaintParent(InPaintParent)
	, Grid(&InRootHittestGrid)
	, WindowOffset(InWindowOffset)
	, CurrentTime(InCurrentTime)
	, DeltaTime(InDeltaTime)
{
}

FPaintArgs FPaintArgs::WithNewParent(const SWidget* Parent) const
{
	FPaintArgs Args(*this);
	Args.PaintParent = Parent;
	return Args;
}
