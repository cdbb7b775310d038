// Copyright 2026 Scrivlet. All Rights Reserved.

#include "MarqueeOperation.h"

#include "Input/Events.h"
#include "Layout/SlateRect.h"

FSlateRect FMarqueeRect::ToSlateRect() const
{
	return FSlateRect(FMath::Min(StartPoint.X, EndPoint.X), FMath::Min(StartPoint.Y, EndPoint.Y), FMath::Max(StartPoint.X, EndPoint.X), FMath::Max(StartPoint.Y, EndPoint.Y));
}

void FMarqueeOperation::Start(const FVector2f& InStartLocation, FMarqueeOperation::Type InOperationType)
{
	Rect.StartPoint = InStartLocation;
	Rect.EndPoint = InStartLocation;
	Rect.bValid = true;
	Operation = InOperationType;
	AffectedNodes.Empty();
}

void FMarqueeOperation::End()
{
	Rect = FMarqueeRect();
	AffectedNodes.Empty();
}

FMarqueeOperation::Type FMarqueeOperation::OperationTypeFromMouseEvent(const FPointerEvent& MouseEvent)
{
	if (MouseEvent.IsControlDown())
	{
		return FMarqueeOperation::Remove;
	}
	if (MouseEvent.IsShiftDown())
	{
		return FMarqueeOperation::Add;
	}
	return FMarqueeOperation::Replace;
}
