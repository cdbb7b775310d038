// Copyright 2026 Scrivlet. All Rights Reserved.

// The plug-in inside the editor: the hotkey through the application's input routing, spawning
// around the selection, the graph context-menu section, the Blueprint toolbar button and the
// Comment Properties submenu.

#include "NoteCommentEditorTest.h"

#include "AssetEditors/MaterialEditor.h"
#include "BlueprintEditor.h"
#include "EdGraph/EdGraphSchema.h"
#include "EdGraphUtilities.h"
#include "Framework/Application/IInputProcessor.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Commands/InputChord.h"
#include "Framework/Commands/UICommandInfo.h"
#include "GraphEditor.h"
#include "Harness/GraphEditorHarness.h"
#include "Input/Events.h"
#include "Input/Reply.h"
#include "Layout/SlateRect.h"
#include "MaterialGraph/MaterialGraphSchema.h"
#include "SGraphNode.h"
#include "SGraphPanel.h"
#include "Styling/AppStyle.h"
#include "ToolMenu.h"
#include "ToolMenuContext.h"
#include "ToolMenuDriver.h"
#include "Widgets/SCompoundWidget.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ScrivletTests;

namespace
{
	/** Records the key presses that reach it; stands for any focused widget outside a graph panel. */
	class SKeyRecorder : public SCompoundWidget
	{
	public:
		SLATE_BEGIN_ARGS(SKeyRecorder)
		{
		}
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs)
		{
		}

		// The widget must accept keyboard focus, or SetKeyboardFocus in the test could not make it
		// the focused widget and no key would be routed to it.
		virtual bool SupportsKeyboardFocus() const override
		{
			return true;
		}

		virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override
		{
			KeysReceived.Add(InKeyEvent.GetKey());
			// Handled ends the routing here, so a key in KeysReceived was not consumed by an input
			// preprocessor on the way.
			return FReply::Handled();
		}

		TArray<FKey> KeysReceived;
	};

	// Collects the note comments in the order of the graph's Nodes array. Cast gives null for a
	// node of another class, so plain nodes in the same graph don't count. The pointers are raw:
	// use them while the graph still holds the nodes.
	TArray<UEdGraphNode_CommentNote*> GetNotes(const UEdGraph* Graph)
	{
		TArray<UEdGraphNode_CommentNote*> Notes;
		for (UEdGraphNode* Node : Graph->Nodes)
		{
			if (UEdGraphNode_CommentNote* Note = Cast<UEdGraphNode_CommentNote>(Node))
			{
				Notes.Add(Note);
			}
		}
		return Notes;
	}

	// Looks the command up by context and name in the process-wide binding manager. The result is
	// null when no such command is registered, so callers test it before use.
	TSharedPtr<FUICommandInfo> GetCreateNoteCommand()
	{
		return FInputBindingManager::Get().FindCommandInContext(TEXT("Scrivlet"), TEXT("CreateNoteComment"));
	}

	/** A graph open in a graph editor, with the plug-in's menus and hotkey installed. */
	class ScrivletEditorIntegration : public FNoteCommentEditorTest
	{
	protected:
		// Passing true makes the base SetUp install the menus and the hotkey; the base's default
		// leaves them out.
		ScrivletEditorIntegration()
			: FNoteCommentEditorTest(true)
		{
		}

		virtual void TearDown() override
		{
			// The base goes first: it closes the graph editor and releases the graph. The command
			// belongs to the binding manager, which outlives the fixture, so it can still be
			// reached afterwards.
			FNoteCommentEditorTest::TearDown();

			// Put back the chords a test may have rebound, as the key-bindings page's reset does.
			if (const TSharedPtr<FUICommandInfo> Command = GetCreateNoteCommand())
			{
				// Both slots go back to their defaults, because a test may set either one. The
				// command is shared by the whole process, so a chord left here would change which
				// keys the next test needs.
				Command->SetActiveChord(Command->GetDefaultChord(EMultipleKeyBindingIndex::Primary), EMultipleKeyBindingIndex::Primary);
				Command->SetActiveChord(Command->GetDefaultChord(EMultipleKeyBindingIndex::Secondary), EMultipleKeyBindingIndex::Secondary);
			}
			// Drops the manager's own record of user chords as well, so that neither it nor the
			// command carries a rebinding into the next test.
			FInputBindingManager::Get().RemoveUserDefinedChords();
		}

		void Open()
		{
			// At zoom 1 this offset puts graph point (0, 0) at panel point (80, 60), which leaves
			// empty space above and to the left of a node at the origin.
			OpenGraph(FVector2f(-80.0f, -60.0f));
		}

		/** Gives the graph panel keyboard focus by clicking empty space (near the panel's lower right corner). */
		void FocusPanel()
		{
			// With the view that Open sets, this corner shows graph point (920, 680), away from
			// the nodes the tests add. Clicking empty space also clears the selection, so a test
			// that needs one must select again after this call.
			Harness->ClickAt(FVector2f(1000.0f, 740.0f));
			// A failed ASSERT returns from this helper only; the calling test is marked as failed
			// but runs on. ASSERT macros also need a function returning void, so keep that return
			// type.
			ASSERT_TRUE(IsWidgetInside(FSlateApplication::Get().GetUserFocusedWidget(0), Panel().AsShared()));
		}

		/** Right-clicks a node and returns the node context menu that opens. */
		UToolMenu* OpenContextMenuOn(const UEdGraphNode* Node)
		{
			const TSharedPtr<SGraphNode> NodeWidget = Harness->FindNodeWidget(Node);
			// Only a graph open in the harness has node widgets, so call Open before this;
			// otherwise the check stops the process.
			check(NodeWidget.IsValid());
			return Panel().OpenNodeContextMenuFor(NodeWidget.ToSharedRef());
		}

		/** The node context menu as a graph editor generates it, for a context the test sets up. */
		static UToolMenu* GenerateContextMenu(const UEdGraph* InGraph, const UEdGraphNode* Node, bool bDebugging)
		{
			// Register the schema's menu and its parents as a graph editor does before its first menu.
			UToolMenus* ToolMenus = UToolMenus::Get();
			// Walks from the graph's schema class up to UEdGraphSchema and gives each menu its
			// superclass's menu as parent. For a K2 schema that registers the K2 menu under the
			// base schema's menu, then the base menu with no parent. Entries added to the base
			// menu thus reach each schema's own menu.
			for (UClass* Class = InGraph->GetSchema()->GetClass(); Class != nullptr && Class->IsChildOf(UEdGraphSchema::StaticClass()); Class = Class->GetSuperClass())
			{
				const bool bIsBase = Class == UEdGraphSchema::StaticClass();
				const FName MenuName = UEdGraphSchema::GetContextMenuName(Class);
				// Registrations outlive a single call, so a second call, such as the debugging
				// test makes, keeps the menus of the first.
				if (!ToolMenus->IsMenuRegistered(MenuName))
				{
					// A parent is linked by name, so a child can be registered one step before the
					// parent it names.
					ToolMenus->RegisterMenu(MenuName, bIsBase ? NAME_None : UEdGraphSchema::GetContextMenuName(Class->GetSuperClass()), EMultiBoxType::Menu, false);
				}
				if (bIsBase)
				{
					break;
				}
			}

			// The context is all the generated menu knows: the graph, the node, no pin and the
			// caller's debugging flag. No graph editor takes part, so the graph need not be open.
			UGraphNodeContextMenuContext* Context = NewObject<UGraphNodeContextMenuContext>(GetTransientPackage());
			Context->Init(InGraph, Node, nullptr, bDebugging);
			return UToolMenus::Get()->GenerateMenu(InGraph->GetSchema()->GetContextMenuName(), FToolMenuContext(Context));
		}

	};
}

