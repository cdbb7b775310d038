// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

class UClass;
class UObject;
class FObjectInitializer;

/**
 * The lowest layer of every object: its class, name, outer, flags and its slot in the global object
 * array. Objects are only ever made by the object system (NewObject and friends); the constructor
 * takes these values from the construction in progress and check()s when there is none, so an object
 * on the stack or made with plain new is refused.
 */
class COREUOBJECT_API UObjectBase
{
public:
	UObjectBase();
	virtual ~UObjectBase();

	UObjectBase(const UObjectBase&) = delete;
	UObjectBase& operator=(const UObjectBase&) = delete;

	/** The object's class. */
	UClass* GetClass() const
	{
		return ClassPrivate;
	}

	/** The object this one lives in (null only for packages). */
	UObject* GetOuter() const
	{
		return OuterPrivate;
	}

	/** The object's name inside its outer. */
	FName GetFName() const
	{
		return NamePrivate;
	}

	/** The object's slot in the global object array; stable for its lifetime. */
	uint32 GetUniqueID() const
	{
		return (uint32)InternalIndex;
	}

	/** The object's flags. */
	EObjectFlags GetFlags() const
	{
		return ObjectFlags;
	}

	/** True if this points at a live object of the object system. */
	bool IsValidLowLevel() const;

private:
	friend class FUObjectArray;
	friend class FObjectSystemInternals;

	EObjectFlags ObjectFlags;
	int32 InternalIndex;
	UClass* ClassPrivate;
	FName NamePrivate;
	UObject* OuterPrivate;
};
