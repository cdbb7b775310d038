// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Misc/ITransaction.h"
#include "UObject/GCObject.h"
#include "UObject/ObjectSnapshot.h"

class UObject;
class UEdGraphNode;

/**
 * One undo step. While it is open it is GUndo: UObject::Modify hands it each object, and it copies
 * the object's reflected property values the first time it sees the object. Applying the step swaps
 * the copies with the live values, so applying it again redoes what applying it undid. The step
 * keeps every object it recorded, and every object the copies point to, alive.
 *
 * A graph node's pins are not objects; the step records them with their node, as the engine
 * serializes a node's pins with it: the links of each of the node's pins (by pin id and the linked
 * node). Applying restores each recorded node's own ends of its links; a link change modifies the
 * nodes at both ends, so both ends are recorded and come back together.
 */
class FTransaction : public ITransaction, public FGCObject
{
public:
	UNREALED_API FTransaction(const TCHAR* InContext, const FText& InTitle, UObject* InPrimaryObject);
	UNREALED_API virtual ~FTransaction() override;

	FTransaction(const FTransaction&) = delete;
	FTransaction& operator=(const FTransaction&) = delete;

	/** Records Object's state unless this step already holds it. Called by UObject::Modify while the step is open. */
	UNREALED_API virtual void SaveObject(UObject* Object) override;

	/**
	 * Swaps every recorded object's saved state with its live state, then calls PostEditUndo on each
	 * recorded object in the order they were recorded. Called by the transaction buffer on undo,
	 * redo and cancel.
	 */
	UNREALED_API void Apply();

	/** The undo step's title, as the history shows it. */
	const FText& GetTitle() const
	{
		return Title;
	}

	/** The context string the step was opened with (may be empty). */
	const FString& GetContext() const
	{
		return Context;
	}

	/** The object the step is mainly about, or null. */
	UObject* GetPrimaryObject() const
	{
		return PrimaryObject;
	}

	/** Number of objects recorded. */
	UNREALED_API int32 GetRecordCount() const;

	/** Whether the step recorded Object. */
	UNREALED_API bool ContainsObject(const UObject* Object) const;

	UNREALED_API virtual void AddReferencedObjects(FReferenceCollector& Collector) override;
	UNREALED_API virtual FString GetReferencerName() const override;

private:
	/** One link of one pin of a recorded node, by ids, so that it survives the pins' addresses. */
	struct FPinLinkRecord
	{
		FGuid PinId;
		UEdGraphNode* LinkedNode = nullptr;
		FGuid LinkedPinId;
	};

	/** One recorded object, the copy of its reflected state and, for a graph node, its pins' links. */
	struct FObjectRecord
	{
		UObject* Object = nullptr;
		FObjectSnapshot Snapshot;
		TArray<FPinLinkRecord> PinLinks;
	};

	/** The links of every pin of Node (when Object is a graph node). */
	static void CapturePinLinks(const UObject* Object, TArray<FPinLinkRecord>& OutLinks);

	/** Sets Object's own ends of its pins' links to the recorded ones (when it is a graph node). */
	static void RestorePinLinks(UObject* Object, const TArray<FPinLinkRecord>& Links);

	FString Context;
	FText Title;
	UObject* PrimaryObject;
	TArray<FObjectRecord> Records;
	/** The recorded objects, so Modify on an object already held costs one lookup. */
	TSet<const UObject*> RecordedObjects;
};
