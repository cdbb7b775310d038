// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Layout/ArrangedChildren.h"

#include "Widgets/SWidget.h"

#include <memory>
#include <vector>

namespace
{
	/** Arrays handed out to arrangements and taken back, so nested arrangement every frame reuses storage. */
	struct FArrangedArrayPool
	{
		std::vector<std::unique_ptr<FArrangedChildren::FArrangedWidgetArray>> Free;
	};

	FArrangedArrayPool& GetPool()
	{
		static FArrangedArrayPool Pool;
		return Pool;
	}
}

FArrangedChildren::FArrangedChildren(EVisibility InVisibilityFilter, bool bInAllow3DWidgets)
	: VisibilityFilter(InVisibilityFilter)
	, bAllow3DWidgets(bInAllow3DWidgets)
{
	FArrangedArrayPool& Pool = GetPool();
	if (!Pool.Free.empty())
	{
		Array = Pool.Free.back().release();
		Pool.Free.pop_back();
	}
	else
	{
		Array = new FArrangedWidgetArray();
	}
}

FArrangedChildren::~FArrangedChildren()
{
	Array->Reset();
	GetPool().Free.emplace_back(Array);
}

void FArrangedChildren::AddWidget(const FArrangedWidget& InWidgetGeometry)
{
	AddWidget(InWidgetGeometry.Widget->GetVisibility(), InWidgetGeometry);
}

void FArrangedChildren::AddWidget(EVisibility VisibilityOverride, const FArrangedWidget& InWidgetGeometry)
{
	if (Accepts(VisibilityOverride))
	{
		Array->Add(InWidgetGeometry);
	}
}

void FArrangedChildren::Reverse()
{
	const int32 Count = Array->Num();
	for (int32 Index = 0; Index < Count / 2; ++Index)
	{
		Array->Swap(Index, Count - 1 - Index);
	}
}

int32 FArrangedChildren::FindItemIndex(const SWidget& ItemToFind) const
{
	for (int32 Index = 0; Index < Array->Num(); ++Index)
	{
		if (&(*Array)[Index].Widget.Get() == &ItemToFind)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

FString FArrangedWidget::ToString() const
{
	return FString::Printf(TEXT("%s @ %s"), *Widget->ToString(), *Geometry.ToString());
}

const EVisibility EVisibility::Visible(EVisibility::VIS_Visible);
const EVisibility EVisibility::Collapsed(EVisibility::VIS_Collapsed);
const EVisibility EVisibility::Hidden(EVisibility::VIS_Hidden);
const EVisibility EVisibility::HitTestInvisible(EVisibility::VIS_HitTestInvisible);
const EVisibility EVisibility::SelfHitTestInvisible(EVisibility::VIS_SelfHitTestInvisible);
const EVisibility EVisibility::All(EVisibility::VIS_All);

FString EVisibility::ToString() const
{
	if (*this == Visible) { return TEXT("Visible"); }
	if (*this == Collapsed) { return TEXT("Collapsed"); }
	if (*this == Hidden) { return TEXT("Hidden"); }
	if (*this == HitTestInvisible) { return TEXT("HitTestInvisible"); }
	if (*this == SelfHitTestInvisible) { return TEXT("SelfHitTestInvisible"); }
	return TEXT("All");
}
