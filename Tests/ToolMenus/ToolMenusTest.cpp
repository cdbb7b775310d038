// Copyright 2026 Scrivlet. All Rights Reserved.

#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "ToolMenuDriver.h"
#include "ToolMenus.h"
#include "UObject/Package.h"
#include "Widgets/SNullWidget.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <gtest/gtest.h>

namespace
{
	// Exercises the UToolMenus singleton: how menus are registered, extended, inherited,
	// generated, cleaned up by owner and kept through garbage collection. Tests that inspect a
	// menu set it up by name, call GenerateMenu and compare the result, largely through the text,
	// labels and clicks that FToolMenuDriver provides. The fixture restarts the menu system around
	// each of its tests so that no registration carries over. The startup test manages the
	// singleton itself because it must begin with the UI down.
	const FName BaseMenu(TEXT("Tests.BaseMenu"));
	const FName ChildMenu(TEXT("Tests.ChildMenu"));
	const FName GrandChildMenu(TEXT("Tests.GrandChildMenu"));

	FText Text(const TCHAR* Source)
	{
		return FText::AsCultureInvariant(FString(Source));
	}

	// The action keeps a reference to the counter, not a copy, so the counter must outlive every
	// execution of the entry.
	FUIAction Counting(int32& Counter)
	{
		return FUIAction(FExecuteAction::CreateLambda([&Counter]() { ++Counter; }));
	}

	// Name serves as both the entry's name and its label. Insert positions can therefore refer to
	// the same word that appears in the generated text.
	FToolMenuEntry Button(const TCHAR* Name, int32& Counter, FToolMenuInsert Position = FToolMenuInsert())
	{
		FToolMenuEntry Entry = FToolMenuEntry::InitMenuEntry(FName(Name), Text(Name), Text(TEXT("tip")), FSlateIcon(), Counting(Counter));
		Entry.InsertPosition = Position;
		return Entry;
	}

	/** Each test starts with a fresh menu system whose UI is up, and tears it down after. */
	class ToolMenus : public ::testing::Test
	{
	protected:
		virtual void SetUp() override
		{
			// Shutting down first discards menus left by whatever ran earlier in the process.
			// Get() is called only after the start, since the old instance is gone by then.
			UToolMenus::ShutdownToolMenuUI();
			UToolMenus::StartToolMenuUI();
			Menus = UToolMenus::Get();
		}

		virtual void TearDown() override
		{
			UToolMenus::ShutdownToolMenuUI();
		}

		// Describe writes one "[Label]" line per section and one indented "Label (Kind)" line per
		// entry, so a single string comparison checks order, labels and kinds together.
		FString Generate(const FName Name, const FToolMenuContext& Context = FToolMenuContext())
		{
			return FToolMenuDriver::Describe(Menus->GenerateMenu(Name, Context));
		}

		UToolMenus* Menus = nullptr;
		// Shared counter for the button actions. As a fixture member it is still alive when
		// TearDown discards the entries that refer to it.
		int32 Clicks = 0;
	};
}

TEST_F(ToolMenus, ExtensionsMadeBeforeAndAfterRegistrationBothShow)
{
	// Extending a name nobody has registered creates a menu to hold the additions, but does not
	// count as registering it.
	Menus->ExtendMenu(BaseMenu)->FindOrAddSection(FName(TEXT("Early")), Text(TEXT("Early"))).AddEntry(Button(TEXT("Before"), Clicks));
	EXPECT_FALSE(Menus->IsMenuRegistered(BaseMenu));

	UToolMenu* Registered = Menus->RegisterMenu(BaseMenu);
	EXPECT_TRUE(Menus->IsMenuRegistered(BaseMenu));
	// Registering the same name again returns the existing menu, so pointers already handed out
	// remain usable.
	EXPECT_EQ(Menus->RegisterMenu(BaseMenu), Registered);
	Registered->AddSection(FName(TEXT("Own")), Text(TEXT("Own"))).AddEntry(Button(TEXT("Registered"), Clicks));
	// The section already exists, so FindOrAddSection returns it and it keeps the label "Early"
	// although none is passed here. Early also stays ahead of Own because it was added first.
	Menus->ExtendMenu(BaseMenu)->FindOrAddSection(FName(TEXT("Early"))).AddEntry(Button(TEXT("After"), Clicks));

	EXPECT_EQ(Generate(BaseMenu), TEXT("[Early]\n  Before (Button)\n  After (Button)\n[Own]\n  Registered (Button)\n"));
	// Generating an unknown name gives an empty menu rather than null.
	EXPECT_TRUE(Menus->GenerateMenu(FName(TEXT("Tests.Unknown")), FToolMenuContext())->GetSections().IsEmpty());
}

