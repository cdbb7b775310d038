// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateTypes.h"

/** Runs an action. */
DECLARE_DELEGATE(FExecuteAction);

/** Whether an action may run now (an entry shows disabled when false). */
DECLARE_DELEGATE_RetVal(bool, FCanExecuteAction);

/** Whether an action's toggle is on. */
DECLARE_DELEGATE_RetVal(bool, FIsActionChecked);

/** The ticked state of an action's toggle. */
DECLARE_DELEGATE_RetVal(ECheckBoxState, FGetActionCheckState);

/** Whether an action's button is shown at all. */
DECLARE_DELEGATE_RetVal(bool, FIsActionButtonVisible);

/** Whether holding the chord of an action repeats it. */
enum class EUIActionRepeatMode : uint8
{
	RepeatDisabled,
	RepeatEnabled,
};

/**
 * What a menu entry, toolbar button or command does: the action itself and the queries that decide
 * whether it is enabled, ticked and visible. Unbound queries mean enabled, unticked and visible.
 */
struct SLATE_API FUIAction
{
	/** Runs when the user picks the entry. */
	FExecuteAction ExecuteAction;

	/** Enabled state; unbound means always enabled. */
	FCanExecuteAction CanExecuteAction;

	/** Ticked state of a toggle; unbound means unticked. */
	FGetActionCheckState GetActionCheckState;

	/** Visibility; unbound means always visible. */
	FIsActionButtonVisible IsActionVisibleDelegate;

	/** Whether holding the chord repeats the action. */
	EUIActionRepeatMode RepeatMode;

	/** An action that does nothing. */
	FUIAction();

	/** An action with only an execute delegate. */
	FUIAction(FExecuteAction InitExecuteAction, EUIActionRepeatMode InitRepeatMode = EUIActionRepeatMode::RepeatDisabled);

	/** An action with an execute delegate and an enabled query. */
	FUIAction(FExecuteAction InitExecuteAction, FCanExecuteAction InitCanExecuteAction, EUIActionRepeatMode InitRepeatMode = EUIActionRepeatMode::RepeatDisabled);

	/** A toggle whose ticked state is a bool query. */
	FUIAction(FExecuteAction InitExecuteAction, FCanExecuteAction InitCanExecuteAction, FIsActionChecked InitIsCheckedDelegate, EUIActionRepeatMode InitRepeatMode = EUIActionRepeatMode::RepeatDisabled);

	/** A toggle whose ticked state is a check-state query. */
	FUIAction(FExecuteAction InitExecuteAction, FCanExecuteAction InitCanExecuteAction, FGetActionCheckState InitGetActionCheckStateDelegate, EUIActionRepeatMode InitRepeatMode = EUIActionRepeatMode::RepeatDisabled);

	/** A toggle with a bool ticked query and a visibility query. */
	FUIAction(FExecuteAction InitExecuteAction, FCanExecuteAction InitCanExecuteAction, FIsActionChecked InitIsCheckedDelegate, FIsActionButtonVisible InitIsActionVisibleDelegate, EUIActionRepeatMode InitRepeatMode = EUIActionRepeatMode::RepeatDisabled);

	/** A toggle with a check-state query and a visibility query. */
	FUIAction(FExecuteAction InitExecuteAction, FCanExecuteAction InitCanExecuteAction, FGetActionCheckState InitGetActionCheckStateDelegate, FIsActionButtonVisible InitIsActionVisibleDelegate, EUIActionRepeatMode InitRepeatMode = EUIActionRepeatMode::RepeatDisabled);

	/** Whether the action may run now: the enabled query, or true when there is none. */
	bool CanExecute() const;

	/** Runs the action if it may run now. Returns whether it ran. */
	bool Execute() const;

	/** The ticked state: the check-state query, or unchecked when there is none. */
	ECheckBoxState GetCheckState() const;

	/** Whether the button is visible: the visibility query, or true when there is none. */
	bool IsVisible() const;

	/** Whether holding the chord repeats the action. */
	bool CanRepeat() const
	{
		return RepeatMode == EUIActionRepeatMode::RepeatEnabled;
	}

	/** Whether any delegate is bound. */
	bool IsBound() const
	{
		return ExecuteAction.IsBound() || CanExecuteAction.IsBound() || GetActionCheckState.IsBound() || IsActionVisibleDelegate.IsBound();
	}

	/** Adapts a bool ticked query to a check state (used by the bool-query constructors). */
	static ECheckBoxState IsActionCheckedPassthrough(FIsActionChecked InDelegate);
};
