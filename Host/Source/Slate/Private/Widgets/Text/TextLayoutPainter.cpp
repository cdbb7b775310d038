// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/Text/TextLayoutPainter.h"

#include "Layout/Geometry.h"

#include <cmath>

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

void FTextLayoutPainter::GetVisibleLines(const FGeometry& AllottedGeometry, const FSlateRect& CullingRect, const FVector2f& Offset, const FSlateFontInfo& Font, int32 NumLines, int32& OutFirst, int32& OutEnd)
{
	const float LineHeight = FSlateFontMeasure::GetLineHeight(Font);
	if (LineHeight <= 0.0f)
	{
		OutFirst = 0;
		OutEnd = NumLines;
		return;
	}
	// The culling rectangle's top and bottom in local space (the host's geometry scales and moves, never rotates).
	const float Top = FVector2f(AllottedGeometry.AbsoluteToLocal(FVector2f(CullingRect.Left, CullingRect.Top))).Y;
	const float Bottom = FVector2f(AllottedGeometry.AbsoluteToLocal(FVector2f(CullingRect.Right, CullingRect.Bottom))).Y;
	// A line just touching the edge still counts, so rounding never drops a line that shows.
	const double FirstLine = std::floor((static_cast<double>(Top) - Offset.Y) / LineHeight) - 1.0;
	const double EndLine = std::ceil((static_cast<double>(Bottom) - Offset.Y) / LineHeight) + 1.0;
	OutFirst = static_cast<int32>(FMath::Clamp(FirstLine, 0.0, static_cast<double>(NumLines)));
	OutEnd = static_cast<int32>(FMath::Clamp(EndLine, static_cast<double>(OutFirst), static_cast<double>(NumLines)));
}

int32 FTextLayoutPainter::PaintLines(FSlateWindowElementList& OutDrawElements, int32 LayerId, const FGeometry& AllottedGeometry, const FSlateRect& CullingRect, const FVector2f& Offset, float Width,
	const FString& Text, const TArray<FSlateFontMeasure::FLineRange>& Lines, const FSlateFontInfo& Font, ETextJustify::Type Justification, const FLinearColor& Color, ESlateDrawEffect Effects)
{
	const float Advance = FSlateFontMeasure::GetCharacterWidth(Font);
	const float LineHeight = FSlateFontMeasure::GetLineHeight(Font);
	int32 FirstLine = 0;
	int32 EndLine = 0;
	GetVisibleLines(AllottedGeometry, CullingRect, Offset, Font, Lines.Num(), FirstLine, EndLine);
	for (int32 LineIndex = FirstLine; LineIndex < EndLine; ++LineIndex)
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

void FTextLayoutPainter::PaintSelection(FSlateWindowElementList& OutDrawElements, int32 LayerId, const FGeometry& AllottedGeometry, const FSlateRect& CullingRect, const FVector2f& Offset, float Width,
	const TArray<FSlateFontMeasure::FLineRange>& Lines, const FSlateFontInfo& Font, ETextJustify::Type Justification, int32 SelectionBegin, int32 SelectionEnd, const FSlateBrush* Brush, const FLinearColor& Color)
{
	if (SelectionEnd <= SelectionBegin || Lines.Num() == 0)
	{
		return;
	}
	const float Advance = FSlateFontMeasure::GetCharacterWidth(Font);
	const float LineHeight = FSlateFontMeasure::GetLineHeight(Font);
	// The lines both visible and touched by the selection.
	int32 FirstLine = 0;
	int32 EndLine = 0;
	GetVisibleLines(AllottedGeometry, CullingRect, Offset, Font, Lines.Num(), FirstLine, EndLine);
	FirstLine = FMath::Max(FirstLine, FSlateFontMeasure::FindLineAt(Lines, SelectionBegin));
	EndLine = FMath::Min(EndLine, FSlateFontMeasure::FindLineAt(Lines, SelectionEnd) + 1);
	for (int32 LineIndex = FirstLine; LineIndex < EndLine; ++LineIndex)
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

FVector2f FTextLayoutPainter::GetCaretPosition(const FVector2f& Offset, float Width, const TArray<FSlateFontMeasure::FLineRange>& Lines, const FSlateFontInfo& Font, ETextJustify::Type Justification, int32 CaretIndex)
{
	if (Lines.Num() == 0 || CaretIndex < Lines[0].BeginIndex)
	{
		return Offset;
	}
	const float Advance = FSlateFontMeasure::GetCharacterWidth(Font);
	const float LineHeight = FSlateFontMeasure::GetLineHeight(Font);
	const int32 LineIndex = FSlateFontMeasure::FindLineAt(Lines, CaretIndex);
	const FSlateFontMeasure::FLineRange& Line = Lines[LineIndex];
	const float LineWidth = Advance * static_cast<float>(Line.EndIndex - Line.BeginIndex);
	const int32 Column = FMath::Min(CaretIndex, Line.EndIndex) - Line.BeginIndex;
	return FVector2f(Offset.X + LineStartX(Width, LineWidth, Justification) + Advance * static_cast<float>(Column), Offset.Y + LineHeight * static_cast<float>(LineIndex));
}

int32 FTextLayoutPainter::FindIndexAt(const FVector2f& Offset, float Width, const TArray<FSlateFontMeasure::FLineRange>& Lines, const FSlateFontInfo& Font, ETextJustify::Type Justification, const FVector2f& LocalPosition)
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
