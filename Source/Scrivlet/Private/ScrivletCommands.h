// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/Commands.h"

class FUICommandInfo;

/**
 * The plug-in's UI commands. The create-note command carries no action of its own: the hotkey
 * pre-processor watches for its chords, so the user can rebind it like any editor command.
 */
class FScrivletCommands : public TCommands<FScrivletCommands>
{
public:
	/** Sets up the "Scrivlet" binding context; called once by TCommands::Register. */
	FScrivletCommands();

	/** Called by TCommands::Register: declares the create-note command with its default chord. */
	virtual void RegisterCommands() override;

	/** Creates a note comment in the focused graph panel; Ctrl+Alt+C by default. */
	TSharedPtr<FUICommandInfo> CreateNoteComment;
};
