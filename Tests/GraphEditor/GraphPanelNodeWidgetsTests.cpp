// Copyright 2026 Scrivlet. All Rights Reserved.

#include "GraphEditorTestSupport.h"
#include "EdGraphNode_Comment.h"
#include "SGraphNodeComment.h"
#include "SGraphPin.h"
#include "EdGraphSchema_K2.h"
#include "Rendering/DrawElements.h"
#include "ScopedTransaction.h"

// Which widget the panel makes for which node, and how it follows the graph's changes.
using GraphPanelNodeWidgets = FGraphEditorTest;

TEST_F(GraphPanelNodeWidgets, OrdinaryNodesGetTheDefaultWidgetWithTheirPinsAndCommentsGetTheStockCommentWidget)
{
	UEdGraphNode* Plain = AddPlainNode(FVector2f(10.0f, 10.0f));
	Plain->CreatePin(EGPD_Input, TEXT("exec"), TEXT("In"));
	Plain->CreatePin(EGPD_Input, TEXT("bool"), TEXT("Condition"));
	Plain->CreatePin(EGPD_Output, TEXT("exec"), TEXT("Then"));
	UEdGraphNode_Comment* Comment = NewObject<UEdGraphNode_Comment>(Graph);
	Comment->SetFlags(RF_Transactional);
	Comment->NodeWidth = 300;
	Comment->NodeHeight = 200;
	Graph->AddNode(Comment, false, false);
	Open();

	const TSharedPtr<SGraphNode> PlainWidget = Harness->FindNodeWidget(Plain);
	ASSERT_TRUE(PlainWidget.IsValid());
	EXPECT_EQ(PlainWidget->GetType(), FName(TEXT("SGraphNode")));
	TArray<TSharedRef<SGraphPin>> Pins;
	PlainWidget->GetPins(Pins);
	ASSERT_EQ(Pins.Num(), 3);
	EXPECT_EQ(Pins[0]->GetPinObj()->PinName, FName(TEXT("In")));
	EXPECT_EQ(Pins[2]->GetPinObj()->PinName, FName(TEXT("Then")));
	EXPECT_GT(PlainWidget->GetDesiredSize().X, 0.0);

	const TSharedPtr<SGraphNode> CommentWidget = Harness->FindNodeWidget(Comment);
	ASSERT_TRUE(CommentWidget.IsValid());
	EXPECT_EQ(CommentWidget->GetType(), FName(TEXT("SGraphNodeComment")));
	EXPECT_EQ(FVector2f(CommentWidget->GetDesiredSize()), FVector2f(300.0f, 200.0f));
	EXPECT_EQ(Plain->DEPRECATED_NodeWidget.Pin(), PlainWidget);
}

TEST_F(GraphPanelNodeWidgets, AWireIsASplineFromTheOutputPinToTheLinkedInputPinLeavingAndEnteringLevel)
{
	UEdGraphNode* From = AddPlainNode(FVector2f(0.0f, 0.0f));
	UEdGraphNode* To = AddPlainNode(FVector2f(300.0f, 100.0f));
	UEdGraphPin* Out = From->CreatePin(EGPD_Output, TEXT("exec"), TEXT("Then"));
	UEdGraphPin* In = To->CreatePin(EGPD_Input, TEXT("exec"), TEXT("Execute"));
	Out->MakeLinkTo(In);
	Open(FVector2f(-20.0f, -20.0f), 0.5f);

	const auto ExpectOneWireBetweenTheNodes = [this, From, To]()
	{
		const FSlateRect FromRect = Harness->GetNodeScreenRect(From);
		const FSlateRect ToRect = Harness->GetNodeScreenRect(To);
		int32 Wires = 0;
		for (const FSlateDrawElement& Element : Harness->GetPaintedElements().GetDrawElements())
		{
			if (Element.GetElementType() != FSlateDrawElement::EElementType::ET_Spline)
			{
				continue;
			}
			++Wires;
			// Starts on the right edge of the output node, ends on the left edge of the input node.
			const int32 Last = Element.GetNumPoints() - 1;
			ASSERT_GE(Last, 3);
			EXPECT_NEAR(Element.GetPoint(0).X, FromRect.Right, 1.0f);
			EXPECT_NEAR(Element.GetPoint(Last).X, ToRect.Left, 1.0f);
			EXPECT_GT(Element.GetPoint(Last).Y, ToRect.Top);
			EXPECT_LT(Element.GetPoint(Last).Y, ToRect.Bottom);
			// Level at both pins: the first and last steps climb far less than the wire does overall.
			const float Climb = FMath::Abs(Element.GetPoint(Last).Y - Element.GetPoint(0).Y);
			EXPECT_LT(FMath::Abs(Element.GetPoint(1).Y - Element.GetPoint(0).Y), Climb * 0.1f);
			EXPECT_LT(FMath::Abs(Element.GetPoint(Last).Y - Element.GetPoint(Last - 1).Y), Climb * 0.1f);
		}
		EXPECT_EQ(Wires, 1);
	};
	ExpectOneWireBetweenTheNodes();

	// With the input node panned out of view its pins are not painted, yet the wire follows it.
	Harness->SetView(FVector2f(-1500.0f, -20.0f), 0.5f);
	ASSERT_GT(Harness->GetNodeScreenRect(To).Left, 800.0f);
	ExpectOneWireBetweenTheNodes();

	// Zoomed out to the lowest detail the nodes draw no pins, and the wires still meet them where the
	// pins were.
	Harness->SetView(FVector2f(-20.0f, -20.0f), 0.15f);
	ExpectOneWireBetweenTheNodes();
}

