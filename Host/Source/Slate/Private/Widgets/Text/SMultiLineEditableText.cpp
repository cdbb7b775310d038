// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/Text/SMultiLineEditableText.h"

#include "Framework/Application/SlateApplication.h"
#include "HAL/PlatformApplicationMisc.h"
#include "Styling/AppStyle.h"
#include "Widgets/Text/TextLayoutPainter.h"

namespace
{
	/** How far one notch of the mouse wheel scrolls the text, in slate units. */
	constexpr float WheelScrollAmount = 32.0f;
}

SMultiLineEditableText::SMultiLineEditableText()
{
}

void SMultiLineEditableText::Construct(const FArguments& InArgs)
{
	BoundText = InArgs._Text;
	HintText = InArgs._HintText;
	TextStyle = InArgs._TextStyle != nullptr ? *InArgs._TextStyle : FTextBlockStyle::GetDefault();
	Font = InArgs._Font;
	ForegroundColor = InArgs._ForegroundColor;
	Justification = InArgs._Justification;
	WrapTextAt = InArgs._WrapTextAt;
	AutoWrapText = InArgs._AutoWrapText;
	bIsReadOnly = InArgs._IsReadOnly;
	AllowMultiLine = InArgs._AllowMultiLine;
	Margin = InArgs._Margin.IsSet() ? InArgs._Margin : TAttribute<FMargin>(FMargin(0.0f));
	ModiferKeyForNewLine = InArgs._ModiferKeyForNewLine;
	ClearKeyboardFocusOnCommit = InArgs._ClearKeyboardFocusOnCommit;
	SelectAllTextWhenFocused = InArgs._SelectAllTextWhenFocused;
	OnTextChanged = InArgs._OnTextChanged;
	OnTextCommitted = InArgs._OnTextCommitted;
}

FText SMultiLineEditableText::GetText() const
{
	return EditBuffer.IsEditing() ? EditBuffer.GetTextAsText() : BoundText.Get();
}

void SMultiLineEditableText::SetText(const TAttribute<FText>& InNewText)
{
	BoundText = InNewText;
	if (EditBuffer.IsEditing())
	{
		EditBuffer.Begin(BoundText.Get().ToString(), false);
	}
}

void SMultiLineEditableText::SelectAllText()
{
	BeginEditIfNeeded();
	EditBuffer.SelectAll();
}

bool SMultiLineEditableText::AnyTextSelected() const
{
	return EditBuffer.IsEditing() && EditBuffer.HasSelection();
}

FText SMultiLineEditableText::GetSelectedText() const
{
	return AnyTextSelected() ? FText::FromString(EditBuffer.GetSelectedText()) : FText::GetEmpty();
}

#if WITH_HOST_EXTENSIONS
void SMultiLineEditableText::GetSelectionRange(int32& OutStart, int32& OutEnd) const
{
	OutStart = EditBuffer.IsEditing() ? EditBuffer.GetSelectionStart() : 0;
	OutEnd = EditBuffer.IsEditing() ? EditBuffer.GetSelectionEnd() : 0;
}
#endif

FSlateFontInfo SMultiLineEditableText::GetFont() const
{
	return Font.IsSet() ? Font.Get() : TextStyle.Font;
}

float SMultiLineEditableText::GetEffectiveWrapWidth() const
{
	const float Explicit = WrapTextAt.Get();
	if (Explicit > 0.0f)
	{
		return Explicit;
	}
	if (AutoWrapText.Get() && CachedAllottedWidth > 0.0f)
	{
		const FMargin& TextMargin = Margin.Get();
		return FMath::Max(1.0f, CachedAllottedWidth - TextMargin.Left - TextMargin.Right);
	}
	return 0.0f;
}

bool SMultiLineEditableText::SupportsKeyboardFocus() const
{
	return !bIsReadOnly.Get();
}

