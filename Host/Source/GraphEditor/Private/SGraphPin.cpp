// Copyright 2026 Scrivlet. All Rights Reserved.

#include "SGraphPin.h"
#include "EdGraph/EdGraphPin.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphSchema.h"
#include "SGraphNode.h"
#include "SGraphPanel.h"
#include "ScopedTransaction.h"
#include "Styling/AppStyle.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

void SGraphPin::Construct(const FArguments& InArgs, UEdGraphPin* InPin)
{
	GraphPinObj = InPin;
	const bool bInput = InPin->Direction == EGPD_Input;

	// Shown or hidden by SetShowLabel only, so its visibility is set there rather than asked for.
	TSharedRef<SWidget> Label = SNew(STextBlock)
		.Text(InPin->GetDisplayName())
		.Visibility(GetLabelVisibility())
		.TextStyle(&FAppStyle::Get().GetWidgetStyle<FTextBlockStyle>(TEXT("NormalText")));
	LabelWidget = Label;
	TSharedRef<SWidget> Image = SNew(SImage)
		.Image(this, &SGraphPin::GetPinIcon)
		.ColorAndOpacity(this, &SGraphPin::GetPinColor);

	// Inputs read dot-then-name from the node's left edge, outputs name-then-dot to its right edge.
	TSharedRef<SHorizontalBox> Row = SNew(SHorizontalBox)
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.VAlign(VAlign_Center)
		.Padding(FMargin(4.0f, 2.0f, 4.0f, 2.0f))
		[
			bInput ? Image : Label
		]
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.VAlign(VAlign_Center)
		.Padding(FMargin(4.0f, 2.0f, 4.0f, 2.0f))
		[
			bInput ? Label : Image
		];

	// Only a data input ever shows a literal: an output or an execution pin has no value box at
	// all, as the engine's have none, rather than a collapsed one kept for every such pin.
	static const FName ExecCategory(TEXT("exec"));
	if (bInput && InPin->PinType.PinCategory != ExecCategory)
	{
		Row->AddSlot()
		.AutoWidth()
		.VAlign(VAlign_Center)
		.Padding(FMargin(0.0f, 2.0f, 4.0f, 2.0f))
		[
			SNew(SBorder)
			.Visibility(this, &SGraphPin::GetDefaultValueVisibility)
			.BorderImage(FAppStyle::GetBrush(TEXT("Graph.Node.Body")))
			.BorderBackgroundColor(FLinearColor(0.25f, 0.25f, 0.25f, 1.0f))
			.Padding(FMargin(4.0f, 1.0f))
			[
				SNew(STextBlock)
				.Text(this, &SGraphPin::GetDefaultValueText)
				.TextStyle(&FAppStyle::Get().GetWidgetStyle<FTextBlockStyle>(TEXT("NormalText")))
			]
		];
	}
	ChildSlot
	[
		Row
	];
}

void SGraphPin::SetShowLabel(bool bNewDisplayPinLabel)
{
	bShowLabel = bNewDisplayPinLabel;
	if (LabelWidget.IsValid())
	{
		LabelWidget->SetVisibility(GetLabelVisibility());
	}
}

EVisibility SGraphPin::GetLabelVisibility() const
{
	return bShowLabel ? EVisibility::Visible : EVisibility::Collapsed;
}

EVisibility SGraphPin::GetDefaultValueVisibility() const
{
	static const FName ExecCategory(TEXT("exec"));
	const UEdGraphPin* Pin = GraphPinObj;
	const bool bShown = Pin != nullptr && Pin->Direction == EGPD_Input && !Pin->HasAnyConnections() && !Pin->DefaultValue.IsEmpty()
		&& Pin->PinType.PinCategory != ExecCategory && !Pin->bNotConnectable;
	return bShown ? EVisibility::Visible : EVisibility::Collapsed;
}

