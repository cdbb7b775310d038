// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#if !WITH_HOST_EXTENSIONS
#error "A header of the host's own: the engine has no such header, so the plug-in must not include it."
#endif

#include "CoreMinimal.h"

class UObject;
class UClass;
class FProperty;
class FReferenceCollector;

/**
 * The reflected state of one object: an exact copy of every property value of its class (including
 * transient ones, excluding CPF_NonTransactional ones), as the undo buffer records it. Host only.
 */
class COREUOBJECT_API FObjectSnapshot
{
public:
	FObjectSnapshot();
	FObjectSnapshot(const FObjectSnapshot& Other);
	FObjectSnapshot(FObjectSnapshot&& Other);
	FObjectSnapshot& operator=(const FObjectSnapshot& Other);
	FObjectSnapshot& operator=(FObjectSnapshot&& Other);
	~FObjectSnapshot();

	/** Copies every recorded property of Object. */
	static FObjectSnapshot Capture(const UObject* Object);

	/** True if Capture was called. */
	bool IsValid() const;

	/** The class of the captured object. */
	UClass* GetClass() const;

	/** Writes the recorded values back into Object, which must be of the captured class. */
	void Restore(UObject* Object) const;

	/** True if Object's current values equal the recorded ones. */
	bool Matches(const UObject* Object) const;

	/** True if both hold the same class and values. */
	bool Equals(const FObjectSnapshot& Other) const;

	/** Names of the properties whose value in Object differs from the recorded one, in iteration order. */
	TArray<FName> GetDifferingProperties(const UObject* Object) const;

	/** Reports the objects the recorded values reference, so they stay alive while the snapshot does. */
	void AddReferencedObjects(FReferenceCollector& Collector);

private:
	struct FImpl;
	FImpl* Impl;
};
