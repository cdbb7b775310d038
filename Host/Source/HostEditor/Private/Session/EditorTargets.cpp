// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Session/EditorTargets.h"

#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "GraphEditor.h"
#include "Harness/GraphEditorHarness.h"
#include "NotesOutline.h"
#include "SGraphPanel.h"
#include "SNodePanel.h"
#include "Session/EditorApplication.h"
#include "Session/EditorDocuments.h"

namespace EditorTargetsPrivate
{
	/** Distance, in graph units, of border targets from the box's edge (inside the resize band). */
	constexpr float BorderInset = 4.0f;

	/** Distance, in graph units, of title targets from the box's top (below the top resize band). */
	constexpr float TitleInset = 18.0f;
}

// Turns what a script aims at, a node or a graph point, into a window position, or into a message
// saying why it cannot be aimed at. ResolveTarget leads the way: it finds the node, requires a
// widget for it, picks the point of the requested part and tests that point against the visible
// panel. The class stores no results, only two references, so both objects must outlive it, and a
// position it gave is out of date once the view or the node moves.
FEditorTargets::FEditorTargets(FEditorApplication& InApplication, FEditorDocuments& InDocuments)
	: Application(InApplication)
	, Documents(InDocuments)
{
}

FString FEditorTargets::GetNodeTitleForScript(const UEdGraphNode* Node)
{
	if (Node == nullptr)
	{
		return FString();
	}
	if (FNotesOutline::IsCommentBox(Node))
	{
		// The comment is returned whole, line breaks included, so a script has to give every line
		// of it to match the box.
		return Node->NodeComment;
	}
	FString Title = Node->GetNodeTitle(ENodeTitleType::FullTitle).ToString();
	int32 LineBreak = INDEX_NONE;
	// "Print\nDevelopment" becomes "Print"; a title without a line break stays as it is.
	if (Title.FindChar(TEXT('\n'), LineBreak))
	{
		Title = Title.Left(LineBreak);
	}
	return Title;
}

UEdGraphNode* FEditorTargets::FindNode(const FScriptTarget& Target, FString& OutError) const
{
	const UEdGraph* Graph = Documents.GetGraph();
	if (Graph == nullptr)
	{
		OutError = TEXT("no graph is open");
		return nullptr;
	}
	// This is tested before any title, so NodeTitle plays no part here. The newest node is taken
	// to be the last in the graph's list.
	if (Target.bNewest)
	{
		// The count comes first because Last() must not be called on an empty array.
		if (Graph->Nodes.Num() == 0 || Graph->Nodes.Last() == nullptr)
		{
			OutError = TEXT("the graph has no nodes");
			return nullptr;
		}
		return Graph->Nodes.Last();
	}
	// The match is exact, case included. Of several nodes with the same title, the first in graph
	// order wins.
	for (UEdGraphNode* Node : Graph->Nodes)
	{
		if (Node != nullptr && GetNodeTitleForScript(Node).Equals(Target.NodeTitle, ESearchCase::CaseSensitive))
		{
			return Node;
		}
	}
	FString Titles;
	for (const UEdGraphNode* Node : Graph->Nodes)
	{
		if (Node != nullptr)
		{
			Titles += FString::Printf(TEXT("%s\"%s\""), Titles.IsEmpty() ? TEXT("") : TEXT(", "), *GetNodeTitleForScript(Node));
		}
	}
	OutError = FString::Printf(TEXT("no node titled \"%s\" (the graph has %s)"), *Target.NodeTitle, *Titles);
	return nullptr;
}

FVector2f FEditorTargets::GraphToAbsolute(const FVector2f& GraphPosition) const
{
	// Without a window there is no view to convert by, so graph units are returned unchanged.
	return Application.HasWindow() ? Application.GetHarness().GraphToScreen(GraphPosition) : GraphPosition;
}

