// Copyright 2026 Scrivlet. All Rights Reserved.

#include "CoreMinimal.h"
#include "Widgets/Colors/ColorPickerHost.h"
#include "Widgets/Colors/SColorPicker.h"

#include <gtest/gtest.h>

namespace
{
	/** Records, in order, what a picker reports to its owner. */
	struct FPickerLog
	{
		// Drives the open colour picker through its window model and checks which callbacks reach
		// the owner, in what order and with which colour. Each test opens a picker with handlers
		// from MakeArgs, which append to a log, then picks, confirms, cancels or closes and
		// compares the log.
		TArray<FString> Events;
		TArray<FLinearColor> Committed;

		// The handlers capture this log by address, so the log must stay in place and outlive the
		// picker they are given to.
		FColorPickerArgs MakeArgs(const FLinearColor& Initial)
		{
			FColorPickerArgs Args;
			Args.bUseAlpha = true;
			Args.InitialColor = Initial;
			Args.OnColorCommitted = FOnLinearColorValueChanged::CreateLambda([this](FLinearColor Color)
				{
					Committed.Add(Color);
					Events.Add(TEXT("commit"));
				});
			Args.OnColorPickerCancelled = FOnColorPickerCancelled::CreateLambda([this, Initial](FLinearColor Color)
				{
					EXPECT_EQ(Color, Initial);
					Events.Add(TEXT("cancel"));
				});
			Args.OnColorPickerWindowClosed = FOnWindowClosed::CreateLambda([this](const TSharedRef<SWindow>&)
				{
					Events.Add(TEXT("closed"));
				});
			return Args;
		}
	};

	const FLinearColor Initial(0.1f, 0.2f, 0.3f, 1.0f);
	const FLinearColor Red(1.0f, 0.0f, 0.0f, 0.5f);
	const FLinearColor Green(0.0f, 1.0f, 0.0f, 1.0f);

	class ColorPicker : public ::testing::Test
	{
	protected:
		virtual void TearDown() override
		{
			// Runs while Log is still alive, so a picker left open by a failed assertion can still
			// report its close.
			DestroyColorPicker();
		}

		FPickerLog Log;
	};
}

TEST_F(ColorPicker, PickedColoursAreReportedAsTheyChangeAndOkReportsTheLastThenCloses)
{
	ASSERT_TRUE(OpenColorPicker(Log.MakeArgs(Initial)));
	FColorPickerWindowModel* Picker = FColorPickerHost::GetOpenPicker();
	ASSERT_NE(Picker, nullptr);
	EXPECT_EQ(Picker->GetCurrentColor(), Initial);

	Picker->PickColor(Red);
	Picker->BeginInteractivePick();
	Picker->PickColor(Green);
	Picker->EndInteractivePick();
	Picker->PressOk();

	EXPECT_EQ(FColorPickerHost::GetOpenPicker(), nullptr);
	// Red comes from the plain pick, the first Green from the pick inside the drag and the second
	// from OK. Ending the drag adds no commit of its own.
	const TArray<FLinearColor> Expected = { Red, Green, Green };
	EXPECT_EQ(Log.Committed, Expected);
	EXPECT_EQ(Log.Events.Last(), TEXT("closed"));
}

TEST_F(ColorPicker, CancelReportsTheInitialColourThenCancelsThenCloses)
{
	OpenColorPicker(Log.MakeArgs(Initial));
	FColorPickerHost::GetOpenPicker()->PickColor(Red);
	FColorPickerHost::GetOpenPicker()->PressCancel();

	// The first commit is the Red pick; the second hands back Initial, so an owner that only
	// listens for commits is restored too.
	const TArray<FString> Expected = { TEXT("commit"), TEXT("commit"), TEXT("cancel"), TEXT("closed") };
	EXPECT_EQ(Log.Events, Expected);
	EXPECT_EQ(Log.Committed.Last(), Initial);
	EXPECT_EQ(FColorPickerHost::GetOpenPicker(), nullptr);
}

