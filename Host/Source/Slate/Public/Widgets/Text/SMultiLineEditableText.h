// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Fonts/FontMeasure.h"
#include "Fonts/SlateFontInfo.h"
#include "Framework/SlateDelegates.h"
#include "Framework/Text/TextLayout.h"
#include "GenericPlatform/GenericApplication.h"
#include "Styling/SlateTypes.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"
#include "Widgets/Text/TextEditBuffer.h"
#if WITH_HOST_EXTENSIONS
#include "Widgets/Text/IncrementalTextLayout.h"
#endif

/**
 * Editable multi-line text. Taking keyboard focus starts an edit of the current text; typed
 * characters (key-char events) insert at the caret; BackSpace, Delete, the arrows, Home and End edit
 * and move. Enter inserts a new line, unless ModiferKeyForNewLine names a modifier: then Enter alone
 * commits (OnEnter) and the modifier with Enter inserts the line. Losing focus commits
 * (OnUserMovedFocus, or OnCleared when focus was cleared). Escape restores the text the edit started
 * from, ends the edit without a commit and lets the key bubble on. While the text is empty the hint
 * is shown. Measured and wrapped like STextBlock. The laid-out lines are kept across frames and
 * edits: a steady frame does no text work, a keystroke re-wraps only the lines it touches, and
 * painting draws only the lines in view, so typing into a long text costs the same per character
 * at its end as at its start.
 *
 * A text taller than the widget is given scrolls: whenever the caret moves (typing, the caret keys,
 * Page Up and Page Down, a click, a paste) the text's scroll offset changes just enough to show the
 * caret's line; the text is painted at that offset, clipped to the widget, and clicks are placed
 * through it. The mouse wheel over the widget scrolls it while it is edited. When the edit ends the
 * text goes back to showing its first line.
 */
class SMultiLineEditableText : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SMultiLineEditableText)
		: _Text()
		, _HintText()
		, _TextStyle(&FTextBlockStyle::GetDefault())
		, _Justification(ETextJustify::Left)
		, _WrapTextAt(0.0f)
		, _AutoWrapText(false)
		, _IsReadOnly(false)
		, _AllowMultiLine(true)
		, _ModiferKeyForNewLine(EModifierKey::None)
		, _ClearKeyboardFocusOnCommit(true)
		, _SelectAllTextWhenFocused(false)
		, _RevertTextOnEscape(true)
		, _ClearTextSelectionOnFocusLoss(true)
		, _AllowContextMenu(true)
		, _ApplyLineHeightToBottomLine(true)
	{
	}
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_ATTRIBUTE(FText, HintText)
		SLATE_STYLE_ARGUMENT(FTextBlockStyle, TextStyle)
		SLATE_ATTRIBUTE(FSlateFontInfo, Font)
		SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
		SLATE_ATTRIBUTE(ETextJustify::Type, Justification)
		SLATE_ATTRIBUTE(float, WrapTextAt)
		SLATE_ATTRIBUTE(bool, AutoWrapText)
		SLATE_ATTRIBUTE(bool, IsReadOnly)
		SLATE_ATTRIBUTE(bool, AllowMultiLine)
		SLATE_ATTRIBUTE(FMargin, Margin)
		SLATE_ARGUMENT(EModifierKey::Type, ModiferKeyForNewLine)
		SLATE_ATTRIBUTE(bool, ClearKeyboardFocusOnCommit)
		SLATE_ATTRIBUTE(bool, SelectAllTextWhenFocused)
		SLATE_ATTRIBUTE(bool, RevertTextOnEscape)
		SLATE_ATTRIBUTE(bool, ClearTextSelectionOnFocusLoss)
		SLATE_ATTRIBUTE(bool, AllowContextMenu)
		SLATE_ARGUMENT(bool, ApplyLineHeightToBottomLine)
		SLATE_EVENT(FOnTextChanged, OnTextChanged)
		SLATE_EVENT(FOnTextCommitted, OnTextCommitted)
	SLATE_END_ARGS()

	SMultiLineEditableText();

	void Construct(const FArguments& InArgs);

	/** The text shown: the edit in progress, else the Text attribute. */
	FText GetText() const;
	void SetText(const TAttribute<FText>& InNewText);
	FText GetHintText() const { return HintText.Get(); }
	void SetHintText(const TAttribute<FText>& InHintText) { HintText = InHintText; }
	void SetFont(const TAttribute<FSlateFontInfo>& InNewFont) { Font = InNewFont; }
	void SetIsReadOnly(const TAttribute<bool>& InIsReadOnly) { bIsReadOnly = InIsReadOnly; }
	void SetAutoWrapText(const TAttribute<bool>& InAutoWrapText) { AutoWrapText = InAutoWrapText; }
	void SetWrapTextAt(const TAttribute<float>& InWrapTextAt) { WrapTextAt = InWrapTextAt; }
	void SetJustification(const TAttribute<ETextJustify::Type>& InJustification) { Justification = InJustification; }
	void SetModiferKeyForNewLine(EModifierKey::Type InModifier) { ModiferKeyForNewLine = InModifier; }
	void SetAllowMultiLine(const TAttribute<bool>& InAllowMultiLine) { AllowMultiLine = InAllowMultiLine; }
	/** Selects all text (the next typed character replaces it). */
	void SelectAllText();
	/** Whether any text is selected. */
	bool AnyTextSelected() const;
	/** The selected text (empty when nothing is selected). */
	FText GetSelectedText() const;
