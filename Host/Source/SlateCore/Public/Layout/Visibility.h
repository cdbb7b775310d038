// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/** Whether a widget is drawn, takes space and takes pointer hits. */
struct EVisibility
{
	/** Drawn, takes space, hit-testable with its children. */
	static const EVisibility Visible;
	/** Not drawn and takes no space. */
	static const EVisibility Collapsed;
	/** Not drawn but takes space. */
	static const EVisibility Hidden;
	/** Drawn; neither it nor its children take pointer hits. */
	static const EVisibility HitTestInvisible;
	/** Drawn; it takes no pointer hits, its children do. */
	static const EVisibility SelfHitTestInvisible;
	/** Every state: the filter that accepts all widgets. */
	static const EVisibility All;

	constexpr EVisibility()
		: Value(VIS_Visible)
	{
	}

	bool operator==(const EVisibility& Other) const { return Value == Other.Value; }
	bool operator!=(const EVisibility& Other) const { return Value != Other.Value; }

	/** Drawn (Visible, HitTestInvisible or SelfHitTestInvisible). */
	bool IsVisible() const { return (Value & VISPRIVATE_Visible) != 0; }
	bool AreChildrenHitTestVisible() const { return (Value & VISPRIVATE_ChildrenHitTestVisible) != 0; }
	bool IsHitTestVisible() const { return (Value & VISPRIVATE_SelfHitTestVisible) != 0; }

	FString ToString() const;

	/** Bit flags; arranged-children filters accept a visibility when the flags overlap. */
	enum Private
	{
		VISPRIVATE_Visible = 0x1 << 0,
		VISPRIVATE_Collapsed = 0x1 << 1,
		VISPRIVATE_Hidden = 0x1 << 2,
		VISPRIVATE_SelfHitTestVisible = 0x1 << 3,
		VISPRIVATE_ChildrenHitTestVisible = 0x1 << 4,

		VIS_Visible = VISPRIVATE_Visible | VISPRIVATE_SelfHitTestVisible | VISPRIVATE_ChildrenHitTestVisible,
		VIS_Collapsed = VISPRIVATE_Collapsed,
		VIS_Hidden = VISPRIVATE_Hidden,
		VIS_HitTestInvisible = VISPRIVATE_Visible,
		VIS_SelfHitTestInvisible = VISPRIVATE_Visible | VISPRIVATE_ChildrenHitTestVisible,
		VIS_All = VISPRIVATE_Visible | VISPRIVATE_Hidden | VISPRIVATE_Collapsed | VISPRIVATE_SelfHitTestVisible | VISPRIVATE_ChildrenHitTestVisible,
	};

	uint8 Value;

private:
	explicit constexpr EVisibility(Private InValue)
		: Value(static_cast<uint8>(InValue))
	{
	}
};
