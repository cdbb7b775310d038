// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "EdGraph/EdGraphNode.h"
#include "UObject/ObjectMacros.h"
#include "EdGraphTestNodes.generated.h"

struct FGraphContextMenuBuilder;

/**
 * A node that writes every hook the graph model, the transaction buffer and the details panel call
 * into a shared log, with whether a transaction was open at the time.
 */
UCLASS()
class URecordingTestNode : public UEdGraphNode
{
	GENERATED_BODY()

public:
	URecordingTestNode(const FObjectInitializer& ObjectInitializer);

	/** A clamped float. */
	UPROPERTY(EditAnywhere, Category = Test, meta = (ClampMin = "-10", ClampMax = "10.5"))
	float Ratio;

	/** Editable only while bLocked is false. */
	UPROPERTY(EditAnywhere, Category = Test, meta = (EditCondition = "!bLocked"))
	int32 Count;

	/** Locks Count. */
	UPROPERTY(EditAnywhere, Category = Test)
	bool bLocked;

	/** Free text. */
	UPROPERTY(EditAnywhere, Category = Test)
	FString Label;

	virtual bool Modify(bool bAlwaysMarkDirty = true) override;
	virtual void PreEditChange(FProperty* PropertyAboutToChange) override;
	virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) override;
	virtual void PostEditUndo() override;
	virtual void PostPlacedNewNode() override;
	virtual void AllocateDefaultPins() override;
	virtual bool CanCreateUnderSpecifiedSchema(const UEdGraphSchema* Schema) const override;
	virtual void GetMenuEntries(FGraphContextMenuBuilder& ContextMenuBuilder) const override;

	/** What the hooks saw, oldest first; tests clear it. */
	static TArray<FString> Log;

	/** Schema class under which CanCreateUnderSpecifiedSchema says no (none when null); tests set and clear it. */
	static UClass* RefusedSchemaClass;
};
