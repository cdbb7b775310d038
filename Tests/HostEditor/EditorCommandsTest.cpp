// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EditorCommands.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace
{
	// Builds an argument list as Main expects it, starting with the command and without the
	// program name.
	TArray<FString> Args(std::initializer_list<const TCHAR*> Values)
	{
		TArray<FString> Result;
		for (const TCHAR* Value : Values)
		{
			Result.Add(Value);
		}
		return Result;
	}

	// Help exits with 0 and a malformed command line with 2. A well-formed command whose script
	// file does not exist exits with 1, as PlayMissingScript shows.
	TEST(EditorCommandLine, HelpAndUsageErrorsExitBeforeTheEditorStarts)
	{
		struct FCase
		{
			const char* Label;
			TArray<FString> Arguments;
			int32 ExitCode;
		};
		// Several rows differ from a valid call in one point only; RenderBadView, for instance,
		// has an asset and an output but gives --view just two numbers.
		const FCase Cases[] = {
			{ "NoCommand", Args({}), 2 },
			{ "ProgramHelp", Args({ TEXT("--help") }), 0 },
			{ "CommandHelp", Args({ TEXT("render"), TEXT("--help") }), 0 },
			{ "UnknownCommand", Args({ TEXT("paint") }), 2 },
			{ "RenderWithoutOutput", Args({ TEXT("render"), TEXT("a.t3d") }), 2 },
			{ "RenderBadView", Args({ TEXT("render"), TEXT("a.t3d"), TEXT("--view"), TEXT("0"), TEXT("0"), TEXT("-o"), TEXT("x.svg") }), 2 },
			{ "RenderUnknownOption", Args({ TEXT("render"), TEXT("a.t3d"), TEXT("--zoom"), TEXT("2"), TEXT("-o"), TEXT("x.svg") }), 2 },
			{ "NotesTwoAssets", Args({ TEXT("notes"), TEXT("a.t3d"), TEXT("b.t3d") }), 2 },
			{ "PlayNothing", Args({ TEXT("play") }), 2 },
			{ "PlayMissingScript", Args({ TEXT("play"), TEXT("/nonexistent/x.script") }), 1 },
			{ "DemoStrayArgument", Args({ TEXT("demo"), TEXT("fast") }), 2 },
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Label);
			EXPECT_EQ(FEditorCommands::Main(Case.Arguments), Case.ExitCode);
		}
	}

	TEST(EditorCommandLine, EveryCommandHasItsOwnHelp)
	{
		// An empty command name asks for the program's general help.
		const FString ProgramHelp = FEditorCommands::GetHelp(FString());
		for (const TCHAR* Command : { TEXT("notes"), TEXT("render"), TEXT("play"), TEXT("demo") })
		{
			SCOPED_TRACE(Command);
			// A new command has to be listed in the general help and also have its own text, which
			// opens with the usage line naming it, such as "usage: scrivlet render".
			EXPECT_TRUE(ProgramHelp.Contains(Command));
			EXPECT_TRUE(FEditorCommands::GetHelp(Command).StartsWith(FString(TEXT("usage: scrivlet ")) + Command));
		}
	}
}
