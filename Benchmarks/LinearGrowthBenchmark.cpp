// Copyright 2026 Scrivlet. All Rights Reserved.

// Costs that must grow linearly with the input: the notes outline of a graph with many comment
// boxes (ns_per_box stays flat from 6,250 to 25,000 boxes) and typing into a note, one character
// per frame as a person types: us_per_char (the whole text) and us_per_char_last_1k (its last
// thousand characters) stay flat from 1,000 to 64,000 characters.

#include "BenchmarkGraph.h"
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

	void BM_TypeIntoNote(benchmark::State& State)
	{
		const int32 Characters = static_cast<int32>(State.range(0));
		FString Text;
		for (int32 Index = 0; Index < Characters; ++Index)
		{
			Text.AppendChar(Index % 61 == 60 ? TEXT(' ') : TCHAR('a' + Index % 26));
		}
		// The cost per character at the end of the text, beside the average over all of it.
		const int32 LastCount = FMath::Min(Characters, 1000);
		double Microseconds = 0.0;
		double LastMicroseconds = 0.0;
		for (auto _ : State)
		{
			FEditorSession Session;
			OpenAssetText(Session, GraphAsset(NoteCommentBlock(TEXT("Typed"), 0, 0, 600, 400)), TEXT("ScrivletTypingBenchmark.t3d"));
			FScriptTarget Body;
			Body.bIsNode = true;
			Body.NodeTitle = TEXT("Typed");
			Body.Part = ENodePart::Body;
			FVector2f Position;
			FString Error;
			Session.ResolveTarget(Body, Position, Error);
			Session.Click(Position, false, FScriptModifiers());

			const auto Start = std::chrono::steady_clock::now();
			Session.TypeText(Text.Left(Characters - LastCount));
			const auto LastStart = std::chrono::steady_clock::now();
			Session.TypeText(Text.Right(LastCount));
			const auto End = std::chrono::steady_clock::now();
			Microseconds += std::chrono::duration<double, std::micro>(End - Start).count();
			LastMicroseconds += std::chrono::duration<double, std::micro>(End - LastStart).count();
		}
		State.counters["us_per_char"] = Microseconds / (static_cast<double>(State.iterations()) * Characters);
		State.counters["us_per_char_last_1k"] = LastMicroseconds / (static_cast<double>(State.iterations()) * LastCount);
	}
	BENCHMARK(BM_TypeIntoNote)->Arg(1000)->Arg(8000)->Arg(64000)->Unit(benchmark::kMillisecond)->Iterations(1);
}

int main(int ArgC, char** ArgV)
{
	return RunBenchmarksThenCloseEditor(ArgC, ArgV, []()
	{
	});
}
