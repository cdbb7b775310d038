// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Serve/SessionWorker.h"

#include "Containers/StringConv.h"
#include "EditorSession.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Serve/PageEditor.h"
#include "Serve/RecoveryFiles.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace SessionWorkerPrivate
{
	bool ReadExactly(int FileDescriptor, char* Data, size_t Size)
	{
		while (Size > 0)
		{
			const ssize_t Read = ::read(FileDescriptor, Data, Size);
			if (Read < 0 && errno == EINTR)
			{
				continue;
			}
			if (Read <= 0)
			{
				return false;
			}
			Data += Read;
			Size -= size_t(Read);
		}
		return true;
	}

	/** Width of the header's length, in hexadecimal digits, before the header. */
	constexpr size_t LengthDigits = 8;

	/** Headers above this size are malformed. */
	constexpr size_t MaxHeader = 64 * 1024;

	/** Writes First then Second, both in one system call when the pipe takes them. */
	bool WriteBoth(int FileDescriptor, const std::string& First, const std::string& Second)
	{
		const size_t Total = First.size() + Second.size();
		size_t Done = 0;
		while (Done < Total)
		{
			iovec Rest[2];
			int Count = 0;
			if (Done < First.size())
			{
				Rest[Count++] = {const_cast<char*>(First.data()) + Done, First.size() - Done};
			}
			const size_t SecondDone = Done > First.size() ? Done - First.size() : 0;
			if (SecondDone < Second.size())
			{
				Rest[Count++] = {const_cast<char*>(Second.data()) + SecondDone, Second.size() - SecondDone};
			}
			const ssize_t Written = ::writev(FileDescriptor, Rest, Count);
			if (Written < 0 && errno == EINTR)
			{
				continue;
			}
			if (Written <= 0)
			{
				return false;
			}
			Done += size_t(Written);
		}
		return true;
	}
}

namespace SessionWorkerPrivate
{
	using FClock = std::chrono::steady_clock;

	/**
	 * The page editor's graph in its recovery file while it holds unsaved edits: looked at a few
	 * seconds after a request that may have changed it (and when the editor ends), written when its
	 * text changed, removed when nothing is unsaved.
	 */
	class FRecoveryWriter
	{
	public:
		/**
		 * When the graph goes to its file. Writing a big graph holds the editor for a while (about a
		 * tenth of a second at 10k nodes), so it waits for the input to pause, not to land in the middle
		 * of a drag or of typing: a look is due once no input came for QuietSeconds, or once edits have
		 * come without such a pause for MaxDelaySeconds, and never sooner than IntervalSeconds after the
		 * last one. A killed editor loses at most the edits since the input last paused, and never more
		 * than MaxDelaySeconds of them.
		 */
		static constexpr double QuietSeconds = 0.5;
		static constexpr double MaxDelaySeconds = 20.0;
		static constexpr double IntervalSeconds = 3.0;

		explicit FRecoveryWriter(FPageEditor& InEditor)
			: Editor(InEditor)
			, Started(std::time(nullptr))
			, Folder(FRecoveryFiles::GetFolder())
		{
		}

		/** A request may have changed the graph. */
		void NoteChange()
		{
			const FClock::time_point Now = FClock::now();
			if (!bChanged)
			{
				FirstChange = Now;
			}
			bChanged = true;
			LastInput = Now;
		}

		/** How long the loop may wait for the next request before a look is due (-1: no look is due). */
		int MillisecondsUntilDue() const
		{
			if (!bChanged)
			{
				return -1;
			}
			using FSeconds = std::chrono::duration<double>;
			const FClock::time_point Paused = LastInput + std::chrono::duration_cast<FClock::duration>(FSeconds(QuietSeconds));
			const FClock::time_point Overdue = FirstChange + std::chrono::duration_cast<FClock::duration>(FSeconds(MaxDelaySeconds));
			const FClock::time_point Allowed = LastLook + std::chrono::duration_cast<FClock::duration>(FSeconds(IntervalSeconds));
			const FClock::time_point Due = std::max(std::min(Paused, Overdue), Allowed);
			const double Left = std::chrono::duration<double, std::milli>(Due - FClock::now()).count();
			return Left > 0.0 ? int(Left) + 1 : 0;
		}

