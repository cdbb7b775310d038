// Copyright 2026 Scrivlet. All Rights Reserved.

// Whole application frames (layout, tick, paint) of a graph editor showing large graphs, steady and
// right after one input, at zoom 0.1 and at 1:1 (a few dozen nodes in view).
//
// Two kinds of graph (graph:boxes, graph:blueprint):
// - boxes: 1k, 10k, 30k and 100k ordinary pinless nodes with a comment box around every ten of them,
//   the boxes saved after or before the nodes, zoomed out to 0.1 (the whole 10k graph in view, the
//   view full of nodes from 30k up), with note comments, with the engine's stock comments and with
//   no boxes at all; at 100k only the note comments saved after the nodes, unless
//   --panel_100k_all_kinds=1;
// - blueprint: 1k, 10k, 30k and 100k function call nodes (exec in and out, two data pins) packed as
//   in a dense Blueprint, an exec wire from each node to the next, a note comment with a two-line
//   note around every ten nodes and an outer one around every ten inner boxes, saved nodes first,
//   then the inner, then the outer boxes; at zoom 0.1 nodes cover the whole view from 10k up.
//
// A frame is timed steady (input:none) or together with the one input before it (input:wheel, char,
// drag, pan, move), the input given to FSlateApplication as the platform would give it. The inputs
// are measured on the note comment graphs of both kinds, boxes saved after the nodes. The drag takes
// a node near the middle of the view where no comment's title bubble covers it (a press on a bubble
// drags nothing); on the boxes graph zoomed out those are in the graph's last rows only, so that
// drag looks at the graph's bottom edge.
//
// A frame of these graphs waits mostly on cache misses, so its time depends on where one build of the
// graph put its widgets in memory: the same graph built again can take half as long again. Every graph
// is therefore built several times over (--panel_graph_builds=N or SCRIVLET_PANEL_GRAPH_BUILDS, 3 by
// default), the builds of the kinds taking turns so that a change in the machine's load falls on all
// alike, and the program ends with tables giving, per graph, the median over the builds of each
// build's median frame and the lowest and highest build's median, all from this run: the three box
// kinds side by side with the note/stock ratio of the medians, then the inputs side by side, then
// the heap each Blueprint-like graph holds per node once built, opened and painted (heap_kb_per_node).

#include "AllocationCounter.h"
#include "BenchmarkGraph.h"

