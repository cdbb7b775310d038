// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Fonts/FontMeasure.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/SlateDelegates.h"
#include "Framework/Text/TextLayout.h"
#include "HAL/PlatformApplicationMisc.h"
#include "Styling/AppStyle.h"
#include "Styling/SlateTypes.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/Text/TextEditBuffer.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <type_traits>

/**
 * A number that is dragged or typed.
 * - Drag: press, then move more than the drag trigger distance; the value becomes the value at the
 *   press plus Delta (1 when Delta is 0) per pixel moved horizontally, clamped to the slider range
 *   (MinSliderValue/MaxSliderValue, else MinValue/MaxValue). OnValueChanged reports each change;
 *   the release reports the value as committed (OnValueCommitted with OnEnter) and then
 *   OnEndSliderMovement.
 * - Type: a click without a drag (or taking focus by navigation or from code) starts text entry with the value selected;
 *   Enter commits the typed number clamped to MinValue..MaxValue (OnEnter), losing focus commits
 *   it (OnUserMovedFocus), Escape cancels. Text that is not a number commits nothing.
 */
template <typename NumericType>
class SSpinBox : public SCompoundWidget
{
public:
	typedef typename TSlateDelegates<NumericType>::FOnValueChanged FOnValueChanged;
	typedef typename TSlateDelegates<NumericType>::FOnValueCommitted FOnValueCommitted;

	SLATE_BEGIN_ARGS(SSpinBox<NumericType>)
		: _Style(&FSpinBoxStyle::GetDefault())
		, _Value(static_cast<NumericType>(0))
		, _MinValue(TOptional<NumericType>())
		, _MaxValue(TOptional<NumericType>())
		, _MinSliderValue(TOptional<NumericType>())
		, _MaxSliderValue(TOptional<NumericType>())
		, _Delta(static_cast<NumericType>(0))
		, _SliderExponent(1.0f)
		, _MinDesiredWidth(0.0f)
		, _ClearKeyboardFocusOnCommit(false)
		, _SelectAllTextOnCommit(true)
		, _AlwaysUsesDeltaSnap(false)
		, _BroadcastValueChangesPerKey(false)
		, _Justification(ETextJustify::Left)
	{
	}
		SLATE_STYLE_ARGUMENT(FSpinBoxStyle, Style)
		SLATE_ATTRIBUTE(NumericType, Value)
		SLATE_ATTRIBUTE(TOptional<NumericType>, MinValue)
		SLATE_ATTRIBUTE(TOptional<NumericType>, MaxValue)
		SLATE_ATTRIBUTE(TOptional<NumericType>, MinSliderValue)
		SLATE_ATTRIBUTE(TOptional<NumericType>, MaxSliderValue)
		SLATE_ATTRIBUTE(NumericType, Delta)
		SLATE_ATTRIBUTE(float, SliderExponent)
		SLATE_ATTRIBUTE(FSlateFontInfo, Font)
		SLATE_ATTRIBUTE(FMargin, ContentPadding)
		SLATE_ATTRIBUTE(float, MinDesiredWidth)
		SLATE_ATTRIBUTE(bool, ClearKeyboardFocusOnCommit)
		SLATE_ATTRIBUTE(bool, SelectAllTextOnCommit)
		SLATE_ATTRIBUTE(bool, AlwaysUsesDeltaSnap)
		SLATE_ATTRIBUTE(bool, BroadcastValueChangesPerKey)
		SLATE_ATTRIBUTE(ETextJustify::Type, Justification)
		SLATE_EVENT(FOnValueChanged, OnValueChanged)
		SLATE_EVENT(FOnValueCommitted, OnValueCommitted)
		SLATE_EVENT(FSimpleDelegate, OnBeginSliderMovement)
		SLATE_EVENT(FOnValueChanged, OnEndSliderMovement)
	SLATE_END_ARGS()

	SSpinBox() = default;

