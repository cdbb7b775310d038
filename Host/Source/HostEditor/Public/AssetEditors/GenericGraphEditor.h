// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "GraphDocumentEditor.h"

/**
 * The asset editor of the host's generic graphs (UGenericGraphSchema): graph documents, a details
 * panel and a toolbar of its own ("AssetEditor.GenericGraphEditor.ToolBar") with no entries.
 */
class HOSTEDITOR_API FGenericGraphEditor : public FGraphDocumentEditor
{
public:
	/** The toolbar menu's name. */
	static const FName ToolbarMenuName;

	FGenericGraphEditor();
};
