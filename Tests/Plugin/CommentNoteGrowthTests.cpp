// Copyright 2026 Scrivlet. All Rights Reserved.

// A note comment keeps its note readable: when the note would run under the topmost node the box
// encloses, the box grows upward, live while the note is typed and stored at its commit, in the
// note's own undo step.

#include "NoteCommentEditorTest.h"

#include "Framework/Application/SlateApplication.h"
#include "Harness/GraphEditorHarness.h"
#include "Rendering/DrawElements.h"
#include "SGraphNode.h"
#include "SGraphPanel.h"
#include "Widgets/Text/SMultiLineEditableText.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ScrivletTests;

namespace
{
	/** A box's stored rectangle in graph units. */
	struct FStoredBox
	{
		int32 X = 0;
		int32 Y = 0;
		int32 Width = 0;
		int32 Height = 0;

		static FStoredBox Of(const UEdGraphNode_CommentNote* Note)
		{
			const FVector2f Size = Note->GetBoxSize();
			return FStoredBox{ Note->NodePosX, Note->NodePosY, static_cast<int32>(Size.X), static_cast<int32>(Size.Y) };
		}

		bool operator==(const FStoredBox& Other) const
		{
			return X == Other.X && Y == Other.Y && Width == Other.Width && Height == Other.Height;
		}
	};

	void PrintTo(const FStoredBox& Box, std::ostream* Out)
	{
		*Out << "(" << Box.X << ", " << Box.Y << ") " << Box.Width << " x " << Box.Height;
	}

	class CommentNoteGrowth : public FNoteCommentEditorTest
	{
	protected:
		CommentNoteGrowth()
			: FNoteCommentEditorTest(true)
		{
		}

		void Open(float Zoom = 1.0f, const FVector2f& ViewOffset = FVector2f(-40.0f, -40.0f))
		{
			OpenGraph(ViewOffset, Zoom);
			Harness->RunFrames(1);
			GEditor->ResetTransaction(INVTEXT("Test"));
		}

		/** Three ordinary nodes, laid out as a small piece of logic is. */
		void AddThreeNodes()
		{
			Nodes.Add(AddPlainNode(Graph, 100, 100, TEXT("Branch")));
			Nodes.Add(AddPlainNode(Graph, 320, 80, TEXT("Print")));
			Nodes.Add(AddPlainNode(Graph, 320, 220, TEXT("Delay")));
		}

		/** Selects the nodes and wraps them with the hotkey, then names the new box, as a person does. */
		UEdGraphNode_CommentNote* WrapNodes(const TCHAR* Title)
		{
			Harness->ClickAt(FVector2f(1000.0f, 740.0f));
			Harness->GetPanel().SelectionManager.SelectSingleNode(Nodes[0]);
			for (int32 Index = 1; Index < Nodes.Num(); ++Index)
			{
				Harness->GetPanel().SelectionManager.SetNodeSelection(Nodes[Index], true);
			}
			Harness->PressChord(EKeys::C, true, true, false);
			UEdGraphNode_CommentNote* Note = nullptr;
			for (UEdGraphNode* Node : Graph->Nodes)
			{
				Note = Cast<UEdGraphNode_CommentNote>(Node) != nullptr ? Cast<UEdGraphNode_CommentNote>(Node) : Note;
			}
			check(Note != nullptr);
			Harness->RunFrames(1);
			Harness->TypeText(Title);
			Harness->PressKey(EKeys::Enter);
			Harness->RunFrames(1);
			return Note;
		}

		/** Clicks the box's body left of its nodes and types; the note stays in editing. */
		void TypeNote(const UEdGraphNode_CommentNote* Note, const FString& Typed)
		{
			Harness->ClickAtGraph(FVector2f(static_cast<float>(Note->NodePosX) + 25.0f, static_cast<float>(Note->NodePosY + Note->GetBoxSize().Y) - 25.0f));
			ASSERT_TRUE(NoteArea(Note)->HasKeyboardFocus());
			Harness->TypeText(Typed);
			Harness->RunFrames(1);
		}

