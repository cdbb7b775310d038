// Copyright 2026 Scrivlet. All Rights Reserved.

// A paste in the page: read once, refused with the loader's reason, and bounded in size.

#include "Logging/LogCapture.h"
#include "Serve/PageEditor.h"
#include "ServeTestSupport.h"

namespace
{
	using namespace ServeTestSupport;

	/** A click on a node of the demo graph (the graph takes the keyboard, as in the engine), then the paste. */
	FJson PasteEvents(FPageEditor& Editor, const std::string& Text)
	{
		const FVector2f Node = Editor.GetSession().GraphToAbsolute(FVector2f(1310.0f, 12.0f));
		const FJson At = {{"x", Node.X}, {"y", Node.Y + FEditorSession::GetToolbarHeight()}};
		return FJson{{"events", Concat({Click(At), FJson::array({FJson{{"type", "paste"}, {"text", Text}}})})}};
	}

	/** The frame's JSON of a page editor's answer. */
	FJson FrameOf(const FPageReply& Reply)
	{
		if (!Reply.FrameHeader.empty())
		{
			return FJson::parse(Reply.FrameHeader);
		}
		return FJson::parse(Reply.Body.substr(0, Reply.Body.find('\n')));
	}

	class PageEditorPaste : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FString Error;
			ASSERT_TRUE(Editor.Start(Utf8ToFString(std::string_view(ReadTextFile(DemoAssetPath))), TEXT("PlayerCharacter.t3d"), Error)) << FStringToUtf8(Error);
			if (!FrameOf(Editor.HandleFrame())["status"]["clipboard"].get<bool>())
			{
				GTEST_SKIP() << "this build's editor has no platform clipboard";
			}
		}

		FPageEditor Editor;
	};

	TEST_F(PageEditorPaste, APastedTextIsReadOnce)
	{
		// Each read of the text warns once about the property no node class has.
		const std::string Text = "Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"Pasted\"\n   NodeComment=\"pasted\"\n   NoSuchProperty=1\nEnd Object\n";
		FLogCapture Log;
		const FPageReply Reply = Editor.HandleEvents(PasteEvents(Editor, Text).dump());
		ASSERT_EQ(Reply.Status, 200) << Reply.Body;
		EXPECT_EQ(FrameOf(Reply)["status"]["nodes"], 16);
		int32 Reads = 0;
		for (const FCapturedLogLine& Line : Log.GetLines())
		{
			Reads += Line.Message.Contains(TEXT("has no property NoSuchProperty")) ? 1 : 0;
		}
		EXPECT_EQ(Reads, 1);
	}

	TEST_F(PageEditorPaste, ARefusedPasteSaysWhyOnThePage)
	{
		const FPageReply Reply = Editor.HandleEvents(PasteEvents(Editor, "Begin Object Class=/Script/Engine.EdGraph Name=\"G\"\n   NotAProperty\nEnd Object\n").dump());
		ASSERT_EQ(Reply.Status, 200) << Reply.Body;
		const FJson Frame = FrameOf(Reply);
		EXPECT_EQ(Frame["status"]["nodes"], 15);
		ASSERT_TRUE(Frame.contains("message")) << Frame.dump();
		EXPECT_NE(Frame["message"].get<std::string>().find("line 2"), std::string::npos) << Frame["message"];
	}

	TEST_F(PageEditorPaste, APasteBeyondTheLimitIsRefusedUnread)
	{
		const std::string Huge = "Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   NodeComment=\"" + std::string(5 * 1024 * 1024, 'x') + "\"\nEnd Object\n";
		FLogCapture Log;
		const FPageReply Reply = Editor.HandleEvents(PasteEvents(Editor, Huge).dump());
		EXPECT_EQ(Reply.Status, 413);
		EXPECT_NE(Reply.Body.find("the pasted text is 5.0 MiB; the editor takes pastes of up to 4 MiB"), std::string::npos) << Reply.Body.substr(0, 300);
		EXPECT_EQ(FrameOf(Editor.HandleFrame())["status"]["nodes"], 15);
	}
}
