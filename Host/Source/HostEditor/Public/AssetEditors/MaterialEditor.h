// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "GraphDocumentEditor.h"

/**
 * A material-like asset editor: graph documents and a toolbar of its own
 * ("AssetEditor.MaterialEditor.ToolBar"), and no details panel, so node settings are reachable
 * only from menus in it. Like the engine's material editor it builds the graph from the material
 * each time the material is opened (BuildGraphFromMaterial), so nodes that are no part of the
 * material do not come back.
 */
class HOSTEDITOR_API FMaterialEditor : public FGraphDocumentEditor
{
public:
	/** The toolbar menu's name. */
	static const FName ToolbarMenuName;

	FMaterialEditor();

	//~ FGraphDocumentEditor
	virtual bool HasDetailsPanel() const override;

	/**
	 * Builds a material's graph as the editor shows it: only the nodes that stand for something the
	 * material holds stay (its expressions and output node, loaded as MaterialGraphNode* blocks,
	 * and its comments); any other node, a note comment included, is removed from Graph. Called by
	 * the editor program each time it opens a material. Returns how many nodes were removed.
	 */
	static int32 BuildGraphFromMaterial(UEdGraph* Graph);

protected:
	virtual void RegisterToolbarEntries(UToolMenu* ToolbarMenu) override;
};
