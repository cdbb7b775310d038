// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Styling/ISlateStyle.h"

#include <map>
#include <memory>

/** A style set filled in code: Set() stores a value under a name; the set owns the brushes given to it. */
class FSlateStyleSet : public ISlateStyle
{
public:
	explicit FSlateStyleSet(const FName& InStyleSetName);
	virtual ~FSlateStyleSet() override;

	virtual const FName& GetStyleSetName() const override { return StyleSetName; }

	/** Stores a brush; the set takes ownership. The brush's resource name becomes the style name when it has none. */
	void Set(const FName PropertyName, FSlateBrush* InBrush);
	void Set(const FName PropertyName, const float InFloat);
	void Set(const FName PropertyName, const FVector2D InVector);
	void Set(const FName PropertyName, const FLinearColor& InColor);
	void Set(const FName PropertyName, const FColor& InColor);
	void Set(const FName PropertyName, const FSlateColor& InColor);
	void Set(const FName PropertyName, const FMargin& InMargin);
	void Set(const FName PropertyName, const FSlateFontInfo& InFontInfo);

	/** Stores a copy of a widget style. */
	template <typename WidgetStyleType>
	void Set(const FName PropertyName, const WidgetStyleType& InStyle)
		requires std::is_base_of_v<FSlateWidgetStyle, WidgetStyleType>
	{
		WidgetStyles[PropertyName.GetComparisonIndex()] = FStoredStyle{PropertyName, std::make_shared<WidgetStyleType>(InStyle)};
	}

	virtual const FSlateBrush* GetBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const ISlateStyle* RequestingStyle = nullptr) const override;
	virtual const FSlateBrush* GetOptionalBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FSlateBrush* const DefaultBrush = GetNoBrushStatic()) const override;
	virtual const FSlateBrush* GetDefaultBrush() const override;
	virtual float GetFloat(const FName PropertyName, const ANSICHAR* Specifier = nullptr, float DefaultValue = 0.0f, const ISlateStyle* RequestingStyle = nullptr) const override;
	virtual FVector2D GetVector(const FName PropertyName, const ANSICHAR* Specifier = nullptr, FVector2D DefaultValue = FVector2D(0.0, 0.0), const ISlateStyle* RequestingStyle = nullptr) const override;
	virtual const FLinearColor& GetColor(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FLinearColor& DefaultValue = FLinearColor::White, const ISlateStyle* RequestingStyle = nullptr) const override;
	virtual const FSlateColor GetSlateColor(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FSlateColor& DefaultValue = FSlateColor(FLinearColor::White), const ISlateStyle* RequestingStyle = nullptr) const override;
	virtual const FMargin& GetMargin(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FMargin& DefaultValue = FMargin(0.0f), const ISlateStyle* RequestingStyle = nullptr) const override;
	virtual FSlateFontInfo GetFontStyle(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const override;

protected:
	virtual const FSlateWidgetStyle* GetWidgetStyleInternal(const FName DesiredTypeName, const FName StyleName, const FSlateWidgetStyle* DefaultStyle, bool bWarnIfNotFound) const override;

private:
	struct FStoredStyle
	{
		FName Name;
		std::shared_ptr<FSlateWidgetStyle> Style;
	};

	void WarnMissing(const TCHAR* Kind, const FName Name) const;

	FName StyleSetName;
	std::unique_ptr<FSlateBrush> DefaultBrush;
	std::map<uint32, std::unique_ptr<FSlateBrush>> Brushes;
	std::map<uint32, float> Floats;
	std::map<uint32, FVector2D> Vectors;
	std::map<uint32, FLinearColor> Colors;
	std::map<uint32, FSlateColor> SlateColors;
	std::map<uint32, FMargin> Margins;
	std::map<uint32, FSlateFontInfo> Fonts;
	std::map<uint32, FStoredStyle> WidgetStyles;
};
