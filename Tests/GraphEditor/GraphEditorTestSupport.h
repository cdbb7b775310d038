// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphSchema.h"
#include "EdGraphUtilities.h"
#include "Editor/EditorEngine.h"
#include "Editor/TransBuffer.h"
#include "Harness/GraphEditorHarness.h"
#include "Misc/ITransaction.h"
#include "SGraphNodeResizable.h"
#include "SGraphPanel.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "Widgets/Layout/SBorder.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <vector>

/** What a test node widget was asked, in order, across every test node of a panel. */
struct FTestNodeLog
{
	struct FMoveCall
	{
		const UEdGraphNode* Node;
		// The address of the set passed to MoveTo, kept to tell whether two calls shared one set.
		// It is for comparing, not for reading the set later.
		const void* Filter;
		// Size of the set on entry: 0 for the first node moved in a drag step, 1 for the second.
		int32 FilterNumBefore;
		FVector2f Position;
	};

	std::vector<const UEdGraphNode*> SelectableQueries;
	std::vector<FMoveCall> Moves;
	std::vector<const UEdGraphNode*> EndInteractions;
	std::vector<const UEdGraphNode*> RenameRequests;
	// Runs parallel to EndInteractions: the same index in both describes the same call.
	std::vector<bool> EndInteractionInsideTransaction;
	// The flag in each pair is the selection state the panel passed for that node.
	std::vector<std::pair<const UEdGraphNode*, bool>> ShadowQueries;
	std::vector<std::pair<const UEdGraphNode*, bool>> OverlayQueries;
	std::vector<const UEdGraphNode*> Ticks;

	void Clear()
	{
		*this = FTestNodeLog();
	}
};

/** How a test node widget behaves. */
struct FTestNodeConfig
{
	FVector2f Size = FVector2f(100.0f, 60.0f);
	// Higher depths are drawn later, on top, and are asked first when a click lands on several
	// nodes.
	int32 Depth = 0;
	/** Only points with Y below this are selectable (a "title strip"); large means everywhere. */
	float SelectableBelowY = 1.0e9f;
	/** Height of the marquee strip; zero means the whole node. */
	float MarqueeHeight = 0.0f;
	float TitleBarHeight = 20.0f;
	FVector2f MaximumSize = FVector2f(10000.0f, 10000.0f);
};

/** A resizable node widget of fixed size that records what the panel asks it. */
class STestGraphNode : public SGraphNodeResizable
{
public:
	SLATE_BEGIN_ARGS(STestGraphNode)
		{
		}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, UEdGraphNode* InNode, const FTestNodeConfig& InConfig, FTestNodeLog* InLog)
	{
		GraphNode = InNode;
		// The widget keeps its own copy. Once it exists, a test changes its behaviour through
		// TestWidget(Node)->Config, not through the factory's map.
		Config = InConfig;
		Log = InLog;
		// Layout and marquee read UserSize from here on, so a later change to Config.Size has no
		// effect.
		UserSize = Config.Size;
		UpdateGraphNode();
	}

	virtual void UpdateGraphNode() override
	{
		GetOrAddSlot(ENodeZone::Center)
		[
			SNew(SBorder)
		];
	}

	virtual FVector2D ComputeDesiredSize(float) const override
	{
		return FVector2D(UserSize);
	}

	using SGraphNodeResizable::CanBeSelected;
	using SGraphNodeResizable::MoveTo;

	virtual bool CanBeSelected(const FVector2f& LocalPosition) const override
	{
		// Logged before the answer, so refusals are recorded too. With SelectableBelowY at 20, a
		// click at Y 10 is accepted and one at Y 20 or 50 is refused and passes to the node
		// behind.
		Log->SelectableQueries.push_back(GraphNode);
		return LocalPosition.Y < Config.SelectableBelowY;
	}

	virtual int32 GetSortDepth() const override
	{
		return Config.Depth;
	}

	virtual void MoveTo(const FVector2f& NewPosition, FNodeSet& NodeFilter, bool bMarkDirty) override
	{
		// Logged before the base call, which adds this node to the filter; afterwards the count
		// would be one too high.
		Log->Moves.push_back({ GraphNode, &NodeFilter, NodeFilter.Num(), NewPosition });
		SGraphNodeResizable::MoveTo(NewPosition, NodeFilter, bMarkDirty);
	}

	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override
	{
		Log->Ticks.push_back(GraphNode);
		SGraphNodeResizable::Tick(AllottedGeometry, InCurrentTime, InDeltaTime);
	}

	virtual void EndUserInteraction() const override
	{
		Log->EndInteractions.push_back(GraphNode);
		// GUndo is set while a transaction is recording, so this tells whether the move's undo
		// step was still open.
		Log->EndInteractionInsideTransaction.push_back(GUndo != nullptr);
	}

	virtual void RequestRenameOnSpawn() override
	{
		// Records the request without calling the base class, so no title editor opens on a test
		// node.
		Log->RenameRequests.push_back(GraphNode);
	}

	virtual const FSlateBrush* GetShadowBrush(bool bSelected) const override
	{
		Log->ShadowQueries.push_back({ GraphNode, bSelected });
		return SGraphNodeResizable::GetShadowBrush(bSelected);
	}

	virtual void GetOverlayBrushes(bool bSelected, const FVector2f& WidgetSize, TArray<FOverlayBrushInfo>& Brushes) const override
	{
		// Adds no brushes, so test nodes are drawn without overlays.
		Log->OverlayQueries.push_back({ GraphNode, bSelected });
	}

	virtual FVector2f GetDesiredSizeForMarquee2f() const override
	{
		return Config.MarqueeHeight > 0.0f ? FVector2f(UserSize.X, Config.MarqueeHeight) : FVector2f(UserSize);
	}

	virtual float GetTitleBarHeight() const override
	{
		return Config.TitleBarHeight;
	}

	virtual FVector2f GetNodeMaximumSize2f() const override
	{
		return Config.MaximumSize;
	}

	/** Gives the node a new size, as a rename or an edit made out of view would; the panel sees it once it measures the node. */
	void SetUserSize(const FVector2f& InSize)
	{
		UserSize = InSize;
	}

	FTestNodeConfig Config;
	FTestNodeLog* Log = nullptr;
};

