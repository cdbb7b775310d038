// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Containers/StringConv.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphPin.h"
#include "EdGraphSchema_K2.h"
#include "EditorSession.h"
#include "SGraphNode.h"
#include "SGraphPin.h"
#include "TextAsset/EdGraphNode_Unknown.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
	/** One node of a real export, as the engine's editor shows it. */
	struct FNodeLook
	{
		// Relative path that PathOf turns into a full one; its first folder decides which tree it
		// is looked up in.
		const TCHAR* File;
		// The node's object name within the graph, not its title. FindNode matches it
		// case-sensitively.
		const TCHAR* Node;
		/** The full title. */
		const TCHAR* Title;
		/** The title bar's text, where it differs from the full title. */
		const TCHAR* HeaderTitle;
		// Compared by name in the test, so a mismatch reads as two words rather than two numbers.
		EEngineNodeTitleColor TitleColor;
		/** The operator drawn in a compact node's body, "" for other compact nodes, null for nodes with a title bar. */
		const TCHAR* CompactTitle;
		// Not implied by the colour: the Make Wallet Connect row and the variable getters are pure
		// yet take their colour from a pin type.
		bool bPure;
	};

	// GoogleTest finds this through argument-dependent lookup, so it has to stay in the same
	// namespace as the struct. The cases of this suite are named only by index, which makes the
	// printed file and node the way to tell which row failed.
	void PrintTo(const FNodeLook& Case, std::ostream* Stream)
	{
		*Stream << FStringToUtf8(Case.File) << ":" << FStringToUtf8(Case.Node);
	}

	// Short names for the colours that recur in the table, to keep its rows readable; the switch,
	// branch and sequence colours are spelled out where they occur.
	constexpr EEngineNodeTitleColor Event = EEngineNodeTitleColor::Event;
	constexpr EEngineNodeTitleColor Call = EEngineNodeTitleColor::FunctionCall;
	constexpr EEngineNodeTitleColor Pure = EEngineNodeTitleColor::PureFunctionCall;
	constexpr EEngineNodeTitleColor Value = EEngineNodeTitleColor::PinType;
	constexpr EEngineNodeTitleColor Default = EEngineNodeTitleColor::Default;

	// Every Blueprint node of the repository's real exports and content, and one of each other kind.
	const FNodeLook Looks[] = {
		{ TEXT("Clipboard/sample-01.txt"), TEXT("K2Node_AsyncAction_5"), TEXT("Is Consent Required"), nullptr, Call, nullptr, false },
		{ TEXT("Clipboard/sample-01.txt"), TEXT("K2Node_AsyncAction_6"), TEXT("Request Consent"), nullptr, Call, nullptr, false },
		{ TEXT("Clipboard/sample-01.txt"), TEXT("K2Node_Knot_0"), TEXT(""), nullptr, Default, nullptr, false },
		{ TEXT("Clipboard/sample-01.txt"), TEXT("K2Node_CallFunction_2"), TEXT("Get Consent Type"), nullptr, Pure, nullptr, true },
		{ TEXT("Clipboard/sample-01.txt"), TEXT("K2Node_SwitchEnum_0"), TEXT("Switch on EConsentType"), nullptr, EEngineNodeTitleColor::Switch, nullptr, false },
		{ TEXT("Clipboard/sample-01.txt"), TEXT("K2Node_CallFunction_3"), TEXT("Set Personalized Ads Enabled"), nullptr, Call, nullptr, false },
		{ TEXT("Clipboard/sample-01.txt"), TEXT("K2Node_Event_5"), TEXT("Event BeginPlay"), nullptr, Event, nullptr, false },
		{ TEXT("Clipboard/sample-02.txt"), TEXT("K2Node_CustomEvent_9"), TEXT("OnLoginResult"), nullptr, Event, nullptr, false },
		{ TEXT("Clipboard/sample-02.txt"), TEXT("K2Node_IfThenElse_0"), TEXT("Branch"), nullptr, EEngineNodeTitleColor::ExecBranch, nullptr, false },
		{ TEXT("Clipboard/sample-03.txt"), TEXT("K2Node_Event_3"), TEXT("Event BeginPlay"), nullptr, Event, nullptr, false },
		{ TEXT("Clipboard/sample-03.txt"), TEXT("K2Node_VariableSet_0"), TEXT("Set Notification"), TEXT("SET"), Value, nullptr, false },
		{ TEXT("Clipboard/sample-03.txt"), TEXT("K2Node_CallFunction_0"), TEXT("Create Toast Notification"), nullptr, Pure, nullptr, true },
		{ TEXT("Clipboard/sample-03.txt"), TEXT("K2Node_CallFunction_2"), TEXT("Is Valid"), nullptr, Pure, nullptr, true },
		{ TEXT("Clipboard/sample-03.txt"), TEXT("K2Node_ExecutionSequence_0"), TEXT("Sequence"), nullptr, EEngineNodeTitleColor::ExecSequence, nullptr, false },
		{ TEXT("Clipboard/sample-03.txt"), TEXT("K2Node_VariableSet_1"), TEXT("Set Notifier"), TEXT("SET"), Value, nullptr, false },
		{ TEXT("Clipboard/sample-03.txt"), TEXT("K2Node_CallFunction_3"), TEXT("Create Toast Notifier"), nullptr, Pure, nullptr, true },
		{ TEXT("Clipboard/sample-03.txt"), TEXT("K2Node_VariableGet_0"), TEXT("Notification"), nullptr, Value, TEXT(""), true },
		{ TEXT("Clipboard/sample-03.txt"), TEXT("K2Node_CallFunction_4"), TEXT("Set Tag"), nullptr, Call, nullptr, false },
		{ TEXT("Clipboard/sample-04.txt"), TEXT("EventGraphNode_Input_22"), TEXT("EventGraphNode_Input"), nullptr, Default, nullptr, false },
		{ TEXT("Clipboard/sample-05.txt"), TEXT("K2Node_CallFunction_173"), TEXT("Get Instance"), nullptr, Pure, nullptr, true },
		{ TEXT("Clipboard/sample-05.txt"), TEXT("K2Node_CallFunction_177"), TEXT("Get Reference"), nullptr, Pure, nullptr, true },
		{ TEXT("Clipboard/sample-05.txt"), TEXT("K2Node_CallFunction_178"), TEXT("Get Instance Reference"), nullptr, Pure, nullptr, true },
		{ TEXT("Clipboard/sample-06.txt"), TEXT("K2Node_InputKey_1"), TEXT("1"), nullptr, Event, nullptr, false },
		{ TEXT("Clipboard/sample-06.txt"), TEXT("K2Node_CustomEvent_4"), TEXT("CustomEvent_4"), nullptr, Event, nullptr, false },
		{ TEXT("Clipboard/sample-06.txt"), TEXT("K2Node_MakeStruct_0"), TEXT("Make Wallet Connect Tx Eip 155"), nullptr, Value, nullptr, true },
		{ TEXT("Clipboard/sample-06.txt"), TEXT("K2Node_CallFunction_5"), TEXT("To Hex"), nullptr, Call, nullptr, false },
		{ TEXT("Clipboard/sample-06.txt"), TEXT("K2Node_CallFunction_6"), TEXT("Print String"), nullptr, Call, nullptr, false },
		{ TEXT("Clipboard/sample-06.txt"), TEXT("K2Node_CallFunction_17"), TEXT("Sign Eip 155 Transaction"), nullptr, Call, nullptr, false },
		{ TEXT("Clipboard/sample-06.txt"), TEXT("K2Node_VariableGet_0"), TEXT("Play Cpp Sdk"), nullptr, Value, TEXT(""), true },
		{ TEXT("Clipboard/sample-06.txt"), TEXT("K2Node_CallFunction_4"), TEXT("Print String"), nullptr, Call, nullptr, false },
		{ TEXT("Content/PlayerCharacter.t3d"), TEXT("K2Node_Event_0"), TEXT("Event BeginPlay"), nullptr, Event, nullptr, false },
		{ TEXT("Content/PlayerCharacter.t3d"), TEXT("K2Node_CallFunction_0"), TEXT("Get Player Controller"), nullptr, Pure, nullptr, true },
		{ TEXT("Content/PlayerCharacter.t3d"), TEXT("K2Node_CallFunction_1"), TEXT("Set Input Mode Game Only"), nullptr, Call, nullptr, false },
		{ TEXT("Content/PlayerCharacter.t3d"), TEXT("K2Node_CallFunction_2"), TEXT("Enable Input"), nullptr, Call, nullptr, false },
		{ TEXT("Content/PlayerCharacter.t3d"), TEXT("K2Node_Event_1"), TEXT("Event AnyDamage"), nullptr, Event, nullptr, false },
		{ TEXT("Content/PlayerCharacter.t3d"), TEXT("K2Node_VariableGet_0"), TEXT("Health"), nullptr, Value, TEXT(""), true },
		{ TEXT("Content/PlayerCharacter.t3d"), TEXT("K2Node_CallFunction_3"), TEXT("Subtract"), nullptr, Pure, TEXT("-"), true },
		{ TEXT("Content/PlayerCharacter.t3d"), TEXT("K2Node_VariableSet_0"), TEXT("Set Health"), TEXT("SET"), Value, nullptr, false },
		{ TEXT("Content/PlayerCharacter.t3d"), TEXT("K2Node_IfThenElse_0"), TEXT("Branch"), nullptr, EEngineNodeTitleColor::ExecBranch, nullptr, false },
		{ TEXT("Content/PlayerCharacter.t3d"), TEXT("K2Node_Event_2"), TEXT("Event Tick"), nullptr, Event, nullptr, false },
		{ TEXT("Content/PlayerCharacter.t3d"), TEXT("K2Node_CallFunction_4"), TEXT("Print String"), nullptr, Call, nullptr, false },
		{ TEXT("Content/PlayerCharacter.t3d"), TEXT("K2Node_CallFunction_5"), TEXT("Delay"), nullptr, Call, nullptr, false },
		{ TEXT("Content/RustyMetal.t3d"), TEXT("MaterialGraphNode_2"), TEXT("Multiply"), nullptr, Default, nullptr, false },
		{ TEXT("Content/StoryOutline.t3d"), TEXT("Scene_0"), TEXT("Scene"), nullptr, Default, nullptr, false },
	};

	// Picks the root by prefix and keeps the prefix in the result. Content/RustyMetal.t3d becomes
	// Host/Content/RustyMetal.t3d under the source directory, and Clipboard/sample-01.txt becomes
	// Tests/Data/Clipboard/sample-01.txt. SCRIVLET_SOURCE_DIR must be a string literal, since it
	// is joined to its neighbours at compile time.
	FString PathOf(const TCHAR* File)
	{
		const FString Name(File);
		return Name.StartsWith(TEXT("Content/")) ? FString(TEXT(SCRIVLET_SOURCE_DIR "/Host/")) + Name : FString(TEXT(SCRIVLET_SOURCE_DIR "/Tests/Data/")) + Name;
	}

	// Scans the open graph in order and returns the first node with this exact name. The result is
	// null when no node has the name, and also when the one that does is of another class. The
	// node belongs to the given session's graph, so a second session needs its own lookup.
	UEdGraphNode_Unknown* FindNode(FEditorSession& Session, const TCHAR* Name)
	{
		for (UEdGraphNode* Node : Session.GetGraph()->Nodes)
		{
			if (Node->GetName().Equals(Name, ESearchCase::CaseSensitive))
			{
				// The cast yields null for a node of another class, which ends the search without
				// trying later nodes.
				return Cast<UEdGraphNode_Unknown>(Node);
			}
		}
		return nullptr;
	}

	class EngineNodeLook : public ::testing::TestWithParam<FNodeLook>
	{
	};

	// Opens the row's file in a session of its own and reads the node's title and appearance. No
	// frame is run, because everything compared here comes from the graph node and not from its
	// widget.
	TEST_P(EngineNodeLook, RealExportsReadAsTheEngineShowsThem)
	{
		const FNodeLook& Look = GetParam();
		FEditorSession Session;
		FString Error;
		// The session has to be started before it can open an asset. Both steps are asserted,
		// since nothing below makes sense without a graph.
		ASSERT_TRUE(Session.Start(FEditorSessionOptions(), Error)) << FStringToUtf8(Error);
		ASSERT_TRUE(Session.OpenAsset(PathOf(Look.File), Error)) << FStringToUtf8(Error);
		const UEdGraphNode_Unknown* Node = FindNode(Session, Look.Node);
		ASSERT_NE(Node, nullptr);

		const FEngineNodeAppearance& Appearance = Node->GetAppearance();
		EXPECT_EQ(FStringToUtf8(Node->GetNodeTitle(ENodeTitleType::FullTitle).ToString()), FStringToUtf8(Look.Title));
		// The editable title stands for the title bar's text. Set Health expects SET here, while a
		// row without a header title, such as Branch, must give its full title again.
		EXPECT_EQ(FStringToUtf8(Node->GetNodeTitle(ENodeTitleType::EditableTitle).ToString()), FStringToUtf8(Look.HeaderTitle ? Look.HeaderTitle : Look.Title));
		EXPECT_STREQ(FStringToUtf8(LexToString(Appearance.TitleColor)).c_str(), FStringToUtf8(LexToString(Look.TitleColor)).c_str());
		// A null compact title and an empty one mean different things. Branch has null and must
		// not be compact; the Health getter has an empty string and must be compact with no
		// operator; Subtract must be compact and show a minus sign.
		EXPECT_EQ(Appearance.bCompact, Look.CompactTitle != nullptr);
		// Null is mapped to empty text, so a node with a title bar must also report no operator.
		EXPECT_EQ(FStringToUtf8(Appearance.CompactTitle), FStringToUtf8(Look.CompactTitle ? Look.CompactTitle : TEXT("")));
		EXPECT_EQ(Appearance.bPure, Look.bPure);
	}

	// No name generator is given, so the cases are numbered in table order and inserting a row
	// renumbers those after it.
	INSTANTIATE_TEST_SUITE_P(RealExports, EngineNodeLook, ::testing::ValuesIn(Looks));

	// One graph holds an event, an impure call, a pure call, a branch and a variable setter, so a
	// single opened file covers five title colours. The colours are compared exactly, without a
	// tolerance, so the literals here must carry the same digits as the colours they are checked
	// against.
	TEST(EngineNodeLook, TitleColoursAreTheGraphEditorPreferencesDefaults)
	{
		FEditorSession Session;
		FString Error;
		ASSERT_TRUE(Session.Start(FEditorSessionOptions(), Error)) << FStringToUtf8(Error);
		ASSERT_TRUE(Session.OpenAsset(PathOf(TEXT("Content/PlayerCharacter.t3d")), Error)) << FStringToUtf8(Error);
		EXPECT_EQ(FindNode(Session, TEXT("K2Node_Event_0"))->GetNodeTitleColor(), FLinearColor(1.0f, 0.0f, 0.0f, 1.0f));
		EXPECT_EQ(FindNode(Session, TEXT("K2Node_CallFunction_1"))->GetNodeTitleColor(), FLinearColor(0.190525f, 0.583898f, 1.0f, 1.0f));
		EXPECT_EQ(FindNode(Session, TEXT("K2Node_CallFunction_0"))->GetNodeTitleColor(), FLinearColor(0.4f, 0.85f, 0.35f, 1.0f));
		EXPECT_EQ(FindNode(Session, TEXT("K2Node_IfThenElse_0"))->GetNodeTitleColor(), FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
		// A variable takes its value's colour: Health is a real number.
		EXPECT_EQ(FindNode(Session, TEXT("K2Node_VariableSet_0"))->GetNodeTitleColor(), FLinearColor(0.039216f, 0.666667f, 0.0f, 1.0f));
	}

	/** The pins a node's widget shows, "inputs|outputs", names comma-separated, in pin order. */
	FString VisiblePins(const UEdGraphNode* Node)
	{
		// The node holds its widget only weakly, and pinning yields null while there is none.
		// Callers therefore run a frame after opening the graph. The shared pointer also keeps the
		// widget alive while its pins are read.
		const TSharedPtr<SGraphNode> Widget = Node->DEPRECATED_NodeWidget.Pin();
		TArray<TSharedRef<SGraphPin>> Pins;
		Widget->GetPins(Pins);
		FString Inputs;
		FString Outputs;
		for (const TSharedRef<SGraphPin>& Pin : Pins)
		{
			// Anything other than fully visible is left out, whether the pin is collapsed or
			// merely hidden.
			if (Pin->GetVisibility() != EVisibility::Visible)
			{
				continue;
			}
			// A reference to one of the two strings, so the append below lands in the right list
			// without a second branch.
			FString& Side = Pin->GetPinObj()->Direction == EGPD_Input ? Inputs : Outputs;
			// The comma goes in only once the side already has a name. Delay gives
			// execute,Duration|Completed, and a getter without visible inputs gives |Health, with
			// the bar still there.
			Side += (Side.IsEmpty() ? FString() : FString(TEXT(","))) + Pin->GetPinObj()->PinName.ToString();
		}
		return Inputs + TEXT("|") + Outputs;
	}

	// Expected result of VisiblePins for one node of one file.
	struct FVisiblePins
	{
		const TCHAR* File;
		const TCHAR* Node;
		// In the exact form that VisiblePins returns, so the order of the names matters as well as
		// their presence.
		const TCHAR* Pins;
	};

	// A separate overload for this row type, found by the same lookup as the one above.
	void PrintTo(const FVisiblePins& Case, std::ostream* Stream)
	{
		*Stream << FStringToUtf8(Case.File) << ":" << FStringToUtf8(Case.Node);
	}

	// Nodes whose pins the engine filters: hidden self pins, advanced pins collapsed or expanded, no
	// execution pins on pure nodes, and an ordinary node beside them.
	const FVisiblePins PinRows[] = {
		{ TEXT("Clipboard/sample-06.txt"), TEXT("K2Node_CallFunction_4"), TEXT("execute,InString|then") },
		{ TEXT("Clipboard/sample-06.txt"), TEXT("K2Node_MakeStruct_0"), TEXT("to,gas,gas_price,value,data,nonce|WalletConnectTxEip155") },
		{ TEXT("Clipboard/sample-05.txt"), TEXT("K2Node_CallFunction_173"), TEXT("|ReturnValue") },
		{ TEXT("Content/PlayerCharacter.t3d"), TEXT("K2Node_CallFunction_0"), TEXT("PlayerIndex|ReturnValue") },
		{ TEXT("Content/PlayerCharacter.t3d"), TEXT("K2Node_CallFunction_3"), TEXT("A,B|ReturnValue") },
		{ TEXT("Content/PlayerCharacter.t3d"), TEXT("K2Node_VariableGet_0"), TEXT("|Health") },
		{ TEXT("Content/PlayerCharacter.t3d"), TEXT("K2Node_CallFunction_5"), TEXT("execute,Duration|Completed") },
	};

	class EngineNodePins : public ::testing::TestWithParam<FVisiblePins>
	{
	};

	// Goes through the widget instead of the graph node, because which pins are shown is decided
	// by each pin widget's visibility.
	TEST_P(EngineNodePins, WidgetsShowThePinsTheEngineShows)
	{
		const FVisiblePins& Row = GetParam();
		FEditorSession Session;
		FString Error;
		ASSERT_TRUE(Session.Start(FEditorSessionOptions(), Error)) << FStringToUtf8(Error);
		ASSERT_TRUE(Session.OpenAsset(PathOf(Row.File), Error)) << FStringToUtf8(Error);
		// The widgets are read below, so the session gets a frame after opening; the title test
		// above needs none.
		Session.RunFrames(1);
		const UEdGraphNode_Unknown* Node = FindNode(Session, Row.Node);
		ASSERT_NE(Node, nullptr);
		EXPECT_EQ(FStringToUtf8(VisiblePins(Node)), FStringToUtf8(Row.Pins));
	}

	INSTANTIATE_TEST_SUITE_P(RealExports, EngineNodePins, ::testing::ValuesIn(PinRows));

	// Asks the schema directly for the colour of each pin type, without a session, a graph or a
	// node.
	TEST(EngineNodeLook, PinColoursAreTheGraphEditorPreferencesDefaults)
	{
		struct FCase
		{
			const char* Label;
			const TCHAR* Category;
			// Tells the struct rows apart, since they share one category. Vector, rotator and
			// transform have colours of their own, while another struct such as LinearColor gets
			// the general struct colour. The other rows leave it empty.
			const TCHAR* StructPath;
			FLinearColor Color;
		};
		// Some neighbours differ by little, which is why the comparison is exact: int and int64
		// differ only in red, 0.013575 against 0.413575. The last row uses a category that the
		// engine does not define and must still get a fixed fallback colour.
		const FCase Cases[] = {
			{ "exec", TEXT("exec"), TEXT(""), FLinearColor(1.0f, 1.0f, 1.0f, 1.0f) },
			{ "boolean", TEXT("bool"), TEXT(""), FLinearColor(0.3f, 0.0f, 0.0f, 1.0f) },
			{ "byte", TEXT("byte"), TEXT(""), FLinearColor(0.0f, 0.16f, 0.13127f, 1.0f) },
			{ "integer", TEXT("int"), TEXT(""), FLinearColor(0.013575f, 0.77f, 0.429609f, 1.0f) },
			{ "integer64", TEXT("int64"), TEXT(""), FLinearColor(0.413575f, 0.77f, 0.429609f, 1.0f) },
			{ "real", TEXT("real"), TEXT(""), FLinearColor(0.039216f, 0.666667f, 0.0f, 1.0f) },
			{ "float", TEXT("float"), TEXT(""), FLinearColor(0.357667f, 1.0f, 0.06f, 1.0f) },
			{ "name", TEXT("name"), TEXT(""), FLinearColor(0.607717f, 0.224984f, 1.0f, 1.0f) },
			{ "string", TEXT("string"), TEXT(""), FLinearColor(1.0f, 0.0f, 0.660537f, 1.0f) },
			{ "text", TEXT("text"), TEXT(""), FLinearColor(0.8f, 0.2f, 0.4f, 1.0f) },
			{ "vector", TEXT("struct"), TEXT("/Script/CoreUObject.Vector"), FLinearColor(1.0f, 0.591255f, 0.016512f, 1.0f) },
			{ "rotator", TEXT("struct"), TEXT("/Script/CoreUObject.Rotator"), FLinearColor(0.353393f, 0.454175f, 1.0f, 1.0f) },
			{ "transform", TEXT("struct"), TEXT("/Script/CoreUObject.Transform"), FLinearColor(1.0f, 0.172585f, 0.0f, 1.0f) },
			{ "other struct", TEXT("struct"), TEXT("/Script/CoreUObject.LinearColor"), FLinearColor(0.0f, 0.1f, 0.6f, 1.0f) },
			{ "object", TEXT("object"), TEXT(""), FLinearColor(0.0f, 0.4f, 0.91f, 1.0f) },
			{ "class", TEXT("class"), TEXT(""), FLinearColor(0.1f, 0.0f, 0.5f, 1.0f) },
			{ "interface", TEXT("interface"), TEXT(""), FLinearColor(0.8784f, 1.0f, 0.4f, 1.0f) },
			{ "wildcard", TEXT("wildcard"), TEXT(""), FLinearColor(0.22f, 0.1958f, 0.1958f, 1.0f) },
			{ "delegate", TEXT("delegate"), TEXT(""), FLinearColor(1.0f, 0.04f, 0.04f, 1.0f) },
			{ "a game's own category", TEXT("mycategory"), TEXT(""), FLinearColor(0.75f, 0.6f, 0.4f, 1.0f) },
		};
		// The class default object is enough, because the colour is asked for by pin type alone.
		const UEdGraphSchema_K2* Schema = GetDefault<UEdGraphSchema_K2>();
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Label);
			FEdGraphPinType Type(FName(Case.Category));
			// The struct is identified by its path text rather than by a pointer to a struct
			// object.
			Type.PinSubCategoryObjectPath = Case.StructPath;
			EXPECT_EQ(Schema->GetPinTypeColor(Type), Case.Color);
		}
	}

	// Clicks the expander on a node with collapsed advanced pins, checks the node's state and its
	// visible pins, then saves to text and opens that text in a second session to see that the
	// state came along.
	TEST(EngineNodeLook, TheExpanderShowsAdvancedPinsAndTheSavedGraphKeepsThemShown)
	{
		FEditorSession Session;
		FString Error;
		ASSERT_TRUE(Session.Start(FEditorSessionOptions(), Error)) << FStringToUtf8(Error);
		ASSERT_TRUE(Session.OpenAsset(PathOf(TEXT("Clipboard/sample-06.txt")), Error)) << FStringToUtf8(Error);
		Session.RunFrames(1);
		// The same node as the first pin row, which records its collapsed state as
		// execute,InString|then.
		UEdGraphNode_Unknown* Print = FindNode(Session, TEXT("K2Node_CallFunction_4"));
		ASSERT_NE(Print, nullptr);
		// The click has to start from the collapsed state; otherwise finding the pins shown
		// afterwards would prove nothing.
		ASSERT_EQ(Print->AdvancedPinDisplay, ENodeAdvancedPins::Hidden);

		// The expander is the bottom strip of the node, under the pins.
		const FGeometry& Geometry = Print->DEPRECATED_NodeWidget.Pin()->GetPaintSpaceGeometry();
		// Position and size are both taken in absolute units, so they can be added to give the
		// point to click.
		const FVector2f TopLeft = FVector2f(Geometry.GetAbsolutePosition());
		const FVector2f Size = FVector2f(Geometry.GetAbsoluteSize());
		// Aims at the middle of the node, 4 units above its bottom edge. For a node at (10, 20)
		// measuring 200 by 120, that is (110, 136). The strip is found from the measured size, so
		// the test does not depend on how many pins lie above it.
		Session.Click(TopLeft + FVector2f(Size.X * 0.5f, Size.Y - 4.0f), false, FScriptModifiers());
		Session.RunFrames(1);
		EXPECT_EQ(Print->AdvancedPinDisplay, ENodeAdvancedPins::Shown);
		// Four more inputs than in the collapsed state, with the output side unchanged. They
		// follow the two ordinary inputs in pin order.
		EXPECT_EQ(FStringToUtf8(VisiblePins(Print)), "execute,InString,bPrintToScreen,bPrintToLog,TextColor,Duration|then");

		// Only this text passes to the second session, so the expanded state found there must have
		// been written into it.
		const FString Saved = Session.SaveGraphToText();
		FEditorSession Reopened;
		ASSERT_TRUE(Reopened.Start(FEditorSessionOptions(), Error)) << FStringToUtf8(Error);
		ASSERT_TRUE(Reopened.OpenAssetText(Saved, TEXT("Saved"), Error)) << FStringToUtf8(Error);
		Reopened.RunFrames(1);
		// Looked up by name again, so this also relies on the node keeping its object name through
		// saving and loading.
		EXPECT_EQ(FindNode(Reopened, TEXT("K2Node_CallFunction_4"))->AdvancedPinDisplay, ENodeAdvancedPins::Shown);
	}
} // namespace

