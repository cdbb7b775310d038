// Copyright 2026 Scrivlet. All Rights Reserved.

// The "Comment Properties" submenu of a note comment's context menu: every edit one undo step, on
// the one node the menu was opened on.

#include "NoteCommentEditorTest.h"

#include "Framework/Application/SlateApplication.h"
#include "Harness/GraphEditorHarness.h"
#include "SGraphNode.h"
#include "SGraphPanel.h"
#include "Styling/AppStyle.h"
#include "ToolMenu.h"
#include "ToolMenuDriver.h"
#include "Widgets/Colors/ColorPickerHost.h"
#include "Widgets/Input/SSpinBox.h"
#include "Widgets/Text/SInlineEditableTextBlock.h"
#include "Widgets/Text/STextBlock.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ScrivletTests;

namespace
{
	// Drives the comment-properties submenu through a real graph panel, the way a user would, and
	// checks three things after each action: the node's fields, what the widgets show and the
	// titles on the undo stack. Each test starts from two separate boxes, Note and Other, and an
	// empty undo history; Other is there to show that an edit does not spill over. OpenProperties
	// yields the submenu that the tests click by label, while font sizes go through
	// ShowFontSizeBox and then TypeFontSize. Colours go through the single open picker, which
	// TearDown closes if a test left it behind.
	class CommentPropertiesMenu : public FNoteCommentEditorTest
	{
	public:
		// The rows of a table of edits drive the harness from outside the fixture.
		using FNoteCommentEditorTest::Harness;

		CommentPropertiesMenu()
			: FNoteCommentEditorTest(true)
		{
		}

		virtual void SetUp() override
		{
			FNoteCommentEditorTest::SetUp();
			// The boxes leave a gap of 100 units, since Note ends at x 400 and Other starts at x
			// 500. A click or drag aimed at one can't land on the other.
			Note = AddNote(Graph, 0, 0, 400, 200, TEXT("Target"));
			Other = AddNote(Graph, 500, 0, 400, 200, TEXT("Bystander"));
			OpenGraph(FVector2f(-40.0f, -40.0f));
			// Clears whatever building the graph recorded, so GetUndoTitles lists only steps made
			// by the test itself.
			GEditor->ResetTransaction(INVTEXT("Test"));
		}

		virtual void TearDown() override
		{
			// A failed ASSERT leaves a test early, possibly with the picker still open. It has to
			// go before the base teardown, because closing the window commits the picked colour to
			// its node, and because a leftover picker would be found by the next test.
			if (FColorPickerWindowModel* Picker = FColorPickerHost::GetOpenPicker())
			{
				Picker->CloseWindow();
			}
			FNoteCommentEditorTest::TearDown();
		}

		/** Opens the node's context menu and its Comment Properties submenu. */
		UToolMenu* OpenProperties(const UEdGraphNode* Node)
		{
			// ToSharedRef asserts on a null pointer, so the node must have a widget in the
			// currently opened graph.
			UToolMenu* Menu = Harness->GetPanel().OpenNodeContextMenuFor(Harness->FindNodeWidget(Node).ToSharedRef());
			check(Menu != nullptr);
			const FToolMenuEntry* SubMenu = FToolMenuDriver::FindEntryByLabel(Menu, TEXT("Comment Properties"));
			check(SubMenu != nullptr);
			// The submenu is found by its visible label but opened by its internal name. Nothing
			// here roots the returned menu, so a test that collects garbage must do that itself.
			return FToolMenuDriver::OpenSubMenu(Menu, SubMenu->Name);
		}

		/** The font-size spin box of a properties submenu, shown in the window so it can be used. */
		TSharedRef<SSpinBox<int32>> ShowFontSizeBox(UToolMenu* Properties)
		{
			const FToolMenuEntry* Entry = FToolMenuDriver::FindEntryByLabel(Properties, TEXT("Font Size"));
			check(Entry != nullptr);
			const TSharedRef<SWidget> Box = FToolMenuDriver::GetWidget(*Entry).ToSharedRef();
			// The window now holds the spin box instead of the graph, so a test that wants to look
			// at the node's widget afterwards has to open the graph again.
			Harness->SetWindowContent(Box);
			// The static cast below is unchecked. Matching the exact widget type name, template
			// argument included, is what makes it valid.
			const TSharedPtr<SWidget> SpinBox = FindWidgetOfType(Box, TEXT("SSpinBox<int32>"));
			check(SpinBox.IsValid());
			return StaticCastSharedRef<SSpinBox<int32>>(SpinBox.ToSharedRef());
		}

