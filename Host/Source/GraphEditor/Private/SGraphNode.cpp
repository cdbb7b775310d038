// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SGraphNode.h"
#include "SGraphPanel.h"
#include "SGraphPin.h"
#include "TutorialMetaData.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphPin.h"
#include "ScopedTransaction.h"
#include "Styling/AppStyle.h"
#include "TextAsset/EdGraphNode_Unknown.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/SInlineEditableTextBlock.h"
#include "Widgets/Text/STextBlock.h"

namespace UE::GraphNode::Private
{
	/**
	 * The title band's colour for a node title colour. The engine spills the title colour over a
	 * dark title background and fades it out; the host draws the band flat, at the strength the
	 * spill has behind the title text, so the light title text reads on every colour (white too).
	 */
	FLinearColor TitleBandColor(const FLinearColor& NodeTitleColor)
	{
		constexpr float SpillStrength = 0.3f;
		return FLinearColor(NodeTitleColor.R * SpillStrength, NodeTitleColor.G * SpillStrength, NodeTitleColor.B * SpillStrength, 1.0f);
	}

	/** How the engine's node class of a node the host keeps as read would draw it, or null for other nodes. */
	const FEngineNodeAppearance* FindEngineAppearance(const UEdGraphNode* Node)
	{
		const UEdGraphNode_Unknown* EngineNode = Cast<UEdGraphNode_Unknown>(Node);
		return EngineNode != nullptr ? &EngineNode->GetAppearance() : nullptr;
	}

	/** Whether any pin of Node shows only while the node's advanced pins are expanded. */
	bool HasAdvancedPins(const UEdGraphNode* Node)
	{
		for (const UEdGraphPin* Pin : Node->Pins)
		{
			if (Pin != nullptr && Pin->bAdvancedView && !Pin->bHidden)
			{
				return true;
			}
		}
		return false;
	}

	/**
	 * How many node widgets have a rename pending. Every node in view ticks every frame and a rename
	 * is rare: the tick asks its own flag only while some widget has one, so a frame does not load
	 * that part of every node widget for nothing.
	 */
	int32 NumRenamesPending = 0;
}

SGraphNode::SGraphNode()
	: GraphNode(nullptr)
	, IsEditable(true)
	, ErrorColor(FLinearColor(1.0f, 0.1f, 0.1f, 1.0f))
	, bRenameIsPending(false)
{
}

SGraphNode::~SGraphNode()
{
	CancelRename();
}

void SGraphNode::Construct(const FArguments& InArgs, UEdGraphNode* InNode)
{
	GraphNode = InNode;
	UpdateGraphNode();
}

void SGraphNode::UpdateGraphNode()
{
	InputPins.Empty();
	OutputPins.Empty();
	RemoveSlot(ENodeZone::TopCenter);
	SetupErrorReporting();
	InlineEditableText.Reset();

	const FEngineNodeAppearance* Appearance = UE::GraphNode::Private::FindEngineAppearance(GraphNode);
	TitleColor = UE::GraphNode::Private::TitleBandColor(GraphNode != nullptr ? GraphNode->GetNodeTitleColor() : FLinearColor::White);
	if (Appearance != nullptr && Appearance->bCompact)
	{
		UpdateCompactNode(Appearance->CompactTitle);
		return;
	}

	const FInlineEditableTextBlockStyle* TitleStyle = &FAppStyle::Get().GetWidgetStyle<FInlineEditableTextBlockStyle>(TEXT("Graph.Node.NodeTitleInlineEditableText"));
	TSharedPtr<SBorder> TitleArea;
	TSharedRef<SVerticalBox> Body = SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			SAssignNew(TitleArea, SBorder)
			.BorderImage(FAppStyle::GetBrush(TEXT("Graph.Node.TitleBackground")))
			.BorderBackgroundColor(TitleColor)
			.Padding(FMargin(10.0f, 5.0f, 10.0f, 5.0f))
			[
				SAssignNew(InlineEditableText, SInlineEditableTextBlock)
				.Style(TitleStyle)
				.Text(this, &SGraphNode::GetEditableNodeTitleAsText)
				.IsReadOnly(this, &SGraphNode::IsNameReadOnly)
				.IsSelected(this, &SGraphNode::IsSelectedExclusively)
				.OnTextCommitted(this, &SGraphNode::OnNameTextCommited)
			]
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(1.0f)
		[
			ErrorReporting->AsWidget()
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 3.0f, 0.0f, 3.0f))
		[
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.HAlign(HAlign_Left)
			[
				SAssignNew(LeftNodeBox, SVerticalBox)
			]
			+ SHorizontalBox::Slot()
			.FillWidth(1.0f)
			.HAlign(HAlign_Right)
			[
				SAssignNew(RightNodeBox, SVerticalBox)
			]
		];
	if (GraphNode != nullptr && GraphNode->AdvancedPinDisplay != ENodeAdvancedPins::NoPins && UE::GraphNode::Private::HasAdvancedPins(GraphNode))
	{
		// The expander under the pins shows or collapses the advanced ones, as the engine's arrow does.
		Body->AddSlot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 2.0f))
		[
			SNew(SButton)
			.HAlign(HAlign_Center)
			.ContentPadding(FMargin(4.0f, 0.0f))
			.IsFocusable(false)
			.OnClicked(this, &SGraphNode::OnAdvancedViewClicked)
			[
				SNew(STextBlock)
				.Text(this, &SGraphNode::GetAdvancedViewArrowText)
				.TextStyle(&FAppStyle::Get().GetWidgetStyle<FTextBlockStyle>(TEXT("NormalText")))
			]
		];
	}

	GetOrAddSlot(ENodeZone::Center)
		.HAlign(HAlign_Fill)
		.VAlign(VAlign_Fill)
	[
		SNew(SBorder)
		.BorderImage(FAppStyle::GetBrush(TEXT("Graph.Node.Body")))
		.Padding(0.0f)
		[
			Body
		]
	];

	CreatePinWidgets();
	DefaultTitleArea = TitleArea;
	DefaultBodyBrush = FAppStyle::GetBrush(TEXT("Graph.Node.Body"));
	DefaultTitleBrush = FAppStyle::GetBrush(TEXT("Graph.Node.TitleBackground"));
	bMeasuredAtFullDetail = false;
	bHasCustomPrepass = true;
}

