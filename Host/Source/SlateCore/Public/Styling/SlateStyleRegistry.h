// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

class ISlateStyle;

/** The style sets known by name; icons (FSlateIcon) resolve their style set here. */
class FSlateStyleRegistry
{
public:
	/** Registers a style set under its name; the caller keeps it alive until it unregisters it. */
	static bool RegisterSlateStyle(const ISlateStyle& InSlateStyle);
	static void UnRegisterSlateStyle(const ISlateStyle& InSlateStyle);
	static void UnRegisterSlateStyle(const FName StyleSetName);
	/** The registered style set of that name, or null. */
	static const ISlateStyle* FindSlateStyle(const FName& InSlateStyleName);
};
