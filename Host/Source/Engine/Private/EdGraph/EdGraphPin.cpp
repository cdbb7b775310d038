// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EdGraph/EdGraphPin.h"

#include "EdGraph/EdGraphNode.h"

#include <mutex>
#include <string>
#include <unordered_map>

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
	// A large graph has many pins of a few names, each shown by a label that keeps its text: every
	// pin of one spelling shares one text, made the first time it is asked for.
	static std::mutex TextsLock;
	static std::unordered_map<std::basic_string<TCHAR>, FText> TextsBySpelling;
	const FString Name = PinName.ToString();
	const std::lock_guard<std::mutex> Guard(TextsLock);
	std::basic_string<TCHAR> Spelling(*Name);
	const auto Found = TextsBySpelling.find(Spelling);
	if (Found != TextsBySpelling.end())
	{
		return Found->second;
	}
	return TextsBySpelling.emplace(MoveTemp(Spelling), FText::FromString(Name)).first->second;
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
