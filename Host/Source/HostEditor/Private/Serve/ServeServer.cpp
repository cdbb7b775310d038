// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Serve/ServeServer.h"

#include "Containers/StringConv.h"
#include "Serve/RecoveryFiles.h"
#include "Serve/SessionWorker.h"
#include "Serve/WebFiles.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <ifaddrs.h>
#include <limits>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <regex>
#include <spawn.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace ServeServerPrivate
{
	using FClock = std::chrono::steady_clock;

	std::string ErrorJson(const std::string& Message)
	{
		return nlohmann::json{{"error", Message}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
	}

	void SendError(httplib::Response& Response, int Status, const std::string& Message)
	{
		Response.status = Status;
		Response.set_content(ErrorJson(Message), "application/json");
	}

	/** One page's editor: a `serve-session` process and the pipes to it. */
	class FSessionProcess
	{
	public:
		~FSessionProcess()
		{
			End();
		}

		bool Spawn(const std::string& Program, std::string& OutError)
		{
			int ToChild[2];
			int FromChild[2];
			// Close-on-exec, so no other editor process holds this one's pipes open.
			if (::pipe2(ToChild, O_CLOEXEC) != 0 || ::pipe2(FromChild, O_CLOEXEC) != 0)
			{
				OutError = "cannot make pipes for the editor process";
				return false;
			}
			posix_spawn_file_actions_t Actions;
			posix_spawn_file_actions_init(&Actions);
			posix_spawn_file_actions_adddup2(&Actions, ToChild[0], STDIN_FILENO);
			posix_spawn_file_actions_adddup2(&Actions, FromChild[1], STDOUT_FILENO);
			posix_spawn_file_actions_addclose(&Actions, ToChild[1]);
			posix_spawn_file_actions_addclose(&Actions, FromChild[0]);
			std::string Argument0 = Program;
			std::string Argument1 = "serve-session";
			char* Arguments[] = {Argument0.data(), Argument1.data(), nullptr};
			const int Result = posix_spawn(&Pid, Program.c_str(), &Actions, nullptr, Arguments, environ);
			posix_spawn_file_actions_destroy(&Actions);
			::close(ToChild[0]);
			::close(FromChild[1]);
			if (Result != 0)
			{
				::close(ToChild[1]);
				::close(FromChild[0]);
				Pid = -1;
				OutError = "cannot start the editor process " + Program;
				return false;
			}
			ToWorker = ToChild[1];
			FromWorker = FromChild[0];
			// Room for a large frame in one write (the system may grant less; the default works too).
			::fcntl(FromWorker, F_SETPIPE_SZ, 1 << 20);
			return true;
		}

		/** One request and its answer; false when the process is gone. */
		bool Exchange(const FSessionWorkerMessage& Request, FSessionWorkerMessage& OutAnswer)
		{
			if (ToWorker < 0)
			{
				return false;
			}
			if (!Request.WriteTo(ToWorker, true) || !OutAnswer.ReadFrom(FromWorker, false))
			{
				End();
				return false;
			}
			return true;
		}

		/** Closes its input, so the process shuts its editor down and exits; kills it if it does not. */
		void End()
		{
			if (ToWorker >= 0)
			{
				::close(ToWorker);
				ToWorker = -1;
			}
			if (FromWorker >= 0)
			{
				::close(FromWorker);
				FromWorker = -1;
			}
			if (Pid > 0)
			{
				for (int Attempt = 0; Attempt < 200; ++Attempt)
				{
					if (::waitpid(Pid, nullptr, WNOHANG) == Pid)
					{
						Pid = -1;
						return;
					}
					std::this_thread::sleep_for(std::chrono::milliseconds(10));
				}
				::kill(Pid, SIGKILL);
				::waitpid(Pid, nullptr, 0);
				Pid = -1;
			}
		}

	private:
		pid_t Pid = -1;
		int ToWorker = -1;
		int FromWorker = -1;
	};

	/** The turn of one request at a session's process, waited for at most a while. */
	class FTurn
	{
	public:
		bool TryTakeFor(double Seconds)
		{
			std::unique_lock<std::mutex> Lock(Mutex);
			if (!Free.wait_for(Lock, std::chrono::duration<double>(Seconds), [this]() { return !bTaken; }))
			{
				return false;
			}
			bTaken = true;
			return true;
		}

		void Give()
		{
			{
				std::lock_guard<std::mutex> Lock(Mutex);
				bTaken = false;
			}
			Free.notify_one();
		}

	private:
		std::mutex Mutex;
		std::condition_variable Free;
		bool bTaken = false;
	};

	struct FSession
	{
		/** One request at a time: the process answers in order. */
		FTurn Turn;
		FSessionProcess Process;

		/** When the page was last heard from (on the session clock), and its requests taken and not yet answered: both under the server's sessions lock. */
		double LastSeen = 0.0;
		int32 Pending = 0;

		/** The page said it went (closed or reloading); cleared when it is heard from again. Under the sessions lock. */
		bool bPageLeft = false;
	};

	/** Milliseconds left until Deadline, at least 0 and at most Cap. */
	int MillisecondsLeft(FClock::time_point Deadline, double CapSeconds)
	{
		const double Left = std::chrono::duration<double, std::milli>(Deadline - FClock::now()).count();
		return int(std::max(0.0, std::min(Left, CapSeconds * 1000.0)));
	}

	/** The text form of a socket address's IP ("127.0.0.1", "::1"); empty when it has none. */
	std::string AddressText(const sockaddr_storage& Address)
	{
		char Text[INET6_ADDRSTRLEN] = {};
		if (Address.ss_family == AF_INET)
		{
			::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(Address).sin_addr, Text, sizeof(Text));
		}
		else if (Address.ss_family == AF_INET6)
		{
			::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(Address).sin6_addr, Text, sizeof(Text));
		}
		return Text;
	}

	int AddressPort(const sockaddr_storage& Address)
	{
		if (Address.ss_family == AF_INET)
		{
			return ntohs(reinterpret_cast<const sockaddr_in&>(Address).sin_port);
		}
		if (Address.ss_family == AF_INET6)
		{
			return ntohs(reinterpret_cast<const sockaddr_in6&>(Address).sin6_port);
		}
		return 0;
	}

	/**
	 * A connection's socket as the HTTP library's stream, with a deadline for the request being read:
	 * each read waits at most the read timeout, and none waits past the deadline, so a client that
	 * sends a byte now and then cannot keep a request open (and its thread taken) for long.
	 */
	class FDeadlineStream final : public httplib::Stream
	{
	public:
		FDeadlineStream(int InSocket, double InReadTimeoutSeconds, double InWriteTimeoutSeconds)
			: Socket(InSocket)
			, ReadTimeoutSeconds(InReadTimeoutSeconds)
			, WriteTimeoutSeconds(InWriteTimeoutSeconds)
		{
		}

		/** A new request starts: its reads must be done within Seconds from now. */
		void StartRequest(double Seconds)
		{
			Deadline = FClock::now() + std::chrono::duration_cast<FClock::duration>(std::chrono::duration<double>(Seconds));
		}

		bool HasBufferedBytes() const
		{
			return BufferStart < Buffer.size();
		}

		bool is_readable() const override
		{
			return HasBufferedBytes() || Wait(POLLIN, MillisecondsLeft(Deadline, ReadTimeoutSeconds));
		}

		bool is_writable() const override
		{
			return Wait(POLLOUT, int(WriteTimeoutSeconds * 1000.0));
		}

		ssize_t read(char* Data, size_t Size) override
		{
			if (!HasBufferedBytes())
			{
				if (!is_readable())
				{
					return -1;
				}
				Buffer.resize(4096);
				BufferStart = 0;
				const ssize_t Received = Receive(Buffer.data(), Buffer.size());
				Buffer.resize(Received > 0 ? size_t(Received) : 0);
				if (Received <= 0)
				{
					return Received;
				}
			}
			const size_t Count = std::min(Size, Buffer.size() - BufferStart);
			std::memcpy(Data, Buffer.data() + BufferStart, Count);
			BufferStart += Count;
			return ssize_t(Count);
		}

		ssize_t write(const char* Data, size_t Size) override
		{
			if (!is_writable())
			{
				return -1;
			}
			for (;;)
			{
				const ssize_t Sent = ::send(Socket, Data, Size, MSG_NOSIGNAL);
				if (Sent < 0 && errno == EINTR)
				{
					continue;
				}
				return Sent;
			}
		}

		void get_remote_ip_and_port(std::string& OutIp, int& OutPort) const override
		{
			sockaddr_storage Address = {};
			socklen_t Length = sizeof(Address);
			if (::getpeername(Socket, reinterpret_cast<sockaddr*>(&Address), &Length) == 0)
			{
				OutIp = AddressText(Address);
				OutPort = AddressPort(Address);
			}
		}

		void get_local_ip_and_port(std::string& OutIp, int& OutPort) const override
		{
			sockaddr_storage Address = {};
			socklen_t Length = sizeof(Address);
			if (::getsockname(Socket, reinterpret_cast<sockaddr*>(&Address), &Length) == 0)
			{
				OutIp = AddressText(Address);
				OutPort = AddressPort(Address);
			}
		}

		socket_t socket() const override
		{
			return Socket;
		}

	private:
		bool Wait(short Events, int Milliseconds) const
		{
			pollfd Poll = {Socket, Events, 0};
			for (;;)
			{
				const int Ready = ::poll(&Poll, 1, Milliseconds);
				if (Ready < 0 && errno == EINTR)
				{
					continue;
				}
				return Ready > 0;
			}
		}

		ssize_t Receive(char* Data, size_t Size)
		{
			for (;;)
			{
				const ssize_t Received = ::recv(Socket, Data, Size, 0);
				if (Received < 0 && errno == EINTR)
				{
					continue;
				}
				return Received;
			}
		}

		int Socket;
		double ReadTimeoutSeconds;
		double WriteTimeoutSeconds;
		FClock::time_point Deadline = FClock::now();
		std::vector<char> Buffer;
		size_t BufferStart = 0;
	};

	/**
	 * The HTTP library's server with connections served by this program: a client address holds
	 * at most a few connections at once (one more is answered 503 before anything is read), and
	 * every request is read under a deadline (FDeadlineStream).
	 */
	class FGuardedServer final : public httplib::Server
	{
	public:
		int32 MaxConnectionsPerClient = 12;
		double ReadTimeoutSeconds = 5.0;
		double RequestReadSeconds = 20.0;
		double WriteTimeoutSeconds = 5.0;
		double KeepAliveSeconds = 1.0;

		/** From a handler: the connection closes after this answer (what is left of the request is never read). */
		static void CloseAfterAnswer()
		{
			bCloseAfterAnswer = true;
		}

	private:
		/** Set by a handler on the thread serving its connection. */
		static thread_local bool bCloseAfterAnswer;

		bool process_and_close_socket(socket_t Socket) override
		{
			FDeadlineStream Stream(Socket, ReadTimeoutSeconds, WriteTimeoutSeconds);
			std::string Client;
			int ClientPort = 0;
			Stream.get_remote_ip_and_port(Client, ClientPort);
			bool bServed = false;
			if (!Admit(Client))
			{
				RefuseBusy(Socket);
			}
			else
			{
				size_t Left = keep_alive_max_count_;
				while (svr_sock_ != INVALID_SOCKET && Left > 0 && (Stream.HasBufferedBytes() || WaitForRequest(Socket)))
				{
					Stream.StartRequest(RequestReadSeconds);
					bool bClosed = false;
					bCloseAfterAnswer = false;
					bServed = process_request(Stream, Left == 1, bClosed, std::function<void(httplib::Request&)>());
					if (!bServed || bClosed || bCloseAfterAnswer)
					{
						break;
					}
					--Left;
				}
				Release(Client);
			}
			::shutdown(Socket, SHUT_RDWR);
			::close(Socket);
			return bServed;
		}

		/** Waits for the next request's first byte while the server runs, at most the keep-alive time. */
		bool WaitForRequest(int Socket) const
		{
			const FClock::time_point Until = FClock::now() + std::chrono::duration_cast<FClock::duration>(std::chrono::duration<double>(KeepAliveSeconds));
			while (svr_sock_ != INVALID_SOCKET)
			{
				const int Milliseconds = MillisecondsLeft(Until, 0.1);
				pollfd Poll = {Socket, POLLIN, 0};
				const int Ready = ::poll(&Poll, 1, Milliseconds);
				if (Ready > 0)
				{
					return (Poll.revents & POLLIN) != 0;
				}
				if ((Ready < 0 && errno != EINTR) || (Ready == 0 && Milliseconds == 0))
				{
					return false;
				}
			}
			return false;
		}

		bool Admit(const std::string& Client)
		{
			std::lock_guard<std::mutex> Lock(ConnectionsMutex);
			int32& Count = Connections[Client];
			if (Count >= MaxConnectionsPerClient)
			{
				return false;
			}
			++Count;
			return true;
		}

		void Release(const std::string& Client)
		{
			std::lock_guard<std::mutex> Lock(ConnectionsMutex);
			const auto Found = Connections.find(Client);
			if (Found != Connections.end() && --Found->second <= 0)
			{
				Connections.erase(Found);
			}
		}

		/** A 503 without reading the request; what the client already sent is drained so the answer is not lost to a reset. */
		static void RefuseBusy(int Socket)
		{
			const std::string Body = ErrorJson("too many connections from this address at once; try again shortly");
			const std::string Answer = "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nRetry-After: 1\r\nConnection: close\r\nContent-Length: "
				+ std::to_string(Body.size()) + "\r\n\r\n" + Body;
			::send(Socket, Answer.data(), Answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
			::shutdown(Socket, SHUT_WR);
			char Discard[4096];
			pollfd Poll = {Socket, POLLIN, 0};
			for (int Round = 0; Round < 4 && ::poll(&Poll, 1, 25) > 0; ++Round)
			{
				if (::recv(Socket, Discard, sizeof(Discard), MSG_DONTWAIT) <= 0)
				{
					break;
				}
			}
		}

		std::mutex ConnectionsMutex;
		std::map<std::string, int32> Connections;
	};

	thread_local bool FGuardedServer::bCloseAfterAnswer = false;

	/** The authority part ("host:port") of an Origin value, or empty when it is not http. */
	std::string OriginAuthority(const std::string& Origin)
	{
		const std::string Scheme = "http://";
		if (Origin.compare(0, Scheme.size(), Scheme) != 0)
		{
			return std::string();
		}
		return Origin.substr(Scheme.size());
	}
}

