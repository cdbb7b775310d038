// Copyright 2026 Scrivlet. All Rights Reserved.

// Editing a note comment's title and note in place, through the application's input routing, and
// the undo steps those edits leave.

#include "NoteCommentEditorTest.h"

#include "EdGraph/EdGraphSchema.h"
#include "Framework/Application/SlateApplication.h"
#include "Harness/GraphEditorHarness.h"
#include "SCommentBubble.h"
#include "SGraphNodeResizable.h"
#include "SGraphPanel.h"
#include "Widgets/Text/SInlineEditableTextBlock.h"
#include "Widgets/Text/SMultiLineEditableText.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ScrivletTests;

namespace
{
	/** One edit of a title or note commit table: the text before, what is typed, the text after. */
	struct FCommitRow
	{
		// Names the row in failure output through SCOPED_TRACE.
		const char* Label;
		// Wide text, because it seeds the node before the graph opens. After is narrow, because it
		// is compared with a value already turned into std::string, a comparison that respects
		// letter case.
		const TCHAR* Before;
		const TCHAR* Typed;
		const char* After;
		// False where the typed text equals Before: such a commit must leave the undo history
		// empty, not hold a step that changes nothing.
		bool bUndoStep;
	};

	// Drives the editor with simulated input and then reads the node and the undo titles. Graph
	// and Harness come from the base fixture. A test opens a box with OpenWithNote, edits it
	// through RetypeTitle, RetypeNote or raw input, and table tests finish with
	// ExpectCommitResult.
	class CommentNoteEditing : public FNoteCommentEditorTest
	{
	protected:
		/** A fresh graph and undo history for the next row of a table. */
		void StartRow()
		{
			// The old graph has to leave the root set while Graph still points at it; once the
			// pointer is replaced, nothing here could reach it to release it.
			Graph->RemoveFromRoot();
			Graph = MakeGraph();
			// ExpectCommitResult compares the whole list of undo titles, so steps left by the
			// previous row would make this one fail.
			GEditor->ResetTransaction(INVTEXT("Test"));
		}

		/** The edited value, and either one named undo step that undo and redo replay exactly, or none. */
		template <typename ReadValueType>
		void ExpectCommitResult(const FCommitRow& Row, const char* StepTitle, const ReadValueType& ReadValue)
		{
			// ReadValue is called anew for each check because the node's text changes between
			// them: After now, Before once undone, After again once redone.
			EXPECT_EQ(ReadValue(), Row.After);
			if (!Row.bUndoStep)
			{
				EXPECT_TRUE(GetUndoTitles().empty());
				return;
			}
			// Comparing the whole list proves that the edit made exactly one step; a second step,
			// even with the right title, fails here.
			EXPECT_EQ(GetUndoTitles(), std::vector<std::string>({ StepTitle }));
			// A failed ASSERT returns from this helper only, and the calling table then goes on to
			// its next row.
			ASSERT_TRUE(GEditor->UndoTransaction());
			EXPECT_EQ(ReadValue(), Narrow(FString(Row.Before)));
			ASSERT_TRUE(GEditor->RedoTransaction());
			EXPECT_EQ(ReadValue(), Row.After);
		}

		// Puts a 400 by 200 box at the graph origin, which the fixed click points in these tests
		// rely on. The note text is written straight to the node before the graph opens, so the
		// widget starts out with it and no edit is recorded.
		UEdGraphNode_CommentNote* OpenWithNote(const TCHAR* Title, const TCHAR* NoteText = TEXT(""))
		{
			UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 200, Title);
			Note->NoteText = FText::FromString(NoteText);
			OpenGraph(FVector2f(-40.0f, -30.0f));
			Harness->RunFrames(1);
			return Note;
		}

		// Looks the block up through the node's widget at every call, so a test holds no block
		// across frames in which widgets may change.
		TSharedPtr<SInlineEditableTextBlock> TitleBlock(const UEdGraphNode* Node) const
		{
			return FindTitleBlock(Widget(Node));
		}

		// The result can be null, which is why RetypeNote checks it before use.
		TSharedPtr<SMultiLineEditableText> NoteArea(const UEdGraphNode* Node) const
		{
			return FindNoteArea(Widget(Node));
		}