		/** Ends the note edit as a person mostly does: a click on empty graph. */
		void ClickAway()
		{
			Harness->ClickAt(FVector2f(1000.0f, 740.0f));
			Harness->RunFrames(2);
		}

		TSharedPtr<SMultiLineEditableText> NoteArea(const UEdGraphNode* Note) const
		{
			const TSharedRef<SWidget> Body = Harness->FindNodeWidget(Note)->GetSlot(ENodeZone::Center)->GetWidget();
			TArray<TSharedRef<SWidget>> Editors;
			FindWidgetsOfType(Body, TEXT("SMultiLineEditableText"), Editors);
			// The title's editor, when there is one, comes first in the tree; the note area is the last.
			check(Editors.Num() > 0);
			return StaticCastSharedRef<SMultiLineEditableText>(Editors.Last());
		}

		/** The box as the panel shows it, in graph units. */
		FSlateRect ShownBox(const UEdGraphNode* Note) const
		{
			const TSharedPtr<SGraphNode> Widget = Harness->FindNodeWidget(Note);
			return FSlateRect::FromPointAndExtent(Widget->GetPosition2f(), FVector2f(Widget->GetDesiredSize()));
		}

		/**
		 * Every painted line of the note text clears every node body: no line's rectangle meets a
		 * node's. Returns how many of the lines were found painted.
		 */
		int32 ExpectNoteLinesClearOfNodes(const TArray<FString>& Lines) const
		{
			int32 Found = 0;
			for (const FSlateDrawElement& Element : Harness->GetPaintedElements().GetDrawElements())
			{
				if (Element.GetElementType() != FSlateDrawElement::EElementType::ET_Text || !Lines.Contains(Element.GetText()))
				{
					continue;
				}
				++Found;
				const FSlateRect Line = FSlateRect::FromPointAndExtent(Element.GetPosition(), Element.GetSize());
				for (const UEdGraphNode* Node : Nodes)
				{
					const FSlateRect Body = Harness->GetNodeScreenRect(Node);
					EXPECT_FALSE(FSlateRect::DoRectanglesIntersect(Line, Body)) << Narrow(Element.GetText()) << " runs under " << Narrow(Node->NodeComment);
				}
			}
			return Found;
		}

		TArray<FVector2f> NodePositions() const
		{
			TArray<FVector2f> Positions;
			for (const UEdGraphNode* Node : Nodes)
			{
				Positions.Add(FVector2f(static_cast<float>(Node->NodePosX), static_cast<float>(Node->NodePosY)));
			}
			return Positions;
		}

		TArray<UEdGraphNode*> Nodes;
	};

	const TArray<FString> ThreeLines = { TEXT("True: print a greeting."), TEXT("False: wait, then retry."), TEXT("Input only.") };

	FString Joined(const TArray<FString>& Lines)
	{
		return FString::Join(Lines, TEXT("\n"));
	}
}

