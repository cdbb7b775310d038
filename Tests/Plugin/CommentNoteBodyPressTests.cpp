// Copyright 2026 Scrivlet. All Rights Reserved.

// A press on a note comment's note: a click starts editing the note there, a drag is the graph's
// marquee exactly as on a stock comment's body, and while the note is edited the note keeps the
// pointer.

#include "NoteCommentEditorTest.h"

#include "EdGraphNode_Comment.h"
#include "Framework/Application/SlateApplication.h"
#include "Harness/GraphEditorHarness.h"
#include "SGraphNode.h"
#include "SGraphPanel.h"
#include "Widgets/Text/SMultiLineEditableText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace ScrivletTests;

namespace
{
	class CommentNoteBodyPress : public FNoteCommentEditorTest
	{
	protected:
		void Open()
		{
			OpenGraph(FVector2f(-40.0f, -40.0f));
			Harness->RunFrames(1);
			GEditor->ResetTransaction(INVTEXT("Test"));
		}

		UEdGraphNode_Comment* AddStockComment(int32 X, int32 Y, int32 Width, int32 Height)
		{
			UEdGraphNode_Comment* Comment = NewObject<UEdGraphNode_Comment>(Graph, NAME_None, RF_Transactional);
			Comment->CreateNewGuid();
			Comment->NodePosX = X;
			Comment->NodePosY = Y;
			Comment->NodeWidth = Width;
			Comment->NodeHeight = Height;
			Comment->NodeComment = TEXT("Stock");
			Graph->AddNode(Comment, false, false);
			return Comment;
		}

		TSharedRef<SMultiLineEditableText> NoteArea(const UEdGraphNode* Note) const
		{
			const TSharedPtr<SMultiLineEditableText> Area = FindNoteArea(Widget(Note));
			check(Area.IsValid());
			return Area.ToSharedRef();
		}

		/** Titles of the selected nodes, in the graph's order. */
		std::vector<std::string> SelectedTitles() const
		{
			std::vector<std::string> Titles;
			for (UEdGraphNode* Node : Graph->Nodes)
			{
				if (Harness->GetPanel().SelectionManager.IsNodeSelected(Node))
				{
					Titles.push_back(Narrow(Node->NodeComment));
				}
			}
			return Titles;
		}

	};
}

TEST_F(CommentNoteBodyPress, ADragFromTheNoteIsTheGraphsMarqueeAsOnAStockCommentsBody)
{
	// The same box twice, side by side, each with one node inside it: a stock comment and a note comment.
	const struct
	{
		const char* Label;
		EModifierKey::Type Modifiers;
	} Rows[] = {
		{ "a plain drag replaces the selection", EModifierKey::None },
		{ "a Shift drag adds to it", EModifierKey::Shift },
		{ "a Ctrl drag toggles what it meets", EModifierKey::Control },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		Graph->RemoveFromRoot();
		Graph = MakeGraph();
		AddStockComment(0, 0, 400, 300);
		UEdGraphNode* StockInside = AddPlainNode(Graph, 200, 150, TEXT("In stock"));
		UEdGraphNode_CommentNote* Note = AddNote(Graph, 500, 0, 400, 300, TEXT("Note"));
		Note->NoteText = FText::FromString(TEXT("A note to drag across."));
		UEdGraphNode* NoteInside = AddPlainNode(Graph, 700, 150, TEXT("In note"));
		UEdGraphNode* Outside = AddPlainNode(Graph, 200, 500, TEXT("Outside"));
		Open();

		std::vector<std::string> Selected[2];
		const float BoxLeft[2] = { 0.0f, 500.0f };
		for (int32 Index = 0; Index < 2; ++Index)
		{
			Harness->GetPanel().SelectionManager.SelectSingleNode(Outside);
			Harness->GetPanel().SelectionManager.SetNodeSelection(Index == 0 ? StockInside : NoteInside, true);
			Harness->RunFrames(1);
			Harness->HoldModifiers((Row.Modifiers & EModifierKey::Shift) != 0, (Row.Modifiers & EModifierKey::Control) != 0, false);

			// From the body (the note's first line on the note comment) to past the node inside.
			const FVector2f From(BoxLeft[Index] + 30.0f, 45.0f);
			Harness->PressMouseAtGraph(From);
			Harness->MoveMouseToGraph(From + FVector2f(2.0f, 2.0f));
			Harness->MoveMouseToGraph(FVector2f(BoxLeft[Index] + 300.0f, 200.0f));
			Harness->RunFrames(1);
			EXPECT_TRUE(Harness->GetPanel().IsMarqueeActive()) << Index;
			Harness->ReleaseMouseAtGraph(FVector2f(BoxLeft[Index] + 300.0f, 200.0f));
			Harness->HoldModifiers(false, false, false);
			Harness->RunFrames(1);
			EXPECT_FALSE(Harness->GetPanel().IsMarqueeActive());
			Selected[Index] = SelectedTitles();
		}
		// The stock box and its node, or the note box and its node: the same selection with the names swapped.
		for (std::string& Title : Selected[0])
		{
			Title = Title == "Stock" ? "Note" : Title == "In stock" ? "In note" : Title;
		}
		std::sort(Selected[0].begin(), Selected[0].end());
		std::sort(Selected[1].begin(), Selected[1].end());
		EXPECT_EQ(Selected[1], Selected[0]);
		EXPECT_FALSE(NoteArea(Note)->HasKeyboardFocus());
		EXPECT_EQ(Narrow(Note->NoteText), "A note to drag across.");
		EXPECT_TRUE(GetUndoTitles().empty());
	}
}

