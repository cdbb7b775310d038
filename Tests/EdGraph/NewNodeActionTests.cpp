// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EdGraph/EdGraphSchema.h"
#include "EdGraphTestFixture.h"
#include "EdGraphTestNodes.h"

namespace
{
	/** Records what a graph tells its listeners. */
	struct FGraphChangeRecorder
	{
		// The lambda captures this, so a recorder must stay where it was constructed: a copy would
		// leave the handler writing into the first object. Notifications sent before construction
		// are missed, which lets a test choose where recording begins.
		explicit FGraphChangeRecorder(UEdGraph* InGraph)
			: Graph(InGraph)
		{
			Handle = Graph->AddOnGraphChangedHandler(FOnGraphChanged::FDelegate::CreateLambda([this](const FEdGraphEditAction& Action)
			{
				// Kept as a plain integer because one notification can carry several GRAPHACTION
				// flags ORed together.
				Actions.Add(Action.Action);
				// A notification about no node or several nodes stores null, so Nodes[i] still
				// belongs to Actions[i].
				Nodes.Add(Action.Nodes.Num() == 1 ? *Action.Nodes.begin() : nullptr);
			}));
		}

		// Unsubscribing here keeps the graph from calling a lambda whose captured recorder is
		// gone. The graph must therefore outlive the recorder.
		~FGraphChangeRecorder()
		{
			Graph->RemoveOnGraphChangedHandler(Handle);
		}

		// Not owned; used again in the destructor.
		UEdGraph* Graph;
		FDelegateHandle Handle;
		TArray<int32> Actions;
		TArray<const UEdGraphNode*> Nodes;
	};

	// Builds an action around a comment template whose values are easy to recognise, so a test can
	// tell a copied property from a default one. The caller picks the template's outer, which a
	// placed copy must not inherit.
	TSharedPtr<FEdGraphSchemaAction_NewNode> MakeCommentAction(UObject* TemplateOuter)
	{
		TSharedPtr<FEdGraphSchemaAction_NewNode> Action = MakeShared<FEdGraphSchemaAction_NewNode>(FText::GetEmpty(), INVTEXT("Add"), INVTEXT("Adds"), 0);
		UEdGraphNode_Comment* Template = NewObject<UEdGraphNode_Comment>(TemplateOuter);
		Template->FontSize = 42;
		Template->NodeWidth = 321;
		// A valid guid of its own lets a test see that placing generates a new one instead of
		// copying this one.
		Template->NodeGuid = FGuid::NewGuid();
		Action->NodeTemplate = Template;
		return Action;
	}
}

// Empty subclass that gives the suite its own name while Graph, History() and UndoTitles() come
// from the shared fixture.
class NewNodeAction : public FEdGraphTestFixture
{
};

// Placing must duplicate the template into the graph, so one action can be used again and again.
// The test checks the copy first, then that nothing done to it leaked back to the template.
TEST_F(NewNodeAction, PlacesACopyOfTheTemplateAndLeavesTheTemplateAlone)
{
	TSharedPtr<FEdGraphSchemaAction_NewNode> Action = MakeCommentAction(GetTransientPackage());
	UEdGraphNode_Comment* Template = CastChecked<UEdGraphNode_Comment>(Action->NodeTemplate);
	// Saved before placing, since the later checks need the original value both to differ from the
	// copy's guid and to match the template's.
	const FGuid TemplateGuid = Template->NodeGuid;

	UEdGraphNode* Placed = Action->PerformAction(Graph, nullptr, FVector2f(10.0f, 20.0f), true);

	ASSERT_NE(Placed, nullptr);
	EXPECT_NE(Placed, Template);
	EXPECT_EQ(Placed->GetClass(), UEdGraphNode_Comment::StaticClass());
	EXPECT_EQ(Placed->GetOuter(), Graph);
	// Comparing the whole array also catches a node added twice or a template that slipped into
	// the graph.
	EXPECT_EQ(Graph->Nodes, TArray<TObjectPtr<UEdGraphNode>>({ Placed }));
	// Without this flag later edits to the placed node could not be recorded for undo.
	EXPECT_TRUE(Placed->HasAnyFlags(RF_Transactional));
	EXPECT_TRUE(Placed->NodeGuid.IsValid());
	EXPECT_NE(Placed->NodeGuid, TemplateGuid);

	UEdGraphNode_Comment* PlacedComment = CastChecked<UEdGraphNode_Comment>(Placed);
	// Values come from the template, then PostPlacedNewNode gives the stock title.
	EXPECT_EQ(PlacedComment->FontSize, 42);
	EXPECT_EQ(PlacedComment->NodeWidth, 321);
	EXPECT_EQ(PlacedComment->NodeComment, TEXT("Comment"));

	EXPECT_EQ(Template->NodeComment, TEXT(""));
	EXPECT_EQ(Template->NodeGuid, TemplateGuid);
	// The location passed in had X 10, so a zero here means the position was written to the copy
	// alone.
	EXPECT_EQ(Template->NodePosX, 0);
	EXPECT_EQ(Template->GetOuter(), GetTransientPackage());
}

