// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/** How one replayed sequence of user actions ended. */
struct FRandomEditingResult
{
	bool bPassed = true;

	/** Index (0-based) of the action line after which an invariant broke, or INDEX_NONE at the end checks. */
	int32 FailedLine = INDEX_NONE;

	/** Which invariant broke and how. */
	FString Problem;

	/** Undo steps the sequence made, and undo/redo steps it applied (its own and the final checks). */
	int32 EditsRecorded = 0;
	int32 UndoRedoApplied = 0;
};

/**
 * Random editing sessions: a seed becomes a sequence of action-script lines (hotkey, context and
 * action menus, the toolbar button, typing titles and notes, drags, border resizes and clicks, the
 * Comment Properties toggles, font size and colour picker, undo, redo, save and reopen), which is
 * played line by line through the editor program's script player, so every action takes the real
 * input routing. After each line the run checks, against a model of the undo history kept from the
 * saved text of every open graph:
 *   - a line leaves no transaction open (unless the colour picker, whose edit is one step, is open);
 *   - between two quiet points (no picker, no transaction) at most one step is added, and the graph
 *     text changes exactly when one is;
 *   - undo gives back, byte for byte, the text the model holds for the step before, redo the one after;
 *   - a saved asset reopens to the same text;
 * and at the end that undoing everything gives back every graph's starting text and redoing
 * everything its final text.
 */
namespace RandomEditing
{
	/** The action lines of seed Seed: a few dozen user actions after opening the sample Blueprint graph. */
	TArray<FString> MakeActionLines(uint32 Seed);

	/** Plays the lines in a fresh editor session, writing saved assets into WorkDirectory. */
	FRandomEditingResult PlayAndCheck(const TArray<FString>& Lines, const FString& WorkDirectory);

	/** The shortest sequence found by dropping lines that still breaks an invariant (any invariant). */
	TArray<FString> Minimize(const TArray<FString>& Lines, const FString& WorkDirectory);

	/** The lines as an action script that `scrivlet play` replays. */
	FString ToScript(const TArray<FString>& Lines);
}
