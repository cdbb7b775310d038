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
	// An argument left unset or at its default reads the same as no options at all.
	const bool bAnyOption = InArgs._Font.IsSet() || InArgs._ColorAndOpacity.IsSet()
		|| InArgs._WrapTextAt.IsBound() || InArgs._WrapTextAt.Get() != 0.0f
		|| InArgs._AutoWrapText.IsBound() || InArgs._AutoWrapText.Get()
		|| (InArgs._Margin.IsSet() && (InArgs._Margin.IsBound() || InArgs._Margin.Get() != FMargin(0.0f)))
		|| InArgs._Justification.IsBound() || InArgs._Justification.Get() != ETextJustify::Left
		|| InArgs._MinDesiredWidth.IsBound() || InArgs._MinDesiredWidth.Get() != 0.0f;
	if (bAnyOption)
	{
		FOptions& Made = GetOrMakeOptions();
		Made.Font = InArgs._Font;
		Made.ColorAndOpacity = InArgs._ColorAndOpacity;
		Made.WrapTextAt = InArgs._WrapTextAt;
		Made.AutoWrapText = InArgs._AutoWrapText;
		Made.Margin = InArgs._Margin.IsSet() ? InArgs._Margin : TAttribute<FMargin>(FMargin(0.0f));
		Made.Justification = InArgs._Justification;
		Made.MinDesiredWidth = InArgs._MinDesiredWidth;
	}
}

STextBlock::FOptions& STextBlock::GetOrMakeOptions()
{
	if (!Options)
	{
		Options = std::make_unique<FOptions>();
	}
	return *Options;
}

void STextBlock::SetTextStyle(const FTextBlockStyle* InTextStyle)
{
	const FTextBlockStyle& Style = InTextStyle != nullptr ? *InTextStyle : FTextBlockStyle::GetDefault();
	StyleFont = Style.Font;
	StyleColorAndOpacity = Style.ColorAndOpacity;
}

FSlateFontInfo STextBlock::GetFont() const
{
	return Options && Options->Font.IsSet() ? Options->Font.Get() : StyleFont;
}

FSlateColor STextBlock::GetColorAndOpacity() const
{
	return Options && Options->ColorAndOpacity.IsSet() ? Options->ColorAndOpacity.Get() : StyleColorAndOpacity;
}

float STextBlock::GetEffectiveWrapWidth() const
{
	const float Explicit = GetWrapTextAt();
	if (Explicit > 0.0f)
	{
		return Explicit;
	}
	if (GetAutoWrapText() && CachedAllottedWidth > 0.0f)
	{
		const FMargin TextMargin = GetMargin();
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
		if (GetWrapTextAt() <= 0.0f && GetAutoWrapText())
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
	const FMargin TextMargin = GetMargin();
	return FVector2D(FMath::Max(TextSize.X + TextMargin.Left + TextMargin.Right, GetMinDesiredWidth()), TextSize.Y + TextMargin.Top + TextMargin.Bottom);
}

int32 STextBlock::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	CachedAllottedWidth = FVector2f(AllottedGeometry.GetLocalSize()).X;
	const FSlateFontInfo FontInfo = GetFont();
	UpdateTextLayout(FontInfo);
	const FMargin TextMargin = GetMargin();
	const FLinearColor Color = GetColorAndOpacity().GetColor(InWidgetStyle) * InWidgetStyle.GetColorAndOpacityTint();
	const float Width = CachedAllottedWidth - TextMargin.Left - TextMargin.Right;
	return FTextLayoutPainter::PaintLines(OutDrawElements, LayerId, AllottedGeometry, MyCullingRect, FVector2f(TextMargin.Left, TextMargin.Top), Width, LayoutSource.ToString(), TextLayout.GetLines(), FontInfo, GetJustification(),
		Color, ShouldBeEnabled(bParentEnabled) ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect);
}
