// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;
class UPackage;
class FObjectInstancingGraph;
class FProperty;

/** The package of objects that are never saved ("/Engine/Transient"); rooted for the life of the process. */
COREUOBJECT_API UPackage* GetTransientPackage();
/** The transient package as a UObject (usable where UPackage is incomplete, e.g. default arguments). */
COREUOBJECT_API UObject* GetTransientPackageAsObject();

/**
 * What the object system passes to a constructor. Valid only while the object is being constructed;
 * FObjectInitializer::Get() returns the current one.
 */
class COREUOBJECT_API FObjectInitializer
{
public:
	FObjectInitializer();
	FObjectInitializer(UObject* InObj, UObject* InObjectArchetype, bool bInCopyTransientsFromClassDefaults);

	/** The object being constructed. */
	UObject* GetObj() const
	{
		return Obj;
	}
	/** Its class. */
	UClass* GetClass() const;
	/** The object whose property values are copied into the new one after construction (may be null). */
	UObject* GetArchetype() const
	{
		return ObjectArchetype;
	}

	/** The initializer of the innermost construction in progress (check()s when there is none). */
	static FObjectInitializer& Get();

private:
	UObject* Obj = nullptr;
	UObject* ObjectArchetype = nullptr;
	bool bCopyTransientsFromClassDefaults = false;
};

/** Everything StaticConstructObject_Internal needs to make an object. */
struct COREUOBJECT_API FStaticConstructObjectParameters
{
	explicit FStaticConstructObjectParameters(const UClass* InClass);

	const UClass* Class;
	UObject* Outer;
	/** NAME_None makes a unique "<Class>_<N>" name. */
	FName Name;
	EObjectFlags SetFlags = RF_NoFlags;
	/** Its reflected property values are copied into the new object after the constructor ran. */
	UObject* Template = nullptr;
	bool bCopyTransientsFromClassDefaults = false;
	bool bAssumeTemplateIsArchetype = false;
	FObjectInstancingGraph* InstanceGraph = nullptr;
	UPackage* ExternalPackage = nullptr;
};

/**
 * Makes an object: allocates it, runs the class's constructor with an FObjectInitializer, copies the
 * template's reflected values (transient ones too only with bCopyTransientsFromClassDefaults), then
 * calls PostInitProperties. check()s on an abstract class, a missing outer (except for packages) or a
 * name already used in the outer.
 */
COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

template <class T>
T* NewObject(UObject* Outer, const UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr, bool bCopyTransientsFromClassDefaults = false, FObjectInstancingGraph* InInstanceGraph = nullptr, UPackage* ExternalPackage = nullptr)
{
	check(Class);
	FStaticConstructObjectParameters Params(Class);
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	Params.Template = Template;
	Params.bCopyTransientsFromClassDefaults = bCopyTransientsFromClassDefaults;
	Params.InstanceGraph = InInstanceGraph;
	Params.ExternalPackage = ExternalPackage;
	return (T*)StaticConstructObject_Internal(Params);
}

template <class T>
T* NewObject(UObject* Outer = GetTransientPackageAsObject())
{
	return NewObject<T>(Outer, T::StaticClass());
}

template <class T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr, bool bCopyTransientsFromClassDefaults = false, FObjectInstancingGraph* InInstanceGraph = nullptr)
{
	return NewObject<T>(Outer, T::StaticClass(), Name, Flags, Template, bCopyTransientsFromClassDefaults, InInstanceGraph);
}

/** A new object of the same class as SourceObject with its reflected values copied (then PostDuplicate). */
COREUOBJECT_API UObject* StaticDuplicateObject(const UObject* SourceObject, UObject* DestOuter, const FName DestName = NAME_None, EObjectFlags FlagMask = RF_AllFlags, UClass* DestClass = nullptr);

template <class T>
T* DuplicateObject(const T* SourceObject, UObject* Outer, const FName Name = NAME_None)
{
	return SourceObject ? (T*)StaticDuplicateObject(SourceObject, Outer, Name) : nullptr;
}

/** A name not yet used in Parent: "<BaseName or class name>_<N>" with a per-class counter. */
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Parent, const UClass* Class, FName InBaseName = NAME_None);

/**
 * Finds an object. With InOuter set, Name is a name (or a dotted sub-path) inside it; with a null outer,
 * Name is a full path ("/Script/Engine.EdGraph", "/Game/Pkg.Asset:Graph.Node"). Null if none (never
 * check()s). Class filters by class (any, or exactly with ExactClass).
 */
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass = false);
/** Finds the object called InName directly inside InOuter. */
COREUOBJECT_API UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass = false);

template <class T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	return (T*)StaticFindObject(T::StaticClass(), Outer, Name, ExactClass);
}

template <class T>
T* FindObjectChecked(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	T* Result = FindObject<T>(Outer, Name, ExactClass);
	check(Result);
	return Result;
}

