// Copyright 2026 Scrivlet. All Rights Reserved.

// What the server tests share: a running server, a page's session through the routes, and frames parsed.

#pragma once

#include "Containers/StringConv.h"
#include "EditorSession.h"
#include "Serve/FrameDrawList.h"
#include "Serve/ServeServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <unistd.h>
#include <vector>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

namespace ServeTestSupport
{
	using FJson = nlohmann::json;

	inline std::string ReadTextFile(const std::string& Path)
	{
		std::ifstream Stream(Path, std::ios::binary);
		std::stringstream Text;
		Text << Stream.rdbuf();
		return Text.str();
	}

	inline const std::string DemoAssetPath = std::string(SCRIVLET_SOURCE_DIR) + "/Host/Content/PlayerCharacter.t3d";

	/** A `serve` server on a free loopback port, serving on a thread of its own. */
	class FRunningServer
	{
	public:
		explicit FRunningServer(FServeOptions Options)
		{
			// The page editors keep unsaved graphs under the state folder they inherit: a test's own.
			::setenv("XDG_STATE_HOME", (std::filesystem::temp_directory_path().string() + "/scrivlet-serve-tests-" + std::to_string(::getpid())).c_str(), 1);
			Options.Host = "127.0.0.1";
			Options.Port = 0;
			Options.WorkerProgram = SCRIVLET_PROGRAM;
			Server = std::make_unique<FServeServer>(Options);
			FString Error;
			bBound = Server->Bind(Error);
			EXPECT_TRUE(bBound) << FStringToUtf8(Error);
			if (bBound)
			{
				Thread = std::thread([this]() { Server->Run(); });
			}
		}

		~FRunningServer()
		{
			Server->Stop();
			if (Thread.joinable())
			{
				Thread.join();
			}
		}

		int GetPort() const
		{
			return Server->GetPort();
		}

		/** A client that names the server by its own address, as the page does. */
		httplib::Client MakeClient() const
		{
			httplib::Client Client("127.0.0.1", GetPort());
			Client.set_read_timeout(std::chrono::seconds(60));
			return Client;
		}

		std::string GetOrigin() const
		{
			return "http://127.0.0.1:" + std::to_string(GetPort());
		}

		FServeServer& Get()
		{
			return *Server;
		}

	private:
		std::unique_ptr<FServeServer> Server;
		std::thread Thread;
		bool bBound = false;
	};

	inline FServeOptions DemoOptions()
	{
		FServeOptions Options;
		Options.AssetText = ReadTextFile(DemoAssetPath);
		Options.AssetName = "PlayerCharacter.t3d";
		return Options;
	}

	/** Picture positions of graph points in a fresh editor of the demo asset (the host lays out deterministically). */
	struct FDemoPositions
	{
		FJson SetupNode;
		FJson BranchNode;

		static const FDemoPositions& Get()
		{
			static const FDemoPositions Positions = []()
			{
				FDemoPositions Result;
				FEditorSession Session;
				FString Error;
				EXPECT_TRUE(Session.Start(FEditorSessionOptions(), Error) && Session.OpenAsset(Utf8ToFString(std::string_view(DemoAssetPath)), Error)) << FStringToUtf8(Error);
				const auto ToPicture = [&](float X, float Y)
				{
					const FVector2f Window = Session.GraphToAbsolute(FVector2f(X, Y));
					return FJson{{"x", Window.X}, {"y", Window.Y + FEditorSession::GetToolbarHeight()}};
				};
				// Two ordinary nodes of the demo graph (as the hotkey script selects them).
				Result.SetupNode = ToPicture(1310.0f, 12.0f);
				Result.BranchNode = ToPicture(1310.0f, 212.0f);
				return Result;
			}();
			return Positions;
		}
	};

	inline FJson PointerEvent(const char* Type, const FJson& At, FJson Extra = FJson::object())
	{
		FJson Event = Extra;
		Event["type"] = Type;
		Event["x"] = At["x"];
		Event["y"] = At["y"];
		if (!Event.contains("button") && std::string(Type) != "move")
		{
			Event["button"] = 0;
		}
		return Event;
	}

	/** Press and release at a point, as a click in the page sends them. */
	inline FJson Click(const FJson& At, bool bCtrl = false)
	{
		const FJson Mods = {{"ctrl", bCtrl}};
		return FJson::array({PointerEvent("move", At, Mods), PointerEvent("down", At, Mods), PointerEvent("up", At, Mods)});
	}

	inline FJson Chord(const char* Key, bool bCtrl, bool bAlt)
	{
		const FJson Mods = {{"ctrl", bCtrl}, {"alt", bAlt}};
		FJson Down = Mods;
		Down["type"] = "keydown";
		Down["key"] = Key;
		FJson Up = Mods;
		Up["type"] = "keyup";
		Up["key"] = Key;
		return FJson::array({Down, Up});
	}

	inline FJson Concat(std::initializer_list<FJson> Parts)
	{
		FJson All = FJson::array();
		for (const FJson& Part : Parts)
		{
			for (const FJson& Event : Part)
			{
				All.push_back(Event);
			}
		}
		return All;
	}

	/** The picture of a frame answer: the body after its JSON line, if the JSON is not in the header. */
	inline std::string PictureOf(const httplib::Response& Answer)
	{
		if (Answer.has_header("X-Scrivlet-Frame"))
		{
			return Answer.body;
		}
		const size_t LineEnd = Answer.body.find('\n');
		return LineEnd == std::string::npos ? std::string() : Answer.body.substr(LineEnd + 1);
	}

