// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

struct FSlateBrush;

/** Names an icon: a style set and the brush names inside it. Resolved through the style registry. */
struct FSlateIcon
{
public:
	/** An unset icon. */
	FSlateIcon() = default;

	FSlateIcon(const FName InStyleSetName, const FName InStyleName, const FName InSmallStyleName = NAME_None, const FName InStatusOverlayStyleName = NAME_None)
		: StyleSetName(InStyleSetName)
		, StyleName(InStyleName)
		, SmallStyleName(InSmallStyleName.IsNone() ? FName(*(InStyleName.ToString() + TEXT(".Small"))) : InSmallStyleName)
		, StatusOverlayStyleName(InStatusOverlayStyleName)
		, bIsSet(true)
	{
	}

	/** The icon's brush from its style set, or the style set's default brush when it has none by that name; null when unset. */
	const FSlateBrush* GetIcon() const;

	/** The small variant; falls back to the normal brush. */
	const FSlateBrush* GetSmallIcon() const;

	/** The overlay brush, or null when none is named. */
	const FSlateBrush* GetOverlayIcon() const;

	const FName& GetStyleSetName() const { return StyleSetName; }
	const FName& GetStyleName() const { return StyleName; }
	const FName& GetSmallStyleName() const { return SmallStyleName; }
	const FName& GetStatusOverlayStyleName() const { return StatusOverlayStyleName; }
	bool IsSet() const { return bIsSet; }

	bool operator==(const FSlateIcon& Other) const
	{
		return bIsSet == Other.bIsSet && StyleSetName == Other.StyleSetName && StyleName == Other.StyleName
			&& SmallStyleName == Other.SmallStyleName && StatusOverlayStyleName == Other.StatusOverlayStyleName;
	}

	bool operator!=(const FSlateIcon& Other) const
	{
		return !(*this == Other);
	}

private:
	FName StyleSetName;
	FName StyleName;
	FName SmallStyleName;
	FName StatusOverlayStyleName;
	bool bIsSet = false;
};
