// Copyright 2026 Scrivlet. All Rights Reserved.

#include "FramePrimitives.h"

#include "Rendering/DrawElements.h"
#include "Styling/SlateBrush.h"

#include <cstring>

// Turns the draw elements of a painted Slate window into a flat list of simple primitives, back to
// front. Build sorts the elements by layer, skips those that would show nothing, numbers the
// distinct clip rectangles through FClipKey and classifies boxes by brush name through
// ShapeOfBrush. The answers about brush names and typefaces are kept from one Build to the next,
// while the order, clips and primitives are filled afresh. Each primitive points at its element in
// the frame, so the list must not be used after that frame's elements are gone.
FFramePrimitiveList::FClipKey::FClipKey(const FSlateRect& Rect)
{
	// Adding 0.0f turns -0.0 into +0.0, so rectangles that differ only in the sign of a zero get
	// the same bits and share one clip number.
	const float Values[4] = {Rect.Left + 0.0f, Rect.Top + 0.0f, Rect.Right + 0.0f, Rect.Bottom + 0.0f};
	std::memcpy(Bits, Values, sizeof(Bits));
}

// Comparing bits rather than floats lets even a NaN edge equal itself, so a key that was added can
// be found again.
bool FFramePrimitiveList::FClipKey::operator==(const FClipKey& Other) const
{
	return Bits[0] == Other.Bits[0] && Bits[1] == Other.Bits[1] && Bits[2] == Other.Bits[2] && Bits[3] == Other.Bits[3];
}

FFramePrimitiveList::FBrushShape FFramePrimitiveList::ShapeOfBrush(FName BrushName, bool bBorder)
{
	// Two caches, because the fallback at the end depends on bBorder: one unmatched name is an
	// Outline as a border and a Fill as a box.
	TMap<FName, FBrushShape>& Known = bBorder ? BorderShapes : BoxShapes;
	if (const FBrushShape* Found = Known.Find(BrushName))
	{
		return *Found;
	}
	// The first row that matches the name draws the box; a border brush outlines it, any other fills it.
	const FString Name = BrushName.ToString();
	FBrushShape Shape;
	// Must be tested before the plain "Shadow" below, which every such name also contains.
	if (Name.Contains(TEXT("ShadowSelected")))
	{
		Shape.Kind = EFramePrimitiveKind::SelectionGlow;
	}
	else if (Name.Contains(TEXT("Shadow")))
	{
		Shape.Kind = EFramePrimitiveKind::Shadow;
	}
	else if (Name.StartsWith(TEXT("Graph.ExecPin.")))
	{
		Shape.Kind = EFramePrimitiveKind::ExecPin;
		// The two pin families default differently: without a known suffix an exec pin is hollow,
		// while a data pin is filled.
		Shape.bFilled = Name.EndsWith(TEXT(".Connected"));
	}
	else if (Name.StartsWith(TEXT("Graph.Pin.")) || Name.StartsWith(TEXT("Graph.RerouteNode.")))
	{
		Shape.Kind = EFramePrimitiveKind::DataPin;
		Shape.bFilled = !Name.EndsWith(TEXT(".Disconnected"));
	}
	else if (Name.Contains(TEXT("Comment.Handle")))
	{
		Shape.Kind = EFramePrimitiveKind::ResizeHandle;
	}
	else
	{
		Shape.Kind = bBorder ? EFramePrimitiveKind::Outline : EFramePrimitiveKind::Fill;
	}
	Known.Add(BrushName, Shape);
	return Shape;
}

void FFramePrimitiveList::Build(const FSlateWindowElementList& Frame, const FVector2f& InOffset)
{
	using EElementType = FSlateDrawElement::EElementType;

	Offset = InOffset;
	const TArray<FSlateDrawElement>& Elements = Frame.GetDrawElements();
	// Layers decide what is on top; within a layer paint order does.
	Order.Reset();
	for (int32 Index = 0; Index < Elements.Num(); ++Index)
	{
		Order.Add(Index);
	}
	// The stable sort keeps the index order within a layer: layers 2, 1, 2 give the order 1, 0, 2.
	Order.StableSort([&Elements](int32 A, int32 B)
	{
		return Elements[A].GetLayer() < Elements[B].GetLayer();
	});

	// The clips are numbered in the order visible elements first use them, those of elements that
	// turn out to draw nothing (no size, no text) included, as pictures have always numbered them.
	Clips.Reset();
	ClipIds.Reset();
	Primitives.Reset();
	for (const int32 Index : Order)
	{
		const FSlateDrawElement& Element = Elements[Index];
		const FLinearColor& Tint = Element.GetTint();
		if (Tint.A <= 0.0f)
		{
			continue;
		}
		int32 Clip = INDEX_NONE;
		if (Element.IsClipped())
		{
			const FClipKey Key(Element.GetClipRect());
			if (const int32* Found = ClipIds.Find(Key))
			{
				Clip = *Found;
			}
			else
			{
				Clip = Clips.Add(Element.GetClipRect());
				ClipIds.Add(Key, Clip);
			}
		}

		FFramePrimitive Primitive;
		Primitive.Element = &Element;
		Primitive.Position = Element.GetPosition() + Offset;
		Primitive.Size = Element.GetSize();
		Primitive.Tint = Tint;
		Primitive.Scale = Element.GetScale();
		Primitive.Clip = Clip;
		switch (Element.GetElementType())
		{
		case EElementType::ET_Box:
		case EElementType::ET_Border:
		case EElementType::ET_RoundedBox:
		{
			if (Primitive.Size.X <= 0.0f || Primitive.Size.Y <= 0.0f)
			{
				// Inside the switch, continue moves on to the next element, so the Add after the
				// switch is skipped.
				continue;
			}
			const FSlateBrush* Brush = Element.GetBrush();
			const bool bBorder = Element.GetElementType() == EElementType::ET_Border || (Brush != nullptr && Brush->GetDrawType() == ESlateBrushDrawType::Border);
			Primitive.bRounded = Element.GetElementType() == EElementType::ET_RoundedBox || (Brush != nullptr && Brush->GetDrawType() == ESlateBrushDrawType::RoundedBox);
			Primitive.BrushName = Element.GetBrushName();
			const FBrushShape Shape = ShapeOfBrush(Primitive.BrushName, bBorder);
			Primitive.Kind = Shape.Kind;
			Primitive.bFilled = Shape.bFilled;
			break;
		}
		case EElementType::ET_Text:
		{
			const TCHAR* Text = Element.GetTextData();
			Primitive.FontSize = Element.GetDrawnFontSize();
			if (Text == nullptr || *Text == TEXT('\0') || Primitive.FontSize <= 0.0f)
			{
				continue;
			}
			Primitive.Kind = EFramePrimitiveKind::Text;
			const FName Typeface = Element.GetFontInfo().TypefaceFontName;
			// The typeface name is turned into a string and searched once per name; later text
			// with the same typeface takes the stored answer.
			if (const bool* Known = BoldTypefaces.Find(Typeface))
			{
				Primitive.bBold = *Known;
			}
			else
			{
				Primitive.bBold = Typeface.ToString().Contains(TEXT("Bold"));
				BoldTypefaces.Add(Typeface, Primitive.bBold);
			}
			break;
		}
		case EElementType::ET_Line:
		case EElementType::ET_Spline:
			// Fewer than two points make no segment to draw.
			if (Element.GetNumPoints() < 2)
			{
				continue;
			}
			Primitive.Kind = EFramePrimitiveKind::Polyline;
			Primitive.Thickness = Element.GetThickness();
			break;
		default:
			continue;
		}
		Primitives.Add(Primitive);
	}
}