TEST_F(ScrivletEditorIntegration, HotkeyInTheFocusedPanelCreatesANoteAtThePasteLocation)
{
	Open();
	FocusPanel();
	// Read after the focusing click, which may move the paste location, and before the key press,
	// so it is the value in force when the hotkey runs.
	const FVector2f PasteLocation = Harness->GetGraphEditor()->GetPasteLocation2f();

	// The key-down goes through the application's routing; the hotkey consumes it.
	FSlateApplication& App = FSlateApplication::Get();
	Harness->KeyDown(EKeys::LeftControl);
	Harness->KeyDown(EKeys::LeftAlt);
	// Sent straight to the application rather than through PressChord, because the return value
	// tells whether anything handled the key. The modifiers are already down at this point.
	EXPECT_TRUE(App.ProcessKeyDownEvent(App.MakeKeyEvent(EKeys::C)));
	App.ProcessKeyUpEvent(App.MakeKeyEvent(EKeys::C));
	Harness->KeyUp(EKeys::LeftAlt);
	Harness->KeyUp(EKeys::LeftControl);

	const TArray<UEdGraphNode_CommentNote*> Notes = GetNotes(Graph);
	ASSERT_EQ(Notes.Num(), 1);
	// The paste location is a float vector and node positions are integers, so the expected corner
	// is cut the same way the box's is.
	EXPECT_EQ(Notes[0]->NodePosX, static_cast<int32>(PasteLocation.X));
	EXPECT_EQ(Notes[0]->NodePosY, static_cast<int32>(PasteLocation.Y));
	// With nothing selected there are no bounds to wrap, so the box gets its default size and
	// title.
	EXPECT_EQ(Notes[0]->NodeWidth, 400);
	EXPECT_EQ(Notes[0]->NodeHeight, 200);
	EXPECT_EQ(Narrow(Notes[0]->NodeComment), "Note");
	EXPECT_TRUE(Panel().SelectionManager.IsNodeSelected(Notes[0]));
}

