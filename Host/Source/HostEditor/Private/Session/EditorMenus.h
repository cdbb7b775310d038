// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

class FEditorApplication;
class FEditorDocuments;
class SWidget;
class UToolMenu;
struct FKey;

/**
 * What the user has open above the panel and clicks in: the context and action menus, a submenu
 * hovered and a widget typed into inside them, the toolbar of the asset editor in front, and the
 * colour picker.
 */
class FEditorMenus
{
public:
	FEditorMenus(FEditorApplication& InApplication, FEditorDocuments& InDocuments);

	/** Closes every open popup menu, as a click outside them does (no frame runs). */
	void DismissMenus();

	/** Whether a context or action menu is open. */
	bool HasOpenMenu() const;

	/** Whether the open menu has an entry at the label path. */
	bool OpenMenuHasEntry(const FString& LabelPath) const;

	/** Picks an entry of the open menu by label path, as a click on it does. */
	bool PickMenuEntry(const FString& LabelPath, FString& OutError);

	/** Whether keyboard focus is in a widget of the open menu (what is typed goes there). */
	bool IsTypingInMenu() const;

	/** Notes where a menu that has just opened is drawn (at the pointer); call after input that may open one. */
	void TrackOpenMenu();

	/** Where the open menu is drawn (after TrackOpenMenu). */
	FVector2f GetMenuPosition() const { return MenuPosition; }

	/** The submenu of the open context menu that the user is hovering, and its label, or null. */
	UToolMenu* GetOpenSubMenu() const { return OpenSubMenu; }
	const FString& GetOpenSubMenuLabel() const { return OpenSubMenuLabel; }

	/** Label path of the context menu row lit by the pointer or the arrow keys ("Sub Menu/Entry"), or empty. */
	const FString& GetHighlightedEntry() const { return HighlightedEntry; }

	/**
	 * The pointer over a row of the open context menu (LabelPath; empty when it is over none): the
	 * row lights, a submenu row opens its submenu, and another row of the menu closes an open one.
	 */
	void HoverMenuEntry(const FString& LabelPath);

	/**
	 * A key for the open context menu, as the engine's menus take it: Down and Up light the next and
	 * the previous row, Right (or Enter) on a submenu row opens it at its first row, Left goes back
	 * from a submenu to its row, Enter works the lit row. False when no context menu is open or the
	 * key is not one of these.
	 */
	bool HandleMenuKey(const FKey& Key, FString& OutError);

	/** The toolbar of the asset editor in front, generated again (it follows the editor's state), or null. */
	UToolMenu* RegenerateToolbar();

	/** Lets go of the toolbar model last generated. */
	void ReleaseToolbar();

	/** Labels of the toolbar of the asset editor in front. */
	TArray<FString> GetToolbarLabels();

	/** Clicks a toolbar button of the asset editor in front by its label. */
	bool ClickToolbarButton(const FString& Label, FString& OutError);

	/** Drives the open colour picker: Word is "ok", "cancel", "close", or empty to pick Color. */
	bool DriveColorPicker(const FString& Word, const FLinearColor& Color, FString& OutError);

	/** Closes the colour picker, if one is open, as its window's close button does. */
	void CloseColorPicker();

	/** A press on the open picker's hex sRGB field (true) or elsewhere on the picker (false): typing into it starts or ends. */
	void FocusPickerHexField(bool bFocus);

	/** Whether the picker's hex sRGB field is being typed into, and what it holds. */
	bool IsTypingPickerHex() const;
	const FString& GetPickerHexText() const { return PickerHexText; }

	/**
	 * A key or typed text for the hex sRGB field being typed into: hex digits go in, Backspace takes
	 * the last one out, Enter sets the colour (RRGGBB or RRGGBBAA, a leading # allowed), Escape
	 * leaves the colour as it was. False when the field is not being typed into.
	 */
	bool HandlePickerHexInput(const FKey& Key, const FString& Text, FString& OutError);

private:
	FEditorApplication& Application;
	FEditorDocuments& Documents;

	/** The toolbar model last generated, rooted while it is shown. */
	UToolMenu* Toolbar = nullptr;

	/** A submenu of the open context menu that the user is hovering (shown in pictures), rooted while open. */
	UToolMenu* OpenSubMenu = nullptr;
	FString OpenSubMenuLabel;

	/** The hex sRGB field of the open picker: whether it is typed into, and its text. */
	bool bTypingPickerHex = false;
	FString PickerHexText;

	/** See GetHighlightedEntry. */
	FString HighlightedEntry;

	/** Closes the open submenu (the menu stays). */
	void CloseSubMenu();

	/** Where the open menu is drawn: the pointer's position when it opened. */
	FVector2f MenuPosition = FVector2f(0.0f, 0.0f);
	bool bMenuPositionKnown = false;

	/** The embedded menu widget that was given keyboard focus (a spin box), while its menu is open. */
	TWeakPtr<SWidget> MenuWidget;
};
