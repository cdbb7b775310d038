// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Layout/Geometry.h"

class SWidget;

/** A widget with the geometry its parent gave it. */
struct FArrangedWidget
{
	FArrangedWidget(TSharedRef<SWidget> InWidget, const FGeometry& InGeometry)
		: Geometry(InGeometry)
		, Widget(MoveTemp(InWidget))
	{
	}

	SWidget* GetWidgetPtr() const { return &Widget.Get(); }

	FString ToString() const;

	bool operator==(const FArrangedWidget& Other) const { return Widget == Other.Widget; }

	/** The widget's geometry. */
	FGeometry Geometry;
	/** The widget. */
	TSharedRef<SWidget> Widget;
};
