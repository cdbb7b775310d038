// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EdGraphSchema_K2.h"

const FName UEdGraphSchema_K2::PC_Exec(TEXT("exec"));
const FName UEdGraphSchema_K2::PC_Boolean(TEXT("bool"));
const FName UEdGraphSchema_K2::PC_Int(TEXT("int"));
const FName UEdGraphSchema_K2::PC_Real(TEXT("real"));
const FName UEdGraphSchema_K2::PC_String(TEXT("string"));
const FName UEdGraphSchema_K2::PC_Object(TEXT("object"));
const FName UEdGraphSchema_K2::PC_Struct(TEXT("struct"));
const FName UEdGraphSchema_K2::PN_Execute(TEXT("execute"));
const FName UEdGraphSchema_K2::PN_Then(TEXT("then"));

UEdGraphSchema_K2::UEdGraphSchema_K2(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UEdGraphSchema_K2::GetGraphContextActions(FGraphContextMenuBuilder& ContextMenuBuilder) const
{
	GetMenuEntriesOfNodeClasses(ContextMenuBuilder);
}

FLinearColor UEdGraphSchema_K2::GetPinTypeColor(const FEdGraphPinType& PinType) const
{
	const FName& Category = PinType.PinCategory;
	if (Category == PC_Exec)
	{
		return FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
	}
	if (Category == PC_Boolean)
	{
		return FLinearColor(0.3f, 0.0f, 0.0f, 1.0f);
	}
	if (Category == PC_Int)
	{
		return FLinearColor(0.013575f, 0.77f, 0.429609f, 1.0f);
	}
	if (Category == PC_Real)
	{
		return FLinearColor(0.357667f, 1.0f, 0.06f, 1.0f);
	}
	if (Category == PC_String)
	{
		return FLinearColor(1.0f, 0.0f, 0.660537f, 1.0f);
	}
	if (Category == PC_Object)
	{
		return FLinearColor(0.0f, 0.4f, 0.910104f, 1.0f);
	}
	if (Category == PC_Struct)
	{
		return FLinearColor(0.0f, 0.1f, 0.6f, 1.0f);
	}
	return FLinearColor(0.75f, 0.6f, 0.4f, 1.0f);
}