TEST_F(CommentNoteGrowth, ANoteTypedIntoANewBoxReadsClearOfItsNodesAndOneUndoTakesItAllBack)
{
	AddThreeNodes();
	Open();
	UEdGraphNode_CommentNote* Note = WrapNodes(TEXT("Branch on input"));
	const FStoredBox Spawned = FStoredBox::Of(Note);
	const TArray<FVector2f> Positions = NodePositions();
	const std::vector<std::string> HistoryBefore = GetUndoTitles();

	// While typing the box shows grown upward; the node is not touched until the commit.
	TypeNote(Note, Joined(ThreeLines));
	EXPECT_EQ(FStoredBox::Of(Note), Spawned);
	const FSlateRect Live = ShownBox(Note);
	EXPECT_LT(Live.Top, static_cast<float>(Spawned.Y));
	EXPECT_FLOAT_EQ(Live.Bottom, static_cast<float>(Spawned.Y + Spawned.Height));
	EXPECT_FLOAT_EQ(Live.Left, static_cast<float>(Spawned.X));
	EXPECT_FLOAT_EQ(Live.Right, static_cast<float>(Spawned.X + Spawned.Width));
	EXPECT_EQ(ExpectNoteLinesClearOfNodes(ThreeLines), 3);

	// The commit stores what the edit showed: top edge up, bottom edge, sides and nodes where they were.
	ClickAway();
	const FStoredBox Grown = FStoredBox::Of(Note);
	EXPECT_FLOAT_EQ(static_cast<float>(Grown.Y), Live.Top);
	EXPECT_EQ(Grown.Y + Grown.Height, Spawned.Y + Spawned.Height);
	EXPECT_EQ(Grown.X, Spawned.X);
	EXPECT_EQ(Grown.Width, Spawned.Width);
	EXPECT_EQ(NodePositions(), Positions);
	EXPECT_EQ(ShownBox(Note), Live);
	EXPECT_EQ(ExpectNoteLinesClearOfNodes(ThreeLines), 3);

	std::vector<std::string> History = HistoryBefore;
	History.push_back("Edit Comment Note Text");
	EXPECT_EQ(GetUndoTitles(), History);

	ASSERT_TRUE(GEditor->UndoTransaction());
	Harness->RunFrames(1);
	EXPECT_EQ(FStoredBox::Of(Note), Spawned);
	EXPECT_TRUE(Note->NoteText.IsEmpty());
	ASSERT_TRUE(GEditor->RedoTransaction());
	Harness->RunFrames(1);
	EXPECT_EQ(FStoredBox::Of(Note), Grown);
	EXPECT_EQ(Narrow(Note->NoteText), Narrow(Joined(ThreeLines)));
}

TEST_F(CommentNoteGrowth, TheBoxGrowsOnlyWhenACommittedNoteWouldReachAnEnclosedNode)
{
	const struct
	{
		const char* Label;
		int32 NodeY;        // the one node's top, in a box from y 0 to 400; none when negative
		const TCHAR* Before; // the note the box starts with
		const TCHAR* Typed;  // typed after selecting the whole note; empty leaves it as it is
		bool bCancel;        // Escape instead of a click away
		bool bGrows;
		bool bUndoStep;
	} Rows[] = {
		{ "a long note in a box that encloses no node", -1, TEXT(""), TEXT("one\ntwo\nthree\nfour\nfive\nsix"), false, false, true },
		{ "a note shorter than the room above the node", 250, TEXT(""), TEXT("one\ntwo"), false, false, true },
		{ "the same note with a node right below the title", 40, TEXT(""), TEXT("one\ntwo"), false, true, true },
		{ "the hint alone, with a node right below the title", 40, TEXT(""), TEXT(""), false, false, false },
		{ "a note already under the node, committed unchanged", 40, TEXT("one\ntwo"), TEXT(""), false, false, false },
		{ "a long note cancelled with Escape", 40, TEXT(""), TEXT("one\ntwo\nthree"), true, false, false },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		Graph->RemoveFromRoot();
		Graph = MakeGraph();
		Nodes.Reset();
		UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 400, TEXT("Box"));
		Note->NoteText = FText::FromString(Row.Before);
		if (Row.NodeY >= 0)
		{
			Nodes.Add(AddPlainNode(Graph, 200, Row.NodeY, TEXT("Inside")));
		}
		Open();
		const FStoredBox Before = FStoredBox::Of(Note);

		Harness->ClickAtGraph(FVector2f(25.0f, 375.0f));
		ASSERT_TRUE(NoteArea(Note)->HasKeyboardFocus());
		if (FCString::Strlen(Row.Typed) > 0)
		{
			NoteArea(Note)->SelectAllText();
			Harness->TypeText(Row.Typed);
		}
		Harness->RunFrames(1);
		if (Row.bCancel)
		{
			EXPECT_LT(ShownBox(Note).Top, 0.0f) << "the edit shows its growth";
			Harness->PressKey(EKeys::Escape);
			Harness->RunFrames(1);
			EXPECT_FLOAT_EQ(ShownBox(Note).Top, 0.0f) << "a cancelled edit shows the stored box again";
		}
		ClickAway();

		const FStoredBox After = FStoredBox::Of(Note);
		EXPECT_EQ(After.Y + After.Height, Before.Y + Before.Height);
		EXPECT_EQ(After.Y < Before.Y, Row.bGrows);
		EXPECT_FLOAT_EQ(ShownBox(Note).Top, static_cast<float>(After.Y));
		EXPECT_EQ(GetUndoTitles().size(), Row.bUndoStep ? 1u : 0u);
		if (Row.bGrows)
		{
			EXPECT_EQ(ExpectNoteLinesClearOfNodes({ TEXT("one"), TEXT("two") }), 2);
		}
	}
}

