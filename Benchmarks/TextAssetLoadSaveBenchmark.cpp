// Copyright 2026 Scrivlet. All Rights Reserved.

// Loading and saving graph assets as text: MB/s of text read and written, the heap a load and a
// save need at their peak ("peak MB", and "peak/text" as a multiple of the text's size), and the
// time per node of loading and of destroying a graph at 1k, 10k and 30k nodes, which stays flat
// when both are linear; the "MB:5" and "MB:50" entries are assets of 5 MB and 50 MB. A load starts
// from the file's bytes and a save ends with them, as a load from and a save to a file do.
// BM_LoadNoteAsset and BM_LoadKnotGrid load assets of small blocks, note comments only and reroute
// knots only, of 1k, 10k and 50k nodes and of 10 MB and 50 MB, where the cost per node rather than
// per byte shows; "allocs/node" counts the heap allocations of one load per node it made.
// BM_RenderAsset is `scrivlet render` of the 5 MB and 50 MB assets framed whole, from the editor's
// start to the picture in its file, with its peak heap; "every_widget:1" renders as the editor did
// before a picture held only the node widgets it needs (OpenAsset, every node's widget), beside it.
//
//   build/default/bin/TextAssetLoadSaveBenchmark
//   build/default/bin/TextAssetLoadSaveBenchmark --benchmark_filter='MB:(5|50)/'   (the two sizes only)
//   build/default/bin/TextAssetLoadSaveBenchmark --benchmark_filter='Note|Knot'   (the small blocks)
//   build/default/bin/TextAssetLoadSaveBenchmark --benchmark_filter=Render

#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "EdGraph/EdGraph.h"
#include "EditorSession.h"
#include "TextAsset/ExportTextReader.h"
#include "TextAsset/GraphTextAsset.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <map>
#include <new>
#include <string>
#include <tuple>

#include <unistd.h>

// Heap bytes in use and their peak, counted by the allocation functions below (every host
// container, string and object allocates through them) while a measurement of memory runs; the
// timed runs do not count, so the counting costs them nothing.
namespace
{
	std::atomic<bool> GCountBytes { false };
	std::atomic<long long> GLiveBytes { 0 };
	std::atomic<long long> GPeakBytes { 0 };
	std::atomic<long long> GAllocations { 0 };

	void* CountedAllocate(std::size_t Size, std::size_t Alignment)
	{
		void* Memory = Alignment > alignof(std::max_align_t) ? std::aligned_alloc(Alignment, (std::max<std::size_t>(Size, 1) + Alignment - 1) / Alignment * Alignment) : std::malloc(std::max<std::size_t>(Size, 1));
		if (!Memory)
		{
			throw std::bad_alloc();
		}
		if (!GCountBytes.load(std::memory_order_relaxed))
		{
			return Memory;
		}
		GAllocations.fetch_add(1, std::memory_order_relaxed);
		const long long Live = GLiveBytes.fetch_add(static_cast<long long>(malloc_usable_size(Memory)), std::memory_order_relaxed) + static_cast<long long>(malloc_usable_size(Memory));
		long long Peak = GPeakBytes.load(std::memory_order_relaxed);
		while (Live > Peak && !GPeakBytes.compare_exchange_weak(Peak, Live, std::memory_order_relaxed))
		{
		}
		return Memory;
	}

	void CountedFree(void* Memory)
	{
		if (Memory && GCountBytes.load(std::memory_order_relaxed))
		{
			GLiveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(Memory)), std::memory_order_relaxed);
		}
		std::free(Memory);
	}

	/**
	 * The most heap Operation had in use at once beyond what was in use before it (the net change,
	 * at its highest), and in OutAllocations the number of allocations it made.
	 */
	template <typename OperationType>
	long long MeasurePeakHeap(OperationType Operation, long long* OutAllocations = nullptr)
	{
		GLiveBytes = 0;
		GPeakBytes = 0;
		GAllocations = 0;
		GCountBytes = true;
		Operation();
		GCountBytes = false;
		if (OutAllocations)
		{
			*OutAllocations = GAllocations.load();
		}
		return GPeakBytes.load();
	}
}

