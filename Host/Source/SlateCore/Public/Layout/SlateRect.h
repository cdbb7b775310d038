// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Layout/Margin.h"

/** An axis-aligned rectangle given by its edges, in whatever space its user names. */
class FSlateRect
{
public:
	float Left;
	float Top;
	float Right;
	float Bottom;

	explicit FSlateRect(float InLeft = -1.0f, float InTop = -1.0f, float InRight = -1.0f, float InBottom = -1.0f)
		: Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom)
	{
	}

	FSlateRect(const UE::Slate::FDeprecateVector2DParameter& InStartPos, const UE::Slate::FDeprecateVector2DParameter& InEndPos)
		: Left(FVector2f(InStartPos).X), Top(FVector2f(InStartPos).Y), Right(FVector2f(InEndPos).X), Bottom(FVector2f(InEndPos).Y)
	{
	}

	/** The rectangle with the given top-left corner and size. */
	static FSlateRect FromPointAndExtent(const UE::Slate::FDeprecateVector2DParameter& TopLeft, const UE::Slate::FDeprecateVector2DParameter& Size)
	{
		const FVector2f Start(TopLeft);
		const FVector2f Extent(Size);
		return FSlateRect(Start.X, Start.Y, Start.X + Extent.X, Start.Y + Extent.Y);
	}

	/** True when the edges are ordered (an empty rectangle of zero width or height is valid). */
	bool IsValid() const
	{
		return !(Left == -1.0f && Right == -1.0f && Bottom == -1.0f && Top == -1.0f) && Right >= Left && Bottom >= Top;
	}

	bool IsEmpty() const
	{
		return GetArea() <= 0.0f;
	}

	float GetArea() const
	{
		return (Right - Left) * (Bottom - Top);
	}

	FVector2f GetSize2f() const { return FVector2f(Right - Left, Bottom - Top); }
	FVector2D GetSize() const { return FVector2D(Right - Left, Bottom - Top); }
	FVector2f GetCenter2f() const { return FVector2f((Left + Right) * 0.5f, (Top + Bottom) * 0.5f); }
	FVector2D GetCenter() const { return FVector2D(GetCenter2f()); }
	FVector2f GetTopLeft2f() const { return FVector2f(Left, Top); }
	FVector2D GetTopLeft() const { return FVector2D(Left, Top); }
	FVector2f GetTopRight2f() const { return FVector2f(Right, Top); }
	FVector2D GetTopRight() const { return FVector2D(Right, Top); }
	FVector2f GetBottomRight2f() const { return FVector2f(Right, Bottom); }
	FVector2D GetBottomRight() const { return FVector2D(Right, Bottom); }
	FVector2f GetBottomLeft2f() const { return FVector2f(Left, Bottom); }
	FVector2D GetBottomLeft() const { return FVector2D(Left, Bottom); }

	/** Edges included: a point on the border is inside. */
	bool ContainsPoint(const UE::Slate::FDeprecateVector2DParameter& Point) const
	{
		const FVector2f P(Point);
		return P.X >= Left && P.X <= Right && P.Y >= Top && P.Y <= Bottom;
	}

	/** This rectangle grown outward by a margin. */
	FSlateRect ExtendBy(const FMargin& ExtendAmount) const
	{
		return FSlateRect(Left - ExtendAmount.Left, Top - ExtendAmount.Top, Right + ExtendAmount.Right, Bottom + ExtendAmount.Bottom);
	}

	/** This rectangle shrunk inward by a margin. */
	FSlateRect InsetBy(const FMargin& InsetAmount) const
	{
		return FSlateRect(Left + InsetAmount.Left, Top + InsetAmount.Top, Right - InsetAmount.Right, Bottom - InsetAmount.Bottom);
	}

	FSlateRect OffsetBy(const UE::Slate::FDeprecateVector2DParameter& Offset) const
	{
		const FVector2f O(Offset);
		return FSlateRect(Left + O.X, Top + O.Y, Right + O.X, Bottom + O.Y);
	}

	FSlateRect ScaleBy(float Scale) const
	{
		return FSlateRect(Left * Scale, Top * Scale, Right * Scale, Bottom * Scale);
	}

	/** The smallest rectangle that holds this one and the other. */
	FSlateRect Expand(const FSlateRect& Other) const
	{
		return FSlateRect(FMath::Min(Left, Other.Left), FMath::Min(Top, Other.Top), FMath::Max(Right, Other.Right), FMath::Max(Bottom, Other.Bottom));
	}

	/** The overlap of two rectangles; empty (right < left or bottom < top clamped) when they do not meet. */
	FSlateRect IntersectionWith(const FSlateRect& Other) const
	{
		bool bOverlapping = false;
		return IntersectionWith(Other, bOverlapping);
	}

	FSlateRect IntersectionWith(const FSlateRect& Other, bool& OutOverlapping) const
	{
		FSlateRect Result(FMath::Max(Left, Other.Left), FMath::Max(Top, Other.Top), FMath::Min(Right, Other.Right), FMath::Min(Bottom, Other.Bottom));
		OutOverlapping = Result.Right > Result.Left && Result.Bottom > Result.Top;
		if (!OutOverlapping)
		{
			Result = FSlateRect(0.0f, 0.0f, 0.0f, 0.0f);
		}
		return Result;
	}

	static bool DoRectanglesIntersect(const FSlateRect& A, const FSlateRect& B)
	{
		return !(A.Right < B.Left || B.Right < A.Left || A.Bottom < B.Top || B.Bottom < A.Top);
	}

	/** True when Inner lies wholly inside Outer. */
	static bool IsRectangleContained(const FSlateRect& Outer, const FSlateRect& Inner)
	{
		return Inner.Left >= Outer.Left && Inner.Right <= Outer.Right && Inner.Top >= Outer.Top && Inner.Bottom <= Outer.Bottom;
	}

	bool operator==(const FSlateRect& Other) const
	{
		return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom;
	}

	bool operator!=(const FSlateRect& Other) const
	{
		return !(*this == Other);
	}
};
