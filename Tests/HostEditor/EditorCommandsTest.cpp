// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Containers/StringConv.h"
#include "EditorCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	// Runs the command line in process and checks its exit codes and its help texts. One test
	// feeds argument lists to the entry point and compares the returned code: 0 for help, 2 for a
	// usage error, 1 for a script path that does not exist. The other reads the command list out
	// of the program's help and follows each command found there to its own help, so a newly
	// listed command is covered without touching the test.
	TArray<FString> Args(std::initializer_list<const TCHAR*> Values)
	{
		TArray<FString> Result;
		for (const TCHAR* Value : Values)
		{
			Result.Add(Value);
		}
		return Result;
	}

	TEST(EditorCommandLine, HelpAndUsageErrorsExitBeforeTheEditorStarts)
	{
		struct FCase
		{
			const char* Label;
			TArray<FString> Arguments;
			int32 ExitCode;
		};
		// Help wins over missing arguments: render with nothing but --help gives 0, while render
		// without an output gives 2. The missing script is well-formed usage that fails later,
		// hence 1 instead of 2.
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

	struct FListedCommand
	{
		std::string Name;
		/** The options its line in the program's help names (`--view`, `-o`, ...). */
		std::vector<std::string> Options;
	};

	/** The commands the program's help lists under "Commands and their options:". */
	std::vector<FListedCommand> ListedCommands(const std::string& ProgramHelp)
	{
		std::vector<FListedCommand> Listed;
		std::istringstream Lines(ProgramHelp);
		std::string Line;
		bool bInList = false;
		while (std::getline(Lines, Line))
		{
			// Matched as a whole line, so changing this heading in the help leaves the list empty.
			if (Line == "Commands and their options:")
			{
				bInList = true;
				continue;
			}
			// A command's line starts with two spaces and its name; wider indents continue a line.
			if (!bInList || Line.size() < 3 || Line.compare(0, 2, "  ") != 0 || Line[2] < 'a' || Line[2] > 'z')
			{
				continue;
			}
			std::istringstream Words(Line);
			FListedCommand Command;
			Words >> Command.Name;
			std::string Word;
			while (Words >> Word)
			{
				// Brackets marking an option as optional are stripped first, so [--view is stored
				// as --view. Words that do not start with a dash, such as an option's values, are
				// then passed over, and so is a lone dash.
				std::erase(Word, '[');
				std::erase(Word, ']');
				if (Word.size() > 1 && Word[0] == '-')
				{
					Command.Options.push_back(Word);
				}
			}
			Listed.push_back(Command);
		}
		return Listed;
	}

	TEST(EditorCommandLine, EveryCommandHasItsOwnHelp)
	{
		const std::vector<FListedCommand> Listed = ListedCommands(FStringToUtf8(FEditorCommands::GetHelp(FString())));
		// Without these fixed names, an empty list would let the loop below pass without checking
		// anything.
		for (const char* Expected : { "demo", "play", "render", "notes", "serve" })
		{
			EXPECT_TRUE(std::any_of(Listed.begin(), Listed.end(), [Expected](const FListedCommand& Command) { return Command.Name == Expected; }))
				<< "the program's help does not list " << Expected;
		}
		for (const FListedCommand& Command : Listed)
		{
			SCOPED_TRACE(Command.Name);
			const std::string Help = FStringToUtf8(FEditorCommands::GetHelp(Utf8ToFString(std::string_view(Command.Name))));
			// Only the first line counts as usage; if the help has no line break, the whole text
			// is taken.
			const std::string Usage = Help.substr(0, Help.find('\n'));
			const std::string Expected = "usage: scrivlet " + Command.Name;
			// Either the line is exactly the expected text or a space follows it. With the space
			// included in the comparison, a usage line for a longer name that merely begins with
			// this command's name does not match.
			EXPECT_TRUE(Usage == Expected || Usage.compare(0, Expected.size() + 1, Expected + " ") == 0) << Usage;
			// The command's own usage line names at least the options its line in the program's help names.
			for (const std::string& Option : Command.Options)
			{
				// A plain substring search, so brackets around the option in the usage line do not
				// matter.
				EXPECT_NE(Usage.find(Option), std::string::npos) << Option << " is missing from: " << Usage;
			}
			EXPECT_EQ(FEditorCommands::Main({ Utf8ToFString(std::string_view(Command.Name)), TEXT("--help") }), 0);
		}
	}
}
