// Copyright 2026 Scrivlet. All Rights Reserved.

#include "GraphEditorTestSupport.h"
#include "EdGraphSchema_K2.h"
#include "ToolMenu.h"
#include "ToolMenus.h"
#include "Framework/Commands/UIAction.h"

// Right-clicking a node opens its schema's context menu, which derives from the base schema's menu.
using GraphContextMenu = FGraphEditorTest;

TEST_F(GraphContextMenu, ARightClickOnANodeGeneratesTheSchemaMenuWithItsContextAndTheBaseMenusExtensions)
{
	Graph->Schema = UEdGraphSchema_K2::StaticClass();
	UEdGraphNode* Node = AddTestNode(FVector2f(100.0f, 100.0f));
	Open();

	const FName BaseMenu = UEdGraphSchema::GetContextMenuName(UEdGraphSchema::StaticClass());
	UToolMenu* Extension = UToolMenus::Get()->ExtendMenu(BaseMenu);
	Extension->AddSection(TEXT("GraphContextMenuTest"), INVTEXT("Test")).AddMenuEntry(TEXT("TestEntry"), INVTEXT("Test Entry"), INVTEXT("A test entry"),
		FSlateIcon(), FUIAction(FExecuteAction::CreateLambda([]()
		{
		})));

	Harness->ClickAtGraph(FVector2f(120.0f, 120.0f), EKeys::RightMouseButton);
	UToolMenu* Menu = Panel().GetOpenNodeContextMenu();
	ASSERT_NE(Menu, nullptr);
	EXPECT_NE(Menu->FindSection(TEXT("GraphContextMenuTest")), nullptr);
	const UGraphNodeContextMenuContext* Context = Menu->FindContext<UGraphNodeContextMenuContext>();
	ASSERT_NE(Context, nullptr);
	EXPECT_EQ(Context->Graph.Get(), Graph);
	EXPECT_EQ(Context->Node.Get(), Node);
	EXPECT_FALSE(Context->bIsDebugging);
	EXPECT_TRUE(IsSelected(Node));
	EXPECT_EQ(Harness->GetGraphEditor()->GetGraphNodeForMenu(), Node);
	EXPECT_FALSE(Panel().IsGraphActionMenuOpen());

	UToolMenus::Get()->RemoveSection(BaseMenu, TEXT("GraphContextMenuTest"));
	Panel().DismissContextMenus();
	EXPECT_EQ(Panel().GetOpenNodeContextMenu(), nullptr);
}
