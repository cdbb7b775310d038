// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SGraphEditorImpl.h"
#include "SGraphPanel.h"
#include "EdGraph/EdGraphNode.h"

void SGraphEditorImpl::Construct(const FArguments& InArgs, const FGraphEditorArguments& InEditorArgs)
{
	EdGraphObj = InEditorArgs.GraphToEdit;
	SAssignNew(GraphPanel, SGraphPanel)
		.GraphObj(InEditorArgs.GraphToEdit)
		.IsEditable(InEditorArgs.IsEditable);
	GraphPanel->SelectionManager.OnSelectionChanged = InEditorArgs.OnSelectionChanged;

	ChildSlot
	[
		GraphPanel.ToSharedRef()
	];
}

UEdGraph* SGraphEditorImpl::GetCurrentGraph() const
{
	return EdGraphObj;
}

FVector2f SGraphEditorImpl::GetPasteLocation2f() const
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
