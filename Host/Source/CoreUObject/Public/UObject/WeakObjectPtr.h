// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

class UObject;

/**
 * A weak reference to an object: its slot in the global object array plus the slot's serial number.
 * When the object is destroyed the slot's serial changes, so Get() returns null from then on, even if
 * a new object reuses the slot.
 */
struct COREUOBJECT_API FWeakObjectPtr
{
	FWeakObjectPtr() = default;
	FWeakObjectPtr(TYPE_OF_NULLPTR)
	{
	}
	FWeakObjectPtr(const UObject* Object)
	{
		operator=(Object);
	}

	FWeakObjectPtr& operator=(const UObject* Object);

	/** The object, or null when it was never set, reset or destroyed (or is garbage unless bEvenIfPendingKill). */
	UObject* Get(bool bEvenIfPendingKill = false) const;
	/** True if Get() would return an object. */
	bool IsValid(bool bEvenIfPendingKill = false, bool bThreadsafeTest = false) const;
	/** True if the pointer was set to an object that no longer lives. */
	bool IsStale(bool bIncludingIfPendingKill = true, bool bThreadsafeTest = false) const;
	/** True if it was ever set to an object (until Reset). */
	bool IsExplicitlyNull() const
	{
		return ObjectIndex == -1;
	}
	void Reset()
	{
		ObjectIndex = -1;
		ObjectSerialNumber = 0;
	}

	bool operator==(const FWeakObjectPtr& Other) const
	{
		return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
	}
	bool operator!=(const FWeakObjectPtr& Other) const
	{
		return !(*this == Other);
	}

	friend uint32 GetTypeHash(const FWeakObjectPtr& Ptr)
	{
		return (uint32)Ptr.ObjectIndex * 2654435761u ^ (uint32)Ptr.ObjectSerialNumber;
	}

	int32 GetObjectIndex() const
	{
		return ObjectIndex;
	}
	int32 GetObjectSerialNumber() const
	{
		return ObjectSerialNumber;
	}

private:
	int32 ObjectIndex = -1;
	int32 ObjectSerialNumber = 0;
};
