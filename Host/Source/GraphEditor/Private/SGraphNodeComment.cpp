// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SGraphNodeComment.h"
#include "EdGraphNode_Comment.h"
#include "Framework/Application/SlateApplication.h"
#include "SCommentBubble.h"
#include "SGraphPanel.h"
#include "Styling/AppStyle.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/SInlineEditableTextBlock.h"

SGraphNodeComment::SGraphNodeComment()
	: bIsSelected(false)
	, bCachedBubbleVisibility(false)
{
}

void SGraphNodeComment::Construct(const FArguments& InArgs, UEdGraphNode_Comment* InNode)
{
	GraphNode = InNode;
	UserSize = FVector2f(float(InNode->NodeWidth), float(InNode->NodeHeight));
	bCachedBubbleVisibility = InNode->bCommentBubbleVisible;
	UpdateGraphNode();
}

void SGraphNodeComment::UpdateGraphNode()
{
	InputPins.Empty();
	OutputPins.Empty();
	SetupErrorReporting();

	const UEdGraphNode_Comment* CommentNode = CastChecked<UEdGraphNode_Comment>(GraphNode);
	CommentStyle = FAppStyle::Get().GetWidgetStyle<FInlineEditableTextBlockStyle>(TEXT("Graph.CommentBlock.TitleInlineEditableText"));
	// The title takes the box's font size, both shown and while editing.
	FSlateFontInfo TitleFont = CommentStyle.TextStyle.Font;
	TitleFont.Size = float(CommentNode->FontSize);
	CommentStyle.TextStyle.SetFont(TitleFont);
	FSlateFontInfo EditFont = CommentStyle.EditableTextBoxStyle.TextStyle.Font;
	EditFont.Size = float(CommentNode->FontSize);
	CommentStyle.EditableTextBoxStyle.SetFont(EditFont);

	GetOrAddSlot(ENodeZone::Center)
		.HAlign(HAlign_Fill)
		.VAlign(VAlign_Fill)
	[
		SNew(SBorder)
		.BorderImage(FAppStyle::GetBrush(TEXT("Graph.Node.Comment.Background")))
		.BorderBackgroundColor(this, &SGraphNodeComment::GetCommentBodyColor)
		.Padding(3.0f)
		[
			SNew(SVerticalBox)
			+ SVerticalBox::Slot()
			.AutoHeight()
			.HAlign(HAlign_Fill)
			.VAlign(VAlign_Top)
			[
				SAssignNew(TitleBar, SBorder)
				.BorderImage(FAppStyle::GetBrush(TEXT("Graph.Node.TitleBackground")))
				.BorderBackgroundColor(this, &SGraphNodeComment::GetCommentTitleBarColor)
				.Padding(FMargin(10.0f, 5.0f, 5.0f, 3.0f))
				[
					SAssignNew(InlineEditableText, SInlineEditableTextBlock)
					.Style(&CommentStyle)
					.Text(this, &SGraphNodeComment::GetCommentTitleAsText)
					.OnTextCommitted(this, &SGraphNodeComment::OnCommentTitleCommitted)
					.IsReadOnly(this, &SGraphNodeComment::IsNameReadOnly)
					.IsSelected(this, &SGraphNodeComment::IsSelectedExclusively)
					.ColorAndOpacity(this, &SGraphNodeComment::GetCommentTitleTextColor)
					.WrapTextAt(this, &SGraphNodeComment::GetCommentTitleWrapWidth)
				]
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(1.0f)
			[
				ErrorReporting->AsWidget()
			]
		]
	];

	SAssignNew(CommentBubble, SCommentBubble)
		.GraphNode(GraphNode)
		.Text(this, &SGraphNodeComment::GetNodeComment)
		.OnTextCommitted(this, &SGraphNodeComment::OnCommentTitleCommitted)
		.ColorAndOpacity(this, &SGraphNodeComment::GetCommentTitleBarColor)
		.AllowPinning(true)
		.EnableTitleBarBubble(false)
		.EnableBubbleCtrls(false)
		.InvertLODCulling(true)
		.GraphLOD(this, &SGraphNodeComment::GetCurrentLOD);

	GetOrAddSlot(ENodeZone::TopCenter)
		.SlotOffset2f(TAttribute<FVector2f>(CommentBubble.Get(), &SCommentBubble::GetOffset2f))
		.SlotSize2f(TAttribute<FVector2f>(CommentBubble.Get(), &SCommentBubble::GetSize2f))
		.AllowScaling(TAttribute<bool>(CommentBubble.Get(), &SCommentBubble::IsScalingAllowed))
		.VAlign(VAlign_Top)
	[
		CommentBubble.ToSharedRef()
	];
}

FVector2D SGraphNodeComment::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	return FVector2D(UserSize);
}

