// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include <cstddef>
#include <cstdint>

// Fixed-width integer names of the engine.
typedef std::int8_t int8;
typedef std::int16_t int16;
typedef std::int32_t int32;
typedef std::int64_t int64;
typedef std::uint8_t uint8;
typedef std::uint16_t uint16;
typedef std::uint32_t uint32;
typedef std::uint64_t uint64;
typedef std::size_t SIZE_T;
typedef std::ptrdiff_t SSIZE_T;
typedef std::intptr_t PTRINT;
typedef std::uintptr_t UPTRINT;

// Characters. The host uses wide characters so that a literal without TEXT() does not compile
// where the engine expects TCHAR, as on the engine's own platforms.
typedef wchar_t TCHAR;
typedef char ANSICHAR;
typedef char8_t UTF8CHAR;
typedef wchar_t WIDECHAR;

#define TEXT_PASTE(x) L##x
#define TEXT(x) TEXT_PASTE(x)

typedef decltype(nullptr) TYPE_OF_NULLPTR;

enum { INDEX_NONE = -1 };

enum EForceInit
{
	ForceInit,
	ForceInitToZero
};

enum ENoInit
{
	NoInit
};

#define FORCEINLINE inline
#define FORCENOINLINE __attribute__((noinline))
#define UE_NODISCARD [[nodiscard]]
#define UE_NODISCARD_CTOR [[nodiscard]]
#define UE_DEPRECATED(Version, Message) [[deprecated(Message)]]
#define PRAGMA_DISABLE_DEPRECATION_WARNINGS _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wdeprecated-declarations\"")
#define PRAGMA_ENABLE_DEPRECATION_WARNINGS _Pragma("GCC diagnostic pop")
#define DLLEXPORT __attribute__((visibility("default")))
#define DLLIMPORT __attribute__((visibility("default")))
// The host is built for Linux; a translation unit may be built as the Mac editor is (PLATFORM_MAC=1) to
// check what differs there.
#ifndef PLATFORM_MAC
#define PLATFORM_MAC 0
#endif
#if PLATFORM_MAC
#define PLATFORM_LINUX 0
#else
#define PLATFORM_LINUX 1
#endif
#define WITH_EDITOR 1
#define WITH_EDITORONLY_DATA 1
#define UE_BUILD_SHIPPING 0

#include "Misc/AssertionMacros.h"
