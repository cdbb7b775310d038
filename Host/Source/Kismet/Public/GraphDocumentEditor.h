// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#if !WITH_HOST_EXTENSIONS
#error "A header of the host's own: the engine has no such header, so the plug-in must not include it."
#endif

#include "CoreMinimal.h"

class UEdGraph;
class UToolMenu;
class FFindInGraphPanel;
class SGraphEditor;
struct FKey;
struct FToolMenuContext;

/**
 * Host-side base of the asset editors that show graphs (the engine's asset editor toolkit, cut down
 * to what the graph editors need): a list of open graph documents, each shown in its own
 * SGraphEditor, one of them in front, and a toolbar generated from a named tool menu.
 */
class KISMET_API FGraphDocumentEditor : public TSharedFromThis<FGraphDocumentEditor>
{
public:
	FGraphDocumentEditor();
	/** An editor whose toolbar menu and name are fixed: GetToolMenuToolbarName and GetToolkitName return them. */
	FGraphDocumentEditor(const FName& InToolbarMenuName, const FText& InToolkitName);
	virtual ~FGraphDocumentEditor();

	/** Name of the tool menu the toolbar is generated from ("AssetEditor.<Editor>.ToolBar"); an editor made without one overrides this. */
	virtual FName GetToolMenuToolbarName() const;

	/** Short name of the editor, shown in the window's title; an editor made without one overrides this. */
	virtual FText GetToolkitName() const;

	/** Whether this editor shows a details panel for the selected nodes (the material-like one does not). */
	virtual bool HasDetailsPanel() const;

	/**
	 * Opens Graph as a document and brings it to the front; a graph already open is only brought to
	 * the front. Returns the graph editor that shows it.
	 */
	TSharedRef<SGraphEditor> OpenDocument(UEdGraph* Graph);

	/**
	 * Adds Graph as a document shown by a graph editor made elsewhere (the editor program's window
	 * makes it) and brings it to the front; a graph already open is only brought to the front.
	 */
	void AddDocument(UEdGraph* Graph, const TSharedRef<SGraphEditor>& GraphEditor);

	/** Closes the document showing Graph; the next open document (if any) comes to the front. */
	void CloseDocument(const UEdGraph* Graph);

	/** Closes every document. */
	void CloseAllDocuments();

	/** Brings an open document to the front; false when Graph is not open here. */
	bool FocusDocument(const UEdGraph* Graph);

	/** The graph in front, or null when no document is open. */
	UEdGraph* GetFrontGraph() const;

	/** The graph editor in front, or null when no document is open. */
	TSharedPtr<SGraphEditor> GetFrontGraphEditor() const;

	/** Graph editor showing Graph, or null. */
	TSharedPtr<SGraphEditor> FindGraphEditor(const UEdGraph* Graph) const;

	/** Number of open documents. */
	int32 GetNumDocuments() const;

	/**
	 * Generates the toolbar model from the editor's tool menu with this editor's context objects
	 * (a fresh model each call, as the editor regenerates toolbars). Null when the tool-menu system is not running.
	 */
	UToolMenu* GenerateToolbar();

	/** The editor's find panel: Find in Blueprints over the graph in front. */
	FFindInGraphPanel& GetFindPanel() const;

	/**
	 * A key the focused widget left, as the editor's command bindings take it: Ctrl+F opens the find
	 * panel (OpenFindPanel), and Escape closes an open one. Returns whether a binding took the key.
	 */
	bool HandleUnhandledKey(const FKey& Key, bool bControl, bool bAlt, bool bShift);

	/**
	 * A key while the find panel's query box has the keyboard: Enter opens the selected result,
	 * Escape closes the panel, the rest goes to the query box. Returns whether the key was taken.
	 */
	bool HandleFindPanelKey(const FKey& Key, bool bControl, bool bAlt);

	/** Opens the find panel over the graph in front; its query box takes the keyboard from the widgets. */
	void OpenFindPanel();

	/**
	 * Opens a result of the find panel: the graph editor in front jumps to its node, selects it and
	 * takes the keyboard. False when the result or its node is gone.
	 */
	bool OpenFindResult(int32 Index);

	/** Closes the find panel; when its query box had the keyboard, the graph editor in front takes it. */
	void CloseFindPanel();

protected:
	/** Adds this editor's context objects to a toolbar being generated. Called by GenerateToolbar. */
	virtual void InitToolMenuContext(FToolMenuContext& MenuContext);

	/**
	 * Adds the editor's own toolbar entries to its freshly registered toolbar menu. Called by
	 * GenerateToolbar the first time the toolbar is shown. The base adds none.
	 */
	virtual void RegisterToolbarEntries(UToolMenu* ToolbarMenu);

private:
	struct FDocument
	{
		UEdGraph* Graph = nullptr;
		TSharedPtr<SGraphEditor> GraphEditor;
	};

	TArray<FDocument> Documents;
	int32 FrontIndex = INDEX_NONE;

	/** The toolbar menu and the name given at construction, if any. */
	FName ToolbarMenuName;
	FText ToolkitName;

	/** Made with the editor; shared only so the header needs no complete type. */
	TSharedRef<FFindInGraphPanel> FindPanel;
};
