// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"

class ISlateStyle;

/** The core style. The host has one style set, so Get() is the application's style set. */
class FCoreStyle
{
public:
	static const ISlateStyle& Get();

	/** The default font family in a typeface ("Regular", "Bold", "Italic") and size. */
	static FSlateFontInfo GetDefaultFontStyle(const FName TypefaceFontName, const float Size);
};
