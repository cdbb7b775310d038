// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#if !WITH_HOST_EXTENSIONS
#error "A header of the host's own: the engine has no such header, so the plug-in must not include it."
#endif

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

/** One line that was logged. */
struct FCapturedLogLine
{
	FName Category;
	ELogVerbosity::Type Verbosity;
	FString Message;
};

/**
 * Collects every log line sent while it lives (host only), so tests can tell what was logged.
 * Captures nest; each sees every line.
 */
class CORE_API FLogCapture
{
public:
	FLogCapture();
	~FLogCapture();

	const TArray<FCapturedLogLine>& GetLines() const
	{
		return Lines;
	}
	int32 CountAtOrAbove(ELogVerbosity::Type Verbosity) const;

	/** Called by the log for every line. */
	static void Dispatch(const FCapturedLogLine& Line);

	/**
	 * Whether warnings and errors are also printed to the terminal (the default). Fuzzing turns
	 * it off: captures still see every line.
	 */
	static void SetEchoToTerminal(bool bEcho);
	static bool IsEchoingToTerminal();

private:
	TArray<FCapturedLogLine> Lines;
};
