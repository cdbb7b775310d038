// Copyright 2026 Scrivlet. All Rights Reserved.

#include "NotesOutline.h"

#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraphNode_Comment.h"
#include "HostReflection.h"

namespace NotesOutlinePrivate
{
	bool Contains(const FCommentBoxEntry& Outer, const FCommentBoxEntry& Inner)
	{
		return Inner.Left >= Outer.Left && Inner.Top >= Outer.Top
			&& Inner.Left + Inner.Width <= Outer.Left + Outer.Width
			&& Inner.Top + Inner.Height <= Outer.Top + Outer.Height;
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

	void AppendBox(FString& Out, const TArray<FCommentBoxEntry>& Boxes, const TArray<TArray<int32>>& Children, int32 Index, int32 Depth)
	{
		const FCommentBoxEntry& Box = Boxes[Index];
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
		for (int32 Child : Children[Index])
		{
			AppendBox(Out, Boxes, Children, Child, Depth + 1);
		}
	}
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

FString FNotesOutline::Format(const FString& AssetName, const TArray<FCommentBoxEntry>& Boxes)
{
	using namespace NotesOutlinePrivate;

	const int32 Count = Boxes.Num();
	TArray<int32> Parents;
	Parents.SetNum(Count);
	for (int32& Parent : Parents)
	{
		Parent = INDEX_NONE;
	}
	for (int32 Child = 0; Child < Count; ++Child)
	{
		for (int32 Candidate = 0; Candidate < Count; ++Candidate)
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
		AppendBox(Out, Boxes, Children, Root, 0);
	}
	return Out;
}
