// Copyright 2026 Scrivlet. All Rights Reserved.

// The note comment's widget in a real graph panel, driven through the application's input routing
// as a user drives it: clicks, drags, double-clicks and typing.

#include "NoteCommentEditorTest.h"

#include "EdGraphNode_Comment.h"
#include "EdGraphUtilities.h"
#include "Framework/Application/SlateApplication.h"
#include "GraphEditor.h"
#include "GraphEditorSettings.h"
#include "Harness/GraphEditorHarness.h"
#include "SCommentBubble.h"
#include "SGraphNodeResizable.h"
#include "SGraphPanel.h"
#include "Styling/AppStyle.h"
#include "Styling/SlateBrush.h"
#include "TutorialMetaData.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Text/SInlineEditableTextBlock.h"
#include "Widgets/Text/SMultiLineEditableText.h"
#include "Widgets/Text/STextBlock.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ScrivletTests;

namespace
{
	/** One graph open in a graph editor, with the plug-in's factory registered. */
	class CommentNoteWidget : public FNoteCommentEditorTest
	{
	protected:
		/** Opens the graph with the panel's top-left at ViewOffset and the given zoom. */
		void Open(const FVector2f& ViewOffset = FVector2f(-50.0f, -60.0f), float Zoom = 1.0f)
		{
			OpenGraph(ViewOffset, Zoom);
			// A frame is run before the test body goes on, because tests read desired sizes, slots
			// and painted elements straight after Open, and those come from layout and paint. The
			// two steps must stay in this order: there is no widget to lay out until the graph is
			// open.
			Harness->RunFrames(1);
		}
	};

	// Takes the widget in the node's top-centre slot as the bubble. The cast is unchecked, so it
	// holds only while the bubble is what occupies that slot. Tests look the bubble up again after
	// a change that may replace it, since an earlier pointer would keep the replaced bubble alive
	// and go on answering for it.
	TSharedPtr<SCommentBubble> FindBubble(const TSharedRef<SGraphNodeResizable>& NoteWidget)
	{
		const SNodePanel::SNode::FNodeSlot* Slot = NoteWidget->GetSlot(ENodeZone::TopCenter);
		if (Slot == nullptr)
		{
			// A node with no top-centre slot gives a null pointer, which callers turn into a test
			// failure with ASSERT_TRUE before using the result.
			return nullptr;
		}
		return StaticCastSharedRef<SCommentBubble>(Slot->GetWidget());
	}
}

TEST_F(CommentNoteWidget, FactoryGivesNoteCommentsTheirOwnWidgetAndLeavesOtherNodesAlone)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 200);
	// The stock comment is the near miss here: it is a comment box too, so a factory that matched
	// too broadly would claim it. It is placed at x 600, clear of the note comment, so that each
	// node gets its own place in the panel.
	UEdGraphNode_Comment* Stock = NewObject<UEdGraphNode_Comment>(Graph, NAME_None, RF_Transactional);
	Stock->NodePosX = 600;
	Graph->AddNode(Stock, false, false);
	UEdGraphNode* Plain = AddPlainNode(Graph, 0, 400);
	Open();

	EXPECT_EQ(Widget(Note)->GetType(), FName(TEXT("SGraphNodeCommentNote")));
	EXPECT_NE(Harness->FindNodeWidget(Stock)->GetType(), FName(TEXT("SGraphNodeCommentNote")));
	EXPECT_NE(Harness->FindNodeWidget(Plain)->GetType(), FName(TEXT("SGraphNodeCommentNote")));

	// Asked directly, the registered factories make nothing for a null node or another class.
	EXPECT_FALSE(FEdGraphUtilities::CreateVisualNodeFromFactories(nullptr).IsValid());
	// An invalid pointer is how a factory declines a node, which leaves the choice of widget to
	// whoever asks next. That is why the plain node still had a widget in the panel above although
	// the factories make none for it.
	EXPECT_FALSE(FEdGraphUtilities::CreateVisualNodeFromFactories(Plain).IsValid());
	const TSharedPtr<SGraphNode> Made = FEdGraphUtilities::CreateVisualNodeFromFactories(Note);
	ASSERT_TRUE(Made.IsValid());
	EXPECT_EQ(Made->GetType(), FName(TEXT("SGraphNodeCommentNote")));
}

TEST_F(CommentNoteWidget, ANoteCommentOfADerivedClassGetsTheNoteWidgetAndCountsAsANoteComment)
{
	// A class made at run time on top of the note comment's, as a Blueprint class deriving from it is:
	// the plug-in's class exports only its listed operations, so another module's C++ cannot derive.
	const UClass* NoteClass = UEdGraphNode_CommentNote::StaticClass();
	UClass* DerivedClass = NewObject<UClass>(GetTransientPackage(), TEXT("DerivedCommentNote"));
	// The class is held here by a raw pointer alone, which the garbage collector does not see, so
	// it is rooted until the end of the test. An instance must not outlive its class.
	DerivedClass->AddToRoot();
	// The super struct is what class checks and Cast walk, so this link alone makes an instance
	// count as a note comment. It is set before the rest because the other fields describe the
	// same parent.
	DerivedClass->SetSuperStruct(const_cast<UClass*>(NoteClass));
	// These fields would normally be filled in when a class is compiled or registered. NewObject
	// allocates PropertiesSize bytes and runs ClassConstructor on them, and the collector calls
	// ClassAddReferencedObjects, so each has to be valid before the first instance is made. The
	// derived class adds no property, which is why the parent's size and alignment fit exactly.
	DerivedClass->ClassConstructor = NoteClass->ClassConstructor;
	DerivedClass->ClassAddReferencedObjects = NoteClass->ClassAddReferencedObjects;
	DerivedClass->PropertiesSize = NoteClass->PropertiesSize;
	DerivedClass->MinAlignment = NoteClass->MinAlignment;
	DerivedClass->ClassFlags = NoteClass->ClassFlags;
	UEdGraphNode_CommentNote* Derived = NewObject<UEdGraphNode_CommentNote>(Graph, DerivedClass, NAME_None, RF_Transactional);
	// Confirms that the instance really is of the derived class. Were it a plain note comment,
	// every check below would pass without testing anything.
	ASSERT_EQ(Derived->GetClass(), DerivedClass);
	Derived->CreateNewGuid();
	Derived->NodePosX = 100;
	Derived->NodePosY = 100;
	Derived->NodeWidth = 300;
	Derived->NodeHeight = 200;
	Derived->NodeComment = TEXT("Derived");
	Graph->AddNode(Derived, false, false);
	// The outer box is added after the derived one, so order of addition cannot explain the inner
	// box ending up in front; the depth comparison below has to come from the list taken on
	// selection.
	UEdGraphNode_CommentNote* Outer = AddNote(Graph, 0, 0, 600, 400, TEXT("Outer"));
	Open();

	const TSharedPtr<SGraphNode> Made = FEdGraphUtilities::CreateVisualNodeFromFactories(Derived);
	ASSERT_TRUE(Made.IsValid());
	EXPECT_EQ(Made->GetType(), FName(TEXT("SGraphNodeCommentNote")));
	EXPECT_EQ(Widget(Derived)->GetType(), FName(TEXT("SGraphNodeCommentNote")));

	// As a note comment it is a box inside the outer one: the outer box goes behind it.
	Harness->ClickAtGraph(TitleBarPoint(Outer));
	EXPECT_TRUE(Outer->GetNodesUnderComment().Contains(Derived));
	// The outer box covers (0, 0) to (600, 400) and the derived one (100, 100) to (400, 300), so
	// the derived box is fully inside. A lower depth is drawn further back.
	EXPECT_LT(Outer->CommentDepth, Derived->CommentDepth);
	Harness->ClickAtGraph(TitleBarPoint(Derived));
	EXPECT_TRUE(IsSelected(Derived));
	// The teardown order matters. The harness and its widgets go first, since they refer to the
	// nodes; then the graph that holds the derived instance is unrooted and replaced, so that the
	// fixture has a valid graph to finish with; the class is unrooted last, after everything that
	// used it.
	Harness.reset();
	Graph->RemoveFromRoot();
	Graph = MakeGraph();
	DerivedClass->RemoveFromRoot();
}

TEST_F(CommentNoteWidget, BoxIsItsUserSizeWithATitleStripForMarqueesAndLimitedGrowth)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 100, 200, 400, 200);
	Note->NoteText = FText::FromString(TEXT("A note long enough to wrap over several lines of the box, which must not make it grow at all."));
	Open();
	const TSharedRef<SGraphNodeResizable> NoteWidget = Widget(Note);

	// The desired size equals the node's own width and height exactly, although the note text is
	// far longer than the box can show. Text that took part in the box's layout size would show up
	// here as a larger height.
	EXPECT_EQ(NoteWidget->GetDesiredSize2f(), FVector2f(400.0f, 200.0f));
	const float TitleHeight = NoteWidget->GetTitleBarHeight();
	EXPECT_GT(TitleHeight, 0.0f);
	EXPECT_LT(TitleHeight, 200.0f);
	// A marquee is tested against this size instead of the full box: full width, but only as tall
	// as the title bar. A marquee drawn inside the body can therefore pick the nodes there without
	// catching the box around them.
	EXPECT_EQ(NoteWidget->GetDesiredSizeForMarquee2f(), FVector2f(400.0f, TitleHeight));
	// The limit is 100 units beyond the present size on each axis: 400 + 100 and 200 + 100.
	EXPECT_EQ(NoteWidget->GetNodeMaximumSize2f(), FVector2f(500.0f, 300.0f));

	const FSlateRect Border = NoteWidget->GetHitTestingBorder();
	// The resize band is 10 units wide on each side. The resize tests in this file rely on it:
	// they grab 5 units inside an edge, such as x 395 of a box 400 wide.
	EXPECT_EQ(Border.Left, 10.0f);
	EXPECT_EQ(Border.Top, 10.0f);
	EXPECT_EQ(Border.Right, 10.0f);
	EXPECT_EQ(Border.Bottom, 10.0f);

	// The title rectangle follows the title bar's desired size, inset as the title is drawn.
	TArray<TSharedRef<SWidget>> Borders;
	// The search returns the body's border first and the title bar's border second, and the tests
	// that index this array depend on that order. A border put between or before them in the
	// widget tree would shift the indices.
	FindWidgetsOfType(GetBody(NoteWidget), TEXT("SBorder"), Borders);
	ASSERT_GE(Borders.Num(), 2);
	const FVector2f TitleBarSize = Borders[1]->GetDesiredSize2f();
	EXPECT_FLOAT_EQ(TitleBarSize.Y, TitleHeight);
	const FSlateRect TitleRect = NoteWidget->GetTitleRect();
	// The box sits at (100, 200), away from the origin, so that the rectangle is shown to be in
	// graph coordinates. Left and top are inset by 13 and 8 from that corner, the right side ends
	// 3 units short of the bar's width, and the bottom is not inset.
	EXPECT_FLOAT_EQ(TitleRect.Left, 113.0f);
	EXPECT_FLOAT_EQ(TitleRect.Top, 208.0f);
	EXPECT_FLOAT_EQ(TitleRect.Right, TitleBarSize.X + 100.0f - 3.0f);
	EXPECT_FLOAT_EQ(TitleRect.Bottom, TitleBarSize.Y + 200.0f);
}

TEST_F(CommentNoteWidget, PaintQueriesGiveTheCommentShadowAndTheCornerHandle)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 200);
	Note->CommentColor = FLinearColor(0.2f, 0.4f, 0.8f, 0.5f);
	// The depth is set before the graph is opened and read back through GetSortDepth at the end.
	// The value -3 differs from the -1 that the helper's note comments start with, so a widget
	// returning a fixed depth would fail.
	Note->CommentDepth = -3;
	Open();
	const TSharedRef<SGraphNodeResizable> NoteWidget = Widget(Note);

	EXPECT_EQ(NoteWidget->GetShadowBrush(false), FAppStyle::GetBrush(TEXT("Graph.Node.Shadow")));
	EXPECT_EQ(NoteWidget->GetShadowBrush(true), FAppStyle::GetBrush(TEXT("Graph.Node.ShadowSelected")));

	const FSlateBrush* Handle = FAppStyle::GetBrush(TEXT("Graph.Node.Comment.Handle"));
	const FVector2f HandleSize = Handle->ImageSize;
	TArray<FOverlayBrushInfo> Brushes;
	NoteWidget->GetOverlayBrushes(false, FVector2f(400.0f, 200.0f), Brushes);
	ASSERT_EQ(Brushes.Num(), 1);
	EXPECT_EQ(Brushes[0].Brush, Handle);
	// The handle's top-left is the widget's size less the handle's size less a margin of 3 on each
	// axis, which puts the handle in the bottom-right corner.
	EXPECT_EQ(FVector2f(Brushes[0].OverlayOffset), FVector2f(400.0f - HandleSize.X - 3.0f, 200.0f - HandleSize.Y - 3.0f));

	// A handle larger than the widget is placed as computed, at negative coordinates.
	Brushes.Reset();
	NoteWidget->GetOverlayBrushes(false, FVector2f(4.0f, 4.0f), Brushes);
	ASSERT_EQ(Brushes.Num(), 1);
	// A 4-unit widget less the margin of 3 leaves 1, so the offset is 1 minus the handle's size.
	// No clamp to zero is applied.
	EXPECT_EQ(FVector2f(Brushes[0].OverlayOffset), FVector2f(1.0f - HandleSize.X, 1.0f - HandleSize.Y));

	EXPECT_EQ(NoteWidget->GetSortDepth(), -3);
	EXPECT_EQ(NoteWidget->GetCommentColor().GetSpecifiedColor(), FLinearColor(0.2f, 0.4f, 0.8f, 0.5f));
}

