// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Templates/Casts.h"

class UClass;

/**
 * The objects an editor attaches to a menu when it generates it (a graph editor's node context,
 * the Blueprint editor's toolbar context...). Dynamic sections and entries read them at build time.
 */
struct TOOLMENUS_API FToolMenuContext
{
	/** An empty context. */
	FToolMenuContext() = default;

	/** A context holding one object. */
	FToolMenuContext(UObject* InContext);

	/** Adds an object (null is ignored). */
	void AddObject(UObject* InObject);

	/** The first object that is of class InClass or a subclass, or null. */
	UObject* FindByClass(UClass* InClass) const;

	/** The first object of type TContextType, or null. */
	template<typename TContextType>
	TContextType* FindContext() const
	{
		return Cast<TContextType>(FindByClass(TContextType::StaticClass()));
	}

	/** Whether the context holds any object. */
	bool IsEmpty() const
	{
		return ContextObjects.IsEmpty();
	}

#if WITH_HOST_EXTENSIONS
	/** Host: the objects in the order they were added. */
	const TArray<UObject*>& GetContextObjects() const
	{
		return ContextObjects;
	}
#endif

private:
	TArray<UObject*> ContextObjects;
};
