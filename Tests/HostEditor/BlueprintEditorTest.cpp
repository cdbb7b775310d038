// Copyright 2026 Scrivlet. All Rights Reserved.

#include "BlueprintEditor.h"
#include "BlueprintEditorContext.h"
#include "EdGraph/EdGraph.h"
#include "EdGraphSchema_K2.h"
#include "GraphEditor.h"
#include "Harness/GraphEditorHarness.h"
#include "ToolMenu.h"
#include "ToolMenus.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace
{
	// Creates a graph in the transient package, so no asset is involved, and gives it the
	// Blueprint schema.
	UEdGraph* MakeGraph(const TCHAR* Name)
	{
		UEdGraph* Graph = NewObject<UEdGraph>(GetTransientPackage(), FName(Name));
		Graph->Schema = UEdGraphSchema_K2::StaticClass();
		return Graph;
	}

	// Walks two documents through opening, refocusing and closing, checking after each step which
	// graph is in front.
	TEST(BlueprintEditorDocuments, FocusedGraphFollowsOpenFocusAndClose)
	{
		// Declared before the editor, so it is destroyed after it.
		FGraphEditorHarness Harness;
		TSharedRef<FBlueprintEditor> Editor = MakeShared<FBlueprintEditor>();
		EXPECT_EQ(Editor->GetFocusedGraph(), nullptr) << "no document in front";

		UEdGraph* First = MakeGraph(TEXT("FirstGraph"));
		UEdGraph* Second = MakeGraph(TEXT("SecondGraph"));
		const TSharedRef<SGraphEditor> FirstEditor = Editor->OpenDocument(First);
		Editor->OpenDocument(Second);
		EXPECT_EQ(Editor->GetFocusedGraph(), Second);
		EXPECT_EQ(Editor->GetNumDocuments(), 2);

		// Opening an open graph only brings it to the front, with the same graph editor.
		EXPECT_EQ(&Editor->OpenDocument(First).Get(), &FirstEditor.Get());
		EXPECT_EQ(Editor->GetFocusedGraph(), First);
		EXPECT_EQ(Editor->GetNumDocuments(), 2);

		Editor->CloseDocument(First);
		// Closing the front document brings the remaining one forward.
		EXPECT_EQ(Editor->GetFocusedGraph(), Second);
		Editor->CloseDocument(Second);
		EXPECT_EQ(Editor->GetFocusedGraph(), nullptr);
		// Focusing does not reopen a closed graph; it reports failure.
		EXPECT_FALSE(Editor->FocusDocument(First));
	}

	TEST(BlueprintEditorDocuments, ToolbarCarriesAContextNamingItsEditor)
	{
		FGraphEditorHarness Harness;
		UToolMenus::StartToolMenuUI();
		TSharedRef<FBlueprintEditor> Editor = MakeShared<FBlueprintEditor>();

		// An extension made before the editor registers its toolbar still reaches it.
		UToolMenu* Extension = UToolMenus::Get()->ExtendMenu(FBlueprintEditor::ToolbarMenuName);
		ASSERT_NE(Extension, nullptr);
		UBlueprintEditorToolMenuContext* SeenContext = nullptr;
		// The section's delegate runs while the menu is generated, which is when the context can
		// be looked up. It captures a local by reference, so it must not outlive this test.
		Extension->AddDynamicSection(TEXT("Probe"), FNewToolMenuDelegate::CreateLambda([&SeenContext](UToolMenu* Menu)
		{
			SeenContext = Menu->FindContext<UBlueprintEditorToolMenuContext>();
		}));

		UToolMenu* Toolbar = Editor->GenerateToolbar();
		ASSERT_NE(Toolbar, nullptr);
		ASSERT_NE(SeenContext, nullptr);
		// The context holds a weak pointer, so it is pinned to compare it with the editor.
		EXPECT_EQ(SeenContext->BlueprintEditor.Pin().Get(), &Editor.Get());
		// The menu registry is shared by the whole process; a section left behind would call the
		// lambda again after its captured variable is gone.
		UToolMenus::Get()->RemoveSection(FBlueprintEditor::ToolbarMenuName, TEXT("Probe"));
	}
}
