// Copyright 2026 Scrivlet. All Rights Reserved.

// Whole application frames (layout, tick, paint) of a graph editor showing large graphs: 1k, 10k and
// 30k ordinary nodes with a comment box around every ten of them, the boxes saved after or before the
// nodes, zoomed out to 0.1 (the whole 10k graph in view) and at 1:1 (a few dozen nodes in view). Each
// graph is run with note comments, with the engine's stock comments and with no boxes at all.
//
// A frame of these graphs waits mostly on cache misses, so its time depends on where one build of the
// graph put its widgets in memory: the same graph built again can take half as long again. Every graph
// is therefore built several times over (--panel_graph_builds=N or SCRIVLET_PANEL_GRAPH_BUILDS, 3 by
// default), the builds of the three box kinds taking turns so that a change in the machine's load
// falls on all three alike, and the program ends with a table giving, per graph and kind, the median
// over the builds of each build's median frame, the lowest and highest build's median, and the
// note/stock ratio of the medians, all from this run.

#include "AllocationCounter.h"
#include "BenchmarkGraph.h"

#include "EdGraph/EdGraph.h"
#include "Framework/Application/SlateApplication.h"
#include "Widgets/SWindow.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace
{
	enum class EBoxKind : int32
	{
		Note = 0,
		Stock = 1,
		None = 2,
	};

	enum class ESaveOrder : int32
	{
		BoxesAfterNodes = 0,
		BoxesBeforeNodes = 1,
	};

	const TCHAR* BoxKindName(EBoxKind Kind)
	{
		return Kind == EBoxKind::Note ? TEXT("note") : Kind == EBoxKind::Stock ? TEXT("stock") : TEXT("none");
	}

	/**
	 * The layout: groups of ten nodes (five columns, two rows), each group inside one box with room for
	 * its title bar; groups on a grid of GroupColumns columns. At zoom 0.1 the 1920x1080 window shows
	 * the whole 10k graph; at 1:1 it shows a few groups.
	 */
	constexpr int32 NodesPerBox = 10;
	constexpr int32 NodeColumnsPerGroup = 5;
	constexpr int32 NodeSpacingX = 100;
	constexpr int32 NodeSpacingY = 80;
	constexpr int32 BoxMarginX = 20;
	constexpr int32 BoxTitleSpace = 60;
	constexpr int32 BoxMarginBottom = 20;
	constexpr int32 GroupCellX = NodeColumnsPerGroup * NodeSpacingX + 2 * BoxMarginX + 20;
	constexpr int32 GroupCellY = (NodesPerBox / NodeColumnsPerGroup) * NodeSpacingY + BoxTitleSpace + BoxMarginBottom + 20;
	constexpr int32 GroupColumns = 36;
	const FVector2f WindowSize(1920.0f, 1080.0f);

	/**
	 * Processor time of each repetition unless --benchmark_min_time says otherwise: shorter than Google
	 * Benchmark's half second since every graph is measured once per build, and still a dozen frames of
	 * the slowest graph (30k nodes with stock comments, zoomed out).
	 */
	constexpr const char* DefaultMinTimeSeconds = "0.3";

	FString BuildGraphText(int32 NumNodes, EBoxKind Kind, ESaveOrder Order)
	{
		FString NodeBlocks;
		FString BoxBlocks;
		const int32 NumGroups = NumNodes / NodesPerBox;
		for (int32 Group = 0; Group < NumGroups; ++Group)
		{
			const int32 GroupX = (Group % GroupColumns) * GroupCellX;
			const int32 GroupY = (Group / GroupColumns) * GroupCellY;
			for (int32 Member = 0; Member < NodesPerBox; ++Member)
			{
				const int32 NodeX = GroupX + BoxMarginX + (Member % NodeColumnsPerGroup) * NodeSpacingX;
				const int32 NodeY = GroupY + BoxTitleSpace + (Member / NodeColumnsPerGroup) * NodeSpacingY;
				NodeBlocks += ScrivletBenchmark::OrdinaryNodeBlock(Group * NodesPerBox + Member, NodeX, NodeY);
			}
			const FString BoxName = FString::Printf(TEXT("Box_%d"), Group);
			const int32 BoxWidth = NodeColumnsPerGroup * NodeSpacingX + 2 * BoxMarginX;
			const int32 BoxHeight = (NodesPerBox / NodeColumnsPerGroup) * NodeSpacingY + BoxTitleSpace + BoxMarginBottom;
			if (Kind == EBoxKind::Note)
			{
				BoxBlocks += ScrivletBenchmark::NoteCommentBlock(*BoxName, GroupX, GroupY, BoxWidth, BoxHeight);
			}
			else if (Kind == EBoxKind::Stock)
			{
				BoxBlocks += ScrivletBenchmark::StockCommentBlock(*BoxName, GroupX, GroupY, BoxWidth, BoxHeight);
			}
		}
		return ScrivletBenchmark::GraphAsset(Order == ESaveOrder::BoxesAfterNodes ? NodeBlocks + BoxBlocks : BoxBlocks + NodeBlocks);
	}

	struct FLargeGraph
	{
		FEditorSession Session;

		FLargeGraph(int32 NumNodes, EBoxKind Kind, ESaveOrder Order)
		{
			FEditorSessionOptions Options;
			Options.WindowSize = WindowSize;
			ScrivletBenchmark::OpenAssetText(Session, BuildGraphText(NumNodes, Kind, Order), TEXT("ScrivletPanelFrame.t3d"), Options);
		}
	};

	/** How many times each graph is built and measured; set from the command line or the environment in main. */
	int32 GNumGraphBuilds = 3;

	/** Bytes the program holds on the heap (small blocks and mapped ones). */
	int64 HeapInUseBytes()
	{
		const struct mallinfo2 Info = mallinfo2();
		return (int64)Info.uordblks + (int64)Info.hblkhd;
	}

	/** Heap in use just before each graph build, after the previous build's editor has closed, and the most with one open. */
	std::vector<int64> GHeapBeforeBuild;
	int64 GMostHeapWithGraph = 0;

	/** Which graph a benchmark shows: its size, box kind and save order, and which build of it. */
	using FGraphKey = std::tuple<int32, EBoxKind, ESaveOrder, int32>;

	/** The one open editor, with what it was built from; replaced when a benchmark needs another graph or build. */
	std::unique_ptr<FLargeGraph> GGraph;
	FGraphKey GGraphKey;

	FLargeGraph& GetGraph(const FGraphKey& Key)
	{
		if (!GGraph || GGraphKey != Key)
		{
			// The previous editor closes (its widgets and graph objects freed) before the next is built,
			// so no build runs beside another's memory.
			GGraph.reset();
			GHeapBeforeBuild.push_back(HeapInUseBytes());
			GGraph = std::make_unique<FLargeGraph>(std::get<0>(Key), std::get<1>(Key), std::get<2>(Key));
			GGraphKey = Key;
			GMostHeapWithGraph = std::max(GMostHeapWithGraph, HeapInUseBytes());
		}
		return *GGraph;
	}

	/** One row of the closing table: a graph, a save order and a zoom, measured for every box kind. */
	struct FRowKey
	{
		int32 NumNodes;
		ESaveOrder Order;
		int32 ZoomPercent;

		bool operator<(const FRowKey& Other) const
		{
			return std::tie(NumNodes, Order, ZoomPercent) < std::tie(Other.NumNodes, Other.Order, Other.ZoomPercent);
		}
	};

	struct FMeasurement
	{
		int64 Iterations = 0;
		double MsPerFrame = 0.0;
		double AllocsPerFrame = 0.0;
	};

	/** Every run of a row, by box kind and then by build (the sizing runs and the repetitions). */
	std::map<FRowKey, std::map<EBoxKind, std::map<int32, std::vector<FMeasurement>>>> GResults;

	/** Median frame time of the runs with the most iterations (the repetitions, not the sizing runs). */
	const FMeasurement* MedianOf(std::vector<FMeasurement>& Runs)
	{
		if (Runs.empty())
		{
			return nullptr;
		}
		int64 MostIterations = 0;
		for (const FMeasurement& Run : Runs)
		{
			MostIterations = std::max(MostIterations, Run.Iterations);
		}
		std::vector<FMeasurement*> Final;
		for (FMeasurement& Run : Runs)
		{
			if (Run.Iterations == MostIterations)
			{
				Final.push_back(&Run);
			}
		}
		std::sort(Final.begin(), Final.end(), [](const FMeasurement* A, const FMeasurement* B) { return A->MsPerFrame < B->MsPerFrame; });
		return Final[Final.size() / 2];
	}

	/** One kind of one row over its builds: the median of the builds' medians and the lowest and highest of them. */
	struct FOverBuilds
	{
		int32 NumBuilds = 0;
		double MedianMs = 0.0;
		double LowestMs = 0.0;
		double HighestMs = 0.0;
		double AllocsPerFrame = 0.0;
	};

	double MedianOfSorted(const std::vector<double>& Sorted)
	{
		const size_t Middle = Sorted.size() / 2;
		return Sorted.size() % 2 == 1 ? Sorted[Middle] : 0.5 * (Sorted[Middle - 1] + Sorted[Middle]);
	}

	FOverBuilds OverBuilds(std::map<int32, std::vector<FMeasurement>>& Builds)
	{
		std::vector<double> Ms;
		std::vector<double> Allocs;
		for (auto& Build : Builds)
		{
			if (const FMeasurement* Median = MedianOf(Build.second))
			{
				Ms.push_back(Median->MsPerFrame);
				Allocs.push_back(Median->AllocsPerFrame);
			}
		}
		FOverBuilds Result;
		if (Ms.empty())
		{
			return Result;
		}
		std::sort(Ms.begin(), Ms.end());
		std::sort(Allocs.begin(), Allocs.end());
		Result.NumBuilds = (int32)Ms.size();
		Result.MedianMs = MedianOfSorted(Ms);
		Result.LowestMs = Ms.front();
		Result.HighestMs = Ms.back();
		Result.AllocsPerFrame = MedianOfSorted(Allocs);
		return Result;
	}

	double ThreadCpuMs()
	{
		timespec Now;
		clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
		return (double)Now.tv_sec * 1000.0 + (double)Now.tv_nsec / 1.0e6;
	}

	void BM_PanelFrame(benchmark::State& State)
	{
		const int32 NumNodes = (int32)State.range(0);
		const EBoxKind Kind = (EBoxKind)State.range(1);
		const ESaveOrder Order = (ESaveOrder)State.range(2);
		const int32 ZoomPercent = (int32)State.range(3);
		const int32 Build = (int32)State.range(4);
		FLargeGraph& Graph = GetGraph(FGraphKey(NumNodes, Kind, Order, Build));

		const float Zoom = (float)ZoomPercent / 100.0f;
		const int32 GroupRows = (NumNodes / NodesPerBox + GroupColumns - 1) / GroupColumns;
		// Zoomed out the view starts at the graph's corner; at 1:1 it looks at the middle of the graph.
		const FVector2f Origin = ZoomPercent < 100
			? FVector2f(-100.0f, -100.0f)
			: FVector2f((float)(GroupColumns / 2 * GroupCellX), (float)(GroupRows / 2 * GroupCellY));
		Graph.Session.SetView(Origin, Zoom);
		// Settle: whatever is built lazily (bubbles, text layouts, enclosures) exists before measuring.
		Graph.Session.RunFrames(3);

		// The thread's own processor time: the frame is single-threaded, and on a shared machine
		// wall time also counts whatever else runs.
		const long long AllocationsBefore = ScrivletBenchmark::GetAllocationCount();
		const double StartMs = ThreadCpuMs();
		int64 Frames = 0;
		for (auto _ : State)
		{
			Graph.Session.RunFrames(1);
			++Frames;
		}
		const double Ms = ThreadCpuMs() - StartMs;
		const long long Allocations = ScrivletBenchmark::GetAllocationCount() - AllocationsBefore;

		const TSharedRef<SWindow> Window = FSlateApplication::Get().GetTopLevelWindows()[0];
		const int32 WidgetsPainted = Window->GetHittestGrid().Num();
		const int32 DrawElements = Window->GetElementList().GetDrawElements().Num();
		const int32 NumBoxes = Kind == EBoxKind::None ? 0 : NumNodes / NodesPerBox;

		FMeasurement Measurement;
		Measurement.Iterations = Frames;
		Measurement.MsPerFrame = Frames > 0 ? Ms / (double)Frames : 0.0;
		Measurement.AllocsPerFrame = Frames > 0 ? (double)Allocations / (double)Frames : 0.0;
		GResults[FRowKey{NumNodes, Order, ZoomPercent}][Kind][Build].push_back(Measurement);

		State.counters["ms_per_frame"] = Measurement.MsPerFrame;
		State.counters["allocs_per_frame"] = Measurement.AllocsPerFrame;
		State.counters["allocs_per_box"] = NumBoxes > 0 ? Measurement.AllocsPerFrame / (double)NumBoxes : 0.0;
		State.counters["widgets_painted"] = (double)WidgetsPainted;
		State.counters["draw_elements"] = (double)DrawElements;
		State.SetLabel(FStringToUtf8(FString::Printf(TEXT("%s, %s"), BoxKindName(Kind),
			Order == ESaveOrder::BoxesAfterNodes ? TEXT("boxes saved after nodes") : TEXT("boxes saved before nodes"))).c_str());
	}

	/**
	 * The benchmarks of one graph size, grouped by graph build so each build is loaded once for both
	 * zooms, the builds of the three kinds taking turns: build 0 of note, stock and none, then build 1, ...
	 */
	void RegisterPanelFrames(int32 NumNodes)
	{
		benchmark::internal::Benchmark* Benchmark = benchmark::RegisterBenchmark("BM_PanelFrame", BM_PanelFrame);
		Benchmark->ArgNames({"nodes", "kind", "order", "zoom_pct", "build"});
		for (const ESaveOrder Order : {ESaveOrder::BoxesAfterNodes, ESaveOrder::BoxesBeforeNodes})
		{
			for (int32 Build = 0; Build < GNumGraphBuilds; ++Build)
			{
				for (const EBoxKind Kind : {EBoxKind::Note, EBoxKind::Stock, EBoxKind::None})
				{
					for (const int32 ZoomPercent : {10, 100})
					{
						Benchmark->Args({NumNodes, (int64)Kind, (int64)Order, ZoomPercent, Build});
					}
				}
			}
		}
		Benchmark->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.05);
	}

	/** The closing table: one line per graph, save order and zoom, with the three box kinds side by side. */
	void PrintSideBySide()
	{
		if (GResults.empty())
		{
			return;
		}
		std::printf("\nPanel frame, processor ms per frame: median over the graph's builds of each build's median\n"
			"[lowest-highest build median] (allocations per frame); note/stock from the medians; all from this run:\n");
		std::printf("%7s  %-20s %5s %7s  %-30s %-30s %-30s %10s\n", "nodes", "save order", "zoom", "builds", "note comments", "stock comments", "no boxes", "note/stock");
		for (auto& Row : GResults)
		{
			const FOverBuilds Note = OverBuilds(Row.second[EBoxKind::Note]);
			const FOverBuilds Stock = OverBuilds(Row.second[EBoxKind::Stock]);
			const FOverBuilds None = OverBuilds(Row.second[EBoxKind::None]);
			auto Cell = [](const FOverBuilds& Kind)
			{
				static char Buffers[3][64];
				static int32 Next = 0;
				char* Buffer = Buffers[Next++ % 3];
				if (Kind.NumBuilds == 0)
				{
					std::snprintf(Buffer, 64, "-");
				}
				else
				{
					std::snprintf(Buffer, 64, "%.3f [%.3f-%.3f] (%.1f)", Kind.MedianMs, Kind.LowestMs, Kind.HighestMs, Kind.AllocsPerFrame);
				}
				return Buffer;
			};
			const char* NoteCell = Cell(Note);
			const char* StockCell = Cell(Stock);
			const char* NoneCell = Cell(None);
			const int32 NumBuilds = std::max({Note.NumBuilds, Stock.NumBuilds, None.NumBuilds});
			const double Ratio = (Note.NumBuilds > 0 && Stock.NumBuilds > 0 && Stock.MedianMs > 0.0) ? Note.MedianMs / Stock.MedianMs : 0.0;
			std::printf("%7d  %-20s %5.2f %7d  %-30s %-30s %-30s %10.2f\n", Row.first.NumNodes,
				Row.first.Order == ESaveOrder::BoxesAfterNodes ? "boxes after nodes" : "boxes before nodes",
				(double)Row.first.ZoomPercent / 100.0, NumBuilds, NoteCell, StockCell, NoneCell, Ratio);
		}
		if (GHeapBeforeBuild.size() > 1)
		{
			// The first build starts before the editor's modules are loaded, the later ones after the
			// previous editor closed: they start far below a graph's heap, growing only by the host's
			// object array, which keeps a slot (24 bytes) for every object ever made.
			const auto Later = std::minmax_element(GHeapBeforeBuild.begin() + 1, GHeapBeforeBuild.end());
			std::printf("Heap in use before each graph build after the first, the previous editor closed: %.1f-%.1f MB over %d builds"
				" (before the first: %.1f MB; most with a graph open: %.1f MB)\n",
				(double)*Later.first / 1.0e6, (double)*Later.second / 1.0e6, (int32)GHeapBeforeBuild.size() - 1,
				(double)GHeapBeforeBuild.front() / 1.0e6, (double)GMostHeapWithGraph / 1.0e6);
		}
	}

	/** Removes a "--Name=N" argument from the command line (Google Benchmark refuses those it does not know); Default without one. */
	int32 TakeIntArgument(int& ArgC, char** ArgV, const char* Name, int32 Default)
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

	bool HasArgument(int ArgC, char** ArgV, const char* Prefix)
	{
		for (int Index = 1; Index < ArgC; ++Index)
		{
			if (std::strncmp(ArgV[Index], Prefix, std::strlen(Prefix)) == 0)
			{
				return true;
			}
		}
		return false;
	}
}

