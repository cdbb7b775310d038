// Copyright 2026 Scrivlet. All Rights Reserved.

// Costs that must grow linearly with the input: the notes outline of a graph with many comment
// boxes (ns_per_box stays flat from 6,250 to 25,000 boxes) and typing into a note, one character
// per frame as a person types: us_per_char (the whole text) and us_per_char_last_1k (its last
// thousand characters) stay flat from 1,000 to 64,000 characters.

#include "BenchmarkGraph.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "NotesOutline.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
	using namespace ScrivletBenchmark;

	/** Boxes on a grid, every tenth one holding the nine after it, as notes cluster in real graphs. */
	TArray<FCommentBoxEntry> MakeBoxes(int32 Count)
	{
		TArray<FCommentBoxEntry> Boxes;
		Boxes.Reserve(Count);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			FCommentBoxEntry Box;
			Box.Title = FString::Printf(TEXT("Box %d"), Index);
			Box.Kind = TEXT("note comment");
			Box.Note = TEXT("A note of one line.");
			const int32 Group = Index / 10;
			const int32 InGroup = Index % 10;
			const int32 GroupX = (Group % 200) * 4000;
			const int32 GroupY = (Group / 200) * 4000;
			if (InGroup == 0)
			{
				Box.Left = GroupX;
				Box.Top = GroupY;
				Box.Width = 3600;
				Box.Height = 1400;
			}
			else
			{
				Box.Left = GroupX + 100 + (InGroup - 1) * 380;
				Box.Top = GroupY + 200;
				Box.Width = 300;
				Box.Height = 200;
			}
			Boxes.Add(Box);
		}
		return Boxes;
	}

	void BM_NotesOutline(benchmark::State& State)
	{
		const TArray<FCommentBoxEntry> Boxes = MakeBoxes(static_cast<int32>(State.range(0)));
		double Nanoseconds = 0.0;
		for (auto _ : State)
		{
			const auto Start = std::chrono::steady_clock::now();
			const FString Outline = FNotesOutline::Format(TEXT("Benchmark"), Boxes);
			Nanoseconds += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - Start).count();
			benchmark::DoNotOptimize(Outline.Len());
		}
		State.counters["ns_per_box"] = Nanoseconds / (static_cast<double>(State.iterations()) * Boxes.Num());
	}
	BENCHMARK(BM_NotesOutline)->Arg(6250)->Arg(12500)->Arg(25000)->Unit(benchmark::kMillisecond);

	// Into a note or a title, as a person types (every character its own event followed by its own
	// frame, so the cost of a frame over a long text shows) or as one paste-like burst of characters
	// followed by one frame.
	void BM_TypeIntoText(benchmark::State& State)
	{
		const int32 Characters = static_cast<int32>(State.range(0));
		const bool bIntoTitle = State.range(1) != 0;
		const bool bFramePerCharacter = State.range(2) != 0;
		FString Burst;
		for (int32 Index = 0; Index < Characters; ++Index)
		{
			Burst.AppendChar(Index % 61 == 60 ? TEXT(' ') : TCHAR('a' + Index % 26));
		}
		const int32 LastCount = FMath::Min(Characters, 200);
		double Microseconds = 0.0;
		double LastMicroseconds = 0.0;
		for (auto _ : State)
		{
			FEditorSession Session;
			OpenAssetText(Session, GraphAsset(NoteCommentBlock(TEXT("Typed"), 0, 0, 600, 400)), TEXT("ScrivletTypingBenchmark.t3d"));
			FScriptTarget Body;
			Body.bIsNode = true;
			Body.NodeTitle = TEXT("Typed");
			Body.Part = bIntoTitle ? ENodePart::Title : ENodePart::Body;
			FVector2f Position;
			FString Error;
			Session.ResolveTarget(Body, Position, Error);
			if (bIntoTitle)
			{
				Session.DoubleClick(Position, FScriptModifiers());
			}
			else
			{
				Session.Click(Position, false, FScriptModifiers());
			}

			const auto Start = std::chrono::steady_clock::now();
			auto LastStart = Start;
			if (bFramePerCharacter)
			{
				for (int32 Index = 0; Index < Characters; ++Index)
				{
					if (Index == Characters - LastCount)
					{
						LastStart = std::chrono::steady_clock::now();
					}
					Session.TypeText(Burst.Mid(Index, 1));
				}
			}
			else
			{
				Session.TypeText(Burst.Left(Characters - LastCount));
				LastStart = std::chrono::steady_clock::now();
				Session.TypeText(Burst.Right(LastCount));
			}
			const auto End = std::chrono::steady_clock::now();
			Microseconds += std::chrono::duration<double, std::micro>(End - Start).count();
			LastMicroseconds += std::chrono::duration<double, std::micro>(End - LastStart).count();
			if (bIntoTitle)
			{
				// Enter commits the title: every character typed must have reached it.
				Session.TypeText(TEXT("\n"));
				const UEdGraphNode* Node = Session.GetGraph()->Nodes.Num() == 1 ? Session.GetGraph()->Nodes[0].Get() : nullptr;
				if (Node == nullptr || Node->NodeComment.Len() < Characters)
				{
					State.SkipWithError("the typed title did not reach the node");
					return;
				}
			}
		}
		State.counters["us_per_char"] = Microseconds / (static_cast<double>(State.iterations()) * Characters);
		State.counters["us_per_char_last"] = LastMicroseconds / (static_cast<double>(State.iterations()) * LastCount);
	}
	BENCHMARK(BM_TypeIntoText)->ArgNames({"chars", "title", "frame_per_char"})->ArgsProduct({{1000, 16000}, {0, 1}, {1}})->Unit(benchmark::kMillisecond)->Iterations(1);
	BENCHMARK(BM_TypeIntoText)->ArgNames({"chars", "title", "frame_per_char"})->ArgsProduct({{1000, 16000, 100000}, {0, 1}, {0}})->Unit(benchmark::kMillisecond)->Iterations(1);
}

int main(int ArgC, char** ArgV)
{
	return RunBenchmarksThenCloseEditor(ArgC, ArgV, []()
	{
	});
}
