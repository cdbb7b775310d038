// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ActionScript.h"
#include "Containers/StringConv.h"
#include "EditorSession.h"
#include "Misc/FileHelper.h"
#include "Serve/ServeServer.h"
#include "ServeTestSupport.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

namespace
{
	using namespace ServeTestSupport;

	class ServeRoutes : public ::testing::Test
	{
	protected:
		static void SetUpTestSuite()
		{
			Server = new FRunningServer(DemoOptions());
		}

		static void TearDownTestSuite()
		{
			delete Server;
			Server = nullptr;
		}

		static FRunningServer* Server;
	};

	FRunningServer* ServeRoutes::Server = nullptr;

	TEST_F(ServeRoutes, ServesThePageFromTheProgram)
	{
		httplib::Client Client = Server->MakeClient();
		const httplib::Result Page = Client.Get("/");
		ASSERT_TRUE(Page);
		EXPECT_EQ(Page->status, 200);
		EXPECT_NE(Page->get_header_value("Content-Type").find("text/html"), std::string::npos);
		EXPECT_NE(Page->body.find("page.js"), std::string::npos);
		const httplib::Result Script = Client.Get("/page.js");
		ASSERT_TRUE(Script);
		EXPECT_EQ(Script->status, 200);
		// A path that names a file on disk is not served: the page is all the server shows.
		const httplib::Result Outside = Client.Get("/../../Host/Content/PlayerCharacter.t3d");
		ASSERT_TRUE(Outside);
		EXPECT_EQ(Outside->status, 404);
	}

	TEST_F(ServeRoutes, EventsGoInAndNumberedFramesComeOut)
	{
		FPageClient Page(*Server);
		ASSERT_FALSE(Page.Id.empty());
		const FJson First = Page.LastFrame;
		EXPECT_EQ(First["status"]["nodes"], 15);
		EXPECT_NE(First["svg"].get<std::string>().find("<svg"), std::string::npos);

		const FDemoPositions& At = FDemoPositions::Get();
		const FJson Selected = Page.Send(Concat({Click(At.SetupNode), Click(At.BranchNode, true)}));
		EXPECT_GT(Selected["frame"].get<int64_t>(), First["frame"].get<int64_t>());
		EXPECT_EQ(Selected["status"]["selection"].size(), 2u) << Selected["status"].dump();

		// The hotkey goes through the application's pre-processors: a note comment around the two.
		const FJson Wrapped = Page.Send(Chord("c", true, true));
		EXPECT_EQ(Wrapped["status"]["nodes"], 16);
		EXPECT_GT(Wrapped["frame"].get<int64_t>(), Selected["frame"].get<int64_t>());
		EXPECT_GT(Wrapped["list"].get<int64_t>(), 0) << "the box's shapes are sent";

		// Keys no widget takes reach the editor's undo and redo.
		const FJson Undone = Page.Send(Concat({Chord("Escape", false, false), Chord("z", true, false)}));
		EXPECT_EQ(Undone["status"]["nodes"], 15) << Undone["status"].dump();
		const FJson Redone = Page.Send(Chord("y", true, false));
		EXPECT_EQ(Redone["status"]["nodes"], 16) << Redone["status"].dump();
	}