TEST_F(CommentNoteBodyPress, AClickOnTheNoteEditsItWithTheCaretWhereThePressWas)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 300, TEXT("Note"));
	Note->NoteText = FText::FromString(TEXT("first line\nsecond line"));
	UEdGraphNode* Other = AddPlainNode(Graph, 600, 100, TEXT("Other"));
	Open();
	Harness->GetPanel().SelectionManager.SelectSingleNode(Other);
	Harness->RunFrames(1);
	const TSharedRef<SMultiLineEditableText> Area = NoteArea(Note);

	// A press that wanders less than the drag distance is still a click; the caret lands at the
	// start of the second line, where it was aimed, and what is typed goes there.
	const FSlateRect AreaRect = Area->GetPaintSpaceGeometry().GetLayoutBoundingRect();
	const float LineHeight = static_cast<float>(Area->GetDesiredSize().Y) * 0.5f;
	const FVector2f Press(AreaRect.Left + 1.0f, AreaRect.Top + LineHeight * 1.5f);
	Harness->MoveMouseTo(Press);
	Harness->PressMouse();
	EXPECT_FALSE(Area->HasKeyboardFocus()) << "a press alone decides nothing yet";
	Harness->MoveMouseTo(Press + FVector2f(2.0f, 1.0f));
	Harness->ReleaseMouse();
	ASSERT_TRUE(Area->HasKeyboardFocus());
	EXPECT_FALSE(Harness->GetPanel().IsMarqueeActive());
	EXPECT_EQ(SelectedTitles(), std::vector<std::string>({ "Other" }));

	Harness->TypeText(TEXT(">> "));
	Harness->ClickAt(FVector2f(1000.0f, 740.0f));
	EXPECT_EQ(Narrow(Note->NoteText), "first line\n>> second line");
	EXPECT_EQ(GetUndoTitles(), std::vector<std::string>({ "Edit Comment Note Text" }));
}

TEST_F(CommentNoteBodyPress, WhileTheNoteIsEditedADragInItStartsNoMarquee)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 300, TEXT("Note"));
	Note->NoteText = FText::FromString(TEXT("some words here"));
	Open();
	Harness->ClickAtGraph(FVector2f(30.0f, 45.0f));
	Harness->RunFrames(1);
	const TSharedRef<SMultiLineEditableText> Area = NoteArea(Note);
	ASSERT_TRUE(Area->HasKeyboardFocus());

	Harness->DragGraph(FVector2f(30.0f, 45.0f), FVector2f(250.0f, 200.0f));
	Harness->RunFrames(1);
	EXPECT_FALSE(Harness->GetPanel().IsMarqueeActive());
	EXPECT_TRUE(Area->HasKeyboardFocus());
	EXPECT_TRUE(SelectedTitles().empty());

	// A double-click in the note's first frame of editing selects a word in it, as it does later.
	Harness->ClickAt(FVector2f(1000.0f, 740.0f));
	Harness->DoubleClickAtGraph(FVector2f(30.0f, 45.0f));
	ASSERT_TRUE(Area->HasKeyboardFocus());
	EXPECT_EQ(Narrow(Area->GetSelectedText()), "some");
}