		/** Clicks into the spin box, types a value and presses Enter. */
		void TypeFontSize(const TSharedRef<SSpinBox<int32>>& SpinBox, const FString& Typed)
		{
			// Cached geometry comes from the last layout, so the box must already be on show in
			// the window. The click goes to the centre of that rectangle.
			const FSlateRect Rect = SpinBox->GetCachedGeometry().GetLayoutBoundingRect();
			// A press and release without movement puts the spin box into text entry rather than
			// sliding it. The typed text replaces the old number, and Enter commits it.
			Harness->ClickAt(FVector2f((Rect.Left + Rect.Right) * 0.5f, (Rect.Top + Rect.Bottom) * 0.5f));
			Harness->TypeText(Typed);
			Harness->PressKey(EKeys::Enter);
		}

		/** The colour the box is drawn in. */
		FLinearColor ShownColor(const UEdGraphNode* Node) const
		{
			// Read from the widget, not from the node's CommentColor, so tests can tell a colour
			// that is merely being previewed from one that has been stored.
			return Harness->FindNodeWidget(Node)->GetCommentColor().GetSpecifiedColor();
		}

		// Plain pointers that SetUp assigns afresh on each call. They don't keep the nodes alive
		// through a garbage collection.
		UEdGraphNode_CommentNote* Note = nullptr;
		UEdGraphNode_CommentNote* Other = nullptr;
	};
}

// Looks up each entry by its label and compares name, kind, tooltip, enabled state and icon with a
// table. The internal names are pinned as well as the texts, so renaming an entry fails here even
// if the menu looks the same.
TEST_F(CommentPropertiesMenu, SubmenuEntriesHaveTheirKindsTextsAndIcons)
{
	UToolMenu* Properties = OpenProperties(Note);
	ASSERT_NE(Properties, nullptr);

	const struct
	{
		const TCHAR* Label;
		const char* Name;
		EToolMenuEntryKind Kind;
		const char* ToolTip;
		// True for the two entries that carry the shared comment icon; the three toggles are
		// expected to have no icon set at all.
		bool bCommentIcon;
	} Rows[] = {
		{ TEXT("Comment Color..."), "EditNoteCommentColor", EToolMenuEntryKind::Button, "Change this comment box's color.", true },
		{ TEXT("Font Size"), "NoteCommentFontSize", EToolMenuEntryKind::Widget, "", true },
		{ TEXT("Show Bubble When Zoomed"), "ToggleNoteCommentBubbleVisible", EToolMenuEntryKind::ToggleButton, "Show a zoom-invariant bubble with the title when zoomed out.", false },
		{ TEXT("Color Bubble"), "ToggleNoteCommentBubbleColor", EToolMenuEntryKind::ToggleButton, "Use the comment color to tint the zoomed-out bubble.", false },
		{ TEXT("Group Movement"), "ToggleNoteCommentGroupMovement", EToolMenuEntryKind::ToggleButton, "Move fully enclosed nodes along with the comment box.", false },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Narrow(Row.Label));
		const FToolMenuEntry* Entry = FToolMenuDriver::FindEntryByLabel(Properties, Row.Label);
		// Stops the test instead of going on to the next row, as the lines below dereference the
		// entry.
		ASSERT_NE(Entry, nullptr);
		EXPECT_EQ(Narrow(Entry->Name.ToString()), Row.Name);
		EXPECT_EQ(FToolMenuDriver::GetKind(*Entry), Row.Kind);
		EXPECT_EQ(Narrow(FToolMenuDriver::GetToolTip(*Entry)), Row.ToolTip);
		EXPECT_TRUE(FToolMenuDriver::IsEnabled(*Entry));
		const FSlateIcon Icon = FToolMenuDriver::GetIcon(*Entry);
		EXPECT_EQ(Icon.IsSet(), Row.bCommentIcon);
		if (Row.bCommentIcon)
		{
			EXPECT_EQ(Icon.GetStyleSetName(), FAppStyle::GetAppStyleSetName());
			EXPECT_EQ(Icon.GetStyleName(), FName(TEXT("Icons.Comment")));
		}
	}
}

