// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Styling/SlateTypes.h"

// Gives the widget styles their type names and built-in defaults. Each constructor fills in a
// complete look, so code that builds a style sets only what differs. Each GetDefault returns one
// shared constant instance, made on its first call. Brushes come from two helpers, one nine-sliced
// and one plain, which tie a resource name to a tint.
const FName FTextBlockStyle::TypeName(TEXT("FTextBlockStyle"));
const FName FEditableTextStyle::TypeName(TEXT("FEditableTextStyle"));
const FName FEditableTextBoxStyle::TypeName(TEXT("FEditableTextBoxStyle"));
const FName FInlineEditableTextBlockStyle::TypeName(TEXT("FInlineEditableTextBlockStyle"));
const FName FSpinBoxStyle::TypeName(TEXT("FSpinBoxStyle"));
const FName FButtonStyle::TypeName(TEXT("FButtonStyle"));
const FName FCheckBoxStyle::TypeName(TEXT("FCheckBoxStyle"));

namespace
{
	// The 0.25 margin is a fraction of the image: on 16x16 it keeps 4 units at each edge and
	// stretches the 8 between them.
	FSlateBrush MakeBoxBrush(const TCHAR* ResourceName, const FLinearColor& Tint)
	{
		return FSlateBrush(ESlateBrushDrawType::Box, FName(ResourceName), FMargin(0.25f), FVector2f(16.0f, 16.0f), FSlateColor(Tint));
	}

	// Takes the size as a parameter because images are not all square: the caret is 1x16 and the
	// check box images are 16x16.
	FSlateBrush MakeImageBrush(const TCHAR* ResourceName, const FVector2f& Size, const FLinearColor& Tint)
	{
		return FSlateBrush(ESlateBrushDrawType::Image, FName(ResourceName), FMargin(0.0f), Size, FSlateColor(Tint));
	}
}

// The text colour is inherited from the surrounding widget. The default shadow has zero offset and
// zero alpha, so it stays invisible until a caller gives it a colour.
FTextBlockStyle::FTextBlockStyle()
	: Font(FName(TEXT("Regular")), 9.0f)
	, ColorAndOpacity(FSlateColor::UseForeground())
	, ShadowOffset(FVector2f(0.0f, 0.0f))
	, ShadowColorAndOpacity(FLinearColor(0.0f, 0.0f, 0.0f, 0.0f))
	, SelectedBackgroundColor(FLinearColor(0.1f, 0.4f, 1.0f, 0.5f))
	, HighlightColor(FLinearColor(0.9f, 0.6f, 0.1f, 1.0f))
{
}

// Constructed once, on the first call, and valid until shutdown. The reference is constant, so
// copy the style to change it.
const FTextBlockStyle& FTextBlockStyle::GetDefault()
{
	static const FTextBlockStyle Default;
	return Default;
}

// Editable text is fixed to white instead of inheriting the foreground, which suits the dark edit
// box backgrounds below.
FEditableTextStyle::FEditableTextStyle()
	: Font(FName(TEXT("Regular")), 9.0f)
	, ColorAndOpacity(FLinearColor::White)
	, BackgroundImageSelected(MakeBoxBrush(TEXT("EditableText.Selection"), FLinearColor(0.1f, 0.3f, 0.8f, 1.0f)))
	, CaretImage(MakeImageBrush(TEXT("EditableText.Caret"), FVector2f(1.0f, 16.0f), FLinearColor::White))
{
}

const FEditableTextStyle& FEditableTextStyle::GetDefault()
{
	static const FEditableTextStyle Default;
	return Default;
}

// Hovered and focused share the 0.04 tint, and normal and read-only share 0.02. With these tints
// alone, a read-only box differs from a normal one only by its dimmer 0.6 text; the separate
// resource names leave room for different art.
FEditableTextBoxStyle::FEditableTextBoxStyle()
	: BackgroundImageNormal(MakeBoxBrush(TEXT("EditableTextBox.Background.Normal"), FLinearColor(0.02f, 0.02f, 0.02f, 1.0f)))
	, BackgroundImageHovered(MakeBoxBrush(TEXT("EditableTextBox.Background.Hovered"), FLinearColor(0.04f, 0.04f, 0.04f, 1.0f)))
	, BackgroundImageFocused(MakeBoxBrush(TEXT("EditableTextBox.Background.Focused"), FLinearColor(0.04f, 0.04f, 0.04f, 1.0f)))
	, BackgroundImageReadOnly(MakeBoxBrush(TEXT("EditableTextBox.Background.ReadOnly"), FLinearColor(0.02f, 0.02f, 0.02f, 1.0f)))
	, Padding(FMargin(4.0f, 2.0f))
	, Font(FName(TEXT("Regular")), 9.0f)
	, ForegroundColor(FLinearColor::White)
	, BackgroundColor(FLinearColor::White)
	, ReadOnlyForegroundColor(FLinearColor(0.6f, 0.6f, 0.6f, 1.0f))
{
	// The nested text style was built with its own font, so it is brought in line here. The copy
	// happens once: assigning Font directly later does not change TextStyle.Font.
	TextStyle.Font = Font;
}

