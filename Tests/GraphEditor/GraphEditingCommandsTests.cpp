// Copyright 2026 Scrivlet. All Rights Reserved.

// The graph panel's editing commands driven through the application's key routing and the node
// context menu: delete, copy, cut, paste, duplicate, select all and rename, with their undo steps.

#include "GraphEditorTestSupport.h"

#include "Containers/StringConv.h"
#include "EdGraph/EdGraphPin.h"
#include "HAL/PlatformApplicationMisc.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "ToolMenu.h"
#include "ToolMenuDriver.h"

namespace
{
	/** Three linked nodes: A.Out -> B.In, B.Out -> C.In and A.Out -> C.In. */
	class GraphEditingCommands : public FGraphEditorTest
	{
	protected:
		// The base SetUp has to come first, since it makes the graph, the node factory and the
		// harness used here. Nodes and links are in place before the graph opens, and the closing
		// click leaves nothing selected.
		virtual void SetUp() override
		{
			FGraphEditorTest::SetUp();
			// The clipboard outlasts a single test, so text left by an earlier one could otherwise
			// be pasted here.
			FPlatformApplicationMisc::ClipboardCopy(TEXT(""));
			A = AddLinkable(FVector2f(0.0f, 0.0f), TEXT("A"));
			B = AddLinkable(FVector2f(240.0f, 0.0f), TEXT("B"));
			C = AddLinkable(FVector2f(480.0f, 160.0f), TEXT("C"));
			Out(A)->MakeLinkTo(In(B));
			Out(B)->MakeLinkTo(In(C));
			Out(A)->MakeLinkTo(In(C));
			Open(FVector2f(-100.0f, -100.0f), 1.0f);
			// A click on empty graph gives the panel keyboard focus, as a user's first click does.
			Harness->ClickAtGraph(FVector2f(300.0f, 400.0f));
		}

		// The comment doubles as the node's identity: a pasted copy has a new name and guid, and
		// the tests tell which original it came from by this text. Both pins share one category so
		// that any Out can link to any In.
		UEdGraphNode* AddLinkable(const FVector2f& Position, const TCHAR* Comment)
		{
			UEdGraphNode* Node = AddTestNode(Position);
			Node->NodeComment = Comment;
			Node->CreatePin(EGPD_Input, TEXT("exec"), TEXT("In"));
			Node->CreatePin(EGPD_Output, TEXT("exec"), TEXT("Out"));
			return Node;
		}

		static UEdGraphPin* In(const UEdGraphNode* Node)
		{
			return Node->FindPin(TEXT("In"));
		}

		static UEdGraphPin* Out(const UEdGraphNode* Node)
		{
			return Node->FindPin(TEXT("Out"));
		}

		/** Whether From.Out and To.In are linked, checked on both ends. */
		static bool AreLinked(const UEdGraphNode* From, const UEdGraphNode* To)
		{
			const bool bForward = Out(From)->LinkedTo.Contains(In(To));
			const bool bBackward = In(To)->LinkedTo.Contains(Out(From));
			EXPECT_EQ(bForward, bBackward) << "a link is kept on both ends";
			// A link held on one end fails the check above and is also reported as not linked.
			return bForward && bBackward;
		}

		// Sets the selection directly, without mouse input or an undo step of its own to count. An
		// empty list just clears it.
		void Select(std::initializer_list<UEdGraphNode*> Nodes)
		{
			Panel().SelectionManager.ClearSelectionSet();
			for (UEdGraphNode* Node : Nodes)
			{
				Panel().SelectionManager.SetNodeSelection(Node, true);
			}
		}

		bool IsInGraph(const UEdGraphNode* Node) const
		{
			// The cast is there for the array's element type; the node is not changed.
			return Graph->Nodes.Contains(const_cast<UEdGraphNode*>(Node));
		}

		/** The nodes of the graph that are not A, B or C, in graph order. */
		TArray<UEdGraphNode*> NewNodes() const
		{
			TArray<UEdGraphNode*> Result;
			for (UEdGraphNode* Node : Graph->Nodes)
			{
				// Compared by pointer, which holds across undo because a restored node is the same
				// object, not a copy.
				if (Node != A && Node != B && Node != C)
				{
					Result.Add(Node);
				}
			}
			return Result;
		}

		static FString ClipboardText()
		{
			FString Text;
			FPlatformApplicationMisc::ClipboardPaste(Text);
			return Text;
		}

