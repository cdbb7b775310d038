// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/**
 * One piece of what Find in Blueprints may find of a node: a key naming what the value is (its
 * title, its comment, ...) and the value itself. Nodes add them in UEdGraphNode::AddSearchMetaDataInfo.
 *
 * The Engine module fills these for the base node class, so this header holds nothing that needs
 * the Kismet module's library: Engine reaches it by include path alone.
 */
struct FSearchTagDataPair
{
	FSearchTagDataPair(FText InKey, FText InValue)
		: Key(MoveTemp(InKey))
		, Value(MoveTemp(InValue))
	{
	}

	/** What the value is; shown beside it in the results. */
	FText Key;

	/** The text searched. */
	FText Value;
};
