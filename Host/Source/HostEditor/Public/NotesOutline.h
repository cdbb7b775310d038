// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

class UEdGraph;
class UEdGraphNode;

/** One comment box as the outline sees it: where it is and what it says. */
struct HOSTEDITOR_API FCommentBoxEntry
{
	/** The box's title (its node comment). */
	FString Title;

	/** The note shown in the body; empty for stock comment boxes. */
	FString Note;

	/** "comment" for a stock comment box, "note comment" for a note comment. */
	FString Kind;

	/** Graph-space bounds. */
	int32 Left = 0;
	int32 Top = 0;
	int32 Width = 0;
	int32 Height = 0;
};

/**
 * Turns the comment boxes of a graph into a Markdown outline: each box is a list item with its
 * title and kind, its note below it, and the boxes that lie fully inside it nested under it.
 */
class HOSTEDITOR_API FNotesOutline
{
public:
	/**
	 * The comment boxes of Graph: stock comment nodes and note comments. Note comments are found by
	 * their class name and read through reflection, so this works whether or not the plug-in that
	 * defines them is linked into the caller.
	 */
	static TArray<FCommentBoxEntry> CollectCommentBoxes(const UEdGraph* Graph);

	/** Whether Node is a comment box the outline lists. */
	static bool IsCommentBox(const UEdGraphNode* Node);

	/**
	 * The outline of Boxes under a heading naming AssetName. A box's parent is the smallest other
	 * box that contains it fully (of two boxes with equal bounds, the one listed first is the
	 * parent); siblings are ordered top to bottom, then left to right.
	 */
	static FString Format(const FString& AssetName, const TArray<FCommentBoxEntry>& Boxes);

	/**
	 * The boxes whose title or note holds every word of Query (split at blanks, as the find panel
	 * splits it), in any order and letter case; a word may be in the title and another in the note.
	 * Every box for a blank query. Nested by Format, each box goes under the smallest matching box
	 * that holds it.
	 */
	static TArray<FCommentBoxEntry> FilterByWords(const TArray<FCommentBoxEntry>& Boxes, const FString& Query);

	/**
	 * For each box, the index of its parent by the rule above, or INDEX_NONE. Only boxes that can
	 * contain a box are compared with it, so the cost grows with the number of boxes, not its square.
	 */
	static TArray<int32> FindParents(const TArray<FCommentBoxEntry>& Boxes);
};
