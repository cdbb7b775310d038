// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Layout/Margin.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "Styling/SlateWidgetStyle.h"

/**
 * A named set of styles: brushes, colours, fonts, margins, numbers and widget styles, each found by
 * name. A name with a specifier is looked up as "Name" followed by the specifier (".Small", ...).
 * The getters are called by widgets while they are built and painted (directly or through FAppStyle)
 * and by FSlateIcon when it resolves its brushes.
 */
class ISlateStyle
{
public:
	virtual ~ISlateStyle() = default;

	/** The name the style registry knows this set by. */
	virtual const FName& GetStyleSetName() const = 0;

	/**
	 * The widget style of type WidgetStyleType under a name. Missing (or of another type): logs a
	 * warning when asked to and returns DefaultValue, or the type's GetDefault() without one.
	 */
	template <typename WidgetStyleType>
	const WidgetStyleType& GetWidgetStyle(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const WidgetStyleType* DefaultValue = nullptr, bool bWarnIfNotFound = true) const
	{
		const FSlateWidgetStyle* Found = GetWidgetStyleInternal(WidgetStyleType::TypeName, Join(PropertyName, Specifier), DefaultValue, bWarnIfNotFound);
		return Found != nullptr ? static_cast<const WidgetStyleType&>(*Found) : WidgetStyleType::GetDefault();
	}

	/** True when a widget style of this type exists under the name. */
	template <typename WidgetStyleType>
	bool HasWidgetStyle(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const
	{
		return GetWidgetStyleInternal(WidgetStyleType::TypeName, Join(PropertyName, Specifier), nullptr, false) != nullptr;
	}

	/** The brush under a name; missing: a warning and the default brush (never null). */
	virtual const FSlateBrush* GetBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const ISlateStyle* RequestingStyle = nullptr) const = 0;

	/** The brush under a name, or DefaultBrush without a warning. */
	virtual const FSlateBrush* GetOptionalBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FSlateBrush* const DefaultBrush = GetNoBrushStatic()) const = 0;

	/** The brush shown for a missing brush. */
	virtual const FSlateBrush* GetDefaultBrush() const = 0;

	/** A brush that draws nothing. */
	virtual const FSlateBrush* GetNoBrush() const
	{
		return GetNoBrushStatic();
	}

	virtual float GetFloat(const FName PropertyName, const ANSICHAR* Specifier = nullptr, float DefaultValue = 0.0f, const ISlateStyle* RequestingStyle = nullptr) const = 0;
	virtual FVector2D GetVector(const FName PropertyName, const ANSICHAR* Specifier = nullptr, FVector2D DefaultValue = FVector2D(0.0, 0.0), const ISlateStyle* RequestingStyle = nullptr) const = 0;
	virtual const FLinearColor& GetColor(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FLinearColor& DefaultValue = FLinearColor::White, const ISlateStyle* RequestingStyle = nullptr) const = 0;
	virtual const FSlateColor GetSlateColor(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FSlateColor& DefaultValue = FSlateColor(FLinearColor::White), const ISlateStyle* RequestingStyle = nullptr) const = 0;
	virtual const FMargin& GetMargin(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FMargin& DefaultValue = FMargin(0.0f), const ISlateStyle* RequestingStyle = nullptr) const = 0;
	virtual FSlateFontInfo GetFontStyle(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const = 0;

	/** A name followed by its specifier ("Graph.Node" + ".Body"). */
	static FName Join(FName First, const ANSICHAR* Second);

protected:
	/** The widget style stored under StyleName if its type is DesiredTypeName; otherwise DefaultStyle (warning if asked). */
	virtual const FSlateWidgetStyle* GetWidgetStyleInternal(const FName DesiredTypeName, const FName StyleName, const FSlateWidgetStyle* DefaultStyle, bool bWarnIfNotFound) const = 0;

	static const FSlateBrush* GetNoBrushStatic();
};