TEST_F(CommentNoteWidget, TitleBarAndBubbleAreDarkerShadesOfTheCommentColour)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 200);
	Note->CommentColor = FLinearColor(1.0f, 0.5f, 0.0f, 0.25f);
	Open();
	const TSharedPtr<SCommentBubble> Bubble = FindBubble(Widget(Note));
	ASSERT_TRUE(Bubble.IsValid());

	const FLinearColor DefaultColor = GetDefault<UGraphEditorSettings>()->DefaultCommentNodeTitleColor;
	// With bColorCommentBubble off, the bubble uses the title colour from the graph editor
	// settings with its alpha forced to 1, whatever the node's own colour is.
	EXPECT_EQ(Bubble->GetBubbleColor().GetSpecifiedColor(), FLinearColor(DefaultColor.R, DefaultColor.G, DefaultColor.B, 1.0f));

	Note->bColorCommentBubble = true;
	const FLinearColor Colored = Bubble->GetBubbleColor().GetSpecifiedColor();
	// The shade is 0.6 of each colour channel with an opaque alpha: 1.0 gives 0.6, 0.5 gives 0.3,
	// 0.0 stays 0.0, and the node's alpha of 0.25 is dropped.
	EXPECT_FLOAT_EQ(Colored.R, 0.6f);
	EXPECT_FLOAT_EQ(Colored.G, 0.3f);
	EXPECT_FLOAT_EQ(Colored.B, 0.0f);
	EXPECT_FLOAT_EQ(Colored.A, 1.0f);

	// The bubble shows the title, never the note, and follows a rename at the next frame without a
	// rebuild of the box; the new bubble keeps the colour.
	Note->NoteText = FText::FromString(TEXT("the note"));
	Note->NodeComment = TEXT("Renamed");
	Harness->RunFrames(1);
	// The bubble is fetched from its slot again, because the rename puts a new one there. The
	// pointer taken earlier would still hold the old bubble with the old title.
	const TSharedPtr<SCommentBubble> Renamed = FindBubble(Widget(Note));
	ASSERT_TRUE(Renamed.IsValid());
	EXPECT_EQ(Narrow(Renamed->GetCommentText()), "Renamed");
	EXPECT_EQ(Renamed->GetBubbleColor().GetSpecifiedColor(), Colored);
}

TEST_F(CommentNoteWidget, ClicksSelectTheBoxOnlyInItsTitleBar)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 200);
	Open();

	// The misses are tried first, while nothing is selected, so a false answer means that the
	// click did not select the box and not that something else cleared it. The point (200, 150)
	// lies well below the title strip and clear of the resize bands.
	Harness->ClickAtGraph(FVector2f(200.0f, 150.0f));
	EXPECT_FALSE(IsSelected(Note)) << "body";
	Harness->ClickAtGraph(FVector2f(395.0f, 100.0f));
	EXPECT_FALSE(IsSelected(Note)) << "right resize band";

	Harness->ClickAtGraph(TitleBarPoint(Note));
	EXPECT_TRUE(IsSelected(Note)) << "title bar";
}

TEST_F(CommentNoteWidget, FinishedResizeIsRoundedHalvesUpStoredAndOneUndoStep)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 200);
	Open();
	const TSharedRef<SGraphNodeResizable> NoteWidget = Widget(Note);
	const int32 StepsBefore = GEditor->Trans->GetQueueLength();

	// The bottom-right corner band, dragged so the size ends at (450.5, 99.49).
	Harness->DragGraph(FVector2f(395.0f, 195.0f), FVector2f(445.5f, 94.49f), 4);

	// The pointer travels (50.5, -100.51) from a spot 5 units inside both edges, so the size goes
	// from (400, 200) to (450.5, 99.49). Rounding gives 451 and 99. The grab offset does not enter
	// the result because the size follows the change in pointer position.
	EXPECT_FALSE(NoteWidget->IsUserResizing());
	EXPECT_EQ(NoteWidget->GetUserSize(), FVector2f(451.0f, 99.0f));
	EXPECT_EQ(Note->NodeWidth, 451);
	EXPECT_EQ(Note->NodeHeight, 99);
	// The drag took four steps, yet the undo queue grows by one: the resize is a single
	// transaction. The undo below then brings back both dimensions together.
	EXPECT_EQ(GEditor->Trans->GetQueueLength(), StepsBefore + 1);

	ASSERT_TRUE(GEditor->UndoTransaction());
	EXPECT_EQ(Note->NodeWidth, 400);
	EXPECT_EQ(Note->NodeHeight, 200);
}

TEST_F(CommentNoteWidget, ResizeRoundsHalvesUpNotToEven)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 120, 80);
	Open();
	// The drag adds 0.5 to each side, giving 120.5 by 80.5. Rounding halves up gives 121 and 81.
	// Rounding halves to even would give 120 and 80, which is why both starting sizes are even
	// numbers.
	Harness->DragGraph(FVector2f(115.0f, 75.0f), FVector2f(115.5f, 75.5f), 1);
	EXPECT_EQ(Note->NodeWidth, 121);
	EXPECT_EQ(Note->NodeHeight, 81);
}

TEST_F(CommentNoteWidget, OtherButtonsDoNotEndAResize)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 200);
	Open();
	const TSharedRef<SGraphNodeResizable> NoteWidget = Widget(Note);

	Harness->MoveMouseToGraph(FVector2f(395.0f, 100.0f));
	Harness->PressMouse(EKeys::LeftMouseButton);
	Harness->MoveMouseToGraph(FVector2f(440.0f, 100.0f));
	// The left button is still down and the box is now 445 wide on screen, 45 more than it was.
	ASSERT_TRUE(NoteWidget->IsUserResizing());

	Harness->PressMouse(EKeys::RightMouseButton);
	Harness->ReleaseMouse(EKeys::RightMouseButton);
	EXPECT_TRUE(NoteWidget->IsUserResizing());
	// The node keeps its old width while the resize is in progress; the size lives in the widget
	// until the left button goes up. A right button that ended the resize would have written 445
	// here already.
	EXPECT_EQ(Note->NodeWidth, 400);

	Harness->ReleaseMouse(EKeys::LeftMouseButton);
	EXPECT_FALSE(NoteWidget->IsUserResizing());
	EXPECT_EQ(Note->NodeWidth, 445);
}

TEST_F(CommentNoteWidget, SelectingTheBoxCollectsTheNodesFullyInsideIt)
{
	UEdGraphNode_CommentNote* Box = AddNote(Graph, 0, 0, 400, 200, TEXT("Outer"));
	// The far corner is at 100 + 300 = 400 and 50 + 150 = 200, exactly on the box's own corner.
	// The next box starts one unit further right, so its right edge is at 401 and it is out.
	UEdGraphNode_CommentNote* EdgeToEdge = AddNote(Graph, 100, 50, 300, 150, TEXT("Exact"));
	UEdGraphNode_CommentNote* OneUnitOut = AddNote(Graph, 101, 60, 300, 100, TEXT("Out by one"));
	UEdGraphNode* Overlapping = AddPlainNode(Graph, 350, 20);
	Open();

	Harness->ClickAtGraph(TitleBarPoint(Box));
	ASSERT_TRUE(IsSelected(Box));

	const TArray<TObjectPtr<UObject>>& Enclosed = Box->GetNodesUnderComment();
	EXPECT_TRUE(Enclosed.Contains(EdgeToEdge)) << "coinciding right and bottom edges count as inside";
	EXPECT_FALSE(Enclosed.Contains(OneUnitOut));
	EXPECT_FALSE(Enclosed.Contains(Overlapping));
	EXPECT_FALSE(Enclosed.Contains(Box));
	// The box started at -1, like the one note comment it encloses, and goes one below that: -1 -
	// 1 = -2. The widget's sort depth follows the node's value.
	EXPECT_EQ(Box->CommentDepth, -2);
	EXPECT_EQ(Widget(Box)->GetSortDepth(), -2);
}

TEST_F(CommentNoteWidget, OnlyEnclosedNoteCommentsAmongOtherKindsOfNodeDeepenTheBox)
{
	// Stock comments carry a depth of their own, which must not count; their depths interleave with
	// the notes' so that the panel's walk, in depth order, alternates between the node classes.
	UEdGraphNode_CommentNote* Box = AddNote(Graph, 0, 0, 1400, 400, TEXT("Box"));
	// Builds a stock comment by hand, since AddNote makes the plug-in's class. The size of 150 by
	// 150 at y 60 keeps it fully within the box, which is 400 high.
	const auto AddStock = [this](int32 X, int32 Depth)
	{
		UEdGraphNode_Comment* Stock = NewObject<UEdGraphNode_Comment>(Graph, NAME_None, RF_Transactional);
		Stock->CreateNewGuid();
		Stock->NodePosX = X;
		Stock->NodePosY = 60;
		Stock->NodeWidth = 150;
		Stock->NodeHeight = 150;
		Stock->CommentDepth = Depth;
		Graph->AddNode(Stock, false, false);
		return Stock;
	};
	const auto AddInnerNote = [this](int32 X, int32 Depth)
	{
		UEdGraphNode_CommentNote* Note = AddNote(Graph, X, 60, 150, 150, TEXT("Inner"));
		Note->CommentDepth = Depth;
		return Note;
	};
	// The braced list is evaluated from left to right, so the nodes join the graph in the order
	// written. The x positions are 200 apart and the boxes 150 wide, so none encloses another, and
	// the last one ends at 1020 + 150 = 1170, inside the box's width of 1400.
	const TArray<UEdGraphNode*> Enclosed = {
		AddStock(20, -12), AddInnerNote(220, -10), AddStock(420, -8), AddInnerNote(620, -6), AddStock(820, -4),
		AddInnerNote(1020, -2), AddPlainNode(Graph, 40, 300), AddPlainNode(Graph, 640, 300) };
	// A note comment deeper than all the others, moved to y 500, below the box's bottom edge at
	// 400. If depths were taken from every note comment in the graph, the box would end at -31.
	UEdGraphNode_CommentNote* Below = AddInnerNote(0, -30);
	Below->NodePosY = 500;
	Open();

	Harness->ClickAtGraph(TitleBarPoint(Box));
	ASSERT_TRUE(IsSelected(Box));
	// The enclosed note comments have depths -10, -6 and -2, so the result is -10 - 1 = -11.
	// Counting the stock comments too would give -13, from the one at -12.
	EXPECT_EQ(Box->CommentDepth, -11) << "one below the deepest enclosed note comment";
	// The count goes with the containment checks below: together they show that the list holds
	// these nodes and nothing else, neither the box itself nor the note comment below it.
	EXPECT_EQ(Box->GetNodesUnderComment().Num(), Enclosed.Num());
	for (UEdGraphNode* Node : Enclosed)
	{
		EXPECT_TRUE(Box->GetNodesUnderComment().Contains(Node)) << Node->NodePosX << ", " << Node->NodePosY;
	}
}

TEST_F(CommentNoteWidget, ListIsTakenWhenTheBoxBecomesSelectedAndNotWhileItStaysSelected)
{
	UEdGraphNode_CommentNote* Box = AddNote(Graph, 0, 0, 400, 200);
	UEdGraphNode* Inside = AddPlainNode(Graph, 40, 80);
	UEdGraphNode* Outside = AddPlainNode(Graph, 800, 80);
	Open();

	Harness->ClickAtGraph(TitleBarPoint(Box));
	ASSERT_TRUE(Box->GetNodesUnderComment().Contains(Inside));

	// A node moved in while the box stays selected is not picked up by the paint hooks...
	Outside->NodePosX = 60;
	// The position was written straight to the node, and the box stays selected through both
	// frames. The paint hooks are asked again in each frame, but with no change from unselected to
	// selected they leave the list as it is.
	Harness->RunFrames(2);
	EXPECT_FALSE(Box->GetNodesUnderComment().Contains(Outside));

	// ...but selecting the box anew takes a fresh list.
	Harness->ClickAtGraph(FVector2f(900.0f, 600.0f));
	// The click on empty graph before this one deselected the box; without it this click would
	// find the box already selected and there would be no change to trigger a new list.
	Harness->ClickAtGraph(TitleBarPoint(Box));
	EXPECT_TRUE(Box->GetNodesUnderComment().Contains(Outside));
}

