// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Textures/SlateIcon.h"

#include "Styling/AppStyle.h"
#include "Styling/SlateStyleRegistry.h"

// Turns stored style names into a brush on each call instead of caching it, so a change of style
// set shows at once. An unset icon gives null. A missing style or entry gives a default brush,
// except for overlays, where null means there is nothing to draw.
const FSlateBrush* FSlateIcon::GetIcon() const
{
	if (!bIsSet)
	{
		return nullptr;
	}
	const ISlateStyle* Style = FSlateStyleRegistry::FindSlateStyle(StyleSetName);
	return Style != nullptr ? Style->GetOptionalBrush(StyleName, nullptr, Style->GetDefaultBrush()) : FAppStyle::GetDefaultBrush();
}

const FSlateBrush* FSlateIcon::GetSmallIcon() const
{
	if (!bIsSet)
	{
		return nullptr;
	}
	const ISlateStyle* Style = FSlateStyleRegistry::FindSlateStyle(StyleSetName);
	if (Style == nullptr)
	{
		return FAppStyle::GetDefaultBrush();
	}
	// The inner lookup supplies the default for the outer one, so the order is small icon, normal
	// icon, then the set's default brush.
	return Style->GetOptionalBrush(SmallStyleName, nullptr, Style->GetOptionalBrush(StyleName, nullptr, Style->GetDefaultBrush()));
}

const FSlateBrush* FSlateIcon::GetOverlayIcon() const
{
	if (!bIsSet || StatusOverlayStyleName.IsNone())
	{
		return nullptr;
	}
	const ISlateStyle* Style = FSlateStyleRegistry::FindSlateStyle(StyleSetName);
	return Style != nullptr ? Style->GetOptionalBrush(StatusOverlayStyleName, nullptr, nullptr) : nullptr;
}
