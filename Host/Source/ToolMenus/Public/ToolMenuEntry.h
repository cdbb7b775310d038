// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/UICommandInfo.h"
#include "Textures/SlateIcon.h"
#include "ToolMenuDelegates.h"
#include "ToolMenuMisc.h"
#include "ToolMenuOwner.h"

class SWidget;

/** Submenu settings of an entry. */
struct FToolMenuEntrySubMenuData
{
	/** Whether the entry opens a submenu. */
	bool bIsSubMenu = false;

	/** Whether the submenu opens on click; otherwise it opens on hover. */
	bool bOpenSubMenuOnClick = false;

	/** Makes the submenu's content, each time it is opened. */
	FNewToolMenuChoice ConstructMenu;
};

/** Layout settings of a widget entry. */
struct FToolMenuEntryWidgetData
{
	/** Whether the widget starts at the menu's left edge instead of the entries' indent. */
	bool bNoIndent = false;

	/** Whether the entry's label is found by the menu's search. */
	bool bSearchable = true;

	/** Whether the widget is drawn without the entries' padding. */
	bool bNoPadding = false;
};

/**
 * One item of a menu or toolbar: a menu entry, a toolbar button, a submenu, a widget, a separator,
 * or a dynamic entry whose builder adds the real items each time the menu is generated.
 */
struct TOOLMENUS_API FToolMenuEntry
{
	FToolMenuEntry();

	/** A menu entry. */
	static FToolMenuEntry InitMenuEntry(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const TAttribute<FSlateIcon>& InIcon, const FToolUIActionChoice& InAction, const EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button, const FName InTutorialHighlightName = NAME_None);

	/** A menu entry for a command; label, tooltip and icon come from the command unless overridden. */
	static FToolMenuEntry InitMenuEntry(const TSharedPtr<const FUICommandInfo>& InCommand, const TAttribute<FText>& InLabelOverride = TAttribute<FText>(), const TAttribute<FText>& InToolTipOverride = TAttribute<FText>(), const TAttribute<FSlateIcon>& InIconOverride = TAttribute<FSlateIcon>(), const FName InTutorialHighlightName = NAME_None, const TOptional<FName> InNameOverride = TOptional<FName>());

	/** A menu entry for a command, with its own name. */
	static FToolMenuEntry InitMenuEntry(const FName InNameOverride, const TSharedPtr<const FUICommandInfo>& InCommand, const TAttribute<FText>& InLabelOverride = TAttribute<FText>(), const TAttribute<FText>& InToolTipOverride = TAttribute<FText>(), const TAttribute<FSlateIcon>& InIconOverride = TAttribute<FSlateIcon>(), const FName InTutorialHighlightName = NAME_None);

	/** A menu entry drawn as a custom widget that runs an action when picked. */
	static FToolMenuEntry InitMenuEntry(const FName InName, const FToolUIActionChoice& InAction, const TSharedRef<SWidget>& InWidget);

	/** A submenu entry; the submenu opens on hover unless bInOpenSubMenuOnClick. */
	static FToolMenuEntry InitSubMenu(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const FNewToolMenuChoice& InMakeMenu, bool bInOpenSubMenuOnClick = false, const TAttribute<FSlateIcon>& InIcon = TAttribute<FSlateIcon>(), const bool bShouldCloseWindowAfterMenuSelection = true, const FName InTutorialHighlightName = NAME_None);

	/** A submenu entry that also has an action of its own. */
	static FToolMenuEntry InitSubMenu(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const FNewToolMenuChoice& InMakeMenu, const FToolUIActionChoice& InAction, const EUserInterfaceActionType InUserInterfaceActionType, bool bInOpenSubMenuOnClick = false, const TAttribute<FSlateIcon>& InIcon = TAttribute<FSlateIcon>(), const bool bShouldCloseWindowAfterMenuSelection = true);

	/** A submenu entry drawn as a custom widget. */
	static FToolMenuEntry InitSubMenu(const FName InName, const FToolUIActionChoice& InAction, const TSharedRef<SWidget>& InWidget, const FNewToolMenuChoice& InMakeMenu, bool bShouldCloseWindowAfterMenuSelection = true);