TEST_F(ScrivletEditorIntegration, HotkeyWrapsTheSelectionWithAMargin)
{
	UEdGraphNode* First = AddPlainNode(Graph, 100, 100, TEXT("First"));
	UEdGraphNode* Second = AddPlainNode(Graph, 400, 260, TEXT("Second"));
	Open();
	Panel().SelectionManager.SelectSingleNode(First);
	// SelectSingleNode replaces the selection and this call adds to it, so the order matters:
	// swapped, only First would stay selected.
	Panel().SelectionManager.SetNodeSelection(Second, true);
	Harness->RunFrames(1);

	FSlateRect Padded;
	ASSERT_TRUE(Harness->GetGraphEditor()->GetBoundsForSelectedNodes(Padded, 50.0f));
	// First is both the leftmost and the topmost node, so each edge is 100 - 50 = 50. The right
	// and bottom edges depend on how large the widgets are, so the box is compared with Padded
	// below instead of with fixed numbers.
	EXPECT_FLOAT_EQ(Padded.Left, 50.0f);
	EXPECT_FLOAT_EQ(Padded.Top, 50.0f);

	FocusPanel();
	// The click in FocusPanel emptied the selection, so both nodes are selected again; without
	// this the hotkey would make a default box at the paste location.
	Panel().SelectionManager.SelectSingleNode(First);
	Panel().SelectionManager.SetNodeSelection(Second, true);
	Harness->PressChord(EKeys::C, true, true, false);

	const TArray<UEdGraphNode_CommentNote*> Notes = GetNotes(Graph);
	ASSERT_EQ(Notes.Num(), 1);
	EXPECT_EQ(Notes[0]->NodePosX, static_cast<int32>(Padded.Left));
	EXPECT_EQ(Notes[0]->NodePosY, static_cast<int32>(Padded.Top));
	EXPECT_EQ(Notes[0]->NodeWidth, static_cast<int32>(Padded.Right - Padded.Left));
	EXPECT_EQ(Notes[0]->NodeHeight, static_cast<int32>(Padded.Bottom - Padded.Top));
}

TEST_F(ScrivletEditorIntegration, SpawnedBoxTruncatesNegativeBoundsTowardZero)
{
	UEdGraphNode* Node = AddPlainNode(Graph, -700, -500, TEXT("Far left"));
	Open();
	// The node lies far to the left of the view that Open sets. This offset shows it at panel
	// point (100, 100), and the corner that FocusPanel clicks becomes graph point (200, 140),
	// which is still empty.
	Harness->SetView(FVector2f(-800.0f, -600.0f), 1.0f);
	Panel().SelectionManager.SelectSingleNode(Node);
	FSlateRect Padded;
	ASSERT_TRUE(Harness->GetGraphEditor()->GetBoundsForSelectedNodes(Padded, 50.0f));

	FocusPanel();
	Panel().SelectionManager.SelectSingleNode(Node);
	Harness->PressChord(EKeys::C, true, true, false);

	const TArray<UEdGraphNode_CommentNote*> Notes = GetNotes(Graph);
	ASSERT_EQ(Notes.Num(), 1);
	// The corner is the node's position less the margin: -700 - 50 = -750 and -500 - 50 = -550.
	EXPECT_EQ(Notes[0]->NodePosX, -750);
	EXPECT_EQ(Notes[0]->NodePosY, -550);
	EXPECT_EQ(Notes[0]->NodeWidth, static_cast<int32>(Padded.Right - Padded.Left));
}

namespace
{
	/** A node widget at a fractional place and size, as custom widgets may report them. */
	class SFractionalNode : public SGraphNode
	{
	public:
		SLATE_BEGIN_ARGS(SFractionalNode)
		{
		}
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs, UEdGraphNode* InNode)
		{
			SGraphNode::Construct(SGraphNode::FArguments(), InNode);
		}

		virtual FVector2f GetPosition2f() const override
		{
			// NodePosX and NodePosY are integers, so the fraction has to come from the widget: a
			// node at (100, 200) reports (100.5, 200.7).
			return SGraphNode::GetPosition2f() + FVector2f(0.5f, 0.7f);
		}

	protected:
		virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override
		{
			// A fixed size lets the test state its results as plain numbers: 100.5 + 199.7 = 300.2
			// for the right edge and 200.7 + 59.3 = 260.0 for the bottom.
			return FVector2D(199.7, 59.3);
		}
	};
	class FFractionalNodeFactory : public FGraphPanelNodeFactory
	{
	public:
		virtual TSharedPtr<SGraphNode> CreateNode(UEdGraphNode* Node) const override
		{
			// A registered factory is asked about the nodes of any panel, including the note
			// comment the hotkey adds. Returning null passes a node on to the other factories and
			// the default widget; only the node titled "Fractional" gets the special one.
			if (Node->NodeComment != TEXT("Fractional"))
			{
				return nullptr;
			}
			return SNew(SFractionalNode, Node);
		}
	};
}

