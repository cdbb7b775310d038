// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/Images/SImage.h"

// Shows one brush, painted as a single box on the layer it is given. The brush, tint and size
// override are read again at each use, so bound values can change between calls.
SImage::SImage()
{
	SetCanTick(false);
}

void SImage::Construct(const FArguments& InArgs)
{
	Image = InArgs._Image;
	ColorAndOpacity = InArgs._ColorAndOpacity;
	DesiredSizeOverride = InArgs._DesiredSizeOverride;
}

FVector2D SImage::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	// Read once, so the test and the value come from the same evaluation. A set override wins even
	// when there is no brush; without either, the size is zero.
	const TOptional<FVector2D> Override = DesiredSizeOverride.Get();
	if (Override.IsSet())
	{
		return Override.GetValue();
	}
	const FSlateBrush* Brush = Image.Get();
	return Brush != nullptr ? FVector2D(Brush->GetImageSize()) : FVector2D(0.0, 0.0);
}

int32 SImage::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const FSlateBrush* Brush = Image.Get();
	if (Brush != nullptr && Brush->GetDrawType() != ESlateBrushDrawType::NoDrawType)
	{
		// The inherited tint, the widget's colour and the brush's tint multiply per channel, so
		// white changes nothing: alphas of 0.5, 1 and 0.6 give 0.3.
		const FLinearColor Tint = InWidgetStyle.GetColorAndOpacityTint() * ColorAndOpacity.Get().GetColor(InWidgetStyle) * Brush->GetTint(InWidgetStyle);
		FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), Brush, ShouldBeEnabled(bParentEnabled) ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect, Tint);
	}
	return LayerId;
}
