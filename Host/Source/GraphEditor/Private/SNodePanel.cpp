// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SNodePanel.h"
#include "Framework/Application/SlateApplication.h"
#include "Layout/ArrangedChildren.h"
#include "Rendering/DrawElements.h"
#include "ScopedTransaction.h"
#include "Styling/AppStyle.h"

#include <algorithm>

namespace UE::NodePanel::Private
{
	/** Zoom amounts and levels of detail, low to high; documented on FZoomLevelsContainer. */
	struct FZoomLevelEntry
	{
		float ZoomAmount;
		EGraphRenderingLOD::Type LOD;
	};

	const FZoomLevelEntry ZoomLevels[] = {
		{ 0.100f, EGraphRenderingLOD::LowestDetail },
		{ 0.125f, EGraphRenderingLOD::LowestDetail },
		{ 0.150f, EGraphRenderingLOD::LowestDetail },
		{ 0.200f, EGraphRenderingLOD::LowestDetail },
		{ 0.250f, EGraphRenderingLOD::LowDetail },
		{ 0.375f, EGraphRenderingLOD::LowDetail },
		{ 0.500f, EGraphRenderingLOD::MediumDetail },
		{ 0.675f, EGraphRenderingLOD::MediumDetail },
		{ 0.750f, EGraphRenderingLOD::MediumDetail },
		{ 0.875f, EGraphRenderingLOD::DefaultDetail },
		{ 1.000f, EGraphRenderingLOD::DefaultDetail },
		{ 1.250f, EGraphRenderingLOD::FullyZoomedIn },
		{ 1.500f, EGraphRenderingLOD::FullyZoomedIn },
		{ 1.750f, EGraphRenderingLOD::FullyZoomedIn },
		{ 2.000f, EGraphRenderingLOD::FullyZoomedIn },
	};
	const int32 NumZoomLevels = UE_ARRAY_COUNT(ZoomLevels);
	const int32 DefaultZoomLevel = 10;

	/**
	 * How far outside the view, in panel units, a node still counts as in view: enough for its shadow
	 * and for a comment bubble floating above a box whose top edge is just out of view.
	 */
	const float CullingMargin = 64.0f;

	/** How many nodes out of view each arrange reads again in turn, for changes nothing reports. */
	const int32 NodesVerifiedPerCull = 32;

	/**
	 * The side of a cell of the grid the cull files nodes under, in graph units: at 1:1 a view of
	 * 1920x1080 covers some twenty cells, and an ordinary node or a box around a few of them one to four.
	 */
	const float BoundsGridCellSize = 512.0f;

	/** A node covering more cells than this (a very large box) is tested at every cull instead of filed. */
	const int64 MaxCellsPerNode = 64;

	/** Rectangles further out than this (graph units) are not filed on the grid; cell indices stay small. */
	const float MaxGridCoordinate = 1.0e8f;

	/** The key of a grid cell: its column above its row. */
	uint64 GridCellKey(int32 CellX, int32 CellY)
	{
		return (static_cast<uint64>(static_cast<uint32>(CellX)) << 32) | static_cast<uint64>(static_cast<uint32>(CellY));
	}

	/** How many nodes out of view the prepass measures again each frame, taking them in turn. */
	const int32 NodesRemeasuredPerFrame = 32;

	/** How far the drop shadow extends beyond the node on each side, in node units. */
	const float ShadowInflate = 4.0f;

	FVector2f DesiredSizeOf(const SWidget& Widget)
	{
		return Widget.GetDesiredSize2f();
	}
}

// ---------------------------------------------------------------------------------------------
// FGraphSelectionManager

const FGraphPanelSelectionSet& FGraphSelectionManager::GetSelectedNodes() const
{
	return SelectedNodes;
}

void FGraphSelectionManager::SelectSingleNode(SelectedItemType Node)
{
	SelectedNodes.Empty();
	if (Node != nullptr)
	{
		SelectedNodes.Add(Node);
	}
	OnSelectionChanged.ExecuteIfBound(SelectedNodes);
}

void FGraphSelectionManager::ClearSelectionSet()
{
	if (SelectedNodes.Num() > 0)
	{
		SelectedNodes.Empty();
		OnSelectionChanged.ExecuteIfBound(SelectedNodes);
	}
}

void FGraphSelectionManager::SetNodeSelection(SelectedItemType Node, bool bSelect)
{
	if (Node == nullptr)
	{
		return;
	}
	const bool bWasSelected = SelectedNodes.Contains(Node);
	if (bSelect && !bWasSelected)
	{
		SelectedNodes.Add(Node);
		OnSelectionChanged.ExecuteIfBound(SelectedNodes);
	}
	else if (!bSelect && bWasSelected)
	{
		SelectedNodes.Remove(Node);
		OnSelectionChanged.ExecuteIfBound(SelectedNodes);
	}
}

bool FGraphSelectionManager::IsNodeSelected(SelectedItemType Node) const
{
	return Node != nullptr && SelectedNodes.Contains(Node);
}

bool FGraphSelectionManager::AreAnyNodesSelected() const
{
	return SelectedNodes.Num() > 0;
}

// ---------------------------------------------------------------------------------------------
// FZoomLevelsContainer

int32 FZoomLevelsContainer::GetNumZoomLevels()
{
	return UE::NodePanel::Private::NumZoomLevels;
}

float FZoomLevelsContainer::GetZoomAmount(int32 InZoomLevel)
{
	check(InZoomLevel >= 0 && InZoomLevel < UE::NodePanel::Private::NumZoomLevels);
	return UE::NodePanel::Private::ZoomLevels[InZoomLevel].ZoomAmount;
}

int32 FZoomLevelsContainer::GetNearestZoomLevel(float InZoomAmount)
{
	int32 Best = 0;
	float BestDistance = TNumericLimits<float>::Max();
	for (int32 Level = 0; Level < UE::NodePanel::Private::NumZoomLevels; ++Level)
	{
		const float Distance = FMath::Abs(UE::NodePanel::Private::ZoomLevels[Level].ZoomAmount - InZoomAmount);
		if (Distance < BestDistance)
		{
			BestDistance = Distance;
			Best = Level;
		}
	}
	return Best;
}

EGraphRenderingLOD::Type FZoomLevelsContainer::GetLOD(int32 InZoomLevel)
{
	check(InZoomLevel >= 0 && InZoomLevel < UE::NodePanel::Private::NumZoomLevels);
	return UE::NodePanel::Private::ZoomLevels[InZoomLevel].LOD;
}

int32 FZoomLevelsContainer::GetDefaultZoomLevel()
{
	return UE::NodePanel::Private::DefaultZoomLevel;
}

FText FZoomLevelsContainer::GetZoomText(int32 InZoomLevel)
{
	check(InZoomLevel >= 0 && InZoomLevel < UE::NodePanel::Private::NumZoomLevels);
	// Made once per level: the graph editor shows the name every frame for a while after a zoom.
	static const TArray<FText> Names = []()
	{
		TArray<FText> Made;
		for (int32 Level = 0; Level < UE::NodePanel::Private::NumZoomLevels; ++Level)
		{
			const int32 Steps = Level - UE::NodePanel::Private::DefaultZoomLevel;
			Made.Add(Steps == 0 ? NSLOCTEXT("GraphEditor", "ZoomOneToOne", "Zoom 1:1")
				: FText::Format(Steps > 0 ? NSLOCTEXT("GraphEditor", "ZoomIn", "Zoom +{0}") : NSLOCTEXT("GraphEditor", "ZoomOut", "Zoom -{0}"), FText::AsNumber(FMath::Abs(Steps))));
		}
		return Made;
	}();
	return Names[InZoomLevel];
}

// ---------------------------------------------------------------------------------------------
// SNodePanel

