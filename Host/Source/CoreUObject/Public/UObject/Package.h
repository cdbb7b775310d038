// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Class.h"

/** The outermost object of every object tree: an asset file ("/Game/...") or a script package ("/Script/<Module>"). */
class COREUOBJECT_API UPackage : public UObject
{
	DECLARE_CLASS_INTRINSIC(UPackage, UObject, CLASS_None, "/Script/CoreUObject")
public:
	UPackage(const FObjectInitializer& ObjectInitializer);

	/** Marks the package as changed since it was loaded or saved (never the transient package). */
	void SetDirtyFlag(bool bIsDirty);
	bool IsDirty() const
	{
		return bDirty;
	}

	/** Broadcast when a package's dirty flag changes to true (the editor program shows it). */
	static TMulticastDelegate<void(UPackage*)> PackageMarkedDirtyEvent;

private:
	bool bDirty = false;
};

/** The package at PackageName ("/Game/Graphs/MyGraph"), made if it does not exist yet. */
COREUOBJECT_API UPackage* CreatePackage(const TCHAR* PackageName);
/** The package at PackageName, or null. */
COREUOBJECT_API UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName);
