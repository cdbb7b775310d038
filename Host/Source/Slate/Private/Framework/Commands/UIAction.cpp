// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Framework/Commands/UIAction.h"

FUIAction::FUIAction()
	: RepeatMode(EUIActionRepeatMode::RepeatDisabled)
{
}

FUIAction::FUIAction(FExecuteAction InitExecuteAction, EUIActionRepeatMode InitRepeatMode)
	: ExecuteAction(InitExecuteAction)
	, RepeatMode(InitRepeatMode)
{
}

FUIAction::FUIAction(FExecuteAction InitExecuteAction, FCanExecuteAction InitCanExecuteAction, EUIActionRepeatMode InitRepeatMode)
	: ExecuteAction(InitExecuteAction)
	, CanExecuteAction(InitCanExecuteAction)
	, RepeatMode(InitRepeatMode)
{
}

FUIAction::FUIAction(FExecuteAction InitExecuteAction, FCanExecuteAction InitCanExecuteAction, FIsActionChecked InitIsCheckedDelegate, EUIActionRepeatMode InitRepeatMode)
	: FUIAction(InitExecuteAction, InitCanExecuteAction, InitIsCheckedDelegate, FIsActionButtonVisible(), InitRepeatMode)
{
}

FUIAction::FUIAction(FExecuteAction InitExecuteAction, FCanExecuteAction InitCanExecuteAction, FGetActionCheckState InitGetActionCheckStateDelegate, EUIActionRepeatMode InitRepeatMode)
	: FUIAction(InitExecuteAction, InitCanExecuteAction, InitGetActionCheckStateDelegate, FIsActionButtonVisible(), InitRepeatMode)
{
}

FUIAction::FUIAction(FExecuteAction InitExecuteAction, FCanExecuteAction InitCanExecuteAction, FIsActionChecked InitIsCheckedDelegate, FIsActionButtonVisible InitIsActionVisibleDelegate, EUIActionRepeatMode InitRepeatMode)
	: ExecuteAction(InitExecuteAction)
	, CanExecuteAction(InitCanExecuteAction)
	, IsActionVisibleDelegate(InitIsActionVisibleDelegate)
	, RepeatMode(InitRepeatMode)
{
	// An unbound bool query stays unbound so that the entry reads as having no ticked state.
	if (InitIsCheckedDelegate.IsBound())
	{
		GetActionCheckState = FGetActionCheckState::CreateStatic(&FUIAction::IsActionCheckedPassthrough, InitIsCheckedDelegate);
	}
}

FUIAction::FUIAction(FExecuteAction InitExecuteAction, FCanExecuteAction InitCanExecuteAction, FGetActionCheckState InitGetActionCheckStateDelegate, FIsActionButtonVisible InitIsActionVisibleDelegate, EUIActionRepeatMode InitRepeatMode)
	: ExecuteAction(InitExecuteAction)
	, CanExecuteAction(InitCanExecuteAction)
	, GetActionCheckState(InitGetActionCheckStateDelegate)
	, IsActionVisibleDelegate(InitIsActionVisibleDelegate)
	, RepeatMode(InitRepeatMode)
{
}

bool FUIAction::CanExecute() const
{
	if (CanExecuteAction.IsBound())
	{
		return CanExecuteAction.Execute();
	}
	return true;
}

bool FUIAction::Execute() const
{
	if (!ExecuteAction.IsBound() || !CanExecute())
	{
		return false;
	}
	ExecuteAction.Execute();
	return true;
}

ECheckBoxState FUIAction::GetCheckState() const
{
	if (GetActionCheckState.IsBound())
	{
		return GetActionCheckState.Execute();
	}
	return ECheckBoxState::Unchecked;
}

bool FUIAction::IsVisible() const
{
	if (IsActionVisibleDelegate.IsBound())
	{
		return IsActionVisibleDelegate.Execute();
	}
	return true;
}

ECheckBoxState FUIAction::IsActionCheckedPassthrough(FIsActionChecked InDelegate)
{
	if (InDelegate.IsBound())
	{
		return InDelegate.Execute() ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
	}
	return ECheckBoxState::Unchecked;
}
