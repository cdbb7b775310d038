// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Editor/Transactor.h"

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
			Record.Snapshot.Restore(Record.Object);
			Record.Snapshot = MoveTemp(Current);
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
	}
}

FString FTransaction::GetReferencerName() const
{
	return FString(TEXT("FTransaction ")) + Title.ToString();
}