TEST_F(ScrivletEditorIntegration, SpawnedBoxAroundFractionalBoundsTruncatesCornerAndSizeEachOnItsOwn)
{
	// Registration is process-wide, so it is tied to a scope: the destructor unregisters even when
	// an ASSERT leaves the test early. The same shared pointer serves both calls, since the
	// factory is removed by identity. It must exist before Open, which creates the node widgets.
	struct FScopedFactory
	{
		TSharedPtr<FGraphPanelNodeFactory> Factory = MakeShared<FFractionalNodeFactory>();
		FScopedFactory()
		{
			FEdGraphUtilities::RegisterVisualNodeFactory(Factory);
		}
		~FScopedFactory()
		{
			FEdGraphUtilities::UnregisterVisualNodeFactory(Factory);
		}
	} const FractionalFactory;

	// Selection bounds (100.5, 200.7)-(300.2, 260.0); with the margin (50.5, 150.7)-(350.2, 310.0).
	UEdGraphNode* Node = AddPlainNode(Graph, 100, 200, TEXT("Fractional"));
	Open();
	FocusPanel();
	Panel().SelectionManager.SelectSingleNode(Node);
	Harness->PressChord(EKeys::C, true, true, false);

	const TArray<UEdGraphNode_CommentNote*> Notes = GetNotes(Graph);
	ASSERT_EQ(Notes.Num(), 1);
	// 50.5 becomes 50 and 150.7 becomes 150. Rounding to the nearest integer would give 151 for
	// the second, so these values tell truncation from rounding.
	EXPECT_EQ(Notes[0]->NodePosX, 50);
	EXPECT_EQ(Notes[0]->NodePosY, 150);
	EXPECT_EQ(Notes[0]->NodeWidth, 299) << "from the unrounded 299.7, not 350 - 50";
	EXPECT_EQ(Notes[0]->NodeHeight, 159) << "from the unrounded 159.3, not 310 - 150";
}

TEST_F(ScrivletEditorIntegration, HotkeyNeedsEveryModifierToMatch)
{
	// Left and right keys count as the same modifier, and an extra modifier rules the chord out
	// just as a missing one does. C is pressed last in each row, with everything in Held already
	// down.
	const struct
	{
		const char* Label;
		TArray<FKey> Held;
		bool bCreates;
	} Rows[] = {
		{ "Ctrl+Alt+C", { EKeys::LeftControl, EKeys::LeftAlt }, true },
		{ "right Ctrl with left Alt", { EKeys::RightControl, EKeys::LeftAlt }, true },
		{ "left Ctrl with right Alt", { EKeys::LeftControl, EKeys::RightAlt }, true },
		{ "Ctrl+Alt+Shift+C", { EKeys::LeftControl, EKeys::LeftAlt, EKeys::LeftShift }, false },
		{ "Ctrl+C", { EKeys::LeftControl }, false },
		{ "Alt+C", { EKeys::LeftAlt }, false },
		{ "Cmd+Alt+C: Command is not the binding's Ctrl here", { EKeys::LeftCommand, EKeys::LeftAlt }, false },
		{ "Ctrl+Cmd+Alt+C", { EKeys::LeftControl, EKeys::LeftCommand, EKeys::LeftAlt }, false },
		{ "C", {}, false },
	};
	Open();
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		// Needed for each row: a box made by the row before takes focus for its title, and the
		// next C would be typed there instead of reaching the hotkey.
		FocusPanel();
		// The rows share one graph and its boxes pile up, so each row is judged by the change in
		// the count.
		const int32 NotesBefore = GetNotes(Graph).Num();
		for (const FKey& Key : Row.Held)
		{
			Harness->KeyDown(Key);
		}
		Harness->PressKey(EKeys::C);
		for (const FKey& Key : Row.Held)
		{
			// Releases what the row held; a modifier left down would become part of the next row's
			// chord.
			Harness->KeyUp(Key);
		}
		EXPECT_EQ(GetNotes(Graph).Num(), NotesBefore + (Row.bCreates ? 1 : 0));
	}
}

TEST_F(ScrivletEditorIntegration, HotkeyIsLeftToATitleOrNoteBeingTyped)
{
	// AltGr arrives as Ctrl+Alt: on a Polish layout AltGr+C is the key-down of C with Ctrl and Alt
	// held, then the character "ć". Inside a text being edited that must stay a letter.
	const struct
	{
		const char* Label;
		FVector2f DoubleClickAt;
		bool bTitle;
	} Rows[] = {
		{ "title being edited", FVector2f(40.0f, 14.0f), true },
		{ "note area", FVector2f(200.0f, 120.0f), false },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		// Each row gets a fresh graph. TearDown releases only the graph that Graph points to at
		// the end, so the old one must leave the root set before the pointer is replaced.
		Graph->RemoveFromRoot();
		Graph = MakeGraph();
		UEdGraphNode_CommentNote* Existing = AddNote(Graph, 0, 0, 400, 200, TEXT("Keep"));
		Open();

		// A double-click in the title bar starts the title edit; a click in the body focuses the note.
		if (Row.bTitle)
		{
			Harness->DoubleClickAtGraph(Row.DoubleClickAt);
		}
		else
		{
			Harness->ClickAtGraph(Row.DoubleClickAt);
		}
		Harness->RunFrames(1);
		const TSharedPtr<SWidget> Focused = FSlateApplication::Get().GetUserFocusedWidget(0);
		ASSERT_TRUE(Focused.IsValid());
		// Makes sure the edit really began. If focus were elsewhere, the checks below would say
		// nothing about typing in a title or note.
		ASSERT_TRUE(IsWidgetInside(Focused, Harness->FindNodeWidget(Existing)));

		Harness->PressChord(EKeys::C, true, true, false);
		// Key-down and character are separate events in Slate. The chord above sends the first and
		// this sends the second, which is what inserts the letter.
		Harness->TypeText(TEXT("\u0107"));
		// The one note counted is Existing, added at the start of the row.
		EXPECT_EQ(GetNotes(Graph).Num(), 1) << "no note comment was made";
		EXPECT_EQ(FSlateApplication::Get().GetUserFocusedWidget(0), Focused) << "the edit goes on";

		// Committing shows the letter landed in the text that had focus.
		FocusPanel();
		// A title is stored in NodeComment and the body text in NoteText. Contains is enough, as
		// the test is about the letter arriving, not about where it lands beside the existing
		// text.
		const FString Typed = Row.bTitle ? Existing->NodeComment : Existing->NoteText.ToString();
		EXPECT_TRUE(Typed.Contains(TEXT("\u0107"))) << Narrow(Typed);
	}

	// Outside a text field the same chord still creates a box.
	Harness->PressChord(EKeys::C, true, true, false);
	// The last row ended with FocusPanel, so the panel has focus, and its graph holds one note: 1
	// + 1 = 2.
	EXPECT_EQ(GetNotes(Graph).Num(), 2);
}

