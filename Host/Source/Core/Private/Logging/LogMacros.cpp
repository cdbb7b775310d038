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
#include <mutex>
#include <vector>

namespace
{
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
	wchar_t Buffer[4096];
	va_list Args;
	va_start(Args, Format);
	std::vswprintf(Buffer, sizeof(Buffer) / sizeof(Buffer[0]), WideFormat.c_str(), Args);
	va_end(Args);

	const FCapturedLogLine Captured { FName(Category.GetCategoryName()), Verbosity, FString(Buffer) };
	FLogCapture::Dispatch(Captured);

	// Only what a person should see goes to the terminal; everything reaches the captures.
	if (Verbosity <= ELogVerbosity::Display)
	{
		std::fprintf(stderr, "%s: %s: %s\n", TCharToUtf8(Category.GetCategoryName()).c_str(), VerbosityName(Verbosity), TCharToUtf8(Buffer).c_str());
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
