// Copyright 2026 Scrivlet. All Rights Reserved.

#include "NoteCommentSpawning.h"

#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphSchema.h"
#include "EdGraphNode_CommentNote.h"
#include "GraphEditor.h"
#include "Layout/SlateRect.h"
#include "UObject/Package.h"

#define LOCTEXT_NAMESPACE "Scrivlet"

namespace UE::Scrivlet::Private
{
	/** Room left around the selected nodes when a new box wraps them. */
	constexpr float SelectionMargin = 50.0f;
}

void SpawnNoteCommentInGraph(TWeakObjectPtr<UEdGraph> WeakGraph)
{
	UEdGraph* Graph = WeakGraph.Get();
	if (Graph == nullptr)
	{
		return;
	}

	const TSharedPtr<SGraphEditor> GraphEditor = SGraphEditor::FindGraphEditorForGraph(Graph);
	if (!GraphEditor.IsValid())
	{
		return;
	}

	UEdGraph* CurrentGraph = GraphEditor->GetCurrentGraph();
	if (CurrentGraph == nullptr)
	{
		return;
	}

	FVector2f SpawnLocation = GraphEditor->GetPasteLocation2f();

	// The template is only a pattern for the action; nothing keeps it once this call returns.
	UEdGraphNode_CommentNote* Template = NewObject<UEdGraphNode_CommentNote>(GetTransientPackage());

	FSlateRect SelectionBounds;
	if (GraphEditor->GetBoundsForSelectedNodes(SelectionBounds, UE::Scrivlet::Private::SelectionMargin))
	{
		Template->SetBounds(SelectionBounds);
		// Place the box at its truncated corner so the stored position matches the bounds exactly.
		SpawnLocation = FVector2f(static_cast<float>(Template->NodePosX), static_cast<float>(Template->NodePosY));
	}

	FEdGraphSchemaAction_NewNode Action;
	Action.NodeTemplate = Template;
	Action.PerformAction(CurrentGraph, nullptr, SpawnLocation, true);
}

#undef LOCTEXT_NAMESPACE
