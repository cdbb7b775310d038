// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Layout/BasicLayoutWidgetSlot.h"
#include "Layout/Children.h"
#include "Types/SlateEnums.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

/**
 * Children in a row (SHorizontalBox) or a column (SVerticalBox). Along the box's direction an auto
 * slot gets its child's desired size plus padding; the space left over is shared among fill slots
 * by weight. Across the direction each child is aligned in the full extent by its slot.
 */
class SBoxPanel : public SPanel
{
public:
	/**
	 * A slot of a box: size rule, optional maximum, padding and alignment. The box keeps its children
	 * in these, whichever box it is; each box's own slot type adds the declarative setters (TSlot).
	 */
	class FSlot : public TBasicLayoutWidgetSlot<FSlot>
	{
	public:
		FSlot()
			: SizeRule(ESizeRule::SizeRule_Stretch)
			, SizeValue(1.0f)
			, MaxSize(0.0f)
		{
		}

		ESizeRule::Type GetSizeRule() const { return SizeRule; }
		float GetSizeValue() const { return SizeValue.Get(); }
		float GetMaxSize() const { return MaxSize.Get(); }
		void SetSizeToAuto() { SizeRule = ESizeRule::SizeRule_Auto; }
		void SetSizeParam(ESizeRule::Type InRule, const TAttribute<float>& InValue)
		{
			SizeRule = InRule;
			SizeValue = InValue;
		}
		void SetMaxSize(const TAttribute<float>& InMaxSize) { MaxSize = InMaxSize; }

		ESizeRule::Type SizeRule;
		TAttribute<float> SizeValue;
		TAttribute<float> MaxSize;
	};

	/**
	 * A box's slot type (`SHorizontalBox::FSlot : SBoxPanel::TSlot<FSlot>`): the declarative setters,
	 * each returning SlotType so that a chain may go on with the box's own (AutoWidth, FillHeight).
	 */
	template <typename SlotType>
	class TSlot : public FSlot
	{
	public:
		SlotType& HAlign(EHorizontalAlignment InHAlignment) { HAlignment = InHAlignment; return Self(); }
		SlotType& VAlign(EVerticalAlignment InVAlignment) { VAlignment = InVAlignment; return Self(); }
		SlotType& Padding(const TAttribute<FMargin>& InPadding) { SlotPadding = InPadding; return Self(); }
		SlotType& Padding(float Uniform) { return Padding(TAttribute<FMargin>(FMargin(Uniform))); }
		SlotType& Padding(float Horizontal, float Vertical) { return Padding(TAttribute<FMargin>(FMargin(Horizontal, Vertical))); }
		SlotType& Padding(float Left, float Top, float Right, float Bottom) { return Padding(TAttribute<FMargin>(FMargin(Left, Top, Right, Bottom))); }
		SlotType& Padding(const FMargin& InPadding) { return Padding(TAttribute<FMargin>(InPadding)); }
		SlotType& operator[](const TSharedRef<SWidget>& InWidget) { AttachWidget(InWidget); return Self(); }
		SlotType& Expose(SlotType*& OutVarToInit) { OutVarToInit = &Self(); return Self(); }

	private:
		SlotType& Self() { return static_cast<SlotType&>(*this); }
	};

	virtual FChildren* GetChildren() override { return &Children; }

	/** Destroys every slot. */
	void ClearChildren() { Children.Empty(); }
	/** Removes the slot that holds a widget; returns its index or INDEX_NONE. */
	int32 RemoveSlot(const TSharedRef<SWidget>& SlotWidget) { return Children.Remove(SlotWidget); }
	int32 NumSlots() const { return Children.Num(); }

protected:
	explicit SBoxPanel(EOrientation InOrientation);

	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

	/** Takes ownership of a new slot and puts it at an index (INDEX_NONE or past the end: last). */
	void InsertNewSlot(FSlot* NewSlot, int32 Index);

	TPanelChildren<FSlot> Children;
	EOrientation Orientation;
};

/** Children in a row, left to right. */
class SHorizontalBox : public SBoxPanel
{
public:
	/** A horizontal box's slot: `+ SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center)[ ... ]`. */
	class FSlot : public SBoxPanel::TSlot<FSlot>
	{
	public:
		FSlot& AutoWidth() { SetSizeToAuto(); return *this; }
		FSlot& FillWidth(const TAttribute<float>& StretchCoefficient) { SetSizeParam(ESizeRule::SizeRule_Stretch, StretchCoefficient); return *this; }
		FSlot& MaxWidth(const TAttribute<float>& InMaxWidth) { SetMaxSize(InMaxWidth); return *this; }
	};

	SLATE_BEGIN_ARGS(SHorizontalBox)
	{
	}
		SLATE_SLOT_ARGUMENT(FSlot, Slots)
	SLATE_END_ARGS()

	SHorizontalBox();

	/** A new slot for the arguments (`+ Slot()`); the box takes ownership in Construct. */
	static FSlot& Slot() { return *new FSlot(); }

	/** Appends a slot and returns it for setting up. */
	FSlot& AddSlot();
	/** Inserts a slot at an index (INDEX_NONE: append). */
	FSlot& InsertSlot(int32 Index = INDEX_NONE);
	FSlot& GetSlot(int32 SlotIndex);

	void Construct(const FArguments& InArgs);
};

/** Children in a column, top to bottom. */
class SVerticalBox : public SBoxPanel
{
public:
	/** A vertical box's slot: `+ SVerticalBox::Slot().AutoHeight().Padding(2.0f)[ ... ]`. */
	class FSlot : public SBoxPanel::TSlot<FSlot>
	{
	public:
		FSlot& AutoHeight() { SetSizeToAuto(); return *this; }
		FSlot& FillHeight(const TAttribute<float>& StretchCoefficient) { SetSizeParam(ESizeRule::SizeRule_Stretch, StretchCoefficient); return *this; }
		FSlot& MaxHeight(const TAttribute<float>& InMaxHeight) { SetMaxSize(InMaxHeight); return *this; }
	};

	SLATE_BEGIN_ARGS(SVerticalBox)
	{
	}
		SLATE_SLOT_ARGUMENT(FSlot, Slots)
	SLATE_END_ARGS()

	SVerticalBox();

	/** A new slot for the arguments (`+ Slot()`); the box takes ownership in Construct. */
	static FSlot& Slot() { return *new FSlot(); }

	FSlot& AddSlot();
	FSlot& InsertSlot(int32 Index = INDEX_NONE);
	FSlot& GetSlot(int32 SlotIndex);

	void Construct(const FArguments& InArgs);
};
