// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Layout/BasicLayoutWidgetSlot.h"
#include "SlotBase.h"

class SWidget;

/**
 * The children of a widget, as the layout and paint passes walk them. A container parents every
 * widget it takes to its owner, so GetParentWidget() walks back up the tree.
 */
class FChildren
{
public:
	explicit FChildren(SWidget* InOwner)
		: Owner(InOwner)
	{
	}

	virtual ~FChildren() = default;

	FChildren(const FChildren&) = delete;
	FChildren& operator=(const FChildren&) = delete;

	/** How many children. Called by the prepass, the arrange and paint passes and tree searches. */
	virtual int32 Num() const = 0;
	/** The child at an index (bounds-checked). Called by the same walks as Num. */
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) = 0;
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const = 0;

	/** The widget these children belong to. */
	SWidget& GetOwner() const
	{
		check(Owner != nullptr);
		return *Owner;
	}

	/** Calls a function on each child, without touching the children's reference counts. */
	template <typename FunctorType>
	void ForEachWidget(FunctorType&& Functor)
	{
		for (int32 Index = 0; Index < Num(); ++Index)
		{
			Functor(GetChildRefAt(Index).GetWidget());
		}
	}

protected:
	/**
	 * A child as a plain reference: the container keeps it alive for as long as the walk that asked
	 * for it does not change the children, so visiting costs no reference-count traffic.
	 */
	struct FWidgetRef
	{
		explicit FWidgetRef(SWidget& InWidget)
			: WidgetReference(InWidget)
		{
		}

		SWidget& GetWidget() const { return WidgetReference; }

	private:
		SWidget& WidgetReference;
	};

	/** The child at an index, for walks that only visit. Called by ForEachWidget and the prepass. */
	virtual FWidgetRef GetChildRefAt(int32 Index) = 0;

	friend class SWidget;
	/** Makes the owner the parent of a widget that joined (the null widget keeps no parent). */
	void AssignParent(const TSharedRef<SWidget>& InWidget);
	/** Clears the parent of a widget that left, if the owner is still its parent. */
	void DetachParent(const TSharedRef<SWidget>& InWidget);

	friend class FSlotBase;

private:
	SWidget* Owner;
};

/** No children (leaf widgets). */
class FNoChildren : public FChildren
{
public:
	FNoChildren()
		: FChildren(nullptr)
	{
	}

	explicit FNoChildren(SWidget* InOwner)
		: FChildren(InOwner)
	{
	}

	virtual int32 Num() const override { return 0; }
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) override;
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override;

protected:
	virtual FWidgetRef GetChildRefAt(int32 Index) override;
};

/** Children without slots: just widgets, in order. */
template <typename ChildType>
class TSlotlessChildren : public FChildren
{
public:
	explicit TSlotlessChildren(SWidget* InOwner, bool bInChangesInvalidatePrepass = true)
		: FChildren(InOwner)
	{
	}

	virtual ~TSlotlessChildren() override
	{
		Empty();
	}

