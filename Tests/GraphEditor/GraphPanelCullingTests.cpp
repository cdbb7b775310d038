// Copyright 2026 Scrivlet. All Rights Reserved.

#include "GraphEditorTestSupport.h"

#include "EdGraphNode_Comment.h"
#include "ScopedTransaction.h"

#include <algorithm>
#include <functional>
#include <vector>

// The panel keeps each node's rectangle and depth to find the nodes in view without reading every
// node each frame. Whatever changes a node out of view must reach what it keeps, so that the node is
// drawn where it is, at its depth, once the view reaches it.
using GraphPanelCulling = FGraphEditorTest;

namespace
{
	/** Nodes far below the view, enough that the panel's reading of a few nodes a frame in turn takes many frames to reach any one. */
	constexpr int32 NumFillers = 1000;

	/** What a row left behind: the node to look at, and where the view should then find it drawn. */
	struct FRowResult
	{
		UEdGraphNode* Target = nullptr;
		/** A node that must not be drawn any more, or null. */
		const UEdGraphNode* Gone = nullptr;
		/** The row holds the mouse button down (a drag in progress); it is released at the end. */
		bool bReleaseMouse = false;
	};
}

TEST_F(GraphPanelCulling, ANodeChangedOutOfViewIsDrawnInItsNewPlaceOnceTheViewReachesIt)
{
	struct FWorld
	{
		UEdGraphNode* Handle = nullptr;
		UEdGraphNode* Target = nullptr;
		UEdGraphNode_Comment* Box = nullptr;
		TArray<UEdGraphNode*> Fillers;
	};
	struct FRow
	{
		const char* Path;
		/** Whether the node the rows start with ends somewhere else than it was. */
		bool bMoves;
		std::function<FRowResult(FWorld&)> Change;
	};

	const auto MoveInTransaction = [](UEdGraphNode* Node, int32 DeltaX, int32 DeltaY)
	{
		const FScopedTransaction Transaction(NSLOCTEXT("GraphPanelCullingTests", "Move", "Move"));
		Node->Modify();
		Node->NodePosX += DeltaX;
		Node->NodePosY += DeltaY;
	};

	const FRow Rows[] = {
		// The drags are looked at before the button is released: until then no transaction has ended.
		{ "a drag of a selection that holds it", true, [this](FWorld& World)
			{
				Panel().SelectionManager.SelectSingleNode(World.Handle);
				Panel().SelectionManager.SetNodeSelection(World.Target, true);
				Harness->PressMouseAtGraph(FVector2f(150.0f, 130.0f));
				Harness->MoveMouseToGraph(FVector2f(150.0f, 330.0f));
				Harness->MoveMouseToGraph(FVector2f(150.0f, 530.0f));
				return FRowResult{ World.Target, nullptr, true };
			} },
		{ "the group move of a comment box around it", true, [this](FWorld& World)
			{
				// Selecting the box finds what it encloses (and sorts it again); the drag comes after.
				Harness->ClickAtGraph(FVector2f(500.0f, 10.0f));
				Harness->RunFrames(2);
				Harness->PressMouseAtGraph(FVector2f(500.0f, 10.0f));
				Harness->MoveMouseToGraph(FVector2f(500.0f, 210.0f));
				Harness->MoveMouseToGraph(FVector2f(500.0f, 410.0f));
				return FRowResult{ World.Target, nullptr, true };
			} },
		{ "a size change out of view", false, [this](FWorld& World)
			{
				// The node takes its new size when the panel measures it, a few nodes a frame in turn;
				// the kept rectangle follows in the same frame.
				TestWidget(World.Target)->SetUserSize(FVector2f(400.0f, 90.0f));
				const int32 FramesForARound = (Panel().GetManagedChildren()->Num() + 31) / 32 + 1;
				for (int32 Frame = 0; Frame < FramesForARound; ++Frame)
				{
					Harness->RunFrames(1);
					EXPECT_TRUE(Panel().AreNodeBoundsCurrent()) << "frame " << Frame;
				}
				EXPECT_EQ(FVector2f(TestWidget(World.Target)->GetDesiredSize()), FVector2f(400.0f, 90.0f));
				return FRowResult{ World.Target };
			} },
		{ "Modify and a write inside a transaction", true, [this, MoveInTransaction](FWorld& World)
			{
				MoveInTransaction(World.Target, 0, 700);
				return FRowResult{ World.Target };
			} },
		{ "undo of a move", false, [this, MoveInTransaction](FWorld& World)
			{
				MoveInTransaction(World.Target, 0, 700);
				Harness->RunFrames(1);
				EXPECT_TRUE(GEditor->UndoTransaction());
				return FRowResult{ World.Target };
			} },
		{ "redo of a move", true, [this, MoveInTransaction](FWorld& World)
			{
				MoveInTransaction(World.Target, 0, 700);
				Harness->RunFrames(1);
				EXPECT_TRUE(GEditor->UndoTransaction());
				Harness->RunFrames(1);
				EXPECT_TRUE(GEditor->RedoTransaction());
				return FRowResult{ World.Target };
			} },
		{ "a node added out of view", false, [this](FWorld& World)
			{
				return FRowResult{ AddTestNode(FVector2f(2600.0f, 900.0f)) };
			} },
		{ "another node removed before it in the drawing order", false, [this](FWorld& World)
			{
				Graph->RemoveNode(World.Handle);
				return FRowResult{ World.Target, World.Handle };
			} },
		{ "a zoom out", false, [this](FWorld& World)
			{
				Harness->SetView(FVector2f::ZeroVector, 0.25f);
				return FRowResult{ World.Target };
			} },
	};

	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Path);
		// A graph of its own for each row, so that every row starts from the same frame.
		Harness = std::make_unique<FGraphEditorHarness>();
		Graph = NewObject<UEdGraph>(GetTransientPackage());
		Graph->SetFlags(RF_Transactional);
		Graph->Schema = UEdGraphSchema::StaticClass();
		Factory->Configs.clear();

		FWorld World;
		UEdGraphNode_Comment* Box = NewObject<UEdGraphNode_Comment>(Graph);
		Box->SetFlags(RF_Transactional);
		Box->CreateNewGuid();
		Box->NodePosX = 40;
		Box->NodePosY = 0;
		Box->NodeWidth = 3200;
		Box->NodeHeight = 300;
		Graph->AddNode(Box, false, false);
		World.Box = Box;
		World.Handle = AddTestNode(FVector2f(100.0f, 100.0f));
		World.Target = AddTestNode(FVector2f(3000.0f, 100.0f));
		for (int32 Index = 0; Index < NumFillers; ++Index)
		{
			World.Fillers.Add(AddTestNode(FVector2f(float(Index % 20) * 150.0f, 5000.0f + float(Index / 20) * 100.0f)));
		}
		Open();
		Harness->RunFrames(2);
		ASSERT_TRUE(Panel().AreNodeBoundsCurrent());

		const FVector2f Before = NodePosition(World.Target);
		const FRowResult Result = Row.Change(World);
		Harness->RunFrames(1);
		EXPECT_TRUE(Panel().AreNodeBoundsCurrent()) << "a frame after the change, the panel knows every node as it is";

		const FVector2f Where = NodePosition(Result.Target);
		if (Result.Target == World.Target)
		{
			EXPECT_EQ(Where != Before, Row.bMoves);
		}

		// Look at it the way a script's view jump does, at the row's zoom.
		const float Zoom = Panel().GetZoomAmount();
		Harness->SetView(Where - FVector2f(200.0f, 200.0f) / Zoom, Zoom);
		const TSharedPtr<STestGraphNode> Widget = TestWidget(Result.Target);
		ASSERT_TRUE(Widget.IsValid());
		bool bInView = false;
		bool bGoneDrawn = false;
		FChildren* InView = Panel().GetChildren();
		for (int32 Index = 0; Index < InView->Num(); ++Index)
		{
			const UObject* Shown = StaticCastSharedRef<SNodePanel::SNode>(InView->GetChildAt(Index))->GetObjectBeingDisplayed();
			bInView |= Shown == Result.Target;
			bGoneDrawn |= Result.Gone != nullptr && Shown == Result.Gone;
		}
		EXPECT_TRUE(bInView);
		EXPECT_FALSE(bGoneDrawn);
		EXPECT_EQ(FVector2f(Widget->GetPaintSpaceGeometry().GetAbsolutePosition()), Harness->GraphToScreen(Where)) << "drawn where the node is";
		EXPECT_EQ(FVector2f(Widget->GetPaintSpaceGeometry().GetLocalSize()), FVector2f(Widget->GetDesiredSize())) << "drawn at its size";
		if (Result.bReleaseMouse)
		{
			Harness->ReleaseMouse();
		}
	}
}

