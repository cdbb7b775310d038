// Copyright 2026 Scrivlet. All Rights Reserved.

#include "NotesOutline.h"

#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraphNode_Comment.h"
#include "FindInGraph.h"
#include "HostReflection.h"

namespace NotesOutlinePrivate
{
	bool Contains(const FCommentBoxEntry& Outer, const FCommentBoxEntry& Inner)
	{
		// In 64 bits: a box at the far end of the int32 range reaches past it.
		return Inner.Left >= Outer.Left && Inner.Top >= Outer.Top
			&& (int64)Inner.Left + Inner.Width <= (int64)Outer.Left + Outer.Width
			&& (int64)Inner.Top + Inner.Height <= (int64)Outer.Top + Outer.Height;
	}

	int64 Area(const FCommentBoxEntry& Box)
	{
		return (int64)Box.Width * (int64)Box.Height;
	}

	/** Whether Candidate may be the parent of Child: it contains it and is not itself inside it by the tie rule. */
	bool CanParent(const TArray<FCommentBoxEntry>& Boxes, int32 Candidate, int32 Child)
	{
		if (Candidate == Child || !Contains(Boxes[Candidate], Boxes[Child]))
		{
			return false;
		}
		// Equal bounds contain each other; the box listed first is the outer one.
		if (Contains(Boxes[Child], Boxes[Candidate]))
		{
			return Candidate < Child;
		}
		return true;
	}

	void AppendIndented(FString& Out, int32 Depth, const FString& Text)
	{
		for (int32 Level = 0; Level < Depth; ++Level)
		{
			Out += TEXT("  ");
		}
		Out += Text;
		Out += TEXT("\n");
	}

	void AppendBoxLines(FString& Out, const FCommentBoxEntry& Box, int32 Depth)
	{
		const FString Title = Box.Title.IsEmpty() ? FString(TEXT("(untitled)")) : Box.Title.Replace(TEXT("\n"), TEXT(" "));
		AppendIndented(Out, Depth, FString::Printf(TEXT("- **%s** (%s)"), *Title, *Box.Kind));
		if (!Box.Note.IsEmpty())
		{
			TArray<FString> Lines;
			Box.Note.Replace(TEXT("\r"), TEXT("")).ParseIntoArray(Lines, TEXT("\n"), false);
			for (const FString& Line : Lines)
			{
				// Indented under the item so Markdown keeps the note with its box.
				AppendIndented(Out, Depth + 1, Line);
			}
		}
	}

	/** The box and everything nested in it, depth first with an explicit stack (nesting may be deep). */
	void AppendTree(FString& Out, const TArray<FCommentBoxEntry>& Boxes, const TArray<TArray<int32>>& Children, int32 Root)
	{
		struct FPending
		{
			int32 Index;
			int32 Depth;
		};
		TArray<FPending> Stack;
		Stack.Add({ Root, 0 });
		while (Stack.Num() > 0)
		{
			const FPending Next = Stack.Pop();
			AppendBoxLines(Out, Boxes[Next.Index], Next.Depth);
			const TArray<int32>& Nested = Children[Next.Index];
			for (int32 ChildIndex = Nested.Num() - 1; ChildIndex >= 0; --ChildIndex)
			{
				Stack.Add({ Nested[ChildIndex], Next.Depth + 1 });
			}
		}
	}

	/** A box with a negative width or height; containment then does not imply sharing a corner. */
	bool IsInverted(const FCommentBoxEntry& Box)
	{
		return Box.Width < 0 || Box.Height < 0;
	}

