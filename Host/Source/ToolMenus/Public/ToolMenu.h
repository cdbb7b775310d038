// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ToolMenuContext.h"
#include "ToolMenuDelegates.h"
#include "ToolMenuEntry.h"
#include "ToolMenuMisc.h"
#include "ToolMenuOwner.h"
#include "ToolMenuSection.h"
#include "ToolMenu.generated.h"

/**
 * A menu or toolbar. The same class serves two roles:
 * - registered (or extended) menus, kept by UToolMenus under their name, which hold the sections,
 *   entries and dynamic builders everyone added;
 * - generated menus, made by UToolMenus::GenerateMenu for one showing: the sections of the whole
 *   parent chain merged, dynamic sections and entries built from the context, ready to be drawn
 *   and clicked. A generated menu is an ordinary transient object; whoever shows it keeps it alive.
 */
UCLASS()
class TOOLMENUS_API UToolMenu : public UObject
{
	GENERATED_BODY()

public:
	/** Adds a section; a section of that name already there is returned instead. */
	FToolMenuSection& AddSection(const FName SectionName, const TAttribute<FText>& InLabel = TAttribute<FText>(), const FToolMenuInsert InPosition = FToolMenuInsert());

	/** Adds a dynamic section whose builder runs on the generated menu each time it is generated. */
	FToolMenuSection& AddDynamicSection(const FName SectionName, const FNewSectionConstructChoice& InConstruct, const FToolMenuInsert InPosition = FToolMenuInsert());

	/** The section of that name, added (without label, at the end) when missing. */
	FToolMenuSection& FindOrAddSection(const FName SectionName);

	/** The section of that name; label and position are used only when it is created here. */
	FToolMenuSection& FindOrAddSection(const FName SectionName, const TAttribute<FText>& InLabel, const FToolMenuInsert InPosition = FToolMenuInsert());

	/** The section of that name, or null. */
	FToolMenuSection* FindSection(const FName SectionName);

	/** The section of that name, or null. */
	const FToolMenuSection* FindSection(const FName SectionName) const;

	/** Removes the section of that name with its entries. */
	void RemoveSection(const FName SectionName);

	/** Adds an entry to the named section (created when missing). */
	void AddMenuEntry(const FName SectionName, const FToolMenuEntry& Args);

	/** The first context object of type TContextType, or null. */
	template<typename TContextType>
	TContextType* FindContext() const
	{
		return Context.FindContext<TContextType>();
	}

	/** The menu's name. */
	FName GetMenuName() const { return MenuName; }

	/** Whether RegisterMenu was called for this menu (an extension made first is not). */
	bool IsRegistered() const { return bRegistered; }

	/** Whether this is a menu (as opposed to a toolbar or menu bar). */
	bool IsMenu() const;

	/** Called by the garbage collector: reports the context objects and the submenu's parent menu. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

#if WITH_HOST_EXTENSIONS
	/** Host: the sections in order (of a generated menu: as shown). */
	const TArray<FToolMenuSection>& GetSections() const { return Sections; }
#endif

	/** Name under which the menu is registered, extended or was generated. */
	FName MenuName;

	/** The menu whose sections this one inherits (NAME_None for none). */
	FName MenuParent;

	/** Kind of menu. */
	EMultiBoxType MenuType = EMultiBoxType::Menu;

	/** Whether picking an entry closes the menu. */
	bool bShouldCloseWindowAfterMenuSelection = true;

	/** Context objects (generated menus). */
	FToolMenuContext Context;

	/** Sections in order. */
	TArray<FToolMenuSection> Sections;

	/** Who registered the menu. */
	FToolMenuOwner MenuOwner;

	/** Set by RegisterMenu. */
	bool bRegistered = false;

	/** Host: for a generated submenu, the menu it was opened from (generated menus only). */
	UToolMenu* SubMenuParent = nullptr;

	/** Host: for a generated submenu, the name of the entry that opened it. */
	FName SubMenuSourceEntryName;
};
