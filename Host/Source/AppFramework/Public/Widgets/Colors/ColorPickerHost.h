// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#if !WITH_HOST_EXTENSIONS
#error "A header of the host's own: the engine has no such header, so the plug-in must not include it."
#endif

#include "CoreMinimal.h"
#include "Widgets/Colors/SColorPicker.h"

/**
 * Host: the open colour picker window and what a user does in it. The editor program and tests
 * drive it; OpenColorPicker creates it and closing destroys it (the args and their delegates are
 * released on close, so whatever a handler holds is let go then).
 */
class APPFRAMEWORK_API FColorPickerWindowModel
{
public:
	/** Made by OpenColorPicker. */
	explicit FColorPickerWindowModel(const FColorPickerArgs& InArgs);

	/** The arguments the picker was opened with. */
	const FColorPickerArgs& GetArgs() const { return Args; }

	/** The colour the picker opened with. */
	FLinearColor GetInitialColor() const { return Args.InitialColor; }

	/** The colour currently shown. */
	FLinearColor GetCurrentColor() const { return CurrentColor; }

	/** The picker's window. */
	TSharedRef<SWindow> GetWindow() const { return Window.ToSharedRef(); }

	/** A drag on the wheel or a slider begins (OnInteractivePickBegin). */
	void BeginInteractivePick();

	/**
	 * The user picks a colour (a click, or one step of a drag). It is reported through
	 * OnColorCommitted at once unless bOnlyRefreshOnOk, or bOnlyRefreshOnMouseUp during a drag.
	 * Without alpha editing the initial alpha is kept.
	 */
	void PickColor(const FLinearColor& NewColor);

	/** The drag ends (OnInteractivePickEnd); with bOnlyRefreshOnMouseUp the colour is reported now. */
	void EndInteractivePick();

	/** OK: reports the current colour, then closes. */
	void PressOk();

	/** Cancel: reports the initial colour, calls OnColorPickerCancelled with it, then closes. */
	void PressCancel();

	/** The window's close button: fires OnColorPickerWindowClosed and drops the picker. */
	void CloseWindow();

	/** Whether a drag is in progress. */
	bool IsInteractivePickInProgress() const { return bInteractivePick; }

private:
	void Commit(const FLinearColor& Color);

	FColorPickerArgs Args;
	FLinearColor CurrentColor;
	TSharedPtr<SWindow> Window;
	bool bInteractivePick = false;
};

/** Host: access to the one open colour picker. */
class APPFRAMEWORK_API FColorPickerHost
{
public:
	/** The open picker, or null. Valid until it closes. */
	static FColorPickerWindowModel* GetOpenPicker();

	/** How many pickers were opened since start (diagnostics for tests). */
	static int32 GetOpenedCount();
};
