// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

/**
 * Assertions. The host is stricter than the engine: every check is active in every build, and a
 * failed check prints where it failed and aborts, so misuse shows up in tests (death tests can
 * expect it).
 */
namespace UE::Core::Private
{
	[[noreturn]] void CheckFailed(const char* Expression, const char* File, int Line, const wchar_t* Format = nullptr, ...);
	bool EnsureFailed(const char* Expression, const char* File, int Line, const wchar_t* Format = nullptr, ...);
}

#define check(expr) \
	do \
	{ \
		if (!(expr)) \
		{ \
			::UE::Core::Private::CheckFailed(#expr, __FILE__, __LINE__); \
		} \
	} while (false)

#define checkf(expr, format, ...) \
	do \
	{ \
		if (!(expr)) \
		{ \
			::UE::Core::Private::CheckFailed(#expr, __FILE__, __LINE__, format, ##__VA_ARGS__); \
		} \
	} while (false)

#define checkNoEntry() ::UE::Core::Private::CheckFailed("checkNoEntry", __FILE__, __LINE__)
#define checkSlow(expr) check(expr)
#define checkfSlow(expr, format, ...) checkf(expr, format, ##__VA_ARGS__)
#define verify(expr) check(expr)
#define verifyf(expr, format, ...) checkf(expr, format, ##__VA_ARGS__)
#define ensure(expr) ((expr) || ::UE::Core::Private::EnsureFailed(#expr, __FILE__, __LINE__))
#define ensureMsgf(expr, format, ...) ((expr) || ::UE::Core::Private::EnsureFailed(#expr, __FILE__, __LINE__, format, ##__VA_ARGS__))
#define ensureAlways(expr) ensure(expr)
#define ensureAlwaysMsgf(expr, format, ...) ensureMsgf(expr, format, ##__VA_ARGS__)

namespace UE::Core::Private
{
	template <typename T>
	bool GetMemberNameCheckedJunk(const T&);
	template <typename T>
	bool GetMemberNameCheckedJunk(const volatile T&);
	template <typename R, typename... Args>
	bool GetMemberNameCheckedJunk(R (*)(Args...));
}

/** The name of a member, checked at compile time to exist (works on bit-field members too). */
#define GET_MEMBER_NAME_CHECKED(ClassName, MemberName) \
	((void)sizeof(::UE::Core::Private::GetMemberNameCheckedJunk(((ClassName*)0)->MemberName)), FName(TEXT(#MemberName)))
#define GET_MEMBER_NAME_STRING_CHECKED(ClassName, MemberName) \
	((void)sizeof(::UE::Core::Private::GetMemberNameCheckedJunk(((ClassName*)0)->MemberName)), TEXT(#MemberName))
#define GET_FUNCTION_NAME_CHECKED(ClassName, FunctionName) \
	((void)sizeof(&ClassName::FunctionName), FName(TEXT(#FunctionName)))