// Negative coordinates are what tell the possible conversions apart: -10.9 becomes -10, where
// flooring or rounding would give -11. On the positive side 7.99 becomes 7, where rounding would
// give 8.
TEST_F(NewNodeAction, PositionIsLocationTruncatedTowardZero)
{
	struct FCase
	{
		FVector2f Location;
		int32 X;
		int32 Y;
	};
	const FCase Cases[] = {
		{ FVector2f(10.9f, 20.1f), 10, 20 },
		{ FVector2f(-10.9f, -0.5f), -10, 0 },
		{ FVector2f(-120.8f, 7.99f), -120, 7 },
		{ FVector2f(15.0f, -31.0f), 15, -31 },
	};
	// One action serves all the cases, so this also relies on repeated placing from an unchanged
	// template.
	TSharedPtr<FEdGraphSchemaAction_NewNode> Action = MakeCommentAction(GetTransientPackage());
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(FStringToUtf8(FString::Printf(TEXT("(%f, %f)"), Case.Location.X, Case.Location.Y)));
		const UEdGraphNode* Placed = Action->PerformAction(Graph, nullptr, Case.Location, false);
		ASSERT_NE(Placed, nullptr);
		EXPECT_EQ(Placed->NodePosX, Case.X);
		EXPECT_EQ(Placed->NodePosY, Case.Y);
	}
	// The double form lands on the same point.
	const UEdGraphNode* FromDouble = Action->PerformAction(Graph, nullptr, FVector2D(-3.7, 8.2), false);
	// -3.7 becomes -3, not the -4 that flooring would give.
	EXPECT_EQ(FromDouble->NodePosX, -3);
	EXPECT_EQ(FromDouble->NodePosY, 8);
}

// The request to select travels as an extra flag on the add notification, not as a second
// notification. Listeners must test the bits instead of comparing with GRAPHACTION_AddNode.
TEST_F(NewNodeAction, ListenersHearTheAddWithTheSelectFlag)
{
	TSharedPtr<FEdGraphSchemaAction_NewNode> Action = MakeCommentAction(GetTransientPackage());
	for (const bool bSelect : { true, false })
	{
		SCOPED_TRACE(bSelect ? "select" : "no select");
		// Created anew in each pass, so the arrays start empty and the previous pass's handler is
		// already removed.
		FGraphChangeRecorder Recorder(Graph);
		const UEdGraphNode* Placed = Action->PerformAction(Graph, nullptr, FVector2f(1.0f, 2.0f), bSelect);
		const int32 Expected = bSelect ? (GRAPHACTION_AddNode | GRAPHACTION_SelectNode) : GRAPHACTION_AddNode;
		// A one-element array also proves that placing sends exactly one notification.
		EXPECT_EQ(Recorder.Actions, TArray<int32>({ Expected }));
		EXPECT_EQ(Recorder.Nodes, TArray<const UEdGraphNode*>({ Placed }));
	}
}

