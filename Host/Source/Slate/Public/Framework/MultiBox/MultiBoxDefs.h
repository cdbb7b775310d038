// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/** The kind of one block (entry) of a menu or toolbar. */
enum class EMultiBlockType : uint8
{
	None = 0,
	ButtonRow,
	EditableText,
	Heading,
	MenuEntry,
	Separator,
	ToolBarButton,
	ToolBarComboButton,
	Widget,
};

/** The kind of a menu or toolbar. */
enum class EMultiBoxType : uint8
{
	/** A horizontal menu bar. */
	MenuBar,
	/** A horizontal toolbar. */
	ToolBar,
	/** A vertical toolbar. */
	VerticalToolBar,
	/** A toolbar whose buttons show icon and label side by side. */
	SlimHorizontalToolBar,
	/** A toolbar whose buttons share one size. */
	UniformToolBar,
	/** A vertical (pull-down or context) menu. */
	Menu,
	/** Rows of buttons. */
	ButtonRow,
	/** A slim toolbar whose buttons share one size. */
	SlimHorizontalUniformToolBar,
	/** A slim toolbar that wraps onto more rows. */
	SlimWrappingToolBar,
};
