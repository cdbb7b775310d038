// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Containers/StringConv.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphPin.h"
#include "EditorSession.h"
#include "Rendering/DrawElements.h"
#include "SGraphNode.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
	struct FClipboardSample
	{
		const char* Label;
		const TCHAR* File;
		/** A word of one of the sample's comment titles, which the picture must show as text. */
		const TCHAR* TitleWord;
		int32 NumNodes;
	};

	const FClipboardSample Samples[] = {
		{ "Sample01_AsyncActionsAndKnots", TEXT("sample-01.txt"), TEXT("Consent"), 16 },
		{ "Sample02_OldComments", TEXT("sample-02.txt"), TEXT("logged"), 6 },
		{ "Sample03_EscapedStrings", TEXT("sample-03.txt"), TEXT("Invalid"), 12 },
		{ "Sample04_SubObjects", TEXT("sample-04.txt"), TEXT("Sure"), 6 },
		{ "Sample05_PureFunctions", TEXT("sample-05.txt"), TEXT("faster"), 5 },
		{ "Sample06_StructsAndInputKeys", TEXT("sample-06.txt"), TEXT("Sign"), 9 },
	};

	/** Names a row by its label in test output. */
	void PrintTo(const FClipboardSample& Case, std::ostream* Stream)
	{
		*Stream << Case.Label;
	}

	class RenderClipboardSamples : public ::testing::TestWithParam<FClipboardSample>
	{
	};

	TEST_P(RenderClipboardSamples, PictureShowsTheNodesTheWidgetsPainted)
	{
		const FClipboardSample& Sample = GetParam();
		FEditorSession Session;
		FString Error;
		ASSERT_TRUE(Session.Start(FEditorSessionOptions(), Error)) << FStringToUtf8(Error);
		const FString Path = FString(TEXT(SCRIVLET_SOURCE_DIR "/Tests/Data/Clipboard/")) + Sample.File;
		ASSERT_TRUE(Session.OpenAsset(Path, Error)) << FStringToUtf8(Error);
		EXPECT_EQ(Session.GetGraph()->Nodes.Num(), Sample.NumNodes);

		const FString Svg = Session.RenderSvg(FString());
		EXPECT_TRUE(Svg.StartsWith(TEXT("<svg ")));
		EXPECT_TRUE(Svg.EndsWith(TEXT("</svg>\n")));
		EXPECT_TRUE(Svg.Contains(Sample.TitleWord)) << "the comment title is painted as text";
		EXPECT_TRUE(Svg.Contains(TEXT("Graph.Node.Comment.Background"))) << "a stock comment box is painted with its brush";
		EXPECT_TRUE(Svg.Contains(TEXT("<polyline"))) << "wires between linked pins are painted";

		// Framed whole: every node lies inside the picture's panel.
		TArray<FSlateRect> Boxes;
		int32 NumKnots = 0;
		int32 NumLinks = 0;
		for (const UEdGraphNode* Node : Session.GetGraph()->Nodes)
		{
			const FGeometry& Geometry = Node->DEPRECATED_NodeWidget.Pin()->GetPaintSpaceGeometry();
			const FVector2f TopLeft = FVector2f(Geometry.GetAbsolutePosition());
			const FSlateRect Rect(TopLeft, TopLeft + FVector2f(Geometry.GetAbsoluteSize()));
			EXPECT_TRUE(Rect.Left >= 0.0f && Rect.Top >= 0.0f && Rect.Right <= 1280.0f && Rect.Bottom <= 800.0f) << FStringToUtf8(Node->GetName()) << " is cut off";
			Boxes.Add(Rect);
			int32 In = 0;
			int32 Out = 0;
			NumKnots += Node->ShouldDrawNodeAsControlPointOnly(In, Out) ? 1 : 0;
			for (const UEdGraphPin* Pin : Node->Pins)
			{
				NumLinks += Pin->Direction == EGPD_Output ? Pin->LinkedTo.Num() : 0;
			}
		}

		int32 TopCommentLayer = TNumericLimits<int32>::Min();
		int32 LowestWireLayer = TNumericLimits<int32>::Max();
		int32 NumWires = 0;
		int32 NumKnotDots = 0;
		const TArray<FSlateDrawElement>& Elements = Session.GetPaintedFrame().GetDrawElements();
		for (const FSlateDrawElement& Element : Elements)
		{
			if (Element.GetBrushName() == FName(TEXT("Graph.CommentBubble")))
			{
				Boxes.Add(FSlateRect(Element.GetPosition(), Element.GetPosition() + Element.GetSize()));
			}
			TopCommentLayer = Element.GetBrushName() == FName(TEXT("Graph.Node.Comment.Background")) ? FMath::Max(TopCommentLayer, Element.GetLayer()) : TopCommentLayer;
			NumKnotDots += Element.GetBrushName() == FName(TEXT("Graph.RerouteNode.Knot")) ? 1 : 0;
			if (Element.GetElementType() == FSlateDrawElement::EElementType::ET_Spline)
			{
				++NumWires;
				LowestWireLayer = FMath::Min(LowestWireLayer, Element.GetLayer());
			}
		}
		EXPECT_EQ(NumWires, NumLinks) << "one wire per link";
		EXPECT_GT(LowestWireLayer, TopCommentLayer) << "wires run over the comment boxes";
		EXPECT_EQ(NumKnotDots, NumKnots) << "knots are drawn as knots";

		for (const FSlateDrawElement& Element : Elements)
		{
			if (Element.GetElementType() != FSlateDrawElement::EElementType::ET_Text)
			{
				continue;
			}
			EXPECT_FALSE(Element.GetText() == TEXT("InputPin") || Element.GetText() == TEXT("OutputPin")) << "knots have no pin labels";
			FSlateRect Shown(Element.GetPosition(), Element.GetPosition() + Element.GetSize());
			bool bShows = true;
			if (Element.IsClipped())
			{
				Shown = Shown.IntersectionWith(Element.GetClipRect(), bShows);
			}
			const bool bInsideABox = !bShows || Boxes.ContainsByPredicate([&Shown](const FSlateRect& Box)
			{
				return Shown.Left >= Box.Left - 0.5f && Shown.Top >= Box.Top - 0.5f && Shown.Right <= Box.Right + 0.5f && Shown.Bottom <= Box.Bottom + 0.5f;
			});
			EXPECT_TRUE(bInsideABox) << "text outside every box: " << FStringToUtf8(Element.GetText());
		}
	}

	INSTANTIATE_TEST_SUITE_P(Table, RenderClipboardSamples, ::testing::ValuesIn(Samples),
		[](const ::testing::TestParamInfo<FClipboardSample>& Info)
		{
			return std::string(Info.param.Label);
		});
}
