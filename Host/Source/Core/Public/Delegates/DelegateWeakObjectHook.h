// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "Templates/Function.h"

/**
 * Lets delegates bound to objects of the object system (CreateUObject, CreateWeakLambda) tell
 * whether their object still lives. Core knows nothing of those objects; the object system
 * installs the hook when it starts.
 */
struct CORE_API FDelegateWeakObjectHook
{
	typedef TFunction<bool()> FIsAlive;
	typedef FIsAlive (*FMakeIsAliveFunction)(const void* Object);

	/** Installed by the object system; binding to an object without it trips a check. */
	static FMakeIsAliveFunction MakeIsAlive;
};
