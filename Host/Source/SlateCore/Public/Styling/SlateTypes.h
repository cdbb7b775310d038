// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Layout/Margin.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "Styling/SlateWidgetStyle.h"

/** The state of a check box or a toggle. */
enum class ECheckBoxState : uint8
{
	Unchecked,
	Checked,
	Undetermined,
};

/** How text looks: font, colour, shadow and selection colours. */
struct FTextBlockStyle : public FSlateWidgetStyle
{
	FTextBlockStyle();

	static const FName TypeName;
	virtual const FName GetTypeName() const override { return TypeName; }
	static const FTextBlockStyle& GetDefault();

	FSlateFontInfo Font;
	FSlateColor ColorAndOpacity;
	FDeprecateSlateVector2D ShadowOffset;
	FLinearColor ShadowColorAndOpacity;
	FSlateColor SelectedBackgroundColor;
	FSlateColor HighlightColor;

	FTextBlockStyle& SetFont(const FSlateFontInfo& InFont) { Font = InFont; return *this; }
	FTextBlockStyle& SetFont(const FName& InTypefaceFontName, float InSize) { Font = FSlateFontInfo(InTypefaceFontName, InSize); return *this; }
	FTextBlockStyle& SetFontSize(float InSize) { Font.Size = InSize; return *this; }
	FTextBlockStyle& SetTypefaceFontName(const FName& InTypefaceFontName) { Font.TypefaceFontName = InTypefaceFontName; return *this; }
	FTextBlockStyle& SetColorAndOpacity(const FSlateColor& InColor) { ColorAndOpacity = InColor; return *this; }
	FTextBlockStyle& SetShadowOffset(const FVector2f& InOffset) { ShadowOffset = InOffset; return *this; }
	FTextBlockStyle& SetShadowColorAndOpacity(const FLinearColor& InColor) { ShadowColorAndOpacity = InColor; return *this; }
	FTextBlockStyle& SetSelectedBackgroundColor(const FSlateColor& InColor) { SelectedBackgroundColor = InColor; return *this; }
	FTextBlockStyle& SetHighlightColor(const FSlateColor& InColor) { HighlightColor = InColor; return *this; }
};

/** An editable text field's look. The text widgets read the font from TextStyle.Font; SetFont keeps Font equal to it. */
struct FEditableTextStyle : public FSlateWidgetStyle
{
	FEditableTextStyle();

	static const FName TypeName;
	virtual const FName GetTypeName() const override { return TypeName; }
	static const FEditableTextStyle& GetDefault();

	FSlateFontInfo Font;
	FSlateColor ColorAndOpacity;
	FSlateBrush BackgroundImageSelected;
	FSlateBrush CaretImage;

	FEditableTextStyle& SetFont(const FSlateFontInfo& InFont) { Font = InFont; return *this; }
	FEditableTextStyle& SetFont(const FName& InTypefaceFontName, float InSize) { Font = FSlateFontInfo(InTypefaceFontName, InSize); return *this; }
	FEditableTextStyle& SetColorAndOpacity(const FSlateColor& InColor) { ColorAndOpacity = InColor; return *this; }
};

/** A text box's look: its backgrounds, padding and the style of the text inside. */
struct FEditableTextBoxStyle : public FSlateWidgetStyle
{
	FEditableTextBoxStyle();

	static const FName TypeName;
	virtual const FName GetTypeName() const override { return TypeName; }
	static const FEditableTextBoxStyle& GetDefault();

	FSlateBrush BackgroundImageNormal;
	FSlateBrush BackgroundImageHovered;
	FSlateBrush BackgroundImageFocused;
	FSlateBrush BackgroundImageReadOnly;
	FMargin Padding;
	/** The text inside the box; its Font is the one the text widgets use. */
	FTextBlockStyle TextStyle;
	/** Kept equal to TextStyle.Font by SetFont; read TextStyle.Font. */
	FSlateFontInfo Font;
	FSlateColor ForegroundColor;
	FSlateColor BackgroundColor;
	FSlateColor ReadOnlyForegroundColor;

