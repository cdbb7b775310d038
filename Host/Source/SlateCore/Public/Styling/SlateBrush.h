// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Styling/SlateColor.h"

/** How a brush fills the area it is drawn in. */
namespace ESlateBrushDrawType
{
	enum Type : uint8
	{
		/** Draws nothing. */
		NoDrawType,
		/** A nine-sliced box: corners keep their size, edges and centre stretch. */
		Box,
		/** Like Box without the centre. */
		Border,
		/** The image stretched over the area. */
		Image,
		/** A rectangle with rounded corners. */
		RoundedBox,
	};
}

/** How an image brush repeats. */
namespace ESlateBrushTileType
{
	enum Type : uint8
	{
		NoTile,
		Horizontal,
		Vertical,
		Both,
	};
}

/**
 * How to draw an area: an image resource by name, its natural size, its draw type and tint.
 * The host keeps no pixels: the resource name is what a renderer (the SVG writer) and tests see.
 */
struct FSlateBrush
{
public:
	/** The natural size of the image, in slate units. */
	FDeprecateSlateVector2D ImageSize;

	/** The nine-slice margin for Box and Border brushes, as a fraction of the image size. */
	FMargin Margin;

	/** Multiplies the drawn colour. */
	FSlateColor TintColor;

	/** How the brush fills its area. */
	TEnumAsByte<ESlateBrushDrawType::Type> DrawAs;

	/** How an Image brush repeats. */
	TEnumAsByte<ESlateBrushTileType::Type> Tiling;

	FSlateBrush()
		: ImageSize(FVector2f(32.0f, 32.0f))
		, TintColor(FLinearColor::White)
		, DrawAs(ESlateBrushDrawType::Image)
		, Tiling(ESlateBrushTileType::NoTile)
	{
	}

	/** Host helper: a brush of a given draw type, resource name, size and tint. */
	FSlateBrush(ESlateBrushDrawType::Type InDrawType, const FName InResourceName, const FMargin& InMargin, const FVector2f& InImageSize, const FSlateColor& InTint = FSlateColor(FLinearColor::White))
		: ImageSize(InImageSize)
		, Margin(InMargin)
		, TintColor(InTint)
		, DrawAs(InDrawType)
		, Tiling(ESlateBrushTileType::NoTile)
		, ResourceName(InResourceName)
	{
	}

	/** The name of the image resource; the host's style sets name it after the style entry. */
	const FName GetResourceName() const { return ResourceName; }
	void SetResourceName(const FName InResourceName) { ResourceName = InResourceName; }

	FVector2f GetImageSize() const { return FVector2f(ImageSize); }
	void SetImageSize(const FVector2f& InImageSize) { ImageSize = InImageSize; }

	ESlateBrushDrawType::Type GetDrawType() const { return DrawAs; }

	/** The brush's tint for a widget style. */
	FLinearColor GetTint(const class FWidgetStyle& InWidgetStyle) const { return TintColor.GetColor(InWidgetStyle); }

	bool operator==(const FSlateBrush& Other) const
	{
		return ResourceName == Other.ResourceName && FVector2f(ImageSize) == FVector2f(Other.ImageSize) && Margin == Other.Margin
			&& TintColor == Other.TintColor && DrawAs == Other.DrawAs;
	}

	bool operator!=(const FSlateBrush& Other) const
	{
		return !(*this == Other);
	}

private:
	FName ResourceName;
};

/** A brush that draws nothing. */
struct FSlateNoResource : public FSlateBrush
{
	FSlateNoResource()
		: FSlateBrush(ESlateBrushDrawType::NoDrawType, NAME_None, FMargin(0.0f), FVector2f(0.0f, 0.0f))
	{
	}
};

/** A nine-sliced box brush. */
struct FSlateBoxBrush : public FSlateBrush
{
	FSlateBoxBrush(const FName InResourceName, const FMargin& InMargin, const FSlateColor& InTint = FSlateColor(FLinearColor::White), const FVector2f& InImageSize = FVector2f(32.0f, 32.0f))
		: FSlateBrush(ESlateBrushDrawType::Box, InResourceName, InMargin, InImageSize, InTint)
	{
	}
};

/** An image brush drawn at its natural size. */
struct FSlateImageBrush : public FSlateBrush
{
	FSlateImageBrush(const FName InResourceName, const FVector2f& InImageSize, const FSlateColor& InTint = FSlateColor(FLinearColor::White))
		: FSlateBrush(ESlateBrushDrawType::Image, InResourceName, FMargin(0.0f), InImageSize, InTint)
	{
	}
};

/** A solid colour fill. */
struct FSlateColorBrush : public FSlateBrush
{
	FSlateColorBrush(const FLinearColor& InColor)
		: FSlateBrush(ESlateBrushDrawType::Image, FName(TEXT("ColorBrush")), FMargin(0.0f), FVector2f(16.0f, 16.0f), FSlateColor(InColor))
	{
	}
};

/** A rounded rectangle. */
struct FSlateRoundedBoxBrush : public FSlateBrush
{
	FSlateRoundedBoxBrush(const FSlateColor& InFillColor, float InRadius = 4.0f)
		: FSlateBrush(ESlateBrushDrawType::RoundedBox, FName(TEXT("RoundedBox")), FMargin(0.0f), FVector2f(16.0f, 16.0f), InFillColor)
		, Radius(InRadius)
	{
	}

	float Radius;
};