// Follows one placed node through undo, garbage collection and redo, and expects the same object
// back with its guid and values, not a lookalike built again from the template.
TEST_F(NewNodeAction, IsOneAddNodeStepThatUndoRemovesAndRedoRestoresExactly)
{
	TSharedPtr<FEdGraphSchemaAction_NewNode> Action = MakeCommentAction(GetTransientPackage());
	UEdGraphNode_Comment* Placed = CastChecked<UEdGraphNode_Comment>(Action->PerformAction(Graph, nullptr, FVector2f(-55.5f, 66.6f), true));
	const FGuid PlacedGuid = Placed->NodeGuid;
	ASSERT_EQ(UndoTitles(), TArray<FString>({ TEXT("Add Node") }));

	// Subscribed after placing, so the add notification is not among the recorded actions.
	FGraphChangeRecorder Recorder(Graph);
	ASSERT_TRUE(GEditor->UndoTransaction());
	EXPECT_EQ(Graph->Nodes.Num(), 0);
	// Panels rebuild from a general change notification after undo.
	EXPECT_TRUE(Recorder.Actions.Contains(GRAPHACTION_Default));

	// Only the undo history holds the node now; it must survive a collection for redo.
	CollectGarbage();
	// Placed is a raw pointer that keeps nothing alive. Reading through it below is valid because
	// the history held the object during the collection.
	ASSERT_TRUE(GEditor->RedoTransaction());
	ASSERT_EQ(Graph->Nodes.Num(), 1);
	EXPECT_EQ(Graph->Nodes[0], Placed);
	// The location (-55.5, 66.6) was truncated to (-55, 66) when placed, and redo must bring back
	// those integers.
	EXPECT_EQ(Placed->NodePosX, -55);
	EXPECT_EQ(Placed->NodePosY, 66);
	EXPECT_EQ(Placed->NodeGuid, PlacedGuid);
	EXPECT_EQ(Placed->FontSize, 42);
	EXPECT_EQ(Placed->NodeComment, TEXT("Comment"));
}

// A missing template and a missing graph both give null. Neither may leave a node or an undo step
// behind, or the user would find an undo entry that changes nothing.
TEST_F(NewNodeAction, WithoutTemplateOrGraphDoesNothing)
{
	// NodeTemplate is left unset on this action.
	FEdGraphSchemaAction_NewNode Empty(FText::GetEmpty(), INVTEXT("Empty"), FText::GetEmpty(), 0);
	EXPECT_EQ(Empty.PerformAction(Graph, nullptr, FVector2f(0.0f, 0.0f), true), nullptr);
	TSharedPtr<FEdGraphSchemaAction_NewNode> Action = MakeCommentAction(GetTransientPackage());
	EXPECT_EQ(Action->PerformAction(nullptr, nullptr, FVector2f(0.0f, 0.0f), true), nullptr);
	EXPECT_EQ(Graph->Nodes.Num(), 0);
	EXPECT_EQ(History().GetQueueLength(), 0);
}

// Placing alone records a step titled "Add Node". Inside a caller's transaction it must add to
// that step, so a single undo reverts the whole operation under the caller's title.
TEST_F(NewNodeAction, InsideAnOpenTransactionJoinsIt)
{
	TSharedPtr<FEdGraphSchemaAction_NewNode> Action = MakeCommentAction(GetTransientPackage());
	{
		FScopedTransaction Outer(INVTEXT("Spawn Comment"));
		Action->PerformAction(Graph, nullptr, FVector2f(0.0f, 0.0f), true);
	}
	EXPECT_EQ(UndoTitles(), TArray<FString>({ TEXT("Spawn Comment") }));
}

// Fixes the order a node class can depend on: the copy is in the graph at its final position when
// PostPlacedNewNode runs, and its pins are made afterwards. An override must not expect pins at
// that point.
TEST_F(NewNodeAction, PlacedCopyIsToldAfterItJoinedTheGraphThenMakesItsPins)
{
	TSharedPtr<FEdGraphSchemaAction_NewNode> Action = MakeShared<FEdGraphSchemaAction_NewNode>(FText::GetEmpty(), INVTEXT("Add"), FText::GetEmpty(), 0);
	URecordingTestNode* Template = NewObject<URecordingTestNode>(GetTransientPackage());
	Template->Label = TEXT("from template");
	Action->NodeTemplate = Template;
	// The log is static and shared by all nodes of this class, so earlier entries have to go
	// before the call under test.
	URecordingTestNode::Log.Empty();

	URecordingTestNode* Placed = CastChecked<URecordingTestNode>(Action->PerformAction(Graph, nullptr, FVector2f(12.7f, -7.2f), true));

	// Comparing the whole log checks order as well as content. The 12,-7 is the location (12.7,
	// -7.2) after truncation.
	EXPECT_EQ(URecordingTestNode::Log, TArray<FString>({ TEXT("PostPlacedNewNode in graph at 12,-7 open"), TEXT("AllocateDefaultPins") }));
	EXPECT_EQ(Placed->Label, TEXT("from template"));
	EXPECT_EQ(Placed->Pins.Num(), 2);
	// Pins belong to the placed copy; making them on the template would pass them on to later
	// copies.
	EXPECT_EQ(Template->Pins.Num(), 0);
	EXPECT_EQ(Template->NodePosX, 0);
}