SNodePanel::SNodePanel()
	: Children(this)
	, VisibleChildren(this)
	, ZoomLevel(UE::NodePanel::Private::DefaultZoomLevel)
	, ViewOffset(FVector2f::ZeroVector)
	, PastePosition(FVector2f::ZeroVector)
	, bHasPastePosition(false)
	, CachedPanelSize(FVector2f::ZeroVector)
	, CachedAbsoluteOrigin(FVector2f::ZeroVector)
	, CachedAbsoluteScale(1.0f)
{
	bHasCustomPrepass = true;
}

SNodePanel::~SNodePanel()
{
}

FChildren* SNodePanel::GetChildren()
{
	return &VisibleChildren;
}

FChildren* SNodePanel::GetAllChildren()
{
	return &VisibleChildren;
}

FChildren* SNodePanel::GetManagedChildren()
{
	return &Children;
}

FChildren* SNodePanel::GetVisibleChildren()
{
	return &VisibleChildren;
}

const TArray<TSharedRef<SNodePanel::SNode>>& SNodePanel::GetNodesInDrawingOrder() const
{
	SortNodesByDepth();
	return DrawOrder;
}

bool SNodePanel::CustomPrepass(float LayoutScaleMultiplier)
{
	// As in the engine, the nodes in view are measured every frame and a node out of view keeps the
	// size it had when last measured, so a frame's layout cost follows what is on screen rather than
	// the size of the graph. Two additions keep those kept sizes honest for culling, framing and
	// enclosure: a node is measured as soon as it is added, wherever it lies, and a few nodes out of
	// view are measured again each frame in turn, so a change made to one while it is out of view
	// (an undo, a rename) reaches its size within a bounded number of frames.
	auto Measure = [LayoutScaleMultiplier](SNode& Node)
	{
		if (Node.GetVisibility() != EVisibility::Collapsed)
		{
			Node.SlatePrepass(LayoutScaleMultiplier);
		}
	};

	// A measured node may have a new size: the cull reads it again. The nodes in view it reads anyway.
	for (const TSharedRef<SNode>& Node : NodesToMeasure)
	{
		Measure(Node.Get());
		MarkNodeBoundsChanged(Node.Get());
	}
	NodesToMeasure.Reset();

	// After a zoom-in the view lies inside the one the nodes in view were found for: of those, only
	// the ones still in view at their last size are measured, and the others keep their sizes as
	// every node out of view does.
	const bool bZoomedIn = CullZoom > 0.0f && GetZoomAmount() > CullZoom;
	for (const TSharedRef<SNode>& Node : VisibleChildren.Nodes)
	{
		if (!bZoomedIn || IsNodeInView(Node.Get()))
		{
			Measure(Node.Get());
		}
	}

	// Taken in drawing order while it is current, so the measured nodes are marked by index.
	const bool bDrawOrderCurrent = !bDrawOrderStale && DrawOrder.Num() == Children.Num();
	const int32 NumChildren = Children.Num();
	const int32 NumToRemeasure = FMath::Min(NumChildren, UE::NodePanel::Private::NodesRemeasuredPerFrame);
	for (int32 Count = 0; Count < NumToRemeasure; ++Count)
	{
		if (NextNodeToRemeasure >= NumChildren)
		{
			NextNodeToRemeasure = 0;
		}
		const int32 Index = NextNodeToRemeasure++;
		Measure(bDrawOrderCurrent ? DrawOrder[Index].Get() : Children[Index].Get());
		if (bDrawOrderCurrent && !bNodeBoundsStale && !bReadAllNodes)
		{
			ChangedNodes.Add(Index);
		}
	}
	if (ChangedNodes.Num() > DrawOrder.Num())
	{
		// Prepasses without an arrange in between (a panel measured but not shown): read every node once instead.
		bReadAllNodes = true;
		ChangedNodes.Reset();
	}

	// The nodes are measured; the default walk over GetChildren would measure those in view twice.
	return false;
}

FVector2D SNodePanel::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	// A panel fills whatever it is given; this nominal size only matters in auto-sized layouts.
	return FVector2D(160.0, 120.0);
}

void SNodePanel::SortNodesByDepth() const
{
	bool bNeedsSort = bDrawOrderStale || DrawOrder.Num() != Children.Num();
	if (!bNeedsSort)
	{
		// A depth changes rarely (a box gains or loses an enclosed box), so the usual call only
		// compares each node's depth with the one the current order was built from.
		for (int32 Index = 0; Index < DrawOrder.Num(); ++Index)
		{
			if (DrawOrder[Index]->GetSortDepth() != DrawOrderDepths[Index])
			{
				bNeedsSort = true;
				break;
			}
		}
	}
	if (bNeedsSort)
	{
		SortNodesByDepthNow();
	}
}

void SNodePanel::SortNodesByDepthNow() const
{
	// One key per child: the depth (offset to sort unsigned) above the child index, so that equal
	// depths keep child order and the sort needs no stability of its own.
	const int32 NumChildren = Children.Num();
	SortKeys.Reset(NumChildren);
	for (int32 Index = 0; Index < NumChildren; ++Index)
	{
		const uint64 OrderedDepth = static_cast<uint64>(static_cast<uint32>(Children[Index]->GetSortDepth()) ^ 0x80000000u);
		SortKeys.Add((OrderedDepth << 32) | static_cast<uint64>(static_cast<uint32>(Index)));
	}
	std::sort(SortKeys.GetData(), SortKeys.GetData() + SortKeys.Num());

	DrawOrder.Reset(NumChildren);
	DrawOrderDepths.Reset(NumChildren);
	for (const uint64 Key : SortKeys)
	{
		DrawOrder.Add(Children[static_cast<int32>(Key & 0xFFFFFFFFu)]);
		DrawOrderDepths.Add(static_cast<int32>(static_cast<uint32>(Key >> 32) ^ 0x80000000u));
	}
	bDrawOrderStale = false;
	// The nodes in view and every kept rectangle follow the drawing order.
	CullFrame = 0;
	bNodeBoundsStale = true;
	bDrawIndexOfNodeStale = true;
	ChangedNodes.Reset();
}

void SNodePanel::RefreshAllNodeBounds()
{
	// Read in place: a node that did not change stays where it is filed.
	bReadAllNodes = true;
	ChangedNodes.Reset();
	CullFrame = 0;
}

void SNodePanel::MarkNodeBoundsChanged(const SNode& Node) const
{
	if (bNodeBoundsStale || bReadAllNodes || bDrawOrderStale || DrawOrder.Num() != Children.Num())
	{
		// Every rectangle is read at the next arrange anyway.
		return;
	}
	if (bDrawIndexOfNodeStale)
	{
		DrawIndexOfNode.Reset();
		for (int32 Index = 0; Index < DrawOrder.Num(); ++Index)
		{
			DrawIndexOfNode.Add(&DrawOrder[Index].Get(), Index);
		}
		bDrawIndexOfNodeStale = false;
	}
	if (const int32* DrawIndex = DrawIndexOfNode.Find(&Node))
	{
		ChangedNodes.Add(*DrawIndex);
		CullFrame = 0;
		if (ChangedNodes.Num() > DrawOrder.Num())
		{
			// Reading every node once is cheaper than going on collecting.
			bReadAllNodes = true;
			ChangedNodes.Reset();
		}
	}
}

bool SNodePanel::AreNodeBoundsCurrent() const
{
	if (bDrawOrderStale || DrawOrder.Num() != Children.Num() || NodeBounds.Num() != DrawOrder.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < DrawOrder.Num(); ++Index)
	{
		const SNode& Node = DrawOrder[Index].Get();
		const FNodeBounds& Bounds = NodeBounds[Index];
		if (Node.GetSortDepth() != DrawOrderDepths[Index] || Node.GetPosition2f() != Bounds.Position || UE::NodePanel::Private::DesiredSizeOf(Node) != Bounds.Size)
		{
			return false;
		}
	}
	return true;
}

