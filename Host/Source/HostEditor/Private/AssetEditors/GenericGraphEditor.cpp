// Copyright 2026 Scrivlet. All Rights Reserved.

#include "AssetEditors/GenericGraphEditor.h"

#define LOCTEXT_NAMESPACE "GenericGraphEditor"

const FName FGenericGraphEditor::ToolbarMenuName(TEXT("AssetEditor.GenericGraphEditor.ToolBar"));

FName FGenericGraphEditor::GetToolMenuToolbarName() const
{
	return ToolbarMenuName;
}

FText FGenericGraphEditor::GetToolkitName() const
{
	return LOCTEXT("ToolkitName", "Graph Editor");
}

#undef LOCTEXT_NAMESPACE
