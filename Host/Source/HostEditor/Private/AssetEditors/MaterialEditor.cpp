// Copyright 2026 Scrivlet. All Rights Reserved.

#include "AssetEditors/MaterialEditor.h"

#include "Framework/Commands/UIAction.h"
#include "ToolMenu.h"
#include "ToolMenuEntry.h"
#include "ToolMenuSection.h"

#define LOCTEXT_NAMESPACE "MaterialEditor"

const FName FMaterialEditor::ToolbarMenuName(TEXT("AssetEditor.MaterialEditor.ToolBar"));

FName FMaterialEditor::GetToolMenuToolbarName() const
{
	return ToolbarMenuName;
}

FText FMaterialEditor::GetToolkitName() const
{
	return LOCTEXT("ToolkitName", "Material Editor");
}

bool FMaterialEditor::HasDetailsPanel() const
{
	return false;
}

void FMaterialEditor::RegisterToolbarEntries(UToolMenu* ToolbarMenu)
{
	// Stands where the editor's own Apply button is; the host has no shaders to apply.
	FToolMenuSection& Section = ToolbarMenu->FindOrAddSection(TEXT("Apply"), TAttribute<FText>(), FToolMenuInsert(NAME_None, EToolMenuInsertType::First));
	Section.AddEntry(FToolMenuEntry::InitToolBarButton(TEXT("ApplyMaterial"), FUIAction(FExecuteAction::CreateLambda([]() {})),
		LOCTEXT("ApplyLabel", "Apply"), LOCTEXT("ApplyTooltip", "Apply the material (does nothing in the host editor).")));
}

#undef LOCTEXT_NAMESPACE
