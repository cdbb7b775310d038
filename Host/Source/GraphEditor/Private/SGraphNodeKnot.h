// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "SGraphNode.h"
#include "SGraphPin.h"

/** A pin of a reroute knot: no icon and no name; wires meet at the knot's centre. */
class SGraphPinKnot : public SGraphPin
{
public:
	SLATE_BEGIN_ARGS(SGraphPinKnot)
		{
		}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, UEdGraphPin* InPin);
};

/**
 * The widget of a node drawn as a control point only (UEdGraphNode::ShouldDrawNodeAsControlPointOnly):
 * a small round dot in the colour of the wire that passes through it, without title or pin names,
 * as the engine draws reroute knots. Its input and output pins sit together at the dot's centre.
 */
class SGraphNodeKnot : public SGraphNode
{
public:
	SLATE_BEGIN_ARGS(SGraphNodeKnot)
		{
		}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, UEdGraphNode* InNode);

	// SGraphNode interface
	virtual void UpdateGraphNode() override;
	virtual void CreatePinWidgets() override;

private:
	/** The colour of the pins' type: the wire's colour. */
	FSlateColor GetKnotColor() const;

	/** Holds the two pin widgets over the dot. */
	TSharedPtr<class SOverlay> PinOverlay;
};
