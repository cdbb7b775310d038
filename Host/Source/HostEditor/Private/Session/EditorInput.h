// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "ActionScript.h"
#include "Templates/Function.h"

class FEditorApplication;
class FEditorDocuments;
class FEditorMenus;
class FEditorTargets;
class FFindInGraphPanel;
class FGraphEditorHarness;
struct FKey;

/**
 * What a user does with the mouse and the keyboard, and the Edit menu's undo and redo. Every action
 * goes through the application's input routing and ends with a frame.
 */
class FEditorInput
{
public:
	FEditorInput(FEditorApplication& InApplication, FEditorDocuments& InDocuments, FEditorMenus& InMenus, FEditorTargets& InTargets);

	/** Press and release of a mouse button at a window position (right button for context menus). */
	void Click(const FVector2f& AbsolutePosition, bool bRightButton, const FScriptModifiers& Modifiers);

	/** Two clicks at one place, the second reported as a double-click. */
	void DoubleClick(const FVector2f& AbsolutePosition, const FScriptModifiers& Modifiers);

	/** Press at From, moves in steps to To, release, with the modifiers held throughout. */
	void Drag(const FVector2f& From, const FVector2f& To, const FScriptModifiers& Modifiers);

	/** Presses the left button at a window position, holding the modifiers until Release. */
	void Press(const FVector2f& AbsolutePosition, const FScriptModifiers& Modifiers);

	/** Moves the pointer to a window position in a few steps (with the button held after Press, a drag). */
	void MoveTo(const FVector2f& AbsolutePosition);

	/** Releases the left button where the pointer is, then the modifiers Press held. False when no button is pressed. */
	bool Release();

	/** Notches wheel events at a window position (positive zooms in), one zoom level each, about the pointer. */
	void Wheel(const FVector2f& AbsolutePosition, int32 Notches, const FScriptModifiers& Modifiers);

	/** Pans the view as a right-drag by (DX, DY) window pixels from the panel's centre does. */
	void Pan(const FVector2f& PixelDelta);

	/**
	 * A key chord: modifier downs, key down, key up, modifier ups. False with OutError when the key name
	 * is unknown or when nothing took the key (no input pre-processor and not the focused widget).
	 */
	bool PressKey(const FString& KeyName, const FScriptModifiers& Modifiers, FString& OutError);

	/** Types text into the focused widget, one character event each ('\n' is Shift+Enter). */
	void TypeText(const FString& Text);

	/** The find panel of the asset editor in front, or null without an asset editor. */
	FFindInGraphPanel* GetFindPanel() const;

	/**
	 * A key for the find panel's query box, when it has the keyboard (it takes it before the
	 * application's routing, as the focused widget would). Returns whether it took the key.
	 */
	bool HandleFindKey(const FKey& Key, const FScriptModifiers& Modifiers);

	/** Characters typed while the query box has the keyboard; false (nothing typed) when it does not. */
	bool TypeIntoFind(const FString& Text);

	/** A key no widget took, for the asset editor's bindings (Ctrl+F, Escape over the find panel). */
	bool HandleUnhandledKey(const FKey& Key, const FScriptModifiers& Modifiers);

	/** The pointer went down outside the find panel: its query box lets go of the keyboard. */
	void ReleaseFindKeyboard();

	/**
	 * `find "words"`: Ctrl+F through the input routing, then the query box emptied and Words typed into
	 * it one character at a time. False with OutError when Ctrl+F opened no find panel.
	 */
	bool Find(const FString& Words, FString& OutError);

	/** Undo and redo as the editor's Edit menu does. False when there is nothing to undo/redo. */
	bool Undo();
	bool Redo();

	/** Descriptions of the undo steps, oldest first, up to the current point. */
	TArray<FString> GetUndoHistory() const;

	/** Description of the step Redo would apply, or empty. */
	FString GetNextRedo() const;

private:
	/** A click, double-click or drag: closes popups, holds Modifiers for Action, then runs its frame. */
	void RunPointerAction(const FScriptModifiers& Modifiers, TFunctionRef<void(FGraphEditorHarness&)> Action);

	FEditorApplication& Application;
	FEditorDocuments& Documents;
	FEditorMenus& Menus;
	FEditorTargets& Targets;

	/** Whether a script's press holds the left button until its release. */
	bool bButtonHeld = false;
};