TEST_F(ToolMenus, ParentChainsMergeSectionsRootFirstAndBaseExtensionsReachEveryChild)
{
	Menus->RegisterMenu(BaseMenu)->AddSection(FName(TEXT("Shared")), Text(TEXT("Shared"))).AddEntry(Button(TEXT("FromBase"), Clicks));
	// Reuses the parent's section name without a label. The generated menus merge both into one
	// section, which keeps the parent's label and lists the parent's entries first.
	Menus->RegisterMenu(ChildMenu, BaseMenu)->AddSection(FName(TEXT("Shared"))).AddEntry(Button(TEXT("FromChild"), Clicks));
	Menus->RegisterMenu(GrandChildMenu, ChildMenu)->AddSection(FName(TEXT("Own")), Text(TEXT("Own"))).AddEntry(Button(TEXT("FromGrandChild"), Clicks));
	// One extension of the base menu, made after the children exist.
	Menus->ExtendMenu(BaseMenu)->AddSection(FName(TEXT("Plugin")), Text(TEXT("Plugin"))).AddEntry(Button(TEXT("Extension"), Clicks));

	// The base menu contributes Shared and Plugin, the child adds FromChild to Shared, and the
	// grandchild appends Own. Plugin precedes Own although it was added later, because a parent's
	// sections come before those of its children.
	EXPECT_EQ(Generate(GrandChildMenu), TEXT("[Shared]\n  FromBase (Button)\n  FromChild (Button)\n[Plugin]\n  Extension (Button)\n[Own]\n  FromGrandChild (Button)\n"));
	EXPECT_EQ(Generate(ChildMenu), TEXT("[Shared]\n  FromBase (Button)\n  FromChild (Button)\n[Plugin]\n  Extension (Button)\n"));
	EXPECT_EQ(Generate(BaseMenu), TEXT("[Shared]\n  FromBase (Button)\n[Plugin]\n  Extension (Button)\n"));
}

TEST_F(ToolMenus, InsertPositionsPlaceSectionsAndEntries)
{
	UToolMenu* Menu = Menus->RegisterMenu(BaseMenu);
	FToolMenuSection& Section = Menu->AddSection(FName(TEXT("Main")), Text(TEXT("Main")));
	Section.AddEntry(Button(TEXT("B"), Clicks));
	Section.AddEntry(Button(TEXT("Z"), Clicks, FToolMenuInsert(NAME_None, EToolMenuInsertType::Last)));
	// D is added after Z, yet Z must still end up behind it, as its Last position outranks the
	// order of adding.
	Section.AddEntry(Button(TEXT("D"), Clicks));
	Menus->ExtendMenu(BaseMenu)->FindOrAddSection(FName(TEXT("Main"))).AddEntry(Button(TEXT("A"), Clicks, FToolMenuInsert(NAME_None, EToolMenuInsertType::First)));
	Menus->ExtendMenu(BaseMenu)->FindOrAddSection(FName(TEXT("Main"))).AddEntry(Button(TEXT("C"), Clicks, FToolMenuInsert(FName(TEXT("D")), EToolMenuInsertType::Before)));
	Menus->ExtendMenu(BaseMenu)->FindOrAddSection(FName(TEXT("Main"))).AddEntry(Button(TEXT("E"), Clicks, FToolMenuInsert(FName(TEXT("D")), EToolMenuInsertType::After)));
	// The anchor does not exist. The entry must not be lost: it falls back to a default place,
	// after E but still before Z.
	Menus->ExtendMenu(BaseMenu)->FindOrAddSection(FName(TEXT("Main"))).AddEntry(Button(TEXT("Orphan"), Clicks, FToolMenuInsert(FName(TEXT("Missing")), EToolMenuInsertType::After)));
	Menu->AddSection(FName(TEXT("Top")), Text(TEXT("Top")), FToolMenuInsert(FName(TEXT("Main")), EToolMenuInsertType::Before)).AddEntry(Button(TEXT("T"), Clicks));

	const TArray<FString> Labels = FToolMenuDriver::GetEntryLabels(Menus->GenerateMenu(BaseMenu, FToolMenuContext()));
	// T leads because its section goes before Main. Within Main, A is First, C and E surround D,
	// Orphan follows, and Z is Last.
	const TArray<FString> Expected = { TEXT("T"), TEXT("A"), TEXT("B"), TEXT("C"), TEXT("D"), TEXT("E"), TEXT("Orphan"), TEXT("Z") };
	EXPECT_EQ(Labels, Expected);
}

