// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Session/EditorView.h"

#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphPin.h"
#include "GraphEditor.h"
#include "Harness/GraphEditorHarness.h"
#include "SGraphNode.h"
#include "SGraphPanel.h"
#include "SNodePanel.h"
#include "Session/EditorApplication.h"

namespace EditorViewPrivate
{
	/** The margin, in graph units, that FrameWholeGraph leaves around the graph. */
	constexpr float WholeGraphMargin = 60.0f;

	/** Grows Bounds (empty while bAny is false) by the rectangle of one node. */
	void AddToBounds(FSlateRect& Bounds, bool& bAny, const FVector2f& TopLeft, const FVector2f& Size)
	{
		const FSlateRect NodeRect(TopLeft.X, TopLeft.Y, TopLeft.X + Size.X, TopLeft.Y + Size.Y);
		Bounds = bAny ? FSlateRect(FMath::Min(Bounds.Left, NodeRect.Left), FMath::Min(Bounds.Top, NodeRect.Top), FMath::Max(Bounds.Right, NodeRect.Right), FMath::Max(Bounds.Bottom, NodeRect.Bottom)) : NodeRect;
		bAny = true;
	}

	/** The largest of the panel's zoom levels, at most 1, at which Bounds and its margin fit into PanelSize. */
	float GetWholeGraphZoom(const FSlateRect& Bounds, const FVector2f& PanelSize)
	{
		const float Width = (Bounds.Right - Bounds.Left) + 2.0f * WholeGraphMargin;
		const float Height = (Bounds.Bottom - Bounds.Top) + 2.0f * WholeGraphMargin;
		const float FittingZoom = FMath::Min(1.0f, FMath::Min(PanelSize.X / Width, PanelSize.Y / Height));
		// The panel shows only its zoom levels: take the largest one at which everything still fits.
		float Zoom = FZoomLevelsContainer::GetZoomAmount(0);
		for (int32 Level = 0; Level < FZoomLevelsContainer::GetNumZoomLevels(); ++Level)
		{
			const float Amount = FZoomLevelsContainer::GetZoomAmount(Level);
			if (Amount <= FittingZoom + 0.0001f)
			{
				Zoom = FMath::Max(Zoom, Amount);
			}
		}
		return Zoom;
	}

	/** The graph point at the panel's top-left corner that centres Bounds in PanelSize at Zoom. */
	FVector2f GetCentringOrigin(const FSlateRect& Bounds, const FVector2f& PanelSize, float Zoom)
	{
		return FVector2f(
			(Bounds.Left + Bounds.Right) * 0.5f - PanelSize.X * 0.5f / Zoom,
			(Bounds.Top + Bounds.Bottom) * 0.5f - PanelSize.Y * 0.5f / Zoom);
	}

	/** A view of the panel as it holds it: the graph point at its top-left corner and the zoom level. */
	struct FPanelView
	{
		FVector2f Offset = FVector2f(0.0f, 0.0f);
		int32 ZoomLevel = 0;

		static FPanelView Of(const SNodePanel& Panel)
		{
			return FPanelView{ Panel.GetViewOffset(), Panel.GetZoomLevel() };
		}

		void ApplyTo(SNodePanel& Panel) const
		{
			Panel.SetZoomLevel(ZoomLevel);
			Panel.SetViewOffset(Offset);
		}

		bool operator==(const FPanelView& Other) const
		{
			return Offset == Other.Offset && ZoomLevel == Other.ZoomLevel;
		}
	};
}

struct FEditorView::FPicturePlan
{
	/** Every node's rectangle in graph space as first measured, by its index in the graph's node list. */
	TArray<FVector2f> NodePositions;
	TArray<FVector2f> NodeSizes;

	/** The panel's size and the views the nodes were put to its cull test at. */
	FVector2f PanelSize = FVector2f(0.0f, 0.0f);
	TArray<EditorViewPrivate::FPanelView> Views;

	/** The view the picture asked for. */
	FEditorPictureView View;

	/** Whether the opening is still running, and whether it went where the choice did not allow for. */
	bool bOpening = true;
	bool bBroken = false;
};

FEditorView::FEditorView(FEditorApplication& InApplication, FEditorDocuments& InDocuments)
	: Application(InApplication)
	, Documents(InDocuments)
{
}

FEditorView::~FEditorView() = default;

void FEditorView::SetView(const FVector2f& GraphOrigin, float Zoom)
{
	if (Application.HasWindow() && Documents.GetGraph() != nullptr)
	{
		Application.GetHarness().SetView(GraphOrigin, Zoom);
		CheckPictureView();
		Application.RunFrames(1);
	}
}

