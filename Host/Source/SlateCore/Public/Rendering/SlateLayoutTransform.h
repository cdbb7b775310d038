// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/** A uniform scale followed by a translation: maps a child's local space into its parent's. */
class FSlateLayoutTransform
{
public:
	explicit FSlateLayoutTransform(float InScale = 1.0f)
		: Scale(InScale)
		, Translation(0.0f, 0.0f)
	{
	}

	explicit FSlateLayoutTransform(const UE::Slate::FDeprecateVector2DParameter& InTranslation)
		: Scale(1.0f)
		, Translation(InTranslation)
	{
	}

	FSlateLayoutTransform(float InScale, const UE::Slate::FDeprecateVector2DParameter& InTranslation)
		: Scale(InScale)
		, Translation(InTranslation)
	{
	}

	float GetScale() const { return Scale; }
	UE::Slate::FDeprecateVector2DResult GetTranslation() const { return Translation; }
	FVector2f GetTranslation2f() const { return Translation; }

	/** A point of the child's space in the parent's space. */
	FVector2f TransformPoint(const FVector2f& Point) const { return Point * Scale + Translation; }
	/** A vector (size, delta) of the child's space in the parent's space. */
	FVector2f TransformVector(const FVector2f& Vector) const { return Vector * Scale; }

	/** First this, then Outer. */
	FSlateLayoutTransform Concatenate(const FSlateLayoutTransform& Outer) const
	{
		return FSlateLayoutTransform(Scale * Outer.Scale, Outer.TransformPoint(Translation));
	}

	FSlateLayoutTransform Inverse() const
	{
		return FSlateLayoutTransform(1.0f / Scale, Translation * (-1.0f / Scale));
	}

	bool operator==(const FSlateLayoutTransform& Other) const { return Scale == Other.Scale && Translation == Other.Translation; }
	bool operator!=(const FSlateLayoutTransform& Other) const { return !(*this == Other); }

private:
	float Scale;
	FVector2f Translation;
};
