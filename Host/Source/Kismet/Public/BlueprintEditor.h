// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "BlueprintEditorModule.h"
#include "GraphDocumentEditor.h"

/**
 * The Blueprint editor: graph documents of a Blueprint-like asset and the toolbar
 * "AssetEditor.BlueprintEditor.ToolBar", which carries a UBlueprintEditorToolMenuContext.
 */
class KISMET_API FBlueprintEditor : public FGraphDocumentEditor, public IBlueprintEditor
{
public:
	/** The toolbar menu's name. */
	static const FName ToolbarMenuName;

	FBlueprintEditor();
	virtual ~FBlueprintEditor() override;

	//~ IBlueprintEditor
	/** The graph in front, or null. Called by toolbar actions when they run. */
	virtual UEdGraph* GetFocusedGraph() const override;

	//~ FGraphDocumentEditor
	virtual FName GetToolMenuToolbarName() const override;
	virtual FText GetToolkitName() const override;

protected:
	virtual void InitToolMenuContext(FToolMenuContext& MenuContext) override;
	virtual void RegisterToolbarEntries(UToolMenu* ToolbarMenu) override;
};
