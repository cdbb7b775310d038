// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

#include <string>
#include <string_view>

/** Converts between TCHAR text and UTF-8, for files, terminals and pictures. */
CORE_API std::string FStringToUtf8(const FString& String);
CORE_API std::string TCharToUtf8(const TCHAR* String);
CORE_API FString Utf8ToFString(std::string_view Utf8);

namespace UE::Core::Private
{
	/** Temporary holders behind the engine's conversion macros; valid for the full expression. */
	struct FTCHARToUTF8
	{
		explicit FTCHARToUTF8(const TCHAR* String)
			: Converted(TCharToUtf8(String))
		{
		}
		const char* Get() const
		{
			return Converted.c_str();
		}
		int32 Length() const
		{
			return static_cast<int32>(Converted.size());
		}
		std::string Converted;
	};

	struct FUTF8ToTCHAR
	{
		explicit FUTF8ToTCHAR(const char* String)
			: Converted(Utf8ToFString(String ? String : ""))
		{
		}
		const TCHAR* Get() const
		{
			return *Converted;
		}
		FString Converted;
	};
}

typedef UE::Core::Private::FTCHARToUTF8 FTCHARToUTF8;
typedef UE::Core::Private::FUTF8ToTCHAR FUTF8ToTCHAR;

#define TCHAR_TO_UTF8(String) (FTCHARToUTF8((const TCHAR*)(String)).Get())
#define UTF8_TO_TCHAR(String) (FUTF8ToTCHAR((const char*)(String)).Get())
#define TCHAR_TO_ANSI(String) TCHAR_TO_UTF8(String)
#define ANSI_TO_TCHAR(String) UTF8_TO_TCHAR(String)