	virtual int32 Num() const override { return Children.Num(); }
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) override { return Children[Index]; }
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override { return Children[Index]; }

	/** Appends a child; returns its index. */
	int32 Add(const TSharedRef<ChildType>& Child)
	{
		AssignParent(Child);
		return Children.Add(Child);
	}

	void Insert(const TSharedRef<ChildType>& Child, int32 Index)
	{
		AssignParent(Child);
		Children.Insert(Child, Index);
	}

	void RemoveAt(int32 Index)
	{
		DetachParent(Children[Index]);
		Children.RemoveAt(Index);
	}

	/** Removes a child; returns how many were removed. */
	int32 Remove(const TSharedRef<ChildType>& Child)
	{
		const int32 Index = Find(Child);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}

	void Empty(int32 Slack = 0)
	{
		for (const TSharedRef<ChildType>& Child : Children)
		{
			DetachParent(Child);
		}
		Children.Empty();
	}

	void Reset()
	{
		Empty();
	}

	void Reserve(int32 Count) { Children.Reserve(Count); }

	int32 Find(const TSharedRef<ChildType>& Item) const
	{
		for (int32 Index = 0; Index < Children.Num(); ++Index)
		{
			if (Children[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	bool Contains(const TSharedRef<ChildType>& Item) const { return Find(Item) != INDEX_NONE; }

	void Swap(int32 IndexA, int32 IndexB) { Children.Swap(IndexA, IndexB); }

	template <typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		Children.Sort(Predicate);
	}

	template <typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		Children.StableSort(Predicate);
	}

	TSharedRef<ChildType>& operator[](int32 Index) { return Children[Index]; }
	const TSharedRef<ChildType>& operator[](int32 Index) const { return Children[Index]; }

	auto begin() { return Children.begin(); }
	auto end() { return Children.end(); }
	auto begin() const { return Children.begin(); }
	auto end() const { return Children.end(); }

protected:
	virtual FWidgetRef GetChildRefAt(int32 Index) override { return FWidgetRef(Children[Index].Get()); }

private:
	TArray<TSharedRef<ChildType>> Children;
};

/** Children held in slots; the container owns the slots. */
template <typename SlotType>
class TPanelChildren : public FChildren
{
public:
	explicit TPanelChildren(SWidget* InOwner)
		: FChildren(InOwner)
	{
	}

	virtual ~TPanelChildren() override
	{
		Empty();
	}

	virtual int32 Num() const override { return Slots.Num(); }
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) override { return Slots[Index]->GetWidget(); }
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override { return Slots[Index]->GetWidget(); }

	/** Takes ownership of a slot and appends it; returns its index. */
	int32 Add(SlotType* Slot)
	{
		check(Slot != nullptr);
		Slot->SetOwner(*this);
		return Slots.Add(Slot);
	}

	int32 AddSlot(SlotType* Slot) { return Add(Slot); }

	/** Takes ownership of a slot and inserts it at an index. */
	void Insert(SlotType* Slot, int32 Index)
	{
		check(Slot != nullptr);
		Slot->SetOwner(*this);
		Slots.Insert(Slot, Index);
	}

	/** Destroys the slot at an index. */
	void RemoveAt(int32 Index)
	{
		SlotType* Slot = Slots[Index];
		Slots.RemoveAt(Index);
		DetachParent(Slot->GetWidget());
		delete Slot;
	}

	/** Destroys the slot holding a widget; returns its former index or INDEX_NONE. */
	int32 Remove(const TSharedRef<SWidget>& SlotWidget)
	{
		for (int32 Index = 0; Index < Slots.Num(); ++Index)
		{
			if (Slots[Index]->GetWidget() == SlotWidget)
			{
				RemoveAt(Index);
				return Index;
			}
		}
		return INDEX_NONE;
	}

	/** Destroys every slot. */
	void Empty(int32 Slack = 0)
	{
		TArray<SlotType*> Removed = MoveTemp(Slots);
		Slots.Reset();
		for (SlotType* Slot : Removed)
		{
			DetachParent(Slot->GetWidget());
			delete Slot;
		}
	}

	void Reserve(int32 Count) { Slots.Reserve(Count); }

	/** Moves a slot to another index. */
	void Move(int32 IndexToMove, int32 IndexToDestination)
	{
		SlotType* Slot = Slots[IndexToMove];
		Slots.RemoveAt(IndexToMove);
		Slots.Insert(Slot, IndexToDestination);
	}

	void Swap(int32 IndexA, int32 IndexB) { Slots.Swap(IndexA, IndexB); }

	template <typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		Slots.StableSort([&Predicate](const SlotType* A, const SlotType* B) { return Predicate(*A, *B); });
	}

	SlotType& operator[](int32 Index) { return *Slots[Index]; }
	const SlotType& operator[](int32 Index) const { return *Slots[Index]; }

	bool IsValidIndex(int32 Index) const { return Slots.IsValidIndex(Index); }

protected:
	virtual FWidgetRef GetChildRefAt(int32 Index) override { return FWidgetRef(Slots[Index]->GetWidget().Get()); }

private:
	TArray<SlotType*> Slots;
};

/** A single child with padding and alignment: the content of compound widgets and borders. */
class FSimpleSlot : public FChildren
{
public:
	explicit FSimpleSlot(SWidget* InOwner);
	virtual ~FSimpleSlot() override;

	virtual int32 Num() const override { return 1; }
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) override;
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override;

	/** Sets the content. */
	FSimpleSlot& operator[](const TSharedRef<SWidget>& InChildWidget)
	{
		AttachWidget(InChildWidget);
		return *this;
	}

	/** Sets the content; the owner becomes its parent. */
	void AttachWidget(const TSharedRef<SWidget>& InChildWidget);
	TSharedRef<SWidget> DetachWidget();
	const TSharedRef<SWidget>& GetWidget() const { return Widget; }

	FSimpleSlot& HAlign(EHorizontalAlignment InHAlignment) { HAlignment = InHAlignment; return *this; }
	FSimpleSlot& VAlign(EVerticalAlignment InVAlignment) { VAlignment = InVAlignment; return *this; }
	FSimpleSlot& Padding(const TAttribute<FMargin>& InPadding) { SlotPadding = InPadding; return *this; }
	FSimpleSlot& Padding(float Uniform) { return Padding(TAttribute<FMargin>(FMargin(Uniform))); }
	FSimpleSlot& Padding(float Horizontal, float Vertical) { return Padding(TAttribute<FMargin>(FMargin(Horizontal, Vertical))); }
	FSimpleSlot& Padding(float Left, float Top, float Right, float Bottom) { return Padding(TAttribute<FMargin>(FMargin(Left, Top, Right, Bottom))); }
	FSimpleSlot& Padding(const FMargin& InPadding) { return Padding(TAttribute<FMargin>(InPadding)); }

	void SetHorizontalAlignment(EHorizontalAlignment InHAlignment) { HAlignment = InHAlignment; }
	void SetVerticalAlignment(EVerticalAlignment InVAlignment) { VAlignment = InVAlignment; }
	void SetPadding(const TAttribute<FMargin>& InPadding) { SlotPadding = InPadding; }
	EHorizontalAlignment GetHorizontalAlignment() const { return HAlignment; }
	EVerticalAlignment GetVerticalAlignment() const { return VAlignment; }
	const FMargin& GetPadding() const { return SlotPadding.Get(); }

	EHorizontalAlignment HAlignment = HAlign_Fill;
	EVerticalAlignment VAlignment = VAlign_Fill;
	TAttribute<FMargin> SlotPadding;

protected:
	virtual FWidgetRef GetChildRefAt(int32 Index) override;

private:
	TSharedRef<SWidget> Widget;
};

/** The one child slot of a compound widget. */
typedef FSimpleSlot FCompoundWidgetOneChildSlot;
