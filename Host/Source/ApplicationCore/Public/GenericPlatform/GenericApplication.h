// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/** Modifier keys as flags, as key chords and the new-line modifier of text editors use them. */
namespace EModifierKey
{
	typedef uint8 Type;

	const Type None = 0;
	// Each modifier has its own bit, so flags combine with | and are tested with &: Control with
	// Shift is 1 | 4 = 5.
	const Type Control = 1 << 0;
	const Type Alt = 1 << 1;
	const Type Shift = 1 << 2;
	const Type Command = 1 << 3;

	/** The flags for the given modifier states. */
	inline EModifierKey::Type FromBools(const bool bControl, const bool bAlt, const bool bShift, const bool bCommand)
	{
		// For bControl and bShift true this gives 1 | 0 | 4 | 0 = 5. All four together give 15,
		// which fits the uint8.
		return (bControl ? Control : None) | (bAlt ? Alt : None) | (bShift ? Shift : None) | (bCommand ? Command : None);
	}
}

/** Which modifier keys are down, left and right reported separately. */
class FModifierKeysState
{
public:
	/** No modifier down. */
	FModifierKeysState()
		: bIsLeftShiftDown(false), bIsRightShiftDown(false), bIsLeftControlDown(false), bIsRightControlDown(false)
		, bIsLeftAltDown(false), bIsRightAltDown(false), bIsLeftCommandDown(false), bIsRightCommandDown(false), bAreCapsLocked(false)
	{
	}

	// Nine bools in a row, so the compiler cannot notice swapped arguments. The order is left
	// before right, for Shift, Control, Alt and Command, then caps lock; FromBools differs and
	// starts with Control.
	FModifierKeysState(const bool bInIsLeftShiftDown, const bool bInIsRightShiftDown, const bool bInIsLeftControlDown, const bool bInIsRightControlDown,
		const bool bInIsLeftAltDown, const bool bInIsRightAltDown, const bool bInIsLeftCommandDown, const bool bInIsRightCommandDown, const bool bInAreCapsLocked)
		: bIsLeftShiftDown(bInIsLeftShiftDown), bIsRightShiftDown(bInIsRightShiftDown), bIsLeftControlDown(bInIsLeftControlDown), bIsRightControlDown(bInIsRightControlDown)
		, bIsLeftAltDown(bInIsLeftAltDown), bIsRightAltDown(bInIsRightAltDown), bIsLeftCommandDown(bInIsLeftCommandDown), bIsRightCommandDown(bInIsRightCommandDown)
		, bAreCapsLocked(bInAreCapsLocked)
	{
	}

	// Either side counts. The flag tests below go through these combined getters, so they do not
	// tell left from right.
	bool IsShiftDown() const { return bIsLeftShiftDown || bIsRightShiftDown; }
	bool IsLeftShiftDown() const { return bIsLeftShiftDown; }
	bool IsRightShiftDown() const { return bIsRightShiftDown; }
	bool IsControlDown() const { return bIsLeftControlDown || bIsRightControlDown; }
	bool IsLeftControlDown() const { return bIsLeftControlDown; }
	bool IsRightControlDown() const { return bIsRightControlDown; }
	bool IsAltDown() const { return bIsLeftAltDown || bIsRightAltDown; }
	bool IsLeftAltDown() const { return bIsLeftAltDown; }
	bool IsRightAltDown() const { return bIsRightAltDown; }
	bool IsCommandDown() const { return bIsLeftCommandDown || bIsRightCommandDown; }
	bool IsLeftCommandDown() const { return bIsLeftCommandDown; }
	bool IsRightCommandDown() const { return bIsRightCommandDown; }
	// Caps lock is a toggle, not a held modifier: neither AreModifersDown nor AnyModifiersDown
	// looks at it.
	bool AreCapsLocked() const { return bAreCapsLocked; }

	/** True when every modifier in the flags is down (None: always true). */
	bool AreModifersDown(EModifierKey::Type ModiferKeys) const
	{
		// Starts true and each requested flag can only turn it false. Modifiers that were not
		// requested are ignored: asking for Control still succeeds while Control and Shift are
		// both down.
		bool bAllModifiersDown = true;
		if ((ModiferKeys & EModifierKey::Shift) != 0)
		{
			bAllModifiersDown &= IsShiftDown();
		}
		if ((ModiferKeys & EModifierKey::Control) != 0)
		{
			bAllModifiersDown &= IsControlDown();
		}
		if ((ModiferKeys & EModifierKey::Alt) != 0)
		{
			bAllModifiersDown &= IsAltDown();
		}
		if ((ModiferKeys & EModifierKey::Command) != 0)
		{
			bAllModifiersDown &= IsCommandDown();
		}
		return bAllModifiersDown;
	}

	/** True when any modifier key is down. */
	bool AnyModifiersDown() const
	{
		return IsShiftDown() || IsControlDown() || IsAltDown() || IsCommandDown();
	}

protected:
	// One-bit fields, so the nine states pack together instead of taking a bool each. Both
	// constructors must set every field, since a bit-field left out would hold an indeterminate
	// value. The order here is unrelated to the bits of EModifierKey.
	uint16 bIsLeftShiftDown : 1;
	uint16 bIsRightShiftDown : 1;
	uint16 bIsLeftControlDown : 1;
	uint16 bIsRightControlDown : 1;
	uint16 bIsLeftAltDown : 1;
	uint16 bIsRightAltDown : 1;
	uint16 bIsLeftCommandDown : 1;
	uint16 bIsRightCommandDown : 1;
	uint16 bAreCapsLocked : 1;
};
