// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "SGraphNode.h"

class FScopedTransaction;

/**
 * A node widget the user resizes by dragging the bands along its edges. A left press in a band
 * captures the mouse; the first move away from the press opens a "Resize Node" transaction, and each
 * move sets UserSize between GetNodeMinimumSize2f and GetNodeMaximumSize2f (dragging a left or top
 * band also moves the node so the opposite edge stays put); the left release writes the size into
 * the node and closes the transaction. A press released without moving changes nothing and records
 * no step.
 */
class SGraphNodeResizable : public SGraphNode
{
public:
	/** Where a node-local point lies. */
	enum EResizableWindowZone
	{
		CRWZ_NotInWindow = 0,
		CRWZ_InWindow = 1,
		CRWZ_RightBorder = 2,
		CRWZ_BottomBorder = 3,
		CRWZ_BottomRightBorder = 4,
		CRWZ_LeftBorder = 5,
		CRWZ_TopBorder = 6,
		CRWZ_TopLeftBorder = 7,
		CRWZ_TopRightBorder = 8,
		CRWZ_BottomLeftBorder = 9,
		CRWZ_TitleBar = 10,
	};

	GRAPHEDITOR_API SGraphNodeResizable();

	/** Height of the title strip at the top of the node, in node units. Asked by FindMouseZone. The default is 0. */
	GRAPHEDITOR_API virtual float GetTitleBarHeight() const;

	/** Widths of the resize bands (Left, Top, Right, Bottom), in node units. Asked by FindMouseZone. The default is 10 on each side. */
	GRAPHEDITOR_API virtual FSlateRect GetHitTestingBorder() const;

	/** The largest size a resize step may give. Asked at every resize step. The default is 10000 x 10000. */
	GRAPHEDITOR_API virtual FVector2f GetNodeMaximumSize2f() const;

	/** The smallest size a resize step may give. Asked at every resize step. The default is 64 x 64. */
	GRAPHEDITOR_API virtual FVector2f GetNodeMinimumSize2f() const;

	/**
	 * Classifies a node-local point. Outside the node rectangle: NotInWindow. Inside, the bands of
	 * GetHitTestingBorder come first (a point is in the left band when X < Left, in the right band when
	 * X > Width - Right, likewise top and bottom); where two bands meet the corner zone wins. Outside
	 * the bands, a point with Y < GetTitleBarHeight is in the title bar; anything else is InWindow.
	 */
	GRAPHEDITOR_API virtual EResizableWindowZone FindMouseZone(const FVector2f& LocalMouseCoordinates) const;

	/** Double-precision form of FindMouseZone; forwards to the FVector2f form, which is the one to override. */
	UE_DEPRECATED(5.6, "Use the FVector2f form of FindMouseZone.")
	virtual EResizableWindowZone FindMouseZone(const FVector2D& LocalMouseCoordinates) const
	{
		return FindMouseZone(FVector2f(LocalMouseCoordinates));
	}

#if WITH_HOST_EXTENSIONS
	/** Whether InZone is one of the resize bands. */
	GRAPHEDITOR_API static bool IsResizeZone(EResizableWindowZone InZone);
#endif

	/** Whether the last classified zone is one that selects (title bar or interior). */
	GRAPHEDITOR_API bool InSelectionArea() const;

	/** Whether InZone is one that selects (title bar or interior). */
	GRAPHEDITOR_API bool InSelectionArea(EResizableWindowZone InZone) const;

#if WITH_HOST_EXTENSIONS
	/** The node's current user size. */
	FVector2f GetUserSize() const
	{
		return UserSize;
	}

	/** Whether a resize is in progress. */
	bool IsUserResizing() const
	{
		return bUserIsDragging;
	}
#endif

	// SWidget interface
	GRAPHEDITOR_API virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	GRAPHEDITOR_API virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	GRAPHEDITOR_API virtual FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	GRAPHEDITOR_API virtual void OnMouseLeave(const FPointerEvent& MouseEvent) override;
	/** The resize arrows over a resize band (the band held while resizing); else the widget's own cursor. */
	GRAPHEDITOR_API virtual FCursorReply OnCursorQuery(const FGeometry& MyGeometry, const FPointerEvent& CursorEvent) const override;

protected:
	/** Records where the resize started. Called by OnMouseButtonDown. */
	GRAPHEDITOR_API virtual void InitNodeAnchorPoint();

	/** The size the node is shown at, in node units; reads as either vector type. */
	FDeprecateSlateVector2D UserSize;

	/** The zone under the pointer at the last press or move. */
	EResizableWindowZone MouseZone;

	/** Whether a resize is in progress. */
	bool bUserIsDragging;

	/** The transaction of the resize in progress. */
	TSharedPtr<FScopedTransaction> ResizeTransactionPtr;

	/** UserSize when the resize began. */
	FVector2f StoredUserSize;

	/** Node position when the resize began. */
	FVector2f NodeAnchorPoint;

	/** Pointer position (absolute) when the resize began. */
	FVector2f DragStartAbsolutePosition;
};