	TEST_F(ServeRoutes, ACharacterTypedIntoALongNoteSendsTheLineItWentInto)
	{
		FPageClient Page(*Server);
		std::string Note;
		for (int32 Line = 1; Line <= 30; ++Line)
		{
			Note += (Line > 1 ? "\\n" : "") + std::string("Line ") + std::to_string(Line) + " of the note";
		}
		const httplib::Result Opened = Page.Upload("Begin Object Class=/Script/Engine.EdGraph Name=\"G\"\n"
			"   Begin Object Class=/Script/Scrivlet.EdGraphNode_CommentNote Name=\"EdGraphNode_CommentNote_0\"\n"
			"      NoteText=NSLOCTEXT(\"\", \"Long\", \"" + Note + "\")\n"
			"      NodePosX=0\n      NodePosY=0\n      NodeWidth=520\n      NodeHeight=640\n"
			"      NodeComment=\"Long note\"\n   End Object\nEnd Object\n", "long.t3d");
		ASSERT_TRUE(Opened);
		ASSERT_EQ(Opened->status, 200) << Opened->body;
		const size_t WholeBytes = ParseFrame(*Opened)["list"].get<size_t>();
		FJson At;
		for (const FDecodedDrawItem& Item : WholeFrameItems(*Opened))
		{
			if (Item.Text == "Line 12 of the note")
			{
				// Numbers: x and y in tenths of a pixel, the width, the font size in hundredths, the line.
				const float FontSize = float(Item.Numbers[3]) / 100.0f;
				At = {{"x", float(Item.Numbers[0]) / 10.0f + FontSize * 12.0f}, {"y", float(Item.Numbers[1]) / 10.0f + (float(Item.Numbers[4]) + 0.5f) * FontSize * 1.2f}};
			}
		}
		ASSERT_TRUE(At.is_object()) << "the note's lines are drawn, each a shape of its own";
		// Each part of the click in a request of its own, as a page sends them.
		for (const FJson& Event : Click(At))
		{
			Page.Send(FJson::array({Event}));
		}
		const FJson Typed = Page.Send(FJson::array({{{"type", "text"}, {"text", "!"}}}));
		ASSERT_EQ(Typed["picture"], true);
		EXPECT_LT(Typed["list"].get<size_t>(), WholeBytes / 8) << "one line and the caret, not the whole note";
		const httplib::Result Whole = Page.Client.Post(("/api/sessions/" + Page.Id + "/frame").c_str(), Page.Headers, std::string(), "text/plain");
		ASSERT_TRUE(Whole && Whole->status == 200);
		const std::vector<std::string> Texts = WholeFrameTexts(*Whole);
		EXPECT_NE(std::find(Texts.begin(), Texts.end(), "Line 12 of the note!"), Texts.end()) << "the character went into the line clicked";
		EXPECT_NE(std::find(Texts.begin(), Texts.end(), "Line 13 of the note"), Texts.end());
	}

	TEST_F(ServeRoutes, AnUnchangedPictureIsLeftOutAndKeepsItsNumber)
	{
		FPageClient Page(*Server);
		const FDemoPositions& At = FDemoPositions::Get();
		const FJson Shown = Page.Send(FJson::array());
		const FJson Same = Page.Send(FJson::array());
		EXPECT_EQ(Same["picture"], false) << "the picture did not change, so it is not sent again";
		EXPECT_EQ(Same["frame"], Shown["frame"]);
		EXPECT_EQ(Same["status"]["nodes"], 15);

		const httplib::Result Answer = Page.PostEvents(FJson{{"events", Click(At.SetupNode)}}.dump());
		ASSERT_TRUE(Answer && Answer->status == 200);
		const FJson Selected = ParseFrame(*Answer);
		EXPECT_EQ(Selected["frame"].get<int64_t>(), Shown["frame"].get<int64_t>() + 1);
		EXPECT_GT(Selected["list"].get<int64_t>(), 0) << "the selected node's glow is sent";
		EXPECT_EQ(Selected["svg"], "") << "the chrome did not change, so it is not sent again";
		EXPECT_EQ(Selected["status"]["selection"].size(), 1u);
		// The editor's stages are reported for the browser's developer tools and the latency benchmark.
		EXPECT_NE(Answer->get_header_value("Server-Timing").find("paint;dur="), std::string::npos) << Answer->get_header_value("Server-Timing");

		// Copied text can be longer than a header may be: that frame's JSON leads the body instead.
		const httplib::Result Copied = Page.PostEvents(FJson{{"events", Chord("c", true, false)}}.dump());
		ASSERT_TRUE(Copied && Copied->status == 200);
		EXPECT_FALSE(Copied->has_header("X-Scrivlet-Frame"));
		const FJson CopyFrame = ParseFrame(*Copied);
		EXPECT_NE(CopyFrame["clipboard"].get<std::string>().find("Begin Object"), std::string::npos) << CopyFrame.dump().substr(0, 300);
		EXPECT_EQ(CopyFrame["frame"], Selected["frame"]);
	}

