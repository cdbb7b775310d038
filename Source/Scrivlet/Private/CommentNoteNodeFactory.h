// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "EdGraphUtilities.h"

/** Hands graph panels the note-comment widget for note-comment nodes and leaves every other node alone. */
class FCommentNoteNodeFactory : public FGraphPanelNodeFactory
{
public:
	virtual ~FCommentNoteNodeFactory() override;

	/**
	 * Called by a graph panel for each node it shows.
	 * @return an SGraphNodeCommentNote for a note comment (or a subclass), else null so that other
	 *         factories and the default widget get their turn
	 */
	virtual TSharedPtr<SGraphNode> CreateNode(UEdGraphNode* Node) const override;
};
