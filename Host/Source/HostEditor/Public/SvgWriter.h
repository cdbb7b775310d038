// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

class FSlateWindowElementList;
class UToolMenu;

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

	/** The entries of an open graph action menu (drawn like a menu when OpenMenu is null). */
	TArray<FString> ActionMenuLabels;

	/** Window position of the open menu's top-left corner. */
	FVector2f MenuPosition = FVector2f(0.0f, 0.0f);

	/** Whether a colour picker is open, and the colour it shows. */
	bool bColorPickerOpen = false;
	FLinearColor ColorPickerColor = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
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

	/** The draw elements of Frame as SVG markup (no document wrapper), offset by Offset. */
	static FString WriteElements(const FSlateWindowElementList& Frame, const FVector2f& Offset);

	/** Text made safe for SVG/XML character data and attribute values. */
	static FString EscapeXml(const FString& Text);

	/** "#rrggbb" of a linear colour (sRGB-encoded), alpha left out. */
	static FString ToHexColor(const FLinearColor& Color);
};
