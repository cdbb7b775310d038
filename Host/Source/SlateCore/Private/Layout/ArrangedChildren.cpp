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