FText SGraphPin::GetDefaultValueText() const
{
	if (GraphPinObj == nullptr)
	{
		return FText::GetEmpty();
	}
	if (!ShownDefaultValueText.IsEmpty() && GraphPinObj->DefaultValue.Equals(ShownDefaultValueSource, ESearchCase::CaseSensitive))
	{
		return ShownDefaultValueText;
	}
	// "1.500000" reads "1.5" and "2.000000" reads "2.0", as the engine's number boxes show them.
	FString Shown;
	TArray<FString> Parts;
	GraphPinObj->DefaultValue.ParseIntoArray(Parts, TEXT(","), false);
	for (FString& Part : Parts)
	{
		int32 Dot = INDEX_NONE;
		const bool bNumber = Part.IsNumeric() && Part.FindChar(TEXT('.'), Dot);
		while (bNumber && Part.EndsWith(TEXT("0")) && Part.Len() > Dot + 2)
		{
			Part.LeftChopInline(1);
		}
		Shown += (Shown.IsEmpty() ? TEXT("") : TEXT(", ")) + Part;
	}
	// Pins that take paragraphs (an XML payload, say) show their start; the value itself is kept whole.
	constexpr int32 MaxShownChars = 32;
	if (Shown.Len() > MaxShownChars)
	{
		Shown = Shown.Left(MaxShownChars - 3) + TEXT("...");
	}
	ShownDefaultValueSource = GraphPinObj->DefaultValue;
	ShownDefaultValueText = FText::FromString(Shown);
	return ShownDefaultValueText;
}

FVector2f SGraphPin::GetConnectionPointAbsolute() const
{
	return GetConnectionPointAbsolute(GetPaintSpaceGeometry());
}

FVector2f SGraphPin::GetConnectionPointAbsolute(const FGeometry& Geometry) const
{
	const FVector2f LocalSize = FVector2f(Geometry.GetLocalSize());
	const bool bInput = GraphPinObj != nullptr && GraphPinObj->Direction == EGPD_Input;
	return FVector2f(Geometry.LocalToAbsolute(FVector2f(bInput ? 0.0f : LocalSize.X, LocalSize.Y * 0.5f)));
}

const FSlateBrush* SGraphPin::GetPinIcon() const
{
	static const FName ExecCategory(TEXT("exec"));
	static const FName ExecConnected(TEXT("Graph.ExecPin.Connected"));
	static const FName ExecDisconnected(TEXT("Graph.ExecPin.Disconnected"));
	static const FName Connected(TEXT("Graph.Pin.Connected"));
	static const FName Disconnected(TEXT("Graph.Pin.Disconnected"));
	const bool bExec = GraphPinObj != nullptr && GraphPinObj->PinType.PinCategory == ExecCategory;
	const bool bLinked = GraphPinObj != nullptr && GraphPinObj->HasAnyConnections();
	if (bExec)
	{
		return FAppStyle::GetBrush(bLinked ? ExecConnected : ExecDisconnected);
	}
	return FAppStyle::GetBrush(bLinked ? Connected : Disconnected);
}

FSlateColor SGraphPin::GetPinColor() const
{
	const UEdGraphNode* Node = GraphPinObj != nullptr ? GraphPinObj->GetOwningNode() : nullptr;
	const UEdGraphSchema* Schema = Node != nullptr ? Node->GetSchema() : nullptr;
	return FSlateColor(Schema != nullptr ? Schema->GetPinTypeColor(GraphPinObj->PinType) : FLinearColor::White);
}

TSharedPtr<SGraphPanel> SGraphPin::GetOwnerPanel() const
{
	const UEdGraphNode* Node = GraphPinObj != nullptr ? GraphPinObj->GetOwningNode() : nullptr;
	const TSharedPtr<SGraphNode> NodeWidget = Node != nullptr ? Node->DEPRECATED_NodeWidget.Pin() : nullptr;
	return NodeWidget.IsValid() ? NodeWidget->GetOwnerPanel() : nullptr;
}

FReply SGraphPin::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	const TSharedPtr<SGraphPanel> Panel = GetOwnerPanel();
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || GraphPinObj == nullptr || !Panel.IsValid() || !Panel->IsGraphEditable())
	{
		return FReply::Unhandled();
	}
	if (MouseEvent.IsAltDown())
	{
		const UEdGraphSchema* Schema = GraphPinObj->GetOwningNode()->GetSchema();
		if (Schema != nullptr && GraphPinObj->HasAnyConnections())
		{
			const FScopedTransaction Transaction(NSLOCTEXT("UnrealEd", "GraphEd_BreakPinLinks", "Break Pin Links"));
			Schema->BreakPinLinks(*GraphPinObj, false);
		}
		return FReply::Handled();
	}
	bDraggingWire = true;
	bMovingLinks = MouseEvent.IsControlDown() && GraphPinObj->HasAnyConnections();
	Panel->SetPreviewConnection(StaticCastSharedRef<SGraphPin>(AsShared()), FVector2f(MouseEvent.GetScreenSpacePosition()), nullptr);
	return FReply::Handled().CaptureMouse(AsShared());
}

