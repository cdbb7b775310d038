// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

// Host: a graph type of the host's own, not an engine class.

#include "CoreMinimal.h"
#include "EdGraph/EdGraphSchema.h"
#include "GenericGraphSchema.generated.h"

/**
 * Schema of the host's generic graphs: nodes of any class, and an action menu that asks every node
 * class for its entries (GetMenuEntries), as some engine schemas build theirs. It stands for the
 * graph editors in which a node class's own menu entries, such as the note comment's
 * "Add Note Comment...", appear in the action menu.
 */
UCLASS(MinimalAPI)
class UGenericGraphSchema : public UEdGraphSchema
{
	GENERATED_BODY()

public:
	UGenericGraphSchema(const FObjectInitializer& ObjectInitializer);

	/** Collects the entries of every node class. Called by the graph editor when the action menu opens. */
	UNREALED_API virtual void GetGraphContextActions(FGraphContextMenuBuilder& ContextMenuBuilder) const override;
};
