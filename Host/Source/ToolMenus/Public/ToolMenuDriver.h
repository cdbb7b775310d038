// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#if !WITH_HOST_EXTENSIONS
#error "A header of the host's own: the engine has no such header, so the plug-in must not include it."
#endif

#include "CoreMinimal.h"
#include "Styling/SlateTypes.h"
#include "ToolMenu.h"
#include "ToolMenuEntry.h"

class SWidget;

/** Host: what an entry of a generated menu looks like to the user. */
enum class EToolMenuEntryKind : uint8
{
	/** A push button (menu entry or toolbar button). */
	Button,
	/** A toggle: shows a ticked state. */
	ToggleButton,
	/** One of a group of exclusive choices. */
	RadioButton,
	/** A check box. */
	Check,
	/** Opens a submenu. */
	SubMenu,
	/** An embedded widget. */
	Widget,
	/** A separator line. */
	Separator,
};

/**
 * Host: reads and drives generated menus the way a user does, for the editor program (which draws
 * them and plays scripts) and for tests. Entries are found by their shown label; a label path
 * names submenus on the way ("Comment Properties/Color Bubble"). Submenus are generated from their
 * builders each time they are opened, as hovering them in the editor does.
 */
class TOOLMENUS_API FToolMenuDriver
{
public:
	/** The entry's kind as shown. */
	static EToolMenuEntryKind GetKind(const FToolMenuEntry& Entry);

	/** The label shown. */
	static FText GetLabel(const FToolMenuEntry& Entry);

	/** The tooltip shown. */
	static FText GetToolTip(const FToolMenuEntry& Entry);

	/** The icon shown. */
	static FSlateIcon GetIcon(const FToolMenuEntry& Entry);

	/** The ticked state (unchecked for entries without a ticked query). */
	static ECheckBoxState GetCheckState(const FToolMenuEntry& Entry);

	/** Whether the entry is enabled. */
	static bool IsEnabled(const FToolMenuEntry& Entry);

	/** Whether the entry is visible. */
	static bool IsVisible(const FToolMenuEntry& Entry);

	/** The widget of a widget entry, or null. */
	static TSharedPtr<SWidget> GetWidget(const FToolMenuEntry& Entry);

	/** Runs the entry's action if it is enabled and visible. Returns whether it ran. */
	static bool Execute(const FToolMenuEntry& Entry);

	/** Generates the submenu the entry of that name in a generated menu opens (null if it opens none). */
	static UToolMenu* OpenSubMenu(UToolMenu* GeneratedMenu, const FName EntryName);

	/** The first entry, in shown order, whose label is Label (exact text), or null. */
	static const FToolMenuEntry* FindEntryByLabel(const UToolMenu* GeneratedMenu, const FString& Label);

	/**
	 * Follows a label path, opening each submenu on the way. Returns the last entry, or null when
	 * a step is missing or is not a submenu; OutMenu receives the menu holding it.
	 */
	static const FToolMenuEntry* FindEntryByLabelPath(UToolMenu* GeneratedMenu, const FString& LabelPath, UToolMenu** OutMenu = nullptr);

	/** Follows a label path and runs the last entry's action. Returns whether it ran. */
	static bool ClickByLabelPath(UToolMenu* GeneratedMenu, const FString& LabelPath);

	/** The labels of all visible entries of a generated menu, in shown order. */
	static TArray<FString> GetEntryLabels(const UToolMenu* GeneratedMenu);

	/**
	 * A text picture of a generated menu, one line per section and entry, e.g.
	 * "[Comment Notes]" then "  Add Note Comment (Button)" or "  Color Bubble (ToggleButton, checked)".
	 */
	static FString Describe(const UToolMenu* GeneratedMenu);

	/**
	 * Runs every start-up callback that is still registered once more, as a menu system that starts
	 * its callbacks again would; the menu UI must be up. Lets tests show that a callback run twice
	 * leaves nothing behind twice.
	 */
	static void RunStartupCallbacksAgain();
};
