// Copyright 2026 Scrivlet. All Rights Reserved.

#include "AssetEditors/GenericGraphEditor.h"

#define LOCTEXT_NAMESPACE "GenericGraphEditor"

const FName FGenericGraphEditor::ToolbarMenuName(TEXT("AssetEditor.GenericGraphEditor.ToolBar"));

FGenericGraphEditor::FGenericGraphEditor()
	: FGraphDocumentEditor(ToolbarMenuName, LOCTEXT("ToolkitName", "Graph Editor"))
{
}

#undef LOCTEXT_NAMESPACE
