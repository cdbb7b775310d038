// Copyright 2026 Scrivlet. All Rights Reserved.

// The graph panel's editing commands: delete, the clipboard, duplicate, rename and select all.

#include "SGraphPanel.h"

#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraphUtilities.h"
#include "Framework/Commands/UIAction.h"
#include "HAL/PlatformApplicationMisc.h"
#include "InputCoreTypes.h"
#include "SGraphNode.h"
#include "ScopedTransaction.h"
#include "ToolMenu.h"
#include "ToolMenuSection.h"

#define LOCTEXT_NAMESPACE "GraphPanelEditing"

TArray<UEdGraphNode*> SGraphPanel::GetSelectedGraphNodes(TFunctionRef<bool(const UEdGraphNode&)> Filter) const
{
	TArray<UEdGraphNode*> Result;
	if (GraphObj == nullptr)
	{
		return Result;
	}
	for (UEdGraphNode* Node : GraphObj->Nodes)
	{
		if (Node != nullptr && SelectionManager.IsNodeSelected(Node) && Filter(*Node))
		{
			Result.Add(Node);
		}
	}
	return Result;
}

bool SGraphPanel::CanDeleteSelectedNodes() const
{
	return IsGraphEditable() && GetSelectedGraphNodes([](const UEdGraphNode& Node) { return Node.CanUserDeleteNode(); }).Num() > 0;
}

void SGraphPanel::DeleteSelectedNodes()
{
	if (!CanDeleteSelectedNodes())
	{
		return;
	}
	const TArray<UEdGraphNode*> Doomed = GetSelectedGraphNodes([](const UEdGraphNode& Node) { return Node.CanUserDeleteNode(); });
	const FScopedTransaction Transaction(LOCTEXT("DeleteNodes", "Delete"));
	GraphObj->Modify();
	for (UEdGraphNode* Node : Doomed)
	{
		// The node keeps its pins; the step records the links that removing it breaks on both ends.
		Node->Modify();
		GraphObj->RemoveNode(Node);
	}
}

bool SGraphPanel::CanCopySelectedNodes() const
{
	return GetSelectedGraphNodes([](const UEdGraphNode& Node) { return Node.CanDuplicateNode(); }).Num() > 0;
}

void SGraphPanel::CopySelectedNodes()
{
	const TArray<UEdGraphNode*> Copied = GetSelectedGraphNodes([](const UEdGraphNode& Node) { return Node.CanDuplicateNode(); });
	if (Copied.Num() == 0)
	{
		return;
	}
	TSet<UObject*> ToExport;
	for (UEdGraphNode* Node : Copied)
	{
		ToExport.Add(Node);
	}
	FString Text;
	FEdGraphUtilities::ExportNodesToText(ToExport, Text);
	FPlatformApplicationMisc::ClipboardCopy(*Text);
}

void SGraphPanel::CutSelectedNodes()
{
	const TArray<UEdGraphNode*> Cut = GetSelectedGraphNodes([](const UEdGraphNode& Node) { return Node.CanDuplicateNode() && Node.CanUserDeleteNode(); });
	if (!IsGraphEditable() || Cut.Num() == 0)
	{
		return;
	}
	CopySelectedNodes();
	const FScopedTransaction Transaction(LOCTEXT("CutNodes", "Cut"));
	GraphObj->Modify();
	for (UEdGraphNode* Node : Cut)
	{
		Node->Modify();
		GraphObj->RemoveNode(Node);
	}
}

bool SGraphPanel::CanPasteNodes() const
{
	if (!IsGraphEditable())
	{
		return false;
	}
	FString Text;
	FPlatformApplicationMisc::ClipboardPaste(Text);
	return FEdGraphUtilities::CanImportNodesFromText(GraphObj, Text);
}

void SGraphPanel::PasteNodes()
{
	FString Text;
	FPlatformApplicationMisc::ClipboardPaste(Text);
	PasteNodesAt(Text, GetPastePosition(), LOCTEXT("PasteNodes", "Paste"));
}

void SGraphPanel::DuplicateSelectedNodes()
{
	const TArray<UEdGraphNode*> Duplicated = GetSelectedGraphNodes([](const UEdGraphNode& Node) { return Node.CanDuplicateNode(); });
	if (!IsGraphEditable() || Duplicated.Num() == 0)
	{
		return;
	}
	TSet<UObject*> ToExport;
	for (UEdGraphNode* Node : Duplicated)
	{
		ToExport.Add(Node);
	}
	FString Text;
	FEdGraphUtilities::ExportNodesToText(ToExport, Text);
	PasteNodesAt(Text, GetPastePosition(), LOCTEXT("DuplicateNodes", "Duplicate"));
}

void SGraphPanel::PasteNodesAt(const FString& Text, const FVector2f& Location, const FText& Title)
{
	if (!IsGraphEditable() || !FEdGraphUtilities::CanImportNodesFromText(GraphObj, Text))
	{
		return;
	}
	const FScopedTransaction Transaction(Title);
	GraphObj->Modify();
	TSet<UEdGraphNode*> Pasted;
	FEdGraphUtilities::ImportNodesFromText(GraphObj, Text, Pasted);
	if (Pasted.Num() == 0)
	{
		return;
	}

	// The pasted group keeps its shape: its average position goes to the paste location.
	FVector2f Sum = FVector2f::ZeroVector;
	for (const UEdGraphNode* Node : Pasted)
	{
		Sum += FVector2f(float(Node->NodePosX), float(Node->NodePosY));
	}
	const FVector2f Average = Sum / float(Pasted.Num());
	const float SnapSize = float(GetSnapGridSize());
	SelectionManager.ClearSelectionSet();
	for (UEdGraphNode* Node : GraphObj->Nodes)
	{
		if (Node == nullptr || !Pasted.Contains(Node))
		{
			continue;
		}
		const FVector2f Wanted = FVector2f(float(Node->NodePosX), float(Node->NodePosY)) - Average + Location;
		Node->NodePosX = int32(SnapSize) * FMath::RoundToInt(Wanted.X / SnapSize);
		Node->NodePosY = int32(SnapSize) * FMath::RoundToInt(Wanted.Y / SnapSize);
		Node->CreateNewGuid();
		SelectionManager.SetNodeSelection(Node, true);
	}
	Invalidate(EInvalidateWidgetReason::Layout);
}