TEST_F(CommentNoteWidget, DraggingTheBoxCarriesItsNodesUnlessShiftOrGroupMovementIsOff)
{
	const struct
	{
		const char* Label;
		bool bShift;
		ECommentBoxMode::Type Mode;
		bool bCarries;
	} Rows[] = {
		{ "group movement", false, ECommentBoxMode::GroupMovement, true },
		{ "shift held", true, ECommentBoxMode::GroupMovement, false },
		{ "move mode 1", false, ECommentBoxMode::NoGroupMovement, false },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		// Each row gets its own graph. The old one is taken out of the root set so that it can be
		// collected, and the new one starts with no nodes, so no position, depth or list carries
		// over from the row before.
		Graph->RemoveFromRoot();
		Graph = MakeGraph();
		UEdGraphNode_CommentNote* Box = AddNote(Graph, 0, 0, 400, 200);
		Box->MoveMode = Row.Mode;
		UEdGraphNode* Inside = AddPlainNode(Graph, 40, 80);
		UEdGraphNode* Overlapping = AddPlainNode(Graph, 380, 80);
		Open();

		const FVector2f Grab = TitleBarPoint(Box);
		// The box is clicked before any modifier goes down. The list of enclosed nodes is then
		// already taken, and Shift can affect only how the drag moves things, not the selection.
		Harness->ClickAtGraph(Grab);
		Harness->HoldModifiers(Row.bShift, false, false);
		Harness->DragGraph(Grab, Grab + FVector2f(32.0f, 16.0f), 1);
		Harness->HoldModifiers(false, false, false);

		EXPECT_EQ(Box->NodePosX, 32);
		EXPECT_EQ(Box->NodePosY, 16);
		// The drag of (32, 16) is a whole number of 16-unit grid steps, so snapping does not
		// change it: a carried node goes from (40, 80) to (72, 96). The box itself moves in every
		// row.
		EXPECT_EQ(Inside->NodePosX, Row.bCarries ? 72 : 40);
		EXPECT_EQ(Inside->NodePosY, Row.bCarries ? 96 : 80);
		EXPECT_EQ(Overlapping->NodePosX, 380) << "a node only partly inside stays put";
	}
}

TEST_F(CommentNoteWidget, ANodeCarriedOutOfViewIsDrawnWhereItWentBeforeTheDragEnds)
{
	// The box writes its contents' positions itself; the panel must know them at once, before the
	// drag's transaction ends, even for a node far out of view in a graph too large to read each frame.
	UEdGraphNode_CommentNote* Box = AddNote(Graph, 0, 0, 4000, 300);
	// Fills 50 rows of 20 nodes from y 5000 down, far below both views used here. They are there
	// for their number alone, so that the panel does not read every node's position in one frame.
	for (int32 Index = 0; Index < 1000; ++Index)
	{
		AddPlainNode(Graph, (Index % 20) * 200, 5000 + (Index / 20) * 100);
	}
	// Last in the drawing order, where the panel's reading of a few nodes a frame in turn comes late.
	UEdGraphNode* FarInside = AddPlainNode(Graph, 3600, 100);
	Open();
	const FVector2f Grab = TitleBarPoint(Box);
	Harness->ClickAtGraph(Grab);
	Harness->RunFrames(2);

	Harness->PressMouseAtGraph(Grab);
	Harness->MoveMouseToGraph(Grab + FVector2f(0.0f, 100.0f));
	// The pointer moves in two steps, so the box has to carry its contents more than once within
	// one drag. The total of 320 is 20 grid steps, which takes the far node from y 100 to 420.
	Harness->MoveMouseToGraph(Grab + FVector2f(0.0f, 320.0f));
	Harness->RunFrames(1);
	ASSERT_EQ(FarInside->NodePosY, 420);
	// The button is still down here. The checks that follow have to come before the release at the
	// end, because the end of the drag would give the panel another chance to learn the new
	// positions.
	EXPECT_TRUE(Panel().AreNodeBoundsCurrent());

	Harness->SetView(FVector2f(3500.0f, 300.0f), 1.0f);
	// This local variable hides the fixture's Widget helper for the rest of the test.
	const TSharedPtr<SGraphNode> Widget = Harness->FindNodeWidget(FarInside);
	bool bInView = false;
	FChildren* InView = Panel().GetChildren();
	for (int32 Index = 0; Index < InView->Num(); ++Index)
	{
		// The panel's children are the nodes it shows, so finding the widget among them proves
		// that the panel judged the node's visibility by its new position. The comparison is by
		// address, not by displayed node.
		bInView |= &InView->GetChildAt(Index).Get() == Widget.Get();
	}
	EXPECT_TRUE(bInView);
	// Compares where the widget was laid out on screen with where the node's new graph position
	// should fall. Being among the children is not enough, as the widget could still be drawn at
	// its old place.
	EXPECT_EQ(FVector2f(Widget->GetPaintSpaceGeometry().GetAbsolutePosition()), Harness->GraphToScreen(FVector2f(3600.0f, 420.0f)));
	Harness->ReleaseMouse();
}

TEST_F(CommentNoteWidget, DragsFollowThePointerExactlySnappedToTheGridAndKeepEveryOffset)
{
	// What is dragged: the grabbed node, plus nodes that must keep their offsets to it.
	enum class EScene
	{
		PlainNode,
		Selection,
		NoteWithEnclosedNodes,
		NestedBoxes,
	};
	const struct
	{
		const char* Label;
		EScene Scene;
		float Zoom;
		int32 Steps;
		FIntPoint Start;
		FVector2f Delta;
	} Rows[] = {
		{ "plain node by 120", EScene::PlainNode, 1.0f, 4, FIntPoint(0, 0), FVector2f(120.0f, 0.0f) },
		{ "plain node off the grid, many steps", EScene::PlainNode, 1.0f, 13, FIntPoint(5, -7), FVector2f(37.0f, -23.0f) },
		{ "plain node zoomed out", EScene::PlainNode, 0.675f, 3, FIntPoint(-300, -220), FVector2f(-150.0f, 75.0f) },
		{ "selection zoomed in", EScene::Selection, 1.5f, 7, FIntPoint(-64, 32), FVector2f(90.0f, 41.0f) },
		{ "selection in one step", EScene::Selection, 0.875f, 1, FIntPoint(10, 10), FVector2f(-60.0f, -90.0f) },
		{ "note comment with enclosed nodes", EScene::NoteWithEnclosedNodes, 1.0f, 8, FIntPoint(0, 0), FVector2f(37.0f, -23.0f) },
		{ "note comment at negative coordinates zoomed out", EScene::NoteWithEnclosedNodes, 0.5f, 5, FIntPoint(-405, -333), FVector2f(-77.0f, 58.0f) },
		{ "nested boxes", EScene::NestedBoxes, 1.25f, 6, FIntPoint(-30, 20), FVector2f(51.0f, 29.0f) },
		{ "nested boxes in one step", EScene::NestedBoxes, 1.0f, 1, FIntPoint(0, 0), FVector2f(-100.0f, -50.0f) },
	};
	const float Grid = static_cast<float>(SNodePanel::GetSnapGridSize());
	// With a grid of 1 or less, snapping would not alter whole-unit positions and the rows
	// starting off the grid would show nothing.
	ASSERT_GT(Grid, 1.0f);
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		Graph->RemoveFromRoot();
		Graph = MakeGraph();
		const int32 X = Row.Start.X;
		const int32 Y = Row.Start.Y;
		UEdGraphNode* Grabbed = nullptr;
		TArray<UEdGraphNode*> Carried;
		switch (Row.Scene)
		{
		case EScene::PlainNode:
			Grabbed = AddPlainNode(Graph, X, Y, TEXT("Grabbed"));
			break;
		case EScene::Selection:
			Grabbed = AddPlainNode(Graph, X, Y, TEXT("Grabbed"));
			// The offset of (230, 45) is not a multiple of the grid. If each selected node were
			// snapped on its own, this offset would change during the drag.
			Carried.Add(AddPlainNode(Graph, X + 230, Y + 45, TEXT("Also selected")));
			break;
		case EScene::NoteWithEnclosedNodes:
			Grabbed = AddNote(Graph, X, Y, 500, 300);
			Carried.Add(AddPlainNode(Graph, X + 40, Y + 80, TEXT("A")));
			Carried.Add(AddPlainNode(Graph, X + 243, Y + 121, TEXT("B")));
			break;
		case EScene::NestedBoxes:
			Grabbed = AddNote(Graph, X, Y, 700, 450, TEXT("Outer"));
			Carried.Add(AddNote(Graph, X + 50, Y + 80, 400, 300, TEXT("Inner")));
			Carried.Add(AddPlainNode(Graph, X + 83, Y + 157, TEXT("Deep")));
			break;
		}
		UEdGraphNode* Bystander = AddPlainNode(Graph, X + 1200, Y + 900, TEXT("Bystander"));
		// The view is placed relative to the row's start, so the grabbed node lies 200 units right
		// of and 150 below the panel's top-left whatever its coordinates. The negative starts
		// would otherwise be out of reach of the mouse.
		Open(FVector2f(static_cast<float>(X) - 200.0f, static_cast<float>(Y) - 150.0f), Row.Zoom);
		// A panel need not take a requested zoom as given. The check stops a row whose zoom was
		// altered, which would otherwise test a different scale from the one it names.
		ASSERT_FLOAT_EQ(Panel().GetZoomAmount(), Row.Zoom);

		TArray<FIntPoint> Offsets;
		for (const UEdGraphNode* Node : Carried)
		{
			// The offsets are recorded before any click or drag and compared afterwards. What is
			// tested is the distance to the grabbed node, not an absolute position for each
			// carried node.
			Offsets.Add(FIntPoint(Node->NodePosX - Grabbed->NodePosX, Node->NodePosY - Grabbed->NodePosY));
		}
		const bool bBox = Grabbed->IsA<UEdGraphNode_CommentNote>();
		const FVector2f Grab = bBox ? TitleBarPoint(Grabbed) : FVector2f(static_cast<float>(X) + 10.0f, static_cast<float>(Y) + 8.0f);
		Harness->ClickAtGraph(Grab);
		if (Row.Scene == EScene::Selection)
		{
			// Holding Ctrl adds the second node to the selection instead of replacing it. The
			// modifiers are released before the drag, so the drag itself is a plain one.
			Harness->HoldModifiers(false, true, false);
			Harness->ClickAtGraph(FVector2f(static_cast<float>(Carried[0]->NodePosX) + 10.0f, static_cast<float>(Carried[0]->NodePosY) + 8.0f));
			Harness->HoldModifiers(false, false, false);
			ASSERT_TRUE(IsSelected(Carried[0]));
		}
		ASSERT_TRUE(IsSelected(Grabbed));

		Harness->DragGraph(Grab, Grab + Row.Delta, Row.Steps);

		// The pointer's whole travel is added to the start and then snapped to the nearest grid
		// line. With a 16-unit grid, a start of 5 moved by 37 gives 42, or 2.625 steps, rounded to
		// 3 and so 48; a start of -7 moved by -23 gives -30, or -1.875 steps, and so -32.
		const int32 ExpectedX = static_cast<int32>(Grid) * FMath::RoundToInt((static_cast<float>(X) + Row.Delta.X) / Grid);
		const int32 ExpectedY = static_cast<int32>(Grid) * FMath::RoundToInt((static_cast<float>(Y) + Row.Delta.Y) / Grid);
		EXPECT_EQ(Grabbed->NodePosX, ExpectedX);
		EXPECT_EQ(Grabbed->NodePosY, ExpectedY);
		for (int32 Index = 0; Index < Carried.Num(); ++Index)
		{
			SCOPED_TRACE(Narrow(Carried[Index]->NodeComment));
			EXPECT_EQ(Carried[Index]->NodePosX - Grabbed->NodePosX, Offsets[Index].X);
			EXPECT_EQ(Carried[Index]->NodePosY - Grabbed->NodePosY, Offsets[Index].Y);
		}
		// A node that is neither selected nor enclosed must stay where it was, which guards
		// against a drag that moves the view's whole content.
		EXPECT_EQ(Bystander->NodePosX, X + 1200);
		EXPECT_EQ(Bystander->NodePosY, Y + 900);
	}
}

TEST_F(CommentNoteWidget, CarriedNodesKeepTheirOffsetFromTheBoxThroughEveryDragStep)
{
	// The box lies left of and above the axes, the node right of and below them: truncating each
	// one's float position separately would let the node creep by a unit per step.
	const struct
	{
		float Zoom;
		int32 Steps;
		FVector2f Drag;
	} Rows[] = {
		{ 1.0f, 30, FVector2f(173.0f, 91.0f) },
		{ 1.0f, 1, FVector2f(12.6f, -7.3f) },
		{ 0.375f, 7, FVector2f(-95.5f, 61.1f) },
		{ 1.75f, 13, FVector2f(41.3f, 29.9f) },
		{ 0.675f, 30, FVector2f(-250.0f, -180.4f) },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(::testing::Message() << "zoom " << Row.Zoom << ", " << Row.Steps << " steps");
		Graph->RemoveFromRoot();
		Graph = MakeGraph();
		UEdGraphNode_CommentNote* Box = AddNote(Graph, -100, -50, 600, 300);
		UEdGraphNode* Inside = AddPlainNode(Graph, 150, 80);
		Open(FVector2f(-200.0f, -150.0f), Row.Zoom);

		const FVector2f Grab = TitleBarPoint(Box);
		Harness->ClickAtGraph(Grab);
		Harness->MoveMouseToGraph(Grab);
		Harness->PressMouse();
		for (int32 Step = 1; Step <= Row.Steps; ++Step)
		{
			// Each position is worked out from the original grab point and not from the last step,
			// so rounding in the test's own arithmetic cannot build up over 30 steps.
			Harness->MoveMouseToGraph(Grab + Row.Drag * (static_cast<float>(Step) / static_cast<float>(Row.Steps)));
			// The offset is checked after every step and not just at the end, since drifts in
			// opposite directions could cancel out. The expected values are 150 - (-100) = 250 and
			// 80 - (-50) = 130.
			ASSERT_EQ(Inside->NodePosX - Box->NodePosX, 250) << "step " << Step;
			ASSERT_EQ(Inside->NodePosY - Box->NodePosY, 130) << "step " << Step;
		}
		Harness->ReleaseMouse();
		// If the box had not moved, the offsets would have held for no reason. A start of -100 is
		// not on the 16-unit grid, and even the short drag of 12.6 ends on another value: -87.4
		// snaps to -80.
		EXPECT_NE(Box->NodePosX, -100) << "the drag moved the box";
	}
}

