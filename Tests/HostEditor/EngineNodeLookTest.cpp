// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Containers/StringConv.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphPin.h"
#include "EditorSession.h"
#include "TextAsset/EdGraphNode_Unknown.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
	/** One node of a real export, as the engine's editor shows it. */
	struct FNodeLook
	{
		const TCHAR* File;
		const TCHAR* Node;
		/** The full title. */
		const TCHAR* Title;
		/** The title bar's text, where it differs from the full title. */
		const TCHAR* HeaderTitle;
		EEngineNodeTitleColor TitleColor;
		/** The operator drawn in a compact node's body, "" for other compact nodes, null for nodes with a title bar. */
		const TCHAR* CompactTitle;
		bool bPure;
	};

	void PrintTo(const FNodeLook& Case, std::ostream* Stream)
	{
		*Stream << FStringToUtf8(Case.File) << ":" << FStringToUtf8(Case.Node);
	}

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

	FString PathOf(const TCHAR* File)
	{
		const FString Name(File);
		return Name.StartsWith(TEXT("Content/")) ? FString(TEXT(SCRIVLET_SOURCE_DIR "/Host/")) + Name : FString(TEXT(SCRIVLET_SOURCE_DIR "/Tests/Data/")) + Name;
	}

	UEdGraphNode_Unknown* FindNode(FEditorSession& Session, const TCHAR* Name)
	{
		for (UEdGraphNode* Node : Session.GetGraph()->Nodes)
		{
			if (Node->GetName().Equals(Name, ESearchCase::CaseSensitive))
			{
				return Cast<UEdGraphNode_Unknown>(Node);
			}
		}
		return nullptr;
	}

	class EngineNodeLook : public ::testing::TestWithParam<FNodeLook>
	{
	};

	TEST_P(EngineNodeLook, RealExportsReadAsTheEngineShowsThem)
	{
		const FNodeLook& Look = GetParam();
		FEditorSession Session;
		FString Error;
		ASSERT_TRUE(Session.Start(FEditorSessionOptions(), Error)) << FStringToUtf8(Error);
		ASSERT_TRUE(Session.OpenAsset(PathOf(Look.File), Error)) << FStringToUtf8(Error);
		const UEdGraphNode_Unknown* Node = FindNode(Session, Look.Node);
		ASSERT_NE(Node, nullptr);

		const FEngineNodeAppearance& Appearance = Node->GetAppearance();
		EXPECT_EQ(FStringToUtf8(Node->GetNodeTitle(ENodeTitleType::FullTitle).ToString()), FStringToUtf8(Look.Title));
		EXPECT_EQ(FStringToUtf8(Node->GetNodeTitle(ENodeTitleType::EditableTitle).ToString()), FStringToUtf8(Look.HeaderTitle ? Look.HeaderTitle : Look.Title));
		EXPECT_STREQ(FStringToUtf8(LexToString(Appearance.TitleColor)).c_str(), FStringToUtf8(LexToString(Look.TitleColor)).c_str());
		EXPECT_EQ(Appearance.bCompact, Look.CompactTitle != nullptr);
		EXPECT_EQ(FStringToUtf8(Appearance.CompactTitle), FStringToUtf8(Look.CompactTitle ? Look.CompactTitle : TEXT("")));
		EXPECT_EQ(Appearance.bPure, Look.bPure);
	}

	INSTANTIATE_TEST_SUITE_P(RealExports, EngineNodeLook, ::testing::ValuesIn(Looks));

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
} // namespace
