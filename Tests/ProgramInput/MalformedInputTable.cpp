// Copyright 2026 Scrivlet. All Rights Reserved.

// Bad input given to the editor program, one row each: the exit code, the message, and that no
// output file was left behind or damaged. Each row runs the real `scrivlet` in a fresh folder.
// Where the program accepts bad input and repairs it (a faulty asset that still loads), the row
// names the files it must write and what they must be: a whole SVG, or an asset that loads again.

#include <gtest/gtest.h>

#include <algorithm>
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

	/** What a written file must be. */
	enum class EOutputKind
	{
		/** A whole picture in valid UTF-8. */
		Svg,
		/** An asset in valid UTF-8 that `scrivlet notes` loads again. */
		Asset,
	};

	/** A file the row's run must write. */
	struct FExpectedOutput
	{
		std::string Name;
		EOutputKind Kind;
		/** Text the file must hold (empty: no such check). */
		std::string Holds = {};
		/** The most bytes the file may have (0: no limit). */
		std::size_t MaxBytes = 0;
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
		/** Files the run writes; any other file must be left as it was. */
		std::vector<FExpectedOutput> Outputs = {};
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
	/** The exit code of a program the file size limit stopped mid-write (its signal left at the default). */
	constexpr int StoppedAtFileLimit = 128 + SIGXFSZ;

	FRunOutput RunProgram(const fs::path& Folder, const std::vector<std::string>& Arguments, rlim_t FileSizeLimit, bool bStopAtLimit = false)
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
				signal(SIGXFSZ, bStopAtLimit ? SIG_DFL : SIG_IGN);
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

	/** True for UTF-8 that any reader takes: no NUL, no overlong form, no surrogate, nothing above U+10FFFF. */
	bool IsStrictUtf8(const std::string& Text)
	{
		for (std::size_t Index = 0; Index < Text.size();)
		{
			const unsigned char Lead = static_cast<unsigned char>(Text[Index]);
			const int Extra = Lead == 0 ? -1 : Lead < 0x80 ? 0 : (Lead & 0xE0) == 0xC0 ? 1 : (Lead & 0xF0) == 0xE0 ? 2 : (Lead & 0xF8) == 0xF0 ? 3 : -1;
			if (Extra < 0 || Index + Extra >= Text.size() + (Extra == 0 ? 1 : 0))
			{
				return false;
			}
			unsigned int Code = Extra == 0 ? Lead : Lead & (0x3F >> Extra);
			for (int Follow = 1; Follow <= Extra; ++Follow)
			{
				const unsigned char Byte = static_cast<unsigned char>(Text[Index + Follow]);
				if ((Byte & 0xC0) != 0x80)
				{
					return false;
				}
				Code = (Code << 6) | (Byte & 0x3F);
			}
			static constexpr unsigned int SmallestOfLength[] = { 0, 0x80, 0x800, 0x10000 };
			if (Code < SmallestOfLength[Extra] || (Code >= 0xD800 && Code < 0xE000) || Code > 0x10FFFF)
			{
				return false;
			}
			Index += Extra + 1;
		}
		return true;
	}

	const std::string CommentClass = "/Script/UnrealEd.EdGraphNode_Comment";
	const std::string KnotClass = "/Script/BlueprintGraph.K2Node_Knot";
	const std::string NoteClass = "/Script/Scrivlet.EdGraphNode_CommentNote";

	/** A saved graph: line 1 opens the graph, line 2 the node, Body's lines (indented here) start at line 3. */
	std::string Asset(const std::string& Body, const std::string& Class = CommentClass, const std::string& Name = "C")
	{
		std::string Text = "Begin Object Class=/Script/Engine.EdGraph Name=\"G\"\n   Begin Object Class=" + Class + " Name=\"" + Name + "\"\n";
		for (std::size_t Start = 0; Start < Body.size();)
		{
			const std::size_t End = Body.find('\n', Start);
			Text += "      " + Body.substr(Start, End - Start + 1);
			Start = End == std::string::npos ? Body.size() : End + 1;
		}
		return Text + "   End Object\nEnd Object\n";
	}

	/** An unknown node holding Depth sub-object blocks, each inside the one before. */
	std::string NestedAsset(int Depth)
	{
		std::string Text = "Begin Object Class=/Script/Engine.EdGraph Name=\"G\"\n   Begin Object Class=/Script/BlueprintGraph.K2Node_Composite Name=\"Deep\"\n";
		for (int Level = 0; Level < Depth; ++Level)
		{
			Text += "Begin Object Class=/Script/Engine.EdGraph Name=\"S\"\n";
		}
		for (int Level = 0; Level < Depth; ++Level)
		{
			Text += "End Object\n";
		}
		return Text + "   End Object\nEnd Object\n";
	}

	constexpr int NestingDepth = 200000;
	const std::string Nested = NestedAsset(NestingDepth);
	const std::string LongName(5000, 'P');
	const std::string OpenAndSave = "open bad.t3d\nsave saved.t3d\n";
	const std::string Replacement = "\xEF\xBF\xBD";

	const std::string OldPicture = "<svg xmlns=\"http://www.w3.org/2000/svg\"><!-- the picture from before --></svg>\n";

	const FMalformedInputRow Rows[] = {
		{ "play a directory", {}, { "play", "scripts" }, 1, "scripts is a directory", 0, { "scripts" } },
		{ "render a directory", {}, { "render", "assets", "-o", "out.svg" }, 1, "assets is a directory", 0, { "assets" } },
		{ "notes of a directory", {}, { "notes", "assets" }, 1, "assets is a directory", 0, { "assets" } },
		{ "render onto a directory", {}, { "render", Sample, "-o", "pictures.svg" }, 1, "pictures.svg: it is a directory", 0, { "pictures.svg" } },
		{ "render to a missing folder", {}, { "render", Sample, "-o", "missing/out.svg" }, 1, "cannot write missing/out.svg: the folder missing does not exist", 0 },
		{ "render to a PNG name", {}, { "render", Sample, "-o", "out.png" }, 2, "-o out.png: render writes SVG pictures; name the file FILE.svg", 0 },
		{ "play a missing script", {}, { "play", "missing.script" }, 1, "cannot read missing.script" },
		{ "notes of a missing asset", {}, { "notes", "missing.t3d" }, 1, "no such file: missing.t3d" },
		{ "render on a full disk keeps the old picture", { { "out.svg", OldPicture } }, { "render", Sample, "-o", "out.svg" }, 1, "cannot write out.svg", 4096 },
		// Stopped by a signal in the middle of writing, the program leaves no temporary file behind.
		{ "render stopped mid-write leaves only the old picture", { { "out.svg", OldPicture } }, { "render", Sample, "-o", "out.svg" }, StoppedAtFileLimit, "", 4096 },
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

		// Faulty assets: refused naming the line, or repaired into files that load again.
		{ "NUL byte in a property line", { { "bad.t3d", Asset("NodeComment=\"1" + std::string(1, '\0') + "2\"\n") }, { "out.svg", OldPicture } }, { "render", "bad.t3d", "-o", "out.svg" }, 1, "bad.t3d: line 3: the line holds a NUL character (column 21)" },
		{ "overlong NUL in a property line", { { "bad.t3d", Asset("NodeComment=\"1\xC0\x80" "2\"\n") } }, { "render", "bad.t3d", "-o", "out.svg" }, 0, "", 0, {}, { { "out.svg", EOutputKind::Svg, "1" + Replacement + Replacement + "2" } } },
		{ "node name only partly quoted", { { "bad.t3d", "Begin Object Class=/Script/Engine.EdGraph Name=\"G\"\n   Begin Object Class=" + CommentClass + " Name=\"a b\"c\n   End Object\nEnd Object\n" } }, { "notes", "bad.t3d" }, 1, "bad.t3d: line 2: garbled 'Begin Object' header: header value Name=\"a b\"c is only partly quoted" },
		{ "two pins with one PinId", { { "bad.t3d", Asset("CustomProperties Pin (PinId=0123456789ABCDEF0123456789ABCDEF,PinName=\"a\",)\nCustomProperties Pin (PinId=0123456789ABCDEF0123456789ABCDEF,PinName=\"b\",)\n", KnotClass, "K") }, { "bad.script", "open bad.t3d\nsave bad.t3d\n" } }, { "play", "bad.script" }, 1, "bad.script:1: bad.t3d: line 4: a second pin with PinId 0123456789ABCDEF0123456789ABCDEF on \"K\" (the first is on line 3)" },
		{ "link to a pin without PinId", { { "bad.t3d", Asset("CustomProperties Pin (PinName=\"InputPin\",)\nCustomProperties Pin (PinName=\"OutputPin\",Direction=\"EGPD_Output\",LinkedTo=(K 00000000000000000000000000000000,),)\n", KnotClass, "K") }, { "bad.script", OpenAndSave } }, { "play", "bad.script" }, 0, "line 4: link to K 00000000000000000000000000000000 is not in the text; dropped", 0, {}, { { "saved.t3d", EOutputKind::Asset, "PinName=\"InputPin\"" } } },
		{ "None then the automatic name it would get", { { "bad.t3d", "Begin Object Class=/Script/Engine.EdGraph Name=\"G\"\n   Begin Object Class=" + KnotClass + " Name=\"None\"\n   End Object\n   Begin Object Class=" + KnotClass + " Name=\"EdGraphNode_Unknown_0\"\n   End Object\nEnd Object\n" }, { "out.svg", OldPicture } }, { "render", "bad.t3d", "-o", "out.svg" }, 1, "bad.t3d: line 2: \"None\" cannot name an object: None is the empty name" },
		{ "5000-character property name", { { "bad.t3d", Asset(LongName + "=1\n") }, { "bad.script", OpenAndSave } }, { "play", "bad.script" }, 0, "line 3: EdGraphNode_Comment has no property " + LongName + "; the line is kept as read", 0, {}, { { "saved.t3d", EOutputKind::Asset, "\n      " + LongName + "=1\n" } } },
		{ "200k nested blocks rendered", { { "bad.t3d", Nested } }, { "render", "bad.t3d", "-o", "out.svg" }, 0, "", 0, {}, { { "out.svg", EOutputKind::Svg } } },
		// Indentation stops growing after a few levels, so the saved text stays linear in the depth.
		{ "200k nested blocks opened and saved", { { "bad.t3d", Nested }, { "bad.script", OpenAndSave } }, { "play", "bad.script" }, 0, "", 0, {}, { { "saved.t3d", EOutputKind::Asset, "", Nested.size() + 3 * 16 * (2 * NestingDepth + 4) } } },
		{ "position 1e30", { { "bad.t3d", Asset("NodePosX=1e30\n") }, { "out.svg", OldPicture } }, { "render", "bad.t3d", "-o", "out.svg" }, 1, "bad.t3d: line 3: NodePosX=1e30 is out of range: NodePosX takes whole numbers from -2147483648 to 2147483647" },
		{ "position 1e999 on an unknown node", { { "bad.t3d", Asset("NodePosX=1e999\n", KnotClass, "K") } }, { "notes", "bad.t3d" }, 1, "bad.t3d: line 3: NodePosX=1e999 is out of range" },
		{ "position nan", { { "bad.t3d", Asset("NodePosX=nan\n") }, { "bad.script", "open bad.t3d\nsave bad.t3d\n" } }, { "play", "bad.script" }, 1, "bad.script:1: bad.t3d: line 3: NodePosX=nan is out of range" },
		{ "position beyond int32", { { "bad.t3d", Asset("NodePosX=99999999999\n") }, { "out.svg", OldPicture } }, { "render", "bad.t3d", "-o", "out.svg" }, 1, "bad.t3d: line 3: NodePosX=99999999999 is out of range: NodePosX takes whole numbers from -2147483648 to 2147483647" },
		{ "height one past uint32", { { "bad.t3d", Asset("NodeHeight=4294967296\n") } }, { "notes", "bad.t3d" }, 1, "bad.t3d: line 3: NodeHeight=4294967296 is out of range" },
		{ "NaN in a colour", { { "bad.t3d", Asset("CommentColor=(R=nan,G=0.000000,B=0.000000,A=1.000000)\n") }, { "out.svg", OldPicture } }, { "render", "bad.t3d", "-o", "out.svg" }, 1, "bad.t3d: line 3: CommentColor.R=nan is out of range: CommentColor.R takes finite numbers" },
		{ "infinity in a colour", { { "bad.t3d", Asset("CommentColor=(R=0.000000,G=0.000000,B=0.000000,A=inf)\n") } }, { "notes", "bad.t3d" }, 1, "bad.t3d: line 3: CommentColor.A=inf is out of range" },
		{ "encoded surrogate in a comment rendered", { { "bad.t3d", Asset("NodeComment=\"1\xED\xA0\x80" "2\"\n") } }, { "render", "bad.t3d", "-o", "out.svg" }, 0, "", 0, {}, { { "out.svg", EOutputKind::Svg, "1" + Replacement + Replacement + Replacement + "2" } } },
		// Numbers the type holds but the property does not take are clamped as the details panel clamps them.
		{ "font size far above its range rendered", { { "bad.t3d", Asset("NodeComment=\"big\"\nFontSize=2147483647\n", NoteClass, "N") } }, { "render", "bad.t3d", "-o", "out.svg" }, 0, "line 4: FontSize=2147483647 is out of range; set to 1000, the nearest it takes", 0, {}, { { "out.svg", EOutputKind::Svg } } },
		{ "font size below its range saved", { { "bad.t3d", Asset("FontSize=-5\n") }, { "bad.script", OpenAndSave } }, { "play", "bad.script" }, 0, "line 3: FontSize=-5 is out of range; set to 1, the nearest it takes", 0, {}, { { "saved.t3d", EOutputKind::Asset, "FontSize=1\n" } } },
		{ "negative size rendered", { { "bad.t3d", Asset("NodeWidth=-400\nNodeHeight=-2147483648\n") } }, { "render", "bad.t3d", "-o", "out.svg" }, 0, "line 4: NodeHeight=-2147483648 is out of range; set to 0, the nearest it takes", 0, {}, { { "out.svg", EOutputKind::Svg } } },
		{ "code point above U+10FFFF in a comment rendered", { { "bad.t3d", Asset("NodeComment=\"1\xF4\x90\x80\x80" "2\"\n") } }, { "render", "bad.t3d", "-o", "out.svg" }, 0, "", 0, {}, { { "out.svg", EOutputKind::Svg, "1" + Replacement } } },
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

		const FRunOutput Output = RunProgram(Folder, Row.Arguments, Row.FileSizeLimit, Row.ExitCode == StoppedAtFileLimit);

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
			auto After = Snapshot(Folder);
			for (const FExpectedOutput& Expected : Row.Outputs)
			{
				SCOPED_TRACE(Expected.Name);
				const auto Written = std::find_if(After.begin(), After.end(), [&Expected](const auto& File)
				{
					return File.first == Expected.Name;
				});
				ASSERT_NE(Written, After.end()) << "not written";
				const std::string& Contents = Written->second;
				EXPECT_TRUE(IsStrictUtf8(Contents)) << "not valid UTF-8";
				EXPECT_NE(Contents.find(Expected.Holds), std::string::npos) << "does not hold " << Expected.Holds.substr(0, 80);
				if (Expected.MaxBytes != 0)
				{
					EXPECT_LE(Contents.size(), Expected.MaxBytes);
				}
				if (Expected.Kind == EOutputKind::Svg)
				{
					EXPECT_TRUE(Contents.rfind("<svg", 0) == 0 || Contents.rfind("<?xml", 0) == 0) << Contents.substr(0, 80);
					EXPECT_TRUE(Contents.ends_with("</svg>\n")) << "cut short";
				}
				else
				{
					const FRunOutput Reload = RunProgram(Folder, { "notes", Expected.Name }, 0);
					EXPECT_EQ(Reload.ExitCode, 0) << "does not load again: " << Reload.Errors.substr(0, 400);
				}
				After.erase(Written);
			}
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
