// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

struct FSlateBrush;

/** Base of the widget styles a style set stores by name and type. */
struct FSlateWidgetStyle
{
public:
	virtual ~FSlateWidgetStyle() = default;

	/** The style's type name; a style set looks a style up by name and checks this type. Overridden by every style type. */
	virtual const FName GetTypeName() const = 0;

	/** Called by tools that list the brushes a style uses. */
	virtual void GetResources(TArray<const FSlateBrush*>& OutBrushes) const
	{
	}
};
