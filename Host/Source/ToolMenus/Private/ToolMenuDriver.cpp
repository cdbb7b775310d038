// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ToolMenuDriver.h"
#include "ToolMenus.h"

// Reads and operates generated menus from code: it classifies entries, reads their texts and
// states, finds them by label and runs their actions. A label path is walked one step at a time,
// and each submenu on the way is generated by UToolMenus::GenerateSubMenu. Searches, listings and
// descriptions pass over invisible entries, and Execute refuses them. The entry pointers returned
// point into a generated menu's sections, so they hold only while that menu lives and its entries
// stay in place.
EToolMenuEntryKind FToolMenuDriver::GetKind(const FToolMenuEntry& Entry)
{
	if (Entry.Type == EMultiBlockType::Separator)
	{
		return EToolMenuEntryKind::Separator;
	}
	if (Entry.Type == EMultiBlockType::Widget)
	{
		return EToolMenuEntryKind::Widget;
	}
	// Tested before the action type, so a submenu entry that also has a toggle action is reported
	// as SubMenu, not ToggleButton.
	if (Entry.IsSubMenu())
	{
		return EToolMenuEntryKind::SubMenu;
	}
	switch (Entry.UserInterfaceActionType)
	{
	case EUserInterfaceActionType::ToggleButton:
		return EToolMenuEntryKind::ToggleButton;
	case EUserInterfaceActionType::RadioButton:
		return EToolMenuEntryKind::RadioButton;
	case EUserInterfaceActionType::Check:
		return EToolMenuEntryKind::Check;
	default:
		return EToolMenuEntryKind::Button;
	}
}

FText FToolMenuDriver::GetLabel(const FToolMenuEntry& Entry)
{
	return Entry.GetLabelText();
}

FText FToolMenuDriver::GetToolTip(const FToolMenuEntry& Entry)
{
	return Entry.GetToolTipText();
}

FSlateIcon FToolMenuDriver::GetIcon(const FToolMenuEntry& Entry)
{
	return Entry.GetIconValue();
}

ECheckBoxState FToolMenuDriver::GetCheckState(const FToolMenuEntry& Entry)
{
	const FUIAction* Action = Entry.GetAction();
	return Action ? Action->GetCheckState() : ECheckBoxState::Unchecked;
}

bool FToolMenuDriver::IsEnabled(const FToolMenuEntry& Entry)
{
	const FUIAction* Action = Entry.GetAction();
	// An entry without an action counts as enabled, and likewise as visible in IsVisible, yet
	// Execute returns false for it.
	return Action ? Action->CanExecute() : true;
}

bool FToolMenuDriver::IsVisible(const FToolMenuEntry& Entry)
{
	const FUIAction* Action = Entry.GetAction();
	return Action ? Action->IsVisible() : true;
}

TSharedPtr<SWidget> FToolMenuDriver::GetWidget(const FToolMenuEntry& Entry)
{
	return Entry.Widget;
}

bool FToolMenuDriver::Execute(const FToolMenuEntry& Entry)
{
	if (!IsVisible(Entry))
	{
		return false;
	}
	// Copy the action: running it may regenerate menus and free the entry it came from.
	const FUIAction* Action = Entry.GetAction();
	if (!Action)
	{
		return false;
	}
	const FUIAction ActionCopy = *Action;
	return ActionCopy.Execute();
}

UToolMenu* FToolMenuDriver::OpenSubMenu(UToolMenu* GeneratedMenu, const FName EntryName)
{
	// Gives null when no entry has that name or the entry is not a submenu. The menu passed in
	// must not be null, as GenerateSubMenu checks it.
	return UToolMenus::Get()->GenerateSubMenu(GeneratedMenu, EntryName);
}

const FToolMenuEntry* FToolMenuDriver::FindEntryByLabel(const UToolMenu* GeneratedMenu, const FString& Label)
{
	if (!GeneratedMenu)
	{
		return nullptr;
	}
	for (const FToolMenuSection& Section : GeneratedMenu->Sections)
	{
		for (const FToolMenuEntry& Entry : Section.Blocks)
		{
			// The whole label must match, including case. When several visible entries share a
			// label, the first in section order wins.
			if (Entry.Type != EMultiBlockType::Separator && IsVisible(Entry) && GetLabel(Entry).ToString().Equals(Label, ESearchCase::CaseSensitive))
			{
				return &Entry;
			}
		}
	}
	return nullptr;
}

