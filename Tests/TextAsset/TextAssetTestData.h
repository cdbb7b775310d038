// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "TextAsset/ExportTextReader.h"

#include <fstream>
#include <iterator>
#include <string>

/** The real clipboard samples the repository carries in Tests/Data/Clipboard. */
namespace TextAssetTestData
{
	// Lets tests load clipboard samples from the source tree: a name becomes a path, the file is
	// read as raw bytes, and FExportTextReader turns those bytes into text.
	inline TArray<FString> SampleNames()
	{
		return { TEXT("sample-01.txt"), TEXT("sample-02.txt"), TEXT("sample-03.txt"), TEXT("sample-04.txt"), TEXT("sample-05.txt"), TEXT("sample-06.txt") };
	}

	inline std::string DataPath(const FString& Name)
	{
		return std::string(SCRIVLET_SOURCE_DIR) + "/Tests/Data/Clipboard/" + FStringToUtf8(Name);
	}

	inline std::string ReadBytes(const std::string& Path)
	{
		// Binary mode stops newline translation, so the decoder sees the exact bytes. A file that
		// cannot be opened gives an empty string, not an error.
		std::ifstream Stream(Path, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
	}

	inline FString LoadSample(const FString& Name)
	{
		const std::string Bytes = ReadBytes(DataPath(Name));
		return FExportTextReader::DecodeBytes(reinterpret_cast<const uint8*>(Bytes.data()), static_cast<int64>(Bytes.size()));
	}
} // namespace TextAssetTestData