	void Construct(const FArguments& InArgs)
	{
		Style = InArgs._Style != nullptr ? *InArgs._Style : FSpinBoxStyle::GetDefault();
		ValueAttribute = InArgs._Value;
		MinValue = InArgs._MinValue;
		MaxValue = InArgs._MaxValue;
		MinSliderValue = InArgs._MinSliderValue;
		MaxSliderValue = InArgs._MaxSliderValue;
		Delta = InArgs._Delta;
		Font = InArgs._Font;
		ContentPadding = InArgs._ContentPadding.IsSet() ? InArgs._ContentPadding : TAttribute<FMargin>(Style.TextPadding);
		MinDesiredWidth = InArgs._MinDesiredWidth;
		ClearKeyboardFocusOnCommit = InArgs._ClearKeyboardFocusOnCommit;
		OnValueChanged = InArgs._OnValueChanged;
		OnValueCommitted = InArgs._OnValueCommitted;
		OnBeginSliderMovement = InArgs._OnBeginSliderMovement;
		OnEndSliderMovement = InArgs._OnEndSliderMovement;
		InternalValue = ValueAttribute.Get();
	}

	/** The value shown: the value being dragged, else the Value attribute. */
	NumericType GetValue() const { return bDragging ? InternalValue : ValueAttribute.Get(); }
	void SetValue(const TAttribute<NumericType>& InValueAttribute) { ValueAttribute = InValueAttribute; InternalValue = InValueAttribute.Get(); }
	NumericType GetMinValue() const { return MinValue.Get().IsSet() ? MinValue.Get().GetValue() : TNumericLimits<NumericType>::Lowest(); }
	NumericType GetMaxValue() const { return MaxValue.Get().IsSet() ? MaxValue.Get().GetValue() : TNumericLimits<NumericType>::Max(); }
	void SetMinValue(const TAttribute<TOptional<NumericType>>& InMinValue) { MinValue = InMinValue; }
	void SetMaxValue(const TAttribute<TOptional<NumericType>>& InMaxValue) { MaxValue = InMaxValue; }
	void SetDelta(NumericType InDelta) { Delta = InDelta; }

#if WITH_HOST_EXTENSIONS
	/** True while the slider is dragged. */
	bool IsInSliderMode() const { return bDragging; }
	/** True while a number is typed. */
	bool IsInTextMode() const { return EditBuffer.IsEditing(); }
	/** The text being typed (empty outside text mode). */
	FString GetTypedText() const { return EditBuffer.IsEditing() ? EditBuffer.GetText() : FString(); }
#endif