	TEST_F(ServeRoutes, SessionsKeepTheirOwnGraphUndoAndSelection)
	{
		FPageClient First(*Server);
		FPageClient Second(*Server);
		ASSERT_NE(First.Id, Second.Id);
		const FDemoPositions& At = FDemoPositions::Get();

		First.Send(Concat({Click(At.SetupNode), Chord("c", true, true)}));
		EXPECT_EQ(First.LastFrame["status"]["nodes"], 16);
		EXPECT_FALSE(First.LastFrame["status"]["undo"].get<std::string>().empty());

		const FJson Other = Second.Send(FJson::array({PointerEvent("move", At.BranchNode)}));
		EXPECT_EQ(Other["status"]["nodes"], 15);
		EXPECT_TRUE(Other["status"]["selection"].empty());
		EXPECT_EQ(Other["status"]["undo"], "");
		// Undo in the second page has nothing to undo; the first page's box stays.
		Second.Send(Chord("z", true, false));
		EXPECT_EQ(First.Send(FJson::array())["status"]["nodes"], 16);
	}

	struct FMalformedCase
	{
		const char* Label;
		const char* Body;
		const char* Reason;
	};

	const FMalformedCase MalformedEvents[] = {
		{"NotJson", "{\"events\": [", "the body is not JSON"},
		{"NoEventList", "{\"event\": []}", "expected {\"events\": [...]}"},
		{"UnknownType", "{\"events\": [{\"type\": \"teleport\"}]}", "event 0: unknown type \"teleport\""},
		{"PointerWithoutPosition", "{\"events\": [{\"type\": \"move\", \"x\": 3}]}", "event 0: a pointer event needs numbers \"x\" and \"y\""},
		{"PositionFarAway", "{\"events\": [{\"type\": \"move\", \"x\": 1e300, \"y\": 0}]}", "within 100000 pixels"},
		{"ButtonOutOfRange", "{\"events\": [{\"type\": \"down\", \"x\": 1, \"y\": 1, \"button\": 7}]}", "\"button\" must be 0, 1 or 2"},
		{"ModifierNotBoolean", "{\"events\": [{\"type\": \"move\", \"x\": 1, \"y\": 1, \"ctrl\": \"yes\"}]}", "must be true or false"},
		{"KeyWithoutName", "{\"events\": [{\"type\": \"keydown\"}]}", "a key event needs a string \"key\""},
		{"PasteWithoutText", "{\"events\": [{\"type\": \"paste\"}]}", "a paste event needs a string \"text\""},
		{"TextNotAString", "{\"events\": [{\"type\": \"text\", \"text\": 5}]}", "\"text\" must be a string"},
		// A bad event after good ones refuses the whole batch: none of it is applied.
		{"BadAfterGood", "{\"events\": [{\"type\": \"keydown\", \"key\": \"Delete\"}, 5]}", "event 1: not an object"},
	};

	TEST_F(ServeRoutes, MalformedEventsGetTheReasonAndTheSessionGoesOn)
	{
		FPageClient Page(*Server);
		const FDemoPositions& At = FDemoPositions::Get();
		Page.Send(Click(At.SetupNode));
		for (const FMalformedCase& Case : MalformedEvents)
		{
			SCOPED_TRACE(Case.Label);
			const httplib::Result Answer = Page.PostEvents(Case.Body);
			ASSERT_TRUE(Answer);
			EXPECT_EQ(Answer->status, 400);
			const FJson Body = FJson::parse(Answer->body, nullptr, false);
			ASSERT_TRUE(Body.is_object()) << Answer->body;
			EXPECT_NE(Body["error"].get<std::string>().find(Case.Reason), std::string::npos) << Answer->body;
		}
		const FJson After = Page.Send(FJson::array());
		EXPECT_EQ(After["status"]["nodes"], 15);
		EXPECT_EQ(After["status"]["selection"].size(), 1u);
	}

