// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Framework/MultiBox/MultiBoxDefs.h"

/** Where a section or entry goes relative to the others. */
enum class EToolMenuInsertType : uint8
{
	/** After everything already there. */
	Default,
	/** Just before the named item (at the end when it is missing). */
	Before,
	/** Just after the named item (at the end when it is missing). */
	After,
	/** Before everything already there. */
	First,
	/** After everything, including items added later with Default. */
	Last,
};

/** An insert position: a position type and the item it is relative to. */
struct FToolMenuInsert
{
	/** Default position: at the end. */
	FToolMenuInsert()
		: Name(NAME_None)
		, Position(EToolMenuInsertType::Default)
	{
	}

	/** Relative to the item named InName. */
	FToolMenuInsert(FName InName, EToolMenuInsertType InPosition)
		: Name(InName)
		, Position(InPosition)
	{
	}

	/** The item the position is relative to (Before and After only). */
	FName Name;

	/** How to insert. */
	EToolMenuInsertType Position;

	/** Whether the position is Default. */
	bool IsDefault() const
	{
		return Position == EToolMenuInsertType::Default;
	}

	/** Whether the position is relative to a named item. */
	bool IsBeforeOrAfter() const
	{
		return Position == EToolMenuInsertType::Before || Position == EToolMenuInsertType::After;
	}

	bool operator==(const FToolMenuInsert& Other) const
	{
		return Name == Other.Name && Position == Other.Position;
	}

	bool operator!=(const FToolMenuInsert& Other) const
	{
		return !(*this == Other);
	}
};
