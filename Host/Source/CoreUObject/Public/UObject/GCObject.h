// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectGlobals.h"

/**
 * A non-object that keeps objects alive: while it exists, the garbage collector asks it for its
 * references at the start of every collection. Registers itself on construction, unregisters on
 * destruction.
 */
class COREUOBJECT_API FGCObject
{
public:
	FGCObject();
	FGCObject(const FGCObject& Other);
	virtual ~FGCObject();

	FGCObject& operator=(const FGCObject&)
	{
		return *this;
	}

	/** Called by CollectGarbage at the start of each collection: report every object this holds. */
	virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;

	/** Called by diagnostics to name this referencer. */
	virtual FString GetReferencerName() const = 0;
};
