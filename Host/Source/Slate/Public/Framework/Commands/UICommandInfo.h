// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/InputChord.h"
#include "Textures/SlateIcon.h"

class FBindingContext;
class FUICommandInfo;

/** The kind of control a command or menu entry shows as. */
enum class EUserInterfaceActionType : uint8
{
	/** No interface (not shown as a control). */
	None = 0,
	/** A push button. */
	Button,
	/** A button that shows a ticked state and flips it when pressed. */
	ToggleButton,
	/** One of a group of mutually exclusive buttons. */
	RadioButton,
	/** A check box. */
	Check,
	/** A button that collapses into a menu when space runs out. */
	CollapsedButton,
};

/** Which of a command's two chords: each command has a primary and a secondary chord. */
enum class EMultipleKeyBindingIndex : uint8
{
	Primary = 0,
	Secondary,
	NumChords,
};

/** Fired when a binding context is registered or unregistered. */
DECLARE_MULTICAST_DELEGATE_OneParam(FOnBindingContextChanged, const FBindingContext&);

/**
 * A named group of commands (for example all commands of one plug-in), as the key-bindings page
 * lists them. Command sets derive from it through TCommands.
 */
class SLATE_API FBindingContext : public TSharedFromThis<FBindingContext>
{
public:
	/**
	 * @param InContextName Unique name of the context.
	 * @param InContextDesc Text the key-bindings page shows for the context.
	 * @param InContextParent Context whose chords also apply here (NAME_None for none).
	 * @param InStyleSetName Style set the commands' icons come from.
	 */
	FBindingContext(const FName InContextName, const FText& InContextDesc, const FName InContextParent, const FName InStyleSetName);

	virtual ~FBindingContext() = default;

	/** The context's unique name. */
	FName GetContextName() const { return ContextName; }

	/** The context's description. */
	const FText& GetContextDesc() const { return ContextDesc; }

	/** The parent context's name, or NAME_None. */
	FName GetContextParent() const { return ContextParent; }

	/** The style set of the commands' icons. */
	FName GetStyleSetName() const { return StyleSetName; }

	/** Broadcast by TCommands::Register and TCommands::Unregister with the context concerned. */
	static FOnBindingContextChanged CommandsChanged;

protected:
	/** Unique name of the context. */
	FName ContextName;

	/** Description of the context. */
	FText ContextDesc;

	/** Parent context, or NAME_None. */
	FName ContextParent;

	/** Style set of the commands' icons. */
	FName StyleSetName;
};

/**
 * One command: its name, texts, icon, control kind, default chords and the chords in force, which
 * the key-bindings page (or a test) may change at any time. Reading the chords never allocates.
 */
class SLATE_API FUICommandInfo
{
	friend class FInputBindingManager;

public:
	/** A command of the given binding context; filled in by MakeCommandInfo. */
	FUICommandInfo(const FName InBindingContext);

	/**
	 * Creates a command in a context and registers it with the input binding manager. The active
	 * chords start as the user-defined chords the manager holds for the command, else the defaults.
	 */
	static void MakeCommandInfo(const TSharedRef<FBindingContext>& InContext, TSharedPtr<FUICommandInfo>& OutCommand, const FName InCommandName, const FText& InCommandLabel, const FText& InCommandDesc, const FSlateIcon& InIcon, const EUserInterfaceActionType InUserInterfaceType, const FInputChord& InDefaultChord, const FInputChord& InAlternateDefaultChord = FInputChord(), const FName InBundle = NAME_None);

	/** The chord in force at the given index (an empty chord when none is bound). */
	const TSharedRef<const FInputChord> GetActiveChord(const EMultipleKeyBindingIndex InChordIndex) const;

	/** The primary chord if it is valid, else the secondary one. */
	const TSharedRef<const FInputChord> GetFirstValidChord() const;

	/** Whether either chord in force equals the given one. */
	bool HasActiveChord(const FInputChord InChord) const;

	/** Whether any chord in force is valid. */
	bool HasValidChords() const;

	/** The default chord at the given index. */
	const FInputChord& GetDefaultChord(const EMultipleKeyBindingIndex InChordIndex) const;

	/** Changes the chord in force at the given index and tells the input binding manager. */
	void SetActiveChord(const FInputChord& NewChord, const EMultipleKeyBindingIndex InChordIndex);

	/** Clears the chord in force at the given index and tells the input binding manager. */
	void RemoveActiveChord(const EMultipleKeyBindingIndex InChordIndex);

	/** Puts the default chords back in force. */
	void ResetChords();

	/** Text of the first valid chord in force, e.g. "Ctrl+Alt+C"; empty without one. */
	const FText GetInputText() const;

	/** The command's label. */
	const FText& GetLabel() const { return Label; }

	/** The command's description, shown as its tooltip. */
	const FText& GetDescription() const { return Description; }

	/** The command's icon. */
	const FSlateIcon& GetIcon() const { return Icon; }

	/** The command's name, unique in its context. */
	FName GetCommandName() const { return CommandName; }

	/** The name of the command's binding context. */
	FName GetBindingContext() const { return BindingContext; }

	/** The control kind the command shows as. */
	EUserInterfaceActionType GetUserInterfaceType() const { return UserInterfaceType; }

private:
	/** Chords in force, allocated once so that GetActiveChord only copies a reference. */
	TSharedRef<FInputChord> ActiveChords[static_cast<int32>(EMultipleKeyBindingIndex::NumChords)];

	/** Default chords. */
	FInputChord DefaultChords[static_cast<int32>(EMultipleKeyBindingIndex::NumChords)];

	/** Label. */
	FText Label;

	/** Description (tooltip). */
	FText Description;

	/** Icon. */
	FSlateIcon Icon;

	/** Name of the binding context. */
	FName BindingContext;

	/** Name of the command. */
	FName CommandName;

	/** Bundle the command belongs to on the key-bindings page. */
	FName Bundle;

	/** Control kind. */
	EUserInterfaceActionType UserInterfaceType;
};