float SGraphNodeComment::GetTitleBarHeight() const
{
	return TitleBar.IsValid() ? float(TitleBar->GetDesiredSize().Y) : 0.0f;
}

bool SGraphNodeComment::CanBeSelected(const FVector2f& LocalPosition) const
{
	return FindMouseZone(LocalPosition) == CRWZ_TitleBar;
}

FVector2f SGraphNodeComment::GetDesiredSizeForMarquee2f() const
{
	return FVector2f(UserSize.X, GetTitleBarHeight());
}

FSlateRect SGraphNodeComment::GetTitleRect() const
{
	const FVector2f Position = GetPosition2f();
	const FVector2f Size = TitleBar.IsValid() ? FVector2f(TitleBar->GetDesiredSize()) : FVector2f(GetDesiredSize());
	return FSlateRect(Position.X, Position.Y, Position.X + Size.X, Position.Y + Size.Y);
}

FSlateColor SGraphNodeComment::GetCommentColor() const
{
	return FSlateColor(CastChecked<UEdGraphNode_Comment>(GraphNode)->CommentColor);
}

FSlateColor SGraphNodeComment::GetCommentBodyColor() const
{
	return FSlateColor(CastChecked<UEdGraphNode_Comment>(GraphNode)->CommentColor);
}

FSlateColor SGraphNodeComment::GetCommentTitleTextColor() const
{
	// Black on light title bars, white on dark ones: whichever reads better (at least 4.5:1) on the bar.
	const FLinearColor Bar = GetCommentTitleBarColor().GetSpecifiedColor();
	const float Luminance = 0.2126f * Bar.R + 0.7152f * Bar.G + 0.0722f * Bar.B;
	return FSlateColor(Luminance > 0.179f ? FLinearColor::Black : FLinearColor::White);
}

float SGraphNodeComment::GetCommentTitleWrapWidth() const
{
	// The title wraps inside the box, as the editor's comment titles do, less the title bar's padding.
	return FMath::Max(UserSize.X - 18.0f, 1.0f);
}

FSlateColor SGraphNodeComment::GetCommentTitleBarColor() const
{
	const FLinearColor Color = CastChecked<UEdGraphNode_Comment>(GraphNode)->CommentColor * 0.6f;
	return FSlateColor(FLinearColor(Color.R, Color.G, Color.B, 1.0f));
}

const FSlateBrush* SGraphNodeComment::GetShadowBrush(bool bSelected) const
{
	HandleSelection(bSelected);
	// Asked at every paint: the names are made once.
	static const FName ShadowSelectedName(TEXT("Graph.Node.ShadowSelected"));
	static const FName ShadowName(TEXT("Graph.Node.Shadow"));
	return FAppStyle::GetBrush(bSelected ? ShadowSelectedName : ShadowName);
}

void SGraphNodeComment::GetOverlayBrushes(bool bSelected, const FVector2f& WidgetSize, TArray<FOverlayBrushInfo>& Brushes) const
{
	HandleSelection(bSelected);
	static const FName HandleName(TEXT("Graph.Node.Comment.Handle"));
	const FSlateBrush* Handle = FAppStyle::GetBrush(HandleName);
	FOverlayBrushInfo Info(Handle);
	const FVector2f HandleSize = Handle->GetImageSize();
	Info.OverlayOffset = WidgetSize - HandleSize - FVector2f(3.0f, 3.0f);
	Brushes.Add(Info);
}

