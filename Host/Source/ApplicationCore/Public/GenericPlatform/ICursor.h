// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/** The mouse cursor shapes a widget can ask for. */
namespace EMouseCursor
{
	enum Type : uint8
	{
		None,
		Default,
		TextEditBeam,
		ResizeLeftRight,
		ResizeUpDown,
		ResizeSouthEast,
		ResizeSouthWest,
		CardinalCross,
		Crosshairs,
		Hand,
		GrabHand,
		GrabHandClosed,
		SlashedCircle,
		EyeDropper,
		TotalCursorCount,
	};
}

/** The platform cursor. The host's cursor has a position and a shape and no screen. */
class ICursor
{
public:
	virtual ~ICursor() = default;

	/** The cursor's position in screen space. */
	virtual FVector2D GetPosition() const = 0;

	/** Moves the cursor (screen space). Called by the application when it processes pointer input. */
	virtual void SetPosition(const int32 X, const int32 Y) = 0;

	/** The shape shown. Called by the application after a cursor query. */
	virtual void SetType(const EMouseCursor::Type InNewCursor) = 0;
	virtual EMouseCursor::Type GetType() const = 0;

	virtual void Show(bool bShow) = 0;
};
