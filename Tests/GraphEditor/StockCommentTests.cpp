// Copyright 2026 Scrivlet. All Rights Reserved.

#include "GraphEditorTestSupport.h"
#include "EdGraphNode_Comment.h"
#include "SGraphNodeComment.h"

// The stock comment box: selection by its title bar, enclosure, and group movement.
using StockComment = FGraphEditorTest;

namespace
{
	UEdGraphNode_Comment* AddComment(UEdGraph* Graph, const FVector2f& Position, const FVector2f& Size)
	{
		UEdGraphNode_Comment* Comment = NewObject<UEdGraphNode_Comment>(Graph);
		Comment->SetFlags(RF_Transactional);
		Comment->NodePosX = int32(Position.X);
		Comment->NodePosY = int32(Position.Y);
		Comment->NodeWidth = int32(Size.X);
		Comment->NodeHeight = int32(Size.Y);
		Comment->NodeComment = TEXT("Group");
		Graph->AddNode(Comment, false, false);
		return Comment;
	}
}

TEST_F(StockComment, OnlyTheTitleBarSelectsAndDraggingItCarriesTheEnclosedNodes)
{
	UEdGraphNode_Comment* Comment = AddComment(Graph, FVector2f(0.0f, 0.0f), FVector2f(400.0f, 300.0f));
	UEdGraphNode* Inside = AddTestNode(FVector2f(100.0f, 100.0f));
	UEdGraphNode* Outside = AddTestNode(FVector2f(600.0f, 100.0f));
	Open();

	// The body does not select the box: the click lands on empty space.
	Harness->ClickAtGraph(FVector2f(200.0f, 250.0f));
	EXPECT_FALSE(IsSelected(Comment));

	// The title bar does; the box drags its enclosed node along, in one step.
	const int32 UndoBefore = UndoCount();
	Harness->ClickAtGraph(FVector2f(200.0f, 15.0f));
	ASSERT_TRUE(IsSelected(Comment));
	Harness->RunFrames(1);
	Harness->DragGraph(FVector2f(200.0f, 15.0f), FVector2f(248.0f, 47.0f));
	EXPECT_EQ(NodePosition(Comment), FVector2f(48.0f, 32.0f));
	EXPECT_EQ(NodePosition(Inside), FVector2f(148.0f, 132.0f));
	EXPECT_EQ(NodePosition(Outside), FVector2f(600.0f, 100.0f));
	EXPECT_EQ(UndoCount(), UndoBefore + 1);
}

TEST_F(StockComment, EndingADragRefreshesTheEnclosedNodesOfEveryOverlappingCommentBox)
{
	UEdGraphNode_Comment* Dragged = AddComment(Graph, FVector2f(0.0f, 0.0f), FVector2f(300.0f, 200.0f));
	UEdGraphNode_Comment* Neighbour = AddComment(Graph, FVector2f(300.0f, 0.0f), FVector2f(300.0f, 200.0f));
	Open();
	// A node comes to lie inside the neighbour after the neighbour last looked.
	UEdGraphNode* Late = AddTestNode(FVector2f(400.0f, 100.0f));
	Harness->RunFrames(1);
	EXPECT_EQ(Neighbour->GetNodesUnderComment().Num(), 0);

	// The dragged box touches the neighbour along an edge after the drag, so both are refreshed.
	Harness->DragGraph(FVector2f(100.0f, 15.0f), FVector2f(90.0f, 15.0f));
	EXPECT_EQ(Neighbour->GetNodesUnderComment().Num(), 0);
	Harness->DragGraph(FVector2f(90.0f, 15.0f), FVector2f(100.0f, 15.0f));
	ASSERT_EQ(Neighbour->GetNodesUnderComment().Num(), 1);
	EXPECT_EQ(Neighbour->GetNodesUnderComment()[0], Late);
	EXPECT_EQ(NodePosition(Dragged), FVector2f(0.0f, 0.0f));
}

TEST_F(StockComment, ADoubleClickOnTheTitleBarStartsEditingTheTitle)
{
	UEdGraphNode_Comment* Comment = AddComment(Graph, FVector2f(0.0f, 0.0f), FVector2f(400.0f, 300.0f));
	Open();
	Harness->DoubleClickAtGraph(FVector2f(300.0f, 15.0f));
	Harness->PressChord(EKeys::A, true, false, false);
	Harness->TypeText(TEXT("Setup\n"));
	EXPECT_EQ(Comment->NodeComment, TEXT("Setup"));

	// The body is not the title: a double-click there edits nothing.
	Harness->DoubleClickAtGraph(FVector2f(200.0f, 200.0f));
	Harness->TypeText(TEXT("X\n"));
	EXPECT_EQ(Comment->NodeComment, TEXT("Setup"));
}

TEST_F(StockComment, UndoingAResizeShowsTheBoxAtItsFormerSizeAgain)
{
	UEdGraphNode_Comment* Comment = AddComment(Graph, FVector2f(0.0f, 0.0f), FVector2f(300.0f, 200.0f));
	Open();
	Harness->DragGraph(FVector2f(297.0f, 100.0f), FVector2f(357.0f, 100.0f));
	EXPECT_EQ(Comment->NodeWidth, 360);
	EXPECT_EQ(FVector2f(Harness->FindNodeWidget(Comment)->GetDesiredSize()), FVector2f(360.0f, 200.0f));

	ASSERT_TRUE(GEditor->UndoTransaction());
	Harness->RunFrames(1);
	EXPECT_EQ(Comment->NodeWidth, 300);
	EXPECT_EQ(FVector2f(Harness->FindNodeWidget(Comment)->GetDesiredSize()), FVector2f(300.0f, 200.0f));

	ASSERT_TRUE(GEditor->RedoTransaction());
	Harness->RunFrames(1);
	EXPECT_EQ(FVector2f(Harness->FindNodeWidget(Comment)->GetDesiredSize()), FVector2f(360.0f, 200.0f));
}
