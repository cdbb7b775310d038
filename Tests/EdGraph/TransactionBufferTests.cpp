// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EdGraphTestFixture.h"
#include "EdGraphTestNodes.h"
#include "ScopedTransaction.h"

namespace
{
	/** Values no constructor or default would produce, so a restore from the wrong state shows. */
	void ScrambleComment(UEdGraphNode_Comment& Comment, int32 Seed)
	{
		// Seeds differ in every field except parts of the colour. Seed 2, for example, gives
		// position (34, -6), "Title 2", font size 12, no bubble colour and GroupMovement.
		Comment.NodePosX = 17 * Seed;
		Comment.NodePosY = -3 * Seed;
		Comment.NodeComment = FString::Printf(TEXT("Title %d"), Seed);
		// Values such as 1/3 have no exact binary or short decimal form, so a restore that went
		// through rounded text would change their bits.
		Comment.CommentColor = FLinearColor(0.1f * Seed, 0.123456789f, 1.0f / 3.0f, 0.5f);
		Comment.FontSize = 10 + Seed;
		// Odd and even seeds flip the flag and the move mode, so seeds 1 and 3 agree here and seed
		// 2 stands apart.
		Comment.bColorCommentBubble = (Seed % 2) != 0;
		Comment.MoveMode = (Seed % 2) != 0 ? ECommentBoxMode::NoGroupMovement : ECommentBoxMode::GroupMovement;
	}

	// Compares the fields that ScrambleComment writes, plus one bubble flag it leaves alone.
	// Identity such as the guid is left out because the two arguments are separate objects.
	void ExpectSameComment(const UEdGraphNode_Comment& Actual, const UEdGraphNode_Comment& Expected)
	{
		EXPECT_EQ(Actual.NodePosX, Expected.NodePosX);
		EXPECT_EQ(Actual.NodePosY, Expected.NodePosY);
		EXPECT_EQ(Actual.NodeComment, Expected.NodeComment);
		// Exact float equality on purpose: undo must restore bits, not a text round trip.
		EXPECT_EQ(Actual.CommentColor.R, Expected.CommentColor.R);
		EXPECT_EQ(Actual.CommentColor.G, Expected.CommentColor.G);
		EXPECT_EQ(Actual.CommentColor.B, Expected.CommentColor.B);
		EXPECT_EQ(Actual.CommentColor.A, Expected.CommentColor.A);
		EXPECT_EQ(Actual.FontSize, Expected.FontSize);
		EXPECT_EQ(Actual.bColorCommentBubble, Expected.bColorCommentBubble);
		EXPECT_EQ(Actual.bCommentBubbleVisible_InDetailsPanel, Expected.bCommentBubbleVisible_InDetailsPanel);
		EXPECT_EQ(Actual.MoveMode, Expected.MoveMode);
	}
}

class TransactionBuffer : public FEdGraphTestFixture
{
};

// Walks a comment through seeds 1, 2 and 3 with a Modify before each change inside the step. Undo
// must return to seed 1 and redo must go to seed 3; seed 2 is a passing state that should never
// reappear.
TEST_F(TransactionBuffer, UndoRestoresStateBeforeFirstModifyAndRedoRestoresFinalState)
{
	UEdGraphNode_Comment* Comment = AddComment();
	// Before and After are reference copies scrambled with the same seeds. They are never
	// recorded, so undo and redo cannot alter what the comment is compared with.
	UEdGraphNode_Comment* Before = NewObject<UEdGraphNode_Comment>(GetTransientPackage());
	UEdGraphNode_Comment* After = NewObject<UEdGraphNode_Comment>(GetTransientPackage());
	ScrambleComment(*Comment, 1);
	ScrambleComment(*Before, 1);
	ScrambleComment(*After, 3);
	{
		FScopedTransaction Transaction(INVTEXT("Edit Comment"));
		// Modify records the state as it is now, so it has to come before the edit; called
		// afterwards, it would record the new values as the old ones.
		Comment->Modify();
		ScrambleComment(*Comment, 2);
		// A second Modify in the same step must not overwrite the recorded "before" state.
		Comment->Modify();
		ScrambleComment(*Comment, 3);
		// Changed after the last Modify, so redo can bring it back only if the final state is
		// captured later than that call. After gets the same change to stay a valid reference.
		Comment->bCommentBubbleVisible_InDetailsPanel = 0;
		After->bCommentBubbleVisible_InDetailsPanel = 0;
	}
	ASSERT_EQ(UndoTitles(), TArray<FString>({ TEXT("Edit Comment") }));

	ASSERT_TRUE(GEditor->UndoTransaction());
	ExpectSameComment(*Comment, *Before);
	// The neighbouring bit of the bitfield pair was not in the change and must survive the restore.
	EXPECT_EQ(Comment->bCommentBubbleVisible_InDetailsPanel, 1u);

	ASSERT_TRUE(GEditor->RedoTransaction());
	ExpectSameComment(*Comment, *After);

	// A second undo shows that redo did not overwrite the recorded earlier state.
	ASSERT_TRUE(GEditor->UndoTransaction());
	ExpectSameComment(*Comment, *Before);
}

