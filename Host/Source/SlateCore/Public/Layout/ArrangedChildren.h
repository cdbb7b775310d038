// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Layout/ArrangedWidget.h"
#include "Layout/Visibility.h"

/**
 * The children a panel arranged, in arrangement order: later ones are on top. Only children whose
 * visibility passes the filter are kept. The storage comes from a pool, so arranging every frame
 * allocates nothing once the pool has warmed up.
 */
class FArrangedChildren
{
public:
	typedef TArray<FArrangedWidget> FArrangedWidgetArray;

	explicit FArrangedChildren(EVisibility InVisibilityFilter, bool bInAllow3DWidgets = false);
	~FArrangedChildren();

	FArrangedChildren(const FArrangedChildren&) = delete;
	FArrangedChildren& operator=(const FArrangedChildren&) = delete;

	/** Adds a child if its own visibility passes the filter. Called by panels from OnArrangeChildren. */
	void AddWidget(const FArrangedWidget& InWidgetGeometry);
	/** Adds a child if the given visibility passes the filter. */
	void AddWidget(EVisibility VisibilityOverride, const FArrangedWidget& InWidgetGeometry);

	/** True when a widget of this visibility is kept. */
	bool Accepts(EVisibility InVisibility) const
	{
		return (InVisibility.Value & VisibilityFilter.Value) != 0;
	}

	EVisibility GetFilter() const { return VisibilityFilter; }
	bool Allows3DWidgets() const { return bAllow3DWidgets; }

	int32 Num() const { return Array->Num(); }
	bool IsValidIndex(int32 Index) const { return Array->IsValidIndex(Index); }
	FArrangedWidget& operator[](int32 Index) { return (*Array)[Index]; }
	const FArrangedWidget& operator[](int32 Index) const { return (*Array)[Index]; }
	FArrangedWidget& Last() { return Array->Last(); }
	const FArrangedWidget& Last() const { return Array->Last(); }
	void Empty() { Array->Reset(); }
	void Remove(int32 Index, int32 Count = 1) { Array->RemoveAt(Index, Count); }
	void Reverse();

	/** The index of a widget, or INDEX_NONE. */
	int32 FindItemIndex(const SWidget& ItemToFind) const;

	FArrangedWidgetArray& GetInternalArray() { return *Array; }
	const FArrangedWidgetArray& GetInternalArray() const { return *Array; }

	auto begin() { return Array->begin(); }
	auto end() { return Array->end(); }
	auto begin() const { return Array->begin(); }
	auto end() const { return Array->end(); }

private:
	FArrangedWidgetArray* Array;
	EVisibility VisibilityFilter;
	bool bAllow3DWidgets;
};
