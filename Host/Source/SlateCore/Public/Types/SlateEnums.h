// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/** Where a child sits horizontally in its slot. */
enum EHorizontalAlignment : uint8
{
	HAlign_Fill,
	HAlign_Left,
	HAlign_Center,
	HAlign_Right,
};

/** Where a child sits vertically in its slot. */
enum EVerticalAlignment : uint8
{
	VAlign_Fill,
	VAlign_Top,
	VAlign_Center,
	VAlign_Bottom,
};

/** The direction of a box panel. */
enum EOrientation : uint8
{
	Orient_Horizontal,
	Orient_Vertical,
};

/** How a slot of a box panel takes space. */
namespace ESizeRule
{
	enum Type : uint8
	{
		/** The child's desired size. */
		SizeRule_Auto,
		/** A share of the space left over, by weight. */
		SizeRule_Stretch,
	};
}

/** Where focus moves for navigation keys. */
enum class EUINavigation : uint8
{
	Left,
	Right,
	Up,
	Down,
	Next,
	Previous,
	Num,
	Invalid,
};

/** How text is selected when a text box takes focus. */
namespace ETextFlowDirection
{
	enum Type : uint8
	{
		Auto,
		LeftToRight,
		RightToLeft,
	};
}

/** When a text field selects all of its text. */
enum class ETextOverflowPolicy : uint8
{
	Clip,
	Ellipsis,
};
