// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "GenericPlatform/GenericApplication.h"

/**
 * A key together with the modifier keys that must be held with it: the unit a command is bound to.
 * Two chords are equal when their keys are equal and all four modifier flags are equal; comparing
 * and copying chords never allocates (the key-down path compares one against every bound command).
 */
struct SLATE_API FInputChord
{
	/** The key that triggers the chord; EKeys::Invalid for an empty chord. */
	FKey Key;

	/** Whether a Shift key (left or right) must be held. */
	uint32 bShift : 1;

	/** Whether a Control key (left or right) must be held. */
	uint32 bCtrl : 1;

	/** Whether an Alt key (left or right) must be held. */
	uint32 bAlt : 1;

	/** Whether a Command key (left or right) must be held. */
	uint32 bCmd : 1;

	/** An empty chord: no key, no modifiers. */
	FInputChord();

	/** A chord of one key without modifiers. */
	FInputChord(const FKey InKey);

	/** A chord of a key with the modifiers given as EModifierKey flags. */
	FInputChord(const EModifierKey::Type InModifierKeys, const FKey InKey);

	/** A chord of a key with the modifiers given as EModifierKey flags. */
	FInputChord(const FKey InKey, const EModifierKey::Type InModifierKeys);

	/** A chord of a key with each modifier given on its own. */
	FInputChord(const FKey InKey, const bool bInShift, const bool bInCtrl, const bool bInAlt, const bool bInCmd);

	FInputChord(const FInputChord& Other) = default;
	FInputChord(FInputChord&& Other) = default;
	FInputChord& operator=(const FInputChord& Other) = default;
	FInputChord& operator=(FInputChord&& Other) = default;

	/** Same key and the same four modifier flags. */
	bool operator==(const FInputChord& Other) const
	{
		return Key == Other.Key && bShift == Other.bShift && bCtrl == Other.bCtrl && bAlt == Other.bAlt && bCmd == Other.bCmd;
	}

	/** Differs in the key or in any modifier flag. */
	bool operator!=(const FInputChord& Other) const
	{
		return !(*this == Other);
	}

	/** Whether the chord names a key at all (an empty chord never matches a key press). */
	bool IsValidChord() const
	{
		return Key.IsValid();
	}

	/** Whether Shift is part of the chord. */
	bool NeedsShift() const { return bShift != 0; }

	/**
	 * Whether the platform's Control is part of the chord. On Mac, where a binding's Ctrl is the
	 * Command key, this answers the Command flag; elsewhere the Control flag.
	 */
	bool NeedsControl() const
	{
#if PLATFORM_MAC
		return bCmd != 0;
#else
		return bCtrl != 0;
#endif
	}

	/** Whether Alt is part of the chord. */
	bool NeedsAlt() const { return bAlt != 0; }

	/** Whether the platform's Command is part of the chord: the Control flag on Mac, elsewhere the Command flag. */
	bool NeedsCommand() const
	{
#if PLATFORM_MAC
		return bCtrl != 0;
#else
		return bCmd != 0;
#endif
	}

	/** The modifiers as EModifierKey flags. */
	EModifierKey::Type GetModifierKeys() const;

	/** Whether any modifier is part of the chord. */
	bool HasAnyModifierKeys() const
	{
		return bShift || bCtrl || bAlt || bCmd;
	}

	/** Replaces the key and modifiers of this chord with those of another. */
	void Set(const FInputChord& InTemplate)
	{
		*this = InTemplate;
	}

	/** Text a menu or the key-bindings page shows, e.g. "Ctrl+Alt+C"; empty for an empty chord. */
	FText GetInputText(const bool bLongDisplayName = true) const;

	/** Only the modifiers, each followed by '+', e.g. "Ctrl+Alt+". */
	FText GetModifierText() const;

	/** The key's display name alone. */
	FText GetKeyText(const bool bLongDisplayName = true) const;

	friend uint32 GetTypeHash(const FInputChord& Chord)
	{
		return GetTypeHash(Chord.Key) ^ (uint32(Chord.bShift) | (uint32(Chord.bCtrl) << 1) | (uint32(Chord.bAlt) << 2) | (uint32(Chord.bCmd) << 3));
	}
};
