// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SlateTestFixture.h"

#include "HAL/PlatformApplicationMisc.h"

#include "Widgets/Input/SSpinBox.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"

class SlateSpinBox : public FSlateAppTest
{
protected:
	/** A font-size-like spin box over Value, 1..1000, that records what it reports. */
	void ShowSpinBox(int32 InitialValue)
	{
		Value = InitialValue;
		ShowInWindow(SNew(SVerticalBox)
			+ SVerticalBox::Slot().AutoHeight()
			[
				SNew(SBox).MinDesiredWidth(100.0f).HAlign(HAlign_Left)
				[
					SAssignNew(Spin, SSpinBox<int32>)
					.Value_Lambda([this]() { return Value; })
					.MinValue(1)
					.MaxValue(1000)
					.OnValueCommitted_Lambda([this](int32 InValue, ETextCommit::Type InType)
						{
							Events.push_back("Commit(" + std::to_string(InValue) + ")");
							Value = InValue;
						})
					.OnEndSliderMovement_Lambda([this](int32 InValue) { Events.push_back("EndSlider(" + std::to_string(InValue) + ")"); })
					.OnValueChanged_Lambda([this](int32 InValue) { ++ChangedCount; })
				]
			]
			+ SVerticalBox::Slot().AutoHeight()[SAssignNew(Neighbour, SInputRecorder, &Log).Focusable(true)]);
	}

	FVector2f SpinCentre() const
	{
		return FVector2f(Spin->GetPaintSpaceGeometry().GetAbsolutePositionAtCoordinates(FVector2f(0.5f, 0.5f)));
	}

	int32 Value = 0;
	int32 ChangedCount = 0;
	std::vector<std::string> Events;
	TSharedPtr<SSpinBox<int32>> Spin;
	TSharedPtr<SInputRecorder> Neighbour;
};

TEST_F(SlateSpinBox, TypedNumbersCommitOnEnterClampedToTheRange)
{
	struct FCase
	{
		const TCHAR* Typed;
		std::vector<std::string> Expected;
		int32 Final;
	};
	const FCase Cases[] = {
		{TEXT("24"), {"Commit(24)"}, 24},
		{TEXT("2000"), {"Commit(1000)"}, 1000},
		{TEXT("0"), {"Commit(1)"}, 1},
		{TEXT("-5"), {"Commit(1)"}, 1},
		{TEXT("abc"), {}, 18},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(FStringToUtf8(Case.Typed));
		TearDown();
		SetUp();
		Events.clear();
		ShowSpinBox(18);
		// A click without a drag starts typing with the value selected.
		Click(SpinCentre());
		ASSERT_TRUE(Spin->IsInTextMode());
		TypeText(Case.Typed);
		PressKey(EKeys::Enter);
		EXPECT_EQ(Case.Expected, Events);
		EXPECT_EQ(Case.Final, Value);
		EXPECT_FALSE(Spin->IsInTextMode());
	}
}

TEST_F(SlateSpinBox, TheTypedTextTakesTheTextFieldKeys)
{
	// From a click (the value 18 selected): keys, then typed text, then Enter.
	struct FChord
	{
		FKey Key;
		FKey Modifier;
	};
	const struct
	{
		const char* Label;
		std::vector<FChord> Chords;
		const TCHAR* Clipboard;
		const TCHAR* Typed;
		int32 Final;
	} Rows[] = {
		{ "Ctrl+V replaces the selected value", { { EKeys::V, EKeys::LeftControl } }, TEXT("42"), TEXT(""), 42 },
		{ "Shift+Left selects the last digit", { { EKeys::End, FKey() }, { EKeys::Left, EKeys::LeftShift } }, TEXT(""), TEXT("5"), 15 },
		{ "Home, then typing goes in front", { { EKeys::Home, FKey() } }, TEXT(""), TEXT("2"), 218 },
		{ "Ctrl+A after moving selects all again", { { EKeys::Home, FKey() }, { EKeys::A, EKeys::LeftControl } }, TEXT(""), TEXT("7"), 7 },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		TearDown();
		SetUp();
		FPlatformApplicationMisc::ClipboardCopy(Row.Clipboard);
		ShowSpinBox(18);
		Click(SpinCentre());
		ASSERT_TRUE(Spin->IsInTextMode());
		for (const FChord& Chord : Row.Chords)
		{
			if (Chord.Modifier.IsValid())
			{
				PressChord(Chord.Key, { Chord.Modifier });
			}
			else
			{
				PressKey(Chord.Key);
			}
		}
		TypeText(Row.Typed);
		PressKey(EKeys::Enter);
		EXPECT_EQ(Value, Row.Final);
	}
}

TEST_F(SlateSpinBox, FocusLossCommitsAndEscapeCancelsTyping)
{
	ShowSpinBox(18);
	Click(SpinCentre());
	TypeText(TEXT("30"));
	App().SetKeyboardFocus(Neighbour, EFocusCause::Mouse);
	EXPECT_EQ((std::vector<std::string>{"Commit(30)"}), Events);

	Click(SpinCentre());
	TypeText(TEXT("99"));
	PressKey(EKeys::Escape);
	App().SetKeyboardFocus(Neighbour, EFocusCause::Mouse);
	EXPECT_EQ(30, Value);
	EXPECT_EQ(1u, Events.size());
}

TEST_F(SlateSpinBox, DraggingChangesTheValueAndTheReleaseReportsCommitAndEndOfMovementOnce)
{
	ShowSpinBox(18);
	const FVector2f Start = SpinCentre();
	App().ProcessMouseMoveEvent(App().MakePointerEvent(Start));
	App().ProcessMouseButtonDownEvent(App().MakePointerEvent(Start, EKeys::LeftMouseButton));
	// Within the drag threshold nothing changes.
	App().ProcessMouseMoveEvent(App().MakePointerEvent(Start + FVector2f(3.0f, 0.0f)));
	EXPECT_FALSE(Spin->IsInSliderMode());
	App().ProcessMouseMoveEvent(App().MakePointerEvent(Start + FVector2f(12.0f, 0.0f)));
	App().ProcessMouseMoveEvent(App().MakePointerEvent(Start + FVector2f(22.0f, 1.0f)));
	EXPECT_TRUE(Spin->IsInSliderMode());
	EXPECT_EQ(40, Spin->GetValue());
	EXPECT_EQ(18, Value) << "the bound value is left alone until the drag ends";
	EXPECT_EQ(2, ChangedCount);
	App().ProcessMouseButtonUpEvent(App().MakePointerEvent(Start + FVector2f(22.0f, 1.0f), EKeys::LeftMouseButton));
	EXPECT_EQ((std::vector<std::string>{"Commit(40)", "EndSlider(40)"}), Events);
	EXPECT_FALSE(Spin->IsInTextMode());
	EXPECT_FALSE(Spin->HasMouseCapture());
}

TEST_F(SlateSpinBox, DraggingStopsAtTheLimits)
{
	ShowSpinBox(5);
	const FVector2f Start = SpinCentre();
	App().ProcessMouseButtonDownEvent(App().MakePointerEvent(Start, EKeys::LeftMouseButton));
	App().ProcessMouseMoveEvent(App().MakePointerEvent(Start - FVector2f(40.0f, 0.0f)));
	App().ProcessMouseButtonUpEvent(App().MakePointerEvent(Start - FVector2f(40.0f, 0.0f), EKeys::LeftMouseButton));
	EXPECT_EQ((std::vector<std::string>{"Commit(1)", "EndSlider(1)"}), Events);
}
