// Copyright 2026 Scrivlet. All Rights Reserved.

// Nothing a page did is lost: a reloaded page resumes its editor, an editor that ends or is killed
// leaves its unsaved graph in a recovery file, and another page lists and opens it.

#include "ServeTestSupport.h"

#include <algorithm>
#include <csignal>
#include <filesystem>

namespace
{
	using namespace ServeTestSupport;

	/** The files in the recovery folder now. */
	std::vector<std::string> RecoveryFiles()
	{
		std::vector<std::string> Files;
		std::error_code Error;
		for (const std::filesystem::directory_entry& Entry : std::filesystem::directory_iterator(RecoveryFolder(), Error))
		{
			Files.push_back(Entry.path().filename().string());
		}
		std::sort(Files.begin(), Files.end());
		return Files;
	}

	/** Waits (for the editor's few seconds, not a measurement) until the folder holds Count files. */
	bool WaitForRecoveryFiles(size_t Count)
	{
		for (int Attempt = 0; Attempt < 100; ++Attempt)
		{
			if (RecoveryFiles().size() == Count)
			{
				return true;
			}
			std::this_thread::sleep_for(std::chrono::milliseconds(100));
		}
		return false;
	}

	FJson Recoverable(FPageClient& Page)
	{
		const httplib::Result Answer = Page.Client.Get("/api/recovery");
		EXPECT_TRUE(Answer && Answer->status == 200);
		return Answer ? FJson::parse(Answer->body, nullptr, false)["graphs"] : FJson::array();
	}

