// Copyright 2026 Scrivlet. All Rights Reserved.

// One drag step of a note comment that carries N enclosed nodes (N = 10 to 10,000), as the panel runs
// it: the box's MoveTo with the step's move filter, inside the drag's open transaction. Reported per
// enclosed node, with the heap allocations per step, beside a bare loop that writes the same nodes'
// positions.

#include "AllocationCounter.h"
#include "BenchmarkGraph.h"

#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "GraphEditor.h"
#include "SGraphNode.h"
#include "SGraphPanel.h"
#include "SNodePanel.h"
#include "ScopedTransaction.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

namespace
{
	constexpr int32 Columns = 100;
	constexpr int32 SpacingX = 100;
	constexpr int32 SpacingY = 80;

	struct FBoxWithNodes
	{
		FEditorSession Session;
		TSharedPtr<SGraphNode> BoxWidget;
		TArray<UEdGraphNode*> EnclosedNodes;

		explicit FBoxWithNodes(int32 NumEnclosed)
		{
			const int32 Rows = (NumEnclosed + Columns - 1) / Columns;
			const int32 UsedColumns = NumEnclosed < Columns ? NumEnclosed : Columns;
			const int32 BoxWidth = UsedColumns * SpacingX + 100;
			const int32 BoxHeight = Rows * SpacingY + 150;
			FString Blocks = ScrivletBenchmark::NoteCommentBlock(TEXT("Box"), 0, 0, BoxWidth, BoxHeight);
			for (int32 Index = 0; Index < NumEnclosed; ++Index)
			{
				Blocks += ScrivletBenchmark::OrdinaryNodeBlock(Index, 50 + (Index % Columns) * SpacingX, 100 + (Index / Columns) * SpacingY);
			}
			ScrivletBenchmark::OpenAssetText(Session, ScrivletBenchmark::GraphAsset(Blocks), *FString::Printf(TEXT("ScrivletGroupMove%d.t3d"), NumEnclosed));
			UEdGraph* Graph = Session.GetGraph();
			BoxWidget = Session.GetGraphEditor()->GetGraphPanel()->GetNodeWidgetFromNode(Graph->Nodes[0]);
			check(BoxWidget.IsValid());
			Session.RunFrames(1);
			// The end of an interaction with the box collects what it encloses, as after a click on it.
			BoxWidget->EndUserInteraction();
			for (int32 Index = 1; Index < Graph->Nodes.Num(); ++Index)
			{
				EnclosedNodes.Add(Graph->Nodes[Index]);
			}
		}
	};

	std::map<int32, std::unique_ptr<FBoxWithNodes>> GFixtures;

	FBoxWithNodes& GetFixture(int32 NumEnclosed)
	{
		return ScrivletBenchmark::GetFixtureOfSize(GFixtures, NumEnclosed);
	}

	void BM_GroupMoveStep(benchmark::State& State)
	{
		const int32 NumEnclosed = (int32)State.range(0);
		FBoxWithNodes& Fixture = GetFixture(NumEnclosed);
		SGraphNode& Box = *Fixture.BoxWidget;
		const FVector2f Start = Box.GetPosition2f();

		// The drag's one transaction: the first step records every moved node, later steps add nothing.
		const FScopedTransaction Transaction(NSLOCTEXT("ScrivletBenchmark", "MoveTransaction", "Move Node"));
		SNodePanel::SNode::FNodeSet NodeFilter;
		int64 Step = 0;
		auto RunStep = [&]()
		{
			// Back and forth by ten units, so positions stay where the layout put them.
			const float Offset = (Step & 1) ? 10.0f : 0.0f;
			NodeFilter.Reset();
			Box.MoveTo(Start + FVector2f(Offset, Offset), NodeFilter, true);
			++Step;
		};
		RunStep();
		RunStep();
		if (NodeFilter.Num() < NumEnclosed)
		{
			State.SkipWithError("the box did not carry its enclosed nodes");
			return;
		}

		using FClock = std::chrono::steady_clock;
		FClock::duration StepTime = FClock::duration::zero();
		FClock::duration BareTime = FClock::duration::zero();
		long long StepAllocations = 0;
		int64 Steps = 0;
		for (auto _ : State)
		{
			const long long Before = ScrivletBenchmark::GetAllocationCount();
			const FClock::time_point StepStart = FClock::now();
			RunStep();
			const FClock::time_point StepEnd = FClock::now();
			StepAllocations += ScrivletBenchmark::GetAllocationCount() - Before;

			// The floor: the same position writes with nothing else.
			const int32 Offset = (Step & 1) ? 10 : -10;
			for (UEdGraphNode* Node : Fixture.EnclosedNodes)
			{
				Node->NodePosX += Offset;
				Node->NodePosY += Offset;
			}
			benchmark::ClobberMemory();
			for (UEdGraphNode* Node : Fixture.EnclosedNodes)
			{
				Node->NodePosX -= Offset;
				Node->NodePosY -= Offset;
			}
			const FClock::time_point BareEnd = FClock::now();
			StepTime += StepEnd - StepStart;
			BareTime += (BareEnd - StepEnd) / 2;
			++Steps;
		}
		const double StepNs = std::chrono::duration<double, std::nano>(StepTime).count();
		const double BareNs = std::chrono::duration<double, std::nano>(BareTime).count();
		const double PerNode = (double)Steps * (double)NumEnclosed;
		State.counters["ns_per_enclosed_node"] = PerNode > 0.0 ? StepNs / PerNode : 0.0;
		State.counters["bare_ns_per_node"] = PerNode > 0.0 ? BareNs / PerNode : 0.0;
		State.counters["allocs_per_step"] = Steps > 0 ? (double)StepAllocations / (double)Steps : 0.0;
		State.counters["enclosed"] = (double)NumEnclosed;
	}

	BENCHMARK(BM_GroupMoveStep)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}

int main(int ArgC, char** ArgV)
{
	return ScrivletBenchmark::RunBenchmarksThenCloseEditor(ArgC, ArgV, []()
	{
		GFixtures.clear();
	});
}
