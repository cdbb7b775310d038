// Copyright 2026 Scrivlet. All Rights Reserved.

#include "GraphEditorTestSupport.h"

#include <set>

// Zoom levels, levels of detail and the conversions between graph and screen space.
using GraphPanelView = FGraphEditorTest;

TEST_F(GraphPanelView, ZoomLevelsMapToTheirLevelOfDetail)
{
	struct FRow
	{
		float Zoom;
		EGraphRenderingLOD::Type LOD;
	};
	const FRow Rows[] = {
		{ 0.1f, EGraphRenderingLOD::LowestDetail },
		{ 0.2f, EGraphRenderingLOD::LowestDetail },
		{ 0.25f, EGraphRenderingLOD::LowDetail },
		{ 0.375f, EGraphRenderingLOD::LowDetail },
		{ 0.5f, EGraphRenderingLOD::MediumDetail },
		{ 0.75f, EGraphRenderingLOD::MediumDetail },
		{ 1.0f, EGraphRenderingLOD::DefaultDetail },
		{ 1.25f, EGraphRenderingLOD::FullyZoomedIn },
		{ 2.0f, EGraphRenderingLOD::FullyZoomedIn },
	};
	Open();
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Zoom);
		Harness->SetView(FVector2f::ZeroVector, Row.Zoom);
		EXPECT_FLOAT_EQ(Panel().GetZoomAmount(), Row.Zoom);
		EXPECT_EQ(Panel().GetCurrentLOD(), Row.LOD);
	}
	// Beyond the table the nearest level is used.
	Harness->SetView(FVector2f::ZeroVector, 5.0f);
	EXPECT_FLOAT_EQ(Panel().GetZoomAmount(), 2.0f);
}

TEST_F(GraphPanelView, ConversionsAfterAPanAtHalfZoomRoundTripAndHitTheNodeWhereItIsDrawn)
{
	UEdGraphNode* Node = AddTestNode(FVector2f(300.0f, 250.0f));
	Open(FVector2f(100.0f, 50.0f), 0.5f);

	const FVector2f Origin = Harness->GraphToScreen(FVector2f(100.0f, 50.0f));
	EXPECT_EQ(Panel().GraphPositionToPanelPosition(FVector2f(100.0f, 50.0f)), FVector2f::ZeroVector);
	EXPECT_EQ(Panel().GraphPositionToPanelPosition(FVector2f(300.0f, 250.0f)), FVector2f(100.0f, 100.0f));
	EXPECT_EQ(Harness->GraphToScreen(FVector2f(300.0f, 250.0f)) - Origin, FVector2f(100.0f, 100.0f));
	EXPECT_EQ(Panel().PanelPositionToGraphPosition(FVector2f(100.0f, 100.0f)), FVector2f(300.0f, 250.0f));
	EXPECT_EQ(Harness->ScreenToGraph(Harness->GraphToScreen(FVector2f(123.0f, -45.0f))), FVector2f(123.0f, -45.0f));

	// The node is drawn at half size: 100 x 60 graph units cover 50 x 30 on screen.
	const FSlateRect Rect = Harness->GetNodeScreenRect(Node);
	EXPECT_FLOAT_EQ(Rect.Right - Rect.Left, 50.0f);
	EXPECT_FLOAT_EQ(Rect.Bottom - Rect.Top, 30.0f);

	Harness->ClickAt(Origin + FVector2f(110.0f, 110.0f));
	EXPECT_TRUE(IsSelected(Node));
}

TEST_F(GraphPanelView, TheWheelZoomsAboutThePointerAndARightDragPans)
{
	Open(FVector2f(0.0f, 0.0f), 1.0f);
	const FVector2f Pointer = Harness->GraphToScreen(FVector2f(200.0f, 100.0f));
	Harness->ScrollWheelAt(Pointer, -1.0f);
	EXPECT_LT(Panel().GetZoomAmount(), 1.0f);
	EXPECT_NEAR(Harness->ScreenToGraph(Pointer).X, 200.0f, 1.0e-3f);
	EXPECT_NEAR(Harness->ScreenToGraph(Pointer).Y, 100.0f, 1.0e-3f);

	const FVector2f ViewBefore = Panel().GetViewOffset();
	Harness->DragFromTo(Pointer, Pointer + FVector2f(40.0f, 0.0f), 4, EKeys::RightMouseButton);
	EXPECT_NEAR(Panel().GetViewOffset().X, ViewBefore.X - 40.0f / Panel().GetZoomAmount(), 1.0e-3f);
	EXPECT_NEAR(Panel().GetViewOffset().Y, ViewBefore.Y, 1.0e-3f);
	EXPECT_FALSE(Panel().IsGraphActionMenuOpen());
}

