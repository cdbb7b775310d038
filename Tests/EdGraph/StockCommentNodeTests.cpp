// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EdGraphTestFixture.h"
#include "EdGraphTestNodes.h"
#include "GraphEditorSettings.h"
#include "Kismet2/Kismet2NameValidators.h"
#include "Layout/SlateRect.h"

// Pins down the behaviour of the stock comment node: its titles and colours, how it resizes, how
// it tracks the nodes it encloses, and which editor preferences it takes on when placed. Most
// tests add a comment straight to the fixture's graph and call its methods directly. The last one
// goes through a schema action instead, because the preferences are applied on that path, and it
// temporarily changes settings that the whole process shares.
class StockCommentNode : public FEdGraphTestFixture
{
};

TEST_F(StockCommentNode, TitlesTooltipAndBubbleColour)
{
	UEdGraphNode_Comment* Comment = AddComment();
	Comment->NodeComment = TEXT("Loop");
	EXPECT_EQ(Comment->GetNodeTitle(ENodeTitleType::MenuTitle).ToString(), TEXT("Add Comment..."));
	// The list view shows a fixed word; only the full and editable titles return the comment's own
	// text.
	EXPECT_EQ(Comment->GetNodeTitle(ENodeTitleType::ListView).ToString(), TEXT("Comment"));
	EXPECT_EQ(Comment->GetNodeTitle(ENodeTitleType::FullTitle).ToString(), TEXT("Loop"));
	EXPECT_EQ(Comment->GetNodeTitle(ENodeTitleType::EditableTitle).ToString(), TEXT("Loop"));
	EXPECT_EQ(Comment->GetTooltipText().ToString(), TEXT("Comment:\nLoop"));

	Comment->CommentColor = FLinearColor(1.0f, 0.0f, 0.0f, 1.0f);
	// The bubble ignores CommentColor and stays white until bColorCommentBubble is set.
	EXPECT_EQ(Comment->GetNodeCommentColor(), FLinearColor::White);
	Comment->bColorCommentBubble = 1;
	EXPECT_EQ(Comment->GetNodeCommentColor(), Comment->CommentColor);

	// Starts as transparent black so that the white found afterwards must have been written by the
	// call.
	FLinearColor Tint(0.0f, 0.0f, 0.0f, 0.0f);
	EXPECT_EQ(Comment->GetIconAndTint(Tint).GetStyleName(), FName(TEXT("Icons.Comment")));
	EXPECT_EQ(Tint, FLinearColor::White);

	Comment->OnRenameNode(TEXT("Renamed title"));
	EXPECT_EQ(Comment->NodeComment, TEXT("Renamed title"));
	EXPECT_TRUE(Comment->GetCanRenameNode());
	const TSharedPtr<INameValidatorInterface> Validator = Comment->MakeNameValidator();
	ASSERT_TRUE(Validator.IsValid());
	EXPECT_EQ(Validator->IsValid(FString()), EValidatorResult::Ok);
}

TEST_F(StockCommentNode, SizeAndBoundsTruncateTowardZero)
{
	UEdGraphNode_Comment* Comment = AddComment();
	Comment->ResizeNode(FVector2f(250.9f, -3.7f));
	// 250.9 becomes 250 and -3.7 becomes -3. Rounding down would give -4, and a negative height is
	// not clamped.
	EXPECT_EQ(Comment->NodeWidth, 250);
	EXPECT_EQ(Comment->NodeHeight, -3);
	PRAGMA_DISABLE_DEPRECATION_WARNINGS
	Comment->ResizeNode(FVector2D(120.6, 80.2));
	PRAGMA_ENABLE_DEPRECATION_WARNINGS
	EXPECT_EQ(Comment->NodeWidth, 250) << "the deprecated double-precision form has an empty body";
	EXPECT_EQ(Comment->NodeHeight, -3);
	Comment->ResizeNode(FVector2f(120.6f, 80.2f));
	EXPECT_EQ(Comment->NodeWidth, 120);
	EXPECT_EQ(Comment->NodeHeight, 80);
	// With resizing turned off the call is ignored, so the width stays at 120.
	Comment->bCanResizeNode = 0;
	Comment->ResizeNode(FVector2f(999.0f, 999.0f));
	EXPECT_EQ(Comment->NodeWidth, 120);

	Comment->SetBounds(FSlateRect(10.5f, -20.5f, 110.4f, 79.6f));
	EXPECT_EQ(Comment->NodePosX, 10);
	EXPECT_EQ(Comment->NodePosY, -20);
	// The size is subtracted first and cut afterwards: 110.4 - 10.5 = 99.9 gives 99, and 79.6 +
	// 20.5 = 100.1 gives 100. Cutting the edges first would give 100 and 99.
	EXPECT_EQ(Comment->NodeWidth, 99);
	EXPECT_EQ(Comment->NodeHeight, 100);
}