void SMultiLineEditableText::BeginEditIfNeeded()
{
	if (!EditBuffer.IsEditing())
	{
		const FText Bound = BoundText.Get();
		EditBuffer.Begin(Bound.ToString(), SelectAllTextWhenFocused.Get());
		// The edit starts from the text shown, so its layout carries over.
		if (!Bound.IsEmpty() && &Bound.ToString() == &LayoutSource.ToString())
		{
			TextLayout.Rekey(LayoutSourceVersion, EditBuffer.GetRevision());
		}
	}
}

void SMultiLineEditableText::NotifyTextChanged()
{
	const FTextEditBuffer::FChange& Change = EditBuffer.GetLastChange();
	TextLayout.ApplyEdit(EditBuffer.GetText(), Change.PreviousRevision, EditBuffer.GetRevision(), Change.Start, Change.RemovedCount, Change.InsertedCount);
	// The text shares the buffer's string: a listener at every keystroke (an inline block's
	// verification) costs the same per character whatever the text's length.
	if (OnTextChanged.IsBound())
	{
		OnTextChanged.Execute(EditBuffer.GetTextAsText());
	}
}

void SMultiLineEditableText::CommitEdit(ETextCommit::Type CommitType)
{
	if (!EditBuffer.IsEditing())
	{
		return;
	}
	const FText Committed = EditBuffer.GetTextAsText();
	const uint64 EditRevision = EditBuffer.GetRevision();
	EndEdit();
	// The committed text is the one laid out: its layout serves the bound text that now shows it.
	LayoutSource = Committed;
	LayoutSourceVersion = FIncrementalTextLayout::MakeVersion();
	TextLayout.Rekey(EditRevision, LayoutSourceVersion);
	if (!BoundText.IsBound())
	{
		BoundText.Set(Committed);
	}
	OnTextCommitted.ExecuteIfBound(Committed, CommitType);
}

void SMultiLineEditableText::CancelEdit()
{
	EndEdit();
}

void SMultiLineEditableText::EndEdit()
{
	EditBuffer.End();
	// The text not being edited shows from its first line, as it did before the edit.
	ScrollOffset = 0.0f;
	ScrolledCaretIndex = INDEX_NONE;
}

FReply SMultiLineEditableText::OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent)
{
	if (!bIsReadOnly.Get())
	{
		BeginEditIfNeeded();
	}
	return FReply::Handled();
}

void SMultiLineEditableText::OnFocusLost(const FFocusEvent& InFocusEvent)
{
	CommitEdit(InFocusEvent.GetCause() == EFocusCause::Cleared ? ETextCommit::OnCleared : ETextCommit::OnUserMovedFocus);
}

FReply SMultiLineEditableText::OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent)
{
	if (bIsReadOnly.Get())
	{
		return FReply::Unhandled();
	}
	const TCHAR Character = InCharacterEvent.GetCharacter();
	// Control characters arrive as key-down events (Enter, BackSpace, Tab...); shortcuts are not text.
	if (Character < 32 || Character == 127 || InCharacterEvent.IsControlDown() || InCharacterEvent.IsCommandDown())
	{
		return FReply::Unhandled();
	}
	BeginEditIfNeeded();
	EditBuffer.InsertCharacter(Character);
	NotifyTextChanged();
	return FReply::Handled();
}