	/**
	 * A frame answer as one JSON object: its JSON (the X-Scrivlet-Frame header, or the body's first
	 * line), whether it holds a new picture ("picture"), the draw list's size in bytes ("list", 0
	 * when it is the one sent before) and the chrome's SVG ("svg", empty when unchanged).
	 */
	inline FJson ParseFrame(const httplib::Response& Answer)
	{
		const bool bInHeader = Answer.has_header("X-Scrivlet-Frame");
		const size_t LineEnd = bInHeader ? 0 : Answer.body.find('\n');
		EXPECT_TRUE(bInHeader || LineEnd != std::string::npos) << Answer.body.substr(0, 200);
		FJson Frame = FJson::parse(bInHeader ? Answer.get_header_value("X-Scrivlet-Frame") : Answer.body.substr(0, LineEnd), nullptr, false);
		EXPECT_TRUE(Frame.is_object()) << Answer.body.substr(0, 200);
		if (!Frame.is_object())
		{
			return FJson::object();
		}
		const std::string Picture = PictureOf(Answer);
		Frame["picture"] = !Picture.empty();
		Frame["list"] = 0;
		Frame["svg"] = std::string();
		if (Picture.size() >= 4)
		{
			const size_t Length = size_t(uint8_t(Picture[0])) | size_t(uint8_t(Picture[1])) << 8 | size_t(uint8_t(Picture[2])) << 16 | size_t(uint8_t(Picture[3])) << 24;
			EXPECT_LE(4 + Length, Picture.size());
			Frame["list"] = Length;
			Frame["svg"] = Picture.size() >= 4 + Length ? Picture.substr(4 + Length) : std::string();
		}
		return Frame;
	}

	/** The shapes of a whole frame answer's draw list, in paint order. */
	inline std::vector<FDecodedDrawItem> WholeFrameItems(const httplib::Response& Answer)
	{
		const std::string Picture = PictureOf(Answer);
		if (Picture.size() < 4)
		{
			ADD_FAILURE() << "no picture";
			return {};
		}
		const size_t Length = size_t(uint8_t(Picture[0])) | size_t(uint8_t(Picture[1])) << 8 | size_t(uint8_t(Picture[2])) << 16 | size_t(uint8_t(Picture[3])) << 24;
		FFrameDrawListDecoder Decoder;
		FString Error;
		EXPECT_TRUE(Decoder.Apply(Picture.substr(4, Length), Error)) << FStringToUtf8(Error);
		return Decoder.GetItems();
	}

	/** The texts a whole frame answer's draw list shows, as UTF-8, in paint order. */
	inline std::vector<std::string> WholeFrameTexts(const httplib::Response& Answer)
	{
		std::vector<std::string> Texts;
		for (const FDecodedDrawItem& Item : WholeFrameItems(Answer))
		{
			if (!Item.Text.empty())
			{
				Texts.push_back(Item.Text);
			}
		}
		return Texts;
	}

	/** A page's session through the routes. */
	class FPageClient
	{
	public:
		explicit FPageClient(const FRunningServer& Server)
			: Client(Server.MakeClient())
			, Headers{{"Origin", Server.GetOrigin()}}
		{
			const httplib::Result Created = Client.Post("/api/sessions", Headers, std::string(), "application/json");
			EXPECT_TRUE(Created && Created->status == 201) << (Created ? Created->body : "no answer");
			if (Created && Created->status == 201)
			{
				LastFrame = ParseFrame(*Created);
				Id = LastFrame["session"].get<std::string>();
			}
		}

		httplib::Result PostEvents(const std::string& Body)
		{
			return Client.Post(("/api/sessions/" + Id + "/events").c_str(), Headers, Body, "application/json");
		}

		/** Sends events; the frame that answers them (checked to be a 200). */
		FJson Send(const FJson& Events)
		{
			const httplib::Result Answer = PostEvents(FJson{{"events", Events}}.dump());
			EXPECT_TRUE(Answer && Answer->status == 200) << (Answer ? Answer->body : "no answer");
			LastFrame = Answer && Answer->status == 200 ? ParseFrame(*Answer) : FJson::object();
			return LastFrame;
		}

		httplib::Result Upload(const std::string& Text, const std::string& Name)
		{
			return Client.Post(("/api/sessions/" + Id + "/asset?name=" + Name).c_str(), Headers, Text, "text/plain");
		}

		httplib::Result Download()
		{
			return Client.Get(("/api/sessions/" + Id + "/asset").c_str());
		}

		httplib::Client Client;
		httplib::Headers Headers;
		std::string Id;
		FJson LastFrame;
	};

	/** The editor processes this test program started (each page's, in the order of their process ids). */
	inline std::vector<pid_t> ChildProcesses()
	{
		std::set<pid_t> Children;
		for (const std::filesystem::directory_entry& Task : std::filesystem::directory_iterator("/proc/self/task"))
		{
			std::ifstream Stream(Task.path() / "children");
			pid_t Child = 0;
			while (Stream >> Child)
			{
				Children.insert(Child);
			}
		}
		return std::vector<pid_t>(Children.begin(), Children.end());
	}

	/** The recovery folder the servers of this test program use: a folder of its own, not the user's. */
	inline std::string RecoveryFolder()
	{
		return std::filesystem::temp_directory_path().string() + "/scrivlet-serve-tests-" + std::to_string(::getpid()) + "/scrivlet/recovery";
	}
}