TEST_F(ToolMenus, DynamicSectionsAndEntriesAreBuiltFromTheContextAtEachGeneration)
{
	int32 SectionBuilds = 0;
	int32 EntryBuilds = 0;
	UToolMenu* Menu = Menus->RegisterMenu(BaseMenu);
	// The builder receives the menu being generated, not the registered one, so what it adds lasts
	// for that generation only. It captures locals by reference, so the menu must not be generated
	// after this test returns.
	Menu->AddDynamicSection(FName(TEXT("Dynamic")), FNewToolMenuDelegate::CreateLambda([this, &SectionBuilds](UToolMenu* InMenu)
		{
			++SectionBuilds;
			// Only menus generated with a package in their context get the section.
			if (UPackage* Package = InMenu->FindContext<UPackage>())
			{
				FToolMenuSection& Section = InMenu->FindOrAddSection(FName(TEXT("Dynamic")), Text(TEXT("Built")));
				// The section must offer the same context as the menu that contains it.
				EXPECT_EQ(Section.FindContext<UPackage>(), Package);
				Section.AddMenuEntry(FName(TEXT("PerPackage")), Text(*Package->GetName()), FText(), FSlateIcon(), Counting(Clicks));
			}
		}));
	Menu->AddSection(FName(TEXT("Static")), Text(TEXT("Static"))).AddDynamicEntry(FName(TEXT("Counted")), FNewToolMenuSectionDelegate::CreateLambda([&EntryBuilds](FToolMenuSection& Section)
		{
			++EntryBuilds;
			Section.AddMenuEntry(FName(TEXT("Build")), FText::AsNumber(EntryBuilds), FText(), FSlateIcon(), FUIAction());
		}));

	// No package is in the context, so the section builder runs but adds nothing. The entry
	// builder makes its first entry, labelled 1.
	EXPECT_EQ(Generate(BaseMenu), TEXT("[Static]\n  1 (Button)\n"));
	// With a package the dynamic section appears, in the place where it was added, before Static.
	// The label 2 shows that the entry was rebuilt and not reused.
	EXPECT_EQ(Generate(BaseMenu, FToolMenuContext(GetTransientPackage())), FString::Printf(TEXT("[Built]\n  %s (Button)\n[Static]\n  2 (Button)\n"), *GetTransientPackage()->GetName()));
	EXPECT_EQ(SectionBuilds, 2);
	EXPECT_EQ(EntryBuilds, 2);
	// The registered menu itself keeps only the builders.
	EXPECT_EQ(Menu->FindSection(FName(TEXT("Static")))->Blocks.Num(), 1);
}

