// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "EdGraph/EdGraphSchema.h"
#include "EdGraphSchema_K2.generated.h"

/**
 * Schema of Blueprint-like graphs: execution and data pins, and an action menu that asks every
 * node class for its entries.
 */
UCLASS(MinimalAPI)
class UEdGraphSchema_K2 : public UEdGraphSchema
{
	GENERATED_BODY()

public:
	UEdGraphSchema_K2(const FObjectInitializer& ObjectInitializer);

	/** Pin category of execution pins. */
	ENGINE_API static const FName PC_Exec;
	/** Pin category of boolean pins. */
	ENGINE_API static const FName PC_Boolean;
	/** Pin category of integer pins. */
	ENGINE_API static const FName PC_Int;
	/** Pin category of floating-point pins. */
	ENGINE_API static const FName PC_Real;
	/** Pin category of string pins. */
	ENGINE_API static const FName PC_String;
	/** Pin category of object pins. */
	ENGINE_API static const FName PC_Object;
	/** Pin category of structure pins. */
	ENGINE_API static const FName PC_Struct;

	/** Name of the usual execution input pin. */
	ENGINE_API static const FName PN_Execute;
	/** Name of the usual execution output pin. */
	ENGINE_API static const FName PN_Then;

	/** Collects the entries of every node class. Called by the graph editor when the action menu opens. */
	ENGINE_API virtual void GetGraphContextActions(FGraphContextMenuBuilder& ContextMenuBuilder) const override;

	/** Colours pins by category. */
	ENGINE_API virtual FLinearColor GetPinTypeColor(const FEdGraphPinType& PinType) const override;
};
