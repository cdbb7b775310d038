// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/Input/SButton.h"

#include "Widgets/Text/STextBlock.h"

SButton::SButton()
{
}

void SButton::Construct(const FArguments& InArgs)
{
	Style = InArgs._ButtonStyle != nullptr ? *InArgs._ButtonStyle : FButtonStyle::GetDefault();
	OnClicked = InArgs._OnClicked;
	bIsFocusable = InArgs._IsFocusable;

	TSharedRef<SWidget> Content = InArgs._Content.Widget;
	if (InArgs._Text.IsSet())
	{
		Content = SNew(STextBlock).Text(InArgs._Text);
	}

	SBorder::Construct(SBorder::FArguments()
		.BorderImage(this, &SButton::GetCurrentBrush)
		.BorderBackgroundColor(InArgs._ButtonColorAndOpacity.IsSet() ? InArgs._ButtonColorAndOpacity : TAttribute<FSlateColor>(FLinearColor::White))
		.ForegroundColor(InArgs._ForegroundColor.IsSet() ? InArgs._ForegroundColor : TAttribute<FSlateColor>(FSlateColor::UseForeground()))
		.HAlign(InArgs._HAlign)
		.VAlign(InArgs._VAlign)
		.Padding(InArgs._ContentPadding)
		[
			Content
		]);
}

const FSlateBrush* SButton::GetCurrentBrush() const
{
	if (!IsEnabled())
	{
		return &Style.Disabled;
	}
	if (bIsPressed)
	{
		return &Style.Pressed;
	}
	return IsHovered() ? &Style.Hovered : &Style.Normal;
}

FReply SButton::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !IsEnabled())
	{
		return FReply::Unhandled();
	}
	bIsPressed = true;
	return FReply::Handled().CaptureMouse(AsShared());
}

FReply SButton::OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return OnMouseButtonDown(MyGeometry, MouseEvent);
}

FReply SButton::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !bIsPressed)
	{
		return FReply::Unhandled();
	}
	bIsPressed = false;
	FReply Reply = FReply::Handled();
	// A release outside the button cancels the click.
	if (MyGeometry.IsUnderLocation(MouseEvent.GetScreenSpacePosition()) && OnClicked.IsBound())
	{
		Reply = OnClicked.Execute();
	}
	if (HasMouseCapture())
	{
		Reply.ReleaseMouseCapture();
	}
	return Reply;
}

FReply SButton::OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent)
{
	if ((InKeyEvent.GetKey() == EKeys::Enter || InKeyEvent.GetKey() == EKeys::SpaceBar) && IsEnabled() && OnClicked.IsBound())
	{
		return OnClicked.Execute();
	}
	return FReply::Unhandled();
}

void SButton::OnMouseCaptureLost()
{
	bIsPressed = false;
}
