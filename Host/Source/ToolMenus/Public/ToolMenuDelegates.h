// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/UIAction.h"

class SWidget;
class UToolMenu;
struct FToolMenuContext;
struct FToolMenuSection;

/** Fills a (generated) menu: a dynamic section's builder or a submenu's builder. */
DECLARE_DELEGATE_OneParam(FNewToolMenuDelegate, UToolMenu*);

/** Fills a section being generated: a dynamic entry's builder. */
DECLARE_DELEGATE_OneParam(FNewToolMenuSectionDelegate, FToolMenuSection&);

/** Makes a widget for a menu from its context. */
DECLARE_DELEGATE_RetVal_OneParam(TSharedRef<SWidget>, FNewToolMenuWidget, const FToolMenuContext&);

/** How a dynamic section is built each time its menu is generated. */
struct FNewSectionConstructChoice
{
	/** Nothing to build. */
	FNewSectionConstructChoice() = default;

	/** Built by a delegate that adds sections and entries to the generated menu. */
	FNewSectionConstructChoice(const FNewToolMenuDelegate& InNewToolMenuDelegate)
		: NewToolMenuDelegate(InNewToolMenuDelegate)
	{
	}

	/** Whether there is a builder. */
	bool IsBound() const
	{
		return NewToolMenuDelegate.IsBound();
	}

	/** The builder. */
	FNewToolMenuDelegate NewToolMenuDelegate;
};

/** How a submenu's content is made each time it is opened. */
struct FNewToolMenuChoice
{
	/** No content. */
	FNewToolMenuChoice() = default;

	/** Content built into a generated submenu. */
	FNewToolMenuChoice(const FNewToolMenuDelegate& InNewToolMenuDelegate)
		: NewToolMenuDelegate(InNewToolMenuDelegate)
	{
	}

	/** Content that is one widget. */
	FNewToolMenuChoice(const FNewToolMenuWidget& InNewToolMenuWidget)
		: NewToolMenuWidget(InNewToolMenuWidget)
	{
	}

	/** Builder of a generated submenu. */
	FNewToolMenuDelegate NewToolMenuDelegate;

	/** Maker of a widget submenu. */
	FNewToolMenuWidget NewToolMenuWidget;
};

/** The action of an entry. */
struct FToolUIActionChoice
{
	/** No action. */
	FToolUIActionChoice() = default;

	/** An FUIAction. */
	FToolUIActionChoice(const FUIAction& InAction)
		: Action(InAction)
		, bHasAction(true)
	{
	}

	/** The action, or null when there is none. */
	const FUIAction* GetUIAction() const
	{
		return bHasAction ? &Action : nullptr;
	}

private:
	FUIAction Action;
	bool bHasAction = false;
};
