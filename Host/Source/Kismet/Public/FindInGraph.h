// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#if !WITH_HOST_EXTENSIONS
#error "A header of the host's own: the engine has no such header, so the plug-in must not include it."
#endif

#include "CoreMinimal.h"
#include "Delegates/IDelegateInstance.h"
#include "UObject/WeakObjectPtrTemplates.h"

class SGraphEditor;
class UEdGraph;
class UTransBuffer;
struct FKey;
class UEdGraphNode;
struct FSearchTagDataPair;

/** One node a search found: the row the find panel lists for it. */
struct KISMET_API FFindInGraphResult
{
	/** The node's GUID, as its search data gives it: what opening the result finds the node by. */
	FGuid NodeGuid;

	/** The node's full title (a comment box's title). */
	FString Title;

	/** The key of the value that matched best (the one holding the most words of the query, the first of equals). */
	FString Key;

	/** That value around its first match, on one line. */
	FString Snippet;
};

/**
 * Host: the search of the engine's Find in Blueprints over one graph, the part a graph's nodes meet.
 * Each search asks every node of the graph for its search data (UEdGraphNode::AddSearchMetaDataInfo)
 * at that moment, so what it finds is always the graph as it is now. A node is found when each word
 * of the query, in any order and any letter case, is in one of its values; the GUID entry is what a
 * result finds its node by, and is not searched.
 */
class KISMET_API FFindInGraph
{
public:
	/** The words of a query: its runs of characters between blanks (spaces, tabs, line breaks). */
	static TArray<FString> SplitQuery(const FString& Query);

	/** The nodes of Graph whose search data holds every word of Query, in the graph's node order; none for a blank query. */
	static TArray<FFindInGraphResult> Search(const UEdGraph& Graph, const FString& Query);

	/** The result for one node, when its search data Pairs holds every word of Words. */
	static TOptional<FFindInGraphResult> MatchNode(const UEdGraphNode& Node, const TArray<FSearchTagDataPair>& Pairs, const TArray<FString>& Words);

	/** The node of Graph with that GUID, or null when the graph has none (the node was deleted). */
	static UEdGraphNode* FindNode(const UEdGraph& Graph, const FGuid& NodeGuid);

	/**
	 * Value cut to at most MaxChars around the match at MatchStart, with line breaks and tabs as
	 * spaces and "..." where it was cut, so a row shows where the word is in a long note.
	 */
	static FString MakeSnippet(const FString& Value, int32 MatchStart, int32 MatchLength, int32 MaxChars = 60);
};

/**
 * Host: the find panel of an asset editor (the engine's Find in Blueprints tab, cut down to one
 * graph): opened with Ctrl+F, a query box that searches as it is typed into, the list of results
 * with one of them selected, and opening a result (Enter or a double-click), which jumps to its node
 * in the graph editor in front. The results are searched again whenever the query, the graph or the
 * undo history (an edit, an undo, a redo) changed since they were last read.
 */
class KISMET_API FFindInGraphPanel
{
public:
	FFindInGraphPanel();
	~FFindInGraphPanel();
	FFindInGraphPanel(const FFindInGraphPanel&) = delete;
	FFindInGraphPanel& operator=(const FFindInGraphPanel&) = delete;

	/** Opens the panel over Graph with its query box focused, keeping the last query; Graph may be null. */
	void Open(UEdGraph* Graph);

	/** Closes the panel; the query is kept for the next Open. */
	void Close();

	/** Whether the panel is shown. */
	bool IsOpen() const { return bOpen; }

	/** Whether the query box has the keyboard (set by Open, cleared by a click elsewhere). */
	bool HasKeyboardFocus() const { return bOpen && bHasKeyboardFocus; }

	/** Gives the keyboard to the query box or takes it away (a click on the panel, or in the graph). */
	void SetKeyboardFocus(bool bFocus);

	/** Searches InGraph from now on (the asset editor brought another graph to the front); the query and the keyboard stay. */
	void FollowGraph(UEdGraph* InGraph);

	/** The graph searched, or null. */
	UEdGraph* GetGraph() const { return Graph.Get(); }

	/** Searches the graph for Query; the first result becomes the selected one. */
	void SetQuery(const FString& InQuery);

	/** The query as typed. */
	const FString& GetQuery() const { return Query; }

	/** The results for the query, searched again first when something changed since the last read. */
	const TArray<FFindInGraphResult>& GetResults();

	/** Index of the selected result, or INDEX_NONE without results. */
	int32 GetSelectedIndex();

	/** Selects a result (clamped to the list). */
	void SelectResult(int32 Index);

	/**
	 * Opens a result: the graph editor in front shows its node, selected (SGraphEditor::JumpToNode).
	 * False when there is no such result, no graph editor, or its node is gone.
	 */
	bool OpenResult(int32 Index, SGraphEditor* GraphEditor);

	/**
	 * A key pressed in the query box: BackSpace takes the last character off (Ctrl+BackSpace all),
	 * Up and Down move the selection, and other keys without Control or Alt are taken because they
	 * type (their characters come through HandleCharacter). Enter and Escape are the asset editor's
	 * (FGraphDocumentEditor::HandleFindPanelKey). Returns whether the query box took the key.
	 */
	bool HandleKey(const FKey& Key, bool bControl, bool bAlt);

	/** A character typed into the query box (printable characters only). Returns whether it was used. */
	bool HandleCharacter(TCHAR Character);

private:
	/** Listens to Graph (and the undo history) for changes that make the results stale. */
	void Listen(UEdGraph* InGraph);
	void StopListening();

	bool bOpen = false;
	bool bHasKeyboardFocus = false;
	bool bStale = true;
	FString Query;
	TArray<FFindInGraphResult> Results;
	int32 SelectedIndex = INDEX_NONE;

	TWeakObjectPtr<UEdGraph> Graph;
	TWeakObjectPtr<UEdGraph> ListenedGraph;
	TWeakObjectPtr<UTransBuffer> ListenedHistory;
	FDelegateHandle GraphChangedHandle;
	FDelegateHandle HistoryChangedHandle;
};