		// The tests go on reading these after their node has left the graph, for instance to see
		// that a deleted node's own pins were unlinked.
		UEdGraphNode* A = nullptr;
		UEdGraphNode* B = nullptr;
		UEdGraphNode* C = nullptr;
	};
}

TEST_F(GraphEditingCommands, DeleteRemovesTheSelectionInOneStepAndUndoRestoresNodesPropertiesAndLinks)
{
	const struct
	{
		const char* Label;
		bool bFromMenu;
	} Rows[] = {
		{ "Delete key", false },
		{ "Delete in the node context menu", true },
	};
	// Both rows run on the same graph. Each ends on an undo that puts B and its links back, so the
	// second starts from the state SetUp made.
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		Select({ B });
		const int32 UndoBefore = UndoCount();
		if (Row.bFromMenu)
		{
			// Ten units in from the corner lands on B itself, so the node menu opens and not the
			// graph's action menu.
			Harness->ClickAtGraph(NodePosition(B) + FVector2f(10.0f, 10.0f), EKeys::RightMouseButton);
			UToolMenu* Menu = Panel().GetOpenNodeContextMenu();
			ASSERT_NE(Menu, nullptr);
			const FToolMenuEntry* Entry = FToolMenuDriver::FindEntryByLabel(Menu, TEXT("Delete"));
			ASSERT_NE(Entry, nullptr);
			ASSERT_TRUE(FToolMenuDriver::Execute(*Entry));
			Panel().DismissContextMenus();
		}
		else
		{
			ASSERT_TRUE(Harness->PressChord(EKeys::Delete, false, false, false));
		}

		EXPECT_FALSE(IsInGraph(B));
		EXPECT_FALSE(Harness->FindNodeWidget(B).IsValid());
		// A deleted node must drop its own side of the links too, not just vanish from its
		// neighbours' lists.
		EXPECT_TRUE(In(B)->LinkedTo.IsEmpty());
		EXPECT_TRUE(Out(B)->LinkedTo.IsEmpty());
		EXPECT_TRUE(AreLinked(A, C)) << "links between the nodes left stay";
		EXPECT_EQ(UndoCount(), UndoBefore + 1);
		EXPECT_EQ(LastUndoTitle(), TEXT("Delete"));

		// Undo, redo and undo again: each time the graph is exactly as it was.
		for (int32 Round = 0; Round < 2; ++Round)
		{
			SCOPED_TRACE(Round);
			ASSERT_TRUE(GEditor->UndoTransaction());
			// A frame lets the panel bring its widgets in line with the restored graph before they
			// are looked up.
			Harness->RunFrames(1);
			EXPECT_TRUE(IsInGraph(B));
			EXPECT_TRUE(Harness->FindNodeWidget(B).IsValid());
			EXPECT_EQ(B->NodeComment, TEXT("B"));
			EXPECT_EQ(NodePosition(B), FVector2f(240.0f, 0.0f));
			EXPECT_TRUE(AreLinked(A, B));
			EXPECT_TRUE(AreLinked(B, C));
			EXPECT_TRUE(AreLinked(A, C));
			// Redo runs in the first round alone, so the sequence is undo, redo, undo and the row
			// leaves B in the graph.
			if (Round == 0)
			{
				ASSERT_TRUE(GEditor->RedoTransaction());
				Harness->RunFrames(1);
				EXPECT_FALSE(IsInGraph(B));
				EXPECT_FALSE(AreLinked(A, B));
				EXPECT_FALSE(AreLinked(B, C));
				EXPECT_TRUE(AreLinked(A, C));
			}
		}
	}
}

TEST_F(GraphEditingCommands, KeysWithNothingToActOnAreNotTakenAndRecordNoStep)
{
	const struct
	{
		const char* Label;
		FKey Key;
		bool bControl;
	} Rows[] = {
		{ "Delete", EKeys::Delete, false },
		{ "Ctrl+C", EKeys::C, true },
		{ "Ctrl+X", EKeys::X, true },
		{ "Ctrl+D", EKeys::D, true },
		{ "Ctrl+V with an empty clipboard", EKeys::V, true },
		{ "F2", EKeys::F2, false },
	};
	// With nothing selected each chord must come back as not handled, leaving it free for other
	// handlers. The Ctrl+V row relies on the clipboard emptied in SetUp, and on the Ctrl+C and
	// Ctrl+X rows before it putting nothing there.
	Select({});
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		const int32 UndoBefore = UndoCount();
		EXPECT_FALSE(Harness->PressChord(Row.Key, Row.bControl, false, false));
		EXPECT_EQ(UndoCount(), UndoBefore);
		EXPECT_EQ(Graph->Nodes.Num(), 3);
	}
	// A plain node that cannot be renamed does not take F2 either.
	Select({ A });
	EXPECT_FALSE(Harness->PressChord(EKeys::F2, false, false, false));

	// Ctrl+A selects every node.
	EXPECT_TRUE(Harness->PressChord(EKeys::A, true, false, false));
	EXPECT_TRUE(IsSelected(A) && IsSelected(B) && IsSelected(C));
}