TEST_F(GraphPanelNodeWidgets, AtTheLowestDetailAnOrdinaryNodeKeepsItsSizeAndDrawsOnlyItsBodyAndTitleBand)
{
	UEdGraphNode* Plain = AddPlainNode(FVector2f(0.0f, 0.0f));
	Plain->CreatePin(EGPD_Input, TEXT("exec"), TEXT("In"));
	Plain->CreatePin(EGPD_Output, TEXT("exec"), TEXT("Then"));
	Open(FVector2f(-20.0f, -20.0f), 1.0f);
	const TSharedPtr<SGraphNode> Widget = Harness->FindNodeWidget(Plain);
	ASSERT_TRUE(Widget.IsValid());
	const FVector2f FullDetailSize = FVector2f(Widget->GetDesiredSize());

	const auto CountElementsInNode = [this, Plain](FSlateDrawElement::EElementType Type)
	{
		const FSlateRect Rect = Harness->GetNodeScreenRect(Plain);
		int32 Count = 0;
		for (const FSlateDrawElement& Element : Harness->GetPaintedElements().GetDrawElements())
		{
			const FVector2f Position = Element.GetPosition();
			if (Element.GetElementType() == Type && Position.X >= Rect.Left - 0.5f && Position.X <= Rect.Right && Position.Y >= Rect.Top - 0.5f && Position.Y <= Rect.Bottom)
			{
				++Count;
			}
		}
		return Count;
	};
	EXPECT_GT(CountElementsInNode(FSlateDrawElement::EElementType::ET_Text), 0);

	const struct
	{
		float Zoom;
		bool bLowestDetail;
	} Cases[] = { { 0.2f, true }, { 0.1f, true }, { 0.25f, false }, { 1.0f, false } };
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Zoom);
		Harness->SetView(FVector2f(-20.0f, -20.0f), Case.Zoom);
		EXPECT_EQ(FVector2f(Widget->GetDesiredSize()), FullDetailSize);
		EXPECT_EQ(CountElementsInNode(FSlateDrawElement::EElementType::ET_Text) == 0, Case.bLowestDetail);
		EXPECT_GE(CountElementsInNode(FSlateDrawElement::EElementType::ET_Box), 2);
	}
}

TEST_F(GraphPanelNodeWidgets, TheNewestRegisteredFactoryWinsAndUnregisteringRestoresTheDefault)
{
	UEdGraphNode* Node = AddTestNode(FVector2f(0.0f, 0.0f));
	Open();
	EXPECT_TRUE(TestWidget(Node).IsValid());
	EXPECT_EQ(Harness->FindNodeWidget(Node)->GetType(), FName(TEXT("STestGraphNode")));

	FEdGraphUtilities::UnregisterVisualNodeFactory(Factory);
	Panel().Update();
	EXPECT_EQ(Harness->FindNodeWidget(Node)->GetType(), FName(TEXT("SGraphNode")));
	FEdGraphUtilities::RegisterVisualNodeFactory(Factory);
}

