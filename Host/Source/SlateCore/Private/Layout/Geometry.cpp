// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Layout/Geometry.h"

#include "Layout/ArrangedWidget.h"
#include "Layout/Clipping.h"
#include "Layout/Margin.h"
#include "Widgets/SWidget.h"

FGeometry::FGeometry()
	: Size(FVector2f(0.0f, 0.0f))
	, Scale(1.0f)
	, AbsolutePosition(FVector2f(0.0f, 0.0f))
	, Position(FVector2f(0.0f, 0.0f))
{
}

FGeometry FGeometry::MakeRoot(const UE::Slate::FDeprecateVector2DParameter& LocalSize, const FSlateLayoutTransform& LayoutTransform)
{
	FGeometry Root;
	Root.Size = FVector2f(LocalSize);
	Root.Scale = LayoutTransform.GetScale();
	Root.AbsolutePosition = LayoutTransform.GetTranslation2f();
	Root.Position = LayoutTransform.GetTranslation2f();
	return Root;
}

FGeometry FGeometry::MakeChild(const UE::Slate::FDeprecateVector2DParameter& ChildOffset, const UE::Slate::FDeprecateVector2DParameter& LocalSize, float ChildScale) const
{
	return MakeChild(LocalSize, FSlateLayoutTransform(ChildScale, ChildOffset));
}

FGeometry FGeometry::MakeChild(const UE::Slate::FDeprecateVector2DParameter& LocalSize, const FSlateLayoutTransform& LayoutTransform) const
{
	FGeometry Child;
	Child.Size = FVector2f(LocalSize);
	Child.Scale = Scale * LayoutTransform.GetScale();
	Child.Position = LayoutTransform.GetTranslation2f();
	Child.AbsolutePosition = FVector2f(AbsolutePosition) + LayoutTransform.GetTranslation2f() * Scale;
	return Child;
}

FArrangedWidget FGeometry::MakeChild(const TSharedRef<SWidget>& ChildWidget, const UE::Slate::FDeprecateVector2DParameter& ChildOffset, const UE::Slate::FDeprecateVector2DParameter& LocalSize, float ChildScale) const
{
	return FArrangedWidget(ChildWidget, MakeChild(ChildOffset, LocalSize, ChildScale));
}

FArrangedWidget FGeometry::MakeChild(const TSharedRef<SWidget>& ChildWidget, const UE::Slate::FDeprecateVector2DParameter& LocalSize, const FSlateLayoutTransform& LayoutTransform) const
{
	return FArrangedWidget(ChildWidget, MakeChild(LocalSize, LayoutTransform));
}

UE::Slate::FDeprecateVector2DResult FGeometry::LocalToAbsolute(const UE::Slate::FDeprecateVector2DParameter& LocalCoordinate) const
{
	return FVector2f(AbsolutePosition) + FVector2f(LocalCoordinate) * Scale;
}

UE::Slate::FDeprecateVector2DResult FGeometry::AbsoluteToLocal(const UE::Slate::FDeprecateVector2DParameter& AbsoluteCoordinate) const
{
	return (FVector2f(AbsoluteCoordinate) - FVector2f(AbsolutePosition)) / Scale;
}

UE::Slate::FDeprecateVector2DResult FGeometry::GetAbsolutePositionAtCoordinates(const UE::Slate::FDeprecateVector2DParameter& NormalCoordinates) const
{
	return LocalToAbsolute(FVector2f(Size) * FVector2f(NormalCoordinates));
}

bool FGeometry::IsUnderLocation(const UE::Slate::FDeprecateVector2DParameter& AbsoluteCoordinate) const
{
	return GetLayoutBoundingRect().ContainsPoint(AbsoluteCoordinate);
}

FSlateRect FGeometry::GetLayoutBoundingRect() const
{
	return FSlateRect::FromPointAndExtent(FVector2f(AbsolutePosition), FVector2f(Size) * Scale);
}

FSlateRect FGeometry::GetLayoutBoundingRect(const FSlateRect& LocalSpaceRect) const
{
	return FSlateRect(FVector2f(LocalToAbsolute(LocalSpaceRect.GetTopLeft2f())), FVector2f(LocalToAbsolute(LocalSpaceRect.GetBottomRight2f())));
}

FPaintGeometry FGeometry::ToPaintGeometry() const
{
	return FPaintGeometry(FVector2f(AbsolutePosition), FVector2f(Size) * Scale, Scale);
}

FPaintGeometry FGeometry::ToPaintGeometry(const UE::Slate::FDeprecateVector2DParameter& LocalSize, const FSlateLayoutTransform& LayoutTransform) const
{
	const FGeometry Child = MakeChild(LocalSize, LayoutTransform);
	return Child.ToPaintGeometry();
}

FPaintGeometry FGeometry::ToPaintGeometry(const UE::Slate::FDeprecateVector2DParameter& LocalOffset, const UE::Slate::FDeprecateVector2DParameter& LocalSize, float LocalScale) const
{
	return MakeChild(LocalOffset, LocalSize, LocalScale).ToPaintGeometry();
}

FPaintGeometry FGeometry::ToInflatedPaintGeometry(const UE::Slate::FDeprecateVector2DParameter& InflateAmount) const
{
	const FVector2f Inflate(InflateAmount);
	return ToPaintGeometry(FVector2f(Size) + Inflate * 2.0f, FSlateLayoutTransform(Inflate * -1.0f));
}

FGeometry FGeometry::MakeChildInset(const FMargin& Inset) const
{
	const FVector2f LocalSize = FVector2f(Size) - FVector2f(Inset.Left + Inset.Right, Inset.Top + Inset.Bottom);
	return MakeChild(LocalSize, FSlateLayoutTransform(FVector2f(Inset.Left, Inset.Top)));
}

bool FGeometry::operator==(const FGeometry& Other) const
{
	return FVector2f(Size) == FVector2f(Other.Size) && Scale == Other.Scale && FVector2f(AbsolutePosition) == FVector2f(Other.AbsolutePosition);
}

FString FGeometry::ToString() const
{
	return FString::Printf(TEXT("[Abs=(%f, %f) Scale=%f Size=(%f, %f)]"), FVector2f(AbsolutePosition).X, FVector2f(AbsolutePosition).Y, Scale, FVector2f(Size).X, FVector2f(Size).Y);
}

FSlateClippingZone::FSlateClippingZone(const FGeometry& BoundingGeometry)
	: Rect(BoundingGeometry.GetLayoutBoundingRect())
{
}
