// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Templates/Function.h"

class FBlueprintEditor;
class FEditorApplication;
class FGenericGraphEditor;
class FGraphDocumentEditor;
class FMaterialEditor;
class SGraphEditor;
class SGraphPanel;
class UEdGraph;
class UEdGraphNode;

/**
 * The asset editors and the documents they show: loading graph assets from files or text, showing
 * each in the asset editor for its schema, which of them is in front, and saving.
 */
class FEditorDocuments
{
public:
	/** Given a panel laid out at the opening view, which nodes get a widget (see FGraphEditorHarness::OpenGraphWithSomeNodes). */
	using FChooseNodeWidgets = TFunction<TFunction<bool(const UEdGraphNode&)>(SGraphPanel& Panel)>;

	explicit FEditorDocuments(FEditorApplication& InApplication);

	/** Makes the asset editors (a Blueprint editor, a material editor, a graph editor); after the application started. */
	void CreateEditors();

	/** Closes every document, so the plug-in's widgets go; the editors stay until ReleaseEditors. */
	void CloseAllDocuments();

	/**
	 * Drops the asset editors, the undo history and the graphs loaded here, so that no object of the
	 * plug-in's classes outlives its library. After CloseAllDocuments and the window closing.
	 */
	void ReleaseEditors();

	/** Loads a graph asset from a file, kept alive until ReleaseEditors. Null with OutError on refusal. */
	UEdGraph* LoadGraph(const FString& Path, FString& OutError);

	/** Loads a graph asset from text named Name. Null with OutError (the loader's message with its line) on refusal. */
	UEdGraph* LoadGraphText(const FString& Text, const FString& Name, FString& OutError);

	/**
	 * Shows a loaded graph in the asset editor for its schema, in front, at the view origin and zoom 1.
	 * With ChooseNodes bound, the panel holds widgets only for the nodes it picks.
	 */
	void ShowGraph(UEdGraph* Graph, const FString& Path, const FChooseNodeWidgets& ChooseNodes);

	/** Closes the document in front (the graph stays loaded); the one shown before it comes to the front. */
	void CloseFront();

	/**
	 * Loads a graph to take the front graph's place: the front graph's name is moved aside first, so
	 * the new graph gets the name its text or file gives (the loader numbers a name that is taken),
	 * and is given back when the load is refused. Load is LoadGraph or LoadGraphText.
	 */
	UEdGraph* LoadReplacement(TFunctionRef<UEdGraph*()> Load);

	/**
	 * Closes Graph's document and frees the graph: no longer rooted, its objects collected. The undo
	 * history must not reference it (reset it first). Graph must not be the one in front.
	 */
	void ReleaseGraph(UEdGraph* Graph);

	/** The graph in front, its graph editor, its asset editor and the path it was opened from (null or empty when none). */
	UEdGraph* GetGraph() const;
	TSharedPtr<SGraphEditor> GetGraphEditor() const;
	TSharedPtr<FGraphDocumentEditor> GetAssetEditor() const;
	FString GetAssetPath() const;

	/** The graph panel in front, or null. */
	SGraphPanel* GetPanel() const;

	/** The graph in front as asset text, or empty when none is open. */
	FString SaveGraphToText() const;

	/** Saves the graph in front (to its own path when Path is empty). */
	bool SaveGraph(const FString& Path, FString& OutError) const;

private:
	struct FOpenGraph
	{
		UEdGraph* Graph = nullptr;
		FString Path;
		TSharedPtr<FGraphDocumentEditor> Editor;
		TSharedPtr<SGraphEditor> GraphEditor;
	};

	const FOpenGraph* GetFront() const;

	/** Roots a graph this session loaded and makes it editable under undo. */
	void KeepLoaded(UEdGraph* Graph);

	FEditorApplication& Application;

	TSharedPtr<FBlueprintEditor> BlueprintEditor;
	TSharedPtr<FMaterialEditor> MaterialEditor;
	TSharedPtr<FGenericGraphEditor> GenericGraphEditor;

	TArray<FOpenGraph> OpenGraphs;
	int32 FrontIndex = INDEX_NONE;

	/** Graphs loaded by this session, rooted so garbage collection keeps them while the session runs. */
	TArray<UEdGraph*> LoadedGraphs;
};
