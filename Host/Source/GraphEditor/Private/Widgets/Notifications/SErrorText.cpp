// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/Notifications/SErrorText.h"
#include "Styling/AppStyle.h"
#include "Widgets/Text/STextBlock.h"

void SErrorText::Construct(const FArguments& InArgs)
{
	// The strip is collapsed while there is no message, which is nearly always: its text block is
	// made with the first message rather than for every node.
	SBorder::Construct(SBorder::FArguments()
		.BorderImage(FAppStyle::GetBrush(TEXT("WhiteBrush")))
		.BorderBackgroundColor(InArgs._BackgroundColor)
		.Padding(FMargin(3.0f, 0.0f)));
	SetVisibility(TAttribute<EVisibility>::Create(TAttribute<EVisibility>::FGetter::CreateSP(this, &SErrorText::GetErrorVisibility)));
	SetError(InArgs._ErrorText.Get());
}

void SErrorText::SetError(const FText& InErrorText)
{
	ErrorText = InErrorText;
	if (!ErrorText.IsEmpty() && !bHasTextBlock)
	{
		bHasTextBlock = true;
		SetContent(SNew(STextBlock)
			.Text_Lambda([this]()
			{
				return ErrorText;
			}));
	}
}

void SErrorText::SetError(const FString& InErrorText)
{
	SetError(InErrorText.IsEmpty() ? FText::GetEmpty() : FText::FromString(InErrorText));
}

bool SErrorText::HasError() const
{
	return !ErrorText.IsEmpty();
}

TSharedRef<SWidget> SErrorText::AsWidget()
{
	return SharedThis(this);
}

EVisibility SErrorText::GetErrorVisibility() const
{
	// Collapsed, unlike Hidden, also gives up the strip's space, so setting an empty text clears
	// the error entirely.
	return HasError() ? EVisibility::Visible : EVisibility::Collapsed;
}
