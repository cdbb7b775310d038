// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "HeaderParser.h"

#include <string>

namespace HeaderTool
{
	/** Where a header sits and what it belongs to; everything the writer needs besides its declarations. */
	struct FHeaderContext
	{
		std::string ModuleName;
		/** The module-wide export macro (MODULE_API). */
		std::string ApiMacro;
		/** Absolute path of the header, used by the .gen.cpp to include it. */
		std::string AbsolutePath;
		/** Path relative to the module folder, with ".h" ("Public/EdGraph/EdGraphNode.h"). */
		std::string ModuleRelativePath;
		/** Path relative to the module's Public/, Classes/ or Private/ folder, with ".h". */
		std::string IncludePath;
		/** File name without extension. */
		std::string BaseName;
	};

	struct FGeneratedFiles
	{
		std::string GeneratedHeader;
		std::string GeneratedCpp;
	};

	/** Writes <Base>.generated.h and <Base>.gen.cpp for one header; throws FParseError on unsupported declarations. */
	FGeneratedFiles GenerateFiles(const FHeaderContext& Context, const FHeaderDecls& Decls);

	/** The metadata pairs of a class, sorted by key (exposed for tests of the rules). */
	FMetaData MakeClassMetaData(const FHeaderContext& Context, const FStructOrClassDecl& Class);
	/** The metadata pairs of a property, sorted by key. */
	FMetaData MakePropertyMetaData(const FHeaderContext& Context, const FPropertyDecl& Property);
}