	FEditableTextBoxStyle& SetFont(const FSlateFontInfo& InFont) { Font = InFont; TextStyle.Font = InFont; return *this; }
	FEditableTextBoxStyle& SetFont(const FName& InTypefaceFontName, float InSize) { return SetFont(FSlateFontInfo(InTypefaceFontName, InSize)); }
	FEditableTextBoxStyle& SetTextStyle(const FTextBlockStyle& InTextStyle) { TextStyle = InTextStyle; Font = InTextStyle.Font; return *this; }
	FEditableTextBoxStyle& SetPadding(const FMargin& InPadding) { Padding = InPadding; return *this; }
	FEditableTextBoxStyle& SetForegroundColor(const FSlateColor& InColor) { ForegroundColor = InColor; return *this; }
	FEditableTextBoxStyle& SetBackgroundColor(const FSlateColor& InColor) { BackgroundColor = InColor; return *this; }
	FEditableTextBoxStyle& SetBackgroundImageNormal(const FSlateBrush& InBrush) { BackgroundImageNormal = InBrush; return *this; }
};

/** An inline-editable text block's look: the text shown normally and the box shown while editing. */
struct FInlineEditableTextBlockStyle : public FSlateWidgetStyle
{
	FInlineEditableTextBlockStyle();

	static const FName TypeName;
	virtual const FName GetTypeName() const override { return TypeName; }
	static const FInlineEditableTextBlockStyle& GetDefault();

	FEditableTextBoxStyle EditableTextBoxStyle;
	FTextBlockStyle TextStyle;

	FInlineEditableTextBlockStyle& SetEditableTextBoxStyle(const FEditableTextBoxStyle& InStyle) { EditableTextBoxStyle = InStyle; return *this; }
	FInlineEditableTextBlockStyle& SetTextStyle(const FTextBlockStyle& InStyle) { TextStyle = InStyle; return *this; }
};

/** A spin box's look. */
struct FSpinBoxStyle : public FSlateWidgetStyle
{
	FSpinBoxStyle();

	static const FName TypeName;
	virtual const FName GetTypeName() const override { return TypeName; }
	static const FSpinBoxStyle& GetDefault();

	FSlateBrush BackgroundBrush;
	FSlateBrush HoveredBackgroundBrush;
	FSlateBrush ActiveFillBrush;
	FSlateBrush InactiveFillBrush;
	FSlateColor ForegroundColor;
	FMargin TextPadding;

	FSpinBoxStyle& SetBackgroundBrush(const FSlateBrush& InBrush) { BackgroundBrush = InBrush; return *this; }
	FSpinBoxStyle& SetForegroundColor(const FSlateColor& InColor) { ForegroundColor = InColor; return *this; }
	FSpinBoxStyle& SetTextPadding(const FMargin& InPadding) { TextPadding = InPadding; return *this; }
};

/** A button's look in each state. */
struct FButtonStyle : public FSlateWidgetStyle
{
	FButtonStyle();

	static const FName TypeName;
	virtual const FName GetTypeName() const override { return TypeName; }
	static const FButtonStyle& GetDefault();

	FSlateBrush Normal;
	FSlateBrush Hovered;
	FSlateBrush Pressed;
	FSlateBrush Disabled;
	FMargin NormalPadding;
	FMargin PressedPadding;

	FButtonStyle& SetNormal(const FSlateBrush& InBrush) { Normal = InBrush; return *this; }
	FButtonStyle& SetHovered(const FSlateBrush& InBrush) { Hovered = InBrush; return *this; }
	FButtonStyle& SetPressed(const FSlateBrush& InBrush) { Pressed = InBrush; return *this; }
	FButtonStyle& SetNormalPadding(const FMargin& InPadding) { NormalPadding = InPadding; return *this; }
	FButtonStyle& SetPressedPadding(const FMargin& InPadding) { PressedPadding = InPadding; return *this; }
};

/** A check box's look. */
struct FCheckBoxStyle : public FSlateWidgetStyle
{
	FCheckBoxStyle();

	static const FName TypeName;
	virtual const FName GetTypeName() const override { return TypeName; }
	static const FCheckBoxStyle& GetDefault();

	FSlateBrush UncheckedImage;
	FSlateBrush CheckedImage;
	FSlateBrush UndeterminedImage;
	FSlateColor ForegroundColor;
	FMargin Padding;
};
