// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EdGraph/EdGraph.h"

#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphSchema.h"

// Keeps a graph's list of nodes and tells listeners about changes to it. Adding, removing and
// editing a node, as well as undo, each build an action record and pass it to one broadcast, which
// reaches the handlers registered on the graph. New graphs start out editable, deletable and
// renamable.
UEdGraph::UEdGraph(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bEditable(1)
	, bAllowDeletion(1)
	, bAllowRenaming(1)
{
}

// Schema holds a class, not an instance. The result is that class's shared default object, so
// graphs with the same schema class get the same pointer.
const UEdGraphSchema* UEdGraph::GetSchema() const
{
	if (Schema == nullptr)
	{
		return nullptr;
	}
	return GetDefault<UEdGraphSchema>(Schema);
}

// Does not call Modify(); a caller that wants the addition undoable does so first, as
// FEdGraphSchemaAction_NewNode::PerformAction does.
void UEdGraph::AddNode(UEdGraphNode* NodeToAdd, bool bUserAction, bool bSelectNewNode)
{
	check(NodeToAdd != nullptr);
	// A node lives in exactly one graph, its outer; adding it twice would give panels two widgets for it.
	check(NodeToAdd->GetOuter() == this);
	check(!Nodes.Contains(NodeToAdd));
	Nodes.Add(NodeToAdd);

	const EEdGraphActionType Action = bSelectNewNode ? EEdGraphActionType(GRAPHACTION_AddNode | GRAPHACTION_SelectNode) : GRAPHACTION_AddNode;
	NotifyGraphChanged(FEdGraphEditAction(Action, this, NodeToAdd, bUserAction));
}

bool UEdGraph::RemoveNode(UEdGraphNode* NodeToRemove, bool bBreakAllLinks)
{
	if (NodeToRemove == nullptr)
	{
		return false;
	}
	// Must precede the removal, so that an open undo step records the list with the node still in
	// it.
	Modify();
	const int32 NumRemoved = Nodes.Remove(NodeToRemove);
	if (bBreakAllLinks)
	{
		NodeToRemove->BreakAllNodeLinks();
	}
	NotifyGraphChanged(FEdGraphEditAction(GRAPHACTION_RemoveNode, this, NodeToRemove, false));
	return NumRemoved > 0;
}

FDelegateHandle UEdGraph::AddOnGraphChangedHandler(const FOnGraphChanged::FDelegate& InHandler)
{
	return OnGraphChanged.Add(InHandler);
}

void UEdGraph::RemoveOnGraphChangedHandler(FDelegateHandle Handle)
{
	OnGraphChanged.Remove(Handle);
}

void UEdGraph::NotifyGraphChanged()
{
	NotifyGraphChanged(FEdGraphEditAction(GRAPHACTION_Default, this, nullptr, false));
}

void UEdGraph::NotifyGraphChanged(const FEdGraphEditAction& Action)
{
	OnGraphChanged.Broadcast(Action);
}

void UEdGraph::NotifyNodeChanged(const UEdGraphNode* Node)
{
	FEdGraphEditAction Action(GRAPHACTION_EditNode, this, nullptr, false);
	Action.Nodes.Add(Node);
	NotifyGraphChanged(Action);
}

void UEdGraph::PostEditUndo()
{
	Super::PostEditUndo();
	// An undo can change any part of the graph, so the broadcast names no node.
	NotifyGraphChanged();
}
