// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/Text/TextLayoutPainter.h"

#include "Layout/Geometry.h"

namespace
{
	float LineStartX(float Width, float LineWidth, ETextJustify::Type Justification)
	{
		switch (Justification)
		{
		case ETextJustify::Center:
			return FMath::Max(0.0f, (Width - LineWidth) * 0.5f);
		case ETextJustify::Right:
		case ETextJustify::InvariantRight:
			return FMath::Max(0.0f, Width - LineWidth);
		default:
			return 0.0f;
		}
	}
}

int32 FTextLayoutPainter::PaintLines(FSlateWindowElementList& OutDrawElements, int32 LayerId, const FGeometry& AllottedGeometry, const FVector2f& Offset, float Width,
	const FString& Text, const TArray<FSlateFontMeasure::FLineRange>& Lines, const FSlateFontInfo& Font, ETextJustify::Type Justification, const FLinearColor& Color, ESlateDrawEffect Effects)
{
	const float Advance = FSlateFontMeasure::GetCharacterWidth(Font);
	const float LineHeight = FSlateFontMeasure::GetLineHeight(Font);
	for (int32 LineIndex = 0; LineIndex < Lines.Num(); ++LineIndex)
	{
		const FSlateFontMeasure::FLineRange& Line = Lines[LineIndex];
		if (Line.EndIndex <= Line.BeginIndex)
		{
			continue;
		}
		const float LineWidth = Advance * static_cast<float>(Line.EndIndex - Line.BeginIndex);
		const FVector2f LineOffset(Offset.X + LineStartX(Width, LineWidth, Justification), Offset.Y + LineHeight * static_cast<float>(LineIndex));
		FSlateDrawElement::MakeText(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(FVector2f(LineWidth, LineHeight), FSlateLayoutTransform(LineOffset)), Text, Line.BeginIndex, Line.EndIndex, Font, Effects, Color);
	}
	return LayerId;
}

void FTextLayoutPainter::PaintSelection(FSlateWindowElementList& OutDrawElements, int32 LayerId, const FGeometry& AllottedGeometry, const FVector2f& Offset, float Width,
	const TArray<FSlateFontMeasure::FLineRange>& Lines, const FSlateFontInfo& Font, ETextJustify::Type Justification, int32 SelectionBegin, int32 SelectionEnd, const FSlateBrush* Brush, const FLinearColor& Color)
{
	if (SelectionEnd <= SelectionBegin)
	{
		return;
	}
	const float Advance = FSlateFontMeasure::GetCharacterWidth(Font);
	const float LineHeight = FSlateFontMeasure::GetLineHeight(Font);
	for (int32 LineIndex = 0; LineIndex < Lines.Num(); ++LineIndex)
	{
		const FSlateFontMeasure::FLineRange& Line = Lines[LineIndex];
		const int32 Begin = FMath::Max(Line.BeginIndex, SelectionBegin);
		const int32 End = FMath::Min(Line.EndIndex, SelectionEnd);
		if (End < Begin || (End == Begin && !(Line.BeginIndex == Line.EndIndex && SelectionBegin <= Line.BeginIndex && Line.BeginIndex < SelectionEnd)))
		{
			continue;
		}
		const float LineWidth = Advance * static_cast<float>(Line.EndIndex - Line.BeginIndex);
		const float Left = Offset.X + LineStartX(Width, LineWidth, Justification) + Advance * static_cast<float>(Begin - Line.BeginIndex);
		const float BoxWidth = FMath::Max(Advance * static_cast<float>(End - Begin), Advance * 0.3f);
		FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(FVector2f(BoxWidth, LineHeight), FSlateLayoutTransform(FVector2f(Left, Offset.Y + LineHeight * static_cast<float>(LineIndex)))),
			Brush, ESlateDrawEffect::None, Color);
	}
}

FVector2f FTextLayoutPainter::GetCaretPosition(const FVector2f& Offset, float Width, const FString& Text, const TArray<FSlateFontMeasure::FLineRange>& Lines, const FSlateFontInfo& Font, ETextJustify::Type Justification, int32 CaretIndex)
{
	const float Advance = FSlateFontMeasure::GetCharacterWidth(Font);
	const float LineHeight = FSlateFontMeasure::GetLineHeight(Font);
	for (int32 LineIndex = 0; LineIndex < Lines.Num(); ++LineIndex)
	{
		const FSlateFontMeasure::FLineRange& Line = Lines[LineIndex];
		const bool bLastLine = LineIndex == Lines.Num() - 1;
		// A caret at a wrap or new-line boundary belongs to the next line.
		const int32 NextBegin = bLastLine ? TNumericLimits<int32>::Max() : Lines[LineIndex + 1].BeginIndex;
		if (CaretIndex >= Line.BeginIndex && (CaretIndex < NextBegin || bLastLine))
		{
			const float LineWidth = Advance * static_cast<float>(Line.EndIndex - Line.BeginIndex);
			const int32 Column = FMath::Min(CaretIndex, Line.EndIndex) - Line.BeginIndex;
			return FVector2f(Offset.X + LineStartX(Width, LineWidth, Justification) + Advance * static_cast<float>(Column), Offset.Y + LineHeight * static_cast<float>(LineIndex));
		}
	}
	return Offset;
}

int32 FTextLayoutPainter::FindIndexAt(const FVector2f& Offset, float Width, const FString& Text, const TArray<FSlateFontMeasure::FLineRange>& Lines, const FSlateFontInfo& Font, ETextJustify::Type Justification, const FVector2f& LocalPosition)
{
	if (Lines.Num() == 0)
	{
		return 0;
	}
	const float Advance = FSlateFontMeasure::GetCharacterWidth(Font);
	const float LineHeight = FSlateFontMeasure::GetLineHeight(Font);
	const int32 LineIndex = FMath::Clamp(FMath::FloorToInt((LocalPosition.Y - Offset.Y) / FMath::Max(LineHeight, 1.0e-3f)), 0, Lines.Num() - 1);
	const FSlateFontMeasure::FLineRange& Line = Lines[LineIndex];
	const float LineWidth = Advance * static_cast<float>(Line.EndIndex - Line.BeginIndex);
	const float X = LocalPosition.X - Offset.X - LineStartX(Width, LineWidth, Justification);
	const int32 Column = Advance > 0.0f ? FMath::Clamp(FMath::RoundToInt(X / Advance), 0, Line.EndIndex - Line.BeginIndex) : 0;
	return Line.BeginIndex + Column;
}
