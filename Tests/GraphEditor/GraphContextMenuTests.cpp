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
	// The extension goes to the base schema's menu while the graph uses a derived schema, so the
	// entry can reach the opened menu by inheritance alone. It is added before the click, which
	// generates the menu.
	UToolMenu* Extension = UToolMenus::Get()->ExtendMenu(BaseMenu);
	Extension->AddSection(TEXT("GraphContextMenuTest"), INVTEXT("Test")).AddMenuEntry(TEXT("TestEntry"), INVTEXT("Test Entry"), INVTEXT("A test entry"),
		FSlateIcon(), FUIAction(FExecuteAction::CreateLambda([]()
		{
		})));

	// The node covers 100..200 by 100..160, so this point lies inside it.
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

	// UToolMenus outlives the test, so the section is taken out again to keep it from later menus.
	UToolMenus::Get()->RemoveSection(BaseMenu, TEXT("GraphContextMenuTest"));
	Panel().DismissContextMenus();
	EXPECT_EQ(Panel().GetOpenNodeContextMenu(), nullptr);
}

TEST_F(GraphContextMenu, PickingAnActionFromTheGraphMenuPlacesTheNodeWhereTheMenuOpenedAndLetsTheUserNameIt)
{
	Graph->Schema = UEdGraphSchema_K2::StaticClass();
	// With this view the graph point (40, 60) sits at ((40 + 100) * 0.5, (60 + 100) * 0.5) = (70,
	// 80) in the panel, so a position left in panel units would fail below.
	Open(FVector2f(-100.0f, -100.0f), 0.5f);
	Harness->ClickAtGraph(FVector2f(40.0f, 60.0f), EKeys::RightMouseButton);
	ASSERT_TRUE(Panel().IsGraphActionMenuOpen());
	// A name that matches nothing places no node and leaves the menu open for the next pick.
	EXPECT_EQ(Panel().PickGraphAction(INVTEXT("No Such Action")), nullptr);

	UEdGraphNode* Placed = Panel().PickGraphAction(INVTEXT("Add Comment..."));
	ASSERT_NE(Placed, nullptr);
	EXPECT_FALSE(Panel().IsGraphActionMenuOpen());
	EXPECT_EQ(NodePosition(Placed), FVector2f(40.0f, 60.0f));
	EXPECT_TRUE(IsSelected(Placed));
	EXPECT_EQ(Panel().SelectionManager.GetSelectedNodes().Num(), 1);

	// No click follows the frame: the placed node opens its own title for editing, and the keys go
	// straight there.
	Harness->RunFrames(1);
	Harness->PressChord(EKeys::A, true, false, false);
	Harness->TypeText(TEXT("Placed\n"));
	EXPECT_EQ(Placed->NodeComment, TEXT("Placed"));
}
