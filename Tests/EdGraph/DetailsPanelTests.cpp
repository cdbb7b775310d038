// Copyright 2026 Scrivlet. All Rights Reserved.

#include "DetailsPanel.h"
#include "EdGraphTestFixture.h"
#include "EdGraphTestNodes.h"

class DetailsPanelEdit : public FEdGraphTestFixture
{
};

TEST_F(DetailsPanelEdit, NumbersAreClampedAndTextMustParse)
{
	struct FCase
	{
		const TCHAR* Text;
		EDetailsPanelEditResult Result;
		int32 FontSize;
	};
	const FCase Cases[] = {
		{ TEXT("250"), EDetailsPanelEditResult::Applied, 250 },
		{ TEXT("5000"), EDetailsPanelEditResult::Applied, 1000 },
		{ TEXT("0"), EDetailsPanelEditResult::Applied, 1 },
		{ TEXT("-7"), EDetailsPanelEditResult::Applied, 1 },
		{ TEXT(" 64 "), EDetailsPanelEditResult::Applied, 64 },
		{ TEXT("18"), EDetailsPanelEditResult::Unchanged, 18 },
		{ TEXT("12.5"), EDetailsPanelEditResult::InvalidValue, 18 },
		{ TEXT("big"), EDetailsPanelEditResult::InvalidValue, 18 },
		{ TEXT(""), EDetailsPanelEditResult::InvalidValue, 18 },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(FStringToUtf8(Case.Text));
		UEdGraphNode_Comment* Comment = AddComment();
		EXPECT_EQ(FDetailsPanel::SetPropertyValueFromText(Comment, TEXT("FontSize"), Case.Text), Case.Result);
		EXPECT_EQ(Comment->FontSize, Case.FontSize);
	}
}

TEST_F(DetailsPanelEdit, OnlyEditablePropertiesWhoseConditionHolds)
{
	UEdGraphNode_Comment* Comment = AddComment();
	EXPECT_EQ(FDetailsPanel::SetPropertyValueFromText(Comment, TEXT("CommentDepth"), TEXT("-5")), EDetailsPanelEditResult::NotEditable);
	EXPECT_EQ(FDetailsPanel::SetPropertyValueFromText(Comment, TEXT("NodePosX"), TEXT("5")), EDetailsPanelEditResult::NotEditable);
	EXPECT_EQ(FDetailsPanel::SetPropertyValueFromText(Comment, TEXT("NoSuchThing"), TEXT("5")), EDetailsPanelEditResult::NoSuchProperty);
	EXPECT_EQ(Comment->CommentDepth, -1);
	EXPECT_EQ(Comment->NodePosX, 0);

	// "Color Bubble" only edits while "Show Bubble When Zoomed" is ticked.
	Comment->bCommentBubbleVisible_InDetailsPanel = 0;
	EXPECT_FALSE(FDetailsPanel::CanEditProperty(Comment, TEXT("bColorCommentBubble")));
	EXPECT_EQ(FDetailsPanel::SetPropertyValueFromText(Comment, TEXT("bColorCommentBubble"), TEXT("True")), EDetailsPanelEditResult::EditConditionFalse);
	EXPECT_EQ(Comment->bColorCommentBubble, 0u);

	Comment->bCommentBubbleVisible_InDetailsPanel = 1;
	EXPECT_EQ(FDetailsPanel::SetPropertyValueFromText(Comment, TEXT("bColorCommentBubble"), TEXT("True")), EDetailsPanelEditResult::Applied);
	EXPECT_EQ(Comment->bColorCommentBubble, 1u);
	EXPECT_EQ(Comment->bCommentBubbleVisible_InDetailsPanel, 1u);
	EXPECT_EQ(History().GetQueueLength(), 1);
}

TEST_F(DetailsPanelEdit, AppliedEditIsOneUndoStepAndTheObjectHearsOfIt)
{
	UEdGraphNode_Comment* Comment = AddComment();
	ASSERT_EQ(Comment->bCommentBubbleVisible, 1u);

	// The stock comment mirrors this flag into the base bubble flags in PostEditChangeProperty.
	ASSERT_EQ(FDetailsPanel::SetPropertyValueFromText(Comment, TEXT("bCommentBubbleVisible_InDetailsPanel"), TEXT("False")), EDetailsPanelEditResult::Applied);
	EXPECT_EQ(Comment->bCommentBubbleVisible_InDetailsPanel, 0u);
	EXPECT_EQ(Comment->bCommentBubbleVisible, 0u);
	EXPECT_EQ(Comment->bCommentBubblePinned, 0u);
	EXPECT_EQ(UndoTitles(), TArray<FString>({ TEXT("Edit Show Bubble When Zoomed") }));

	// Modify ran before the change, so undo brings back the mirrored flags too.
	ASSERT_TRUE(GEditor->UndoTransaction());
	EXPECT_EQ(Comment->bCommentBubbleVisible_InDetailsPanel, 1u);
	EXPECT_EQ(Comment->bCommentBubbleVisible, 1u);
	EXPECT_EQ(Comment->bCommentBubblePinned, 1u);
}

