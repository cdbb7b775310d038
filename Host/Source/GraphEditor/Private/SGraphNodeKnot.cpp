// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SGraphNodeKnot.h"

#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphPin.h"
#include "Styling/AppStyle.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SOverlay.h"

namespace UE::GraphNodeKnot::Private
{
	/** The knot's size in graph units: the dot and a little room to grab it. */
	constexpr float KnotSize = 16.0f;
}

void SGraphPinKnot::Construct(const FArguments& InArgs, UEdGraphPin* InPin)
{
	GraphPinObj = InPin;
	ChildSlot
	[
		SNew(SBox)
		.WidthOverride(0.0f)
		.HeightOverride(0.0f)
	];
}

void SGraphNodeKnot::Construct(const FArguments& InArgs, UEdGraphNode* InNode)
{
	GraphNode = InNode;
	UpdateGraphNode();
}

void SGraphNodeKnot::UpdateGraphNode()
{
	InputPins.Empty();
	OutputPins.Empty();
	LeftNodeBox.Reset();
	RightNodeBox.Reset();
	InlineEditableText.Reset();
	RemoveSlot(ENodeZone::TopCenter);
	SetupErrorReporting();

	const float Size = UE::GraphNodeKnot::Private::KnotSize;
	GetOrAddSlot(ENodeZone::Center)
		.HAlign(HAlign_Fill)
		.VAlign(VAlign_Fill)
	[
		SNew(SBox)
		.WidthOverride(Size)
		.HeightOverride(Size)
		[
			SAssignNew(PinOverlay, SOverlay)
			+ SOverlay::Slot()
			.HAlign(HAlign_Center)
			.VAlign(VAlign_Center)
			[
				SNew(SImage)
				.Image(FAppStyle::GetBrush(TEXT("Graph.RerouteNode.Knot")))
				.ColorAndOpacity(this, &SGraphNodeKnot::GetKnotColor)
			]
		]
	];
	CreatePinWidgets();
}

void SGraphNodeKnot::CreatePinWidgets()
{
	int32 InputIndex = INDEX_NONE;
	int32 OutputIndex = INDEX_NONE;
	if (GraphNode == nullptr || !PinOverlay.IsValid() || !GraphNode->ShouldDrawNodeAsControlPointOnly(InputIndex, OutputIndex))
	{
		return;
	}
	const int32 Indices[] = { InputIndex, OutputIndex };
	for (const int32 Index : Indices)
	{
		UEdGraphPin* Pin = GraphNode->Pins.IsValidIndex(Index) ? GraphNode->Pins[Index] : nullptr;
		if (Pin == nullptr)
		{
			continue;
		}
		const TSharedRef<SGraphPin> PinWidget = SNew(SGraphPinKnot, Pin);
		(Pin->Direction == EGPD_Input ? InputPins : OutputPins).Add(PinWidget);
		PinOverlay->AddSlot()
		.HAlign(HAlign_Center)
		.VAlign(VAlign_Center)
		[
			PinWidget
		];
	}
}

FSlateColor SGraphNodeKnot::GetKnotColor() const
{
	// The knot passes one wire on; its input's type is the wire's.
	return InputPins.Num() > 0 ? InputPins[0]->GetPinColor() : FSlateColor(FLinearColor::White);
}
