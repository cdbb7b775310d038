// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/**
 * Who registered a menu extension: a name or an address. Everything added while an owner is the
 * current one carries it, and UToolMenus::UnregisterOwner removes all of it in one call.
 */
struct TOOLMENUS_API FToolMenuOwner
{
	/** No owner. */
	FToolMenuOwner()
		: Pointer(nullptr)
		, Name(NAME_None)
	{
	}

	/** An owner identified by an address. */
	FToolMenuOwner(void* InPointer)
		: Pointer(InPointer)
		, Name(NAME_None)
	{
	}

	/** An owner identified by a name. */
	FToolMenuOwner(const WIDECHAR* InName)
		: Pointer(nullptr)
		, Name(InName)
	{
	}

	/** An owner identified by a name. */
	FToolMenuOwner(const ANSICHAR* InName);

	/** An owner identified by a name. */
	FToolMenuOwner(const FName InName)
		: Pointer(nullptr)
		, Name(InName)
	{
	}

	/** Whether this names an owner at all. */
	bool IsSet() const
	{
		return Pointer != nullptr || !Name.IsNone();
	}

	/** The owner's name, or NAME_None for an owner given by address. */
	FName TryGetName() const
	{
		return Name;
	}

	bool operator==(const FToolMenuOwner& Other) const
	{
		return Pointer == Other.Pointer && Name == Other.Name;
	}

	bool operator!=(const FToolMenuOwner& Other) const
	{
		return !(*this == Other);
	}

private:
	void* Pointer;
	FName Name;
};
