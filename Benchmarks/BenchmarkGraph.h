// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

// Builds the graph assets the benchmarks open, as export text, and opens them in an editor session.

#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "EditorSession.h"
#include "Misc/FileHelper.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace ScrivletBenchmark
{
	/** One comment box block of the saved asset format, of the class at ClassPath, titled with its name. */
	inline FString CommentBoxBlock(const TCHAR* ClassPath, const TCHAR* Name, int32 X, int32 Y, int32 Width, int32 Height)
	{
		return FString::Printf(TEXT(
			"   Begin Object Class=%s Name=\"%s\"\n"
			"      NodePosX=%d\n      NodePosY=%d\n      NodeWidth=%d\n      NodeHeight=%d\n"
			"      NodeComment=\"%s\"\n"
			"   End Object\n"), ClassPath, Name, X, Y, Width, Height, Name);
	}

	/** One note comment block of the saved asset format. */
	inline FString NoteCommentBlock(const TCHAR* Name, int32 X, int32 Y, int32 Width, int32 Height)
	{
		return CommentBoxBlock(TEXT("/Script/Scrivlet.EdGraphNode_CommentNote"), Name, X, Y, Width, Height);
	}

	/** One stock comment block of the saved asset format. */
	inline FString StockCommentBlock(const TCHAR* Name, int32 X, int32 Y, int32 Width, int32 Height)
	{
		return CommentBoxBlock(TEXT("/Script/UnrealEd.EdGraphNode_Comment"), Name, X, Y, Width, Height);
	}

	/** One ordinary node without pins (an engine node class the host does not know, shown by the default widget). */
	inline FString OrdinaryNodeBlock(int32 Index, int32 X, int32 Y)
	{
		return FString::Printf(TEXT(
			"   Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"K2Node_Knot_%d\"\n"
			"      NodePosX=%d\n      NodePosY=%d\n"
			"   End Object\n"), Index, X, Y);
	}

	/** A note comment block with a note (its lines joined by "\\n" in the text), titled with its name. */
	inline FString NoteCommentWithNoteBlock(const TCHAR* Name, int32 X, int32 Y, int32 Width, int32 Height, const TCHAR* Note)
	{
		return FString::Printf(TEXT(
			"   Begin Object Class=/Script/Scrivlet.EdGraphNode_CommentNote Name=\"%s\"\n"
			"      NoteText=NSLOCTEXT(\"\", \"%s\", \"%s\")\n"
			"      NodePosX=%d\n      NodePosY=%d\n      NodeWidth=%d\n      NodeHeight=%d\n"
			"      NodeComment=\"%s\"\n"
			"   End Object\n"), Name, Name, Note, X, Y, Width, Height, Name);
	}

	/** The saved name of the function call node at Index. */
	inline FString CallFunctionNodeName(int32 Index)
	{
		return FString::Printf(TEXT("K2Node_CallFunction_%d"), Index);
	}

	/** The id of pin Pin of the function call node at Index. */
	inline FString CallFunctionPinId(int32 Index, int32 Pin)
	{
		return FString::Printf(TEXT("%08X%08X4B324E6F64655069"), Index, Pin);
	}

	/**
	 * One function call node as the editor writes it (a class the host does not have, kept as read):
	 * exec in and out and two data inputs, its exec input wired from the node at PreviousIndex and its
	 * exec output to the node at NextIndex (none for INDEX_NONE).
	 */
	inline FString CallFunctionNodeBlock(int32 Index, int32 X, int32 Y, int32 PreviousIndex, int32 NextIndex)
	{
		const auto Pin = [Index](int32 PinIndex, const TCHAR* PinName, bool bOutput, const TCHAR* Category, const FString& Rest)
		{
			return FString::Printf(TEXT(
				"      CustomProperties Pin (PinId=%s,PinName=\"%s\",%sPinType.PinCategory=\"%s\",PinType.PinSubCategory=\"\","
				"PinType.PinSubCategoryObject=None,PinType.ContainerType=None,PinType.bIsReference=False,PinType.bIsConst=False,%s"
				"PersistentGuid=00000000000000000000000000000000,bHidden=False,bNotConnectable=False,bDefaultValueIsReadOnly=False,"
				"bDefaultValueIsIgnored=False,bAdvancedView=False,bOrphanedPin=False,)\n"),
				*CallFunctionPinId(Index, PinIndex), PinName, bOutput ? TEXT("Direction=\"EGPD_Output\",") : TEXT(""), Category, *Rest);
		};
		const auto LinkTo = [](int32 Other, int32 OtherPin)
		{
			return Other == INDEX_NONE ? FString()
				: FString::Printf(TEXT("LinkedTo=(%s %s,),"), *CallFunctionNodeName(Other), *CallFunctionPinId(Other, OtherPin));
		};
		FString Block = FString::Printf(TEXT(
			"   Begin Object Class=/Script/BlueprintGraph.K2Node_CallFunction Name=\"%s\"\n"
			"      FunctionReference=(MemberParent=\"/Script/CoreUObject.Class'/Script/Engine.KismetSystemLibrary'\",MemberName=\"PrintString\")\n"
			"      NodePosX=%d\n      NodePosY=%d\n"), *CallFunctionNodeName(Index), X, Y);
		Block += Pin(0, TEXT("execute"), false, TEXT("exec"), LinkTo(PreviousIndex, 1));
		Block += Pin(1, TEXT("then"), true, TEXT("exec"), LinkTo(NextIndex, 0));
		Block += Pin(2, TEXT("InString"), false, TEXT("string"), FString::Printf(TEXT("DefaultValue=\"Hello %d\","), Index));
		Block += Pin(3, TEXT("Duration"), false, TEXT("real"), TEXT("DefaultValue=\"2.000000\","));
		Block += TEXT("   End Object\n");
		return Block;
	}

	/** Wraps node blocks into a Blueprint-like graph asset. */
	inline FString GraphAsset(const FString& NodeBlocks)
	{
		return FString(TEXT("Begin Object Class=/Script/Engine.EdGraph Name=\"BenchmarkGraph\"\n")) + NodeBlocks
			+ TEXT("   Schema=/Script/CoreUObject.Class'/Script/BlueprintGraph.EdGraphSchema_K2'\nEnd Object\n");
	}


	/** Writes the asset to a file in the benchmarks' build folder and opens it in Session; aborts the program on failure. */
	inline void OpenAssetText(FEditorSession& Session, const FString& AssetText, const TCHAR* FileName, const FEditorSessionOptions& Options = FEditorSessionOptions())
	{
		FString Error;
		if (!Session.Start(Options, Error))
		{
			std::fprintf(stderr, "cannot start the editor: %s\n", FStringToUtf8(Error).c_str());
			std::abort();
		}
		const FString Path = FString(TEXT(SCRIVLET_BENCHMARK_ASSET_DIR "/")) + FileName;
		if (!FFileHelper::SaveStringToFile(AssetText, *Path) || !Session.OpenAsset(Path, Error))
		{
			std::fprintf(stderr, "cannot open the benchmark graph: %s\n", FStringToUtf8(Error).c_str());
			std::abort();
		}
	}

	/**
	 * The fixture of one size from Fixtures, made on first use. Any other size's fixture is dropped
	 * first, so one editor is open at a time.
	 */
	template <typename FixtureType>
	FixtureType& GetFixtureOfSize(std::map<int32, std::unique_ptr<FixtureType>>& Fixtures, int32 Size)
	{
		for (auto& Entry : Fixtures)
		{
			if (Entry.first != Size)
			{
				Entry.second.reset();
			}
		}
		std::unique_ptr<FixtureType>& Fixture = Fixtures[Size];
		if (!Fixture)
		{
			Fixture = std::make_unique<FixtureType>(Size);
		}
		return *Fixture;
	}

	/** Removes a "--Name=N" argument from the command line (Google Benchmark refuses those it does not know); Default without one. */
	inline int32 TakeIntArgument(int& ArgC, char** ArgV, const char* Name, int32 Default)
	{
		const std::string Prefix = std::string("--") + Name + "=";
		int32 Value = Default;
		int Kept = 1;
		for (int Index = 1; Index < ArgC; ++Index)
		{
			if (std::strncmp(ArgV[Index], Prefix.c_str(), Prefix.size()) == 0)
			{
				Value = std::atoi(ArgV[Index] + Prefix.size());
			}
			else
			{
				ArgV[Kept++] = ArgV[Index];
			}
		}
		ArgC = Kept;
		ArgV[ArgC] = nullptr;
		return Value;
	}

	/**
	 * The whole of a benchmark program's main: runs the benchmarks the command line names, then
	 * CloseEditor, so the editor closes before the program ends and no plug-in object outlives the
	 * plug-in's registration.
	 */
	template <typename CloseEditorType>
	int RunBenchmarksThenCloseEditor(int ArgC, char** ArgV, CloseEditorType CloseEditor)
	{
		benchmark::Initialize(&ArgC, ArgV);
		if (benchmark::ReportUnrecognizedArguments(ArgC, ArgV))
		{
			return 1;
		}
		benchmark::RunSpecifiedBenchmarks();
		CloseEditor();
		benchmark::Shutdown();
		return 0;
	}
}