TEST_F(GraphPanelView, ThePasteLocationIsWhereThePointerLastWasOverThePanel)
{
	AddTestNode(FVector2f(200.0f, 200.0f));
	Open(FVector2f(-100.0f, -100.0f), 0.5f);
	const FVector2f ViewCentre = Harness->ScreenToGraph(FVector2f(400.0f, 300.0f));
	Harness->MoveMouseTo(FVector2f(-50.0f, -50.0f));
	EXPECT_EQ(Harness->GetGraphEditor()->GetPasteLocation2f(), ViewCentre) << "the pointer has not been over the panel yet";

	Harness->ClickAtGraph(FVector2f(40.0f, 60.0f), EKeys::RightMouseButton);
	EXPECT_TRUE(Panel().IsGraphActionMenuOpen());
	EXPECT_EQ(Harness->GetGraphEditor()->GetPasteLocation2f(), FVector2f(40.0f, 60.0f));
	PRAGMA_DISABLE_DEPRECATION_WARNINGS
	EXPECT_EQ(Harness->GetGraphEditor()->GetPasteLocation(), FVector2D(40.0, 60.0));
	PRAGMA_ENABLE_DEPRECATION_WARNINGS

	// A plain move counts, over empty graph and over a node alike.
	Harness->MoveMouseToGraph(FVector2f(-80.0f, 120.0f));
	EXPECT_EQ(Harness->GetGraphEditor()->GetPasteLocation2f(), FVector2f(-80.0f, 120.0f));
	Harness->MoveMouseToGraph(FVector2f(230.0f, 220.0f));
	EXPECT_EQ(Harness->GetGraphEditor()->GetPasteLocation2f(), FVector2f(230.0f, 220.0f));
}

TEST_F(GraphPanelView, GraphEditorsAreFoundByGraphAndReportTheBoundsOfTheSelection)
{
	UEdGraphNode* A = AddTestNode(FVector2f(100.0f, 100.0f));
	UEdGraphNode* B = AddTestNode(FVector2f(300.0f, 200.0f));
	Open();
	TSharedPtr<SGraphEditor> Editor = SGraphEditor::FindGraphEditorForGraph(Graph);
	ASSERT_TRUE(Editor.IsValid());
	EXPECT_EQ(Editor->GetCurrentGraph(), Graph);
	EXPECT_EQ(Editor->GetGraphPanel(), &Panel());

	FSlateRect Bounds(1.0f, 2.0f, 3.0f, 4.0f);
	EXPECT_FALSE(Editor->GetBoundsForSelectedNodes(Bounds, 50.0f));
	EXPECT_EQ(Bounds, FSlateRect(1.0f, 2.0f, 3.0f, 4.0f));

	Editor->SetNodeSelection(A, true);
	Editor->SetNodeSelection(B, true);
	ASSERT_TRUE(Editor->GetBoundsForSelectedNodes(Bounds, 50.0f));
	EXPECT_EQ(Bounds, FSlateRect(50.0f, 50.0f, 450.0f, 310.0f));

	UEdGraph* Other = NewObject<UEdGraph>(GetTransientPackage());
	EXPECT_FALSE(SGraphEditor::FindGraphEditorForGraph(Other).IsValid());
	const TWeakPtr<SGraphEditor> WeakEditor = Editor;
	Editor.Reset();
	Harness.reset();
	EXPECT_FALSE(WeakEditor.IsValid());
	EXPECT_FALSE(SGraphEditor::FindGraphEditorForGraph(Graph).IsValid());
}

