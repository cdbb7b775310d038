// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Types/ISlateMetaData.h"

/** Metadata by which editor tools (tutorials, highlighting) find a widget: a tag, a readable name and a tab to open. */
class FTutorialMetaData : public FTagMetaData
{
public:
	SLATE_METADATA_TYPE(FTutorialMetaData, FTagMetaData)

	FTutorialMetaData(FName InTag)
		: FTagMetaData(InTag)
	{
	}

	FTutorialMetaData(FName InTag, FString InTabType, FString InFriendlyName)
		: FTagMetaData(InTag)
		, FriendlyName(MoveTemp(InFriendlyName))
		, TabTypeToOpen(MoveTemp(InTabType))
	{
	}

	/** Readable description of the widget. */
	FString FriendlyName;

	/** The tab that holds the widget. */
	FString TabTypeToOpen;
};

/** Metadata of a graph node's widget: which node (GUID) in which asset (outer name). */
class FGraphNodeMetaData : public FTutorialMetaData
{
public:
	SLATE_METADATA_TYPE(FGraphNodeMetaData, FTutorialMetaData)

	FGraphNodeMetaData(FName InTag)
		: FTutorialMetaData(InTag)
	{
	}

	FGraphNodeMetaData(FName InTag, FString InFriendlyName, FString InOuterName, FString InTabType)
		: FTutorialMetaData(InTag, MoveTemp(InTabType), MoveTemp(InFriendlyName))
		, OuterName(MoveTemp(InOuterName))
	{
	}

	/** The node's GUID. */
	FGuid GUID;

	/** Full name of the node's outermost object. */
	FString OuterName;
};
