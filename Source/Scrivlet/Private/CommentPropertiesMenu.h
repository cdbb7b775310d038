// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UEdGraphNode_CommentNote;
class UToolMenu;

/**
 * Fills the "Comment Properties" submenu of one note comment: colour, font size and the three
 * options, each edit one undo step. Lets graph editors without a details panel edit the node.
 * Called by the tool-menu system each time the submenu opens.
 * @param Menu		the submenu being built
 * @param WeakNode	the note comment the context menu was opened on; every handler resolves it again
 */
void BuildCommentPropertiesMenu(UToolMenu* Menu, TWeakObjectPtr<UEdGraphNode_CommentNote> WeakNode);
