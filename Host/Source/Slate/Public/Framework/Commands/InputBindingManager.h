// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/UICommandInfo.h"

/** Called after a command's chord in force changed, with the command. */
typedef TMulticastDelegate<void(const FUICommandInfo&)> FOnUserDefinedChordChanged;

/**
 * Holds every registered binding context and its commands, and the chords the user assigned to
 * commands (which outlive the context, so a command set registered again gets them back).
 */
class SLATE_API FInputBindingManager
{
public:
	/** The one manager of the process. */
	static FInputBindingManager& Get();

	virtual ~FInputBindingManager() = default;

	/** The registered context of that name, or null. */
	TSharedPtr<FBindingContext> GetContextByName(const FName& InContextName);

	/** Drops the context and all its commands (their chords stop matching at once). */
	void RemoveContextByName(const FName& InContextName);

	/** Every registered context, in registration order. */
	void GetKnownInputContexts(TArray<TSharedPtr<FBindingContext>>& OutInputContexts) const;

	/**
	 * Registers a command in its context, registering the context first if needed. Called by
	 * FUICommandInfo::MakeCommandInfo. A command of the same name in that context is replaced.
	 */
	void CreateInputCommand(const TSharedRef<FBindingContext>& InBindingContext, TSharedRef<FUICommandInfo> InCommandInfo);

	/** The command of that name in that context, or null. */
	TSharedPtr<FUICommandInfo> FindCommandInContext(const FName InBindingContext, const FName CommandName) const;

	/** The commands of a context, in registration order. */
	void GetCommandInfosFromContext(const FName InBindingContext, TArray<TSharedPtr<FUICommandInfo>>& OutCommandInfos) const;

	/**
	 * The command of the context (or of one of its parent contexts) that has the chord in force,
	 * or among its default chords when bCheckDefault is true; null when none does.
	 */
	const TSharedPtr<FUICommandInfo> GetCommandInfoFromInputChord(const FName InBindingContext, const FInputChord& InChord, bool bCheckDefault) const;

	/** The chord the user assigned to a command at that index, if any. */
	bool GetUserDefinedChord(const FName InBindingContext, const FName InCommandName, const EMultipleKeyBindingIndex InChordIndex, FInputChord& OutUserDefinedChord) const;

	/**
	 * Called by FUICommandInfo::SetActiveChord and RemoveActiveChord after the command's chord in
	 * force has changed; records the new chord as the user's choice for that command.
	 */
	virtual void NotifyActiveChordChanged(const FUICommandInfo& CommandInfo, const EMultipleKeyBindingIndex InChordIndex);

	/** Registers a delegate called after NotifyActiveChordChanged recorded a command's new chord. */
	FDelegateHandle RegisterUserDefinedChordChanged(const FOnUserDefinedChordChanged::FDelegate& Delegate);

	/** Removes a delegate added by RegisterUserDefinedChordChanged. */
	void UnregisterUserDefinedChordChanged(FDelegateHandle DelegateHandle);

	/** Host: forgets every chord the user assigned (test isolation). */
	void RemoveUserDefinedChords();

private:
	struct FContextEntry
	{
		TSharedPtr<FBindingContext> Context;
		TArray<TSharedPtr<FUICommandInfo>> Commands;
	};

	const FContextEntry* FindContextEntry(const FName InContextName) const;

	/** Registered contexts in registration order. */
	TArray<FContextEntry> Contexts;

	/** "Context.Command.Index" to the chord the user assigned. */
	TMap<FString, FInputChord> UserDefinedChords;

	/** Told of every change of a command's chord in force. */
	FOnUserDefinedChordChanged OnUserDefinedChordChanged;
};
