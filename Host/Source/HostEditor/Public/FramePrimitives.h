// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Layout/SlateRect.h"

class FSlateDrawElement;
class FSlateWindowElementList;

/** What a primitive draws: the shape a draw element's type and brush name stand for. */
enum class EFramePrimitiveKind : uint8
{
	/** A box filled with its tint (Rounded: corners rounded). */
	Fill,
	/** A border brush: the box's outline, as wide as the element's scale (at least 1). */
	Outline,
	/** A drop shadow: black at 0.35 of the tint's opacity, corners rounded. */
	Shadow,
	/** The selection glow: a rounded outline around the node. */
	SelectionGlow,
	/** An execution pin: an arrow along the flow (Filled when linked). */
	ExecPin,
	/** A data pin (Filled when linked, a ring when not) or a reroute knot's dot. */
	DataPin,
	/** A comment's resize handle: a triangle in the bottom-right corner of its square. */
	ResizeHandle,
	/** A run of text, lines split at new-line characters. */
	Text,
	/** A line or spline, as the polyline through its points. */
	Polyline,
};

/**
 * One shape of a painted frame, as the picture writers draw it: the draw element it comes from
 * (for its text and points), what it draws, where (in picture pixels: the element's window
 * position plus the offset the frame is drawn at) and how.
 */
struct HOSTEDITOR_API FFramePrimitive
{
	const FSlateDrawElement* Element = nullptr;
	EFramePrimitiveKind Kind = EFramePrimitiveKind::Fill;
	/** Fill: rounded corners. ExecPin, DataPin: filled (linked). Text: a bold face. */
	bool bRounded = false;
	bool bFilled = false;
	bool bBold = false;
	FVector2f Position = FVector2f(0.0f, 0.0f);
	FVector2f Size = FVector2f(0.0f, 0.0f);
	FLinearColor Tint = FLinearColor::White;
	/** The element's scale (outline and glow widths). */
	float Scale = 1.0f;
	/** Polyline: the line's thickness. Text: the drawn font size. */
	float Thickness = 0.0f;
	float FontSize = 0.0f;
	/** Index into FFramePrimitiveList::GetClips, or INDEX_NONE when nothing clips it. */
	int32 Clip = INDEX_NONE;
	/** The brush's name ("" for none, text and lines). */
	FName BrushName;
};

/**
 * The window's draw elements as the shapes they draw, in the order pictures draw them (by layer,
 * paint order within a layer), elements that draw nothing (fully transparent, empty, no size) left
 * out, and the distinct clipping rectangles in the order the primitives first use them. The SVG
 * writer and the serve page's draw list are both made from it. Build keeps its storage (and what it
 * learnt about brush names), so building a frame after another of the same size allocates nothing.
 */
class HOSTEDITOR_API FFramePrimitiveList
{
public:
	/** Makes the primitives of Frame, drawn at Offset in the picture. */
	void Build(const FSlateWindowElementList& Frame, const FVector2f& Offset);

	const TArray<FFramePrimitive>& GetPrimitives() const { return Primitives; }

	/** The clipping rectangles, in window space (without the offset). */
	const TArray<FSlateRect>& GetClips() const { return Clips; }

	const FVector2f& GetOffset() const { return Offset; }

private:
	/** How a box with a brush name draws, learnt once per name. */
	struct FBrushShape
	{
		EFramePrimitiveKind Kind = EFramePrimitiveKind::Fill;
		bool bFilled = false;
	};
	FBrushShape ShapeOfBrush(FName BrushName, bool bBorder);

	/** A clipping rectangle as a map key: its exact coordinates (0 and -0 alike, as they compare equal). */
	struct FClipKey
	{
		uint32 Bits[4];

		explicit FClipKey(const FSlateRect& Rect);
		bool operator==(const FClipKey& Other) const;
		friend uint32 GetTypeHash(const FClipKey& Key)
		{
			return HashCombine(HashCombine(Key.Bits[0], Key.Bits[1]), HashCombine(Key.Bits[2], Key.Bits[3]));
		}
	};

	TArray<FFramePrimitive> Primitives;
	TArray<FSlateRect> Clips;
	TArray<int32> Order;
	TMap<FClipKey, int32> ClipIds;
	TMap<FName, FBrushShape> BorderShapes;
	TMap<FName, FBrushShape> BoxShapes;
	TMap<FName, bool> BoldTypefaces;
	FVector2f Offset = FVector2f(0.0f, 0.0f);
};
