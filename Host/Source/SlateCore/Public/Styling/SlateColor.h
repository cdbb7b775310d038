// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

class FWidgetStyle;

/** Where a slate colour takes its value from. */
enum class ESlateColorStylingMode : uint8
{
	/** The colour given to the FSlateColor. */
	UseColor_Specified,
	/** A colour of the style's colour table (not used by the host; resolves like Specified). */
	UseColor_ColorTable,
	/** The foreground colour inherited from the parent widget. */
	UseColor_Foreground,
	/** The inherited foreground colour, dimmed. */
	UseColor_Foreground_Subdued,
	/** The colour of the widget's style (resolves like Foreground). */
	UseColor_UseStyle,
};

/** A colour that is either given explicitly or inherited from the parent's foreground. */
struct FSlateColor
{
public:
	/** An unset colour: specified fuchsia, so a forgotten colour shows up. */
	FSlateColor()
		: SpecifiedColor(1.0f, 0.0f, 1.0f, 1.0f)
		, ColorUseRule(ESlateColorStylingMode::UseColor_Specified)
	{
	}

	FSlateColor(const FLinearColor& InColor)
		: SpecifiedColor(InColor)
		, ColorUseRule(ESlateColorStylingMode::UseColor_Specified)
	{
	}

	FSlateColor(const FColor InColor)
		: SpecifiedColor(FLinearColor(InColor))
		, ColorUseRule(ESlateColorStylingMode::UseColor_Specified)
	{
	}

	FSlateColor(const TSharedRef<FLinearColor>& InColor)
		: SpecifiedColor(*InColor)
		, ColorUseRule(ESlateColorStylingMode::UseColor_Specified)
		, LinkedSpecifiedColor(InColor)
	{
	}

	/** The colour for a widget: the specified colour, or the style's foreground. */
	FLinearColor GetColor(const FWidgetStyle& InWidgetStyle) const;

	/** The specified colour (the linked colour when one is linked). */
	const FLinearColor& GetSpecifiedColor() const
	{
		return LinkedSpecifiedColor.IsValid() ? *LinkedSpecifiedColor : SpecifiedColor;
	}

	bool IsColorSpecified() const
	{
		return ColorUseRule == ESlateColorStylingMode::UseColor_Specified || ColorUseRule == ESlateColorStylingMode::UseColor_ColorTable;
	}

	ESlateColorStylingMode GetColorUseRule() const
	{
		return ColorUseRule;
	}

	/** Inherit the parent's foreground colour. */
	static FSlateColor UseForeground()
	{
		return FSlateColor(ESlateColorStylingMode::UseColor_Foreground);
	}

	static FSlateColor UseSubduedForeground()
	{
		return FSlateColor(ESlateColorStylingMode::UseColor_Foreground_Subdued);
	}

	static FSlateColor UseStyle()
	{
		return FSlateColor(ESlateColorStylingMode::UseColor_UseStyle);
	}

	bool operator==(const FSlateColor& Other) const
	{
		return ColorUseRule == Other.ColorUseRule && GetSpecifiedColor() == Other.GetSpecifiedColor();
	}

	bool operator!=(const FSlateColor& Other) const
	{
		return !(*this == Other);
	}

private:
	explicit FSlateColor(ESlateColorStylingMode InRule)
		: SpecifiedColor(1.0f, 1.0f, 1.0f, 1.0f)
		, ColorUseRule(InRule)
	{
	}

	FLinearColor SpecifiedColor;
	ESlateColorStylingMode ColorUseRule;
	TSharedPtr<FLinearColor> LinkedSpecifiedColor;
};