	/** A toolbar button. Note the action comes second. */
	static FToolMenuEntry InitToolBarButton(const FName InName, const FToolUIActionChoice& InAction, const TAttribute<FText>& InLabel = TAttribute<FText>(), const TAttribute<FText>& InToolTip = TAttribute<FText>(), const TAttribute<FSlateIcon>& InIcon = TAttribute<FSlateIcon>(), const EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button, FName InTutorialHighlightName = NAME_None);

	/** A toolbar button for a command. */
	static FToolMenuEntry InitToolBarButton(const TSharedPtr<const FUICommandInfo>& InCommand, const TAttribute<FText>& InLabelOverride = TAttribute<FText>(), const TAttribute<FText>& InToolTipOverride = TAttribute<FText>(), const TAttribute<FSlateIcon>& InIconOverride = TAttribute<FSlateIcon>(), FName InTutorialHighlightName = NAME_None, const TOptional<FName> InNameOverride = TOptional<FName>());

	/** A widget embedded in the menu, with a label shown beside it. */
	static FToolMenuEntry InitWidget(const FName InName, const TSharedRef<SWidget>& InWidget, const FText& Label, bool bNoIndent = false, bool bSearchable = true, bool bNoPadding = false, const FText& InToolTipText = FText());

	/** A separator line. */
	static FToolMenuEntry InitSeparator(const FName InName);

	/** A separator line in a menu. */
	static FToolMenuEntry InitMenuSeparator(const FName InName);

	/** An entry whose builder adds items to its section each time the menu is generated. */
	static FToolMenuEntry InitDynamicEntry(const FName InName, const FNewToolMenuSectionDelegate& InConstruct);

	/** Whether the entry opens a submenu. */
	bool IsSubMenu() const { return SubMenuData.bIsSubMenu; }

	/** Whether the entry is a dynamic entry (replaced by what its builder adds). */
	bool IsDynamicEntry() const { return Construct.IsBound(); }

	/** Whether the entry is bound to a command. */
	bool IsCommand() const { return Command.IsValid(); }

	/** The entry's action, or null. */
	const FUIAction* GetAction() const { return Action.GetUIAction(); }

	/** Sets the entry's action. */
	void SetAction(const FToolUIActionChoice& InAction) { Action = InAction; }

#if WITH_HOST_EXTENSIONS
	/** Host: the label to show (the command's label when not overridden). */
	FText GetLabelText() const;

	/** Host: the tooltip to show (the command's description when not overridden). */
	FText GetToolTipText() const;

	/** Host: the icon to show (the command's icon when not overridden). */
	FSlateIcon GetIconValue() const;

	/** Host: the chord text shown at the right of the entry (the command's chord when not overridden). */
	FText GetInputBindingText() const;
#endif

	/** Name, unique in its section. */
	FName Name;

	/** Who added the entry. */
	FToolMenuOwner Owner;

	/** Label. */
	TAttribute<FText> Label;

	/** Tooltip. */
	TAttribute<FText> ToolTip;

	/** Icon. */
	TAttribute<FSlateIcon> Icon;

	/** Overrides the chord text shown beside the label. */
	TAttribute<FText> InputBindingLabel;

	/** Where the entry goes in its section. */
	FToolMenuInsert InsertPosition;

	/** Whether picking the entry closes the menu. */
	bool bShouldCloseWindowAfterMenuSelection;

	/** Kind of block. */
	EMultiBlockType Type;

	/** Kind of control (button, toggle...). */
	EUserInterfaceActionType UserInterfaceActionType;

	/** Name for tutorials to highlight the entry. */
	FName TutorialHighlightName;

	/** Command the entry stands for, if any. */
	TSharedPtr<const FUICommandInfo> Command;

	/** Submenu settings. */
	FToolMenuEntrySubMenuData SubMenuData;

	/** Widget settings. */
	FToolMenuEntryWidgetData WidgetData;

	/** The widget of a widget entry (or the custom widget of a menu entry). */
	TSharedPtr<SWidget> Widget;

	/** Builder of a dynamic entry. */
	FNewToolMenuSectionDelegate Construct;

private:
	FToolUIActionChoice Action;
};
