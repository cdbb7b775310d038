// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"

/**
 * Text measurement by a fixed metric model, the same on every machine:
 * - every character advances CharacterAdvance x font size (0.55), tabs included; new-lines start a line;
 * - every line is LineHeight x font size tall (1.25); empty text is one line tall and zero wide;
 * - wrapping at a positive width breaks lines greedily at spaces (a word wider than the width is
 *   broken between characters); the space at a break belongs to no line's width. A wrap width of
 *   zero or less means no wrapping.
 * Sizes scale with the font scale argument.
 */
class FSlateFontMeasure
{
public:
	/** A line of laid-out text: the characters [BeginIndex, EndIndex) of the source string. */
	struct FLineRange
	{
		int32 BeginIndex = 0;
		int32 EndIndex = 0;
	};

	static constexpr float CharacterAdvance = 0.55f;
	static constexpr float LineHeight = 1.25f;

	/** The measure service; the host has one, stateless. */
	static TSharedRef<FSlateFontMeasure> Get();

	/** The size of text without wrapping. */
	FVector2D Measure(const FString& Text, const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) const;
	FVector2D Measure(const FText& Text, const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) const;
	/** The size of a sub-range of text on one line. */
	FVector2D Measure(const FString& Text, int32 StartIndex, int32 EndIndex, const FSlateFontInfo& InFontInfo, bool IncludeKerningWithPrecedingChar = true, float FontScale = 1.0f) const;

	/** The height of one line. */
	uint16 GetMaxCharacterHeight(const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) const;
	/** The baseline offset below the line top (0.8 of the font size). */
	int16 GetBaseline(const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) const;

	/** The index of the character whose cell holds a horizontal offset on one line (Text.Len() past the end). */
	int32 FindCharacterIndexAtOffset(const FString& Text, const FSlateFontInfo& InFontInfo, const int32 HorizontalOffset, float FontScale = 1.0f) const;

	/** Float metrics, as the widgets use them. */
	static float GetCharacterWidth(const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) { return CharacterAdvance * InFontInfo.Size * FontScale; }
	static float GetLineHeight(const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) { return LineHeight * InFontInfo.Size * FontScale; }

	/** Lays text out into lines at a wrap width (see the class comment). OutLines is reset, not reallocated. */
	static void BreakLines(const FString& Text, const FSlateFontInfo& InFontInfo, float WrapWidth, TArray<FLineRange>& OutLines, float FontScale = 1.0f);

	/**
	 * The line holding a character or caret index: the last line starting at or before it (a caret at
	 * a wrap or new-line boundary belongs to the next line). 0 for no lines.
	 */
	static int32 FindLineAt(const TArray<FLineRange>& Lines, int32 Index)
	{
		int32 Low = 0;
		int32 High = Lines.Num() - 1;
		while (Low < High)
		{
			const int32 Middle = Low + (High - Low + 1) / 2;
			if (Lines[Middle].BeginIndex <= Index)
			{
				Low = Middle;
			}
			else
			{
				High = Middle - 1;
			}
		}
		return FMath::Max(0, Low);
	}

	/** The size of text laid out at a wrap width. */
	static FVector2f MeasureWrapped(const FString& Text, const FSlateFontInfo& InFontInfo, float WrapWidth, float FontScale = 1.0f);
};