		/** Double-clicks the title bar and replaces the whole title by typing, then presses Enter. */
		void RetypeTitle(const UEdGraphNode* Node, const FString& Typed)
		{
			Harness->DoubleClickAtGraph(TitleBarPoint(Node));
			Harness->RunFrames(1);
			// Typed keys go to whatever has focus, so without an open editor the rest of this
			// helper would type into something else.
			ASSERT_TRUE(TitleBlock(Node)->IsInEditMode());
			// Editing starts with the whole title selected, so a backspace clears it.
			Harness->TypeText(Typed.IsEmpty() ? FString(TEXT("\b")) : Typed);
			Harness->PressKey(EKeys::Enter);
			Harness->RunFrames(1);
		}

		/**
		 * Clicks into the note area, selects its text as Ctrl+A would, types, and clicks empty graph
		 * space: Enter makes a new line in a note, so the note commits when focus moves away.
		 */
		void RetypeNote(const UEdGraphNode* Node, const FString& Typed)
		{
			// The point lies 200 right of and 150 below the box's corner. In a 400 by 200 box that
			// is under the title bar and 50 units above the bottom edge, clear of the resize band.
			Harness->ClickAtGraph(FVector2f(static_cast<float>(Node->NodePosX) + 200.0f, static_cast<float>(Node->NodePosY) + 150.0f));
			const TSharedPtr<SMultiLineEditableText> Area = NoteArea(Node);
			ASSERT_TRUE(Area.IsValid());
			ASSERT_TRUE(Area->HasKeyboardFocus());
			Area->SelectAllText();
			// Empty text sends no key, so the note stays as it was. RetypeTitle differs: there an
			// empty string becomes a backspace that clears the title.
			if (!Typed.IsEmpty())
			{
				Harness->TypeText(Typed);
			}
			// Outside the 400 by 200 box at the origin, so the click takes focus from the note
			// area and thereby commits the note.
			Harness->ClickAtGraph(FVector2f(900.0f, 600.0f));
			ASSERT_FALSE(Area->HasKeyboardFocus());
			Harness->RunFrames(1);
		}
	};
}

TEST_F(CommentNoteEditing, DoubleClickInTheTitleBarStartsEditingTheTitle)
{
	UEdGraphNode_CommentNote* Note = OpenWithNote(TEXT("Box"));
	Harness->DoubleClickAtGraph(TitleBarPoint(Note));
	Harness->RunFrames(1);

	EXPECT_TRUE(TitleBlock(Note)->IsInEditMode());
	// Edit mode alone is not enough: unless keyboard focus is inside the node's widget, typing
	// would not reach the title.
	EXPECT_TRUE(IsWidgetInside(FSlateApplication::Get().GetUserFocusedWidget(0), Widget(Note)));
}

TEST_F(CommentNoteEditing, ARequestedRenameStartsAtTheNextTickWhateverOtherNodeWidgetsComeAndGo)
{
	UEdGraphNode_CommentNote* Note = OpenWithNote(TEXT("Box"));
	// The request only marks the widget; the editor opens at the following tick, which leaves time
	// for the other widgets below to come and go.
	Widget(Note)->RequestRename();
	{
		// Widgets made and dropped beside it, one with a rename of its own that never ran.
		const TSharedRef<SGraphNode> Idle = Harness->GetPanel().MakeMeasuredNodeWidget(Note);
		// Both references end with this block, before any frame runs, so the pending request made
		// on this widget has no tick of its own to start in.
		const TSharedRef<SGraphNode> Pending = Harness->GetPanel().MakeMeasuredNodeWidget(Note);
		Pending->RequestRename();
	}
	Harness->RunFrames(1);
	EXPECT_TRUE(TitleBlock(Note)->IsInEditMode());
	// Starting the edit uses the request up; a flag left set could open the editor a second time.
	EXPECT_FALSE(Widget(Note)->IsRenamePending());

	// A rename cancelled before its tick does not start, and the next request still does.
	Harness->PressKey(EKeys::Escape);
	Harness->RunFrames(1);
	Widget(Note)->RequestRename();
	Widget(Note)->CancelRename();
	Harness->RunFrames(1);
	EXPECT_FALSE(TitleBlock(Note)->IsInEditMode());
	Widget(Note)->RequestRename();
	Harness->RunFrames(1);
	EXPECT_TRUE(TitleBlock(Note)->IsInEditMode());
}

