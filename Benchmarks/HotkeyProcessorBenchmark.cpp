// Copyright 2026 Scrivlet. All Rights Reserved.

// The key-down cost of the plug-in's hotkey pre-processor for a key that does not match its
// command, beside a bare comparison of one chord with another, with the allocations per event.

#include "AllocationCounter.h"
#include "BenchmarkGraph.h"

#include "Framework/Application/IInputProcessor.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Commands/InputChord.h"
#include "GraphEditor.h"
#include "SGraphPanel.h"
#include "GenericPlatform/GenericApplication.h"
#include "Input/Events.h"
#include "InputCoreTypes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace
{
	struct FRunningEditor
	{
		FEditorSession Session;
		TSharedPtr<IInputProcessor> HotkeyProcessor;

		FRunningEditor()
		{
			ScrivletBenchmark::OpenAssetText(Session, ScrivletBenchmark::GraphAsset(ScrivletBenchmark::NoteCommentBlock(TEXT("Keys"), 0, 0, 400, 200)), TEXT("ScrivletHotkeyBenchmark.t3d"));
			// The plug-in's processor is the one the plug-in registered; the host registers none of its own.
			for (const TSharedPtr<IInputProcessor>& Processor : FSlateApplication::Get().GetInputPreProcessors())
			{
				if (Processor.IsValid())
				{
					HotkeyProcessor = Processor;
				}
			}
			check(HotkeyProcessor.IsValid());
		}
	};

	std::unique_ptr<FRunningEditor> GEditorFixture;

	void BM_HotkeyKeyDownNotMatching(benchmark::State& State)
	{
		if (!GEditorFixture)
		{
			GEditorFixture = std::make_unique<FRunningEditor>();
		}
		FRunningEditor* Editor = GEditorFixture.get();
		FSlateApplication& App = FSlateApplication::Get();
		IInputProcessor& Processor = *Editor->HotkeyProcessor;
		// Ctrl+Alt+K: the command's modifiers with another key, the closest miss.
		const FModifierKeysState Modifiers(false, false, true, false, true, false, false, false, false);
		const FKeyEvent KeyEvent(EKeys::K, Modifiers, 0, false, 0, 0);
		const FInputChord ChordA(EKeys::K, EModifierKey::Control | EModifierKey::Alt);
		const FInputChord ChordB(EKeys::C, EModifierKey::Control | EModifierKey::Alt);

		using FClock = std::chrono::steady_clock;
		FClock::duration ProcessorTime = FClock::duration::zero();
		FClock::duration BareTime = FClock::duration::zero();
		long long ProcessorAllocations = 0;
		int64 Events = 0;
		constexpr int32 Batch = 64;
		for (auto _ : State)
		{
			const long long Before = ScrivletBenchmark::GetAllocationCount();
			const FClock::time_point Start = FClock::now();
			for (int32 Index = 0; Index < Batch; ++Index)
			{
				const bool bHandled = Processor.HandleKeyDownEvent(App, KeyEvent);
				benchmark::DoNotOptimize(bHandled);
			}
			const FClock::time_point Middle = FClock::now();
			ProcessorAllocations += ScrivletBenchmark::GetAllocationCount() - Before;
			for (int32 Index = 0; Index < Batch; ++Index)
			{
				benchmark::DoNotOptimize(ChordA);
				const bool bEqual = ChordA == ChordB;
				benchmark::DoNotOptimize(bEqual);
			}
			const FClock::time_point End = FClock::now();
			ProcessorTime += Middle - Start;
			BareTime += End - Middle;
			Events += Batch;
		}
		const double ProcessorNs = std::chrono::duration<double, std::nano>(ProcessorTime).count();
		const double BareNs = std::chrono::duration<double, std::nano>(BareTime).count();
		State.counters["processor_ns_per_event"] = Events > 0 ? ProcessorNs / (double)Events : 0.0;
		State.counters["bare_chord_compare_ns"] = Events > 0 ? BareNs / (double)Events : 0.0;
		State.counters["ratio"] = BareNs > 0.0 ? ProcessorNs / BareNs : 0.0;
		State.counters["allocs_per_event"] = Events > 0 ? (double)ProcessorAllocations / (double)Events : 0.0;
	}

	BENCHMARK(BM_HotkeyKeyDownNotMatching);

	// The same key through the application's whole key-down routing: pre-processors first, then
	// the focus path of the graph panel, bubbling up to the window. Nothing here may allocate.
	void BM_ApplicationKeyDownRoutingNotMatching(benchmark::State& State)
	{
		if (!GEditorFixture)
		{
			GEditorFixture = std::make_unique<FRunningEditor>();
		}
		FSlateApplication& App = FSlateApplication::Get();
		const FModifierKeysState Modifiers(false, false, true, false, true, false, false, false, false);
		const FKeyEvent KeyEvent(EKeys::K, Modifiers, 0, false, 0, 0);
		// Focus the graph panel, as a user working in the graph has it, so the event walks a real
		// focus path; a first event settles anything the routing keeps between events.
		const TSharedPtr<SGraphEditor> GraphEditor = GEditorFixture->Session.GetGraphEditor();
		check(GraphEditor.IsValid() && GraphEditor->GetGraphPanel());
		App.SetKeyboardFocus(GraphEditor->GetGraphPanel()->AsShared(), EFocusCause::SetDirectly);
		App.ProcessKeyDownEvent(KeyEvent);
		long long Allocations = 0;
		int64 Events = 0;
		for (auto _ : State)
		{
			const long long Before = ScrivletBenchmark::GetAllocationCount();
			const bool bHandled = App.ProcessKeyDownEvent(KeyEvent);
			Allocations += ScrivletBenchmark::GetAllocationCount() - Before;
			benchmark::DoNotOptimize(bHandled);
			++Events;
		}
		State.counters["allocs_per_event"] = Events > 0 ? (double)Allocations / (double)Events : 0.0;
		State.counters["has_focus"] = App.GetUserFocusedWidget(0).IsValid() ? 1.0 : 0.0;
	}
	BENCHMARK(BM_ApplicationKeyDownRoutingNotMatching);
}

int main(int ArgC, char** ArgV)
{
	return ScrivletBenchmark::RunBenchmarksThenCloseEditor(ArgC, ArgV, []()
	{
		GEditorFixture.reset();
	});
}
