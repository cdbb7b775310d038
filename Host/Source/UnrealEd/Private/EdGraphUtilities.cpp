// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EdGraphUtilities.h"

#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "TextAsset/GraphTextAsset.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace UE::EdGraphUtilities::Private
{
	// Holds the process-wide list of visual node factories and turns graph nodes into text and
	// back. The list is a function-local static, so it exists from the first call, however early a
	// factory registers. Both importing and checking whether text can be imported load it into a
	// scratch graph in the transient package; the import then moves the nodes out, while the check
	// throws them away.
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
	// Matches by pointer, so the caller must pass the same factory object it registered; an
	// unknown one is ignored.
	UE::EdGraphUtilities::Private::GetFactories().Remove(OldFactory);
}

TSharedPtr<SGraphNode> FEdGraphUtilities::CreateVisualNodeFromFactories(UEdGraphNode* Node)
{
	const TArray<TSharedPtr<FGraphPanelNodeFactory>>& Factories = UE::EdGraphUtilities::Private::GetFactories();
	// Newest first, so a module registered later can override what an earlier one makes.
	for (int32 Index = Factories.Num() - 1; Index >= 0; --Index)
	{
		// A null widget means the factory does not handle this node, and the next older one is
		// asked. If none does, the caller gets null.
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

void FEdGraphUtilities::ExportNodesToText(TSet<UObject*> NodesToExport, FString& ExportedText)
{
	// The graph's order, so that copying the same nodes always gives the same text.
	TArray<const UEdGraphNode*> Nodes;
	// The first node found in the set decides which graph supplies the order.
	const UEdGraph* Graph = nullptr;
	for (UObject* Object : NodesToExport)
	{
		if (const UEdGraphNode* Node = Cast<UEdGraphNode>(Object))
		{
			Graph = Node->GetGraph();
			break;
		}
	}
	if (Graph != nullptr)
	{
		for (const UEdGraphNode* Node : Graph->Nodes)
		{
			if (Node != nullptr && NodesToExport.Contains(const_cast<UEdGraphNode*>(Node)))
			{
				Nodes.Add(Node);
			}
		}
	}
	// Adds what that graph did not list, such as nodes of another graph, after the ordered ones.
	// The Contains test keeps nodes from being written twice.
	for (UObject* Object : NodesToExport)
	{
		const UEdGraphNode* Node = Cast<UEdGraphNode>(Object);
		if (Node != nullptr && !Nodes.Contains(Node))
		{
			Nodes.Add(Node);
		}
	}
	ExportedText = FGraphTextAsset::SaveNodesToText(Nodes);
}

void FEdGraphUtilities::ImportNodesFromText(UEdGraph* DestinationGraph, const FString& TextToImport, TSet<UEdGraphNode*>& ImportedNodeSet)
{
	check(DestinationGraph != nullptr);
	FTextAssetError Error;
	UEdGraph* Scratch = FGraphTextAsset::LoadGraphFromText(TextToImport, GetTransientPackage(), Error);
	// Text that does not load leaves the destination and ImportedNodeSet untouched, and the error
	// is not passed on.
	if (Scratch == nullptr)
	{
		return;
	}
	// The nodes move into the destination with their links among themselves; the scratch graph goes.
	const TArray<TObjectPtr<UEdGraphNode>> Nodes = Scratch->Nodes;
	// Emptied before the move so that no node is listed by two graphs; the loop runs over the copy
	// taken above.
	Scratch->Nodes.Empty();
	for (UEdGraphNode* Node : Nodes)
	{
		if (Node == nullptr)
		{
			continue;
		}
		Node->Rename(nullptr, DestinationGraph, REN_NonTransactional | REN_DoNotDirty);
		// Lets later changes to the node be recorded for undo.
		Node->SetFlags(RF_Transactional);
		DestinationGraph->AddNode(Node, true, false);
		// Adds to the caller's set without clearing it, so earlier entries remain.
		ImportedNodeSet.Add(Node);
	}
	Scratch->MarkAsGarbage();
}

bool FEdGraphUtilities::CanImportNodesFromText(const UEdGraph* DestinationGraph, const FString& TextToImport)
{
	if (DestinationGraph == nullptr || TextToImport.TrimStartAndEnd().IsEmpty())
	{
		return false;
	}
	FTextAssetError Error;
	UEdGraph* Scratch = FGraphTextAsset::LoadGraphFromText(TextToImport, GetTransientPackage(), Error);
	if (Scratch == nullptr)
	{
		return false;
	}
	// Must be read before the array is emptied below.
	const bool bHasNodes = Scratch->Nodes.Num() > 0;
	for (UEdGraphNode* Node : Scratch->Nodes)
	{
		if (Node != nullptr)
		{
			Node->MarkAsGarbage();
		}
	}
	Scratch->Nodes.Empty();
	Scratch->MarkAsGarbage();
	return bHasNodes;
}