/** Claims the nodes it was told about and makes STestGraphNode widgets for them. */
struct FTestNodeFactory : public FGraphPanelNodeFactory
{
	virtual TSharedPtr<SGraphNode> CreateNode(UEdGraphNode* Node) const override
	{
		const auto Found = Configs.find(Node);
		if (Found == Configs.end())
		{
			// Null declines the node, which leaves it to get its ordinary widget; nodes from
			// AddPlainNode and comment boxes go this way.
			return nullptr;
		}
		return SNew(STestGraphNode, Node, Found->second, Log);
	}

	std::map<const UEdGraphNode*, FTestNodeConfig> Configs;
	FTestNodeLog* Log = nullptr;
};

/** A graph in a graph editor with test nodes; one harness per test. */
class FGraphEditorTest : public ::testing::Test
{
protected:
	// The editor comes up before any object is made, and the factory is registered before a graph
	// can open, since it decides which widget each node gets. A fixture that overrides this has to
	// call it first.
	virtual void SetUp() override
	{
		UEditorEngine::InitializeHostEditor();
		Factory = MakeShared<FTestNodeFactory>();
		Factory->Log = &Log;
		FEdGraphUtilities::RegisterVisualNodeFactory(Factory);
		Graph = NewObject<UEdGraph>(GetTransientPackage());
		// Changes to an object without this flag are not recorded for undo.
		Graph->SetFlags(RF_Transactional);
		Graph->Schema = UEdGraphSchema::StaticClass();
		Harness = std::make_unique<FGraphEditorHarness>();
	}

	virtual void TearDown() override
	{
		// The harness goes first because its widgets write to Log. The factory is then
		// unregistered, or the global list would keep one that points at a finished test's log.
		Harness.reset();
		FEdGraphUtilities::UnregisterVisualNodeFactory(Factory);
	}

	/** A plain node at Position (graph space), transactional, added without selection. */
	UEdGraphNode* AddPlainNode(const FVector2f& Position)
	{
		UEdGraphNode* Node = NewObject<UEdGraphNode>(Graph);
		Node->SetFlags(RF_Transactional);
		// The cast drops the fraction towards zero, so 110.9 becomes 110.
		Node->NodePosX = int32(Position.X);
		Node->NodePosY = int32(Position.Y);
		Node->CreateNewGuid();
		Graph->AddNode(Node, false, false);
		return Node;
	}

	/** A node shown by an STestGraphNode with Config. */
	UEdGraphNode* AddTestNode(const FVector2f& Position, const FTestNodeConfig& Config = FTestNodeConfig())
	{
		UEdGraphNode* Node = NewObject<UEdGraphNode>(Graph);
		Node->SetFlags(RF_Transactional);
		Node->NodePosX = int32(Position.X);
		Node->NodePosY = int32(Position.Y);
		Node->CreateNewGuid();
		// The config has to be in the map before a widget is made for the node, or the factory
		// would decline it.
		Factory->Configs[Node] = Config;
		Graph->AddNode(Node, false, false);
		return Node;
	}

	void Open(const FVector2f& ViewOffset = FVector2f::ZeroVector, float Zoom = 1.0f)
	{
		Harness->OpenGraph(Graph, FVector2f(800.0f, 600.0f), ViewOffset, Zoom);
		// Drops what the panel asked while opening, so a test sees just the calls its own input
		// causes.
		Log.Clear();
	}

	SGraphPanel& Panel() const
	{
		return Harness->GetPanel();
	}

	TSharedPtr<STestGraphNode> TestWidget(const UEdGraphNode* Node) const
	{
		// The cast is unchecked, so pass only nodes made by AddTestNode. A node without a widget
		// gives a null pointer.
		return StaticCastSharedPtr<STestGraphNode>(Harness->FindNodeWidget(Node));
	}

	bool IsSelected(const UEdGraphNode* Node) const
	{
		return Panel().SelectionManager.IsNodeSelected(const_cast<UEdGraphNode*>(Node));
	}

	static FVector2f NodePosition(const UEdGraphNode* Node)
	{
		return FVector2f(float(Node->NodePosX), float(Node->NodePosY));
	}

	/** Steps that can be undone. */
	static int32 UndoCount()
	{
		return GEditor->Trans->GetUndoTitles().Num();
	}

	static FString LastUndoTitle()
	{
		const TArray<FText> Titles = GEditor->Trans->GetUndoTitles();
		// The newest step is last in the list; with nothing to undo the result is an empty string.
		return Titles.Num() > 0 ? Titles.Last().ToString() : FString();
	}

	TSharedPtr<FTestNodeFactory> Factory;
	FTestNodeLog Log;
	UEdGraph* Graph = nullptr;
	std::unique_ptr<FGraphEditorHarness> Harness;
};