FReply SMultiLineEditableText::OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent)
{
	if (bIsReadOnly.Get())
	{
		return FReply::Unhandled();
	}
	const FKey Key = InKeyEvent.GetKey();
	if (Key == EKeys::Escape)
	{
		if (!EditBuffer.IsEditing())
		{
			return FReply::Unhandled();
		}
		// Cancel: the text goes back to what it was; nothing is committed. The key bubbles on so an owner can react.
		EndEdit();
		OnTextChanged.ExecuteIfBound(BoundText.Get());
		return FReply::Unhandled();
	}
	if (Key == EKeys::Enter)
	{
		BeginEditIfNeeded();
		bool bInsertLine = false;
		if (AllowMultiLine.Get())
		{
			bInsertLine = ModiferKeyForNewLine == EModifierKey::None || (InKeyEvent.GetModifierKeys().AreModifersDown(ModiferKeyForNewLine));
		}
		if (bInsertLine)
		{
			EditBuffer.InsertCharacter(TEXT('\n'));
			NotifyTextChanged();
			return FReply::Handled();
		}
		CommitEdit(ETextCommit::OnEnter);
		if (ClearKeyboardFocusOnCommit.Get() && HasKeyboardFocus() && FSlateApplication::IsInitialized())
		{
			FSlateApplication::Get().ClearKeyboardFocus(EFocusCause::Cleared);
		}
		return FReply::Handled();
	}
	// The editing shortcuts belong to the field, so they never reach what holds it (a graph's own Ctrl+C).
	if (InKeyEvent.IsControlDown() && (Key == EKeys::A || Key == EKeys::C || Key == EKeys::X || Key == EKeys::V))
	{
		BeginEditIfNeeded();
		if (Key == EKeys::A)
		{
			EditBuffer.SelectAll();
		}
		else if (Key == EKeys::C || Key == EKeys::X)
		{
			if (EditBuffer.HasSelection())
			{
				FPlatformApplicationMisc::ClipboardCopy(*EditBuffer.GetSelectedText());
				if (Key == EKeys::X)
				{
					EditBuffer.DeleteSelection();
					NotifyTextChanged();
				}
			}
		}
		else
		{
			FString Pasted;
			FPlatformApplicationMisc::ClipboardPaste(Pasted);
			Pasted.ReplaceInline(TEXT("\r\n"), TEXT("\n"));
			if (!AllowMultiLine.Get())
			{
				Pasted.ReplaceInline(TEXT("\n"), TEXT(" "));
			}
			if (!Pasted.IsEmpty())
			{
				EditBuffer.InsertText(Pasted);
				NotifyTextChanged();
			}
		}
		return FReply::Handled();
	}
	if (Key == EKeys::BackSpace || Key == EKeys::Delete)
	{
		BeginEditIfNeeded();
		if (Key == EKeys::BackSpace)
		{
			EditBuffer.Backspace();
		}
		else
		{
			EditBuffer.Delete();
		}
		NotifyTextChanged();
		return FReply::Handled();
	}
	if (Key == EKeys::Left || Key == EKeys::Right || Key == EKeys::Up || Key == EKeys::Down || Key == EKeys::Home || Key == EKeys::End || Key == EKeys::PageUp || Key == EKeys::PageDown)
	{
		BeginEditIfNeeded();
		// Shift extends the selection from where it started.
		const bool bExtend = InKeyEvent.IsShiftDown();
		if (Key == EKeys::Left) { EditBuffer.MoveLeft(bExtend); }
		else if (Key == EKeys::Right) { EditBuffer.MoveRight(bExtend); }
		else { MoveCaretByLine(MyGeometry, Key, bExtend, InKeyEvent.IsControlDown()); }
		return FReply::Handled();
	}
	return FReply::Unhandled();
}

FReply SMultiLineEditableText::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (bIsReadOnly.Get() || MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton)
	{
		return FReply::Unhandled();
	}
	const bool bHadFocus = HasKeyboardFocus();
	if (bHadFocus)
	{
		BeginEditIfNeeded();
		// Shift+click extends the selection to the click.
		EditBuffer.SetCaretIndex(FindCaretIndexAt(MyGeometry, FVector2f(MyGeometry.AbsoluteToLocal(MouseEvent.GetScreenSpacePosition()))), MouseEvent.IsShiftDown());
		return FReply::Handled();
	}
	return FReply::Handled().SetUserFocus(SharedThis(this), EFocusCause::Mouse);
}

FReply SMultiLineEditableText::OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (bIsReadOnly.Get() || MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton)
	{
		return FReply::Unhandled();
	}
	// A double-click selects the word under the pointer.
	if (!HasKeyboardFocus())
	{
		return FReply::Handled().SetUserFocus(SharedThis(this), EFocusCause::Mouse);
	}
	BeginEditIfNeeded();
	// The character under the pointer starts at the caret position half a character to its left.
	const FVector2f LocalPosition = FVector2f(MyGeometry.AbsoluteToLocal(MouseEvent.GetScreenSpacePosition()));
	const float HalfCharacter = FSlateFontMeasure::GetCharacterWidth(GetFont()) * 0.5f;
	EditBuffer.SelectWordAt(FindCaretIndexAt(MyGeometry, LocalPosition - FVector2f(HalfCharacter, 0.0f)));
	return FReply::Handled();
}

