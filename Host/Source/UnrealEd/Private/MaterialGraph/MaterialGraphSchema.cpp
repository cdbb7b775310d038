// Copyright 2026 Scrivlet. All Rights Reserved.

#include "MaterialGraph/MaterialGraphSchema.h"

#include "EdGraphNode_Comment.h"

const FName UMaterialGraphSchema::PC_Mask(TEXT("mask"));

UMaterialGraphSchema::UMaterialGraphSchema(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UMaterialGraphSchema::GetGraphContextActions(FGraphContextMenuBuilder& ContextMenuBuilder) const
{
	GetDefault<UEdGraphNode_Comment>()->GetMenuEntries(ContextMenuBuilder);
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
