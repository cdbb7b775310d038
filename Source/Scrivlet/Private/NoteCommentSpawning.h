// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UEdGraph;

/**
 * Creates a note comment in the graph shown by a graph editor: around the editor's selection with
 * a margin of 50 graph units, or at its paste location with the default size when nothing is
 * selected. Does nothing when the graph is gone or no graph editor shows it.
 * Called by the hotkey, the graph context-menu entry and the Blueprint toolbar button.
 * @param WeakGraph	the target graph; weak because a menu may outlive it
 */
void SpawnNoteCommentInGraph(TWeakObjectPtr<UEdGraph> WeakGraph);
