// Copyright 2026 Scrivlet. All Rights Reserved.

// The steady frame of one note comment: its Tick and the panel's two paint-hook queries (shadow and
// overlay brushes) while its selection does not change, with the heap allocations of one frame.

#include "AllocationCounter.h"
#include "BenchmarkGraph.h"

#include "EdGraph/EdGraph.h"
#include "GraphEditor.h"
#include "SGraphNode.h"
#include "SGraphPanel.h"
#include "SNodePanel.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
	struct FOneNoteComment
	{
		FEditorSession Session;
		TSharedPtr<SGraphNode> Widget;

		FOneNoteComment()
		{
			ScrivletBenchmark::OpenAssetText(Session, ScrivletBenchmark::GraphAsset(ScrivletBenchmark::NoteCommentBlock(TEXT("Frame"), 0, 0, 400, 200)), TEXT("ScrivletFrameBenchmark.t3d"));
			UEdGraph* Graph = Session.GetGraph();
			Widget = Session.GetGraphEditor()->GetGraphPanel()->GetNodeWidgetFromNode(Graph->Nodes[0]);
			check(Widget.IsValid());
			// A few frames so lazily built state (enclosure, bubble, layout caches) exists before measuring.
			Session.RunFrames(3);
		}
	};

	std::unique_ptr<FOneNoteComment> GFixture;

	void BM_NoteCommentSteadyFrame(benchmark::State& State, bool bSelected)
	{
		if (!GFixture)
		{
			GFixture = std::make_unique<FOneNoteComment>();
		}
		FOneNoteComment* Fixture = GFixture.get();
		SGraphNode& Widget = *Fixture->Widget;
		const FGeometry Geometry = Widget.GetTickSpaceGeometry();
		const FVector2f WidgetSize = Geometry.GetLocalSize();
		TArray<FOverlayBrushInfo> Brushes;
		Brushes.Reserve(8);
		double CurrentTime = 0.0;
		const float DeltaTime = 1.0f / 60.0f;

		// The selection state a frame sees never changes during the run, as in a steady frame.
		auto RunFrame = [&]()
		{
			Widget.Tick(Geometry, CurrentTime, DeltaTime);
			CurrentTime += DeltaTime;
			const FSlateBrush* Shadow = Widget.GetShadowBrush(bSelected);
			benchmark::DoNotOptimize(Shadow);
			Brushes.Reset();
			Widget.GetOverlayBrushes(bSelected, WidgetSize, Brushes);
			benchmark::DoNotOptimize(Brushes.GetData());
		};
		RunFrame();

		const long long AllocationsBefore = ScrivletBenchmark::GetAllocationCount();
		int64 Frames = 0;
		for (auto _ : State)
		{
			RunFrame();
			++Frames;
		}
		const long long Allocations = ScrivletBenchmark::GetAllocationCount() - AllocationsBefore;
		State.counters["allocs_per_frame"] = Frames > 0 ? (double)Allocations / (double)Frames : 0.0;

		// Which of the three calls allocates, for when the total is not zero.
		const long long BeforeTick = ScrivletBenchmark::GetAllocationCount();
		Widget.Tick(Geometry, CurrentTime, DeltaTime);
		const long long BeforeShadow = ScrivletBenchmark::GetAllocationCount();
		benchmark::DoNotOptimize(Widget.GetShadowBrush(bSelected));
		const long long BeforeOverlay = ScrivletBenchmark::GetAllocationCount();
		Brushes.Reset();
		Widget.GetOverlayBrushes(bSelected, WidgetSize, Brushes);
		const long long After = ScrivletBenchmark::GetAllocationCount();
		State.counters["tick_allocs"] = (double)(BeforeShadow - BeforeTick);
		State.counters["shadow_allocs"] = (double)(BeforeOverlay - BeforeShadow);
		State.counters["overlay_allocs"] = (double)(After - BeforeOverlay);
		State.counters["overlay_brushes"] = (double)Brushes.Num();
	}

	BENCHMARK_CAPTURE(BM_NoteCommentSteadyFrame, Unselected, false);
	BENCHMARK_CAPTURE(BM_NoteCommentSteadyFrame, Selected, true);
}

int main(int ArgC, char** ArgV)
{
	return ScrivletBenchmark::RunBenchmarksThenCloseEditor(ArgC, ArgV, []()
	{
		GFixture.reset();
	});
}