bool SNodePanel::RebuildNodeBounds() const
{
	const int32 NumNodes = DrawOrder.Num();
	for (TPair<uint64, TArray<int32>>& Cell : BoundsGrid)
	{
		Cell.Value.Reset();
	}
	OffGridNodes.Reset();
	NodeBounds.SetNum(NumNodes);
	NodeCells.SetNum(NumNodes);
	NodeQueryMarks.SetNumZeroed(NumNodes);
	QueryMark = 0;
	NodeReadMarks.SetNumZeroed(NumNodes);
	ReadMark = 0;
	for (int32 Index = 0; Index < NumNodes; ++Index)
	{
		const SNode& Node = DrawOrder[Index].Get();
		if (Node.GetSortDepth() != DrawOrderDepths[Index])
		{
			return false;
		}
		NodeBounds[Index].Position = Node.GetPosition2f();
		NodeBounds[Index].Size = UE::NodePanel::Private::DesiredSizeOf(Node);
		FileNodeInGrid(Index, false);
	}
	bNodeBoundsStale = false;
	bReadAllNodes = false;
	ChangedNodes.Reset();
	VisibleDrawIndices.Reset();
	return true;
}

bool SNodePanel::RefreshNodeBounds(int32 DrawIndex, bool* bOutChanged) const
{
	NodeReadMarks[DrawIndex] = ReadMark;
	const SNode& Node = DrawOrder[DrawIndex].Get();
	if (Node.GetSortDepth() != DrawOrderDepths[DrawIndex])
	{
		return false;
	}
	FNodeBounds& Bounds = NodeBounds[DrawIndex];
	const FVector2f Position = Node.GetPosition2f();
	const FVector2f Size = UE::NodePanel::Private::DesiredSizeOf(Node);
	if (Position != Bounds.Position || Size != Bounds.Size)
	{
		Bounds.Position = Position;
		Bounds.Size = Size;
		FileNodeInGrid(DrawIndex, true);
		if (bOutChanged != nullptr)
		{
			*bOutChanged = true;
		}
	}
	return true;
}

bool SNodePanel::RefreshChangedNodeBounds() const
{
	// The nodes in view are read every frame: they are measured every frame, and whatever edits a node
	// mostly edits one on screen. The others are read when marked (moved by a drag, measured by the
	// prepass) and a few each time in turn, for a change that nothing reports.
	if (++ReadMark == 0)
	{
		const int32 NumMarks = NodeReadMarks.Num();
		NodeReadMarks.Reset();
		NodeReadMarks.SetNumZeroed(NumMarks);
		ReadMark = 1;
	}
	if (bReadAllNodes)
	{
		for (int32 DrawIndex = 0; DrawIndex < DrawOrder.Num(); ++DrawIndex)
		{
			if (!RefreshNodeBounds(DrawIndex))
			{
				return false;
			}
		}
		bReadAllNodes = false;
		ChangedNodes.Reset();
		return true;
	}
	for (const int32 DrawIndex : VisibleDrawIndices)
	{
		if (!RefreshNodeBounds(DrawIndex))
		{
			return false;
		}
	}
	for (const int32 DrawIndex : ChangedNodes)
	{
		if (!RefreshNodeBounds(DrawIndex))
		{
			return false;
		}
	}
	ChangedNodes.Reset();
	const int32 NumNodes = DrawOrder.Num();
	const int32 NumToVerify = FMath::Min(NumNodes, UE::NodePanel::Private::NodesVerifiedPerCull);
	for (int32 Count = 0; Count < NumToVerify; ++Count)
	{
		if (NextNodeToVerify >= NumNodes)
		{
			NextNodeToVerify = 0;
		}
		if (!RefreshNodeBounds(NextNodeToVerify++))
		{
			return false;
		}
	}
	return true;
}

void SNodePanel::FileNodeInGrid(int32 DrawIndex, bool bIsFiled) const
{
	using namespace UE::NodePanel::Private;
	const FNodeBounds& Bounds = NodeBounds[DrawIndex];
	const FVector2f Min = Bounds.Position;
	const FVector2f Max = Bounds.Position + Bounds.Size;

	FNodeCells Cells;
	const bool bFileable = FMath::IsFinite(Min.X) && FMath::IsFinite(Min.Y) && FMath::IsFinite(Max.X) && FMath::IsFinite(Max.Y)
		&& Bounds.Size.X >= 0.0f && Bounds.Size.Y >= 0.0f
		&& FMath::Abs(Min.X) < MaxGridCoordinate && FMath::Abs(Min.Y) < MaxGridCoordinate && FMath::Abs(Max.X) < MaxGridCoordinate && FMath::Abs(Max.Y) < MaxGridCoordinate;
	if (bFileable)
	{
		Cells.MinX = FMath::FloorToInt(Min.X / BoundsGridCellSize);
		Cells.MinY = FMath::FloorToInt(Min.Y / BoundsGridCellSize);
		Cells.MaxX = FMath::FloorToInt(Max.X / BoundsGridCellSize);
		Cells.MaxY = FMath::FloorToInt(Max.Y / BoundsGridCellSize);
		Cells.bOnGrid = int64(Cells.MaxX - Cells.MinX + 1) * int64(Cells.MaxY - Cells.MinY + 1) <= MaxCellsPerNode;
	}

	FNodeCells& Filed = NodeCells[DrawIndex];
	if (bIsFiled)
	{
		if (Filed == Cells)
		{
			return;
		}
		if (Filed.bOnGrid)
		{
			for (int32 CellY = Filed.MinY; CellY <= Filed.MaxY; ++CellY)
			{
				for (int32 CellX = Filed.MinX; CellX <= Filed.MaxX; ++CellX)
				{
					GridCell(CellX, CellY).RemoveSingleSwap(DrawIndex);
				}
			}
		}
		else
		{
			OffGridNodes.RemoveSingleSwap(DrawIndex);
		}
	}
	Filed = Cells;
	if (Cells.bOnGrid)
	{
		for (int32 CellY = Cells.MinY; CellY <= Cells.MaxY; ++CellY)
		{
			for (int32 CellX = Cells.MinX; CellX <= Cells.MaxX; ++CellX)
			{
				GridCell(CellX, CellY).Add(DrawIndex);
			}
		}
	}
	else
	{
		OffGridNodes.Add(DrawIndex);
	}
}

TArray<int32>& SNodePanel::GridCell(int32 CellX, int32 CellY) const
{
	// Neighbouring cells take different entries, so filing a node over two or four cells, and the
	// next node beside it, finds them without a lookup. An entry holds while no cell is added: adding
	// one may move the others.
	FGridCellCacheEntry& Entry = GridCellCache[(CellX & 1) | ((CellY & 1) << 1)];
	const uint64 Key = UE::NodePanel::Private::GridCellKey(CellX, CellY);
	if (Entry.Cell == nullptr || Entry.Key != Key || Entry.NumCells != BoundsGrid.Num())
	{
		Entry.Cell = &BoundsGrid.FindOrAdd(Key);
		Entry.Key = Key;
		Entry.NumCells = BoundsGrid.Num();
	}
	return *Entry.Cell;
}

bool SNodePanel::AreBoundsInView(const FNodeBounds& Bounds) const
{
	// IsNodeInView asks this with the node's own rectangle, so a kept rectangle gives the node's answer.
	const float Margin = UE::NodePanel::Private::CullingMargin;
	const FVector2f TopLeft = GraphPositionToPanelPosition(Bounds.Position);
	const FVector2f BottomRight = TopLeft + Bounds.Size * GetZoomAmount();
	return TopLeft.X <= CachedPanelSize.X + Margin && TopLeft.Y <= CachedPanelSize.Y + Margin && BottomRight.X >= -Margin && BottomRight.Y >= -Margin;
}

