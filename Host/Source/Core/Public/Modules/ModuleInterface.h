// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"

/** What every module implements. The module manager calls the hooks on the main thread. */
class IModuleInterface
{
public:
	virtual ~IModuleInterface()
	{
	}

	/** Called once, right after the module object is created. */
	virtual void StartupModule()
	{
	}
	/** Called before unloading (the library may still hold the callbacks it registered). */
	virtual void PreUnloadCallback()
	{
	}
	virtual void PostLoadCallback()
	{
	}
	/** Called once, before the module object is deleted and its library unloaded. */
	virtual void ShutdownModule()
	{
	}
	virtual bool SupportsDynamicReloading()
	{
		return true;
	}
	virtual bool SupportsAutomaticShutdown()
	{
		return true;
	}
	virtual bool IsGameModule() const
	{
		return false;
	}
};
