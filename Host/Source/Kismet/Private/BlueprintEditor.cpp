// Copyright 2026 Scrivlet. All Rights Reserved.

#include "BlueprintEditor.h"

#include "BlueprintEditorContext.h"
#include "Framework/Commands/UIAction.h"
#include "ToolMenu.h"
#include "ToolMenuEntry.h"
#include "ToolMenuSection.h"
#include "ToolMenus.h"
#include "UObject/Package.h"

#define LOCTEXT_NAMESPACE "BlueprintEditor"

const FName FBlueprintEditor::ToolbarMenuName(TEXT("AssetEditor.BlueprintEditor.ToolBar"));

FBlueprintEditor::FBlueprintEditor()
{
}

FBlueprintEditor::~FBlueprintEditor()
{
}

UEdGraph* FBlueprintEditor::GetFocusedGraph() const
{
	return GetFrontGraph();
}

FName FBlueprintEditor::GetToolMenuToolbarName() const
{
	return ToolbarMenuName;
}

FText FBlueprintEditor::GetToolkitName() const
{
	return LOCTEXT("ToolkitName", "Blueprint Editor");
}

void FBlueprintEditor::InitToolMenuContext(FToolMenuContext& MenuContext)
{
	// A fresh context object per generation, in the transient package, as the editor makes them;
	// the menu model keeps it alive while the toolbar is shown.
	UBlueprintEditorToolMenuContext* Context = NewObject<UBlueprintEditorToolMenuContext>(GetTransientPackage());
	Context->BlueprintEditor = StaticCastSharedRef<FBlueprintEditor>(AsShared());
	MenuContext.AddObject(Context);
}

void FBlueprintEditor::RegisterToolbarEntries(UToolMenu* ToolbarMenu)
{
	// The host has no Blueprint compiler: the button stands first, where the editor's own Compile
	// button is, so the toolbar reads like the editor's, and is disabled, saying why.
	FToolMenuSection& Section = ToolbarMenu->FindOrAddSection(TEXT("Compile"), TAttribute<FText>(), FToolMenuInsert(NAME_None, EToolMenuInsertType::First));
	Section.AddEntry(FToolMenuEntry::InitToolBarButton(TEXT("CompileBlueprint"),
		FUIAction(FExecuteAction::CreateLambda([]() {}), FCanExecuteAction::CreateLambda([]() { return false; })),
		LOCTEXT("CompileLabel", "Compile"), LOCTEXT("CompileTooltip", "The host editor has no Blueprint compiler, so Blueprints cannot be compiled here.")));
}

#undef LOCTEXT_NAMESPACE
