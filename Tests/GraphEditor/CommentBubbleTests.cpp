// Copyright 2026 Scrivlet. All Rights Reserved.

#include "GraphEditorTestSupport.h"
#include "EdGraphNode_Comment.h"
#include "SCommentBubble.h"
#include "SGraphNodeComment.h"
#include "Rendering/DrawElements.h"

// When the comment bubble shows, and that it keeps its on-screen size.
using CommentBubble = FGraphEditorTest;

// Two bubbles on one node, one with inverted culling and one without, are stepped through the five
// levels of detail. After that, only the inverted one is used, at the lowest level, to show which
// flags it has taken in.
TEST_F(CommentBubble, VisibilityFollowsTheLevelOfDetailAndTheFlagsReadAtUpdateBubble)
{
	UEdGraphNode* Node = NewObject<UEdGraphNode>(Graph);
	Node->NodeComment = TEXT("Hello");
	EGraphRenderingLOD::Type LOD = EGraphRenderingLOD::DefaultDetail;
	// The getter captures LOD by reference, so assigning LOD later changes what both bubbles read
	// without rebuilding them. LOD is declared before the bubbles and so outlives them.
	const auto MakeBubble = [Node, &LOD](bool bInvert)
	{
		return SNew(SCommentBubble)
			.GraphNode(Node)
			.Text(FString(TEXT("Hello")))
			.InvertLODCulling(bInvert)
			.GraphLOD(TAttribute<EGraphRenderingLOD::Type>::Create(TAttribute<EGraphRenderingLOD::Type>::FGetter::CreateLambda([&LOD]()
			{
				return LOD;
			})));
	};

	struct FRow
	{
		EGraphRenderingLOD::Type LOD;
		bool bVisibleInverted;
		bool bVisibleNormal;
	};
	// The switch lies between LowDetail and MediumDetail, and the two columns are opposite in each
	// row.
	const FRow Rows[] = {
		{ EGraphRenderingLOD::LowestDetail, true, false },
		{ EGraphRenderingLOD::LowDetail, true, false },
		{ EGraphRenderingLOD::MediumDetail, false, true },
		{ EGraphRenderingLOD::DefaultDetail, false, true },
		{ EGraphRenderingLOD::FullyZoomedIn, false, true },
	};

	// Set before the bubbles are made, because the loop below does not call UpdateBubble and a
	// later change to the flag would go unseen.
	Node->bCommentBubbleVisible = true;
	const TSharedRef<SCommentBubble> Inverted = MakeBubble(true);
	const TSharedRef<SCommentBubble> Normal = MakeBubble(false);
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(int32(Row.LOD));
		LOD = Row.LOD;
		EXPECT_EQ(Inverted->IsBubbleVisible(), Row.bVisibleInverted);
		EXPECT_EQ(Normal->IsBubbleVisible(), Row.bVisibleNormal);
	}

	// Clearing the flags is seen only once the bubble is asked to look again; pinned alone shows it.
	LOD = EGraphRenderingLOD::LowestDetail;
	Node->bCommentBubbleVisible = false;
	EXPECT_TRUE(Inverted->IsBubbleVisible());
	Inverted->UpdateBubble();
	EXPECT_FALSE(Inverted->IsBubbleVisible());
	Node->bCommentBubblePinned = true;
	Inverted->UpdateBubble();
	EXPECT_TRUE(Inverted->IsBubbleVisible());
	EXPECT_FALSE(Inverted->IsScalingAllowed());
}

// Contrast here is (lighter + 0.05) / (darker + 0.05) on linear luminance. For grey 0.3, black
// gives 0.35 / 0.05 = 7 and white only 1.05 / 0.35 = 3. For grey 0.15, white gives 5.25 and black
// 4. The crossover is near luminance 0.18.
TEST_F(CommentBubble, TheTextContrastsWithTheBubbleColour)
{
	struct FRow
	{
		const char* Label;
		FLinearColor Bubble;
		FLinearColor Text;
	};
	// Either colour reaches 4.5:1 on its side of the crossover; the rows sit on both sides of it.
	const FRow Rows[] = {
		{ "white bubble", FLinearColor::White, FLinearColor::Black },
		{ "light yellow", FLinearColor(1.0f, 0.9f, 0.4f, 1.0f), FLinearColor::Black },
		{ "dark blue", FLinearColor(0.1f, 0.1f, 0.5f, 1.0f), FLinearColor::White },
		{ "title-bar shade of a mid grey, too light for white", FLinearColor(0.3f, 0.3f, 0.3f, 1.0f), FLinearColor::Black },
		{ "saturated green, too light for white", FLinearColor(0.0f, 0.3f, 0.0f, 1.0f), FLinearColor::Black },
		{ "dark grey", FLinearColor(0.15f, 0.15f, 0.15f, 1.0f), FLinearColor::White },
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		const TSharedRef<SCommentBubble> Bubble = SNew(SCommentBubble).ColorAndOpacity(FSlateColor(Row.Bubble));
		EXPECT_EQ(Bubble->GetTextColor().GetSpecifiedColor(), Row.Text);
	}
}

