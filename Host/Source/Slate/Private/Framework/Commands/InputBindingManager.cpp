// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Framework/Commands/InputBindingManager.h"

namespace
{
	FString MakeUserChordKey(const FName InBindingContext, const FName InCommandName, const EMultipleKeyBindingIndex InChordIndex)
	{
		return FString::Printf(TEXT("%s.%s.%d"), *InBindingContext.ToString(), *InCommandName.ToString(), static_cast<int32>(InChordIndex));
	}
}

FInputBindingManager& FInputBindingManager::Get()
{
	static FInputBindingManager Manager;
	return Manager;
}

const FInputBindingManager::FContextEntry* FInputBindingManager::FindContextEntry(const FName InContextName) const
{
	for (const FContextEntry& Entry : Contexts)
	{
		if (Entry.Context->GetContextName() == InContextName)
		{
			return &Entry;
		}
	}
	return nullptr;
}

TSharedPtr<FBindingContext> FInputBindingManager::GetContextByName(const FName& InContextName)
{
	const FContextEntry* Entry = FindContextEntry(InContextName);
	return Entry ? Entry->Context : TSharedPtr<FBindingContext>();
}

void FInputBindingManager::RemoveContextByName(const FName& InContextName)
{
	for (int32 Index = 0; Index < Contexts.Num(); ++Index)
	{
		if (Contexts[Index].Context->GetContextName() == InContextName)
		{
			Contexts.RemoveAt(Index);
			return;
		}
	}
}

void FInputBindingManager::GetKnownInputContexts(TArray<TSharedPtr<FBindingContext>>& OutInputContexts) const
{
	OutInputContexts.Reset();
	for (const FContextEntry& Entry : Contexts)
	{
		OutInputContexts.Add(Entry.Context);
	}
}

void FInputBindingManager::CreateInputCommand(const TSharedRef<FBindingContext>& InBindingContext, TSharedRef<FUICommandInfo> InCommandInfo)
{
	checkf(InCommandInfo->GetBindingContext() == InBindingContext->GetContextName(), TEXT("Command made for another context"));
	FContextEntry* Entry = const_cast<FContextEntry*>(FindContextEntry(InBindingContext->GetContextName()));
	if (!Entry)
	{
		FContextEntry NewEntry;
		NewEntry.Context = InBindingContext;
		Contexts.Add(NewEntry);
		Entry = &Contexts.Last();
	}
	Entry->Commands.RemoveAll([&InCommandInfo](const TSharedPtr<FUICommandInfo>& Existing)
		{
			return Existing->GetCommandName() == InCommandInfo->GetCommandName();
		});
	Entry->Commands.Add(InCommandInfo);

	// The user's own chords win over the defaults, as on the key-bindings page.
	for (int32 Slot = 0; Slot < static_cast<int32>(EMultipleKeyBindingIndex::NumChords); ++Slot)
	{
		const EMultipleKeyBindingIndex ChordIndex = static_cast<EMultipleKeyBindingIndex>(Slot);
		FInputChord UserChord;
		if (GetUserDefinedChord(InCommandInfo->GetBindingContext(), InCommandInfo->GetCommandName(), ChordIndex, UserChord))
		{
			InCommandInfo->ActiveChords[Slot]->Set(UserChord);
		}
		else
		{
			InCommandInfo->ActiveChords[Slot]->Set(InCommandInfo->DefaultChords[Slot]);
		}
	}
}

TSharedPtr<FUICommandInfo> FInputBindingManager::FindCommandInContext(const FName InBindingContext, const FName CommandName) const
{
	if (const FContextEntry* Entry = FindContextEntry(InBindingContext))
	{
		for (const TSharedPtr<FUICommandInfo>& Command : Entry->Commands)
		{
			if (Command->GetCommandName() == CommandName)
			{
				return Command;
			}
		}
	}
	return TSharedPtr<FUICommandInfo>();
}

void FInputBindingManager::GetCommandInfosFromContext(const FName InBindingContext, TArray<TSharedPtr<FUICommandInfo>>& OutCommandInfos) const
{
	OutCommandInfos.Reset();
	if (const FContextEntry* Entry = FindContextEntry(InBindingContext))
	{
		OutCommandInfos = Entry->Commands;
	}
}

const TSharedPtr<FUICommandInfo> FInputBindingManager::GetCommandInfoFromInputChord(const FName InBindingContext, const FInputChord& InChord, bool bCheckDefault) const
{
	if (!InChord.IsValidChord())
	{
		return TSharedPtr<FUICommandInfo>();
	}
	FName ContextName = InBindingContext;
	// Walk the context and its parents; the guard stops a parent cycle.
	for (int32 Depth = 0; !ContextName.IsNone() && Depth < 64; ++Depth)
	{
		const FContextEntry* Entry = FindContextEntry(ContextName);
		if (!Entry)
		{
			break;
		}
		for (const TSharedPtr<FUICommandInfo>& Command : Entry->Commands)
		{
			if (bCheckDefault)
			{
				if (Command->GetDefaultChord(EMultipleKeyBindingIndex::Primary) == InChord || Command->GetDefaultChord(EMultipleKeyBindingIndex::Secondary) == InChord)
				{
					return Command;
				}
			}
			else if (Command->HasActiveChord(InChord))
			{
				return Command;
			}
		}
		ContextName = Entry->Context->GetContextParent();
	}
	return TSharedPtr<FUICommandInfo>();
}

bool FInputBindingManager::GetUserDefinedChord(const FName InBindingContext, const FName InCommandName, const EMultipleKeyBindingIndex InChordIndex, FInputChord& OutUserDefinedChord) const
{
	if (const FInputChord* Found = UserDefinedChords.Find(MakeUserChordKey(InBindingContext, InCommandName, InChordIndex)))
	{
		OutUserDefinedChord = *Found;
		return true;
	}
	return false;
}

void FInputBindingManager::NotifyActiveChordChanged(const FUICommandInfo& CommandInfo, const EMultipleKeyBindingIndex InChordIndex)
{
	const FString Key = MakeUserChordKey(CommandInfo.GetBindingContext(), CommandInfo.GetCommandName(), InChordIndex);
	const FInputChord& NewChord = *CommandInfo.GetActiveChord(InChordIndex);
	if (NewChord == CommandInfo.GetDefaultChord(InChordIndex))
	{
		// Back at the default: nothing of the user's to remember.
		UserDefinedChords.Remove(Key);
	}
	else
	{
		UserDefinedChords.Add(Key, NewChord);
	}
	OnUserDefinedChordChanged.Broadcast(CommandInfo);
}

FDelegateHandle FInputBindingManager::RegisterUserDefinedChordChanged(const FOnUserDefinedChordChanged::FDelegate& Delegate)
{
	return OnUserDefinedChordChanged.Add(Delegate);
}

void FInputBindingManager::UnregisterUserDefinedChordChanged(FDelegateHandle DelegateHandle)
{
	OnUserDefinedChordChanged.Remove(DelegateHandle);
}

void FInputBindingManager::RemoveUserDefinedChords()
{
	UserDefinedChords.Empty();
}