TEST_F(CommentNoteWidget, ANodeCarriedByTwoBoxesOrAlsoSelectedMovesOnce)
{
	// Two overlapping boxes, neither inside the other, both around the same two nodes.
	UEdGraphNode_CommentNote* Upper = AddNote(Graph, 0, 0, 400, 300, TEXT("Upper"));
	// The lower box starts 40 units further down and ends at 340, past the upper box's bottom at
	// 300, so neither is in the other's list. Their title bars are at different heights, so each
	// can be clicked on its own.
	UEdGraphNode_CommentNote* Lower = AddNote(Graph, 0, 40, 400, 300, TEXT("Lower"));
	UEdGraphNode* Shared = AddPlainNode(Graph, 40, 120);
	UEdGraphNode* Selected = AddPlainNode(Graph, 40, 200);
	Open();

	// Select both boxes and one enclosed node, then drag them all together.
	Harness->ClickAtGraph(TitleBarPoint(Upper));
	Harness->HoldModifiers(false, true, false);
	Harness->ClickAtGraph(TitleBarPoint(Lower));
	Harness->ClickAtGraph(FVector2f(static_cast<float>(Selected->NodePosX) + 5.0f, static_cast<float>(Selected->NodePosY) + 5.0f));
	Harness->HoldModifiers(false, false, false);
	ASSERT_TRUE(IsSelected(Upper));
	ASSERT_TRUE(IsSelected(Lower));
	ASSERT_TRUE(IsSelected(Selected));
	// Both lists must hold the shared node, or the test would not exercise a node that two boxes
	// try to move.
	ASSERT_TRUE(Upper->GetNodesUnderComment().Contains(Shared));
	ASSERT_TRUE(Lower->GetNodesUnderComment().Contains(Shared));

	const FVector2f Grab = TitleBarPoint(Upper);
	Harness->DragGraph(Grab, Grab + FVector2f(32.0f, 16.0f), 1);
	EXPECT_EQ(Upper->NodePosX, 32);
	EXPECT_EQ(Lower->NodePosY, 56);
	// Moved once, the shared node goes from 40 to 72. Moved once for each box it would be at 104.
	// The selected node has three reasons to move, its own selection and both boxes, and must also
	// end at 72.
	EXPECT_EQ(Shared->NodePosX, 72);
	EXPECT_EQ(Shared->NodePosY, 136);
	EXPECT_EQ(Selected->NodePosX, 72);
	EXPECT_EQ(Selected->NodePosY, 216);
}

TEST_F(CommentNoteWidget, NestedBoxesSortOuterBehindInnerAndCarryEverything)
{
	UEdGraphNode_CommentNote* Outer = AddNote(Graph, 0, 0, 600, 400, TEXT("Outer"));
	UEdGraphNode_CommentNote* Inner = AddNote(Graph, 50, 80, 300, 200, TEXT("Inner"));
	UEdGraphNode* Deep = AddPlainNode(Graph, 80, 150);
	Open();

	Harness->ClickAtGraph(TitleBarPoint(Outer));
	EXPECT_TRUE(Outer->GetNodesUnderComment().Contains(Inner));
	EXPECT_TRUE(Outer->GetNodesUnderComment().Contains(Deep));
	// Both boxes start at the same depth, so selecting the outer one has to lower it. The widgets
	// are compared as well as the nodes, since it is the widget's sort depth that the panel orders
	// by.
	EXPECT_LT(Outer->CommentDepth, Inner->CommentDepth);
	EXPECT_LT(Widget(Outer)->GetSortDepth(), Widget(Inner)->GetSortDepth());

	const FVector2f Grab = TitleBarPoint(Outer);
	Harness->DragGraph(Grab, Grab + FVector2f(16.0f, 16.0f), 1);
	EXPECT_EQ(Inner->NodePosX, 66);
	EXPECT_EQ(Deep->NodePosX, 96);

	// The inner box sits in front, so a click on its title bar selects it, not the outer box.
	Harness->ClickAtGraph(TitleBarPoint(Inner));
	EXPECT_TRUE(IsSelected(Inner));
	EXPECT_FALSE(IsSelected(Outer));
}

TEST_F(CommentNoteWidget, EndOfADragRefreshesEveryTouchingBoxOnEitherSide)
{
	// On the panel's 16-unit grid, so the dragged box's sides stay where they were.
	UEdGraphNode_CommentNote* LeftTouching = AddNote(Graph, 0, 0, 208, 208, TEXT("Left"));
	UEdGraphNode_CommentNote* Dragged = AddNote(Graph, 208, 0, 208, 208, TEXT("Dragged"));
	UEdGraphNode_CommentNote* RightTouching = AddNote(Graph, 416, 0, 208, 208, TEXT("Right"));
	UEdGraphNode_CommentNote* Apart = AddNote(Graph, 800, 0, 208, 208, TEXT("Apart"));
	UEdGraphNode* InLeft = AddPlainNode(Graph, 40, 100);
	UEdGraphNode* InRight = AddPlainNode(Graph, 456, 100);
	UEdGraphNode* InApart = AddPlainNode(Graph, 840, 100);
	Open();

	const FVector2f Grab = TitleBarPoint(Dragged);
	Harness->ClickAtGraph(Grab);
	// The drag is straight down by one grid step. The box starts at x 208, which is 13 steps of
	// 16, so its left side stays at 208 and its right side at 416, exactly on its neighbours'
	// edges.
	Harness->DragGraph(Grab, Grab + FVector2f(0.0f, 16.0f), 1);
	ASSERT_EQ(Dragged->NodePosX, 208);
	ASSERT_EQ(Dragged->NodePosY, 16);

	// The neighbours were never selected, so their lists were empty until the drag ended. A node
	// found in one of them can only come from the refresh at the end of the drag, and the box that
	// stands apart keeps its empty list as the counterexample.
	EXPECT_TRUE(LeftTouching->GetNodesUnderComment().Contains(InLeft)) << "touching along the dragged box's left edge";
	EXPECT_TRUE(RightTouching->GetNodesUnderComment().Contains(InRight)) << "touching along its right edge";
	EXPECT_FALSE(Apart->GetNodesUnderComment().Contains(InApart));
}

TEST_F(CommentNoteWidget, EndOfAnInteractionRefreshesTouchingBoxesInThePanelsChildOrder)
{
	// Three nested boxes, none refreshed yet, added (and so ordered in the panel) middle first.
	// Refreshed in that order, the middle box deepens first and the outer box then goes behind it,
	// whichever of the three the interaction ended on.
	const struct
	{
		const char* Label;
		int32 EndedIndex;
	} Rows[] = {
		{ "ended on the outer box", 1 },
		{ "on the middle box", 0 },
		{ "on the inner box", 2 },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		Graph->RemoveFromRoot();
		Graph = MakeGraph();
		UEdGraphNode_CommentNote* Boxes[] = {
			AddNote(Graph, 100, 100, 600, 450, TEXT("Middle")),
			AddNote(Graph, 0, 0, 900, 700, TEXT("Outer")),
			AddNote(Graph, 200, 200, 300, 200, TEXT("Inner")),
		};
		Open();
		for (const UEdGraphNode_CommentNote* Box : Boxes)
		{
			// The expected depths below count down from -1, so the test first makes sure that
			// nothing has refreshed a box while the graph was being opened.
			ASSERT_EQ(Box->CommentDepth, -1);
		}

		// As the panel ends a drag of that box.
		Widget(Boxes[Row.EndedIndex])->EndUserInteraction();

		// The middle box goes first: it holds the inner one at -1 and becomes -2. The outer box
		// then sees -2 as the deepest and becomes -3. With the outer box first, it would see only
		// -1 and stop at -2, level with the middle box, so the refresh order decides whether the
		// nesting is drawn properly.
		EXPECT_EQ(Boxes[1]->CommentDepth, -3) << "outer";
		EXPECT_EQ(Boxes[0]->CommentDepth, -2) << "middle";
		EXPECT_EQ(Boxes[2]->CommentDepth, -1) << "inner";
	}
}

TEST_F(CommentNoteWidget, EndOfADragLeavesANoteCommentShownByAnotherFactorysWidgetAlone)
{
	/** Another plug-in's factory, asked before ours, that shows one note comment with a plain node widget. */
	class FForeignWidgetFactory : public FGraphPanelNodeFactory
	{
	public:
		virtual TSharedPtr<SGraphNode> CreateNode(UEdGraphNode* Node) const override
		{
			// The factory claims a node by both class and title, so the dragged note comment in
			// the same graph still gets the plug-in's widget.
			if (Cast<UEdGraphNode_CommentNote>(Node) != nullptr && Node->NodeComment == TEXT("Foreign"))
			{
				return SNew(SGraphNode, Node);
			}
			// Returning null passes the node on, so other factories and the engine's default can
			// still provide a widget.
			return nullptr;
		}
	};
	/** Keeps the foreign factory registered for this test only, however it ends. */
	struct FScopedFactory
	{
		// The member initialiser runs before the constructor's body, so the factory exists when it
		// is registered. Keeping the shared pointer lets the destructor unregister that same
		// instance, also when a failed ASSERT leaves the test early.
		TSharedPtr<FGraphPanelNodeFactory> Factory = MakeShared<FForeignWidgetFactory>();
		FScopedFactory()
		{
			FEdGraphUtilities::RegisterVisualNodeFactory(Factory);
		}
		~FScopedFactory()
		{
			FEdGraphUtilities::UnregisterVisualNodeFactory(Factory);
		}
	} const ForeignFactory;

	UEdGraphNode_CommentNote* Dragged = AddNote(Graph, 0, 0, 200, 200, TEXT("Dragged"));
	UEdGraphNode_CommentNote* Foreign = AddNote(Graph, 200, 0, 200, 200, TEXT("Foreign"));
	AddPlainNode(Graph, 240, 100);
	// The graph is opened after the foreign factory is registered, because the factories are asked
	// when the node's widget is made.
	Open();
	ASSERT_EQ(Harness->FindNodeWidget(Foreign)->GetType(), FName(TEXT("SGraphNode")));

	// The touching box's widget is not ours, so it must not be asked to refresh as if it were.
	const FVector2f Grab = TitleBarPoint(Dragged);
	Harness->ClickAtGraph(Grab);
	Harness->DragGraph(Grab, Grab + FVector2f(0.0f, 16.0f), 1);
	Harness->RunFrames(1);
	EXPECT_EQ(Dragged->NodePosY, 16);
	// The foreign box shares the dragged box's edge at x 200 and has a plain node within its area.
	// A refresh would therefore have put something in its list; an empty list shows that it was
	// passed over.
	EXPECT_TRUE(Foreign->GetNodesUnderComment().IsEmpty());
}

TEST_F(CommentNoteWidget, StockAndNoteCommentsOverlappingCanEachBeDraggedSafely)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 300, TEXT("Note"));
	UEdGraphNode_Comment* Stock = NewObject<UEdGraphNode_Comment>(Graph, NAME_None, RF_Transactional);
	Stock->CreateNewGuid();
	Stock->NodePosX = 100;
	Stock->NodePosY = 100;
	Stock->NodeWidth = 400;
	Stock->NodeHeight = 300;
	Stock->NodeComment = TEXT("Stock");
	Graph->AddNode(Stock, false, false);
	Open();

	const FVector2f NoteGrab = TitleBarPoint(Note);
	Harness->ClickAtGraph(NoteGrab);
	Harness->DragGraph(NoteGrab, NoteGrab + FVector2f(16.0f, 0.0f), 2);
	EXPECT_EQ(Note->NodePosX, 16);

	// The grab point is worked out from the node's position because TitleBarPoint is used here for
	// the plug-in's own boxes. It lies 14 units below the top edge, in the stock comment's title
	// area.
	const FVector2f StockGrab(static_cast<float>(Stock->NodePosX) + 60.0f, static_cast<float>(Stock->NodePosY) + 14.0f);
	Harness->ClickAtGraph(StockGrab);
	Harness->DragGraph(StockGrab, StockGrab + FVector2f(-20.0f, 0.0f), 2);
	// The two boxes overlap but neither encloses the other, so dragging the note first must leave
	// the stock comment at 100. Moved by -20 it then lands on 80, which is already on the 16-unit
	// grid.
	EXPECT_EQ(Stock->NodePosX, 80);
	// Runs the panel on after both drags, so that a fault left behind in either box's state would
	// show while it ticks and paints.
	Harness->RunFrames(2);
}

