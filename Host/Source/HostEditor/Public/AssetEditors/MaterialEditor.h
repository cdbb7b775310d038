// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "GraphDocumentEditor.h"

/**
 * A material-like asset editor: graph documents and a toolbar of its own
 * ("AssetEditor.MaterialEditor.ToolBar"), and no details panel, so node settings are reachable
 * only from menus in it.
 */
class HOSTEDITOR_API FMaterialEditor : public FGraphDocumentEditor
{
public:
	/** The toolbar menu's name. */
	static const FName ToolbarMenuName;

	//~ FGraphDocumentEditor
	virtual FName GetToolMenuToolbarName() const override;
	virtual FText GetToolkitName() const override;
	virtual bool HasDetailsPanel() const override;

protected:
	virtual void RegisterToolbarEntries(UToolMenu* ToolbarMenu) override;
};
