// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Framework/Commands/UICommandInfo.h"
#include "Framework/Commands/InputBindingManager.h"

FOnBindingContextChanged FBindingContext::CommandsChanged;

FBindingContext::FBindingContext(const FName InContextName, const FText& InContextDesc, const FName InContextParent, const FName InStyleSetName)
	: ContextName(InContextName)
	, ContextDesc(InContextDesc)
	, ContextParent(InContextParent)
	, StyleSetName(InStyleSetName)
{
	check(!InContextName.IsNone());
}

namespace
{
	int32 ToChordSlot(const EMultipleKeyBindingIndex InChordIndex)
	{
		const int32 Slot = static_cast<int32>(InChordIndex);
		checkf(Slot >= 0 && Slot < static_cast<int32>(EMultipleKeyBindingIndex::NumChords), TEXT("Chord index out of range"));
		return Slot;
	}
}

FUICommandInfo::FUICommandInfo(const FName InBindingContext)
	: ActiveChords{ MakeShared<FInputChord>(), MakeShared<FInputChord>() }
	, BindingContext(InBindingContext)
	, UserInterfaceType(EUserInterfaceActionType::Button)
{
}

void FUICommandInfo::MakeCommandInfo(const TSharedRef<FBindingContext>& InContext, TSharedPtr<FUICommandInfo>& OutCommand, const FName InCommandName, const FText& InCommandLabel, const FText& InCommandDesc, const FSlateIcon& InIcon, const EUserInterfaceActionType InUserInterfaceType, const FInputChord& InDefaultChord, const FInputChord& InAlternateDefaultChord, const FName InBundle)
{
	checkf(!InCommandName.IsNone(), TEXT("A command needs a name"));
	TSharedRef<FUICommandInfo> NewCommand = MakeShared<FUICommandInfo>(InContext->GetContextName());
	NewCommand->CommandName = InCommandName;
	NewCommand->Label = InCommandLabel;
	NewCommand->Description = InCommandDesc;
	NewCommand->Icon = InIcon;
	NewCommand->UserInterfaceType = InUserInterfaceType;
	NewCommand->Bundle = InBundle;
	NewCommand->DefaultChords[0] = InDefaultChord;
	NewCommand->DefaultChords[1] = InAlternateDefaultChord;
	OutCommand = NewCommand;
	FInputBindingManager::Get().CreateInputCommand(InContext, NewCommand);
}

const TSharedRef<const FInputChord> FUICommandInfo::GetActiveChord(const EMultipleKeyBindingIndex InChordIndex) const
{
	return ActiveChords[ToChordSlot(InChordIndex)];
}

const TSharedRef<const FInputChord> FUICommandInfo::GetFirstValidChord() const
{
	if (ActiveChords[0]->IsValidChord())
	{
		return ActiveChords[0];
	}
	return ActiveChords[1];
}

bool FUICommandInfo::HasActiveChord(const FInputChord InChord) const
{
	// An empty chord is "no binding", never a match, even against an empty slot.
	if (!InChord.IsValidChord())
	{
		return false;
	}
	return *ActiveChords[0] == InChord || *ActiveChords[1] == InChord;
}

bool FUICommandInfo::HasValidChords() const
{
	return ActiveChords[0]->IsValidChord() || ActiveChords[1]->IsValidChord();
}

const FInputChord& FUICommandInfo::GetDefaultChord(const EMultipleKeyBindingIndex InChordIndex) const
{
	return DefaultChords[ToChordSlot(InChordIndex)];
}

void FUICommandInfo::SetActiveChord(const FInputChord& NewChord, const EMultipleKeyBindingIndex InChordIndex)
{
	// The chord object is written in place: references handed out by GetActiveChord see the change.
	ActiveChords[ToChordSlot(InChordIndex)]->Set(NewChord);
	FInputBindingManager::Get().NotifyActiveChordChanged(*this, InChordIndex);
}

void FUICommandInfo::RemoveActiveChord(const EMultipleKeyBindingIndex InChordIndex)
{
	SetActiveChord(FInputChord(), InChordIndex);
}

void FUICommandInfo::ResetChords()
{
	SetActiveChord(DefaultChords[0], EMultipleKeyBindingIndex::Primary);
	SetActiveChord(DefaultChords[1], EMultipleKeyBindingIndex::Secondary);
}

const FText FUICommandInfo::GetInputText() const
{
	return GetFirstValidChord()->GetInputText();
}
