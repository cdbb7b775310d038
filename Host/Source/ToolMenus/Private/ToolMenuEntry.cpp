// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ToolMenuEntry.h"
#include "ToolMenuOwner.h"
#include "ToolMenus.h"

namespace
{
	/** The override when it is set, else what the command says, else an empty value. */
	template <typename ValueType, typename CommandGetterType>
	ValueType OverrideOrCommandValue(const TAttribute<ValueType>& Override, const TSharedPtr<const FUICommandInfo>& Command, CommandGetterType CommandGetter)
	{
		// Builds menu entry values and works out the texts and icon they show. The Init functions
		// fill a fresh entry and register nothing; it takes effect once a section's AddEntry
		// stores it. Entries made from a command keep the command and treat label, tooltip and
		// icon as overrides. The getters at the end resolve these on each read: a set override
		// wins, even when its value is empty, then the command's value, then a default one.
		if (Override.IsSet())
		{
			return Override.Get();
		}
		// The command's result is converted to ValueType so that both branches of the conditional
		// have the same type.
		return Command.IsValid() ? ValueType((Command.Get()->*CommandGetter)()) : ValueType();
	}
}

FToolMenuOwner::FToolMenuOwner(const ANSICHAR* InName)
	: Pointer(nullptr)
	, Name(NAME_None)
{
	FString Converted;
	// The pointer is tested before the character, so null input converts nothing. Characters are
	// widened one by one without decoding, which suits plain ASCII names.
	for (const ANSICHAR* Char = InName; Char && *Char; ++Char)
	{
		Converted.AppendChar(static_cast<TCHAR>(*Char));
	}
	Name = FName(*Converted);
}

// Type starts as None, and the Init functions set it, except InitDynamicEntry, whose entry is a
// builder and not a block to show.
FToolMenuEntry::FToolMenuEntry()
	: bShouldCloseWindowAfterMenuSelection(true)
	, Type(EMultiBlockType::None)
	, UserInterfaceActionType(EUserInterfaceActionType::Button)
{
}

FToolMenuEntry FToolMenuEntry::InitMenuEntry(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const TAttribute<FSlateIcon>& InIcon, const FToolUIActionChoice& InAction, const EUserInterfaceActionType UserInterfaceActionType, const FName InTutorialHighlightName)
{
	FToolMenuEntry Entry;
	Entry.Name = InName;
	Entry.Type = EMultiBlockType::MenuEntry;
	Entry.Label = InLabel;
	Entry.ToolTip = InToolTip;
	Entry.Icon = InIcon;
	Entry.Action = InAction;
	Entry.UserInterfaceActionType = UserInterfaceActionType;
	Entry.TutorialHighlightName = InTutorialHighlightName;
	return Entry;
}

FToolMenuEntry FToolMenuEntry::InitMenuEntry(const TSharedPtr<const FUICommandInfo>& InCommand, const TAttribute<FText>& InLabelOverride, const TAttribute<FText>& InToolTipOverride, const TAttribute<FSlateIcon>& InIconOverride, const FName InTutorialHighlightName, const TOptional<FName> InNameOverride)
{
	// Needed before the next line, which may read the name from the command.
	check(InCommand.IsValid());
	// The command's own name serves unless an override is given. A section replaces entries of
	// equal name, so an override lets one command appear twice in a section.
	return InitMenuEntry(InNameOverride.IsSet() ? InNameOverride.GetValue() : InCommand->GetCommandName(), InCommand, InLabelOverride, InToolTipOverride, InIconOverride, InTutorialHighlightName);
}