struct FServeServer::FImpl
{
	FServeOptions Options;
	ServeServerPrivate::FGuardedServer Server;
	int32 Port = 0;

	mutable std::mutex SessionsMutex;
	std::map<std::string, std::shared_ptr<ServeServerPrivate::FSession>> Sessions;

	std::mutex SweepMutex;
	std::condition_variable SweepWake;
	bool bStopping = false;
	std::thread Sweeper;

	/** The routes that take a body (PostWithBody); a body sent anywhere else is refused unread. */
	std::vector<std::regex> BodyRoutes;

	/** Refuses, without reading it, a body no route takes: the library would read it whole first. */
	bool RefuseUnroutedBody(const httplib::Request& Request, httplib::Response& Response) const
	{
		// The methods whose body the library reads before routing.
		const bool bBodyMethod = Request.method == "POST" || Request.method == "PUT" || Request.method == "PATCH" || Request.method == "DELETE" || Request.method == "PRI";
		if (!bBodyMethod)
		{
			return false;
		}
		if (Request.method == "POST")
		{
			for (const std::regex& Route : BodyRoutes)
			{
				if (std::regex_match(Request.path, Route))
				{
					return false;
				}
			}
		}
		ServeServerPrivate::FGuardedServer::CloseAfterAnswer();
		Response.set_header("Connection", "close");
		ServeServerPrivate::SendError(Response, 404, "no such page or route");
		return true;
	}

