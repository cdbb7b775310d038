// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EdGraph/EdGraphSchema.h"
#include "EdGraphTestFixture.h"
#include "EdGraphTestNodes.h"
#include "GenericGraph/GenericGraphSchema.h"
#include "MaterialGraph/MaterialGraphSchema.h"

class GraphSchema : public FEdGraphTestFixture
{
};

TEST_F(GraphSchema, ContextMenuNamesChainToTheBaseSchemaMenu)
{
	struct FCase
	{
		UClass* SchemaClass;
		const TCHAR* MenuName;
		const TCHAR* ParentName;
	};
	const FCase Cases[] = {
		{ UEdGraphSchema::StaticClass(), TEXT("GraphEditor.GraphContextMenu.EdGraphSchema"), TEXT("None") },
		{ UEdGraphSchema_K2::StaticClass(), TEXT("GraphEditor.GraphContextMenu.EdGraphSchema_K2"), TEXT("GraphEditor.GraphContextMenu.EdGraphSchema") },
		{ UMaterialGraphSchema::StaticClass(), TEXT("GraphEditor.GraphContextMenu.MaterialGraphSchema"), TEXT("GraphEditor.GraphContextMenu.EdGraphSchema") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(FStringToUtf8(Case.MenuName));
		const UEdGraphSchema* Schema = GetDefault<UEdGraphSchema>(Case.SchemaClass);
		EXPECT_EQ(Schema->GetContextMenuName().ToString(), Case.MenuName);
		EXPECT_EQ(UEdGraphSchema::GetContextMenuName(Case.SchemaClass).ToString(), Case.MenuName);
		EXPECT_EQ(Schema->GetParentContextMenuName().ToString(), Case.ParentName);
	}
}

TEST_F(GraphSchema, TheBaseMaterialAndGenericActionMenusAskEveryNodeClassInAStableOrder)
{
	// As in 5.8: the base schema asks the node classes, and the material schema calls it first.
	for (UClass* SchemaClass : { UEdGraphSchema::StaticClass(), (UClass*)UMaterialGraphSchema::StaticClass(), (UClass*)UGenericGraphSchema::StaticClass() })
	{
		SCOPED_TRACE(FStringToUtf8(SchemaClass->GetName()));
		UEdGraph* SchemaGraph = NewGraph();
		SchemaGraph->Schema = SchemaClass;

		TArray<FString> FirstMenu;
		TArray<FString> SecondMenu;
		for (TArray<FString>* Menu : { &FirstMenu, &SecondMenu })
		{
			URecordingTestNode::Log.Empty();
			FGraphContextMenuBuilder Builder(SchemaGraph);
			SchemaGraph->GetSchema()->GetGraphContextActions(Builder);
			EXPECT_EQ(URecordingTestNode::Log, TArray<FString>({ TEXT("CanCreateUnderSpecifiedSchema ") + SchemaClass->GetName(), TEXT("GetMenuEntries") }))
				<< "each class is asked once, under the menu's own schema";
			for (int32 Index = 0; Index < Builder.GetNumActions(); ++Index)
			{
				const TSharedPtr<FEdGraphSchemaAction>& Action = Builder.GetAction(Index).Actions[0];
				Menu->Add(Action->GetMenuDescription().ToString());
				if (Action->GetTypeId() == FEdGraphSchemaAction_NewNode::StaticGetTypeId())
				{
					// Templates live under the builder's temporary owner, never in the graph.
					const UEdGraphNode* Template = StaticCastSharedPtr<FEdGraphSchemaAction_NewNode>(Action)->NodeTemplate;
					ASSERT_NE(Template, nullptr);
					EXPECT_EQ(Template->GetOuter(), Builder.OwnerOfTemporaries);
				}
			}
		}
		EXPECT_EQ(FirstMenu.FilterByPredicate([](const FString& Entry) { return Entry == TEXT("Add Comment..."); }).Num(), 1);
		EXPECT_EQ(FirstMenu.FilterByPredicate([](const FString& Entry) { return Entry == TEXT("Recording Node"); }).Num(), 1);
		EXPECT_EQ(FirstMenu, SecondMenu);
		EXPECT_EQ(SchemaGraph->Nodes.Num(), 0);
	}
}

TEST_F(GraphSchema, ANodeClassThatCannotBeCreatedUnderTheSchemaIsNotAskedForEntries)
{
	Graph->Schema = UMaterialGraphSchema::StaticClass();
	URecordingTestNode::RefusedSchemaClass = UMaterialGraphSchema::StaticClass();
	URecordingTestNode::Log.Empty();
	FGraphContextMenuBuilder Builder(Graph);
	Graph->GetSchema()->GetGraphContextActions(Builder);
	URecordingTestNode::RefusedSchemaClass = nullptr;
	EXPECT_EQ(URecordingTestNode::Log, TArray<FString>({ TEXT("CanCreateUnderSpecifiedSchema MaterialGraphSchema") }));
	for (int32 Index = 0; Index < Builder.GetNumActions(); ++Index)
	{
		EXPECT_NE(Builder.GetAction(Index).Actions[0]->GetMenuDescription().ToString(), TEXT("Recording Node"));
	}
}

TEST_F(GraphSchema, TheBlueprintMenuListsItsOwnActionsWithoutAskingNodeClasses)
{
	// Its menu comes from the Blueprint action database (K2 nodes and the stock comment), never from
	// other node classes' GetMenuEntries.
	UEdGraph* SchemaGraph = NewGraph();
	SchemaGraph->Schema = UEdGraphSchema_K2::StaticClass();
	URecordingTestNode::Log.Empty();
	FGraphContextMenuBuilder Builder(SchemaGraph);
	SchemaGraph->GetSchema()->GetGraphContextActions(Builder);
	EXPECT_TRUE(URecordingTestNode::Log.IsEmpty());
	ASSERT_EQ(Builder.GetNumActions(), 1);
	EXPECT_EQ(FStringToUtf8(Builder.GetAction(0).Actions[0]->GetMenuDescription().ToString()), "Add Comment...");
}

TEST_F(GraphSchema, EachNodeClassIsAskedOncePerMenu)
{
	Graph->Schema = UGenericGraphSchema::StaticClass();
	URecordingTestNode::Log.Empty();
	FGraphContextMenuBuilder Builder(Graph);
	Graph->GetSchema()->GetGraphContextActions(Builder);
	EXPECT_EQ(URecordingTestNode::Log, TArray<FString>({ TEXT("CanCreateUnderSpecifiedSchema GenericGraphSchema"), TEXT("GetMenuEntries") }));

	int32 Found = 0;
	for (int32 Index = 0; Index < Builder.GetNumActions(); ++Index)
	{
		if (Builder.GetAction(Index).Actions[0]->GetMenuDescription().ToString() == TEXT("Recording Node"))
		{
			++Found;
			EXPECT_EQ(Builder.GetAction(Index).GetCategoryPath(), TEXT("Testing"));
		}
	}
	EXPECT_EQ(Found, 1);
}

TEST_F(GraphSchema, PickingTheCommentEntryPlacesACommentWhereAsked)
{
	FGraphContextMenuBuilder Builder(Graph);
	Graph->GetSchema()->GetGraphContextActions(Builder);
	TSharedPtr<FEdGraphSchemaAction> CommentAction;
	for (int32 Index = 0; Index < Builder.GetNumActions(); ++Index)
	{
		if (Builder.GetAction(Index).Actions[0]->GetMenuDescription().ToString() == TEXT("Add Comment..."))
		{
			CommentAction = Builder.GetAction(Index).Actions[0];
		}
	}
	ASSERT_TRUE(CommentAction.IsValid());

	UEdGraphNode* Placed = CommentAction->PerformAction(Graph, nullptr, FVector2f(300.5f, -40.5f), true);
	ASSERT_NE(Cast<UEdGraphNode_Comment>(Placed), nullptr);
	EXPECT_EQ(Placed->NodePosX, 300);
	EXPECT_EQ(Placed->NodePosY, -40);
	EXPECT_EQ(Placed->GetNodeTitle(ENodeTitleType::FullTitle).ToString(), TEXT("Comment"));
}

TEST_F(GraphSchema, RemovedListenersHearNothing)
{
	int32 Calls = 0;
	const FDelegateHandle Handle = Graph->AddOnGraphChangedHandler(FOnGraphChanged::FDelegate::CreateLambda([&Calls](const FEdGraphEditAction&)
	{
		++Calls;
	}));
	UEdGraphNode_Comment* Comment = AddComment();
	Graph->NotifyGraphChanged();
	EXPECT_EQ(Calls, 2);
	Graph->RemoveOnGraphChangedHandler(Handle);
	Graph->RemoveNode(Comment);
	EXPECT_EQ(Calls, 2);
	EXPECT_EQ(Graph->Nodes.Num(), 0);
}