// Checks the disabled button in three ways: it is listed in the toolbar, clicking it is refused,
// and the rendered SVG marks it as disabled with the reason as its tooltip.
TEST(BlueprintToolbar, CompileIsDrawnDisabledAndSaysTheHostHasNoCompiler)
{
	FEditorSession Session;
	FString Error;
	ASSERT_TRUE(Session.Start(FEditorSessionOptions(), Error)) << FStringToUtf8(Error);
	ASSERT_TRUE(Session.OpenAsset(FString(TEXT(SCRIVLET_SOURCE_DIR "/Host/Content/PlayerCharacter.t3d")), Error)) << FStringToUtf8(Error);
	// Asserted first, so the refused click below concerns a button that is really there and not a
	// label that was never found.
	ASSERT_TRUE(Session.GetToolbarLabels().Contains(TEXT("Compile")));
	EXPECT_FALSE(Session.ClickToolbarButton(TEXT("Compile"), Error)) << "a disabled button does not run";
	const FString Svg = Session.RenderSvg(FString());
	// Matches the markup literally, including the class order and the title directly after the
	// group tag, so a change to the SVG writer or to the wording shows up here.
	EXPECT_TRUE(Svg.Contains(TEXT("<g class=\"toolbar-button disabled\"><title>The host editor has no Blueprint compiler, so Blueprints cannot be compiled here.</title>")));
	// The quote right after the class name keeps a disabled button from matching, so at least one
	// enabled button must be drawn.
	EXPECT_TRUE(Svg.Contains(TEXT("<g class=\"toolbar-button\"><title>"))) << "the other buttons stay enabled";
}
