// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SGraphNodeResizable.h"
#include "EdGraph/EdGraphNode.h"
#include "ScopedTransaction.h"

SGraphNodeResizable::SGraphNodeResizable()
	: UserSize(FVector2f::ZeroVector)
	, MouseZone(CRWZ_NotInWindow)
	, bUserIsDragging(false)
	, StoredUserSize(FVector2f::ZeroVector)
	, NodeAnchorPoint(FVector2f::ZeroVector)
	, DragStartAbsolutePosition(FVector2f::ZeroVector)
{
}

float SGraphNodeResizable::GetTitleBarHeight() const
{
	return 0.0f;
}

FSlateRect SGraphNodeResizable::GetHitTestingBorder() const
{
	return FSlateRect(10.0f, 10.0f, 10.0f, 10.0f);
}

FVector2f SGraphNodeResizable::GetNodeMaximumSize2f() const
{
	return FVector2f(10000.0f, 10000.0f);
}

FVector2f SGraphNodeResizable::GetNodeMinimumSize2f() const
{
	// Small enough for a one-word comment box, large enough to keep every band and the title grabbable.
	return FVector2f(64.0f, 64.0f);
}

SGraphNodeResizable::EResizableWindowZone SGraphNodeResizable::FindMouseZone(const FVector2f& LocalMouseCoordinates) const
{
	const FVector2f Size = FVector2f(GetDesiredSize());
	const float X = LocalMouseCoordinates.X;
	const float Y = LocalMouseCoordinates.Y;
	// A NaN coordinate fails every comparison, so it lands outside.
	if (!(X >= 0.0f && Y >= 0.0f && X <= Size.X && Y <= Size.Y))
	{
		return CRWZ_NotInWindow;
	}

	const FSlateRect Border = GetHitTestingBorder();
	const bool bLeft = X < Border.Left;
	const bool bRight = X > Size.X - Border.Right;
	const bool bTop = Y < Border.Top;
	const bool bBottom = Y > Size.Y - Border.Bottom;

	// Corners win over the edges that meet in them; a node narrower than its two bands counts as left.
	if (bTop && bLeft)
	{
		return CRWZ_TopLeftBorder;
	}
	if (bTop && bRight)
	{
		return CRWZ_TopRightBorder;
	}
	if (bBottom && bLeft)
	{
		return CRWZ_BottomLeftBorder;
	}
	if (bBottom && bRight)
	{
		return CRWZ_BottomRightBorder;
	}
	if (bLeft)
	{
		return CRWZ_LeftBorder;
	}
	if (bRight)
	{
		return CRWZ_RightBorder;
	}
	if (bTop)
	{
		return CRWZ_TopBorder;
	}
	if (bBottom)
	{
		return CRWZ_BottomBorder;
	}
	// The bands win over the title bar, which is the strip below the top band.
	if (Y < GetTitleBarHeight())
	{
		return CRWZ_TitleBar;
	}
	return CRWZ_InWindow;
}

bool SGraphNodeResizable::IsResizeZone(EResizableWindowZone InZone)
{
	return InZone != CRWZ_NotInWindow && InZone != CRWZ_InWindow && InZone != CRWZ_TitleBar;
}

bool SGraphNodeResizable::InSelectionArea() const
{
	return InSelectionArea(MouseZone);
}

bool SGraphNodeResizable::InSelectionArea(EResizableWindowZone InZone) const
{
	return InZone == CRWZ_TitleBar || InZone == CRWZ_InWindow;
}

void SGraphNodeResizable::InitNodeAnchorPoint()
{
	NodeAnchorPoint = GetPosition2f();
}

FReply SGraphNodeResizable::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	const FVector2f LocalPosition = FVector2f(MyGeometry.AbsoluteToLocal(FVector2f(MouseEvent.GetScreenSpacePosition())));
	MouseZone = FindMouseZone(LocalPosition);
	if (MouseEvent.GetEffectingButton() == EKeys::LeftMouseButton && IsResizeZone(MouseZone) && IsNodeEditable() && GraphNode != nullptr)
	{
		bUserIsDragging = true;
		StoredUserSize = UserSize;
		DragStartAbsolutePosition = FVector2f(MouseEvent.GetScreenSpacePosition());
		InitNodeAnchorPoint();
		// The undo step opens with the first move that changes something, so a click on a border
		// or a drag that ends where it began records nothing.
		ResizeTransactionPtr.Reset();
		return FReply::Handled().CaptureMouse(SharedThis(this));
	}
	return FReply::Unhandled();
}