TEST_F(GraphPanelNodeWidgets, AddingAndRemovingNodesAddsAndRemovesWidgets)
{
	Open();
	UEdGraphNode* Node = AddPlainNode(FVector2f(50.0f, 50.0f));
	EXPECT_TRUE(Harness->FindNodeWidget(Node).IsValid());
	EXPECT_EQ(Panel().GetManagedChildren()->Num(), 1);

	Panel().SelectionManager.SelectSingleNode(Node);
	Graph->RemoveNode(Node);
	EXPECT_FALSE(Harness->FindNodeWidget(Node).IsValid());
	EXPECT_EQ(Panel().GetManagedChildren()->Num(), 0);
	EXPECT_FALSE(Panel().SelectionManager.AreAnyNodesSelected());
}

TEST_F(GraphPanelNodeWidgets, UndoAndRedoOfAnAddedNodeRemoveAndRestoreItsWidget)
{
	Open();
	UEdGraphNode* Node = nullptr;
	{
		const FScopedTransaction Transaction(INVTEXT("Add Node"));
		Graph->Modify();
		Node = NewObject<UEdGraphNode>(Graph);
		Node->SetFlags(RF_Transactional);
		Graph->AddNode(Node, true, false);
	}
	ASSERT_TRUE(Harness->FindNodeWidget(Node).IsValid());

	ASSERT_TRUE(GEditor->UndoTransaction());
	Harness->RunFrames(1);
	EXPECT_FALSE(Harness->FindNodeWidget(Node).IsValid());
	EXPECT_EQ(Panel().GetManagedChildren()->Num(), 0);

	ASSERT_TRUE(GEditor->RedoTransaction());
	Harness->RunFrames(1);
	EXPECT_TRUE(Harness->FindNodeWidget(Node).IsValid());
	EXPECT_EQ(Panel().GetManagedChildren()->Num(), 1);
}

TEST_F(GraphPanelNodeWidgets, ANodePlacedWithSelectNewNodeBecomesTheSelectionAndGetsARenameRequest)
{
	UEdGraphNode* Existing = AddTestNode(FVector2f(0.0f, 0.0f));
	Open();
	Panel().SelectionManager.SelectSingleNode(Existing);

	UEdGraphNode* Quiet = NewObject<UEdGraphNode>(Graph);
	Factory->Configs[Quiet] = FTestNodeConfig();
	Graph->AddNode(Quiet, true, false);
	EXPECT_TRUE(Log.RenameRequests.empty());
	EXPECT_TRUE(IsSelected(Existing));

	UEdGraphNode* Placed = NewObject<UEdGraphNode>(Graph);
	Factory->Configs[Placed] = FTestNodeConfig();
	Graph->AddNode(Placed, true, true);
	ASSERT_EQ(Log.RenameRequests.size(), 1u);
	EXPECT_EQ(Log.RenameRequests[0], Placed);
	EXPECT_TRUE(IsSelected(Placed));
	EXPECT_FALSE(IsSelected(Existing));
	EXPECT_EQ(Panel().SelectionManager.GetSelectedNodes().Num(), 1);
}

TEST_F(GraphPanelNodeWidgets, APlacedStockCommentTakesTypedTextAsItsTitleAtOnce)
{
	Open();
	UEdGraphNode_Comment* Comment = NewObject<UEdGraphNode_Comment>(Graph);
	Comment->SetFlags(RF_Transactional);
	Comment->NodeWidth = 300;
	Comment->NodeHeight = 200;
	Comment->NodeComment = TEXT("Comment");
	Graph->AddNode(Comment, true, true);
	Harness->RunFrames(1);
	const TSharedPtr<SGraphNode> Widget = Harness->FindNodeWidget(Comment);
	ASSERT_TRUE(Widget.IsValid());
	EXPECT_TRUE(Widget->IsSelectedExclusively());

	// No click needed: the rename request put the title into editing.
	Harness->PressChord(EKeys::A, true, false, false);
	Harness->TypeText(TEXT("Loop\n"));
	EXPECT_EQ(Comment->NodeComment, TEXT("Loop"));
	EXPECT_EQ(LastUndoTitle(), TEXT("Rename Node"));
}