	/**
	 * The boxes that can contain an upright box, found through a loose grid: a box of extent up to
	 * 2^Level is filed in the cell of that level holding its top-left corner. A box that contains an
	 * upright box contains its top-left corner, so it lies in that corner's cell of its level or in
	 * the cell left of, above or diagonally before it. Inverted boxes are kept apart and offered to
	 * every query.
	 */
	class FContainerGrid
	{
	public:
		explicit FContainerGrid(const TArray<FCommentBoxEntry>& InBoxes)
			: Boxes(InBoxes)
		{
			for (int32 Index = 0; Index < Boxes.Num(); ++Index)
			{
				const FCommentBoxEntry& Box = Boxes[Index];
				if (IsInverted(Box))
				{
					Inverted.Add(Index);
					continue;
				}
				const int32 Level = LevelOf(Box);
				Cells.FindOrAdd(CellKey(Level, (int64)Box.Left >> Level, (int64)Box.Top >> Level)).Add(Index);
				UsedLevels |= 1ull << Level;
			}
		}

		/** Every box that may contain Boxes[Child], in ascending index order. */
		void GatherCandidates(int32 Child, TArray<int32>& OutCandidates) const
		{
			OutCandidates.Reset();
			const FCommentBoxEntry& Box = Boxes[Child];
			if (IsInverted(Box))
			{
				for (int32 Index = 0; Index < Boxes.Num(); ++Index)
				{
					OutCandidates.Add(Index);
				}
				return;
			}
			OutCandidates.Append(Inverted);
			for (int32 Level = 0; Level < MaxLevels; ++Level)
			{
				if ((UsedLevels & (1ull << Level)) == 0)
				{
					continue;
				}
				const int64 CellX = (int64)Box.Left >> Level;
				const int64 CellY = (int64)Box.Top >> Level;
				for (int64 DX = -1; DX <= 0; ++DX)
				{
					for (int64 DY = -1; DY <= 0; ++DY)
					{
						if (const TArray<int32>* Cell = Cells.Find(CellKey(Level, CellX + DX, CellY + DY)))
						{
							OutCandidates.Append(*Cell);
						}
					}
				}
			}
			OutCandidates.Sort();
		}

	private:
		// Extents reach 2^32 (an int32 width from an int32 position), so 34 levels cover them all.
		static constexpr int32 MaxLevels = 34;

		static int32 LevelOf(const FCommentBoxEntry& Box)
		{
			const int64 Extent = FMath::Max<int64>(FMath::Max<int64>(Box.Width, Box.Height), 1);
			int32 Level = 0;
			while ((1ll << Level) < Extent)
			{
				++Level;
			}
			return Level;
		}

		static uint64 CellKey(int32 Level, int64 CellX, int64 CellY)
		{
			// Offset cell coordinates take 33 bits each, so a few far-apart cells share a key; a
			// shared cell only offers extra candidates, which the containment test drops.
			const uint64 X = (uint64)(CellX + (1ll << 32));
			const uint64 Y = (uint64)(CellY + (1ll << 32));
			// Mixed (splitmix64's finaliser) so that neighbouring cells spread over the whole map
			// instead of piling into the few buckets their raw bits fold to.
			uint64 Key = (X << 31) ^ Y ^ ((uint64)Level << 58);
			Key = (Key ^ (Key >> 30)) * 0xBF58476D1CE4E5B9ull;
			Key = (Key ^ (Key >> 27)) * 0x94D049BB133111EBull;
			return Key ^ (Key >> 31);
		}

		const TArray<FCommentBoxEntry>& Boxes;
		TMap<uint64, TArray<int32>> Cells;
		TArray<int32> Inverted;
		uint64 UsedLevels = 0;
	};
}

bool FNotesOutline::IsCommentBox(const UEdGraphNode* Node)
{
	if (Node == nullptr)
	{
		return false;
	}
	if (Node->IsA<UEdGraphNode_Comment>())
	{
		return true;
	}
	return HostReflection::IsNoteComment(Node);
}

