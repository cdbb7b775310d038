// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Fonts/FontMeasure.h"

TSharedRef<FSlateFontMeasure> FSlateFontMeasure::Get()
{
	static TSharedRef<FSlateFontMeasure> Instance = MakeShared<FSlateFontMeasure>();
	return Instance;
}

FVector2D FSlateFontMeasure::Measure(const FString& Text, const FSlateFontInfo& InFontInfo, float FontScale) const
{
	return FVector2D(MeasureWrapped(Text, InFontInfo, 0.0f, FontScale));
}

FVector2D FSlateFontMeasure::Measure(const FText& Text, const FSlateFontInfo& InFontInfo, float FontScale) const
{
	return Measure(Text.ToString(), InFontInfo, FontScale);
}

FVector2D FSlateFontMeasure::Measure(const FString& Text, int32 StartIndex, int32 EndIndex, const FSlateFontInfo& InFontInfo, bool IncludeKerningWithPrecedingChar, float FontScale) const
{
	const int32 Begin = FMath::Clamp(StartIndex, 0, Text.Len());
	const int32 End = FMath::Clamp(EndIndex, Begin, Text.Len());
	return FVector2D(GetCharacterWidth(InFontInfo, FontScale) * static_cast<float>(End - Begin), GetLineHeight(InFontInfo, FontScale));
}

uint16 FSlateFontMeasure::GetMaxCharacterHeight(const FSlateFontInfo& InFontInfo, float FontScale) const
{
	return static_cast<uint16>(FMath::CeilToInt(GetLineHeight(InFontInfo, FontScale)));
}

int16 FSlateFontMeasure::GetBaseline(const FSlateFontInfo& InFontInfo, float FontScale) const
{
	return static_cast<int16>(FMath::RoundToInt(0.8f * InFontInfo.Size * FontScale));
}

int32 FSlateFontMeasure::FindCharacterIndexAtOffset(const FString& Text, const FSlateFontInfo& InFontInfo, const int32 HorizontalOffset, float FontScale) const
{
	const float Advance = GetCharacterWidth(InFontInfo, FontScale);
	if (Advance <= 0.0f || HorizontalOffset <= 0)
	{
		return 0;
	}
	const int32 Index = FMath::RoundToInt(static_cast<float>(HorizontalOffset) / Advance);
	return FMath::Clamp(Index, 0, Text.Len());
}

void FSlateFontMeasure::BreakLines(const FString& Text, const FSlateFontInfo& InFontInfo, float WrapWidth, TArray<FLineRange>& OutLines, float FontScale)
{
	OutLines.Reset();
	const float Advance = GetCharacterWidth(InFontInfo, FontScale);
	// At least one character per line, however narrow the wrap width.
	const int32 MaxChars = (WrapWidth > 0.0f && Advance > 0.0f) ? FMath::Max(1, FMath::FloorToInt(WrapWidth / Advance + 1.0e-4f)) : TNumericLimits<int32>::Max();
	const int32 Length = Text.Len();
	int32 ParagraphStart = 0;
	while (true)
	{
		int32 ParagraphEnd = ParagraphStart;
		while (ParagraphEnd < Length && Text[ParagraphEnd] != TEXT('\n'))
		{
			++ParagraphEnd;
		}
		// Greedy wrapping inside the paragraph.
		int32 LineStart = ParagraphStart;
		if (LineStart == ParagraphEnd)
		{
			OutLines.Add(FLineRange{LineStart, LineStart});
		}
		while (LineStart < ParagraphEnd)
		{
			if (ParagraphEnd - LineStart <= MaxChars)
			{
				OutLines.Add(FLineRange{LineStart, ParagraphEnd});
				break;
			}
			// Find the last space that lets the line fit.
			int32 BreakAt = INDEX_NONE;
			for (int32 Index = LineStart + MaxChars; Index > LineStart; --Index)
			{
				if (Text[Index] == TEXT(' '))
				{
					BreakAt = Index;
					break;
				}
			}
			if (BreakAt == INDEX_NONE)
			{
				OutLines.Add(FLineRange{LineStart, LineStart + MaxChars});
				LineStart += MaxChars;
			}
			else
			{
				OutLines.Add(FLineRange{LineStart, BreakAt});
				LineStart = BreakAt + 1;
			}
		}
		if (ParagraphEnd >= Length)
		{
			break;
		}
		ParagraphStart = ParagraphEnd + 1;
	}
}

FVector2f FSlateFontMeasure::MeasureWrapped(const FString& Text, const FSlateFontInfo& InFontInfo, float WrapWidth, float FontScale)
{
	// Measuring runs in every prepass; reuse the line storage.
	static TArray<FLineRange> Lines;
	BreakLines(Text, InFontInfo, WrapWidth, Lines, FontScale);
	int32 LongestLine = 0;
	for (const FLineRange& Line : Lines)
	{
		LongestLine = FMath::Max(LongestLine, Line.EndIndex - Line.BeginIndex);
	}
	return FVector2f(GetCharacterWidth(InFontInfo, FontScale) * static_cast<float>(LongestLine), GetLineHeight(InFontInfo, FontScale) * static_cast<float>(Lines.Num()));
}
