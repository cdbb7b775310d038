// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "SlotBase.h"
#include "Types/SlateEnums.h"

/** A slot with padding and horizontal and vertical alignment, the common layout of single-child slots. */
template <typename SlotType>
class TBasicLayoutWidgetSlot : public TSlotBase<SlotType>
{
public:
	TBasicLayoutWidgetSlot()
		: HAlignment(HAlign_Fill)
		, VAlignment(VAlign_Fill)
		, SlotPadding(FMargin(0.0f))
	{
	}

	TBasicLayoutWidgetSlot(EHorizontalAlignment InHAlign, EVerticalAlignment InVAlign)
		: HAlignment(InHAlign)
		, VAlignment(InVAlign)
		, SlotPadding(FMargin(0.0f))
	{
	}

	SlotType& HAlign(EHorizontalAlignment InHAlignment)
	{
		HAlignment = InHAlignment;
		return static_cast<SlotType&>(*this);
	}

	SlotType& VAlign(EVerticalAlignment InVAlignment)
	{
		VAlignment = InVAlignment;
		return static_cast<SlotType&>(*this);
	}

	SlotType& Padding(const TAttribute<FMargin>& InPadding)
	{
		SlotPadding = InPadding;
		return static_cast<SlotType&>(*this);
	}

	SlotType& Padding(float Uniform) { return Padding(TAttribute<FMargin>(FMargin(Uniform))); }
	SlotType& Padding(float Horizontal, float Vertical) { return Padding(TAttribute<FMargin>(FMargin(Horizontal, Vertical))); }
	SlotType& Padding(float Left, float Top, float Right, float Bottom) { return Padding(TAttribute<FMargin>(FMargin(Left, Top, Right, Bottom))); }
	SlotType& Padding(const FMargin& InPadding) { return Padding(TAttribute<FMargin>(InPadding)); }

	void SetHorizontalAlignment(EHorizontalAlignment InHAlignment) { HAlignment = InHAlignment; }
	void SetVerticalAlignment(EVerticalAlignment InVAlignment) { VAlignment = InVAlignment; }
	void SetPadding(const TAttribute<FMargin>& InPadding) { SlotPadding = InPadding; }

	EHorizontalAlignment GetHorizontalAlignment() const { return HAlignment; }
	EVerticalAlignment GetVerticalAlignment() const { return VAlignment; }
	const FMargin& GetPadding() const { return SlotPadding.Get(); }

	EHorizontalAlignment HAlignment;
	EVerticalAlignment VAlignment;
	TAttribute<FMargin> SlotPadding;
};
