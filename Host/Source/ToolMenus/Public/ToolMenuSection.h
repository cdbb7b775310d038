// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "ToolMenuContext.h"
#include "ToolMenuDelegates.h"
#include "ToolMenuEntry.h"
#include "ToolMenuMisc.h"
#include "ToolMenuOwner.h"

/**
 * A named group of entries in a menu, shown under its label. A dynamic section has a builder
 * instead of entries; the builder runs on the generated menu each time the menu is generated.
 */
struct TOOLMENUS_API FToolMenuSection
{
	/** Adds an entry (after the entry its insert position names, if any). Returns the stored entry. */
	FToolMenuEntry& AddEntry(const FToolMenuEntry& Args);

	/** Adds a menu entry. */
	FToolMenuEntry& AddMenuEntry(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const TAttribute<FSlateIcon>& InIcon, const FToolUIActionChoice& InAction, const EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button, const FName InTutorialHighlightName = NAME_None);

	/** Adds a menu entry for a command. */
	FToolMenuEntry& AddMenuEntry(const TSharedPtr<const FUICommandInfo>& InCommand, const TAttribute<FText>& InLabelOverride = TAttribute<FText>(), const TAttribute<FText>& InToolTipOverride = TAttribute<FText>(), const TAttribute<FSlateIcon>& InIconOverride = TAttribute<FSlateIcon>(), const FName InTutorialHighlightName = NAME_None, const TOptional<FName> InNameOverride = TOptional<FName>());

	/** Adds a menu entry for a command, with its own name. */
	FToolMenuEntry& AddMenuEntry(const FName InNameOverride, const TSharedPtr<const FUICommandInfo>& InCommand, const TAttribute<FText>& InLabelOverride = TAttribute<FText>(), const TAttribute<FText>& InToolTipOverride = TAttribute<FText>(), const TAttribute<FSlateIcon>& InIconOverride = TAttribute<FSlateIcon>(), const FName InTutorialHighlightName = NAME_None);

	/** Adds a submenu entry (opens on hover unless bInOpenSubMenuOnClick). */
	FToolMenuEntry& AddSubMenu(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const FNewToolMenuChoice& InMakeMenu, bool bInOpenSubMenuOnClick = false, const TAttribute<FSlateIcon>& InIcon = TAttribute<FSlateIcon>(), const bool bShouldCloseWindowAfterMenuSelection = true, const FName InTutorialHighlightName = NAME_None);

	/** Adds a submenu entry with an action of its own. */
	FToolMenuEntry& AddSubMenu(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const FNewToolMenuChoice& InMakeMenu, const FToolUIActionChoice& InAction, const EUserInterfaceActionType InUserInterfaceActionType, bool bInOpenSubMenuOnClick = false, const TAttribute<FSlateIcon>& InIcon = TAttribute<FSlateIcon>(), const bool bShouldCloseWindowAfterMenuSelection = true);

	/** Adds a submenu entry drawn as a custom widget. */
	FToolMenuEntry& AddSubMenu(const FName InName, const FToolUIActionChoice& InAction, const TSharedRef<SWidget>& InWidget, const FNewToolMenuChoice& InMakeMenu, bool bShouldCloseWindowAfterMenuSelection = true);

	/** Adds an entry whose builder adds items to this section each time the menu is generated. */
	FToolMenuEntry& AddDynamicEntry(const FName InName, const FNewToolMenuSectionDelegate& InConstruct);

	/** Adds a separator. */
	FToolMenuEntry& AddSeparator(const FName InName);

	/** Adds a separator to a menu. */
	FToolMenuEntry& AddMenuSeparator(const FName InName);

	/** The entry of that name, or null. */
	FToolMenuEntry* FindEntry(const FName InName);

	/** The entry of that name, or null. */
	const FToolMenuEntry* FindEntry(const FName InName) const;

	/** Removes the entry of that name. Returns whether there was one. */
	bool RemoveEntry(const FName InName);

	/** Whether this is a dynamic section. */
	bool IsDynamic() const { return Construct.IsBound(); }

	/** The first context object of type TContextType, or null. */
	template<typename TContextType>
	TContextType* FindContext() const
	{
		return Context.FindContext<TContextType>();
	}

	/** Name, unique in its menu. */
	FName Name;

	/** Label shown above the entries (empty for none). */
	TAttribute<FText> Label;

	/** Where the section goes in its menu. */
	FToolMenuInsert InsertPosition;

	/** Context of the menu being generated (empty in registered menus). */
	FToolMenuContext Context;

	/** Entries in order. */
	TArray<FToolMenuEntry> Blocks;

	/** Builder of a dynamic section. */
	FNewSectionConstructChoice Construct;

	/** Who added the section. */
	FToolMenuOwner Owner;
};
