// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Modules/ModuleManager.h"
#include "Containers/StringConv.h"
#include "Logging/LogMacros.h"

#include <dlfcn.h>
#include <filesystem>
#include <mutex>

// Keeps the process-wide list of loaded modules and turns a module name into a running module
// object. Initializer entries link themselves into a mutex-guarded list when constructed, so
// opening a library whose static entries run makes its initializer findable by name. Loading looks
// in that list first, then opens a library from the registered directories and looks again; the
// initializer creates the module, which is recorded and then started. Unloading goes the other
// way: shut down, drop the record, delete the object, close the library. The mutex guards the
// initializer list, not the list of loaded modules.
DEFINE_LOG_CATEGORY_STATIC(LogModuleManager, Log, All);

namespace
{
	FModuleInitializerEntry*& GetFirstEntry()
	{
		// A function-local static gives entries built during static initialization, in whatever
		// order, a valid list head.
		static FModuleInitializerEntry* First = nullptr;
		return First;
	}

	std::mutex& GetEntryMutex()
	{
		// Allocated once and never freed, so entries destroyed while the process exits can still
		// lock it.
		static std::mutex* Mutex = new std::mutex();
		return *Mutex;
	}
}

FModuleInitializerEntry::FModuleInitializerEntry(const TCHAR* InName, FInitializeModuleFunctionPtr InFunction, const TCHAR* InName2)
	: Function(InFunction)
	, Name(InName)
	, Name2(InName2)
	, Next(nullptr)
	, Prev(nullptr)
{
	std::lock_guard<std::mutex> Lock(GetEntryMutex());
	FModuleInitializerEntry*& First = GetFirstEntry();
	// New entries go to the front, so when two share a name, FindModule returns the one registered
	// last.
	Next = First;
	if (First)
	{
		First->Prev = this;
	}
	First = this;
}

FModuleInitializerEntry::~FModuleInitializerEntry()
{
	std::lock_guard<std::mutex> Lock(GetEntryMutex());
	// No previous entry means this one is the head, so the head itself must move on. With C, B, A
	// in the list, removing B links C to A and A back to C.
	if (Prev)
	{
		Prev->Next = Next;
	}
	else
	{
		GetFirstEntry() = Next;
	}
	if (Next)
	{
		Next->Prev = Prev;
	}
}

FInitializeModuleFunctionPtr FModuleInitializerEntry::FindModule(const TCHAR* InName)
{
	std::lock_guard<std::mutex> Lock(GetEntryMutex());
	for (FModuleInitializerEntry* Entry = GetFirstEntry(); Entry; Entry = Entry->Next)
	{
		// Either name may match, and case is ignored.
		if (FCString::Stricmp(Entry->Name, InName) == 0 || FCString::Stricmp(Entry->Name2, InName) == 0)
		{
			return Entry->Function;
		}
	}
	return nullptr;
}

FModuleManager& FModuleManager::Get()
{
	// Never destroyed: modules may still be asked for while the process exits.
	static FModuleManager* Instance = new FModuleManager();
	return *Instance;
}

void FModuleManager::AddBinariesDirectory(const TCHAR* InDirectory, bool bIsGameDirectory)
{
	// Directories are searched in the order they were added; adding one again keeps its first
	// place.
	BinariesDirectories.AddUnique(FString(InDirectory));
}

// The pointer goes into the Modules array, so adding or removing a module invalidates it.
const FModuleManager::FModuleInfo* FModuleManager::FindInfo(const FName InModuleName) const
{
	return Modules.FindByPredicate([InModuleName](const FModuleInfo& Info)
		{
			return Info.Name == InModuleName;
		});
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName)
{
	EModuleLoadResult Ignored;
	return LoadModuleWithFailureReason(InModuleName, Ignored);
}

