// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Input/Reply.h"
#include "Styling/SlateTypes.h"

class SWidget;
struct FGeometry;
struct FPointerEvent;

/** A button was clicked. */
DECLARE_DELEGATE_RetVal(FReply, FOnClicked);
/** Builds a widget on demand (menus, pop-ups). */
DECLARE_DELEGATE_RetVal(TSharedRef<SWidget>, FOnGetContent);
/** Text changed while editing. */
DECLARE_DELEGATE_OneParam(FOnTextChanged, const FText&);
/** Text was committed (Enter, focus moved away, ...). */
DECLARE_DELEGATE_TwoParams(FOnTextCommitted, const FText&, ETextCommit::Type);
/** May the text be committed? Fills the error message when not. */
DECLARE_DELEGATE_RetVal_TwoParams(bool, FOnVerifyTextChanged, const FText&, FText&);
/** Is the owner selected (inline text enters editing on a click while it is)? */
DECLARE_DELEGATE_RetVal(bool, FIsSelected);
/** A check box or toggle changed state. */
DECLARE_DELEGATE_OneParam(FOnCheckStateChanged, ECheckBoxState);
/** A float value changed. */
DECLARE_DELEGATE_OneParam(FOnFloatValueChanged, float);
/** A colour changed. */
DECLARE_DELEGATE_OneParam(FOnLinearColorValueChanged, FLinearColor);
/** A pointer event a widget forwards (borders' mouse handlers). */
DECLARE_DELEGATE_RetVal_TwoParams(FReply, FPointerEventHandler, const FGeometry&, const FPointerEvent&);

/** The value delegates of numeric widgets. */
template <typename NumericType>
struct TSlateDelegates
{
	/** The value changed (while typing or dragging). */
	typedef TDelegate<void(NumericType)> FOnValueChanged;
	/** The value was committed, with how. */
	typedef TDelegate<void(NumericType, ETextCommit::Type)> FOnValueCommitted;
};
