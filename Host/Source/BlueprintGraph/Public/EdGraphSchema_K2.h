// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "EdGraph/EdGraphSchema.h"
#include "EdGraphSchema_K2.generated.h"

/**
 * Schema of Blueprint-like graphs: execution and data pins, and an action menu built from the
 * schema's own actions. As in the engine, whose Blueprint menus come from the Blueprint action
 * database (UK2Node::GetMenuActions), node classes are not asked for GetMenuEntries.
 */
UCLASS(MinimalAPI)
class UEdGraphSchema_K2 : public UEdGraphSchema
{
	GENERATED_BODY()

public:
	UEdGraphSchema_K2(const FObjectInitializer& ObjectInitializer);

	/** Pin category of execution pins. */
	BLUEPRINTGRAPH_API static const FName PC_Exec;
	/** Pin category of boolean pins. */
	BLUEPRINTGRAPH_API static const FName PC_Boolean;
	/** Pin category of integer pins. */
	BLUEPRINTGRAPH_API static const FName PC_Int;
	/** Pin category of floating-point pins. */
	BLUEPRINTGRAPH_API static const FName PC_Real;
	/** Pin category of string pins. */
	BLUEPRINTGRAPH_API static const FName PC_String;
	/** Pin category of object pins. */
	BLUEPRINTGRAPH_API static const FName PC_Object;
	/** Pin category of structure pins. */
	BLUEPRINTGRAPH_API static const FName PC_Struct;

	/** Name of the usual execution input pin. */
	BLUEPRINTGRAPH_API static const FName PN_Execute;
	/** Name of the usual execution output pin. */
	BLUEPRINTGRAPH_API static const FName PN_Then;

	/**
	 * Lists the Blueprint actions: in the host, the stock comment ("Add Comment..."), the one entry of
	 * the engine's action database that is no K2 node. Called by the graph editor when the action menu opens.
	 */
	BLUEPRINTGRAPH_API virtual void GetGraphContextActions(FGraphContextMenuBuilder& ContextMenuBuilder) const override;

	/**
	 * The Blueprint rules: execution pins link only to execution pins and an execution output has one
	 * link (a new one replaces it); a data input has one link (likewise); data types must match, the
	 * real-number kinds (real, float, double) count as one and a wildcard takes any data type.
	 */
	BLUEPRINTGRAPH_API virtual const FPinConnectionResponse CanCreateConnection(const UEdGraphPin* A, const UEdGraphPin* B) const override;

	/** Colours pins by category. */
	BLUEPRINTGRAPH_API virtual FLinearColor GetPinTypeColor(const FEdGraphPinType& PinType) const override;
};
