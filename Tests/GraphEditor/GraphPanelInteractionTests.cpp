// Copyright 2026 Scrivlet. All Rights Reserved.

#include "GraphEditorTestSupport.h"
#include "Framework/Application/SlateApplication.h"
#include "Rendering/DrawElements.h"
#include "Styling/AppStyle.h"
#include "Styling/WidgetStyle.h"

#include <vector>

// Selecting, dragging and ordering nodes through real mouse input.
using GraphPanelSelection = FGraphEditorTest;
using GraphPanelDrag = FGraphEditorTest;
using GraphPanelDepth = FGraphEditorTest;

TEST_F(GraphPanelSelection, AClickAsksTheNodesUnderThePointerTopmostFirstAndFallsThroughOnRefusal)
{
	// Back is drawn behind Front (lower depth) although it was added later; both cover (150, 130).
	FTestNodeConfig FrontConfig;
	FrontConfig.Size = FVector2f(200.0f, 100.0f);
	FrontConfig.Depth = 1;
	FrontConfig.SelectableBelowY = 20.0f;
	UEdGraphNode* Front = AddTestNode(FVector2f(100.0f, 100.0f), FrontConfig);
	FTestNodeConfig BackConfig;
	BackConfig.Size = FVector2f(200.0f, 100.0f);
	UEdGraphNode* Back = AddTestNode(FVector2f(120.0f, 80.0f), BackConfig);
	Open();

	// Inside Front's selectable strip: Front is asked first and takes it.
	Harness->ClickAtGraph(FVector2f(150.0f, 110.0f));
	ASSERT_FALSE(Log.SelectableQueries.empty());
	EXPECT_EQ(Log.SelectableQueries[0], Front);
	EXPECT_TRUE(IsSelected(Front));
	EXPECT_FALSE(IsSelected(Back));

	// Below the strip Front refuses, so the click falls through to Back.
	Log.Clear();
	Harness->ClickAtGraph(FVector2f(150.0f, 150.0f));
	ASSERT_GE(Log.SelectableQueries.size(), 2u);
	EXPECT_EQ(Log.SelectableQueries[0], Front);
	EXPECT_EQ(Log.SelectableQueries[1], Back);
	EXPECT_TRUE(IsSelected(Back));
	EXPECT_FALSE(IsSelected(Front));

	// Below both: empty space clears the selection.
	Harness->ClickAtGraph(FVector2f(150.0f, 400.0f));
	EXPECT_FALSE(Panel().SelectionManager.AreAnyNodesSelected());
}

TEST_F(GraphPanelSelection, ControlTogglesAndShiftAddsToTheSelection)
{
	UEdGraphNode* A = AddTestNode(FVector2f(0.0f, 0.0f));
	UEdGraphNode* B = AddTestNode(FVector2f(300.0f, 0.0f));
	Open();
	Harness->ClickAtGraph(FVector2f(10.0f, 10.0f));
	Harness->HoldModifiers(true, false, false);
	Harness->ClickAtGraph(FVector2f(310.0f, 10.0f));
	Harness->HoldModifiers(false, false, false);
	EXPECT_TRUE(IsSelected(A));
	EXPECT_TRUE(IsSelected(B));

	Harness->HoldModifiers(false, true, false);
	Harness->ClickAtGraph(FVector2f(10.0f, 10.0f));
	Harness->HoldModifiers(false, false, false);
	EXPECT_FALSE(IsSelected(A));
	EXPECT_TRUE(IsSelected(B));
}

TEST_F(GraphPanelSelection, APressOnANodeOrOnEmptyGraphGivesThePanelKeyboardFocus)
{
	AddTestNode(FVector2f(100.0f, 100.0f));
	Open();
	struct FRow
	{
		const char* Label;
		FVector2f GraphPosition;
		FKey Button;
	};
	const FRow Rows[] = {
		{ "left on node", FVector2f(150.0f, 130.0f), EKeys::LeftMouseButton },
		{ "left on empty graph", FVector2f(500.0f, 400.0f), EKeys::LeftMouseButton },
		{ "right on empty graph", FVector2f(500.0f, 400.0f), EKeys::RightMouseButton },
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		FSlateApplication::Get().ClearKeyboardFocus();
		Harness->ClickAtGraph(Row.GraphPosition, Row.Button);
		EXPECT_TRUE(Panel().HasKeyboardFocus());
		Panel().DismissContextMenus();
	}
}

