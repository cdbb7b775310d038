// Copyright 2026 Scrivlet. All Rights Reserved.

#include "GraphEditorSettings.h"

UGraphEditorSettings::UGraphEditorSettings(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, DefaultCommentNodeTitleColor(FLinearColor::White)
	, DefaultCommentNodeMoveMode(ECommentBoxMode::GroupMovement)
	, bShowCommentBubbleWhenZoomedOut(true)
{
}
