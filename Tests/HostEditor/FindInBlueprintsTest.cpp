// Copyright 2026 Scrivlet. All Rights Reserved.

// Find in Blueprints in the host editor: what Ctrl+F finds in a graph of stock and note comments,
// that opening a result brings its node into view at every zoom, and that the search follows edits,
// deletions and undo.

#include "Containers/StringConv.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EditorSession.h"
#include "FindInGraph.h"
#include "GraphEditor.h"
#include "Misc/FileHelper.h"
#include "SGraphPanel.h"
#include "SNodePanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	std::string Narrow(const FString& Text)
	{
		return FStringToUtf8(Text);
	}

	// Two note comments, a stock comment and a plain node, far apart so that a jump must pan.
	const TCHAR* const FindGraphText = TEXT(
		"Begin Object Class=/Script/Engine.EdGraph Name=\"EventGraph\"\n"
		"   Begin Object Class=/Script/Scrivlet.EdGraphNode_CommentNote Name=\"EdGraphNode_CommentNote_0\"\n"
		"      NoteText=NSLOCTEXT(\"\", \"A1\", \"Runs once when play starts.\\nGives the player control.\")\n"
		"      NodePosX=-3000\n"
		"      NodePosY=-2000\n"
		"      NodeWidth=600\n"
		"      NodeHeight=300\n"
		"      NodeComment=\"Player setup\"\n"
		"      NodeGuid=2F8B33E577DC29A93987A2963E79CC6B\n"
		"   End Object\n"
		"   Begin Object Class=/Script/Scrivlet.EdGraphNode_CommentNote Name=\"EdGraphNode_CommentNote_1\"\n"
		"      NoteText=NSLOCTEXT(\"\", \"A2\", \"Check the bounds before the loop\")\n"
		"      NodePosX=4000\n"
		"      NodePosY=3000\n"
		"      NodeWidth=3000\n"
		"      NodeHeight=2400\n"
		"      NodeComment=\"Loop\"\n"
		"      NodeGuid=963AE22ED916989522D66DFB8423D2A2\n"
		"   End Object\n"
		"   Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"EdGraphNode_Comment_0\"\n"
		"      NodePosX=-60\n"
		"      NodePosY=480\n"
		"      NodeWidth=500\n"
		"      NodeHeight=300\n"
		"      NodeComment=\"Damage handling\"\n"
		"      NodeGuid=3BCF13EBEF6279DF109762AB6DF0BB08\n"
		"   End Object\n"
		"   Schema=\"/Script/CoreUObject.Class'/Script/BlueprintGraph.EdGraphSchema_K2'\"\n"
		"End Object\n");

	class FindInBlueprints : public ::testing::Test
	{
	protected:
		virtual void SetUp() override
		{
			FString Error;
			ASSERT_TRUE(Session.Start(FEditorSessionOptions(), Error)) << Narrow(Error);
			ASSERT_TRUE(Session.OpenAssetText(FindGraphText, TEXT("Find.t3d"), Error)) << Narrow(Error);
		}

		/** What Ctrl+F and typing Words list: "Title | Key | Snippet" per row. */
		std::vector<std::string> FindRows(const FString& Words)
		{
			FString Error;
			EXPECT_TRUE(Session.Find(Words, Error)) << Narrow(Error);
			std::vector<std::string> Rows;
			if (FFindInGraphPanel* Panel = Session.GetFindPanel())
			{
				for (const FFindInGraphResult& Result : Panel->GetResults())
				{
					Rows.push_back(Narrow(Result.Title + TEXT(" | ") + Result.Key + TEXT(" | ") + Result.Snippet));
				}
			}
			return Rows;
		}

		std::vector<std::string> FindTitles(const FString& Words)
		{
			std::vector<std::string> Titles;
			for (const std::string& Row : FindRows(Words))
			{
				Titles.push_back(Row.substr(0, Row.find(" | ")));
			}
			return Titles;
		}

		UEdGraphNode* Node(const TCHAR* Title)
		{
			FScriptTarget Target;
			Target.bIsNode = true;
			Target.NodeTitle = Title;
			FString Error;
			return Session.FindNode(Target, Error);
		}

		/** Whether a graph point shows in the visible panel. */
		bool IsInView(const FVector2f& GraphPoint)
		{
			return Session.IsInVisiblePanel(Session.GraphToAbsolute(GraphPoint));
		}

		FEditorSession Session;
	};

	TEST_F(FindInBlueprints, FindsEveryWordOfTheQueryInTitlesAndNotesInAnyOrderAndCase)
	{
		const struct
		{
			const char* Name;
			const TCHAR* Query;
			std::vector<std::string> Expected;
		} Rows[] = {
			{ "a word of a note", TEXT("bounds"), { "Loop | Note | Check the bounds before the loop" } },
			{ "a word of a title", TEXT("damage"), { "Damage handling | Comment | Damage handling" } },
			{ "a word of the title and one of the note", TEXT("control setup"), { "Player setup | Comment | Player setup" } },
			{ "words on both sides of a line break", TEXT("starts. gives"), { "Player setup | Note | Runs once when play starts. Gives the player control." } },
			{ "another letter case, words out of order", TEXT("ONCE runs"), { "Player setup | Note | Runs once when play starts. Gives the player control." } },
			{ "a word of two nodes", TEXT("loop"), { "Loop | Comment | Loop" } },
			{ "a word in no node", TEXT("xylophone"), {} },
			{ "one word found, one not", TEXT("bounds xylophone"), {} },
			{ "a blank query", TEXT("   "), {} },
			{ "the node's GUID is not searched", TEXT("963AE22E"), {} },
		};
		for (const auto& Row : Rows)
		{
			SCOPED_TRACE(Row.Name);
			EXPECT_EQ(FindRows(Row.Query), Row.Expected);
		}
		// Every note comment and stock comment is found by its class, as in the engine.
		EXPECT_EQ(FindTitles(TEXT("EdGraphNode_Comment")), (std::vector<std::string>{ "Player setup", "Loop", "Damage handling" }));
	}

	TEST_F(FindInBlueprints, SnippetsOfLongNotesShowTheMatchOnOneLine)
	{
		const FString Value = TEXT("First line of a long note that goes on\nand on, until the word lighthouse appears near the end of it all.");
		const FString Snippet = FFindInGraph::MakeSnippet(Value, Value.Find(TEXT("lighthouse")), 10, 40);
		EXPECT_TRUE(Snippet.StartsWith(TEXT("..."))) << Narrow(Snippet);
		EXPECT_TRUE(Snippet.EndsWith(TEXT("..."))) << Narrow(Snippet);
		EXPECT_NE(Snippet.Find(TEXT("lighthouse")), INDEX_NONE) << Narrow(Snippet);
		EXPECT_EQ(Snippet.Find(TEXT("\n")), INDEX_NONE);
		EXPECT_EQ(FFindInGraph::MakeSnippet(TEXT("two\nlines"), 0, 3), TEXT("two lines"));
	}

	TEST_F(FindInBlueprints, EnterJumpsToTheFirstResultAndSelectsItAtEveryZoom)
	{
		UEdGraphNode* Loop = Node(TEXT("Loop"));
		UEdGraphNode* Setup = Node(TEXT("Player setup"));
		ASSERT_NE(Loop, nullptr);
		ASSERT_NE(Setup, nullptr);
		for (int32 Level = 0; Level < FZoomLevelsContainer::GetNumZoomLevels(); ++Level)
		{
			const float Zoom = FZoomLevelsContainer::GetZoomAmount(Level);
			SCOPED_TRACE(testing::Message() << "zoom " << Zoom);
			for (UEdGraphNode* Target : { Loop, Setup })
			{
				// The view starts away from both boxes.
				Session.SetView(FVector2f(20000.0f, 20000.0f), Zoom);
				FString Error;
				ASSERT_TRUE(Session.Find(Target == Loop ? TEXT("bounds") : TEXT("starts"), Error)) << Narrow(Error);
				ASSERT_TRUE(Session.PressKey(TEXT("Enter"), FScriptModifiers(), Error)) << Narrow(Error);
				EXPECT_EQ(Session.GetSelectionTitles(), TArray<FString>({ Target->NodeComment }));
				const FVector2f TopLeft(static_cast<float>(Target->NodePosX), static_cast<float>(Target->NodePosY));
				const FVector2f Size(static_cast<float>(Target->NodeWidth), static_cast<float>(Target->NodeHeight));
				// The title shows; a box that fits the view shows whole.
				EXPECT_TRUE(IsInView(TopLeft + FVector2f(10.0f, 10.0f))) << Narrow(Session.DescribeVisibleArea());
				const FVector2f ViewSize = Session.GetGraphEditor()->GetGraphPanel()->GetPanelSize() / Zoom;
				if (Size.X < ViewSize.X * 0.8f && Size.Y < ViewSize.Y * 0.8f)
				{
					EXPECT_TRUE(IsInView(TopLeft + Size - FVector2f(1.0f, 1.0f))) << Narrow(Session.DescribeVisibleArea());
				}
				// The zoom stays as the user set it.
				EXPECT_FLOAT_EQ(Session.GetGraphEditor()->GetGraphPanel()->GetZoomAmount(), Zoom);
			}
		}
	}

	TEST_F(FindInBlueprints, EscapeClosesThePanelAndGivesTheKeysBackToTheGraph)
	{
		FString Error;
		ASSERT_TRUE(Session.Find(TEXT("loop"), Error)) << Narrow(Error);
		FFindInGraphPanel* Panel = Session.GetFindPanel();
		ASSERT_NE(Panel, nullptr);
		EXPECT_TRUE(Panel->IsOpen());
		EXPECT_TRUE(Panel->HasKeyboardFocus());
		// Keys typed in the query box do not reach the graph: Delete deletes nothing.
		const int32 NodesBefore = Session.GetGraph()->Nodes.Num();
		Session.PressKey(TEXT("Delete"), FScriptModifiers(), Error);
		EXPECT_EQ(Session.GetGraph()->Nodes.Num(), NodesBefore);
		ASSERT_TRUE(Session.PressKey(TEXT("Escape"), FScriptModifiers(), Error)) << Narrow(Error);
		EXPECT_FALSE(Panel->IsOpen());
		// Ctrl+F opens it again with the last query.
		ASSERT_TRUE(Session.PressKey(TEXT("F"), FScriptModifiers{ false, true, false, false }, Error)) << Narrow(Error);
		EXPECT_TRUE(Panel->IsOpen());
		EXPECT_EQ(Narrow(Panel->GetQuery()), "loop");
	}

	TEST_F(FindInBlueprints, FollowsANoteTypedAMomentAgoADeletedBoxAndUndo)
	{
		FString Error;
		FScriptTarget Body;
		Body.bIsNode = true;
		Body.NodeTitle = TEXT("Player setup");
		Body.Part = ENodePart::Body;
		FVector2f BodyPosition;
		Session.SetView(FVector2f(-3100.0f, -2100.0f), 1.0f);
		ASSERT_TRUE(Session.ResolveTarget(Body, BodyPosition, Error)) << Narrow(Error);
		EXPECT_EQ(FindTitles(TEXT("lighthouse")), std::vector<std::string>());

		// The query stays open while the user clicks into the note, writes and clicks away.
		Session.Click(BodyPosition, false, FScriptModifiers());
		Session.PressKey(TEXT("End"), FScriptModifiers{ false, true, false, false }, Error);
		Session.TypeText(TEXT(" Mind the lighthouse."));
		Session.Click(Session.GraphToAbsolute(FVector2f(-3050.0f, -2080.0f)), false, FScriptModifiers());
		FFindInGraphPanel* Panel = Session.GetFindPanel();
		ASSERT_NE(Panel, nullptr);
		ASSERT_EQ(Panel->GetResults().Num(), 1);
		EXPECT_EQ(Narrow(Panel->GetResults()[0].Title), "Player setup");
		EXPECT_EQ(Narrow(Panel->GetResults()[0].Key), "Note");

		// Undo of the note edit: the word is gone from the results already shown; redo brings it back.
		ASSERT_TRUE(Session.Undo());
		EXPECT_EQ(Panel->GetResults().Num(), 0);
		ASSERT_TRUE(Session.Redo());
		EXPECT_EQ(Panel->GetResults().Num(), 1);

		// Deleting the box drops it from the list; opening the stale row does nothing.
		UEdGraphNode* Setup = Node(TEXT("Player setup"));
		ASSERT_NE(Setup, nullptr);
		FFindInGraphResult Stale = Panel->GetResults()[0];
		FVector2f TitlePosition;
		FScriptTarget Title = Body;
		Title.Part = ENodePart::Title;
		ASSERT_TRUE(Session.ResolveTarget(Title, TitlePosition, Error)) << Narrow(Error);
		Session.Click(TitlePosition, false, FScriptModifiers());
		ASSERT_TRUE(Session.PressKey(TEXT("Delete"), FScriptModifiers(), Error)) << Narrow(Error);
		EXPECT_EQ(Node(TEXT("Player setup")), nullptr);
		EXPECT_EQ(Panel->GetResults().Num(), 0);
		EXPECT_EQ(FFindInGraph::FindNode(*Session.GetGraph(), Stale.NodeGuid), nullptr);
		EXPECT_EQ(FindTitles(TEXT("lighthouse")), std::vector<std::string>());
		// Undo of the deletion finds it again.
		ASSERT_TRUE(Session.Undo());
		EXPECT_EQ(FindTitles(TEXT("lighthouse")), std::vector<std::string>({ "Player setup" }));
	}

	TEST_F(FindInBlueprints, AnotherGraphBroughtToTheFrontIsTheOneSearched)
	{
		EXPECT_EQ(FindTitles(TEXT("damage")), std::vector<std::string>({ "Damage handling" }));
		FString Error;
		FString Other;
		ASSERT_TRUE(FFileHelper::LoadFileToString(Other, TEXT(SCRIVLET_SOURCE_DIR "/Host/Content/PlayerCharacter.t3d")));
		ASSERT_TRUE(Session.OpenAssetText(Other.Replace(TEXT("Damage handling"), TEXT("Harm handling")), TEXT("Other.t3d"), Error)) << Narrow(Error);
		FFindInGraphPanel* Panel = Session.GetFindPanel();
		ASSERT_NE(Panel, nullptr);
		EXPECT_EQ(Panel->GetGraph(), Session.GetGraph());
		// The query of before finds the nodes of the graph now in front, each of which a jump can reach.
		ASSERT_GT(Panel->GetResults().Num(), 0);
		for (const FFindInGraphResult& Result : Panel->GetResults())
		{
			EXPECT_NE(Narrow(Result.Title), "Damage handling");
			EXPECT_NE(FFindInGraph::FindNode(*Session.GetGraph(), Result.NodeGuid), nullptr) << Narrow(Result.Title);
		}
		EXPECT_EQ(FindTitles(TEXT("harm")), std::vector<std::string>({ "Harm handling" }));
	}
}
