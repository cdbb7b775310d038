// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

class FSlateWindowElementList;
class UToolMenu;

/** One row of the find panel's results as drawn. */
struct HOSTEDITOR_API FSvgFindRow
{
	FString Title;
	FString Key;
	FString Snippet;
};

/** Everything one picture shows: the window's painted frame and the editor chrome around it. */
struct HOSTEDITOR_API FSvgPicture
{
	/** Size of the whole picture in pixels. */
	FVector2f Size = FVector2f(1280.0f, 840.0f);

	/** The window's painted frame, drawn below the toolbar strip; may be null. */
	const FSlateWindowElementList* Frame = nullptr;

	/** Height of the toolbar strip at the top (0 for none); the frame is drawn below it. */
	float ToolbarHeight = 0.0f;

	/** Window title shown at the left of the toolbar strip. */
	FString Title;

	/** What the picture shows, written into the strip's right side and the SVG's title. */
	FString Caption;

	/** The asset editor's generated toolbar, drawn as buttons in the strip; may be null. */
	UToolMenu* Toolbar = nullptr;

	/** An open context menu, drawn as a box of labelled rows at MenuPosition; may be null. */
	UToolMenu* OpenMenu = nullptr;

	/** An open submenu of OpenMenu, drawn beside the entry that opened it; may be null. */
	UToolMenu* OpenSubMenu = nullptr;

	/** Label of the OpenMenu entry that opened OpenSubMenu. */
	FString OpenSubMenuLabel;

	/** Label path of the menu row under the pointer or chosen by the arrow keys ("Sub Menu/Entry"), drawn highlighted. */
	FString HighlightedEntry;

	/** The entries of an open graph action menu (drawn like a menu when OpenMenu is null). */
	TArray<FString> ActionMenuLabels;

	/** Window position of the open menu's top-left corner. */
	FVector2f MenuPosition = FVector2f(0.0f, 0.0f);

	/**
	 * Whether the find panel (Ctrl+F) is open; its query, whether its query box has the keyboard, every
	 * result row (the panel draws the ones that fit, the selected one among them) and the selected row.
	 */
	bool bFindOpen = false;
	FString FindQuery;
	bool bFindFocused = false;
	TArray<FSvgFindRow> FindRows;
	int32 FindSelected = INDEX_NONE;

	/** Whether a colour picker is open, and the colour it shows. */
	bool bColorPickerOpen = false;
	FLinearColor ColorPickerColor = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);

	/** Whether the picker's hex sRGB field is being typed into, and what it holds then. */
	bool bColorPickerHexEditing = false;
	FString ColorPickerHexText;
};

/** What of the editor's chrome (toolbar, open menu, colour picker) lies under a point of a picture. */
enum class ESvgChromePart : uint8
{
	/** Nothing of the chrome: the point is over the graph panel. */
	None,
	/** A toolbar button; Label is its label. */
	ToolbarButton,
	/** Somewhere on the toolbar strip that is not a button. */
	ToolbarStrip,
	/** A row of the open context menu or its submenu; Label is its label path ("Sub Menu/Entry"). */
	MenuEntry,
	/** A row of the open graph action menu; Label is its menu text. */
	ActionMenuEntry,
	/** A part of an open menu that does nothing when clicked (a heading, a separator, the border). */
	MenuInert,
	/** One of the colour picker's swatches; Color is its colour. */
	ColorPickerSwatch,
	/** The colour picker's OK button. */
	ColorPickerOk,
	/** The colour picker's Cancel button. */
	ColorPickerCancel,
	/** The colour picker's hex sRGB field. */
	ColorPickerHexField,
	/** Anywhere else on the colour picker's window. */
	ColorPickerInert,
	/** A result row of the find panel; Index is its index in the results, Label its node's title. */
	FindResult,
	/** Anywhere else on the find panel (its query box, its heading, the count). */
	FindInert,
};

/** The chrome part under a point, with what it names. */
struct HOSTEDITOR_API FSvgChromeHit
{
	ESvgChromePart Part = ESvgChromePart::None;
	FString Label;
	FLinearColor Color = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
	int32 Index = INDEX_NONE;
};

/**
 * Writes pictures as SVG. The graph itself comes from the draw elements the widgets painted into
 * the window's element list (boxes with their brush and tint, text with its font size and colour,
 * lines and wires, clipping), in layer order, so a picture shows exactly what was painted.
 */
class HOSTEDITOR_API FSvgWriter
{
public:
	/** The whole picture as an SVG document. */
	static FString Write(const FSvgPicture& Picture);

	/**
	 * The picture's chrome alone (toolbar strip, find panel, menus, colour picker) as an SVG
	 * document of the picture's size: no background and no frame, to lie over a frame drawn apart.
	 */
	static FString WriteChrome(const FSvgPicture& Picture);

	/**
	 * Writes the document Write makes to a file as UTF-8, a piece at a time as it is made (a big
	 * picture's document is never held whole). False when the file cannot be written; an existing
	 * file there is then left as it was.
	 */
	static bool WriteToFile(const FSvgPicture& Picture, const FString& Path);

	/**
	 * What of the chrome Write draws for Picture lies under Point (picture pixels), topmost first:
	 * the colour picker, the open menus, then the toolbar strip. The same layout Write draws with,
	 * so a click on a drawn row or button names that row or button.
	 */
	static FSvgChromeHit HitTestChrome(const FSvgPicture& Picture, const FVector2f& Point);

	/** The draw elements of Frame as SVG markup (no document wrapper), offset by Offset. */
	static FString WriteElements(const FSlateWindowElementList& Frame, const FVector2f& Offset);

	/** Text made safe for SVG/XML character data and attribute values. */
	static FString EscapeXml(const FString& Text);

	/** "#rrggbb" of a linear colour (sRGB-encoded), alpha left out. */
	static FString ToHexColor(const FLinearColor& Color);
};
