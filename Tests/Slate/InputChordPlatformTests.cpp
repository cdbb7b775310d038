// Copyright 2026 Scrivlet. All Rights Reserved.

// Built twice: into SlateTests as the host is built, and into InputChordMacTests with PLATFORM_MAC=1,
// as the Mac editor builds the chord. The rows give what each platform answers.

#include "CoreMinimal.h"
#include "Framework/Commands/InputChord.h"
#include "GenericPlatform/GenericApplication.h"
#include "InputCoreTypes.h"

#include <gtest/gtest.h>

namespace
{
	/** The chord a key press makes, as the editor matches a press against a command's chords. */
	FInputChord PressedChord(const FKey Key, const bool bControl, const bool bAlt, const bool bShift, const bool bCommand)
	{
		return FInputChord(Key, EModifierKey::FromBools(bControl, bAlt, bShift, bCommand));
	}
}

TEST(InputChordPlatform, NeedsControlAndNeedsCommandFollowThePlatformWhileTheFlagsStayAsBound)
{
	const struct
	{
		const char* Label;
		FInputChord Chord;
		bool bNeedsControl;
		bool bNeedsCommand;
	} Rows[] = {
#if PLATFORM_MAC
		{ "Ctrl+Alt+C: on Mac the Control flag is the Command key", FInputChord(EModifierKey::Control | EModifierKey::Alt, EKeys::C), false, true },
		{ "Cmd+C", FInputChord(EModifierKey::Command, EKeys::C), true, false },
		{ "Ctrl+Cmd+C", FInputChord(EModifierKey::Control | EModifierKey::Command, EKeys::C), true, true },
#else
		{ "Ctrl+Alt+C", FInputChord(EModifierKey::Control | EModifierKey::Alt, EKeys::C), true, false },
		{ "Cmd+C", FInputChord(EModifierKey::Command, EKeys::C), false, true },
		{ "Ctrl+Cmd+C", FInputChord(EModifierKey::Control | EModifierKey::Command, EKeys::C), true, true },
#endif
		{ "C", FInputChord(EKeys::C), false, false },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		EXPECT_EQ(Row.Chord.NeedsControl(), Row.bNeedsControl);
		EXPECT_EQ(Row.Chord.NeedsCommand(), Row.bNeedsCommand);
		EXPECT_EQ(Row.Chord.GetModifierKeys(), EModifierKey::FromBools(Row.Chord.bCtrl, Row.Chord.bAlt, Row.Chord.bShift, Row.Chord.bCmd)) << "the stored flags are the binding's on every platform";
	}
}

TEST(InputChordPlatform, APressMatchesTheBindingWhenComparedWholeOnEveryPlatform)
{
	const FInputChord CtrlAltC(EModifierKey::Control | EModifierKey::Alt, EKeys::C);
	const struct
	{
		const char* Label;
		FInputChord Pressed;
		bool bMatches;
	} Rows[] = {
		{ "the Control key with Alt", PressedChord(EKeys::C, true, true, false, false), true },
		{ "the Command key with Alt", PressedChord(EKeys::C, false, true, false, true), false },
		{ "Control, Alt and Shift", PressedChord(EKeys::C, true, true, true, false), false },
		{ "Control and Alt on another key", PressedChord(EKeys::V, true, true, false, false), false },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		EXPECT_EQ(Row.Pressed == CtrlAltC, Row.bMatches);
	}

	// Asking the binding's NeedsControl against the Control key held, flag by flag, agrees with the
	// whole comparison only off Mac; there it would want the Command key for a Ctrl binding.
	const bool bFlagByFlag = CtrlAltC.NeedsControl() == true && CtrlAltC.NeedsCommand() == false;
	EXPECT_EQ(bFlagByFlag, !PLATFORM_MAC);
}