TEST_F(GraphPanelSelection, AMarqueeSelectsByTheMarqueeSizeNotTheWholeNode)
{
	FTestNodeConfig Config;
	Config.Size = FVector2f(200.0f, 150.0f);
	Config.MarqueeHeight = 20.0f;
	UEdGraphNode* Strip = AddTestNode(FVector2f(100.0f, 100.0f), Config);
	UEdGraphNode* Whole = AddTestNode(FVector2f(400.0f, 100.0f));
	Open();

	// Crosses both nodes' bodies but not Strip's marquee strip (y 100..120).
	Harness->DragGraph(FVector2f(50.0f, 150.0f), FVector2f(450.0f, 200.0f));
	EXPECT_FALSE(IsSelected(Strip));
	EXPECT_TRUE(IsSelected(Whole));

	// Crosses the strip.
	Harness->DragGraph(FVector2f(50.0f, 50.0f), FVector2f(150.0f, 110.0f));
	EXPECT_TRUE(IsSelected(Strip));
	EXPECT_FALSE(IsSelected(Whole));
}

TEST_F(GraphPanelDrag, EachDragStepMovesEverySelectedNodeThroughOneSharedMoveFilter)
{
	UEdGraphNode* A = AddTestNode(FVector2f(96.0f, 96.0f));
	UEdGraphNode* B = AddTestNode(FVector2f(304.0f, 96.0f));
	Open();
	Panel().SelectionManager.SetNodeSelection(A, true);
	Panel().SelectionManager.SetNodeSelection(B, true);
	const int32 UndoBefore = UndoCount();

	Harness->DragGraph(FVector2f(110.0f, 110.0f), FVector2f(158.0f, 142.0f), 4);

	ASSERT_FALSE(Log.Moves.empty());
	ASSERT_EQ(Log.Moves.size() % 2, 0u);
	for (size_t Index = 0; Index < Log.Moves.size(); Index += 2)
	{
		SCOPED_TRACE(Index);
		// The second node of a step sees the first one already in the same filter.
		EXPECT_EQ(Log.Moves[Index].Filter, Log.Moves[Index + 1].Filter);
		EXPECT_EQ(Log.Moves[Index].FilterNumBefore, 0);
		EXPECT_EQ(Log.Moves[Index + 1].FilterNumBefore, 1);
	}
	EXPECT_EQ(NodePosition(A), FVector2f(144.0f, 128.0f));
	EXPECT_EQ(NodePosition(B), FVector2f(352.0f, 128.0f));

	// The whole gesture is one undo step, and undoing it puts both nodes back.
	EXPECT_EQ(UndoCount(), UndoBefore + 1);
	EXPECT_EQ(LastUndoTitle(), TEXT("Move Node"));
	ASSERT_TRUE(GEditor->UndoTransaction());
	EXPECT_EQ(NodePosition(A), FVector2f(96.0f, 96.0f));
	EXPECT_EQ(NodePosition(B), FVector2f(304.0f, 96.0f));
}

TEST_F(GraphPanelDrag, EndUserInteractionReachesEachDraggedNodeOnceAfterTheMoveStepClosed)
{
	UEdGraphNode* Dragged = AddTestNode(FVector2f(100.0f, 100.0f));
	UEdGraphNode* Bystander = AddTestNode(FVector2f(400.0f, 100.0f));
	Open();

	Harness->DragGraph(FVector2f(110.0f, 110.0f), FVector2f(160.0f, 110.0f));
	ASSERT_EQ(Log.EndInteractions.size(), 1u);
	EXPECT_EQ(Log.EndInteractions[0], Dragged);
	EXPECT_FALSE(Log.EndInteractionInsideTransaction[0]);
	EXPECT_EQ(NodePosition(Bystander), FVector2f(400.0f, 100.0f));

	// A click without movement is no drag: no move, no undo step, no end of interaction.
	Log.Clear();
	const int32 UndoBefore = UndoCount();
	Harness->ClickAtGraph(FVector2f(110.0f + 50.0f, 110.0f));
	EXPECT_TRUE(Log.Moves.empty());
	EXPECT_TRUE(Log.EndInteractions.empty());
	EXPECT_EQ(UndoCount(), UndoBefore);
}

TEST_F(GraphPanelDrag, DragDistancesAreInGraphUnitsAtAnyZoom)
{
	UEdGraphNode* Node = AddTestNode(FVector2f(96.0f, 96.0f));
	Open(FVector2f(50.0f, 50.0f), 0.5f);
	const FVector2f From = Harness->GraphToScreen(FVector2f(110.0f, 110.0f));
	Harness->DragFromTo(From, From + FVector2f(32.0f, 8.0f));
	EXPECT_EQ(NodePosition(Node), FVector2f(160.0f, 112.0f));
}