TEST_F(GraphPanelNodeWidgets, PinsAndWiresTakeTheColourOfTheirTypeAndShowWhetherTheyAreLinked)
{
	Graph->Schema = UEdGraphSchema_K2::StaticClass();
	UEdGraphNode* From = AddPlainNode(FVector2f(0.0f, 0.0f));
	UEdGraphNode* To = AddPlainNode(FVector2f(300.0f, 0.0f));
	UEdGraphPin* ExecOut = From->CreatePin(EGPD_Output, TEXT("exec"), TEXT("Then"));
	UEdGraphPin* BoolOut = From->CreatePin(EGPD_Output, TEXT("bool"), TEXT("Result"));
	From->CreatePin(EGPD_Output, TEXT("string"), TEXT("Unused"));
	ExecOut->MakeLinkTo(To->CreatePin(EGPD_Input, TEXT("exec"), TEXT("Execute")));
	BoolOut->MakeLinkTo(To->CreatePin(EGPD_Input, TEXT("bool"), TEXT("Condition")));
	Open(FVector2f(-20.0f, -20.0f));

	const UEdGraphSchema* Schema = Graph->GetSchema();
	const FLinearColor ExecColor = Schema->GetPinTypeColor(FEdGraphPinType(TEXT("exec")));
	const FLinearColor BoolColor = Schema->GetPinTypeColor(FEdGraphPinType(TEXT("bool")));
	const FLinearColor StringColor = Schema->GetPinTypeColor(FEdGraphPinType(TEXT("string")));
	ASSERT_NE(BoolColor, ExecColor);

	const struct
	{
		const TCHAR* Brush;
		FLinearColor Color;
		int32 Count;
	} Icons[] = {
		{ TEXT("Graph.ExecPin.Connected"), ExecColor, 2 },
		{ TEXT("Graph.Pin.Connected"), BoolColor, 2 },
		{ TEXT("Graph.Pin.Disconnected"), StringColor, 1 },
	};
	const TArray<FSlateDrawElement>& Elements = Harness->GetPaintedElements().GetDrawElements();
	for (const auto& Icon : Icons)
	{
		SCOPED_TRACE(Icon.Brush);
		int32 Count = 0;
		for (const FSlateDrawElement& Element : Elements)
		{
			if (Element.GetBrushName() == FName(Icon.Brush))
			{
				++Count;
				EXPECT_EQ(Element.GetTint(), Icon.Color);
			}
		}
		EXPECT_EQ(Count, Icon.Count);
	}

	int32 ExecWires = 0;
	int32 BoolWires = 0;
	for (const FSlateDrawElement& Element : Elements)
	{
		if (Element.GetElementType() == FSlateDrawElement::EElementType::ET_Spline)
		{
			ExecWires += Element.GetTint() == ExecColor ? 1 : 0;
			BoolWires += Element.GetTint() == BoolColor ? 1 : 0;
		}
	}
	EXPECT_EQ(ExecWires, 1);
	EXPECT_EQ(BoolWires, 1);
}

namespace
{
	/** The strings of every text the last frame painted. */
	TArray<FString> PaintedTexts(FGraphEditorHarness& Harness)
	{
		TArray<FString> Texts;
		for (const FSlateDrawElement& Element : Harness.GetPaintedElements().GetDrawElements())
		{
			if (Element.GetElementType() == FSlateDrawElement::EElementType::ET_Text)
			{
				Texts.Add(Element.GetText());
			}
		}
		return Texts;
	}
}