	/** The authorities ("host:port") a request may name in Host and Origin. */
	std::vector<std::string> AllowedAuthorities;

	/** Whether the server listens on every address of this machine ("0.0.0.0", "::"). */
	bool ListensEverywhere() const
	{
		return Options.Host == "0.0.0.0" || Options.Host == "::" || Options.Host == "[::]";
	}

	/** This machine's own addresses other than loopback, as a URL names them ("192.168.1.5", "[fe80::1]"): IPv4 ones, and IPv6 ones too when listening on "::". */
	std::vector<std::string> MachineAddresses() const
	{
		std::vector<std::string> Addresses;
		ifaddrs* List = nullptr;
		if (::getifaddrs(&List) != 0)
		{
			return Addresses;
		}
		for (const ifaddrs* Entry = List; Entry; Entry = Entry->ifa_next)
		{
			if (!Entry->ifa_addr || (Entry->ifa_addr->sa_family != AF_INET && !(Entry->ifa_addr->sa_family == AF_INET6 && Options.Host != "0.0.0.0")))
			{
				continue;
			}
			sockaddr_storage Address = {};
			std::memcpy(&Address, Entry->ifa_addr, Entry->ifa_addr->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6));
			const std::string Text = ServeServerPrivate::AddressText(Address);
			if (Text.empty() || Text == "127.0.0.1" || Text == "::1" || Text.find('%') != std::string::npos)
			{
				continue;
			}
			const std::string Named = Entry->ifa_addr->sa_family == AF_INET6 ? "[" + Text + "]" : Text;
			if (std::find(Addresses.begin(), Addresses.end(), Named) == Addresses.end())
			{
				Addresses.push_back(Named);
			}
		}
		::freeifaddrs(List);
		return Addresses;
	}

	void ComputeAllowedAuthorities()
	{
		AllowedAuthorities.clear();
		const std::string PortText = ":" + std::to_string(Port);
		std::vector<std::string> Names = {"127.0.0.1", "localhost", "[::1]"};
		if (ListensEverywhere())
		{
			// Pages opened from other machines name one of this machine's addresses.
			for (const std::string& Address : MachineAddresses())
			{
				Names.push_back(Address);
			}
		}
		else if (Options.Host != "127.0.0.1" && Options.Host != "localhost")
		{
			Names.push_back(Options.Host.find(':') != std::string::npos ? "[" + Options.Host + "]" : Options.Host);
		}
		for (const std::string& Name : Names)
		{
			AllowedAuthorities.push_back(Name + PortText);
		}
	}

	bool IsAllowedAuthority(const std::string& Authority) const
	{
		for (const std::string& Allowed : AllowedAuthorities)
		{
			if (Authority.size() == Allowed.size() && std::equal(Authority.begin(), Authority.end(), Allowed.begin(), [](char A, char B) { return std::tolower((unsigned char)A) == std::tolower((unsigned char)B); }))
			{
				return true;
			}
		}
		return false;
	}

	/** Refuses a request whose Host or Origin is not this server's own address; true when refused. */
	bool RefuseForeign(const httplib::Request& Request, httplib::Response& Response) const
	{
		const std::string Host = Request.get_header_value("Host");
		if (!IsAllowedAuthority(Host))
		{
			ServeServerPrivate::SendError(Response, 403, "refused: the Host header \"" + Host + "\" is not this server's address");
			return true;
		}
		if (Request.has_header("Origin"))
		{
			const std::string Origin = Request.get_header_value("Origin");
			if (!IsAllowedAuthority(ServeServerPrivate::OriginAuthority(Origin)))
			{
				ServeServerPrivate::SendError(Response, 403, "refused: requests from \"" + Origin + "\" may not drive this editor");
				return true;
			}
		}
		return false;
	}

	/** 128 bits from the operating system's random source, as 32 hexadecimal digits; empty when it cannot be read. */
	static std::string MakeSessionId()
	{
		unsigned char Bytes[16];
		size_t Filled = 0;
		while (Filled < sizeof(Bytes))
		{
			const ssize_t Got = ::getrandom(Bytes + Filled, sizeof(Bytes) - Filled, 0);
			if (Got < 0 && errno == EINTR)
			{
				continue;
			}
			if (Got <= 0)
			{
				return std::string();
			}
			Filled += size_t(Got);
		}
		static const char Digits[] = "0123456789abcdef";
		std::string Id;
		for (unsigned char Byte : Bytes)
		{
			Id.push_back(Digits[Byte >> 4]);
			Id.push_back(Digits[Byte & 15]);
		}
		return Id;
	}

	/** Now on the clock session timeouts are measured by. */
	double SessionClockNow() const
	{
		if (Options.SessionClock)
		{
			return Options.SessionClock();
		}
		return std::chrono::duration<double>(ServeServerPrivate::FClock::now().time_since_epoch()).count();
	}

	std::shared_ptr<ServeServerPrivate::FSession> FindSession(const std::string& Id)
	{
		std::lock_guard<std::mutex> Lock(SessionsMutex);
		const auto Found = Sessions.find(Id);
		if (Found == Sessions.end())
		{
			return nullptr;
		}
		Found->second->LastSeen = SessionClockNow();
		Found->second->bPageLeft = false;
		return Found->second;
	}

	enum class ETake : uint8
	{
		Taken,
		Missing,
		Busy,
	};

	/** Takes a session for one request (counted until ReleaseRequest); Busy when its queue is full. */
	ETake TakeForRequest(const std::string& Id, std::shared_ptr<ServeServerPrivate::FSession>& OutSession)
	{
		std::lock_guard<std::mutex> Lock(SessionsMutex);
		const auto Found = Sessions.find(Id);
		if (Found == Sessions.end())
		{
			return ETake::Missing;
		}
		ServeServerPrivate::FSession& Session = *Found->second;
		Session.LastSeen = SessionClockNow();
		Session.bPageLeft = false;
		if (Session.Pending >= Options.MaxQueuedPerSession)
		{
			return ETake::Busy;
		}
		++Session.Pending;
		OutSession = Found->second;
		return ETake::Taken;
	}

	void ReleaseRequest(ServeServerPrivate::FSession& Session)
	{
		std::lock_guard<std::mutex> Lock(SessionsMutex);
		--Session.Pending;
		Session.LastSeen = SessionClockNow();
	}

	std::shared_ptr<ServeServerPrivate::FSession> TakeSession(const std::string& Id)
	{
		std::lock_guard<std::mutex> Lock(SessionsMutex);
		const auto Found = Sessions.find(Id);
		if (Found == Sessions.end())
		{
			return nullptr;
		}
		std::shared_ptr<ServeServerPrivate::FSession> Session = Found->second;
		Sessions.erase(Found);
		return Session;
	}

	/** Starts an editor process with the start asset; null with OutAnswer holding why. */
	std::unique_ptr<ServeServerPrivate::FSession> StartEditor(FSessionWorkerMessage& OutAnswer, std::string& OutError)
	{
		auto Session = std::make_unique<ServeServerPrivate::FSession>();
		if (!Session->Process.Spawn(Options.WorkerProgram, OutError))
		{
			return nullptr;
		}
		FSessionWorkerMessage Start;
		Start.Op = "start";
		Start.Name = Options.AssetName;
		Start.Payload = Options.AssetText;
		if (!Session->Process.Exchange(Start, OutAnswer))
		{
			OutError = "the editor process stopped while starting";
			return nullptr;
		}
		if (OutAnswer.Status != 200)
		{
			const nlohmann::json Body = nlohmann::json::parse(OutAnswer.Payload, nullptr, false);
			OutError = Body.is_object() && Body.contains("error") && Body["error"].is_string() ? Body["error"].get<std::string>() : OutAnswer.Payload;
			return nullptr;
		}
		return Session;
	}

	/**
	 * At the session cap, ends the editor of a page that is gone (it said it left, or nothing was
	 * heard for PageGoneSeconds; its graph stays in its recovery file) to make room; false when
	 * every page is here.
	 */
	bool MakeRoomForAPage()
	{
		std::shared_ptr<ServeServerPrivate::FSession> Gone;
		{
			std::lock_guard<std::mutex> Lock(SessionsMutex);
			if (int32(Sessions.size()) < Options.MaxSessions)
			{
				return true;
			}
			const double Now = SessionClockNow();
			auto Oldest = Sessions.end();
			for (auto It = Sessions.begin(); It != Sessions.end(); ++It)
			{
				const ServeServerPrivate::FSession& Session = *It->second;
				if (Session.Pending > 0 || !(Session.bPageLeft || Now - Session.LastSeen > Options.PageGoneSeconds))
				{
					continue;
				}
				// Pages that said they went first, then the longest silent.
				if (Oldest == Sessions.end() || (Session.bPageLeft && !Oldest->second->bPageLeft)
					|| (Session.bPageLeft == Oldest->second->bPageLeft && Session.LastSeen < Oldest->second->LastSeen))
				{
					Oldest = It;
				}
			}
			if (Oldest == Sessions.end())
			{
				return false;
			}
			Gone = Oldest->second;
			Sessions.erase(Oldest);
		}
		// The process ends outside the lock, writing its recovery file as it goes.
		Gone.reset();
		return true;
	}

	void CreateSession(const httplib::Request& Request, httplib::Response& Response)
	{
		if (!MakeRoomForAPage())
		{
			ServeServerPrivate::SendError(Response, 503, "too many open editor sessions (" + std::to_string(Options.MaxSessions) + "); close another page or wait until one expires");
			return;
		}
		FSessionWorkerMessage Answer;
		std::string Error;
		std::unique_ptr<ServeServerPrivate::FSession> Session = StartEditor(Answer, Error);
		if (!Session)
		{
			ServeServerPrivate::SendError(Response, 500, Error);
			return;
		}
		std::string Id;
		{
			std::lock_guard<std::mutex> Lock(SessionsMutex);
			if (int32(Sessions.size()) >= Options.MaxSessions)
			{
				ServeServerPrivate::SendError(Response, 503, "too many open editor sessions (" + std::to_string(Options.MaxSessions) + "); close another page or wait until one expires");
				return;
			}
			Id = MakeSessionId();
			if (Id.empty() || Sessions.count(Id) > 0)
			{
				ServeServerPrivate::SendError(Response, 500, "cannot read the system's random source for a session id");
				return;
			}
			Session->LastSeen = SessionClockNow();
			Sessions.emplace(Id, std::shared_ptr<ServeServerPrivate::FSession>(std::move(Session)));
		}
		// The first frame, with the session's id added to its JSON (in the header, or the body's first line).
		const bool bInHeader = !Answer.FrameHeader.empty();
		const size_t LineEnd = bInHeader ? 0 : Answer.Payload.find('\n');
		nlohmann::json Meta = nlohmann::json::parse(bInHeader ? Answer.FrameHeader : Answer.Payload.substr(0, LineEnd), nullptr, false);
		if (!Meta.is_object())
		{
			TakeSession(Id);
			ServeServerPrivate::SendError(Response, 500, "the editor process answered with a malformed frame");
			return;
		}
		Meta["session"] = Id;
		Response.status = 201;
		if (bInHeader)
		{
			Response.set_header("X-Scrivlet-Frame", Meta.dump(-1, ' ', true));
			Response.body = std::move(Answer.Payload);
		}
		else
		{
			Response.body = Meta.dump() + (LineEnd == std::string::npos ? std::string("\n") : Answer.Payload.substr(LineEnd));
		}
		Response.set_header("Content-Type", Answer.Type);
	}

	/** Passes a request to a session's editor and its answer back to the page. */
	void Forward(const httplib::Request& Request, httplib::Response& Response, const std::string& Op, const std::string& Name, std::string Body)
	{
		using ServeServerPrivate::FClock;

		const std::string Id = Request.matches[1];
		std::shared_ptr<ServeServerPrivate::FSession> Session;
		const ETake Taken = TakeForRequest(Id, Session);
		if (Taken == ETake::Missing)
		{
			ServeServerPrivate::SendError(Response, 404, "no such editor session (it may have expired; reload the page)");
			return;
		}
		if (Taken == ETake::Busy)
		{
			Response.set_header("Retry-After", "1");
			ServeServerPrivate::SendError(Response, 503, "this editor is busy with " + std::to_string(Options.MaxQueuedPerSession) + " earlier requests; try again shortly");
			return;
		}
		FSessionWorkerMessage Message;
		Message.Op = Op;
		Message.Name = Name;
		Message.Payload = std::move(Body);
		FSessionWorkerMessage Answer;
		bool bAnswered = false;
		bool bWaitedTooLong = false;
		const FClock::time_point Arrived = FClock::now();
		FClock::time_point Sent;
		FClock::time_point Answered;
		{
			if (Session->Turn.TryTakeFor(Options.SessionWaitSeconds))
			{
				Sent = FClock::now();
				bAnswered = Session->Process.Exchange(Message, Answer);
				Answered = FClock::now();
				Session->Turn.Give();
			}
			else
			{
				bWaitedTooLong = true;
			}
		}
		ReleaseRequest(*Session);
		if (bWaitedTooLong)
		{
			Response.set_header("Retry-After", "1");
			ServeServerPrivate::SendError(Response, 503, "this editor is still working on an earlier request; try again shortly");
			return;
		}
		if (!bAnswered)
		{
			TakeSession(Id);
			ServeServerPrivate::SendError(Response, 500, "the editor of this session stopped; reload the page");
			return;
		}
		Response.status = Answer.Status;
		Response.body = std::move(Answer.Payload);
		if (!Answer.FrameHeader.empty())
		{
			Response.set_header("X-Scrivlet-Frame", Answer.FrameHeader);
		}
		Response.set_header("Content-Type", Answer.Type.empty() ? "application/json" : Answer.Type);
		// The editor's stages, the wait for the session's previous request, and the whole trip to its process.
		char Trip[96];
		std::snprintf(Trip, sizeof(Trip), "%swait;dur=%.2f, editor;dur=%.2f", Answer.Timing.empty() ? "" : ", ",
			std::chrono::duration<double, std::milli>(Sent - Arrived).count(),
			std::chrono::duration<double, std::milli>(Answered - Sent).count());
		Response.set_header("Server-Timing", Answer.Timing + Trip);
		if (!Answer.File.empty())
		{
			std::string Safe;
			for (char Character : Answer.File)
			{
				Safe.push_back(Character == '"' || Character == '\\' || (unsigned char)Character < 0x20 ? '_' : Character);
			}
			Response.set_header("Content-Disposition", "attachment; filename=\"" + Safe + "\"");
		}
	}

	/** Ends sessions whose page has not been heard from for the timeout. */
	void SweepExpired()
	{
		std::vector<std::shared_ptr<ServeServerPrivate::FSession>> Expired;
		{
			std::lock_guard<std::mutex> Lock(SessionsMutex);
			const double Now = SessionClockNow();
			for (auto It = Sessions.begin(); It != Sessions.end();)
			{
				const double Idle = Now - It->second->LastSeen;
				if (It->second->Pending == 0 && Idle > Options.SessionTimeoutSeconds)
				{
					Expired.push_back(It->second);
					It = Sessions.erase(It);
				}
				else
				{
					++It;
				}
			}
		}
		// The processes end outside the lock (each waits for its process to exit).
		Expired.clear();
	}

	/**
	 * A POST route whose body is read here, a piece at a time: a body sent in chunks (whose size
	 * no header announces) is refused as soon as it passes the limit, not read whole first.
	 */
	void PostWithBody(const std::string& Pattern, std::function<void(const httplib::Request&, httplib::Response&, std::string)> Handler)
	{
		BodyRoutes.emplace_back(Pattern);
		Server.Post(Pattern, [this, Handler](const httplib::Request& Request, httplib::Response& Response, const httplib::ContentReader& Reader)
		{
			std::string Body;
			bool bTooLarge = false;
			const bool bRead = Reader([&](const char* Data, size_t Length)
			{
				if (Length > Options.MaxBodyBytes - Body.size())
				{
					bTooLarge = true;
					return false;
				}
				Body.append(Data, Length);
				return true;
			});
			if (bTooLarge || Response.status == 413)
			{
				ServeServerPrivate::FGuardedServer::CloseAfterAnswer();
				Response.set_header("Connection", "close");
				ServeServerPrivate::SendError(Response, 413, "refused: the request body is larger than the server accepts (" + std::to_string(Options.MaxBodyBytes) + " bytes)");
				return;
			}
			if (!bRead)
			{
				ServeServerPrivate::FGuardedServer::CloseAfterAnswer();
				Response.set_header("Connection", "close");
				ServeServerPrivate::SendError(Response, 400, "the request body could not be read whole");
				return;
			}
			Handler(Request, Response, std::move(Body));
		});
	}

	void SetUpRoutes()
	{
		using namespace ServeServerPrivate;

		Server.set_payload_max_length(Options.MaxBodyBytes);
		Server.MaxConnectionsPerClient = Options.MaxConnectionsPerClient;
		Server.ReadTimeoutSeconds = Options.ReadTimeoutSeconds;
		Server.RequestReadSeconds = Options.RequestReadSeconds;
		Server.KeepAliveSeconds = 1.0;
		// More threads than one client may hold connections, so one client cannot take them all.
		const size_t Threads = size_t(std::max(8, 2 * Options.MaxConnectionsPerClient + 8));
		Server.new_task_queue = [Threads]() { return new httplib::ThreadPool(Threads); };
		// Short keep-alive, so stopping the server does not wait on idle connections; but no cap on a
		// connection's requests, so a page's events do not wait for a new connection every few frames.
		Server.set_keep_alive_timeout(1);
		Server.set_keep_alive_max_count(std::numeric_limits<int>::max());
		// Frames go out as soon as they are written: no waiting to fill packets on a loopback round trip per event.
		Server.set_tcp_nodelay(true);
		Server.set_pre_routing_handler([this](const httplib::Request& Request, httplib::Response& Response)
		{
			return RefuseForeign(Request, Response) || RefuseUnroutedBody(Request, Response) ? httplib::Server::HandlerResponse::Handled : httplib::Server::HandlerResponse::Unhandled;
		});
		Server.set_error_handler([this](const httplib::Request& Request, httplib::Response& Response)
		{
			if (!Response.body.empty())
			{
				return;
			}
			if (Response.status == 413)
			{
				Response.set_content(ErrorJson("refused: the request body is larger than the server accepts (" + std::to_string(Options.MaxBodyBytes) + " bytes)"), "application/json");
			}
			else if (Response.status == 404)
			{
				Response.set_content(ErrorJson("no such page or route"), "application/json");
			}
		});
		for (size_t Index = 0; Index < GetWebFileCount(); ++Index)
		{
			const FWebFile& File = GetWebFiles()[Index];
			const std::string RoutePath = std::string(File.Path) == "index.html" ? "/" : "/" + std::string(File.Path);
			Server.Get(RoutePath, [&File](const httplib::Request&, httplib::Response& Response)
			{
				Response.set_content(reinterpret_cast<const char*>(File.Data), File.Size, File.ContentType);
				Response.set_header("Cache-Control", "no-store");
				Response.set_header("X-Content-Type-Options", "nosniff");
			});
		}
		PostWithBody("/api/sessions", [this](const httplib::Request& Request, httplib::Response& Response, std::string)
		{
			CreateSession(Request, Response);
		});
		PostWithBody(R"(/api/sessions/([0-9a-f]+)/events)", [this](const httplib::Request& Request, httplib::Response& Response, std::string Body)
		{
			Forward(Request, Response, "events", std::string(), std::move(Body));
		});
		PostWithBody(R"(/api/sessions/([0-9a-f]+)/asset)", [this](const httplib::Request& Request, httplib::Response& Response, std::string Body)
		{
			Forward(Request, Response, "open", Request.get_param_value("name"), std::move(Body));
		});
		Server.Get(R"(/api/sessions/([0-9a-f]+)/asset)", [this](const httplib::Request& Request, httplib::Response& Response)
		{
			Forward(Request, Response, "save", std::string(), std::string());
		});
		PostWithBody(R"(/api/sessions/([0-9a-f]+)/frame)", [this](const httplib::Request& Request, httplib::Response& Response, std::string)
		{
			Forward(Request, Response, "frame", std::string(), std::string());
		});
		Server.Get("/api/recovery", [](const httplib::Request&, httplib::Response& Response)
		{
			nlohmann::json Graphs = nlohmann::json::array();
			for (const FRecoveryEntry& Entry : FRecoveryFiles::ListRecoverable())
			{
				Graphs.push_back({{"file", Entry.File}, {"name", Entry.AssetName}, {"modified", Entry.Modified}, {"bytes", Entry.Bytes}});
			}
			Response.set_header("Cache-Control", "no-store");
			Response.set_content(nlohmann::json{{"graphs", Graphs}}.dump(), "application/json");
		});
		PostWithBody(R"(/api/sessions/([0-9a-f]+)/recover)", [this](const httplib::Request& Request, httplib::Response& Response, std::string)
		{
			const std::string File = Request.get_param_value("file");
			std::string Text;
			std::string Error;
			FRecoveryEntry Entry;
			if (!FRecoveryFiles::ParseFileName(File, Entry) || !FRecoveryFiles::ReadRecoverable(File, Options.MaxBodyBytes, Text, Error))
			{
				ServeServerPrivate::SendError(Response, 404, Error.empty() ? std::string("no such recovered graph") : Error);
				return;
			}
			Forward(Request, Response, "recover", Entry.AssetName, std::move(Text));
			if (Response.status == 200)
			{
				// The session's editor wrote the graph to its own file before answering.
				FRecoveryFiles::Remove(File);
			}
		});
				PostWithBody(R"(/api/sessions/([0-9a-f]+)/ping)", [this](const httplib::Request& Request, httplib::Response& Response, std::string)
		{
			Response.status = FindSession(Request.matches[1]) ? 204 : 404;
		});
		PostWithBody(R"(/api/sessions/([0-9a-f]+)/leave)", [this](const httplib::Request& Request, httplib::Response& Response, std::string)
		{
			std::lock_guard<std::mutex> Lock(SessionsMutex);
			const auto Found = Sessions.find(Request.matches[1]);
			if (Found != Sessions.end())
			{
				Found->second->bPageLeft = true;
			}
			Response.status = Found != Sessions.end() ? 204 : 404;
		});
				PostWithBody(R"(/api/sessions/([0-9a-f]+)/close)", [this](const httplib::Request& Request, httplib::Response& Response, std::string)
		{
			std::shared_ptr<FSession> Session = TakeSession(Request.matches[1]);
			Response.status = Session ? 204 : 404;
		});
	}
};