void* operator new(std::size_t Size)
{
	return CountedAllocate(Size, alignof(std::max_align_t));
}
void* operator new[](std::size_t Size)
{
	return CountedAllocate(Size, alignof(std::max_align_t));
}
void* operator new(std::size_t Size, std::align_val_t Alignment)
{
	return CountedAllocate(Size, static_cast<std::size_t>(Alignment));
}
void* operator new[](std::size_t Size, std::align_val_t Alignment)
{
	return CountedAllocate(Size, static_cast<std::size_t>(Alignment));
}
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept
{
	try
	{
		return CountedAllocate(Size, alignof(std::max_align_t));
	}
	catch (...)
	{
		return nullptr;
	}
}
void* operator new[](std::size_t Size, const std::nothrow_t& Tag) noexcept
{
	return operator new(Size, Tag);
}
void operator delete(void* Memory) noexcept
{
	CountedFree(Memory);
}
void operator delete[](void* Memory) noexcept
{
	CountedFree(Memory);
}
void operator delete(void* Memory, std::size_t) noexcept
{
	CountedFree(Memory);
}
void operator delete[](void* Memory, std::size_t) noexcept
{
	CountedFree(Memory);
}
void operator delete(void* Memory, std::align_val_t) noexcept
{
	CountedFree(Memory);
}
void operator delete[](void* Memory, std::align_val_t) noexcept
{
	CountedFree(Memory);
}
void operator delete(void* Memory, std::size_t, std::align_val_t) noexcept
{
	CountedFree(Memory);
}
void operator delete[](void* Memory, std::size_t, std::align_val_t) noexcept
{
	CountedFree(Memory);
}

namespace
{
	FEditorSession& GetSession()
	{
		static FEditorSession* Session = []()
		{
			FEditorSession* Started = new FEditorSession();
			FString Error;
			if (!Started->Start(FEditorSessionOptions(), Error))
			{
				std::fprintf(stderr, "cannot start the editor: %s\n", FStringToUtf8(Error).c_str());
				std::abort();
			}
			return Started;
		}();
		return *Session;
	}

	FString PinId(int32 Node, int32 Pin)
	{
		return FString::Printf(TEXT("%08X%08X4E6F74654A6F696E"), Node, Pin);
	}

	/**
	 * One node of a Blueprint-like graph as the editor writes it: nine in ten are function calls
	 * (a class the host does not have, kept as read) with an exec chain to their neighbours and a
	 * data pin, one in ten is a note comment with a title and a note.
	 */
	FString NodeBlock(int32 Index, int32 NodeCount)
	{
		const int32 X = (Index % 100) * 320;
		const int32 Y = (Index / 100) * 200;
		if (Index % 10 == 9)
		{
			return FString::Printf(TEXT("   Begin Object Class=/Script/Scrivlet.EdGraphNode_CommentNote Name=\"EdGraphNode_CommentNote_%d\"\n"
										"      NoteText=NSLOCTEXT(\"\", \"%08X4E6F74654E6F74654E6F7465\", \"Checks the player's input before the jump.\\nSecond line of the note.\")\n"
										"      NodePosX=%d\n      NodePosY=%d\n      NodeWidth=640\n      NodeHeight=400\n"
										"      NodeComment=\"Jump handling %d\"\n"
										"      NodeGuid=%08X4E6F74654E6F74654E6F7465\n"
										"   End Object\n"),
				Index, Index, X - 20, Y - 40, Index, Index);
		}
		FString Block = FString::Printf(TEXT("   Begin Object Class=/Script/BlueprintGraph.K2Node_CallFunction Name=\"K2Node_CallFunction_%d\"\n"
											 "      FunctionReference=(MemberParent=\"/Script/CoreUObject.Class'/Script/Engine.KismetSystemLibrary'\",MemberName=\"PrintString\")\n"
											 "      NodePosX=%d\n      NodePosY=%d\n"
											 "      NodeGuid=%08X4B324E6F64654B324E6F6465\n"),
			Index, X, Y, Index);
		const bool bHasPrevious = Index > 0 && (Index - 1) % 10 != 9;
		const bool bHasNext = Index + 1 < NodeCount && (Index + 1) % 10 != 9;
		Block += FString::Printf(TEXT("      CustomProperties Pin (PinId=%s,PinName=\"execute\",PinToolTip=\"Execute\",PinType.PinCategory=\"exec\",PinType.PinSubCategory=\"\",PinType.PinSubCategoryObject=None,PinType.ContainerType=None,PinType.bIsReference=False,PinType.bIsConst=False,%sPersistentGuid=00000000000000000000000000000000,bHidden=False,bNotConnectable=False,bDefaultValueIsReadOnly=False,bDefaultValueIsIgnored=False,bAdvancedView=False,bOrphanedPin=False,)\n"),
			*PinId(Index, 0), bHasPrevious ? *FString::Printf(TEXT("LinkedTo=(K2Node_CallFunction_%d %s,),"), Index - 1, *PinId(Index - 1, 1)) : TEXT(""));
		Block += FString::Printf(TEXT("      CustomProperties Pin (PinId=%s,PinName=\"then\",Direction=\"EGPD_Output\",PinType.PinCategory=\"exec\",PinType.PinSubCategory=\"\",PinType.PinSubCategoryObject=None,PinType.ContainerType=None,PinType.bIsReference=False,PinType.bIsConst=False,%sPersistentGuid=00000000000000000000000000000000,bHidden=False,bNotConnectable=False,bDefaultValueIsReadOnly=False,bDefaultValueIsIgnored=False,bAdvancedView=False,bOrphanedPin=False,)\n"),
			*PinId(Index, 1), bHasNext ? *FString::Printf(TEXT("LinkedTo=(K2Node_CallFunction_%d %s,),"), Index + 1, *PinId(Index + 1, 0)) : TEXT(""));
		Block += FString::Printf(TEXT("      CustomProperties Pin (PinId=%s,PinName=\"InString\",PinToolTip=\"In String\\nString\",PinType.PinCategory=\"string\",PinType.PinSubCategory=\"\",PinType.PinSubCategoryObject=None,PinType.ContainerType=None,PinType.bIsReference=False,PinType.bIsConst=True,DefaultValue=\"Hello %d\",AutogeneratedDefaultValue=\"Hello\",PersistentGuid=00000000000000000000000000000000,bHidden=False,bNotConnectable=False,bDefaultValueIsReadOnly=False,bDefaultValueIsIgnored=False,bAdvancedView=False,bOrphanedPin=False,)\n"),
			*PinId(Index, 2), Index);
		Block += TEXT("   End Object\n");
		return Block;
	}