int32 SGraphNodeComment::GetSortDepth() const
{
	return CastChecked<UEdGraphNode_Comment>(GraphNode)->CommentDepth;
}

bool SGraphNodeComment::IsNodeUnderComment(const TSharedRef<SGraphNode>& NodeWidget) const
{
	const FVector2f BoxPosition = GetPosition2f();
	const FVector2f BoxSize = FVector2f(GetDesiredSize());
	const FVector2f NodePosition = NodeWidget->GetPosition2f();
	const FVector2f NodeSize = FVector2f(NodeWidget->GetDesiredSize());
	return BoxPosition.X <= NodePosition.X && BoxPosition.X + BoxSize.X >= NodePosition.X + NodeSize.X
		&& BoxPosition.Y <= NodePosition.Y && BoxPosition.Y + BoxSize.Y >= NodePosition.Y + NodeSize.Y;
}

void SGraphNodeComment::HandleSelection(bool bSelected, bool bUpdateNodesUnderComment) const
{
	const FVector2f Size = FVector2f(GetDesiredSize());
	if (Size.X == 0.0f && Size.Y == 0.0f)
	{
		return;
	}
	const TSharedPtr<SGraphPanel> Panel = GetOwnerPanel();
	if (((!bIsSelected && bSelected) || bUpdateNodesUnderComment) && Panel.IsValid())
	{
		UEdGraphNode_Comment* CommentNode = CastChecked<UEdGraphNode_Comment>(GraphNode);
		CommentNode->ClearNodesUnderComment();
		FChildren* PanelChildren = Panel->GetManagedChildren();
		for (int32 Index = 0; Index < PanelChildren->Num(); ++Index)
		{
			const TSharedRef<SGraphNode> Child = StaticCastSharedRef<SGraphNode>(PanelChildren->GetChildAt(Index));
			UObject* Object = Child->GetObjectBeingDisplayed();
			if (Object != GraphNode && IsNodeUnderComment(Child))
			{
				CommentNode->AddNodeUnderComment(Object);
			}
		}
	}
	bIsSelected = bSelected;
}

void SGraphNodeComment::MoveTo(const FVector2f& NewPosition, FNodeSet& NodeFilter, bool bMarkDirty)
{
	const FVector2f Offset = NewPosition - GetPosition2f();
	SGraphNode::MoveTo(NewPosition, NodeFilter, bMarkDirty);

	UEdGraphNode_Comment* CommentNode = CastChecked<UEdGraphNode_Comment>(GraphNode);
	if (CommentNode->MoveMode != ECommentBoxMode::GroupMovement || FSlateApplication::Get().GetModifierKeys().IsShiftDown())
	{
		return;
	}
	const TSharedPtr<SGraphPanel> Panel = GetOwnerPanel();
	if (!Panel.IsValid())
	{
		return;
	}
	for (UObject* Object : CommentNode->GetNodesUnderComment())
	{
		UEdGraphNode* Node = Cast<UEdGraphNode>(Object);
		if (Node == nullptr || Panel->SelectionManager.IsNodeSelected(Node))
		{
			continue;
		}
		const TWeakPtr<SNodePanel::SNode> NodeWidget = Node->DEPRECATED_NodeWidget;
		if (NodeFilter.Contains(NodeWidget))
		{
			continue;
		}
		NodeFilter.Add(NodeWidget);
		Node->Modify(bMarkDirty);
		Node->NodePosX = int32(float(Node->NodePosX) + Offset.X);
		Node->NodePosY = int32(float(Node->NodePosY) + Offset.Y);
	}
}

