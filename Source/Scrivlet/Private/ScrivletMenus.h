// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/**
 * Adds the "Comment Notes" section to the base graph-schema node context menu, from which every
 * graph editor's node context menu derives. Called once by the tool-menu start-up callback.
 */
void RegisterGraphContextMenu();

/**
 * Adds the "Note Comment" button to the Blueprint editor's toolbar under the owner "Scrivlet".
 * Called once by the tool-menu start-up callback, after RegisterGraphContextMenu.
 */
void RegisterBlueprintToolbar();

/**
 * Removes what the two functions above added, if the tool-menu system is still there.
 * Called by module shut-down.
 */
void UnregisterScrivletMenus();
