// Copyright 2026 Scrivlet. All Rights Reserved.

#include "CoreMinimal.h"
#include "Framework/Commands/Commands.h"
#include "Framework/Commands/InputBindingManager.h"
#include "Containers/StringConv.h"
#include "Internationalization/Text.h"

#include <gtest/gtest.h>

// Tests the UI command framework: registering and removing a command set, rebinding its chords,
// comparing chords, and running actions with some or no queries bound. The fixture tests work on
// process-wide state, namely the input binding manager, the set's registration and a static call
// counter, so the fixture clears that state around each test. It also records the name of each
// context announced through CommandsChanged, which lets a test count announcements as well as look
// at the resulting state. The chord equality and action tests need none of this and stand alone.
#define LOCTEXT_NAMESPACE "CommandTests"

namespace
{
	/** A command set like a plug-in's: one button command with a default chord. */
	class FTestCommands : public TCommands<FTestCommands>
	{
	public:
		FTestCommands()
			: TCommands<FTestCommands>(TEXT("CommandTests"), NSLOCTEXT("Contexts", "CommandTests", "Command Tests"), NAME_None, FName(TEXT("TestStyle")))
		{
		}

		virtual void RegisterCommands() override
		{
			// Counts real builds of the set, so a test can tell a Register call that created the
			// commands from one that found them already present.
			++RegisterCommandsCalls;
			// The member name also supplies the text keys and the icon name: DoThing gives the
			// keys "DoThing" and "DoThing_ToolTip" and the icon "CommandTests.DoThing". The text
			// namespace comes from LOCTEXT_NAMESPACE, so changing either breaks the expectations
			// in the first test.
			UI_COMMAND(DoThing, "Do Thing", "Does the thing.", EUserInterfaceActionType::Button, FInputChord(EModifierKey::Control | EModifierKey::Alt, EKeys::C));
		}

		TSharedPtr<FUICommandInfo> DoThing;

		static int32 RegisterCommandsCalls;
	};

	int32 FTestCommands::RegisterCommandsCalls = 0;

	const FName TestContextName(TEXT("CommandTests"));

	/** Every test starts and ends with the set unregistered and no user chords remembered. */
	class UICommands : public ::testing::Test
	{
	protected:
		virtual void SetUp() override
		{
			FTestCommands::Unregister();
			FInputBindingManager::Get().RemoveUserDefinedChords();
			FTestCommands::RegisterCommandsCalls = 0;
			// Subscribed last, so that an announcement caused by the clean-up above is not
			// counted. The lambda captures this, so TearDown has to remove it before the fixture
			// is destroyed.
			ChangedHandle = FBindingContext::CommandsChanged.AddLambda([this](const FBindingContext& Context)
				{
					ChangedContexts.Add(Context.GetContextName());
				});
		}

		virtual void TearDown() override
		{
			FBindingContext::CommandsChanged.Remove(ChangedHandle);
			// Unregistering does not forget user chords, so they are dropped separately on the
			// next line; otherwise a rebinding would leak into the next test.
			FTestCommands::Unregister();
			FInputBindingManager::Get().RemoveUserDefinedChords();
		}

		// The flags after the key are shift, control, alt and command, in that order.
		const FInputChord CtrlAltC = FInputChord(EKeys::C, false, true, true, false);
		TArray<FName> ChangedContexts;
		FDelegateHandle ChangedHandle;
	};
}

TEST_F(UICommands, RegisterMakesTheContextAndCommandUnregisterRemovesThem)
{
	FTestCommands::Register();
	// The second call must do nothing: the build count and the number of announcements below both
	// stay at 1.
	FTestCommands::Register();

	ASSERT_TRUE(FTestCommands::IsRegistered());
	EXPECT_EQ(FTestCommands::RegisterCommandsCalls, 1);
	// An assertion rather than an expectation, because the next line indexes element 0.
	ASSERT_EQ(ChangedContexts.Num(), 1);
	EXPECT_EQ(ChangedContexts[0], TestContextName);
	EXPECT_TRUE(FInputBindingManager::Get().GetContextByName(TestContextName).IsValid());

	const FUICommandInfo& Command = *FTestCommands::Get().DoThing;
	// Compares addresses, so the manager must hold the very same command object and not an equal
	// copy.
	EXPECT_EQ(FInputBindingManager::Get().FindCommandInContext(TestContextName, FName(TEXT("DoThing"))).Get(), &Command);
	EXPECT_EQ(Command.GetLabel().ToString(), TEXT("Do Thing"));
	EXPECT_EQ(FTextInspector::GetNamespace(Command.GetLabel()), TEXT("CommandTests"));
	EXPECT_EQ(FTextInspector::GetKey(Command.GetLabel()), TEXT("DoThing"));
	EXPECT_EQ(FTextInspector::GetKey(Command.GetDescription()), TEXT("DoThing_ToolTip"));
	EXPECT_EQ(Command.GetDescription().ToString(), TEXT("Does the thing."));
	EXPECT_EQ(Command.GetIcon().GetStyleSetName(), FName(TEXT("TestStyle")));
	EXPECT_EQ(Command.GetIcon().GetStyleName(), FName(TEXT("CommandTests.DoThing")));
	EXPECT_EQ(Command.GetUserInterfaceType(), EUserInterfaceActionType::Button);
	EXPECT_EQ(*Command.GetActiveChord(EMultipleKeyBindingIndex::Primary), CtrlAltC);
	// An unused slot still yields a chord object that can be dereferenced; it is merely not valid.
	EXPECT_FALSE(Command.GetActiveChord(EMultipleKeyBindingIndex::Secondary)->IsValidChord());
	EXPECT_EQ(Command.GetInputText().ToString(), TEXT("Ctrl+Alt+C"));

	FTestCommands::Unregister();
	EXPECT_FALSE(FTestCommands::IsRegistered());
	// One announcement from registering plus one from unregistering.
	EXPECT_EQ(ChangedContexts.Num(), 2);
	EXPECT_FALSE(FInputBindingManager::Get().GetContextByName(TestContextName).IsValid());
	EXPECT_FALSE(FInputBindingManager::Get().FindCommandInContext(TestContextName, FName(TEXT("DoThing"))).IsValid());
	EXPECT_FALSE(FInputBindingManager::Get().GetCommandInfoFromInputChord(TestContextName, CtrlAltC, false).IsValid());
}

