// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

// Host: a graph type of the host's own, not an engine class.

#include "CoreMinimal.h"
#include "EdGraph/EdGraphSchema.h"
#include "GenericGraphSchema.generated.h"

/**
 * Schema of the host's generic graphs: nodes of any class, and the base schema's action menu, which
 * asks every node class for its entries (GetMenuEntries) and nothing else. It stands for the graph
 * editors whose schemas add little of their own to that menu.
 */
UCLASS(MinimalAPI)
class UGenericGraphSchema : public UEdGraphSchema
{
	GENERATED_BODY()

public:
	UGenericGraphSchema(const FObjectInitializer& ObjectInitializer);
};