TEST_F(ToolMenus, UnregisteringAnOwnerRemovesItsExtensionsEverywhere)
{
	Menus->RegisterMenu(BaseMenu)->AddSection(FName(TEXT("Engine")), Text(TEXT("Engine"))).AddEntry(Button(TEXT("EngineEntry"), Clicks));
	Menus->RegisterMenu(ChildMenu, BaseMenu);
	{
		// Owners made from a narrow string, a wide string or a name are the same owner.
		FToolMenuOwnerScoped OwnerScope(FToolMenuOwner("Plugin"));
		EXPECT_EQ(Menus->CurrentOwner(), FToolMenuOwner(TEXT("Plugin")));
		Menus->ExtendMenu(BaseMenu)->FindOrAddSection(FName(TEXT("Engine"))).AddEntry(Button(TEXT("PluginInEngineSection"), Clicks));
		Menus->ExtendMenu(ChildMenu)->FindOrAddSection(FName(TEXT("PluginSection"))).AddDynamicEntry(FName(TEXT("Dyn")), FNewToolMenuSectionDelegate::CreateLambda([this](FToolMenuSection& Section)
			{
				Section.AddEntry(Button(TEXT("PluginDynamic"), Clicks));
			}));
		// This menu is extended under the Plugin owner but never registered; it can still be
		// generated below.
		Menus->ExtendMenu(FName(TEXT("Tests.Toolbar")))->FindOrAddSection(FName(TEXT("PluginBar"))).AddEntry(Button(TEXT("PluginButton"), Clicks));
	}
	// Leaving the block pops the owner, so the entry added next does not belong to Plugin.
	EXPECT_FALSE(Menus->CurrentOwner().IsSet());
	Menus->ExtendMenu(FName(TEXT("Tests.Toolbar")))->FindOrAddSection(FName(TEXT("PluginBar"))).AddEntry(Button(TEXT("OtherButton"), Clicks));
	// The three are EngineEntry and PluginInEngineSection, both inherited from the base menu, and
	// PluginDynamic, made by the child's dynamic entry.
	EXPECT_EQ(FToolMenuDriver::GetEntryLabels(Menus->GenerateMenu(ChildMenu, FToolMenuContext())).Num(), 3);

	Menus->UnregisterOwnerInternal(FToolMenuOwner(TEXT("Plugin")));

	// Removal reaches both the entry Plugin put into someone else's section and its dynamic entry.
	// The Engine section survives because Plugin did not create it.
	EXPECT_EQ(Generate(ChildMenu), TEXT("[Engine]\n  EngineEntry (Button)\n"));
	EXPECT_EQ(Menus->FindMenu(ChildMenu)->FindSection(FName(TEXT("PluginSection"))), nullptr);
	// A section of the owner that still holds someone else's entry stays, with that entry only.
	EXPECT_EQ(Generate(FName(TEXT("Tests.Toolbar"))), TEXT("[PluginBar]\n  OtherButton (Button)\n"));
}

TEST_F(ToolMenus, PopOwnerMustMatchThePush)
{
	Menus->PushOwner(FToolMenuOwner(TEXT("A")));
	// The death test runs the mismatched pop in a child process, so A is still on this process's
	// owner stack and the next line can pop it properly.
	EXPECT_DEATH(Menus->PopOwner(FToolMenuOwner(TEXT("B"))), "PopOwner");
	Menus->PopOwner(FToolMenuOwner(TEXT("A")));
}

TEST_F(ToolMenus, RemoveSectionDropsItFromTheMenuByName)
{
	int32 Builds = 0;
	// The dynamic section is added before the menu is registered; registering must not put it
	// beyond the reach of RemoveSection.
	Menus->ExtendMenu(BaseMenu)->AddDynamicSection(FName(TEXT("Plugin")), FNewToolMenuDelegate::CreateLambda([&Builds](UToolMenu*) { ++Builds; }));
	Menus->RegisterMenu(BaseMenu)->AddSection(FName(TEXT("Keep")), Text(TEXT("Keep"))).AddEntry(Button(TEXT("Kept"), Clicks));

	Menus->RemoveSection(BaseMenu, FName(TEXT("Plugin")));
	// Naming a menu that does not exist must do nothing.
	Menus->RemoveSection(FName(TEXT("Tests.NoSuchMenu")), FName(TEXT("Plugin")));

	EXPECT_EQ(Generate(BaseMenu), TEXT("[Keep]\n  Kept (Button)\n"));
	// Zero builds proves that the builder itself was removed, not merely that its section came out
	// empty.
	EXPECT_EQ(Builds, 0);
}

