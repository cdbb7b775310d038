// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "SGraphNodeResizable.h"
#include "Styling/SlateTypes.h"

class SBorder;
class SCommentBubble;
class UEdGraphNode_Comment;

/**
 * The stock widget of UEdGraphNode_Comment: a coloured box with an editable title bar and a bubble
 * for the zoomed-out view, moving the nodes it encloses with it.
 *
 * When an interaction ends it refreshes the enclosed-node lists of every comment box that overlaps
 * it. It finds those boxes by their node's class (IsA<UEdGraphNode_Comment>) and treats their widgets
 * as SGraphNodeComment without checking, as the engine does: a node class derived from
 * UEdGraphNode_Comment whose factory makes a different widget would be misused here. Note-style
 * comments therefore do not derive from UEdGraphNode_Comment.
 */
class SGraphNodeComment : public SGraphNodeResizable
{
public:
	SLATE_BEGIN_ARGS(SGraphNodeComment)
		{
		}
	SLATE_END_ARGS()

	GRAPHEDITOR_API SGraphNodeComment();

	GRAPHEDITOR_API void Construct(const FArguments& InArgs, UEdGraphNode_Comment* InNode);

	/** Rebuilds the enclosed-node list when the box became selected, or always when bForceUpdate. */
	GRAPHEDITOR_API void HandleSelection(bool bSelected, bool bUpdateNodesUnderComment = false) const;

	// SGraphNode interface
	GRAPHEDITOR_API virtual void UpdateGraphNode() override;
	GRAPHEDITOR_API virtual void MoveTo(const FVector2f& NewPosition, FNodeSet& NodeFilter, bool bMarkDirty = true) override;
	GRAPHEDITOR_API virtual bool CanBeSelected(const FVector2f& LocalPosition) const override;
	GRAPHEDITOR_API virtual const FSlateBrush* GetShadowBrush(bool bSelected) const override;
	GRAPHEDITOR_API virtual void GetOverlayBrushes(bool bSelected, const FVector2f& WidgetSize, TArray<FOverlayBrushInfo>& Brushes) const override;
	// The double-precision forms stay callable on this class and forward to the overrides above.
	using SGraphNodeResizable::MoveTo;
	using SGraphNodeResizable::CanBeSelected;
	using SGraphNodeResizable::GetOverlayBrushes;
	GRAPHEDITOR_API virtual int32 GetSortDepth() const override;
	GRAPHEDITOR_API virtual void EndUserInteraction() const override;
	GRAPHEDITOR_API virtual FVector2f GetDesiredSizeForMarquee2f() const override;
	GRAPHEDITOR_API virtual FSlateRect GetTitleRect() const override;
	GRAPHEDITOR_API virtual FSlateColor GetCommentColor() const override;
	GRAPHEDITOR_API virtual void RequestRenameOnSpawn() override;
	GRAPHEDITOR_API virtual bool IsNameReadOnly() const override;

	// SGraphNodeResizable interface
	GRAPHEDITOR_API virtual float GetTitleBarHeight() const override;
	GRAPHEDITOR_API virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;

	// SWidget interface
	GRAPHEDITOR_API virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	GRAPHEDITOR_API virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override;
	GRAPHEDITOR_API virtual FReply OnMouseButtonDoubleClick(const FGeometry& InMyGeometry, const FPointerEvent& InMouseEvent) override;

protected:
	/** Whether Node's widget lies fully inside this box. */
	bool IsNodeUnderComment(const TSharedRef<SGraphNode>& NodeWidget) const;

	FSlateColor GetCommentBodyColor() const;
	FSlateColor GetCommentTitleBarColor() const;
	FSlateColor GetCommentTitleTextColor() const;
	float GetCommentTitleWrapWidth() const;
	void OnCommentTitleCommitted(const FText& NewText, ETextCommit::Type CommitInfo);

	/** The title as the title block shows it: the node comment, as a text made again only when it changed. */
	FText GetCommentTitleAsText() const;

	/** Selection state at the last HandleSelection. */
	mutable bool bIsSelected;

	/** Whether the bubble flags changed since the last tick. */
	bool bCachedBubbleVisibility;

	/** The comment CachedCommentTitleText was made from. */
	mutable FString CachedCommentTitle;
	mutable FText CachedCommentTitleText;
	mutable bool bCachedCommentTitleValid = false;

	TSharedPtr<SCommentBubble> CommentBubble;
	FInlineEditableTextBlockStyle CommentStyle;
	TSharedPtr<SBorder> TitleBar;
};
