// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Containers/StringConv.h"
#include "EditorSession.h"
#include "NotesOutline.h"

#include <gtest/gtest.h>

namespace
{
	FCommentBoxEntry MakeBox(const TCHAR* Title, const TCHAR* Kind, int32 Left, int32 Top, int32 Width, int32 Height, const TCHAR* Note = TEXT(""))
	{
		FCommentBoxEntry Box;
		Box.Title = Title;
		Box.Kind = Kind;
		Box.Left = Left;
		Box.Top = Top;
		Box.Width = Width;
		Box.Height = Height;
		Box.Note = Note;
		return Box;
	}

	TEST(NotesOutline, NestsEachBoxUnderTheSmallestBoxThatHoldsIt)
	{
		// Listed out of reading order, with the inner box before its parents.
		TArray<FCommentBoxEntry> Boxes;
		Boxes.Add(MakeBox(TEXT("Inner"), TEXT("note comment"), 20, 20, 50, 50, TEXT("first line\nsecond line")));
		Boxes.Add(MakeBox(TEXT("Lower"), TEXT("comment"), 0, 500, 100, 100));
		Boxes.Add(MakeBox(TEXT("Outer"), TEXT("note comment"), 0, 0, 300, 300));
		Boxes.Add(MakeBox(TEXT("Middle"), TEXT("comment"), 10, 10, 200, 200));
		// Touching the outer box's edge still counts as inside; one unit past it does not.
		Boxes.Add(MakeBox(TEXT("Edge"), TEXT("comment"), 250, 250, 50, 50));
		Boxes.Add(MakeBox(TEXT("Overhang"), TEXT("comment"), 251, 0, 50, 50));

		const FString Expected = TEXT(
			"# Comments in Sample.t3d\n"
			"\n"
			"- **Outer** (note comment)\n"
			"  - **Middle** (comment)\n"
			"    - **Inner** (note comment)\n"
			"      first line\n"
			"      second line\n"
			"  - **Edge** (comment)\n"
			"- **Overhang** (comment)\n"
			"- **Lower** (comment)\n");
		EXPECT_EQ(FNotesOutline::Format(TEXT("Sample.t3d"), Boxes), Expected);
	}

	TEST(NotesOutline, BoxesWithEqualBoundsNestTheLaterUnderTheEarlier)
	{
		TArray<FCommentBoxEntry> Boxes;
		Boxes.Add(MakeBox(TEXT("First"), TEXT("comment"), 0, 0, 100, 100));
		Boxes.Add(MakeBox(TEXT(""), TEXT("note comment"), 0, 0, 100, 100));

		const FString Expected = TEXT(
			"# Comments in G\n"
			"\n"
			"- **First** (comment)\n"
			"  - **(untitled)** (note comment)\n");
		EXPECT_EQ(FNotesOutline::Format(TEXT("G"), Boxes), Expected);
	}

	TEST(NotesOutline, SampleAssetListsStockAndNoteCommentsWithTheirNotes)
	{
		FEditorSession Session;
		FString Error;
		ASSERT_TRUE(Session.Start(FEditorSessionOptions(), Error)) << FStringToUtf8(Error);
		UEdGraph* Graph = Session.LoadGraph(TEXT(SCRIVLET_SOURCE_DIR "/Host/Content/PlayerCharacter.t3d"), Error);
		ASSERT_NE(Graph, nullptr) << FStringToUtf8(Error);

		const FString Expected = TEXT(
			"# Comments in PlayerCharacter.t3d\n"
			"\n"
			"- **Player setup** (note comment)\n"
			"  Runs once when play starts.\n"
			"  Gives the player control.\n"
			"  - **Input mode** (note comment)\n"
			"    Game-only input, then enable input on this actor.\n"
			"- **Damage handling** (comment)\n");
		EXPECT_EQ(FNotesOutline::Format(TEXT("PlayerCharacter.t3d"), FNotesOutline::CollectCommentBoxes(Graph)), Expected);
	}
}
