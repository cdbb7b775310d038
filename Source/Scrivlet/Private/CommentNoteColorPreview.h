// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

class UEdGraphNode_CommentNote;

/**
 * The colour the open colour picker shows on its note comment before the pick is kept. The picker
 * is not modal: while it is open the user may edit anything, and each of those edits records the
 * node as it stands. Keeping the picked colours here rather than in the node keeps them out of
 * those records, so closing the picker keeps or drops the colour alone. One picker is open at a
 * time, so there is at most one preview.
 */
class FCommentNoteColorPreview
{
public:
	/** Shows Color on Node until Clear; replaces any preview on another node. */
	static void Set(const UEdGraphNode_CommentNote* Node, const FLinearColor& Color);

	/** Ends the preview on Node, if it has one. */
	static void Clear(const UEdGraphNode_CommentNote* Node);

	/** The colour to show for Node: its preview while the picker is open on it, else its comment colour. */
	static FLinearColor GetShownColor(const UEdGraphNode_CommentNote& Node);
};