TEST_F(CommentNoteGrowth, GrowthIsTheSameInGraphUnitsAtEveryZoom)
{
	int32 GrownTop[2] = { 0, 0 };
	const float Zooms[2] = { 1.0f, 0.25f };
	for (int32 Index = 0; Index < 2; ++Index)
	{
		SCOPED_TRACE(Zooms[Index]);
		Graph->RemoveFromRoot();
		Graph = MakeGraph();
		Nodes.Reset();
		UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 300, TEXT("Box"));
		Nodes.Add(AddPlainNode(Graph, 200, 60, TEXT("Inside")));
		Open(Zooms[Index], FVector2f(-300.0f, -200.0f));
		TypeNote(Note, TEXT("one\ntwo\nthree"));
		ClickAway();
		GrownTop[Index] = Note->NodePosY;
		EXPECT_LT(Note->NodePosY, 0);
		EXPECT_EQ(Note->NodePosY + static_cast<int32>(Note->GetBoxSize().Y), 300);
	}
	EXPECT_EQ(GrownTop[0], GrownTop[1]);
}

TEST_F(CommentNoteGrowth, OnlyTheEditedBoxOfANestedPairGrows)
{
	UEdGraphNode_CommentNote* Outer = AddNote(Graph, 0, 0, 600, 500, TEXT("Outer"));
	UEdGraphNode_CommentNote* Inner = AddNote(Graph, 100, 150, 400, 300, TEXT("Inner"));
	Nodes.Add(AddPlainNode(Graph, 200, 200, TEXT("Inside")));
	Open();
	const FStoredBox OuterBefore = FStoredBox::Of(Outer);

	TypeNote(Inner, TEXT("one\ntwo\nthree"));
	ClickAway();
	EXPECT_LT(Inner->NodePosY, 150);
	EXPECT_EQ(Inner->NodePosY + static_cast<int32>(Inner->GetBoxSize().Y), 450);
	EXPECT_EQ(FStoredBox::Of(Outer), OuterBefore);

	// The outer box's note runs under the inner box, the topmost node it encloses: the outer box grows.
	TypeNote(Outer, TEXT("one\ntwo\nthree\nfour\nfive"));
	ClickAway();
	EXPECT_LT(Outer->NodePosY, 0);
	EXPECT_EQ(Outer->NodePosY + static_cast<int32>(Outer->GetBoxSize().Y), 500);
	EXPECT_EQ(Inner->NodePosY + static_cast<int32>(Inner->GetBoxSize().Y), 450);
}

TEST_F(CommentNoteGrowth, ATitleEditNeverGrowsTheBox)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 300, TEXT("Box"));
	Note->NoteText = FText::FromString(TEXT("one"));
	Nodes.Add(AddPlainNode(Graph, 200, 80, TEXT("Inside")));
	Open();
	const FStoredBox Before = FStoredBox::Of(Note);

	Harness->DoubleClickAtGraph(FVector2f(40.0f, 14.0f));
	Harness->RunFrames(1);
	Harness->TypeText(TEXT("A"));
	Harness->PressChord(EKeys::Enter, false, false, true);
	Harness->TypeText(TEXT("long title"));
	Harness->PressKey(EKeys::Enter);
	Harness->RunFrames(2);
	EXPECT_EQ(GetUndoTitles(), std::vector<std::string>({ "Edit Comment Title" }));
	EXPECT_EQ(FStoredBox::Of(Note), Before);
}

