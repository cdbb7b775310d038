// Copyright 2026 Scrivlet. All Rights Reserved.

// Whole application frames (layout, tick, paint) of a graph editor showing large graphs: 1k, 10k and
// 30k ordinary nodes with a comment box around every ten of them, the boxes saved after or before the
// nodes, zoomed out to 0.1 (the whole 10k graph in view) and at 1:1 (a few dozen nodes in view). Each
// graph is run with note comments, with the engine's stock comments and with no boxes at all, and the
// program ends with a table of the three side by side and the note/stock ratio, all from this run.

#include "AllocationCounter.h"
#include "BenchmarkGraph.h"

#include "EdGraph/EdGraph.h"
#include "Framework/Application/SlateApplication.h"
#include "Widgets/SWindow.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <map>
#include <memory>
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

	/** The one open editor, with what it was built from; replaced when a benchmark needs another graph. */
	std::unique_ptr<FLargeGraph> GGraph;
	std::tuple<int32, EBoxKind, ESaveOrder> GGraphKey;

	FLargeGraph& GetGraph(int32 NumNodes, EBoxKind Kind, ESaveOrder Order)
	{
		const std::tuple<int32, EBoxKind, ESaveOrder> Key(NumNodes, Kind, Order);
		if (!GGraph || GGraphKey != Key)
		{
			GGraph.reset();
			GGraph = std::make_unique<FLargeGraph>(NumNodes, Kind, Order);
			GGraphKey = Key;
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

	std::map<FRowKey, std::map<EBoxKind, std::vector<FMeasurement>>> GResults;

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
		FLargeGraph& Graph = GetGraph(NumNodes, Kind, Order);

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
		GResults[FRowKey{NumNodes, Order, ZoomPercent}][Kind].push_back(Measurement);

		State.counters["ms_per_frame"] = Measurement.MsPerFrame;
		State.counters["allocs_per_frame"] = Measurement.AllocsPerFrame;
		State.counters["allocs_per_box"] = NumBoxes > 0 ? Measurement.AllocsPerFrame / (double)NumBoxes : 0.0;
		State.counters["widgets_painted"] = (double)WidgetsPainted;
		State.counters["draw_elements"] = (double)DrawElements;
		State.SetLabel(FStringToUtf8(FString::Printf(TEXT("%s, %s"), BoxKindName(Kind),
			Order == ESaveOrder::BoxesAfterNodes ? TEXT("boxes saved after nodes") : TEXT("boxes saved before nodes"))).c_str());
	}

	void RegisterPanelFrames(benchmark::internal::Benchmark* Benchmark)
	{
		Benchmark->ArgNames({"nodes", "kind", "order", "zoom_pct"});
		// Grouped by graph so each graph is loaded once for both zooms.
		for (const int32 NumNodes : {1000, 10000, 30000})
		{
			for (const ESaveOrder Order : {ESaveOrder::BoxesAfterNodes, ESaveOrder::BoxesBeforeNodes})
			{
				for (const EBoxKind Kind : {EBoxKind::Note, EBoxKind::Stock, EBoxKind::None})
				{
					for (const int32 ZoomPercent : {10, 100})
					{
						Benchmark->Args({NumNodes, (int64)Kind, (int64)Order, ZoomPercent});
					}
				}
			}
		}
	}

	BENCHMARK(BM_PanelFrame)->Apply(RegisterPanelFrames)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.05);

	/** The closing table: one line per graph, save order and zoom, with the three box kinds side by side. */
	void PrintSideBySide()
	{
		if (GResults.empty())
		{
			return;
		}
		std::printf("\nPanel frame, median processor ms per frame (allocations per frame), box kinds side by side in this run:\n");
		std::printf("%7s  %-24s %5s  %20s %20s %20s  %10s\n", "nodes", "save order", "zoom", "note comments", "stock comments", "no boxes", "note/stock");
		for (auto& Row : GResults)
		{
			const FMeasurement* Note = MedianOf(Row.second[EBoxKind::Note]);
			const FMeasurement* Stock = MedianOf(Row.second[EBoxKind::Stock]);
			const FMeasurement* None = MedianOf(Row.second[EBoxKind::None]);
			auto Cell = [](const FMeasurement* Measurement)
			{
				static char Buffers[3][64];
				static int32 Next = 0;
				char* Buffer = Buffers[Next++ % 3];
				if (Measurement == nullptr)
				{
					std::snprintf(Buffer, 64, "-");
				}
				else
				{
					std::snprintf(Buffer, 64, "%.3f (%.1f)", Measurement->MsPerFrame, Measurement->AllocsPerFrame);
				}
				return Buffer;
			};
			const char* NoteCell = Cell(Note);
			const char* StockCell = Cell(Stock);
			const char* NoneCell = Cell(None);
			const double Ratio = (Note && Stock && Stock->MsPerFrame > 0.0) ? Note->MsPerFrame / Stock->MsPerFrame : 0.0;
			std::printf("%7d  %-24s %5.2f  %20s %20s %20s  %10.2f\n", Row.first.NumNodes,
				Row.first.Order == ESaveOrder::BoxesAfterNodes ? "boxes after nodes" : "boxes before nodes",
				(double)Row.first.ZoomPercent / 100.0, NoteCell, StockCell, NoneCell, Ratio);
		}
	}
}

int main(int ArgC, char** ArgV)
{
	return ScrivletBenchmark::RunBenchmarksThenCloseEditor(ArgC, ArgV, []()
	{
		GGraph.reset();
		PrintSideBySide();
	});
}
