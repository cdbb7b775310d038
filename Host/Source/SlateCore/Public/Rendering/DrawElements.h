// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Layout/Clipping.h"
#include "Layout/PaintGeometry.h"
#include "Layout/SlateRect.h"
#include "Rendering/RenderingCommon.h"

class FSlateWindowElementList;
class SWindow;
struct FSlateBrush;

/**
 * One recorded draw command. The host has no GPU: a paint pass fills a window's element list with
 * these, in paint order, and tests and the SVG writer read them back. Positions and sizes are in
 * absolute (window) space; line and spline points too.
 */
class FSlateDrawElement
{
public:
	/** The kind of element. */
	enum class EElementType : uint8
	{
		ET_Box,
		ET_Border,
		ET_RoundedBox,
		ET_Text,
		ET_Line,
		ET_Spline,
	};

	/** A brush drawn over the paint geometry (box, border, image or rounded box by the brush's draw type). Draws nothing for a null or no-draw brush. */
	static void MakeBox(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FSlateBrush* InBrush, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);

	/** A run of text; lines split at new-line characters, drawn from the geometry's top-left. */
	static void MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FString& InText, const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);
	static void MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FText& InText, const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);
	/** A sub-range [StartIndex, EndIndex) of a string. */
	static void MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FString& InText, const int32 StartIndex, const int32 EndIndex, const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);

	/** A polyline through points given in the paint geometry's local space. */
	static void MakeLines(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const TArray<FVector2f>& Points, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White, bool bAntialias = true, float Thickness = 1.0f);
	static void MakeLines(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const TArray<FVector2D>& Points, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White, bool bAntialias = true, float Thickness = 1.0f);

	/** A Hermite spline from Start to End with tangents, in the paint geometry's local space; recorded with its tessellated points. */
	static void MakeSpline(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const UE::Slate::FDeprecateVector2DParameter& InStart, const UE::Slate::FDeprecateVector2DParameter& InStartDir, const UE::Slate::FDeprecateVector2DParameter& InEnd, const UE::Slate::FDeprecateVector2DParameter& InEndDir, float InThickness = 0.0f, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);

	/** A cubic Bezier spline through four control points, in the paint geometry's local space. */
	static void MakeCubicBezierSpline(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const UE::Slate::FDeprecateVector2DParameter& P0, const UE::Slate::FDeprecateVector2DParameter& P1, const UE::Slate::FDeprecateVector2DParameter& P2, const UE::Slate::FDeprecateVector2DParameter& P3, float InThickness = 0.0f, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);

	/** A Hermite spline given directly in absolute (draw) space. */
	static void MakeDrawSpaceSpline(FSlateWindowElementList& ElementList, uint32 InLayer, const UE::Slate::FDeprecateVector2DParameter& InStart, const UE::Slate::FDeprecateVector2DParameter& InStartDir, const UE::Slate::FDeprecateVector2DParameter& InEnd, const UE::Slate::FDeprecateVector2DParameter& InEndDir, float InThickness = 0.0f, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);

#if WITH_HOST_EXTENSIONS
	EElementType GetElementType() const { return ElementType; }
	int32 GetLayer() const { return Layer; }
	/** Top-left, absolute. */
	FVector2f GetPosition() const { return Position; }
	/** Size, absolute (local size times scale). */
	FVector2f GetSize() const { return Size; }
	float GetScale() const { return Scale; }
	/** The brush of a box (null for other kinds). */
	const FSlateBrush* GetBrush() const { return Brush; }
	/** The brush's resource name (the style name it was registered under). */
	FName GetBrushName() const { return BrushName; }
	/** The final colour: brush or font tint times the element tint. */
	const FLinearColor& GetTint() const { return Tint; }
	ESlateDrawEffect GetDrawEffects() const { return DrawEffects; }
	/** The text of a text element (empty for other kinds). */
	FString GetText() const;
	/** The text of a text element, null-terminated, valid until the list is reset. */
	const TCHAR* GetTextData() const;
	const FSlateFontInfo& GetFontInfo() const { return Font; }
	/** The font size times the element's scale: the size the text appears at. */
	float GetDrawnFontSize() const { return Font.Size * Scale; }
	/** Points of a line or spline, absolute. */
	int32 GetNumPoints() const { return NumPoints; }
	FVector2f GetPoint(int32 Index) const;
	TArray<FVector2f> GetPoints() const;
	float GetThickness() const { return Thickness; }
	/** The clipping rectangle in force (absolute); meaningful when IsClipped(). */
	const FSlateRect& GetClipRect() const { return ClipRect; }
	bool IsClipped() const { return bIsClipped; }