// An operation that turns out to do nothing must not cost the user their redo. One step is made
// and undone first, so there is a redo entry to lose.
TEST_F(TransactionBuffer, StepThatRecordsNothingLeavesNoUndoEntryAndKeepsRedo)
{
	UEdGraphNode_Comment* Comment = AddComment();
	{
		FScopedTransaction Transaction(INVTEXT("Earlier"));
		Comment->Modify();
		Comment->FontSize = 40;
	}
	ASSERT_TRUE(GEditor->UndoTransaction());

	struct FCase
	{
		const TCHAR* Label;
		// Runs inside an outer transaction that is open and would record if the body called Modify
		// on a transactional object.
		TFunction<void()> Body;
	};
	// Opening a scope is not enough to create a step, and neither is assigning a field: without a
	// record from Modify there is nothing to keep. The last case nests a scope that was told not
	// to transact.
	const FCase Cases[] = {
		{ TEXT("no Modify"), [Comment]() { Comment->FontSize = Comment->FontSize; } },
		{ TEXT("change without Modify on an object outside the graph"), []() { NewObject<UEdGraphNode_Comment>(GetTransientPackage())->FontSize = 3; } },
		{ TEXT("scope told not to transact"), [Comment]() { FScopedTransaction Inner(INVTEXT("Off"), false); EXPECT_FALSE(Inner.IsOutstanding()); } },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		{
			FScopedTransaction Transaction(INVTEXT("Nothing"));
			Case.Body();
		}
		// The queue length counts undone steps too, so 1 in the queue with 1 undone means
		// "Earlier" is still waiting for redo.
		EXPECT_EQ(History().GetQueueLength(), 1);
		EXPECT_EQ(History().GetUndoCount(), 1);
	}
	{
		// Here the inactive scope is the outermost one, so Modify has no open step to record into
		// and the change to 7 stays outside the history.
		FScopedTransaction Transaction(INVTEXT("Off"), false);
		EXPECT_FALSE(Transaction.IsOutstanding());
		Comment->Modify();
		Comment->FontSize = 7;
	}
	EXPECT_EQ(History().GetQueueLength(), 1);

	// Redo writes the stored value 40 over the unrecorded 7; it does not depend on the current
	// value.
	ASSERT_TRUE(GEditor->RedoTransaction());
	EXPECT_EQ(Comment->FontSize, 40);

	// Once an object is recorded the step stays, even if the values came out the same (a colour
	// picker session that was cancelled is still one step).
	{
		FScopedTransaction Transaction(INVTEXT("Recorded"));
		Comment->Modify();
	}
	EXPECT_EQ(UndoTitles(), TArray<FString>({ TEXT("Earlier"), TEXT("Recorded") }));
}

