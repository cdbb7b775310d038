// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/Text/STextBlock.h"

#include "Widgets/Text/TextLayoutPainter.h"

STextBlock::STextBlock()
{
}

void STextBlock::Construct(const FArguments& InArgs)
{
	BoundText = InArgs._Text;
	SetTextStyle(InArgs._TextStyle);
	Font = InArgs._Font;
	ColorAndOpacity = InArgs._ColorAndOpacity;
	WrapTextAt = InArgs._WrapTextAt;
	AutoWrapText = InArgs._AutoWrapText;
	Margin = InArgs._Margin.IsSet() ? InArgs._Margin : TAttribute<FMargin>(FMargin(0.0f));
	Justification = InArgs._Justification;
	MinDesiredWidth = InArgs._MinDesiredWidth;
}

void STextBlock::SetTextStyle(const FTextBlockStyle* InTextStyle)
{
	const FTextBlockStyle& Style = InTextStyle != nullptr ? *InTextStyle : FTextBlockStyle::GetDefault();
	StyleFont = Style.Font;
	StyleColorAndOpacity = Style.ColorAndOpacity;
}

FSlateFontInfo STextBlock::GetFont() const
{
	return Font.IsSet() ? Font.Get() : StyleFont;
}

FSlateColor STextBlock::GetColorAndOpacity() const
{
	return ColorAndOpacity.IsSet() ? ColorAndOpacity.Get() : StyleColorAndOpacity;
}

float STextBlock::GetEffectiveWrapWidth() const
{
	const float Explicit = WrapTextAt.Get();
	if (Explicit > 0.0f)
	{
		return Explicit;
	}
	if (AutoWrapText.Get() && CachedAllottedWidth > 0.0f)
	{
		const FMargin& TextMargin = Margin.Get();
		return FMath::Max(1.0f, CachedAllottedWidth - TextMargin.Left - TextMargin.Right);
	}
	return 0.0f;
}

void STextBlock::Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime)
{
	// Text that wraps at the width it is given measures with the width it was last given, so a new
	// width is a new layout. Text that does not wrap at its width measures the same at any width
	// (the justification is applied as it paints), and invalidating it would lay out the whole
	// window again whenever a label's width changes.
	const float AllottedWidth = FVector2f(AllottedGeometry.GetLocalSize()).X;
	if (AllottedWidth != CachedAllottedWidth)
	{
		CachedAllottedWidth = AllottedWidth;
		if (WrapTextAt.Get() <= 0.0f && AutoWrapText.Get())
		{
			Invalidate(EInvalidateWidgetReason::Layout);
		}
	}
}

void STextBlock::UpdateTextLayout(const FSlateFontInfo& FontInfo) const
{
	const FText& Source = BoundText.Get();
	// One text object always holds the same string; another one is compared by its letters.
	if (&Source.ToString() != &LayoutSource.ToString())
	{
		if (!Source.ToString().Equals(LayoutSource.ToString(), ESearchCase::CaseSensitive))
		{
			LayoutSourceVersion = FIncrementalTextLayout::MakeVersion();
		}
		LayoutSource = Source;
	}
	TextLayout.Update(LayoutSource.ToString(), LayoutSourceVersion, FontInfo, GetEffectiveWrapWidth());
}

FVector2D STextBlock::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	UpdateTextLayout(GetFont());
	const FVector2f TextSize = TextLayout.GetSize();
	const FMargin& TextMargin = Margin.Get();
	return FVector2D(FMath::Max(TextSize.X + TextMargin.Left + TextMargin.Right, MinDesiredWidth.Get()), TextSize.Y + TextMargin.Top + TextMargin.Bottom);
}

int32 STextBlock::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	CachedAllottedWidth = FVector2f(AllottedGeometry.GetLocalSize()).X;
	const FSlateFontInfo FontInfo = GetFont();
	UpdateTextLayout(FontInfo);
	const FMargin& TextMargin = Margin.Get();
	const FLinearColor Color = GetColorAndOpacity().GetColor(InWidgetStyle) * InWidgetStyle.GetColorAndOpacityTint();
	const float Width = CachedAllottedWidth - TextMargin.Left - TextMargin.Right;
	return FTextLayoutPainter::PaintLines(OutDrawElements, LayerId, AllottedGeometry, MyCullingRect, FVector2f(TextMargin.Left, TextMargin.Top), Width, LayoutSource.ToString(), TextLayout.GetLines(), FontInfo, Justification.Get(),
		Color, ShouldBeEnabled(bParentEnabled) ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect);
}
