// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ToolMenus.h"
#include "ToolMenuInsertion.h"
#include "ToolMenuDriver.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <cstdlib>

namespace
{
	/** The menu system; rooted while it exists. */
	UToolMenus* GToolMenusSingleton = nullptr;

	/** Set by StartToolMenuUI, cleared by ShutdownToolMenuUI. */
	bool bGToolMenuUIEnabled = false;

	/** Start-up callbacks that have not run yet, in registration order. */
	FSimpleMulticastDelegate& GetPendingStartupCallbacks()
	{
		static FSimpleMulticastDelegate PendingStartupCallbacks;
		return PendingStartupCallbacks;
	}

	/** Every start-up callback not withdrawn, run or not, for FToolMenuDriver::RunStartupCallbacksAgain. */
	FSimpleMulticastDelegate& GetRegisteredStartupCallbacks()
	{
		static FSimpleMulticastDelegate RegisteredStartupCallbacks;
		return RegisteredStartupCallbacks;
	}

	/** Parent chains longer than this are taken for a cycle. */
	constexpr int32 MaxMenuChainDepth = 32;

	/** Sections without entries are not shown. */
	void DropEmptySections(UToolMenu* Generated)
	{
		Generated->Sections.RemoveAll([](const FToolMenuSection& Section)
			{
				return Section.Blocks.IsEmpty();
			});
	}

	/** Places an entry into a generated section by its insert position (same name: replaced in place). */
	void PlaceEntry(FToolMenuSection& Section, const FToolMenuEntry& Entry)
	{
		if (!Entry.Name.IsNone())
		{
			if (FToolMenuEntry* Existing = Section.FindEntry(Entry.Name))
			{
				*Existing = Entry;
				return;
			}
		}
		Section.Blocks.Insert(Entry, UE::ToolMenus::Private::FindInsertIndex(Section.Blocks, Entry.InsertPosition));
	}
}

UToolMenus* UToolMenus::Get()
{
	if (!GToolMenusSingleton)
	{
		GToolMenusSingleton = NewObject<UToolMenus>(GetTransientPackage());
		GToolMenusSingleton->AddToRoot();
		// A process that never shuts the menu system down still has to let go of it before the
		// module's classes are unregistered at exit; a handler registered now runs before that.
		static bool bExitHandlerRegistered = false;
		if (!bExitHandlerRegistered)
		{
			bExitHandlerRegistered = true;
			std::atexit([]()
				{
					UToolMenus::ShutdownToolMenuUI();
				});
		}
	}
	return GToolMenusSingleton;
}

UToolMenus* UToolMenus::TryGet()
{
	return GToolMenusSingleton;
}

bool UToolMenus::IsToolMenuUIEnabled()
{
	return bGToolMenuUIEnabled;
}

UToolMenu* UToolMenus::RegisterMenu(const FName Name, const FName Parent, EMultiBoxType Type, bool bWarnIfAlreadyRegistered)
{
	check(!Name.IsNone());
	checkf(Name != Parent, TEXT("A menu cannot be its own parent"));
	UToolMenu* Menu = ExtendMenu(Name);
	if (Menu->bRegistered)
	{
		return Menu;
	}
	Menu->bRegistered = true;
	Menu->MenuParent = Parent;
	Menu->MenuType = Type;
	Menu->MenuOwner = CurrentOwner();
	return Menu;
}

UToolMenu* UToolMenus::ExtendMenu(const FName Name)
{
	check(!Name.IsNone());
	if (UToolMenu** Found = Menus.Find(Name))
	{
		return *Found;
	}
	UToolMenu* Menu = NewObject<UToolMenu>(this);
	Menu->MenuName = Name;
	Menus.Add(Name, Menu);
	return Menu;
}

UToolMenu* UToolMenus::FindMenu(const FName Name)
{
	UToolMenu** Found = Menus.Find(Name);
	return Found ? *Found : nullptr;
}

bool UToolMenus::IsMenuRegistered(const FName Name) const
{
	UToolMenu* const* Found = Menus.Find(Name);
	return Found && (*Found)->bRegistered;
}