void SGraphNode::UpdateCompactNode(const FString& CompactTitle)
{
	// Operators and variable getters: no title bar, the pins either side of the operator's symbol.
	FTextBlockStyle SymbolStyle = FAppStyle::Get().GetWidgetStyle<FTextBlockStyle>(TEXT("Graph.Node.NodeTitle"));
	SymbolStyle.SetFont(FSlateFontInfo(FName(TEXT("Bold")), 20.0f));
	SymbolStyle.SetColorAndOpacity(FLinearColor(1.0f, 1.0f, 1.0f, 0.5f));
	GetOrAddSlot(ENodeZone::Center)
		.HAlign(HAlign_Fill)
		.VAlign(VAlign_Fill)
	[
		SNew(SBorder)
		.BorderImage(FAppStyle::GetBrush(TEXT("Graph.Node.Body")))
		.Padding(FMargin(0.0f, 4.0f))
		[
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Center)
			[
				SAssignNew(LeftNodeBox, SVerticalBox)
			]
			+ SHorizontalBox::Slot()
			.FillWidth(1.0f)
			.HAlign(HAlign_Center)
			.VAlign(VAlign_Center)
			.Padding(FMargin(CompactTitle.IsEmpty() ? 0.0f : 10.0f, 0.0f))
			[
				SNew(STextBlock)
				.Text(FText::FromString(CompactTitle))
				.TextStyle(&SymbolStyle)
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Center)
			[
				SAssignNew(RightNodeBox, SVerticalBox)
			]
		]
	];
	CreatePinWidgets();
	if (!CompactTitle.IsEmpty())
	{
		// An operator's pins are read from its symbol, not their names.
		for (const TSharedRef<SGraphPin>& Pin : InputPins)
		{
			Pin->SetShowLabel(false);
		}
		for (const TSharedRef<SGraphPin>& Pin : OutputPins)
		{
			Pin->SetShowLabel(false);
		}
	}
	DefaultTitleArea.Reset();
	DefaultBodyBrush = FAppStyle::GetBrush(TEXT("Graph.Node.Body"));
	DefaultTitleBrush = nullptr;
	bMeasuredAtFullDetail = false;
	bHasCustomPrepass = true;
}

FReply SGraphNode::OnAdvancedViewClicked()
{
	if (GraphNode != nullptr && GraphNode->AdvancedPinDisplay != ENodeAdvancedPins::NoPins)
	{
		// Kept on the node, so the node is saved with its advanced pins as the user left them.
		GraphNode->Modify();
		GraphNode->AdvancedPinDisplay = GraphNode->AdvancedPinDisplay == ENodeAdvancedPins::Shown ? ENodeAdvancedPins::Hidden : ENodeAdvancedPins::Shown;
	}
	return FReply::Handled();
}

