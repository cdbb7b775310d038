// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/**
 * The built-in walkthrough of `scrivlet demo`: an action script that shows every note-comment
 * feature on the sample graphs, played through the real input routing, with one picture per step
 * and an index.html that shows them in order with their captions, grouped by topic.
 *
 * A `# topic: Name` comment line starts a topic: the steps after it are shown under that heading.
 * The view keeps still within a topic: it may move only in a topic's first step or in a step with
 * a `wheel` or `pan` line, and every step must change the picture; a walkthrough that breaks
 * either rule fails, naming the step.
 */
class HOSTEDITOR_API FWalkthroughDemo
{
public:
	/** The walkthrough as action-script text. */
	static FString GetScript();

	/** Plays the walkthrough, writing pictures, saved assets and index.html into OutputDirectory. Returns the exit code. */
	static int32 Run(const FString& OutputDirectory);

	/** Plays the given walkthrough the same way (pictures, index.html and the checks). Returns the exit code. */
	static int32 RunScript(const FString& ScriptText, const FString& OutputDirectory);
};
