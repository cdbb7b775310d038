// Copyright 2026 Scrivlet. All Rights Reserved.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
	namespace fs = std::filesystem;

	/** Runs the header tool that was built next to this test program over one header. */
	class FHeaderToolRun
	{
	public:
		// The directory name joins the test name and the process id, so test programs running at
		// once do not share files. Two objects alive together in one process need different names,
		// because construction wipes whatever is already at the path.
		explicit FHeaderToolRun(const std::string& TestName)
		{
			Root = fs::temp_directory_path() / ("scrivlet-headertool-" + TestName + "-" + std::to_string(::getpid()));
			fs::remove_all(Root);
			fs::create_directories(Root / "Mod" / "Public");
		}
		~FHeaderToolRun()
		{
			fs::remove_all(Root);
		}

		// Writes the header, runs the tool through the shell and returns the tool's exit code. The
		// shell call yields only a status, so stderr goes to a file that is read back into
		// OutErrors, replacing its old content.
		int Run(const std::string& HeaderText, std::string& OutErrors)
		{
			Header = Root / "Mod" / "Public" / "Fixture.h";
			// The temporary stream closes at the end of this statement, so the text is on disk
			// before the tool opens it.
			std::ofstream(Header) << HeaderText;
			// Resolving the running program's own link finds the tool beside it whatever the
			// working directory is.
			fs::path Tool = fs::read_symlink("/proc/self/exe").parent_path() / "HeaderTool";
			fs::path ErrorFile = Root / "errors.txt";
			std::string Command = "\"" + Tool.string() + "\" --module Mod --module-dir \"" + (Root / "Mod").string() + "\" --api MOD_API --output \"" + (Root / "out").string() + "\" \"" + Header.string() + "\" 2> \"" + ErrorFile.string() + "\"";
			int Status = std::system(Command.c_str());
			std::ifstream Stream(ErrorFile);
			std::stringstream Buffer;
			Buffer << Stream.rdbuf();
			OutErrors = Buffer.str();
			// The wait status packs the exit code with other bits; on Linux a tool that exits with
			// 1 gives a status of 256, which this turns back into 1.
			return WEXITSTATUS(Status);
		}

		fs::path Output(const char* Name) const
		{
			return Root / "out" / Name;
		}

		fs::path Root;
		fs::path Header;
	};

	const char* ValidHeader = "#pragma once\n#include \"Fixture.generated.h\"\nUCLASS()\nclass UFixture : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tint32 Value;\n};\n";
}

TEST(HeaderToolCommandLine, UnsupportedDeclarationsStopTheBuildNamingTheLine)
{
	struct FCase
	{
		const char* Label;
		const char* Body;
		const char* Error;
	};
	const FCase Cases[] = {
		{ "map property", "\tUPROPERTY()\n\tTMap<FName, int32> Lookup;\n", "Fixture.h:7: error: type 'TMap<FName,int32>' cannot be reflected" },
		{ "wide bitfield", "\tUPROPERTY()\n\tuint8 bFlags : 2;\n", "Fixture.h:7: error: only one-bit bitfields can be reflected" },
		{ "static array", "\tUPROPERTY()\n\tint32 Values[4];\n", "Fixture.h:7: error: static array properties are not supported" },
		{ "raw namespaced enum", "\tUPROPERTY()\n\tEMode::Type Mode;\n", "Fixture.h:7: error: use TEnumAsByte<EMode::Type>" },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		// Reusing one name is fine here, because each row's object removes its directory before
		// the next row starts.
		FHeaderToolRun Run("errors");
		std::string Errors;
		std::string Header = std::string("#pragma once\n#include \"Fixture.generated.h\"\nUCLASS()\nclass UFixture : public UObject\n{\n\tGENERATED_BODY()\n") + Case.Body + "};\n";
		EXPECT_EQ(Run.Run(Header, Errors), 1);
		EXPECT_NE(Errors.find(Case.Error), std::string::npos) << Errors;
	}

	FHeaderToolRun Run("missing-body");
	std::string Errors;
	EXPECT_EQ(Run.Run("UCLASS()\nclass UFixture : public UObject\n{\n};\n", Errors), 1);
	EXPECT_NE(Errors.find("Fixture.h:1: error: UFixture is missing GENERATED_BODY()"), std::string::npos) << Errors;
}

TEST(HeaderToolCommandLine, UnchangedOutputIsNotRewritten)
{
	FHeaderToolRun Run("rewrite");
	std::string Errors;
	ASSERT_EQ(Run.Run(ValidHeader, Errors), 0) << Errors;
	fs::path Generated = Run.Output("Fixture.gen.cpp");
	ASSERT_TRUE(fs::exists(Generated));
	ASSERT_TRUE(fs::exists(Run.Output("Fixture.generated.h")));
	// An hour's distance makes a rewrite visible even where file times are coarse.
	fs::file_time_type Old = fs::file_time_type::clock::now() - std::chrono::hours(1);
	fs::last_write_time(Generated, Old);

	// Run writes the header again, so it is now newer than the back-dated output. The output must
	// still keep its old time, since its content would be the same.
	ASSERT_EQ(Run.Run(ValidHeader, Errors), 0) << Errors;
	EXPECT_EQ(fs::last_write_time(Generated), Old);

	std::string Changed = ValidHeader;
	// 11 is the length of "int32 Value", so exactly the declaration is swapped and the semicolon
	// stays.
	Changed.replace(Changed.find("int32 Value"), 11, "int32 Other");
	ASSERT_EQ(Run.Run(Changed, Errors), 0) << Errors;
	EXPECT_NE(fs::last_write_time(Generated), Old);
}
