// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

// The fixture the plug-in's tests share: a graph open in a graph editor with the plug-in loaded, and
// the questions the tests ask of the panel and of a note comment's widget.

#include "ScrivletTestSupport.h"

#include "Harness/GraphEditorHarness.h"
#include "SGraphNodeResizable.h"
#include "SGraphPanel.h"
#include "Widgets/Text/SInlineEditableTextBlock.h"
#include "Widgets/Text/SMultiLineEditableText.h"

#include <gtest/gtest.h>

#include <memory>

namespace ScrivletTests
{
	/** A box's body: the content of the node's centre zone. */
	inline TSharedRef<SWidget> GetBody(const TSharedRef<SGraphNode>& NoteWidget)
	{
		return NoteWidget->GetSlot(ENodeZone::Center)->GetWidget();
	}

	/** The title's editable block in a box's body. */
	inline TSharedPtr<SInlineEditableTextBlock> FindTitleBlock(const TSharedRef<SGraphNode>& NoteWidget)
	{
		return StaticCastSharedPtr<SInlineEditableTextBlock>(FindWidgetOfType(GetBody(NoteWidget), TEXT("SInlineEditableTextBlock")));
	}

	/** The note area: the body's multi-line editor that is not the title's own editor. */
	inline TSharedPtr<SMultiLineEditableText> FindNoteArea(const TSharedRef<SGraphNode>& NoteWidget)
	{
		const TSharedPtr<SInlineEditableTextBlock> Title = FindTitleBlock(NoteWidget);
		TArray<TSharedRef<SWidget>> Editors;
		FindWidgetsOfType(GetBody(NoteWidget), TEXT("SMultiLineEditableText"), Editors);
		for (const TSharedRef<SWidget>& Editor : Editors)
		{
			if (!IsWidgetInside(Editor, Title))
			{
				return StaticCastSharedRef<SMultiLineEditableText>(Editor);
			}
		}
		return nullptr;
	}

	/**
	 * A rooted graph and a graph editor harness, with the plug-in loaded as the editor loads it; with
	 * bStartMenus its menus and hotkey are installed too. Each test opens the graph when it has
	 * put its nodes in.
	 */
	class FNoteCommentEditorTest : public ::testing::Test
	{
	protected:
		explicit FNoteCommentEditorTest(bool bInStartMenus = false)
			: bStartMenus(bInStartMenus)
		{
		}

		virtual void SetUp() override
		{
			// The application must be up before the tool-menu start-up callback runs, or the
			// plug-in has no application to install its hotkey in.
			Harness = std::make_unique<FGraphEditorHarness>();
			StartEditorWithPlugin(bStartMenus);
			Graph = MakeGraph();
		}

		virtual void TearDown() override
		{
			Harness.reset();
			Graph->RemoveFromRoot();
		}

		/** Opens the graph in a 1024 x 768 panel whose top-left corner shows ViewOffset, at Zoom. */
		void OpenGraph(const FVector2f& ViewOffset, float Zoom = 1.0f)
		{
			Harness->OpenGraph(Graph, FVector2f(1024.0f, 768.0f), ViewOffset, Zoom);
		}

		TSharedRef<SGraphNodeResizable> Widget(const UEdGraphNode* Node) const
		{
			const TSharedPtr<SGraphNode> NodeWidget = Harness->FindNodeWidget(Node);
			check(NodeWidget.IsValid());
			return StaticCastSharedRef<SGraphNodeResizable>(NodeWidget.ToSharedRef());
		}

		SGraphPanel& Panel() const
		{
			return Harness->GetPanel();
		}

		bool IsSelected(const UEdGraphNode* Node) const
		{
			return Panel().SelectionManager.IsNodeSelected(const_cast<UEdGraphNode*>(Node));
		}

		/** A point inside a box's title bar, clear of the resize bands, in graph space. */
		FVector2f TitleBarPoint(const UEdGraphNode* Node) const
		{
			const float TitleHeight = Widget(Node)->GetTitleBarHeight();
			return FVector2f(static_cast<float>(Node->NodePosX) + 40.0f, static_cast<float>(Node->NodePosY) + FMath::Max(11.0f, TitleHeight * 0.5f + 5.0f));
		}

		std::unique_ptr<FGraphEditorHarness> Harness;
		UEdGraph* Graph = nullptr;

	private:
		bool bStartMenus;
	};
}