FText SGraphNode::GetAdvancedViewArrowText() const
{
	// Asked at every frame: the two arrows are made once, not a text per frame.
	static const FText Collapse = FText::FromString(TEXT("\u25B2"));
	static const FText Expand = FText::FromString(TEXT("\u25BC"));
	const bool bShown = GraphNode != nullptr && GraphNode->AdvancedPinDisplay == ENodeAdvancedPins::Shown;
	return bShown ? Collapse : Expand;
}

EVisibility SGraphNode::GetAdvancedPinVisibility() const
{
	return GraphNode != nullptr && GraphNode->AdvancedPinDisplay == ENodeAdvancedPins::Hidden ? EVisibility::Collapsed : EVisibility::Visible;
}

bool SGraphNode::IsDrawnAtLowestDetail() const
{
	return DefaultTitleArea.IsValid() && bMeasuredAtFullDetail && GetCurrentLOD() == EGraphRenderingLOD::LowestDetail;
}

bool SGraphNode::CustomPrepass(float LayoutScaleMultiplier)
{
	bKeepDesiredSize = IsDrawnAtLowestDetail();
	if (bKeepDesiredSize)
	{
		// The children keep their last sizes, so the node keeps its size at every level of detail.
		return false;
	}
	bMeasuredAtFullDetail = DefaultTitleArea.IsValid();
	return true;
}

void SGraphNode::CacheDesiredSize(float InLayoutScaleMultiplier)
{
	if (!bKeepDesiredSize)
	{
		SNode::CacheDesiredSize(InLayoutScaleMultiplier);
		if (DefaultTitleArea.IsValid())
		{
			LowestDetailTitleHeight = static_cast<float>(DefaultTitleArea->GetDesiredSize().Y);
		}
	}
	// The flag speaks for the prepass that set it only; a later call measures.
	bKeepDesiredSize = false;
}

void SGraphNode::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	if (!IsDrawnAtLowestDetail())
	{
		SNode::OnArrangeChildren(AllottedGeometry, ArrangedChildren);
	}
}

int32 SGraphNode::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	if (!IsDrawnAtLowestDetail())
	{
		LastFullDetailPaintGeometry = AllottedGeometry;
		bPaintedAtFullDetail = true;
		return SNode::OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
	}
	// Zoomed out this far a title is a few pixels high and pins are specks: the body and its title
	// band tell the nodes apart, and drawing only those keeps a whole large graph in view cheap.
	const FSlateBrush* BodyBrush = DefaultBodyBrush;
	const FSlateBrush* TitleBrush = DefaultTitleBrush;
	const FVector2f NodeSize = FVector2f(AllottedGeometry.GetLocalSize());
	const float TitleHeight = FMath::Min(NodeSize.Y, LowestDetailTitleHeight);
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), BodyBrush, ESlateDrawEffect::None, BodyBrush->GetTint(InWidgetStyle));
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId + 1, AllottedGeometry.ToPaintGeometry(FVector2f(NodeSize.X, TitleHeight), FSlateLayoutTransform()), TitleBrush, ESlateDrawEffect::None, TitleColor);
	return LayerId + 1;
}

void SGraphNode::CreatePinWidgets()
{
	if (GraphNode == nullptr)
	{
		return;
	}
	// Pure nodes run when their value is asked for: the engine draws them without execution pins.
	static const FName ExecCategory(TEXT("exec"));
	const FEngineNodeAppearance* Appearance = UE::GraphNode::Private::FindEngineAppearance(GraphNode);
	const bool bPure = Appearance != nullptr && Appearance->bPure;
	for (UEdGraphPin* Pin : GraphNode->Pins)
	{
		if (Pin == nullptr || Pin->bHidden || (bPure && Pin->PinType.PinCategory == ExecCategory))
		{
			continue;
		}
		TSharedRef<SGraphPin> PinWidget = SNew(SGraphPin, Pin);
		if (Pin->bAdvancedView)
		{
			PinWidget->SetVisibility(TAttribute<EVisibility>(this, &SGraphNode::GetAdvancedPinVisibility));
		}
		const bool bInput = Pin->Direction == EGPD_Input;
		(bInput ? InputPins : OutputPins).Add(PinWidget);
		TSharedPtr<SVerticalBox> Box = bInput ? LeftNodeBox : RightNodeBox;
		if (Box.IsValid())
		{
			Box->AddSlot()
			.AutoHeight()
			.HAlign(bInput ? HAlign_Left : HAlign_Right)
			[
				PinWidget
			];
		}
	}
}

