// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "SNodePanel.h"
#include "Framework/SlateDelegates.h"
#include "Styling/SlateColor.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"

class SInlineEditableTextBlock;
class UEdGraphNode;

/** Asks whether the node the bubble belongs to is hovered. */
DECLARE_DELEGATE_RetVal(bool, FIsGraphNodeHovered);

/**
 * A speech bubble over a node that shows a text (a node's comment, or a comment box's title) and
 * lets the user edit it in place.
 *
 * Shown while the node's comment-bubble flags (visible or pinned) are set and the panel's level of
 * detail allows it: normally above LowDetail; with InvertLODCulling only at LowDetail and below,
 * where the node's own title is unreadable. The flags are read at construction and again only when
 * UpdateBubble is called. The bubble is drawn at a constant on-screen size (IsScalingAllowed is
 * false) above the node's top edge, centred.
 */
class SCommentBubble : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SCommentBubble)
		: _GraphNode(nullptr)
		, _ColorAndOpacity(FLinearColor::White)
		, _AllowPinning(false)
		, _EnableTitleBarBubble(false)
		, _EnableBubbleCtrls(false)
		, _InvertLODCulling(false)
		, _GraphLOD(EGraphRenderingLOD::DefaultDetail)
		{
		}
		/** The node whose bubble flags decide visibility. */
		SLATE_ARGUMENT(UEdGraphNode*, GraphNode)
		/** The text shown. */
		SLATE_ATTRIBUTE(FString, Text)
		/** Called when an edit of the text is committed. */
		SLATE_EVENT(FOnTextCommitted, OnTextCommitted)
		/** Tint of the bubble. */
		SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
		/** Whether the bubble may be pinned. */
		SLATE_ARGUMENT(bool, AllowPinning)
		/** Whether the node's title bar shows a toggle for the bubble. */
		SLATE_ARGUMENT(bool, EnableTitleBarBubble)
		/** Whether the bubble shows its own pin and visibility controls. */
		SLATE_ARGUMENT(bool, EnableBubbleCtrls)
		/** Show at the zoomed-out levels instead of the zoomed-in ones. */
		SLATE_ARGUMENT(bool, InvertLODCulling)
		/** The panel's level of detail. */
		SLATE_ATTRIBUTE(EGraphRenderingLOD::Type, GraphLOD)
		/** Whether the node is hovered. */
		SLATE_EVENT(FIsGraphNodeHovered, IsGraphNodeHovered)
		/** Shown while the text is empty. */
		SLATE_ATTRIBUTE(FText, HintText)
	SLATE_END_ARGS()

	GRAPHEDITOR_API void Construct(const FArguments& InArgs);

	/** Re-reads the node's comment-bubble flags. Called by the node widget when it saw them change. */
	GRAPHEDITOR_API void UpdateBubble();

	/** Reads the comment once per frame while the bubble shows, so measuring and painting it read no text. */
	GRAPHEDITOR_API virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override;

	/** Whether the bubble is shown now (flags as last read, and the level of detail). */
	GRAPHEDITOR_API bool IsBubbleVisible() const;

	/** Offset of the bubble from the top-centre of its node: above the top edge, in on-screen units. */
	GRAPHEDITOR_API FVector2f GetOffset2f() const;

	/** GetOffset2f as doubles. */
	UE_DEPRECATED(5.6, "Use GetOffset2f: Slate positions are represented in floats.")
	GRAPHEDITOR_API FVector2D GetOffset() const;

	/** On-screen size of the bubble; zero while hidden. */
	GRAPHEDITOR_API FVector2f GetSize2f() const;

	/** GetSize2f as doubles. */
	UE_DEPRECATED(5.6, "Use GetSize2f: Slate sizes are represented in floats.")
	GRAPHEDITOR_API FVector2D GetSize() const;

	/** Whether the bubble scales with the panel's zoom: never, so it stays readable. */
	GRAPHEDITOR_API bool IsScalingAllowed() const;

	/** Horizontal offset of the bubble's arrow from its left edge. */
	GRAPHEDITOR_API float GetArrowCenterOffset() const;

	/** The text shown. */
	GRAPHEDITOR_API FText GetCommentText() const;

	/** The tint. */
	GRAPHEDITOR_API FSlateColor GetBubbleColor() const;

#if WITH_HOST_EXTENSIONS
	/** The text colour: near-black on a light bubble, white on a dark one, so the text always reads. */
	GRAPHEDITOR_API FSlateColor GetTextColor() const;
#endif

	/** Sets the node's bubble flags (visible and pinned) and re-reads them. */
	GRAPHEDITOR_API void SetCommentBubbleVisibility(bool bVisible);

	/** Commit handler of the bubble's text block; forwards to OnTextCommitted. */
	GRAPHEDITOR_API void OnCommentTextCommitted(const FText& NewText, ETextCommit::Type CommitInfo);

#if WITH_HOST_EXTENSIONS
	/** The bubble's text block. */
	TSharedPtr<SInlineEditableTextBlock> GetTextBlock() const
	{
		return TextBlock;
	}
#endif

	// SWidget interface
	GRAPHEDITOR_API virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

	/** A left press on the shown bubble is the bubble's: it neither selects under it nor starts a marquee. */
	GRAPHEDITOR_API virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;

	/** A double-click on the shown bubble starts editing its text (unless read-only). */
	GRAPHEDITOR_API virtual FReply OnMouseButtonDoubleClick(const FGeometry& InMyGeometry, const FPointerEvent& InMouseEvent) override;

private:
	EVisibility GetBubbleVisibility() const;

	UEdGraphNode* GraphNode = nullptr;
	TAttribute<FString> CommentAttribute;
	TAttribute<FSlateColor> ColorAndOpacity;
	TAttribute<EGraphRenderingLOD::Type> GraphLOD;
	TAttribute<FText> HintText;
	FOnTextCommitted OnTextCommittedDelegate;
	FIsGraphNodeHovered IsGraphNodeHovered;
	bool bAllowPinning = false;
	bool bEnableTitleBarBubble = false;
	bool bEnableBubbleCtrls = false;
	bool bInvertLODCulling = false;

	/** The node's flags as last read by Construct or UpdateBubble. */
	bool bCachedBubbleVisible = false;
	bool bCachedBubblePinned = false;

	/** The comment as last read, and the text made from it for the text block. */
	/** Reads the comment attribute into CachedComment and, when it changed, CachedCommentText. */
	void RefreshCachedComment() const;

	mutable FString CachedComment;
	mutable FText CachedCommentText;
	mutable bool bCachedCommentValid = false;

	TSharedPtr<SInlineEditableTextBlock> TextBlock;
};