TEST_F(CommentNoteWidget, AWidthInTheMiddleOfAResizeIsSeenInWholeUnitsTruncated)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 200);
	Open();
	const TSharedRef<SGraphNodeResizable> NoteWidget = Widget(Note);

	// The right band held and moved so the box is 399.9 wide; the frame sees 399, not 400.
	Harness->MoveMouseToGraph(FVector2f(395.0f, 100.0f));
	Harness->PressMouse(EKeys::LeftMouseButton);
	Harness->MoveMouseToGraph(FVector2f(394.9f, 100.0f));
	Harness->RunFrames(1);
	ASSERT_TRUE(NoteWidget->IsUserResizing());
	ASSERT_FLOAT_EQ(NoteWidget->GetUserSize().X, 399.9f);
	// The wrap width is the box width less 32. Truncated to 399 it gives 367; rounded to 400 it
	// would give 368, so the value tells the two apart while the button is still down.
	EXPECT_FLOAT_EQ(FindTitleBlock(NoteWidget)->GetWrapTextAt(), 367.0f);
	Harness->ReleaseMouse(EKeys::LeftMouseButton);
	// 399.9 rounds to 400, the width the node had before, although the frames during the drag saw
	// 399.
	EXPECT_EQ(Note->NodeWidth, 400) << "the end of the resize rounds";
}

TEST_F(CommentNoteWidget, TitleWrapsInsideTheBoxWidthWithoutAClamp)
{
	// The wrap width is the box width less 32: 400 gives 368 and 20 gives -12. The second row
	// fixes that a very narrow box passes the negative value on as it is.
	const struct
	{
		int32 Width;
		float ExpectedWrap;
	} Rows[] = {
		{ 400, 368.0f },
		{ 20, -12.0f },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Width);
		Graph->RemoveFromRoot();
		Graph = MakeGraph();
		UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, Row.Width, 200);
		Open();
		const TSharedPtr<SInlineEditableTextBlock> Title = FindTitleBlock(Widget(Note));
		ASSERT_TRUE(Title.IsValid());
		EXPECT_FLOAT_EQ(Title->GetWrapTextAt(), Row.ExpectedWrap);
	}
}

TEST_F(CommentNoteWidget, FontSizeChangeRebuildsTheBoxOnceAtTheNextFrame)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 200);
	Open();
	const TSharedRef<SGraphNodeResizable> NoteWidget = Widget(Note);

	// The shown title, the title while it is edited, and the note all use the node's font size.
	auto ExpectFontSizes = [this, &NoteWidget](float Expected)
	{
		const TSharedPtr<SInlineEditableTextBlock> Title = FindTitleBlock(NoteWidget);
		ASSERT_TRUE(Title.IsValid());
		EXPECT_EQ(Title->GetTextBlock()->GetFont().Size, Expected);
		// The edited title is a separate text widget with a font of its own, so it has to be
		// checked in editing mode. Editing is left again before the next font change, so that the
		// rebuild does not happen in the middle of an edit.
		Title->EnterEditingMode();
		Harness->RunFrames(1);
		ASSERT_TRUE(Title->GetEditableText().IsValid());
		EXPECT_EQ(Title->GetEditableText()->GetFont().Size, Expected);
		Title->ExitEditingMode();
		EXPECT_EQ(FindNoteArea(NoteWidget)->GetFont().Size, Expected);
	};

	ExpectFontSizes(18.0f);

	// Holding a shared reference keeps the old body alive, so the new one cannot be allocated at
	// the same address and the comparison by identity is reliable.
	const TSharedRef<SWidget> BodyBefore = GetBody(NoteWidget);
	Note->FontSize = 24;
	Harness->RunFrames(1);
	const TSharedRef<SWidget> BodyAfterChange = GetBody(NoteWidget);
	EXPECT_NE(BodyAfterChange, BodyBefore);
	// A rebuild that added its parts without removing the old ones would leave four slots here,
	// with a second body drawn over the first.
	EXPECT_EQ(NoteWidget->GetNumSlots(), 2) << "one body and one bubble after the rebuild";
	ExpectFontSizes(24.0f);

	Harness->RunFrames(3);
	// Three more frames with no change must keep the same body. A box that did not remember the
	// size it was built for would rebuild in each frame and drop the user's focus and selection
	// with it.
	EXPECT_EQ(GetBody(NoteWidget), BodyAfterChange) << "no further rebuilds";
}

TEST_F(CommentNoteWidget, BodyAndTitleBarTakeTheirColoursFromTheNode)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 200);
	Note->CommentColor = FLinearColor(0.2f, 0.4f, 0.8f, 0.5f);
	Open();

	TArray<TSharedRef<SWidget>> Borders;
	FindWidgetsOfType(GetBody(Widget(Note)), TEXT("SBorder"), Borders);
	ASSERT_GE(Borders.Num(), 2);
	const TSharedRef<SBorder> Body = StaticCastSharedRef<SBorder>(Borders[0]);
	const TSharedRef<SBorder> TitleBar = StaticCastSharedRef<SBorder>(Borders[1]);
	EXPECT_EQ(Body->GetBorderImage(), FAppStyle::GetBrush(TEXT("Kismet.Comment.Background")));
	EXPECT_EQ(TitleBar->GetBorderImage(), FAppStyle::GetBrush(TEXT("Graph.Node.TitleBackground")));

	EXPECT_EQ(Body->GetBorderBackgroundColor().GetSpecifiedColor(), FLinearColor(0.2f, 0.4f, 0.8f, 0.5f));
	const FLinearColor TitleColor = TitleBar->GetBorderBackgroundColor().GetSpecifiedColor();
	// The title bar takes 0.6 of each channel, so 0.2, 0.4 and 0.8 give 0.12, 0.24 and 0.48. Its
	// alpha is 1 although the body keeps the node's 0.5.
	EXPECT_FLOAT_EQ(TitleColor.R, 0.12f);
	EXPECT_FLOAT_EQ(TitleColor.G, 0.24f);
	EXPECT_FLOAT_EQ(TitleColor.B, 0.48f);
	EXPECT_FLOAT_EQ(TitleColor.A, 1.0f);

	// Attributes read the node each time: a new colour shows without a rebuild.
	Note->CommentColor = FLinearColor(1.0f, 0.0f, 0.0f, 1.0f);
	EXPECT_EQ(Body->GetBorderBackgroundColor().GetSpecifiedColor(), FLinearColor(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(CommentNoteWidget, BubbleFollowsTheBubbleSettingAtTheNextFrameWhenZoomedOut)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 200, TEXT("Far away"));
	Open(FVector2f(-50.0f, -200.0f), 0.2f);
	const TSharedPtr<SCommentBubble> Bubble = FindBubble(Widget(Note));
	ASSERT_TRUE(Bubble.IsValid());
	EXPECT_TRUE(Bubble->IsBubbleVisible());
	EXPECT_EQ(Narrow(Bubble->GetCommentText()), "Far away");

	// Three flags are changed together. The first is the setting the box watches from frame to
	// frame; the other two are the engine's own, which the bubble reads when it is told to update.
	Note->bCommentBubbleVisible_InDetailsPanel = false;
	Note->bCommentBubbleVisible = false;
	Note->bCommentBubblePinned = false;
	Harness->RunFrames(1);
	EXPECT_FALSE(Bubble->IsBubbleVisible());

	Note->bCommentBubbleVisible_InDetailsPanel = true;
	Note->bCommentBubbleVisible = true;
	Note->bCommentBubblePinned = true;
	Harness->RunFrames(1);
	EXPECT_TRUE(Bubble->IsBubbleVisible());
}

TEST_F(CommentNoteWidget, ABubbleSettingTurnedOffAndOnBetweenTwoFramesSendsTheBubbleNoUpdate)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 200, TEXT("Far away"));
	Open(FVector2f(-50.0f, -200.0f), 0.2f);
	const TSharedPtr<SCommentBubble> Bubble = FindBubble(Widget(Note));
	ASSERT_TRUE(Bubble.IsValid());
	ASSERT_TRUE(Bubble->IsBubbleVisible());

	// The bubble reads the engine's flags only when it is updated; they are left off here, so an
	// update would show as the bubble going away.
	Note->bCommentBubbleVisible_InDetailsPanel = false;
	Note->bCommentBubbleVisible = false;
	Note->bCommentBubblePinned = false;
	// By the next frame the watched setting is back at the value it had in the last one. A
	// comparison made once per frame sees no difference and sends no update.
	Note->bCommentBubbleVisible_InDetailsPanel = true;
	Harness->RunFrames(2);
	EXPECT_TRUE(Bubble->IsBubbleVisible());
}

TEST_F(CommentNoteWidget, EmptyNoteShowsTheHint)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 200);
	Open();
	const TSharedPtr<SMultiLineEditableText> NoteArea = FindNoteArea(Widget(Note));
	ASSERT_TRUE(NoteArea.IsValid());
	EXPECT_TRUE(NoteArea->GetText().IsEmpty());
	EXPECT_EQ(Narrow(NoteArea->GetHintText()), "Click to add notes...");
}

TEST_F(CommentNoteWidget, BodyCarriesAMetadataTagNamingTheNode)
{
	const struct
	{
		const char* Label;
		const TCHAR* Title;
		bool bZeroGuid;
	} Rows[] = {
		{ "titled", TEXT("Loop body"), false },
		{ "untitled with a zero GUID", TEXT(""), true },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		Graph->RemoveFromRoot();
		Graph = MakeGraph();
		UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 200, Row.Title);
		if (Row.bZeroGuid)
		{
			// The GUID is cleared after the node is added and before the graph is opened, because
			// the tag is built from the node along with the widget's body.
			Note->NodeGuid = FGuid();
		}
		Open();

		const TSharedPtr<FGraphNodeMetaData> Tag = GetBody(Widget(Note))->GetMetaData<FGraphNodeMetaData>();
		ASSERT_TRUE(Tag.IsValid());
		const FString OuterName = Note->GetOutermostObject()->GetFullName();
		const FString GuidDigits = Note->NodeGuid.ToString(EGuidFormats::Digits);
		EXPECT_EQ(GuidDigits.Len(), 32);
		if (Row.bZeroGuid)
		{
			EXPECT_EQ(Narrow(GuidDigits), std::string(32, '0'));
		}
		// The tag is the prefix, the full name of the node's outermost object and the 32 GUID
		// digits, joined by underscores. A zero GUID is written out as 32 zeros and not left out,
		// so the tag keeps its form.
		EXPECT_EQ(Narrow(Tag->Tag.ToString()), Narrow(FString(TEXT("GraphNode_")) + OuterName + TEXT("_") + GuidDigits));
		EXPECT_EQ(Narrow(Tag->OuterName), Narrow(OuterName));
		EXPECT_EQ(Tag->GUID, Note->NodeGuid);
		// The friendly name is the title, then " in ", then the outer name. An untitled node gives
		// a name that starts with the space, with nothing put in the title's place.
		EXPECT_EQ(Narrow(Tag->FriendlyName), Narrow(FString(Row.Title) + TEXT(" in ") + OuterName));
	}
}

TEST_F(CommentNoteWidget, FinishingAResizeRefreshesTheListButAPlainClickDoesNot)
{
	UEdGraphNode_CommentNote* Box = AddNote(Graph, 0, 0, 300, 200);
	UEdGraphNode* Beside = AddPlainNode(Graph, 320, 60);
	Open();
	Harness->ClickAtGraph(TitleBarPoint(Box));
	ASSERT_TRUE(IsSelected(Box));
	ASSERT_FALSE(Box->GetNodesUnderComment().Contains(Beside));

	// A click in the body is no resize: the list stays as it was taken.
	Harness->ClickAtGraph(FVector2f(150.0f, 150.0f));
	EXPECT_FALSE(Box->GetNodesUnderComment().Contains(Beside));

	// Growing the box around the node and letting go takes a fresh list.
	Harness->DragGraph(FVector2f(295.0f, 100.0f), FVector2f(595.0f, 100.0f), 6);
	// The right edge moves 300 units, from a width of 300 to about 600, which takes in the node
	// that starts at x 320. The box stays selected the whole time, so the new list comes from the
	// end of the resize and not from a change of selection.
	EXPECT_GE(Box->NodeWidth, 500);
	EXPECT_TRUE(Box->GetNodesUnderComment().Contains(Beside));
}

