// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Framework/SlateDelegates.h"
#include "Widgets/SWindow.h"

class SWidget;

/** Reports that the user cancelled the picker, with the colour it was opened with. */
DECLARE_DELEGATE_OneParam(FOnColorPickerCancelled, FLinearColor);

/** How to open the colour picker and whom it tells what the user does. */
struct APPFRAMEWORK_API FColorPickerArgs
{
	/** Defaults: non-modal, no alpha editing, colours reported as they change, opens on white. */
	FColorPickerArgs();

	/** Opens on InInitialColor and reports colours to InOnColorCommitted. */
	FColorPickerArgs(FLinearColor InInitialColor, FOnLinearColorValueChanged InOnColorCommitted);

	/** Whether the picker blocks the editor until closed (the host always opens it non-modal). */
	bool bIsModal;

	/** Widget the picker window belongs to, or null. */
	TSharedPtr<SWidget> ParentWidget;

	/** Whether the alpha channel can be edited; when not, reported colours keep the initial alpha. */
	bool bUseAlpha;

	/** Whether colours are reported only when a drag ends instead of while it goes on. */
	bool bOnlyRefreshOnMouseUp;

	/** Whether colours are reported only when the user presses OK. */
	bool bOnlyRefreshOnOk;

	/** Whether channel values are clamped to 0..1. */
	bool bClampValue;

	/** Whether the advanced section starts expanded. */
	bool bExpandAdvancedSection;

	/** Whether the picker opens as a menu window. */
	bool bOpenAsMenu;

	/** The colour the picker opens with. */
	FLinearColor InitialColor;

	/** A colour picked: while the user picks (subject to the refresh flags), on OK, and the initial colour on cancel. */
	FOnLinearColorValueChanged OnColorCommitted;

	/** The user cancelled; called with the initial colour after it was reported through OnColorCommitted. */
	FOnColorPickerCancelled OnColorPickerCancelled;

	/** The picker window closed (after OK, cancel, the window's close button, or another picker opening). */
	FOnWindowClosed OnColorPickerWindowClosed;

	/** A drag on the colour wheel or a slider began. */
	FSimpleDelegate OnInteractivePickBegin;

	/** A drag on the colour wheel or a slider ended. */
	FSimpleDelegate OnInteractivePickEnd;

	/** The picker window opened. */
	FSimpleDelegate OnColorPickerWindowOpened;
};

/**
 * Opens the colour picker. At most one is open: an open one is closed first (which fires its close
 * notification). Returns whether a picker opened.
 */
APPFRAMEWORK_API bool OpenColorPicker(const FColorPickerArgs& Args);

/** Closes the open colour picker, if any (its close notification fires). */
APPFRAMEWORK_API void DestroyColorPicker();
