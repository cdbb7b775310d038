// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Widgets/Layout/SBorder.h"

/** A widget that can show an error message; node widgets show their compiler message through one. */
class IErrorReportingWidget
{
public:
	virtual ~IErrorReportingWidget()
	{
	}

	/** Shows InErrorText; an empty text hides the display. */
	virtual void SetError(const FText& InErrorText) = 0;

	/** Shows InErrorText; an empty string hides the display. */
	virtual void SetError(const FString& InErrorText) = 0;

	/** Whether an error is shown. */
	virtual bool HasError() const = 0;

	/** The widget to put into a layout. */
	virtual TSharedRef<SWidget> AsWidget() = 0;
};

/**
 * A red strip with an error message, collapsed while there is none. (The engine keeps this widget in
 * Slate; the host keeps it with the graph editor, its only user.)
 */
class SErrorText : public SBorder, public IErrorReportingWidget
{
public:
	SLATE_BEGIN_ARGS(SErrorText)
		: _BackgroundColor(FLinearColor(0.6f, 0.05f, 0.05f, 1.0f))
		{
		}
		/** The message shown at first. */
		SLATE_ATTRIBUTE(FText, ErrorText)
		/** Colour of the strip. */
		SLATE_ATTRIBUTE(FSlateColor, BackgroundColor)
	SLATE_END_ARGS()

	GRAPHEDITOR_API void Construct(const FArguments& InArgs);

	// IErrorReportingWidget interface
	GRAPHEDITOR_API virtual void SetError(const FText& InErrorText) override;
	GRAPHEDITOR_API virtual void SetError(const FString& InErrorText) override;
	GRAPHEDITOR_API virtual bool HasError() const override;
	GRAPHEDITOR_API virtual TSharedRef<SWidget> AsWidget() override;

	/** The message shown (empty when none). */
	FText GetErrorText() const
	{
		return ErrorText;
	}

private:
	EVisibility GetErrorVisibility() const;

	FText ErrorText;

	/** Whether the message's text block was made (with the first message). */
	bool bHasTextBlock = false;
};
