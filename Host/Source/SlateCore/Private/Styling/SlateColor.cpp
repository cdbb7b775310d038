// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Styling/SlateColor.h"

#include "Styling/WidgetStyle.h"

// Resolves a colour against the style being painted with: two rules take the inherited foreground,
// one its subdued form, and the rest the colour's own value.
FLinearColor FSlateColor::GetColor(const FWidgetStyle& InWidgetStyle) const
{
	switch (ColorUseRule)
	{
	case ESlateColorStylingMode::UseColor_Foreground:
	case ESlateColorStylingMode::UseColor_UseStyle:
		return InWidgetStyle.GetForegroundColor();
	case ESlateColorStylingMode::UseColor_Foreground_Subdued:
		return InWidgetStyle.GetSubduedForegroundColor();
	default:
		return GetSpecifiedColor();
	}
}
