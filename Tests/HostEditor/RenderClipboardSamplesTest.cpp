// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Containers/StringConv.h"
#include "EdGraph/EdGraph.h"
#include "EditorSession.h"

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
	}

	INSTANTIATE_TEST_SUITE_P(Table, RenderClipboardSamples, ::testing::ValuesIn(Samples),
		[](const ::testing::TestParamInfo<FClipboardSample>& Info)
		{
			return std::string(Info.param.Label);
		});
}