FToolMenuEntry FToolMenuEntry::InitMenuEntry(const FName InNameOverride, const TSharedPtr<const FUICommandInfo>& InCommand, const TAttribute<FText>& InLabelOverride, const TAttribute<FText>& InToolTipOverride, const TAttribute<FSlateIcon>& InIconOverride, const FName InTutorialHighlightName)
{
	check(InCommand.IsValid());
	FToolMenuEntry Entry;
	Entry.Name = InNameOverride;
	Entry.Type = EMultiBlockType::MenuEntry;
	// The command is kept instead of its texts being copied, so unset overrides are looked up in
	// it when the entry is read.
	Entry.Command = InCommand;
	Entry.Label = InLabelOverride;
	Entry.ToolTip = InToolTipOverride;
	Entry.Icon = InIconOverride;
	// Unlike the label, the action type is taken once here and does not follow the command
	// afterwards.
	Entry.UserInterfaceActionType = InCommand->GetUserInterfaceType();
	Entry.TutorialHighlightName = InTutorialHighlightName;
	return Entry;
}

FToolMenuEntry FToolMenuEntry::InitMenuEntry(const FName InName, const FToolUIActionChoice& InAction, const TSharedRef<SWidget>& InWidget)
{
	FToolMenuEntry Entry;
	Entry.Name = InName;
	// The type stays MenuEntry although a widget is carried, so FToolMenuDriver::GetKind does not
	// report this entry as Widget.
	Entry.Type = EMultiBlockType::MenuEntry;
	Entry.Action = InAction;
	Entry.Widget = InWidget;
	return Entry;
}

FToolMenuEntry FToolMenuEntry::InitSubMenu(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const FNewToolMenuChoice& InMakeMenu, bool bInOpenSubMenuOnClick, const TAttribute<FSlateIcon>& InIcon, const bool bShouldCloseWindowAfterMenuSelection, const FName InTutorialHighlightName)
{
	FToolMenuEntry Entry;
	Entry.Name = InName;
	Entry.Type = EMultiBlockType::MenuEntry;
	Entry.Label = InLabel;
	Entry.ToolTip = InToolTip;
	Entry.Icon = InIcon;
	Entry.SubMenuData.bIsSubMenu = true;
	Entry.SubMenuData.bOpenSubMenuOnClick = bInOpenSubMenuOnClick;
	// The builder is only stored here. It runs each time GenerateSubMenu opens this entry, after
	// any sections registered under "<parent menu>.<entry name>" have been assembled.
	Entry.SubMenuData.ConstructMenu = InMakeMenu;
	// GenerateSubMenu hands this on to the menu it opens.
	Entry.bShouldCloseWindowAfterMenuSelection = bShouldCloseWindowAfterMenuSelection;
	Entry.TutorialHighlightName = InTutorialHighlightName;
	return Entry;
}

FToolMenuEntry FToolMenuEntry::InitSubMenu(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const FNewToolMenuChoice& InMakeMenu, const FToolUIActionChoice& InAction, const EUserInterfaceActionType InUserInterfaceActionType, bool bInOpenSubMenuOnClick, const TAttribute<FSlateIcon>& InIcon, const bool bShouldCloseWindowAfterMenuSelection)
{
	// Starts from the plain submenu and adds an action, so the entry can be run as well as opened.
	FToolMenuEntry Entry = InitSubMenu(InName, InLabel, InToolTip, InMakeMenu, bInOpenSubMenuOnClick, InIcon, bShouldCloseWindowAfterMenuSelection);
	Entry.Action = InAction;
	Entry.UserInterfaceActionType = InUserInterfaceActionType;
	return Entry;
}

FToolMenuEntry FToolMenuEntry::InitSubMenu(const FName InName, const FToolUIActionChoice& InAction, const TSharedRef<SWidget>& InWidget, const FNewToolMenuChoice& InMakeMenu, bool bShouldCloseWindowAfterMenuSelection)
{
	// Label, tooltip and icon are left unset and there is no command to fall back on, so
	// GetLabelText gives an empty text; the widget is what shows the entry. The false means the
	// submenu does not open on click.
	FToolMenuEntry Entry = InitSubMenu(InName, TAttribute<FText>(), TAttribute<FText>(), InMakeMenu, false, TAttribute<FSlateIcon>(), bShouldCloseWindowAfterMenuSelection);
	Entry.Action = InAction;
	Entry.Widget = InWidget;
	return Entry;
}

