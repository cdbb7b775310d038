// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateColor.h"

/** The inherited colour state handed down the paint pass: tint and foreground colour. */
class FWidgetStyle
{
public:
	FWidgetStyle()
		: ColorAndOpacityTint(FLinearColor::White)
		, ForegroundColor(FLinearColor::White)
		, SubduedForegroundColor(FLinearColor(1.0f, 1.0f, 1.0f, 0.4f))
	{
	}

	/** Multiplies the tint by another colour (the child's colour-and-opacity). */
	FWidgetStyle& BlendColorAndOpacityTint(const FLinearColor& InTint)
	{
		ColorAndOpacityTint = ColorAndOpacityTint * InTint;
		return *this;
	}

	FWidgetStyle& SetColorAndOpacityTint(const FLinearColor& InTint)
	{
		ColorAndOpacityTint = InTint;
		return *this;
	}

	/** Sets the foreground; a colour that itself uses the foreground leaves it unchanged. */
	FWidgetStyle& SetForegroundColor(const FSlateColor& InForeground)
	{
		if (InForeground.IsColorSpecified())
		{
			ForegroundColor = InForeground.GetSpecifiedColor();
			SubduedForegroundColor = ForegroundColor;
			SubduedForegroundColor.A *= 0.4f;
		}
		return *this;
	}

	const FLinearColor& GetColorAndOpacityTint() const { return ColorAndOpacityTint; }
	const FLinearColor& GetForegroundColor() const { return ForegroundColor; }
	const FLinearColor& GetSubduedForegroundColor() const { return SubduedForegroundColor; }

private:
	FLinearColor ColorAndOpacityTint;
	FLinearColor ForegroundColor;
	FLinearColor SubduedForegroundColor;
};
