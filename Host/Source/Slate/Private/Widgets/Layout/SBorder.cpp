// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/Layout/SBorder.h"

#include "Styling/AppStyle.h"

SBorder::SBorder()
{
}

void SBorder::Construct(const FArguments& InArgs)
{
	BorderImage = InArgs._BorderImage;
	BorderBackgroundColor = InArgs._BorderBackgroundColor;
	SetDesiredSizeScale(InArgs._DesiredSizeScale);
	SetColorAndOpacity(InArgs._ColorAndOpacity);
	SetForegroundColor(InArgs._ForegroundColor);
	SetContentScale(InArgs._ContentScale);
	bShowEffectWhenDisabled = InArgs._ShowEffectWhenDisabled;
	if (InArgs._OnMouseButtonDown.IsBound() || InArgs._OnMouseButtonUp.IsBound() || InArgs._OnMouseMove.IsBound() || InArgs._OnMouseDoubleClick.IsBound())
	{
		FExtras& Made = GetOrMakeExtras();
		Made.MouseButtonDownHandler = InArgs._OnMouseButtonDown;
		Made.MouseButtonUpHandler = InArgs._OnMouseButtonUp;
		Made.MouseMoveHandler = InArgs._OnMouseMove;
		Made.MouseDoubleClickHandler = InArgs._OnMouseDoubleClick;
	}
	ChildSlot.HAlign(InArgs._HAlign).VAlign(InArgs._VAlign).Padding(InArgs._Padding);
	ChildSlot.AttachWidget(InArgs._Content.Widget);
}

SBorder::FExtras& SBorder::GetOrMakeExtras()
{
	if (!Extras)
	{
		Extras = std::make_unique<FExtras>();
	}
	return *Extras;
}

void SBorder::SetDesiredSizeScale(TAttribute<FVector2D> InDesiredSizeScale)
{
	const bool bOne = InDesiredSizeScale.IsSet() && !InDesiredSizeScale.IsBound() && InDesiredSizeScale.Get() == FVector2D(1.0, 1.0);
	if (Extras || !bOne)
	{
		GetOrMakeExtras().DesiredSizeScale = MoveTemp(InDesiredSizeScale);
	}
}

void SBorder::SetContent(TSharedRef<SWidget> InContent)
{
	ChildSlot.AttachWidget(InContent);
}

void SBorder::ClearContent()
{
	ChildSlot.DetachWidget();
}

FVector2D SBorder::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const FVector2D Base = SCompoundWidget::ComputeDesiredSize(LayoutScaleMultiplier);
	const FVector2D Scale = Extras ? Extras->DesiredSizeScale.Get() : FVector2D(1.0, 1.0);
	return FVector2D(Base.X * Scale.X, Base.Y * Scale.Y);
}

int32 SBorder::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const FSlateBrush* Brush = BorderImage.Get();
	const bool bEnabled = ShouldBeEnabled(bParentEnabled);
	if (Brush != nullptr && Brush->GetDrawType() != ESlateBrushDrawType::NoDrawType)
	{
		const FLinearColor Tint = Brush->GetTint(InWidgetStyle) * InWidgetStyle.GetColorAndOpacityTint() * BorderBackgroundColor.Get().GetColor(InWidgetStyle);
		FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), Brush, (bEnabled || !bShowEffectWhenDisabled) ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect, Tint);
	}
	// Text inside that takes the foreground colour takes the border's.
	FWidgetStyle ChildStyle = InWidgetStyle;
	ChildStyle.SetForegroundColor(GetForegroundColor());
	return SCompoundWidget::OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, ChildStyle, bParentEnabled);
}

FReply SBorder::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return Extras && Extras->MouseButtonDownHandler.IsBound() ? Extras->MouseButtonDownHandler.Execute(MyGeometry, MouseEvent) : FReply::Unhandled();
}

FReply SBorder::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return Extras && Extras->MouseButtonUpHandler.IsBound() ? Extras->MouseButtonUpHandler.Execute(MyGeometry, MouseEvent) : FReply::Unhandled();
}

FReply SBorder::OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return Extras && Extras->MouseMoveHandler.IsBound() ? Extras->MouseMoveHandler.Execute(MyGeometry, MouseEvent) : FReply::Unhandled();
}

FReply SBorder::OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return Extras && Extras->MouseDoubleClickHandler.IsBound() ? Extras->MouseDoubleClickHandler.Execute(MyGeometry, MouseEvent) : FReply::Unhandled();
}
