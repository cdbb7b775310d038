// Copyright 2026 Scrivlet. All Rights Reserved.

#include "GraphEditorTestSupport.h"
#include "EdGraphNode_Comment.h"

// Mouse zones of a resizable node and live resizing through its border bands.
using ResizableNode = FGraphEditorTest;

TEST_F(ResizableNode, PointsFallIntoZonesWithBandsBeforeTheTitleBarAndCornersBeforeEdges)
{
	FTestNodeConfig Config;
	Config.Size = FVector2f(200.0f, 100.0f);
	Config.TitleBarHeight = 30.0f;
	UEdGraphNode* Node = AddTestNode(FVector2f(0.0f, 0.0f), Config);
	Open();
	const TSharedPtr<STestGraphNode> Widget = TestWidget(Node);
	ASSERT_TRUE(Widget.IsValid());

	struct FRow
	{
		const char* Label;
		FVector2f Point;
		SGraphNodeResizable::EResizableWindowZone Zone;
	};
	const float NaN = std::numeric_limits<float>::quiet_NaN();
	const FRow Rows[] = {
		{ "outside left", FVector2f(-1.0f, 50.0f), SGraphNodeResizable::CRWZ_NotInWindow },
		{ "outside below", FVector2f(100.0f, 100.5f), SGraphNodeResizable::CRWZ_NotInWindow },
		{ "nan", FVector2f(NaN, 50.0f), SGraphNodeResizable::CRWZ_NotInWindow },
		{ "top-left corner", FVector2f(5.0f, 5.0f), SGraphNodeResizable::CRWZ_TopLeftBorder },
		{ "top-right corner", FVector2f(195.0f, 5.0f), SGraphNodeResizable::CRWZ_TopRightBorder },
		{ "bottom-left corner", FVector2f(5.0f, 95.0f), SGraphNodeResizable::CRWZ_BottomLeftBorder },
		{ "bottom-right corner", FVector2f(195.0f, 95.0f), SGraphNodeResizable::CRWZ_BottomRightBorder },
		{ "left band inside title height", FVector2f(5.0f, 20.0f), SGraphNodeResizable::CRWZ_LeftBorder },
		{ "right band", FVector2f(195.0f, 50.0f), SGraphNodeResizable::CRWZ_RightBorder },
		{ "top band over the title", FVector2f(100.0f, 5.0f), SGraphNodeResizable::CRWZ_TopBorder },
		{ "bottom band", FVector2f(100.0f, 95.0f), SGraphNodeResizable::CRWZ_BottomBorder },
		{ "band edge is not band", FVector2f(10.0f, 50.0f), SGraphNodeResizable::CRWZ_InWindow },
		{ "title bar", FVector2f(100.0f, 20.0f), SGraphNodeResizable::CRWZ_TitleBar },
		{ "title bar ends at its height", FVector2f(100.0f, 30.0f), SGraphNodeResizable::CRWZ_InWindow },
		{ "body", FVector2f(100.0f, 60.0f), SGraphNodeResizable::CRWZ_InWindow },
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		EXPECT_EQ(Widget->FindMouseZone(Row.Point), Row.Zone);
	}
}

TEST_F(ResizableNode, DraggingTheRightBandResizesInGraphUnitsInOneUndoStep)
{
	// A comment node stores its size, so the resize is a real change to undo.
	FTestNodeConfig Config;
	Config.Size = FVector2f(200.0f, 100.0f);
	UEdGraphNode_Comment* Node = NewObject<UEdGraphNode_Comment>(Graph);
	Node->SetFlags(RF_Transactional);
	Node->NodePosX = 100;
	Node->NodePosY = 100;
	Node->NodeWidth = 200;
	Node->NodeHeight = 100;
	Factory->Configs[Node] = Config;
	Graph->AddNode(Node, false, false);
	Open(FVector2f::ZeroVector, 0.5f);
	const TSharedPtr<STestGraphNode> Widget = TestWidget(Node);
	const int32 UndoBefore = UndoCount();

	// 30 screen units at half zoom are 60 graph units.
	const FVector2f Grab = Harness->GraphToScreen(FVector2f(297.0f, 150.0f));
	Harness->DragFromTo(Grab, Grab + FVector2f(30.0f, 0.0f));
	EXPECT_EQ(Widget->GetUserSize(), FVector2f(260.0f, 100.0f));
	EXPECT_FALSE(Widget->IsUserResizing());
	EXPECT_EQ(NodePosition(Node), FVector2f(100.0f, 100.0f));
	EXPECT_FALSE(IsSelected(Node));
	EXPECT_EQ(Node->NodeWidth, 260);
	EXPECT_EQ(UndoCount(), UndoBefore + 1);
	EXPECT_EQ(LastUndoTitle(), TEXT("Resize Node"));
	ASSERT_TRUE(GEditor->UndoTransaction());
	EXPECT_EQ(Node->NodeWidth, 200);
}

TEST_F(ResizableNode, ResizeIsClampedBetweenTheMinimumAndTheMaximumSize)
{
	FTestNodeConfig Config;
	Config.Size = FVector2f(200.0f, 100.0f);
	Config.MaximumSize = FVector2f(300.0f, 150.0f);
	UEdGraphNode* Node = AddTestNode(FVector2f(0.0f, 0.0f), Config);
	Open();
	const TSharedPtr<STestGraphNode> Widget = TestWidget(Node);

	Harness->DragGraph(FVector2f(197.0f, 97.0f), FVector2f(600.0f, 600.0f));
	EXPECT_EQ(Widget->GetUserSize(), FVector2f(300.0f, 150.0f));

	Harness->DragGraph(FVector2f(297.0f, 147.0f), FVector2f(-500.0f, -500.0f));
	EXPECT_EQ(Widget->GetUserSize(), Widget->GetNodeMinimumSize2f());
	EXPECT_EQ(Widget->GetNodeMinimumSize2f(), FVector2f(64.0f, 64.0f));
}

TEST_F(ResizableNode, DraggingTheLeftBandKeepsTheRightEdgeInPlace)
{
	FTestNodeConfig Config;
	Config.Size = FVector2f(200.0f, 100.0f);
	UEdGraphNode* Node = AddTestNode(FVector2f(100.0f, 100.0f), Config);
	Open();
	const TSharedPtr<STestGraphNode> Widget = TestWidget(Node);

	Harness->DragGraph(FVector2f(103.0f, 150.0f), FVector2f(143.0f, 150.0f));
	EXPECT_EQ(Widget->GetUserSize(), FVector2f(160.0f, 100.0f));
	EXPECT_EQ(NodePosition(Node), FVector2f(140.0f, 100.0f));
	// A resize is not a drag of the node.
	EXPECT_TRUE(Log.EndInteractions.empty());
}