TEST_F(ScrivletEditorIntegration, HotkeyOutsideAnyGraphPanelReachesTheFocusedWidget)
{
	const TSharedRef<SKeyRecorder> Recorder = SNew(SKeyRecorder);
	// Takes the place of the window's content, so no graph panel lies on the path from the window
	// to the focused widget.
	Harness->SetWindowContent(Recorder);
	FSlateApplication::Get().SetKeyboardFocus(Recorder, EFocusCause::SetDirectly);

	Harness->PressChord(EKeys::C, true, true, false);
	// Contains rather than an exact list, because the presses of Ctrl and Alt may be recorded too.
	EXPECT_TRUE(Recorder->KeysReceived.Contains(EKeys::C));
	EXPECT_EQ(GetNotes(Graph).Num(), 0);
}

TEST_F(ScrivletEditorIntegration, HotkeyFollowsTheChordsInForce)
{
	Open();
	const TSharedPtr<FUICommandInfo> Command = GetCreateNoteCommand();
	ASSERT_TRUE(Command.IsValid());
	EXPECT_EQ(Command->GetDefaultChord(EMultipleKeyBindingIndex::Primary), FInputChord(EModifierKey::Control | EModifierKey::Alt, EKeys::C));

	// Returns how many boxes one press made, whatever earlier presses left behind. It focuses the
	// panel each time because a new box moves focus to its title.
	auto Press = [this](const FKey& Key, bool bControl, bool bAlt, bool bShift) -> int32
	{
		FocusPanel();
		const int32 Before = GetNotes(Graph).Num();
		Harness->PressChord(Key, bControl, bAlt, bShift);
		return GetNotes(Graph).Num() - Before;
	};

	// A rebound primary chord replaces the default...
	Command->SetActiveChord(FInputChord(EModifierKey::Control | EModifierKey::Shift, EKeys::N), EMultipleKeyBindingIndex::Primary);
	EXPECT_EQ(Press(EKeys::C, true, true, false), 0);
	EXPECT_EQ(Press(EKeys::N, true, false, true), 1);

	// ...a secondary chord works as well...
	Command->SetActiveChord(FInputChord(EModifierKey::Alt, EKeys::M), EMultipleKeyBindingIndex::Secondary);
	EXPECT_EQ(Press(EKeys::M, false, true, false), 1);
	// The secondary chord is an addition: the rebound primary must go on working beside it.
	EXPECT_EQ(Press(EKeys::N, true, false, true), 1);

	// ...and with both cleared nothing creates a note.
	Command->SetActiveChord(FInputChord(), EMultipleKeyBindingIndex::Primary);
	// A default-constructed chord has no key, which is how a slot is cleared. TearDown restores
	// both slots.
	Command->SetActiveChord(FInputChord(), EMultipleKeyBindingIndex::Secondary);
	// The default chord is tried as well, to show that it does not come back as a fallback once
	// both slots are empty.
	EXPECT_EQ(Press(EKeys::C, true, true, false), 0);
	EXPECT_EQ(Press(EKeys::N, true, false, true), 0);
	EXPECT_EQ(Press(EKeys::M, false, true, false), 0);
}

TEST_F(ScrivletEditorIntegration, HeldHotkeyMakesOneBoxAndLeavesTheRepeatsToItsTitle)
{
	Open();
	FocusPanel();
	Harness->KeyDown(EKeys::LeftControl);
	Harness->KeyDown(EKeys::LeftAlt);
	// Three key-downs with no key-up between them are what the application sees when a key is held
	// and auto-repeats.
	Harness->KeyDown(EKeys::C);
	Harness->KeyDown(EKeys::C);
	Harness->KeyDown(EKeys::C);
	Harness->KeyUp(EKeys::C);
	Harness->KeyUp(EKeys::LeftAlt);
	Harness->KeyUp(EKeys::LeftControl);

	// The first press makes a box whose title takes focus to be typed; the repeats belong to it.
	const TArray<UEdGraphNode_CommentNote*> Notes = GetNotes(Graph);
	ASSERT_EQ(Notes.Num(), 1);
	EXPECT_TRUE(IsWidgetInside(FSlateApplication::Get().GetUserFocusedWidget(0), Harness->FindNodeWidget(Notes[0])));
}