void UToolMenus::AssembleMenu(UToolMenu* Generated, const UToolMenu* Source)
{
	// Builders may extend menus while they run; walk a copy so the record can change under us.
	const TArray<FToolMenuSection> SourceSections = Source->Sections;
	for (const FToolMenuSection& SourceSection : SourceSections)
	{
		if (SourceSection.IsDynamic())
		{
			// A dynamic section adds whatever it decides to the generated menu, from its context.
			SourceSection.Construct.NewToolMenuDelegate.ExecuteIfBound(Generated);
			continue;
		}

		FToolMenuSection* Target = Generated->FindSection(SourceSection.Name);
		if (!Target)
		{
			FToolMenuSection NewSection;
			NewSection.Name = SourceSection.Name;
			NewSection.Label = SourceSection.Label;
			NewSection.InsertPosition = SourceSection.InsertPosition;
			NewSection.Owner = SourceSection.Owner;
			NewSection.Context = Generated->Context;
			const int32 Index = UE::ToolMenus::Private::FindInsertIndex(Generated->Sections, SourceSection.InsertPosition);
			Generated->Sections.Insert(NewSection, Index);
		}
		else if (!Target->Label.IsSet() && SourceSection.Label.IsSet())
		{
			Target->Label = SourceSection.Label;
		}

		for (const FToolMenuEntry& SourceEntry : SourceSection.Blocks)
		{
			if (SourceEntry.IsDynamicEntry())
			{
				// The builder fills a scratch section carrying the menu's context; its entries are
				// then placed into the generated section.
				FToolMenuSection Scratch;
				Scratch.Name = SourceSection.Name;
				Scratch.Label = SourceSection.Label;
				Scratch.Context = Generated->Context;
				SourceEntry.Construct.ExecuteIfBound(Scratch);
				FToolMenuSection* Placed = Generated->FindSection(SourceSection.Name);
				check(Placed);
				for (const FToolMenuEntry& Built : Scratch.Blocks)
				{
					PlaceEntry(*Placed, Built);
				}
				continue;
			}
			FToolMenuSection* Placed = Generated->FindSection(SourceSection.Name);
			check(Placed);
			PlaceEntry(*Placed, SourceEntry);
		}
	}
}

UToolMenu* UToolMenus::GenerateMenu(const FName Name, const FToolMenuContext& InMenuContext)
{
	UToolMenu* Record = FindMenu(Name);

	// Root ancestor first, so a child's sections and entries land after (and may refer to) its parents'.
	TArray<UToolMenu*> Chain;
	for (UToolMenu* Current = Record; Current && Chain.Num() < MaxMenuChainDepth; Current = FindMenu(Current->MenuParent))
	{
		checkf(!Chain.Contains(Current), TEXT("Menu parent chain of %s has a cycle"), *Name.ToString());
		Chain.Insert(Current, 0);
		if (Current->MenuParent.IsNone())
		{
			break;
		}
	}

	UToolMenu* Generated = NewObject<UToolMenu>(GetTransientPackage());
	Generated->MenuName = Name;
	if (Record)
	{
		Generated->MenuParent = Record->MenuParent;
		Generated->MenuType = Record->MenuType;
		Generated->bShouldCloseWindowAfterMenuSelection = Record->bShouldCloseWindowAfterMenuSelection;
	}
	Generated->Context = InMenuContext;
	for (UToolMenu* Source : Chain)
	{
		AssembleMenu(Generated, Source);
	}
	DropEmptySections(Generated);
	return Generated;
}

