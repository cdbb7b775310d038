// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EdGraph/EdGraphPin.h"

UEdGraphPin::UEdGraphPin(UEdGraphNode* InOwningNode)
	: PinId(FGuid::NewGuid())
	, bHidden(0)
	, bNotConnectable(0)
	, bAdvancedView(0)
	, OwningNode(InOwningNode)
{
}

UEdGraphPin::~UEdGraphPin()
{
}

UEdGraphPin* UEdGraphPin::CreatePin(UEdGraphNode* InOwningNode)
{
	check(InOwningNode != nullptr);
	return new UEdGraphPin(InOwningNode);
}

void UEdGraphPin::DestroyPin(UEdGraphPin* Pin)
{
	if (Pin != nullptr)
	{
		Pin->BreakAllPinLinks();
		delete Pin;
	}
}

FText UEdGraphPin::GetDisplayName() const
{
	if (!PinFriendlyName.IsEmpty())
	{
		return PinFriendlyName;
	}
	return FText::FromString(PinName.ToString());
}

void UEdGraphPin::MakeLinkTo(UEdGraphPin* ToPin)
{
	check(ToPin != nullptr);
	// A pin linked to itself would make BreakAllPinLinks walk a list it is editing.
	check(ToPin != this);
	if (!LinkedTo.Contains(ToPin))
	{
		LinkedTo.Add(ToPin);
		ToPin->LinkedTo.AddUnique(this);
	}
}

void UEdGraphPin::BreakLinkTo(UEdGraphPin* ToPin)
{
	if (ToPin == nullptr)
	{
		return;
	}
	LinkedTo.Remove(ToPin);
	ToPin->LinkedTo.Remove(this);
}

void UEdGraphPin::BreakAllPinLinks()
{
	// Copy first: breaking edits both ends' lists.
	const TArray<UEdGraphPin*> Links = LinkedTo;
	for (UEdGraphPin* Other : Links)
	{
		BreakLinkTo(Other);
	}
}
