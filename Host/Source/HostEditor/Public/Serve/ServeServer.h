// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/** How `scrivlet serve` runs. */
struct HOSTEDITOR_API FServeOptions
{
	/** Address to listen on; the loopback address unless the user asks for another. */
	std::string Host = "127.0.0.1";

	/** Port to listen on; 0 takes any free port (GetPort tells which). */
	int32 Port = 8080;

	/** The program whose `serve-session` command runs one page's editor (the `scrivlet` program). */
	std::string WorkerProgram;

	/** The asset every new page starts with (the text of the ASSET argument), and its file name. */
	std::string AssetText;
	std::string AssetName;

	/** At most this many pages have an editor at once; a new page beyond it is refused with 503. */
	int32 MaxSessions = 8;

	/**
	 * A page's editor ends when the page has not been heard from for this long: a grace period in
	 * which a reloaded page, or a background tab the browser stopped pinging from, resumes it.
	 */
	double SessionTimeoutSeconds = 600.0;

	/** A page that sent nothing for this long is gone (a page pings every 5 s): at the session cap its editor makes room for a new page. */
	double PageGoneSeconds = 20.0;

	/**
	 * The clock that timeout is measured by, in seconds; empty for the steady clock. Called on the
	 * server's threads. A test gives a clock of its own to end sessions without waiting.
	 */
	std::function<double()> SessionClock;

	/** Whether a thread of the server's own ends expired sessions while it runs (see EndExpiredSessions). */
	bool bEndExpiredSessionsWhileRunning = true;

	/** Request bodies above this size are refused with 413 (chunked ones as soon as they pass it). */
	size_t MaxBodyBytes = 16u * 1024u * 1024u;

	/** Connections one client address may hold open at once; a connection beyond it is answered 503 at once. */
	int32 MaxConnectionsPerClient = 12;

	/** Each read of a request waits at most this long for data. */
	double ReadTimeoutSeconds = 5.0;

	/** A request's headers and body must have arrived within this long of its first byte; then the connection closes. */
	double RequestReadSeconds = 20.0;

	/** Requests of one session that may wait or run at once; one beyond it is answered 503. */
	int32 MaxQueuedPerSession = 4;

	/** How long a request waits for its session's earlier requests before it is answered 503. */
	double SessionWaitSeconds = 10.0;
};

/**
 * The web server of `scrivlet serve`: the page (compiled into the program from Host/Web) and the
 * routes its script calls, one editor session per page load, each in a process of its own.
 *
 *   GET  /                              the page (and /page.js, /page.css)
 *   POST /api/sessions                  a new editor session; its id and first frame
 *   POST /api/sessions/ID/frame         the current frame whole (a reloaded page resumes its session)
 *   POST /api/sessions/ID/events        {"events": [...]} in, the new frame out
 *   POST /api/sessions/ID/asset?name=N  an uploaded asset opened in front (400 with the loader's message)
 *   GET  /api/sessions/ID/asset         the graph in front as asset text, to download
 *   POST /api/sessions/ID/ping          keeps the session while the page is open
 *   POST /api/sessions/ID/leave         the page went (closed, or reloading): its editor stays for the
 *                                       timeout, but is the first to make room at the session cap
 *   POST /api/sessions/ID/close         ends the session
 *   GET  /api/recovery                  the recoverable graphs (FRecoveryFiles), newest first
 *   POST /api/sessions/ID/recover?file=F a recoverable graph opened in front; its file is removed
 *
 * Safe by default: it listens on the loopback address unless told otherwise, refuses requests whose
 * Host or Origin header is not its own address (403), bodies above the limit (413, chunked ones too,
 * without reading them whole), and answers 503 rather than wait when a client holds too many
 * connections, a session has too many requests queued, or a session's earlier request runs long.
 * A request must arrive whole within a deadline, so slow clients cannot hold the server's threads.
 * Session ids are 128 bits from the operating system's random source. It never opens
 * a path a request names: it reads the ASSET given on the command line and the recovery files its
 * listing names, and each page's editor writes its own recovery file.
 */
class HOSTEDITOR_API FServeServer
{
public:
	explicit FServeServer(const FServeOptions& Options);
	~FServeServer();
	FServeServer(const FServeServer&) = delete;
	FServeServer& operator=(const FServeServer&) = delete;

	/** Binds the listening socket. False with OutError when the address or port cannot be taken. */
	bool Bind(FString& OutError);

	/** The port listened on (after Bind). */
	int32 GetPort() const;

	/**
	 * The page's addresses (after Bind): the one listened on, or, listening on every address of the
	 * machine ("0.0.0.0", "::"), the loopback one first and then each of the machine's own.
	 */
	std::vector<std::string> GetPageAddresses() const;

	/** Whether other machines can reach the server (it listens on an address other than loopback). */
	bool ListensBeyondThisMachine() const;

	/** Starts one editor with the start asset and ends it again: false with the loader's message when it cannot load. */
	bool CheckStartAsset(FString& OutError);

	/** Serves until Stop; returns when stopped. */
	void Run();

	/** Stops serving and ends every session. Safe from any thread. */
	void Stop();

	/**
	 * Ends every session whose page has not been heard from for longer than the timeout (one with a
	 * request waiting or running is kept). The server does this on its own while it runs, every
	 * quarter of the timeout (between 0.05 and 1 second). Safe from any thread.
	 */
	void EndExpiredSessions();

	/** How many sessions are open. */
	int32 GetSessionCount() const;

	/** How many requests are waiting for or running in their session's editor, over all sessions. */
	int32 GetPendingRequestCount() const;

private:
	struct FImpl;
	std::unique_ptr<FImpl> Impl;
};
