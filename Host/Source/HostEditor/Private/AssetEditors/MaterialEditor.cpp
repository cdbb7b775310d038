// Copyright 2026 Scrivlet. All Rights Reserved.

#include "AssetEditors/MaterialEditor.h"

#include "EdGraph/EdGraph.h"
#include "EdGraphNode_Comment.h"
#include "Framework/Commands/UIAction.h"
#include "TextAsset/EdGraphNode_Unknown.h"
#include "ToolMenu.h"
#include "ToolMenuEntry.h"
#include "ToolMenuSection.h"

#define LOCTEXT_NAMESPACE "MaterialEditor"

const FName FMaterialEditor::ToolbarMenuName(TEXT("AssetEditor.MaterialEditor.ToolBar"));

FMaterialEditor::FMaterialEditor()
	: FGraphDocumentEditor(ToolbarMenuName, LOCTEXT("ToolkitName", "Material Editor"))
{
}

bool FMaterialEditor::HasDetailsPanel() const
{
	return false;
}

int32 FMaterialEditor::BuildGraphFromMaterial(UEdGraph* Graph)
{
	check(Graph != nullptr);
	// The material's own nodes are the engine's material graph node classes, which the host loads as
	// generic nodes that remember their class; the stock comment stands for the material's comments.
	static const FString MaterialNodeClassPrefix(TEXT("/Script/UnrealEd.MaterialGraphNode"));
	TArray<UEdGraphNode*> NotOfTheMaterial;
	for (UEdGraphNode* Node : Graph->Nodes)
	{
		if (Node == nullptr || Node->IsA<UEdGraphNode_Comment>())
		{
			continue;
		}
		const UEdGraphNode_Unknown* Generic = Cast<UEdGraphNode_Unknown>(Node);
		if (Generic == nullptr || !Generic->GetOriginalClassPath().StartsWith(MaterialNodeClassPrefix, ESearchCase::CaseSensitive))
		{
			NotOfTheMaterial.Add(Node);
		}
	}
	for (UEdGraphNode* Node : NotOfTheMaterial)
	{
		Graph->Nodes.Remove(Node);
		Node->MarkAsGarbage();
	}
	return NotOfTheMaterial.Num();
}

void FMaterialEditor::RegisterToolbarEntries(UToolMenu* ToolbarMenu)
{
	// Stands where the editor's own Apply button is; the host has no shaders to apply.
	FToolMenuSection& Section = ToolbarMenu->FindOrAddSection(TEXT("Apply"), TAttribute<FText>(), FToolMenuInsert(NAME_None, EToolMenuInsertType::First));
	Section.AddEntry(FToolMenuEntry::InitToolBarButton(TEXT("ApplyMaterial"), FUIAction(FExecuteAction::CreateLambda([]() {})),
		LOCTEXT("ApplyLabel", "Apply"), LOCTEXT("ApplyTooltip", "Apply the material (does nothing in the host editor).")));
}

#undef LOCTEXT_NAMESPACE
