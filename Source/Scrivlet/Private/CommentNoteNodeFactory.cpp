// Copyright 2026 Scrivlet. All Rights Reserved.

#include "CommentNoteNodeFactory.h"

#include "EdGraphNode_CommentNote.h"
#include "SGraphNodeCommentNote.h"

#define LOCTEXT_NAMESPACE "Scrivlet"

FCommentNoteNodeFactory::~FCommentNoteNodeFactory()
{
}

TSharedPtr<SGraphNode> FCommentNoteNodeFactory::CreateNode(UEdGraphNode* Node) const
{
	if (UEdGraphNode_CommentNote* NoteNode = Cast<UEdGraphNode_CommentNote>(Node))
	{
		return SNew(SGraphNodeCommentNote, NoteNode);
	}
	return nullptr;
}

#undef LOCTEXT_NAMESPACE