TArray<FCommentBoxEntry> FNotesOutline::CollectCommentBoxes(const UEdGraph* Graph)
{
	TArray<FCommentBoxEntry> Boxes;
	if (Graph == nullptr)
	{
		return Boxes;
	}
	for (const UEdGraphNode* Node : Graph->Nodes)
	{
		if (!IsCommentBox(Node))
		{
			continue;
		}
		FCommentBoxEntry Entry;
		Entry.Title = Node->NodeComment;
		Entry.Left = Node->NodePosX;
		Entry.Top = Node->NodePosY;
		Entry.Width = Node->NodeWidth;
		Entry.Height = Node->NodeHeight;
		if (Node->IsA<UEdGraphNode_Comment>())
		{
			Entry.Kind = TEXT("comment");
		}
		else
		{
			Entry.Kind = TEXT("note comment");
			Entry.Note = HostReflection::GetTextPropertyString(Node, TEXT("NoteText"));
		}
		Boxes.Add(Entry);
	}
	return Boxes;
}

TArray<int32> FNotesOutline::FindParents(const TArray<FCommentBoxEntry>& Boxes)
{
	using namespace NotesOutlinePrivate;

	const int32 Count = Boxes.Num();
	TArray<int32> Parents;
	Parents.Init(INDEX_NONE, Count);
	const FContainerGrid Grid(Boxes);
	TArray<int32> Candidates;
	for (int32 Child = 0; Child < Count; ++Child)
	{
		Grid.GatherCandidates(Child, Candidates);
		for (int32 Candidate : Candidates)
		{
			if (!CanParent(Boxes, Candidate, Child))
			{
				continue;
			}
			const int32 Current = Parents[Child];
			// The smallest container is the direct parent; among equal areas the earlier box wins.
			if (Current == INDEX_NONE || Area(Boxes[Candidate]) < Area(Boxes[Current]) || (Area(Boxes[Candidate]) == Area(Boxes[Current]) && CanParent(Boxes, Current, Candidate)))
			{
				Parents[Child] = Candidate;
			}
		}
	}
	return Parents;
}

FString FNotesOutline::Format(const FString& AssetName, const TArray<FCommentBoxEntry>& Boxes)
{
	using namespace NotesOutlinePrivate;

	const int32 Count = Boxes.Num();
	const TArray<int32> Parents = FindParents(Boxes);

	TArray<TArray<int32>> Children;
	Children.SetNum(Count);
	TArray<int32> Roots;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		if (Parents[Index] == INDEX_NONE)
		{
			Roots.Add(Index);
		}
		else
		{
			Children[Parents[Index]].Add(Index);
		}
	}
	auto ReadingOrder = [&Boxes](int32 A, int32 B)
	{
		if (Boxes[A].Top != Boxes[B].Top)
		{
			return Boxes[A].Top < Boxes[B].Top;
		}
		if (Boxes[A].Left != Boxes[B].Left)
		{
			return Boxes[A].Left < Boxes[B].Left;
		}
		return A < B;
	};
	Roots.StableSort(ReadingOrder);
	for (TArray<int32>& List : Children)
	{
		List.StableSort(ReadingOrder);
	}

	FString Out = FString::Printf(TEXT("# Comments in %s\n\n"), *AssetName);
	if (Count == 0)
	{
		Out += TEXT("(no comment boxes)\n");
		return Out;
	}
	for (int32 Root : Roots)
	{
		AppendTree(Out, Boxes, Children, Root);
	}
	return Out;
}

TArray<FCommentBoxEntry> FNotesOutline::FilterByWords(const TArray<FCommentBoxEntry>& Boxes, const FString& Query)
{
	const TArray<FString> Words = FFindInGraph::SplitQuery(Query);
	if (Words.Num() == 0)
	{
		return Boxes;
	}
	TArray<FCommentBoxEntry> Matching;
	for (const FCommentBoxEntry& Box : Boxes)
	{
		bool bAllFound = true;
		for (const FString& Word : Words)
		{
			if (Box.Title.Find(Word, ESearchCase::IgnoreCase) == INDEX_NONE && Box.Note.Find(Word, ESearchCase::IgnoreCase) == INDEX_NONE)
			{
				bAllFound = false;
				break;
			}
		}
		if (bAllFound)
		{
			Matching.Add(Box);
		}
	}
	return Matching;
}
