// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Fonts/FontMeasure.h"
#include "Fonts/SlateFontInfo.h"
#include "Framework/Text/TextLayout.h"
#include "Styling/SlateColor.h"
#include "Styling/SlateTypes.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"
#if WITH_HOST_EXTENSIONS
#include "Widgets/Text/IncrementalTextLayout.h"
#endif

/**
 * Read-only text. Measured by the fixed text-metrics model (Fonts/FontMeasure.h); wraps at
 * WrapTextAt when positive, else at the width it was last given when AutoWrapText is on, so the
 * wrapped height shows from the frame after the width is known.
 */
class STextBlock : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(STextBlock)
		: _Text()
		, _TextStyle(&FTextBlockStyle::GetDefault())
		, _WrapTextAt(0.0f)
		, _AutoWrapText(false)
		, _Justification(ETextJustify::Left)
		, _MinDesiredWidth(0.0f)
	{
	}
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_STYLE_ARGUMENT(FTextBlockStyle, TextStyle)
		SLATE_ATTRIBUTE(FSlateFontInfo, Font)
		SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
		SLATE_ATTRIBUTE(FVector2D, ShadowOffset)
		SLATE_ATTRIBUTE(FLinearColor, ShadowColorAndOpacity)
		SLATE_ATTRIBUTE(FText, HighlightText)
		SLATE_ATTRIBUTE(float, WrapTextAt)
		SLATE_ATTRIBUTE(bool, AutoWrapText)
		SLATE_ATTRIBUTE(FMargin, Margin)
		SLATE_ATTRIBUTE(ETextJustify::Type, Justification)
		SLATE_ATTRIBUTE(float, MinDesiredWidth)
	SLATE_END_ARGS()

	STextBlock();

	void Construct(const FArguments& InArgs);

	const FText& GetText() const { return BoundText.Get(); }
	void SetText(TAttribute<FText> InText) { BoundText = InText; }
	void SetFont(const TAttribute<FSlateFontInfo>& InFont) { GetOrMakeOptions().Font = InFont; }
	void SetColorAndOpacity(const TAttribute<FSlateColor>& InColorAndOpacity) { GetOrMakeOptions().ColorAndOpacity = InColorAndOpacity; }
	void SetWrapTextAt(const TAttribute<float>& InWrapTextAt) { GetOrMakeOptions().WrapTextAt = InWrapTextAt; }
	void SetAutoWrapText(const TAttribute<bool>& InAutoWrapText) { GetOrMakeOptions().AutoWrapText = InAutoWrapText; }
	void SetJustification(const TAttribute<ETextJustify::Type>& InJustification) { GetOrMakeOptions().Justification = InJustification; }
	void SetTextStyle(const FTextBlockStyle* InTextStyle);

	/** The font in force: the Font argument when set, else the style's. */
	FSlateFontInfo GetFont() const;
	/** The colour in force: the ColorAndOpacity argument when set, else the style's. */
	FSlateColor GetColorAndOpacity() const;
	/** The wrap width in force (0: none). */
	float GetEffectiveWrapWidth() const;

	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

	TAttribute<FText> BoundText;
	/** What the block uses of its text style (the host draws no shadows or highlights): a block is made per node title. */
	FSlateFontInfo StyleFont;
	FSlateColor StyleColorAndOpacity;

	/**
	 * The arguments most blocks leave as they are (a pin's or a title's label sets none of them):
	 * made when one is given, so a label carries only its text and style.
	 */
	struct FOptions
	{
		TAttribute<FSlateFontInfo> Font;
		TAttribute<FSlateColor> ColorAndOpacity;
		TAttribute<float> WrapTextAt = 0.0f;
		TAttribute<bool> AutoWrapText = false;
		TAttribute<FMargin> Margin = FMargin(0.0f);
		TAttribute<ETextJustify::Type> Justification = ETextJustify::Left;
		TAttribute<float> MinDesiredWidth = 0.0f;
	};
	FOptions& GetOrMakeOptions();
	float GetWrapTextAt() const { return Options ? Options->WrapTextAt.Get() : 0.0f; }
	bool GetAutoWrapText() const { return Options && Options->AutoWrapText.Get(); }
	FMargin GetMargin() const { return Options ? Options->Margin.Get() : FMargin(0.0f); }
	ETextJustify::Type GetJustification() const { return Options ? Options->Justification.Get() : ETextJustify::Left; }
	float GetMinDesiredWidth() const { return Options ? Options->MinDesiredWidth.Get() : 0.0f; }

	std::unique_ptr<FOptions> Options;
	mutable float CachedAllottedWidth = 0.0f;
#if WITH_HOST_EXTENSIONS
	/** Brings the layout up to date for the bound text. */
	void UpdateTextLayout(const FSlateFontInfo& FontInfo) const;

	/** The text's lines as last laid out; the prepass and paint of a steady frame reuse them. */
	mutable FIncrementalTextLayout TextLayout;
	/** The text the layout was made for (held, not copied) and the version it was given. */
	mutable FText LayoutSource;
	mutable uint64 LayoutSourceVersion = 0;
#endif
};
