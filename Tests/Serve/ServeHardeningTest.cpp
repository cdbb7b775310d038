// Copyright 2026 Scrivlet. All Rights Reserved.

// Clients that misbehave, by accident or on purpose: bodies sent in chunks, connections that send a
// byte now and then, too many connections, requests piling up behind a busy editor.

#include "ServeTestSupport.h"

#include <arpa/inet.h>
#include <csignal>
#include <filesystem>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <set>
#include <vector>

namespace
{
	using namespace ServeTestSupport;

	/** A plain TCP connection to the server, for requests no HTTP client would send. */
	class FRawConnection
	{
	public:
		explicit FRawConnection(int Port)
		{
			Socket = ::socket(AF_INET, SOCK_STREAM, 0);
			sockaddr_in Address = {};
			Address.sin_family = AF_INET;
			Address.sin_port = htons(uint16_t(Port));
			::inet_pton(AF_INET, "127.0.0.1", &Address.sin_addr);
			bConnected = ::connect(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) == 0;
		}

		~FRawConnection()
		{
			::close(Socket);
		}

		bool Send(const std::string& Text)
		{
			return ::send(Socket, Text.data(), Text.size(), MSG_NOSIGNAL) == ssize_t(Text.size());
		}

		/** What the server sends until it closes the connection or Milliseconds pass without data. */
		std::string Read(int Milliseconds)
		{
			std::string Text;
			char Buffer[4096];
			pollfd Poll = {Socket, POLLIN, 0};
			while (::poll(&Poll, 1, Milliseconds) > 0)
			{
				const ssize_t Got = ::recv(Socket, Buffer, sizeof(Buffer), 0);
				if (Got <= 0)
				{
					bClosed = true;
					break;
				}
				Text.append(Buffer, size_t(Got));
			}
			return Text;
		}

		/** Whether the server has closed its side (or answered) by now, without waiting. */
		bool HasEnded()
		{
			Read(0);
			return bClosed;
		}

		bool bConnected = false;
		bool bClosed = false;

	private:
		int Socket = -1;
	};

	std::string Hex(size_t Value)
	{
		char Text[32];
		std::snprintf(Text, sizeof(Text), "%zx", Value);
		return Text;
	}

	TEST(ServeHardening, ChunkedBodiesAreReadOnlyUpToTheLimit)
	{
		FServeOptions Options = DemoOptions();
		Options.MaxBodyBytes = 64 * 1024;
		FRunningServer Server(Options);
		FPageClient Page(Server);
		const std::string Head = "POST /api/sessions/" + Page.Id + "/events HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(Server.GetPort())
			+ "\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";

		// Within the limit, a chunked body is an ordinary request.
		{
			FRawConnection Connection(Server.GetPort());
			const std::string Body = "{\"events\": []}";
			ASSERT_TRUE(Connection.Send(Head + Hex(Body.size()) + "\r\n" + Body + "\r\n0\r\n\r\n"));
			EXPECT_EQ(Connection.Read(5000).rfind("HTTP/1.1 200", 0), 0u);
		}
		// Beyond it, the answer comes as soon as the limit is passed, before the body's end is sent.
		{
			FRawConnection Connection(Server.GetPort());
			ASSERT_TRUE(Connection.Send(Head));
			const std::string Chunk(16 * 1024, ' ');
			for (int Index = 0; Index < 5; ++Index)
			{
				Connection.Send(Hex(Chunk.size()) + "\r\n" + Chunk + "\r\n");
			}
			const std::string Answer = Connection.Read(2000);
			EXPECT_EQ(Answer.rfind("HTTP/1.1 413", 0), 0u) << Answer.substr(0, 200);
			EXPECT_NE(Answer.find("65536 bytes"), std::string::npos) << Answer;
		}
		// A body for a route that takes none is not read at all.
		for (const char* Route : {"POST /nowhere", "PUT /api/sessions", "DELETE /"})
		{
			SCOPED_TRACE(Route);
			FRawConnection Connection(Server.GetPort());
			ASSERT_TRUE(Connection.Send(std::string(Route) + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(Server.GetPort()) + "\r\nTransfer-Encoding: chunked\r\n\r\n4000\r\n"));
			EXPECT_EQ(Connection.Read(2000).rfind("HTTP/1.1 404", 0), 0u);
		}
		EXPECT_EQ(Page.Send(FJson::array())["status"]["nodes"], 15);
	}

	TEST(ServeHardening, SlowClientsAreCutOffAndExtraConnectionsRefused)
	{
		FServeOptions Options = DemoOptions();
		Options.MaxConnectionsPerClient = 4;
		Options.RequestReadSeconds = 1.0;
		FRunningServer Server(Options);
		std::vector<std::unique_ptr<FRawConnection>> Slow;
		for (int Index = 0; Index < 4; ++Index)
		{
			Slow.push_back(std::make_unique<FRawConnection>(Server.GetPort()));
			ASSERT_TRUE(Slow.back()->bConnected);
			Slow.back()->Send("G");
		}
		// Waits until the server took all four (it counts them as it starts serving each).
		std::this_thread::sleep_for(std::chrono::milliseconds(200));

		// One more connection from the same address is answered at once, with nothing read.
		FRawConnection Extra(Server.GetPort());
		EXPECT_EQ(Extra.Read(2000).rfind("HTTP/1.1 503", 0), 0u);

		// A byte every 300 ms keeps no request alive past its deadline, though each read is well within the read timeout.
		bool bAllEnded = false;
		for (int Round = 0; Round < 15 && !bAllEnded; ++Round)
		{
			std::this_thread::sleep_for(std::chrono::milliseconds(300));
			bAllEnded = true;
			for (const std::unique_ptr<FRawConnection>& Connection : Slow)
			{
				if (!Connection->HasEnded())
				{
					Connection->Send("E");
					bAllEnded = false;
				}
			}
		}
		EXPECT_TRUE(bAllEnded) << "the server still reads requests that started seconds ago";
		httplib::Client Client = Server.MakeClient();
		const httplib::Result Page = Client.Get("/");
		ASSERT_TRUE(Page);
		EXPECT_EQ(Page->status, 200);
	}