TEST_F(ToolMenus, SubMenusAreBuiltFromTheirBuilderEachTimeTheyOpen)
{
	int32 SubMenuBuilds = 0;
	// The ticked state lives outside the builder, because the submenu's entries are made anew on
	// every opening and could not remember it.
	bool bTicked = false;
	UToolMenu* Menu = Menus->RegisterMenu(BaseMenu);
	Menu->AddSection(FName(TEXT("Main")), Text(TEXT("Main"))).AddSubMenu(FName(TEXT("Props")), Text(TEXT("Comment Properties")), Text(TEXT("props tip")),
		FNewToolMenuDelegate::CreateLambda([this, &SubMenuBuilds, &bTicked](UToolMenu* SubMenu)
			{
				++SubMenuBuilds;
				// The context given to the parent menu is passed on to its submenus.
				EXPECT_EQ(SubMenu->FindContext<UPackage>(), GetTransientPackage());
				FToolMenuSection& Section = SubMenu->FindOrAddSection(FName(TEXT("Sub")));
				Section.AddMenuEntry(FName(TEXT("Toggle")), Text(TEXT("Color Bubble")), FText(), FSlateIcon(),
					FUIAction(FExecuteAction::CreateLambda([&bTicked]() { bTicked = !bTicked; }), FCanExecuteAction(),
						FIsActionChecked::CreateLambda([&bTicked]() { return bTicked; })),
					EUserInterfaceActionType::ToggleButton);
				Section.AddEntry(Button(TEXT("Count"), Clicks));
			}));
	UToolMenu* Generated = Menus->GenerateMenu(BaseMenu, FToolMenuContext(GetTransientPackage()));
	// Generating the parent only stores the builder; nothing is built until the submenu is opened.
	EXPECT_EQ(SubMenuBuilds, 0);

	const FToolMenuEntry* Entry = FToolMenuDriver::FindEntryByLabel(Generated, TEXT("Comment Properties"));
	ASSERT_NE(Entry, nullptr);
	EXPECT_EQ(FToolMenuDriver::GetKind(*Entry), EToolMenuEntryKind::SubMenu);
	EXPECT_FALSE(Entry->SubMenuData.bOpenSubMenuOnClick);
	EXPECT_TRUE(Entry->bShouldCloseWindowAfterMenuSelection);

	EXPECT_EQ(FToolMenuDriver::Describe(FToolMenuDriver::OpenSubMenu(Generated, Entry->Name)), TEXT("[Sub]\n  Color Bubble (ToggleButton)\n  Count (Button)\n"));
	EXPECT_TRUE(FToolMenuDriver::ClickByLabelPath(Generated, TEXT("Comment Properties/Color Bubble")));
	// The first click flipped bTicked, and this new build reads it through the check-state
	// delegate, hence "checked".
	EXPECT_EQ(FToolMenuDriver::Describe(FToolMenuDriver::OpenSubMenu(Generated, Entry->Name)), TEXT("[Sub]\n  Color Bubble (ToggleButton, checked)\n  Count (Button)\n"));
	EXPECT_TRUE(FToolMenuDriver::ClickByLabelPath(Generated, TEXT("Comment Properties/Count")));
	EXPECT_EQ(Clicks, 1);
	// Two OpenSubMenu calls and two clicks each built the submenu once, giving 4. The count is
	// checked before the failing paths below, which may open it again.
	EXPECT_EQ(SubMenuBuilds, 4);

	EXPECT_FALSE(FToolMenuDriver::ClickByLabelPath(Generated, TEXT("Comment Properties/Missing")));
	// Count exists only inside the submenu, so a path that starts with it finds nothing at the top
	// level.
	EXPECT_FALSE(FToolMenuDriver::ClickByLabelPath(Generated, TEXT("Count/Color Bubble")));
	// A path that ends on the submenu itself has no action to run and does not count as a click.
	EXPECT_FALSE(FToolMenuDriver::ClickByLabelPath(Generated, TEXT("Comment Properties")));
}

