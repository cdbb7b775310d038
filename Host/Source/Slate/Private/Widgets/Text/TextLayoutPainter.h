// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Fonts/FontMeasure.h"
#include "Framework/Text/TextLayout.h"
#include "Rendering/DrawElements.h"
#include "Types/SlateEnums.h"

class FGeometry;

/**
 * Draws laid-out text lines, one text element per line, aligned by a justification. Shared by the
 * text widgets. Only the lines inside the culling rectangle are drawn: a long text in a small
 * clipped box costs the lines that show, not the lines it has.
 */
struct FTextLayoutPainter
{
	/** Paints the visible Lines of Text inside a local area starting at Offset with Width; returns the layer used. */
	static int32 PaintLines(FSlateWindowElementList& OutDrawElements, int32 LayerId, const FGeometry& AllottedGeometry, const FSlateRect& CullingRect, const FVector2f& Offset, float Width,
		const FString& Text, const TArray<FSlateFontMeasure::FLineRange>& Lines, const FSlateFontInfo& Font, ETextJustify::Type Justification, const FLinearColor& Color, ESlateDrawEffect Effects);

	/**
	 * Paints the selection [SelectionBegin, SelectionEnd) of laid-out lines as one box per visible
	 * line it touches, behind the text (an empty line in the selection shows a sliver, as editors do).
	 */
	static void PaintSelection(FSlateWindowElementList& OutDrawElements, int32 LayerId, const FGeometry& AllottedGeometry, const FSlateRect& CullingRect, const FVector2f& Offset, float Width,
		const TArray<FSlateFontMeasure::FLineRange>& Lines, const FSlateFontInfo& Font, ETextJustify::Type Justification, int32 SelectionBegin, int32 SelectionEnd, const FSlateBrush* Brush, const FLinearColor& Color);

	/** The local position of a caret index inside laid-out lines (top of the caret). */
	static FVector2f GetCaretPosition(const FVector2f& Offset, float Width, const TArray<FSlateFontMeasure::FLineRange>& Lines, const FSlateFontInfo& Font, ETextJustify::Type Justification, int32 CaretIndex);

	/** The caret index nearest a local position. */
	static int32 FindIndexAt(const FVector2f& Offset, float Width, const TArray<FSlateFontMeasure::FLineRange>& Lines, const FSlateFontInfo& Font, ETextJustify::Type Justification, const FVector2f& LocalPosition);

	/** The lines [OutFirst, OutEnd) of NumLines, laid out from Offset down, that the culling rectangle (absolute) shows. */
	static void GetVisibleLines(const FGeometry& AllottedGeometry, const FSlateRect& CullingRect, const FVector2f& Offset, const FSlateFontInfo& Font, int32 NumLines, int32& OutFirst, int32& OutEnd);
};