void SNodePanel::FindNodesInView() const
{
	using namespace UE::NodePanel::Private;
	VisibleDrawIndices.Reset();
	VisibleChildren.Nodes.Reset();
	const int32 NumNodes = DrawOrder.Num();

	// The view in graph space with the culling margin, grown a little more so that no rounding of
	// the panel-space test can hold a node in view that the grid did not offer.
	const float Zoom = GetZoomAmount();
	const double Margin = double(CullingMargin) / double(Zoom);
	const double Slack = 2.0 + 1.0e-5 * (FMath::Abs(double(ViewOffset.X)) + FMath::Abs(double(ViewOffset.Y)) + double(CachedPanelSize.X + CachedPanelSize.Y) / double(Zoom));
	const double ViewMinX = double(ViewOffset.X) - Margin - Slack;
	const double ViewMinY = double(ViewOffset.Y) - Margin - Slack;
	const double ViewMaxX = double(ViewOffset.X) + double(CachedPanelSize.X) / double(Zoom) + Margin + Slack;
	const double ViewMaxY = double(ViewOffset.Y) + double(CachedPanelSize.Y) / double(Zoom) + Margin + Slack;
	const bool bViewOnGrid = FMath::Abs(ViewMinX) < MaxGridCoordinate && FMath::Abs(ViewMinY) < MaxGridCoordinate && FMath::Abs(ViewMaxX) < MaxGridCoordinate && FMath::Abs(ViewMaxY) < MaxGridCoordinate;
	const int32 FirstX = bViewOnGrid ? FMath::FloorToInt(ViewMinX / BoundsGridCellSize) : 0;
	const int32 LastX = bViewOnGrid ? FMath::FloorToInt(ViewMaxX / BoundsGridCellSize) : -1;
	const int32 FirstY = bViewOnGrid ? FMath::FloorToInt(ViewMinY / BoundsGridCellSize) : 0;
	const int32 LastY = bViewOnGrid ? FMath::FloorToInt(ViewMaxY / BoundsGridCellSize) : -1;
	// Visiting a cell costs a lookup: when the view covers a good part of the filed cells, the walk
	// over every kept rectangle is the cheaper way.
	const int64 NumViewCells = int64(LastX - FirstX + 1) * int64(LastY - FirstY + 1);
	const bool bGridQuery = bViewOnGrid && NumViewCells * 8 <= int64(BoundsGrid.Num());

	if (!bGridQuery)
	{
		// The view covers most of the graph (zoomed out): one walk over the kept rectangles, which
		// lie together in drawing order, is cheaper than visiting the cells.
		for (int32 Index = 0; Index < NumNodes; ++Index)
		{
			if (AreBoundsInView(NodeBounds[Index]))
			{
				VisibleDrawIndices.Add(Index);
			}
		}
	}
	else
	{
		if (++QueryMark == 0)
		{
			// The marks wrapped around: clear them so that no old mark matches the new one.
			const int32 NumMarks = NodeQueryMarks.Num();
			NodeQueryMarks.Reset();
			NodeQueryMarks.SetNumZeroed(NumMarks);
			QueryMark = 1;
		}
		CullCandidates.Reset();
		auto Consider = [this](int32 DrawIndex)
		{
			if (NodeQueryMarks[DrawIndex] != QueryMark)
			{
				NodeQueryMarks[DrawIndex] = QueryMark;
				if (AreBoundsInView(NodeBounds[DrawIndex]))
				{
					CullCandidates.Add(DrawIndex);
				}
			}
		};
		for (int32 CellY = FirstY; CellY <= LastY; ++CellY)
		{
			for (int32 CellX = FirstX; CellX <= LastX; ++CellX)
			{
				if (const TArray<int32>* Cell = BoundsGrid.Find(GridCellKey(CellX, CellY)))
				{
					for (const int32 DrawIndex : *Cell)
					{
						Consider(DrawIndex);
					}
				}
			}
		}
		for (const int32 DrawIndex : OffGridNodes)
		{
			Consider(DrawIndex);
		}
		// Back to front, as the drawing order has them.
		std::sort(CullCandidates.GetData(), CullCandidates.GetData() + CullCandidates.Num());
		VisibleDrawIndices.Append(CullCandidates);
	}

	for (const int32 DrawIndex : VisibleDrawIndices)
	{
		VisibleChildren.Nodes.Add(DrawOrder[DrawIndex]);
	}
}

void SNodePanel::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	CachedPanelSize = FVector2f(AllottedGeometry.GetLocalSize());
	CachedAbsoluteOrigin = FVector2f(AllottedGeometry.LocalToAbsolute(FVector2f::ZeroVector));
	CachedAbsoluteScale = AllottedGeometry.Scale;

	// A frame can arrange the panel more than once (its paint, a second paint when ticks changed a
	// layout, arranges asked for while painting). Within a frame only widget ticks run, so later
	// arranges reuse the first one's nodes in view when the view, the child list and the nodes are as
	// they were; every frame, and every arrange outside a frame (after input moved something), finds
	// them again from the kept rectangles.
	const FSlateApplication* Application = FSlateApplication::IsInitialized() ? &FSlateApplication::Get() : nullptr;
	const bool bInFrame = Application != nullptr && Application->IsTicking();
	const bool bSameView = bInFrame && CullFrame == Application->GetFrameCounter() && !bDrawOrderStale && DrawOrder.Num() == Children.Num()
		&& !bNodeBoundsStale && !bReadAllNodes && ChangedNodes.Num() == 0
		&& CullPanelSize == CachedPanelSize && CullZoom == GetZoomAmount() && CullViewOffset == ViewOffset;
	if (!bSameView)
	{
		if (bDrawOrderStale || DrawOrder.Num() != Children.Num())
		{
			SortNodesByDepthNow();
		}
		// The kept rectangles are brought up to date: all of them after the drawing order changed,
		// else the nodes that may have changed. A changed depth sorts again, and then reads them all.
		for (;;)
		{
			const bool bRebuilt = bNodeBoundsStale;
			if (!(bRebuilt ? RebuildNodeBounds() : RefreshChangedNodeBounds()))
			{
				SortNodesByDepthNow();
				continue;
			}
			FindNodesInView();
			if (bRebuilt)
			{
				break;
			}
			// What is drawn is read as it is now, so a node that came into view is drawn in its own
			// place and depth even when what changed it was not reported (the others were just read).
			bool bDepthsAsSorted = true;
			bool bAnyChanged = false;
			for (const int32 DrawIndex : VisibleDrawIndices)
			{
				if (NodeReadMarks[DrawIndex] != ReadMark && !RefreshNodeBounds(DrawIndex, &bAnyChanged))
				{
					bDepthsAsSorted = false;
					break;
				}
			}
			if (!bDepthsAsSorted)
			{
				SortNodesByDepthNow();
				continue;
			}
			if (bAnyChanged)
			{
				FindNodesInView();
			}
			break;
		}
		CullFrame = bInFrame ? Application->GetFrameCounter() : 0;
		CullPanelSize = CachedPanelSize;
		CullZoom = GetZoomAmount();
		CullViewOffset = ViewOffset;
	}

	// A cull that just read the nodes in view has their rectangles as they are now: the geometry is
	// made from those rather than asking every node for its position and size again. A later arrange
	// of the same frame asks the nodes, as what a tick changed has not been read.
	const bool bBoundsJustRead = !bSameView;
	const float Zoom = GetZoomAmount();
	for (int32 Index = 0; Index < VisibleChildren.Nodes.Num(); ++Index)
	{
		const TSharedRef<SNode>& Node = VisibleChildren.Nodes[Index];
		if (bBoundsJustRead)
		{
			const FNodeBounds& Bounds = NodeBounds[VisibleDrawIndices[Index]];
			ArrangedChildren.AddWidget(FArrangedWidget(Node, AllottedGeometry.MakeChild(Bounds.Size, FSlateLayoutTransform(Zoom, GraphPositionToPanelPosition(Bounds.Position)))));
		}
		else
		{
			ArrangedChildren.AddWidget(FArrangedWidget(Node, MakeNodeGeometry(AllottedGeometry, *Node)));
		}
	}
}