bool SGraphPanel::RenameSelectedNode()
{
	const TArray<UEdGraphNode*> Selected = GetSelectedGraphNodes([](const UEdGraphNode&) { return true; });
	if (!IsGraphEditable() || Selected.Num() != 1 || !Selected[0]->GetCanRenameNode())
	{
		return false;
	}
	const TSharedPtr<SGraphNode> Widget = GetNodeWidgetFromNode(Selected[0]);
	if (!Widget.IsValid())
	{
		return false;
	}
	// Applied at the widget's next tick, as a rename requested on spawn is.
	Widget->RequestRename();
	return true;
}

void SGraphPanel::SelectAllNodes()
{
	if (GraphObj == nullptr)
	{
		return;
	}
	for (UEdGraphNode* Node : GraphObj->Nodes)
	{
		if (Node != nullptr && GetNodeWidgetFromNode(Node).IsValid())
		{
			SelectionManager.SetNodeSelection(Node, true);
		}
	}
}

void SGraphPanel::AddNodeActionsSection(UToolMenu* Menu)
{
	if (Menu == nullptr)
	{
		return;
	}
	FToolMenuSection& Section = Menu->FindOrAddSection(TEXT("EdGraphSchemaNodeActions"), LOCTEXT("NodeActionsMenuHeader", "Node Actions"));
	const TWeakPtr<SGraphPanel> WeakPanel = StaticCastSharedRef<SGraphPanel>(AsShared());
	const auto MakeAction = [WeakPanel](void (SGraphPanel::*Run)(), bool (SGraphPanel::*CanRun)() const)
	{
		return FUIAction(
			FExecuteAction::CreateLambda([WeakPanel, Run]()
			{
				if (const TSharedPtr<SGraphPanel> Panel = WeakPanel.Pin())
				{
					(Panel.Get()->*Run)();
				}
			}),
			FCanExecuteAction::CreateLambda([WeakPanel, CanRun]()
			{
				const TSharedPtr<SGraphPanel> Panel = WeakPanel.Pin();
				return Panel.IsValid() && (Panel.Get()->*CanRun)();
			}));
	};
	Section.AddMenuEntry(TEXT("Delete"), LOCTEXT("DeleteLabel", "Delete"), LOCTEXT("DeleteTooltip", "Delete the selected nodes."), FSlateIcon(),
		MakeAction(&SGraphPanel::DeleteSelectedNodes, &SGraphPanel::CanDeleteSelectedNodes));
	Section.AddMenuEntry(TEXT("Cut"), LOCTEXT("CutLabel", "Cut"), LOCTEXT("CutTooltip", "Cut the selected nodes to the clipboard."), FSlateIcon(),
		MakeAction(&SGraphPanel::CutSelectedNodes, &SGraphPanel::CanDeleteSelectedNodes));
	Section.AddMenuEntry(TEXT("Copy"), LOCTEXT("CopyLabel", "Copy"), LOCTEXT("CopyTooltip", "Copy the selected nodes to the clipboard."), FSlateIcon(),
		MakeAction(&SGraphPanel::CopySelectedNodes, &SGraphPanel::CanCopySelectedNodes));
	Section.AddMenuEntry(TEXT("Duplicate"), LOCTEXT("DuplicateLabel", "Duplicate"), LOCTEXT("DuplicateTooltip", "Duplicate the selected nodes."), FSlateIcon(),
		MakeAction(&SGraphPanel::DuplicateSelectedNodes, &SGraphPanel::CanCopySelectedNodes));
}

FReply SGraphPanel::OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent)
{
	// As a command list does: a key is taken only when its command can run now.
	const FKey Key = InKeyEvent.GetKey();
	const bool bControl = InKeyEvent.IsControlDown();
	if (InKeyEvent.IsAltDown() || InKeyEvent.IsShiftDown() || InKeyEvent.IsCommandDown())
	{
		return SNodePanel::OnKeyDown(MyGeometry, InKeyEvent);
	}
	if (!bControl && Key == EKeys::Delete && CanDeleteSelectedNodes())
	{
		DeleteSelectedNodes();
		return FReply::Handled();
	}
	if (!bControl && Key == EKeys::F2 && RenameSelectedNode())
	{
		return FReply::Handled();
	}
	if (bControl && Key == EKeys::C && CanCopySelectedNodes())
	{
		CopySelectedNodes();
		return FReply::Handled();
	}
	if (bControl && Key == EKeys::X && CanCopySelectedNodes() && CanDeleteSelectedNodes())
	{
		CutSelectedNodes();
		return FReply::Handled();
	}
	if (bControl && Key == EKeys::V && CanPasteNodes())
	{
		PasteNodes();
		return FReply::Handled();
	}
	if (bControl && Key == EKeys::D && IsGraphEditable() && CanCopySelectedNodes())
	{
		DuplicateSelectedNodes();
		return FReply::Handled();
	}
	if (bControl && Key == EKeys::A)
	{
		SelectAllNodes();
		return FReply::Handled();
	}
	return SNodePanel::OnKeyDown(MyGeometry, InKeyEvent);
}

#undef LOCTEXT_NAMESPACE
