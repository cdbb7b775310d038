// Copyright 2026 Scrivlet. All Rights Reserved.

// Keys the page sends together into a title or a note: every one reaches the text, the answer's
// picture shows them all, and what follows the end of the edit in the same request sees the edit
// ended.

#include "Serve/PageEditor.h"
#include "ServeTestSupport.h"

#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "Rendering/DrawElements.h"

namespace
{
	using namespace ServeTestSupport;

	const TCHAR* NoteAsset = TEXT(
		"Begin Object Class=/Script/Engine.EdGraph Name=\"EventGraph\"\n"
		"   Begin Object Class=/Script/Scrivlet.EdGraphNode_CommentNote Name=\"Typed\"\n"
		"      NodePosX=0\n      NodePosY=0\n      NodeWidth=600\n      NodeHeight=400\n"
		"      NodeComment=\"Typed\"\n"
		"   End Object\n"
		"End Object\n");

	/** Key down (with the character it types) and key up for every character, as the page sends typing; "\n" is Enter. */
	FJson Keys(const std::string& Typed)
	{
		FJson Events = FJson::array();
		for (const char Character : Typed)
		{
			const std::string Key = Character == '\n' ? std::string("Enter") : std::string(1, Character);
			const std::string Text = Character == '\n' ? std::string() : Key;
			Events.push_back(FJson{{"type", "keydown"}, {"key", Key}, {"text", Text}, {"shift", false}, {"ctrl", false}, {"alt", false}});
			Events.push_back(FJson{{"type", "keyup"}, {"key", Key}, {"shift", false}, {"ctrl", false}, {"alt", false}});
		}
		return Events;
	}

	class PageEditorTyping : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FString Error;
			ASSERT_TRUE(Editor.Start(NoteAsset, TEXT("Typed.t3d"), Error)) << FStringToUtf8(Error);
		}

		/** A picture point of the graph point (X, Y). */
		FJson At(float X, float Y)
		{
			const FVector2f Window = Editor.GetSession().GraphToAbsolute(FVector2f(X, Y));
			return FJson{{"x", Window.X}, {"y", Window.Y + FEditorSession::GetToolbarHeight()}};
		}

		void Send(const FJson& Events)
		{
			const FPageReply Reply = Editor.HandleEvents(FJson{{"events", Events}}.dump());
			ASSERT_EQ(Reply.Status, 200) << Reply.Body;
		}

		bool PaintedText(const FString& Text)
		{
			for (const FSlateDrawElement& Element : Editor.GetSession().GetPaintedFrame().GetDrawElements())
			{
				if (Element.GetElementType() == FSlateDrawElement::EElementType::ET_Text && Element.GetText() == Text)
				{
					return true;
				}
			}
			return false;
		}

		/** Whether the page is told the graph has unsaved edits, in the answer to a request of no events. */
		bool FrameSaysUnsaved()
		{
			const FPageReply Reply = Editor.HandleEvents(FJson{{"events", FJson::array()}}.dump());
			const FJson Frame = FJson::parse(Reply.FrameHeader.empty() ? Reply.Body.substr(0, Reply.Body.find('\n')) : Reply.FrameHeader);
			return Frame["status"]["unsaved"].get<bool>();
		}

		const UEdGraphNode& Node()
		{
			return *Editor.GetSession().GetGraph()->Nodes[0];
		}

		FPageEditor Editor;
	};

	TEST_F(PageEditorTyping, KeysSentTogetherIntoANoteAllShowAndAClickAfterThemCommitsThem)
	{
		Send(Click(At(40.0f, 55.0f)));
		Send(Keys("ab\nc"));
		EXPECT_TRUE(PaintedText(TEXT("ab")) && PaintedText(TEXT("c"))) << "the answer's picture shows every key of its request";

		// More keys and a click on the graph in one request: the click ends the edit with every key in it.
		Send(Concat({Keys("d"), Click(At(-100.0f, -60.0f))}));
		EXPECT_TRUE(PaintedText(TEXT("cd")));
		const FString Saved = Editor.GetSession().SaveGraphToText();
		EXPECT_TRUE(Saved.Contains(TEXT("ab\\ncd"))) << FStringToUtf8(Saved);
	}

	TEST_F(PageEditorTyping, KeysAfterEnterEndsATitleInTheSameRequestStayOutOfIt)
	{
		const FJson Title = At(23.0f, 20.0f);
		Send(Concat({Click(Title), FJson::array({PointerEvent("down", Title, {{"count", 2}}), PointerEvent("up", Title)})}));
		Send(Keys("Big\nxy"));
		EXPECT_EQ(FString(TEXT("Big")), Node().NodeComment);
		EXPECT_TRUE(PaintedText(TEXT("Big")));
		EXPECT_FALSE(PaintedText(TEXT("Bigxy")));
	}
	TEST_F(PageEditorTyping, SaveWhileANoteOrTitleIsTypedSavesWhatWasTyped)
	{
		struct FCase
		{
			const char* Label;
			bool bTitle;
			const TCHAR* Saved;
		};
		const FCase Cases[] = {
			{ "note", false, TEXT("NoteText=INVTEXT(\"typed\")") },
			{ "title", true, TEXT("NodeComment=\"typed\"") },
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Label);
			SetUp();
			if (Case.bTitle)
			{
				const FJson Title = At(23.0f, 20.0f);
				Send(Concat({Click(Title), FJson::array({PointerEvent("down", Title, {{"count", 2}}), PointerEvent("up", Title)})}));
			}
			else
			{
				Send(Click(At(40.0f, 55.0f)));
			}
			Send(Keys("typed"));
			EXPECT_TRUE(FrameSaysUnsaved()) << "an edit in progress counts as unsaved";

			const FPageReply Saved = Editor.HandleSave();
			const std::string Text = Saved.Body;
			EXPECT_NE(Text.find(FStringToUtf8(Case.Saved)), std::string::npos) << "the download holds what was typed: " << Text;
			EXPECT_FALSE(FrameSaysUnsaved()) << "what was typed is in the saved file";
		}
	}
}
