// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Editor/Transactor.h"

#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphPin.h"
#include "UObject/Object.h"

FTransaction::FTransaction(const TCHAR* InContext, const FText& InTitle, UObject* InPrimaryObject)
	: Context(InContext != nullptr ? InContext : TEXT(""))
	, Title(InTitle)
	, PrimaryObject(InPrimaryObject)
{
}

FTransaction::~FTransaction()
{
}

void FTransaction::SaveObject(UObject* Object)
{
	check(Object != nullptr);
	// Recording an object that is not transactional would make the undo step lie about what it restores.
	check(Object->HasAnyFlags(RF_Transactional));

	if (RecordedObjects.Contains(Object))
	{
		// The first record holds the state from before the step; later Modify calls add nothing.
		return;
	}
	RecordedObjects.Add(Object);
	FObjectRecord& Record = Records.AddDefaulted_GetRef();
	Record.Object = Object;
	Record.Snapshot = FObjectSnapshot::Capture(Object);
	CapturePinLinks(Object, Record.PinLinks);
}

void FTransaction::CapturePinLinks(const UObject* Object, TArray<FPinLinkRecord>& OutLinks)
{
	OutLinks.Reset();
	const UEdGraphNode* Node = Cast<UEdGraphNode>(Object);
	if (Node == nullptr)
	{
		return;
	}
	for (const UEdGraphPin* Pin : Node->Pins)
	{
		for (const UEdGraphPin* Linked : Pin->LinkedTo)
		{
			FPinLinkRecord& Link = OutLinks.AddDefaulted_GetRef();
			Link.PinId = Pin->PinId;
			Link.LinkedNode = Linked->GetOwningNode();
			Link.LinkedPinId = Linked->PinId;
		}
	}
}

void FTransaction::RestorePinLinks(UObject* Object, const TArray<FPinLinkRecord>& Links)
{
	UEdGraphNode* Node = Cast<UEdGraphNode>(Object);
	if (Node == nullptr)
	{
		return;
	}
	const auto FindPin = [](const UEdGraphNode* Owner, const FGuid& PinId) -> UEdGraphPin*
	{
		for (UEdGraphPin* Pin : Owner->Pins)
		{
			if (Pin->PinId == PinId)
			{
				return Pin;
			}
		}
		return nullptr;
	};
	// Only this node's ends: the node at the other end of each link was recorded too and restores its own.
	for (UEdGraphPin* Pin : Node->Pins)
	{
		Pin->LinkedTo.Reset();
	}
	for (const FPinLinkRecord& Link : Links)
	{
		UEdGraphPin* Pin = FindPin(Node, Link.PinId);
		UEdGraphPin* Linked = Link.LinkedNode != nullptr ? FindPin(Link.LinkedNode, Link.LinkedPinId) : nullptr;
		if (Pin != nullptr && Linked != nullptr)
		{
			Pin->LinkedTo.Add(Linked);
		}
	}
}

void FTransaction::Apply()
{
	for (FObjectRecord& Record : Records)
	{
		if (Record.Object != nullptr)
		{
			Record.Object->PreEditUndo();
		}
	}

	// Swap instead of overwrite, so the record then holds the state to go back to.
	for (FObjectRecord& Record : Records)
	{
		if (Record.Object != nullptr)
		{
			FObjectSnapshot Current = FObjectSnapshot::Capture(Record.Object);
			TArray<FPinLinkRecord> CurrentLinks;
			CapturePinLinks(Record.Object, CurrentLinks);
			Record.Snapshot.Restore(Record.Object);
			Record.Snapshot = MoveTemp(Current);
			RestorePinLinks(Record.Object, Record.PinLinks);
			Record.PinLinks = MoveTemp(CurrentLinks);
		}
	}

	// Every object is restored before any of them hears of it, so listeners see a consistent state.
	for (FObjectRecord& Record : Records)
	{
		if (Record.Object != nullptr)
		{
			Record.Object->PostEditUndo();
		}
	}
}

int32 FTransaction::GetRecordCount() const
{
	return Records.Num();
}

bool FTransaction::ContainsObject(const UObject* Object) const
{
	return RecordedObjects.Contains(Object);
}

void FTransaction::AddReferencedObjects(FReferenceCollector& Collector)
{
	Collector.AddReferencedObject(PrimaryObject);
	for (FObjectRecord& Record : Records)
	{
		Collector.AddReferencedObject(Record.Object);
		// A node that undo took out of its graph is referenced only by the recorded node list.
		Record.Snapshot.AddReferencedObjects(Collector);
		for (FPinLinkRecord& Link : Record.PinLinks)
		{
			Collector.AddReferencedObject(Link.LinkedNode);
		}
	}
}

FString FTransaction::GetReferencerName() const
{
	return FString(TEXT("FTransaction ")) + Title.ToString();
}
