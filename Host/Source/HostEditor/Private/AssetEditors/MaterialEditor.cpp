// Copyright 2026 Scrivlet. All Rights Reserved.

#include "AssetEditors/MaterialEditor.h"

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

#undef LOCTEXT_NAMESPACE
