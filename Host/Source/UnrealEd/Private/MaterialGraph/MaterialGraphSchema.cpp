// Copyright 2026 Scrivlet. All Rights Reserved.

#include "MaterialGraph/MaterialGraphSchema.h"

const FName UMaterialGraphSchema::PC_Mask(TEXT("mask"));

UMaterialGraphSchema::UMaterialGraphSchema(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UMaterialGraphSchema::GetGraphContextActions(FGraphContextMenuBuilder& ContextMenuBuilder) const
{
	// As in 5.8, the node classes are asked first (the stock comment's "Add Comment..." among them);
	// the engine then lists the material expressions and functions, which the host does not model.
	Super::GetGraphContextActions(ContextMenuBuilder);
}

FLinearColor UMaterialGraphSchema::GetPinTypeColor(const FEdGraphPinType& PinType) const
{
	// Material wires are all one colour; the mask channel pins are tinted to stand out.
	if (PinType.PinCategory == PC_Mask)
	{
		return FLinearColor(0.8f, 0.8f, 0.2f, 1.0f);
	}
	return FLinearColor(0.9f, 0.9f, 0.9f, 1.0f);
}