TEST_F(CommentBubble, AStockCommentShowsItsBubbleAboveTheBoxAtTheSameScreenSizeAtEveryZoomedOutLevel)
{
	UEdGraphNode_Comment* Comment = NewObject<UEdGraphNode_Comment>(Graph);
	Comment->SetFlags(RF_Transactional);
	Comment->NodeComment = TEXT("Loop body");
	Comment->NodePosX = 100;
	Comment->NodePosY = 400;
	Comment->NodeWidth = 400;
	Comment->NodeHeight = 200;
	Comment->bCommentBubbleVisible = true;
	Graph->AddNode(Comment, false, false);
	Open();

	const TSharedPtr<SGraphNode> Widget = Harness->FindNodeWidget(Comment);
	ASSERT_TRUE(Widget.IsValid());
	const SNodePanel::SNode::FNodeSlot* BubbleSlot = Widget->GetSlot(ENodeZone::TopCenter);
	ASSERT_NE(BubbleSlot, nullptr);
	// The cast is unchecked, so the top-centre slot has to hold an SCommentBubble.
	const TSharedRef<SCommentBubble> Bubble = StaticCastSharedRef<SCommentBubble>(BubbleSlot->GetWidget());
	// At zoom 1 the bubble stays hidden although its flag is set, so the check at 0.25 shows that
	// zooming out is what reveals it.
	EXPECT_FALSE(Bubble->IsBubbleVisible());

	Harness->SetView(FVector2f::ZeroVector, 0.25f);
	Harness->RunFrames(1);
	ASSERT_TRUE(Bubble->IsBubbleVisible());
	const FVector2f SizeAtQuarter = FVector2f(Bubble->GetPaintSpaceGeometry().GetAbsoluteSize());
	const FVector2f BubbleTopLeft = FVector2f(Bubble->GetPaintSpaceGeometry().GetAbsolutePosition());
	const FVector2f BoxTopLeft = Harness->GraphToScreen(FVector2f(100.0f, 400.0f));
	EXPECT_GT(SizeAtQuarter.X, 0.0f);
	// Screen Y grows downwards, so the bubble's bottom edge must not pass the box's top edge. Half
	// a pixel is allowed for rounding.
	EXPECT_LT(BubbleTopLeft.Y + SizeAtQuarter.Y, BoxTopLeft.Y + 0.5f);

	// The title is painted in the bubble, readable on the light default bubble.
	bool bFoundTitle = false;
	for (const FSlateDrawElement& Element : Harness->GetPaintedElements().GetDrawElements())
	{
		// The box may paint the same string as its own title, so only text that starts above the
		// box counts as the bubble's.
		if (Element.GetElementType() == FSlateDrawElement::EElementType::ET_Text && Element.GetText() == TEXT("Loop body")
			&& Element.GetPosition().Y < BoxTopLeft.Y)
		{
			bFoundTitle = true;
			EXPECT_LT(Element.GetTint().R, 0.5f);
		}
	}
	EXPECT_TRUE(bFoundTitle);

	// Halving the zoom would halve a bubble that scaled with the graph, say from 80 to 40 wide, so
	// equal sizes show that it makes up for the zoom.
	Harness->SetView(FVector2f::ZeroVector, 0.125f);
	Harness->RunFrames(1);
	const FVector2f SizeAtEighth = FVector2f(Bubble->GetPaintSpaceGeometry().GetAbsoluteSize());
	EXPECT_NEAR(SizeAtEighth.X, SizeAtQuarter.X, 0.01f);
	EXPECT_NEAR(SizeAtEighth.Y, SizeAtQuarter.Y, 0.01f);

	// A double-click on the bubble edits the box's title.
	const FVector2f BubbleCentre = FVector2f(Bubble->GetPaintSpaceGeometry().GetAbsolutePosition()) + SizeAtEighth * 0.5f;
	Harness->DoubleClickAt(BubbleCentre);
	// Selecting the whole text first makes the typing replace the old title, and the newline
	// commits it.
	Harness->PressChord(EKeys::A, true, false, false);
	Harness->TypeText(TEXT("Renamed\n"));
	EXPECT_EQ(Comment->NodeComment, TEXT("Renamed"));
	// The bubble lies outside the box, so a double-click that got through to the empty graph could
	// have begun a marquee.
	EXPECT_FALSE(Panel().IsMarqueeActive());

	// The next frame paints the new comment in the bubble, as it does one set by an undo.
	const auto PaintedAboveTheBox = [this](const TCHAR* Text)
	{
		// Worked out afresh because the view has changed since BoxTopLeft was taken: graph Y 400
		// lies 100 pixels down at zoom 0.25 but 50 at 0.125.
		const float BoxTop = Harness->GraphToScreen(FVector2f(100.0f, 400.0f)).Y;
		for (const FSlateDrawElement& Element : Harness->GetPaintedElements().GetDrawElements())
		{
			if (Element.GetElementType() == FSlateDrawElement::EElementType::ET_Text && Element.GetText() == Text && Element.GetPosition().Y < BoxTop)
			{
				return true;
			}
		}
		return false;
	};
	Harness->RunFrames(1);
	EXPECT_TRUE(PaintedAboveTheBox(TEXT("Renamed")));
	// Written straight to the node with no call to UpdateBubble, so the bubble has to pick up the
	// text by itself within a frame.
	Comment->NodeComment = TEXT("Restored");
	Harness->RunFrames(1);
	EXPECT_TRUE(PaintedAboveTheBox(TEXT("Restored")));
	// The old text must be gone, not painted alongside the new.
	EXPECT_FALSE(PaintedAboveTheBox(TEXT("Renamed")));
}