void SGraphNode::SetOwner(const TSharedRef<SGraphPanel>& OwnerPanel)
{
	check(!OwnerGraphPanelPtr.IsValid());
	OwnerGraphPanelPtr = OwnerPanel;
	OwnerGraphPanelRaw = &OwnerPanel.Get();
	SetParentPanel(OwnerPanel);
}

TSharedPtr<SGraphPanel> SGraphNode::GetOwnerPanel() const
{
	return OwnerGraphPanelPtr.Pin();
}

UEdGraphNode* SGraphNode::GetNodeObj() const
{
	return GraphNode;
}

FString SGraphNode::GetEditableNodeTitle() const
{
	return GraphNode != nullptr ? GraphNode->GetNodeTitle(ENodeTitleType::EditableTitle).ToString() : FString();
}

FText SGraphNode::GetEditableNodeTitleAsText() const
{
	// The title block reads this at every measure and paint; the node's own title text is passed
	// on as it is (nodes keep theirs), rather than rebuilt from its string each time.
	return GraphNode != nullptr ? GraphNode->GetNodeTitle(ENodeTitleType::EditableTitle) : FText::GetEmpty();
}

void SGraphNode::OnNameTextCommited(const FText& InText, ETextCommit::Type CommitInfo)
{
	if (GraphNode == nullptr)
	{
		return;
	}
	const FString NewName = InText.ToString();
	if (!NewName.Equals(GetEditableNodeTitle(), ESearchCase::CaseSensitive))
	{
		const FScopedTransaction Transaction(NSLOCTEXT("GraphEditor", "RenameNodeTransaction", "Rename Node"));
		GraphNode->Modify();
		GraphNode->OnRenameNode(NewName);
	}
	RefreshErrorInfo();
}

bool SGraphNode::IsNameReadOnly() const
{
	return !IsNodeEditable() || GraphNode == nullptr || !GraphNode->GetCanRenameNode();
}

bool SGraphNode::IsNodeEditable() const
{
	const TSharedPtr<SGraphPanel> Panel = GetOwnerPanel();
	const bool bPanelEditable = !Panel.IsValid() || Panel->IsGraphEditable();
	return IsEditable.Get() && bPanelEditable;
}

void SGraphNode::SetIsEditable(TAttribute<bool> InIsEditable)
{
	IsEditable = MoveTemp(InIsEditable);
}

bool SGraphNode::IsSelectedExclusively() const
{
	const TSharedPtr<SGraphPanel> Panel = GetOwnerPanel();
	if (!Panel.IsValid() || GraphNode == nullptr)
	{
		return false;
	}
	const FGraphPanelSelectionSet& Selected = Panel->SelectionManager.GetSelectedNodes();
	return Selected.Num() == 1 && Selected.Contains(GraphNode);
}

void SGraphNode::RequestRename()
{
	if (GraphNode != nullptr && GraphNode->GetCanRenameNode() && !bRenameIsPending)
	{
		bRenameIsPending = true;
		++UE::GraphNode::Private::NumRenamesPending;
	}
}

void SGraphNode::ApplyRename()
{
	if (!bRenameIsPending)
	{
		return;
	}
	CancelRename();
	if (InlineEditableText.IsValid() && !IsNameReadOnly())
	{
		InlineEditableText->EnterEditingMode();
	}
}

void SGraphNode::CancelRename()
{
	if (bRenameIsPending)
	{
		bRenameIsPending = false;
		--UE::GraphNode::Private::NumRenamesPending;
	}
}

bool SGraphNode::IsRenamePending() const
{
	return bRenameIsPending;
}

void SGraphNode::RequestRenameOnSpawn()
{
	RequestRename();
}

void SGraphNode::SetupErrorReporting()
{
	// A fresh display each build: the previous one belongs to the tree being replaced.
	TSharedRef<SErrorText> ErrorText = SNew(SErrorText);
	ErrorReporting = ErrorText;
	UpdateErrorInfo();
	ErrorReporting->SetError(ErrorMsg);
}

void SGraphNode::UpdateErrorInfo()
{
	ErrorMsg = GraphNode != nullptr ? GraphNode->ErrorMsg : FString();
}

void SGraphNode::RefreshErrorInfo()
{
	UpdateErrorInfo();
	if (ErrorReporting.IsValid())
	{
		ErrorReporting->SetError(ErrorMsg);
	}
}

EGraphRenderingLOD::Type SGraphNode::GetCurrentLOD() const
{
	// Asked many times a frame by every node and bubble in view: a check that the panel is still
	// alive, without taking a reference to it.
	return OwnerGraphPanelPtr.IsValid() ? OwnerGraphPanelRaw->GetCurrentLOD() : EGraphRenderingLOD::DefaultDetail;
}

