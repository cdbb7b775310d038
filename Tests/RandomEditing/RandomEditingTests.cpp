// Copyright 2026 Scrivlet. All Rights Reserved.

#include "RandomEditingRun.h"

#include "Containers/StringConv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace
{
	FString MakeWorkDirectory()
	{
		const std::filesystem::path Directory = std::filesystem::temp_directory_path() / ("scrivlet-random-editing-" + std::to_string(getpid()));
		std::filesystem::create_directories(Directory);
		return Utf8ToFString(Directory.string());
	}

	std::string Report(uint32 Seed, const FRandomEditingResult& Result, const TArray<FString>& Lines)
	{
		return FStringToUtf8(FString::Printf(TEXT("seed %u: after line %d: %s\nminimal script:\n%s"), Seed, Result.FailedLine + 1, *Result.Problem, *RandomEditing::ToScript(Lines)));
	}

	// CTest runs the first few hundred seeds in blocks, so a failure names a small range and the
	// blocks run in parallel.
	constexpr uint32 SeedsPerBlock = 25;

	class RandomEditingSeeds : public testing::TestWithParam<uint32>
	{
	};

	TEST_P(RandomEditingSeeds, UndoRedoAndSaveKeepEveryStateExact)
	{
		const FString WorkDirectory = MakeWorkDirectory();
		for (uint32 Seed = GetParam() * SeedsPerBlock + 1; Seed <= (GetParam() + 1) * SeedsPerBlock; ++Seed)
		{
			const TArray<FString> Lines = RandomEditing::MakeActionLines(Seed);
			const FRandomEditingResult Result = RandomEditing::PlayAndCheck(Lines, WorkDirectory);
			if (!Result.bPassed)
			{
				const TArray<FString> Minimal = RandomEditing::Minimize(Lines, WorkDirectory);
				FAIL() << Report(Seed, RandomEditing::PlayAndCheck(Minimal, WorkDirectory), Minimal);
			}
		}
	}

	INSTANTIATE_TEST_SUITE_P(Blocks, RandomEditingSeeds, testing::Range(0u, 12u));

	// The long run: SCRIVLET_EDITING_SEEDS=10000 build/default/bin/RandomEditingTests --gtest_filter=RandomEditing.Campaign
	// prints how many seeds passed and the first failing seed with its minimal script.
	TEST(RandomEditing, Campaign)
	{
		const char* Requested = std::getenv("SCRIVLET_EDITING_SEEDS");
		if (Requested == nullptr)
		{
			GTEST_SKIP() << "set SCRIVLET_EDITING_SEEDS to the number of seeds to run";
		}
		const uint32 Count = static_cast<uint32>(std::strtoul(Requested, nullptr, 10));
		const FString WorkDirectory = MakeWorkDirectory();
		uint32 Passed = 0;
		int64 Edits = 0;
		int64 UndoRedo = 0;
		std::string FirstFailure;
		for (uint32 Seed = 1; Seed <= Count; ++Seed)
		{
			const TArray<FString> Lines = RandomEditing::MakeActionLines(Seed);
			const FRandomEditingResult Result = RandomEditing::PlayAndCheck(Lines, WorkDirectory);
			Edits += Result.EditsRecorded;
			UndoRedo += Result.UndoRedoApplied;
			if (Result.bPassed)
			{
				++Passed;
			}
			else if (FirstFailure.empty())
			{
				const TArray<FString> Minimal = RandomEditing::Minimize(Lines, WorkDirectory);
				FirstFailure = Report(Seed, RandomEditing::PlayAndCheck(Minimal, WorkDirectory), Minimal);
			}
		}
		std::printf("%u of %u seeds passed (%lld edits, %lld undo/redo steps checked)\n", Passed, Count, (long long)Edits, (long long)UndoRedo);
		if (!FirstFailure.empty())
		{
			std::printf("first failure: %s", FirstFailure.c_str());
		}
		EXPECT_EQ(Passed, Count);
	}
}