FServeServer::FServeServer(const FServeOptions& Options)
	: Impl(std::make_unique<FImpl>())
{
	Impl->Options = Options;
}

FServeServer::~FServeServer()
{
	Stop();
}

bool FServeServer::Bind(FString& OutError)
{
	// A page's editor process that went away must not end the server when its pipe is written.
	std::signal(SIGPIPE, SIG_IGN);
	Impl->SetUpRoutes();
	if (Impl->Options.Port == 0)
	{
		Impl->Port = Impl->Server.bind_to_any_port(Impl->Options.Host);
	}
	else
	{
		Impl->Port = Impl->Server.bind_to_port(Impl->Options.Host, Impl->Options.Port) ? Impl->Options.Port : -1;
	}
	if (Impl->Port <= 0)
	{
		OutError = FString::Printf(TEXT("cannot listen on %s port %d"), *Utf8ToFString(std::string_view(Impl->Options.Host)), Impl->Options.Port);
		return false;
	}
	Impl->ComputeAllowedAuthorities();
	return true;
}

int32 FServeServer::GetPort() const
{
	return Impl->Port;
}

std::vector<std::string> FServeServer::GetPageAddresses() const
{
	std::vector<std::string> Addresses;
	const std::string PortText = ":" + std::to_string(Impl->Port) + "/";
	if (Impl->ListensEverywhere())
	{
		Addresses.push_back("http://127.0.0.1" + PortText);
		for (const std::string& Address : Impl->MachineAddresses())
		{
			Addresses.push_back("http://" + Address + PortText);
		}
	}
	else
	{
		Addresses.push_back("http://" + (Impl->Options.Host.find(':') != std::string::npos ? "[" + Impl->Options.Host + "]" : Impl->Options.Host) + PortText);
	}
	return Addresses;
}

