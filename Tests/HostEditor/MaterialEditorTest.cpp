// Copyright 2026 Scrivlet. All Rights Reserved.

// The material-like editor builds its graph from the material each time it opens it, as the engine's
// material editor does: a node that is no part of the material does not come back.

#include "Containers/StringConv.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EditorSession.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

namespace
{
	/** The sample material's text with a note comment and a stock comment block added, as a graph copied out of an editor could hold them. */
	FString WriteMaterialWithNotes()
	{
		FString Text;
		check(FFileHelper::LoadFileToString(Text, TEXT(SCRIVLET_SOURCE_DIR "/Host/Content/RustyMetal.t3d")));
		const FString Extra = TEXT(
			"   Begin Object Class=/Script/Scrivlet.EdGraphNode_CommentNote Name=\"EdGraphNode_CommentNote_0\"\n"
			"      NodeWidth=300\n"
			"      NodeHeight=200\n"
			"      NodeComment=\"Lost on reopening\"\n"
			"      NodeGuid=2F8B33E577DC29A93987A2963E79CC6B\n"
			"   End Object\n"
			"   Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"EdGraphNode_Comment_0\"\n"
			"      NodeComment=\"Kept\"\n"
			"      NodeGuid=2F8B33E577DC29A93987A2963E79CC6C\n"
			"   End Object\n");
		const int32 SchemaLine = Text.Find(TEXT("   Schema="));
		check(SchemaLine != INDEX_NONE);
		Text.InsertAt(SchemaLine, Extra);
		const FString Path = FPaths::Combine(FString(UTF8_TO_TCHAR(::testing::TempDir().c_str())), FString(TEXT("MaterialWithNotes.t3d")));
		check(FFileHelper::SaveStringToFile(Text, *Path));
		return Path;
	}

	TArray<FString> Titles(const UEdGraph* Graph)
	{
		TArray<FString> Result;
		for (const UEdGraphNode* Node : Graph->Nodes)
		{
			Result.Add(FEditorSession::GetNodeTitleForScript(Node));
		}
		return Result;
	}
}

TEST(MaterialEditor, OpeningAMaterialKeepsItsExpressionsAndCommentsAndDropsNoteComments)
{
	const FString Path = WriteMaterialWithNotes();
	FEditorSession Session;
	FString Error;
	ASSERT_TRUE(Session.Start(FEditorSessionOptions(), Error)) << FStringToUtf8(Error);

	// Loaded as text, the graph holds every block...
	const UEdGraph* Loaded = Session.LoadGraph(Path, Error);
	ASSERT_NE(Loaded, nullptr) << FStringToUtf8(Error);
	EXPECT_TRUE(Titles(Loaded).Contains(TEXT("Lost on reopening")));

	// ...but the material editor shows what the material holds: its five nodes and its comment.
	ASSERT_TRUE(Session.OpenAsset(Path, Error)) << FStringToUtf8(Error);
	const TArray<FString> Shown = Titles(Session.GetGraph());
	EXPECT_FALSE(Shown.Contains(TEXT("Lost on reopening")));
	EXPECT_TRUE(Shown.Contains(TEXT("Kept")));
	EXPECT_EQ(Shown.Num(), 6);
}
