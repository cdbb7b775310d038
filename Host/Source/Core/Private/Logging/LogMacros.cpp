// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Logging/LogMacros.h"
#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"
#include "Logging/LogCapture.h"
#include "Misc/FormatConversion.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <atomic>
#include <mutex>
#include <vector>

namespace
{
	std::atomic<bool> GEchoToTerminal { true };

	std::mutex& GetCaptureMutex()
	{
		static std::mutex* Mutex = new std::mutex();
		return *Mutex;
	}

	std::vector<FLogCapture*>& GetCaptures()
	{
		static std::vector<FLogCapture*>* Captures = new std::vector<FLogCapture*>();
		return *Captures;
	}

	const char* VerbosityName(ELogVerbosity::Type Verbosity)
	{
		switch (Verbosity)
		{
			case ELogVerbosity::Fatal:
				return "Fatal";
			case ELogVerbosity::Error:
				return "Error";
			case ELogVerbosity::Warning:
				return "Warning";
			case ELogVerbosity::Display:
				return "Display";
			default:
				return "Log";
		}
	}
}

void FLogCategoryBase::Log(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const char* File, int Line, const TCHAR* Format, ...)
{
	const std::wstring WideFormat = UE::Core::Private::ConvertEngineFormat(Format);
	// vswprintf does not say how long the text would be, and leaves a buffer that is too small
	// without its terminator: grow until the message fits, and keep only its head past the limit.
	constexpr size_t MaxMessageLength = size_t(1) << 24;
	std::vector<wchar_t> Buffer(1024);
	int Written = -1;
	for (;;)
	{
		va_list Args;
		va_start(Args, Format);
		Written = std::vswprintf(Buffer.data(), Buffer.size(), WideFormat.c_str(), Args);
		va_end(Args);
		if ((Written >= 0 && static_cast<size_t>(Written) < Buffer.size()) || Buffer.size() >= MaxMessageLength)
		{
			break;
		}
		Buffer.resize(Buffer.size() * 4);
	}
	if (Written < 0 || static_cast<size_t>(Written) >= Buffer.size())
	{
		Written = static_cast<int>(Buffer.size()) - 1;
	}
	Buffer[static_cast<size_t>(Written)] = 0;

	const FCapturedLogLine Captured { FName(Category.GetCategoryName()), Verbosity, FString(Written, Buffer.data()) };
	FLogCapture::Dispatch(Captured);

	// Only what a person should see goes to the terminal; everything reaches the captures.
	if (Verbosity <= ELogVerbosity::Display && (FLogCapture::IsEchoingToTerminal() || Verbosity == ELogVerbosity::Fatal))
	{
		std::fprintf(stderr, "%s: %s: %s\n", TCharToUtf8(Category.GetCategoryName()).c_str(), VerbosityName(Verbosity), TCharToUtf8(Buffer.data()).c_str());
	}
	if (Verbosity == ELogVerbosity::Fatal)
	{
		std::fprintf(stderr, "Fatal error at %s:%d\n", File, Line);
		std::abort();
	}
}

FLogCapture::FLogCapture()
{
	std::lock_guard<std::mutex> Lock(GetCaptureMutex());
	GetCaptures().push_back(this);
}

FLogCapture::~FLogCapture()
{
	std::lock_guard<std::mutex> Lock(GetCaptureMutex());
	std::vector<FLogCapture*>& Captures = GetCaptures();
	for (size_t Index = 0; Index < Captures.size(); ++Index)
	{
		if (Captures[Index] == this)
		{
			Captures.erase(Captures.begin() + Index);
			break;
		}
	}
}

int32 FLogCapture::CountAtOrAbove(ELogVerbosity::Type Verbosity) const
{
	int32 Count = 0;
	for (const FCapturedLogLine& Line : Lines)
	{
		if (Line.Verbosity <= Verbosity)
		{
			++Count;
		}
	}
	return Count;
}

void FLogCapture::Dispatch(const FCapturedLogLine& Line)
{
	std::lock_guard<std::mutex> Lock(GetCaptureMutex());
	for (FLogCapture* Capture : GetCaptures())
	{
		Capture->Lines.Add(Line);
	}
}

void FLogCapture::SetEchoToTerminal(bool bEcho)
{
	GEchoToTerminal = bEcho;
}

bool FLogCapture::IsEchoingToTerminal()
{
	return GEchoToTerminal;
}