	TEST(ServeHardening, RequestsBehindABusyEditorGet503InsteadOfWaiting)
	{
		FServeOptions Options = DemoOptions();
		Options.MaxQueuedPerSession = 2;
		Options.SessionWaitSeconds = 0.5;
		FRunningServer Server(Options);
		FPageClient Page(Server);
		const std::vector<pid_t> Editors = ChildProcesses();
		ASSERT_EQ(Editors.size(), 1u);

		// The editor stops answering (as one busy with a long request does).
		::kill(Editors[0], SIGSTOP);
		const auto Post = [&]()
		{
			httplib::Client Client = Server.MakeClient();
			const httplib::Result Answer = Client.Post(("/api/sessions/" + Page.Id + "/events").c_str(), Page.Headers, "{\"events\": []}", "application/json");
			return Answer ? Answer->status : -1;
		};
		// Each request is sent once the server holds the one before it, however slow the machine.
		const auto WaitForPending = [&](int32 Count)
		{
			for (int Attempt = 0; Attempt < 500 && Server.Get().GetPendingRequestCount() < Count; ++Attempt)
			{
				std::this_thread::sleep_for(std::chrono::milliseconds(10));
			}
			return Server.Get().GetPendingRequestCount();
		};
		std::future<int> Running = std::async(std::launch::async, Post);
		ASSERT_EQ(WaitForPending(1), 1);
		std::future<int> Waiting = std::async(std::launch::async, Post);
		ASSERT_EQ(WaitForPending(2), 2);
		// A third request finds the session's queue full.
		EXPECT_EQ(Post(), 503);
		// The waiting one gives up after the wait.
		EXPECT_EQ(Waiting.get(), 503);
		::kill(Editors[0], SIGCONT);
		EXPECT_EQ(Running.get(), 200);
		EXPECT_EQ(Page.Send(FJson::array())["status"]["nodes"], 15);
	}

	TEST(ServeHardening, AnEditorBusyForLongerThanTheTimeoutIsNotSwept)
	{
		FServeOptions Options = DemoOptions();
		Options.SessionTimeoutSeconds = 0.2;
		FRunningServer Server(Options);
		FPageClient Page(Server);
		const std::vector<pid_t> Editors = ChildProcesses();
		ASSERT_EQ(Editors.size(), 1u);
		::kill(Editors[0], SIGSTOP);
		std::future<FJson> Answer = std::async(std::launch::async, [&]() { return Page.Send(FJson::array()); });
		// Several sweeps run meanwhile, each reading the session's state as the request writes it.
		std::this_thread::sleep_for(std::chrono::milliseconds(800));
		EXPECT_EQ(Server.Get().GetSessionCount(), 1);
		::kill(Editors[0], SIGCONT);
		EXPECT_EQ(Answer.get()["status"]["nodes"], 15);
	}

	/** Runs `scrivlet ARGUMENTS` with both outputs on one pipe until Until is in them (or 20 s pass), then ends it. */
	std::string RunUntil(std::vector<std::string> Arguments, const std::string& Until)
	{
		int Pipe[2];
		if (::pipe(Pipe) != 0)
		{
			return std::string();
		}
		const pid_t Child = ::fork();
		if (Child == 0)
		{
			::dup2(Pipe[1], STDOUT_FILENO);
			::dup2(Pipe[1], STDERR_FILENO);
			::close(Pipe[0]);
			std::string Program = SCRIVLET_PROGRAM;
			std::vector<char*> Argv = {Program.data()};
			for (std::string& Argument : Arguments)
			{
				Argv.push_back(Argument.data());
			}
			Argv.push_back(nullptr);
			::execv(Program.c_str(), Argv.data());
			::_exit(127);
		}
		::close(Pipe[1]);
		std::string Output;
		char Buffer[1024];
		pollfd Poll = {Pipe[0], POLLIN, 0};
		const auto Until20s = std::chrono::steady_clock::now() + std::chrono::seconds(20);
		while (Output.find(Until) == std::string::npos && std::chrono::steady_clock::now() < Until20s && ::poll(&Poll, 1, 1000) >= 0)
		{
			if (Poll.revents == 0)
			{
				continue;
			}
			const ssize_t Got = ::read(Pipe[0], Buffer, sizeof(Buffer));
			if (Got <= 0)
			{
				break;
			}
			Output.append(Buffer, size_t(Got));
		}
		::kill(Child, SIGTERM);
		::waitpid(Child, nullptr, 0);
		::close(Pipe[0]);
		return Output;
	}

	TEST(ServeHardening, ListeningOnEveryAddressSaysSoAndWarns)
	{
		const std::string Output = RunUntil({"serve", "--host", "0.0.0.0", "--port", "0"}, "over the network");
		EXPECT_NE(Output.find("Serving the editor at http://127.0.0.1:"), std::string::npos) << Output;
		EXPECT_NE(Output.find("Listening on 0.0.0.0 port "), std::string::npos) << Output;
		EXPECT_NE(Output.find("warning: listening on 0.0.0.0, beyond this machine"), std::string::npos) << Output;
		// The loopback address alone says nothing more.
		const std::string Local = RunUntil({"serve", "--port", "0"}, "Ctrl+C stops it");
		EXPECT_NE(Local.find("Serving the editor at http://127.0.0.1:"), std::string::npos) << Local;
		EXPECT_EQ(Local.find("warning"), std::string::npos) << Local;
	}
}
