// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SGraphEditorImpl.h"
#include "SGraphPanel.h"
#include "SGraphNode.h"
#include "EdGraph/EdGraphNode.h"
#include "Framework/Application/SlateApplication.h"
#include "Styling/CoreStyle.h"
#include "Widgets/SOverlay.h"
#include "Widgets/Text/STextBlock.h"

namespace UE::GraphEditorImpl::Private
{
	/** How long the zoom level's name stays after a zoom, then how long it takes to fade out. */
	constexpr double ZoomTextHoldSeconds = 1.0;
	constexpr double ZoomTextFadeSeconds = 0.5;

	/** Room left between the view's edge and a node too large to centre, in panel pixels. */
	constexpr float JumpMarginPixels = 40.0f;

	/**
	 * The graph-space coordinate of the view's near edge that shows a node's extent along one axis:
	 * centred when the node fits in the view with the margin on both sides, else its near edge after
	 * the margin.
	 */
	float ViewEdgeToShow(float NodeStart, float NodeExtent, float ViewExtent, float Margin)
	{
		if (NodeExtent + 2.0f * Margin <= ViewExtent)
		{
			return NodeStart + NodeExtent * 0.5f - ViewExtent * 0.5f;
		}
		return NodeStart - Margin;
	}
}

void SGraphEditorImpl::Construct(const FArguments& InArgs, const FGraphEditorArguments& InEditorArgs)
{
	EdGraphObj = InEditorArgs.GraphToEdit;
	SAssignNew(GraphPanel, SGraphPanel)
		.GraphObj(InEditorArgs.GraphToEdit)
		.IsEditable(InEditorArgs.IsEditable)
		.NodeWidgetFilter(InEditorArgs.NodeWidgetFilter);
	GraphPanel->SelectionManager.OnSelectionChanged = InEditorArgs.OnSelectionChanged;

	// The zoom level's name shows in the top-right corner after each zoom by the user and fades, as in the
	// engine's graph editor; it never takes the pointer from the panel below it.
	ChildSlot
	[
		SNew(SOverlay)
		+ SOverlay::Slot()
		[
			GraphPanel.ToSharedRef()
		]
		+ SOverlay::Slot()
		.HAlign(HAlign_Right)
		.VAlign(VAlign_Top)
		.Padding(FMargin(0.0f, 10.0f, 20.0f, 0.0f))
		[
			SAssignNew(ZoomText, STextBlock)
			.Visibility(this, &SGraphEditorImpl::GetZoomTextVisibility)
			.Text(this, &SGraphEditorImpl::GetZoomText)
			.Font(FCoreStyle::GetDefaultFontStyle(TEXT("Bold"), 16))
			.ColorAndOpacity(this, &SGraphEditorImpl::GetZoomTextColorAndOpacity)
		]
	];
}

FText SGraphEditorImpl::GetZoomText() const
{
	return GraphPanel->GetZoomText();
}

float SGraphEditorImpl::GetZoomTextOpacity() const
{
	using namespace UE::GraphEditorImpl::Private;
	const double ZoomedTime = GraphPanel->GetLastUserZoomTime();
	if (ZoomedTime < 0.0 || !FSlateApplication::IsInitialized())
	{
		return 0.0f;
	}
	const double Elapsed = FSlateApplication::Get().GetCurrentTime() - ZoomedTime;
	const double Fade = FMath::Clamp((Elapsed - ZoomTextHoldSeconds) / ZoomTextFadeSeconds, 0.0, 1.0);
	return float(1.0 - Fade);
}

FSlateColor SGraphEditorImpl::GetZoomTextColorAndOpacity() const
{
	return FLinearColor(1.0f, 1.0f, 1.0f, 0.6f * GetZoomTextOpacity());
}

EVisibility SGraphEditorImpl::GetZoomTextVisibility() const
{
	return GetZoomTextOpacity() > 0.0f ? EVisibility::HitTestInvisible : EVisibility::Collapsed;
}

UE::Slate::FDeprecateVector2DResult SGraphEditorImpl::GetPasteLocation2f() const
{
	return GraphPanel->GetPastePosition();
}

bool SGraphEditorImpl::GetBoundsForSelectedNodes(FSlateRect& Rect, float Padding)
{
	return GraphPanel->GetBoundsForSelectedNodes(Rect, Padding);
}

SGraphPanel* SGraphEditorImpl::GetGraphPanel() const
{
	return GraphPanel.Get();
}

FGraphPanelSelectionSet SGraphEditorImpl::GetSelectedNodes() const
{
	return GraphPanel->SelectionManager.GetSelectedNodes();
}

void SGraphEditorImpl::ClearSelectionSet()
{
	GraphPanel->SelectionManager.ClearSelectionSet();
}

void SGraphEditorImpl::SetNodeSelection(UEdGraphNode* Node, bool bSelect)
{
	GraphPanel->SelectionManager.SetNodeSelection(Node, bSelect);
}

void SGraphEditorImpl::SetViewLocation(const FVector2D& Location, float ZoomAmount)
{
	GraphPanel->SetViewLocation(FVector2f(Location), ZoomAmount);
}

void SGraphEditorImpl::GetViewLocation(FVector2D& OutLocation, float& OutZoomAmount)
{
	OutLocation = FVector2D(GraphPanel->GetViewOffset());
	OutZoomAmount = GraphPanel->GetZoomAmount();
}

void SGraphEditorImpl::JumpToNode(const UEdGraphNode* JumpToMe, bool bRequestRename, bool bSelectNode)
{
	using namespace UE::GraphEditorImpl::Private;
	if (JumpToMe == nullptr || JumpToMe->GetGraph() != EdGraphObj)
	{
		return;
	}
	// The node's extent: what its widget measured, else (a node without a widget yet) its stored size.
	const TSharedPtr<SNodePanel::SNode> Widget = GraphPanel->GetNodeWidgetFromObject(JumpToMe);
	FVector2f NodeSize(static_cast<float>(JumpToMe->NodeWidth), static_cast<float>(JumpToMe->NodeHeight));
	if (Widget.IsValid())
	{
		NodeSize = FVector2f(Widget->GetDesiredSize());
	}
	const float Zoom = GraphPanel->GetZoomAmount();
	const FVector2f ViewSize = GraphPanel->GetPanelSize() / Zoom;
	const float Margin = JumpMarginPixels / Zoom;
	const FVector2f NodePosition(static_cast<float>(JumpToMe->NodePosX), static_cast<float>(JumpToMe->NodePosY));
	const FVector2f ViewTopLeft(
		ViewEdgeToShow(NodePosition.X, NodeSize.X, ViewSize.X, Margin),
		ViewEdgeToShow(NodePosition.Y, NodeSize.Y, ViewSize.Y, Margin));
	GraphPanel->SetViewLocation(ViewTopLeft, Zoom);

	UEdGraphNode* Node = const_cast<UEdGraphNode*>(JumpToMe);
	if (bSelectNode)
	{
		GraphPanel->SelectionManager.ClearSelectionSet();
		GraphPanel->SelectionManager.SetNodeSelection(Node, true);
	}
	if (bRequestRename)
	{
		if (const TSharedPtr<SGraphNode> GraphNode = StaticCastSharedPtr<SGraphNode>(Widget))
		{
			GraphNode->RequestRename();
		}
	}
}

UEdGraphNode* SGraphEditorImpl::GetGraphNodeForMenu()
{
	return GraphPanel->GetGraphNodeForMenu();
}