IModuleInterface* FModuleManager::LoadModuleWithFailureReason(const FName InModuleName, EModuleLoadResult& OutFailureReason)
{
	// Loading a loaded module returns the same object and does not run StartupModule again.
	if (const FModuleInfo* Existing = FindInfo(InModuleName))
	{
		OutFailureReason = EModuleLoadResult::Success;
		return Existing->Module;
	}

	const FString ModuleName = InModuleName.ToString();
	FModuleInfo Info;
	Info.Name = InModuleName;

	FInitializeModuleFunctionPtr Initialize = FModuleInitializerEntry::FindModule(*ModuleName);
	if (!Initialize)
	{
		// A module named Foo is looked for as UnrealEditor-Foo.so.
		const FString LibraryName = FString(TEXT("UnrealEditor-")) + ModuleName + TEXT(".so");
		for (const FString& Directory : BinariesDirectories)
		{
			const std::filesystem::path Candidate = std::filesystem::path(FStringToUtf8(Directory)) / FStringToUtf8(LibraryName);
			if (!std::filesystem::exists(Candidate))
			{
				// Only a missing file moves the search to the next directory; once a file exists,
				// any failure with it ends the load.
				continue;
			}
			// RTLD_NOW makes unresolved functions fail here instead of at their first call, and
			// RTLD_LOCAL keeps the library's symbols from resolving those of libraries loaded
			// later.
			void* Handle = dlopen(Candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
			if (!Handle)
			{
				UE_LOG(LogModuleManager, Warning, TEXT("Could not load %s: %s"), *Utf8ToFString(Candidate.string()), *Utf8ToFString(dlerror()));
				OutFailureReason = EModuleLoadResult::CouldNotBeLoadedByOS;
				return nullptr;
			}
			// The marker must come from this library itself, not from one it depends on.
			void* Marker = dlsym(Handle, "ThisIsAnUnrealEngineModule");
			Dl_info MarkerInfo;
			// Both paths are made canonical before comparing, because a symbolic link or relative
			// directory can spell the same file differently.
			if (!Marker || !dladdr(Marker, &MarkerInfo) || std::filesystem::weakly_canonical(MarkerInfo.dli_fname) != std::filesystem::weakly_canonical(Candidate))
			{
				UE_LOG(LogModuleManager, Warning, TEXT("%s is not a module library"), *Utf8ToFString(Candidate.string()));
				dlclose(Handle);
				OutFailureReason = EModuleLoadResult::FileIncompatible;
				return nullptr;
			}
			// Opening the library ran its static constructors, so an entry it registers is in the
			// list by now.
			Initialize = FModuleInitializerEntry::FindModule(*ModuleName);
			if (!Initialize)
			{
				UE_LOG(LogModuleManager, Warning, TEXT("%s does not register the module %s"), *Utf8ToFString(Candidate.string()), *ModuleName);
				dlclose(Handle);
				OutFailureReason = EModuleLoadResult::FailedToInitialize;
				return nullptr;
			}
			Info.LibraryHandle = Handle;
			Info.Filename = Utf8ToFString(Candidate.string());
			break;
		}
	}
	if (!Initialize)
	{
		OutFailureReason = EModuleLoadResult::FileNotFound;
		return nullptr;
	}

	Info.Module = Initialize();
	if (!Info.Module)
	{
		if (Info.LibraryHandle)
		{
			dlclose(Info.LibraryHandle);
		}
		OutFailureReason = EModuleLoadResult::FailedToInitialize;
		return nullptr;
	}
	// Recorded before startup, so code run by StartupModule already finds this module and does not
	// load it twice.
	Modules.Add(Info);
	Info.Module->StartupModule();
	OutFailureReason = EModuleLoadResult::Success;
	return Info.Module;
}

IModuleInterface& FModuleManager::LoadModuleChecked(const FName InModuleName)
{
	IModuleInterface* Module = LoadModule(InModuleName);
	checkf(Module, TEXT("Module %s could not be loaded"), *InModuleName.ToString());
	return *Module;
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName)
{
	const FModuleInfo* Info = FindInfo(InModuleName);
	return Info ? Info->Module : nullptr;
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
	return FindInfo(InModuleName) != nullptr;
}

bool FModuleManager::UnloadModule(const FName InModuleName, bool bIsShutdown)
{
	const int32 Index = Modules.IndexOfByPredicate([InModuleName](const FModuleInfo& Info)
		{
			return Info.Name == InModuleName;
		});
	if (Index == INDEX_NONE)
	{
		return false;
	}
	// A copy, because the module pointer, handle and filename are needed after the record is
	// removed.
	const FModuleInfo Info = Modules[Index];
	Info.Module->PreUnloadCallback();
	Info.Module->ShutdownModule();
	// Drop the record before the library goes, so nothing can reach the module while it unloads.
	Modules.RemoveAt(Index);
	// The module's destructor may be code inside the library, so the object must go before the
	// library is closed.
	delete Info.Module;
	if (Info.LibraryHandle)
	{
		const int Result = dlclose(Info.LibraryHandle);
		checkf(Result == 0, TEXT("Unloading %s failed"), *Info.Filename);
	}
	return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	// Works from the end, so modules recorded as A, B, C are unloaded as C, B, A. The count is
	// read again on each pass because every unload shrinks the array.
	while (Modules.Num() > 0)
	{
		UnloadModule(Modules.Last().Name, true);
	}
}

void FModuleManager::FindModules(TArray<FName>& OutModules) const
{
	OutModules.Reset();
	for (const FModuleInfo& Info : Modules)
	{
		OutModules.Add(Info.Name);
	}
}

FString FModuleManager::GetModuleFilename(const FName InModuleName) const
{
	const FModuleInfo* Info = FindInfo(InModuleName);
	// An unknown module gives an empty string.
	return Info ? Info->Filename : FString();
}
