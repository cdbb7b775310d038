// Copyright 2026 Scrivlet. All Rights Reserved.

// Costs that must grow linearly with the input: the notes outline of a graph with many comment
// boxes (ns_per_box stays flat from 6,250 to 25,000 boxes) and typing into a note or a title, one
// character per frame as a person types or in one burst: us_per_char (the whole text) and
// us_per_char_last_1k (its last thousand characters) stay flat from 1,000 characters to a million.
// The million-character rows run with --typing_1m=1.

#include "BenchmarkGraph.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "Framework/Application/SlateApplication.h"
#include "Harness/GraphEditorHarness.h"
#include "NotesOutline.h"
#include "Widgets/Text/SMultiLineEditableText.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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
	// frame, so the cost of a frame over a long text shows) or as one burst of characters given to
	// the application together and followed by one frame (an input method's text, or a page's
	// request holding many keys). us_per_char is over the whole text, us_per_char_last_1k over its
	// last thousand characters.
	void BM_TypeIntoText(benchmark::State& State)
	{
		const int32 Characters = static_cast<int32>(State.range(0));
		const bool bIntoTitle = State.range(1) != 0;
		const bool bFramePerCharacter = State.range(2) != 0;
		FString Burst;
		Burst.Reserve(Characters);
		for (int32 Index = 0; Index < Characters; ++Index)
		{
			Burst.AppendChar(Index % 61 == 60 ? TEXT(' ') : TCHAR('a' + Index % 26));
		}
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

			FSlateApplication& App = FSlateApplication::Get();
			const auto TypeBurst = [&](int32 From, int32 Count)
			{
				for (int32 Index = From; Index < From + Count; ++Index)
				{
					App.ProcessKeyCharEvent(FCharacterEvent(Burst[Index], App.GetModifierKeys(), 0, false));
				}
				Session.GetHarness().RunFrames(1);
			};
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
					TypeBurst(Index, 1);
				}
			}
			else
			{
				TypeBurst(0, Characters - LastCount);
				LastStart = std::chrono::steady_clock::now();
				TypeBurst(Characters - LastCount, LastCount);
			}
			const auto End = std::chrono::steady_clock::now();
			Microseconds += std::chrono::duration<double, std::micro>(End - Start).count();
			LastMicroseconds += std::chrono::duration<double, std::micro>(End - LastStart).count();

			// Every character typed must have reached the text being edited.
			const TSharedPtr<SWidget> Focused = App.GetKeyboardFocusedWidget();
			if (!Focused.IsValid() || Focused->GetType() != FName(TEXT("SMultiLineEditableText")) || StaticCastSharedPtr<SMultiLineEditableText>(Focused)->GetCaretIndex() != Characters)
			{
				State.SkipWithError("the typed characters did not reach the text being edited");
				return;
			}
			if (bIntoTitle)
			{
				// Enter commits the title: all of it must reach the node.
				Session.TypeText(TEXT("\n"));
				const UEdGraphNode* Node = Session.GetGraph()->Nodes.Num() == 1 ? Session.GetGraph()->Nodes[0].Get() : nullptr;
				if (Node == nullptr || Node->NodeComment.Len() != Characters)
				{
					State.SkipWithError("the typed title did not reach the node");
					return;
				}
			}
		}
		State.counters["us_per_char"] = Microseconds / (static_cast<double>(State.iterations()) * Characters);
		State.counters["us_per_char_last_1k"] = LastMicroseconds / (static_cast<double>(State.iterations()) * LastCount);
	}

	// On at the end of a note or a title that already holds many characters (a box saved with a
	// long title and a long note): 1,000 characters, a frame each, with Ctrl+End first (entering a
	// title selects it whole). The note is as long when the title is typed into, so a frame's cost
	// over the note shown beside it shows too; a long title would cover the note, so it stays short
	// when the note is typed into.
	void BM_TypeAfterLongText(benchmark::State& State)
	{
		const int32 Existing = static_cast<int32>(State.range(0));
		const bool bIntoTitle = State.range(1) != 0;
		FString Long;
		Long.Reserve(Existing);
		for (int32 Index = 0; Index < Existing; ++Index)
		{
			Long.AppendChar(Index % 61 == 60 ? TEXT(' ') : TCHAR('a' + Index % 26));
		}
		const int32 Typed = 1000;
		double Microseconds = 0.0;
		for (auto _ : State)
		{
			FEditorSession Session;
			const FString Block = FString::Printf(TEXT(
				"   Begin Object Class=/Script/Scrivlet.EdGraphNode_CommentNote Name=\"Typed\"\n"
				"      NoteText=NSLOCTEXT(\"\", \"0123456789ABCDEF0123456789ABCDEF\", \"%s\")\n"
				"      NodePosX=0\n      NodePosY=0\n      NodeWidth=600\n      NodeHeight=400\n"
				"      NodeComment=\"Typed %s\"\n"
				"   End Object\n"), *Long, bIntoTitle ? *Long : TEXT(""));
			OpenAssetText(Session, GraphAsset(Block), TEXT("ScrivletLongTextBenchmark.t3d"));
			FSlateApplication& App = FSlateApplication::Get();
			const FVector2f Box = Session.GraphToAbsolute(FVector2f(0.0f, 0.0f));
			if (bIntoTitle)
			{
				Session.DoubleClick(Box + FVector2f(23.0f, 20.0f), FScriptModifiers());
			}
			else
			{
				Session.Click(Box + FVector2f(40.0f, 55.0f), false, FScriptModifiers());
			}
			Session.GetHarness().PressChord(EKeys::End, true, false, false);
			const auto Start = std::chrono::steady_clock::now();
			for (int32 Index = 0; Index < Typed; ++Index)
			{
				App.ProcessKeyCharEvent(FCharacterEvent(TCHAR('a' + Index % 26), App.GetModifierKeys(), 0, false));
				Session.GetHarness().RunFrames(1);
			}
			Microseconds += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - Start).count();

			const TSharedPtr<SWidget> Focused = App.GetKeyboardFocusedWidget();
			const int32 Expected = (bIntoTitle ? Existing + 6 : Existing) + Typed;
			if (!Focused.IsValid() || Focused->GetType() != FName(TEXT("SMultiLineEditableText")) || StaticCastSharedPtr<SMultiLineEditableText>(Focused)->GetCaretIndex() != Expected)
			{
				State.SkipWithError("the typed characters did not reach the end of the text being edited");
				return;
			}
		}
		State.counters["us_per_char"] = Microseconds / (static_cast<double>(State.iterations()) * Typed);
	}
}

