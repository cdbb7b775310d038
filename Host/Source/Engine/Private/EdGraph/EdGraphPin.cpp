// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EdGraph/EdGraphPin.h"

#include "EdGraph/EdGraphNode.h"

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
		// The owning node is going away (or dropping the pin itself): the other ends let go without
		// an undo record, which would otherwise capture a node in the middle of its destruction.
		for (UEdGraphPin* Other : Pin->LinkedTo)
		{
			Other->LinkedTo.Remove(Pin);
		}
		Pin->LinkedTo.Empty();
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
		// Both nodes change, so an undo step restores both ends of the link.
		ModifyOwningNode();
		ToPin->ModifyOwningNode();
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
	if (!LinkedTo.Contains(ToPin) && !ToPin->LinkedTo.Contains(this))
	{
		return;
	}
	ModifyOwningNode();
	ToPin->ModifyOwningNode();
	LinkedTo.Remove(ToPin);
	ToPin->LinkedTo.Remove(this);
}

void UEdGraphPin::ModifyOwningNode()
{
	if (OwningNode != nullptr)
	{
		OwningNode->Modify();
	}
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
