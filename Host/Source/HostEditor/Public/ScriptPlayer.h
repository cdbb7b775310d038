// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "ActionScript.h"
#include "Templates/Function.h"

class FEditorSession;

/** How a script run ended. */
struct HOSTEDITOR_API FScriptRunResult
{
	bool bSucceeded = true;

	/** Line of the step that failed (0 when none did). */
	int32 FailedLine = 0;

	/** What went wrong, or what was found instead of what was expected. */
	FString Message;

	/** Number of steps that ran to completion. */
	int32 StepsRun = 0;
};

/**
 * Plays a parsed action script on an editor session: each action goes through the application's
 * input routing (pointer and key events, typed characters) or through the generated menu and
 * toolbar models the way a click on them does; each expectation compares what the editor holds.
 */
class HOSTEDITOR_API FScriptPlayer
{
public:
	explicit FScriptPlayer(FEditorSession& InSession);

	/** Folder that relative asset paths of `open` are resolved against (the script's folder). */
	void SetBaseDirectory(const FString& InDirectory);

	/** Folder that relative paths of `snapshot` and `save FILE` are written to. */
	void SetOutputDirectory(const FString& InDirectory);

	/** Called when a `step "Caption"` line is reached, before the step's actions run. */
	TFunction<void(const FScriptStep& Step)> OnCaption;

	/** Called by Run before each line that is not a `step` line runs. */
	TFunction<void(const FScriptStep& Step)> OnBeforeAction;

	/** Plays every step in order and stops at the first failure. */
	FScriptRunResult Run(const FActionScript& Script);

	/** Plays one step; false with OutError when it failed. */
	bool RunStep(const FScriptStep& Step, FString& OutError);

	/** Resolves a path of an `open` line. */
	FString ResolveInputPath(const FString& Path) const;

	/** Resolves a path of a `snapshot` or `save` line. */
	FString ResolveOutputPath(const FString& Path) const;

private:
	bool RunExpect(const FScriptStep& Step, FString& OutError);

	FEditorSession& Session;
	FString BaseDirectory;
	FString OutputDirectory;
	FString CurrentCaption;
};
