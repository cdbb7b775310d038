// Copyright 2026 Scrivlet. All Rights Reserved.

#include "FuzzTargets.h"

#include "Containers/StringConv.h"
#include "EdGraph/EdGraph.h"
#include "Editor/EditorEngine.h"
#include "Logging/LogCapture.h"
#include "Modules/ModuleManager.h"
#include "TextAsset/ExportTextReader.h"
#include "TextAsset/GraphTextAsset.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <string>

namespace ScrivletFuzz
{
	// Sets up the process on the first call; later calls return at once, so each fuzz input can
	// call it cheaply. The host editor comes first, then the engine modules, and the plug-in last,
	// once its binaries directory is known to the module manager.
	void StartEditorOnce()
	{
		static bool bStarted = false;
		if (bStarted)
		{
			return;
		}
		bStarted = true;
		// Thousands of inputs a second would otherwise each print their warnings.
		FLogCapture::SetEchoToTerminal(false);
		UEditorEngine::InitializeHostEditor();
		for (const TCHAR* EngineModule : { TEXT("UnrealEd"), TEXT("Slate"), TEXT("ToolMenus"), TEXT("GraphEditor"), TEXT("Kismet") })
		{
			FModuleManager::Get().LoadModule(EngineModule);
		}
		FModuleManager::Get().AddBinariesDirectory(TEXT(SCRIVLET_PLUGIN_BINARIES_DIR), false);
		FModuleManager::Get().LoadModule(TEXT("Scrivlet"));
	}

	namespace
	{
		/** The first line where two texts differ, 1-based. */
		int32 FirstDifferentLine(const FString& A, const FString& B)
		{
			// Counts the line breaks in the prefix both texts share. For "a\nb" and "a\nc" the
			// result is 2. If one text is the start of the other, it is the line where the shorter
			// one ends.
			int32 Line = 1;
			const int32 Common = FMath::Min(A.Len(), B.Len());
			for (int32 Index = 0; Index < Common && A[Index] == B[Index]; ++Index)
			{
				Line += A[Index] == TEXT('\n') ? 1 : 0;
			}
			return Line;
		}

		/** Why Bytes is not strict UTF-8 free of NUL (overlong forms, surrogates, values above U+10FFFF), or empty. */
		FString Utf8Problem(const std::string& Bytes)
		{
			size_t Index = 0;
			while (Index < Bytes.size())
			{
				const uint8 Lead = static_cast<uint8>(Bytes[Index]);
				if (Lead == 0)
				{
					return FString::Printf(TEXT("a NUL byte at offset %d"), static_cast<int32>(Index));
				}
				// The number of continuation bytes the lead byte announces, or -1 for a byte that
				// cannot start a sequence.
				const int32 Extra = Lead < 0x80 ? 0 : (Lead & 0xE0) == 0xC0 ? 1 : (Lead & 0xF0) == 0xE0 ? 2 : (Lead & 0xF8) == 0xF0 ? 3 : -1;
				// A longer sequence must end inside the buffer: a lone 0xC3 at offset 0 gives 0 +
				// 1 >= 1 and is refused. The extra 1 for single bytes keeps the last ASCII
				// character from failing the same test.
				if (Extra < 0 || Index + Extra >= Bytes.size() + (Extra == 0 ? 1 : 0))
				{
					return FString::Printf(TEXT("a bad UTF-8 lead byte at offset %d"), static_cast<int32>(Index));
				}
				// The mask keeps the lead byte's payload bits, and each continuation byte adds six
				// more. E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
				uint32 Code = Extra == 0 ? Lead : (Lead & (0x3F >> Extra));
				for (int32 Follow = 1; Follow <= Extra; ++Follow)
				{
					const uint8 Byte = static_cast<uint8>(Bytes[Index + Follow]);
					if ((Byte & 0xC0) != 0x80)
					{
						return FString::Printf(TEXT("a bad UTF-8 sequence at offset %d"), static_cast<int32>(Index));
					}
					Code = (Code << 6) | (Byte & 0x3F);
				}
				// A code below the minimum for its length is an overlong form: C0 80 decodes to 0,
				// below 0x80, and is refused.
				static constexpr uint32 SmallestOfLength[] = { 0, 0x80, 0x800, 0x10000 };
				if (Code < SmallestOfLength[Extra] || (Code >= 0xD800 && Code < 0xE000) || Code > 0x10FFFF)
				{
					return FString::Printf(TEXT("U+%X, which UTF-8 cannot hold, at offset %d"), Code, static_cast<int32>(Index));
				}
				Index += Extra + 1;
			}
			return FString();
		}

