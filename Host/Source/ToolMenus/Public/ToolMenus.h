// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ToolMenu.h"
#include "ToolMenuContext.h"
#include "ToolMenuDelegates.h"
#include "ToolMenuEntry.h"
#include "ToolMenuMisc.h"
#include "ToolMenuOwner.h"
#include "ToolMenuSection.h"
#include "ToolMenus.generated.h"

/**
 * The editor's menu system: menus registered and extended by name, each with an optional parent
 * whose sections it inherits, and generated on demand for one showing with the context objects of
 * the editor that shows it. Extensions can be made before the menu is registered.
 *
 * Start-up: the editor program calls StartToolMenuUI once its UI is up; start-up callbacks
 * registered before that run then, later ones run at once.
 */
UCLASS()
class TOOLMENUS_API UToolMenus : public UObject
{
	GENERATED_BODY()

public:
	/** The menu system, created on first use. */
	static UToolMenus* Get();

	/** The menu system if it exists, else null (never creates it). */
	static UToolMenus* TryGet();

	/** Whether menus can be shown and extended (the editor has started the menu system). */
	static bool IsToolMenuUIEnabled();

	/**
	 * Registers a menu. If it was extended before, the extension's sections are kept and it becomes
	 * registered; registering a registered menu again returns it unchanged.
	 */
	UToolMenu* RegisterMenu(const FName Name, const FName Parent = NAME_None, EMultiBoxType Type = EMultiBoxType::Menu, bool bWarnIfAlreadyRegistered = true);

	/** The menu of that name to add to, registered or not (created unregistered when missing). */
	UToolMenu* ExtendMenu(const FName Name);

	/** The registered or extended menu of that name, or null. */
	UToolMenu* FindMenu(const FName Name);

	/** Whether RegisterMenu was called for that name. */
	bool IsMenuRegistered(const FName Name) const;

	/**
	 * Generates the named menu for one showing: the sections of its parent chain (root first)
	 * merged by name with its own, dynamic sections and entries built from Context (each time),
	 * insert positions applied, empty sections dropped. A name never registered or extended
	 * gives an empty menu.
	 */
	UToolMenu* GenerateMenu(const FName Name, const FToolMenuContext& InMenuContext);

	/** Removes a section from the registered (or extended) menu of that name. */
	void RemoveSection(const FName MenuName, const FName Section);

	/** Adds an entry to a section of the named menu (the menu is extended if needed). */
	void AddEntry(const FName MenuName, const FName SectionName, const FToolMenuEntry& Entry);

	/** Removes an entry from a section of the named menu. */
	void RemoveEntry(const FName MenuName, const FName Section, const FName Name);

	/** Removes a menu with everything added to it. */
	void RemoveMenu(const FName MenuName);

	/** Removes from every menu what was added under the owner. */
	static void UnregisterOwner(FToolMenuOwner Owner);

	/** Removes from every menu what was added under the owner of that name. */
	void UnregisterOwnerByName(FName InOwnerName);

#if WITH_HOST_EXTENSIONS
	/**
	 * Removes from every menu the entries and sections carrying the owner. A section of the owner
	 * that still holds entries of other owners stays (without an owner).
	 */
	void UnregisterOwnerInternal(FToolMenuOwner Owner);

	/** Makes InOwner the owner of everything added until the matching PopOwner. */
	void PushOwner(const FToolMenuOwner InOwner);

	/** Restores the owner before the matching PushOwner; InOwner must be the current owner. */
	void PopOwner(const FToolMenuOwner InOwner);
#endif

	/** The owner new sections and entries get (unset when none was pushed). */
	FToolMenuOwner CurrentOwner() const;

	/**
	 * Registers a callback that runs once menus can be extended: at once if the menu system is up,
	 * else when the editor starts it. Returns a handle for UnRegisterStartupCallback.
	 */
	static FDelegateHandle RegisterStartupCallback(const FSimpleMulticastDelegate::FDelegate& InDelegate);

	/** Drops a callback that has not run yet; a handle that already ran or never existed is ignored. */
	static void UnRegisterStartupCallback(FDelegateHandle InHandle);

	/** Drops every callback of that object that has not run yet. */
	static void UnRegisterStartupCallback(const void* UserPointer);

	/** The first context object of class InClass, or null. */
	static UObject* FindContext(const FToolMenuContext& InContext, UClass* InClass);

#if WITH_HOST_EXTENSIONS
	/** Host: called by the editor program once its UI is up; runs the pending start-up callbacks in order. */
	static void StartToolMenuUI();

	/**
	 * Host: called by the editor program when it shuts its UI down: menus can no longer be
	 * extended, every menu is dropped and the menu system is destroyed. Callbacks not run yet stay.
	 */
	static void ShutdownToolMenuUI();
#endif

	/** Called by the garbage collector: reports the registered and extended menus. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

#if WITH_HOST_EXTENSIONS
	/**
	 * Host: generates, for one opening, the submenu that the entry of that name in a generated menu
	 * opens: what was registered or extended under "<menu name>.<entry name>", then the entry's
	 * builder, with the parent menu's context. Returns null if no such submenu entry exists.
	 * FToolMenuDriver::OpenSubMenu calls it, as hovering the entry does in the editor.
	 */
	UToolMenu* GenerateSubMenu(UToolMenu* InGeneratedParent, const FName InSubMenuEntryName);

	/** Host: the names of all registered or extended menus (diagnostics). */
	TArray<FName> GetMenuNames() const;
#endif

private:
	/** Builds the sections of one menu record into Generated (called root first along the chain). */
	void AssembleMenu(UToolMenu* Generated, const UToolMenu* Source);

	/** Menus by name, registered or only extended. */
	TMap<FName, UToolMenu*> Menus;

	/** Owners pushed, innermost last. */
	TArray<FToolMenuOwner> OwnerStack;
};

/** Makes an owner current for the life of the scope. */
struct TOOLMENUS_API FToolMenuOwnerScoped
{
	/** Pushes InOwner (UToolMenus::PushOwner). */
	FToolMenuOwnerScoped(const FToolMenuOwner InOwner);

	/** Pops it again (UToolMenus::PopOwner). */
	~FToolMenuOwnerScoped();

	/** The owner this scope made current. */
	FToolMenuOwner GetOwner() const { return Owner; }

private:
	FToolMenuOwner Owner;
};
