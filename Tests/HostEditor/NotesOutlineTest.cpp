// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Containers/StringConv.h"
#include "EditorSession.h"
#include "NotesOutline.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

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

	TEST(NotesOutline, FindKeepsTheBoxesWhoseTitleOrNoteHoldsEveryWordNestedAmongThemselves)
	{
		TArray<FCommentBoxEntry> Boxes;
		Boxes.Add(MakeBox(TEXT("Outer"), TEXT("note comment"), 0, 0, 300, 300, TEXT("Door logic lives here")));
		Boxes.Add(MakeBox(TEXT("Middle"), TEXT("comment"), 10, 10, 200, 200));
		Boxes.Add(MakeBox(TEXT("Inner door"), TEXT("note comment"), 20, 20, 50, 50, TEXT("opens on\nthe KEY")));
		Boxes.Add(MakeBox(TEXT("Apart"), TEXT("note comment"), 500, 0, 50, 50, TEXT("key only")));
		const struct
		{
			const char* Name;
			const TCHAR* Query;
			std::vector<std::string> Titles;
		} Rows[] = {
			{ "a word of a note and of a title", TEXT("door"), { "Outer", "Inner door" } },
			{ "words split over title and note, other case", TEXT("KEY Door"), { "Inner door" } },
			{ "words across a line break", TEXT("on the"), { "Inner door" } },
			{ "a word of no box", TEXT("window"), {} },
			{ "a blank query keeps every box", TEXT(" "), { "Outer", "Middle", "Inner door", "Apart" } },
		};
		for (const auto& Row : Rows)
		{
			SCOPED_TRACE(Row.Name);
			std::vector<std::string> Titles;
			for (const FCommentBoxEntry& Box : FNotesOutline::FilterByWords(Boxes, Row.Query))
			{
				Titles.push_back(FStringToUtf8(Box.Title));
			}
			EXPECT_EQ(Titles, Row.Titles);
		}
		// Without the middle box, the inner one nests straight under the outer.
		EXPECT_EQ(FNotesOutline::Format(TEXT("G"), FNotesOutline::FilterByWords(Boxes, TEXT("door"))), FString(TEXT(
			"# Comments in G\n"
			"\n"
			"- **Outer** (note comment)\n"
			"  Door logic lives here\n"
			"  - **Inner door** (note comment)\n"
			"    opens on\n"
			"    the KEY\n")));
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

	/** The parent rule applied to every pair: the reference the grid-pruned search must agree with. */
	TArray<int32> FindParentsByComparingAllPairs(const TArray<FCommentBoxEntry>& Boxes)
	{
		auto Contains = [](const FCommentBoxEntry& Outer, const FCommentBoxEntry& Inner)
		{
			return (int64)Inner.Left >= Outer.Left && (int64)Inner.Top >= Outer.Top
				&& (int64)Inner.Left + Inner.Width <= (int64)Outer.Left + Outer.Width
				&& (int64)Inner.Top + Inner.Height <= (int64)Outer.Top + Outer.Height;
		};
		auto CanParent = [&Boxes, &Contains](int32 Candidate, int32 Child)
		{
			return Candidate != Child && Contains(Boxes[Candidate], Boxes[Child]) && (!Contains(Boxes[Child], Boxes[Candidate]) || Candidate < Child);
		};
		auto Area = [&Boxes](int32 Index)
		{
			return (int64)Boxes[Index].Width * Boxes[Index].Height;
		};
		TArray<int32> Parents;
		Parents.Init(INDEX_NONE, Boxes.Num());
		for (int32 Child = 0; Child < Boxes.Num(); ++Child)
		{
			for (int32 Candidate = 0; Candidate < Boxes.Num(); ++Candidate)
			{
				const int32 Current = Parents[Child];
				if (CanParent(Candidate, Child) && (Current == INDEX_NONE || Area(Candidate) < Area(Current) || (Area(Candidate) == Area(Current) && CanParent(Current, Candidate))))
				{
					Parents[Child] = Candidate;
				}
			}
		}
		return Parents;
	}

	TEST(NotesOutline, ParentsMatchTheAllPairsRuleForCrowdedNegativeAndExtremeBoxes)
	{
		// Boxes on a coarse lattice so that equal bounds, shared edges and nesting are common; some
		// have negative sizes (kept as the file gives them), some sit at the ends of the int32 range.
		for (uint32 Seed = 1; Seed <= 40; ++Seed)
		{
			SCOPED_TRACE(Seed);
			std::mt19937 Random(Seed);
			auto Pick = [&Random](int32 Low, int32 High)
			{
				return std::uniform_int_distribution<int32>(Low, High)(Random);
			};
			TArray<FCommentBoxEntry> Boxes;
			const int32 Count = Pick(1, 120);
			for (int32 Index = 0; Index < Count; ++Index)
			{
				const int32 Kind = Pick(0, 9);
				if (Kind == 0)
				{
					Boxes.Add(MakeBox(TEXT("Far"), TEXT("comment"), Pick(0, 1) ? TNumericLimits<int32>::Max() - Pick(0, 64) : TNumericLimits<int32>::Min() + Pick(0, 64), Pick(-64, 64), Pick(0, 1) ? TNumericLimits<int32>::Max() : Pick(0, 64), Pick(0, 64)));
				}
				else
				{
					const int32 Width = Pick(0, 8) * 32 * (Kind == 1 ? -1 : 1);
					const int32 Height = Pick(0, 8) * 32 * (Kind == 2 ? -1 : 1);
					Boxes.Add(MakeBox(TEXT("Box"), TEXT("comment"), Pick(-8, 8) * 32, Pick(-8, 8) * 32, Width, Height));
				}
			}
			const TArray<int32> Expected = FindParentsByComparingAllPairs(Boxes);
			const TArray<int32> Actual = FNotesOutline::FindParents(Boxes);
			ASSERT_EQ(Actual.Num(), Expected.Num());
			for (int32 Index = 0; Index < Expected.Num(); ++Index)
			{
				EXPECT_EQ(Actual[Index], Expected[Index]) << "box " << Index;
			}
		}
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
