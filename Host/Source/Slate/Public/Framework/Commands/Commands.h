// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/InputBindingManager.h"
#include "Framework/Commands/InputChord.h"
#include "Framework/Commands/UIAction.h"
#include "Framework/Commands/UICommandInfo.h"

/**
 * Makes one command of a command set; reserved for the UI_COMMAND macro, which passes the literal
 * texts so that they are gathered for localisation. The label's key is the command name, the
 * description's key InCommandNameUnderscoreTooltip, both in the namespace InSubNamespace; the icon
 * is the style "<ContextName><DotCommandName>" of the context's style set.
 */
SLATE_API void MakeUICommand_InternalUseOnly(FBindingContext* This, TSharedPtr<FUICommandInfo>& OutCommand, const TCHAR* InSubNamespace, const TCHAR* InCommandName, const TCHAR* InCommandNameUnderscoreTooltip, const ANSICHAR* DotCommandName, const TCHAR* FriendlyName, const TCHAR* InDescription, const EUserInterfaceActionType CommandType, const FInputChord& InDefaultChord, const FInputChord& InAlternateDefaultChord = FInputChord());

/**
 * Declares a command inside a command set's RegisterCommands. LOCTEXT_NAMESPACE must be defined.
 * UI_COMMAND(CommandId, "Label", "Description", EUserInterfaceActionType::Button, FInputChord(...)[, AlternateChord])
 */
#define UI_COMMAND(CommandId, FriendlyName, InDescription, CommandType, InDefaultChord, ...) \
	MakeUICommand_InternalUseOnly(this, CommandId, TEXT(LOCTEXT_NAMESPACE), TEXT(#CommandId), TEXT(#CommandId) TEXT("_ToolTip"), "." #CommandId, TEXT(FriendlyName), TEXT(InDescription), CommandType, InDefaultChord, ##__VA_ARGS__)

/**
 * A command set: a binding context with one shared instance. Derive as
 * `class FMyCommands : public TCommands<FMyCommands>` and make the commands in RegisterCommands.
 */
template<typename CommandContextType>
class TCommands : public FBindingContext
{
public:
	/**
	 * Creates the instance and its commands unless the input binding manager already holds a
	 * context of that name (then that one is used), and announces it on CommandsChanged.
	 */
	static FORCENOINLINE void Register()
	{
		if (GetInstance().IsValid())
		{
			return;
		}
		TSharedRef<CommandContextType> NewInstance = MakeShared<CommandContextType>();
		TSharedPtr<FBindingContext> ExistingContext = FInputBindingManager::Get().GetContextByName(NewInstance->GetContextName());
		if (ExistingContext.IsValid())
		{
			GetOwner() = StaticCastSharedPtr<CommandContextType>(ExistingContext);
			GetInstance() = GetOwner();
			return;
		}
		GetOwner() = NewInstance;
		GetInstance() = NewInstance;
		NewInstance->RegisterCommands();
		CommandsChanged.Broadcast(*NewInstance);
	}

	/** Removes the context and its commands from the input binding manager, announces it and releases the instance. */
	static FORCENOINLINE void Unregister()
	{
		TSharedPtr<CommandContextType> Instance = GetInstance().Pin();
		if (!Instance.IsValid())
		{
			return;
		}
		FInputBindingManager::Get().RemoveContextByName(Instance->GetContextName());
		CommandsChanged.Broadcast(*Instance);
		GetOwner().Reset();
		GetInstance().Reset();
	}

	/** The registered instance; the set must be registered. */
	static FORCENOINLINE const CommandContextType& Get()
	{
		TSharedPtr<CommandContextType> Instance = GetInstance().Pin();
		checkf(Instance.IsValid(), TEXT("TCommands::Get called on a command set that is not registered"));
		return *Instance;
	}

	/** Whether the set is registered. */
	static FORCENOINLINE bool IsRegistered()
	{
		return GetInstance().IsValid();
	}

	/** The set's binding context; the set must be registered. */
	static FORCENOINLINE const FBindingContext& GetContext()
	{
		return Get();
	}

	/** The registered instance, empty when not registered. */
	static TWeakPtr<CommandContextType>& GetInstance()
	{
		static TWeakPtr<CommandContextType> Instance;
		return Instance;
	}

	/** Called once by Register: make the set's commands here (UI_COMMAND). */
	virtual void RegisterCommands() = 0;

protected:
	TCommands(const FName InContextName, const FText& InContextDesc, const FName InContextParent, const FName InStyleSetName)
		: FBindingContext(InContextName, InContextDesc, InContextParent, InStyleSetName)
	{
	}

private:
	/** The reference that keeps the instance alive between Register and Unregister. */
	static TSharedPtr<CommandContextType>& GetOwner()
	{
		static TSharedPtr<CommandContextType> Owner;
		return Owner;
	}
};
