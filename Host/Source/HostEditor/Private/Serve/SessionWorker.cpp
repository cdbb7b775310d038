// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Serve/SessionWorker.h"

#include "Containers/StringConv.h"
#include "Serve/PageEditor.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <unistd.h>

namespace SessionWorkerPrivate
{
	bool WriteAll(int FileDescriptor, const char* Data, size_t Size)
	{
		while (Size > 0)
		{
			const ssize_t Written = ::write(FileDescriptor, Data, Size);
			if (Written < 0 && errno == EINTR)
			{
				continue;
			}
			if (Written <= 0)
			{
				return false;
			}
			Data += Written;
			Size -= size_t(Written);
		}
		return true;
	}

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

	/** One header line, read byte by byte so nothing of the payload after it is consumed. */
	bool ReadLine(int FileDescriptor, std::string& OutLine)
	{
		OutLine.clear();
		constexpr size_t MaxHeader = 64 * 1024;
		char Character = 0;
		while (ReadExactly(FileDescriptor, &Character, 1))
		{
			if (Character == '\n')
			{
				return true;
			}
			if (OutLine.size() >= MaxHeader)
			{
				return false;
			}
			OutLine.push_back(Character);
		}
		return false;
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
	}
	Header["bytes"] = Payload.size();
	const std::string Line = Header.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
	return SessionWorkerPrivate::WriteAll(FileDescriptor, Line.data(), Line.size())
		&& SessionWorkerPrivate::WriteAll(FileDescriptor, Payload.data(), Payload.size());
}

bool FSessionWorkerMessage::ReadFrom(int FileDescriptor, bool bToWorker)
{
	std::string Line;
	if (!SessionWorkerPrivate::ReadLine(FileDescriptor, Line))
	{
		return false;
	}
	const nlohmann::json Header = nlohmann::json::parse(Line, nullptr, false);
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
		Answer.Payload = std::move(Reply.Body);
		if (!Answer.WriteTo(ReplyChannel, false))
		{
			break;
		}
	}
	::close(ReplyChannel);
	return 0;
}