	/**
	 * One note comment as the editor writes it, on a square grid of Columns: a title, a two-line
	 * note and a colour, as `MakeNoteAsset.py` writes them.
	 */
	FString NoteBlock(int32 Index, int32 Columns)
	{
		return FString::Printf(TEXT("   Begin Object Class=/Script/Scrivlet.EdGraphNode_CommentNote Name=\"EdGraphNode_CommentNote_%d\"\n"
									"      NodePosX=%d\n      NodePosY=%d\n      NodeWidth=600\n      NodeHeight=400\n"
									"      NodeComment=\"Note %d\"\n"
									"      NoteText=INVTEXT(\"Note %d: what this part of the graph does, and why.\\nRead the inputs first, then check the state before acting on it.\")\n"
									"      CommentColor=(R=1.000000,G=1.000000,B=1.000000,A=1.000000)\n"
									"      NodeGuid=%08X4E6F74654E6F74654E6F7465\n"
									"   End Object\n"),
			Index, (Index % Columns) * 700, (Index / Columns) * 500, Index, Index, Index);
	}

	FString KnotPinId(int32 Node, int32 Pin)
	{
		return FString::Printf(TEXT("%08X%08X4B6E6F744B6E6F74"), Node, Pin);
	}

	/**
	 * One reroute knot of a grid of rows of 100 as the editor writes it (a class the host does not
	 * have, kept as read): an exec input wired from the knot before it in its row and an exec output
	 * wired to the knot after it.
	 */
	FString KnotBlock(int32 Index, int32 NodeCount)
	{
		constexpr int32 Columns = 100;
		const bool bHasPrevious = Index % Columns != 0;
		const bool bHasNext = Index % Columns != Columns - 1 && Index + 1 < NodeCount;
		const TCHAR* const PinTail = TEXT("PersistentGuid=00000000000000000000000000000000,bHidden=False,bNotConnectable=False,bDefaultValueIsReadOnly=False,");
		const TCHAR* const PinType = TEXT("PinType.PinCategory=\"exec\",PinType.PinSubCategory=\"\",PinType.PinSubCategoryObject=None,PinType.PinSubCategoryMemberReference=(),PinType.PinValueType=(),PinType.ContainerType=None,PinType.bIsReference=False,PinType.bIsConst=False,PinType.bIsWeakPointer=False,PinType.bIsUObjectWrapper=True,");
		FString Block = FString::Printf(TEXT("   Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"K2Node_Knot_%d\"\n"
											 "      NodePosX=%d\n      NodePosY=%d\n"
											 "      NodeGuid=%08X4B6E6F744B6E6F744B6E6F74\n"),
			Index, (Index % Columns) * 64, (Index / Columns) * 48, Index);
		Block += FString::Printf(TEXT("      CustomProperties Pin (PinId=%s,PinName=\"InputPin\",%s%s%sbDefaultValueIsIgnored=True,bAdvancedView=False,bOrphanedPin=False,)\n"),
			*KnotPinId(Index, 0), PinType, bHasPrevious ? *FString::Printf(TEXT("LinkedTo=(K2Node_Knot_%d %s,),"), Index - 1, *KnotPinId(Index - 1, 1)) : TEXT(""), PinTail);
		Block += FString::Printf(TEXT("      CustomProperties Pin (PinId=%s,PinName=\"OutputPin\",Direction=\"EGPD_Output\",%s%s%sbDefaultValueIsIgnored=False,bAdvancedView=False,bOrphanedPin=False,)\n"),
			*KnotPinId(Index, 1), PinType, bHasNext ? *FString::Printf(TEXT("LinkedTo=(K2Node_Knot_%d %s,),"), Index + 1, *KnotPinId(Index + 1, 0)) : TEXT(""), PinTail);
		Block += TEXT("   End Object\n");
		return Block;
	}