#include "EdGraph/EdGraph.h"
#include "EdGraphNode_Comment.h"
#include "EdGraphNode_CommentNote.h"
#include "Framework/Application/SlateApplication.h"
#include "GraphEditor.h"
#include "Input/Events.h"
#include "Input/HittestGrid.h"
#include "InputCoreTypes.h"
#include "SGraphNode.h"
#include "SGraphPanel.h"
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

	enum class EGraphKind : int32
	{
		Boxes = 0,
		Blueprint = 1,
	};

	/** The input before a timed frame; None times steady frames. */
	enum class EInput : int32
	{
		None = 0,
		Wheel,
		Char,
		Drag,
		Pan,
		Move,
	};

	constexpr EInput AllInputs[] = {EInput::None, EInput::Wheel, EInput::Char, EInput::Drag, EInput::Pan, EInput::Move};

	const char* GraphKindName(EGraphKind Graph)
	{
		return Graph == EGraphKind::Boxes ? "boxes" : "blueprint";
	}

	const char* InputName(EInput Input)
	{
		switch (Input)
		{
		case EInput::Wheel: return "wheel";
		case EInput::Char: return "char";
		case EInput::Drag: return "drag";
		case EInput::Pan: return "pan";
		case EInput::Move: return "move";
		default: return "none";
		}
	}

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

	/**
	 * The Blueprint-like layout, packed as a dense Blueprint is: rows of five function call nodes a
	 * short wire apart, two rows to an inner box with room for its title bar and two-line note; inner
	 * boxes five by two inside an outer box with the same room; outer boxes on a grid four wide, so
	 * that at zoom 0.1 the 1920x1080 window is covered by nodes at every size (about 4,800 in view)
	 * and at 1:1 shows a few dozen.
	 */
	namespace Blueprint
	{
		constexpr int32 NodesPerRow = 5;
		constexpr int32 NodeCellX = 220;
		constexpr int32 NodeCellY = 115;
		constexpr int32 NodeExtentX = 170;
		constexpr int32 NodeExtentY = 85;
		constexpr int32 Margin = 15;
		constexpr int32 HeaderSpace = 80;
		constexpr int32 InnerWidth = (NodesPerRow - 1) * NodeCellX + NodeExtentX + 2 * Margin;
		constexpr int32 InnerHeight = HeaderSpace + NodeCellY + NodeExtentY + Margin;
		constexpr int32 InnerCellX = InnerWidth + 40;
		constexpr int32 InnerCellY = InnerHeight + 30;
		constexpr int32 InnerPerRow = 5;
		constexpr int32 OuterWidth = (InnerPerRow - 1) * InnerCellX + InnerWidth + 2 * Margin;
		constexpr int32 OuterHeight = HeaderSpace + InnerCellY + InnerHeight + Margin;
		constexpr int32 OuterCellX = OuterWidth + 60;
		constexpr int32 OuterCellY = OuterHeight + 50;
		constexpr int32 OuterColumns = 4;
		constexpr const TCHAR* InnerNote = TEXT("Checks the player's input before the jump.\\nSecond line of the note.");
		constexpr const TCHAR* OuterNote = TEXT("Movement: walking, jumping and landing.\\nSee the design notes for the timings.");

		/** Graph position of the top-left corner of inner box Inner (outer box Inner / 10, place Inner % 10 in it). */
		FIntPoint InnerOrigin(int32 Inner)
		{
			const int32 Outer = Inner / NodesPerBox;
			const int32 Place = Inner % NodesPerBox;
			return FIntPoint((Outer % OuterColumns) * OuterCellX + Margin + (Place % InnerPerRow) * InnerCellX,
				(Outer / OuterColumns) * OuterCellY + HeaderSpace + (Place / InnerPerRow) * InnerCellY);
		}

		FIntPoint NodePosition(int32 Index)
		{
			const FIntPoint Box = InnerOrigin(Index / NodesPerBox);
			const int32 Member = Index % NodesPerBox;
			return FIntPoint(Box.X + Margin + (Member % NodesPerRow) * NodeCellX, Box.Y + HeaderSpace + (Member / NodesPerRow) * NodeCellY);
		}

		FString BuildGraphText(int32 NumNodes)
		{
			FString Blocks;
			for (int32 Index = 0; Index < NumNodes; ++Index)
			{
				const FIntPoint Position = NodePosition(Index);
				Blocks += ScrivletBenchmark::CallFunctionNodeBlock(Index, Position.X, Position.Y,
					Index > 0 ? Index - 1 : INDEX_NONE, Index + 1 < NumNodes ? Index + 1 : INDEX_NONE);
			}
			const int32 NumInner = NumNodes / NodesPerBox;
			for (int32 Inner = 0; Inner < NumInner; ++Inner)
			{
				const FIntPoint Origin = InnerOrigin(Inner);
				Blocks += ScrivletBenchmark::NoteCommentWithNoteBlock(*FString::Printf(TEXT("Steps_%d"), Inner),
					Origin.X, Origin.Y, InnerWidth, InnerHeight, InnerNote);
			}
			for (int32 Outer = 0; Outer < NumInner / NodesPerBox; ++Outer)
			{
				Blocks += ScrivletBenchmark::NoteCommentWithNoteBlock(*FString::Printf(TEXT("Section_%d"), Outer),
					(Outer % OuterColumns) * OuterCellX, (Outer / OuterColumns) * OuterCellY, OuterWidth, OuterHeight, OuterNote);
			}
			return ScrivletBenchmark::GraphAsset(Blocks);
		}

		/** The graph point at the middle of the graph, where the 1:1 view looks. */
		FVector2f Middle(int32 NumNodes)
		{
			const int32 NumOuter = FMath::Max(1, NumNodes / (NodesPerBox * NodesPerBox));
			const int32 OuterRows = (NumOuter + OuterColumns - 1) / OuterColumns;
			return FVector2f((float)OuterCellX * 0.5f, (float)(OuterRows / 2 * OuterCellY) + (float)OuterCellY * 0.3f);
		}
	}

	struct FLargeGraph
	{
		FEditorSession Session;

		FLargeGraph(EGraphKind Graph, int32 NumNodes, EBoxKind Kind, ESaveOrder Order)
		{
			FEditorSessionOptions Options;
			Options.WindowSize = WindowSize;
			const FString Text = Graph == EGraphKind::Blueprint ? Blueprint::BuildGraphText(NumNodes) : BuildGraphText(NumNodes, Kind, Order);
			ScrivletBenchmark::OpenAssetText(Session, Text, TEXT("ScrivletPanelFrame.t3d"), Options);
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

	/**
	 * What each Blueprint-like graph holds on the heap per node once it is built, its editor open and
	 * its view painted (the heap in use after a row's settling frames less the heap before the build),
	 * by node count and zoom, then by build (the last run of the row: the sizing runs come first). A
	 * build's 1:1 rows run after its zoom 0.1 rows, so the 1:1 figure holds what both zooms made.
	 */
	std::map<std::pair<int32, int32>, std::map<int32, double>> GHeapKbPerNode;

	/** Which graph a benchmark shows: its kind, size, box kind and save order, and which build of it. */
	using FGraphKey = std::tuple<EGraphKind, int32, EBoxKind, ESaveOrder, int32>;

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
			GGraph = std::make_unique<FLargeGraph>(std::get<0>(Key), std::get<1>(Key), std::get<2>(Key), std::get<3>(Key));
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

	/** Every steady run of a boxes graph's row, by box kind and then by build (the sizing runs and the repetitions). */
	std::map<FRowKey, std::map<EBoxKind, std::map<int32, std::vector<FMeasurement>>>> GResults;

	/** One row of the inputs' table: a graph of note comments at a zoom, measured for every input. */
	using FInputRowKey = std::tuple<EGraphKind, int32, int32>;

	/** Every run of an inputs' row, by input and then by build. */
	std::map<FInputRowKey, std::map<EInput, std::map<int32, std::vector<FMeasurement>>>> GInputResults;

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

	/** What one benchmark measures. */
	struct FPanelCase
	{
		EGraphKind Graph = EGraphKind::Boxes;
		int32 NumNodes = 0;
		EBoxKind Kind = EBoxKind::Note;
		ESaveOrder Order = ESaveOrder::BoxesAfterNodes;
		int32 ZoomPercent = 100;
		EInput Input = EInput::None;
		int32 Build = 0;
	};

	/** The ordinary nodes (not comment boxes of either kind), nearest to graph point Point first. */
	std::vector<UEdGraphNode*> OrdinaryNodesByDistance(const UEdGraph& Graph, const FVector2f& Point)
	{
		std::vector<std::pair<float, UEdGraphNode*>> Found;
		for (UEdGraphNode* Node : Graph.Nodes)
		{
			if (Node != nullptr && !Node->IsA<UEdGraphNode_Comment>() && !Node->IsA<UEdGraphNode_CommentNote>())
			{
				const FVector2f Offset = FVector2f((float)Node->NodePosX, (float)Node->NodePosY) - Point;
				Found.emplace_back(Offset.X * Offset.X + Offset.Y * Offset.Y, Node);
			}
		}
		std::sort(Found.begin(), Found.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
		std::vector<UEdGraphNode*> Nodes;
		for (const auto& Entry : Found)
		{
			Nodes.push_back(Entry.second);
		}
		return Nodes;
	}

	/** Whether what the last paint drew on top at Point is Widget or inside it. */
	bool Shows(const FHittestGrid& Grid, const FVector2f& Point, const SWidget& Widget)
	{
		for (TSharedPtr<SWidget> Hit = Grid.FindWidgetAt(Point); Hit.IsValid(); Hit = Hit->GetParentWidget())
		{
			if (Hit.Get() == &Widget)
			{
				return true;
			}
		}
		return false;
	}

	void Fail(const char* What)
	{
		std::fprintf(stderr, "%s\n", What);
		std::abort();
	}

	/**
	 * Gives the application one input of a kind at a time, as the platform does, each undoing the
	 * one before (a notch in then out, a step right then left), so that the view and the graph stay
	 * where they were over the repetitions. Begin and End hold and let go of what the input needs
	 * (the button of a drag or pan, the keyboard focus), outside the timing.
	 */
	class FInputDriver
	{
	public:
		FInputDriver(FEditorSession& InSession, EInput InInput)
			: Session(InSession)
			, Input(InInput)
			, App(FSlateApplication::Get())
		{
		}

		/** False when the input cannot be given here (no node takes a press for a drag). */
		bool Begin()
		{
			SGraphPanel* Panel = Session.GetGraphEditor()->GetGraphPanel();
			const FVector2f Centre = Session.GraphToAbsolute(Panel->GetViewOffset()) + Panel->GetPanelSize() * 0.5f;
			At = Centre;
			if (Input == EInput::Drag)
			{
				// What a person grabs there: a node nearest the middle of the view, pressed just inside
				// its top-left corner (a knot is small) where the node itself is on screen. Zoomed out,
				// the comments' title bubbles float over many nodes and take a press on them without
				// dragging anything, so the nodes they cover are passed over, found from what the last
				// paint drew at the point.
				const FVector2f Middle = Panel->AbsolutePositionToGraphPosition(Centre);
				const FSlateRect View(Session.GraphToAbsolute(Panel->GetViewOffset()), Session.GraphToAbsolute(Panel->GetViewOffset()) + Panel->GetPanelSize());
				const FHittestGrid& Grid = App.GetTopLevelWindows()[0]->GetHittestGrid();
				int32 Tries = 0;
				for (UEdGraphNode* Node : OrdinaryNodesByDistance(*Session.GetGraph(), Middle))
				{
					const FVector2f Point = Session.GraphToAbsolute(FVector2f((float)Node->NodePosX + 3.0f, (float)Node->NodePosY + 3.0f));
					const TSharedPtr<SGraphNode> NodeWidget = Panel->GetNodeWidgetFromNode(Node);
					if (!View.ContainsPoint(Point) || !NodeWidget.IsValid() || !Shows(Grid, Point, *NodeWidget))
					{
						continue;
					}
					At = Point;
					App.ProcessMouseMoveEvent(App.MakePointerEvent(At));
					App.ProcessMouseButtonDownEvent(nullptr, App.MakePointerEvent(At, EKeys::LeftMouseButton));
					Session.RunFrames(1);
					const TArray<FString> Selected = Session.GetSelectionTitles();
					if (Selected.Num() == 1 && Selected[0] == FEditorSession::GetNodeTitleForScript(Node))
					{
						Dragged = Node;
						break;
					}
					App.ProcessMouseButtonUpEvent(App.MakePointerEvent(At, EKeys::LeftMouseButton));
					Session.RunFrames(1);
					if (++Tries == 10)
					{
						break;
					}
				}
				if (Dragged == nullptr)
				{
					return false;
				}
				Button = EKeys::LeftMouseButton;
			}
			else
			{
				App.ProcessMouseMoveEvent(App.MakePointerEvent(At));
				Session.RunFrames(1);
			}
			if (Input == EInput::Drag || Input == EInput::Pan)
			{
				if (Input == EInput::Pan)
				{
					Button = EKeys::RightMouseButton;
					App.ProcessMouseButtonDownEvent(nullptr, App.MakePointerEvent(At, Button));
					Session.RunFrames(1);
				}
				// Past the drag threshold before the timing, then checked: the node or the view follows.
				const FVector2f ViewBefore = Panel->GetViewOffset();
				const int32 NodeXBefore = Dragged ? Dragged->NodePosX : 0;
				Give();
				Give();
				Give();
				Session.RunFrames(1);
				const bool bFollowed = Input == EInput::Drag ? Dragged->NodePosX != NodeXBefore : Panel->GetViewOffset() != ViewBefore;
				if (!bFollowed)
				{
					Fail(Input == EInput::Drag ? "the drag does not move the node" : "the right-drag does not pan the view");
				}
			}
			else if (Input == EInput::Char)
			{
				// Typed with the graph panel focused, as after a click into the graph.
				App.SetKeyboardFocus(Session.GetGraphEditor()->GetGraphPanel()->AsShared());
			}
			Session.RunFrames(2);
			return true;
		}

		/** One input; a frame follows it. */
		void Give()
		{
			const bool bThere = (Count++ % 2) == 0;
			switch (Input)
			{
			case EInput::Wheel:
				App.ProcessMouseWheelOrGestureEvent(App.MakePointerEvent(At, FKey(), bThere ? 1.0f : -1.0f), nullptr);
				break;
			case EInput::Char:
				App.ProcessKeyCharEvent(FCharacterEvent(TEXT('a'), App.GetModifierKeys(), 0, false));
				break;
			case EInput::Drag:
			case EInput::Pan:
				App.ProcessMouseMoveEvent(App.MakePointerEvent(At + FVector2f(bThere ? 24.0f : 0.0f, 0.0f)));
				break;
			case EInput::Move:
				App.ProcessMouseMoveEvent(App.MakePointerEvent(At + (bThere ? FVector2f(7.0f, 5.0f) : FVector2f(0.0f, 0.0f))));
				break;
			default:
				break;
			}
		}

		void End()
		{
			if (Count % 2 == 1)
			{
				Give();
			}
			if (Button.IsValid())
			{
				App.ProcessMouseButtonUpEvent(App.MakePointerEvent(At, Button));
			}
			Session.RunFrames(1);
			Session.DismissMenus();
		}

	private:
		FEditorSession& Session;
		EInput Input;
		FSlateApplication& App;
		FVector2f At = FVector2f(0.0f, 0.0f);
		FKey Button;
		UEdGraphNode* Dragged = nullptr;
		int64 Count = 0;
	};

	void BM_PanelFrame(benchmark::State& State, FPanelCase Case)
	{
		FLargeGraph& Graph = GetGraph(FGraphKey(Case.Graph, Case.NumNodes, Case.Kind, Case.Order, Case.Build));

		const float Zoom = (float)Case.ZoomPercent / 100.0f;
		FVector2f Origin(-100.0f, -100.0f);
		const int32 GroupRows = (Case.NumNodes / NodesPerBox + GroupColumns - 1) / GroupColumns;
		if (Case.ZoomPercent >= 100)
		{
			// Zoomed out the view starts at the graph's corner; at 1:1 it looks at the middle of the graph.
			Origin = Case.Graph == EGraphKind::Blueprint ? Blueprint::Middle(Case.NumNodes)
				: FVector2f((float)(GroupColumns / 2 * GroupCellX), (float)(GroupRows / 2 * GroupCellY));
		}
		else if (Case.Graph == EGraphKind::Boxes && Case.Input == EInput::Drag)
		{
			// Zoomed out, each box's title bubble floats over the box above it, so only the nodes of
			// the graph's last rows lie where no bubble covers them: the drag looks at the graph's
			// bottom edge, the view still full of nodes when the graph is taller than the view.
			const float ViewHeight = WindowSize.Y / Zoom;
			Origin.Y = FMath::Max(Origin.Y, (float)(GroupRows * GroupCellY) + 100.0f - ViewHeight);
		}
		Graph.Session.SetView(Origin, Zoom);
		// Settle: whatever is built lazily (bubbles, text layouts, enclosures) exists before measuring.
		Graph.Session.RunFrames(3);
		const double HeapKbPerNode = (double)(HeapInUseBytes() - GHeapBeforeBuild.back()) / 1024.0 / (double)Case.NumNodes;
		if (Case.Graph == EGraphKind::Blueprint && Case.Input == EInput::None)
		{
			GHeapKbPerNode[std::make_pair(Case.NumNodes, Case.ZoomPercent)][Case.Build] = HeapKbPerNode;
		}
		FInputDriver Driver(Graph.Session, Case.Input);
		if (!Driver.Begin())
		{
			State.SkipWithError("no node near the middle of the view takes a press");
			return;
		}

		// The thread's own processor time: the frame is single-threaded, and on a shared machine
		// wall time also counts whatever else runs.
		const long long AllocationsBefore = ScrivletBenchmark::GetAllocationCount();
		const double StartMs = ThreadCpuMs();
		int64 Frames = 0;
		for (auto _ : State)
		{
			Driver.Give();
			Graph.Session.RunFrames(1);
			++Frames;
		}
		const double Ms = ThreadCpuMs() - StartMs;
		const long long Allocations = ScrivletBenchmark::GetAllocationCount() - AllocationsBefore;

		const TSharedRef<SWindow> Window = FSlateApplication::Get().GetTopLevelWindows()[0];
		const int32 WidgetsPainted = Window->GetHittestGrid().Num();
		const int32 DrawElements = Window->GetElementList().GetDrawElements().Num();
		Driver.End();
		const int32 NumBoxes = Case.Kind == EBoxKind::None ? 0
			: Case.Graph == EGraphKind::Blueprint ? Case.NumNodes / NodesPerBox + Case.NumNodes / (NodesPerBox * NodesPerBox)
			: Case.NumNodes / NodesPerBox;

		FMeasurement Measurement;
		Measurement.Iterations = Frames;
		Measurement.MsPerFrame = Frames > 0 ? Ms / (double)Frames : 0.0;
		Measurement.AllocsPerFrame = Frames > 0 ? (double)Allocations / (double)Frames : 0.0;
		if (Case.Graph == EGraphKind::Boxes && Case.Input == EInput::None)
		{
			GResults[FRowKey{Case.NumNodes, Case.Order, Case.ZoomPercent}][Case.Kind][Case.Build].push_back(Measurement);
		}
		if (Case.Kind == EBoxKind::Note && Case.Order == ESaveOrder::BoxesAfterNodes)
		{
			GInputResults[FInputRowKey(Case.Graph, Case.NumNodes, Case.ZoomPercent)][Case.Input][Case.Build].push_back(Measurement);
		}

		State.counters["ms_per_frame"] = Measurement.MsPerFrame;
		State.counters["allocs_per_frame"] = Measurement.AllocsPerFrame;
		State.counters["allocs_per_box"] = NumBoxes > 0 ? Measurement.AllocsPerFrame / (double)NumBoxes : 0.0;
		State.counters["widgets_painted"] = (double)WidgetsPainted;
		State.counters["draw_elements"] = (double)DrawElements;
		State.counters["heap_kb_per_node"] = HeapKbPerNode;
		State.SetLabel(FStringToUtf8(FString::Printf(TEXT("%s, %s"), BoxKindName(Case.Kind),
			Case.Order == ESaveOrder::BoxesAfterNodes ? TEXT("boxes saved after nodes") : TEXT("boxes saved before nodes"))).c_str());
	}

	void RegisterCase(const FPanelCase& Case)
	{
		char Name[200];
		std::snprintf(Name, sizeof(Name), "BM_PanelFrame/graph:%s/nodes:%d/kind:%d/order:%d/zoom_pct:%d/input:%s/build:%d",
			GraphKindName(Case.Graph), Case.NumNodes, (int32)Case.Kind, (int32)Case.Order, Case.ZoomPercent, InputName(Case.Input), Case.Build);
		benchmark::RegisterBenchmark(Name, [Case](benchmark::State& State) { BM_PanelFrame(State, Case); })
			->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.05);
	}

	/**
	 * The benchmarks of one boxes graph size, grouped by graph build so each build is loaded once for
	 * both zooms and every input, the builds of the three kinds taking turns: build 0 of note, stock
	 * and none, then build 1, ... The inputs are timed on the note comments saved after the nodes.
	 * bNoteGraphOnly keeps to that graph (the 100k size, whose builds take long).
	 */
	void RegisterPanelFrames(int32 NumNodes, bool bNoteGraphOnly)
	{
		for (const ESaveOrder Order : {ESaveOrder::BoxesAfterNodes, ESaveOrder::BoxesBeforeNodes})
		{
			for (int32 Build = 0; Build < GNumGraphBuilds; ++Build)
			{
				for (const EBoxKind Kind : {EBoxKind::Note, EBoxKind::Stock, EBoxKind::None})
				{
					if (bNoteGraphOnly && (Kind != EBoxKind::Note || Order != ESaveOrder::BoxesAfterNodes))
					{
						continue;
					}
					for (const int32 ZoomPercent : {10, 100})
					{
						for (const EInput Input : AllInputs)
						{
							if (Input == EInput::None || (Kind == EBoxKind::Note && Order == ESaveOrder::BoxesAfterNodes))
							{
								RegisterCase(FPanelCase{EGraphKind::Boxes, NumNodes, Kind, Order, ZoomPercent, Input, Build});
							}
						}
					}
				}
			}
		}
	}

	/** The benchmarks of one Blueprint-like graph size: each build at both zooms, steady and after every input. */
	void RegisterBlueprintFrames(int32 NumNodes)
	{
		for (int32 Build = 0; Build < GNumGraphBuilds; ++Build)
		{
			for (const int32 ZoomPercent : {10, 100})
			{
				for (const EInput Input : AllInputs)
				{
					RegisterCase(FPanelCase{EGraphKind::Blueprint, NumNodes, EBoxKind::Note, ESaveOrder::BoxesAfterNodes, ZoomPercent, Input, Build});
				}
			}
		}
	}

	/** The closing table: one line per graph, save order and zoom, with the three box kinds side by side. */
	void PrintBoxKinds()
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
	}

	/** The inputs' table: one line per graph and zoom, with the steady frame and the frame after each input side by side. */
	void PrintInputs()
	{
		if (GInputResults.empty())
		{
			return;
		}
		std::printf("\nFrame after one input, note comments (boxes saved after the nodes), processor ms per input and its frame:\n"
			"median over the graph's builds of each build's median [lowest-highest build median] (allocations per frame):\n");
		std::printf("%-9s %7s %5s %7s", "graph", "nodes", "zoom", "builds");
		for (const EInput Input : AllInputs)
		{
			std::printf("  %-28s", InputName(Input));
		}
		std::printf("\n");
		for (auto& Row : GInputResults)
		{
			int32 NumBuilds = 0;
			std::string Cells;
			for (const EInput Input : AllInputs)
			{
				const FOverBuilds Over = OverBuilds(Row.second[Input]);
				NumBuilds = std::max(NumBuilds, Over.NumBuilds);
				char Buffer[64];
				if (Over.NumBuilds == 0)
				{
					std::snprintf(Buffer, sizeof(Buffer), "  %-28s", "-");
				}
				else
				{
					char Cell[48];
					std::snprintf(Cell, sizeof(Cell), "%.3f [%.3f-%.3f] (%.1f)", Over.MedianMs, Over.LowestMs, Over.HighestMs, Over.AllocsPerFrame);
					std::snprintf(Buffer, sizeof(Buffer), "  %-28s", Cell);
				}
				Cells += Buffer;
			}
			std::printf("%-9s %7d %5.2f %7d%s\n", GraphKindName(std::get<0>(Row.first)), std::get<1>(Row.first),
				(double)std::get<2>(Row.first) / 100.0, NumBuilds, Cells.c_str());
		}
	}

	/** Heap per node of the Blueprint-like graphs, median over their builds, at each zoom. */
	void PrintHeapPerNode()
	{
		if (GHeapKbPerNode.empty())
		{
			return;
		}
		std::printf("\nHeap per node of the Blueprint-like graph, built, opened and painted (KB, median over the builds [lowest-highest]):\n");
		std::printf("%7s %5s %7s  %s\n", "nodes", "zoom", "builds", "heap_kb_per_node");
		for (auto& Row : GHeapKbPerNode)
		{
			std::vector<double> Builds;
			for (const auto& Build : Row.second)
			{
				Builds.push_back(Build.second);
			}
			std::sort(Builds.begin(), Builds.end());
			std::printf("%7d %5.2f %7d  %.2f [%.2f-%.2f]\n", Row.first.first, (double)Row.first.second / 100.0, (int32)Builds.size(),
				MedianOfSorted(Builds), Builds.front(), Builds.back());
		}
	}

	/** The closing tables, then the heap before each build. */
	void PrintSideBySide()
	{
		PrintBoxKinds();
		PrintInputs();
		PrintHeapPerNode();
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
	NumBuilds = ScrivletBenchmark::TakeIntArgument(ArgC, ArgV, "panel_graph_builds", NumBuilds);
	if (NumBuilds < 1)
	{
		std::fprintf(stderr, "the number of graph builds must be at least 1\n");
		return 1;
	}
	GNumGraphBuilds = NumBuilds;
	// The 100k boxes graph with stock comments, with no boxes and with the boxes saved first: a few
	// minutes more, so only on request.
	const bool bAllKinds100k = ScrivletBenchmark::TakeIntArgument(ArgC, ArgV, "panel_100k_all_kinds", 0) != 0;

	// Google Benchmark's own flag for the time of a repetition, unless the command line has one.
	std::vector<char*> Arguments(ArgV, ArgV + ArgC);
	std::string MinTime = "--benchmark_min_time=" + std::string(DefaultMinTimeSeconds);
	if (!HasArgument(ArgC, ArgV, "--benchmark_min_time="))
	{
		Arguments.push_back(MinTime.data());
	}
	Arguments.push_back(nullptr);
	int NumArguments = (int)Arguments.size() - 1;

	for (const int32 NumNodes : {1000, 10000, 30000, 100000})
	{
		RegisterPanelFrames(NumNodes, NumNodes == 100000 && !bAllKinds100k);
	}
	for (const int32 NumNodes : {1000, 10000, 30000, 100000})
	{
		RegisterBlueprintFrames(NumNodes);
	}
	return ScrivletBenchmark::RunBenchmarksThenCloseEditor(NumArguments, Arguments.data(), []()
	{
		GGraph.reset();
		PrintSideBySide();
	});
}