TEST_F(GraphPanelCulling, WhatNothingReportsIsFoundWithinARoundOfTheNodes)
{
	// A write without Modify outside any transaction, and a size that changes with no edit the panel
	// sees: the panel reads a few nodes each frame in turn, so after a round of them it knows each as
	// it is, and both nodes come into view.
	UEdGraphNode* Moved = AddTestNode(FVector2f(3000.0f, 100.0f));
	UEdGraphNode* Grown = AddTestNode(FVector2f(-1000.0f, 300.0f));
	for (int32 Index = 0; Index < NumFillers; ++Index)
	{
		AddTestNode(FVector2f(float(Index % 20) * 150.0f, 5000.0f + float(Index / 20) * 100.0f));
	}
	Open();
	Harness->RunFrames(2);

	Moved->NodePosX = 200;
	TestWidget(Grown)->SetUserSize(FVector2f(1200.0f, 60.0f));
	Harness->RunFrames(1);
	EXPECT_FALSE(Panel().AreNodeBoundsCurrent()) << "nothing reported these changes";

	const int32 FramesForARound = (Panel().GetManagedChildren()->Num() + 31) / 32 + 1;
	Harness->RunFrames(FramesForARound);
	EXPECT_TRUE(Panel().AreNodeBoundsCurrent());
	FChildren* InView = Panel().GetChildren();
	TArray<const UObject*> Shown;
	for (int32 Index = 0; Index < InView->Num(); ++Index)
	{
		Shown.Add(StaticCastSharedRef<SNodePanel::SNode>(InView->GetChildAt(Index))->GetObjectBeingDisplayed());
	}
	EXPECT_TRUE(Shown.Contains(Moved));
	EXPECT_TRUE(Shown.Contains(Grown));
}