bool FEditorTargets::ResolveTarget(const FScriptTarget& Target, FVector2f& OutAbsolutePosition, FString& OutError) const
{
	if (!Target.bIsNode)
	{
		OutAbsolutePosition = GraphToAbsolute(Target.GraphPosition);
		return CheckVisible(Target, OutAbsolutePosition, OutError);
	}
	const UEdGraphNode* Node = FindNode(Target, OutError);
	if (Node == nullptr)
	{
		return false;
	}
	// A node can be in the graph without a widget, as a panel opened for a picture holds only
	// those the picture needs. The part position is read from the widget's rectangle, so this test
	// has to come first.
	if (!Application.GetHarness().FindNodeWidget(Node).IsValid())
	{
		OutError = FString::Printf(TEXT("%s has no widget in the panel"), *Target.Describe());
		return false;
	}
	OutAbsolutePosition = GetNodePartPosition(*Node, Target.Part);
	// The position is already written when this check fails, so callers must go by the return
	// value.
	return CheckVisible(Target, OutAbsolutePosition, OutError);
}

FVector2f FEditorTargets::GetNodePartPosition(const UEdGraphNode& Node, ENodePart Part) const
{
	using namespace EditorTargetsPrivate;

	FGraphEditorHarness& Harness = Application.GetHarness();
	const FSlateRect Rect = Harness.GetNodeScreenRect(&Node);
	// Graph units to pixels at the current zoom.
	const float Scale = (GraphToAbsolute(FVector2f(100.0f, 0.0f)).X - GraphToAbsolute(FVector2f(0.0f, 0.0f)).X) / 100.0f;
	// Scale is the pixel distance between two points 100 graph units apart, divided by 100, which
	// cancels the view's offset. At zoom 0.5 the inset of 4 units becomes 2 pixels.
	const float Inset = BorderInset * Scale;
	const float CenterX = (Rect.Left + Rect.Right) * 0.5f;
	const float CenterY = (Rect.Top + Rect.Bottom) * 0.5f;
	const bool bBox = FNotesOutline::IsCommentBox(&Node);
	switch (Part)
	{
	// For a box 200 pixels wide with its corner at 100, 100 and a scale of 0.5, this gives X 160
	// and Y 109.
	case ENodePart::Title:
		// Left of centre, so a box's title text (not the bubble or the handle) is hit.
		return FVector2f(Rect.Left + (Rect.Right - Rect.Left) * 0.3f, Rect.Top + (bBox ? TitleInset : 12.0f) * Scale);
	case ENodePart::Body:
	{
		const FVector2f Middle(CenterX, Rect.Top + (Rect.Bottom - Rect.Top) * 0.6f);
		if (!bBox)
		{
			return Middle;
		}
		// A box's body usually holds other nodes, drawn over it; aim at a spot of the body they leave free.
		TArray<FSlateRect> Covered;
		for (const UEdGraphNode* Other : Documents.GetGraph()->Nodes)
		{
			// A node without a widget is not drawn and so covers nothing.
			if (Other == nullptr || Other == &Node || !Harness.FindNodeWidget(Other).IsValid())
			{
				continue;
			}
			const FSlateRect OtherRect = Harness.GetNodeScreenRect(Other);
			// Boxes around this one are drawn below it.
			const bool bEnclosesThis = OtherRect.Left <= Rect.Left && OtherRect.Top <= Rect.Top && OtherRect.Right >= Rect.Right && OtherRect.Bottom >= Rect.Bottom;
			// A box with exactly the same rectangle counts as enclosing too, and so does not block
			// the search.
			if (!bEnclosesThis)
			{
				Covered.Add(OtherRect);
			}
		}
		// Tries 81 points, row by row from 50% to 90% of the height and from 10% to 90% of the
		// width; the first free one wins. In a box from 0, 0 to 100, 100 whose left 35 pixels are
		// covered, that is 40, 50.
		for (int32 Row = 0; Row < 9; ++Row)
		{
			const float Y = Rect.Top + (Rect.Bottom - Rect.Top) * (0.5f + 0.05f * Row);
			for (int32 Column = 0; Column < 9; ++Column)
			{
				const float X = Rect.Left + (Rect.Right - Rect.Left) * (0.1f + 0.1f * Column);
				const bool bFree = !Covered.ContainsByPredicate([X, Y](const FSlateRect& Other)
					{
						// Edges count as covered, so a point on another node's border is not
						// chosen.
						return X >= Other.Left && X <= Other.Right && Y >= Other.Top && Y <= Other.Bottom;
					});
				if (bFree)
				{
					return FVector2f(X, Y);
				}
			}
		}
		return Middle;
	}
	// Unlike Body, this ignores nodes lying over a box.
	case ENodePart::Center:
		return FVector2f(CenterX, CenterY);
	case ENodePart::Left:
		return FVector2f(Rect.Left + Inset, CenterY);
	case ENodePart::Right:
		return FVector2f(Rect.Right - Inset, CenterY);
	case ENodePart::Top:
		return FVector2f(CenterX, Rect.Top + Inset);
	case ENodePart::Bottom:
		return FVector2f(CenterX, Rect.Bottom - Inset);
	case ENodePart::TopLeft:
		return FVector2f(Rect.Left + Inset, Rect.Top + Inset);
	case ENodePart::TopRight:
		return FVector2f(Rect.Right - Inset, Rect.Top + Inset);
	case ENodePart::BottomLeft:
		return FVector2f(Rect.Left + Inset, Rect.Bottom - Inset);
	case ENodePart::BottomRight:
		return FVector2f(Rect.Right - Inset, Rect.Bottom - Inset);
	}
	return FVector2f(CenterX, CenterY);
}

