// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ToolMenuSection.h"
#include "ToolMenuInsertion.h"
#include "ToolMenus.h"

// Keeps a section's ordered list of entries. The Add functions build an entry with the matching
// FToolMenuEntry::Init function and pass it to AddEntry, which checks the name, fills in the
// owner, and either replaces the entry of the same name or inserts by position. The returned
// references point into Blocks, so finish using one before adding or removing another entry.
FToolMenuEntry& FToolMenuSection::AddEntry(const FToolMenuEntry& Args)
{
	// The name is the key for replacing, finding and removing entries; only separators may do
	// without it.
	checkf(!Args.Name.IsNone() || Args.Type == EMultiBlockType::Separator, TEXT("A menu entry needs a name"));
	// A copy, because Args is const and the owner may have to be filled in.
	FToolMenuEntry Entry = Args;
	// An owner the caller set is kept. Otherwise the innermost pushed owner is used, and with no
	// menu system the owner stays unset, so UnregisterOwner will not remove the entry.
	if (!Entry.Owner.IsSet())
	{
		if (UToolMenus* ToolMenus = UToolMenus::TryGet())
		{
			Entry.Owner = ToolMenus->CurrentOwner();
		}
	}
	// A second entry of the same name replaces the first, where the first was.
	if (!Entry.Name.IsNone())
	{
		for (FToolMenuEntry& Existing : Blocks)
		{
			if (Existing.Name == Entry.Name)
			{
				// Everything is overwritten, owner and insert position included, but the index
				// stays. The new position matters only when a menu is generated.
				Existing = Entry;
				return Existing;
			}
		}
	}
	// With [Open, Save, Quit placed Last], After Open gives index 1 and a default position gives
	// 2. Before a name that is not there also gives 2, as it falls back to the default.
	const int32 Index = UE::ToolMenus::Private::FindInsertIndex(Blocks, Entry.InsertPosition);
	Blocks.Insert(Entry, Index);
	return Blocks[Index];
}

FToolMenuEntry& FToolMenuSection::AddMenuEntry(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const TAttribute<FSlateIcon>& InIcon, const FToolUIActionChoice& InAction, const EUserInterfaceActionType UserInterfaceActionType, const FName InTutorialHighlightName)
{
	// The entry is placed here before the caller gets the reference. An InsertPosition set through
	// that reference does not move it in Blocks, but is used when a menu is generated.
	return AddEntry(FToolMenuEntry::InitMenuEntry(InName, InLabel, InToolTip, InIcon, InAction, UserInterfaceActionType, InTutorialHighlightName));
}

FToolMenuEntry& FToolMenuSection::AddMenuEntry(const TSharedPtr<const FUICommandInfo>& InCommand, const TAttribute<FText>& InLabelOverride, const TAttribute<FText>& InToolTipOverride, const TAttribute<FSlateIcon>& InIconOverride, const FName InTutorialHighlightName, const TOptional<FName> InNameOverride)
{
	// The entry's name comes from the command unless InNameOverride is set, so adding the same
	// command again without one replaces the earlier entry.
	return AddEntry(FToolMenuEntry::InitMenuEntry(InCommand, InLabelOverride, InToolTipOverride, InIconOverride, InTutorialHighlightName, InNameOverride));
}

FToolMenuEntry& FToolMenuSection::AddMenuEntry(const FName InNameOverride, const TSharedPtr<const FUICommandInfo>& InCommand, const TAttribute<FText>& InLabelOverride, const TAttribute<FText>& InToolTipOverride, const TAttribute<FSlateIcon>& InIconOverride, const FName InTutorialHighlightName)
{
	return AddEntry(FToolMenuEntry::InitMenuEntry(InNameOverride, InCommand, InLabelOverride, InToolTipOverride, InIconOverride, InTutorialHighlightName));
}

FToolMenuEntry& FToolMenuSection::AddSubMenu(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const FNewToolMenuChoice& InMakeMenu, bool bInOpenSubMenuOnClick, const TAttribute<FSlateIcon>& InIcon, const bool bShouldCloseWindowAfterMenuSelection, const FName InTutorialHighlightName)
{
	return AddEntry(FToolMenuEntry::InitSubMenu(InName, InLabel, InToolTip, InMakeMenu, bInOpenSubMenuOnClick, InIcon, bShouldCloseWindowAfterMenuSelection, InTutorialHighlightName));
}

FToolMenuEntry& FToolMenuSection::AddSubMenu(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const FNewToolMenuChoice& InMakeMenu, const FToolUIActionChoice& InAction, const EUserInterfaceActionType InUserInterfaceActionType, bool bInOpenSubMenuOnClick, const TAttribute<FSlateIcon>& InIcon, const bool bShouldCloseWindowAfterMenuSelection)
{
	return AddEntry(FToolMenuEntry::InitSubMenu(InName, InLabel, InToolTip, InMakeMenu, InAction, InUserInterfaceActionType, bInOpenSubMenuOnClick, InIcon, bShouldCloseWindowAfterMenuSelection));
}

FToolMenuEntry& FToolMenuSection::AddSubMenu(const FName InName, const FToolUIActionChoice& InAction, const TSharedRef<SWidget>& InWidget, const FNewToolMenuChoice& InMakeMenu, bool bShouldCloseWindowAfterMenuSelection)
{
	// Label and tooltip stay unset in this form, so look this entry up by name.
	return AddEntry(FToolMenuEntry::InitSubMenu(InName, InAction, InWidget, InMakeMenu, bShouldCloseWindowAfterMenuSelection));
}

FToolMenuEntry& FToolMenuSection::AddDynamicEntry(const FName InName, const FNewToolMenuSectionDelegate& InConstruct)
{
	// The builder's name shares the section's names with ordinary entries, so either kind replaces
	// the other when the names are equal.
	return AddEntry(FToolMenuEntry::InitDynamicEntry(InName, InConstruct));
}

FToolMenuEntry& FToolMenuSection::AddSeparator(const FName InName)
{
	// Nameless separators are added each time, while repeating a named one replaces it.
	return AddEntry(FToolMenuEntry::InitSeparator(InName));
}

FToolMenuEntry& FToolMenuSection::AddMenuSeparator(const FName InName)
{
	return AddEntry(FToolMenuEntry::InitMenuSeparator(InName));
}

FToolMenuEntry* FToolMenuSection::FindEntry(const FName InName)
{
	// Null when there is no match. Asking for NAME_None finds the first nameless separator, if
	// there is one.
	return Blocks.FindByPredicate([InName](const FToolMenuEntry& Entry)
		{
			return Entry.Name == InName;
		});
}

const FToolMenuEntry* FToolMenuSection::FindEntry(const FName InName) const
{
	return Blocks.FindByPredicate([InName](const FToolMenuEntry& Entry)
		{
			return Entry.Name == InName;
		});
}

bool FToolMenuSection::RemoveEntry(const FName InName)
{
	// RemoveAll returns how many entries went, so the result tells whether the name was found.
	// NAME_None removes all nameless separators at once.
	return Blocks.RemoveAll([InName](const FToolMenuEntry& Entry)
		{
			return Entry.Name == InName;
		}) > 0;
}
