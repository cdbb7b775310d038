// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "EdGraph/EdGraphSchema.h"
#include "MaterialGraphSchema.generated.h"

/**
 * Schema of material-like graphs: data pins only, and an action menu built from the schema's own
 * actions (the engine lists material expressions and the comment); node classes are not asked.
 */
UCLASS(MinimalAPI)
class UMaterialGraphSchema : public UEdGraphSchema
{
	GENERATED_BODY()

public:
	UMaterialGraphSchema(const FObjectInitializer& ObjectInitializer);

	/** Pin category of material value pins. */
	UNREALED_API static const FName PC_Mask;

	/** Lists the material actions: in the host, the comment ("Add Comment..."). Called by the graph editor when the action menu opens. */
	UNREALED_API virtual void GetGraphContextActions(FGraphContextMenuBuilder& ContextMenuBuilder) const override;

	/** Colours pins by category. */
	UNREALED_API virtual FLinearColor GetPinTypeColor(const FEdGraphPinType& PinType) const override;
};