FCursorReply SGraphNodeResizable::OnCursorQuery(const FGeometry& MyGeometry, const FPointerEvent& CursorEvent) const
{
	// The query comes before the move that updates the zone, so the zone is read at the pointer itself.
	const EResizableWindowZone Zone = bUserIsDragging ? MouseZone : FindMouseZone(FVector2f(MyGeometry.AbsoluteToLocal(FVector2f(CursorEvent.GetScreenSpacePosition()))));
	switch (Zone)
	{
	case CRWZ_LeftBorder:
	case CRWZ_RightBorder:
		return FCursorReply::Cursor(EMouseCursor::ResizeLeftRight);
	case CRWZ_TopBorder:
	case CRWZ_BottomBorder:
		return FCursorReply::Cursor(EMouseCursor::ResizeUpDown);
	case CRWZ_TopLeftBorder:
	case CRWZ_BottomRightBorder:
		return FCursorReply::Cursor(EMouseCursor::ResizeSouthEast);
	case CRWZ_TopRightBorder:
	case CRWZ_BottomLeftBorder:
		return FCursorReply::Cursor(EMouseCursor::ResizeSouthWest);
	default:
		return SGraphNode::OnCursorQuery(MyGeometry, CursorEvent);
	}
}

FReply SGraphNodeResizable::OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (!bUserIsDragging)
	{
		MouseZone = FindMouseZone(FVector2f(MyGeometry.AbsoluteToLocal(FVector2f(MouseEvent.GetScreenSpacePosition()))));
		return FReply::Unhandled();
	}

	// Node units per screen unit come from the node's own geometry, so the resize follows the
	// pointer at any zoom.
	const FVector2f Delta = (FVector2f(MouseEvent.GetScreenSpacePosition()) - DragStartAbsolutePosition) / MyGeometry.Scale;
	const bool bMovesLeftEdge = MouseZone == CRWZ_LeftBorder || MouseZone == CRWZ_TopLeftBorder || MouseZone == CRWZ_BottomLeftBorder;
	const bool bMovesRightEdge = MouseZone == CRWZ_RightBorder || MouseZone == CRWZ_TopRightBorder || MouseZone == CRWZ_BottomRightBorder;
	const bool bMovesTopEdge = MouseZone == CRWZ_TopBorder || MouseZone == CRWZ_TopLeftBorder || MouseZone == CRWZ_TopRightBorder;
	const bool bMovesBottomEdge = MouseZone == CRWZ_BottomBorder || MouseZone == CRWZ_BottomLeftBorder || MouseZone == CRWZ_BottomRightBorder;

	FVector2f NewSize = StoredUserSize;
	if (bMovesRightEdge)
	{
		NewSize.X += Delta.X;
	}
	else if (bMovesLeftEdge)
	{
		NewSize.X -= Delta.X;
	}
	if (bMovesBottomEdge)
	{
		NewSize.Y += Delta.Y;
	}
	else if (bMovesTopEdge)
	{
		NewSize.Y -= Delta.Y;
	}

	const FVector2f MinSize = GetNodeMinimumSize2f();
	const FVector2f MaxSize = GetNodeMaximumSize2f();
	NewSize.X = FMath::Clamp(NewSize.X, MinSize.X, FMath::Max(MinSize.X, MaxSize.X));
	NewSize.Y = FMath::Clamp(NewSize.Y, MinSize.Y, FMath::Max(MinSize.Y, MaxSize.Y));

	if (!ResizeTransactionPtr.IsValid())
	{
		// Nothing changes until the size does: a move along a border, or one held at the minimum or
		// maximum size, records no step.
		if (NewSize == StoredUserSize || GraphNode == nullptr)
		{
			return FReply::Handled();
		}
		ResizeTransactionPtr = MakeShared<FScopedTransaction>(NSLOCTEXT("GraphEditor", "ResizeNodeTransaction", "Resize Node"));
		GraphNode->Modify();
	}

	if (bMovesLeftEdge || bMovesTopEdge)
	{
		// Keep the opposite edge where it was. The base move is used on purpose: a resize must not
		// carry anything along the way a drag of the node would.
		FVector2f NewPosition = NodeAnchorPoint;
		if (bMovesLeftEdge)
		{
			NewPosition.X = NodeAnchorPoint.X + (StoredUserSize.X - NewSize.X);
		}
		if (bMovesTopEdge)
		{
			NewPosition.Y = NodeAnchorPoint.Y + (StoredUserSize.Y - NewSize.Y);
		}
		FNodeSet NodeFilter;
		SGraphNode::MoveTo(NewPosition, NodeFilter, true);
	}

	UserSize = NewSize;
	Invalidate(EInvalidateWidgetReason::Prepass);
	return FReply::Handled();
}

FReply SGraphNodeResizable::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !bUserIsDragging)
	{
		return FReply::Unhandled();
	}
	bUserIsDragging = false;
	if (GraphNode != nullptr && ResizeTransactionPtr.IsValid())
	{
		GraphNode->ResizeNode(UserSize);
	}
	Invalidate(EInvalidateWidgetReason::Prepass);
	ResizeTransactionPtr.Reset();
	return FReply::Handled().ReleaseMouseCapture();
}

void SGraphNodeResizable::OnMouseLeave(const FPointerEvent& MouseEvent)
{
	if (!bUserIsDragging)
	{
		MouseZone = CRWZ_NotInWindow;
	}
	SGraphNode::OnMouseLeave(MouseEvent);
}