void FEditorView::FrameWholeGraph()
{
	using namespace EditorViewPrivate;

	const UEdGraph* Graph = Documents.GetGraph();
	if (Graph == nullptr)
	{
		return;
	}
	FGraphEditorHarness& Harness = Application.GetHarness();
	// Node sizes come from their widgets (ordinary nodes size themselves to their pins), in graph
	// units, so nodes outside the current view count too. A panel that holds only a picture's widgets
	// lacks those of nodes never in view, which keep the size they were first measured at.
	Harness.RunFrames(1);
	const FPicturePlan* Plan = PicturePlan.get();
	const bool bPlanCoversGraph = Plan != nullptr && Plan->NodeSizes.Num() == Graph->Nodes.Num();
	bool bAny = false;
	FSlateRect Bounds;
	for (int32 Index = 0; Index < Graph->Nodes.Num(); ++Index)
	{
		const UEdGraphNode* Node = Graph->Nodes[Index];
		const TSharedPtr<SGraphNode> Widget = Node ? Harness.FindNodeWidget(Node) : TSharedPtr<SGraphNode>();
		if (Widget.IsValid())
		{
			// The whole box, not the strip a marquee selects it by: a comment's body must fit too.
			AddToBounds(Bounds, bAny, Widget->GetPosition2f(), FVector2f(Widget->GetDesiredSize()));
		}
		else if (Node != nullptr && bPlanCoversGraph)
		{
			AddToBounds(Bounds, bAny, Plan->NodePositions[Index], Plan->NodeSizes[Index]);
		}
	}
	if (!bAny)
	{
		return;
	}
	const FVector2f PanelSize = Application.GetWindowSize();
	const float Zoom = GetWholeGraphZoom(Bounds, PanelSize);
	// Centre the graph in the panel; the panel snaps to its nearest zoom level, so centre again at that level.
	auto CentreAt = [&](float AtZoom)
	{
		Harness.SetView(GetCentringOrigin(Bounds, PanelSize, AtZoom), AtZoom);
		CheckPictureView();
	};
	CentreAt(Zoom);
	FVector2D ActualOrigin;
	float ActualZoom = Zoom;
	Documents.GetGraphEditor()->GetViewLocation(ActualOrigin, ActualZoom);
	if (ActualZoom > 0.0f && !FMath::IsNearlyEqual(ActualZoom, Zoom))
	{
		CentreAt(ActualZoom);
	}
	Harness.RunFrames(1);
}

void FEditorView::ApplyPictureView(const FEditorPictureView& View)
{
	if (View.bWholeGraph)
	{
		FrameWholeGraph();
	}
	else
	{
		SetView(View.Origin, View.Zoom);
	}
}

void FEditorView::BeginPictureOpening(const FEditorPictureView& View)
{
	PicturePlan = std::make_unique<FPicturePlan>();
	PicturePlan->View = View;
}

FEditorDocuments::FChooseNodeWidgets FEditorView::PrepareToShow(UEdGraph& Graph)
{
	if (PicturePlan && !PicturePlan->bOpening)
	{
		// The choice of widgets was for the graph shown before.
		PicturePlan.reset();
	}
	if (!PicturePlan)
	{
		return FEditorDocuments::FChooseNodeWidgets();
	}
	return [this, &Graph](SGraphPanel& Panel) { return ChoosePictureNodes(Panel, Graph); };
}

void FEditorView::NoteShown()
{
	// The choice was made for the panel's size as laid out before the frame.
	if (PicturePlan && Application.GetHarness().GetPanel().GetPanelSize() != PicturePlan->PanelSize)
	{
		PicturePlan->bBroken = true;
	}
}

bool FEditorView::TakeBrokenOpening()
{
	if (!PicturePlan || !PicturePlan->bBroken)
	{
		return false;
	}
	PicturePlan.reset();
	return true;
}

void FEditorView::EndPictureOpening()
{
	if (PicturePlan)
	{
		PicturePlan->bOpening = false;
	}
}

