// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "EdGraph/EdGraphSchema.h"
#include "MaterialGraphSchema.generated.h"

/**
 * Schema of material-like graphs: data pins only, and an action menu that starts with what the base
 * schema's asks every node class for (the stock comment and any plug-in's node classes), as in 5.8,
 * followed in the engine by the material expressions, which the host does not model.
 */
UCLASS(MinimalAPI)
class UMaterialGraphSchema : public UEdGraphSchema
{
	GENERATED_BODY()

public:
	UMaterialGraphSchema(const FObjectInitializer& ObjectInitializer);

	/** Pin category of material value pins. */
	UNREALED_API static const FName PC_Mask;

	/** Lists the node classes' entries (Super first), then the material actions, none in the host. Called by the graph editor when the action menu opens. */
	UNREALED_API virtual void GetGraphContextActions(FGraphContextMenuBuilder& ContextMenuBuilder) const override;

	/** Colours pins by category. */
	UNREALED_API virtual FLinearColor GetPinTypeColor(const FEdGraphPinType& PinType) const override;
};
