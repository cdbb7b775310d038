// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Styling/CoreStyle.h"

#include "Styling/AppStyle.h"

// Forwards core style lookups to the application style, so both share one set of entries, and
// builds fonts from a typeface name and size.
const ISlateStyle& FCoreStyle::Get()
{
	return FAppStyle::Get();
}

FSlateFontInfo FCoreStyle::GetDefaultFontStyle(const FName TypefaceFontName, const float Size)
{
	return FSlateFontInfo(TypefaceFontName, Size);
}
