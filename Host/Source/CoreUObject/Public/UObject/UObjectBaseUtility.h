// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectBase.h"

class UPackage;

/** Options of GetFullName. */
enum class EObjectFullNameFlags
{
	None = 0,
	/** Writes the class as its full path ("/Script/Module.Class") instead of its short name. */
	IncludeClassPackage = 1,
};

/** Names, paths, flags and class tests shared by every object. */
class COREUOBJECT_API UObjectBaseUtility : public UObjectBase
{
public:
	/** The object's name as a string. */
	FString GetName() const;

	/**
	 * The object's path from its package: "/Pkg.Outer:Inner.Leaf". A ':' separates the first object
	 * below an asset (an object whose outer is not a package but whose outer's outer is) as in the engine.
	 */
	FString GetPathName(const UObject* StopOuter = nullptr) const;

	/** "<ClassName> <PathName>". */
	FString GetFullName(const UObject* StopOuter = nullptr, EObjectFullNameFlags Flags = EObjectFullNameFlags::None) const;

	/** The package this object lives in (itself for a package). */
	UPackage* GetOutermost() const;

	/** Same as GetOutermost. */
	UPackage* GetPackage() const;

	/** The top-most outer that is not a package; null when called on a package. */
	UObject* GetOutermostObject() const;

	/** True if Outer is somewhere in this object's outer chain. */
	bool IsIn(const UObject* SomeOuter) const;

	/** The nearest outer of class T, or null. */
	template <class T>
	T* GetTypedOuter() const
	{
		return (T*)GetTypedOuter(T::StaticClass());
	}
	UObject* GetTypedOuter(UClass* Target) const;

	/** True if the object's class is SomeBase or derives from it. */
	bool IsA(const UClass* SomeBase) const;

	template <class T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}

	bool HasAnyFlags(EObjectFlags FlagsToCheck) const
	{
		return (GetFlags() & FlagsToCheck) != 0;
	}
	bool HasAllFlags(EObjectFlags FlagsToCheck) const
	{
		return (GetFlags() & FlagsToCheck) == FlagsToCheck;
	}
	void SetFlags(EObjectFlags NewFlags);
	void ClearFlags(EObjectFlags FlagsToClear);

	/** Keeps the object alive through garbage collection until RemoveFromRoot. */
	void AddToRoot();
	void RemoveFromRoot();
	bool IsRooted() const;

	/** Marks the object as garbage: IsValid() turns false and the next collection destroys it unless it is rooted. */
	void MarkAsGarbage();
	void ClearGarbage();
	bool IsGarbage() const;

	/** True for the class default object and other archetypes. */
	bool IsTemplate(EObjectFlags TemplateTypes = RF_ArchetypeObject | RF_ClassDefaultObject) const;

	/** Marks the package that holds this object as needing a save; transient objects and the transient package never do. */
	bool MarkPackageDirty() const;
};
