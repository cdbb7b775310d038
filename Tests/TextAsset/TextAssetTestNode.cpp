// Copyright 2026 Scrivlet. All Rights Reserved.

#include "TextAssetTestNode.h"

// Gives a test node its fixed defaults; the inherited size is assigned in the body because base
// members cannot be initialised in the list.
UTextAssetTestNode::UTextAssetTestNode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, Tint(0.5f, 0.25f, 1.0f, 1.0f)
	, TitleSize(18)
	, bShowBubble(1)
	, bColorBubble(0)
	, Shape(ETextAssetTestShape::Rounded)
	, Weight(1.5f)
	, HoverCount(0)
{
	NodeWidth = 400;
	NodeHeight = 200;
}
