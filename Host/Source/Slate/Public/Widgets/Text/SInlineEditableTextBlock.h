// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Framework/SlateDelegates.h"
#include "Framework/Text/TextLayout.h"
#include "GenericPlatform/GenericApplication.h"
#include "Styling/SlateTypes.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class STextBlock;
class SMultiLineEditableText;

/**
 * Text that turns into an editor in place. EnterEditingMode (or a left click while IsSelected says
 * true; with DelayedLeftClickEntersEditMode, on the first application tick 0.5 s after the click,
 * so that a double-click or a drag handled elsewhere goes first; a double-click, or the pointer
 * leaving the drag distance of the press, drops the pending edit) swaps in an editable text with all
 * its text selected and gives it keyboard focus. Enter commits (with MultiLine and a new-line
 * modifier, the modifier with Enter adds a line), losing focus commits, Escape cancels and restores.
 * A commit is verified with OnVerifyTextChanged: rejected on Enter, editing continues; rejected on
 * focus loss, the edit is dropped. An accepted commit leaves editing mode and calls OnTextCommitted.
 */
class SInlineEditableTextBlock : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SInlineEditableTextBlock)
		: _Text()
		, _Style(&FInlineEditableTextBlockStyle::GetDefault())
		, _IsReadOnly(false)
		, _MultiLine(false)
		, _ModiferKeyForNewLine(EModifierKey::None)
		, _WrapTextAt(0.0f)
		, _AutoWrapNonEditText(false)
		, _AutoWrapMultilineEditText(false)
		, _Justification(ETextJustify::Left)
		, _DelayedLeftClickEntersEditMode(true)
	{
	}
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_STYLE_ARGUMENT(FInlineEditableTextBlockStyle, Style)
		SLATE_ATTRIBUTE(FSlateFontInfo, Font)
		SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
		SLATE_ATTRIBUTE(FText, HighlightText)
		SLATE_ATTRIBUTE(FText, ToolTipText)
		SLATE_ATTRIBUTE(FText, HintText)
		SLATE_ATTRIBUTE(bool, IsReadOnly)
		SLATE_ARGUMENT(bool, MultiLine)
		SLATE_ARGUMENT(EModifierKey::Type, ModiferKeyForNewLine)
		SLATE_ATTRIBUTE(float, WrapTextAt)
		SLATE_ATTRIBUTE(bool, AutoWrapNonEditText)
		SLATE_ATTRIBUTE(bool, AutoWrapMultilineEditText)
		SLATE_ATTRIBUTE(ETextJustify::Type, Justification)
		SLATE_ARGUMENT(bool, DelayedLeftClickEntersEditMode)
		SLATE_EVENT(FIsSelected, IsSelected)
		SLATE_EVENT(FOnVerifyTextChanged, OnVerifyTextChanged)
		SLATE_EVENT(FOnTextCommitted, OnTextCommitted)
		SLATE_EVENT(FOnTextChanged, OnTextChanged)
		SLATE_EVENT(FSimpleDelegate, OnEnterEditingMode)
		SLATE_EVENT(FSimpleDelegate, OnExitEditingMode)
	SLATE_END_ARGS()

	SInlineEditableTextBlock();
	virtual ~SInlineEditableTextBlock() override;

	void Construct(const FArguments& InArgs);

	/** Switches to the editor with all text selected and focuses it; nothing when read-only or already editing. */
	void EnterEditingMode();
	/** Switches back to the text block; an edit in progress is dropped. */
	void ExitEditingMode();
	/** True while the editor is shown. */
	bool IsInEditMode() const { return bIsEditing; }

	FText GetText() const { return Text.Get(); }
	void SetText(const TAttribute<FText>& InText);
	void SetText(const FString& InText) { SetText(TAttribute<FText>(FText::FromString(InText))); }
	void SetWrapTextAt(const TAttribute<float>& InWrapTextAt);
	void SetReadOnly(const TAttribute<bool>& InIsReadOnly) { bIsReadOnly = InIsReadOnly; }
#if WITH_HOST_EXTENSIONS
	/** The wrap width as given (negative values included; 0 or less wraps nothing). */
	float GetWrapTextAt() const { return WrapTextAt.Get(); }
	/** The font the text block shows: the Font argument when set, else the style's text font. */
	FSlateFontInfo GetDisplayFont() const;
	/** The font the editor uses: the Font argument when set, else the style's editable-text-box font (EditableTextBoxStyle.TextStyle.Font). */
	FSlateFontInfo GetEditFont() const;
	bool IsReadOnly() const { return bIsReadOnly.Get(); }
	/** The error of the last rejected verification (empty when none). */
	FText GetErrorText() const { return ErrorText; }

	/** The shown text block and the editor (valid while editing), for tests and tools. */
	TSharedPtr<STextBlock> GetTextBlock() const { return TextBlock; }
	TSharedPtr<SMultiLineEditableText> GetEditableText() const { return EditableText; }
#endif

	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override;

private:
	void HandleEditorCommitted(const FText& InText, ETextCommit::Type InCommitType);
	void HandleEditorChanged(const FText& InText);
	void ShowTextBlock();
	/** Whether the pointer moved beyond the drag distance from the press that armed the delayed edit. */
	bool HasPointerLeftPressSinceArming() const;

	TAttribute<FText> Text;
	/** What the block keeps of its style (the text block copies its own): the editor's text style and the shown text's font. */
	FTextBlockStyle EditTextStyle;
	FSlateFontInfo DisplayStyleFont;
	TAttribute<FSlateFontInfo> Font;
	TAttribute<FSlateColor> ColorAndOpacity;
	TAttribute<FText> HintText;
	TAttribute<bool> bIsReadOnly;
	TAttribute<float> WrapTextAt;
	TAttribute<bool> AutoWrapNonEditText;
	TAttribute<bool> AutoWrapMultilineEditText;
	TAttribute<ETextJustify::Type> Justification;
	bool bIsMultiLine = false;
	EModifierKey::Type ModiferKeyForNewLine = EModifierKey::None;
	bool bDelayedLeftClickEntersEditMode = true;
	FIsSelected IsSelected;
	FOnVerifyTextChanged OnVerifyTextChanged;
	FOnTextCommitted OnTextCommittedDelegate;
	FOnTextChanged OnTextChangedDelegate;
	FSimpleDelegate OnEnterEditingModeDelegate;
	FSimpleDelegate OnExitEditingModeDelegate;
	TSharedPtr<STextBlock> TextBlock;
	TSharedPtr<SMultiLineEditableText> EditableText;
	FText ErrorText;
	double PendingEnterEditTime = -1.0;
	FVector2f PendingEnterEditPressPosition = FVector2f(0.0f, 0.0f);
	bool bIsEditing = false;
};
