// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SGraphEditorImpl.h"
#include "SGraphPanel.h"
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

UEdGraphNode* SGraphEditorImpl::GetGraphNodeForMenu()
{
	return GraphPanel->GetGraphNodeForMenu();
}
