// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Rendering/DrawElements.h"

#include "Styling/SlateBrush.h"
#include "Widgets/SWindow.h"

namespace
{
	/** Points per tessellated spline. */
	constexpr int32 SplineSegments = 16;
}

FSlateWindowElementList::FSlateWindowElementList(const TSharedPtr<SWindow>& InPaintWindow)
	: PaintWindow(InPaintWindow)
{
}

void FSlateWindowElementList::PushClip(const FSlateClippingZone& InClipZone)
{
	checkf(bIsInPaintPass, TEXT("A clip was pushed outside a paint pass."));
	FSlateRect Rect = InClipZone.GetBoundingBox();
	if (InClipZone.GetShouldIntersectParent() && ClipStack.Num() > 0)
	{
		Rect = Rect.IntersectionWith(ClipStack.Last());
	}
	ClipStack.Add(Rect);
}

void FSlateWindowElementList::PopClip()
{
	checkf(ClipStack.Num() > 0, TEXT("PopClip without a matching PushClip."));
	ClipStack.Pop();
}

void FSlateWindowElementList::BeginPaintPass()
{
	checkf(!bIsInPaintPass, TEXT("A paint pass was opened twice."));
	ResetElementList();
	bIsInPaintPass = true;
}

void FSlateWindowElementList::EndPaintPass()
{
	checkf(bIsInPaintPass, TEXT("A paint pass was closed that was never opened."));
	checkf(ClipStack.Num() == 0, TEXT("The paint pass ended with %d clips still pushed."), ClipStack.Num());
	bIsInPaintPass = false;
}

void FSlateWindowElementList::ResetElementList()
{
	Elements.Reset();
	TextStorage.Reset();
	PointStorage.Reset();
	ClipStack.Reset();
}

FSlateDrawElement& FSlateDrawElement::Add(FSlateWindowElementList& ElementList, EElementType InType, uint32 InLayer, const FPaintGeometry& PaintGeometry, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	checkf(ElementList.IsInPaintPass(), TEXT("Something was painted outside the paint pass."));
	FSlateDrawElement& Element = ElementList.Elements.AddDefaulted_GetRef();
	Element.Owner = &ElementList;
	Element.ElementType = InType;
	Element.Layer = static_cast<int32>(InLayer);
	Element.Position = PaintGeometry.DrawPosition;
	Element.Size = PaintGeometry.DrawSize;
	Element.Scale = PaintGeometry.DrawScale;
	Element.Tint = InTint;
	Element.DrawEffects = InDrawEffects;
	if (const FSlateRect* Clip = ElementList.GetCurrentClipRect())
	{
		Element.ClipRect = *Clip;
		Element.bIsClipped = true;
	}
	return Element;
}

void FSlateDrawElement::MakeBox(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FSlateBrush* InBrush, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	checkf(ElementList.IsInPaintPass(), TEXT("A box was painted outside the paint pass."));
	if (InBrush == nullptr || InBrush->GetDrawType() == ESlateBrushDrawType::NoDrawType)
	{
		return;
	}
	EElementType Type = EElementType::ET_Box;
	if (InBrush->GetDrawType() == ESlateBrushDrawType::Border)
	{
		Type = EElementType::ET_Border;
	}
	else if (InBrush->GetDrawType() == ESlateBrushDrawType::RoundedBox)
	{
		Type = EElementType::ET_RoundedBox;
	}
	FSlateDrawElement& Element = Add(ElementList, Type, InLayer, PaintGeometry, InDrawEffects, InTint);
	Element.Brush = InBrush;
	Element.BrushName = InBrush->GetResourceName();
}

void FSlateDrawElement::MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FString& InText, const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	MakeText(ElementList, InLayer, PaintGeometry, InText, 0, InText.Len(), InFontInfo, InDrawEffects, InTint);
}

void FSlateDrawElement::MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FText& InText, const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	const FString& String = InText.ToString();
	MakeText(ElementList, InLayer, PaintGeometry, String, 0, String.Len(), InFontInfo, InDrawEffects, InTint);
}

void FSlateDrawElement::MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FString& InText, const int32 StartIndex, const int32 EndIndex, const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	checkf(ElementList.IsInPaintPass(), TEXT("Text was painted outside the paint pass."));
	const int32 Begin = FMath::Clamp(StartIndex, 0, InText.Len());
	const int32 End = FMath::Clamp(EndIndex, Begin, InText.Len());
	FSlateDrawElement& Element = Add(ElementList, EElementType::ET_Text, InLayer, PaintGeometry, InDrawEffects, InTint);
	Element.Font = InFontInfo;
	Element.TextOffset = ElementList.TextStorage.Num();
	Element.TextLength = End - Begin;
	for (int32 Index = Begin; Index < End; ++Index)
	{
		ElementList.TextStorage.Add(InText[Index]);
	}
	ElementList.TextStorage.Add(TEXT('\0'));
}

void FSlateDrawElement::MakeLines(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const TArray<FVector2f>& Points, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint, bool bAntialias, float Thickness)
{
	checkf(ElementList.IsInPaintPass(), TEXT("Lines were painted outside the paint pass."));
	FSlateDrawElement& Element = Add(ElementList, EElementType::ET_Line, InLayer, PaintGeometry, InDrawEffects, InTint);
	Element.Thickness = Thickness;
	Element.PointOffset = ElementList.PointStorage.Num();
	Element.NumPoints = Points.Num();
	for (const FVector2f& Point : Points)
	{
		ElementList.PointStorage.Add(PaintGeometry.LocalToAbsolute(Point));
	}
}

