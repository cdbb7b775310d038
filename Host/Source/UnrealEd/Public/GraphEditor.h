// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Layout/SlateRect.h"

class UEdGraph;
class UEdGraphNode;
class UObject;
class SGraphPanel;
class SGraphEditor;
#if WITH_HOST_EXTENSIONS
struct FGraphEditorArguments;
#endif

/** The objects selected in a graph panel. */
typedef TSet<UObject*> FGraphPanelSelectionSet;

/**
 * A graph editor: one graph shown in a graph panel. The widget lives in UnrealEd so that any editor
 * can make one, but its behaviour is implemented by the GraphEditor module, which registers an
 * implementation factory at start-up; every call here forwards to that implementation.
 */
class SGraphEditor : public SCompoundWidget
{
public:
	/** Called with the new selection whenever the panel's selection changes. */
	DECLARE_DELEGATE_OneParam(FOnSelectionChanged, const FGraphPanelSelectionSet&);

#if WITH_HOST_EXTENSIONS
	/** Makes the implementation of a graph editor; registered by the GraphEditor module. */
	DECLARE_DELEGATE_RetVal_OneParam(TSharedRef<SGraphEditor>, FMakeImplementation, const FGraphEditorArguments&);
#endif

	SLATE_BEGIN_ARGS(SGraphEditor)
		: _GraphToEdit(nullptr)
		, _IsEditable(true)
		{
		}
		/** The graph to show and edit. */
		SLATE_ARGUMENT(UEdGraph*, GraphToEdit)
		/** Whether the user may change the graph. */
		SLATE_ATTRIBUTE(bool, IsEditable)
		/** Called when the selection changes. */
		SLATE_EVENT(FOnSelectionChanged, OnSelectionChanged)
#if WITH_HOST_EXTENSIONS
		/** Which nodes the panel makes widgets for (SGraphPanel::SetNodeWidgetFilter); every node when unbound. */
		SLATE_ARGUMENT(TFunction<bool(const UEdGraphNode&)>, NodeWidgetFilter)
#endif
	SLATE_END_ARGS()

	virtual ~SGraphEditor() override;

	/** Builds the editor through the registered implementation (loading the GraphEditor module if needed). */
	void Construct(const FArguments& InArgs);

	/** The open graph editor that shows Graph, or null. The first one opened wins when several show it. */
	static TSharedPtr<SGraphEditor> FindGraphEditorForGraph(const UEdGraph* Graph);

	/** The graph this editor shows: the one it was constructed with. */
	UEdGraph* GetCurrentGraph() const
	{
		return EdGraphObj;
	}

	/** Double-precision form of GetPasteLocation2f. */
	UE_DEPRECATED(5.6, "Slate positions are represented in floats. Please use the function returning FVector2f.")
	virtual FVector2D GetPasteLocation() const;

	/** Where pasted or spawned nodes go, in graph space: the pointer's last position over the panel, else the view's centre. */
	virtual UE::Slate::FDeprecateVector2DResult GetPasteLocation2f() const;

	/**
	 * Fills Rect with the graph-space bounds of the selected nodes grown by Padding on every side.
	 * Returns false, leaving Rect alone, when nothing is selected.
	 */
	virtual bool GetBoundsForSelectedNodes(FSlateRect& Rect, float Padding);

	/** The graph panel inside this editor. */
	virtual SGraphPanel* GetGraphPanel() const;

	/** The selected objects. */
	virtual FGraphPanelSelectionSet GetSelectedNodes() const;

	/** Empties the selection. */
	virtual void ClearSelectionSet();

	/** Selects or deselects one node. */
	virtual void SetNodeSelection(UEdGraphNode* Node, bool bSelect);

	/** Moves the view so that Location (graph space) is the panel's top-left corner, at the zoom level nearest ZoomAmount. */
	virtual void SetViewLocation(const FVector2D& Location, float ZoomAmount);

	/** The graph-space position of the panel's top-left corner and the zoom amount. */
	virtual void GetViewLocation(FVector2D& OutLocation, float& OutZoomAmount);

	/** The node a context menu was last opened on, or null. */
	virtual UEdGraphNode* GetGraphNodeForMenu();

#if WITH_HOST_EXTENSIONS
	/**
	 * Brings a node into view, as a Find in Blueprints result does when the user opens it: the view
	 * keeps its zoom and pans so the node is centred, or, when the node is larger than the view, so its
	 * top-left corner (a comment box's title) shows with a margin. Then selects the node alone (when
	 * bSelectNode) and asks its widget for a rename (when bRequestRename). The engine's graph editor
	 * has a JumpToNode; its declaration was not shown on the reference pages. Nothing happens for a
	 * node of another graph.
	 */
	virtual void JumpToNode(const UEdGraphNode* JumpToMe, bool bRequestRename = false, bool bSelectNode = true);
#endif

#if WITH_HOST_EXTENSIONS
	/** Installs the factory that makes implementations. Called by the GraphEditor module at start-up; unset with an unbound delegate. */
	static void RegisterImplementationFactory(const FMakeImplementation& InFactory);
#endif

protected:
	/** The graph shown, set at construction in the wrapper and in its implementation alike. */
	UEdGraph* EdGraphObj = nullptr;

	/** The implementation this wrapper forwards to; null inside an implementation itself. */
	TSharedPtr<SGraphEditor> Implementation;
};

#if WITH_HOST_EXTENSIONS
/** The construction arguments an implementation is made from (SGraphEditor::FArguments, without the slate plumbing). */
struct FGraphEditorArguments
{
	UEdGraph* GraphToEdit = nullptr;
	TAttribute<bool> IsEditable = true;
	SGraphEditor::FOnSelectionChanged OnSelectionChanged;
	TFunction<bool(const UEdGraphNode&)> NodeWidgetFilter;
};
#endif