TEST_F(CommentPropertiesMenu, TogglesShowTheNodesStateAndEachFlipIsOneUndoStep)
{
	// The other box is selected too: the submenu still edits only the box it was opened on.
	Harness->GetPanel().SelectionManager.SelectSingleNode(Note);
	// Adds Other to the selection without dropping Note, so both are selected when the menu opens
	// on Note.
	Harness->GetPanel().SelectionManager.SetNodeSelection(Other, true);
	UToolMenu* Properties = OpenProperties(Note);
	// Fetches the check state anew on each call, so the same open menu can be asked before and
	// after a click. The label must exist, as the lookup result is dereferenced directly.
	auto Ticked = [Properties](const TCHAR* Label) -> bool
	{
		return FToolMenuDriver::GetCheckState(*FToolMenuDriver::FindEntryByLabel(Properties, Label)) == ECheckBoxState::Checked;
	};

	EXPECT_TRUE(Ticked(TEXT("Show Bubble When Zoomed")));
	EXPECT_FALSE(Ticked(TEXT("Color Bubble")));
	EXPECT_TRUE(Ticked(TEXT("Group Movement")));

	ASSERT_TRUE(FToolMenuDriver::ClickByLabelPath(Properties, TEXT("Show Bubble When Zoomed")));
	// Hiding the bubble clears three fields together: the details panel setting, the current
	// visibility and the pin. The last undo of this test must bring back all three in one step.
	EXPECT_FALSE(Note->bCommentBubbleVisible_InDetailsPanel);
	EXPECT_FALSE(Note->bCommentBubbleVisible);
	EXPECT_FALSE(Note->bCommentBubblePinned);
	EXPECT_FALSE(Ticked(TEXT("Show Bubble When Zoomed")));

	ASSERT_TRUE(FToolMenuDriver::ClickByLabelPath(Properties, TEXT("Color Bubble")));
	EXPECT_TRUE(Note->bColorCommentBubble);
	EXPECT_TRUE(Ticked(TEXT("Color Bubble")));

	ASSERT_TRUE(FToolMenuDriver::ClickByLabelPath(Properties, TEXT("Group Movement")));
	EXPECT_EQ(Note->MoveMode, ECommentBoxMode::NoGroupMovement);
	EXPECT_FALSE(Ticked(TEXT("Group Movement")));

	// Titles are listed oldest first, in the order of the clicks.
	EXPECT_EQ(GetUndoTitles(), std::vector<std::string>({ "Toggle Comment Bubble Visibility", "Toggle Comment Bubble Color", "Toggle Comment Group Movement" }));

	// The other note comment is untouched throughout.
	EXPECT_TRUE(Other->bCommentBubbleVisible_InDetailsPanel);
	EXPECT_FALSE(Other->bColorCommentBubble);
	EXPECT_EQ(Other->MoveMode, ECommentBoxMode::GroupMovement);

	// Undo runs backwards through the clicks: group movement first, then the bubble colour, then
	// its visibility.
	ASSERT_TRUE(GEditor->UndoTransaction());
	EXPECT_EQ(Note->MoveMode, ECommentBoxMode::GroupMovement);
	ASSERT_TRUE(GEditor->UndoTransaction());
	EXPECT_FALSE(Note->bColorCommentBubble);
	ASSERT_TRUE(GEditor->UndoTransaction());
	EXPECT_TRUE(Note->bCommentBubbleVisible_InDetailsPanel);
	EXPECT_TRUE(Note->bCommentBubbleVisible);
	EXPECT_TRUE(Note->bCommentBubblePinned);
}