FToolMenuEntry FToolMenuEntry::InitToolBarButton(const FName InName, const FToolUIActionChoice& InAction, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const TAttribute<FSlateIcon>& InIcon, const EUserInterfaceActionType UserInterfaceActionType, FName InTutorialHighlightName)
{
	// A toolbar button holds what a menu entry holds; only the kind of block differs.
	FToolMenuEntry Entry = InitMenuEntry(InName, InLabel, InToolTip, InIcon, InAction, UserInterfaceActionType, InTutorialHighlightName);
	Entry.Type = EMultiBlockType::ToolBarButton;
	return Entry;
}

FToolMenuEntry FToolMenuEntry::InitToolBarButton(const TSharedPtr<const FUICommandInfo>& InCommand, const TAttribute<FText>& InLabelOverride, const TAttribute<FText>& InToolTipOverride, const TAttribute<FSlateIcon>& InIconOverride, FName InTutorialHighlightName, const TOptional<FName> InNameOverride)
{
	// The command form of InitMenuEntry does the work, so an invalid command stops at its check.
	FToolMenuEntry Entry = InitMenuEntry(InCommand, InLabelOverride, InToolTipOverride, InIconOverride, InTutorialHighlightName, InNameOverride);
	Entry.Type = EMultiBlockType::ToolBarButton;
	return Entry;
}

FToolMenuEntry FToolMenuEntry::InitWidget(const FName InName, const TSharedRef<SWidget>& InWidget, const FText& Label, bool bNoIndent, bool bSearchable, bool bNoPadding, const FText& InToolTipText)
{
	FToolMenuEntry Entry;
	Entry.Name = InName;
	Entry.Type = EMultiBlockType::Widget;
	Entry.Widget = InWidget;
	// The label does not come from the widget's content; it is what
	// FToolMenuDriver::FindEntryByLabel compares for this entry.
	Entry.Label = Label;
	Entry.ToolTip = InToolTipText;
	Entry.WidgetData.bNoIndent = bNoIndent;
	Entry.WidgetData.bSearchable = bSearchable;
	Entry.WidgetData.bNoPadding = bNoPadding;
	return Entry;
}

FToolMenuEntry FToolMenuEntry::InitSeparator(const FName InName)
{
	FToolMenuEntry Entry;
	// The name may be none, since AddEntry accepts nameless separators. A named one can be found,
	// replaced or removed individually.
	Entry.Name = InName;
	Entry.Type = EMultiBlockType::Separator;
	return Entry;
}

FToolMenuEntry FToolMenuEntry::InitMenuSeparator(const FName InName)
{
	return InitSeparator(InName);
}

FToolMenuEntry FToolMenuEntry::InitDynamicEntry(const FName InName, const FNewToolMenuSectionDelegate& InConstruct)
{
	FToolMenuEntry Entry;
	Entry.Name = InName;
	// AssembleMenu runs this on a scratch section each time the menu is generated and places the
	// entries it adds, not this entry itself. The name is still required, because AddEntry lets
	// only separators go without one.
	Entry.Construct = InConstruct;
	return Entry;
}

FText FToolMenuEntry::GetLabelText() const
{
	return OverrideOrCommandValue(Label, Command, &FUICommandInfo::GetLabel);
}

FText FToolMenuEntry::GetToolTipText() const
{
	return OverrideOrCommandValue(ToolTip, Command, &FUICommandInfo::GetDescription);
}

FSlateIcon FToolMenuEntry::GetIconValue() const
{
	return OverrideOrCommandValue(Icon, Command, &FUICommandInfo::GetIcon);
}

FText FToolMenuEntry::GetInputBindingText() const
{
	// None of the Init functions sets InputBindingLabel, so the command's input text shows unless
	// a caller sets the label afterwards.
	return OverrideOrCommandValue(InputBindingLabel, Command, &FUICommandInfo::GetInputText);
}