#endif

private:
	friend class FSlateWindowElementList;

	static FSlateDrawElement& Add(FSlateWindowElementList& ElementList, EElementType InType, uint32 InLayer, const FPaintGeometry& PaintGeometry, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint);

	const FSlateWindowElementList* Owner = nullptr;
	EElementType ElementType = EElementType::ET_Box;
	int32 Layer = 0;
	FVector2f Position = FVector2f(0.0f, 0.0f);
	FVector2f Size = FVector2f(0.0f, 0.0f);
	float Scale = 1.0f;
	const FSlateBrush* Brush = nullptr;
	FName BrushName;
	FLinearColor Tint = FLinearColor::White;
	ESlateDrawEffect DrawEffects = ESlateDrawEffect::None;
	FSlateFontInfo Font;
	int32 TextOffset = 0;
	int32 TextLength = 0;
	int32 PointOffset = 0;
	int32 NumPoints = 0;
	float Thickness = 0.0f;
	FSlateRect ClipRect;
	bool bIsClipped = false;
};

/**
 * The draw elements of one window's frame, in paint order. Painting is only allowed inside a paint
 * pass (BeginPaintPass/EndPaintPass, which the application opens around a window's paint); a draw
 * call outside one trips a check. Reset keeps the storage, so steady-state frames allocate nothing.
 */
class FSlateWindowElementList
{
public:
	FSlateWindowElementList() = default;
	explicit FSlateWindowElementList(const TSharedPtr<SWindow>& InPaintWindow);

	FSlateWindowElementList(const FSlateWindowElementList&) = delete;
	FSlateWindowElementList& operator=(const FSlateWindowElementList&) = delete;

	/** The window being painted, if any. */
	SWindow* GetPaintWindow() const { return PaintWindow.Pin().Get(); }

#if WITH_HOST_EXTENSIONS
	/** Every element of the frame, in paint order. */
	const TArray<FSlateDrawElement>& GetDrawElements() const { return Elements; }
#endif

	/** Pushes a clipping zone; later elements are clipped to it (intersected with the enclosing zone unless it says otherwise). */
	void PushClip(const FSlateClippingZone& InClipZone);
	/** Pops the last pushed zone. */
	void PopClip();
	int32 GetClippingStackDepth() const { return ClipStack.Num(); }
#if WITH_HOST_EXTENSIONS
	/** The clip in force (absolute); null when nothing clips. */
	const FSlateRect* GetCurrentClipRect() const { return ClipStack.Num() > 0 ? &ClipStack.Last() : nullptr; }
#endif

#if WITH_HOST_EXTENSIONS
	/** Clears the elements and opens a paint pass. Called by the application (or a renderer) before painting a window. */
	void BeginPaintPass();
	/** Closes the paint pass; the clip stack must be balanced. */
	void EndPaintPass();
	bool IsInPaintPass() const { return bIsInPaintPass; }
#endif

	/** Drops all elements (keeps the storage). */
	void ResetElementList();

#if WITH_HOST_EXTENSIONS
	/** Opens a paint pass for a scope (host helper for renderers and tests that paint a widget directly). */
	class FScopedPaintPass
	{
	public:
		explicit FScopedPaintPass(FSlateWindowElementList& InList)
			: List(InList)
		{
			List.BeginPaintPass();
		}
		~FScopedPaintPass()
		{
			List.EndPaintPass();
		}

	private:
		FSlateWindowElementList& List;
	};
#endif

private:
	friend class FSlateDrawElement;

	TWeakPtr<SWindow> PaintWindow;
	TArray<FSlateDrawElement> Elements;
	TArray<TCHAR> TextStorage;
	TArray<FVector2f> PointStorage;
	TArray<FSlateRect> ClipStack;
	bool bIsInPaintPass = false;
};