TFunction<bool(const UEdGraphNode&)> FEditorView::ChoosePictureNodes(SGraphPanel& Panel, UEdGraph& Graph)
{
	using namespace EditorViewPrivate;

	FPicturePlan& Plan = *PicturePlan;
	const FEditorPictureView& View = Plan.View;
	Plan.PanelSize = Panel.GetPanelSize();
	const FPanelView OpeningView = FPanelView::Of(Panel);
	const int32 NumNodes = Graph.Nodes.Num();
	TArray<uint8> Kept;
	Kept.SetNumZeroed(NumNodes);

	// Each node's widget, one at a time, made and measured as the first frame makes and measures it
	// (at the opening view), and put to the panel's cull test at each of Views; then dropped.
	auto TestEveryNode = [&](TConstArrayView<FPanelView> Views, bool bRecordSizes)
	{
		for (int32 Index = 0; Index < NumNodes; ++Index)
		{
			UEdGraphNode* Node = Graph.Nodes[Index];
			if (Node == nullptr)
			{
				continue;
			}
			OpeningView.ApplyTo(Panel);
			const TSharedRef<SGraphNode> Widget = Panel.MakeMeasuredNodeWidget(Node);
			if (bRecordSizes)
			{
				Plan.NodePositions[Index] = Widget->GetPosition2f();
				Plan.NodeSizes[Index] = FVector2f(Widget->GetDesiredSize());
			}
			for (const FPanelView& TestView : Views)
			{
				TestView.ApplyTo(Panel);
				Kept[Index] |= Panel.IsNodeInView(*Widget) ? 1 : 0;
			}
		}
	};

	// The views known before any node is measured: the opening view and the one asked for.
	Plan.Views.Add(OpeningView);
	if (!View.bWholeGraph)
	{
		Panel.SetViewLocation(View.Origin, View.Zoom);
		Plan.Views.AddUnique(FPanelView::Of(Panel));
	}
	Plan.NodePositions.SetNumZeroed(NumNodes);
	Plan.NodeSizes.SetNumZeroed(NumNodes);
	TestEveryNode(Plan.Views, true);

	// The view that frames the whole graph follows from every node's size: those views need a second walk.
	bool bAny = false;
	FSlateRect Bounds;
	for (int32 Index = 0; Index < NumNodes; ++Index)
	{
		if (Graph.Nodes[Index] != nullptr)
		{
			AddToBounds(Bounds, bAny, Plan.NodePositions[Index], Plan.NodeSizes[Index]);
		}
	}
	if (bAny)
	{
		TArray<FPanelView> FramingViews;
		const FVector2f PanelSize = Application.GetWindowSize();
		const float Zoom = GetWholeGraphZoom(Bounds, PanelSize);
		Panel.SetViewLocation(GetCentringOrigin(Bounds, PanelSize, Zoom), Zoom);
		FramingViews.Add(FPanelView::Of(Panel));
		const float ActualZoom = Panel.GetZoomAmount();
		if (!FMath::IsNearlyEqual(ActualZoom, Zoom))
		{
			Panel.SetViewLocation(GetCentringOrigin(Bounds, PanelSize, ActualZoom), ActualZoom);
			FramingViews.Add(FPanelView::Of(Panel));
		}
		FramingViews.RemoveAll([&Plan](const FPanelView& Framing) { return Plan.Views.Contains(Framing); });
		if (FramingViews.Num() > 0)
		{
			TestEveryNode(FramingViews, false);
			Plan.Views.Append(FramingViews);
		}
	}
	OpeningView.ApplyTo(Panel);

	// The nodes kept at some view, and the nodes wired to them: a wire is drawn from its end in view
	// to the pin at its far end, wherever that node is.
	TSharedRef<TSet<const UEdGraphNode*>> Needed = MakeShared<TSet<const UEdGraphNode*>>();
	for (int32 Index = 0; Index < NumNodes; ++Index)
	{
		const UEdGraphNode* Node = Graph.Nodes[Index];
		if (Node == nullptr || Kept[Index] == 0)
		{
			continue;
		}
		Needed->Add(Node);
		for (const UEdGraphPin* Pin : Node->Pins)
		{
			if (Pin == nullptr)
			{
				continue;
			}
			for (const UEdGraphPin* Linked : Pin->LinkedTo)
			{
				if (Linked != nullptr && Linked->GetOwningNode() != nullptr)
				{
					Needed->Add(Linked->GetOwningNode());
				}
			}
		}
	}
	return [Needed](const UEdGraphNode& Node) { return Needed->Contains(&Node); };
}

void FEditorView::CheckPictureView()
{
	using namespace EditorViewPrivate;

	FPicturePlan* Plan = PicturePlan.get();
	SGraphPanel* Panel = Documents.GetPanel();
	if (Plan == nullptr || Panel == nullptr || Plan->Views.Contains(FPanelView::Of(*Panel)))
	{
		return;
	}
	if (Plan->bOpening)
	{
		Plan->bBroken = true;
		return;
	}
	// After the opening, a view the choice did not allow for gets every node's widget.
	PicturePlan.reset();
	Panel->SetNodeWidgetFilter(TFunction<bool(const UEdGraphNode&)>());
	Panel->Update();
}

int32 FEditorView::GetNumNodeWidgets() const
{
	const SGraphPanel* Panel = Documents.GetPanel();
	return Panel != nullptr ? const_cast<SGraphPanel*>(Panel)->GetManagedChildren()->Num() : 0;
}
