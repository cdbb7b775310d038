// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EdGraphUtilities.h"

#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "TextAsset/GraphTextAsset.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtrTemplates.h"

namespace UE::EdGraphUtilities::Private
{
	/**
	 * The last clipboard text checked and the scratch graph it loaded into, so that a paste (asked
	 * whether it can import, then importing) reads the text once. The graph is not rooted: a garbage
	 * collection in between drops it, and the text is read again.
	 */
	struct FCheckedImport
	{
		FString Text;
		TWeakObjectPtr<UEdGraph> Scratch;
		bool bLoaded = false;
		/** Why the text did not load, when it did not. */
		FString Refusal;
	};

	FCheckedImport& GetCheckedImport()
	{
		static FCheckedImport Checked;
		return Checked;
	}

	void DiscardScratch(UEdGraph* Scratch)
	{
		for (UEdGraphNode* Node : Scratch->Nodes)
		{
			if (Node != nullptr)
			{
				Node->MarkAsGarbage();
			}
		}
		Scratch->Nodes.Empty();
		Scratch->MarkAsGarbage();
	}

	/** Forgets the checked text, discarding its scratch graph when it is still there. */
	void ForgetCheckedImport()
	{
		FCheckedImport& Checked = GetCheckedImport();
		if (UEdGraph* Scratch = Checked.Scratch.Get())
		{
			DiscardScratch(Scratch);
		}
		Checked.Text.Empty();
		Checked.Scratch.Reset();
		Checked.bLoaded = false;
		Checked.Refusal.Empty();
	}

	/** The text's scratch graph, loaded now or kept from the check just before; null when it does not load. */
	UEdGraph* LoadScratch(const FString& Text)
	{
		FCheckedImport& Checked = GetCheckedImport();
		if (Checked.bLoaded && Checked.Text == Text && Checked.Text.Len() == Text.Len())
		{
			if (UEdGraph* Kept = Checked.Scratch.Get())
			{
				return Kept;
			}
		}
		else if (!Checked.bLoaded && Checked.Text.Len() == Text.Len() && Checked.Text == Text && !Text.IsEmpty())
		{
			// Refused a moment ago: refused again without reading it.
			return nullptr;
		}
		ForgetCheckedImport();
		FTextAssetError Error;
		UEdGraph* Scratch = FGraphTextAsset::LoadGraphFromText(Text, GetTransientPackage(), Error);
		if (Scratch != nullptr)
		{
			// A name of its own while it waits, so a graph opened meanwhile keeps the name its text gives.
			Scratch->Rename(nullptr, GetTransientPackage(), REN_DontCreateRedirectors | REN_DoNotDirty | REN_NonTransactional);
		}
		Checked.Text = Text;
		Checked.Scratch = Scratch;
		Checked.bLoaded = Scratch != nullptr;
		Checked.Refusal = Scratch != nullptr ? FString() : Error.ToString();
		return Scratch;
	}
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
	UEdGraph* Scratch = UE::EdGraphUtilities::Private::LoadScratch(TextToImport);
	if (Scratch == nullptr)
	{
		return;
	}
	// The scratch graph is used up: a later check of the same text reads it again.
	UE::EdGraphUtilities::Private::FCheckedImport& Checked = UE::EdGraphUtilities::Private::GetCheckedImport();
	Checked.Text.Empty();
	Checked.Scratch.Reset();
	Checked.bLoaded = false;
	// The nodes move into the destination with their links among themselves; the scratch graph goes.
	const TArray<TObjectPtr<UEdGraphNode>> Nodes = Scratch->Nodes;
	Scratch->Nodes.Empty();
	for (UEdGraphNode* Node : Nodes)
	{
		if (Node == nullptr)
		{
			continue;
		}
		Node->Rename(nullptr, DestinationGraph, REN_NonTransactional | REN_DoNotDirty);
		Node->SetFlags(RF_Transactional);
		DestinationGraph->AddNode(Node, true, false);
		ImportedNodeSet.Add(Node);
	}
	Scratch->MarkAsGarbage();
}

#if WITH_HOST_EXTENSIONS
FString FEdGraphUtilities::GetLastImportRefusal()
{
	return UE::EdGraphUtilities::Private::GetCheckedImport().Refusal;
}
#endif

bool FEdGraphUtilities::CanImportNodesFromText(const UEdGraph* DestinationGraph, const FString& TextToImport)
{
	if (DestinationGraph == nullptr || TextToImport.TrimStartAndEnd().IsEmpty())
	{
		return false;
	}
	// Kept for the import that usually follows (see FCheckedImport).
	const UEdGraph* Scratch = UE::EdGraphUtilities::Private::LoadScratch(TextToImport);
	return Scratch != nullptr && Scratch->Nodes.Num() > 0;
}
