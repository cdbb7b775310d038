// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Delegates/DelegateWeakObjectHook.h"
#include "Modules/ModuleManager.h"
#include "UObject/WeakObjectPtr.h"

namespace
{
	FDelegateWeakObjectHook::FIsAlive MakeObjectIsAlive(const void* Object)
	{
		FWeakObjectPtr Weak((const UObject*)Object);
		return [Weak]()
		{
			return Weak.IsValid();
		};
	}

	void InstallDelegateHook()
	{
		FDelegateWeakObjectHook::MakeIsAlive = &MakeObjectIsAlive;
	}

	/** Installed as soon as the library is loaded, so object-bound delegates work before any module start-up. */
	struct FInstallDelegateHookAtLoad
	{
		FInstallDelegateHookAtLoad()
		{
			InstallDelegateHook();
		}
	} GInstallDelegateHookAtLoad;
}

/** The object system's module: lets delegates bound to objects see whether their object still lives. */
class FCoreUObjectModule : public IModuleInterface
{
public:
	/** Called by the module manager when CoreUObject is loaded. */
	virtual void StartupModule() override
	{
		InstallDelegateHook();
	}
};

IMPLEMENT_MODULE(FCoreUObjectModule, CoreUObject);