TEST_F(GraphPanelCulling, ANodeThatComesIntoViewIsDrawnAtItsCurrentDepth)
{
	// The depth changes out of view and the view jumps to the node at once: it is read as it is drawn.
	UEdGraphNode* Raised = AddTestNode(FVector2f(3000.0f, 1000.0f));
	UEdGraphNode* Below = AddTestNode(FVector2f(3000.0f, 1000.0f));
	for (int32 Index = 0; Index < NumFillers; ++Index)
	{
		AddTestNode(FVector2f(float(Index % 20) * 150.0f, 5000.0f + float(Index / 20) * 100.0f));
	}
	Open();
	Harness->RunFrames(2);

	TestWidget(Raised)->Config.Depth = 1;
	Log.Clear();
	Harness->SetView(FVector2f(2900.0f, 900.0f), 1.0f);
	std::vector<const UEdGraphNode*> PaintOrder;
	for (const auto& Query : Log.ShadowQueries)
	{
		if (std::find(PaintOrder.begin(), PaintOrder.end(), Query.first) == PaintOrder.end())
		{
			PaintOrder.push_back(Query.first);
		}
	}
	EXPECT_EQ(PaintOrder, std::vector<const UEdGraphNode*>({ Below, Raised }));
}

TEST_F(GraphPanelCulling, NodesTooLargeOrTooFarForTheGridAreStillFound)
{
	// A node larger than the grid files, one whose rectangle is inverted and one far beyond the
	// grid's range are tested every frame all the same.
	struct FRow
	{
		const char* What;
		FVector2f Position;
		FVector2f Size;
		FVector2f ViewOffset;
		bool bInView;
	};
	const FRow Rows[] = {
		{ "a box over a hundred cells", FVector2f(-20000.0f, -20000.0f), FVector2f(40000.0f, 40000.0f), FVector2f::ZeroVector, true },
		{ "a negative width, reaching back into the view", FVector2f(850.0f, 100.0f), FVector2f(-400.0f, 60.0f), FVector2f::ZeroVector, true },
		{ "a negative width, away from the view", FVector2f(-100.0f, 100.0f), FVector2f(-400.0f, 60.0f), FVector2f::ZeroVector, false },
		{ "far beyond the grid", FVector2f(1.5e9f, 1.5e9f), FVector2f(100.0f, 60.0f), FVector2f(1.5e9f - 100.0f, 1.5e9f - 100.0f), true },
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.What);
		Harness = std::make_unique<FGraphEditorHarness>();
		Graph = NewObject<UEdGraph>(GetTransientPackage());
		Graph->SetFlags(RF_Transactional);
		Graph->Schema = UEdGraphSchema::StaticClass();
		Factory->Configs.clear();
		for (int32 Index = 0; Index < 100; ++Index)
		{
			AddTestNode(FVector2f(float(Index) * 300.0f, 3000.0f));
		}
		FTestNodeConfig Config;
		Config.Size = Row.Size;
		UEdGraphNode* Odd = AddTestNode(Row.Position, Config);
		Open(Row.ViewOffset);
		Harness->RunFrames(1);
		EXPECT_EQ(Panel().IsNodeInView(*TestWidget(Odd)), Row.bInView);
		bool bShown = false;
		FChildren* InView = Panel().GetChildren();
		for (int32 Index = 0; Index < InView->Num(); ++Index)
		{
			bShown |= StaticCastSharedRef<SNodePanel::SNode>(InView->GetChildAt(Index))->GetObjectBeingDisplayed() == Odd;
		}
		EXPECT_EQ(bShown, Row.bInView) << "the nodes in view are the ones the panel's own test finds";
	}
}
