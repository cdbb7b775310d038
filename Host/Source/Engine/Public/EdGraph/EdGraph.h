// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "Templates/Casts.h"
#include "UObject/ObjectMacros.h"
#include "Templates/SubclassOf.h"
#include "EdGraph.generated.h"

class UEdGraph;
class UEdGraphNode;
class UEdGraphSchema;

/** What changed in a graph; flags combine (an added node that should be selected carries both). */
enum EEdGraphActionType
{
	/** Something changed; listeners should refresh everything. */
	GRAPHACTION_Default = 0,
	/** Nodes were added. */
	GRAPHACTION_AddNode = 0x1 << 0,
	/** The added nodes should become the selection. */
	GRAPHACTION_SelectNode = 0x1 << 1,
	/** Nodes were removed. */
	GRAPHACTION_RemoveNode = 0x1 << 2,
	/** Nodes were edited. */
	GRAPHACTION_EditNode = 0x1 << 3,
};

/** One change of a graph, as its listeners receive it. */
struct FEdGraphEditAction
{
	/** What happened (EEdGraphActionType flags). */
	EEdGraphActionType Action;

	/** The graph that changed. */
	UEdGraph* Graph;

	/** The nodes concerned; empty for GRAPHACTION_Default. */
	TSet<const UEdGraphNode*> Nodes;

	/** Whether a user action caused the change. */
	bool bUserInvoked;

	FEdGraphEditAction()
		: Action(GRAPHACTION_Default)
		, Graph(nullptr)
		, bUserInvoked(false)
	{
	}

	FEdGraphEditAction(EEdGraphActionType InAction, UEdGraph* InGraph, UEdGraphNode* InNode, bool bInUserInvoked)
		: Action(InAction)
		, Graph(InGraph)
		, bUserInvoked(bInUserInvoked)
	{
		if (InNode != nullptr)
		{
			Nodes.Add(InNode);
		}
	}
};

/** Notification sent to a graph's listeners (graph panels) whenever the graph changes. */
DECLARE_MULTICAST_DELEGATE_OneParam(FOnGraphChanged, const FEdGraphEditAction&);

/** An editor graph: a list of nodes and the schema that decides what they may do. */
UCLASS(MinimalAPI)
class UEdGraph : public UObject
{
	GENERATED_BODY()

public:
	UEdGraph(const FObjectInitializer& ObjectInitializer);

	/** The schema class of this graph; its default object answers the schema's questions. */
	UPROPERTY()
	TSubclassOf<UEdGraphSchema> Schema;

	/** The graph's nodes, in the order they were added. */
	UPROPERTY()
	TArray<TObjectPtr<UEdGraphNode>> Nodes;

	/** Whether the user may edit the graph. */
	UPROPERTY()
	uint32 bEditable:1;

	/** Whether the user may delete the graph. */
	UPROPERTY()
	uint32 bAllowDeletion:1;

	/** Whether the user may rename the graph. */
	UPROPERTY()
	uint32 bAllowRenaming:1;

	/** Stable identity of the graph. */
	UPROPERTY()
	FGuid GraphGuid;

	/** The default object of Schema, or null when no schema is set. */
	ENGINE_API const UEdGraphSchema* GetSchema() const;

	/**
	 * Adds a node whose outer is this graph and tells the listeners. Does not call Modify: callers
	 * that change the graph on a user's behalf do so first.
	 * @param bUserAction     whether a user action adds the node
	 * @param bSelectNewNode  whether listeners should make the node the selection
	 */
	ENGINE_API void AddNode(UEdGraphNode* NodeToAdd, bool bUserAction = false, bool bSelectNewNode = true);

	/**
	 * Calls Modify, removes the node, breaks its links (when asked) and tells the listeners.
	 * @return whether the node was in the graph
	 */
	ENGINE_API bool RemoveNode(UEdGraphNode* NodeToRemove, bool bBreakAllLinks = true);

	/** Registers a listener; graph panels listen to rebuild their node widgets. */
	ENGINE_API FDelegateHandle AddOnGraphChangedHandler(const FOnGraphChanged::FDelegate& InHandler);

	/** Unregisters a listener registered with AddOnGraphChangedHandler. */
	ENGINE_API void RemoveOnGraphChangedHandler(FDelegateHandle Handle);

	/** Tells the listeners that anything may have changed. Called after undo and bulk edits. */
	ENGINE_API virtual void NotifyGraphChanged();

	/** Tells the listeners about one change. Called by AddNode and RemoveNode. */
	ENGINE_API virtual void NotifyGraphChanged(const FEdGraphEditAction& Action);

	/** Tells the listeners that one node was edited. */
	ENGINE_API void NotifyNodeChanged(const UEdGraphNode* Node);

	/** Called by the transaction buffer after it restored this graph: the node list may differ, so listeners refresh. */
	ENGINE_API virtual void PostEditUndo() override;

	/** Appends every node of the given class (or a subclass) to OutNodes. */
	template<typename MinRequiredType>
	void GetNodesOfClass(TArray<MinRequiredType*>& OutNodes) const
	{
		for (UEdGraphNode* Node : Nodes)
		{
			if (MinRequiredType* TypedNode = Cast<MinRequiredType>(Node))
			{
				OutNodes.Add(TypedNode);
			}
		}
	}

private:
	/** Listeners; not reflected, not saved, not recorded by transactions. */
	FOnGraphChanged OnGraphChanged;
};
