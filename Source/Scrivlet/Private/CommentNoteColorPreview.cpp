// Copyright 2026 Scrivlet. All Rights Reserved.

#include "CommentNoteColorPreview.h"

#include "EdGraphNode_CommentNote.h"
#include "UObject/WeakObjectPtrTemplates.h"

namespace UE::Scrivlet::Private
{
	/** The node the picker is open on, and the colour last picked. */
	struct FColorPreviewState
	{
		TWeakObjectPtr<const UEdGraphNode_CommentNote> Node;
		FLinearColor Color = FLinearColor::White;
	};

	FColorPreviewState& GetPreviewState()
	{
		static FColorPreviewState State;
		return State;
	}
}

void FCommentNoteColorPreview::Set(const UEdGraphNode_CommentNote* Node, const FLinearColor& Color)
{
	UE::Scrivlet::Private::FColorPreviewState& State = UE::Scrivlet::Private::GetPreviewState();
	State.Node = Node;
	State.Color = Color;
}

void FCommentNoteColorPreview::Clear(const UEdGraphNode_CommentNote* Node)
{
	UE::Scrivlet::Private::FColorPreviewState& State = UE::Scrivlet::Private::GetPreviewState();
	if (State.Node.Get() == Node)
	{
		State.Node.Reset();
	}
}

FLinearColor FCommentNoteColorPreview::GetShownColor(const UEdGraphNode_CommentNote& Node)
{
	const UE::Scrivlet::Private::FColorPreviewState& State = UE::Scrivlet::Private::GetPreviewState();
	return State.Node.Get() == &Node ? State.Color : Node.CommentColor;
}
