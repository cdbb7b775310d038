// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Layout/BasicLayoutWidgetSlot.h"
#include "Layout/Children.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

/** Children stacked on top of each other in the same area; later slots (higher z-order) on top. */
class SOverlay : public SPanel
{
public:
	/** An overlay slot: alignment, padding and z-order. */
	class FOverlaySlot : public TBasicLayoutWidgetSlot<FOverlaySlot>
	{
	public:
		FOverlaySlot()
			: ZOrder(0)
		{
		}

		int32 GetZOrder() const { return ZOrder; }

		int32 ZOrder;
	};

	SLATE_BEGIN_ARGS(SOverlay)
	{
	}
		SLATE_SLOT_ARGUMENT(FOverlaySlot, Slots)
	SLATE_END_ARGS()

	SOverlay();

	void Construct(const FArguments& InArgs);

	/** A new slot for the arguments (`+ SOverlay::Slot()`). */
	static FOverlaySlot& Slot() { return *new FOverlaySlot(); }

	/** Adds a slot; INDEX_NONE puts it above all others. */
	FOverlaySlot& AddSlot(int32 ZOrder = INDEX_NONE);
	/** Removes the slot holding a widget; false when none does. */
	bool RemoveSlot(TSharedRef<SWidget> Widget);
	/** Removes the slot with a z-order (INDEX_NONE: the top one). */
	void RemoveSlot(int32 ZOrder = INDEX_NONE);
	void ClearChildren() { Children.Empty(); }
	int32 GetNumWidgets() const { return Children.Num(); }

	virtual FChildren* GetChildren() override { return &Children; }

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

	TPanelChildren<FOverlaySlot> Children;
};
