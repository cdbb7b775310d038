// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ToolMenu.h"
#include "ToolMenuInsertion.h"
#include "ToolMenus.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Keeps a menu's list of sections and reports to the garbage collector the objects the menu
	// needs. Adding goes by name: a known section is updated or returned, and a new one is placed
	// by FindInsertIndex and stamped with the current owner, which lets UnregisterOwner withdraw
	// it later. Entries reach their section through AddMenuEntry, which creates the section when
	// needed. The references and pointers handed out point into the Sections array, so adding or
	// removing a section can invalidate them.
	FToolMenuOwner GetCurrentOwner()
	{
		UToolMenus* ToolMenus = UToolMenus::TryGet();
		return ToolMenus ? ToolMenus->CurrentOwner() : FToolMenuOwner();
	}
}

FToolMenuSection& UToolMenu::AddSection(const FName SectionName, const TAttribute<FText>& InLabel, const FToolMenuInsert InPosition)
{
	if (FToolMenuSection* Existing = FindSection(SectionName))
	{
		// Adding a known section again may name it or move it, as a later registration refines it.
		if (InLabel.IsSet())
		{
			Existing->Label = InLabel;
		}
		if (!InPosition.IsDefault())
		{
			// Only the recorded position changes; the section keeps its index in this array.
			// AssembleMenu reads the position when it first places the section in a generated
			// menu.
			Existing->InsertPosition = InPosition;
		}
		return *Existing;
	}
	FToolMenuSection NewSection;
	NewSection.Name = SectionName;
	NewSection.Label = InLabel;
	NewSection.InsertPosition = InPosition;
	NewSection.Owner = GetCurrentOwner();
	NewSection.Context = Context;
	// With sections [A, B placed Last], a default position gives index 1, so the new section lands
	// between A and B.
	const int32 Index = UE::ToolMenus::Private::FindInsertIndex(Sections, InPosition);
	Sections.Insert(NewSection, Index);
	// Looked up again after the insert, because the array holds its own copy of NewSection.
	return Sections[Index];
}

FToolMenuSection& UToolMenu::AddDynamicSection(const FName SectionName, const FNewSectionConstructChoice& InConstruct, const FToolMenuInsert InPosition)
{
	// The unset label leaves the label of an existing section alone, while its builder is replaced
	// below.
	FToolMenuSection& Section = AddSection(SectionName, TAttribute<FText>(), InPosition);
	Section.Construct = InConstruct;
	return Section;
}

FToolMenuSection& UToolMenu::FindOrAddSection(const FName SectionName)
{
	return FindOrAddSection(SectionName, TAttribute<FText>());
}

FToolMenuSection& UToolMenu::FindOrAddSection(const FName SectionName, const TAttribute<FText>& InLabel, const FToolMenuInsert InPosition)
{
	// Unlike AddSection, this leaves a known section untouched: the label and position count only
	// when the section is new.
	if (FToolMenuSection* Existing = FindSection(SectionName))
	{
		return *Existing;
	}
	return AddSection(SectionName, InLabel, InPosition);
}

FToolMenuSection* UToolMenu::FindSection(const FName SectionName)
{
	return Sections.FindByPredicate([SectionName](const FToolMenuSection& Section)
		{
			return Section.Name == SectionName;
		});
}

const FToolMenuSection* UToolMenu::FindSection(const FName SectionName) const
{
	return Sections.FindByPredicate([SectionName](const FToolMenuSection& Section)
		{
			return Section.Name == SectionName;
		});
}

void UToolMenu::RemoveSection(const FName SectionName)
{
	// Takes the section's entries with it, whoever owns them; an unknown name changes nothing.
	Sections.RemoveAll([SectionName](const FToolMenuSection& Section)
		{
			return Section.Name == SectionName;
		});
}

void UToolMenu::AddMenuEntry(const FName SectionName, const FToolMenuEntry& Args)
{
	FindOrAddSection(SectionName).AddEntry(Args);
}

bool UToolMenu::IsMenu() const
{
	return MenuType == EMultiBoxType::Menu;
}

void UToolMenu::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UToolMenu* This = static_cast<UToolMenu*>(InThis);
	// A generated menu keeps its context objects (and the menu it was opened from) alive while shown.
	for (UObject* ContextObject : This->Context.GetContextObjects())
	{
		Collector.AddReferencedObject(ContextObject);
	}
	// Each section holds its own context, which may name objects that the menu's context does not.
	for (const FToolMenuSection& Section : This->Sections)
	{
		for (UObject* ContextObject : Section.Context.GetContextObjects())
		{
			Collector.AddReferencedObject(ContextObject);
		}
	}
	if (This->SubMenuParent)
	{
		// The parent reports its own parent in turn, so an open submenu keeps its whole chain
		// alive.
		Collector.AddReferencedObject(This->SubMenuParent);
	}
	Super::AddReferencedObjects(InThis, Collector);
}
