// Copyright 2026 Scrivlet. All Rights Reserved.

// The graph panel's paint layers, read back from the draw elements it painted: comment boxes at the
// back, then wires, then ordinary nodes, then bubbles and the marquee, with hit tests in that order.

#include "GraphEditorTestSupport.h"

#include "EdGraph/EdGraphPin.h"
#include "EdGraphNode_Comment.h"
#include "Rendering/DrawElements.h"

namespace
{
	class GraphPanelLayers : public FGraphEditorTest
	{
	protected:
		UEdGraphNode_Comment* AddComment(const FVector2f& Position, const FVector2f& Size, const TCHAR* Title, int32 Depth = -1)
		{
			UEdGraphNode_Comment* Comment = NewObject<UEdGraphNode_Comment>(Graph);
			Comment->SetFlags(RF_Transactional);
			Comment->NodePosX = int32(Position.X);
			Comment->NodePosY = int32(Position.Y);
			Comment->NodeWidth = int32(Size.X);
			Comment->NodeHeight = int32(Size.Y);
			Comment->NodeComment = Title;
			Comment->CommentDepth = Depth;
			Comment->bCommentBubbleVisible = true;
			Comment->CreateNewGuid();
			Graph->AddNode(Comment, false, false);
			return Comment;
		}

		/** Lowest and highest layer of the painted elements that Matches accepts; false when none. */
		template <typename PredicateType>
		bool LayerRange(PredicateType Matches, int32& OutLowest, int32& OutHighest) const
		{
			OutLowest = TNumericLimits<int32>::Max();
			OutHighest = TNumericLimits<int32>::Min();
			for (const FSlateDrawElement& Element : Harness->GetPaintedElements().GetDrawElements())
			{
				if (Matches(Element))
				{
					OutLowest = FMath::Min(OutLowest, Element.GetLayer());
					OutHighest = FMath::Max(OutHighest, Element.GetLayer());
				}
			}
			return OutLowest <= OutHighest;
		}

		/** The layers of everything painted inside a node's rectangle with the given brush. */
		bool BrushLayers(const TCHAR* BrushName, const UEdGraphNode* Node, int32& OutLowest, int32& OutHighest) const
		{
			const FSlateRect Rect = Harness->GetNodeScreenRect(Node);
			return LayerRange([BrushName, Rect](const FSlateDrawElement& Element)
			{
				const FVector2f Center = Element.GetPosition() + Element.GetSize() * 0.5f;
				return Element.GetBrushName() == FName(BrushName) && Rect.ContainsPoint(Center);
			}, OutLowest, OutHighest);
		}
	};

	bool IsWire(const FSlateDrawElement& Element)
	{
		return Element.GetElementType() == FSlateDrawElement::EElementType::ET_Line || Element.GetElementType() == FSlateDrawElement::EElementType::ET_Spline;
	}
}

