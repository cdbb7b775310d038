// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

class SGraphNode;
class UEdGraph;
class UEdGraphNode;
class UObject;

/**
 * Makes the widget for one kind of graph node. Editor modules register factories with
 * FEdGraphUtilities; graph panels ask every registered factory, newest first, before they fall back
 * to their default node widget.
 */
struct FGraphPanelNodeFactory : public TSharedFromThis<FGraphPanelNodeFactory>
{
	virtual ~FGraphPanelNodeFactory()
	{
	}

	/**
	 * The widget for Node, or null to let the next factory (and finally the panel's default) decide.
	 * Called by a graph panel each time it makes the widget of a node it is about to show.
	 */
	virtual TSharedPtr<SGraphNode> CreateNode(UEdGraphNode* Node) const
	{
		return nullptr;
	}
};

/** Editor-wide registry of the graph-panel node factories. */
class FEdGraphUtilities
{
public:
	/** Adds a factory; it is asked before every factory registered earlier. Called by modules at start-up. */
	UNREALED_API static void RegisterVisualNodeFactory(TSharedPtr<FGraphPanelNodeFactory> NewFactory);

	/** Removes a factory registered before; unknown factories are ignored. Called by modules at shut-down. */
	UNREALED_API static void UnregisterVisualNodeFactory(TSharedPtr<FGraphPanelNodeFactory> OldFactory);

#if WITH_HOST_EXTENSIONS
	/**
	 * Asks the registered factories, newest first, for a widget for Node; the first non-null answer
	 * wins. Null when no factory claims the node. Called by graph panels (host helper).
	 */
	UNREALED_API static TSharedPtr<SGraphNode> CreateVisualNodeFromFactories(UEdGraphNode* Node);

	/** The registered factories in registration order (host helper, for tests). */
	UNREALED_API static const TArray<TSharedPtr<FGraphPanelNodeFactory>>& GetVisualNodeFactories();
#endif

	/**
	 * The nodes among NodesToExport as the engine's clipboard text (objects that are not graph nodes
	 * are left out), in the order of their graph. Called by graph editors to copy the selection.
	 */
	UNREALED_API static void ExportNodesToText(TSet<UObject*> NodesToExport, FString& ExportedText);

	/**
	 * Makes the nodes of clipboard text in DestinationGraph: each node gets a fresh object name in the
	 * graph (the text's names may be taken) and keeps its properties and the links among the imported
	 * nodes; links to nodes outside the text are dropped. The nodes are added to the graph and are
	 * transactional. Does nothing when the text is not clipboard text of graph nodes.
	 */
	UNREALED_API static void ImportNodesFromText(UEdGraph* DestinationGraph, const FString& TextToImport, TSet<UEdGraphNode*>& ImportedNodeSet);

	/** Whether TextToImport holds graph nodes that ImportNodesFromText can make. */
	UNREALED_API static bool CanImportNodesFromText(const UEdGraph* DestinationGraph, const FString& TextToImport);

#if WITH_HOST_EXTENSIONS
	/**
	 * Why the text CanImportNodesFromText checked last does not load: the loader's message with its
	 * line, or empty when it loaded (host helper: the host reads a pasted text once, keeping what the
	 * check loaded for the import that follows, and tells the page why a paste did nothing).
	 */
	UNREALED_API static FString GetLastImportRefusal();
#endif
};
