// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

/** Creates a module object; the caller owns and deletes it. */
typedef IModuleInterface* (*FInitializeModuleFunctionPtr)();

/**
 * A module's static registration: one lives in every module library, made by IMPLEMENT_MODULE,
 * and announces the module while the library is loaded.
 */
class CORE_API FModuleInitializerEntry
{
public:
	FModuleInitializerEntry(const TCHAR* InName, FInitializeModuleFunctionPtr InFunction, const TCHAR* InName2);
	~FModuleInitializerEntry();

	static FInitializeModuleFunctionPtr FindModule(const TCHAR* Name);

protected:
	FInitializeModuleFunctionPtr Function;
	const TCHAR* Name;
	const TCHAR* Name2;
	FModuleInitializerEntry* Next;
	FModuleInitializerEntry* Prev;
};

/** A module with nothing to do at start-up or shut-down. */
class FDefaultModuleImpl : public IModuleInterface
{
};

/** Result of a load, for callers that want to know why nothing was loaded. */
enum class EModuleLoadResult
{
	Success,
	FileNotFound,
	FileIncompatible,
	CouldNotBeLoadedByOS,
	FailedToInitialize,
};

/**
 * Loads, starts, shuts down and unloads modules. A module is found first among the libraries
 * already loaded (their registration entries), then as a plug-in library named
 * "UnrealEditor-<Name>.so" in the binaries directories. Unloading a plug-in module unloads its
 * library for real.
 */
class CORE_API FModuleManager
{
public:
	static FModuleManager& Get();

	void AddBinariesDirectory(const TCHAR* InDirectory, bool bIsGameDirectory);

	IModuleInterface* LoadModule(const FName InModuleName);
	IModuleInterface* LoadModuleWithFailureReason(const FName InModuleName, EModuleLoadResult& OutFailureReason);
	IModuleInterface& LoadModuleChecked(const FName InModuleName);
	template <typename TModuleInterface>
	static TModuleInterface& LoadModuleChecked(const FName InModuleName)
	{
		return static_cast<TModuleInterface&>(Get().LoadModuleChecked(InModuleName));
	}
	template <typename TModuleInterface>
	static TModuleInterface* LoadModulePtr(const FName InModuleName)
	{
		return static_cast<TModuleInterface*>(Get().LoadModule(InModuleName));
	}
	template <typename TModuleInterface>
	static TModuleInterface& GetModuleChecked(const FName InModuleName)
	{
		IModuleInterface* Module = Get().GetModule(InModuleName);
		check(Module);
		return static_cast<TModuleInterface&>(*Module);
	}
	template <typename TModuleInterface>
	static TModuleInterface* GetModulePtr(const FName InModuleName)
	{
		return static_cast<TModuleInterface*>(Get().GetModule(InModuleName));
	}

	IModuleInterface* GetModule(const FName InModuleName);
	bool IsModuleLoaded(const FName InModuleName) const;
	/** Shuts the module down, deletes it and unloads its library; false if it was not loaded. */
	bool UnloadModule(const FName InModuleName, bool bIsShutdown = false);
	/** Unloads every loaded module, last loaded first. */
	void UnloadModulesAtShutdown();
#if WITH_HOST_EXTENSIONS
	/** The names of the loaded modules, in load order. */
	void FindModules(TArray<FName>& OutModules) const;
#endif
	/** Where a plug-in module's library was loaded from; empty for modules linked into the program. */
	FString GetModuleFilename(const FName InModuleName) const;

private:
	FModuleManager() = default;

	struct FModuleInfo
	{
		FName Name;
		IModuleInterface* Module = nullptr;
		void* LibraryHandle = nullptr;
		FString Filename;
	};

	const FModuleInfo* FindInfo(const FName InModuleName) const;

	TArray<FString> BinariesDirectories;
	TArray<FModuleInfo> Modules;
};

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	static IModuleInterface* InitializeModule_##ModuleName() \
	{ \
		return new ModuleImplClass(); \
	} \
	static FModuleInitializerEntry ModuleName##_InitializerEntry(TEXT(#ModuleName), InitializeModule_##ModuleName, TEXT(#ModuleName)); \
	extern "C" DLLEXPORT void IMPLEMENT_MODULE_##ModuleName() \
	{ \
	} \
	extern "C" DLLEXPORT void ThisIsAnUnrealEngineModule() \
	{ \
	}
