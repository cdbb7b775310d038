// Copyright 2026 Scrivlet. All Rights Reserved.

// Wiring pins by hand in a Blueprint graph, as a person does: drag from pin to pin, Alt+click to
// break, Ctrl+drag to carry links; each change one undo step, a refused one none.

#include "ActionScript.h"
#include "Containers/StringConv.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphPin.h"
#include "EditorSession.h"
#include "GraphEditor.h"
#include "SGraphNode.h"
#include "SGraphPanel.h"
#include "SGraphPin.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
	/** A pin by its node's object name and its own name. */
	struct FPinRef
	{
		// A null Node marks an unused slot in FWiringCase::After, which the loops over the
		// expectations skip.
		const TCHAR* Node;
		const TCHAR* Pin;
	};

	// The pin is looked up by name on each call, in whatever graph the session holds at that
	// moment. That lets the same FPinRef constants serve after an undo or after a saved graph is
	// opened again. Null comes back when no node has the name.
	UEdGraphPin* FindPin(FEditorSession& Session, const FPinRef& Ref)
	{
		for (UEdGraphNode* Node : Session.GetGraph()->Nodes)
		{
			if (Node->GetName().Equals(Ref.Node, ESearchCase::CaseSensitive))
			{
				return Node->FindPin(FName(Ref.Pin));
			}
		}
		return nullptr;
	}

	/** The middle of the pin's widget as last painted, in absolute space. */
	FVector2f PinPoint(FEditorSession& Session, const FPinRef& Ref)
	{
		// The way from the pin to the screen goes through its owning node's widget, held by a weak
		// pointer, to the pin widget inside it. The node must therefore have a live widget, and a
		// frame must have been painted since the last layout change, or the point is out of date.
		const UEdGraphPin* Pin = FindPin(Session, Ref);
		check(Pin != nullptr);
		const TSharedPtr<SGraphPin> Widget = Pin->GetOwningNode()->DEPRECATED_NodeWidget.Pin()->FindWidgetForPin(Pin);
		check(Widget.IsValid());
		const FGeometry& Geometry = Widget->GetPaintSpaceGeometry();
		return FVector2f(Geometry.GetAbsolutePosition()) + FVector2f(Geometry.GetAbsoluteSize()) * 0.5f;
	}

	// A link is stored in both pins, and one recorded on a single side counts as not linked. Both
	// references must name pins that exist, since the results are used without a null test.
	bool AreLinked(FEditorSession& Session, const FPinRef& A, const FPinRef& B)
	{
		UEdGraphPin* PinA = FindPin(Session, A);
		UEdGraphPin* PinB = FindPin(Session, B);
		return PinA->LinkedTo.Contains(PinB) && PinB->LinkedTo.Contains(PinA);
	}

	/** A link that must or must not exist after the gesture. */
	struct FLinkExpectation
	{
		FPinRef A;
		FPinRef B;
		bool bLinked;
	};

	// One row of the drag table: the gesture, the undo step it should leave and the links to check
	// afterwards. The drag runs from From to To, so swapping them tests the opposite direction.
	struct FWiringCase
	{
		const char* Label;
		FPinRef From;
		FPinRef To;
		bool bControl;
		/** The undo step the gesture makes, or null for none. */
		const TCHAR* Step;
		// Rows that list fewer than three links leave the remaining elements zero-initialized,
		// with a null Node.
		FLinkExpectation After[3];
	};

	// GoogleTest finds this overload through the argument's type and prints the label for a case,
	// instead of the raw bytes of the struct.
	void PrintTo(const FWiringCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Label;
	}

	// The names below must match the object and pin names in PlayerCharacter.t3d. A renamed node
	// there makes FindPin return null, and PinPoint then stops the run at its check.
	constexpr FPinRef TickThen{ TEXT("K2Node_Event_2"), TEXT("then") };
	constexpr FPinRef TickDelta{ TEXT("K2Node_Event_2"), TEXT("DeltaSeconds") };
	constexpr FPinRef BranchExecute{ TEXT("K2Node_IfThenElse_0"), TEXT("execute") };
	constexpr FPinRef BranchTrue{ TEXT("K2Node_IfThenElse_0"), TEXT("then") };
	constexpr FPinRef BranchFalse{ TEXT("K2Node_IfThenElse_0"), TEXT("else") };
	constexpr FPinRef BranchCondition{ TEXT("K2Node_IfThenElse_0"), TEXT("Condition") };
	constexpr FPinRef PrintExecute{ TEXT("K2Node_CallFunction_4"), TEXT("execute") };
	constexpr FPinRef DelayExecute{ TEXT("K2Node_CallFunction_5"), TEXT("execute") };
	constexpr FPinRef DelayDuration{ TEXT("K2Node_CallFunction_5"), TEXT("Duration") };
	constexpr FPinRef SubtractB{ TEXT("K2Node_CallFunction_3"), TEXT("B") };
	constexpr FPinRef DamageValue{ TEXT("K2Node_Event_1"), TEXT("Damage") };

	// The sample starts with BranchTrue linked to PrintExecute and BranchFalse to DelayExecute. An
	// exec output holds one link while an exec input takes several, so dragging BranchTrue to
	// DelayExecute drops the link to PrintExecute but leaves BranchFalse in place. Data pins go
	// the other way round: it is the input that holds one link.
	const FWiringCase WiringCases[] = {
		{ "ExecOutputToExecInputTheInputKeepsItsOtherLinks", TickThen, PrintExecute, false, TEXT("Create Pin Link"),
			{ { TickThen, PrintExecute, true }, { BranchTrue, PrintExecute, true } } },
		{ "ExecOutputFansOutToOneLinkTheNewOneReplacesIt", BranchTrue, DelayExecute, false, TEXT("Create Pin Link"),
			{ { BranchTrue, DelayExecute, true }, { BranchTrue, PrintExecute, false }, { BranchFalse, DelayExecute, true } } },
		{ "DragFromTheInputEndWorksTheSame", DelayExecute, TickThen, false, TEXT("Create Pin Link"),
			{ { TickThen, DelayExecute, true }, { BranchFalse, DelayExecute, true } } },
		{ "DataInputTakesOneLinkTheNewOneReplacesIt", TickDelta, SubtractB, false, TEXT("Create Pin Link"),
			{ { TickDelta, SubtractB, true }, { DamageValue, SubtractB, false } } },
		{ "RealToRealLinks", TickDelta, DelayDuration, false, TEXT("Create Pin Link"),
			{ { TickDelta, DelayDuration, true } } },
		{ "RealToBooleanIsRefused", TickDelta, BranchCondition, false, nullptr,
			{ { TickDelta, BranchCondition, false } } },
		{ "ExecToDataIsRefused", TickThen, BranchCondition, false, nullptr,
			{ { TickThen, BranchCondition, false } } },
		{ "SameNodeIsRefused", BranchTrue, BranchExecute, false, nullptr,
			{ { BranchTrue, BranchExecute, false }, { BranchTrue, PrintExecute, true } } },
		{ "TwoOutputsAreRefused", TickThen, BranchTrue, false, nullptr,
			{ { BranchTrue, PrintExecute, true } } },
		{ "CtrlDragCarriesTheLinksToTheDroppedOnPin", PrintExecute, DelayExecute, true, TEXT("Move Pin Links"),
			{ { BranchTrue, DelayExecute, true }, { BranchTrue, PrintExecute, false }, { BranchFalse, DelayExecute, true } } },
	};

	// GoogleTest builds a new fixture for each test, so each case begins with its own session and
	// an unedited sample graph, and no undo step carries over from one case to the next.
	class PinWiring : public ::testing::TestWithParam<FWiringCase>
	{
	protected:
		void SetUp() override
		{
			FString Error;
			ASSERT_TRUE(Session.Start(FEditorSessionOptions(), Error)) << FStringToUtf8(Error);
			ASSERT_TRUE(Session.OpenAsset(FString(TEXT(SCRIVLET_SOURCE_DIR "/Host/Content/PlayerCharacter.t3d")), Error)) << FStringToUtf8(Error);
			// PinPoint reads geometry from the last paint, so a frame has to run before the first
			// gesture.
			Session.RunFrames(1);
		}

		FEditorSession Session;
	};

	TEST_P(PinWiring, DragFromPinToPinLinksAsTheBlueprintSchemaAllows)
	{
		const FWiringCase& Case = GetParam();
		const FString SavedBefore = Session.SaveGraphToText();
		FScriptModifiers Modifiers;
		Modifiers.bCtrl = Case.bControl;
		// Both points are worked out before the drag begins, so they come from the layout as it
		// was before the gesture changed any link.
		Session.Drag(PinPoint(Session, Case.From), PinPoint(Session, Case.To), Modifiers);
		Session.RunFrames(1);

		for (const FLinkExpectation& Link : Case.After)
		{
			if (Link.A.Node != nullptr)
			{
				SCOPED_TRACE(FStringToUtf8(FString(Link.A.Pin) + TEXT(" - ") + Link.B.Pin));
				EXPECT_EQ(AreLinked(Session, Link.A, Link.B), Link.bLinked);
			}
		}
		const TArray<FString> History = Session.GetUndoHistory();
		// For a refused gesture the saved text must be identical, which also covers links the row
		// doesn't list. There is no step to undo, so the case ends here.
		if (Case.Step == nullptr)
		{
			EXPECT_EQ(Session.SaveGraphToText(), SavedBefore) << "a refused link changes nothing";
			EXPECT_TRUE(History.IsEmpty()) << "and opens no undo step";
			return;
		}
		// Fatal, because the next line reads the first entry. The count also shows that dropping
		// an old link and adding the new one share a single step.
		ASSERT_EQ(History.Num(), 1);
		EXPECT_EQ(FStringToUtf8(History[0]), FStringToUtf8(Case.Step));

		// One undo takes the whole gesture back, and the link is saved like a loaded one.
		const FString SavedAfter = Session.SaveGraphToText();
		ASSERT_TRUE(Session.Undo());
		Session.RunFrames(1);
		EXPECT_EQ(Session.SaveGraphToText(), SavedBefore);
		FString Error;
		// SavedAfter was taken before the undo, so it still holds the new link. Opening it
		// replaces the graph in front, and the checks below then read links rebuilt from text, not
		// those the gesture made.
		ASSERT_TRUE(Session.OpenAssetText(SavedAfter, TEXT("Saved"), Error)) << FStringToUtf8(Error);
		for (const FLinkExpectation& Link : Case.After)
		{
			if (Link.A.Node != nullptr)
			{
				EXPECT_EQ(AreLinked(Session, Link.A, Link.B), Link.bLinked) << "after reload: " << FStringToUtf8(Link.A.Pin) << " - " << FStringToUtf8(Link.B.Pin);
			}
		}
	}

	// The generated tests are numbered by their position in WiringCases, so inserting a row shifts
	// the numbers of those after it; the label printed by PrintTo identifies a case more reliably.
	INSTANTIATE_TEST_SUITE_P(PlayerCharacter, PinWiring, ::testing::ValuesIn(WiringCases));

	// This test and the two after it share the fixture but have no parameter, so they must not
	// call GetParam.
	TEST_F(PinWiring, AnIncompatiblePinUnderTheWireSaysWhy)
	{
		SGraphPanel* Panel = Session.GetGraphEditor()->GetGraphPanel();
		ASSERT_NE(Panel, nullptr);
		// The button stays down from here until Release, because the message exists only while a
		// wire is being dragged. The two moves show a refusal and then a replacement within one
		// drag, and the SVG is rendered before the release for the same reason.
		Session.Press(PinPoint(Session, TickDelta), FScriptModifiers());
		Session.MoveTo(PinPoint(Session, BranchCondition));
		EXPECT_EQ(FStringToUtf8(Panel->GetPreviewConnectionMessage().ToString()), "real is not compatible with bool.");
		Session.MoveTo(PinPoint(Session, SubtractB));
		EXPECT_EQ(FStringToUtf8(Panel->GetPreviewConnectionMessage().ToString()), "Replace existing input connections");
		const FString Svg = Session.RenderSvg(FString());
		EXPECT_TRUE(Svg.Contains(TEXT("Replace existing input connections"))) << "the reason is painted beside the pointer";
		Session.Release();
		EXPECT_TRUE(Panel->GetPreviewConnectionMessage().IsEmpty());
	}

	TEST_F(PinWiring, AltClickBreaksThePinsLinksInOneUndoStep)
	{
		const FString SavedBefore = Session.SaveGraphToText();
		FScriptModifiers Alt;
		Alt.bAlt = true;
		Session.Click(PinPoint(Session, DelayExecute), false, Alt);
		Session.RunFrames(1);
		// Both ends are checked, since clearing one pin's list alone would leave BranchFalse
		// pointing at a pin that no longer links back.
		EXPECT_TRUE(FindPin(Session, DelayExecute)->LinkedTo.IsEmpty());
		EXPECT_TRUE(FindPin(Session, BranchFalse)->LinkedTo.IsEmpty());
		ASSERT_EQ(Session.GetUndoHistory().Num(), 1);
		EXPECT_EQ(FStringToUtf8(Session.GetUndoHistory()[0]), "Break Pin Links");

		// A pin without links has nothing to break: no step.
		Session.Click(PinPoint(Session, DelayExecute), false, Alt);
		// The count is still 1, the step from the first click.
		EXPECT_EQ(Session.GetUndoHistory().Num(), 1);

		ASSERT_TRUE(Session.Undo());
		Session.RunFrames(1);
		EXPECT_EQ(Session.SaveGraphToText(), SavedBefore);
		EXPECT_TRUE(AreLinked(Session, BranchFalse, DelayExecute));
	}

	TEST_F(PinWiring, AHandMadeLinkIsCopiedAndPastedLikeALoadedOne)
	{
		Session.Drag(PinPoint(Session, TickDelta), PinPoint(Session, DelayDuration), FScriptModifiers());
		ASSERT_TRUE(AreLinked(Session, TickDelta, DelayDuration));
		SGraphPanel* Panel = Session.GetGraphEditor()->GetGraphPanel();
		UEdGraphNode* Tick = FindPin(Session, TickDelta)->GetOwningNode();
		UEdGraphNode* Delay = FindPin(Session, DelayDuration)->GetOwningNode();
		// The first call replaces whatever was selected and the second adds to it. Both ends of
		// the link must be in the copy for the link to come along.
		Panel->SelectionManager.SelectSingleNode(Tick);
		Panel->SelectionManager.SetNodeSelection(Delay, true);
		Panel->CopySelectedNodes();
		// Pasted nodes are expected at the end of the array, so this count is also the index of
		// the first one.
		const int32 NumBefore = Session.GetGraph()->Nodes.Num();
		Panel->PasteNodes();
		ASSERT_EQ(Session.GetGraph()->Nodes.Num(), NumBefore + 2);
		const UEdGraphPin* PastedDelta = Session.GetGraph()->Nodes[NumBefore]->FindPin(FName(TEXT("DeltaSeconds")));
		// Which of the two pasted nodes comes first is not assumed: if the first has no
		// DeltaSeconds pin, it is the Delay, and the other one is tried.
		PastedDelta = PastedDelta != nullptr ? PastedDelta : Session.GetGraph()->Nodes[NumBefore + 1]->FindPin(FName(TEXT("DeltaSeconds")));
		ASSERT_NE(PastedDelta, nullptr);
		// Exactly one link: a second would mean the pasted pin was also joined to something
		// outside the copy. It must be fatal, as the lines below read the first entry.
		ASSERT_EQ(PastedDelta->LinkedTo.Num(), 1);
		EXPECT_NE(PastedDelta->LinkedTo[0]->GetOwningNode(), Delay) << "the copy links to the pasted Delay, not the original";
		EXPECT_EQ(PastedDelta->LinkedTo[0]->PinName, FName(TEXT("Duration")));
	}
} // namespace
