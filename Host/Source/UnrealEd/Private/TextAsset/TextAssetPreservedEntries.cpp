// Copyright 2026 Scrivlet. All Rights Reserved.

#include "TextAsset/TextAssetPreservedEntries.h"

#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"

namespace TextAssetPreservedEntriesPrivate
{
	struct FRecord
	{
		/** Tells a live object from a new one that reuses a destroyed object's address. */
		TWeakObjectPtr<const UObject> Object;
		FTextAssetPreservedEntries Entries;
	};

	TMap<const UObject*, FRecord>& Records()
	{
		static TMap<const UObject*, FRecord> Map;
		return Map;
	}

	/** Forgets the records of destroyed objects once the table has doubled since the last sweep. */
	void SweepDestroyed()
	{
		static int32 SweepAt = 64;
		TMap<const UObject*, FRecord>& Map = Records();
		if (Map.Num() < SweepAt)
		{
			return;
		}
		TArray<const UObject*> Destroyed;
		for (const auto& Pair : Map)
		{
			if (Pair.Value.Object.Get() != Pair.Key)
			{
				Destroyed.Add(Pair.Key);
			}
		}
		for (const UObject* Object : Destroyed)
		{
			Map.Remove(Object);
		}
		SweepAt = FMath::Max(64, Map.Num() * 2);
	}
} // namespace TextAssetPreservedEntriesPrivate

void FTextAssetPreservedEntries::Set(const UObject* Object, FTextAssetPreservedEntries&& Entries)
{
	using namespace TextAssetPreservedEntriesPrivate;
	check(Object);
	if (Entries.IsEmpty())
	{
		Records().Remove(Object);
		return;
	}
	SweepDestroyed();
	FRecord Record;
	Record.Object = Object;
	Record.Entries = MoveTemp(Entries);
	Records().Add(Object, MoveTemp(Record));
}

const FTextAssetPreservedEntries* FTextAssetPreservedEntries::Find(const UObject* Object)
{
	using namespace TextAssetPreservedEntriesPrivate;
	FRecord* Record = Records().Find(Object);
	if (!Record)
	{
		return nullptr;
	}
	if (Record->Object.Get() != Object)
	{
		Records().Remove(Object);
		return nullptr;
	}
	return &Record->Entries;
}

void FTextAssetPreservedEntries::Remove(const UObject* Object)
{
	TextAssetPreservedEntriesPrivate::Records().Remove(Object);
}