		void LookIfDue()
		{
			if (MillisecondsUntilDue() == 0)
			{
				Look();
			}
		}

		/** Writes or removes the file as the graph stands now. */
		void Look()
		{
			bChanged = false;
			LastLook = FClock::now();
			if (Folder.empty())
			{
				return;
			}
			if (!Editor.HasUnsavedEdits())
			{
				RemoveWritten();
				return;
			}
			const FString Text = Editor.GetSession().SaveGraphToText();
			const FString AssetPath = Editor.GetSession().GetAssetPath();
			const std::string File = FRecoveryFiles::MakeFileName(int32(::getpid()), Started, FStringToUtf8(FPaths::GetCleanFilename(AssetPath.IsEmpty() ? FString(TEXT("Untitled.t3d")) : AssetPath)));
			if (File == WrittenFile && Text == WrittenText)
			{
				return;
			}
			if (!EnsureFolder())
			{
				return;
			}
			const FString Path = Utf8ToFString(std::string_view(Folder + "/" + File));
			if (FFileHelper::SaveStringToFile(Text, *Path, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM))
			{
				if (!WrittenFile.empty() && WrittenFile != File)
				{
					FRecoveryFiles::Remove(WrittenFile);
				}
				WrittenFile = File;
				WrittenText = Text;
			}
		}

	private:
		void RemoveWritten()
		{
			if (!WrittenFile.empty())
			{
				FRecoveryFiles::Remove(WrittenFile);
				WrittenFile.clear();
				WrittenText.Empty();
			}
		}

		/** The folder and the ones above it, made when missing (only the user may read them). */
		bool EnsureFolder() const
		{
			for (size_t Slash = Folder.find('/', 1); ; Slash = Folder.find('/', Slash + 1))
			{
				const std::string Part = Slash == std::string::npos ? Folder : Folder.substr(0, Slash);
				if (::mkdir(Part.c_str(), 0700) != 0 && errno != EEXIST)
				{
					return false;
				}
				if (Slash == std::string::npos)
				{
					return true;
				}
			}
		}

		FPageEditor& Editor;
		std::time_t Started;
		std::string Folder;
		bool bChanged = false;
		FClock::time_point FirstChange = FClock::now();
		FClock::time_point LastInput = FClock::now();
		FClock::time_point LastLook = FClock::now() - std::chrono::hours(1);
		std::string WrittenFile;
		FString WrittenText;
	};

	/** Waits for input on FileDescriptor for at most Milliseconds (-1: without end); false when the time passed first. */
	bool WaitForInput(int FileDescriptor, int Milliseconds)
	{
		pollfd Poll = {FileDescriptor, POLLIN, 0};
		for (;;)
		{
			const int Ready = ::poll(&Poll, 1, Milliseconds);
			if (Ready < 0 && errno == EINTR)
			{
				continue;
			}
			return Ready != 0;
		}
	}
}

bool FSessionWorkerMessage::WriteTo(int FileDescriptor, bool bToWorker) const
{
	nlohmann::json Header;
	if (bToWorker)
	{
		Header["op"] = Op;
		Header["name"] = Name;
	}
	else
	{
		Header["status"] = Status;
		Header["type"] = Type;
		Header["file"] = File;
		Header["timing"] = Timing;
		Header["frame"] = FrameHeader;
	}
	Header["bytes"] = Payload.size();
	const std::string Text = Header.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
	if (Text.size() > SessionWorkerPrivate::MaxHeader)
	{
		return false;
	}
	char Length[SessionWorkerPrivate::LengthDigits + 1];
	std::snprintf(Length, sizeof(Length), "%08zx", Text.size());
	return SessionWorkerPrivate::WriteBoth(FileDescriptor, std::string(Length, SessionWorkerPrivate::LengthDigits) + Text, Payload);
}

