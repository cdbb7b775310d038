// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "GraphEditor.h"

class FPointerEvent;

/** The rectangle a marquee drag spans, from where it started to where the pointer is (graph space). */
struct FMarqueeRect
{
	FVector2f StartPoint = FVector2f::ZeroVector;
	FVector2f EndPoint = FVector2f::ZeroVector;
	bool bValid = false;

	/** Whether a drag is being drawn. */
	bool IsValid() const
	{
		return bValid;
	}

	/** The rectangle with its corners ordered. */
	GRAPHEDITOR_API FSlateRect ToSlateRect() const;
};

/** A marquee selection in progress: the rectangle, and what it does to the selection when it ends. */
struct FMarqueeOperation
{
	/** What the nodes the marquee catches do to the selection. */
	enum Type
	{
		/** They join the selection (Shift held). */
		Add,
		/** They leave the selection (Ctrl held). */
		Remove,
		/** They become the selection (no modifier). */
		Replace,
	};

	FMarqueeOperation()
		: Operation(Add)
	{
	}

	Type Operation;

	/** The marquee rectangle being dragged by the user. */
	FMarqueeRect Rect;

	/** Nodes that will be selected or unselected by the current marquee operation. */
	FGraphPanelSelectionSet AffectedNodes;

	/** Whether a marquee is being dragged. */
	bool IsValid() const
	{
		return Rect.IsValid();
	}

	/** Starts a marquee at a graph-space point. */
	GRAPHEDITOR_API void Start(const FVector2f& InStartLocation, FMarqueeOperation::Type InOperationType);

	/** Ends the marquee (the rectangle becomes invalid). */
	GRAPHEDITOR_API void End();

	/** What a marquee started by MouseEvent does: Ctrl removes, Shift adds, neither replaces (Ctrl wins over Shift). */
	static GRAPHEDITOR_API FMarqueeOperation::Type OperationTypeFromMouseEvent(const FPointerEvent& MouseEvent);
};
