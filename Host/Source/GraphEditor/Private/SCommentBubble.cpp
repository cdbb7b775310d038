// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SCommentBubble.h"
#include "EdGraph/EdGraphNode.h"
#include "Styling/AppStyle.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Text/SInlineEditableTextBlock.h"

namespace UE::CommentBubble::Private
{
	/** Gap between the bubble's bottom and its node's top edge, in on-screen units. */
	const float BubbleGap = 4.0f;
}

void SCommentBubble::Construct(const FArguments& InArgs)
{
	GraphNode = InArgs._GraphNode;
	CommentAttribute = InArgs._Text;
	OnTextCommittedDelegate = InArgs._OnTextCommitted;
	ColorAndOpacity = InArgs._ColorAndOpacity;
	bAllowPinning = InArgs._AllowPinning;
	bEnableTitleBarBubble = InArgs._EnableTitleBarBubble;
	bEnableBubbleCtrls = InArgs._EnableBubbleCtrls;
	bInvertLODCulling = InArgs._InvertLODCulling;
	GraphLOD = InArgs._GraphLOD;
	IsGraphNodeHovered = InArgs._IsGraphNodeHovered;
	HintText = InArgs._HintText;

	UpdateBubble();

	ChildSlot
	[
		SNew(SBorder)
		.BorderImage(FAppStyle::GetBrush(TEXT("Graph.CommentBubble")))
		.BorderBackgroundColor(this, &SCommentBubble::GetBubbleColor)
		.Padding(FMargin(8.0f, 4.0f, 8.0f, 4.0f))
		.Visibility(this, &SCommentBubble::GetBubbleVisibility)
		[
			SAssignNew(TextBlock, SInlineEditableTextBlock)
			.Text(this, &SCommentBubble::GetCommentText)
			.ColorAndOpacity(this, &SCommentBubble::GetTextColor)
			.OnTextCommitted(this, &SCommentBubble::OnCommentTextCommitted)
		]
	];
}

void SCommentBubble::UpdateBubble()
{
	bCachedBubbleVisible = GraphNode != nullptr && GraphNode->bCommentBubbleVisible;
	bCachedBubblePinned = GraphNode != nullptr && GraphNode->bCommentBubblePinned;
}

bool SCommentBubble::IsBubbleVisible() const
{
	if (!bCachedBubbleVisible && !bCachedBubblePinned)
	{
		return false;
	}
	const EGraphRenderingLOD::Type LOD = GraphLOD.Get();
	// Inverted culling shows the bubble exactly where the node's own title stops being readable.
	return bInvertLODCulling ? LOD <= EGraphRenderingLOD::LowDetail : LOD > EGraphRenderingLOD::LowDetail;
}

EVisibility SCommentBubble::GetBubbleVisibility() const
{
	return IsBubbleVisible() ? EVisibility::Visible : EVisibility::Collapsed;
}

FVector2D SCommentBubble::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	if (!IsBubbleVisible())
	{
		return FVector2D(0.0, 0.0);
	}
	return SCompoundWidget::ComputeDesiredSize(LayoutScaleMultiplier);
}

FVector2f SCommentBubble::GetOffset2f() const
{
	return FVector2f(0.0f, -(GetSize2f().Y + UE::CommentBubble::Private::BubbleGap));
}

FVector2D SCommentBubble::GetOffset() const
{
	return FVector2D(GetOffset2f());
}

FVector2f SCommentBubble::GetSize2f() const
{
	return IsBubbleVisible() ? FVector2f(GetDesiredSize()) : FVector2f::ZeroVector;
}

FVector2D SCommentBubble::GetSize() const
{
	return FVector2D(GetSize2f());
}

bool SCommentBubble::IsScalingAllowed() const
{
	return false;
}

float SCommentBubble::GetArrowCenterOffset() const
{
	return GetSize2f().X * 0.5f;
}

void SCommentBubble::Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime)
{
	SCompoundWidget::Tick(AllottedGeometry, InCurrentTime, InDeltaTime);
	// The comment attribute hands out a copy at every read, so it is read here once a frame (the
	// layout after the tick and the paint see it) rather than at every measure and paint.
	if (IsBubbleVisible())
	{
		RefreshCachedComment();
	}
}

void SCommentBubble::RefreshCachedComment() const
{
	// A new text only when the comment changed.
	const FString& Comment = CommentAttribute.Get();
	if (!bCachedCommentValid || !Comment.Equals(CachedComment, ESearchCase::CaseSensitive))
	{
		CachedComment = Comment;
		CachedCommentText = FText::FromString(Comment);
		bCachedCommentValid = true;
	}
}

FText SCommentBubble::GetCommentText() const
{
	// The text block reads this at every measure and paint; the tick keeps it current.
	if (!bCachedCommentValid)
	{
		RefreshCachedComment();
	}
	return CachedCommentText;
}

FSlateColor SCommentBubble::GetBubbleColor() const
{
	return ColorAndOpacity.Get();
}

FSlateColor SCommentBubble::GetTextColor() const
{
	const FSlateColor Bubble = ColorAndOpacity.Get();
	if (!Bubble.IsColorSpecified())
	{
		return FSlateColor(FLinearColor::White);
	}
	const FLinearColor& Color = Bubble.GetSpecifiedColor();
	// The brush itself is light, the tint decides: black or white, whichever reads at 4.5:1 or better.
	const float Luminance = 0.2126f * Color.R + 0.7152f * Color.G + 0.0722f * Color.B;
	return FSlateColor(Luminance > 0.179f ? FLinearColor::Black : FLinearColor::White);
}

void SCommentBubble::SetCommentBubbleVisibility(bool bVisible)
{
	if (GraphNode != nullptr)
	{
		GraphNode->bCommentBubbleVisible = bVisible;
		GraphNode->bCommentBubblePinned = bVisible;
		GraphNode->OnCommentBubbleToggled(bVisible);
	}
	UpdateBubble();
}

void SCommentBubble::OnCommentTextCommitted(const FText& NewText, ETextCommit::Type CommitInfo)
{
	OnTextCommittedDelegate.ExecuteIfBound(NewText, CommitInfo);
}

FReply SCommentBubble::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (IsBubbleVisible() && MouseEvent.GetEffectingButton() == EKeys::LeftMouseButton)
	{
		return FReply::Handled();
	}
	return FReply::Unhandled();
}

FReply SCommentBubble::OnMouseButtonDoubleClick(const FGeometry& InMyGeometry, const FPointerEvent& InMouseEvent)
{
	if (IsBubbleVisible() && InMouseEvent.GetEffectingButton() == EKeys::LeftMouseButton && TextBlock.IsValid() && !TextBlock->IsReadOnly())
	{
		TextBlock->EnterEditingMode();
		return FReply::Handled();
	}
	return FReply::Unhandled();
}