TEST_F(CommentNoteWidget, NothingPaintsOutsideTheBoxAndTheNoteStaysClickableBelowTheTitle)
{
	FString LongTitle;
	for (int32 Line = 0; Line < 12; ++Line)
	{
		// The lines are joined by a newline before each one but the first, so the text has exactly
		// as many lines as the loop has steps and no empty one at the end.
		LongTitle += FString::Printf(TEXT("%sTitle line %d of a very long heading"), Line == 0 ? TEXT("") : TEXT("\n"), Line + 1);
	}
	FString LongNote;
	for (int32 Line = 0; Line < 20; ++Line)
	{
		LongNote += FString::Printf(TEXT("%sNote line %d"), Line == 0 ? TEXT("") : TEXT("\n"), Line + 1);
	}
	const struct
	{
		const TCHAR* Label;
		int32 Width;
		int32 Height;
		FString Title;
		FString Note;
	} Rows[] = {
		{ TEXT("minimum size"), 64, 64, TEXT("Player setup and input"), TEXT("") },
		{ TEXT("long multi-line title"), 400, 200, LongTitle, TEXT("") },
		{ TEXT("20-line note"), 300, 150, TEXT("Notes"), LongNote },
		{ TEXT("long title in a small box"), 120, 90, LongTitle, LongNote },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		Graph->RemoveFromRoot();
		Graph = MakeGraph();
		UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, Row.Width, Row.Height, *Row.Title);
		Note->NoteText = FText::FromString(Row.Note);
		Open();

		const FSlateRect Box = Harness->GetNodeScreenRect(Note);
		int32 VisibleTitleLines = 0;
		// Starts at the box's top edge, so it moves down only if a title bar element is found in
		// the frame. The assertion after the loop uses this to tell that the title bar was
		// painted.
		float TitleBarShownBottom = Box.Top;
		for (const FSlateDrawElement& Element : Harness->GetPaintedElements().GetDrawElements())
		{
			const FString Brush = Element.GetBrushName().ToString();
			if (Brush.Contains(TEXT("Graph.Panel")) || Brush.Contains(TEXT("Shadow")) || Brush == TEXT("WhiteBrush"))
			{
				// The graph's background and the shadows are drawn beyond the box by design and
				// are no part of its contents, so they are left out of the bounds check.
				continue;
			}
			// What shows of an element is its rectangle cut by the clip in force.
			FSlateRect Shown(Element.GetPosition().X, Element.GetPosition().Y, Element.GetPosition().X + Element.GetSize().X, Element.GetPosition().Y + Element.GetSize().Y);
			if (Element.IsClipped())
			{
				bool bOverlaps = false;
				Shown = Shown.IntersectionWith(Element.GetClipRect(), bOverlaps);
				if (!bOverlaps)
				{
					// An element whose rectangle lies wholly outside its clip shows nothing,
					// wherever it is placed, so it is neither checked against the box nor counted
					// as a visible title line.
					continue;
				}
			}
			EXPECT_GE(Shown.Left, Box.Left - 0.01f) << *Element.GetText() << *Brush;
			EXPECT_GE(Shown.Top, Box.Top - 0.01f) << *Element.GetText() << *Brush;
			EXPECT_LE(Shown.Right, Box.Right + 0.01f) << *Element.GetText() << *Brush;
			EXPECT_LE(Shown.Bottom, Box.Bottom + 0.01f) << *Element.GetText() << *Brush;
			if (Brush == TEXT("Graph.Node.TitleBackground"))
			{
				TitleBarShownBottom = FMath::Max(TitleBarShownBottom, Shown.Bottom);
			}
			// Matches on the start of the title alone, because a narrow box wraps it and the
			// painted run may hold just the first word or two.
			if (Element.GetText().StartsWith(Row.Title.Left(2)))
			{
				++VisibleTitleLines;
			}
		}
		EXPECT_GE(VisibleTitleLines, 1) << "the title's first line shows";

		// Just below where the title bar was painted, in the middle of the box, a click reaches the note.
		ASSERT_GT(TitleBarShownBottom, Box.Top) << "the title bar is painted";
		// The painted height is in screen units, so it is divided by the zoom to get graph units.
		// The box's top is at graph y 0, so the result is already a graph position, 8 units below
		// the title bar.
		const float ClickY = (TitleBarShownBottom - Box.Top) / Panel().GetZoomAmount() + 8.0f;
		ASSERT_LT(ClickY, static_cast<float>(Row.Height)) << "room for the note below the title";
		const TSharedPtr<SMultiLineEditableText> Area = FindNoteArea(Widget(Note));
		ASSERT_TRUE(Area.IsValid());
		Harness->ClickAtGraph(FVector2f(static_cast<float>(Row.Width) * 0.5f, ClickY));
		EXPECT_TRUE(Area->HasKeyboardFocus());
		// Clicks empty graph to take the focus off the note before the next row replaces the graph
		// and the widget.
		Harness->ClickAtGraph(FVector2f(900.0f, 600.0f));
	}
}

// Callers written against the engine's double-precision forms (still declared, deprecated) reach the
// plug-in's single-precision overrides: nothing the box does is lost to an overload it hides.
TEST_F(CommentNoteWidget, DoublePrecisionFormsReachTheBoxsOverrides)
{
	UEdGraphNode_CommentNote* Box = AddNote(Graph, 0, 0, 400, 200);
	UEdGraphNode* Inside = AddPlainNode(Graph, 40, 80);
	Open();
	Harness->ClickAtGraph(TitleBarPoint(Box));
	ASSERT_TRUE(Box->GetNodesUnderComment().Contains(Inside));

	const TSharedRef<SGraphNodeResizable> Resizable = Widget(Box);
	// The calls go through the base class on purpose. A class that overrides one overload of a
	// name hides the base's others, so the double-precision forms can be named here but not on the
	// derived widget.
	const SNodePanel::SNode& AsNode = *Resizable;
	const FVector2f TitlePoint = TitleBarPoint(Box);

	PRAGMA_DISABLE_DEPRECATION_WARNINGS
	EXPECT_FALSE(AsNode.CanBeSelected(FVector2D(200.0, 150.0))) << "the body does not select the box";
	EXPECT_TRUE(AsNode.CanBeSelected(FVector2D(TitlePoint))) << "the title bar does";

	EXPECT_EQ(Resizable->FindMouseZone(FVector2D(TitlePoint)), SGraphNodeResizable::CRWZ_TitleBar) << "the box's title-bar height is used";

	TArray<FOverlayBrushInfo> Brushes;
	AsNode.GetOverlayBrushes(false, FVector2D(400.0, 200.0), Brushes);
	ASSERT_EQ(Brushes.Num(), 1) << "the corner handle";
	EXPECT_EQ(Brushes[0].Brush, FAppStyle::GetBrush(TEXT("Graph.Node.Comment.Handle")));

	SNodePanel::SNode::FNodeSet Filter;
	StaticCastSharedRef<SNodePanel::SNode>(Resizable)->MoveTo(FVector2D(30.0, 20.0), Filter, true);
	// MoveTo is called directly, without the panel's dragging in between, so the position is not
	// snapped: 30 and 20 are kept though neither is a multiple of 16. The enclosed node moves from
	// (40, 80) by the same amount.
	EXPECT_EQ(FIntPoint(Box->NodePosX, Box->NodePosY), FIntPoint(30, 20));
	EXPECT_EQ(FIntPoint(Inside->NodePosX, Inside->NodePosY), FIntPoint(70, 100)) << "group movement carries the enclosed node";

	const FVector2f SizeBefore = Box->GetBoxSize();
	static_cast<UEdGraphNode*>(Box)->ResizeNode(FVector2D(250.9, 120.2));
	EXPECT_EQ(Box->GetBoxSize(), SizeBefore) << "the deprecated double-precision form has an empty body in the engine and reaches no override";
	PRAGMA_ENABLE_DEPRECATION_WARNINGS
}

TEST_F(CommentNoteWidget, ANodeDraggedOutOfTheBoxLeavesItsListAndStaysBehind)
{
	UEdGraphNode_CommentNote* Box = AddNote(Graph, 0, 0, 400, 200);
	UEdGraphNode* Leaving = AddPlainNode(Graph, 40, 80);
	UEdGraphNode* Staying = AddPlainNode(Graph, 200, 80);
	Open();
	Harness->ClickAtGraph(TitleBarPoint(Box));
	ASSERT_TRUE(Box->GetNodesUnderComment().Contains(Leaving));

	// Drag the node well clear of the box, then pick the box up again.
	const FVector2f NodeGrab(static_cast<float>(Leaving->NodePosX) + 5.0f, static_cast<float>(Leaving->NodePosY) + 5.0f);
	Harness->ClickAtGraph(NodeGrab);
	Harness->DragGraph(NodeGrab, NodeGrab + FVector2f(0.0f, 400.0f), 4);
	ASSERT_GE(Leaving->NodePosY, 400);
	// The x position is read back instead of being assumed, since a drag straight down also snaps
	// x to the grid: 40 is 2.5 steps of 16 and becomes 48.
	const int32 LeftAtX = Leaving->NodePosX;
	Harness->ClickAtGraph(TitleBarPoint(Box));
	// The box lost the selection when the node was clicked, so picking it up again takes a new
	// list. That list has to drop the node that left as well as keep the one that stayed.
	EXPECT_FALSE(Box->GetNodesUnderComment().Contains(Leaving));
	EXPECT_TRUE(Box->GetNodesUnderComment().Contains(Staying));

	const FVector2f Grab = TitleBarPoint(Box);
	Harness->DragGraph(Grab, Grab + FVector2f(64.0f, 0.0f), 3);
	ASSERT_EQ(Box->NodePosX, 64);
	EXPECT_EQ(Staying->NodePosX, 264);
	EXPECT_EQ(Leaving->NodePosX, LeftAtX) << "the node that left is not carried";
}

TEST_F(CommentNoteWidget, EnclosedNodesWithoutAWidgetPointerAreFoundThroughThePanel)
{
	// The engine may leave a node's own pointer to its widget empty. Were the empty pointer used as
	// the move filter's key, the first node carried would stand for all of them.
	UEdGraphNode_CommentNote* Box = AddNote(Graph, 0, 0, 600, 300);
	UEdGraphNode* First = AddPlainNode(Graph, 40, 80);
	UEdGraphNode* Second = AddPlainNode(Graph, 240, 80);
	UEdGraphNode* Third = AddPlainNode(Graph, 440, 80);
	Open();
	for (UEdGraphNode* Node : { First, Second, Third })
	{
		// Clears the weak pointer in each node while the panel still has the widgets, so the panel
		// is the one remaining way to get from node to widget.
		Node->DEPRECATED_NodeWidget.Reset();
	}

	const FVector2f Grab = TitleBarPoint(Box);
	Harness->ClickAtGraph(Grab);
	Harness->DragGraph(Grab, Grab + FVector2f(32.0f, 48.0f), 2);
	ASSERT_EQ(Box->NodePosX, 32);
	// All three nodes must move by 32: 40 to 72, 240 to 272 and 440 to 472. If the filter took an
	// empty pointer as its entry, the first node would move and the other two would count as moved
	// already and stay behind.
	EXPECT_EQ(First->NodePosX, 72);
	EXPECT_EQ(Second->NodePosX, 272);
	EXPECT_EQ(Third->NodePosX, 472);
	EXPECT_EQ(Third->NodePosY, 128);
}

TEST_F(CommentNoteWidget, AWidgetWhosePanelIsGoneLeavesEverythingAlone)
{
	// A widget can outlive its panel (a closed editor's widget still referenced somewhere); its
	// list rebuild, its move and its end-of-interaction refresh then have no panel to ask.
	UEdGraphNode_CommentNote* Box = AddNote(Graph, 0, 0, 400, 200);
	UEdGraphNode* Inside = AddPlainNode(Graph, 40, 80);
	Open();
	Harness->ClickAtGraph(TitleBarPoint(Box));
	ASSERT_TRUE(Box->GetNodesUnderComment().Contains(Inside));
	Harness->ClickAtGraph(FVector2f(800.0f, 600.0f));

	// The widget is fetched and held before the harness goes, since the panel is needed to find
	// it. This reference is what keeps it alive afterwards.
	const TSharedRef<SGraphNodeResizable> Orphan = Widget(Box);
	Harness.reset();
	ASSERT_FALSE(Orphan->GetOwnerPanel().IsValid());

	// Becoming selected would rebuild the list; with no panel it keeps the list it had.
	Orphan->GetShadowBrush(true);
	// The box was deselected before the panel went, so asking for the selected shadow is a change
	// to selected, the moment at which the list is normally rebuilt. The old list survives because
	// there is no panel to build a new one from.
	EXPECT_TRUE(Box->GetNodesUnderComment().Contains(Inside));

	SNodePanel::SNode::FNodeSet NodeFilter;
	Orphan->MoveTo(FVector2f(10.0f, 0.0f), NodeFilter, true);
	EXPECT_EQ(Box->NodePosX, 10) << "the box itself still moves";
	// The node is still in the box's list, but it can be moved only through its widget, and that
	// widget is looked up through the panel.
	EXPECT_EQ(Inside->NodePosX, 40);

	Orphan->EndUserInteraction();
	EXPECT_TRUE(Box->GetNodesUnderComment().Contains(Inside));
}

