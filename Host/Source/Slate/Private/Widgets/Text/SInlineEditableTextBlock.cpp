// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/Text/SInlineEditableTextBlock.h"

#include "Framework/Application/SlateApplication.h"
#include "Widgets/Text/SMultiLineEditableText.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	/** How long after a click on a selected block editing starts. */
	constexpr double EnterEditModeDelaySeconds = 0.5;
}

SInlineEditableTextBlock::SInlineEditableTextBlock()
{
}

SInlineEditableTextBlock::~SInlineEditableTextBlock() = default;

void SInlineEditableTextBlock::Construct(const FArguments& InArgs)
{
	Text = InArgs._Text;
	const FInlineEditableTextBlockStyle& Style = InArgs._Style != nullptr ? *InArgs._Style : FInlineEditableTextBlockStyle::GetDefault();
	EditTextStyle = Style.EditableTextBoxStyle.TextStyle;
	DisplayStyleFont = Style.TextStyle.Font;
	Font = InArgs._Font;
	ColorAndOpacity = InArgs._ColorAndOpacity;
	HintText = InArgs._HintText;
	bIsReadOnly = InArgs._IsReadOnly;
	WrapTextAt = InArgs._WrapTextAt;
	AutoWrapNonEditText = InArgs._AutoWrapNonEditText;
	AutoWrapMultilineEditText = InArgs._AutoWrapMultilineEditText;
	Justification = InArgs._Justification;
	bIsMultiLine = InArgs._MultiLine;
	ModiferKeyForNewLine = InArgs._ModiferKeyForNewLine;
	bDelayedLeftClickEntersEditMode = InArgs._DelayedLeftClickEntersEditMode;
	IsSelected = InArgs._IsSelected;
	OnVerifyTextChanged = InArgs._OnVerifyTextChanged;
	OnTextCommittedDelegate = InArgs._OnTextCommitted;
	OnTextChangedDelegate = InArgs._OnTextChanged;
	OnEnterEditingModeDelegate = InArgs._OnEnterEditingMode;
	OnExitEditingModeDelegate = InArgs._OnExitEditingMode;
	if (InArgs._ToolTipText.IsSet())
	{
		SetToolTipText(InArgs._ToolTipText);
	}

	SAssignNew(TextBlock, STextBlock)
		.TextStyle(&Style.TextStyle)
		// The block's own attributes, shared rather than read through bindings of this widget: a
		// block is made for every node title, so its text block should cost no more than it must
		// (an unset font falls back to the text style's, as GetDisplayFont does).
		.Text(Text)
		.Font(Font)
		.WrapTextAt(WrapTextAt)
		.AutoWrapText(AutoWrapNonEditText)
		.Justification(Justification);
	if (ColorAndOpacity.IsSet())
	{
		TextBlock->SetColorAndOpacity(ColorAndOpacity);
	}
	ChildSlot[TextBlock.ToSharedRef()];
}

FSlateFontInfo SInlineEditableTextBlock::GetDisplayFont() const
{
	return Font.IsSet() ? Font.Get() : DisplayStyleFont;
}

FSlateFontInfo SInlineEditableTextBlock::GetEditFont() const
{
	return Font.IsSet() ? Font.Get() : EditTextStyle.Font;
}

void SInlineEditableTextBlock::SetText(const TAttribute<FText>& InText)
{
	Text = InText;
	if (TextBlock.IsValid())
	{
		TextBlock->SetText(InText);
	}
}

void SInlineEditableTextBlock::SetWrapTextAt(const TAttribute<float>& InWrapTextAt)
{
	WrapTextAt = InWrapTextAt;
	if (TextBlock.IsValid())
	{
		TextBlock->SetWrapTextAt(InWrapTextAt);
	}
	if (EditableText.IsValid())
	{
		EditableText->SetWrapTextAt(InWrapTextAt);
	}
}

void SInlineEditableTextBlock::EnterEditingMode()
{
	PendingEnterEditTime = -1.0;
	if (bIsReadOnly.Get() || bIsEditing)
	{
		return;
	}
	bIsEditing = true;
	ErrorText = FText::GetEmpty();
	SAssignNew(EditableText, SMultiLineEditableText)
		.TextStyle(&EditTextStyle)
		.Text(Text.Get())
		.HintText(HintText)
		.Font(GetEditFont())
		// The text keeps its colour while edited, and the caret with it (unset: the style's).
		.ForegroundColor(ColorAndOpacity)
		.WrapTextAt(WrapTextAt)
		.AutoWrapText(AutoWrapMultilineEditText)
		.Justification(Justification)
		.AllowMultiLine(bIsMultiLine)
		.ModiferKeyForNewLine(ModiferKeyForNewLine)
		.SelectAllTextWhenFocused(true)
		.ClearKeyboardFocusOnCommit(false)
		.OnTextCommitted(this, &SInlineEditableTextBlock::HandleEditorCommitted)
		.OnTextChanged(this, &SInlineEditableTextBlock::HandleEditorChanged);
	ChildSlot[EditableText.ToSharedRef()];
	EditableText->SelectAllText();
	if (FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().SetKeyboardFocus(EditableText, EFocusCause::SetDirectly);
	}
	OnEnterEditingModeDelegate.ExecuteIfBound();
}