TEST_F(CommentNoteEditing, DoubleClickElsewhereInTheBoxDoesNotRename)
{
	// Points in a box 400 wide and 200 high: the middle of the note body, 4 units in from the left
	// edge, and 4 units up from the bottom edge.
	const struct
	{
		const char* Label;
		FVector2f Point;
	} Rows[] = {
		{ "body", FVector2f(200.0f, 150.0f) },
		{ "left resize band", FVector2f(4.0f, 100.0f) },
		{ "bottom resize band", FVector2f(200.0f, 196.0f) },
	};
	UEdGraphNode_CommentNote* Note = OpenWithNote(TEXT("Box"));
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		Harness->DoubleClickAtGraph(Row.Point);
		Harness->RunFrames(1);
		EXPECT_FALSE(TitleBlock(Note)->IsInEditMode());
		// A rename can be requested without having started yet, so the absence of edit mode does
		// not by itself prove that none is coming.
		EXPECT_FALSE(Widget(Note)->IsRenamePending());
		// The body point is one where a click focuses the note area, so Escape ends any edit
		// before the next row's double-click.
		Harness->PressKey(EKeys::Escape);
	}
}

TEST_F(CommentNoteEditing, AReadOnlyBoxRefusesBothTexts)
{
	UEdGraphNode_CommentNote* Note = OpenWithNote(TEXT("Box"));
	// One switch on the node widget has to reach three places: the name, the title block and the
	// note area.
	Widget(Note)->SetIsEditable(false);
	Harness->RunFrames(1);

	EXPECT_TRUE(Widget(Note)->IsNameReadOnly());
	EXPECT_TRUE(NoteArea(Note)->IsReadOnly());
	EXPECT_TRUE(TitleBlock(Note)->IsReadOnly());

	Harness->DoubleClickAtGraph(TitleBarPoint(Note));
	Harness->RunFrames(1);
	EXPECT_FALSE(TitleBlock(Note)->IsInEditMode());
}

TEST_F(CommentNoteEditing, TitleCommitsAreAppliedOnlyWhenTheTextChanges)
{
	// FString's == ignores case, so a commit that used it would take "loop" to "Loop" for no
	// change; that row needs a case-sensitive comparison. The cleared row sends a backspace and
	// does record a step, while clearing an empty title does not.
	const FCommitRow Rows[] = {
		{ "unchanged", TEXT("Box"), TEXT("Box"), "Box", false },
		{ "new text", TEXT("Box"), TEXT("Loop body"), "Loop body", true },
		{ "letter case only", TEXT("loop"), TEXT("Loop"), "Loop", true },
		{ "cleared", TEXT("Box"), TEXT(""), "", true },
		{ "empty stays empty", TEXT(""), TEXT(""), "", false },
	};
	for (const FCommitRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		StartRow();
		UEdGraphNode_CommentNote* Note = OpenWithNote(Row.Before);

		RetypeTitle(Note, Row.Typed);
		ExpectCommitResult(Row, "Edit Comment Title", [Note]()
			{
				return Narrow(Note->NodeComment);
			});
	}
}

TEST_F(CommentNoteEditing, ShiftEnterBreaksTheTitleAndEnterCommitsIt)
{
	UEdGraphNode_CommentNote* Note = OpenWithNote(TEXT("Box"));
	Harness->DoubleClickAtGraph(TitleBarPoint(Note));
	Harness->RunFrames(1);
	Harness->TypeText(TEXT("First"));
	Harness->HoldModifiers(true, false, false);
	Harness->PressKey(EKeys::Enter);
	// Shift has to be up again before the second Enter, which would otherwise break the line once
	// more instead of committing.
	Harness->HoldModifiers(false, false, false);
	EXPECT_TRUE(TitleBlock(Note)->IsInEditMode());
	Harness->TypeText(TEXT("Second"));
	Harness->PressKey(EKeys::Enter);
	Harness->RunFrames(1);

	EXPECT_FALSE(TitleBlock(Note)->IsInEditMode());
	EXPECT_EQ(Narrow(Note->NodeComment), "First\nSecond");
}

