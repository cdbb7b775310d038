// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/**
 * A font: a typeface name and a size. The host has no font files; text is measured by the fixed
 * metric model of FSlateFontMeasure, which depends only on the size.
 */
struct FSlateFontInfo
{
public:
	/** The typeface inside the font family ("Regular", "Bold", ...). */
	FName TypefaceFontName;

	/** The font size in points; the host measures one point as one slate unit. */
	float Size = 10.0f;

	/** The family name; the host's families are "Roboto" (default) and "Mono". */
	FName FontFamilyName;

	FSlateFontInfo()
		: TypefaceFontName(TEXT("Regular"))
		, FontFamilyName(TEXT("Roboto"))
	{
	}

	/** A font of the default family with a typeface and size. */
	FSlateFontInfo(const FName& InTypefaceFontName, float InSize)
		: TypefaceFontName(InTypefaceFontName)
		, Size(InSize)
		, FontFamilyName(TEXT("Roboto"))
	{
	}

	/** True when the font can be drawn (a positive size). */
	bool HasValidFont() const
	{
		return Size > 0.0f;
	}

	bool IsLegacyIdenticalTo(const FSlateFontInfo& Other) const
	{
		return *this == Other;
	}

	bool operator==(const FSlateFontInfo& Other) const
	{
		return TypefaceFontName == Other.TypefaceFontName && Size == Other.Size && FontFamilyName == Other.FontFamilyName;
	}

	bool operator!=(const FSlateFontInfo& Other) const
	{
		return !(*this == Other);
	}
};
