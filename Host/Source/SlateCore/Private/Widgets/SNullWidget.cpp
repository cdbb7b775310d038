// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/SNullWidget.h"

#include "Widgets/SLeafWidget.h"

namespace
{
	/** The shared empty widget: collapsed, no size, paints nothing. */
	class SNullWidgetContent : public SLeafWidget
	{
	public:
		// Collapsed visibility is what makes SBoxPanel skip a slot that holds this widget, padding
		// included.
		SNullWidgetContent()
		{
			SetVisibility(EVisibility::Collapsed);
			SetCanTick(false);
		}

	protected:
		virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override
		{
			return FVector2D(0.0, 0.0);
		}

		// Returning the layer unchanged shows the caller that no layer was used.
		virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override
		{
			return LayerId;
		}
	};

	TSharedRef<SWidget> MakeNullWidget()
	{
		TSharedRef<SWidget> Widget = MakeShared<SNullWidgetContent>();
		// Debug output shows the public name instead of the private class.
		Widget->SetDebugInfo("SNullWidget", __FILE__, __LINE__, sizeof(SNullWidgetContent));
		return Widget;
	}
}

// One instance stands in for every slot that FSlotBase leaves empty. It is created during static
// initialisation, whose order between source files is not fixed, so static objects elsewhere
// should not build slots.
TSharedRef<SWidget> SNullWidget::NullWidget = MakeNullWidget();
