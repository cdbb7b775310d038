// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ActionScript.h"
#include "Containers/StringConv.h"
#include "EditorSession.h"
#include "ScriptPlayer.h"

#include <gtest/gtest.h>

namespace
{
	/** One editor with the sample graph open, shared by the rows; each row only reads, or undoes what it did. */
	class ScriptPlayerFailures : public ::testing::Test
	{
	protected:
		static void SetUpTestSuite()
		{
			Session = new FEditorSession();
			FString Error;
			ASSERT_TRUE(Session->Start(FEditorSessionOptions(), Error)) << FStringToUtf8(Error);
			ASSERT_TRUE(Session->OpenAsset(TEXT(SCRIVLET_SOURCE_DIR "/Host/Content/PlayerCharacter.t3d"), Error)) << FStringToUtf8(Error);
		}

		static void TearDownTestSuite()
		{
			delete Session;
			Session = nullptr;
		}

		static FScriptRunResult Play(const TCHAR* Text)
		{
			FActionScript Script;
			FString Error;
			EXPECT_TRUE(FActionScriptParser::Parse(Text, Script, Error)) << FStringToUtf8(Error);
			FScriptPlayer Player(*Session);
			return Player.Run(Script);
		}

		static FEditorSession* Session;
	};

	FEditorSession* ScriptPlayerFailures::Session = nullptr;

	TEST_F(ScriptPlayerFailures, AFailedStepStopsTheRunWithItsLineAndWhatWasFound)
	{
		struct FCase
		{
			const char* Label;
			const TCHAR* Script;
			int32 FailedLine;
			const TCHAR* MessagePart;
		};
		const FCase Cases[] = {
			{ "Position", TEXT("expect nodes = 15\nexpect node \"Input mode\" position = 0 0"), 2, TEXT("expected node \"Input mode\" position 0 0, found 280 -40") },
			{ "Size", TEXT("expect node \"Input mode\" size = 1 2"), 1, TEXT("found 560 280") },
			{ "Property", TEXT("expect node \"Input mode\" FontSize = 30"), 1, TEXT("FontSize = 30, found 16") },
			{ "NoteTextBySource", TEXT("expect node \"Input mode\" NoteText = \"Other\""), 1, TEXT("NoteText = \"Other\", found \"Game-only input") },
			{ "UnknownProperty", TEXT("expect node \"Input mode\" Colour = 1"), 1, TEXT("has no property 'Colour'") },
			{ "UnknownTitle", TEXT("click node \"Nowhere\""), 1, TEXT("no node titled \"Nowhere\" (the graph has ") },
			{ "NodeCount", TEXT("expect nodes = 3"), 1, TEXT("expected 3 nodes, found 15") },
			{ "Selection", TEXT("expect selection = \"Input mode\""), 1, TEXT("expected selection \"Input mode\", found none") },
			{ "UndoWhenNothingHappened", TEXT("expect undo = \"Move Node\""), 1, TEXT("found \"(none)\"") },
			{ "NothingToUndo", TEXT("undo"), 1, TEXT("nothing to undo") },
			{ "MenuNotOpen", TEXT("menu \"Add Note Comment\""), 1, TEXT("no menu is open") },
			{ "NoPicker", TEXT("picker ok"), 1, TEXT("no colour picker is open") },
			{ "ToolbarButton", TEXT("toolbar \"Paint\""), 1, TEXT("the toolbar has no button \"Paint\"") },
			{ "ClickOutsideThePanel", TEXT("click at 100000 20"), 1, TEXT("at 100000 20 is outside the visible panel (the panel shows graph ") },
			{ "DragEndOutsideThePanel", TEXT("drag node \"Input mode\" title to at -90000 0"), 1, TEXT("drag end: at -90000 0 is outside the visible panel") },
			{ "WheelOutsideThePanel", TEXT("wheel at 0 70000 1"), 1, TEXT("at 0 70000 is outside the visible panel") },
			{ "ZoomThePanelLacks", TEXT("view 0 0 0.3"), 1, TEXT("the panel has no zoom 0.3; its zoom levels are 0.1 0.125 0.15 0.2 0.25 0.375 0.5") },
			{ "KeyNothingTakes", TEXT("key Ctrl+F7"), 1, TEXT("nothing took the key Ctrl+F7") },
			{ "ZoomName", TEXT("expect zoom = \"Zoom +3\""), 1, TEXT("expected zoom \"Zoom +3\", found \"Zoom ") },
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Label);
			const FScriptRunResult Result = Play(Case.Script);
			EXPECT_FALSE(Result.bSucceeded);
			EXPECT_EQ(Result.FailedLine, Case.FailedLine);
			EXPECT_TRUE(Result.Message.Contains(Case.MessagePart)) << FStringToUtf8(Result.Message);
		}
	}

	TEST_F(ScriptPlayerFailures, ExpectationsThatHoldPassAndTextMatchesItsSourceString)
	{
		const FScriptRunResult Result = Play(TEXT(
			"expect node \"Input mode\" NoteText = \"Game-only input, then enable input on this actor.\"\n"
			"expect node \"Input mode\" FontSize = 16.0\n"
			"expect node \"Input mode\" bColorCommentBubble = false\n"
			"expect node \"Damage handling\" class = EdGraphNode_Comment\n"
			"expect node \"Nowhere\" missing\n"
			"expect toolbar has \"Note Comment\"\n"));
		EXPECT_TRUE(Result.bSucceeded) << FStringToUtf8(Result.Message);
		EXPECT_EQ(Result.StepsRun, 6);
	}
}
