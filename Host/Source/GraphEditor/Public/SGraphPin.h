// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Styling/SlateColor.h"

struct FSlateBrush;

class UEdGraphPin;

/**
 * The widget of one pin in the default node body: its icon and the pin's name. The icon is an arrow
 * for execution pins and a circle for the rest, filled when the pin is linked and hollow when not,
 * tinted with the schema's colour for the pin's type.
 */
class SGraphPin : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SGraphPin)
		{
		}
	SLATE_END_ARGS()

	GRAPHEDITOR_API void Construct(const FArguments& InArgs, UEdGraphPin* InPin);

	/** The pin shown. */
	UEdGraphPin* GetPinObj() const
	{
		return GraphPinObj;
	}

	/** The icon for the pin's kind and link state. Read by the icon every paint. */
	GRAPHEDITOR_API virtual const FSlateBrush* GetPinIcon() const;

	/** The schema's colour for the pin's type (white without a schema). Read by the icon every paint. */
	GRAPHEDITOR_API virtual FSlateColor GetPinColor() const;

	/** Shows or hides the pin's name (compact nodes hide their pins' names). */
	GRAPHEDITOR_API void SetShowLabel(bool bNewDisplayPinLabel);

	/** Where wires attach, in absolute space, as of the last paint. */
	GRAPHEDITOR_API FVector2f GetConnectionPointAbsolute() const;

	/** Where wires attach, in absolute space, for the pin arranged with PinGeometry. */
	GRAPHEDITOR_API FVector2f GetConnectionPointAbsolute(const FGeometry& PinGeometry) const;

	// SWidget interface
	/**
	 * Left press: with Alt, breaks the pin's links ("Break Pin Links"); otherwise starts dragging a
	 * wire from the pin (with Ctrl on a linked pin, its links are carried to the pin it is dropped on).
	 */
	GRAPHEDITOR_API virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	/** While a wire is dragged: the panel draws it to the pointer, with the schema's answer for the pin under it. */
	GRAPHEDITOR_API virtual FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	/** Ends a wire drag: on a pin the schema accepts, links them ("Create Pin Link") or moves the links there ("Move Pin Links"). */
	GRAPHEDITOR_API virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	GRAPHEDITOR_API virtual void OnMouseCaptureLost() override;

protected:
	UEdGraphPin* GraphPinObj = nullptr;

	/** Whether the pin's name is shown. */
	bool bShowLabel = true;

private:
	/** The panel that shows the pin's node, or null. */
	TSharedPtr<class SGraphPanel> GetOwnerPanel() const;

	/** Whether a wire is being dragged from this pin, and whether it carries the pin's links. */
	bool bDraggingWire = false;
	bool bMovingLinks = false;

	/** The name's visibility: shown unless SetShowLabel hid it. */
	EVisibility GetLabelVisibility() const;

	/** The block that shows the pin's name. */
	TSharedPtr<SWidget> LabelWidget;

	/** The literal an unlinked input pin uses, shown beside its name as the engine's pins show it; collapsed otherwise. */
	EVisibility GetDefaultValueVisibility() const;

	/** The default value as the pin shows it: numbers without trailing zeros, long texts cut short. */
	FText GetDefaultValueText() const;

	/** The default value GetDefaultValueText last formatted, and what it made of it: a frame asks every pin, and the value seldom changes. */
	mutable FString ShownDefaultValueSource;
	mutable FText ShownDefaultValueText;
};