const FToolMenuEntry* FToolMenuDriver::FindEntryByLabelPath(UToolMenu* GeneratedMenu, const FString& LabelPath, UToolMenu** OutMenu)
{
	TArray<FString> Steps;
	// Empty steps are dropped, so "/File//Open/" becomes [File, Open]. A slash always separates
	// steps, so it cannot be part of a label here.
	LabelPath.ParseIntoArray(Steps, TEXT("/"), true);
	UToolMenu* Menu = GeneratedMenu;
	// For "File/Recent/Clear", step 0 finds File and opens it, step 1 finds Recent in that submenu
	// and opens it, and step 2 returns Clear with OutMenu set to the Recent menu. A submenu that
	// fails to open ends the loop.
	for (int32 StepIndex = 0; StepIndex < Steps.Num() && Menu; ++StepIndex)
	{
		const FToolMenuEntry* Entry = FindEntryByLabel(Menu, Steps[StepIndex]);
		if (!Entry)
		{
			return nullptr;
		}
		if (StepIndex == Steps.Num() - 1)
		{
			// Written only on success, so on failure the caller's variable keeps its earlier
			// value.
			if (OutMenu)
			{
				*OutMenu = Menu;
			}
			return Entry;
		}
		if (!Entry->IsSubMenu())
		{
			return nullptr;
		}
		// Opened by entry name, not by the label that matched. Entry belongs to the previous menu
		// and is not used after this.
		Menu = OpenSubMenu(Menu, Entry->Name);
	}
	// Reached when the path has no steps, the starting menu is null or a submenu did not open.
	return nullptr;
}

bool FToolMenuDriver::ClickByLabelPath(UToolMenu* GeneratedMenu, const FString& LabelPath)
{
	const FToolMenuEntry* Entry = FindEntryByLabelPath(GeneratedMenu, LabelPath);
	// False covers both a path that leads nowhere and an entry that did not run.
	return Entry && Execute(*Entry);
}

TArray<FString> FToolMenuDriver::GetEntryLabels(const UToolMenu* GeneratedMenu)
{
	TArray<FString> Labels;
	if (!GeneratedMenu)
	{
		return Labels;
	}
	for (const FToolMenuSection& Section : GeneratedMenu->Sections)
	{
		for (const FToolMenuEntry& Entry : Section.Blocks)
		{
			if (Entry.Type != EMultiBlockType::Separator && IsVisible(Entry))
			{
				// Labels run on from section to section in menu order, with no mark where one
				// section ends.
				Labels.Add(GetLabel(Entry).ToString());
			}
		}
	}
	return Labels;
}

namespace
{
	const TCHAR* KindName(EToolMenuEntryKind Kind)
	{
		switch (Kind)
		{
		case EToolMenuEntryKind::ToggleButton:
			return TEXT("ToggleButton");
		case EToolMenuEntryKind::RadioButton:
			return TEXT("RadioButton");
		case EToolMenuEntryKind::Check:
			return TEXT("Check");
		case EToolMenuEntryKind::SubMenu:
			return TEXT("SubMenu");
		case EToolMenuEntryKind::Widget:
			return TEXT("Widget");
		case EToolMenuEntryKind::Separator:
			return TEXT("Separator");
		default:
			return TEXT("Button");
		}
	}
}

FString FToolMenuDriver::Describe(const UToolMenu* GeneratedMenu)
{
	FString Result;
	if (!GeneratedMenu)
	{
		return Result;
	}
	for (const FToolMenuSection& Section : GeneratedMenu->Sections)
	{
		const FText SectionLabel = Section.Label.Get();
		// A section without a label is shown by its name. The temporary strings live until the end
		// of this statement, so the pointers passed to Printf stay valid.
		Result += FString::Printf(TEXT("[%s]\n"), SectionLabel.IsEmpty() ? *Section.Name.ToString() : *SectionLabel.ToString());
		for (const FToolMenuEntry& Entry : Section.Blocks)
		{
			if (!IsVisible(Entry))
			{
				continue;
			}
			const EToolMenuEntryKind Kind = GetKind(Entry);
			if (Kind == EToolMenuEntryKind::Separator)
			{
				Result += TEXT("  ----\n");
				continue;
			}
			// Flags build up in a fixed order: a checked, disabled toggle labelled Grid gives "
			// Grid (ToggleButton, checked, disabled)".
			FString Flags = KindName(Kind);
			if (GetCheckState(Entry) == ECheckBoxState::Checked)
			{
				Flags += TEXT(", checked");
			}
			if (!IsEnabled(Entry))
			{
				Flags += TEXT(", disabled");
			}
			Result += FString::Printf(TEXT("  %s (%s)\n"), *GetLabel(Entry).ToString(), *Flags);
		}
	}
	return Result;
}