TEST_F(GraphPanelDepth, NodesArePaintedAndAskedForDecorationsInDepthOrderWithTheirSelection)
{
	FTestNodeConfig Low;
	Low.Depth = -1;
	FTestNodeConfig High;
	High.Depth = 2;
	UEdGraphNode* First = AddTestNode(FVector2f(0.0f, 0.0f), High);
	UEdGraphNode* Second = AddTestNode(FVector2f(50.0f, 50.0f));
	UEdGraphNode* Third = AddTestNode(FVector2f(100.0f, 90.0f), Low);
	Open();
	Panel().SelectionManager.SelectSingleNode(Second);
	Log.Clear();
	Harness->RunFrames(1);

	const TArray<TSharedRef<SNodePanel::SNode>>& Order = Panel().GetNodesInDrawingOrder();
	ASSERT_EQ(Order.Num(), 3);
	EXPECT_EQ(Order[0]->GetObjectBeingDisplayed(), Third);
	EXPECT_EQ(Order[1]->GetObjectBeingDisplayed(), Second);
	EXPECT_EQ(Order[2]->GetObjectBeingDisplayed(), First);

	// One shadow and one overlay query per node per paint, back to front, with the node's selection.
	const std::vector<std::pair<const UEdGraphNode*, bool>> Expected = { { Third, false }, { Second, true }, { First, false } };
	EXPECT_EQ(Log.ShadowQueries, Expected);
	EXPECT_EQ(Log.OverlayQueries, Expected);

	// Where they overlap, the node drawn on top is the one a click reaches (away from resize bands).
	Harness->ClickAtGraph(FVector2f(60.0f, 45.0f));
	EXPECT_TRUE(IsSelected(First));
	Harness->ClickAtGraph(FVector2f(120.0f, 95.0f));
	EXPECT_TRUE(IsSelected(Second));
}

TEST_F(GraphPanelDepth, TheDrawingOrderFollowsDepthChangesAndNodesAddedOrRemovedAfterItWasBuilt)
{
	UEdGraphNode* First = AddTestNode(FVector2f(0.0f, 0.0f));
	UEdGraphNode* Second = AddTestNode(FVector2f(50.0f, 20.0f));
	Open();
	auto OrderOfObjects = [this]()
	{
		std::vector<const UObject*> Objects;
		for (const TSharedRef<SNodePanel::SNode>& Node : Panel().GetNodesInDrawingOrder())
		{
			Objects.push_back(Node->GetObjectBeingDisplayed());
		}
		return Objects;
	};
	EXPECT_EQ(OrderOfObjects(), (std::vector<const UObject*>{ First, Second }));

	// A depth that changes between frames (a box that came to enclose another) moves its node.
	TestWidget(First)->Config.Depth = 3;
	Harness->RunFrames(1);
	EXPECT_EQ(OrderOfObjects(), (std::vector<const UObject*>{ Second, First }));
	Harness->ClickAtGraph(FVector2f(75.0f, 40.0f));
	EXPECT_TRUE(IsSelected(First));

	// A node added later takes its place by depth; one removed leaves the order.
	FTestNodeConfig Behind;
	Behind.Depth = -2;
	UEdGraphNode* Third = AddTestNode(FVector2f(200.0f, 200.0f), Behind);
	Harness->RunFrames(1);
	EXPECT_EQ(OrderOfObjects(), (std::vector<const UObject*>{ Third, Second, First }));
	Graph->RemoveNode(Second);
	Harness->RunFrames(1);
	EXPECT_EQ(OrderOfObjects(), (std::vector<const UObject*>{ Third, First }));
}

TEST_F(GraphPanelDepth, ThePanelPaintsItsBackgroundAndEachShadowWithTheBrushesOwnTint)
{
	AddTestNode(FVector2f(100.0f, 100.0f));
	Open();
	const FSlateBrush* Background = FAppStyle::GetBrush(TEXT("Graph.Panel.SolidBackground"));
	const FSlateBrush* Shadow = FAppStyle::GetBrush(TEXT("Graph.Node.Shadow"));
	int32 Found = 0;
	for (const FSlateDrawElement& Element : Harness->GetPaintedElements().GetDrawElements())
	{
		if (Element.GetBrush() == Background || Element.GetBrush() == Shadow)
		{
			++Found;
			EXPECT_EQ(Element.GetTint(), Element.GetBrush()->GetTint(FWidgetStyle()));
		}
	}
	EXPECT_EQ(Found, 2);
}