	TEST_F(ServeRoutes, UploadOpensDownloadSavesAndARefusedAssetLosesNothing)
	{
		FPageClient Page(*Server);
		const std::string Original = Page.Download()->body;
		ASSERT_NE(Original.find("Player setup"), std::string::npos);

		// The loader's message with its line comes back; the open graph stays as it was.
		const httplib::Result Refused = Page.Upload("Begin Object Class=/Script/Engine.EdGraph Name=\"G\"\n   NotAProperty\n", "broken.t3d");
		ASSERT_TRUE(Refused);
		EXPECT_EQ(Refused->status, 400);
		EXPECT_NE(Refused->body.find("broken.t3d: line 2"), std::string::npos) << Refused->body;
		EXPECT_EQ(Page.Download()->body, Original);

		// A real clipboard export opens; the name is only a label, never a path.
		const std::string Sample = ReadTextFile(std::string(SCRIVLET_SOURCE_DIR) + "/Tests/Data/Clipboard/sample-03.txt");
		const httplib::Result Opened = Page.Upload(Sample, "..%2F..%2Fsample-03.txt");
		ASSERT_TRUE(Opened);
		ASSERT_EQ(Opened->status, 200) << Opened->body;
		const FJson Frame = ParseFrame(*Opened);
		EXPECT_NE(Frame["svg"].get<std::string>().find("<svg"), std::string::npos);
		EXPECT_EQ(Frame["status"]["asset"], "sample-03.txt");
		const httplib::Result Saved = Page.Download();
		ASSERT_TRUE(Saved);
		EXPECT_EQ(Saved->get_header_value("Content-Disposition"), "attachment; filename=\"sample-03.txt\"");
		EXPECT_EQ(Saved->body.find("Player setup"), std::string::npos);
		EXPECT_NE(Saved->body.find("K2Node_Event"), std::string::npos);

		// Text beyond ASCII reaches the picture as UTF-8, whatever comes before it.
		const std::string Title = "Gr\xC3\xBC\xC3\x9F" "e \xE2\x9C\x93 \xF0\x9F\x93\x9D";
		const httplib::Result Noted = Page.Upload("Begin Object Class=/Script/Engine.EdGraph Name=\"G\"\n"
			"   Begin Object Class=/Script/Scrivlet.EdGraphNode_CommentNote Name=\"EdGraphNode_CommentNote_0\"\n"
			"      NodePosX=0\n      NodePosY=0\n      NodeWidth=400\n      NodeHeight=200\n"
			"      NodeComment=\"" + Title + "\"\n   End Object\nEnd Object\n", "noted.t3d");
		ASSERT_TRUE(Noted);
		ASSERT_EQ(Noted->status, 200) << Noted->body;
		const std::vector<std::string> Texts = WholeFrameTexts(*Noted);
		EXPECT_NE(std::find(Texts.begin(), Texts.end(), Title), Texts.end());
	}