	virtual bool SupportsKeyboardFocus() const override { return true; }

	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
	{
		if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || EditBuffer.IsEditing())
		{
			return EditBuffer.IsEditing() ? FReply::Handled() : FReply::Unhandled();
		}
		bPressed = true;
		bDragging = false;
		PressScreenPosition = FVector2f(MouseEvent.GetScreenSpacePosition());
		DragStartValue = ValueAttribute.Get();
		InternalValue = DragStartValue;
		return FReply::Handled().CaptureMouse(SharedThis(this));
	}

	virtual FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
	{
		if (!bPressed || !HasMouseCapture())
		{
			return FReply::Unhandled();
		}
		const float DeltaX = FVector2f(MouseEvent.GetScreenSpacePosition()).X - PressScreenPosition.X;
		if (!bDragging)
		{
			const FVector2f Moved = FVector2f(MouseEvent.GetScreenSpacePosition()) - PressScreenPosition;
			if (Moved.Size() <= DragTriggerDistance())
			{
				return FReply::Handled();
			}
			bDragging = true;
			OnBeginSliderMovement.ExecuteIfBound();
		}
		const NumericType NewValue = ClampToSliderRange(ValueFromDrag(DeltaX));
		if (NewValue != InternalValue)
		{
			InternalValue = NewValue;
			OnValueChanged.ExecuteIfBound(InternalValue);
		}
		return FReply::Handled();
	}

	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
	{
		if (!bPressed || MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton)
		{
			return FReply::Unhandled();
		}
		bPressed = false;
		if (bDragging)
		{
			bDragging = false;
			const NumericType FinalValue = InternalValue;
			// The engine reports the end of a drag both as a commit and as the end of the movement.
			OnValueCommitted.ExecuteIfBound(FinalValue, ETextCommit::OnEnter);
			OnEndSliderMovement.ExecuteIfBound(FinalValue);
			return FReply::Handled().ReleaseMouseCapture();
		}
		// A click without a drag types a value.
		if (!EditBuffer.IsEditing())
		{
			EditBuffer.Begin(ValueToString(ValueAttribute.Get()), true);
		}
		return FReply::Handled().ReleaseMouseCapture().SetUserFocus(SharedThis(this), EFocusCause::SetDirectly);
	}

	virtual void OnMouseCaptureLost() override
	{
		if (bDragging)
		{
			bDragging = false;
			OnValueCommitted.ExecuteIfBound(InternalValue, ETextCommit::OnEnter);
			OnEndSliderMovement.ExecuteIfBound(InternalValue);
		}
		bPressed = false;
	}

	virtual FReply OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent) override
	{
		// Focus from a press is not typing yet: the press may become a drag. Keyboard and code focus types.
		const bool bTypingCause = InFocusEvent.GetCause() == EFocusCause::Navigation || InFocusEvent.GetCause() == EFocusCause::SetDirectly;
		if (bTypingCause && !bDragging && !EditBuffer.IsEditing())
		{
			EditBuffer.Begin(ValueToString(ValueAttribute.Get()), true);
		}
		return FReply::Handled();
	}

	virtual void OnFocusLost(const FFocusEvent& InFocusEvent) override
	{
		if (EditBuffer.IsEditing())
		{
			CommitTypedText(InFocusEvent.GetCause() == EFocusCause::Cleared ? ETextCommit::OnCleared : ETextCommit::OnUserMovedFocus);
		}
	}

	virtual FReply OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent) override
	{
		if (!EditBuffer.IsEditing())
		{
			// Typing into the focused box after a commit starts a new entry.
			EditBuffer.Begin(ValueToString(ValueAttribute.Get()), true);
		}
		const TCHAR Character = InCharacterEvent.GetCharacter();
		if (Character >= 32 && Character != 127 && !InCharacterEvent.IsControlDown() && !InCharacterEvent.IsAltDown())
		{
			EditBuffer.InsertCharacter(Character);
		}
		return FReply::Handled();
	}

	virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override
	{
		if (!EditBuffer.IsEditing())
		{
			return FReply::Unhandled();
		}
		const FKey Key = InKeyEvent.GetKey();
		if (Key == EKeys::Enter)
		{
			CommitTypedText(ETextCommit::OnEnter);
			if (ClearKeyboardFocusOnCommit.Get() && FSlateApplication::IsInitialized())
			{
				FSlateApplication::Get().ClearKeyboardFocus(EFocusCause::Cleared);
			}
			return FReply::Handled();
		}
		if (Key == EKeys::Escape)
		{
			EditBuffer.End();
			if (FSlateApplication::IsInitialized())
			{
				FSlateApplication::Get().ClearKeyboardFocus(EFocusCause::Cleared);
			}
			return FReply::Handled();
		}
		// The typed text is a one-line text field: the same selection keys and clipboard as the editable texts.
		if (InKeyEvent.IsControlDown())
		{
			if (Key == EKeys::A) { EditBuffer.SelectAll(); return FReply::Handled(); }
			if (Key == EKeys::C || Key == EKeys::X)
			{
				if (EditBuffer.HasSelection())
				{
					FPlatformApplicationMisc::ClipboardCopy(*EditBuffer.GetSelectedText());
					if (Key == EKeys::X)
					{
						EditBuffer.DeleteSelection();
					}
				}
				return FReply::Handled();
			}
			if (Key == EKeys::V)
			{
				FString Pasted;
				FPlatformApplicationMisc::ClipboardPaste(Pasted);
				Pasted.ReplaceInline(TEXT("\r"), TEXT(""));
				Pasted.ReplaceInline(TEXT("\n"), TEXT(""));
				EditBuffer.InsertText(Pasted);
				return FReply::Handled();
			}
		}
		const bool bExtend = InKeyEvent.IsShiftDown();
		if (Key == EKeys::BackSpace) { EditBuffer.Backspace(); return FReply::Handled(); }
		if (Key == EKeys::Delete) { EditBuffer.Delete(); return FReply::Handled(); }
		if (Key == EKeys::Left) { EditBuffer.MoveLeft(bExtend); return FReply::Handled(); }
		if (Key == EKeys::Right) { EditBuffer.MoveRight(bExtend); return FReply::Handled(); }
		if (Key == EKeys::Home) { EditBuffer.MoveToLineStart(bExtend); return FReply::Handled(); }
		if (Key == EKeys::End) { EditBuffer.MoveToLineEnd(bExtend); return FReply::Handled(); }
		return FReply::Unhandled();
	}

	/** Parses typed text as a number; false when it is not one. */
	static bool TryParse(const FString& InText, NumericType& OutValue)
	{
		FString Trimmed = InText.TrimStartAndEnd();
		if (Trimmed.IsEmpty())
		{
			return false;
		}
		const TCHAR* Start = *Trimmed;
		TCHAR* End = nullptr;
		const double Parsed = std::wcstod(Start, &End);
		if (End == Start || *End != TEXT('\0') || !std::isfinite(Parsed))
		{
			return false;
		}
		if constexpr (std::is_integral_v<NumericType>)
		{
			const double Lowest = static_cast<double>(TNumericLimits<NumericType>::Lowest());
			const double Highest = static_cast<double>(TNumericLimits<NumericType>::Max());
			OutValue = static_cast<NumericType>(std::llround(FMath::Clamp(Parsed, Lowest, Highest)));
		}
		else
		{
			OutValue = static_cast<NumericType>(Parsed);
		}
		return true;
	}

	static FString ValueToString(NumericType InValue)
	{
		if constexpr (std::is_integral_v<NumericType>)
		{
			return FString(std::to_wstring(static_cast<long long>(InValue)));
		}
		else
		{
			return FString::SanitizeFloat(static_cast<double>(InValue));
		}
	}

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override
	{
		const FSlateFontInfo FontInfo = GetFont();
		const FString Shown = EditBuffer.IsEditing() ? EditBuffer.GetText() : ValueToString(GetValue());
		const FVector2f TextSize = FSlateFontMeasure::MeasureWrapped(Shown, FontInfo, 0.0f);
		const FMargin Padding = ContentPadding.Get();
		const float Width = FMath::Max(TextSize.X + Padding.Left + Padding.Right, MinDesiredWidth.Get());
		return FVector2D(Width, TextSize.Y + Padding.Top + Padding.Bottom);
	}

	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override
	{
		const FLinearColor Tint = InWidgetStyle.GetColorAndOpacityTint();
		FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), &Style.BackgroundBrush, ESlateDrawEffect::None, Style.BackgroundBrush.GetTint(InWidgetStyle) * Tint);
		const NumericType Shown = GetValue();
		if (MinValue.Get().IsSet() && MaxValue.Get().IsSet() && GetMaxValue() > GetMinValue())
		{
			// The fill shows where the value sits in its range.
			const double Fraction = FMath::Clamp((static_cast<double>(Shown) - static_cast<double>(GetMinValue())) / (static_cast<double>(GetMaxValue()) - static_cast<double>(GetMinValue())), 0.0, 1.0);
			const FVector2f LocalSize(AllottedGeometry.GetLocalSize());
			const FSlateBrush& FillBrush = bDragging ? Style.ActiveFillBrush : Style.InactiveFillBrush;
			FSlateDrawElement::MakeBox(OutDrawElements, LayerId + 1, AllottedGeometry.ToPaintGeometry(FVector2f(LocalSize.X * static_cast<float>(Fraction), LocalSize.Y), FSlateLayoutTransform()), &FillBrush, ESlateDrawEffect::None, FillBrush.GetTint(InWidgetStyle) * Tint);
		}
		const FMargin Padding = ContentPadding.Get();
		const FString Text = EditBuffer.IsEditing() ? EditBuffer.GetText() : ValueToString(Shown);
		const FVector2f TextOffset(Padding.Left, Padding.Top);
		FSlateDrawElement::MakeText(OutDrawElements, LayerId + 2, AllottedGeometry.ToPaintGeometry(FVector2f(AllottedGeometry.GetLocalSize()) - TextOffset, FSlateLayoutTransform(TextOffset)), Text, GetFont(), ESlateDrawEffect::None, Style.ForegroundColor.GetColor(InWidgetStyle) * Tint);
		return LayerId + 2;
	}