TEST_F(CommentNoteEditing, NoteCommitsCompareCaseSensitivelyAndRecordOneStep)
{
	// The second row changes one letter's case and must still count as an edit. The last row types
	// its line break as a character, and the note stays open until RetypeNote clicks away.
	const FCommitRow Rows[] = {
		{ "first note", TEXT(""), TEXT("check bounds"), "check bounds", true },
		{ "one letter's case", TEXT("check bounds"), TEXT("Check bounds"), "Check bounds", true },
		{ "unchanged", TEXT("check bounds"), TEXT("check bounds"), "check bounds", false },
		{ "Enter makes a new line", TEXT(""), TEXT("first\nsecond"), "first\nsecond", true },
	};
	for (const FCommitRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		StartRow();
		UEdGraphNode_CommentNote* Note = OpenWithNote(TEXT("Box"), Row.Before);

		RetypeNote(Note, Row.Typed);
		ExpectCommitResult(Row, "Edit Comment Note Text", [Note]()
			{
				return Narrow(Note->NoteText);
			});
	}
}

TEST_F(CommentNoteEditing, EditingTheTitleInTheBubbleRenamesTheBox)
{
	UEdGraphNode_CommentNote* Note = OpenWithNote(TEXT("Box"));
	// The bubble belongs to the zoomed-out view, so the test zooms to 0.2 before looking for it.
	Harness->SetView(FVector2f(-200.0f, -400.0f), 0.2f);
	// The static cast checks nothing; it relies on the node's top-center slot holding the comment
	// bubble.
	const TSharedRef<SCommentBubble> Bubble = StaticCastSharedRef<SCommentBubble>(Widget(Note)->GetSlot(ENodeZone::TopCenter)->GetWidget());
	ASSERT_TRUE(Bubble->IsBubbleVisible());

	Bubble->GetTextBlock()->EnterEditingMode();
	Harness->RunFrames(1);
	Harness->TypeText(TEXT("From the bubble"));
	Harness->PressKey(EKeys::Enter);
	Harness->RunFrames(1);

	EXPECT_EQ(Narrow(Note->NodeComment), "From the bubble");
	// The bubble's edit leaves the same single step, under the same title, as typing in the title
	// bar.
	EXPECT_EQ(GetUndoTitles(), std::vector<std::string>({ "Edit Comment Title" }));
}

TEST_F(CommentNoteEditing, TheBubbleShowsEveryNewTitleInTheFirstFrameAfterTheChange)
{
	UEdGraphNode_CommentNote* Note = OpenWithNote(TEXT("Box"));
	Harness->SetView(FVector2f(-200.0f, -400.0f), 0.2f);
	Harness->RunFrames(1);

	// The title as painted above the box, where only the bubble draws.
	const auto BubbleText = [this, Note]() -> std::string
	{
		const float BoxTop = Harness->GraphToScreen(FVector2f(static_cast<float>(Note->NodePosX), static_cast<float>(Note->NodePosY))).Y;
		for (const FSlateDrawElement& Element : Harness->GetPaintedElements().GetDrawElements())
		{
			// Screen Y grows downward, so a text element with a smaller Y than the box's top edge
			// is painted above the box. The first such element is taken.
			if (Element.GetElementType() == FSlateDrawElement::EElementType::ET_Text && Element.GetPosition().Y < BoxTop)
			{
				return Narrow(Element.GetText());
			}
		}
		// Matches none of the expected titles, so a missing bubble reads differently in the
		// failure output from one that shows an old title.
		return "(no bubble text)";
	};
	EXPECT_EQ(BubbleText(), "Box");

	Widget(Note)->RequestRename();
	Harness->RunFrames(1);
	Harness->TypeText(TEXT("Typed"));
	Harness->PressKey(EKeys::Enter);
	Harness->RunFrames(1);
	EXPECT_EQ(BubbleText(), "Typed") << "typed in the title";

	// Undo changes the node without any typing in the widget, so the bubble must pick the title up
	// from the node within one frame.
	ASSERT_TRUE(GEditor->UndoTransaction());
	Harness->RunFrames(1);
	EXPECT_EQ(BubbleText(), "Box") << "undone";

	ASSERT_TRUE(GEditor->RedoTransaction());
	Harness->RunFrames(1);
	EXPECT_EQ(BubbleText(), "Typed") << "redone";

	// Case alone is a change too.
	Note->OnRenameNode(TEXT("typed"));
	Harness->RunFrames(1);
	EXPECT_EQ(BubbleText(), "typed");
}