bool FEditorTargets::CheckVisible(const FScriptTarget& Target, const FVector2f& AbsolutePosition, FString& OutError) const
{
	if (IsInVisiblePanel(AbsolutePosition))
	{
		return true;
	}
	OutError = FString::Printf(TEXT("%s is outside the visible panel (%s); change the view first"), *Target.Describe(), *DescribeVisibleArea());
	return false;
}

bool FEditorTargets::IsInVisiblePanel(const FVector2f& AbsolutePosition) const
{
	const SGraphPanel* Panel = Documents.GetPanel();
	if (Panel == nullptr)
	{
		return false;
	}
	// The view offset is the graph point at the panel's top-left corner, so converting it gives
	// that corner in the window. The panel's size is added without scaling by the zoom.
	const FVector2f TopLeft = GraphToAbsolute(Panel->GetViewOffset());
	const FVector2f BottomRight = TopLeft + Panel->GetPanelSize();
	// Right and bottom edges are outside: with the corner at 0 and a width of 800, X 0 is visible
	// and X 800 is not.
	return AbsolutePosition.X >= TopLeft.X && AbsolutePosition.Y >= TopLeft.Y && AbsolutePosition.X < BottomRight.X && AbsolutePosition.Y < BottomRight.Y;
}

FString FEditorTargets::DescribeVisibleArea() const
{
	const SGraphPanel* Panel = Documents.GetPanel();
	if (Panel == nullptr)
	{
		return TEXT("no graph is open");
	}
	const FVector2f TopLeft = Panel->GetViewOffset();
	// Dividing by the zoom turns the panel's size into graph units: 800 wide at zoom 0.5 shows
	// 1600 units.
	const FVector2f BottomRight = TopLeft + Panel->GetPanelSize() / Panel->GetZoomAmount();
	return FString::Printf(TEXT("the panel shows graph %s %s to %s %s at zoom %s"),
		*FString::SanitizeFloat(FMath::RoundToFloat(TopLeft.X), 0), *FString::SanitizeFloat(FMath::RoundToFloat(TopLeft.Y), 0),
		*FString::SanitizeFloat(FMath::RoundToFloat(BottomRight.X), 0), *FString::SanitizeFloat(FMath::RoundToFloat(BottomRight.Y), 0),
		*FString::SanitizeFloat(Panel->GetZoomAmount(), 0));
}

FString FEditorTargets::GetZoomText() const
{
	const SGraphPanel* Panel = Documents.GetPanel();
	return Panel != nullptr ? FZoomLevelsContainer::GetZoomText(Panel->GetZoomLevel()).ToString() : FString();
}

TArray<FString> FEditorTargets::GetSelectionTitles() const
{
	TArray<FString> Titles;
	const TSharedPtr<SGraphEditor> GraphEditor = Documents.GetGraphEditor();
	const UEdGraph* Graph = Documents.GetGraph();
	if (!GraphEditor.IsValid() || Graph == nullptr)
	{
		return Titles;
	}
	const FGraphPanelSelectionSet Selection = GraphEditor->GetSelectedNodes();
	// Walking the graph's list instead of the selection set gives the titles in graph order.
	// Selected nodes that share a title are each listed.
	for (UEdGraphNode* Node : Graph->Nodes)
	{
		if (Node != nullptr && Selection.Contains(Node))
		{
			Titles.Add(GetNodeTitleForScript(Node));
		}
	}
	return Titles;
}
