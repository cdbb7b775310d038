// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "BlueprintEditorModule.h"
#if WITH_HOST_EXTENSIONS
#include "GraphDocumentEditor.h"
#endif

/**
 * The Blueprint editor: graph documents of a Blueprint-like asset and the toolbar
 * "AssetEditor.BlueprintEditor.ToolBar", which carries a UBlueprintEditorToolMenuContext.
 */
#if WITH_HOST_EXTENSIONS
class KISMET_API FBlueprintEditor : public FGraphDocumentEditor, public IBlueprintEditor
#else
class KISMET_API FBlueprintEditor : public TSharedFromThis<FBlueprintEditor>, public IBlueprintEditor
#endif
{
public:
#if WITH_HOST_EXTENSIONS
	/** The toolbar menu's name. */
	static const FName ToolbarMenuName;
#endif

	FBlueprintEditor();
	virtual ~FBlueprintEditor() override;

	//~ IBlueprintEditor
	/** The graph in front, or null. Called by toolbar actions when they run. */
	virtual UEdGraph* GetFocusedGraph() const override;

#if WITH_HOST_EXTENSIONS
	//~ FGraphDocumentEditor
	virtual FName GetToolMenuToolbarName() const override;
	virtual FText GetToolkitName() const override;

protected:
	virtual void InitToolMenuContext(FToolMenuContext& MenuContext) override;
	virtual void RegisterToolbarEntries(UToolMenu* ToolbarMenu) override;
#endif
};