bool FServeServer::ListensBeyondThisMachine() const
{
	const std::string& Host = Impl->Options.Host;
	return !(Host == "127.0.0.1" || Host == "localhost" || Host == "::1" || Host.rfind("127.", 0) == 0);
}

bool FServeServer::CheckStartAsset(FString& OutError)
{
	FSessionWorkerMessage Answer;
	std::string Error;
	if (!Impl->StartEditor(Answer, Error))
	{
		OutError = Utf8ToFString(std::string_view(Error));
		return false;
	}
	return true;
}

void FServeServer::Run()
{
	if (Impl->Options.bEndExpiredSessionsWhileRunning)
	{
		Impl->Sweeper = std::thread([this]()
		{
			std::unique_lock<std::mutex> Lock(Impl->SweepMutex);
			const auto Interval = std::chrono::duration<double>(std::min(1.0, std::max(0.05, Impl->Options.SessionTimeoutSeconds / 4.0)));
			while (!Impl->bStopping)
			{
				Impl->SweepWake.wait_for(Lock, Interval);
				if (!Impl->bStopping)
				{
					Lock.unlock();
					Impl->SweepExpired();
					Lock.lock();
				}
			}
		});
	}
	Impl->Server.listen_after_bind();
	{
		std::lock_guard<std::mutex> Lock(Impl->SweepMutex);
		Impl->bStopping = true;
	}
	Impl->SweepWake.notify_all();
	if (Impl->Sweeper.joinable())
	{
		Impl->Sweeper.join();
	}
	std::map<std::string, std::shared_ptr<ServeServerPrivate::FSession>> Remaining;
	{
		std::lock_guard<std::mutex> Lock(Impl->SessionsMutex);
		Remaining.swap(Impl->Sessions);
	}
}

void FServeServer::Stop()
{
	Impl->Server.stop();
}

void FServeServer::EndExpiredSessions()
{
	Impl->SweepExpired();
}

int32 FServeServer::GetSessionCount() const
{
	std::lock_guard<std::mutex> Lock(Impl->SessionsMutex);
	return int32(Impl->Sessions.size());
}

int32 FServeServer::GetPendingRequestCount() const
{
	std::lock_guard<std::mutex> Lock(Impl->SessionsMutex);
	int32 Pending = 0;
	for (const auto& Entry : Impl->Sessions)
	{
		Pending += Entry.second->Pending;
	}
	return Pending;
}
