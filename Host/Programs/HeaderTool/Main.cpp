// Copyright 2026 Scrivlet. All Rights Reserved.

// The reflection code generator: reads the reflected headers of one module and writes, for each
// <Base>.h, <Base>.generated.h (the GENERATED_BODY contents) and <Base>.gen.cpp (registration and
// property tables) into the output folder. Files are only rewritten when their content changes, so an
// unchanged header does not make the module rebuild.
//
// HeaderTool --module <Name> --module-dir <folder> --api <MODULE_API> --output <dir> <headers...>

#include "CodeGenerator.h"
#include "HeaderParser.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	namespace fs = std::filesystem;

	bool ReadFile(const fs::path& Path, std::string& OutText)
	{
		std::ifstream Stream(Path, std::ios::binary);
		if (!Stream)
		{
			return false;
		}
		std::ostringstream Buffer;
		Buffer << Stream.rdbuf();
		OutText = Buffer.str();
		return true;
	}

	bool WriteIfChanged(const fs::path& Path, const std::string& Text)
	{
		std::string Existing;
		if (ReadFile(Path, Existing) && Existing == Text)
		{
			return true;
		}
		fs::path Temporary = Path;
		Temporary += ".tmp";
		{
			std::ofstream Stream(Temporary, std::ios::binary | std::ios::trunc);
			if (!Stream)
			{
				return false;
			}
			Stream << Text;
		}
		std::error_code Error;
		fs::rename(Temporary, Path, Error);
		return !Error;
	}

	std::string Generic(const fs::path& Path)
	{
		return Path.generic_string();
	}

	/** The header's path below Public/, Classes/ or Private/ of the module, else below the module folder. */
	std::string IncludePathOf(const fs::path& Relative)
	{
		auto It = Relative.begin();
		if (It != Relative.end())
		{
			std::string First = It->string();
			if (First == "Public" || First == "Classes" || First == "Private")
			{
				fs::path Rest;
				for (++It; It != Relative.end(); ++It)
				{
					Rest /= *It;
				}
				return Generic(Rest);
			}
		}
		return Generic(Relative);
	}
}

int main(int ArgC, char** ArgV)
{
	std::string ModuleName;
	std::string ModuleDir;
	std::string ApiMacro;
	std::string OutputDir;
	std::vector<std::string> Headers;
	for (int Index = 1; Index < ArgC; ++Index)
	{
		std::string Argument = ArgV[Index];
		auto Next = [&](std::string& Out)
		{
			if (Index + 1 >= ArgC)
			{
				std::cerr << "HeaderTool: " << Argument << " needs a value\n";
				std::exit(2);
			}
			Out = ArgV[++Index];
		};
		if (Argument == "--module")
		{
			Next(ModuleName);
		}
		else if (Argument == "--module-dir")
		{
			Next(ModuleDir);
		}
		else if (Argument == "--api")
		{
			Next(ApiMacro);
		}
		else if (Argument == "--output")
		{
			Next(OutputDir);
		}
		else
		{
			Headers.push_back(Argument);
		}
	}
	if (ModuleName.empty() || ModuleDir.empty() || OutputDir.empty())
	{
		std::cerr << "usage: HeaderTool --module <Name> --module-dir <folder> --api <MODULE_API> --output <dir> <headers...>\n";
		return 2;
	}

	std::error_code Error;
	fs::create_directories(OutputDir, Error);
	fs::path ModulePath = fs::weakly_canonical(fs::path(ModuleDir));
	int Failures = 0;
	for (const std::string& Header : Headers)
	{
		fs::path HeaderPath = fs::weakly_canonical(fs::path(Header));
		std::string Source;
		if (!ReadFile(HeaderPath, Source))
		{
			std::cerr << Header << ": error: cannot read the header\n";
			++Failures;
			continue;
		}
		HeaderTool::FHeaderContext Context;
		Context.ModuleName = ModuleName;
		Context.ApiMacro = ApiMacro;
		Context.AbsolutePath = Generic(HeaderPath);
		fs::path Relative = HeaderPath.lexically_relative(ModulePath);
		Context.ModuleRelativePath = Generic(Relative);
		Context.IncludePath = IncludePathOf(Relative);
		Context.BaseName = HeaderPath.stem().string();
		try
		{
			HeaderTool::FHeaderDecls Decls = HeaderTool::ParseHeader(Source);
			HeaderTool::FGeneratedFiles Files = HeaderTool::GenerateFiles(Context, Decls);
			fs::path OutHeader = fs::path(OutputDir) / (Context.BaseName + ".generated.h");
			fs::path OutCpp = fs::path(OutputDir) / (Context.BaseName + ".gen.cpp");
			if (!WriteIfChanged(OutHeader, Files.GeneratedHeader) || !WriteIfChanged(OutCpp, Files.GeneratedCpp))
			{
				std::cerr << Header << ": error: cannot write the generated files to " << OutputDir << "\n";
				++Failures;
			}
		}
		catch (const HeaderTool::FParseError& ParseError)
		{
			std::cerr << Generic(HeaderPath) << ":" << ParseError.Line << ": error: " << ParseError.Message << "\n";
			++Failures;
		}
	}
	return Failures ? 1 : 0;
}