enum class EFindFirstObjectOptions : uint32
{
	None = 0,
	ExactClass = 1 << 1,
	NativeFirst = 1 << 2,
	EnsureIfAmbiguous = 1 << 3,
};

/** Finds the first live object called Name (a short name or a full path) anywhere, in creation order. */
COREUOBJECT_API UObject* StaticFindFirstObject(UClass* Class, const TCHAR* Name, EFindFirstObjectOptions Options = EFindFirstObjectOptions::None);

template <class T>
T* FindFirstObject(const TCHAR* Name, EFindFirstObjectOptions Options = EFindFirstObjectOptions::None)
{
	return (T*)StaticFindFirstObject(T::StaticClass(), Name, Options);
}

/**
 * The registered class at a script path ("/Script/Module.Class"), if it derives from BaseClass (null:
 * any). Null when it is not registered. Only native classes exist in the host, so nothing is loaded.
 */
COREUOBJECT_API UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = 0, void* Sandbox = nullptr);
COREUOBJECT_API UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = 0, void* Sandbox = nullptr);

template <class T>
UClass* LoadClass(UObject* Outer, const TCHAR* Name)
{
	return StaticLoadClass(T::StaticClass(), Outer, Name);
}

template <class T>
T* LoadObject(UObject* Outer, const TCHAR* Name)
{
	return (T*)StaticLoadObject(T::StaticClass(), Outer, Name);
}

/** The class default object of T. */
template <class T>
const T* GetDefault()
{
	return (const T*)T::StaticClass()->GetDefaultObject();
}

template <class T>
T* GetMutableDefault()
{
	return (T*)T::StaticClass()->GetDefaultObject();
}

/**
 * Destroys every object that cannot be reached. Roots are: rooted objects (AddToRoot), class default
 * objects, objects with any of KeepFlags (the editor passes RF_Standalone), and what FGCObject
 * referencers report. From the roots the collector follows each object's outer and class, its
 * reflected object references (pointers, TObjectPtr, TSubclassOf, arrays and structs of them) and
 * what its class's AddReferencedObjects reports. Unreachable objects get BeginDestroy, then
 * FinishDestroy, then their destructor; weak pointers to them resolve to null afterwards. Objects
 * marked as garbage are collected even when referenced, unless rooted; references to them held in
 * reflected properties of surviving objects are cleared.
 */
COREUOBJECT_API void CollectGarbage(EObjectFlags KeepFlags = RF_NoFlags, bool bPerformFullPurge = true);

/** True while CollectGarbage runs (objects must not be created then). */
COREUOBJECT_API bool IsGarbageCollecting();

/** Reports object references to the garbage collector (and to other reference walkers). */
class COREUOBJECT_API FReferenceCollector
{
public:
	virtual ~FReferenceCollector() = default;

	/** Reports one reference; a collector may null it (references to garbage). */
	virtual void HandleObjectReference(UObject*& InObject, const UObject* InReferencingObject, const FProperty* InReferencingProperty) = 0;

	// A collector may only clear a reference, never redirect it; the reference is handed over as a
	// UObject* of its own and cleared in place afterwards, so no pointer is read through another type.
	template <class T>
	void AddReferencedObject(T*& Object, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		UObject* Reference = Object;
		HandleObjectReference(Reference, ReferencingObject, ReferencingProperty);
		if (Reference != Object)
		{
			check(Reference == nullptr);
			Object = nullptr;
		}
	}

	template <class T>
	void AddReferencedObject(const T*& Object, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		UObject* Reference = const_cast<T*>(Object);
		HandleObjectReference(Reference, ReferencingObject, ReferencingProperty);
		if (Reference != Object)
		{
			check(Reference == nullptr);
			Object = nullptr;
		}
	}

	/** TObjectPtr<T> and TSubclassOf<T> hold a single pointer, reported through it. */
	template <class PtrType>
	auto AddReferencedObject(PtrType& Ptr, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr) -> decltype(Ptr.GetReferenceForCollector(), Ptr.ClearReferenceForCollector(), void())
	{
		UObject* const Held = Ptr.GetReferenceForCollector();
		UObject* Reference = Held;
		HandleObjectReference(Reference, ReferencingObject, ReferencingProperty);
		if (Reference != Held)
		{
			check(Reference == nullptr);
			Ptr.ClearReferenceForCollector();
		}
	}

	template <class ElementType>
	void AddReferencedObjects(TArray<ElementType>& ObjectArray, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		for (ElementType& Element : ObjectArray)
		{
			AddReferencedObject(Element, ReferencingObject, ReferencingProperty);
		}
	}

	/** Reports every object reference inside a value of Property held outside any object (e.g. an undo snapshot). */
	void AddPropertyReferences(const FProperty* Property, void* PropertyValue, const UObject* ReferencingObject = nullptr);
};