TEST_F(ColorPicker, ClosingTheWindowReportsOnlyTheCloseAndReleasesTheHandlers)
{
	TSharedPtr<int32> Held = MakeShared<int32>(7);
	TWeakPtr<int32> WeakHeld = Held;
	FColorPickerArgs Args = Log.MakeArgs(Initial);
	// A handler that owns something (a transaction, say) lets go of it when the picker closes.
	Args.OnInteractivePickEnd = FSimpleDelegate::CreateLambda([Held]() {});
	// Held and Args each keep the integer alive. Both are cleared so that only the handler stored
	// in the open picker still owns it.
	Held.Reset();
	OpenColorPicker(Args);
	Args = FColorPickerArgs();
	EXPECT_TRUE(WeakHeld.IsValid());

	FColorPickerHost::GetOpenPicker()->CloseWindow();

	const TArray<FString> Expected = { TEXT("closed") };
	EXPECT_EQ(Log.Events, Expected);
	EXPECT_FALSE(WeakHeld.IsValid());
}

TEST_F(ColorPicker, OpeningASecondPickerClosesTheFirst)
{
	FPickerLog SecondLog;
	OpenColorPicker(Log.MakeArgs(Initial));
	OpenColorPicker(SecondLog.MakeArgs(Green));

	const TArray<FString> Expected = { TEXT("closed") };
	EXPECT_EQ(Log.Events, Expected);
	ASSERT_NE(FColorPickerHost::GetOpenPicker(), nullptr);
	EXPECT_EQ(FColorPickerHost::GetOpenPicker()->GetInitialColor(), Green);
	EXPECT_TRUE(SecondLog.Events.IsEmpty());
	// SecondLog is local and is destroyed before TearDown runs, so its picker has to be closed
	// here.
	DestroyColorPicker();
	EXPECT_EQ(SecondLog.Events, Expected);
}

TEST_F(ColorPicker, RefreshFlagsDelayReportsAndAlphaIsKeptWithoutAlphaEditing)
{
	struct FRow
	{
		const char* Label;
		bool bOnlyRefreshOnMouseUp;
		bool bOnlyRefreshOnOk;
		bool bUseAlpha;
		int32 CommitsDuringDrag;
		int32 CommitsAfterDrag;
		float StoredAlpha;
	};
	// Each row makes two picks in one drag. Live refresh commits 2 at once, mouse-up refresh
	// commits 0 and then 1, and OK-only refresh commits nothing until PressOk. Without alpha
	// editing, Red's 0.5 is replaced by Initial's 1.0.
	const FRow Rows[] = {
		{ "live", false, false, true, 2, 2, 0.5f },
		{ "on mouse up", true, false, true, 0, 1, 0.5f },
		{ "on ok", false, true, true, 0, 0, 0.5f },
		{ "no alpha", false, false, false, 2, 2, 1.0f },
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		FPickerLog RowLog;
		FColorPickerArgs Args = RowLog.MakeArgs(Initial);
		Args.bOnlyRefreshOnMouseUp = Row.bOnlyRefreshOnMouseUp;
		Args.bOnlyRefreshOnOk = Row.bOnlyRefreshOnOk;
		Args.bUseAlpha = Row.bUseAlpha;
		OpenColorPicker(Args);
		FColorPickerWindowModel* Picker = FColorPickerHost::GetOpenPicker();

		Picker->BeginInteractivePick();
		Picker->PickColor(Green);
		Picker->PickColor(Red);
		EXPECT_EQ(RowLog.Committed.Num(), Row.CommitsDuringDrag);
		Picker->EndInteractivePick();
		EXPECT_EQ(RowLog.Committed.Num(), Row.CommitsAfterDrag);
		Picker->PressOk();
		// Guards the Last() calls below; in the "on ok" row the only commit comes from PressOk.
		ASSERT_FALSE(RowLog.Committed.IsEmpty());
		EXPECT_EQ(RowLog.Committed.Last().R, 1.0f);
		EXPECT_EQ(RowLog.Committed.Last().A, Row.StoredAlpha);
	}
}