TEST_F(CommentNoteEditing, ANewlyPlacedBoxOpensItsTitleShowingNoteSelected)
{
	// Placed as every creation path places it: through the new-node action, with select-new-node.
	const struct
	{
		const char* Label;
		const TCHAR* Typed;
		FKey FinalKey;
		const char* ExpectedTitle;
	} Rows[] = {
		{ "Enter keeps the default title", TEXT(""), EKeys::Enter, "Note" },
		{ "typing replaces it", TEXT("Named at once"), EKeys::Enter, "Named at once" },
		{ "Escape keeps it", TEXT("Dropped"), EKeys::Escape, "Note" },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		StartRow();
		Harness->OpenGraph(Graph, FVector2f(1024.0f, 768.0f), FVector2f::ZeroVector, 1.0f);
		FEdGraphSchemaAction_NewNode Action;
		Action.NodeTemplate = NewObject<UEdGraphNode_CommentNote>(GetTransientPackage());
		// The final argument selects the new node, and the title editor is expected to be open one
		// frame later without any click or rename request.
		const UEdGraphNode* Placed = Action.PerformAction(Graph, nullptr, FVector2f(100.0f, 100.0f), true);
		ASSERT_NE(Placed, nullptr);
		Harness->RunFrames(1);

		ASSERT_TRUE(TitleBlock(Placed)->IsInEditMode());
		const TSharedPtr<SMultiLineEditableText> Editor = TitleBlock(Placed)->GetEditableText();
		ASSERT_TRUE(Editor.IsValid());
		EXPECT_EQ(Narrow(Editor->GetText()), "Note");
		// Because the default title is selected, typing replaces it. With nothing typed, Enter
		// commits "Note" as it stands; after "Dropped", Escape throws the typed text away and
		// "Note" remains.
		EXPECT_EQ(Narrow(Editor->GetSelectedText()), "Note");
		Harness->TypeText(Row.Typed);
		Harness->PressKey(Row.FinalKey);
		Harness->RunFrames(1);
		EXPECT_EQ(Narrow(Placed->NodeComment), Row.ExpectedTitle);
		EXPECT_FALSE(TitleBlock(Placed)->IsInEditMode());
	}
}

TEST_F(CommentNoteEditing, F2RenamesTheSelectedBoxThroughItsTitleEditor)
{
	UEdGraphNode_CommentNote* Note = OpenWithNote(TEXT("Before"));
	Harness->ClickAtGraph(TitleBarPoint(Note));
	// F2 acts on the panel's selection, so the click has to have selected the box first.
	ASSERT_TRUE(Harness->GetPanel().SelectionManager.IsNodeSelected(Note));
	ASSERT_TRUE(Harness->PressChord(EKeys::F2, false, false, false));
	Harness->RunFrames(1);
	ASSERT_TRUE(TitleBlock(Note)->IsInEditMode());
	EXPECT_EQ(Narrow(TitleBlock(Note)->GetEditableText()->GetSelectedText()), "Before");
	Harness->TypeText(TEXT("After"));
	Harness->PressKey(EKeys::Enter);
	Harness->RunFrames(1);
	EXPECT_EQ(Narrow(Note->NodeComment), "After");
	// Looks at the last step only, so the check does not depend on whether selecting the box
	// recorded anything before it.
	EXPECT_EQ(GetUndoTitles().back(), "Edit Comment Title");
}
