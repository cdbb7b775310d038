// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BlueprintEditorContext.generated.h"

class FBlueprintEditor;

/**
 * Context object the Blueprint editor attaches to its toolbar menu each time it generates it,
 * so toolbar extensions can find the editor that owns the toolbar.
 */
UCLASS(MinimalAPI)
class UBlueprintEditorToolMenuContext : public UObject
{
	GENERATED_BODY()

public:
	/** The Blueprint editor whose toolbar is being built; weak so a kept menu never keeps the editor alive. */
	TWeakPtr<FBlueprintEditor> BlueprintEditor;
};