#if WITH_HOST_EXTENSIONS
	/** The selection as indices into the shown text, [OutStart, OutEnd); equal when nothing is selected. For painting and tests. */
	void GetSelectionRange(int32& OutStart, int32& OutEnd) const;
#endif

	/** The font in force: the Font argument when set, else the style's. */
	FSlateFontInfo GetFont() const;
	bool IsReadOnly() const { return bIsReadOnly.Get(); }
#if WITH_HOST_EXTENSIONS
	ETextJustify::Type GetJustification() const { return Justification.Get(); }
	bool GetAutoWrapText() const { return AutoWrapText.Get(); }
	EModifierKey::Type GetModiferKeyForNewLine() const { return ModiferKeyForNewLine; }
	/** True while an edit is in progress (between taking focus and commit or cancel). */
	bool IsEditing() const { return EditBuffer.IsEditing(); }
	int32 GetCaretIndex() const { return EditBuffer.GetCaretIndex(); }
	/** The wrap width in force (0: none). */
	float GetEffectiveWrapWidth() const;

	/** Commits the edit in progress now, as focus loss would. Called by owners that end editing. */
	void CommitEdit(ETextCommit::Type CommitType);
	/** Drops the edit in progress without a commit. */
	void CancelEdit();
	/** How far the text is scrolled down, in slate units (0: its first line at the top). */
	float GetScrollOffset() const { return ScrollOffset; }
#endif

	/** Forces a single scroll of the text by a wheel notch's amount times ScrollAxisMagnitude (positive: towards its start). */
	void ForceScroll(int32 UserIndex, float ScrollAxisMagnitude);
	/** Scrolls the text so that InScrollOffsetFraction of its height is above the top of the widget. */
	void OnVScrollBarUserScrolled(const float InScrollOffsetFraction);

	virtual bool SupportsKeyboardFocus() const override;
	virtual FReply OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent) override;
	virtual void OnFocusLost(const FFocusEvent& InFocusEvent) override;
	virtual FReply OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent) override;
	virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FCursorReply OnCursorQuery(const FGeometry& MyGeometry, const FPointerEvent& CursorEvent) const override;
	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	void BeginEditIfNeeded();
	/** Ends the edit in progress (if any) without a commit; the text shows from its first line again. */
	void EndEdit();
	/** After a change of the edit: brings the layout along, then tells the listener. */
	void NotifyTextChanged();
#if WITH_HOST_EXTENSIONS
	/** Brings the layout up to date for the text shown (the edit, the bound text, or the hint while there is none) and returns that text. */
	const FString& UpdateTextLayout(bool& bOutShowsHint) const;
#endif
	/** The caret index for a local click position. */
	int32 FindCaretIndexAt(const FGeometry& MyGeometry, const FVector2f& LocalPosition) const;
	/**
	 * Up, Down, Home and End move by the lines as laid out (a wrapped paragraph is several lines),
	 * Up and Down keeping the caret's horizontal place over a run of them; Ctrl+Home and Ctrl+End go
	 * to the start and the end of the text.
	 */
	void MoveCaretByLine(const FGeometry& MyGeometry, const FKey& Key, bool bExtend, bool bControl);
	/** The height the lines are shown in: the widget's less the margins. */
	float GetViewHeight(float AllottedHeight) const;
	/** How far the laid-out text can scroll in a view of ViewHeight (0 when it shows whole). */
	float GetMaxScrollOffset(float ViewHeight) const;
	/** Moves the scroll offset by Delta slate units, kept inside the text; returns whether it moved. */
	bool ScrollBy(float Delta, float ViewHeight);

	TAttribute<FText> BoundText;
	TAttribute<FText> HintText;
	FTextBlockStyle TextStyle;
	TAttribute<FSlateFontInfo> Font;
	TAttribute<FSlateColor> ForegroundColor;
	TAttribute<ETextJustify::Type> Justification;
	TAttribute<float> WrapTextAt;
	TAttribute<bool> AutoWrapText;
	TAttribute<bool> bIsReadOnly;
	TAttribute<bool> AllowMultiLine;
	TAttribute<FMargin> Margin;
	TAttribute<bool> ClearKeyboardFocusOnCommit;
	TAttribute<bool> SelectAllTextWhenFocused;
	EModifierKey::Type ModiferKeyForNewLine = EModifierKey::None;
	FOnTextChanged OnTextChanged;
	FOnTextCommitted OnTextCommitted;
	FTextEditBuffer EditBuffer;
	mutable float CachedAllottedWidth = 0.0f;
	/** Where a run of Up and Down keys keeps the caret horizontally: valid while the caret and the text are as the last of them left them. */
	float PreferredCaretX = 0.0f;
	int32 PreferredCaretIndex = INDEX_NONE;
	uint64 PreferredCaretRevision = 0;
	/** How far the lines are scrolled up out of view, in slate units; follows the caret at paint. */
	mutable float ScrollOffset = 0.0f;
	mutable float CachedAllottedHeight = 0.0f;
	/** The caret and the text as the scroll offset last followed them: a change is a caret move to bring into view. */
	mutable int32 ScrolledCaretIndex = INDEX_NONE;
	mutable uint64 ScrolledCaretRevision = 0;
#if WITH_HOST_EXTENSIONS
	/** The lines of the text shown; the prepass, paint and clicks of a steady frame reuse them, and edits update them. */
	mutable FIncrementalTextLayout TextLayout;
	/** The bound text or hint the layout was last made for while no edit was shown, and the version it was given. */
	mutable FText LayoutSource;
	mutable uint64 LayoutSourceVersion = 0;
#endif
};
