// Copyright 2026 Scrivlet. All Rights Reserved.

// One search of the find panel (each typed character makes one) over graphs of 1,000, 10,000 and
// 30,000 nodes, a third of them note comments with a note, a third stock comments and a third
// ordinary nodes, beside a bare loop that looks for the same words in the same titles and notes
// read straight from the nodes. The search asks every node for its search data (virtual calls and
// the texts they make), so the ratio says what that costs over reading the fields.

#include "BenchmarkGraph.h"

#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraphNode_CommentNote.h"
#include "FindInGraph.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

namespace
{
	struct FManyNodes
	{
		FEditorSession Session;

		explicit FManyNodes(int32 NumNodes)
		{
			FString Blocks;
			for (int32 Index = 0; Index < NumNodes; ++Index)
			{
				const int32 X = (Index % 100) * 500;
				const int32 Y = (Index / 100) * 400;
				const FString Name = FString::Printf(TEXT("Box_%d"), Index);
				switch (Index % 3)
				{
				case 0:
					Blocks += ScrivletBenchmark::NoteCommentBlock(*Name, X, Y, 300, 200).Replace(TEXT("      NodePosX"),
						*FString::Printf(TEXT("      NoteText=NSLOCTEXT(\"\", \"N%d\", \"Checks the inventory before the door opens, step %d.\\nThen waits.\")\n      NodePosX"), Index, Index));
					break;
				case 1:
					Blocks += ScrivletBenchmark::StockCommentBlock(*Name, X, Y, 300, 200);
					break;
				default:
					Blocks += ScrivletBenchmark::OrdinaryNodeBlock(Index, X, Y);
					break;
				}
			}
			ScrivletBenchmark::OpenAssetText(Session, ScrivletBenchmark::GraphAsset(Blocks), *FString::Printf(TEXT("ScrivletFind%d.t3d"), NumNodes));
		}
	};

	std::map<int32, std::unique_ptr<FManyNodes>> GFixtures;

	FManyNodes& GetFixture(int32 NumNodes)
	{
		return ScrivletBenchmark::GetFixtureOfSize(GFixtures, NumNodes);
	}

	/** The floor: the same words looked for in each node's title and note, read from its fields. */
	int32 BareSearch(const UEdGraph& Graph, const TArray<FString>& Words)
	{
		int32 Found = 0;
		for (const UEdGraphNode* Node : Graph.Nodes)
		{
			const UEdGraphNode_CommentNote* Note = Cast<UEdGraphNode_CommentNote>(Node);
			const FString NoteText = Note != nullptr ? Note->NoteText.ToString() : FString();
			bool bAll = true;
			for (const FString& Word : Words)
			{
				if (Node->NodeComment.Find(Word, ESearchCase::IgnoreCase) == INDEX_NONE && NoteText.Find(Word, ESearchCase::IgnoreCase) == INDEX_NONE)
				{
					bAll = false;
					break;
				}
			}
			Found += bAll ? 1 : 0;
		}
		return Found;
	}

	void BM_FindInGraphPerNode(benchmark::State& State)
	{
		FManyNodes& Fixture = GetFixture(static_cast<int32>(State.range(0)));
		const UEdGraph& Graph = *Fixture.Session.GetGraph();
		// Two words of every note, so every note comment is a result with its snippet.
		const FString Query = TEXT("DOOR inventory");
		const TArray<FString> Words = FFindInGraph::SplitQuery(Query);
		double SearchNs = 0.0;
		double BareNs = 0.0;
		int64 Rounds = 0;
		int32 Results = 0;
		for (auto _ : State)
		{
			const auto Start = std::chrono::steady_clock::now();
			const TArray<FFindInGraphResult> Found = FFindInGraph::Search(Graph, Query);
			const auto Middle = std::chrono::steady_clock::now();
			const int32 BareFound = BareSearch(Graph, Words);
			const auto End = std::chrono::steady_clock::now();
			benchmark::DoNotOptimize(BareFound);
			Results = Found.Num();
			SearchNs += std::chrono::duration<double, std::nano>(Middle - Start).count();
			BareNs += std::chrono::duration<double, std::nano>(End - Middle).count();
			++Rounds;
		}
		const double PerNode = static_cast<double>(Rounds) * static_cast<double>(Graph.Nodes.Num());
		State.counters["search_ns_per_node"] = PerNode > 0.0 ? SearchNs / PerNode : 0.0;
		State.counters["bare_ns_per_node"] = PerNode > 0.0 ? BareNs / PerNode : 0.0;
		State.counters["ratio"] = BareNs > 0.0 ? SearchNs / BareNs : 0.0;
		State.counters["search_ms"] = Rounds > 0 ? SearchNs / static_cast<double>(Rounds) / 1.0e6 : 0.0;
		State.counters["results"] = static_cast<double>(Results);
	}

	BENCHMARK(BM_FindInGraphPerNode)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
}

int main(int ArgC, char** ArgV)
{
	return ScrivletBenchmark::RunBenchmarksThenCloseEditor(ArgC, ArgV, []()
	{
		GFixtures.clear();
	});
}