FReply SMultiLineEditableText::OnMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	// Only a text being edited scrolls, and only when it has more lines than it shows; otherwise the
	// wheel goes on to what holds the text (a graph zooms).
	if (!EditBuffer.IsEditing() || !HasKeyboardFocus())
	{
		return FReply::Unhandled();
	}
	bool bShowsHint = false;
	UpdateTextLayout(bShowsHint);
	const float ViewHeight = GetViewHeight(FVector2f(MyGeometry.GetLocalSize()).Y);
	if (bShowsHint || GetMaxScrollOffset(ViewHeight) <= 0.0f)
	{
		return FReply::Unhandled();
	}
	ScrollBy(-MouseEvent.GetWheelDelta() * WheelScrollAmount, ViewHeight);
	return FReply::Handled();
}

void SMultiLineEditableText::ForceScroll(int32 UserIndex, float ScrollAxisMagnitude)
{
	bool bShowsHint = false;
	UpdateTextLayout(bShowsHint);
	if (!bShowsHint)
	{
		ScrollBy(-ScrollAxisMagnitude * WheelScrollAmount, GetViewHeight(CachedAllottedHeight));
	}
}

void SMultiLineEditableText::OnVScrollBarUserScrolled(const float InScrollOffsetFraction)
{
	bool bShowsHint = false;
	UpdateTextLayout(bShowsHint);
	if (!bShowsHint)
	{
		ScrollBy(FMath::Clamp(InScrollOffsetFraction, 0.0f, 1.0f) * TextLayout.GetSize().Y - ScrollOffset, GetViewHeight(CachedAllottedHeight));
	}
}

float SMultiLineEditableText::GetViewHeight(float AllottedHeight) const
{
	const FMargin& TextMargin = Margin.Get();
	return FMath::Max(0.0f, AllottedHeight - TextMargin.Top - TextMargin.Bottom);
}

float SMultiLineEditableText::GetMaxScrollOffset(float ViewHeight) const
{
	// A text the widget shows whole never scrolls, even by the rounding of its measured height.
	const float Overflow = TextLayout.GetSize().Y - ViewHeight;
	return Overflow > FSlateFontMeasure::GetLineHeight(GetFont()) * 1.0e-3f ? Overflow : 0.0f;
}

bool SMultiLineEditableText::ScrollBy(float Delta, float ViewHeight)
{
	const float NewOffset = FMath::Clamp(ScrollOffset + Delta, 0.0f, GetMaxScrollOffset(ViewHeight));
	if (NewOffset == ScrollOffset)
	{
		return false;
	}
	ScrollOffset = NewOffset;
	Invalidate(EInvalidateWidgetReason::Paint);
	return true;
}

FCursorReply SMultiLineEditableText::OnCursorQuery(const FGeometry& MyGeometry, const FPointerEvent& CursorEvent) const
{
	return bIsReadOnly.Get() ? FCursorReply::Unhandled() : FCursorReply::Cursor(EMouseCursor::TextEditBeam);
}

void SMultiLineEditableText::Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime)
{
	// Wrapped text measures with the width it was last given, so a new width is a new layout.
	const float AllottedWidth = FVector2f(AllottedGeometry.GetLocalSize()).X;
	if (AllottedWidth != CachedAllottedWidth)
	{
		CachedAllottedWidth = AllottedWidth;
		Invalidate(EInvalidateWidgetReason::Layout);
	}
}

int32 SMultiLineEditableText::FindCaretIndexAt(const FGeometry& MyGeometry, const FVector2f& LocalPosition) const
{
	bool bShowsHint = false;
	UpdateTextLayout(bShowsHint);
	if (bShowsHint)
	{
		return 0;
	}
	// The click lands on the text as it was last painted: scrolled by the offset.
	const FMargin& TextMargin = Margin.Get();
	return FTextLayoutPainter::FindIndexAt(FVector2f(TextMargin.Left, TextMargin.Top - ScrollOffset), FVector2f(MyGeometry.GetLocalSize()).X - TextMargin.Left - TextMargin.Right, TextLayout.GetLines(), GetFont(), Justification.Get(), LocalPosition);
}