UToolMenu* UToolMenus::GenerateSubMenu(UToolMenu* InGeneratedParent, const FName InSubMenuEntryName)
{
	check(InGeneratedParent);
	const FToolMenuEntry* SourceEntry = nullptr;
	for (const FToolMenuSection& Section : InGeneratedParent->Sections)
	{
		if (const FToolMenuEntry* Found = Section.FindEntry(InSubMenuEntryName))
		{
			SourceEntry = Found;
			break;
		}
	}
	if (!SourceEntry || !SourceEntry->IsSubMenu())
	{
		return nullptr;
	}
	// Copy what we need: the builder may regenerate menus and move the parent's entries.
	const FNewToolMenuChoice ConstructMenu = SourceEntry->SubMenuData.ConstructMenu;
	const FText SubMenuLabel = SourceEntry->GetLabelText();

	// A submenu can be extended by name like any menu: "<parent menu>.<entry name>".
	const FName SubMenuName(*FString::Printf(TEXT("%s.%s"), *InGeneratedParent->MenuName.ToString(), *InSubMenuEntryName.ToString()));
	UToolMenu* Generated = NewObject<UToolMenu>(GetTransientPackage());
	Generated->MenuName = SubMenuName;
	Generated->MenuType = EMultiBoxType::Menu;
	Generated->Context = InGeneratedParent->Context;
	Generated->SubMenuParent = InGeneratedParent;
	Generated->SubMenuSourceEntryName = InSubMenuEntryName;
	Generated->bShouldCloseWindowAfterMenuSelection = SourceEntry->bShouldCloseWindowAfterMenuSelection;

	if (UToolMenu* Record = FindMenu(SubMenuName))
	{
		AssembleMenu(Generated, Record);
	}
	if (ConstructMenu.NewToolMenuDelegate.IsBound())
	{
		ConstructMenu.NewToolMenuDelegate.Execute(Generated);
	}
	else if (ConstructMenu.NewToolMenuWidget.IsBound())
	{
		TSharedRef<SWidget> Content = ConstructMenu.NewToolMenuWidget.Execute(Generated->Context);
		Generated->FindOrAddSection(NAME_None).AddEntry(FToolMenuEntry::InitWidget(FName(TEXT("SubMenuContent")), Content, SubMenuLabel, true));
	}
	DropEmptySections(Generated);
	return Generated;
}

void UToolMenus::RemoveSection(const FName MenuName, const FName Section)
{
	if (UToolMenu* Menu = FindMenu(MenuName))
	{
		Menu->RemoveSection(Section);
	}
}

void UToolMenus::AddEntry(const FName MenuName, const FName SectionName, const FToolMenuEntry& Entry)
{
	ExtendMenu(MenuName)->AddMenuEntry(SectionName, Entry);
}

void UToolMenus::RemoveEntry(const FName MenuName, const FName Section, const FName Name)
{
	if (UToolMenu* Menu = FindMenu(MenuName))
	{
		if (FToolMenuSection* Found = Menu->FindSection(Section))
		{
			Found->RemoveEntry(Name);
		}
	}
}

void UToolMenus::RemoveMenu(const FName MenuName)
{
	Menus.Remove(MenuName);
}

void UToolMenus::UnregisterOwner(FToolMenuOwner Owner)
{
	if (UToolMenus* ToolMenus = TryGet())
	{
		ToolMenus->UnregisterOwnerInternal(Owner);
	}
}

void UToolMenus::UnregisterOwnerByName(FName InOwnerName)
{
	UnregisterOwnerInternal(FToolMenuOwner(InOwnerName));
}

void UToolMenus::UnregisterOwnerInternal(FToolMenuOwner Owner)
{
	if (!Owner.IsSet())
	{
		return;
	}
	for (TPair<FName, UToolMenu*>& Pair : Menus)
	{
		TArray<FToolMenuSection>& Sections = Pair.Value->Sections;
		for (int32 Index = Sections.Num() - 1; Index >= 0; --Index)
		{
			FToolMenuSection& Section = Sections[Index];
			Section.Blocks.RemoveAll([&Owner](const FToolMenuEntry& Entry)
				{
					return Entry.Owner == Owner;
				});
			if (Section.Owner == Owner)
			{
				if (Section.Blocks.IsEmpty())
				{
					Sections.RemoveAt(Index);
				}
				else
				{
					// Others still have entries here; the section stays, its builder (owned code) goes.
					Section.Owner = FToolMenuOwner();
					Section.Construct = FNewSectionConstructChoice();
				}
			}
		}
	}
}

