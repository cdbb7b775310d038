// Copyright 2026 Scrivlet. All Rights Reserved.

// Every input the fuzz targets keep (the seeds and the inputs that once broke the loader or the
// script parser) goes through the targets' properties in the ordinary build, so a regression shows
// up in the test run, not only in a fuzzing session.

#include "FuzzTargets.h"

#include "Containers/StringConv.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
	class FFuzzCorpusEnvironment : public ::testing::Environment
	{
	public:
		virtual void TearDown() override
		{
			CollectGarbage();
			FModuleManager::Get().UnloadModule(TEXT("Scrivlet"));
		}
	};
	const ::testing::Environment* const Environment = ::testing::AddGlobalTestEnvironment(new FFuzzCorpusEnvironment());

	/** The files of each folder (relative to the source root) whose names end in one of Extensions, sorted. */
	std::vector<std::filesystem::path> CorpusFiles(std::initializer_list<const char*> Folders, std::initializer_list<const char*> Extensions)
	{
		std::vector<std::filesystem::path> Files;
		for (const char* Folder : Folders)
		{
			for (const auto& Entry : std::filesystem::directory_iterator(std::filesystem::path(SCRIVLET_SOURCE_DIR) / Folder))
			{
				const std::string Extension = Entry.path().extension().string();
				if (Entry.is_regular_file() && std::find(Extensions.begin(), Extensions.end(), Extension) != Extensions.end())
				{
					Files.push_back(Entry.path());
				}
			}
		}
		std::sort(Files.begin(), Files.end());
		return Files;
	}

	std::string ReadFile(const std::filesystem::path& Path)
	{
		std::ifstream Stream(Path, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
	}

	TEST(FuzzCorpus, EveryTextAssetInputKeepsSaveLoadSave)
	{
		const std::vector<std::filesystem::path> Files = CorpusFiles({ "Tests/Data/Clipboard", "Host/Content", "Tests/Fuzz/Corpus/TextAsset" }, { ".txt", ".t3d" });
		ASSERT_GT(Files.size(), 10u);
		for (const std::filesystem::path& File : Files)
		{
			SCOPED_TRACE(File.filename().string());
			const std::string Bytes = ReadFile(File);
			EXPECT_EQ(FStringToUtf8(ScrivletFuzz::CheckTextAssetRoundTrip(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size())), "");
		}
	}

	TEST(FuzzCorpus, EveryActionScriptInputParsesOrNamesItsLine)
	{
		const std::vector<std::filesystem::path> Files = CorpusFiles({ "Tests/Scripts", "Tests/Fuzz/Corpus/ActionScript" }, { ".script" });
		ASSERT_GT(Files.size(), 3u);
		for (const std::filesystem::path& File : Files)
		{
			SCOPED_TRACE(File.filename().string());
			const std::string Bytes = ReadFile(File);
			EXPECT_EQ(FStringToUtf8(ScrivletFuzz::CheckActionScriptParse(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size())), "");
		}
	}
}