void SInlineEditableTextBlock::ExitEditingMode()
{
	PendingEnterEditTime = -1.0;
	if (!bIsEditing)
	{
		return;
	}
	const TSharedPtr<SMultiLineEditableText> Editor = EditableText;
	// Dropped without a commit; then the focus it holds goes.
	if (Editor.IsValid())
	{
		Editor->CancelEdit();
	}
	ShowTextBlock();
	if (Editor.IsValid() && Editor->HasKeyboardFocus() && FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().ClearKeyboardFocus(EFocusCause::Cleared);
	}
	OnExitEditingModeDelegate.ExecuteIfBound();
}

void SInlineEditableTextBlock::ShowTextBlock()
{
	bIsEditing = false;
	ChildSlot[TextBlock.ToSharedRef()];
	EditableText.Reset();
}

void SInlineEditableTextBlock::HandleEditorChanged(const FText& InText)
{
	if (OnVerifyTextChanged.IsBound())
	{
		FText Error;
		ErrorText = OnVerifyTextChanged.Execute(InText, Error) ? FText::GetEmpty() : Error;
	}
	OnTextChangedDelegate.ExecuteIfBound(InText);
}

void SInlineEditableTextBlock::HandleEditorCommitted(const FText& InText, ETextCommit::Type InCommitType)
{
	if (!bIsEditing)
	{
		return;
	}
	if (OnVerifyTextChanged.IsBound())
	{
		FText Error;
		if (!OnVerifyTextChanged.Execute(InText, Error))
		{
			ErrorText = Error;
			if (InCommitType == ETextCommit::OnEnter && EditableText.IsValid())
			{
				// Rejected on Enter: keep editing the same text.
				EditableText->SetText(InText);
				EditableText->SelectAllText();
				if (FSlateApplication::IsInitialized() && !EditableText->HasKeyboardFocus())
				{
					FSlateApplication::Get().SetKeyboardFocus(EditableText, EFocusCause::SetDirectly);
				}
			}
			else
			{
				ShowTextBlock();
				OnExitEditingModeDelegate.ExecuteIfBound();
			}
			return;
		}
	}
	ErrorText = FText::GetEmpty();
	const TSharedPtr<SMultiLineEditableText> Editor = EditableText;
	ShowTextBlock();
	if (Editor.IsValid() && Editor->HasKeyboardFocus() && FSlateApplication::IsInitialized())
	{
		// Enter leaves the editor focused; the block it belongs to takes the focus back.
		FSlateApplication::Get().ClearKeyboardFocus(EFocusCause::Cleared);
	}
	if (!Text.IsBound())
	{
		Text.Set(InText);
	}
	OnExitEditingModeDelegate.ExecuteIfBound();
	OnTextCommittedDelegate.ExecuteIfBound(InText, InCommitType);
}

FReply SInlineEditableTextBlock::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || MouseEvent.IsControlDown() || MouseEvent.IsShiftDown())
	{
		return FReply::Unhandled();
	}
	if (!bIsEditing && !bIsReadOnly.Get() && IsSelected.IsBound() && IsSelected.Execute())
	{
		if (bDelayedLeftClickEntersEditMode && FSlateApplication::IsInitialized())
		{
			PendingEnterEditTime = FSlateApplication::Get().GetCurrentTime() + EnterEditModeDelaySeconds;
			PendingEnterEditPressPosition = MouseEvent.GetScreenSpacePosition();
		}
		else
		{
			EnterEditingMode();
		}
	}
	// The click also belongs to whatever holds the block (a node being selected or dragged).
	return FReply::Unhandled();
}

FReply SInlineEditableTextBlock::OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	// A double-click is the owner's: a pending click does not start editing.
	PendingEnterEditTime = -1.0;
	return FReply::Unhandled();
}

FReply SInlineEditableTextBlock::OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent)
{
	if (bIsEditing && InKeyEvent.GetKey() == EKeys::Escape)
	{
		ExitEditingMode();
		return FReply::Handled();
	}
	return FReply::Unhandled();
}

void SInlineEditableTextBlock::Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime)
{
	if (PendingEnterEditTime < 0.0)
	{
		return;
	}
	// The press that armed the edit became a drag (of the node that holds the text, or a marquee):
	// the pointer left the drag distance, so the press was not a click on the text and edits nothing.
	if (FSlateApplication::IsInitialized() && HasPointerLeftPressSinceArming())
	{
		PendingEnterEditTime = -1.0;
		return;
	}
	if (InCurrentTime >= PendingEnterEditTime)
	{
		PendingEnterEditTime = -1.0;
		EnterEditingMode();
	}
}

bool SInlineEditableTextBlock::HasPointerLeftPressSinceArming() const
{
	const FSlateApplication& Application = FSlateApplication::Get();
	const FVector2f Cursor = Application.GetCursorPos();
	return FVector2f::Distance(Cursor, PendingEnterEditPressPosition) > Application.GetDragTriggerDistance();
}
