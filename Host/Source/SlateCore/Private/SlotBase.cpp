// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SlotBase.h"

#include "Layout/Children.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"

// Keeps one child widget in a slot and its parent link in step with the owning FChildren. An empty
// slot holds the shared null widget instead of a null pointer.
FSlotBase::FSlotBase()
	: Widget(SNullWidget::NullWidget)
{
}

FSlotBase::~FSlotBase() = default;

void FSlotBase::AttachWidget(const TSharedRef<SWidget>& InWidget)
{
	// A slot without an owner has no parent link to undo; SetOwner makes the link later for
	// whatever widget is held by then.
	if (Owner != nullptr && Widget != InWidget)
	{
		Owner->DetachParent(Widget);
	}
	Widget = InWidget;
	AssignParentToWidget();
}

TSharedRef<SWidget> FSlotBase::DetachWidget()
{
	TSharedRef<SWidget> Old = Widget;
	if (Owner != nullptr)
	{
		Owner->DetachParent(Old);
	}
	Widget = SNullWidget::NullWidget;
	return Old;
}

void FSlotBase::SetOwner(FChildren& InChildren)
{
	Owner = &InChildren;
	AssignParentToWidget();
}

SWidget* FSlotBase::GetOwnerWidget() const
{
	return Owner != nullptr ? &Owner->GetOwner() : nullptr;
}

void FSlotBase::AssignParentToWidget()
{
	if (Owner != nullptr)
	{
		Owner->AssignParent(Widget);
	}
}