TEST_F(ScrivletEditorIntegration, RunningTheMenuCallbackAgainLeavesOneHotkeyAndOneMenuSection)
{
	// Two more runs on top of the one made during SetUp, so anything that is added without
	// replacing the earlier one would show up more than once below.
	FToolMenuDriver::RunStartupCallbacksAgain();
	FToolMenuDriver::RunStartupCallbacksAgain();

	int32 Processors = 0;
	for (const TSharedPtr<IInputProcessor>& Processor : FSlateApplication::Get().GetInputPreProcessors())
	{
		// Adds one for each valid preprocessor with the hotkey's debug name. IsValid comes first,
		// so an empty entry is never dereferenced. Strcmp returns 0 when the names are equal.
		Processors += Processor.IsValid() && FCString::Strcmp(Processor->GetDebugName(), TEXT("ScrivletHotkey")) == 0 ? 1 : 0;
	}
	EXPECT_EQ(Processors, 1);

	UEdGraphNode* Node = AddPlainNode(Graph, 0, 0);
	Open();
	FocusPanel();
	Harness->PressChord(EKeys::C, true, true, false);
	EXPECT_EQ(GetNotes(Graph).Num(), 1) << "one key press, one box";

	UToolMenu* Menu = OpenContextMenuOn(Node);
	ASSERT_NE(Menu, nullptr);
	const TArray<FString> Labels = FToolMenuDriver::GetEntryLabels(Menu);
	// FindEntryByLabel would hide a duplicate by returning a single entry, so the labels are
	// filtered and counted.
	EXPECT_EQ(Labels.FilterByPredicate([](const FString& Label) { return Label == TEXT("Add Note Comment"); }).Num(), 1);
}

TEST_F(ScrivletEditorIntegration, OtherInputStillReachesTheGraphWithTheHotkeyInstalled)
{
	UEdGraphNode* Node = AddPlainNode(Graph, 96, 96);
	Open();
	// The point is 10 right of and 5 below the node's corner at (96, 96), so the press lands on
	// the node.
	Harness->ClickAtGraph(FVector2f(106.0f, 101.0f));
	EXPECT_TRUE(Panel().SelectionManager.IsNodeSelected(Node));

	const FVector2f Start(106.0f, 101.0f);
	Harness->DragGraph(Start, Start + FVector2f(48.0f, 0.0f), 2);
	// The drag of 48 units moves the node from 96 to 144, which shows that mouse input passes the
	// hotkey's preprocessor untouched.
	EXPECT_EQ(Node->NodePosX, 144);
}

TEST_F(ScrivletEditorIntegration, ContextMenuOfAnOrdinaryNodeOffersOnlyAddNoteComment)
{
	// Two unrelated schemas, so the section is shown to come from the shared base menu and not
	// from one editor's own.
	const TSubclassOf<UEdGraphSchema> Schemas[] = { UEdGraphSchema_K2::StaticClass(), UMaterialGraphSchema::StaticClass() };
	for (const TSubclassOf<UEdGraphSchema>& Schema : Schemas)
	{
		SCOPED_TRACE(Narrow(Schema->GetName()));
		Graph->RemoveFromRoot();
		Graph = MakeGraph(Schema);
		UEdGraphNode* Node = AddPlainNode(Graph, 100, 100);
		Open();

		UToolMenu* Menu = OpenContextMenuOn(Node);
		ASSERT_NE(Menu, nullptr);
		const FToolMenuSection* Section = Menu->FindSection(TEXT("Scrivlet"));
		ASSERT_NE(Section, nullptr);
		EXPECT_EQ(Narrow(Section->Label.Get()), "Comment Notes");

		const FToolMenuEntry* Entry = FToolMenuDriver::FindEntryByLabel(Menu, TEXT("Add Note Comment"));
		ASSERT_NE(Entry, nullptr);
		EXPECT_EQ(Entry->Name, FName(TEXT("AddNoteComment")));
		EXPECT_EQ(FToolMenuDriver::GetKind(*Entry), EToolMenuEntryKind::Button);
		EXPECT_EQ(Narrow(FToolMenuDriver::GetToolTip(*Entry)), "Create a resizable comment box with an editable note area in the body.");
		EXPECT_EQ(FToolMenuDriver::GetIcon(*Entry).GetStyleSetName(), FAppStyle::GetAppStyleSetName());
		EXPECT_EQ(FToolMenuDriver::GetIcon(*Entry).GetStyleName(), FName(TEXT("Icons.Comment")));
		// The submenu belongs to note comments; this menu was opened on a plain node.
		EXPECT_EQ(FToolMenuDriver::FindEntryByLabel(Menu, TEXT("Comment Properties")), nullptr);

		// Choosing it wraps the node the menu was opened on, which the right-click selected.
		Panel().SelectionManager.SelectSingleNode(Node);
		ASSERT_TRUE(FToolMenuDriver::Execute(*Entry));
		const TArray<UEdGraphNode_CommentNote*> Notes = GetNotes(Graph);
		ASSERT_EQ(Notes.Num(), 1);
		// The node stands at (100, 100), and the margin of 50 puts the box's corner at (50, 50).
		EXPECT_EQ(Notes[0]->NodePosX, 50);
		EXPECT_EQ(Notes[0]->NodePosY, 50);
	}
}

