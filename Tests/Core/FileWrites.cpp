// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Containers/StringConv.h"
#include "Misc/FileHelper.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace
{
	/** A folder of its own per test process, emptied on entry and exit. */
	class FileWrites : public testing::Test
	{
	protected:
		void SetUp() override
		{
			Folder = std::filesystem::temp_directory_path() / ("scrivlet-file-writes-" + std::to_string(getpid()));
			std::filesystem::remove_all(Folder);
			std::filesystem::create_directories(Folder);
		}

		void TearDown() override
		{
			std::filesystem::remove_all(Folder);
		}

		std::string Read(const std::filesystem::path& Path) const
		{
			std::ifstream Stream(Path, std::ios::binary);
			return std::string(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
		}

		int CountEntries() const
		{
			return static_cast<int>(std::distance(std::filesystem::directory_iterator(Folder), std::filesystem::directory_iterator()));
		}

		std::filesystem::path Folder;
	};

	/** Lets the process write at most Limit bytes into any one file while it lives, as a full disk does. */
	class FScopedFileSizeLimit
	{
	public:
		explicit FScopedFileSizeLimit(rlim_t Limit)
		{
			getrlimit(RLIMIT_FSIZE, &Saved);
			// Past the limit a write fails with EFBIG instead of the default signal ending the process.
			PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
			rlimit Reduced = Saved;
			Reduced.rlim_cur = Limit;
			setrlimit(RLIMIT_FSIZE, &Reduced);
		}
		~FScopedFileSizeLimit()
		{
			setrlimit(RLIMIT_FSIZE, &Saved);
			std::signal(SIGXFSZ, PreviousHandler);
		}

	private:
		rlimit Saved{};
		void (*PreviousHandler)(int) = nullptr;
	};

	TEST_F(FileWrites, AWriteThatDoesNotFitLeavesTheExistingFileAndNoTemporary)
	{
		const std::filesystem::path Target = Folder / "picture.svg";
		ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("<svg>old</svg>"), *Utf8ToFString(Target.string())));

		bool bSaved = true;
		{
			const FScopedFileSizeLimit Limit(4096);
			bSaved = FFileHelper::SaveStringToFile(FString::ChrN(20000, TEXT('x')), *Utf8ToFString(Target.string()));
		}
		EXPECT_FALSE(bSaved);
		EXPECT_EQ(Read(Target), "<svg>old</svg>");
		EXPECT_EQ(CountEntries(), 1);
	}

	TEST_F(FileWrites, ACompleteWriteReplacesTheFileAndLeavesNoTemporary)
	{
		const std::filesystem::path Target = Folder / "index.html";
		ASSERT_TRUE(FFileHelper::SaveStringToFile(FString::ChrN(10000, TEXT('a')), *Utf8ToFString(Target.string())));
		ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("short"), *Utf8ToFString(Target.string())));
		EXPECT_EQ(Read(Target), "short");
		EXPECT_EQ(CountEntries(), 1);
	}

	TEST_F(FileWrites, DirectoriesAreRefusedForReadingAndWriting)
	{
		const FString Directory = Utf8ToFString(Folder.string());
		FString Text;
		TArray<uint8> Bytes;
		EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *Directory));
		EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, *Directory));
		EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("x"), *Directory));
		EXPECT_TRUE(std::filesystem::is_directory(Folder));
		EXPECT_EQ(CountEntries(), 0);
	}
}