void SMultiLineEditableText::MoveCaretByLine(const FGeometry& MyGeometry, const FKey& Key, bool bExtend, bool bControl)
{
	const int32 TextLength = EditBuffer.GetText().Len();
	bool bShowsHint = false;
	UpdateTextLayout(bShowsHint);
	const TArray<FSlateFontMeasure::FLineRange>& Lines = TextLayout.GetLines();
	if (bShowsHint || Lines.Num() == 0 || (bControl && (Key == EKeys::Home || Key == EKeys::End)))
	{
		EditBuffer.SetCaretIndex(Key == EKeys::End || Key == EKeys::Down || Key == EKeys::PageDown ? TextLength : 0, bExtend);
		return;
	}

	// A line broken inside a word ends where the next begins; a caret there shows on the next line,
	// so the last place on such a line is one character short of its end.
	const auto LastCaretIndexOn = [&Lines](int32 LineIndex)
	{
		const FSlateFontMeasure::FLineRange& Line = Lines[LineIndex];
		const bool bRunsOn = LineIndex + 1 < Lines.Num() && Lines[LineIndex + 1].BeginIndex == Line.EndIndex && Line.EndIndex > Line.BeginIndex;
		return bRunsOn ? Line.EndIndex - 1 : Line.EndIndex;
	};

	const int32 CaretIndex = EditBuffer.GetCaretIndex();
	const int32 LineIndex = FSlateFontMeasure::FindLineAt(Lines, CaretIndex);
	if (Key == EKeys::Home || Key == EKeys::End)
	{
		EditBuffer.SetCaretIndex(Key == EKeys::Home ? Lines[LineIndex].BeginIndex : LastCaretIndexOn(LineIndex), bExtend);
		return;
	}

	const FSlateFontInfo FontInfo = GetFont();
	const FMargin& TextMargin = Margin.Get();
	const FVector2f Offset(TextMargin.Left, TextMargin.Top);
	const float Width = FVector2f(MyGeometry.GetLocalSize()).X - TextMargin.Left - TextMargin.Right;
	const bool bContinuesRun = PreferredCaretIndex == CaretIndex && PreferredCaretRevision == EditBuffer.GetRevision();
	if (!bContinuesRun)
	{
		PreferredCaretX = FTextLayoutPainter::GetCaretPosition(Offset, Width, Lines, FontInfo, Justification.Get(), CaretIndex).X;
	}

	// Page Up and Page Down move by the lines the widget shows whole (at least one), stopping at the
	// first and the last line before going to the start and the end of the text.
	const bool bPage = Key == EKeys::PageUp || Key == EKeys::PageDown;
	const bool bUp = Key == EKeys::Up || Key == EKeys::PageUp;
	const float LineHeight = FSlateFontMeasure::GetLineHeight(FontInfo);
	const int32 LineStep = bPage && LineHeight > 0.0f ? FMath::Max(1, FMath::FloorToInt(GetViewHeight(FVector2f(MyGeometry.GetLocalSize()).Y) / LineHeight + 1.0e-3f)) : 1;
	int32 TargetLine = bUp ? LineIndex - LineStep : LineIndex + LineStep;
	if (bPage)
	{
		TargetLine = bUp ? (LineIndex == 0 ? -1 : FMath::Max(TargetLine, 0)) : (LineIndex == Lines.Num() - 1 ? Lines.Num() : FMath::Min(TargetLine, Lines.Num() - 1));
	}
	int32 NewIndex = 0;
	if (TargetLine < 0)
	{
		NewIndex = 0;
	}
	else if (TargetLine >= Lines.Num())
	{
		NewIndex = TextLength;
	}
	else
	{
		const FVector2f Target(PreferredCaretX, Offset.Y + LineHeight * (static_cast<float>(TargetLine) + 0.5f));
		NewIndex = FMath::Min(FTextLayoutPainter::FindIndexAt(Offset, Width, Lines, FontInfo, Justification.Get(), Target), LastCaretIndexOn(TargetLine));
	}
	EditBuffer.SetCaretIndex(NewIndex, bExtend);
	PreferredCaretIndex = EditBuffer.GetCaretIndex();
	PreferredCaretRevision = EditBuffer.GetRevision();
}

