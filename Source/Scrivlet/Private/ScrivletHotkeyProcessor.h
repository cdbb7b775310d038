// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Framework/Application/IInputProcessor.h"
#include "Framework/Commands/InputChord.h"

class FUICommandInfo;

/**
 * Sees every key press before any widget does. When the press matches one of the create-note
 * command's current chords and keyboard focus lies inside a graph panel, it creates a note comment
 * in that panel's graph and consumes the press; everything else passes through untouched.
 */
class FScrivletHotkeyProcessor : public IInputProcessor
{
public:
	/** Reads the command's chords in force and follows every later change of them. */
	FScrivletHotkeyProcessor();

	virtual ~FScrivletHotkeyProcessor() override;

	//~ Begin IInputProcessor Interface
	/** Called by the application every frame; the processor keeps no state, so there is nothing to do. */
	virtual void Tick(const float DeltaTime, FSlateApplication& SlateApp, TSharedRef<ICursor> Cursor) override;

	/**
	 * Called by the application for every key press before any widget sees it.
	 * @return true when the press made a note comment in the focused graph panel, which consumes it
	 */
	virtual bool HandleKeyDownEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent) override;

	/** Called by the application for every other kind of input before any widget sees it; never consumes it. */
	virtual bool HandleKeyUpEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent) override;
	virtual bool HandleAnalogInputEvent(FSlateApplication& SlateApp, const FAnalogInputEvent& InAnalogInputEvent) override;
	virtual bool HandleMouseMoveEvent(FSlateApplication& SlateApp, const FPointerEvent& MouseEvent) override;
	virtual bool HandleMouseButtonDownEvent(FSlateApplication& SlateApp, const FPointerEvent& MouseEvent) override;
	virtual bool HandleMouseButtonUpEvent(FSlateApplication& SlateApp, const FPointerEvent& MouseEvent) override;
	virtual bool HandleMouseButtonDoubleClickEvent(FSlateApplication& SlateApp, const FPointerEvent& MouseEvent) override;
	virtual bool HandleMouseWheelOrGestureEvent(FSlateApplication& SlateApp, const FPointerEvent& InWheelEvent, const FPointerEvent* InGestureEvent) override;
	virtual bool HandleMotionDetectedEvent(FSlateApplication& SlateApp, const FMotionEvent& MotionEvent) override;

	/** The name under which the application lists this processor. */
	virtual const TCHAR* GetDebugName() const override;
	//~ End IInputProcessor Interface

private:
	/** Copies the create-note command's chords in force; empty chords when the command set is gone. */
	void RefreshActiveChords();

	/** Called by the input binding manager after any command's chord in force changed. */
	void OnUserDefinedChordChanged(const FUICommandInfo& CommandInfo);

	/**
	 * The rest of a key press whose key is one of the copied chords' keys: the modifiers, then the
	 * focused panel. Kept out of HandleKeyDownEvent so that the common miss needs no stack frame.
	 * @return true when the press made a note comment in the focused graph panel
	 */
	bool HandleChordKeyDown(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent);

	/** The command's primary and secondary chords as last read; compared with every key press. */
	FInputChord ActiveChords[2];

	/** Identifies the chord-change registration so the destructor can withdraw it. */
	FDelegateHandle ChordChangedHandle;
};