		// Rooted because a static C++ pointer is invisible to the garbage collector, which runs
		// after each input and would otherwise free the package.
		UPackage* MakeRootedPackage(const TCHAR* Name)
		{
			UPackage* Package = CreatePackage(Name);
			Package->AddToRoot();
			return Package;
		}
	}

	// Loads the text, saves it, loads that save and saves again; the two saves must match. The
	// input itself is not compared, since an accepted text need not be in the form the saver
	// writes.
	FString CheckTextAssetRoundTrip(const uint8_t* Data, size_t Size)
	{
		StartEditorOnce();
		// Two packages, so the reloaded graph gets the same name as the first and the texts can be compared whole.
		static UPackage* const FirstPackage = MakeRootedPackage(TEXT("/Temp/FuzzFirst"));
		static UPackage* const SecondPackage = MakeRootedPackage(TEXT("/Temp/FuzzSecond"));

		FString Problem;
		const FString Text = FExportTextReader::DecodeBytes(Data, static_cast<int64>(Size));
		FTextAssetError Error;
		if (UEdGraph* Graph = FGraphTextAsset::LoadGraphFromText(Text, FirstPackage, Error))
		{
			// Through the bytes a file would hold, as saving and opening an asset goes.
			const FString FirstSave = FGraphTextAsset::SaveGraphToText(Graph);
			const std::string FirstBytes = FStringToUtf8(FirstSave);
			Problem = Utf8Problem(FirstBytes);
			// Skipped when the bytes are already known to be bad, so the encoding problem is
			// reported instead of whatever the loader would say about it.
			UEdGraph* Reloaded = Problem.IsEmpty() ? FGraphTextAsset::LoadGraphFromText(FExportTextReader::DecodeBytes(reinterpret_cast<const uint8*>(FirstBytes.data()), static_cast<int64>(FirstBytes.size())), SecondPackage, Error) : nullptr;
			if (!Problem.IsEmpty())
			{
				Problem = TEXT("the saved text is not UTF-8 a file can hold: ") + Problem;
			}
			else if (!Reloaded)
			{
				Problem = TEXT("the saved text of an accepted input is refused: ") + Error.ToString();
			}
			else
			{
				const FString SecondSave = FGraphTextAsset::SaveGraphToText(Reloaded);
				// Case matters here and has to be asked for, because FString's == operator ignores
				// it.
				if (!SecondSave.Equals(FirstSave, ESearchCase::CaseSensitive))
				{
					Problem = FString::Printf(TEXT("save, load, save changed the text from line %d"), FirstDifferentLine(FirstSave, SecondSave));
				}
			}
		}
		else if (Error.Message.IsEmpty())
		{
			// Refusing an input is fine, but the user must be told why.
			Problem = TEXT("a refused load gave no reason");
		}
		// Neither graph is referenced any more: collecting frees their names for the next input.
		CollectGarbage();
		return Problem;
	}
}

#if SCRIVLET_FUZZ_ENTRY_TEXT_ASSET
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const FString Problem = ScrivletFuzz::CheckTextAssetRoundTrip(Data, Size);
	if (!Problem.IsEmpty())
	{
		std::fprintf(stderr, "text-asset property violated: %s\n", FStringToUtf8(Problem).c_str());
		// Aborting makes libFuzzer record the input as a failure; a normal return would count it
		// as passed.
		std::abort();
	}
	return 0;
}
#endif