const FString& SMultiLineEditableText::UpdateTextLayout(bool& bOutShowsHint) const
{
	const FSlateFontInfo FontInfo = GetFont();
	const float WrapWidth = GetEffectiveWrapWidth();
	if (EditBuffer.IsEditing() && !EditBuffer.GetText().IsEmpty())
	{
		bOutShowsHint = false;
		TextLayout.Update(EditBuffer.GetText(), EditBuffer.GetRevision(), FontInfo, WrapWidth);
		return EditBuffer.GetText();
	}
	// The bound text, or the hint while there is no text (an empty edit shows the hint too).
	FText Source = EditBuffer.IsEditing() ? FText::GetEmpty() : BoundText.Get();
	bOutShowsHint = Source.IsEmpty();
	if (bOutShowsHint)
	{
		Source = HintText.Get();
	}
	// One text object always holds the same string; another one is compared by its letters.
	if (&Source.ToString() != &LayoutSource.ToString())
	{
		if (!Source.ToString().Equals(LayoutSource.ToString(), ESearchCase::CaseSensitive))
		{
			LayoutSourceVersion = FIncrementalTextLayout::MakeVersion();
		}
		LayoutSource = Source;
	}
	TextLayout.Update(LayoutSource.ToString(), LayoutSourceVersion, FontInfo, WrapWidth);
	return LayoutSource.ToString();
}

FVector2D SMultiLineEditableText::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	// Empty text takes the room of its hint.
	bool bShowsHint = false;
	UpdateTextLayout(bShowsHint);
	const FSlateFontInfo FontInfo = GetFont();
	const FVector2f TextSize = TextLayout.GetSize();
	const FMargin& TextMargin = Margin.Get();
	// One character cell of room for the caret at the end of the longest line.
	return FVector2D(TextSize.X + FSlateFontMeasure::GetCharacterWidth(FontInfo) * 0.1f + TextMargin.Left + TextMargin.Right, TextSize.Y + TextMargin.Top + TextMargin.Bottom);
}

