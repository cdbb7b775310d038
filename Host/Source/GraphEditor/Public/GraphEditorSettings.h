// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "EdGraphNode_Comment.h"
#include "GraphEditorSettings.generated.h"

/**
 * The user's graph editor preferences. The host keeps them in memory only (no config file): the
 * class default object holds the values, and new comment boxes read them when they are placed.
 */
UCLASS(MinimalAPI)
class UGraphEditorSettings : public UObject
{
	GENERATED_BODY()

public:
	UGraphEditorSettings(const FObjectInitializer& ObjectInitializer);

	/** The default color is used only for newly created comment nodes. */
	UPROPERTY(EditAnywhere, Category = GeneralStyle)
	FLinearColor DefaultCommentNodeTitleColor;

	/** Whether new comment nodes move the nodes they enclose. */
	UPROPERTY(EditAnywhere, Category = GeneralStyle)
	TEnumAsByte<ECommentBoxMode::Type> DefaultCommentNodeMoveMode;

	/** Whether new comment nodes show their title in a bubble when the graph is zoomed out. */
	UPROPERTY(EditAnywhere, Category = GeneralStyle)
	bool bShowCommentBubbleWhenZoomedOut;
};
