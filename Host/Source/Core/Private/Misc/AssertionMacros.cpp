// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Misc/AssertionMacros.h"
#include "Misc/FormatConversion.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace UE::Core::Private
{
	static void PrintMessage(const char* Kind, const char* Expression, const char* File, int Line, const wchar_t* Format, va_list Args)
	{
		std::fprintf(stderr, "%s failed: %s [%s:%d]", Kind, Expression, File, Line);
		if (Format)
		{
			wchar_t Buffer[2048];
			const std::wstring WideFormat = ConvertEngineFormat(Format);
			std::vswprintf(Buffer, sizeof(Buffer) / sizeof(Buffer[0]), WideFormat.c_str(), Args);
			std::fprintf(stderr, " %ls", Buffer);
		}
		std::fprintf(stderr, "\n");
		std::fflush(stderr);
	}

	void CheckFailed(const char* Expression, const char* File, int Line, const wchar_t* Format, ...)
	{
		va_list Args;
		va_start(Args, Format);
		PrintMessage("Assertion", Expression, File, Line, Format, Args);
		va_end(Args);
		std::abort();
	}

	bool EnsureFailed(const char* Expression, const char* File, int Line, const wchar_t* Format, ...)
	{
		va_list Args;
		va_start(Args, Format);
		PrintMessage("Ensure", Expression, File, Line, Format, Args);
		va_end(Args);
		return false;
	}
}