TEST_F(CommentNoteWidget, ABoxCarriesAndRefreshesNodesAndBoxesOutOfView)
{
	// The panel keeps only the nodes in view as its children; the box must reach every node.
	const auto IsInView = [this](const UEdGraphNode* Node)
	{
		// Searches the panel's children, which are just the nodes in view, and compares the node
		// each one displays. The tests below use it to prove that a node really was out of view
		// when the box reached it.
		FChildren* InView = Panel().GetChildren();
		for (int32 Index = 0; Index < InView->Num(); ++Index)
		{
			if (StaticCastSharedRef<SNodePanel::SNode>(InView->GetChildAt(Index))->GetObjectBeingDisplayed() == Node)
			{
				return true;
			}
		}
		return false;
	};

	// A wide box reaching out of view, with one node in view and one far beyond the right edge.
	UEdGraphNode_CommentNote* Wide = AddNote(Graph, 0, 0, 2400, 800, TEXT("Wide"));
	UEdGraphNode* Near = AddPlainNode(Graph, 100, 100);
	UEdGraphNode* Far = AddPlainNode(Graph, 2000, 100);
	// Out of view below: a box holding a smaller box, neither selected yet, so both lists are empty.
	UEdGraphNode_CommentNote* Touched = AddNote(Graph, 0, 1200, 600, 300, TEXT("Touched"));
	UEdGraphNode_CommentNote* Held = AddNote(Graph, 100, 1250, 200, 100, TEXT("Held"));
	Open();
	ASSERT_FALSE(IsInView(Far));
	ASSERT_FALSE(IsInView(Touched));
	// The two boxes start level, so the lower depth found at the end must come from the refresh at
	// the end of the second drag.
	ASSERT_EQ(Touched->CommentDepth, Held->CommentDepth);

	const FVector2f Grab = TitleBarPoint(Wide);
	Harness->ClickAtGraph(Grab);
	EXPECT_TRUE(Wide->GetNodesUnderComment().Contains(Far));
	Harness->DragGraph(Grab, Grab + FVector2f(32.0f, 16.0f), 3);
	ASSERT_EQ(Wide->NodePosX, 32);
	EXPECT_EQ(Near->NodePosX, 132);
	EXPECT_EQ(Far->NodePosX, 2032) << "the node out of view moved with the box";

	// Drag the wide box down onto the box out of view: the end of the drag refreshes the box it now
	// touches, whose new list lowers its depth behind the box it holds.
	Harness->DragGraph(Grab + FVector2f(32.0f, 16.0f), Grab + FVector2f(32.0f, 16.0f + 384.0f), 3);
	// The first drag left the box at y 16. A further 384 brings it to 400, and with its height of
	// 800 the bottom edge lies at 1200, the top edge of the box below. Both moves are multiples of
	// 16, so snapping does not disturb this.
	ASSERT_EQ(Wide->NodePosY + Wide->NodeHeight, 1200) << "its bottom edge touches the box below";
	ASSERT_FALSE(IsInView(Touched));
	EXPECT_TRUE(Touched->GetNodesUnderComment().Contains(Held));
	EXPECT_LT(Touched->CommentDepth, Held->CommentDepth);
}

TEST_F(CommentNoteWidget, AMarqueeCatchesABoxByItsTitleStripAndFollowsShiftAndCtrl)
{
	enum class EStart
	{
		Nothing,
		Outside,
		Everything,
	};
	// The four flags at the end of each row say which nodes are selected once the button is up.
	// The strip marquee reaches the box and the node beside it, so the Ctrl rows lose exactly
	// those two and keep the other two.
	const struct
	{
		const char* Label;
		bool bShift;
		bool bCtrl;
		bool bOverTitleStrip;
		EStart Start;
		bool bBox;
		bool bBeside;
		bool bInside;
		bool bOutside;
	} Rows[] = {
		{ "plain marquee over the title strip replaces the selection", false, false, true, EStart::Outside, true, true, false, false },
		{ "plain marquee over the body catches what is inside, not the box", false, false, false, EStart::Outside, false, false, true, false },
		{ "Shift adds to the selection", true, false, true, EStart::Outside, true, true, false, true },
		{ "Ctrl takes out of the selection", false, true, true, EStart::Everything, false, false, true, true },
		{ "Ctrl and Shift: Ctrl wins", true, true, true, EStart::Everything, false, false, true, true },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		Graph->RemoveFromRoot();
		Graph = MakeGraph();
		UEdGraphNode_CommentNote* Box = AddNote(Graph, 0, 0, 400, 300);
		UEdGraphNode* Beside = AddPlainNode(Graph, 600, 0, TEXT("Beside"));
		UEdGraphNode* Inside = AddPlainNode(Graph, 40, 150, TEXT("Inside"));
		UEdGraphNode* Outside = AddPlainNode(Graph, 600, 500, TEXT("Outside"));
		Open();
		const float TitleStrip = Widget(Box)->GetDesiredSizeForMarquee2f().Y;
		ASSERT_LT(TitleStrip, 100.0f) << "a box is caught by its title strip, not its whole body";
		if (Row.Start != EStart::Nothing)
		{
			// The starting selection is set through the panel's selection manager and not by
			// clicks, so the marquee is the only mouse gesture in the row.
			Panel().SelectionManager.SetNodeSelection(Outside, true);
		}
		if (Row.Start == EStart::Everything)
		{
			// The cast gives the braced list a single element type, without which the loop's type
			// could not be deduced.
			for (UEdGraphNode* Node : { static_cast<UEdGraphNode*>(Box), Beside, Inside })
			{
				Panel().SelectionManager.SetNodeSelection(Node, true);
			}
		}

		// From empty graph left of the box, across it (title strip or body) and, for the strip, on to Beside.
		const FVector2f From(-40.0f, Row.bOverTitleStrip ? TitleStrip * 0.5f : 140.0f);
		// The strip marquee ends at x 650 to reach the node at 600 and stays within the title
		// strip's height. The body marquee runs from y 140 to 200, below the strip, and covers the
		// start of the node at (40, 150), so it crosses the box without catching it.
		const FVector2f To = Row.bOverTitleStrip ? FVector2f(650.0f, TitleStrip * 0.75f) : FVector2f(200.0f, 200.0f);
		Harness->HoldModifiers(Row.bShift, Row.bCtrl, false);
		Harness->MoveMouseToGraph(From);
		Harness->PressMouse();
		Harness->MoveMouseToGraph((From + To) * 0.5f);
		Harness->MoveMouseToGraph(To);

		// While dragging the panel draws the rectangle, from the press to the pointer.
		ASSERT_TRUE(Panel().IsMarqueeActive());
		// The corners are sorted first, as a marquee may run in any direction; the panel's
		// rectangle is compared by its top-left and size.
		const FVector2f TopLeft = Harness->GraphToScreen(FVector2f(FMath::Min(From.X, To.X), FMath::Min(From.Y, To.Y)));
		const FVector2f BottomRight = Harness->GraphToScreen(FVector2f(FMath::Max(From.X, To.X), FMath::Max(From.Y, To.Y)));
		bool bDrawn = false;
		for (const FSlateDrawElement& Element : Harness->GetPaintedElements().GetDrawElements())
		{
			// The marquee is recognised by its place and size to within half a screen unit, so the
			// test does not depend on which brush draws it.
			bDrawn = bDrawn || (Element.GetPosition().Equals(TopLeft, 0.5f) && Element.GetSize().Equals(BottomRight - TopLeft, 0.5f));
		}
		EXPECT_TRUE(bDrawn);

		Harness->ReleaseMouse();
		// The modifiers are let go after the button, so they are in force for the whole gesture
		// including its end.
		Harness->HoldModifiers(false, false, false);
		EXPECT_FALSE(Panel().IsMarqueeActive());
		EXPECT_EQ(IsSelected(Box), Row.bBox);
		EXPECT_EQ(IsSelected(Beside), Row.bBeside);
		EXPECT_EQ(IsSelected(Inside), Row.bInside);
		EXPECT_EQ(IsSelected(Outside), Row.bOutside);
	}
}

namespace
{
	/** As a screen shows it: channels beyond 0..1 at their bound. */
	float RelativeLuminance(const FLinearColor& Color)
	{
		// The channels are weighted as they are because FLinearColor is already linear, with no
		// gamma to undo. The clamp matters for colours such as 3.0, which a screen can show no
		// brighter than 1.0.
		return 0.2126f * FMath::Clamp(Color.R, 0.0f, 1.0f) + 0.7152f * FMath::Clamp(Color.G, 0.0f, 1.0f) + 0.0722f * FMath::Clamp(Color.B, 0.0f, 1.0f);
	}

	// Gives the same ratio whichever colour comes first, since the lighter one is always divided
	// by the darker. The 0.05 keeps black from dividing by zero: white against black is 1.05 /
	// 0.05 = 21.
	float ContrastRatio(const FLinearColor& A, const FLinearColor& B)
	{
		const float La = RelativeLuminance(A) + 0.05f;
		const float Lb = RelativeLuminance(B) + 0.05f;
		return FMath::Max(La, Lb) / FMath::Min(La, Lb);
	}

	/** A see-through colour as it shows over an opaque one. */
	FLinearColor Over(const FLinearColor& Top, const FLinearColor& Below)
	{
		// Blends by the top colour's alpha and returns an opaque colour, so results can be nested
		// for several layers. Yellow (1.0, 0.9, 0.1) at half alpha over black shows as (0.5, 0.45,
		// 0.05).
		return FLinearColor(Top.R * Top.A + Below.R * (1.0f - Top.A), Top.G * Top.A + Below.G * (1.0f - Top.A), Top.B * Top.A + Below.B * (1.0f - Top.A), 1.0f);
	}

	/** The first painted element that Matches accepts, or null. */
	template <typename PredicateType>
	const FSlateDrawElement* FindElement(const FSlateWindowElementList& Frame, PredicateType Matches)
	{
		// Searches in the order of the list, so where several elements match, the first one is
		// returned. The pointer refers to the frame's own element and is no copy.
		for (const FSlateDrawElement& Element : Frame.GetDrawElements())
		{
			if (Matches(Element))
			{
				return &Element;
			}
		}
		return nullptr;
	}
}

TEST_F(CommentNoteWidget, ANoteReadsOnTheDarkGraphWhenTheBackgroundBrushCarriesItsColourInAnImage)
{
	// An engine style may give the graph's background as an image with a plain white tint: the tint
	// then says nothing of the colour behind the body, which is the editor's dark grid. Chosen as if
	// the graph were white, the note would turn black on a dark body.
	struct FWhiteTintedBackground
	{
		FSlateBrush* Brush = const_cast<FSlateBrush*>(FAppStyle::GetBrush(TEXT("Graph.Panel.SolidBackground")));
		// The members are initialised in the order they are declared, so the tint is saved from
		// the brush found above and before the constructor overwrites it. The destructor puts it
		// back on any way out of the test; the brush belongs to the shared style, and a changed
		// tint would reach later tests.
		FSlateColor HostTint = Brush->TintColor;
		FWhiteTintedBackground() { Brush->TintColor = FSlateColor(FLinearColor::White); }
		~FWhiteTintedBackground() { Brush->TintColor = HostTint; }
	} WhiteTintedBackground;
	for (const FLinearColor& Color : { FLinearColor::White, FLinearColor(1.0f, 0.0f, 0.0f, 1.0f), FLinearColor(0.0f, 0.0f, 1.0f, 1.0f), FLinearColor(0.5f, 0.5f, 0.5f, 1.0f) })
	{
		SCOPED_TRACE(FStringToUtf8(Color.ToString()));
		Graph->RemoveFromRoot();
		Graph = MakeGraph();
		UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 200, TEXT("Title"));
		Note->CommentColor = Color;
		Note->NoteText = FText::FromString(TEXT("the note"));
		Open();
		const FSlateWindowElementList& Frame = Harness->GetPaintedElements();
		const FSlateDrawElement* Body = FindElement(Frame, [](const FSlateDrawElement& Element) { return Element.GetBrushName() == FName(TEXT("Kismet.Comment.Background")); });
		const FSlateDrawElement* NoteLine = FindElement(Frame, [](const FSlateDrawElement& Element) { return Element.GetText() == TEXT("the note"); });
		ASSERT_TRUE(Body && NoteLine);
		// The body is blended over black and not over the brush's tint, since the tint is now
		// white and no longer tells what lies behind the body.
		EXPECT_GE(ContrastRatio(NoteLine->GetTint(), Over(Body->GetTint(), FLinearColor::Black)), 4.5f) << "note on the body over the dark grid";
	}
}