TEST_F(ToolMenus, ClickingRespectsEnabledAndVisibleQueries)
{
	bool bEnabled = false;
	bool bVisible = true;
	FToolMenuSection& Section = Menus->RegisterMenu(BaseMenu)->AddSection(FName(TEXT("Main")));
	Section.AddMenuEntry(FName(TEXT("Guarded")), Text(TEXT("Guarded")), FText(), FSlateIcon(),
		FUIAction(FExecuteAction::CreateLambda([this]() { ++Clicks; }), FCanExecuteAction::CreateLambda([&bEnabled]() { return bEnabled; }),
			FGetActionCheckState(), FIsActionButtonVisible::CreateLambda([&bVisible]() { return bVisible; })));
	// Generated once and reused throughout: the enabled and visible delegates are asked again at
	// each click, so changing the flags takes effect without generating again.
	UToolMenu* Generated = Menus->GenerateMenu(BaseMenu, FToolMenuContext());

	EXPECT_EQ(FToolMenuDriver::Describe(Generated), TEXT("[Main]\n  Guarded (Button, disabled)\n"));
	EXPECT_FALSE(FToolMenuDriver::ClickByLabelPath(Generated, TEXT("Guarded")));
	bEnabled = true;
	EXPECT_TRUE(FToolMenuDriver::ClickByLabelPath(Generated, TEXT("Guarded")));
	bVisible = false;
	EXPECT_FALSE(FToolMenuDriver::ClickByLabelPath(Generated, TEXT("Guarded")));
	// Only the middle click, made while the entry was both enabled and visible, reached the
	// action.
	EXPECT_EQ(Clicks, 1);
}

TEST_F(ToolMenus, ToolBarButtonsKeepTheirKindAndIcon)
{
	const FSlateIcon Icon(FName(TEXT("AppStyle")), FName(TEXT("Icons.Comment")));
	Menus->RegisterMenu(BaseMenu, NAME_None, EMultiBoxType::ToolBar)->AddSection(FName(TEXT("Bar"))).AddEntry(
		FToolMenuEntry::InitToolBarButton(FName(TEXT("Note")), Counting(Clicks), Text(TEXT("Note Comment")), Text(TEXT("Adds one.")), Icon));
	UToolMenu* Generated = Menus->GenerateMenu(BaseMenu, FToolMenuContext());
	ASSERT_EQ(Generated->GetSections().Num(), 1);
	// A reference into Generated's own storage; the size check above makes the first index valid.
	const FToolMenuEntry& Entry = Generated->GetSections()[0].Blocks[0];

	EXPECT_EQ(Generated->MenuType, EMultiBoxType::ToolBar);
	EXPECT_EQ(Entry.Type, EMultiBlockType::ToolBarButton);
	EXPECT_EQ(FToolMenuDriver::GetIcon(Entry), Icon);
	EXPECT_EQ(FToolMenuDriver::GetToolTip(Entry).ToString(), TEXT("Adds one."));
	EXPECT_TRUE(FToolMenuDriver::Execute(Entry));
	EXPECT_EQ(Clicks, 1);
}

TEST_F(ToolMenus, WidgetEntriesHandOutTheirWidgetAndCannotBeClicked)
{
	const TSharedRef<SWidget> Widget = SNullWidget::NullWidget;
	FToolMenuEntry Entry = FToolMenuEntry::InitWidget(FName(TEXT("Size")), Widget, Text(TEXT("Font Size")), false, true, false, FText());
	// InitWidget is given no icon here, so it is set on the entry before AddEntry; the checks
	// below confirm that it reaches the generated menu.
	Entry.Icon = FSlateIcon(FName(TEXT("AppStyle")), FName(TEXT("Icons.Comment")));
	Menus->RegisterMenu(BaseMenu)->AddSection(FName(TEXT("Main"))).AddEntry(Entry);
	UToolMenu* Generated = Menus->GenerateMenu(BaseMenu, FToolMenuContext());

	const FToolMenuEntry* Found = FToolMenuDriver::FindEntryByLabel(Generated, TEXT("Font Size"));
	ASSERT_NE(Found, nullptr);
	EXPECT_EQ(FToolMenuDriver::GetKind(*Found), EToolMenuEntryKind::Widget);
	EXPECT_EQ(FToolMenuDriver::GetWidget(*Found), TSharedPtr<SWidget>(Widget));
	EXPECT_EQ(FToolMenuDriver::GetIcon(*Found).GetStyleName(), FName(TEXT("Icons.Comment")));
	EXPECT_TRUE(Found->WidgetData.bSearchable);
	EXPECT_FALSE(FToolMenuDriver::ClickByLabelPath(Generated, TEXT("Font Size")));
}