	/** What a graph asset is made of: Blueprint-like nodes with a note comment in ten, note comments only, or reroute knots. */
	enum class EAssetKind : int32
	{
		Blueprint,
		Notes,
		Knots,
	};

	FString AssetNodeBlock(EAssetKind Kind, int32 Index, int32 NodeCount)
	{
		switch (Kind)
		{
			case EAssetKind::Notes:
				return NoteBlock(Index, FMath::Max(1, static_cast<int32>(std::sqrt(static_cast<double>(NodeCount)))));
			case EAssetKind::Knots:
				return KnotBlock(Index, NodeCount);
			default:
				return NodeBlock(Index, NodeCount);
		}
	}

	/** A graph asset of Kind of NodeCount nodes, or (when NodeCount is 0) of at least MinimumBytes bytes of UTF-8. */
	const std::string& AssetBytes(int32 NodeCount, int64 MinimumBytes, EAssetKind Kind = EAssetKind::Blueprint)
	{
		static std::map<std::tuple<int32, int64, EAssetKind>, std::string> Cache;
		std::string& Bytes = Cache[{ NodeCount, MinimumBytes, Kind }];
		if (!Bytes.empty())
		{
			return Bytes;
		}
		// Sizing pass: the blocks are about the same size, so one count reaches the wanted size.
		int32 Count = NodeCount;
		if (Count == 0)
		{
			int64 Sample = 0;
			for (int32 Index = 0; Index < 100; ++Index)
			{
				Sample += static_cast<int64>(FStringToUtf8(AssetNodeBlock(Kind, Index, 100)).size());
			}
			Count = static_cast<int32>(MinimumBytes * 100 / Sample) + 1;
		}
		Bytes = "Begin Object Class=/Script/Engine.EdGraph Name=\"EventGraph\"\n";
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Bytes += FStringToUtf8(AssetNodeBlock(Kind, Index, Count));
		}
		Bytes += "   Schema=\"/Script/CoreUObject.Class'/Script/BlueprintGraph.EdGraphSchema_K2'\"\nEnd Object\n";
		return Bytes;
	}

	UPackage* BenchmarkPackage()
	{
		static UPackage* Package = []()
		{
			UPackage* Made = CreatePackage(TEXT("/Game/TextAssetLoadSaveBenchmark"));
			Made->AddToRoot();
			return Made;
		}();
		return Package;
	}

	UEdGraph* LoadBytes(const std::string& Bytes)
	{
		// What a load from a file does once it has the file's bytes.
		FTextAssetError Error;
		UEdGraph* Graph = FGraphTextAsset::LoadGraphFromBytes(reinterpret_cast<const uint8*>(Bytes.data()), static_cast<int64>(Bytes.size()), BenchmarkPackage(), Error);
		if (!Graph)
		{
			std::fprintf(stderr, "the benchmark asset is refused: %s\n", FStringToUtf8(Error.ToString()).c_str());
			std::abort();
		}
		return Graph;
	}

	/** Nothing references Graph any more: collecting destroys it and its nodes. */
	void DestroyGraph(UEdGraph*& Graph)
	{
		Graph = nullptr;
		CollectGarbage();
	}

	/** Arg 0: node count, or 0 for "by size"; arg 1: the size in MB when by size. */
	void ApplySize(benchmark::State& State, int32& OutNodeCount, int64& OutBytes)
	{
		OutNodeCount = static_cast<int32>(State.range(0));
		OutBytes = State.range(1) * 1000 * 1000;
	}

	void SetRates(benchmark::State& State, int64 TextBytes, int32 NodeCount)
	{
		State.counters["MB/s"] = benchmark::Counter(static_cast<double>(TextBytes) / 1.0e6, benchmark::Counter::kIsIterationInvariantRate);
		State.counters["ns/node"] = benchmark::Counter(static_cast<double>(NodeCount) * 1.0e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
		State.counters["text MB"] = static_cast<double>(TextBytes) / 1.0e6;
		State.counters["nodes"] = NodeCount;
	}

	void LoadAsset(benchmark::State& State, EAssetKind Kind)
	{
		GetSession();
		int32 NodeCount = 0;
		int64 MinimumBytes = 0;
		ApplySize(State, NodeCount, MinimumBytes);
		const std::string& Bytes = AssetBytes(NodeCount, MinimumBytes, Kind);
		int32 LoadedNodes = 0;
		for (auto _ : State)
		{
			UEdGraph* Graph = LoadBytes(Bytes);
			benchmark::DoNotOptimize(Graph);
			State.PauseTiming();
			LoadedNodes = Graph->Nodes.Num();
			DestroyGraph(Graph);
			State.ResumeTiming();
		}
		UEdGraph* Measured = nullptr;
		long long Allocations = 0;
		const long long PeakAboveBaseline = MeasurePeakHeap([&Measured, &Bytes]()
			{
				Measured = LoadBytes(Bytes);
			}, &Allocations);
		DestroyGraph(Measured);
		SetRates(State, static_cast<int64>(Bytes.size()), LoadedNodes);
		State.counters["peak MB"] = static_cast<double>(PeakAboveBaseline) / 1.0e6;
		State.counters["peak/text"] = static_cast<double>(PeakAboveBaseline) / static_cast<double>(Bytes.size());
		State.counters["allocs/node"] = static_cast<double>(Allocations) / static_cast<double>(FMath::Max(LoadedNodes, 1));
	}

	void BM_LoadAsset(benchmark::State& State)
	{
		LoadAsset(State, EAssetKind::Blueprint);
	}

	/** Note comments only: small blocks of a known class, each a handful of property lines. */
	void BM_LoadNoteAsset(benchmark::State& State)
	{
		LoadAsset(State, EAssetKind::Notes);
	}

	/** Reroute knots only: the smallest blocks with pins, each two pin lines and a link. */
	void BM_LoadKnotGrid(benchmark::State& State)
	{
		LoadAsset(State, EAssetKind::Knots);
	}

	void BM_SaveAsset(benchmark::State& State)
	{
		GetSession();
		int32 NodeCount = 0;
		int64 MinimumBytes = 0;
		ApplySize(State, NodeCount, MinimumBytes);
		UEdGraph* Graph = LoadBytes(AssetBytes(NodeCount, MinimumBytes));
		size_t SavedBytes = 0;
		for (auto _ : State)
		{
			// What a save writes to its file.
			const std::string Bytes = FGraphTextAsset::SaveGraphToUtf8(Graph);
			SavedBytes = Bytes.size();
			benchmark::DoNotOptimize(Bytes.data());
		}
		const long long PeakAboveBaseline = MeasurePeakHeap([Graph]()
			{
				const std::string Bytes = FGraphTextAsset::SaveGraphToUtf8(Graph);
				benchmark::DoNotOptimize(Bytes.data());
			});
		SetRates(State, static_cast<int64>(SavedBytes), Graph->Nodes.Num());
		State.counters["peak MB"] = static_cast<double>(PeakAboveBaseline) / 1.0e6;
		State.counters["peak/text"] = static_cast<double>(PeakAboveBaseline) / static_cast<double>(SavedBytes);
		DestroyGraph(Graph);
	}

	void BM_DestroyGraph(benchmark::State& State)
	{
		GetSession();
		const int32 NodeCount = static_cast<int32>(State.range(0));
		const std::string& Bytes = AssetBytes(NodeCount, 0);
		for (auto _ : State)
		{
			State.PauseTiming();
			UEdGraph* Graph = LoadBytes(Bytes);
			State.ResumeTiming();
			DestroyGraph(Graph);
		}
		State.counters["ns/node"] = benchmark::Counter(static_cast<double>(NodeCount) * 1.0e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
		State.counters["nodes"] = NodeCount;
	}

	/**
	 * `scrivlet render ASSET -o FILE.svg` in this process: an editor of its own starts, opens the asset
	 * for the picture (or, with bEveryWidget, as OpenAsset does, and frames it twice as render did),
	 * writes the picture and shuts down.
	 */
	void RenderToFile(const FString& AssetPath, const FString& PicturePath, bool bEveryWidget)
	{
		FEditorSession Session;
		FString Error;
		bool bOpened = Session.Start(FEditorSessionOptions(), Error);
		if (bOpened && bEveryWidget)
		{
			bOpened = Session.OpenAsset(AssetPath, Error);
			Session.FrameWholeGraph();
		}
		else if (bOpened)
		{
			bOpened = Session.OpenAssetForPicture(AssetPath, FEditorPictureView(), Error);
		}
		if (!bOpened || !Session.WriteSnapshot(PicturePath, FString(), Error))
		{
			std::fprintf(stderr, "cannot render the benchmark asset: %s\n", FStringToUtf8(Error).c_str());
			std::abort();
		}
		Session.Shutdown();
	}

	void BM_RenderAsset(benchmark::State& State)
	{
		// The shared editor stands down: a render starts and ends an editor of its own, as the program does.
		GetSession().Shutdown();
		const int64 MinimumBytes = State.range(0) * 1000 * 1000;
		const bool bEveryWidget = State.range(1) != 0;
		const std::string& Bytes = AssetBytes(0, MinimumBytes);
		const std::filesystem::path Folder = std::filesystem::temp_directory_path() / ("scrivlet-render-benchmark-" + std::to_string(::getpid()));
		std::filesystem::create_directories(Folder);
		const std::filesystem::path Asset = Folder / ("asset-" + std::to_string(State.range(0)) + "MB.t3d");
		{
			std::ofstream Out(Asset, std::ios::binary);
			Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
		}
		const FString AssetPath = Utf8ToFString(Asset.string());
		const FString PicturePath = Utf8ToFString((Folder / "picture.svg").string());
		for (auto _ : State)
		{
			RenderToFile(AssetPath, PicturePath, bEveryWidget);
		}
		const long long PeakAboveBaseline = MeasurePeakHeap([&]()
			{
				RenderToFile(AssetPath, PicturePath, bEveryWidget);
			});
		std::filesystem::remove_all(Folder);
		State.counters["text MB"] = static_cast<double>(Bytes.size()) / 1.0e6;
		State.counters["peak MB"] = static_cast<double>(PeakAboveBaseline) / 1.0e6;
		State.counters["peak/text"] = static_cast<double>(PeakAboveBaseline) / static_cast<double>(Bytes.size());
		FString Error;
		GetSession().Start(FEditorSessionOptions(), Error);
	}

	void NodeCounts(benchmark::internal::Benchmark* Benchmark)
	{
		Benchmark->ArgNames({ "nodes", "MB" });
		for (const int64 Count : { 1000, 10000, 30000 })
		{
			Benchmark->Args({ Count, 0 });
		}
		Benchmark->Args({ 0, 5 });
		Benchmark->Args({ 0, 50 });
	}

	/** The small-block assets: 1k, 10k and 50k nodes for the time per node, and 10 MB and 50 MB. */
	void SmallBlockCounts(benchmark::internal::Benchmark* Benchmark)
	{
		Benchmark->ArgNames({ "nodes", "MB" });
		for (const int64 Count : { 1000, 10000, 50000 })
		{
			Benchmark->Args({ Count, 0 });
		}
		Benchmark->Args({ 0, 10 });
		Benchmark->Args({ 0, 50 });
	}
} // namespace

BENCHMARK(BM_LoadAsset)->Apply(NodeCounts)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_LoadNoteAsset)->Apply(SmallBlockCounts)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_LoadKnotGrid)->Apply(SmallBlockCounts)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_SaveAsset)->Apply(NodeCounts)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_DestroyGraph)->ArgName("nodes")->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_RenderAsset)->ArgNames({ "MB", "every_widget" })->Args({ 5, 0 })->Args({ 5, 1 })->Args({ 50, 0 })->Args({ 50, 1 })->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int ArgC, char** ArgV)
{
	benchmark::Initialize(&ArgC, ArgV);
	if (benchmark::ReportUnrecognizedArguments(ArgC, ArgV))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	// The editor closes (and the plug-in unloads) before the program ends, with no note left alive.
	CollectGarbage();
	GetSession().Shutdown();
	benchmark::Shutdown();
	return 0;
}