FSlateRect SGraphNode::GetTitleRect() const
{
	const FVector2f Position = GetPosition2f();
	const FVector2f NodeSize = FVector2f(GetDesiredSize());
	const float TitleHeight = InlineEditableText.IsValid() ? float(InlineEditableText->GetDesiredSize().Y) + 10.0f : NodeSize.Y;
	return FSlateRect(Position.X, Position.Y, Position.X + NodeSize.X, Position.Y + FMath::Min(TitleHeight, NodeSize.Y));
}

void SGraphNode::PopulateMetaTag(FGraphNodeMetaData* TagMeta) const
{
	if (TagMeta == nullptr || GraphNode == nullptr)
	{
		return;
	}
	const UObject* Outermost = GraphNode->GetOutermostObject();
	const FString OuterName = Outermost != nullptr ? Outermost->GetFullName() : FString();
	TagMeta->Tag = FName(*FString::Printf(TEXT("GraphNode_%s_%s"), *OuterName, *GraphNode->NodeGuid.ToString(EGuidFormats::Digits)));
	TagMeta->OuterName = OuterName;
	TagMeta->GUID = GraphNode->NodeGuid;
	TagMeta->FriendlyName = FString::Printf(TEXT("%s in %s"), *GraphNode->GetNodeTitle(ENodeTitleType::FullTitle).ToString(), *OuterName);
}

FSlateColor SGraphNode::GetCommentColor() const
{
	return FSlateColor(FLinearColor::White);
}

void SGraphNode::PlaySpawnEffect()
{
	// The host does not animate: the curves are set up so that subclasses can read them, and their
	// values stay at the start.
}

void SGraphNode::GetPins(TArray<TSharedRef<SGraphPin>>& OutPins) const
{
	OutPins.Append(InputPins);
	OutPins.Append(OutputPins);
}

TSharedPtr<SGraphPin> SGraphNode::FindWidgetForPin(const UEdGraphPin* Pin) const
{
	for (const TSharedRef<SGraphPin>& PinWidget : InputPins)
	{
		if (PinWidget->GetPinObj() == Pin)
		{
			return PinWidget;
		}
	}
	for (const TSharedRef<SGraphPin>& PinWidget : OutputPins)
	{
		if (PinWidget->GetPinObj() == Pin)
		{
			return PinWidget;
		}
	}
	return nullptr;
}

void SGraphNode::MoveTo(const FVector2f& NewPosition, FNodeSet& NodeFilter, bool bMarkDirty)
{
	const TWeakPtr<SNodePanel::SNode> Self = StaticCastSharedRef<SNodePanel::SNode>(AsShared());
	if (NodeFilter.Contains(Self) || GraphNode == nullptr)
	{
		return;
	}
	NodeFilter.Add(Self);
	GraphNode->Modify(bMarkDirty);
	// Graph positions are whole units; the float position truncates toward zero.
	GraphNode->NodePosX = int32(NewPosition.X);
	GraphNode->NodePosY = int32(NewPosition.Y);
}

FVector2f SGraphNode::GetPosition2f() const
{
	return GraphNode != nullptr ? FVector2f(float(GraphNode->NodePosX), float(GraphNode->NodePosY)) : FVector2f::ZeroVector;
}

FString SGraphNode::GetNodeComment() const
{
	return GraphNode != nullptr ? GraphNode->NodeComment : FString();
}

UObject* SGraphNode::GetObjectBeingDisplayed() const
{
	return GraphNode;
}

const FSlateBrush* SGraphNode::GetShadowBrush(bool bSelected) const
{
	// Asked for every node in view at every paint: each widget looks its two brushes up once.
	const FSlateBrush*& Brush = ShadowBrushes[bSelected ? 1 : 0];
	if (Brush == nullptr)
	{
		Brush = FAppStyle::GetBrush(bSelected ? TEXT("Graph.Node.ShadowSelected") : TEXT("Graph.Node.Shadow"));
	}
	return Brush;
}

void SGraphNode::Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime)
{
	SNode::Tick(AllottedGeometry, InCurrentTime, InDeltaTime);
	if (UE::GraphNode::Private::NumRenamesPending > 0 && bRenameIsPending)
	{
		ApplyRename();
	}
}

FReply SGraphNode::OnMouseButtonDoubleClick(const FGeometry& InMyGeometry, const FPointerEvent& InMouseEvent)
{
	return FReply::Unhandled();
}

bool SGraphNode::SupportsKeyboardFocus() const
{
	return true;
}
