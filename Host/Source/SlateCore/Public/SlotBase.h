// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

class FChildren;
class SWidget;

/** A slot of a panel: holds one child widget. The panel's children container owns its slots. */
class FSlotBase
{
public:
	FSlotBase();
	virtual ~FSlotBase();

	FSlotBase(const FSlotBase&) = delete;
	FSlotBase& operator=(const FSlotBase&) = delete;

	/** Puts a widget in the slot; when the slot already belongs to a panel, the panel becomes the widget's parent. */
	void AttachWidget(const TSharedRef<SWidget>& InWidget);

	/** Takes the widget out (the slot then holds the null widget). */
	TSharedRef<SWidget> DetachWidget();

	/** The widget in the slot (the null widget when empty). */
	const TSharedRef<SWidget>& GetWidget() const { return Widget; }

	/** Called by the children container that takes the slot: records it and parents the widget to the container's owner. */
	void SetOwner(FChildren& InChildren);

	FChildren* GetOwner() const { return Owner; }
	SWidget* GetOwnerWidget() const;

private:
	void AssignParentToWidget();

	FChildren* Owner = nullptr;
	TSharedRef<SWidget> Widget;
};

/** The slot base with the declarative content syntax: `Slot()[ SNew(...) ]`. */
template <typename SlotType>
class TSlotBase : public FSlotBase
{
public:
	/** Sets the content. */
	SlotType& operator[](const TSharedRef<SWidget>& InChildWidget)
	{
		AttachWidget(InChildWidget);
		return static_cast<SlotType&>(*this);
	}

	/** Hands out a pointer to this slot. */
	SlotType& Expose(SlotType*& OutVarToInit)
	{
		OutVarToInit = static_cast<SlotType*>(this);
		return static_cast<SlotType&>(*this);
	}
};