TEST_F(UICommands, RegisterUsesAContextTheManagerAlreadyHolds)
{
	FTestCommands::Register();
	TSharedPtr<FBindingContext> First = FInputBindingManager::Get().GetContextByName(TestContextName);
	// Drop the set's own handle but leave the context with the manager, as another module would see it.
	TWeakPtr<FTestCommands>& Instance = FTestCommands::GetInstance();
	// This is a weak pointer, so resetting it does not destroy the context, which First also keeps
	// alive.
	Instance.Reset();

	FTestCommands::Register();

	// Still 1, and still one announcement: the second Register adopted the existing context
	// instead of building another.
	EXPECT_EQ(FTestCommands::RegisterCommandsCalls, 1);
	EXPECT_EQ(&FTestCommands::Get(), First.Get());
	EXPECT_EQ(ChangedContexts.Num(), 1);
}

TEST_F(UICommands, GetOfAnUnregisteredSetTrips)
{
	// The statement runs in a child process, so its abort does not end the test run. It relies on
	// SetUp having left the set unregistered.
	EXPECT_DEATH(FTestCommands::Get(), "not registered");
}

TEST_F(UICommands, RebindingChangesTheChordsInForceSeenThroughEarlierReferences)
{
	FTestCommands::Register();
	TSharedPtr<FUICommandInfo> Command = FTestCommands::Get().DoThing;
	// Taken before the rebinding on purpose: the check below shows that the chord object is
	// updated in place, so holders of an earlier reference see the new value.
	const TSharedRef<const FInputChord> Primary = Command->GetActiveChord(EMultipleKeyBindingIndex::Primary);
	const FInputChord CtrlShiftN(EKeys::N, true, true, false, false);
	const FInputChord F7(EKeys::F7);

	Command->SetActiveChord(CtrlShiftN, EMultipleKeyBindingIndex::Primary);
	Command->SetActiveChord(F7, EMultipleKeyBindingIndex::Secondary);

	EXPECT_EQ(*Primary, CtrlShiftN);
	EXPECT_FALSE(Command->HasActiveChord(CtrlAltC));
	EXPECT_TRUE(Command->HasActiveChord(CtrlShiftN));
	EXPECT_TRUE(Command->HasActiveChord(F7));
	EXPECT_EQ(Command->GetDefaultChord(EMultipleKeyBindingIndex::Primary), CtrlAltC);
	// The last argument picks which chords are searched: false means those in force, true the
	// defaults. After the rebinding Ctrl+Alt+C therefore finds nothing with false, yet still finds
	// the command with true.
	EXPECT_EQ(FInputBindingManager::Get().GetCommandInfoFromInputChord(TestContextName, F7, false), Command);
	EXPECT_FALSE(FInputBindingManager::Get().GetCommandInfoFromInputChord(TestContextName, CtrlAltC, false).IsValid());
	EXPECT_EQ(FInputBindingManager::Get().GetCommandInfoFromInputChord(TestContextName, CtrlAltC, true), Command);

	Command->RemoveActiveChord(EMultipleKeyBindingIndex::Primary);
	Command->RemoveActiveChord(EMultipleKeyBindingIndex::Secondary);
	EXPECT_FALSE(Command->HasValidChords());
	// Cleared slots hold the empty chord, which never matches anything, not even another empty chord.
	EXPECT_FALSE(Command->HasActiveChord(FInputChord()));
	EXPECT_FALSE(Command->HasActiveChord(CtrlAltC));
}

