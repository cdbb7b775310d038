// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "ToolMenuMisc.h"

namespace UE::ToolMenus::Private
{
	/**
	 * Where an item with the given insert position goes among Items (which have Name and
	 * InsertPosition): Default before the items placed Last, First after the leading First items,
	 * Before/After next to the named item, or as Default when that item is not there.
	 */
	template<typename ItemType>
	int32 FindInsertIndex(const TArray<ItemType>& Items, const FToolMenuInsert& Position)
	{
		if (Position.IsBeforeOrAfter())
		{
			for (int32 Index = 0; Index < Items.Num(); ++Index)
			{
				if (Items[Index].Name == Position.Name)
				{
					return Position.Position == EToolMenuInsertType::Before ? Index : Index + 1;
				}
			}
		}
		if (Position.Position == EToolMenuInsertType::First)
		{
			int32 Index = 0;
			while (Index < Items.Num() && Items[Index].InsertPosition.Position == EToolMenuInsertType::First)
			{
				++Index;
			}
			return Index;
		}
		if (Position.Position == EToolMenuInsertType::Last)
		{
			return Items.Num();
		}
		int32 Index = Items.Num();
		while (Index > 0 && Items[Index - 1].InsertPosition.Position == EToolMenuInsertType::Last)
		{
			--Index;
		}
		return Index;
	}
}