bool SNodePanel::IsNodeInView(const SNode& Node) const
{
	// Only the nodes that overlap the view take part in the frame, grown by a margin for what a node
	// draws outside its rectangle (its shadow, a comment bubble above a box). The test is in panel
	// units, so it holds at every zoom; it uses the panel size of the last arrange.
	FNodeBounds Bounds;
	Bounds.Position = Node.GetPosition2f();
	Bounds.Size = UE::NodePanel::Private::DesiredSizeOf(Node);
	return AreBoundsInView(Bounds);
}

FGeometry SNodePanel::MakeNodeGeometry(const FGeometry& PanelGeometry, const SNode& Node) const
{
	const FVector2f PanelPosition = GraphPositionToPanelPosition(Node.GetPosition2f());
	return PanelGeometry.MakeChild(UE::NodePanel::Private::DesiredSizeOf(Node), FSlateLayoutTransform(GetZoomAmount(), PanelPosition));
}

bool SNodePanel::FindDescendantGeometry(const SWidget& Ancestor, const FGeometry& AncestorGeometry, const SWidget& Descendant, FGeometry& OutGeometry)
{
	FArrangedChildren Arranged(EVisibility::Visible);
	Ancestor.ArrangeChildren(AncestorGeometry, Arranged);
	for (int32 Index = 0; Index < Arranged.Num(); ++Index)
	{
		const FArrangedWidget& Child = Arranged[Index];
		if (&Child.Widget.Get() == &Descendant)
		{
			OutGeometry = Child.Geometry;
			return true;
		}
		if (FindDescendantGeometry(Child.Widget.Get(), Child.Geometry, Descendant, OutGeometry))
		{
			return true;
		}
	}
	return false;
}

int32 SNodePanel::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	int32 CurrentLayer = LayerId;
	PaintBackgroundAsLines(FAppStyle::GetBrush(TEXT("Graph.Panel.SolidBackground")), AllottedGeometry, MyCullingRect, OutDrawElements, CurrentLayer);

	FArrangedChildren ArrangedNodes(EVisibility::Visible);
	ArrangeChildren(AllottedGeometry, ArrangedNodes);
	CurrentLayer = PaintNodes(Args, ArrangedNodes, 0, ArrangedNodes.Num(), MyCullingRect, OutDrawElements, CurrentLayer, InWidgetStyle, bParentEnabled);
	CurrentLayer = PaintFloatingZones(Args, ArrangedNodes, MyCullingRect, OutDrawElements, CurrentLayer, InWidgetStyle, bParentEnabled);
	PaintMarquee(AllottedGeometry, MyCullingRect, OutDrawElements, CurrentLayer);
	return CurrentLayer + 1;
}

bool SNodePanel::IsInCommentLayer(const SNode& Node)
{
	return Node.GetSortDepth() < 0;
}

int32 SNodePanel::PaintNodes(const FPaintArgs& Args, const FArrangedChildren& ArrangedNodes, int32 FirstIndex, int32 EndIndex, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	int32 CurrentLayer = LayerId;
	for (int32 Index = FirstIndex; Index < EndIndex; ++Index)
	{
		const FArrangedWidget& Arranged = ArrangedNodes[Index];
		const SNode& Node = static_cast<const SNode&>(Arranged.Widget.Get());
		const bool bSelected = SelectionManager.IsNodeSelected(Node.GetObjectBeingDisplayed());
		const FVector2f NodeSize = FVector2f(Arranged.Geometry.GetLocalSize());

		// The shadow (or, when selected, the selection outline) goes just behind its own node, so a
		// node above covers the outline of a node below as it covers the node itself.
		if (const FSlateBrush* ShadowBrush = Node.GetShadowBrush(bSelected))
		{
			const float Inflate = UE::NodePanel::Private::ShadowInflate;
			FSlateDrawElement::MakeBox(OutDrawElements, CurrentLayer,
				Arranged.Geometry.ToPaintGeometry(NodeSize + FVector2f(2.0f * Inflate, 2.0f * Inflate), FSlateLayoutTransform(FVector2f(-Inflate, -Inflate))),
				ShadowBrush, ESlateDrawEffect::None, ShadowBrush->GetTint(InWidgetStyle));
		}

		const int32 NodeTopLayer = Arranged.Widget->Paint(Args.WithNewParent(this), Arranged.Geometry, MyCullingRect, OutDrawElements, CurrentLayer + 1, InWidgetStyle, bParentEnabled);

		OverlayScratch.Reset();
		Node.GetOverlayBrushes(bSelected, NodeSize, OverlayScratch);
		for (const FOverlayBrushInfo& Overlay : OverlayScratch)
		{
			if (Overlay.Brush != nullptr)
			{
				FSlateDrawElement::MakeBox(OutDrawElements, NodeTopLayer + 1,
					Arranged.Geometry.ToPaintGeometry(Overlay.Brush->GetImageSize(), FSlateLayoutTransform(FVector2f(Overlay.OverlayOffset))),
					Overlay.Brush, ESlateDrawEffect::None, Overlay.Brush->GetTint(InWidgetStyle));
			}
		}
		CurrentLayer = NodeTopLayer + 2;
	}
	return CurrentLayer;
}

int32 SNodePanel::PaintFloatingZones(const FPaintArgs& Args, const FArrangedChildren& ArrangedNodes, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	// Bubbles belong to no node's layer: a later box must not cover an earlier box's bubble.
	int32 CurrentLayer = LayerId;
	for (int32 Index = 0; Index < ArrangedNodes.Num(); ++Index)
	{
		const FArrangedWidget& Arranged = ArrangedNodes[Index];
		const SNode& Node = static_cast<const SNode&>(Arranged.Widget.Get());
		CurrentLayer = FMath::Max(CurrentLayer, Node.PaintFloatingZones(Args.WithNewParent(this), Arranged.Geometry, MyCullingRect, OutDrawElements, CurrentLayer, InWidgetStyle, bParentEnabled));
	}
	return CurrentLayer + 1;
}