int32 SMultiLineEditableText::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	CachedAllottedWidth = FVector2f(AllottedGeometry.GetLocalSize()).X;
	CachedAllottedHeight = FVector2f(AllottedGeometry.GetLocalSize()).Y;
	const FSlateFontInfo FontInfo = GetFont();
	const FMargin& TextMargin = Margin.Get();
	const float Width = CachedAllottedWidth - TextMargin.Left - TextMargin.Right;
	const ESlateDrawEffect Effects = ShouldBeEnabled(bParentEnabled) ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect;
	const FSlateColor TextColor = ForegroundColor.IsSet() ? ForegroundColor.Get() : TextStyle.ColorAndOpacity;
	const FLinearColor Color = TextColor.GetColor(InWidgetStyle) * InWidgetStyle.GetColorAndOpacityTint();

	// The hint shows, dimmed, while there is no text.
	bool bShowHint = false;
	const FString& DisplayString = UpdateTextLayout(bShowHint);
	const TArray<FSlateFontMeasure::FLineRange>& DisplayLines = TextLayout.GetLines();

	// The scroll offset follows the caret when it moved since the last paint, just far enough to show
	// its line, and stays inside the text (which an edit may have shortened).
	const float ViewHeight = GetViewHeight(CachedAllottedHeight);
	const float MaxScrollOffset = bShowHint ? 0.0f : GetMaxScrollOffset(ViewHeight);
	if (EditBuffer.IsEditing() && !bShowHint && (EditBuffer.GetCaretIndex() != ScrolledCaretIndex || EditBuffer.GetRevision() != ScrolledCaretRevision))
	{
		ScrolledCaretIndex = EditBuffer.GetCaretIndex();
		ScrolledCaretRevision = EditBuffer.GetRevision();
		const float LineHeight = FSlateFontMeasure::GetLineHeight(FontInfo);
		const float CaretTop = LineHeight * static_cast<float>(TextLayout.FindLineAt(ScrolledCaretIndex));
		if (CaretTop < ScrollOffset)
		{
			ScrollOffset = CaretTop;
		}
		else if (CaretTop + LineHeight > ScrollOffset + ViewHeight)
		{
			ScrollOffset = CaretTop + LineHeight - ViewHeight;
		}
	}
	ScrollOffset = FMath::Clamp(ScrollOffset, 0.0f, MaxScrollOffset);
	const FVector2f Offset(TextMargin.Left, TextMargin.Top - ScrollOffset);

	// A text with more lines than it shows is clipped to the widget, so that what scrolled out of
	// view is not painted over what is around it.
	const bool bClipsItself = MaxScrollOffset > 0.0f && GetClipping() != EWidgetClipping::ClipToBounds && GetClipping() != EWidgetClipping::ClipToBoundsAlways;
	FSlateRect TextCullingRect = MyCullingRect;
	if (bClipsItself)
	{
		OutDrawElements.PushClip(FSlateClippingZone(AllottedGeometry));
		TextCullingRect = MyCullingRect.IntersectionWith(AllottedGeometry.GetLayoutBoundingRect());
	}

	// The selection shows behind the text while it is edited, in the style's selection colour.
	int32 SelectionBegin = 0;
	int32 SelectionEnd = 0;
	const bool bShowSelection = EditBuffer.IsEditing() && !bShowHint && EditBuffer.GetSelectionRange(SelectionBegin, SelectionEnd);
	if (bShowSelection)
	{
		static const FName SelectionBrushName(TEXT("EditableText.SelectionBackground"));
		FTextLayoutPainter::PaintSelection(OutDrawElements, LayerId, AllottedGeometry, TextCullingRect, Offset, Width, DisplayLines, FontInfo, Justification.Get(), SelectionBegin, SelectionEnd,
			FAppStyle::GetBrush(SelectionBrushName), TextStyle.SelectedBackgroundColor.GetColor(InWidgetStyle));
	}
	const int32 TextLayer = bShowSelection ? LayerId + 1 : LayerId;
	FLinearColor ShownColor = Color;
	if (bShowHint)
	{
		ShownColor.A *= 0.5f;
	}
	FTextLayoutPainter::PaintLines(OutDrawElements, TextLayer, AllottedGeometry, TextCullingRect, Offset, Width, DisplayString, DisplayLines, FontInfo, Justification.Get(), ShownColor, Effects);

	int32 MaxLayer = TextLayer;
	if (EditBuffer.IsEditing() && HasKeyboardFocus())
	{
		const FVector2f CaretPosition = bShowHint ? Offset : FTextLayoutPainter::GetCaretPosition(Offset, Width, DisplayLines, FontInfo, Justification.Get(), EditBuffer.GetCaretIndex());
		static const FName CaretBrushName(TEXT("EditableText.Caret"));
		const FSlateBrush* CaretBrush = FAppStyle::GetBrush(CaretBrushName);
		// The caret is the text's own colour, which is chosen to read on the field behind it, and two
		// pixels wide so that it shows at every zoom.
		const float CaretWidth = 2.0f / FMath::Max(AllottedGeometry.Scale, 0.01f);
		FSlateDrawElement::MakeBox(OutDrawElements, TextLayer + 1, AllottedGeometry.ToPaintGeometry(FVector2f(CaretWidth, FSlateFontMeasure::GetLineHeight(FontInfo)), FSlateLayoutTransform(CaretPosition)), CaretBrush, ESlateDrawEffect::None, Color.CopyWithNewOpacity(1.0f));
		MaxLayer = TextLayer + 1;
	}
	if (bClipsItself)
	{
		OutDrawElements.PopClip();
	}
	return MaxLayer;
}
