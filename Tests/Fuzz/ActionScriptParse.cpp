// Copyright 2026 Scrivlet. All Rights Reserved.

#include "FuzzTargets.h"

#include "ActionScript.h"
#include "Containers/StringConv.h"

namespace ScrivletFuzz
{
	// Parsing without a crash is half of the property; the parsed script itself is discarded.
	// Accepted input passes as it is, and a refusal passes if its message starts with "line ".
	FString CheckActionScriptParse(const uint8_t* Data, size_t Size)
	{
		const FString Text = Utf8ToFString(std::string_view(reinterpret_cast<const char*>(Data), Size));
		FActionScript Script;
		FString Error;
		if (!FActionScriptParser::Parse(Text, Script, Error) && !Error.StartsWith(TEXT("line ")))
		{
			return TEXT("a refused script does not name its line: ") + Error;
		}
		return FString();
	}
}

#if SCRIVLET_FUZZ_ENTRY_ACTION_SCRIPT
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const FString Problem = ScrivletFuzz::CheckActionScriptParse(Data, Size);
	if (!Problem.IsEmpty())
	{
		std::fprintf(stderr, "action-script property violated: %s\n", FStringToUtf8(Problem).c_str());
		// libFuzzer treats the abort as a crash and saves the input that caused it.
		std::abort();
	}
	return 0;
}
#endif