void SNodePanel::PaintBackgroundAsLines(const FSlateBrush* BackgroundImage, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32& DrawLayerId) const
{
	// Draw elements keep only the tint they are given, so each style brush's own tint is passed on.
	const FWidgetStyle DefaultStyle;
	if (BackgroundImage != nullptr)
	{
		FSlateDrawElement::MakeBox(OutDrawElements, DrawLayerId, AllottedGeometry.ToPaintGeometry(), BackgroundImage, ESlateDrawEffect::None, BackgroundImage->GetTint(DefaultStyle));
	}

	// The grid of the engine's graph editors: lines on the 16-unit snap grid, a darker rule every 8
	// lines, and the graph's origin darkest. Lines are one pixel wide at every zoom.
	constexpr float GridSpacing = 16.0f;
	constexpr int32 LinesPerRule = 8;
	constexpr float MinimumLineGap = 12.0f;
	const FLinearColor LineColor(0.008f, 0.008f, 0.008f, 1.0f);
	const FLinearColor RuleColor(0.003f, 0.003f, 0.003f, 1.0f);
	const FLinearColor OriginColor(0.0f, 0.0f, 0.0f, 1.0f);
	const FSlateBrush* LineBrush = FAppStyle::GetBrush(TEXT("WhiteBrush"));
	const int32 GridLayer = DrawLayerId + 1;

	const float Zoom = GetZoomAmount();
	const FVector2f PanelSize = FVector2f(AllottedGeometry.GetLocalSize());
	const FVector2f GraphTopLeft = PanelPositionToGraphPosition(FVector2f::ZeroVector);
	const FVector2f GraphBottomRight = PanelPositionToGraphPosition(PanelSize);
	const bool bDrawLines = GridSpacing * Zoom >= MinimumLineGap;
	const int32 Step = bDrawLines ? 1 : LinesPerRule;

	for (int32 Axis = 0; Axis < 2; ++Axis)
	{
		const float First = Axis == 0 ? GraphTopLeft.X : GraphTopLeft.Y;
		const float Last = Axis == 0 ? GraphBottomRight.X : GraphBottomRight.Y;
		int32 Line = FMath::CeilToInt(First / GridSpacing);
		Line = Step > 1 ? FMath::CeilToInt(float(Line) / float(Step)) * Step : Line;
		for (; float(Line) * GridSpacing <= Last; Line += Step)
		{
			const float GraphCoordinate = float(Line) * GridSpacing;
			const FLinearColor& Color = Line == 0 ? OriginColor : (Line % LinesPerRule == 0 ? RuleColor : LineColor);
			const FVector2f PanelPoint = GraphPositionToPanelPosition(FVector2f(GraphCoordinate, GraphCoordinate));
			const FVector2f Position = Axis == 0 ? FVector2f(FMath::RoundToFloat(PanelPoint.X), 0.0f) : FVector2f(0.0f, FMath::RoundToFloat(PanelPoint.Y));
			const FVector2f Size = Axis == 0 ? FVector2f(1.0f, PanelSize.Y) : FVector2f(PanelSize.X, 1.0f);
			FSlateDrawElement::MakeBox(OutDrawElements, GridLayer, AllottedGeometry.ToPaintGeometry(Size, FSlateLayoutTransform(Position)), LineBrush, ESlateDrawEffect::None, Color);
		}
	}
	DrawLayerId = GridLayer + 1;
}

void SNodePanel::PaintMarquee(const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 DrawLayerId) const
{
	if (!Marquee.bActive)
	{
		return;
	}
	const FVector2f A = GraphPositionToPanelPosition(Marquee.StartGraphPosition);
	const FVector2f B = GraphPositionToPanelPosition(Marquee.EndGraphPosition);
	const FVector2f TopLeft(FMath::Min(A.X, B.X), FMath::Min(A.Y, B.Y));
	const FVector2f Size(FMath::Abs(A.X - B.X), FMath::Abs(A.Y - B.Y));
	const FSlateBrush* MarqueeBrush = FAppStyle::GetBrush(TEXT("WhiteBrush"));
	FSlateDrawElement::MakeBox(OutDrawElements, DrawLayerId, AllottedGeometry.ToPaintGeometry(Size, FSlateLayoutTransform(TopLeft)),
		MarqueeBrush, ESlateDrawEffect::None, FLinearColor(1.0f, 1.0f, 1.0f, 0.15f));
}

void SNodePanel::AddGraphNode(const TSharedRef<SNode>& NodeToAdd)
{
	NodeToAdd->SetParentPanel(SharedThis(this));
	Children.Add(NodeToAdd);
	NodesToMeasure.Add(NodeToAdd);
	if (const UObject* Object = NodeToAdd->GetObjectBeingDisplayed())
	{
		NodeToWidgetLookup.Add(Object, NodeToAdd);
	}
	bDrawOrderStale = true;
	Invalidate(EInvalidateWidgetReason::ChildOrder);
}

void SNodePanel::RemoveGraphNode(const TSharedRef<SNode>& NodeToRemove)
{
	SelectionManager.SetNodeSelection(NodeToRemove->GetObjectBeingDisplayed(), false);
	NodeToWidgetLookup.Remove(NodeToRemove->GetObjectBeingDisplayed());
	Children.Remove(NodeToRemove);
	VisibleChildren.Nodes.Remove(NodeToRemove);
	// Drawing indices shift: the next arrange sorts and reads every node again.
	VisibleDrawIndices.Reset();
	NodesToMeasure.Remove(NodeToRemove);
	NodeToRemove->SetParentPanel(nullptr);
	bDrawOrderStale = true;
	Invalidate(EInvalidateWidgetReason::ChildOrder);
}

void SNodePanel::RemoveAllNodes()
{
	for (const TSharedRef<SNode>& Node : Children)
	{
		Node->SetParentPanel(nullptr);
	}
	Children.Empty();
	DrawOrder.Empty();
	DrawOrderDepths.Empty();
	SortKeys.Empty();
	bDrawOrderStale = true;
	VisibleChildren.Nodes.Empty();
	VisibleDrawIndices.Empty();
	NodesToMeasure.Empty();
	NextNodeToRemeasure = 0;
	NextNodeToVerify = 0;
	NodeBounds.Empty();
	NodeCells.Empty();
	NodeQueryMarks.Empty();
	NodeReadMarks.Empty();
	BoundsGrid.Empty();
	for (FGridCellCacheEntry& Entry : GridCellCache)
	{
		Entry = FGridCellCacheEntry();
	}
	OffGridNodes.Empty();
	DrawIndexOfNode.Empty();
	bDrawIndexOfNodeStale = true;
	ChangedNodes.Empty();
	bNodeBoundsStale = true;
	bReadAllNodes = false;
	NodeToWidgetLookup.Empty();
	Invalidate(EInvalidateWidgetReason::ChildOrder);
}

TSharedPtr<SNodePanel::SNode> SNodePanel::GetNodeWidgetFromObject(const UObject* Object) const
{
	if (Object == nullptr)
	{
		return nullptr;
	}
	const TWeakPtr<SNode>* Found = NodeToWidgetLookup.Find(Object);
	return Found != nullptr ? Found->Pin() : nullptr;
}

TSharedPtr<SNodePanel::SNode> SNodePanel::FindSelectableNodeAt(const FVector2f& GraphPosition) const
{
	SortNodesByDepth();
	for (int32 Index = DrawOrder.Num() - 1; Index >= 0; --Index)
	{
		const TSharedRef<SNode>& Node = DrawOrder[Index];
		const FVector2f LocalPosition = GraphPosition - Node->GetPosition2f();
		const FVector2f Size = UE::NodePanel::Private::DesiredSizeOf(*Node);
		const bool bInside = LocalPosition.X >= 0.0f && LocalPosition.Y >= 0.0f && LocalPosition.X <= Size.X && LocalPosition.Y <= Size.Y;
		if (bInside && Node->CanBeSelected(LocalPosition))
		{
			return Node;
		}
	}
	return nullptr;
}

float SNodePanel::GetZoomAmount() const
{
	return FZoomLevelsContainer::GetZoomAmount(ZoomLevel);
}

int32 SNodePanel::GetZoomLevel() const
{
	return ZoomLevel;
}

void SNodePanel::SetZoomLevel(int32 InZoomLevel)
{
	ZoomLevel = FMath::Clamp(InZoomLevel, 0, FZoomLevelsContainer::GetNumZoomLevels() - 1);
	Invalidate(EInvalidateWidgetReason::Layout);
}

FText SNodePanel::GetZoomText() const
{
	return FZoomLevelsContainer::GetZoomText(ZoomLevel);
}

double SNodePanel::GetLastUserZoomTime() const
{
	return LastUserZoomTime;
}

EGraphRenderingLOD::Type SNodePanel::GetCurrentLOD() const
{
	return FZoomLevelsContainer::GetLOD(ZoomLevel);
}