private:
	FSlateFontInfo GetFont() const
	{
		return Font.IsSet() ? Font.Get() : FSlateFontInfo(FSlateFontInfo::GetDefaultTypefaceName(), 9.0f);
	}

	static float DragTriggerDistance()
	{
		return FSlateApplication::IsInitialized() ? FSlateApplication::Get().GetDragTriggerDistance() : 5.0f;
	}

	NumericType ValueFromDrag(float DeltaX) const
	{
		const double Step = Delta.Get() != static_cast<NumericType>(0) ? static_cast<double>(Delta.Get()) : 1.0;
		const double Raw = static_cast<double>(DragStartValue) + std::trunc(DeltaX) * Step;
		if constexpr (std::is_integral_v<NumericType>)
		{
			const double Lowest = static_cast<double>(TNumericLimits<NumericType>::Lowest());
			const double Highest = static_cast<double>(TNumericLimits<NumericType>::Max());
			return static_cast<NumericType>(std::llround(FMath::Clamp(Raw, Lowest, Highest)));
		}
		else
		{
			return static_cast<NumericType>(Raw);
		}
	}

	NumericType ClampToSliderRange(NumericType InValue) const
	{
		const TOptional<NumericType> SliderMin = MinSliderValue.Get().IsSet() ? MinSliderValue.Get() : MinValue.Get();
		const TOptional<NumericType> SliderMax = MaxSliderValue.Get().IsSet() ? MaxSliderValue.Get() : MaxValue.Get();
		NumericType Result = InValue;
		if (SliderMin.IsSet() && Result < SliderMin.GetValue())
		{
			Result = SliderMin.GetValue();
		}
		if (SliderMax.IsSet() && Result > SliderMax.GetValue())
		{
			Result = SliderMax.GetValue();
		}
		return Result;
	}

	void CommitTypedText(ETextCommit::Type CommitType)
	{
		const FString Typed = EditBuffer.GetText();
		EditBuffer.End();
		NumericType Parsed = static_cast<NumericType>(0);
		if (!TryParse(Typed, Parsed))
		{
			return;
		}
		const NumericType Clamped = FMath::Clamp(Parsed, GetMinValue(), GetMaxValue());
		InternalValue = Clamped;
		if (!ValueAttribute.IsBound())
		{
			ValueAttribute.Set(Clamped);
		}
		OnValueChanged.ExecuteIfBound(Clamped);
		OnValueCommitted.ExecuteIfBound(Clamped, CommitType);
	}

	FSpinBoxStyle Style;
	TAttribute<NumericType> ValueAttribute;
	TAttribute<TOptional<NumericType>> MinValue;
	TAttribute<TOptional<NumericType>> MaxValue;
	TAttribute<TOptional<NumericType>> MinSliderValue;
	TAttribute<TOptional<NumericType>> MaxSliderValue;
	TAttribute<NumericType> Delta;
	TAttribute<FSlateFontInfo> Font;
	TAttribute<FMargin> ContentPadding;
	TAttribute<float> MinDesiredWidth;
	TAttribute<bool> ClearKeyboardFocusOnCommit;
	FOnValueChanged OnValueChanged;
	FOnValueCommitted OnValueCommitted;
	FSimpleDelegate OnBeginSliderMovement;
	FOnValueChanged OnEndSliderMovement;
	FTextEditBuffer EditBuffer;
	FVector2f PressScreenPosition = FVector2f(0.0f, 0.0f);
	NumericType InternalValue = static_cast<NumericType>(0);
	NumericType DragStartValue = static_cast<NumericType>(0);
	bool bPressed = false;
	bool bDragging = false;
};
