// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Framework/SlateDelegates.h"
#include "Styling/SlateTypes.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Layout/SBorder.h"

/** A clickable border: pressed by the left button, clicked when released over it. */
class SButton : public SBorder
{
public:
	// Arguments left out keep these defaults: the content fills the button, with a margin of 4 at
	// the left and right and 2 at the top and bottom.
	SLATE_BEGIN_ARGS(SButton)
		: _ButtonStyle(&FButtonStyle::GetDefault())
		, _HAlign(HAlign_Fill)
		, _VAlign(VAlign_Fill)
		, _ContentPadding(FMargin(4.0f, 2.0f))
		, _IsFocusable(true)
	{
	}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_STYLE_ARGUMENT(FButtonStyle, ButtonStyle)
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(EVerticalAlignment, VAlign)
		SLATE_ATTRIBUTE(FMargin, ContentPadding)
		SLATE_ATTRIBUTE(FSlateColor, ButtonColorAndOpacity)
		SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
		SLATE_EVENT(FOnClicked, OnClicked)
		SLATE_ARGUMENT(bool, IsFocusable)
	SLATE_END_ARGS()

	SButton();

	void Construct(const FArguments& InArgs);

	/** True while the left button is held on the button. */
	bool IsPressed() const { return bIsPressed; }

	// Follows the IsFocusable setting, where SSpinBox returns a constant true.
	virtual bool SupportsKeyboardFocus() const override { return bIsFocusable; }
	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	// Slate sends the second press of a quick double click here instead of to OnMouseButtonDown,
	// so without this override that press would go to SBorder's handler.
	virtual FReply OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
	virtual void OnMouseCaptureLost() override;

private:
	const FSlateBrush* GetCurrentBrush() const;

	// Held by value, so pointers to brushes inside it stay valid for as long as the button lives.
	FButtonStyle Style;
	FOnClicked OnClicked;
	bool bIsFocusable = true;
	// Read from outside through IsPressed.
	bool bIsPressed = false;
};