TEST_F(UICommands, UserChordsOutliveTheContextUntilSetBackToTheDefault)
{
	FTestCommands::Register();
	const FInputChord AltN(EKeys::N, false, false, true, false);
	FTestCommands::Get().DoThing->SetActiveChord(AltN, EMultipleKeyBindingIndex::Primary);
	FTestCommands::Unregister();

	FTestCommands::Register();
	// The set was built anew with Ctrl+Alt+C as its default, but the remembered Alt+N takes
	// precedence.
	EXPECT_EQ(*FTestCommands::Get().DoThing->GetActiveChord(EMultipleKeyBindingIndex::Primary), AltN);

	// Resetting must also erase the remembered chord, or the next registration would bring Alt+N
	// back.
	FTestCommands::Get().DoThing->ResetChords();
	FInputChord Remembered;
	EXPECT_FALSE(FInputBindingManager::Get().GetUserDefinedChord(TestContextName, FName(TEXT("DoThing")), EMultipleKeyBindingIndex::Primary, Remembered));
	FTestCommands::Unregister();
	FTestCommands::Register();
	EXPECT_EQ(*FTestCommands::Get().DoThing->GetActiveChord(EMultipleKeyBindingIndex::Primary), CtrlAltC);
}

TEST(InputChord, EqualityNeedsTheSameKeyAndAllFourModifiers)
{
	const FInputChord Base(EKeys::C, false, true, true, false);
	struct FRow
	{
		const TCHAR* Label;
		FInputChord Chord;
		bool bEqual;
	};
	// Each unequal row differs from Base in just one modifier or in the key, so a comparison that
	// skipped one of them would fail on a row that names it.
	const FRow Rows[] = {
		{ TEXT("same"), FInputChord(EKeys::C, false, true, true, false), true },
		{ TEXT("from modifier flags"), FInputChord(EModifierKey::Control | EModifierKey::Alt, EKeys::C), true },
		{ TEXT("flags after key"), FInputChord(EKeys::C, EModifierKey::Alt | EModifierKey::Control), true },
		{ TEXT("plus shift"), FInputChord(EKeys::C, true, true, true, false), false },
		{ TEXT("plus command"), FInputChord(EKeys::C, false, true, true, true), false },
		{ TEXT("ctrl only"), FInputChord(EKeys::C, false, true, false, false), false },
		{ TEXT("alt only"), FInputChord(EKeys::C, false, false, true, false), false },
		{ TEXT("other key"), FInputChord(EKeys::V, false, true, true, false), false },
	};
	for (const FRow& Row : Rows)
	{
		// Adds the row's label to a failure message, since all rows share the same two
		// expectations.
		SCOPED_TRACE(testing::Message() << FStringToUtf8(Row.Label));
		EXPECT_EQ(Base == Row.Chord, Row.bEqual);
		EXPECT_EQ(Base != Row.Chord, !Row.bEqual);
	}
	EXPECT_FALSE(FInputChord().IsValidChord());
	// Modifiers alone do not make a chord valid; it needs a valid key.
	EXPECT_FALSE(FInputChord(EKeys::Invalid, true, true, false, false).IsValidChord());
	EXPECT_TRUE(FInputChord(EKeys::C).IsValidChord());
	EXPECT_TRUE(FInputChord().GetInputText().IsEmpty());
}

TEST(UIAction, UnboundQueriesMeanEnabledUntickedVisible)
{
	int32 Runs = 0;
	bool bCanRun = true;
	bool bTicked = false;
	// The lambdas capture the locals by reference, so changing bCanRun or bTicked later alters the
	// answers of this same action.
	FUIAction Toggle(
		FExecuteAction::CreateLambda([&Runs]() { ++Runs; }),
		FCanExecuteAction::CreateLambda([&bCanRun]() { return bCanRun; }),
		FIsActionChecked::CreateLambda([&bTicked]() { return bTicked; }));

	EXPECT_TRUE(Toggle.Execute());
	EXPECT_EQ(Toggle.GetCheckState(), ECheckBoxState::Unchecked);
	bTicked = true;
	EXPECT_EQ(Toggle.GetCheckState(), ECheckBoxState::Checked);
	bCanRun = false;
	EXPECT_FALSE(Toggle.Execute());
	// Only the first Execute ran the lambda; the second was refused by the can-execute query and
	// returned false.
	EXPECT_EQ(Runs, 1);

	const FUIAction Plain(FExecuteAction::CreateLambda([&Runs]() { ++Runs; }));
	EXPECT_TRUE(Plain.CanExecute());
	EXPECT_TRUE(Plain.IsVisible());
	EXPECT_FALSE(Plain.GetActionCheckState.IsBound());
	EXPECT_EQ(Plain.GetCheckState(), ECheckBoxState::Unchecked);
	EXPECT_FALSE(Plain.CanRepeat());
	// With no execute delegate bound there is nothing to run, so Execute reports false.
	EXPECT_FALSE(FUIAction().Execute());
}

#undef LOCTEXT_NAMESPACE