int main(int ArgC, char** ArgV)
{
	int32 NumBuilds = GNumGraphBuilds;
	if (const char* FromEnvironment = std::getenv("SCRIVLET_PANEL_GRAPH_BUILDS"))
	{
		NumBuilds = std::atoi(FromEnvironment);
	}
	NumBuilds = TakeIntArgument(ArgC, ArgV, "panel_graph_builds", NumBuilds);
	if (NumBuilds < 1)
	{
		std::fprintf(stderr, "the number of graph builds must be at least 1\n");
		return 1;
	}
	GNumGraphBuilds = NumBuilds;

	// Google Benchmark's own flag for the time of a repetition, unless the command line has one.
	std::vector<char*> Arguments(ArgV, ArgV + ArgC);
	std::string MinTime = "--benchmark_min_time=" + std::string(DefaultMinTimeSeconds);
	if (!HasArgument(ArgC, ArgV, "--benchmark_min_time="))
	{
		Arguments.push_back(MinTime.data());
	}
	Arguments.push_back(nullptr);
	int NumArguments = (int)Arguments.size() - 1;

	for (const int32 NumNodes : {1000, 10000, 30000})
	{
		RegisterPanelFrames(NumNodes);
	}
	return ScrivletBenchmark::RunBenchmarksThenCloseEditor(NumArguments, Arguments.data(), []()
	{
		GGraph.reset();
		PrintSideBySide();
	});
}