TEST_F(GraphPanelLayers, CommentBoxesThenWiresThenNodesThenTheMarquee)
{
	// Two nodes wired across a comment box that holds them; the box comes first in the graph and
	// sorts first, the nodes must still be over it and the wire between the two.
	UEdGraphNode_Comment* Comment = AddComment(FVector2f(-40.0f, -60.0f), FVector2f(600.0f, 300.0f), TEXT("Around"));
	UEdGraphNode* From = AddPlainNode(FVector2f(0.0f, 0.0f));
	UEdGraphNode* To = AddPlainNode(FVector2f(350.0f, 80.0f));
	From->CreatePin(EGPD_Output, TEXT("exec"), TEXT("Then"))->MakeLinkTo(To->CreatePin(EGPD_Input, TEXT("exec"), TEXT("Execute")));
	Open(FVector2f(-100.0f, -100.0f));

	int32 CommentLow = 0;
	int32 CommentHigh = 0;
	int32 WireLow = 0;
	int32 WireHigh = 0;
	int32 NodeLow = 0;
	int32 NodeHigh = 0;
	int32 OtherLow = 0;
	int32 OtherHigh = 0;
	ASSERT_TRUE(BrushLayers(TEXT("Graph.Node.Comment.Background"), Comment, CommentLow, CommentHigh));
	ASSERT_TRUE(LayerRange(IsWire, WireLow, WireHigh));
	ASSERT_TRUE(BrushLayers(TEXT("Graph.Node.Body"), From, NodeLow, NodeHigh));
	ASSERT_TRUE(BrushLayers(TEXT("Graph.Node.Body"), To, OtherLow, OtherHigh));
	EXPECT_LT(CommentHigh, WireLow) << "wires run over comment boxes";
	EXPECT_LT(WireHigh, FMath::Min(NodeLow, OtherLow)) << "and under ordinary nodes";

	// A selected node's outline sits with its node: above the comment, below the node's own body.
	Panel().SelectionManager.SelectSingleNode(From);
	Harness->RunFrames(1);
	int32 OutlineLow = 0;
	int32 OutlineHigh = 0;
	ASSERT_TRUE(BrushLayers(TEXT("Graph.Node.ShadowSelected"), From, OutlineLow, OutlineHigh));
	ASSERT_TRUE(BrushLayers(TEXT("Graph.Node.Body"), From, NodeLow, NodeHigh));
	EXPECT_GT(OutlineLow, CommentHigh);
	EXPECT_LT(OutlineHigh, NodeLow);

	// The marquee is over everything, nodes included.
	Harness->MoveMouseToGraph(FVector2f(-80.0f, 400.0f));
	Harness->PressMouse();
	Harness->MoveMouseToGraph(FVector2f(200.0f, 20.0f));
	Harness->RunFrames(1);
	int32 TopOfRest = TNumericLimits<int32>::Min();
	int32 MarqueeLayer = TNumericLimits<int32>::Min();
	for (const FSlateDrawElement& Element : Harness->GetPaintedElements().GetDrawElements())
	{
		const bool bMarquee = Element.GetBrushName() == FName(TEXT("WhiteBrush")) && Element.GetTint().A < 0.5f;
		(bMarquee ? MarqueeLayer : TopOfRest) = FMath::Max(bMarquee ? MarqueeLayer : TopOfRest, Element.GetLayer());
	}
	EXPECT_GT(MarqueeLayer, TopOfRest);
	Harness->ReleaseMouse();
}

TEST_F(GraphPanelLayers, ABubbleIsAboveEveryBoxAndAPressLandsOnWhatIsDrawnOnTop)
{
	// The earlier box's bubble floats above its title, over the later box that overlaps it there.
	UEdGraphNode_Comment* Earlier = AddComment(FVector2f(0.0f, 300.0f), FVector2f(800.0f, 400.0f), TEXT("Player setup"), -2);
	UEdGraphNode_Comment* Later = AddComment(FVector2f(0.0f, 0.0f), FVector2f(800.0f, 280.0f), TEXT("Later box"), -1);
	Open(FVector2f(-200.0f, -200.0f), 0.25f);
	int32 LaterLow = 0;
	int32 LaterHigh = 0;
	int32 BubbleLow = 0;
	int32 BubbleHigh = 0;
	ASSERT_TRUE(BrushLayers(TEXT("Graph.Node.Comment.Background"), Later, LaterLow, LaterHigh));
	ASSERT_TRUE(LayerRange([](const FSlateDrawElement& Element)
	{
		return Element.GetBrushName() == FName(TEXT("Graph.CommentBubble"));
	}, BubbleLow, BubbleHigh));
	EXPECT_GT(BubbleLow, LaterHigh);

	// Where an ordinary node covers a box's title bar, the press selects the node the user sees.
	UEdGraphNode* Node = AddPlainNode(FVector2f(100.0f, 0.0f));
	Harness->SetView(FVector2f(-100.0f, -100.0f), 1.0f);
	Harness->ClickAtGraph(FVector2f(110.0f, 8.0f));
	EXPECT_TRUE(IsSelected(Node));
	EXPECT_FALSE(IsSelected(Later));
	EXPECT_FALSE(IsSelected(Earlier));
}