	class ServeRecovery : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			std::filesystem::remove_all(RecoveryFolder());
		}
	};

	TEST_F(ServeRecovery, AReloadedPageResumesItsEditorWithEverythingInIt)
	{
		FRunningServer Server(DemoOptions());
		FPageClient Page(Server);
		const FDemoPositions& At = FDemoPositions::Get();
		Page.Send(Concat({Click(At.SetupNode), Chord("c", true, true)}));
		ASSERT_EQ(Page.LastFrame["status"]["nodes"], 16);
		EXPECT_EQ(Page.LastFrame["status"]["unsaved"], true);

		// The page comes back under the same id: the whole picture, the box and its history.
		const httplib::Result Resumed = Page.Client.Post(("/api/sessions/" + Page.Id + "/frame").c_str(), Page.Headers, std::string(), "text/plain");
		ASSERT_TRUE(Resumed && Resumed->status == 200);
		const FJson Frame = ParseFrame(*Resumed);
		EXPECT_EQ(Frame["status"]["nodes"], 16);
		EXPECT_NE(Frame["status"]["undo"], "");
		EXPECT_NE(Frame["svg"].get<std::string>().find("<svg"), std::string::npos);

		// A download saves it: nothing is unsaved, and no recovery file is kept.
		ASSERT_TRUE(Page.Download());
		EXPECT_EQ(Page.Send(FJson::array())["status"]["unsaved"], false);
		EXPECT_TRUE(WaitForRecoveryFiles(0));
	}

	TEST_F(ServeRecovery, AKilledOrEndedEditorLeavesItsUnsavedGraphForAnotherPage)
	{
		FRunningServer Server(DemoOptions());
		FPageClient Page(Server);
		const std::vector<pid_t> Editors = ChildProcesses();
		ASSERT_EQ(Editors.size(), 1u);
		const FDemoPositions& At = FDemoPositions::Get();
		Page.Send(Concat({Click(At.SetupNode), Chord("c", true, true)}));
		ASSERT_EQ(Page.LastFrame["status"]["nodes"], 16);

		// Within a few seconds of the edit the graph is on disk, but not listed while its editor runs.
		ASSERT_TRUE(WaitForRecoveryFiles(1));
		const std::string Kept = RecoveryFiles()[0];
		EXPECT_NE(Kept.find("-PlayerCharacter.t3d"), std::string::npos) << Kept;
		EXPECT_TRUE(Recoverable(Page).empty());

		// The editor is killed: the file stays, and is listed.
		::kill(Editors[0], SIGKILL);
		for (int Attempt = 0; Attempt < 50 && !Recoverable(Page).size(); ++Attempt)
		{
			std::this_thread::sleep_for(std::chrono::milliseconds(100));
		}
		const FJson Listed = Recoverable(Page);
		ASSERT_EQ(Listed.size(), 1u) << Listed.dump();
		EXPECT_EQ(Listed[0]["file"], Kept);
		EXPECT_EQ(Listed[0]["name"], "PlayerCharacter.t3d");

		// Another page opens it: the box is there, unsaved, under the graph's own name; its file moves to the new editor.
		FPageClient Other(Server);
		for (const char* Refused : {"../../etc/passwd", "20270101T000000Z-1-missing.t3d"})
		{
			const httplib::Result Answer = Other.Client.Post(("/api/sessions/" + Other.Id + "/recover?file=" + httplib::detail::encode_query_param(Refused)).c_str(), Other.Headers, std::string(), "text/plain");
			ASSERT_TRUE(Answer);
			EXPECT_EQ(Answer->status, 404) << Refused;
		}
		const httplib::Result Opened = Other.Client.Post(("/api/sessions/" + Other.Id + "/recover?file=" + Kept).c_str(), Other.Headers, std::string(), "text/plain");
		ASSERT_TRUE(Opened);
		ASSERT_EQ(Opened->status, 200) << Opened->body;
		const FJson Frame = ParseFrame(*Opened);
		EXPECT_EQ(Frame["status"]["nodes"], 16);
		EXPECT_EQ(Frame["status"]["unsaved"], true);
		EXPECT_EQ(Frame["status"]["asset"], "PlayerCharacter.t3d");
		EXPECT_TRUE(Recoverable(Other).empty());
		const std::vector<std::string> Now = RecoveryFiles();
		ASSERT_EQ(Now.size(), 1u);
		EXPECT_NE(Now[0], Kept);

		// Its page closes: the editor ends (its process may take a moment to go) and its graph is listed again.
		Other.Client.Post(("/api/sessions/" + Other.Id + "/close").c_str(), Other.Headers, std::string(), "text/plain");
		for (int Attempt = 0; Attempt < 50 && Recoverable(Page).empty(); ++Attempt)
		{
			std::this_thread::sleep_for(std::chrono::milliseconds(100));
		}
		ASSERT_EQ(Recoverable(Page).size(), 1u);
		EXPECT_EQ(Recoverable(Page)[0]["file"], Now[0]);
	}

	TEST_F(ServeRecovery, AtTheCapTheEditorOfAPageLongGoneMakesRoom)
	{
		FServeOptions Options = DemoOptions();
		Options.MaxSessions = 1;
		Options.PageGoneSeconds = 0.3;
		FRunningServer Server(Options);
		FPageClient Gone(Server);
		const FDemoPositions& At = FDemoPositions::Get();
		Gone.Send(Concat({Click(At.SetupNode), Chord("c", true, true)}));
		std::this_thread::sleep_for(std::chrono::milliseconds(500));
		FPageClient Next(Server);
		ASSERT_FALSE(Next.Id.empty());
		EXPECT_EQ(Server.Get().GetSessionCount(), 1);
		// The page that made room lost nothing: its graph waits in the list.
		ASSERT_EQ(Recoverable(Next).size(), 1u);

		// A page that says it left makes room at once; until then it could come back.
		Options.PageGoneSeconds = 600.0;
		FRunningServer Patient(Options);
		FPageClient Leaving(Patient);
		const httplib::Result Refused = Leaving.Client.Post("/api/sessions", Leaving.Headers, std::string(), "application/json");
		ASSERT_TRUE(Refused);
		EXPECT_EQ(Refused->status, 503);
		const httplib::Result Left = Leaving.Client.Post(("/api/sessions/" + Leaving.Id + "/leave").c_str(), Leaving.Headers, std::string(), "text/plain");
		ASSERT_TRUE(Left);
		EXPECT_EQ(Left->status, 204);
		FPageClient Arriving(Patient);
		EXPECT_FALSE(Arriving.Id.empty());
	}
}