TEST_F(ScrivletEditorIntegration, ContextMenuOfANoteCommentAddsCommentProperties)
{
	const TSubclassOf<UEdGraphSchema> Schemas[] = { UEdGraphSchema_K2::StaticClass(), UMaterialGraphSchema::StaticClass() };
	for (const TSubclassOf<UEdGraphSchema>& Schema : Schemas)
	{
		SCOPED_TRACE(Narrow(Schema->GetName()));
		Graph->RemoveFromRoot();
		Graph = MakeGraph(Schema);
		UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 200);
		Open();

		UToolMenu* Menu = OpenContextMenuOn(Note);
		ASSERT_NE(Menu, nullptr);
		ASSERT_NE(FToolMenuDriver::FindEntryByLabel(Menu, TEXT("Add Note Comment")), nullptr);
		const FToolMenuEntry* SubMenu = FToolMenuDriver::FindEntryByLabel(Menu, TEXT("Comment Properties"));
		ASSERT_NE(SubMenu, nullptr);
		EXPECT_EQ(SubMenu->Name, FName(TEXT("NoteCommentProperties")));
		EXPECT_EQ(FToolMenuDriver::GetKind(*SubMenu), EToolMenuEntryKind::SubMenu);
		EXPECT_EQ(Narrow(FToolMenuDriver::GetToolTip(*SubMenu)), "Color, font size, and other comment settings. Works even in graph editors (e.g. Material) whose Details panel doesn't show this node's properties.");
		EXPECT_EQ(FToolMenuDriver::GetIcon(*SubMenu).GetStyleName(), FName(TEXT("Icons.Comment")));

		// The submenu is opened by the entry's Name, not its label, so the name checked above is
		// also the key used here.
		UToolMenu* Properties = FToolMenuDriver::OpenSubMenu(Menu, SubMenu->Name);
		ASSERT_NE(Properties, nullptr);
		const TArray<FString> Labels = FToolMenuDriver::GetEntryLabels(Properties);
		// An ASSERT, because the lines below index the array up to 4. They check the order of the
		// entries as well as their text.
		ASSERT_EQ(Labels.Num(), 5);
		EXPECT_EQ(Narrow(Labels[0]), "Comment Color...");
		EXPECT_EQ(Narrow(Labels[1]), "Font Size");
		EXPECT_EQ(Narrow(Labels[2]), "Show Bubble When Zoomed");
		EXPECT_EQ(Narrow(Labels[3]), "Color Bubble");
		EXPECT_EQ(Narrow(Labels[4]), "Group Movement");
	}
}

TEST_F(ScrivletEditorIntegration, ContextMenuWhileDebuggingShowsNothingOfThePlugin)
{
	UEdGraphNode_CommentNote* Note = AddNote(Graph, 0, 0, 400, 200);
	// The node is a note comment, which would otherwise get both the add entry and the properties
	// submenu, so their absence depends on the debugging flag alone.
	UToolMenu* Debugging = GenerateContextMenu(Graph, Note, true);
	ASSERT_NE(Debugging, nullptr);
	EXPECT_EQ(Debugging->FindSection(TEXT("Scrivlet")), nullptr);
	EXPECT_EQ(FToolMenuDriver::FindEntryByLabel(Debugging, TEXT("Add Note Comment")), nullptr);

	// The counterpart: same graph, same node, only the flag differs. It shows that the entry was
	// absent above because of debugging and not because the menu was built wrongly.
	UToolMenu* Editing = GenerateContextMenu(Graph, Note, false);
	EXPECT_NE(FToolMenuDriver::FindEntryByLabel(Editing, TEXT("Add Note Comment")), nullptr);
}

TEST_F(ScrivletEditorIntegration, AddNoteCommentDoesNothingOnceItsGraphIsGoneOrUnshown)
{
	// No graph editor shows this graph: the entry runs and changes nothing.
	UEdGraphNode* Node = AddPlainNode(Graph, 0, 0);
	UToolMenu* Unshown = GenerateContextMenu(Graph, Node, false);
	// A true result means the entry was found and run; the unchanged count then shows that running
	// it had no effect.
	ASSERT_TRUE(FToolMenuDriver::ClickByLabelPath(Unshown, TEXT("Add Note Comment")));
	EXPECT_EQ(GetNotes(Graph).Num(), 0);

	// The graph is closed and collected while its menu stays open.
	UEdGraph* Doomed = MakeGraph();
	UEdGraphNode* DoomedNode = AddPlainNode(Doomed, 0, 0);
	Harness->OpenGraph(Doomed);
	UToolMenu* Menu = Panel().OpenNodeContextMenuFor(Harness->FindNodeWidget(DoomedNode).ToSharedRef());
	ASSERT_NE(Menu, nullptr);
	// The menu must survive the collection below, as nothing else is sure to hold it. It is
	// released at the end of the test.
	Menu->AddToRoot();
	// Opening another graph takes Doomed out of the panel. Only then is it taken off the root set
	// and collected, so no widget is left showing a destroyed graph.
	Harness->OpenGraph(Graph);
	Doomed->RemoveFromRoot();
	CollectGarbage();

	EXPECT_TRUE(FToolMenuDriver::ClickByLabelPath(Menu, TEXT("Add Note Comment")));
	// Graph is the one on screen when the entry runs, so this also shows that the box does not end
	// up in whichever graph happens to be open.
	EXPECT_EQ(GetNotes(Graph).Num(), 0);
	Menu->RemoveFromRoot();
}

