// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Serve/ServeServer.h"

#include "Containers/StringConv.h"
#include "Serve/SessionWorker.h"
#include "Serve/WebFiles.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <map>
#include <mutex>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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

	struct FSession
	{
		/** One request at a time: the process answers in order. */
		std::mutex Mutex;
		FSessionProcess Process;
		FClock::time_point LastSeen = FClock::now();
		bool bInUse = false;
	};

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
	httplib::Server Server;
	int32 Port = 0;

	mutable std::mutex SessionsMutex;
	std::map<std::string, std::shared_ptr<ServeServerPrivate::FSession>> Sessions;
	std::mt19937_64 IdGenerator{std::random_device{}()};

	std::mutex SweepMutex;
	std::condition_variable SweepWake;
	bool bStopping = false;
	std::thread Sweeper;

	/** The authorities ("host:port") a request may name in Host and Origin. */
	std::vector<std::string> AllowedAuthorities;

	void ComputeAllowedAuthorities()
	{
		AllowedAuthorities.clear();
		const std::string PortText = ":" + std::to_string(Port);
		std::vector<std::string> Names = {"127.0.0.1", "localhost", "[::1]"};
		if (Options.Host != "0.0.0.0" && Options.Host != "::" && Options.Host != "127.0.0.1" && Options.Host != "localhost")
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

	std::string MakeSessionId()
	{
		static const char Digits[] = "0123456789abcdef";
		std::string Id;
		for (int Part = 0; Part < 2; ++Part)
		{
			uint64_t Value = IdGenerator();
			for (int Digit = 0; Digit < 16; ++Digit)
			{
				Id.push_back(Digits[Value & 15]);
				Value >>= 4;
			}
		}
		return Id;
	}

	std::shared_ptr<ServeServerPrivate::FSession> FindSession(const std::string& Id)
	{
		std::lock_guard<std::mutex> Lock(SessionsMutex);
		const auto Found = Sessions.find(Id);
		if (Found == Sessions.end())
		{
			return nullptr;
		}
		Found->second->LastSeen = ServeServerPrivate::FClock::now();
		return Found->second;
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

	void CreateSession(const httplib::Request& Request, httplib::Response& Response)
	{
		{
			std::lock_guard<std::mutex> Lock(SessionsMutex);
			if (int32(Sessions.size()) >= Options.MaxSessions)
			{
				ServeServerPrivate::SendError(Response, 503, "too many open editor sessions (" + std::to_string(Options.MaxSessions) + "); close another page or wait until one expires");
				return;
			}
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
			Session->LastSeen = ServeServerPrivate::FClock::now();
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
	void Forward(const httplib::Request& Request, httplib::Response& Response, const std::string& Op, const std::string& Name)
	{
		const std::string Id = Request.matches[1];
		std::shared_ptr<ServeServerPrivate::FSession> Session = FindSession(Id);
		if (!Session)
		{
			ServeServerPrivate::SendError(Response, 404, "no such editor session (it may have expired; reload the page)");
			return;
		}
		FSessionWorkerMessage Message;
		Message.Op = Op;
		Message.Name = Name;
		Message.Payload = Request.body;
		FSessionWorkerMessage Answer;
		bool bAnswered = false;
		const ServeServerPrivate::FClock::time_point Arrived = ServeServerPrivate::FClock::now();
		ServeServerPrivate::FClock::time_point Sent;
		ServeServerPrivate::FClock::time_point Answered;
		{
			std::lock_guard<std::mutex> Lock(Session->Mutex);
			Session->bInUse = true;
			Sent = ServeServerPrivate::FClock::now();
			bAnswered = Session->Process.Exchange(Message, Answer);
			Answered = ServeServerPrivate::FClock::now();
			Session->bInUse = false;
			Session->LastSeen = Answered;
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
			const auto Now = ServeServerPrivate::FClock::now();
			for (auto It = Sessions.begin(); It != Sessions.end();)
			{
				const double Idle = std::chrono::duration<double>(Now - It->second->LastSeen).count();
				if (!It->second->bInUse && Idle > Options.SessionTimeoutSeconds)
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

	void SetUpRoutes()
	{
		using namespace ServeServerPrivate;

		Server.set_payload_max_length(Options.MaxBodyBytes);
		// Short keep-alive, so stopping the server does not wait on idle connections; but no cap on a
		// connection's requests, so a page's events do not wait for a new connection every few frames.
		Server.set_keep_alive_timeout(1);
		Server.set_keep_alive_max_count(std::numeric_limits<int>::max());
		// Frames go out as soon as they are written: no waiting to fill packets on a loopback round trip per event.
		Server.set_tcp_nodelay(true);
		Server.set_pre_routing_handler([this](const httplib::Request& Request, httplib::Response& Response)
		{
			return RefuseForeign(Request, Response) ? httplib::Server::HandlerResponse::Handled : httplib::Server::HandlerResponse::Unhandled;
		});
		Server.set_error_handler([](const httplib::Request& Request, httplib::Response& Response)
		{
			if (!Response.body.empty())
			{
				return;
			}
			if (Response.status == 413)
			{
				Response.set_content(ErrorJson("refused: the request body is larger than the server accepts"), "application/json");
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
		Server.Post("/api/sessions", [this](const httplib::Request& Request, httplib::Response& Response)
		{
			CreateSession(Request, Response);
		});
		Server.Post(R"(/api/sessions/([0-9a-f]+)/events)", [this](const httplib::Request& Request, httplib::Response& Response)
		{
			Forward(Request, Response, "events", std::string());
		});
		Server.Post(R"(/api/sessions/([0-9a-f]+)/asset)", [this](const httplib::Request& Request, httplib::Response& Response)
		{
			Forward(Request, Response, "open", Request.get_param_value("name"));
		});
		Server.Get(R"(/api/sessions/([0-9a-f]+)/asset)", [this](const httplib::Request& Request, httplib::Response& Response)
		{
			Forward(Request, Response, "save", std::string());
		});
		Server.Post(R"(/api/sessions/([0-9a-f]+)/ping)", [this](const httplib::Request& Request, httplib::Response& Response)
		{
			Response.status = FindSession(Request.matches[1]) ? 204 : 404;
		});
		Server.Post(R"(/api/sessions/([0-9a-f]+)/close)", [this](const httplib::Request& Request, httplib::Response& Response)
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
	Impl->Server.listen_after_bind();
	{
		std::lock_guard<std::mutex> Lock(Impl->SweepMutex);
		Impl->bStopping = true;
	}
	Impl->SweepWake.notify_all();
	Impl->Sweeper.join();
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

int32 FServeServer::GetSessionCount() const
{
	std::lock_guard<std::mutex> Lock(Impl->SessionsMutex);
	return int32(Impl->Sessions.size());
}