void UToolMenus::PushOwner(const FToolMenuOwner InOwner)
{
	OwnerStack.Add(InOwner);
}

void UToolMenus::PopOwner(const FToolMenuOwner InOwner)
{
	checkf(!OwnerStack.IsEmpty() && OwnerStack.Last() == InOwner, TEXT("PopOwner does not match the last PushOwner"));
	OwnerStack.Pop();
}

FToolMenuOwner UToolMenus::CurrentOwner() const
{
	return OwnerStack.IsEmpty() ? FToolMenuOwner() : OwnerStack.Last();
}

FDelegateHandle UToolMenus::RegisterStartupCallback(const FSimpleMulticastDelegate::FDelegate& InDelegate)
{
	if (IsToolMenuUIEnabled())
	{
		// Menus can be extended already: run now.
		const FDelegateHandle Handle = GetRegisteredStartupCallbacks().Add(InDelegate);
		InDelegate.ExecuteIfBound();
		return Handle;
	}
	GetRegisteredStartupCallbacks().Add(InDelegate);
	return GetPendingStartupCallbacks().Add(InDelegate);
}

void UToolMenus::UnRegisterStartupCallback(FDelegateHandle InHandle)
{
	GetPendingStartupCallbacks().Remove(InHandle);
	GetRegisteredStartupCallbacks().Remove(InHandle);
}

void UToolMenus::UnRegisterStartupCallback(const void* UserPointer)
{
	GetPendingStartupCallbacks().RemoveAll(UserPointer);
	GetRegisteredStartupCallbacks().RemoveAll(UserPointer);
}

UObject* UToolMenus::FindContext(const FToolMenuContext& InContext, UClass* InClass)
{
	return InContext.FindByClass(InClass);
}

void UToolMenus::StartToolMenuUI()
{
	if (bGToolMenuUIEnabled)
	{
		return;
	}
	Get();
	bGToolMenuUIEnabled = true;
	// Each callback runs once; callbacks registered while these run find the UI enabled and run at once.
	FSimpleMulticastDelegate Callbacks = GetPendingStartupCallbacks();
	GetPendingStartupCallbacks().Clear();
	Callbacks.Broadcast();
}

void FToolMenuDriver::RunStartupCallbacksAgain()
{
	// Once the menu UI is up nothing is pending, so every registered callback has run once already.
	check(UToolMenus::IsToolMenuUIEnabled());
	// A copy, so that a callback may register or withdraw callbacks while these run.
	const FSimpleMulticastDelegate Callbacks = GetRegisteredStartupCallbacks();
	Callbacks.Broadcast();
}

void UToolMenus::ShutdownToolMenuUI()
{
	bGToolMenuUIEnabled = false;
	if (GToolMenusSingleton)
	{
		GToolMenusSingleton->Menus.Empty();
		GToolMenusSingleton->OwnerStack.Empty();
		GToolMenusSingleton->RemoveFromRoot();
		GToolMenusSingleton = nullptr;
	}
}

TArray<FName> UToolMenus::GetMenuNames() const
{
	TArray<FName> Names;
	for (const TPair<FName, UToolMenu*>& Pair : Menus)
	{
		Names.Add(Pair.Key);
	}
	return Names;
}

void UToolMenus::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UToolMenus* This = static_cast<UToolMenus*>(InThis);
	for (TPair<FName, UToolMenu*>& Pair : This->Menus)
	{
		Collector.AddReferencedObject(Pair.Value);
	}
	Super::AddReferencedObjects(InThis, Collector);
}

FToolMenuOwnerScoped::FToolMenuOwnerScoped(const FToolMenuOwner InOwner)
	: Owner(InOwner)
{
	UToolMenus::Get()->PushOwner(InOwner);
}

FToolMenuOwnerScoped::~FToolMenuOwnerScoped()
{
	UToolMenus::Get()->PopOwner(Owner);
}