void SGraphNodeComment::EndUserInteraction() const
{
	const FVector2f Size = FVector2f(GetDesiredSize());
	const TSharedPtr<SGraphPanel> Panel = GetOwnerPanel();
	if ((Size.X == 0.0f && Size.Y == 0.0f) || !Panel.IsValid())
	{
		return;
	}
	const FVector2f Position = GetPosition2f();
	const FSlateRect Box(Position.X, Position.Y, Position.X + Size.X, Position.Y + Size.Y);
	FChildren* PanelChildren = Panel->GetManagedChildren();
	for (int32 Index = 0; Index < PanelChildren->Num(); ++Index)
	{
		const TSharedRef<SWidget> Child = PanelChildren->GetChildAt(Index);
		const SNodePanel::SNode& ChildNode = static_cast<const SNodePanel::SNode&>(Child.Get());
		const UObject* Object = ChildNode.GetObjectBeingDisplayed();
		if (Object == nullptr || !Object->IsA<UEdGraphNode_Comment>())
		{
			continue;
		}
		const FVector2f ChildPosition = ChildNode.GetPosition2f();
		const FVector2f ChildSize = FVector2f(ChildNode.GetDesiredSize());
		const FSlateRect ChildBox(ChildPosition.X, ChildPosition.Y, ChildPosition.X + ChildSize.X, ChildPosition.Y + ChildSize.Y);
		if (FSlateRect::DoRectanglesIntersect(Box, ChildBox))
		{
			// Found by the node's class alone and trusted to be a stock comment widget, as the editor
			// does; a widget of another type here is undefined behaviour.
			const SGraphNodeComment& CommentWidget = static_cast<const SGraphNodeComment&>(ChildNode);
			CommentWidget.HandleSelection(CommentWidget.bIsSelected, true);
		}
	}
}

FReply SGraphNodeComment::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	const bool bWasResizing = bUserIsDragging;
	const FReply Reply = SGraphNodeResizable::OnMouseButtonUp(MyGeometry, MouseEvent);
	if (bWasResizing && !bUserIsDragging)
	{
		HandleSelection(bIsSelected, true);
	}
	return Reply;
}

void SGraphNodeComment::Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime)
{
	SGraphNodeResizable::Tick(AllottedGeometry, InCurrentTime, InDeltaTime);
	const bool bBubbleVisible = GraphNode->bCommentBubbleVisible;
	if (bBubbleVisible != bCachedBubbleVisibility && CommentBubble.IsValid())
	{
		bCachedBubbleVisibility = bBubbleVisible;
		CommentBubble->UpdateBubble();
	}
}

FText SGraphNodeComment::GetCommentTitleAsText() const
{
	// The title block reads this at every measure and paint; comparing with the field copies nothing.
	if (GraphNode == nullptr)
	{
		return FText::GetEmpty();
	}
	if (!bCachedCommentTitleValid || !GraphNode->NodeComment.Equals(CachedCommentTitle, ESearchCase::CaseSensitive))
	{
		CachedCommentTitle = GraphNode->NodeComment;
		CachedCommentTitleText = GraphNode->GetNodeTitle(ENodeTitleType::EditableTitle);
		bCachedCommentTitleValid = true;
	}
	return CachedCommentTitleText;
}

FReply SGraphNodeComment::OnMouseButtonDoubleClick(const FGeometry& InMyGeometry, const FPointerEvent& InMouseEvent)
{
	const FVector2f LocalPosition = FVector2f(InMyGeometry.AbsoluteToLocal(FVector2f(InMouseEvent.GetScreenSpacePosition())));
	if (FindMouseZone(LocalPosition) == CRWZ_TitleBar && IsNodeEditable())
	{
		RequestRename();
		return FReply::Handled();
	}
	return FReply::Unhandled();
}

void SGraphNodeComment::RequestRenameOnSpawn()
{
	RequestRename();
	ApplyRename();
}

bool SGraphNodeComment::IsNameReadOnly() const
{
	return !IsNodeEditable() || SGraphNodeResizable::IsNameReadOnly();
}

void SGraphNodeComment::OnCommentTitleCommitted(const FText& NewText, ETextCommit::Type CommitInfo)
{
	OnNameTextCommited(NewText, CommitInfo);
}