// Scopes nest by joining: the outermost gives the step its title and decides when it closes. Both
// objects therefore go back with a single undo.
TEST_F(TransactionBuffer, NestedScopesJoinTheOutermostStep)
{
	UEdGraphNode_Comment* First = AddComment();
	UEdGraphNode_Comment* Second = AddComment();
	{
		FScopedTransaction Outer(INVTEXT("Outer"));
		First->Modify();
		First->NodePosX = 100;
		{
			// This form also names a context and a primary object, and it must join the open step
			// just like the plain form.
			FScopedTransaction Inner(TEXT("Context"), INVTEXT("Inner"), Second);
			EXPECT_TRUE(Inner.IsOutstanding());
			Second->Modify();
			Second->NodePosX = 200;
		}
		// Ending the inner scope must not close the step early.
		EXPECT_TRUE(GEditor->IsTransactionActive());
		// A step enters the history when the outermost scope ends, so the queue is still empty
		// here.
		EXPECT_EQ(History().GetQueueLength(), 0);
		// Needs no further Modify, since First was already recorded in this step; the undo below
		// resets this field as well.
		First->NodePosY = 5;
	}
	ASSERT_EQ(UndoTitles(), TArray<FString>({ TEXT("Outer") }));
	// One record per object. Naming Second as the primary object of the inner scope adds none of
	// its own.
	EXPECT_EQ(History().GetTransaction(0)->GetRecordCount(), 2);

	ASSERT_TRUE(GEditor->UndoTransaction());
	EXPECT_EQ(First->NodePosX, 0);
	EXPECT_EQ(First->NodePosY, 0);
	EXPECT_EQ(Second->NodePosX, 0);
}

// The font size starts at 18 and the three steps take it to 21; undoing two leaves 19. A new step
// recorded at that point replaces the undone ones, since they describe changes to a state that no
// longer follows.
TEST_F(TransactionBuffer, HistoryListsTitlesAndNewStepDropsRedo)
{
	UEdGraphNode_Comment* Comment = AddComment();
	for (const TCHAR* Title : { TEXT("One"), TEXT("Two"), TEXT("Three") })
	{
		FScopedTransaction Transaction(FText::FromString(Title));
		Comment->Modify();
		Comment->FontSize += 1;
	}
	EXPECT_EQ(UndoTitles(), TArray<FString>({ TEXT("One"), TEXT("Two"), TEXT("Three") }));

	ASSERT_TRUE(GEditor->UndoTransaction());
	ASSERT_TRUE(GEditor->UndoTransaction());
	EXPECT_EQ(UndoTitles(), TArray<FString>({ TEXT("One") }));
	// Redo titles come in the order they would be redone, so the step undone last is first.
	ASSERT_EQ(History().GetRedoTitles().Num(), 2);
	EXPECT_EQ(History().GetRedoTitles()[0].ToString(), TEXT("Two"));
	FText NextRedo;
	EXPECT_TRUE(History().CanRedo(&NextRedo));
	EXPECT_EQ(NextRedo.ToString(), TEXT("Two"));
	EXPECT_EQ(Comment->FontSize, 19);

	{
		FScopedTransaction Transaction(INVTEXT("Four"));
		Comment->Modify();
		Comment->FontSize = 50;
	}
	// "Two" and "Three" are gone for good and "Four" takes their place after "One".
	EXPECT_EQ(UndoTitles(), TArray<FString>({ TEXT("One"), TEXT("Four") }));
	EXPECT_FALSE(GEditor->RedoTransaction());
}

// Refusal is a false return, not a failed check, so a caller may try undo at any time. An open
// step has to block it because its changes are not yet complete.
TEST_F(TransactionBuffer, UndoAndRedoAreRefusedWhileAStepIsOpenOrAtTheEnds)
{
	UEdGraphNode_Comment* Comment = AddComment();
	EXPECT_FALSE(GEditor->UndoTransaction());
	EXPECT_FALSE(GEditor->RedoTransaction());
	{
		FScopedTransaction Transaction(INVTEXT("Open"));
		Comment->Modify();
		Comment->FontSize = 30;
		// The step being recorded is untouched by the refused call: the size stays 30, and the
		// same undo succeeds once the scope has ended.
		EXPECT_FALSE(GEditor->UndoTransaction());
	}
	EXPECT_EQ(Comment->FontSize, 30);
	EXPECT_TRUE(GEditor->UndoTransaction());
	EXPECT_FALSE(GEditor->UndoTransaction());
}