TEST_F(GraphEditingCommands, PastedNodesGetFreshNamesAndGuidsKeepTheirOwnLinksAndLandAtThePointer)
{
	// Ctrl+V pastes the clipboard, Ctrl+D the selection; Ctrl+X removes the copied nodes first.
	const struct
	{
		const char* Label;
		// An invalid key means nothing is copied first, as in the duplicate row, which works from
		// the selection.
		FKey CopyKey;
		FKey PasteKey;
		const TCHAR* PasteStep;
	} Rows[] = {
		{ "copy and paste", EKeys::C, EKeys::V, TEXT("Paste") },
		{ "cut and paste", EKeys::X, EKeys::V, TEXT("Paste") },
		{ "duplicate", FKey(), EKeys::D, TEXT("Duplicate") },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		// Emptied for each row, so the duplicate row does not find the text the cut row copied.
		FPlatformApplicationMisc::ClipboardCopy(TEXT(""));
		Select({ A, B });
		const bool bCut = Row.CopyKey == EKeys::X;
		if (Row.CopyKey.IsValid())
		{
			ASSERT_TRUE(Harness->PressChord(Row.CopyKey, true, false, false));
			EXPECT_TRUE(ClipboardText().StartsWith(TEXT("Begin Object Class=/Script/Engine.EdGraphNode Name=\""))) << FStringToUtf8(ClipboardText());
			EXPECT_EQ(IsInGraph(A), !bCut);
			if (bCut)
			{
				EXPECT_EQ(LastUndoTitle(), TEXT("Cut"));
			}
		}
		const FVector2f Pointer(500.0f, 400.0f);
		Harness->MoveMouseToGraph(Pointer);
		// Counted after the copy or cut, so that a cut's own step is not mistaken for the paste's.
		const int32 UndoBefore = UndoCount();
		ASSERT_TRUE(Harness->PressChord(Row.PasteKey, true, false, false));
		EXPECT_EQ(UndoCount(), UndoBefore + 1);
		EXPECT_EQ(LastUndoTitle(), Row.PasteStep);
		if (!Row.CopyKey.IsValid())
		{
			EXPECT_TRUE(ClipboardText().IsEmpty()) << "duplicating leaves the clipboard alone";
		}

		const TArray<UEdGraphNode*> Pasted = NewNodes();
		ASSERT_EQ(Pasted.Num(), 2);
		// The order in which pasted nodes join the graph is not relied on; the asserts below catch
		// a pair in which one comment is missing.
		UEdGraphNode* PastedA = Pasted[0]->NodeComment == TEXT("A") ? Pasted[0] : Pasted[1];
		UEdGraphNode* PastedB = Pasted[0]->NodeComment == TEXT("A") ? Pasted[1] : Pasted[0];
		ASSERT_EQ(PastedA->NodeComment, TEXT("A"));
		ASSERT_EQ(PastedB->NodeComment, TEXT("B"));
		for (const UEdGraphNode* Node : Pasted)
		{
			EXPECT_NE(Node->GetFName(), A->GetFName());
			EXPECT_NE(Node->GetFName(), B->GetFName());
			EXPECT_NE(Node->NodeGuid, A->NodeGuid);
			EXPECT_NE(Node->NodeGuid, B->NodeGuid);
			EXPECT_TRUE(IsSelected(Node));
			EXPECT_TRUE(Harness->FindNodeWidget(Node).IsValid());
		}
		EXPECT_NE(PastedA->NodeGuid, PastedB->NodeGuid);
		EXPECT_FALSE(IsSelected(A));
		// The pair keeps its shape around the pointer (their average was at 120 0), on the grid.
		EXPECT_EQ(NodePosition(PastedA), FVector2f(384.0f, 400.0f));
		// B was 120 right of the average, so it aims for 500 + 120 = 620 and snaps to 624, the
		// nearest multiple of 16. A aims for 500 - 120 = 380 and snaps to 384, which keeps the 240
		// between them.
		EXPECT_EQ(NodePosition(PastedB), FVector2f(624.0f, 400.0f));
		EXPECT_TRUE(AreLinked(PastedA, PastedB)) << "the link between the copied nodes is kept";
		EXPECT_TRUE(In(PastedA)->LinkedTo.IsEmpty());
		EXPECT_TRUE(Out(PastedB)->LinkedTo.IsEmpty()) << "the link to C, which was not copied, is dropped";
		// The original A.Out had two links, to B and to C; the one to B's copy is what remains.
		EXPECT_EQ(Out(PastedA)->LinkedTo.Num(), 1);

		// One step: undo takes the pasted nodes away and leaves the rest as it was.
		ASSERT_TRUE(GEditor->UndoTransaction());
		Harness->RunFrames(1);
		EXPECT_TRUE(NewNodes().IsEmpty());
		// A cut recorded a step of its own before the paste, so a second undo is needed to bring A
		// and B back along with their links to C.
		if (bCut)
		{
			ASSERT_TRUE(GEditor->UndoTransaction());
			Harness->RunFrames(1);
		}
		EXPECT_TRUE(IsInGraph(A) && IsInGraph(B));
		EXPECT_TRUE(AreLinked(A, B));
		EXPECT_TRUE(AreLinked(B, C));
		EXPECT_TRUE(AreLinked(A, C));
	}
}