FReply SGraphPin::OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	const TSharedPtr<SGraphPanel> Panel = GetOwnerPanel();
	if (!bDraggingWire || !Panel.IsValid())
	{
		return FReply::Unhandled();
	}
	const FVector2f Pointer = FVector2f(MouseEvent.GetScreenSpacePosition());
	const TSharedPtr<SGraphPin> Target = Panel->FindPinWidgetAt(Pointer);
	const UEdGraphSchema* Schema = GraphPinObj->GetOwningNode()->GetSchema();
	if (Target.IsValid() && Target.Get() != this && Schema != nullptr)
	{
		// Carried links are judged from the pin at their far end; a plain drag from this pin.
		const UEdGraphPin* From = bMovingLinks ? GraphPinObj->LinkedTo[0] : GraphPinObj;
		const FPinConnectionResponse Response = Schema->CanCreateConnection(From, Target->GetPinObj());
		Panel->SetPreviewConnection(StaticCastSharedRef<SGraphPin>(AsShared()), Pointer, &Response);
	}
	else
	{
		Panel->SetPreviewConnection(StaticCastSharedRef<SGraphPin>(AsShared()), Pointer, nullptr);
	}
	return FReply::Handled();
}

FReply SGraphPin::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (!bDraggingWire || MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton)
	{
		return FReply::Unhandled();
	}
	bDraggingWire = false;
	const TSharedPtr<SGraphPanel> Panel = GetOwnerPanel();
	if (Panel.IsValid())
	{
		Panel->ClearPreviewConnection();
	}
	const TSharedPtr<SGraphPin> Target = Panel.IsValid() ? Panel->FindPinWidgetAt(FVector2f(MouseEvent.GetScreenSpacePosition())) : nullptr;
	const UEdGraphSchema* Schema = GraphPinObj != nullptr ? GraphPinObj->GetOwningNode()->GetSchema() : nullptr;
	UEdGraphPin* TargetPin = Target.IsValid() ? Target->GetPinObj() : nullptr;
	if (Schema == nullptr || TargetPin == nullptr || TargetPin == GraphPinObj)
	{
		return FReply::Handled().ReleaseMouseCapture();
	}
	if (!bMovingLinks)
	{
		// A refused link opens no undo step.
		if (Schema->CanCreateConnection(GraphPinObj, TargetPin).CanSafeConnect())
		{
			const FScopedTransaction Transaction(NSLOCTEXT("UnrealEd", "GraphEd_CreateConnection", "Create Pin Link"));
			Schema->TryCreateConnection(GraphPinObj, TargetPin);
		}
		return FReply::Handled().ReleaseMouseCapture();
	}
	// Carry every link to the target, if the target takes every one of them; otherwise change nothing.
	const TArray<UEdGraphPin*> FarEnds = GraphPinObj->LinkedTo;
	bool bAllAccepted = TargetPin->Direction == GraphPinObj->Direction;
	for (const UEdGraphPin* FarEnd : FarEnds)
	{
		const FPinConnectionResponse Response = Schema->CanCreateConnection(FarEnd, TargetPin);
		bAllAccepted = bAllAccepted && (Response.CanSafeConnect() || FarEnd->LinkedTo.Contains(TargetPin));
	}
	if (bAllAccepted)
	{
		const FScopedTransaction Transaction(NSLOCTEXT("UnrealEd", "GraphEd_MovePinLinks", "Move Pin Links"));
		for (UEdGraphPin* FarEnd : FarEnds)
		{
			GraphPinObj->GetOwningNode()->Modify();
			FarEnd->GetOwningNode()->Modify();
			GraphPinObj->BreakLinkTo(FarEnd);
			Schema->TryCreateConnection(FarEnd, TargetPin);
		}
	}
	return FReply::Handled().ReleaseMouseCapture();
}

void SGraphPin::OnMouseCaptureLost()
{
	if (bDraggingWire)
	{
		bDraggingWire = false;
		if (const TSharedPtr<SGraphPanel> Panel = GetOwnerPanel())
		{
			Panel->ClearPreviewConnection();
		}
	}
}