TEST_F(ToolMenus, GarbageCollectionKeepsMenusAndTheContextOfAMenuBeingShown)
{
	Menus->RegisterMenu(BaseMenu)->AddSection(FName(TEXT("Main"))).AddEntry(Button(TEXT("Kept"), Clicks));
	// Any UObject would serve as context. After this test's setup, only the shown menu's context
	// refers to it strongly, as WeakContext does not keep it alive.
	UToolMenu* ContextObject = NewObject<UToolMenu>(GetTransientPackage());
	const TWeakObjectPtr<UToolMenu> WeakContext = ContextObject;
	UToolMenu* Shown = Menus->GenerateMenu(BaseMenu, FToolMenuContext(ContextObject));
	const TWeakObjectPtr<UToolMenu> WeakShown = Shown;
	// Rooting the menu stands for its being on screen: the collector must keep it and, through it,
	// the context object.
	Shown->AddToRoot();

	CollectGarbage();
	EXPECT_TRUE(WeakContext.IsValid());
	// The registered menu was not rooted here, so generating it after a collection shows that the
	// menu system keeps its own menus alive.
	EXPECT_EQ(FToolMenuDriver::Describe(Menus->GenerateMenu(BaseMenu, FToolMenuContext())), TEXT("[Main]\n  Kept (Button)\n"));

	// With the root gone nothing holds the shown menu, so the next collection takes it together
	// with its context.
	Shown->RemoveFromRoot();
	CollectGarbage();
	EXPECT_FALSE(WeakShown.IsValid());
	EXPECT_FALSE(WeakContext.IsValid());
}

TEST(ToolMenusStartup, CallbacksRunOnceWhenMenusCanBeExtended)
{
	UToolMenus::ShutdownToolMenuUI();
	int32 Early = 0;
	int32 Dropped = 0;
	int32 Late = 0;
	const FDelegateHandle EarlyHandle = UToolMenus::RegisterStartupCallback(FSimpleMulticastDelegate::FDelegate::CreateLambda([&Early]()
		{
			++Early;
			EXPECT_TRUE(UToolMenus::IsToolMenuUIEnabled());
			UToolMenus::Get()->ExtendMenu(FName(TEXT("Tests.Startup")));
		}));
	const FDelegateHandle DroppedHandle = UToolMenus::RegisterStartupCallback(FSimpleMulticastDelegate::FDelegate::CreateLambda([&Dropped]() { ++Dropped; }));
	// Unregistered before the start, so this callback must never run.
	UToolMenus::UnRegisterStartupCallback(DroppedHandle);
	EXPECT_FALSE(UToolMenus::IsToolMenuUIEnabled());
	EXPECT_EQ(Early, 0);

	UToolMenus::StartToolMenuUI();
	// The second start must be a no-op; otherwise Early would reach 2.
	UToolMenus::StartToolMenuUI();
	EXPECT_EQ(Early, 1);
	EXPECT_EQ(Dropped, 0);
	EXPECT_NE(UToolMenus::Get()->FindMenu(FName(TEXT("Tests.Startup"))), nullptr);

	// The menus are already up, so the callback runs during registration instead of waiting for a
	// start.
	UToolMenus::RegisterStartupCallback(FSimpleMulticastDelegate::FDelegate::CreateLambda([&Late]() { ++Late; }));
	EXPECT_EQ(Late, 1);

	// Handles that already ran, were dropped, or never existed are harmless.
	UToolMenus::UnRegisterStartupCallback(EarlyHandle);
	UToolMenus::UnRegisterStartupCallback(DroppedHandle);
	UToolMenus::UnRegisterStartupCallback(FDelegateHandle());

	UToolMenus::ShutdownToolMenuUI();
	EXPECT_EQ(UToolMenus::TryGet(), nullptr);
	UToolMenus::StartToolMenuUI();
	// A callback that has run is used up: restarting after a shutdown does not run it again.
	EXPECT_EQ(Early, 1);
	UToolMenus::ShutdownToolMenuUI();
}
