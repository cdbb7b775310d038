// Copyright 2026 Scrivlet. All Rights Reserved.

// The note comment's enclosed-node rebuild, per panel child, for 1,000 and 10,000 children, beside a
// bare loop that applies the same containment test to the same widgets. The rebuild is reached the
// way the editor reaches it: the end of a user interaction with the box.

#include "AllocationCounter.h"
#include "BenchmarkGraph.h"

#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "GraphEditor.h"
#include "SGraphNode.h"
#include "SGraphPanel.h"
#include "SNodePanel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

namespace
{
	/** Box at the origin; children on a grid, about half of them inside it. */
	constexpr int32 BoxSize = 4000;

	struct FManyChildren
	{
		FEditorSession Session;
		TSharedPtr<SGraphNode> BoxWidget;
		SGraphPanel* Panel = nullptr;

		explicit FManyChildren(int32 NumChildren)
		{
			FString Blocks = ScrivletBenchmark::NoteCommentBlock(TEXT("Box"), 0, 0, BoxSize, BoxSize);
			const int32 Columns = 100;
			for (int32 Index = 0; Index < NumChildren; ++Index)
			{
				Blocks += ScrivletBenchmark::OrdinaryNodeBlock(Index, (Index % Columns) * 80, (Index / Columns) * 60);
			}
			ScrivletBenchmark::OpenAssetText(Session, ScrivletBenchmark::GraphAsset(Blocks), *FString::Printf(TEXT("ScrivletEnclosure%d.t3d"), NumChildren));
			Panel = Session.GetGraphEditor()->GetGraphPanel();
			BoxWidget = Panel->GetNodeWidgetFromNode(Session.GetGraph()->Nodes[0]);
			check(BoxWidget.IsValid());
			Session.RunFrames(1);
		}
	};

	std::map<int32, std::unique_ptr<FManyChildren>> GFixtures;

	FManyChildren& GetFixture(int32 NumChildren)
	{
		return ScrivletBenchmark::GetFixtureOfSize(GFixtures, NumChildren);
	}

	/**
	 * The containment test of the rebuild, as a bare loop over the panel's children: fully inside the
	 * box, by the same position and desired size the rebuild's test reads, over the same child walk.
	 */
	int32 CountInside(FChildren& Children, const FVector2f& BoxTopLeft, const FVector2f& BoxBottomRight, const SWidget* Box)
	{
		int32 Inside = 0;
		const int32 NumChildren = Children.Num();
		for (int32 Index = 0; Index < NumChildren; ++Index)
		{
			const TSharedRef<SWidget> Child = Children.GetChildAt(Index);
			if (&Child.Get() == Box)
			{
				continue;
			}
			const SNodePanel::SNode& Node = static_cast<const SNodePanel::SNode&>(Child.Get());
			const FVector2f TopLeft = Node.GetPosition2f();
			const FVector2f BottomRight = TopLeft + FVector2f(Node.GetDesiredSize());
			if (TopLeft.X >= BoxTopLeft.X && TopLeft.Y >= BoxTopLeft.Y && BottomRight.X <= BoxBottomRight.X && BottomRight.Y <= BoxBottomRight.Y)
			{
				++Inside;
			}
		}
		return Inside;
	}

	void BM_EnclosureRebuildPerChild(benchmark::State& State)
	{
		const int32 NumChildren = (int32)State.range(0);
		FManyChildren& Fixture = GetFixture(NumChildren);
		FChildren& Children = *Fixture.Panel->GetManagedChildren();
		const FVector2f BoxTopLeft = Fixture.BoxWidget->GetPosition2f();
		const FVector2f BoxBottomRight = BoxTopLeft + FVector2f(Fixture.BoxWidget->GetDesiredSize());

		using FClock = std::chrono::steady_clock;
		FClock::duration RebuildTime = FClock::duration::zero();
		FClock::duration BareTime = FClock::duration::zero();
		int64 Rounds = 0;
		const long long AllocationsBefore = ScrivletBenchmark::GetAllocationCount();
		long long RebuildAllocations = 0;
		for (auto _ : State)
		{
			const long long BeforeRebuild = ScrivletBenchmark::GetAllocationCount();
			const FClock::time_point RebuildStart = FClock::now();
			Fixture.BoxWidget->EndUserInteraction();
			const FClock::time_point RebuildEnd = FClock::now();
			RebuildAllocations += ScrivletBenchmark::GetAllocationCount() - BeforeRebuild;

			const int32 Inside = CountInside(Children, BoxTopLeft, BoxBottomRight, Fixture.BoxWidget.Get());
			benchmark::DoNotOptimize(Inside);
			const FClock::time_point BareEnd = FClock::now();

			RebuildTime += RebuildEnd - RebuildStart;
			BareTime += BareEnd - RebuildEnd;
			++Rounds;
		}
		(void)AllocationsBefore;
		const double RebuildNs = std::chrono::duration<double, std::nano>(RebuildTime).count();
		const double BareNs = std::chrono::duration<double, std::nano>(BareTime).count();
		const double PerChild = (double)Rounds * (double)Children.Num();
		State.counters["rebuild_ns_per_child"] = PerChild > 0.0 ? RebuildNs / PerChild : 0.0;
		State.counters["bare_ns_per_child"] = PerChild > 0.0 ? BareNs / PerChild : 0.0;
		State.counters["ratio"] = BareNs > 0.0 ? RebuildNs / BareNs : 0.0;
		State.counters["rebuild_allocs"] = Rounds > 0 ? (double)RebuildAllocations / (double)Rounds : 0.0;
		State.counters["children"] = (double)Children.Num();
	}

	BENCHMARK(BM_EnclosureRebuildPerChild)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}

int main(int ArgC, char** ArgV)
{
	return ScrivletBenchmark::RunBenchmarksThenCloseEditor(ArgC, ArgV, []()
	{
		GFixtures.clear();
	});
}
