// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ToolMenuContext.h"
#include "UObject/Class.h"

// Gathers context objects, dropping nulls and duplicates as they are added, and finds the first
// one, in the order added, that is of a given class or derives from it.
FToolMenuContext::FToolMenuContext(UObject* InContext)
{
	AddObject(InContext);
}

void FToolMenuContext::AddObject(UObject* InObject)
{
	if (InObject)
	{
		ContextObjects.AddUnique(InObject);
	}
}

UObject* FToolMenuContext::FindByClass(UClass* InClass) const
{
	for (UObject* Object : ContextObjects)
	{
		if (Object && Object->IsA(InClass))
		{
			return Object;
		}
	}
	return nullptr;
}