const FEditableTextBoxStyle& FEditableTextBoxStyle::GetDefault()
{
	static const FEditableTextBoxStyle Default;
	return Default;
}

// Adds no values of its own; the members keep what their own initialisers give them.
FInlineEditableTextBlockStyle::FInlineEditableTextBlockStyle() = default;

const FInlineEditableTextBlockStyle& FInlineEditableTextBlockStyle::GetDefault()
{
	static const FInlineEditableTextBlockStyle Default;
	return Default;
}

// The two fill brushes are brighter than both backgrounds, so the filled part of the box stays
// visible. Blue marks the active fill and grey the inactive one.
FSpinBoxStyle::FSpinBoxStyle()
	: BackgroundBrush(MakeBoxBrush(TEXT("SpinBox.Background"), FLinearColor(0.02f, 0.02f, 0.02f, 1.0f)))
	, HoveredBackgroundBrush(MakeBoxBrush(TEXT("SpinBox.Background.Hovered"), FLinearColor(0.04f, 0.04f, 0.04f, 1.0f)))
	, ActiveFillBrush(MakeBoxBrush(TEXT("SpinBox.Fill.Active"), FLinearColor(0.1f, 0.3f, 0.8f, 1.0f)))
	, InactiveFillBrush(MakeBoxBrush(TEXT("SpinBox.Fill"), FLinearColor(0.15f, 0.15f, 0.15f, 1.0f)))
	, ForegroundColor(FLinearColor::White)
	, TextPadding(FMargin(3.0f, 2.0f))
{
}

const FSpinBoxStyle& FSpinBoxStyle::GetDefault()
{
	static const FSpinBoxStyle Default;
	return Default;
}

// Normal padding is 2 on each side, while pressed padding is 3 above and 1 below. Both add up to 4
// vertically, so pressing moves the content down by one unit without changing the button's size.
// Keep the sums equal when editing either.
FButtonStyle::FButtonStyle()
	: Normal(MakeBoxBrush(TEXT("Button.Normal"), FLinearColor(0.15f, 0.15f, 0.15f, 1.0f)))
	, Hovered(MakeBoxBrush(TEXT("Button.Hovered"), FLinearColor(0.25f, 0.25f, 0.25f, 1.0f)))
	, Pressed(MakeBoxBrush(TEXT("Button.Pressed"), FLinearColor(0.1f, 0.1f, 0.1f, 1.0f)))
	, Disabled(MakeBoxBrush(TEXT("Button.Disabled"), FLinearColor(0.1f, 0.1f, 0.1f, 0.5f)))
	, NormalPadding(FMargin(2.0f))
	, PressedPadding(FMargin(2.0f, 3.0f, 2.0f, 1.0f))
{
}

const FButtonStyle& FButtonStyle::GetDefault()
{
	static const FButtonStyle Default;
	return Default;
}

// The three images have the same size and white tint, so the states differ only by resource name,
// and a state change does not affect layout.
FCheckBoxStyle::FCheckBoxStyle()
	: UncheckedImage(MakeImageBrush(TEXT("CheckBox.Unchecked"), FVector2f(16.0f, 16.0f), FLinearColor::White))
	, CheckedImage(MakeImageBrush(TEXT("CheckBox.Checked"), FVector2f(16.0f, 16.0f), FLinearColor::White))
	, UndeterminedImage(MakeImageBrush(TEXT("CheckBox.Undetermined"), FVector2f(16.0f, 16.0f), FLinearColor::White))
	, ForegroundColor(FLinearColor::White)
	, Padding(FMargin(2.0f))
{
}

const FCheckBoxStyle& FCheckBoxStyle::GetDefault()
{
	static const FCheckBoxStyle Default;
	return Default;
}
