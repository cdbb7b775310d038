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
		: TypefaceFontName(GetDefaultTypefaceName())
		, FontFamilyName(GetDefaultFamilyName())
	{
	}

	/** A font of the default family with a typeface and size. */
	FSlateFontInfo(const FName& InTypefaceFontName, float InSize)
		: TypefaceFontName(InTypefaceFontName)
		, Size(InSize)
		, FontFamilyName(GetDefaultFamilyName())
	{
	}

	/** "Regular" and "Roboto", made once: fonts are built while measuring every frame. */
	static const FName& GetDefaultTypefaceName()
	{
		static const FName Name(TEXT("Regular"));
		return Name;
	}

	static const FName& GetDefaultFamilyName()
	{
		static const FName Name(TEXT("Roboto"));
		return Name;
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