TEST_F(CommentPropertiesMenu, TypedFontSizesAreClampedAndAnUnchangedValueRecordsNothing)
{
	// Set directly on the node, outside any transaction, so the starting size adds no undo step.
	Note->FontSize = 24;
	UToolMenu* Properties = OpenProperties(Note);
	const TSharedRef<SSpinBox<int32>> SpinBox = ShowFontSizeBox(Properties);
	EXPECT_EQ(SpinBox->GetValue(), 24);
	EXPECT_EQ(SpinBox->GetMinValue(), 1);
	EXPECT_EQ(SpinBox->GetMaxValue(), 1000);

	const struct
	{
		const TCHAR* Typed;
		int32 Expected;
		// A running total, not the steps added by that row. From 24, typing 2000 stores 1000 as
		// step 1; 1000 and 2000 again leave the value alone and the total at 1; 0 stores 1 as step
		// 2; 1 changes nothing; 30 is step 3.
		size_t UndoSteps;
	} Rows[] = {
		{ TEXT("2000"), 1000, 1 },
		{ TEXT("1000"), 1000, 1 },
		{ TEXT("2000"), 1000, 1 },
		{ TEXT("0"), 1, 2 },
		{ TEXT("1"), 1, 2 },
		{ TEXT("30"), 30, 3 },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Narrow(Row.Typed));
		TypeFontSize(SpinBox, Row.Typed);
		EXPECT_EQ(Note->FontSize, Row.Expected);
		EXPECT_EQ(GetUndoTitles().size(), Row.UndoSteps);
	}
	EXPECT_EQ(GetUndoTitles().back(), "Edit Comment Font Size");
	EXPECT_EQ(Other->FontSize, 18);

	// Takes back just the last change, from 30 to the 1 stored before it.
	ASSERT_TRUE(GEditor->UndoTransaction());
	EXPECT_EQ(Note->FontSize, 1);
}

TEST_F(CommentPropertiesMenu, ValuesBeyondTheRangeAreClampedByTheMenuItselfNotOnlyByTheSpinBox)
{
	// With the spin box's own limits lifted, 2000 and 0 reach the menu's handler as they are: it
	// clamps them itself and compares the clamped value, so a value at a bound records nothing.
	Note->FontSize = 1000;
	UToolMenu* Properties = OpenProperties(Note);
	const TSharedRef<SSpinBox<int32>> SpinBox = ShowFontSizeBox(Properties);
	// An unset optional means no limit, so the spin box passes on typed numbers unchanged.
	SpinBox->SetMinValue(TOptional<int32>());
	SpinBox->SetMaxValue(TOptional<int32>());

	const struct
	{
		const TCHAR* Typed;
		int32 Expected;
		// Again a running total. The size starts at 1000, so 2000 clamps to the same value and
		// records nothing; 0 becomes 1 as step 1; -5 also clamps to 1 and adds nothing; 2000 goes
		// back to 1000 as step 2.
		size_t UndoSteps;
	} Rows[] = {
		{ TEXT("2000"), 1000, 0 },
		{ TEXT("0"), 1, 1 },
		{ TEXT("-5"), 1, 1 },
		{ TEXT("2000"), 1000, 2 },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Narrow(Row.Typed));
		TypeFontSize(SpinBox, Row.Typed);
		EXPECT_EQ(Note->FontSize, Row.Expected);
		EXPECT_EQ(GetUndoTitles().size(), Row.UndoSteps);
	}
}