	TEST_F(ServeRoutes, RefusesRequestsNotAddressedToItsOwnAddress)
	{
		FPageClient Page(*Server);
		const std::string Port = std::to_string(Server->GetPort());
		struct FHeaderCase
		{
			const char* Label;
			httplib::Headers Headers;
			int Status;
		};
		const FHeaderCase Cases[] = {
			{"OwnOrigin", {{"Origin", "http://127.0.0.1:" + Port}}, 200},
			{"LocalhostName", {{"Host", "localhost:" + Port}, {"Origin", "http://localhost:" + Port}}, 200},
			{"ForeignOrigin", {{"Origin", "http://evil.example"}}, 403},
			{"OriginOnAnotherPort", {{"Origin", "http://127.0.0.1:1"}}, 403},
			{"HttpsOrigin", {{"Origin", "https://127.0.0.1:" + Port}}, 403},
			{"NullOrigin", {{"Origin", "null"}}, 403},
			{"RebindingHost", {{"Host", "attacker.example:" + Port}}, 403},
			{"HostWithoutPort", {{"Host", "127.0.0.1"}}, 403},
		};
		for (const FHeaderCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Label);
			httplib::Client Client = Server->MakeClient();
			const httplib::Result Answer = Client.Post(("/api/sessions/" + Page.Id + "/events").c_str(), Case.Headers, "{\"events\": []}", "application/json");
			ASSERT_TRUE(Answer);
			EXPECT_EQ(Answer->status, Case.Status) << Answer->body;
		}
	}

	TEST_F(ServeRoutes, UnknownAndClosedSessionsAreNotFound)
	{
		FPageClient Page(*Server);
		const httplib::Result Ping = Page.Client.Post(("/api/sessions/" + Page.Id + "/ping").c_str(), Page.Headers, std::string(), "text/plain");
		ASSERT_TRUE(Ping);
		EXPECT_EQ(Ping->status, 204);
		const httplib::Result Closed = Page.Client.Post(("/api/sessions/" + Page.Id + "/close").c_str(), Page.Headers, std::string(), "text/plain");
		ASSERT_TRUE(Closed);
		EXPECT_EQ(Closed->status, 204);
		const httplib::Result After = Page.PostEvents("{\"events\": []}");
		ASSERT_TRUE(After);
		EXPECT_EQ(After->status, 404);
	}

	TEST(ServeLimits, RefusesBodiesAboveTheLimitAndPagesAboveTheCap)
	{
		FServeOptions Options = DemoOptions();
		Options.MaxBodyBytes = 64 * 1024;
		Options.MaxSessions = 2;
		FRunningServer Server(Options);
		FPageClient First(Server);
		FPageClient Second(Server);
		const httplib::Result Third = First.Client.Post("/api/sessions", First.Headers, std::string(), "application/json");
		ASSERT_TRUE(Third);
		EXPECT_EQ(Third->status, 503);
		EXPECT_EQ(Server.Get().GetSessionCount(), 2);

		const httplib::Result TooLarge = First.Upload(std::string(65 * 1024, 'x'), "big.t3d");
		ASSERT_TRUE(TooLarge);
		EXPECT_EQ(TooLarge->status, 413);
		// The session is still there after the refusal.
		EXPECT_EQ(First.Send(FJson::array())["status"]["nodes"], 15);
	}

	TEST(ServeLimits, SessionEndsWhenItsPageIsGoneForTheTimeout)
	{
		// The test moves the session clock and ends expired sessions itself, so nothing waits.
		const auto Clock = std::make_shared<std::atomic<double>>(1000.0);
		FServeOptions Options = DemoOptions();
		Options.SessionTimeoutSeconds = 30.0;
		Options.SessionClock = [Clock]() { return Clock->load(); };
		Options.bEndExpiredSessionsWhileRunning = false;
		FRunningServer Server(Options);
		FPageClient Gone(Server);
		FPageClient Pinging(Server);
		ASSERT_EQ(Server.Get().GetSessionCount(), 2);

		const auto Ping = [&Pinging]()
		{
			const httplib::Result Answer = Pinging.Client.Post(("/api/sessions/" + Pinging.Id + "/ping").c_str(), Pinging.Headers, std::string(), "application/json");
			ASSERT_TRUE(Answer);
			EXPECT_EQ(Answer->status, 204);
		};
		Clock->store(1020.0);
		Ping();
		Clock->store(1029.0);
		Server.Get().EndExpiredSessions();
		EXPECT_EQ(Server.Get().GetSessionCount(), 2) << "no page has been gone for the timeout yet";

		Clock->store(1031.0);
		Server.Get().EndExpiredSessions();
		EXPECT_EQ(Server.Get().GetSessionCount(), 1) << "the page that sent nothing for 31 s loses its editor";
		const httplib::Result AfterGone = Gone.PostEvents("{\"events\": []}");
		ASSERT_TRUE(AfterGone);
		EXPECT_EQ(AfterGone->status, 404);
		// The page that pinged at 1020 s still works, and its events count as being heard from.
		Clock->store(1045.0);
		EXPECT_EQ(Pinging.Send(FJson::array())["status"]["nodes"], 15);

		Clock->store(1074.0);
		Server.Get().EndExpiredSessions();
		EXPECT_EQ(Server.Get().GetSessionCount(), 1);
		Clock->store(1076.0);
		Server.Get().EndExpiredSessions();
		EXPECT_EQ(Server.Get().GetSessionCount(), 0);
		const httplib::Result AfterPinging = Pinging.PostEvents("{\"events\": []}");
		ASSERT_TRUE(AfterPinging);
		EXPECT_EQ(AfterPinging->status, 404);
	}
}