FVector2f SNodePanel::GetViewOffset() const
{
	return ViewOffset;
}

void SNodePanel::SetViewOffset(const FVector2f& GraphPosition)
{
	ViewOffset = GraphPosition;
	Invalidate(EInvalidateWidgetReason::Layout);
}

void SNodePanel::SetViewLocation(const FVector2f& GraphTopLeft, float InZoomAmount)
{
	SetZoomLevel(FZoomLevelsContainer::GetNearestZoomLevel(InZoomAmount));
	SetViewOffset(GraphTopLeft);
}

FVector2f SNodePanel::GraphPositionToPanelPosition(const FVector2f& GraphPosition) const
{
	return (GraphPosition - ViewOffset) * GetZoomAmount();
}

FVector2f SNodePanel::PanelPositionToGraphPosition(const FVector2f& PanelPosition) const
{
	return PanelPosition / GetZoomAmount() + ViewOffset;
}

FVector2f SNodePanel::AbsolutePositionToGraphPosition(const FVector2f& AbsolutePosition) const
{
	return PanelPositionToGraphPosition((AbsolutePosition - CachedAbsoluteOrigin) / CachedAbsoluteScale);
}

FVector2f SNodePanel::GraphPositionToAbsolutePosition(const FVector2f& GraphPosition) const
{
	return CachedAbsoluteOrigin + GraphPositionToPanelPosition(GraphPosition) * CachedAbsoluteScale;
}

FVector2f SNodePanel::GetPanelSize() const
{
	return CachedPanelSize;
}

FVector2f SNodePanel::GetPastePosition() const
{
	if (bHasPastePosition)
	{
		return PastePosition;
	}
	return PanelPositionToGraphPosition(CachedPanelSize * 0.5f);
}

void SNodePanel::SetPastePosition(const FVector2f& GraphPosition)
{
	PastePosition = GraphPosition;
	bHasPastePosition = true;
}

bool SNodePanel::GetBoundsForSelectedNodes(FSlateRect& Rect, float Padding) const
{
	bool bAny = false;
	FSlateRect Bounds;
	for (const TSharedRef<SNode>& Node : Children)
	{
		if (!SelectionManager.IsNodeSelected(Node->GetObjectBeingDisplayed()))
		{
			continue;
		}
		const FSlateRect NodeRect = FSlateRect::FromPointAndExtent(Node->GetPosition2f(), UE::NodePanel::Private::DesiredSizeOf(*Node));
		Bounds = bAny ? Bounds.Expand(NodeRect) : NodeRect;
		bAny = true;
	}
	if (bAny)
	{
		Rect = FSlateRect(Bounds.Left - Padding, Bounds.Top - Padding, Bounds.Right + Padding, Bounds.Bottom + Padding);
	}
	return bAny;
}

bool SNodePanel::IsDraggingNodes() const
{
	return NodeDrag.bDragging;
}

bool SNodePanel::IsMarqueeActive() const
{
	return Marquee.bActive;
}

void SNodePanel::OpenNodeContextMenu(const TSharedRef<SNode>& Node, const FVector2f& GraphPosition)
{
}

void SNodePanel::OpenGraphContextMenu(const FVector2f& GraphPosition)
{
}

bool SNodePanel::IsPanelEditable() const
{
	return true;
}

bool SNodePanel::SupportsKeyboardFocus() const
{
	return true;
}

FReply SNodePanel::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	const FVector2f ScreenPosition = FVector2f(MouseEvent.GetScreenSpacePosition());
	const FVector2f GraphPosition = PanelPositionToGraphPosition(FVector2f(MyGeometry.AbsoluteToLocal(ScreenPosition)));
	// Pasted and spawned nodes go where the pointer last was over the panel.
	SetPastePosition(GraphPosition);

	if (MouseEvent.GetEffectingButton() == EKeys::LeftMouseButton)
	{
		const TSharedPtr<SNode> Node = FindSelectableNodeAt(GraphPosition);
		if (Node.IsValid())
		{
			UObject* Object = Node->GetObjectBeingDisplayed();
			const bool bWasSelected = SelectionManager.IsNodeSelected(Object);
			if (MouseEvent.IsControlDown())
			{
				SelectionManager.SetNodeSelection(Object, !SelectionManager.IsNodeSelected(Object));
			}
			else if (MouseEvent.IsShiftDown())
			{
				SelectionManager.SetNodeSelection(Object, true);
			}
			else if (!SelectionManager.IsNodeSelected(Object))
			{
				SelectionManager.SelectSingleNode(Object);
			}
			NodeDrag = FNodeDragGesture();
			NodeDrag.bPressed = true;
			NodeDrag.PressGraphPosition = GraphPosition;
			NodeDrag.PressedNode = Node;
			// Pressing one of several selected nodes keeps the group for a drag; a plain click picks it alone.
			NodeDrag.bSelectOnlyPressedOnRelease = bWasSelected && !MouseEvent.IsControlDown() && !MouseEvent.IsShiftDown();
		}
		else
		{
			// The modifiers at the press decide what the marquee does; a plain press clears the selection at once.
			Marquee.Operation = FMarqueeOperation::OperationTypeFromMouseEvent(MouseEvent);
			if (Marquee.Operation == FMarqueeOperation::Replace)
			{
				SelectionManager.ClearSelectionSet();
			}
			Marquee.bActive = true;
			Marquee.StartGraphPosition = GraphPosition;
			Marquee.EndGraphPosition = GraphPosition;
		}
		// The panel takes keyboard focus with the press, so that keys (editor hotkeys) reach it afterwards.
		return FReply::Handled().CaptureMouse(SharedThis(this)).SetUserFocus(SharedThis(this), EFocusCause::Mouse);
	}

	if (MouseEvent.GetEffectingButton() == EKeys::RightMouseButton)
	{
		Pan = FPanGesture();
		Pan.bPressed = true;
		Pan.PressAbsolutePosition = ScreenPosition;
		Pan.LastAbsolutePosition = ScreenPosition;
		// The panel takes keyboard focus with the press, so that keys (editor hotkeys) reach it afterwards.
		return FReply::Handled().CaptureMouse(SharedThis(this)).SetUserFocus(SharedThis(this), EFocusCause::Mouse);
	}
	return FReply::Unhandled();
}

FReply SNodePanel::OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	const FVector2f ScreenPosition = FVector2f(MouseEvent.GetScreenSpacePosition());
	const FVector2f GraphPosition = PanelPositionToGraphPosition(FVector2f(MyGeometry.AbsoluteToLocal(ScreenPosition)));
	// Pasted and spawned nodes go where the pointer last was over the panel.
	SetPastePosition(GraphPosition);

	if (NodeDrag.bPressed)
	{
		if (!NodeDrag.bDragging)
		{
			const FVector2f PressScreen = GraphPositionToAbsolutePosition(NodeDrag.PressGraphPosition);
			if ((ScreenPosition - PressScreen).Size() < FSlateApplication::Get().GetDragTriggerDistance() || !IsPanelEditable())
			{
				return FReply::Handled();
			}
			// The drag begins: one transaction for the whole gesture, and the selection as it is now.
			NodeDrag.bDragging = true;
			if (const TSharedPtr<SNode> Pressed = NodeDrag.PressedNode.Pin())
			{
				NodeDrag.GrabbedStartPosition = Pressed->GetPosition2f();
			}
			NodeDrag.Transaction = MakeShared<FScopedTransaction>(NSLOCTEXT("GraphEditor", "MoveNodeTransaction", "Move Node"));
			for (const TSharedRef<SNode>& Node : Children)
			{
				if (SelectionManager.IsNodeSelected(Node->GetObjectBeingDisplayed()))
				{
					NodeDrag.DraggedNodes.Add(Node);
					NodeDrag.StartPositions.Add(Node->GetPosition2f());
				}
			}
		}
		ApplyDragStep(GraphPosition - NodeDrag.PressGraphPosition);
		return FReply::Handled();
	}

	if (Marquee.bActive)
	{
		Marquee.EndGraphPosition = GraphPosition;
		return FReply::Handled();
	}

	if (Pan.bPressed)
	{
		if (!Pan.bPanned && (ScreenPosition - Pan.PressAbsolutePosition).Size() >= FSlateApplication::Get().GetDragTriggerDistance())
		{
			Pan.bPanned = true;
		}
		if (Pan.bPanned)
		{
			const FVector2f PanelDelta = (ScreenPosition - Pan.LastAbsolutePosition) / MyGeometry.Scale;
			SetViewOffset(ViewOffset - PanelDelta / GetZoomAmount());
		}
		Pan.LastAbsolutePosition = ScreenPosition;
		return FReply::Handled();
	}
	return FReply::Unhandled();
}