TEST_F(GraphPanelNodeWidgets, OnlyAnUnlinkedDataInputShowsItsLiteral)
{
	UEdGraphNode* Node = AddPlainNode(FVector2f(0.0f, 0.0f));
	UEdGraphNode* Source = AddPlainNode(FVector2f(400.0f, 0.0f));
	const struct
	{
		EEdGraphPinDirection Direction;
		const TCHAR* Category;
		const TCHAR* Name;
		const TCHAR* Value;
		bool bLinked;
		const TCHAR* Shown;
	} Cases[] = {
		{ EGPD_Input, TEXT("real"), TEXT("Duration"), TEXT("2.000000"), false, TEXT("2.0") },
		{ EGPD_Input, TEXT("string"), TEXT("Message"), TEXT("Shown once unlinked"), true, nullptr },
		{ EGPD_Input, TEXT("exec"), TEXT("Execute"), TEXT("ExecLiteral"), false, nullptr },
		{ EGPD_Output, TEXT("string"), TEXT("Result"), TEXT("OutputLiteral"), false, nullptr },
	};
	UEdGraphPin* LinkedPin = nullptr;
	for (const auto& Case : Cases)
	{
		UEdGraphPin* Pin = Node->CreatePin(Case.Direction, Case.Category, Case.Name);
		Pin->DefaultValue = Case.Value;
		if (Case.bLinked)
		{
			Pin->MakeLinkTo(Source->CreatePin(EGPD_Output, Case.Category, TEXT("Out")));
			LinkedPin = Pin;
		}
	}
	Open(FVector2f(-20.0f, -20.0f));

	const TArray<FString> Texts = PaintedTexts(*Harness);
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_TRUE(Texts.Contains(FString(Case.Name)));
		EXPECT_EQ(Texts.Contains(FString(Case.Shown != nullptr ? Case.Shown : Case.Value)), Case.Shown != nullptr);
	}

	// A data input's literal follows its links: unlinked, it shows.
	LinkedPin->BreakAllPinLinks();
	Harness->RunFrames(1);
	EXPECT_TRUE(PaintedTexts(*Harness).Contains(FString(TEXT("Shown once unlinked"))));
}

TEST_F(GraphPanelNodeWidgets, AMessageTheNodeGetsAfterItsWidgetWasBuiltShowsOnItsErrorStripUntilCleared)
{
	UEdGraphNode* Node = AddPlainNode(FVector2f(0.0f, 0.0f));
	Node->CreatePin(EGPD_Input, TEXT("exec"), TEXT("In"));
	Open(FVector2f(-20.0f, -20.0f));
	const TSharedPtr<SGraphNode> Widget = Harness->FindNodeWidget(Node);
	ASSERT_TRUE(Widget.IsValid());
	const double HeightWithoutMessage = Widget->GetDesiredSize().Y;

	Node->ErrorMsg = TEXT("Unknown function");
	Widget->RefreshErrorInfo();
	Harness->RunFrames(1);
	EXPECT_GT(Widget->GetDesiredSize().Y, HeightWithoutMessage);
	EXPECT_TRUE(PaintedTexts(*Harness).Contains(FString(TEXT("Unknown function"))));

	Node->ErrorMsg.Empty();
	Widget->RefreshErrorInfo();
	Harness->RunFrames(1);
	EXPECT_EQ(Widget->GetDesiredSize().Y, HeightWithoutMessage);
	EXPECT_FALSE(PaintedTexts(*Harness).Contains(FString(TEXT("Unknown function"))));
}

TEST_F(GraphPanelNodeWidgets, EveryPinIsLabelledWithItsOwnSpellingOrItsFriendlyName)
{
	// Pins of one name share their label's text; each still reads as its own name is spelt.
	UEdGraphNode* First = AddPlainNode(FVector2f(0.0f, 0.0f));
	UEdGraphNode* Second = AddPlainNode(FVector2f(0.0f, 200.0f));
	UEdGraphPin* Target = First->CreatePin(EGPD_Input, TEXT("bool"), TEXT("Target"));
	UEdGraphPin* SameName = Second->CreatePin(EGPD_Input, TEXT("bool"), TEXT("Target"));
	UEdGraphPin* OtherCase = Second->CreatePin(EGPD_Input, TEXT("bool"), TEXT("TARGET"));
	UEdGraphPin* Friendly = Second->CreatePin(EGPD_Output, TEXT("bool"), TEXT("Target"));
	Friendly->PinFriendlyName = FText::FromString(TEXT("Is Ready"));
	for (const UEdGraphPin* Pin : { Target, SameName, OtherCase })
	{
		EXPECT_EQ(Pin->GetDisplayName().ToString(), Pin->PinName.ToString());
	}
	EXPECT_EQ(Friendly->GetDisplayName().ToString(), FString(TEXT("Is Ready")));
	Open(FVector2f(-20.0f, -20.0f));
	const TArray<FString> Texts = PaintedTexts(*Harness);
	EXPECT_TRUE(Texts.Contains(FString(TEXT("Is Ready"))));
	EXPECT_TRUE(Texts.Contains(OtherCase->PinName.ToString()));
}