TEST_F(ScrivletEditorIntegration, ToolbarButtonAppearsOnlyInTheBlueprintEditor)
{
	const TSharedRef<FBlueprintEditor> BlueprintEditor = MakeShared<FBlueprintEditor>();
	BlueprintEditor->OpenDocument(Graph);
	UToolMenu* Toolbar = BlueprintEditor->GenerateToolbar();
	ASSERT_NE(Toolbar, nullptr);
	const FToolMenuEntry* Button = FToolMenuDriver::FindEntryByLabel(Toolbar, TEXT("Note Comment"));
	ASSERT_NE(Button, nullptr);
	EXPECT_EQ(Button->Name, FName(TEXT("AddNoteComment")));
	EXPECT_EQ(FToolMenuDriver::GetKind(*Button), EToolMenuEntryKind::Button);
	EXPECT_EQ(Narrow(FToolMenuDriver::GetToolTip(*Button)), "Add a resizable comment box with an editable note area to the current graph.");
	EXPECT_EQ(FToolMenuDriver::GetIcon(*Button).GetStyleName(), FName(TEXT("Icons.Comment")));

	UEdGraph* MaterialGraph = MakeGraph(UMaterialGraphSchema::StaticClass());
	const TSharedRef<FMaterialEditor> MaterialEditor = MakeShared<FMaterialEditor>();
	MaterialEditor->OpenDocument(MaterialGraph);
	UToolMenu* MaterialToolbar = MaterialEditor->GenerateToolbar();
	ASSERT_NE(MaterialToolbar, nullptr);
	EXPECT_EQ(FToolMenuDriver::FindEntryByLabel(MaterialToolbar, TEXT("Note Comment")), nullptr);
	// Documents are closed before their graph leaves the root set, so the editor does not show a
	// graph that may be collected. Graph itself is released by TearDown.
	MaterialEditor->CloseAllDocuments();
	MaterialGraph->RemoveFromRoot();
	BlueprintEditor->CloseAllDocuments();
}

TEST_F(ScrivletEditorIntegration, ToolbarButtonAddsToTheGraphInFrontAtTheTimeOfTheClick)
{
	UEdGraph* Other = MakeGraph();
	const TSharedRef<FBlueprintEditor> BlueprintEditor = MakeShared<FBlueprintEditor>();
	BlueprintEditor->OpenDocument(Graph);
	BlueprintEditor->OpenDocument(Other);
	// Other was opened last when the toolbar is built, and Graph is brought to the front only
	// afterwards. A button bound to a graph at build time would therefore add to the wrong one.
	UToolMenu* Toolbar = BlueprintEditor->GenerateToolbar();

	ASSERT_TRUE(BlueprintEditor->FocusDocument(Graph));
	ASSERT_TRUE(FToolMenuDriver::ClickByLabelPath(Toolbar, TEXT("Note Comment")));
	EXPECT_EQ(GetNotes(Graph).Num(), 1);
	EXPECT_EQ(GetNotes(Other).Num(), 0);

	// With no graph in front the button does nothing.
	BlueprintEditor->CloseAllDocuments();
	ASSERT_EQ(BlueprintEditor->GetFocusedGraph(), nullptr);
	// The click still reports that the entry ran; the counts stay at 1 and 0 from the first click.
	EXPECT_TRUE(FToolMenuDriver::ClickByLabelPath(Toolbar, TEXT("Note Comment")));
	EXPECT_EQ(GetNotes(Graph).Num(), 1);
	EXPECT_EQ(GetNotes(Other).Num(), 0);
	Other->RemoveFromRoot();
}

TEST_F(ScrivletEditorIntegration, ToolbarButtonDoesNothingOnceItsEditorIsGone)
{
	// A TSharedPtr, unlike the TSharedRef in the tests above, can be reset, which this test needs
	// in order to destroy the editor while its toolbar lives on.
	TSharedPtr<FBlueprintEditor> BlueprintEditor = MakeShared<FBlueprintEditor>();
	BlueprintEditor->OpenDocument(Graph);
	UToolMenu* Toolbar = BlueprintEditor->GenerateToolbar();
	// Keeps the toolbar alive after the editor that generated it is gone.
	Toolbar->AddToRoot();
	BlueprintEditor->CloseAllDocuments();
	// Drops the test's own reference, so the button's action has to cope with an editor that no
	// longer exists.
	BlueprintEditor.Reset();

	EXPECT_TRUE(FToolMenuDriver::ClickByLabelPath(Toolbar, TEXT("Note Comment")));
	EXPECT_EQ(GetNotes(Graph).Num(), 0);
	Toolbar->RemoveFromRoot();
}
