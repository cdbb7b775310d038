// Copyright 2026 Scrivlet. All Rights Reserved.

// Bad input given to the editor program, one row each: the exit code, the message, and that no
// output file was left behind or damaged. Each row runs the real `scrivlet` in a fresh folder.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
	namespace fs = std::filesystem;

	const std::string Sample = SCRIVLET_SOURCE_DIR "/Host/Content/PlayerCharacter.t3d";

	/** A file the row writes before the run. */
	struct FFixtureFile
	{
		std::string Name;
		std::string Contents;
	};

	struct FMalformedInputRow
	{
		const char* Label;
		std::vector<FFixtureFile> Files;
		std::vector<std::string> Arguments;
		int ExitCode;
		/** Text the program's error output must contain. */
		std::string Message;
		/** Largest file the program may write, as a nearly full disk allows (0: no limit). */
		rlim_t FileSizeLimit = 0;
		/** Folders the row makes before the run. */
		std::vector<std::string> Folders = {};
	};

	void PrintTo(const FMalformedInputRow& Row, std::ostream* Stream)
	{
		*Stream << Row.Label;
	}

	struct FRunOutput
	{
		int ExitCode = -1;
		std::string Errors;
	};

	std::string ReadFile(const fs::path& Path)
	{
		std::ifstream Stream(Path, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
	}

	/** Runs the program in Folder, with its error output captured; a signal counts as exit 128+N. */
	FRunOutput RunProgram(const fs::path& Folder, const std::vector<std::string>& Arguments, rlim_t FileSizeLimit)
	{
		const fs::path ErrorsFile = Folder.parent_path() / (Folder.filename().string() + ".stderr");
		const pid_t Child = fork();
		if (Child == 0)
		{
			if (chdir(Folder.c_str()) != 0)
			{
				_exit(126);
			}
			const int Errors = open(ErrorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
			const int Null = open("/dev/null", O_WRONLY);
			dup2(Errors, STDERR_FILENO);
			dup2(Null, STDOUT_FILENO);
			if (FileSizeLimit != 0)
			{
				signal(SIGXFSZ, SIG_IGN);
				rlimit Limit{ FileSizeLimit, FileSizeLimit };
				setrlimit(RLIMIT_FSIZE, &Limit);
			}
			std::vector<char*> Argv;
			std::string Program = SCRIVLET_PROGRAM;
			Argv.push_back(Program.data());
			std::vector<std::string> Copies = Arguments;
			for (std::string& Argument : Copies)
			{
				Argv.push_back(Argument.data());
			}
			Argv.push_back(nullptr);
			execv(Program.c_str(), Argv.data());
			_exit(127);
		}
		int Status = 0;
		waitpid(Child, &Status, 0);
		FRunOutput Output;
		Output.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
		Output.Errors = ReadFile(ErrorsFile);
		fs::remove(ErrorsFile);
		return Output;
	}

	/** Every file below Folder with its contents, by path relative to Folder. */
	std::vector<std::pair<std::string, std::string>> Snapshot(const fs::path& Folder)
	{
		std::vector<std::pair<std::string, std::string>> Files;
		for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(Folder))
		{
			if (Entry.is_regular_file())
			{
				Files.emplace_back(fs::relative(Entry.path(), Folder).string(), ReadFile(Entry.path()));
			}
		}
		std::sort(Files.begin(), Files.end());
		return Files;
	}

	std::string Describe(const std::vector<std::pair<std::string, std::string>>& Files)
	{
		std::string Text = "{";
		for (const auto& [Name, Contents] : Files)
		{
			Text += " " + Name + " (" + std::to_string(Contents.size()) + " bytes)";
		}
		return Text + " }";
	}

	const std::string OldPicture = "<svg xmlns=\"http://www.w3.org/2000/svg\"><!-- the picture from before --></svg>\n";

	const FMalformedInputRow Rows[] = {
		{ "play a directory", {}, { "play", "scripts" }, 1, "scripts is a directory", 0, { "scripts" } },
		{ "render a directory", {}, { "render", "assets", "-o", "out.svg" }, 1, "assets is a directory", 0, { "assets" } },
		{ "notes of a directory", {}, { "notes", "assets" }, 1, "assets is a directory", 0, { "assets" } },
		{ "render onto a directory", {}, { "render", Sample, "-o", "pictures" }, 1, "pictures: it is a directory", 0, { "pictures" } },
		{ "render to a missing folder", {}, { "render", Sample, "-o", "missing/out.svg" }, 1, "cannot write missing/out.svg", 0 },
		{ "play a missing script", {}, { "play", "missing.script" }, 1, "cannot read missing.script" },
		{ "notes of a missing asset", {}, { "notes", "missing.t3d" }, 1, "no such file: missing.t3d" },
		{ "render on a full disk keeps the old picture", { { "out.svg", OldPicture } }, { "render", Sample, "-o", "out.svg" }, 1, "cannot write out.svg", 4096 },
		{ "snapshot on a full disk keeps the old picture", { { "shot.svg", OldPicture }, { "shot.script", "open " + Sample + "\nsnapshot shot.svg\n" } }, { "play", "shot.script" }, 1, "shot.script:2: cannot write", 4096 },
		{ "demo on a full disk leaves only whole files", { { "demo/index.html", "<p>the index from before</p>\n" } }, { "demo", "--out", "demo" }, 1, "cannot write", 4096 },
		{ "frame count beyond int32", { { "frames.script", "frames 99999999999\n" } }, { "play", "frames.script" }, 1, "frames.script:1: the frame count 99999999999 is out of range (1 to 100000)" },
		{ "fractional frame count", { { "frames.script", "frames 2.5\n" } }, { "play", "frames.script" }, 1, "frames.script:1: the frame count must be a whole number, found '2.5'" },
		{ "node count beyond int32", { { "nodes.script", "expect nodes = 2147483648\n" } }, { "play", "nodes.script" }, 1, "nodes.script:1: the node count 2147483648 is out of range (0 to 2147483647)" },
		{ "huge click position", { { "click.script", "click at 10000000000000000000000000000 0\n" } }, { "play", "click.script" }, 1, "click.script:1: X 10000000000000000000000000000 is out of range (-16777216 to 16777216)" },
		{ "huge drag distance", { { "drag.script", "open " + Sample + "\ndrag node newest title by 0 -99999999999\n" } }, { "play", "drag.script" }, 1, "drag.script:2: DY -99999999999 is out of range (-16777216 to 16777216)" },
		{ "huge zoom", { { "view.script", "view 0 0 1000\n" } }, { "play", "view.script" }, 1, "view.script:1: the zoom 1000 is out of range (-16 to 16)" },
		{ "expected position beyond int32", { { "pos.script", "expect node newest position = 3000000000 0\n" } }, { "play", "pos.script" }, 1, "pos.script:1: expect position: 3000000000 is not a whole number from -2147483648 to 2147483647" },
		{ "picker alpha above 1", { { "picker.script", "picker 1 1 1 2\n" } }, { "play", "picker.script" }, 1, "picker.script:1: alpha 2 is out of range (0 to 1)" },
		{ "unknown script command", { { "bad.script", "open " + Sample + "\nfly away\n" } }, { "play", "bad.script" }, 1, "bad.script:2: unknown command 'fly'" },
	};

	class MalformedInputTable : public testing::TestWithParam<FMalformedInputRow>
	{
	};

	TEST_P(MalformedInputTable, RefusedWithItsMessageAndNoFileLeftOrDamaged)
	{
		const FMalformedInputRow& Row = GetParam();
		const fs::path Folder = fs::temp_directory_path() / ("scrivlet-malformed-" + std::to_string(getpid()) + "-" + std::to_string(testing::UnitTest::GetInstance()->current_test_info()->value_param() != nullptr ? std::hash<std::string>()(Row.Label) : 0));
		fs::remove_all(Folder);
		fs::create_directories(Folder);
		for (const std::string& Name : Row.Folders)
		{
			fs::create_directories(Folder / Name);
		}
		for (const FFixtureFile& File : Row.Files)
		{
			fs::create_directories((Folder / File.Name).parent_path());
			std::ofstream(Folder / File.Name, std::ios::binary) << File.Contents;
		}
		const auto Before = Snapshot(Folder);

		const FRunOutput Output = RunProgram(Folder, Row.Arguments, Row.FileSizeLimit);

		EXPECT_EQ(Output.ExitCode, Row.ExitCode) << Output.Errors;
		EXPECT_NE(Output.Errors.find(Row.Message), std::string::npos) << "error output:\n" << Output.Errors;
		if (std::string(Row.Label).rfind("demo", 0) == 0)
		{
			// The demo goes on past a picture it cannot write and ends with an index that reports the
			// failure; every file it leaves is whole (the old index or a complete new one), none half written.
			const std::string Index = ReadFile(Folder / "demo/index.html");
			EXPECT_TRUE(Index == "<p>the index from before</p>\n" || (Index.find("FAILED") != std::string::npos && Index.ends_with("</html>\n"))) << Index;
			for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(Folder))
			{
				EXPECT_EQ(Entry.path().string().find(".saving"), std::string::npos) << Entry.path();
				if (Entry.path().extension() == ".svg")
				{
					EXPECT_TRUE(ReadFile(Entry.path()).ends_with("</svg>\n")) << Entry.path() << " is cut short";
				}
			}
		}
		else
		{
			const auto After = Snapshot(Folder);
			EXPECT_TRUE(After == Before) << "files were left or changed: " << Describe(Before) << " became " << Describe(After);
		}
		fs::remove_all(Folder);
	}

	INSTANTIATE_TEST_SUITE_P(Rows, MalformedInputTable, testing::ValuesIn(Rows), [](const testing::TestParamInfo<FMalformedInputRow>& Info)
	{
		std::string Name;
		for (const char Char : std::string(Info.param.Label))
		{
			Name += std::isalnum(static_cast<unsigned char>(Char)) ? Char : '_';
		}
		return Name;
	});
}
