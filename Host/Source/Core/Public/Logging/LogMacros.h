// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"

/** A named log category. */
struct CORE_API FLogCategoryBase
{
	explicit FLogCategoryBase(const TCHAR* InName)
		: Name(InName)
	{
	}

	const TCHAR* GetCategoryName() const
	{
		return Name;
	}

	/** Formats and sends one line; Fatal aborts after sending it. */
	static void Log(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const char* File, int Line, const TCHAR* Format, ...);

private:
	const TCHAR* Name;
};

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) extern FLogCategoryBase CategoryName
#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategoryBase CategoryName(TEXT(#CategoryName))
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) static FLogCategoryBase CategoryName(TEXT(#CategoryName))

#define UE_LOG(CategoryName, Verbosity, Format, ...) FLogCategoryBase::Log(CategoryName, ELogVerbosity::Verbosity, __FILE__, __LINE__, Format, ##__VA_ARGS__)