FReply SNodePanel::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	const FVector2f ScreenPosition = FVector2f(MouseEvent.GetScreenSpacePosition());
	const FVector2f GraphPosition = PanelPositionToGraphPosition(FVector2f(MyGeometry.AbsoluteToLocal(ScreenPosition)));
	// Pasted and spawned nodes go where the pointer last was over the panel.
	SetPastePosition(GraphPosition);

	if (MouseEvent.GetEffectingButton() == EKeys::LeftMouseButton)
	{
		if (NodeDrag.bPressed)
		{
			if (NodeDrag.bDragging)
			{
				FinishNodeDrag();
			}
			else if (NodeDrag.bSelectOnlyPressedOnRelease)
			{
				if (const TSharedPtr<SNode> Pressed = NodeDrag.PressedNode.Pin())
				{
					SelectionManager.SelectSingleNode(Pressed->GetObjectBeingDisplayed());
				}
			}
			NodeDrag = FNodeDragGesture();
			return FReply::Handled().ReleaseMouseCapture();
		}
		if (Marquee.bActive)
		{
			Marquee.EndGraphPosition = GraphPosition;
			FinishMarquee();
			return FReply::Handled().ReleaseMouseCapture();
		}
	}

	if (MouseEvent.GetEffectingButton() == EKeys::RightMouseButton && Pan.bPressed)
	{
		const bool bPanned = Pan.bPanned;
		Pan = FPanGesture();
		if (!bPanned)
		{
			const TSharedPtr<SNode> Node = FindSelectableNodeAt(GraphPosition);
			if (Node.IsValid())
			{
				// The menu acts on the selection, so a right-clicked node outside it becomes the selection.
				if (!SelectionManager.IsNodeSelected(Node->GetObjectBeingDisplayed()))
				{
					SelectionManager.SelectSingleNode(Node->GetObjectBeingDisplayed());
				}
				OpenNodeContextMenu(Node.ToSharedRef(), GraphPosition);
			}
			else
			{
				OpenGraphContextMenu(GraphPosition);
			}
		}
		return FReply::Handled().ReleaseMouseCapture();
	}
	return FReply::Unhandled();
}

FReply SNodePanel::OnMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	const float WheelDelta = MouseEvent.GetWheelDelta();
	if (WheelDelta == 0.0f)
	{
		return FReply::Unhandled();
	}
	// Zoom one level per event, keeping the graph point under the pointer where it is.
	const FVector2f PanelPosition = FVector2f(MyGeometry.AbsoluteToLocal(FVector2f(MouseEvent.GetScreenSpacePosition())));
	const FVector2f GraphUnderPointer = PanelPositionToGraphPosition(PanelPosition);
	SetZoomLevel(ZoomLevel + (WheelDelta > 0.0f ? 1 : -1));
	LastUserZoomTime = FSlateApplication::Get().GetCurrentTime();
	SetViewOffset(GraphUnderPointer - PanelPosition / GetZoomAmount());
	return FReply::Handled();
}

void SNodePanel::OnMouseCaptureLost()
{
	if (NodeDrag.bDragging)
	{
		FinishNodeDrag();
	}
	NodeDrag = FNodeDragGesture();
	Marquee = FMarqueeGesture();
	Pan = FPanGesture();
}

uint32 SNodePanel::GetSnapGridSize()
{
	return 16;
}

void SNodePanel::ApplyDragStep(const FVector2f& GraphMouseDelta)
{
	// Positions are whole graph units: snapping the grabbed node and moving everything by its
	// displacement keeps every offset between dragged nodes exact.
	const float SnapSize = float(GetSnapGridSize());
	const FVector2f Wanted = NodeDrag.GrabbedStartPosition + GraphMouseDelta;
	const FVector2f Snapped(SnapSize * float(FMath::RoundToInt(Wanted.X / SnapSize)), SnapSize * float(FMath::RoundToInt(Wanted.Y / SnapSize)));
	const FVector2f GraphDelta = Snapped - NodeDrag.GrabbedStartPosition;

	// Each step starts with an empty filter; the set keeps its storage from the step before.
	SNode::FNodeSet& NodeFilter = NodeDrag.StepFilter;
	NodeFilter.Reset();
	for (int32 Index = 0; Index < NodeDrag.DraggedNodes.Num(); ++Index)
	{
		const TSharedPtr<SNode> Node = NodeDrag.DraggedNodes[Index].Pin();
		if (Node.IsValid())
		{
			Node->MoveTo(NodeDrag.StartPositions[Index] + GraphDelta, NodeFilter, true);
			MarkNodeBoundsChanged(*Node);
		}
	}
	// Whatever the dragged nodes carried with them (a box's contents) is in the filter too.
	for (const TWeakPtr<SNode>& Moved : NodeFilter)
	{
		if (const TSharedPtr<SNode> Node = Moved.Pin())
		{
			MarkNodeBoundsChanged(*Node);
		}
	}
	Invalidate(EInvalidateWidgetReason::Layout);
}

void SNodePanel::FinishNodeDrag()
{
	TArray<TWeakPtr<SNode>> Dragged = MoveTemp(NodeDrag.DraggedNodes);
	// Close the "Move Node" step before the nodes react, so their reactions are not part of it.
	NodeDrag.Transaction.Reset();
	NodeDrag.bDragging = false;
	for (const TWeakPtr<SNode>& WeakNode : Dragged)
	{
		if (const TSharedPtr<SNode> Node = WeakNode.Pin())
		{
			Node->EndUserInteraction();
		}
	}
}

void SNodePanel::FinishMarquee()
{
	const FVector2f A = Marquee.StartGraphPosition;
	const FVector2f B = Marquee.EndGraphPosition;
	const FSlateRect MarqueeRect(FMath::Min(A.X, B.X), FMath::Min(A.Y, B.Y), FMath::Max(A.X, B.X), FMath::Max(A.Y, B.Y));
	const FMarqueeOperation::Type Operation = Marquee.Operation;
	Marquee = FMarqueeGesture();
	if (MarqueeRect.Right == MarqueeRect.Left && MarqueeRect.Bottom == MarqueeRect.Top)
	{
		// A click on empty space, not a marquee.
		return;
	}
	for (const TSharedRef<SNode>& Node : Children)
	{
		const FSlateRect NodeRect = FSlateRect::FromPointAndExtent(Node->GetPosition2f(), Node->GetDesiredSizeForMarquee2f());
		if (FSlateRect::DoRectanglesIntersect(MarqueeRect, NodeRect))
		{
			// Replace cleared the selection at the press, so it only adds here.
			SelectionManager.SetNodeSelection(Node->GetObjectBeingDisplayed(), Operation != FMarqueeOperation::Remove);
		}
	}
}