TEST_F(DetailsPanelEdit, StructsAndEnumsEditFromExportText)
{
	UEdGraphNode_Comment* Comment = AddComment();
	EXPECT_EQ(FDetailsPanel::SetPropertyValueFromText(Comment, TEXT("CommentColor"), TEXT("(R=1.000000,G=0.250000,B=0.000000,A=0.500000)")), EDetailsPanelEditResult::Applied);
	EXPECT_EQ(Comment->CommentColor, FLinearColor(1.0f, 0.25f, 0.0f, 0.5f));
	EXPECT_EQ(FDetailsPanel::SetPropertyValueFromText(Comment, TEXT("MoveMode"), TEXT("NoGroupMovement")), EDetailsPanelEditResult::Applied);
	EXPECT_EQ(Comment->MoveMode, ECommentBoxMode::NoGroupMovement);
	EXPECT_EQ(FDetailsPanel::SetPropertyValueFromText(Comment, TEXT("MoveMode"), TEXT("Sideways")), EDetailsPanelEditResult::InvalidValue);
	EXPECT_EQ(Comment->MoveMode, ECommentBoxMode::NoGroupMovement);

	FString Text;
	ASSERT_TRUE(FDetailsPanel::GetPropertyValueText(Comment, TEXT("MoveMode"), Text));
	EXPECT_EQ(Text, TEXT("NoGroupMovement"));
	EXPECT_EQ(History().GetQueueLength(), 2);
}

TEST_F(DetailsPanelEdit, EditTellsTheObjectBeforeAndAfterInsideOneStep)
{
	URecordingTestNode* Node = NewObject<URecordingTestNode>(Graph, NAME_None, RF_Transactional);
	URecordingTestNode::Log.Empty();

	ASSERT_EQ(FDetailsPanel::SetPropertyValueFromText(Node, TEXT("Count"), TEXT("5")), EDetailsPanelEditResult::Applied);
	EXPECT_EQ(URecordingTestNode::Log, TArray<FString>({
		TEXT("PreEditChange Count open"),
		TEXT("Modify open"),
		TEXT("PostEditChangeProperty Count ValueSet open"),
	}));
	EXPECT_EQ(Node->Count, 5);
	EXPECT_EQ(UndoTitles(), TArray<FString>({ TEXT("Edit Count") }));

	// Nothing is called for an edit that is refused or changes nothing.
	URecordingTestNode::Log.Empty();
	EXPECT_EQ(FDetailsPanel::SetPropertyValueFromText(Node, TEXT("Count"), TEXT("5")), EDetailsPanelEditResult::Unchanged);
	Node->bLocked = true;
	EXPECT_EQ(FDetailsPanel::SetPropertyValueFromText(Node, TEXT("Count"), TEXT("6")), EDetailsPanelEditResult::EditConditionFalse);
	EXPECT_TRUE(URecordingTestNode::Log.IsEmpty());
	EXPECT_EQ(Node->Count, 5);
	EXPECT_EQ(History().GetQueueLength(), 1);
}

TEST_F(DetailsPanelEdit, FloatsAreClampedToFractionalLimits)
{
	struct FCase
	{
		const TCHAR* Text;
		EDetailsPanelEditResult Result;
		float Ratio;
	};
	const FCase Cases[] = {
		{ TEXT("0.25"), EDetailsPanelEditResult::Applied, 0.25f },
		{ TEXT("100"), EDetailsPanelEditResult::Applied, 10.5f },
		{ TEXT("-11"), EDetailsPanelEditResult::Applied, -10.0f },
		{ TEXT("ten"), EDetailsPanelEditResult::InvalidValue, 0.0f },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(FStringToUtf8(Case.Text));
		URecordingTestNode* Node = NewObject<URecordingTestNode>(Graph, NAME_None, RF_Transactional);
		EXPECT_EQ(FDetailsPanel::SetPropertyValueFromText(Node, TEXT("Ratio"), Case.Text), Case.Result);
		EXPECT_EQ(Node->Ratio, Case.Ratio);
	}
}