TEST_F(CommentNoteWidget, TitleNoteAndCaretReadOnEveryCommentColourAndTheEditedSelectionShows)
{
	// The greys are the hard rows, where black text and white text are almost equally readable. On
	// the title bar a grey of 0.3 is shaded to 0.18: black on it gives 0.23 / 0.05 = 4.6 and white
	// 1.05 / 0.23, about 4.57. Both barely pass 4.5, so there is little room for a wrongly shaded
	// background.
	const struct
	{
		const char* Label;
		FLinearColor Color;
	} Rows[] = {
		{ "default white", FLinearColor::White },
		{ "black", FLinearColor::Black },
		{ "export blue", FLinearColor(0.0f, 0.128237f, 1.0f, 1.0f) },
		{ "export green", FLinearColor(0.248122f, 1.0f, 0.464233f, 1.0f) },
		{ "saturated red", FLinearColor(1.0f, 0.0f, 0.0f, 1.0f) },
		{ "saturated yellow", FLinearColor(1.0f, 1.0f, 0.0f, 1.0f) },
		{ "saturated blue", FLinearColor(0.0f, 0.0f, 1.0f, 1.0f) },
		{ "mid grey", FLinearColor(0.5f, 0.5f, 0.5f, 1.0f) },
		{ "grey of the sRGB middle", FLinearColor(0.214f, 0.214f, 0.214f, 1.0f) },
		{ "grey where black and white meet on the body", FLinearColor(0.29f, 0.29f, 0.29f, 1.0f) },
		{ "grey where they meet on the title bar", FLinearColor(0.3f, 0.3f, 0.3f, 1.0f) },
		{ "half-transparent yellow", FLinearColor(1.0f, 0.9f, 0.1f, 0.5f) },
		{ "brighter than white", FLinearColor(3.0f, 3.0f, 3.0f, 1.0f) },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		Graph->RemoveFromRoot();
		Graph = MakeGraph();
		UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 200, TEXT("Title"));
		Note->CommentColor = Row.Color;
		Note->NoteText = FText::FromString(TEXT("the note"));
		Open();
		const FSlateWindowElementList& Frame = Harness->GetPaintedElements();

		const FSlateDrawElement* Panel = FindElement(Frame, [](const FSlateDrawElement& Element) { return Element.GetBrushName() == FName(TEXT("Graph.Panel.SolidBackground")); });
		const FSlateDrawElement* Body = FindElement(Frame, [](const FSlateDrawElement& Element) { return Element.GetBrushName() == FName(TEXT("Kismet.Comment.Background")); });
		const FSlateDrawElement* Bar = FindElement(Frame, [](const FSlateDrawElement& Element) { return Element.GetBrushName() == FName(TEXT("Graph.Node.TitleBackground")); });
		const FSlateDrawElement* Title = FindElement(Frame, [](const FSlateDrawElement& Element) { return Element.GetText() == TEXT("Title"); });
		const FSlateDrawElement* NoteLine = FindElement(Frame, [](const FSlateDrawElement& Element) { return Element.GetText() == TEXT("the note"); });
		ASSERT_TRUE(Panel && Body && Bar && Title && NoteLine);
		// The layers are blended from the back: the body over the panel, then in the checks the
		// bar over that result. This matters for the half-transparent row, where the panel shows
		// through the body.
		const FLinearColor BodyShown = Over(Body->GetTint(), Panel->GetTint());
		EXPECT_GE(ContrastRatio(Title->GetTint(), Over(Bar->GetTint(), BodyShown)), 4.5f) << "title on its bar";
		EXPECT_GE(ContrastRatio(NoteLine->GetTint(), BodyShown), 4.5f) << "note on the body";

		// Editing the title: the text shows selected, and the caret stands out from the bar.
		Harness->DoubleClickAtGraph(TitleBarPoint(Note));
		// The frames let the edit start and be painted, so that the selection highlight and the
		// caret are in the list read next.
		Harness->RunFrames(2);
		const FSlateWindowElementList& Editing = Harness->GetPaintedElements();
		const FSlateDrawElement* Selection = FindElement(Editing, [](const FSlateDrawElement& Element) { return Element.GetBrushName() == FName(TEXT("EditableText.SelectionBackground")); });
		const FSlateDrawElement* Caret = FindElement(Editing, [](const FSlateDrawElement& Element) { return Element.GetBrushName() == FName(TEXT("EditableText.Caret")); });
		ASSERT_TRUE(Selection != nullptr) << "the selected title is highlighted";
		// A highlight of zero width would satisfy the check for its presence while showing the
		// user nothing.
		EXPECT_GT(Selection->GetSize().X, 0.0f);
		ASSERT_TRUE(Caret != nullptr);
		EXPECT_GE(ContrastRatio(Caret->GetTint(), Over(Bar->GetTint(), BodyShown)), 4.5f) << "caret on the bar";
		// Cancels the edit, so the row ends with no text field holding the focus when the graph is
		// replaced.
		Harness->PressKey(EKeys::Escape);
	}
}

TEST_F(CommentNoteWidget, AtTheLowestDetailOnlyTheBodyTitleBarAndBubbleAreDrawnAndTheBoxStillWorks)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 200, TEXT("Far title"));
	Note->NoteText = FText::FromString(TEXT("far note"));
	Note->CommentColor = FLinearColor(0.2f, 0.4f, 0.8f, 1.0f);
	UEdGraphNode* Inside = AddPlainNode(Graph, 100, 100);
	Open();

	// The body and the title bar as the whole tree draws them at 1:1, relative to the box.
	const auto FindBoxElement = [](const FSlateWindowElementList& Frame, const TCHAR* BrushName, const FLinearColor& Tint)
	{
		// Matches on tint as well as brush, since the enclosed plain node may draw with the same
		// brushes. The tolerance allows for small rounding in the colour.
		return FindElement(Frame, [BrushName, &Tint](const FSlateDrawElement& Element) { return Element.GetBrushName() == FName(BrushName) && Element.GetTint().Equals(Tint, 0.001f); });
	};
	const FLinearColor BarTint(0.12f, 0.24f, 0.48f, 1.0f);
	struct FBoxPart
	{
		const TCHAR* BrushName;
		FLinearColor Tint;
		FVector2f Offset;
		FVector2f Size;
	};
	// The tints and the zero offsets and sizes here are starting values; the block below
	// overwrites them with what the 1:1 frame really painted.
	FBoxPart Parts[] = { { TEXT("Kismet.Comment.Background"), FLinearColor::White, {}, {} }, { TEXT("Graph.Node.TitleBackground"), BarTint, {}, {} } };
	{
		const FVector2f BoxTopLeft = Harness->GraphToScreen(FVector2f(0.0f, 0.0f));
		for (FBoxPart& Part : Parts)
		{
			const FSlateDrawElement* Element = FindElement(Harness->GetPaintedElements(), [&Part](const FSlateDrawElement& Candidate) { return Candidate.GetBrushName() == FName(Part.BrushName); });
			ASSERT_TRUE(Element != nullptr);
			Part.Tint = Element->GetTint();
			// Kept relative to the box's top-left corner, so the same measure can be scaled and
			// compared after the view or the box has moved.
			Part.Offset = Element->GetPosition() - BoxTopLeft;
			Part.Size = Element->GetSize();
		}
	}
	// The search above went by brush alone. This confirms that the title bar it found is the box's
	// own, by its shade of the comment colour.
	ASSERT_TRUE(Parts[1].Tint.Equals(BarTint, 0.001f));

	const float Zoom = 0.1f;
	// At a zoom of 0.1 this view puts the box 100 units from the panel's left and 200 from its top
	// on screen, which leaves room above it for the bubble.
	Harness->SetView(FVector2f(-1000.0f, -2000.0f), Zoom);
	Harness->RunFrames(1);
	ASSERT_EQ(Panel().GetCurrentLOD(), EGraphRenderingLOD::LowestDetail);

	// The same body and title bar, scaled; no text inside the box, the title in the bubble above it.
	const auto ExpectLowestDetailPicture = [this, Note, &Parts, Zoom, &FindBoxElement](const FString& ExpectedTitle)
	{
		const FSlateWindowElementList& Frame = Harness->GetPaintedElements();
		const FVector2f BoxTopLeft = Harness->GraphToScreen(FVector2f(static_cast<float>(Note->NodePosX), static_cast<float>(Note->NodePosY)));
		for (const FBoxPart& Part : Parts)
		{
			SCOPED_TRACE(Narrow(FString(Part.BrushName)));
			const FSlateDrawElement* Element = FindBoxElement(Frame, Part.BrushName, Part.Tint);
			ASSERT_TRUE(Element != nullptr);
			// Positions and sizes must be those of the 1:1 picture times the zoom. A simplified
			// drawing that put the bar a little off would make the box jump as the user zooms past
			// the threshold.
			EXPECT_TRUE(Element->GetPosition().Equals(BoxTopLeft + Part.Offset * Zoom, 0.01f));
			EXPECT_TRUE(Element->GetSize().Equals(Part.Size * Zoom, 0.01f));
		}
		bool bBubbleTitle = false;
		for (const FSlateDrawElement& Element : Frame.GetDrawElements())
		{
			if (Element.GetElementType() != FSlateDrawElement::EElementType::ET_Text)
			{
				continue;
			}
			// Each text element in the frame has to start above the box's top edge, which rules
			// out a title or note drawn inside the box. The flag then requires one of them to be
			// the title, so a frame without text does not pass.
			EXPECT_LT(Element.GetPosition().Y, BoxTopLeft.Y) << "text inside the box: " << Narrow(Element.GetText());
			bBubbleTitle = bBubbleTitle || Element.GetText() == ExpectedTitle;
		}
		EXPECT_TRUE(bBubbleTitle);
	};
	ExpectLowestDetailPicture(TEXT("Far title"));

	// The title bar still drags the box with what it encloses.
	const FVector2f Grab = TitleBarPoint(Note);
	Harness->DragGraph(Grab, Grab + FVector2f(300.0f, 200.0f));
	Harness->RunFrames(1);
	EXPECT_GT(Note->NodePosX, 200);
	// The drag is long because the view is zoomed out, and its exact end depends on snapping. The
	// checks therefore ask that the box moved a good way and that the node kept its offset of
	// (100, 100).
	EXPECT_EQ(Inside->NodePosX - Note->NodePosX, 100);
	EXPECT_EQ(Inside->NodePosY - Note->NodePosY, 100);
	ExpectLowestDetailPicture(TEXT("Far title"));

	// A rename started here shows the whole tree while it lasts, and the box goes back to its
	// lowest-detail form once it is committed.
	Harness->DoubleClickAtGraph(TitleBarPoint(Note));
	Harness->RunFrames(2);
	ASSERT_TRUE(FindElement(Harness->GetPaintedElements(), [](const FSlateDrawElement& Element) { return Element.GetBrushName() == FName(TEXT("EditableText.Caret")); }) != nullptr);
	// Selects the whole title first, so that the typed text replaces it and is not added to it.
	Harness->PressChord(EKeys::A, true, false, false);
	Harness->TypeText(TEXT("Renamed far"));
	Harness->PressKey(EKeys::Enter);
	Harness->RunFrames(1);
	EXPECT_EQ(Narrow(Note->NodeComment), "Renamed far");
	ExpectLowestDetailPicture(TEXT("Renamed far"));

	// A title of three lines set while zoomed out (as an undo would) is measured again: the title bar
	// grows in the first frame after it.
	const auto BarHeight = [this, &FindBoxElement, &Parts]()
	{
		const FSlateDrawElement* Bar = FindBoxElement(Harness->GetPaintedElements(), Parts[1].BrushName, Parts[1].Tint);
		// Returns zero when no bar was painted, so the comparisons below fail plainly instead of
		// reading through a null pointer.
		return Bar != nullptr ? Bar->GetSize().Y : 0.0f;
	};
	const float OneLine = BarHeight();
	// Renames the node directly, with no edit in the widget, so the box has to notice by itself
	// that its title changed.
	Note->OnRenameNode(TEXT("One\nTwo\nThree"));
	Harness->RunFrames(1);
	// Three lines need more than twice the height of one, even though the bar's padding counts
	// once in both. The next check ties the painted bar to the height the widget reports, so
	// drawing and hit testing agree.
	EXPECT_GT(BarHeight(), OneLine * 2.0f);
	EXPECT_NEAR(BarHeight(), Widget(Note)->GetTitleBarHeight() * Zoom, 0.01f);
}

TEST_F(CommentNoteWidget, AtTheLowestDetailATitleOrSizeChangeIsMeasuredBeforeTheTitleBarIsHit)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 200, TEXT("A title that wraps in a narrow box"));
	Open();
	const TSharedRef<SGraphNodeResizable> NoteWidget = Widget(Note);
	// The height of the bar with the title on one line, measured by the full widget tree at 1:1.
	// All later heights in this test are compared with it.
	const float OneLine = NoteWidget->GetTitleBarHeight();
	ASSERT_GT(OneLine, 0.0f);

	const float Zoom = 0.1f;
	const FVector2f FarView(-1000.0f, -2000.0f);
	Harness->SetView(FarView, Zoom);
	Harness->RunFrames(1);
	ASSERT_EQ(Panel().GetCurrentLOD(), EGraphRenderingLOD::LowestDetail);

	// A title grown by new lines while it is edited, then the edit cancelled: the title bar goes back
	// to the one line the title still has, and so do the title's rectangle and the marquee strip.
	Harness->DoubleClickAtGraph(TitleBarPoint(Note));
	Harness->RunFrames(1);
	for (int32 Line = 0; Line < 3; ++Line)
	{
		Harness->PressChord(EKeys::Enter, false, false, true);
	}
	Harness->RunFrames(1);
	// Shows that the edit really made the bar taller; otherwise its return to one line after the
	// cancel would prove nothing.
	ASSERT_GT(NoteWidget->GetTitleBarHeight(), OneLine * 2.0f) << "the edited title grows the bar";
	Harness->PressKey(EKeys::Escape);
	Harness->RunFrames(2);
	EXPECT_EQ(Narrow(Note->NodeComment), "A title that wraps in a narrow box");
	EXPECT_FLOAT_EQ(NoteWidget->GetTitleBarHeight(), OneLine);
	// The box is at y 0, so the bottom of the title rectangle equals the bar's height. The
	// rectangle and the marquee strip are checked apart from the height, because a stale
	// measurement in either would let the user hit a bar that is no longer drawn there.
	EXPECT_FLOAT_EQ(NoteWidget->GetTitleRect().Bottom, OneLine);
	EXPECT_FLOAT_EQ(NoteWidget->GetDesiredSizeForMarquee2f().Y, OneLine);

	// A resize at this zoom narrows the box until the title wraps: it is measured at the new width.
	Harness->DragGraph(FVector2f(396.0f, 100.0f), FVector2f(166.0f, 100.0f), 4);
	Harness->RunFrames(2);
	// The right edge is dragged 230 units to the left, from 400 to about 170, which is narrow
	// enough for the title to wrap.
	ASSERT_LT(Note->NodeWidth, 200);
	const float AtLowestDetail = NoteWidget->GetTitleBarHeight();
	Harness->SetView(FarView, 1.0f);
	Harness->RunFrames(2);
	// The height measured by the full tree at 1:1 serves as the reference. The value taken at the
	// lowest detail must equal it, and being over one and a half lines shows that the title did
	// wrap.
	const float Measured = NoteWidget->GetTitleBarHeight();
	EXPECT_GT(Measured, OneLine * 1.5f);
	EXPECT_FLOAT_EQ(AtLowestDetail, Measured);
}