TEST_F(CommentPropertiesMenu, ASliderDragIsOneUndoStepAtItsEndAndRebuildsTheTitle)
{
	UToolMenu* Properties = OpenProperties(Note);
	const TSharedRef<SSpinBox<int32>> SpinBox = ShowFontSizeBox(Properties);
	const FSlateRect Rect = SpinBox->GetCachedGeometry().GetLayoutBoundingRect();
	const FVector2f Start((Rect.Left + Rect.Right) * 0.5f, (Rect.Top + Rect.Bottom) * 0.5f);

	Harness->MoveMouseTo(Start);
	Harness->PressMouse();
	for (int32 Step = 1; Step <= 6; ++Step)
	{
		// Positions are measured from Start, so the mouse ends 60 units to the right after six
		// moves of 10.
		Harness->MoveMouseTo(Start + FVector2f(10.0f * static_cast<float>(Step), 0.0f));
		EXPECT_EQ(Note->FontSize, 18) << "the node only changes when the drag ends";
	}
	// Read before the release, as the value the node should receive. The check that it differs
	// from 18 keeps a drag that moved nothing from passing as a success.
	const int32 Dragged = SpinBox->GetValue();
	ASSERT_NE(Dragged, 18);
	Harness->ReleaseMouse();

	// The end of a drag is reported twice (commit and end of movement) but records one step.
	EXPECT_EQ(Note->FontSize, Dragged);
	EXPECT_EQ(GetUndoTitles(), std::vector<std::string>({ "Edit Comment Font Size" }));

	// The spin box took over the window, so the graph is opened again to get a node widget whose
	// title font can be compared with the dragged size.
	Harness->OpenGraph(Graph, FVector2f(1024.0f, 768.0f), FVector2f(-40.0f, -40.0f), 1.0f);
	Harness->RunFrames(1);
	const TSharedRef<SWidget> Body = StaticCastSharedRef<SGraphNode>(Harness->FindNodeWidget(Note).ToSharedRef())->GetSlot(ENodeZone::Center)->GetWidget();
	const TSharedPtr<SWidget> Title = FindWidgetOfType(Body, TEXT("SInlineEditableTextBlock"));
	ASSERT_TRUE(Title.IsValid());
	EXPECT_EQ(StaticCastSharedPtr<SInlineEditableTextBlock>(Title)->GetTextBlock()->GetFont().Size, static_cast<float>(Dragged));
}

