// Copyright 2026 Scrivlet. All Rights Reserved.

// The demo's index page: a person follows it step by step, so it must lead to each topic and step,
// show the lines that made each picture, and put a move's or an undo's picture before beside the one
// after. Its pictures follow two rules that a walkthrough is checked against: the view keeps still
// within a topic, and every step changes the picture.

#include "ActionScript.h"
#include "Containers/StringConv.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "WalkthroughDemo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

TEST(WalkthroughIndex, LeadsToEveryStepWithItsLinesAndPairsBeforeAndAfterPictures)
{
	const std::filesystem::path Folder = std::filesystem::temp_directory_path() / ("scrivlet-walkthrough-index-" + std::to_string(::getpid()));
	std::filesystem::remove_all(Folder);
	const FString Out = Utf8ToFString(Folder.string());
	ASSERT_EQ(FWalkthroughDemo::Run(Out), 0);

	FString Html;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Html, *FPaths::Combine(Out, TEXT("index.html"))));
	FActionScript Script;
	FString Error;
	ASSERT_TRUE(FActionScriptParser::Parse(FWalkthroughDemo::GetScript(), Script, Error));
	int32 NumSteps = 0;
	for (const FScriptStep& Line : Script.Steps)
	{
		NumSteps += Line.Command == EScriptCommand::Step ? 1 : 0;
	}
	ASSERT_GT(NumSteps, 10);
	EXPECT_TRUE(Html.Contains(TEXT("<h2 class=\"topic\" id=\"topic-1\">Making note comments in a Blueprint graph</h2>")));
	EXPECT_TRUE(Html.Contains(TEXT("<a href=\"#topic-1\">"))) << "the contents lead to the topics";
	for (int32 Step = 1; Step <= NumSteps; ++Step)
	{
		SCOPED_TRACE(Step);
		EXPECT_TRUE(Html.Contains(FString::Printf(TEXT("<a href=\"#step-%d\">"), Step))) << "the contents lead to the step";
		EXPECT_TRUE(Html.Contains(FString::Printf(TEXT("<section id=\"step-%d\""), Step))) << "the step has its anchor";
	}

	// The drag of a box by its title: its lines beside it, a picture before it beside the one after.
	const int32 Drag = Html.Find(TEXT("Drag a note comment by its title"), ESearchCase::CaseSensitive, ESearchDir::FromStart, Html.Find(TEXT("<section")));
	ASSERT_NE(Drag, INDEX_NONE);
	const FString Section = Html.Mid(Drag, Html.Find(TEXT("</section>"), ESearchCase::CaseSensitive, ESearchDir::FromStart, Drag) - Drag);
	EXPECT_TRUE(Section.Contains(TEXT("<pre>step &quot;Drag a note comment by its title")));
	EXPECT_TRUE(Section.Contains(TEXT("drag node &quot;Player setup&quot; title")));
	const int32 Before = Section.Find(TEXT("-before-"));
	ASSERT_NE(Before, INDEX_NONE) << "a picture before the move";
	EXPECT_LT(Before, Section.Find(TEXT("<figcaption>After</figcaption>")));
	const int32 FileStart = Section.Find(TEXT("src=\"")) + 5;
	const FString BeforeFile = Section.Mid(FileStart, Section.Find(TEXT("\""), ESearchCase::CaseSensitive, ESearchDir::FromStart, FileStart) - FileStart);
	EXPECT_TRUE(FPaths::FileExists(FPaths::Combine(Out, BeforeFile))) << FStringToUtf8(BeforeFile);

	std::filesystem::remove_all(Folder);
}

namespace
{
	struct FWalkthroughRuleCase
	{
		const char* Name;
		const TCHAR* Script;
		int32 ExitCode;
		/** What index.html must say: the rule broken, or the note on a view that moves on purpose. */
		const TCHAR* IndexSays;
	};
}

TEST(WalkthroughIndex, FailsAStepThatMovesTheViewInsideItsTopicOrChangesNothing)
{
	const FWalkthroughRuleCase Cases[] = {
		{ "ViewMovesInsideATopic",
			TEXT("# topic: One\nstep \"Open\"\nopen $SOURCE/Host/Content/StoryOutline.t3d\n")
			TEXT("step \"Select a node\"\nclick at 20 10\nview 0 0 0.5\n"),
			1, TEXT("step 2 moves the view inside its topic") },
		{ "StepWithoutAVisibleChange",
			TEXT("# topic: One\nstep \"Open\"\nopen $SOURCE/Host/Content/StoryOutline.t3d\n")
			TEXT("step \"Nothing happens\"\nframes 2\n"),
			1, TEXT("step 2 shows no visible change") },
		{ "WheelInsideATopicAndViewAtATopicStart",
			TEXT("# topic: One\nstep \"Open\"\nopen $SOURCE/Host/Content/StoryOutline.t3d\n")
			TEXT("step \"The wheel zooms out\"\nwheel at 0 0 -1\n# topic: Two\nstep \"Elsewhere\"\nview 300 200 1\n"),
			0, TEXT("The view zooms out") },
	};
	for (const FWalkthroughRuleCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const std::filesystem::path Folder = std::filesystem::temp_directory_path() / ("scrivlet-walkthrough-rule-" + std::to_string(::getpid()));
		std::filesystem::remove_all(Folder);
		const FString Out = Utf8ToFString(Folder.string());
		EXPECT_EQ(FWalkthroughDemo::RunScript(Case.Script, Out), Case.ExitCode);
		FString Html;
		ASSERT_TRUE(FFileHelper::LoadFileToString(Html, *FPaths::Combine(Out, TEXT("index.html"))));
		EXPECT_TRUE(Html.Contains(Case.IndexSays)) << FStringToUtf8(Html.Right(400));
		std::filesystem::remove_all(Folder);
	}
}
