// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/Notifications/SErrorText.h"
#include "Styling/AppStyle.h"
#include "Widgets/Text/STextBlock.h"

// Shows an error message on a colored strip that takes up layout space only while there is text;
// the setters just replace the stored text, which the bound text and visibility getters read when
// Slate evaluates them.
void SErrorText::Construct(const FArguments& InArgs)
{
	// Read once here, so later changes have to come through SetError.
	ErrorText = InArgs._ErrorText.Get();
	SBorder::Construct(SBorder::FArguments()
		.BorderImage(FAppStyle::GetBrush(TEXT("WhiteBrush")))
		.BorderBackgroundColor(InArgs._BackgroundColor)
		.Padding(FMargin(3.0f, 0.0f))
		[
			SNew(STextBlock)
			.Text_Lambda([this]()
			{
				return ErrorText;
			})
		]);
	// Bound after construction, so it replaces a visibility passed in by the creator.
	SetVisibility(TAttribute<EVisibility>::Create(TAttribute<EVisibility>::FGetter::CreateSP(this, &SErrorText::GetErrorVisibility)));
}

void SErrorText::SetError(const FText& InErrorText)
{
	ErrorText = InErrorText;
}

void SErrorText::SetError(const FString& InErrorText)
{
	ErrorText = FText::FromString(InErrorText);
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
