// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Layout/Children.h"

#include "SlotBase.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"

void FChildren::AssignParent(const TSharedRef<SWidget>& InWidget)
{
	// An owner still in its C++ constructor has no shared instance yet; SWidgetConstruct parents its children then.
	if (Owner != nullptr && InWidget != SNullWidget::NullWidget && Owner->DoesSharedInstanceExist())
	{
		InWidget->AssignParentWidget(Owner->AsShared());
	}
}

void FChildren::DetachParent(const TSharedRef<SWidget>& InWidget)
{
	if (Owner != nullptr && InWidget != SNullWidget::NullWidget)
	{
		InWidget->ConditionallyDetatchParentWidget(Owner);
	}
}

TSharedRef<SWidget> FNoChildren::GetChildAt(int32 Index)
{
	checkf(false, TEXT("A widget without children was asked for child %d."), Index);
	return SNullWidget::NullWidget;
}

TSharedRef<const SWidget> FNoChildren::GetChildAt(int32 Index) const
{
	checkf(false, TEXT("A widget without children was asked for child %d."), Index);
	return SNullWidget::NullWidget;
}

FChildren::FWidgetRef FNoChildren::GetChildRefAt(int32 Index)
{
	checkf(false, TEXT("A widget without children was asked for child %d."), Index);
	return FWidgetRef(SNullWidget::NullWidget.Get());
}

FSimpleSlot::FSimpleSlot(SWidget* InOwner)
	: FChildren(InOwner)
	, SlotPadding(FMargin(0.0f))
	, Widget(SNullWidget::NullWidget)
{
}

FSimpleSlot::~FSimpleSlot()
{
	DetachParent(Widget);
}

TSharedRef<SWidget> FSimpleSlot::GetChildAt(int32 Index)
{
	check(Index == 0);
	return Widget;
}

TSharedRef<const SWidget> FSimpleSlot::GetChildAt(int32 Index) const
{
	check(Index == 0);
	return Widget;
}

FChildren::FWidgetRef FSimpleSlot::GetChildRefAt(int32 Index)
{
	check(Index == 0);
	return FWidgetRef(Widget.Get());
}

void FSimpleSlot::AttachWidget(const TSharedRef<SWidget>& InChildWidget)
{
	if (Widget != InChildWidget)
	{
		DetachParent(Widget);
	}
	Widget = InChildWidget;
	AssignParent(Widget);
}

TSharedRef<SWidget> FSimpleSlot::DetachWidget()
{
	TSharedRef<SWidget> Old = Widget;
	DetachParent(Old);
	Widget = SNullWidget::NullWidget;
	return Old;
}