// Cancel means different things by nesting level. On the outermost scope it puts the objects back
// and discards the step; on a joined scope it withdraws that scope alone, because the outer
// operation still owns the changes.
TEST_F(TransactionBuffer, CancelOfOutermostRestoresAndDropsStepCancelOfJoinedScopeKeepsIt)
{
	UEdGraphNode_Comment* Comment = AddComment();
	{
		FScopedTransaction Transaction(INVTEXT("Cancelled"));
		Comment->Modify();
		Comment->FontSize = 77;
		// The restore happens at once, not at the end of the block. The scope is no longer
		// outstanding afterwards, so its destructor has nothing left to end.
		Transaction.Cancel();
		EXPECT_FALSE(Transaction.IsOutstanding());
	}
	// 18 is the size the comment had before the cancelled edit.
	EXPECT_EQ(Comment->FontSize, 18);
	EXPECT_EQ(History().GetQueueLength(), 0);
	EXPECT_FALSE(GEditor->IsTransactionActive());

	{
		FScopedTransaction Outer(INVTEXT("Kept"));
		{
			FScopedTransaction Inner(INVTEXT("Inner"));
			Comment->Modify();
			Comment->FontSize = 55;
			// The edit to 55 was recorded in the outer step, so it survives and "Kept" still
			// appears in the history.
			Inner.Cancel();
		}
		EXPECT_TRUE(GEditor->IsTransactionActive());
	}
	EXPECT_EQ(Comment->FontSize, 55);
	EXPECT_EQ(UndoTitles(), TArray<FString>({ TEXT("Kept") }));
}

// After the removal the graph no longer lists the comment, so the history's record is what must
// keep it from being collected. Otherwise undo would put a dangling pointer back into the graph.
TEST_F(TransactionBuffer, HistoryKeepsObjectsThatOnlyUndoStateReferencesAlive)
{
	UEdGraphNode_Comment* Comment = AddComment();
	Comment->FontSize = 33;
	{
		FScopedTransaction Transaction(INVTEXT("Delete"));
		Graph->RemoveNode(Comment);
	}
	// A weak pointer can report whether the object was collected without keeping it alive itself.
	const TWeakObjectPtr<UEdGraphNode_Comment> WeakComment(Comment);
	CollectGarbage();
	// Fatal on purpose, since the checks below read through the raw Comment pointer.
	ASSERT_TRUE(WeakComment.IsValid());

	ASSERT_TRUE(GEditor->UndoTransaction());
	ASSERT_EQ(Graph->Nodes.Num(), 1);
	EXPECT_EQ(Graph->Nodes[0], Comment);
	EXPECT_EQ(Comment->FontSize, 33);
}

// PostEditUndo must reach an object after its state is back, whichever of undo, redo or cancel did
// it. The log records the label as the node sees it at that moment.
TEST_F(TransactionBuffer, RestoredObjectsHearOfUndoRedoAndCancel)
{
	// The flag is required here: Modify on an object without it fails a check while a step is
	// open.
	URecordingTestNode* Node = NewObject<URecordingTestNode>(Graph, NAME_None, RF_Transactional);
	{
		FScopedTransaction Transaction(INVTEXT("Label"));
		Node->Modify();
		Node->Label = TEXT("after");
	}
	// Drops what the first step logged, so the log begins with the undo.
	URecordingTestNode::Log.Empty();
	ASSERT_TRUE(GEditor->UndoTransaction());
	ASSERT_TRUE(GEditor->RedoTransaction());
	{
		FScopedTransaction Transaction(INVTEXT("Cancelled"));
		Node->Modify();
		Node->Label = TEXT("cancelled");
		// Takes the label from "cancelled" back to "after" before the node is notified, so the
		// last log entry reads "after".
		Transaction.Cancel();
	}
	// Each notification sees the state already restored.
	EXPECT_EQ(URecordingTestNode::Log, TArray<FString>({ TEXT("PostEditUndo "), TEXT("PostEditUndo after"), TEXT("Modify open"), TEXT("PostEditUndo after") }));
}

using TransactionBufferDeathTest = TransactionBuffer;

// Ending a transaction that was never begun and recording an object without RF_Transactional are
// programming errors, so they stop the process instead of returning false.
TEST_F(TransactionBufferDeathTest, MisuseTripsChecks)
{
	// This style runs the test binary again for each death check instead of continuing in a bare
	// fork, which matters when other threads may be running.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The statement runs in a child process, so the editor state here is unaffected. The text must
	// match what the failed check prints.
	EXPECT_DEATH(GEditor->EndTransaction(), "ActiveCount > 0");

	// Created without object flags, unlike the transactional nodes in the other tests.
	UEdGraphNode_Comment* NotTransactional = NewObject<UEdGraphNode_Comment>(Graph);
	EXPECT_DEATH(
		{
			FScopedTransaction Transaction(INVTEXT("Bad"));
			NotTransactional->Modify();
		},
		"RF_Transactional");
}
