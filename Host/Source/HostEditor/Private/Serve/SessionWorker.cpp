// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Serve/SessionWorker.h"

#include "Containers/StringConv.h"
#include "Serve/PageEditor.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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
	bool bStarted = false;
	FSessionWorkerMessage Request;
	while (Request.ReadFrom(STDIN_FILENO, true))
	{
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
		}
		else if (Request.Op == "open")
		{
			Reply = Editor.HandleOpen(Request.Payload, Request.Name);
		}
		else if (Request.Op == "save")
		{
			Reply = Editor.HandleSave();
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
	}
	::close(ReplyChannel);
	return 0;
}
