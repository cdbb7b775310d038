// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include <unordered_map>
#include <vector>

class UClass;
class UPackage;
class FGCObject;

/** One slot of the global object array. Slots are never reused, so creation order is index order. */
struct FObjectItem
{
	UObject* Object = nullptr;
	int32 SerialNumber = 0;
	bool bRooted = false;
	bool bGarbage = false;
	/** Where the object sits in its outer's list of inners, so leaving it costs no search. */
	int32 InnerSlot = -1;
};

/**
 * The objects whose outer is one object, in the order they joined it. A leaving object leaves a
 * hole, and the holes are squeezed out once they are the majority, so leaving is constant time
 * on average and destroying every inner of an outer stays linear.
 */
struct FInnerList
{
	std::vector<UObject*> Objects;
	size_t NumHoles = 0;
};

/**
 * The global object array, the name hash and the outer lists. Heap-allocated once and never freed, so
 * nothing depends on the order in which libraries tear down their statics at process exit.
 */
class FUObjectArray
{
public:
	static FUObjectArray& Get();

	std::vector<FObjectItem> Items;
	/**
	 * Slots whose object was destroyed, for the next objects made, as the engine's object array
	 * reuses its slots: the array follows the objects alive, not every object ever made. A slot keeps
	 * its serial number, which its object's destruction raised, so weak pointers to the old object
	 * stay null.
	 */
	std::vector<int32> FreeSlots;

	struct FNameKey
	{
		const UObject* Outer;
		uint32 Name;
		bool operator==(const FNameKey& Other) const
		{
			return Outer == Other.Outer && Name == Other.Name;
		}
	};
	struct FNameKeyHash
	{
		size_t operator()(const FNameKey& Key) const
		{
			return std::hash<const void*>()(Key.Outer) ^ (size_t(Key.Name) * 0x9E3779B97F4A7C15ull);
		}
	};
	std::unordered_map<FNameKey, UObject*, FNameKeyHash> NameHash;
	std::unordered_map<const UObject*, FInnerList> Inners;
	std::vector<FGCObject*> Referencers;
	int32 NumLiveObjects = 0;

	FObjectItem* ItemOf(const UObjectBase* Object);
	/** Outer and name are passed in: the object may be only partly constructed (or destroyed). */
	void AddToHash(UObjectBase* Object, const UObject* Outer, FName Name);
	void RemoveFromHash(UObjectBase* Object, const UObject* Outer, FName Name);
	void AddToHash(UObject* Object);
	void RemoveFromHash(UObject* Object);
	UObject* FindInOuter(const UObject* Outer, FName Name) const;
};

/** The construction in progress (set by the object system, read by UObjectBase's constructor). */
struct FPendingConstruction
{
	void* Memory = nullptr;
	UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags Flags = RF_NoFlags;
	bool bRegisterName = true;
};

/** Internals shared by the object system's source files. */
class FObjectSystemInternals
{
public:
	/** Allocates and constructs an object of the given C++ size through Constructor. */
	static UObject* Construct(UClass* Class, int32 Size, int32 Alignment, void (*Constructor)(const FObjectInitializer&), UObject* Outer, FName Name, EObjectFlags Flags, bool bRegisterName, UObject* Template, bool bCopyTransients);

	/** BeginDestroy, FinishDestroy, destructor and free, for one object. */
	static void DestroyObject(UObject* Object);

	/** Calls the destructor and frees the memory (after BeginDestroy/FinishDestroy). */
	static void FreeObject(UObject* Object);

	static void FixBootstrapObject(UObject* Object, UClass* Class, UObject* Outer);

	static void SetFlagsInternal(UObjectBase* Object, EObjectFlags Flags)
	{
		Object->ObjectFlags = Flags;
	}
	static void SetNameInternal(UObjectBase* Object, FName Name)
	{
		Object->NamePrivate = Name;
	}
	static void SetOuterInternal(UObjectBase* Object, UObject* Outer)
	{
		Object->OuterPrivate = Outer;
	}
	static int32 GetIndex(const UObjectBase* Object)
	{
		return Object->InternalIndex;
	}

	/** Copies the reflected values of Source into Dest (same class or a base of it). */
	static void CopyProperties(UObject* Dest, const UObject* Source, bool bCopyTransients);

	/** Builds the object system's own classes on first use. */
	static void InitIntrinsicClasses();

	/** True once process exit has begun (registrations are then left alone). */
	static bool IsExiting();
	static void MarkExiting();
};