TEST_F(GraphPanelView, OnlyNodesOverlappingTheViewAreChildrenAndAreTickedPaintedAndHit)
{
	UEdGraphNode* Inside = AddTestNode(FVector2f(100.0f, 100.0f));
	UEdGraphNode* AcrossTheEdge = AddTestNode(FVector2f(760.0f, 300.0f));
	UEdGraphNode* FarRight = AddTestNode(FVector2f(2000.0f, 100.0f));
	UEdGraphNode* FarBelow = AddTestNode(FVector2f(100.0f, 3000.0f));
	Open();

	const auto ChildNodes = [](FChildren* Children)
	{
		std::set<const UObject*> Objects;
		for (int32 Index = 0; Index < Children->Num(); ++Index)
		{
			Objects.insert(StaticCastSharedRef<SNodePanel::SNode>(Children->GetChildAt(Index))->GetObjectBeingDisplayed());
		}
		return Objects;
	};
	const auto Painted = [this]()
	{
		std::set<const UEdGraphNode*> Nodes;
		for (const auto& Query : Log.ShadowQueries)
		{
			Nodes.insert(Query.first);
		}
		return Nodes;
	};
	using FNodes = std::set<const UEdGraphNode*>;
	using FObjects = std::set<const UObject*>;

	Harness->RunFrames(1);
	EXPECT_EQ(ChildNodes(Panel().GetChildren()), FObjects({ Inside, AcrossTheEdge }));
	EXPECT_EQ(ChildNodes(Panel().GetVisibleChildren()), FObjects({ Inside, AcrossTheEdge }));
	EXPECT_EQ(ChildNodes(Panel().GetManagedChildren()), FObjects({ Inside, AcrossTheEdge, FarRight, FarBelow }));
	PRAGMA_DISABLE_DEPRECATION_WARNINGS
	EXPECT_EQ(ChildNodes(Panel().GetAllChildren()), FObjects({ Inside, AcrossTheEdge })) << "since 5.8 the deprecated walk reaches only the nodes in view";
	PRAGMA_ENABLE_DEPRECATION_WARNINGS
	EXPECT_EQ(FNodes(Log.Ticks.begin(), Log.Ticks.end()), FNodes({ Inside, AcrossTheEdge }));
	EXPECT_EQ(Painted(), FNodes({ Inside, AcrossTheEdge }));
	EXPECT_EQ(FVector2f(TestWidget(FarBelow)->GetDesiredSize()), FVector2f(100.0f, 60.0f)) << "nodes out of view are measured all the same";

	// Panning changes which nodes take part; zoomed far out, all of them do.
	Log.Clear();
	Harness->SetView(FVector2f(1900.0f, 0.0f), 1.0f);
	EXPECT_EQ(ChildNodes(Panel().GetChildren()), FObjects({ FarRight }));
	EXPECT_EQ(Painted(), FNodes({ FarRight }));
	Harness->ClickAtGraph(FVector2f(2030.0f, 130.0f));
	EXPECT_TRUE(IsSelected(FarRight));

	Harness->SetView(FVector2f(0.0f, 0.0f), 0.1f);
	EXPECT_EQ(Panel().GetChildren()->Num(), 4);
}

TEST_F(GraphPanelView, AfterAWheelZoomTheZoomLevelsNameShowsInTheCornerThenFades)
{
	const auto PaintedZoomText = [this]() -> FString
	{
		for (const FSlateDrawElement& Element : Harness->GetPaintedElements().GetDrawElements())
		{
			if (Element.GetText().StartsWith(TEXT("Zoom ")))
			{
				return Element.GetText();
			}
		}
		return FString();
	};
	Open(FVector2f(0.0f, 0.0f), 1.0f);
	EXPECT_EQ(PaintedZoomText(), TEXT("")) << "a view set by code shows no zoom text";

	const struct
	{
		float WheelDelta;
		const TCHAR* Expected;
	} Rows[] = {
		{ -1.0f, TEXT("Zoom -1") },
		{ -1.0f, TEXT("Zoom -2") },
		{ 1.0f, TEXT("Zoom -1") },
		{ 1.0f, TEXT("Zoom 1:1") },
		{ 1.0f, TEXT("Zoom +1") },
	};
	for (const auto& Row : Rows)
	{
		Harness->ScrollWheelAt(FVector2f(400.0f, 300.0f), Row.WheelDelta);
		EXPECT_EQ(PaintedZoomText(), Row.Expected);
		EXPECT_EQ(Panel().GetZoomText().ToString(), Row.Expected);
	}
	// Two seconds later it has faded away.
	Harness->RunFrames(120);
	EXPECT_EQ(PaintedZoomText(), TEXT(""));
}