TEST_F(CommentPropertiesMenu, OneColourPickerSessionIsOneUndoStepUnlessItEndsOnTheOriginalColour)
{
	const FLinearColor Original(0.1f, 0.2f, 0.3f, 1.0f);
	const struct
	{
		const char* Label;
		// Selects how the session ends: 0 presses OK, 1 cancels and any other value closes the
		// window, which keeps the pick just as OK does.
		int32 Ending;
		bool bKeepsPick;
	} Rows[] = {
		{ "several colours then OK", 0, true },
		{ "then cancel", 1, false },
		{ "then the window closed", 2, true },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		// Every row starts from the same colour, and the reset below empties the history so that
		// steps from an earlier row aren't counted.
		Note->CommentColor = Original;
		GEditor->ResetTransaction(INVTEXT("Test"));
		UToolMenu* Properties = OpenProperties(Note);
		ASSERT_TRUE(FToolMenuDriver::ClickByLabelPath(Properties, TEXT("Comment Color...")));

		FColorPickerWindowModel* Picker = FColorPickerHost::GetOpenPicker();
		ASSERT_NE(Picker, nullptr);
		EXPECT_EQ(Picker->GetInitialColor(), Original);
		EXPECT_TRUE(Picker->GetArgs().bUseAlpha);
		EXPECT_FALSE(Picker->GetArgs().bIsModal);

		Picker->PickColor(FLinearColor(1.0f, 0.0f, 0.0f, 1.0f));
		EXPECT_EQ(ShownColor(Note), FLinearColor(1.0f, 0.0f, 0.0f, 1.0f)) << "colours show as they are picked";
		Picker->PickColor(FLinearColor(0.0f, 0.5f, 1.0f, 0.4f));
		EXPECT_EQ(ShownColor(Note), FLinearColor(0.0f, 0.5f, 1.0f, 0.4f)) << "alpha is kept as picked";
		// While the picker is open the trial colour lives only in what the widget shows; the node
		// keeps its stored colour.
		EXPECT_EQ(Note->CommentColor, Original) << "kept only when the picker closes";
		EXPECT_TRUE(GetUndoTitles().empty());
		EXPECT_FALSE(GEditor->IsTransactionActive()) << "no edit is held open while the picker is";

		switch (Row.Ending)
		{
		case 0:
			Picker->PressOk();
			break;
		case 1:
			Picker->PressCancel();
			break;
		default:
			Picker->CloseWindow();
			break;
		}
		EXPECT_EQ(FColorPickerHost::GetOpenPicker(), nullptr);
		EXPECT_EQ(Note->CommentColor, Row.bKeepsPick ? FLinearColor(0.0f, 0.5f, 1.0f, 0.4f) : Original);
		EXPECT_EQ(Other->CommentColor, FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
		if (!Row.bKeepsPick)
		{
			// Cancelled: the colour is back and no undo step is left that would change nothing.
			EXPECT_TRUE(GetUndoTitles().empty());
			continue;
		}
		EXPECT_EQ(GetUndoTitles(), std::vector<std::string>({ "Edit Comment Color" }));
		// One undo goes straight back to the original, not to the red that was tried in between.
		ASSERT_TRUE(GEditor->UndoTransaction());
		EXPECT_EQ(Note->CommentColor, Original);
	}
}

// Runs four edits with two endings each, eight rounds in all. The picker is open on Note
// throughout, and its colour must neither absorb the other edit into its own step nor undo it on
// cancel.
TEST_F(CommentPropertiesMenu, ClosingThePickerKeepsOrDropsOnlyItsColourAndLeavesEditsMadeMeanwhileTheirOwnSteps)
{
	const FLinearColor Original(0.1f, 0.2f, 0.3f, 1.0f);
	const FLinearColor Picked(0.9f, 0.4f, 0.1f, 1.0f);
	// Each edit is made while the picker is open on Note; Other is a second box beside it.
	const struct
	{
		const char* Label;
		const char* Step;
		// Lambdas without captures convert to these plain function pointers, so the fixture is
		// passed in. That also means they see the boxes of the current round. IsDone is asked both
		// ways: true after the edit, false once it is undone.
		void (*Edit)(CommentPropertiesMenu&);
		bool (*IsDone)(const CommentPropertiesMenu&);
	} Edits[] = {
		{ "a drag of another box", "Move Node",
			[](CommentPropertiesMenu& Test) { Test.Harness->DragGraph(FVector2f(540.0f, 15.0f), FVector2f(572.0f, 47.0f), 2); },
			[](const CommentPropertiesMenu& Test) { return Test.Other->NodePosX > 500 && Test.Other->NodePosY > 0; } },
		{ "a toggle on another box", "Toggle Comment Bubble Color",
			[](CommentPropertiesMenu& Test) { FToolMenuDriver::ClickByLabelPath(Test.OpenProperties(Test.Other), TEXT("Color Bubble")); },
			[](const CommentPropertiesMenu& Test) { return static_cast<bool>(Test.Other->bColorCommentBubble); } },
		{ "a note typed into another box", "Edit Comment Note Text",
			[](CommentPropertiesMenu& Test)
			{
				// Graph point (700, 120) lies inside Other, which spans x 500 to 900 and y 0 to
				// 200. The later click at y 500 is below both boxes and ends the text entry, which
				// commits the note.
				Test.Harness->ClickAtGraph(FVector2f(700.0f, 120.0f));
				Test.Harness->TypeText(TEXT("meanwhile"));
				Test.Harness->ClickAtGraph(FVector2f(700.0f, 500.0f));
			},
			[](const CommentPropertiesMenu& Test) { return Test.Other->NoteText.ToString() == TEXT("meanwhile"); } },
		{ "a toggle on the picker's own box", "Toggle Comment Group Movement",
			[](CommentPropertiesMenu& Test) { FToolMenuDriver::ClickByLabelPath(Test.OpenProperties(Test.Note), TEXT("Group Movement")); },
			[](const CommentPropertiesMenu& Test) { return Test.Note->MoveMode == ECommentBoxMode::NoGroupMovement; } },
	};
	for (const auto& Edit : Edits)
	{
		for (const bool bOk : { true, false })
		{
			SCOPED_TRACE(std::string(Edit.Label) + (bOk ? ", then OK" : ", then cancel"));
			// Each round gets a new graph and new boxes. The harness goes first, so that its
			// widgets are released before the old graph loses its root and may be collected.
			Harness.reset();
			Graph->RemoveFromRoot();
			SetUp();
			Note->CommentColor = Original;

			ASSERT_TRUE(FToolMenuDriver::ClickByLabelPath(OpenProperties(Note), TEXT("Comment Color...")));
			FColorPickerWindowModel* Picker = FColorPickerHost::GetOpenPicker();
			ASSERT_NE(Picker, nullptr);
			Picker->PickColor(Picked);
			Edit.Edit(*this);
			ASSERT_TRUE(Edit.IsDone(*this));
			// Compares the pointer, so a picker that was closed and replaced by a new one would
			// fail too.
			ASSERT_EQ(FColorPickerHost::GetOpenPicker(), Picker) << "the edit left the picker open";
			EXPECT_EQ(GetUndoTitles(), std::vector<std::string>({ Edit.Step })) << "the edit is a step of its own at once";
			if (bOk)
			{
				Picker->PressOk();
			}
			else
			{
				Picker->PressCancel();
			}

			EXPECT_TRUE(Edit.IsDone(*this)) << "closing the picker took back the edit";
			EXPECT_EQ(Note->CommentColor, bOk ? Picked : Original);
			EXPECT_EQ(ShownColor(Note), bOk ? Picked : Original);
			if (bOk)
			{
				// The colour step comes second although the picking began first, because it is
				// recorded when the picker closes. The first undo therefore removes the colour and
				// leaves the edit in place.
				EXPECT_EQ(GetUndoTitles(), std::vector<std::string>({ Edit.Step, "Edit Comment Color" }));
				ASSERT_TRUE(GEditor->UndoTransaction());
				EXPECT_EQ(Note->CommentColor, Original);
				EXPECT_TRUE(Edit.IsDone(*this)) << "undoing the colour took back the edit too";
			}
			else
			{
				EXPECT_EQ(GetUndoTitles(), std::vector<std::string>({ Edit.Step }));
			}
			// In both branches the edit's own step is now on top of the stack, so this undo takes
			// back the edit.
			ASSERT_TRUE(GEditor->UndoTransaction());
			EXPECT_FALSE(Edit.IsDone(*this));
			// Matters most for the toggle on Note itself: its step was recorded during the
			// preview, so the state saved for undo must hold the original colour, not the picked
			// one.
			EXPECT_EQ(Note->CommentColor, Original) << "undoing the edit brought back a colour that was only being tried";
		}
	}
}

TEST_F(CommentPropertiesMenu, EveryEntryDoesNothingOnceTheNodeIsGone)
{
	UToolMenu* Properties = OpenProperties(Note);
	// Keeps the submenu alive through the garbage collection below, so that its entries can still
	// be used. Only EXPECT checks follow, so the matching RemoveFromRoot is reached even when one
	// fails.
	Properties->AddToRoot();
	const TSharedRef<SSpinBox<int32>> SpinBox = ShowFontSizeBox(Properties);

	Graph->RemoveNode(Note);
	Note->MarkAsGarbage();
	Note = nullptr;
	// Drops the undo history, which could otherwise hold a reference to the removed node and keep
	// it from being collected.
	GEditor->ResetTransaction(INVTEXT("Test"));
	CollectGarbage();

	EXPECT_EQ(SpinBox->GetValue(), 18);
	for (const TCHAR* Label : { TEXT("Show Bubble When Zoomed"), TEXT("Color Bubble"), TEXT("Group Movement") })
	{
		SCOPED_TRACE(Narrow(Label));
		// Two of these toggles are ticked for a box with default settings, so unticked shows that
		// the state no longer comes from the node.
		EXPECT_EQ(FToolMenuDriver::GetCheckState(*FToolMenuDriver::FindEntryByLabel(Properties, Label)), ECheckBoxState::Unchecked);
		// The result is ignored on purpose: what counts is that the click is harmless and, as
		// checked at the end, records no undo step.
		FToolMenuDriver::ClickByLabelPath(Properties, Label);
	}
	FToolMenuDriver::ClickByLabelPath(Properties, TEXT("Comment Color..."));
	EXPECT_EQ(FColorPickerHost::GetOpenPicker(), nullptr);
	// A committed size has no node to go to, so it must not open a transaction either.
	TypeFontSize(SpinBox, TEXT("40"));
	EXPECT_TRUE(GetUndoTitles().empty());
	Properties->RemoveFromRoot();
}
