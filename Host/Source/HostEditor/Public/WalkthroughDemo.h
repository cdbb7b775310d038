// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/**
 * The built-in walkthrough of `scrivlet demo`: an action script that shows every note-comment
 * feature on the sample graphs, played through the real input routing, with one picture per step
 * and an index.html that shows them in order with their captions.
 */
class HOSTEDITOR_API FWalkthroughDemo
{
public:
	/** The walkthrough as action-script text. */
	static FString GetScript();

	/** Plays the walkthrough, writing pictures, saved assets and index.html into OutputDirectory. Returns the exit code. */
	static int32 Run(const FString& OutputDirectory);
};