TEST_F(StockCommentNode, EnclosedCommentsPushTheEnclosingBoxDeeper)
{
	UEdGraphNode_Comment* Outer = AddComment();
	UEdGraphNode_Comment* Inner = AddComment();
	UEdGraphNode* Plain = NewObject<URecordingTestNode>(Graph);
	Outer->AddNodeUnderComment(Plain);
	// A node that is not a comment leaves the depth alone.
	EXPECT_EQ(Outer->CommentDepth, -1);
	Outer->AddNodeUnderComment(Inner);
	// Inner sits at -1, so the box around it moves one deeper, to -2.
	EXPECT_EQ(Outer->CommentDepth, -2);
	Outer->AddNodeUnderComment(Inner);
	// Adding Inner a second time changed nothing: the two entries are Plain and Inner.
	EXPECT_EQ(Outer->GetNodesUnderComment().Num(), 2);

	Outer->ClearNodesUnderComment();
	EXPECT_TRUE(Outer->GetNodesUnderComment().IsEmpty());
	// Clearing the list does not reset the depth.
	EXPECT_EQ(Outer->CommentDepth, -2);
}

TEST_F(StockCommentNode, PlacedCommentFollowsTheGraphEditorPreferences)
{
	// This is the class default object, shared by every test in the process, hence the saved
	// copies.
	UGraphEditorSettings* Settings = GetMutableDefault<UGraphEditorSettings>();
	const FLinearColor SavedColor = Settings->DefaultCommentNodeTitleColor;
	const TEnumAsByte<ECommentBoxMode::Type> SavedMode = Settings->DefaultCommentNodeMoveMode;
	const bool bSavedBubble = Settings->bShowCommentBubbleWhenZoomedOut;
	EXPECT_EQ(SavedColor, FLinearColor::White);
	EXPECT_EQ(SavedMode, ECommentBoxMode::GroupMovement);
	EXPECT_TRUE(bSavedBubble);

	Settings->DefaultCommentNodeTitleColor = FLinearColor(0.2f, 0.4f, 0.6f, 0.8f);
	Settings->DefaultCommentNodeMoveMode = ECommentBoxMode::NoGroupMovement;
	Settings->bShowCommentBubbleWhenZoomedOut = false;

	TSharedPtr<FEdGraphSchemaAction_NewNode> Action = MakeShared<FEdGraphSchemaAction_NewNode>(FText::GetEmpty(), INVTEXT("Add"), FText::GetEmpty(), 0);
	Action->NodeTemplate = NewObject<UEdGraphNode_Comment>(GetTransientPackage());
	const UEdGraphNode_Comment* Placed = CastChecked<UEdGraphNode_Comment>(Action->PerformAction(Graph, nullptr, FVector2f(0.0f, 0.0f), true));

	// Restored before the checks, so a failing expectation cannot leak changed settings into other
	// tests.
	Settings->DefaultCommentNodeTitleColor = SavedColor;
	Settings->DefaultCommentNodeMoveMode = SavedMode;
	Settings->bShowCommentBubbleWhenZoomedOut = bSavedBubble;

	EXPECT_EQ(Placed->CommentColor, FLinearColor(0.2f, 0.4f, 0.6f, 0.8f));
	EXPECT_EQ(Placed->MoveMode, ECommentBoxMode::NoGroupMovement);
	EXPECT_EQ(Placed->bCommentBubbleVisible_InDetailsPanel, 0u);
	EXPECT_EQ(Placed->bCommentBubbleVisible, 0u);
	EXPECT_EQ(Placed->bCommentBubblePinned, 0u);
	// The preferences went to the placed node only; the template keeps its own colour.
	EXPECT_EQ(CastChecked<UEdGraphNode_Comment>(Action->NodeTemplate)->CommentColor, FLinearColor::White);
}