TEST_F(CommentNoteGrowth, ABoxThatRefusesANewSizeKeepsItsEdgesAndTheNote)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 300, TEXT("Box"));
	Note->bCanResizeNode = false;
	Nodes.Add(AddPlainNode(Graph, 200, 60, TEXT("Inside")));
	Open();
	const FStoredBox Before = FStoredBox::Of(Note);

	TypeNote(Note, TEXT("one\ntwo\nthree"));
	ClickAway();
	EXPECT_EQ(FStoredBox::Of(Note), Before);
	EXPECT_EQ(Narrow(Note->NoteText), "one\ntwo\nthree");
	EXPECT_EQ(GetUndoTitles(), std::vector<std::string>({ "Edit Comment Note Text" }));
	EXPECT_FLOAT_EQ(ShownBox(Note).Top, 0.0f);
}

// A box that encloses no nodes does not grow: a note longer than it shows scrolls inside it, so the
// line being typed stays in view, and a click lands on the line it is shown on.
TEST_F(CommentNoteGrowth, ANoteLongerThanItsBoxKeepsTheTypedLineInViewAndTakesClicksWhereItShows)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 100, 100, 300, 160, TEXT("Empty box"));
	Open();
	const FSlateRect Spawned = ShownBox(Note);
	TypeNote(Note, TEXT("line 1"));
	for (int32 Line = 2; Line <= 20; ++Line)
	{
		Harness->PressKey(EKeys::Enter);
		Harness->TypeText(FString::Printf(TEXT("line %d"), Line));
	}
	Harness->RunFrames(1);
	EXPECT_EQ(ShownBox(Note), Spawned);

	const TSharedPtr<SMultiLineEditableText> Area = NoteArea(Note);
	const auto PaintedInView = [this, &Area](const TCHAR* Text) -> TOptional<FSlateRect>
	{
		const FSlateRect AreaRect = Area->GetPaintSpaceGeometry().GetLayoutBoundingRect();
		for (const FSlateDrawElement& Element : Harness->GetPaintedElements().GetDrawElements())
		{
			if (Element.GetElementType() == FSlateDrawElement::EElementType::ET_Text && Element.GetText() == Text && Element.IsClipped())
			{
				const FSlateRect Rect = FSlateRect::FromPointAndExtent(Element.GetPosition(), Element.GetSize());
				const FSlateRect Clip = Element.GetClipRect().IntersectionWith(AreaRect);
				if (Rect.Top >= Clip.Top - 0.01f && Rect.Bottom <= Clip.Bottom + 0.01f)
				{
					return Rect;
				}
			}
		}
		return TOptional<FSlateRect>();
	};
	EXPECT_TRUE(PaintedInView(TEXT("line 20")).IsSet()) << "the line being typed shows inside the box";
	EXPECT_FALSE(PaintedInView(TEXT("line 1")).IsSet()) << "the first line scrolled out of view";

	// A click on the line shown just above the last puts the caret on it.
	const TOptional<FSlateRect> Above = PaintedInView(TEXT("line 19"));
	ASSERT_TRUE(Above.IsSet());
	Harness->ClickAt(FVector2f(Above->Left + 1.0f, (Above->Top + Above->Bottom) * 0.5f));
	Harness->TypeText(TEXT("|"));
	Harness->RunFrames(1);
	EXPECT_TRUE(PaintedInView(TEXT("|line 19")).IsSet());

	// Committed, the note reads from its first line again; nothing typed is lost.
	ClickAway();
	EXPECT_TRUE(PaintedInView(TEXT("line 1")).IsSet());
	EXPECT_TRUE(Note->NoteText.ToString().EndsWith(TEXT("|line 19\nline 20")));
	EXPECT_EQ(ShownBox(Note), Spawned);
}
