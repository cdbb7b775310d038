// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EdGraphUtilities.h"

namespace UE::EdGraphUtilities::Private
{
	TArray<TSharedPtr<FGraphPanelNodeFactory>>& GetFactories()
	{
		static TArray<TSharedPtr<FGraphPanelNodeFactory>> Factories;
		return Factories;
	}
}

void FEdGraphUtilities::RegisterVisualNodeFactory(TSharedPtr<FGraphPanelNodeFactory> NewFactory)
{
	check(NewFactory.IsValid());
	UE::EdGraphUtilities::Private::GetFactories().Add(NewFactory);
}

void FEdGraphUtilities::UnregisterVisualNodeFactory(TSharedPtr<FGraphPanelNodeFactory> OldFactory)
{
	UE::EdGraphUtilities::Private::GetFactories().Remove(OldFactory);
}

TSharedPtr<SGraphNode> FEdGraphUtilities::CreateVisualNodeFromFactories(UEdGraphNode* Node)
{
	const TArray<TSharedPtr<FGraphPanelNodeFactory>>& Factories = UE::EdGraphUtilities::Private::GetFactories();
	// Newest first, so a module registered later can override what an earlier one makes.
	for (int32 Index = Factories.Num() - 1; Index >= 0; --Index)
	{
		TSharedPtr<SGraphNode> Widget = Factories[Index]->CreateNode(Node);
		if (Widget.IsValid())
		{
			return Widget;
		}
	}
	return nullptr;
}

const TArray<TSharedPtr<FGraphPanelNodeFactory>>& FEdGraphUtilities::GetVisualNodeFactories()
{
	return UE::EdGraphUtilities::Private::GetFactories();
}
