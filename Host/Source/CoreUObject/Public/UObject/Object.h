// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectBaseUtility.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/ObjectPtr.h"

class FProperty;
class FReferenceCollector;
struct FPropertyChangedEvent;

/** The base of every reflected object class. */
class COREUOBJECT_API UObject : public UObjectBaseUtility
{
public:
	typedef UObject ThisClass;
	typedef UObject Super;

	/** The reflected class of UObject ("/Script/CoreUObject.Object"). */
	static UClass* StaticClass();
	static constexpr EClassFlags StaticClassFlags = CLASS_None;
	static const TCHAR* StaticPackage()
	{
		return TEXT("/Script/CoreUObject");
	}

	UObject();
	UObject(const FObjectInitializer& ObjectInitializer);
	virtual ~UObject() override;

	/** Made by NewObject through this hook; the header tool writes one for each class. */
	static void __DefaultConstructor(const FObjectInitializer& X);

	/**
	 * Called by code that is about to change this object (before the change). Inside an open
	 * transaction (GUndo set and not applying undo) it records the object's state into the transaction
	 * and returns true; the object must then be RF_Transactional (check()). Marks the package dirty
	 * when bAlwaysMarkDirty.
	 */
	virtual bool Modify(bool bAlwaysMarkDirty = true);

	/** Called by the object system right after the constructor and the template copy of a new object. */
	virtual void PostInitProperties();

	/** Called by a loader after it set the object's saved properties. */
	virtual void PostLoad();

	/** Called by the garbage collector before an unreachable object is destroyed (before any destructor runs). */
	virtual void BeginDestroy();

	/** Called by the garbage collector after BeginDestroy of all unreachable objects, just before the destructor. */
	virtual void FinishDestroy();

	/** Called by editors (details panel, undo of property edits) before they change PropertyAboutToChange (null: unknown). */
	virtual void PreEditChange(FProperty* PropertyAboutToChange);

	/** Called by editors after they changed a property of this object. */
	virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent);

	/** Called by the details panel to ask whether InProperty may be edited now (EditCondition is evaluated by the panel first). */
	virtual bool CanEditChange(const FProperty* InProperty) const;

	/** Called by the transaction buffer before it restores this object's recorded state. */
	virtual void PreEditUndo();

	/** Called by the transaction buffer after it restored this object's recorded state (undo and redo). */
	virtual void PostEditUndo();

	/** Called by a text importer (paste, asset load) after the object's properties were imported. */
	virtual void PostEditImport();

	/** Called by DuplicateObject on the new copy after its properties were copied. */
	virtual void PostDuplicate(bool bDuplicateForPIE);

	/** Called after Rename moved or renamed the object. */
	virtual void PostRename(UObject* OldOuter, const FName OldName);

	/**
	 * Renames the object and/or moves it to NewOuter (null: keep the outer). NewName null makes a
	 * unique name. Returns false if the name is taken in the target outer (REN_Test only asks).
	 */
	virtual bool Rename(const TCHAR* NewName = nullptr, UObject* NewOuter = nullptr, ERenameFlags Flags = REN_None);

	/**
	 * Reports references the reflected properties do not show. The header tool registers a class's own
	 * static AddReferencedObjects when the class declares one; the collector calls the most derived one.
	 */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);
};

/** True if Test is non-null, not garbage and not being destroyed. */
COREUOBJECT_API bool IsValid(const UObject* Test);

// Engine headers see TObjectPtr and the casts through Object.h.
#include "Templates/Casts.h"