void FSlateDrawElement::MakeLines(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const TArray<FVector2D>& Points, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint, bool bAntialias, float Thickness)
{
	checkf(ElementList.IsInPaintPass(), TEXT("Lines were painted outside the paint pass."));
	FSlateDrawElement& Element = Add(ElementList, EElementType::ET_Line, InLayer, PaintGeometry, InDrawEffects, InTint);
	Element.Thickness = Thickness;
	Element.PointOffset = ElementList.PointStorage.Num();
	Element.NumPoints = Points.Num();
	for (const FVector2D& Point : Points)
	{
		ElementList.PointStorage.Add(PaintGeometry.LocalToAbsolute(FVector2f(Point)));
	}
}

namespace
{
	/** Appends a Hermite curve's points (absolute) to a list's point storage. */
	void TessellateHermite(TArray<FVector2f>& OutPoints, const FVector2f& P0, const FVector2f& T0, const FVector2f& P1, const FVector2f& T1)
	{
		for (int32 Step = 0; Step <= SplineSegments; ++Step)
		{
			const float T = static_cast<float>(Step) / static_cast<float>(SplineSegments);
			const float T2 = T * T;
			const float T3 = T2 * T;
			const float H00 = 2.0f * T3 - 3.0f * T2 + 1.0f;
			const float H10 = T3 - 2.0f * T2 + T;
			const float H01 = -2.0f * T3 + 3.0f * T2;
			const float H11 = T3 - T2;
			OutPoints.Add(P0 * H00 + T0 * H10 + P1 * H01 + T1 * H11);
		}
	}
}

void FSlateDrawElement::MakeSpline(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const UE::Slate::FDeprecateVector2DParameter& InStart, const UE::Slate::FDeprecateVector2DParameter& InStartDir, const UE::Slate::FDeprecateVector2DParameter& InEnd, const UE::Slate::FDeprecateVector2DParameter& InEndDir, float InThickness, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	checkf(ElementList.IsInPaintPass(), TEXT("A spline was painted outside the paint pass."));
	FSlateDrawElement& Element = Add(ElementList, EElementType::ET_Spline, InLayer, PaintGeometry, InDrawEffects, InTint);
	Element.Thickness = InThickness;
	Element.PointOffset = ElementList.PointStorage.Num();
	Element.NumPoints = SplineSegments + 1;
	TessellateHermite(ElementList.PointStorage, PaintGeometry.LocalToAbsolute(InStart), FVector2f(InStartDir) * PaintGeometry.DrawScale, PaintGeometry.LocalToAbsolute(InEnd), FVector2f(InEndDir) * PaintGeometry.DrawScale);
}

void FSlateDrawElement::MakeCubicBezierSpline(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const UE::Slate::FDeprecateVector2DParameter& P0, const UE::Slate::FDeprecateVector2DParameter& P1, const UE::Slate::FDeprecateVector2DParameter& P2, const UE::Slate::FDeprecateVector2DParameter& P3, float InThickness, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	checkf(ElementList.IsInPaintPass(), TEXT("A spline was painted outside the paint pass."));
	FSlateDrawElement& Element = Add(ElementList, EElementType::ET_Spline, InLayer, PaintGeometry, InDrawEffects, InTint);
	Element.Thickness = InThickness;
	Element.PointOffset = ElementList.PointStorage.Num();
	Element.NumPoints = SplineSegments + 1;
	const FVector2f A = PaintGeometry.LocalToAbsolute(P0);
	const FVector2f B = PaintGeometry.LocalToAbsolute(P1);
	const FVector2f C = PaintGeometry.LocalToAbsolute(P2);
	const FVector2f D = PaintGeometry.LocalToAbsolute(P3);
	for (int32 Step = 0; Step <= SplineSegments; ++Step)
	{
		const float T = static_cast<float>(Step) / static_cast<float>(SplineSegments);
		const float U = 1.0f - T;
		ElementList.PointStorage.Add(A * (U * U * U) + B * (3.0f * U * U * T) + C * (3.0f * U * T * T) + D * (T * T * T));
	}
}

void FSlateDrawElement::MakeDrawSpaceSpline(FSlateWindowElementList& ElementList, uint32 InLayer, const UE::Slate::FDeprecateVector2DParameter& InStart, const UE::Slate::FDeprecateVector2DParameter& InStartDir, const UE::Slate::FDeprecateVector2DParameter& InEnd, const UE::Slate::FDeprecateVector2DParameter& InEndDir, float InThickness, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	MakeSpline(ElementList, InLayer, FPaintGeometry(), InStart, InStartDir, InEnd, InEndDir, InThickness, InDrawEffects, InTint);
}

FString FSlateDrawElement::GetText() const
{
	return ElementType == EElementType::ET_Text ? FString(GetTextData()) : FString();
}

const TCHAR* FSlateDrawElement::GetTextData() const
{
	if (ElementType != EElementType::ET_Text || Owner == nullptr)
	{
		return TEXT("");
	}
	return Owner->TextStorage.GetData() + TextOffset;
}

FVector2f FSlateDrawElement::GetPoint(int32 Index) const
{
	check(Owner != nullptr && Index >= 0 && Index < NumPoints);
	return Owner->PointStorage[PointOffset + Index];
}

TArray<FVector2f> FSlateDrawElement::GetPoints() const
{
	TArray<FVector2f> Result;
	for (int32 Index = 0; Index < NumPoints; ++Index)
	{
		Result.Add(GetPoint(Index));
	}
	return Result;
}