int main(int ArgC, char** ArgV)
{
	// A million characters typed a frame each takes seconds per row: those rows run when asked for.
	const bool bMillion = ScrivletBenchmark::TakeIntArgument(ArgC, ArgV, "typing_1m", 0) != 0;
	std::vector<int64_t> PerFrame = {1000, 16000, 64000};
	std::vector<int64_t> Bursts = {16000, 100000};
	if (bMillion)
	{
		PerFrame.push_back(1000000);
		Bursts.push_back(1000000);
	}
	benchmark::RegisterBenchmark("BM_TypeIntoText", BM_TypeIntoText)->ArgNames({"chars", "title", "frame_per_char"})->ArgsProduct({PerFrame, {0, 1}, {1}})->Unit(benchmark::kMillisecond)->Iterations(1);
	benchmark::RegisterBenchmark("BM_TypeIntoText", BM_TypeIntoText)->ArgNames({"chars", "title", "frame_per_char"})->ArgsProduct({Bursts, {0, 1}, {0}})->Unit(benchmark::kMillisecond)->Iterations(1);
	std::vector<int64_t> Existing = {16000, 64000};
	if (bMillion)
	{
		Existing.push_back(1000000);
	}
	benchmark::RegisterBenchmark("BM_TypeAfterLongText", BM_TypeAfterLongText)->ArgNames({"chars", "title"})->ArgsProduct({Existing, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(1);
	return RunBenchmarksThenCloseEditor(ArgC, ArgV, []()
	{
	});
}