bool FSessionWorkerMessage::ReadFrom(int FileDescriptor, bool bToWorker)
{
	char Length[SessionWorkerPrivate::LengthDigits + 1] = {};
	if (!SessionWorkerPrivate::ReadExactly(FileDescriptor, Length, SessionWorkerPrivate::LengthDigits))
	{
		return false;
	}
	char* LengthEnd = nullptr;
	const unsigned long HeaderSize = std::strtoul(Length, &LengthEnd, 16);
	if (LengthEnd != Length + SessionWorkerPrivate::LengthDigits || HeaderSize > SessionWorkerPrivate::MaxHeader)
	{
		return false;
	}
	std::string Text(HeaderSize, '\0');
	if (!SessionWorkerPrivate::ReadExactly(FileDescriptor, Text.data(), Text.size()))
	{
		return false;
	}
	const nlohmann::json Header = nlohmann::json::parse(Text, nullptr, false);
	if (Header.is_discarded() || !Header.is_object() || !Header.contains("bytes") || !Header["bytes"].is_number_unsigned())
	{
		return false;
	}
	if (bToWorker)
	{
		Op = Header.value("op", std::string());
		Name = Header.value("name", std::string());
	}
	else
	{
		Status = Header.value("status", 500);
		Type = Header.value("type", std::string());
		File = Header.value("file", std::string());
		Timing = Header.value("timing", std::string());
		FrameHeader = Header.value("frame", std::string());
	}
	Payload.resize(Header["bytes"].get<size_t>());
	return SessionWorkerPrivate::ReadExactly(FileDescriptor, Payload.data(), Payload.size());
}

int32 FSessionWorker::Run()
{
	// Replies go out on a private copy of standard output; anything else printed lands on standard error.
	const int ReplyChannel = ::dup(STDOUT_FILENO);
	::dup2(STDERR_FILENO, STDOUT_FILENO);

	FPageEditor Editor;
	SessionWorkerPrivate::FRecoveryWriter Recovery(Editor);
	bool bStarted = false;
	FSessionWorkerMessage Request;
	for (;;)
	{
		// Between requests, the graph goes to its recovery file once a look is due.
		if (!SessionWorkerPrivate::WaitForInput(STDIN_FILENO, Recovery.MillisecondsUntilDue()))
		{
			Recovery.Look();
			continue;
		}
		if (!Request.ReadFrom(STDIN_FILENO, true))
		{
			break;
		}
		FPageReply Reply;
		if (Request.Op == "start")
		{
			FString Error;
			bStarted = Editor.Start(Utf8ToFString(std::string_view(Request.Payload)), Utf8ToFString(std::string_view(Request.Name)), Error);
			if (bStarted)
			{
				Reply = Editor.HandleFrame();
			}
			else
			{
				Reply.Status = 500;
				Reply.ContentType = "application/json";
				Reply.Body = nlohmann::json{{"error", FStringToUtf8(Error)}}.dump();
			}
		}
		else if (!bStarted)
		{
			Reply.Status = 500;
			Reply.ContentType = "application/json";
			Reply.Body = R"({"error":"the editor has not started"})";
		}
		else if (Request.Op == "events")
		{
			Reply = Editor.HandleEvents(Request.Payload);
			Recovery.NoteChange();
		}
		else if (Request.Op == "open")
		{
			Reply = Editor.HandleOpen(Request.Payload, Request.Name);
			Recovery.NoteChange();
		}
		else if (Request.Op == "recover")
		{
			// The recovered graph is in this editor's own file before the server removes the one it came from.
			Reply = Editor.HandleRecover(Request.Payload, Request.Name);
			Recovery.Look();
		}
		else if (Request.Op == "save")
		{
			Reply = Editor.HandleSave();
			Recovery.NoteChange();
		}
		else if (Request.Op == "frame")
		{
			Reply = Editor.HandleFrame();
		}
		else
		{
			Reply.Status = 400;
			Reply.ContentType = "application/json";
			Reply.Body = R"({"error":"unknown request"})";
		}
		FSessionWorkerMessage Answer;
		Answer.Status = Reply.Status;
		Answer.Type = Reply.ContentType;
		Answer.File = Reply.FileName;
		Answer.Timing = std::move(Reply.Timing);
		Answer.FrameHeader = std::move(Reply.FrameHeader);
		Answer.Payload = std::move(Reply.Body);
		if (!Answer.WriteTo(ReplyChannel, false))
		{
			break;
		}
		// After the answer, so the page does not wait for the file.
		Recovery.LookIfDue();
	}
	// The server ended this editor (its page is gone, or the server stops): what is unsaved stays on disk.
	if (bStarted)
	{
		Recovery.Look();
	}
	::close(ReplyChannel);
	return 0;
}