TEST_F(GraphEditingCommands, RealEngineClipboardTextPastesWithItsNodesAndTheirLinks)
{
	const TCHAR* Samples[] = { TEXT("sample-01.txt"), TEXT("sample-02.txt"), TEXT("sample-03.txt"), TEXT("sample-04.txt"), TEXT("sample-05.txt"), TEXT("sample-06.txt") };
	for (const TCHAR* Sample : Samples)
	{
		SCOPED_TRACE(FStringToUtf8(Sample));
		FString Text;
		ASSERT_TRUE(FFileHelper::LoadFileToString(Text, *FPaths::Combine(TEXT(SCRIVLET_SOURCE_DIR), TEXT("Tests/Data/Clipboard"), Sample)));
		int32 Blocks = 0;
		TArray<FString> Lines;
		Text.ParseIntoArrayLines(Lines);
		for (const FString& Line : Lines)
		{
			// Only a line that begins with the text counts. Objects nested in a node are indented
			// in such text, so the total is the number of nodes.
			Blocks += Line.StartsWith(TEXT("Begin Object ")) ? 1 : 0;
		}
		int32 LinksInText = 0;
		for (const FString& Line : Lines)
		{
			// Counts lines that mention links, not the links themselves; it serves to tell whether
			// the sample has any.
			LinksInText += Line.Contains(TEXT("LinkedTo=(")) ? 1 : 0;
		}

		FPlatformApplicationMisc::ClipboardCopy(*Text);
		Select({});
		ASSERT_TRUE(Harness->PressChord(EKeys::V, true, false, false));
		const TArray<UEdGraphNode*> Pasted = NewNodes();
		EXPECT_EQ(Pasted.Num(), Blocks);
		int32 LinkedPins = 0;
		for (const UEdGraphNode* Node : Pasted)
		{
			EXPECT_TRUE(IsSelected(Node));
			for (const UEdGraphPin* Pin : Node->Pins)
			{
				LinkedPins += Pin->LinkedTo.Num() > 0 ? 1 : 0;
				for (const UEdGraphPin* Linked : Pin->LinkedTo)
				{
					EXPECT_TRUE(Pasted.Contains(Linked->GetOwningNode())) << "links stay among the pasted nodes";
				}
			}
		}
		// The counts are not compared for equality, because a link to a node outside the copied
		// text is dropped on paste.
		if (LinksInText > 0)
		{
			EXPECT_GT(LinkedPins, 0);
		}
		// Takes the pasted nodes away again, so NewNodes returns just the next sample's nodes on
		// the next pass.
		ASSERT_TRUE(GEditor->UndoTransaction());
		Harness->RunFrames(1);
		EXPECT_TRUE(NewNodes().IsEmpty());
	}
}
