// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

class UEdGraph;

/** What other modules may ask a Blueprint editor, without knowing its implementation. */
class IBlueprintEditor
{
public:
	virtual ~IBlueprintEditor() = default;

	/**
	 * The graph document currently in front in this editor, or null when the editor shows no graph.
	 * Called by toolbar and menu actions at the moment they run.
	 */
	virtual UEdGraph* GetFocusedGraph() const = 0;
};
