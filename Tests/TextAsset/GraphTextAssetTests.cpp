// Copyright 2026 Scrivlet. All Rights Reserved.

#include "TextAssetTestData.h"
#include "TextAssetTestNode.h"

#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphPin.h"
#include "EdGraphNode_Comment.h"
#include "EdGraphSchema_K2.h"
#include "Logging/LogCapture.h"
#include "MaterialGraph/MaterialGraphSchema.h"
#include "TextAsset/EdGraphNode_Unknown.h"
#include "TextAsset/ExportTextReader.h"
#include "TextAsset/ExportTextWriter.h"
#include "TextAsset/GraphTextAsset.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"
#include "Templates/Casts.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <string>

namespace
{
	std::string Utf8(const FString& Text)
	{
		return FStringToUtf8(Text);
	}

	/** A fresh package per test, so names and leftovers of one test never meet another's. */
	class TextAssetFormat : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			static int32 Counter = 0;
			Package = CreatePackage(*FString::Printf(TEXT("/Game/TextAssetFormat_%d"), ++Counter));
			Package->AddToRoot();
		}

		void TearDown() override
		{
			Package->RemoveFromRoot();
		}

		UEdGraph* LoadOrFail(const FString& Text, FName GraphName = NAME_None)
		{
			FTextAssetError Error;
			UEdGraph* Graph = FGraphTextAsset::LoadGraphFromText(Text, Package, Error, GraphName);
			EXPECT_NE(Graph, nullptr) << Utf8(Error.ToString());
			return Graph;
		}

		/** Adds a node of Class to Graph the way a loader does: outer = graph, transactional. */
		template <typename T>
		T* AddNode(UEdGraph* Graph, const TCHAR* Name)
		{
			T* Node = NewObject<T>(Graph, T::StaticClass(), FName(Name), RF_Transactional);
			Graph->AddNode(Node, false, false);
			return Node;
		}

		UEdGraph* NewGraph(const TCHAR* Name)
		{
			UEdGraph* Graph = NewObject<UEdGraph>(Package, UEdGraph::StaticClass(), FName(Name), RF_Transactional);
			Graph->Schema = UEdGraphSchema_K2::StaticClass();
			return Graph;
		}

		UEdGraphNode* FindNode(const UEdGraph* Graph, const TCHAR* Name)
		{
			for (UEdGraphNode* Node : Graph->Nodes)
			{
				if (Node->GetName() == Name)
				{
					return Node;
				}
			}
			return nullptr;
		}

		UPackage* Package = nullptr;
	};

	/**
	 * Every saved reflected value, every pin (fields and links by name) and, for unknown nodes, the
	 * block as read: two graphs that agree here are the same asset.
	 */
	void ExpectSameGraphs(const UEdGraph* Expected, const UEdGraph* Actual, bool bCompareKeptLines = true)
	{
		ASSERT_EQ(Expected->Nodes.Num(), Actual->Nodes.Num());
		EXPECT_EQ(Expected->GetClass(), Actual->GetClass());
		EXPECT_EQ(Expected->Schema.Get(), Actual->Schema.Get());
		for (int32 Index = 0; Index < Expected->Nodes.Num(); ++Index)
		{
			const UEdGraphNode* A = Expected->Nodes[Index];
			const UEdGraphNode* B = Actual->Nodes[Index];
			SCOPED_TRACE(Utf8(A->GetName()));
			EXPECT_EQ(A->GetClass(), B->GetClass());
			EXPECT_EQ(Utf8(A->GetName()), Utf8(B->GetName()));
			for (TFieldIterator<FProperty> It(A->GetClass()); It; ++It)
			{
				if (!It->HasAnyPropertyFlags(CPF_Transient))
				{
					EXPECT_TRUE(It->Identical(It->ContainerPtrToValuePtr<void>(A), It->ContainerPtrToValuePtr<void>(B))) << Utf8(It->GetName());
				}
			}
			ASSERT_EQ(A->Pins.Num(), B->Pins.Num());
			for (int32 PinIndex = 0; PinIndex < A->Pins.Num(); ++PinIndex)
			{
				const UEdGraphPin* PinA = A->Pins[PinIndex];
				const UEdGraphPin* PinB = B->Pins[PinIndex];
				EXPECT_EQ(PinA->PinId, PinB->PinId);
				EXPECT_EQ(PinA->PinName, PinB->PinName);
				EXPECT_EQ(PinA->Direction, PinB->Direction);
				EXPECT_TRUE(PinA->PinFriendlyName.ToString().Equals(PinB->PinFriendlyName.ToString(), ESearchCase::CaseSensitive));
				EXPECT_TRUE(PinA->PinType == PinB->PinType);
				EXPECT_TRUE(PinA->DefaultValue.Equals(PinB->DefaultValue, ESearchCase::CaseSensitive));
				ASSERT_EQ(PinA->LinkedTo.Num(), PinB->LinkedTo.Num());
				for (int32 LinkIndex = 0; LinkIndex < PinA->LinkedTo.Num(); ++LinkIndex)
				{
					EXPECT_EQ(PinA->LinkedTo[LinkIndex]->PinId, PinB->LinkedTo[LinkIndex]->PinId);
					EXPECT_EQ(Utf8(PinA->LinkedTo[LinkIndex]->GetOwningNode()->GetName()), Utf8(PinB->LinkedTo[LinkIndex]->GetOwningNode()->GetName()));
				}
			}
			const UEdGraphNode_Unknown* UnknownA = Cast<UEdGraphNode_Unknown>(A);
			const UEdGraphNode_Unknown* UnknownB = Cast<UEdGraphNode_Unknown>(B);
			if (UnknownA && UnknownB && bCompareKeptLines)
			{
				EXPECT_EQ(Utf8(UnknownA->GetOriginalClassPath()), Utf8(UnknownB->GetOriginalClassPath()));
				const TArray<FExportTextEntry>& EntriesA = UnknownA->GetSourceObject()->Entries;
				const TArray<FExportTextEntry>& EntriesB = UnknownB->GetSourceObject()->Entries;
				ASSERT_EQ(EntriesA.Num(), EntriesB.Num());
				for (int32 Entry = 0; Entry < EntriesA.Num(); ++Entry)
				{
					EXPECT_EQ(EntriesA[Entry].GetText(), EntriesB[Entry].GetText());
				}
			}
		}
	}

	/** The body lines of the block named Name in Text, without indentation. */
	TArray<FString> BlockLines(const FString& Text, const TCHAR* Name)
	{
		FExportTextDocument Document;
		FTextAssetError Error;
		TArray<FString> Lines;
		if (!FExportTextReader::Parse(Text, Document, Error))
		{
			return Lines;
		}
		TArray<TSharedPtr<FExportTextObject>> Pending = Document.Objects;
		while (!Pending.IsEmpty())
		{
			const TSharedPtr<FExportTextObject> Object = Pending.Pop();
			if (Object->GetObjectName() == Name)
			{
				for (const FExportTextEntry& Entry : Object->Entries)
				{
					Lines.Add(Entry.Kind == EExportTextEntryKind::Object ? FString(TEXT("<object>")) : Entry.GetTextString());
				}
				return Lines;
			}
			for (const FExportTextEntry& Entry : Object->Entries)
			{
				if (Entry.Object)
				{
					Pending.Add(Entry.Object);
				}
			}
		}
		return Lines;
	}

	std::string Joined(const TArray<FString>& Lines)
	{
		std::string Result;
		for (const FString& Line : Lines)
		{
			Result += Utf8(Line) + "\n";
		}
		return Result;
	}
} // namespace

TEST_F(TextAssetFormat, SaveLoadSaveIsByteIdentical)
{
	UEdGraph* Graph = NewGraph(TEXT("EventGraph"));
	UEdGraphNode_Comment* Comment = AddNode<UEdGraphNode_Comment>(Graph, TEXT("EdGraphNode_Comment_0"));
	Comment->CommentColor = FLinearColor(0.25f, 0.5f, 0.125f, 0.75f);
	Comment->FontSize = 24;
	Comment->bCommentBubbleVisible_InDetailsPanel = 0;
	Comment->bColorCommentBubble = 1;
	Comment->MoveMode = ECommentBoxMode::NoGroupMovement;
	Comment->CommentDepth = -3;
	Comment->NodePosX = -464;
	Comment->NodePosY = 32;
	Comment->NodeWidth = 288;
	Comment->NodeHeight = 112;
	Comment->NodeComment = TEXT("Couldn't \"say\"\nsecond line \\ done");
	Comment->EnabledState = ENodeEnabledState::DevelopmentOnly;
	Comment->CreateNewGuid();

	// Pins are generic: any node can carry them, and links are written on both ends.
	UEdGraphNode_Comment* Other = AddNode<UEdGraphNode_Comment>(Graph, TEXT("EdGraphNode_Comment_1"));
	Other->CreateNewGuid();
	UEdGraphPin* Out = Comment->CreatePin(EGPD_Output, UEdGraphSchema_K2::PC_Exec, FName(TEXT("then")));
	Out->PinFriendlyName = NSLOCTEXT("K2Node", "true", "true");
	Out->PinToolTip = TEXT("Tip\nTwo");
	UEdGraphPin* In = Other->CreatePin(EGPD_Input, UEdGraphSchema_K2::PC_Boolean, FName(TEXT("Condition")));
	In->DefaultValue = TEXT("true");
	In->AutogeneratedDefaultValue = TEXT("false");
	In->PinType.ContainerType = EPinContainerType::Array;
	In->PinType.bIsReference = true;
	In->bAdvancedView = 1;
	In->PinFriendlyName = INVTEXT("Cond");
	Out->MakeLinkTo(In);

	const FString First = FGraphTextAsset::SaveGraphToText(Graph);
	UEdGraph* Loaded = LoadOrFail(First, FName(TEXT("Ignored")));
	ASSERT_NE(Loaded, nullptr);
	// Saved text names its graph (the name passed is only for clipboard text); the first graph still
	// holds that name in the package, so the loaded one gets a unique variant of it.
	EXPECT_TRUE(Loaded->GetName().StartsWith(TEXT("EventGraph")));
	EXPECT_NE(Utf8(Loaded->GetName()), "EventGraph");
	ExpectSameGraphs(Graph, Loaded);
	EXPECT_TRUE(Loaded->HasAnyFlags(RF_Transactional));
	EXPECT_TRUE(Loaded->Nodes[0]->HasAnyFlags(RF_Transactional));
	EXPECT_EQ(Loaded->Nodes[0]->Pins[0]->LinkedTo[0]->GetOwningNode(), Loaded->Nodes[1]);

	const FString Second = FGraphTextAsset::SaveGraphToText(Loaded);
	// Only the graph's own name may differ between the two texts.
	EXPECT_EQ(Utf8(First.Replace(TEXT("Name=\"EventGraph\""), *(TEXT("Name=\"") + Loaded->GetName() + TEXT("\"")), ESearchCase::CaseSensitive)), Utf8(Second));
}

TEST_F(TextAssetFormat, WritesOnlyChangedSavedPropertiesOwnClassFirst)
{
	UEdGraph* Graph = NewGraph(TEXT("EventGraph"));
	UEdGraphNode_Comment* Comment = AddNode<UEdGraphNode_Comment>(Graph, TEXT("EdGraphNode_Comment_0"));
	UEdGraphNode_Comment* Untouched = AddNode<UEdGraphNode_Comment>(Graph, TEXT("EdGraphNode_Comment_1"));
	Comment->AddNodeUnderComment(AddNode<UTextAssetTestNode>(Graph, TEXT("Enclosed")));
	Comment->FontSize = 14;
	Comment->NodePosY = 16;
	Comment->MoveMode = ECommentBoxMode::NoGroupMovement;
	Comment->NodeComment = TEXT("Title");

	const FString Text = FGraphTextAsset::SaveGraphToText(Graph);
	EXPECT_EQ(Joined(BlockLines(Text, TEXT("EdGraphNode_Comment_0"))),
			  "FontSize=14\n"
			  "MoveMode=NoGroupMovement\n"
			  "NodePosY=16\n"
			  "NodeComment=\"Title\"\n");
	// A node at its class defaults writes no lines at all; nothing transient is ever written.
	EXPECT_TRUE(BlockLines(Text, TEXT("EdGraphNode_Comment_1")).IsEmpty());
	EXPECT_TRUE(Untouched->GetNodesUnderComment().IsEmpty());
	EXPECT_FALSE(Text.Contains(TEXT("NodesUnderComment")));

	// The graph block holds the node blocks first, then the graph's own properties, never its node list.
	const TArray<FString> GraphLines = BlockLines(Text, TEXT("EventGraph"));
	ASSERT_GE(GraphLines.Num(), 4);
	EXPECT_EQ(Utf8(GraphLines[0]), "<object>");
	EXPECT_EQ(Utf8(GraphLines[1]), "<object>");
	EXPECT_EQ(Utf8(GraphLines[2]), "<object>");
	EXPECT_TRUE(GraphLines[3].StartsWith(TEXT("Schema=")));
	EXPECT_TRUE(GraphLines[3].Contains(TEXT("EdGraphSchema_K2")));
	EXPECT_FALSE(Text.Contains(TEXT("Nodes(")));
	EXPECT_TRUE(Text.StartsWith(TEXT("Begin Object Class=/Script/Engine.EdGraph Name=\"EventGraph\"\n   Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"EdGraphNode_Comment_0\"\n      FontSize=14\n")));

	// The loaded node gets defaults for what the text leaves out, and no enclosed nodes.
	UEdGraph* Loaded = LoadOrFail(Text);
	ASSERT_NE(Loaded, nullptr);
	const UEdGraphNode_Comment* LoadedComment = Cast<UEdGraphNode_Comment>(Loaded->Nodes[0]);
	ASSERT_NE(LoadedComment, nullptr);
	const UEdGraphNode_Comment* Defaults = GetDefault<UEdGraphNode_Comment>();
	EXPECT_EQ(LoadedComment->FontSize, 14);
	EXPECT_EQ(LoadedComment->NodeWidth, Defaults->NodeWidth);
	EXPECT_EQ(LoadedComment->bCommentBubbleVisible_InDetailsPanel, Defaults->bCommentBubbleVisible_InDetailsPanel);
	EXPECT_TRUE(LoadedComment->CommentColor == Defaults->CommentColor);
	EXPECT_TRUE(LoadedComment->GetNodesUnderComment().IsEmpty());
}

TEST_F(TextAssetFormat, GraphSchemaAndNameComeFromTheGraphBlock)
{
	struct FCase
	{
		const char* Label;
		const TCHAR* SchemaLine;
		UClass* Expected;
		/** The schema's path as a save writes it. */
		const TCHAR* SavedPath;
	};
	const FCase Cases[] = {
		{ "Blueprint", TEXT("Schema=\"/Script/CoreUObject.Class'/Script/BlueprintGraph.EdGraphSchema_K2'\""), UEdGraphSchema_K2::StaticClass(), TEXT("/Script/BlueprintGraph.EdGraphSchema_K2") },
		{ "material-like", TEXT("Schema=\"/Script/CoreUObject.Class'/Script/UnrealEd.MaterialGraphSchema'\""), UMaterialGraphSchema::StaticClass(), TEXT("/Script/UnrealEd.MaterialGraphSchema") },
		{ "Blueprint, as earlier builds of this editor saved it (in Engine)", TEXT("Schema=\"/Script/CoreUObject.Class'/Script/Engine.EdGraphSchema_K2'\""), UEdGraphSchema_K2::StaticClass(), TEXT("/Script/BlueprintGraph.EdGraphSchema_K2") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		const FString Text = FString(TEXT("Begin Object Class=/Script/Engine.EdGraph Name=\"MaterialGraph\"\n"
										  "   Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"EdGraphNode_Comment_0\"\n"
										  "   End Object\n   "))
							 + Case.SchemaLine + TEXT("\nEnd Object\n");
		UEdGraph* Graph = LoadOrFail(Text, FName(TEXT("NotUsed")));
		ASSERT_NE(Graph, nullptr);
		EXPECT_TRUE(Graph->GetName().StartsWith(TEXT("MaterialGraph")));
		EXPECT_EQ(Graph->Schema.Get(), Case.Expected);
		ASSERT_EQ(Graph->Nodes.Num(), 1);
		EXPECT_EQ(Graph->Nodes[0]->GetOuter(), Graph);

		const FString Saved = FGraphTextAsset::SaveGraphToText(Graph);
		EXPECT_TRUE(Saved.Contains(FString(Case.SavedPath) + TEXT("'")));
		UEdGraph* Reloaded = LoadOrFail(Saved);
		ASSERT_NE(Reloaded, nullptr);
		EXPECT_EQ(Reloaded->Schema.Get(), Case.Expected);
	}
}

TEST_F(TextAssetFormat, NoteLikePropertiesRoundTripAndTransientOnesNeverDo)
{
	UEdGraph* Graph = NewGraph(TEXT("NoteGraph"));
	UTextAssetTestNode* Note = AddNode<UTextAssetTestNode>(Graph, TEXT("Note_0"));
	Note->NoteText = NSLOCTEXT("", "F8338243455B41BD9066159D9A506B0F", "Line one\nLine \"two\"");
	Note->Tint = FLinearColor::White;
	// Zero differs from this class's default, so it must be written: absent never means zero.
	Note->TitleSize = 0;
	Note->bShowBubble = 0;
	Note->bColorBubble = 1;
	Note->Shape = ETextAssetTestShape::Circle;
	Note->Weight = 0.05098f;
	Note->Tag = FName(TEXT("Jump"));
	Note->Labels = { TEXT("a"), TEXT("b,c") };
	Note->NodeHeight = 260;
	Note->HoverCount = 7;
	Note->Related.Add(Graph);
	UTextAssetTestNode* Invariant = AddNode<UTextAssetTestNode>(Graph, TEXT("Note_1"));
	Invariant->NoteText = INVTEXT("Invariant");

	const FString Text = FGraphTextAsset::SaveGraphToText(Graph);
	EXPECT_EQ(Joined(BlockLines(Text, TEXT("Note_0"))),
			  "NoteText=NSLOCTEXT(\"\", \"F8338243455B41BD9066159D9A506B0F\", \"Line one\\nLine \\\"two\\\"\")\n"
			  "Tint=(R=1.000000,G=1.000000,B=1.000000,A=1.000000)\n"
			  "TitleSize=0\n"
			  "bShowBubble=False\n"
			  "bColorBubble=True\n"
			  "Shape=Circle\n"
			  "Weight=0.050980\n"
			  "Tag=\"Jump\"\n"
			  "Labels(0)=\"a\"\n"
			  "Labels(1)=\"b,c\"\n"
			  "NodeHeight=260\n");
	EXPECT_EQ(Joined(BlockLines(Text, TEXT("Note_1"))), "NoteText=INVTEXT(\"Invariant\")\n");
	EXPECT_FALSE(Text.Contains(TEXT("HoverCount")));
	EXPECT_FALSE(Text.Contains(TEXT("Related")));
	EXPECT_TRUE(Text.Contains(TEXT("Class=/Script/TextAssetTests.TextAssetTestNode Name=\"Note_0\"")));

	UEdGraph* Loaded = LoadOrFail(Text);
	ASSERT_NE(Loaded, nullptr);
	ExpectSameGraphs(Graph, Loaded);
	const UTextAssetTestNode* LoadedNote = Cast<UTextAssetTestNode>(Loaded->Nodes[0]);
	ASSERT_NE(LoadedNote, nullptr);
	EXPECT_EQ(Utf8(FTextInspector::GetKey(LoadedNote->NoteText)), "F8338243455B41BD9066159D9A506B0F");
	EXPECT_EQ(Utf8(LoadedNote->NoteText.ToString()), "Line one\nLine \"two\"");
	EXPECT_TRUE(Cast<UTextAssetTestNode>(Loaded->Nodes[1])->NoteText.IsCultureInvariant());
	EXPECT_EQ(LoadedNote->NodeWidth, 400);
	EXPECT_EQ(LoadedNote->HoverCount, 0);
	EXPECT_TRUE(LoadedNote->Related.IsEmpty());
	EXPECT_EQ(Utf8(FGraphTextAsset::SaveGraphToText(Loaded)),
			  Utf8(Text.Replace(TEXT("Name=\"NoteGraph\""), *(TEXT("Name=\"") + Loaded->GetName() + TEXT("\"")), ESearchCase::CaseSensitive)));
}

TEST_F(TextAssetFormat, SparseArrayLinesLoadIntoTheirIndex)
{
	const FString Text = TEXT(
		"Begin Object Class=/Script/TextAssetTests.TextAssetTestNode Name=\"Note_0\"\n"
		"   Labels(2)=\"third\"\n"
		"   \"Labels\"(0)=\"first\"\n"
		"   Shape=Box\n"
		"   bShowBubble=false\n"
		"End Object\n");
	UEdGraph* Graph = LoadOrFail(Text);
	ASSERT_NE(Graph, nullptr);
	const UTextAssetTestNode* Note = Cast<UTextAssetTestNode>(Graph->Nodes[0]);
	ASSERT_NE(Note, nullptr);
	ASSERT_EQ(Note->Labels.Num(), 3);
	EXPECT_EQ(Utf8(Note->Labels[0]), "first");
	EXPECT_TRUE(Note->Labels[1].IsEmpty());
	EXPECT_EQ(Utf8(Note->Labels[2]), "third");
	EXPECT_EQ(Note->Shape, ETextAssetTestShape::Box);
	EXPECT_EQ(Note->bShowBubble, 0);
	EXPECT_EQ(Note->TitleSize, 18);
}

TEST_F(TextAssetFormat, UnknownLinesOnKnownClassesAreKept)
{
	const FString Text = TEXT(
		"Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"EdGraphNode_Comment_3\"\n"
		"   Begin Object Class=/Script/Missing.Thing Name=\"Thing_0\"\n"
		"   End Object\n"
		"   FontSize=16\n"
		"   bFromAFutureVersion=True\n"
		"   \"NodePosX\"=768\n"
		"   NodeComment=\"Kept\"\n"
		"   CustomProperties Future (A=1)\n"
		"End Object\n");
	FLogCapture Log;
	UEdGraph* Graph = LoadOrFail(Text, FName(TEXT("Pasted")));
	ASSERT_NE(Graph, nullptr);
	// The unknown line is reported, with its line, as a warning; the load still succeeds.
	ASSERT_EQ(Log.CountAtOrAbove(ELogVerbosity::Warning), 1);
	EXPECT_TRUE(Log.GetLines()[0].Message.Contains(TEXT("line 5")));
	EXPECT_TRUE(Log.GetLines()[0].Message.Contains(TEXT("bFromAFutureVersion")));
	EXPECT_EQ(Utf8(Graph->GetName()), "Pasted");
	EXPECT_EQ(Graph->Schema.Get(), UEdGraphSchema_K2::StaticClass());
	const UEdGraphNode_Comment* Comment = Cast<UEdGraphNode_Comment>(Graph->Nodes[0]);
	ASSERT_NE(Comment, nullptr);
	EXPECT_EQ(Comment->NodePosX, 768);
	EXPECT_EQ(Comment->FontSize, 16);

	const FString Saved = FGraphTextAsset::SaveGraphToText(Graph);
	EXPECT_EQ(Joined(BlockLines(Saved, TEXT("EdGraphNode_Comment_3"))),
			  "<object>\n"
			  "FontSize=16\n"
			  "NodePosX=768\n"
			  "NodeComment=\"Kept\"\n"
			  "bFromAFutureVersion=True\n"
			  "CustomProperties Future (A=1)\n");
	// And they survive further rounds unchanged.
	UEdGraph* Again = LoadOrFail(Saved);
	ASSERT_NE(Again, nullptr);
	EXPECT_EQ(Utf8(FGraphTextAsset::SaveGraphToText(Again)), Utf8(Saved.Replace(TEXT("Name=\"Pasted\""), *(TEXT("Name=\"") + Again->GetName() + TEXT("\"")), ESearchCase::CaseSensitive)));
}

TEST_F(TextAssetFormat, EachSampleLoadsAndItsResaveLoadsBackTheSame)
{
	for (const FString& Name : TextAssetTestData::SampleNames())
	{
		SCOPED_TRACE(Utf8(Name));
		const FString Text = TextAssetTestData::LoadSample(Name);
		UEdGraph* Graph = LoadOrFail(Text);
		ASSERT_NE(Graph, nullptr);

		// Every block became a node; the comments are real comment nodes, the rest keep their text.
		FExportTextDocument Document;
		FTextAssetError Error;
		ASSERT_TRUE(FExportTextReader::Parse(Text, Document, Error));
		ASSERT_EQ(Graph->Nodes.Num(), Document.Objects.Num());
		for (int32 Index = 0; Index < Document.Objects.Num(); ++Index)
		{
			const FExportTextObject& Block = *Document.Objects[Index];
			const UEdGraphNode* Node = Graph->Nodes[Index];
			EXPECT_EQ(Utf8(Node->GetName()), Utf8(Block.GetObjectName()));
			if (Block.GetClassPath() == TEXT("/Script/UnrealEd.EdGraphNode_Comment"))
			{
				EXPECT_TRUE(Node->IsA<UEdGraphNode_Comment>());
			}
			else
			{
				const UEdGraphNode_Unknown* Unknown = Cast<UEdGraphNode_Unknown>(Node);
				ASSERT_NE(Unknown, nullptr);
				EXPECT_EQ(Utf8(Unknown->GetOriginalClassPath()), Utf8(Block.GetClassPath()));
				EXPECT_EQ(Unknown->GetSourceObject()->Entries.Num(), Block.Entries.Num());
			}
		}

		const FString Saved = FGraphTextAsset::SaveGraphToText(Graph);
		UEdGraph* Reloaded = LoadOrFail(Saved);
		ASSERT_NE(Reloaded, nullptr);
		ExpectSameGraphs(Graph, Reloaded);
		// Unknown nodes' blocks come back exactly as read (one nesting level deeper).
		for (const TSharedPtr<FExportTextObject>& Block : Document.Objects)
		{
			if (Block->GetClassPath() != TEXT("/Script/UnrealEd.EdGraphNode_Comment"))
			{
				TArray<FString> Expected;
				for (const FExportTextEntry& Entry : Block->Entries)
				{
					Expected.Add(Entry.Kind == EExportTextEntryKind::Object ? FString(TEXT("<object>")) : Entry.GetTextString());
				}
				EXPECT_EQ(Joined(BlockLines(Saved, *Block->GetObjectName())), Joined(Expected));
				EXPECT_TRUE(Saved.Contains(TEXT("\n   ") + Utf8ToFString(Block->GetBeginText()) + TEXT("\n"), ESearchCase::CaseSensitive));
			}
		}
	}
}

TEST_F(TextAssetFormat, SampleValuesLoadAsRealValues)
{
	UEdGraph* Graph = LoadOrFail(TextAssetTestData::LoadSample(TEXT("sample-02.txt")));
	ASSERT_NE(Graph, nullptr);
	const UEdGraphNode_Comment* Green = Cast<UEdGraphNode_Comment>(FindNode(Graph, TEXT("EdGraphNode_Comment_1")));
	ASSERT_NE(Green, nullptr);
	EXPECT_FLOAT_EQ(Green->CommentColor.R, 0.248122f);
	EXPECT_FLOAT_EQ(Green->CommentColor.G, 1.0f);
	EXPECT_EQ(Green->NodePosX, 208);
	EXPECT_EQ(Green->NodePosY, -4336);
	EXPECT_EQ(Green->NodeWidth, 272);
	EXPECT_EQ(Utf8(Green->NodeComment), "User logged in");
	EXPECT_EQ(Utf8(Green->NodeGuid.ToString(EGuidFormats::Digits)), "9BE326D74AF9133AE19943AD32AA4C10");

	// Unknown nodes still have positions, titles and wired pins.
	const UEdGraphNode* Event = FindNode(Graph, TEXT("K2Node_CustomEvent_9"));
	const UEdGraphNode* Branch = FindNode(Graph, TEXT("K2Node_IfThenElse_0"));
	ASSERT_NE(Event, nullptr);
	ASSERT_NE(Branch, nullptr);
	EXPECT_EQ(Event->NodePosX, -160);
	EXPECT_EQ(Utf8(Event->GetNodeTitle(ENodeTitleType::FullTitle).ToString()), "OnLoginResult");
	EXPECT_EQ(Utf8(Branch->GetNodeTitle(ENodeTitleType::FullTitle).ToString()), "Branch");
	ASSERT_EQ(Event->Pins.Num(), 6);
	const UEdGraphPin* Then = Event->FindPin(FName(TEXT("then")));
	ASSERT_NE(Then, nullptr);
	EXPECT_EQ(Then->Direction, EGPD_Output);
	ASSERT_EQ(Then->LinkedTo.Num(), 1);
	EXPECT_EQ(Then->LinkedTo[0]->GetOwningNode(), Branch);
	EXPECT_EQ(Utf8(Then->LinkedTo[0]->PinName.ToString()), "execute");
	EXPECT_EQ(Then->LinkedTo[0]->LinkedTo[0], Then);
	const UEdGraphPin* TrueExec = Branch->FindPin(FName(TEXT("then")));
	ASSERT_NE(TrueExec, nullptr);
	EXPECT_EQ(Utf8(TrueExec->GetDisplayName().ToString()), "true");

	UEdGraph* Sample01 = LoadOrFail(TextAssetTestData::LoadSample(TEXT("sample-01.txt")));
	ASSERT_NE(Sample01, nullptr);
	const UEdGraphNode_Comment* Apostrophe = Cast<UEdGraphNode_Comment>(FindNode(Sample01, TEXT("EdGraphNode_Comment_0")));
	ASSERT_NE(Apostrophe, nullptr);
	EXPECT_EQ(Utf8(Apostrophe->NodeComment), "Couldn't determine type");
	EXPECT_EQ(Apostrophe->bCommentBubbleVisible_InDetailsPanel, 0u);
	EXPECT_EQ(Apostrophe->bCommentBubbleVisible, 0);

	// Links to nodes that are not in the text are dropped; the pin stays.
	UEdGraph* Sample04 = LoadOrFail(TextAssetTestData::LoadSample(TEXT("sample-04.txt")));
	ASSERT_NE(Sample04, nullptr);
	const UEdGraphNode* And = FindNode(Sample04, TEXT("EventGraphNode_CP_And_2"));
	ASSERT_NE(And, nullptr);
	ASSERT_EQ(And->Pins.Num(), 3);
	EXPECT_TRUE(And->Pins[0]->LinkedTo.IsEmpty());
	EXPECT_EQ(And->Pins[1]->LinkedTo.Num(), 1);
}

TEST_F(TextAssetFormat, UnknownNodeTitles)
{
	struct FCase
	{
		const char* Label;
		const TCHAR* Block;
		const char* Title;
	};
	const FCase Cases[] = {
		{ "function call", TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_CallFunction Name=\"N\"\n   FunctionReference=(MemberParent=Class'\"/Script/AdsPro.ConsentLibrary\"',MemberName=\"GetConsentType\")\nEnd Object\n"), "Get Consent Type" },
		{ "event", TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Event Name=\"N\"\n   EventReference=(MemberParent=Class'\"/Script/Engine.Actor\"',MemberName=\"ReceiveBeginPlay\")\nEnd Object\n"), "Event BeginPlay" },
		{ "custom event", TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_CustomEvent Name=\"N\"\n   CustomFunctionName=\"OnQRReady_Event_0\"\nEnd Object\n"), "OnQRReady_Event_0" },
		{ "variable get", TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_VariableGet Name=\"N\"\n   VariableReference=(MemberName=\"Notification\",bSelfContext=True)\nEnd Object\n"), "Notification" },
		{ "material expression", TEXT("Begin Object Class=/Script/UnrealEd.MaterialGraphNode Name=\"N\"\n   MaterialExpression=/Script/Engine.MaterialExpressionTextureSample'\"MaterialExpressionTextureSample_0\"'\nEnd Object\n"), "TextureSample" },
		{ "material expression, current quoting", TEXT("Begin Object Class=/Script/UnrealEd.MaterialGraphNode Name=\"N\"\n   MaterialExpression=\"/Script/Engine.MaterialExpressionMultiply'/Engine/Transient.M:MaterialExpressionMultiply_0'\"\nEnd Object\n"), "Multiply" },
		{ "cast", TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_DynamicCast Name=\"N\"\n   TargetType=/Script/CoreUObject.Class'\"/Game/BP_Player.BP_Player_C\"'\nEnd Object\n"), "Cast To BP_Player" },
		{ "macro instance", TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_MacroInstance Name=\"N\"\n   MacroGraphReference=(MacroGraph=/Script/Engine.EdGraph'\"/Engine/EditorBlueprintResources/StandardMacros.StandardMacros:ForEachLoop\"',GraphBlueprint=/Script/Engine.Blueprint'\"/Engine/EditorBlueprintResources/StandardMacros.StandardMacros\"')\nEnd Object\n"), "ForEachLoop" },
		{ "parent call", TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_CallParentFunction Name=\"N\"\n   FunctionReference=(MemberParent=Class'\"/Script/Engine.Actor\"',MemberName=\"ReceiveBeginPlay\")\nEnd Object\n"), "Parent: BeginPlay" },
		{ "operator", TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_CallFunction Name=\"N\"\n   FunctionReference=(MemberParent=Class'\"/Script/Engine.KismetMathLibrary\"',MemberName=\"Less_DoubleDouble\")\nEnd Object\n"), "Less" },
		{ "K2 function in the table", TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_CallFunction Name=\"N\"\n   FunctionReference=(MemberParent=Class'\"/Script/Engine.Actor\"',MemberName=\"K2_DestroyActor\")\nEnd Object\n"), "DestroyActor" },
		{ "K2 function outside the table", TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_CallFunction Name=\"N\"\n   FunctionReference=(MemberParent=Class'\"/Script/Engine.Actor\"',MemberName=\"K2_TeleportTo\")\nEnd Object\n"), "Teleport To" },
		{ "class name only", TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_ExecutionSequence Name=\"N\"\nEnd Object\n"), "Sequence" },
		{ "Blueprint class", TEXT("Begin Object Class=/Game/E/EI_GetFilterActor.EI_GetFilterActor_C Name=\"N\"\nEnd Object\n"), "EI_GetFilterActor" },
		{ "unloaded plug-in comment without title", TEXT("Begin Object Class=/Script/Scrivlet.EdGraphNode_CommentNote Name=\"N\"\n   NodeWidth=500\nEnd Object\n"), "EdGraphNode_CommentNote" },
		{ "unloaded plug-in comment", TEXT("Begin Object Class=/Script/Scrivlet.EdGraphNode_CommentNote Name=\"N\"\n   NoteText=INVTEXT(\"body\")\n   NodeComment=\"Note\"\nEnd Object\n"), "Note" },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		UEdGraph* Graph = LoadOrFail(Case.Block);
		ASSERT_NE(Graph, nullptr);
		ASSERT_EQ(Graph->Nodes.Num(), 1);
		EXPECT_EQ(Utf8(Graph->Nodes[0]->GetNodeTitle(ENodeTitleType::FullTitle).ToString()), Case.Title);
	}
}

TEST_F(TextAssetFormat, UnknownNodeWritesUserChangesIntoItsKeptLines)
{
	UEdGraph* Graph = LoadOrFail(TextAssetTestData::LoadSample(TEXT("sample-02.txt")));
	ASSERT_NE(Graph, nullptr);
	UEdGraphNode* Knot = FindNode(Graph, TEXT("K2Node_Knot_4"));
	UEdGraphNode* Branch = FindNode(Graph, TEXT("K2Node_IfThenElse_0"));
	ASSERT_NE(Knot, nullptr);
	ASSERT_NE(Branch, nullptr);
	const TArray<FString> Before = BlockLines(FGraphTextAsset::SaveGraphToText(Graph), TEXT("K2Node_Knot_4"));

	// A move changes the position line in place; a new comment bubble is added before the pins.
	Knot->NodePosX = 400;
	Knot->NodeComment = TEXT("moved");
	// Rewiring: the knot's input now comes from the branch's else pin instead of its then pin.
	UEdGraphPin* KnotIn = Knot->FindPin(FName(TEXT("InputPin")));
	UEdGraphPin* Else = Branch->FindPin(FName(TEXT("else")));
	ASSERT_NE(KnotIn, nullptr);
	ASSERT_NE(Else, nullptr);
	KnotIn->BreakAllPinLinks();
	KnotIn->MakeLinkTo(Else);

	const FString Saved = FGraphTextAsset::SaveGraphToText(Graph);
	const TArray<FString> After = BlockLines(Saved, TEXT("K2Node_Knot_4"));
	ASSERT_EQ(After.Num(), Before.Num() + 1);
	EXPECT_EQ(Utf8(After[0]), "NodePosX=400");
	EXPECT_EQ(Utf8(After[1]), Utf8(Before[1]));
	EXPECT_EQ(Utf8(After[3]), "NodeComment=\"moved\"");
	EXPECT_TRUE(After[4].Contains(TEXT("LinkedTo=(K2Node_IfThenElse_0 9D5A0D6E4DA2ACFADB2F38BB2F41E7B0,),PersistentGuid=")));
	EXPECT_EQ(Utf8(After[5]), Utf8(Before[4]));

	UEdGraph* Reloaded = LoadOrFail(Saved);
	ASSERT_NE(Reloaded, nullptr);
	// The reloaded node's kept lines are the rewritten ones; everything else is the same.
	ExpectSameGraphs(Graph, Reloaded, false);
	EXPECT_EQ(FindNode(Reloaded, TEXT("K2Node_Knot_4"))->NodePosX, 400);
}

TEST_F(TextAssetFormat, RefusesBadInputNamingTheLineAndLoadsNothing)
{
	// A node with more pins than are checked in a short list: the repeated id comes after forty others.
	FString ManyPins = TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"K\"\n");
	for (int32 Pin = 0; Pin < 40; ++Pin)
	{
		ManyPins += FString::Printf(TEXT("   CustomProperties Pin (PinId=%032X,PinName=\"p%d\",)\n"), Pin + 1, Pin);
	}
	ManyPins += TEXT("   CustomProperties Pin (PinId=00000000000000000000000000000004,PinName=\"again\",)\nEnd Object\n");
	struct FCase
	{
		const char* Label;
		const TCHAR* Text;
		int32 Line;
		const char* MessagePart;
	};
	const FCase Cases[] = {
		{ "unbalanced blocks", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   NodePosX=1\n"), 1, "no matching 'End Object'" },
		{ "garbled header", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\nEnd Object\nBegin Object Class=/Script/X.Y Name=\"D\" ExportPath=\"oops\nEnd Object\n"), 3, "garbled" },
		{ "malformed int", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   NodePosX=12\n   NodeWidth=wide\nEnd Object\n"), 3, "malformed value for NodeWidth" },
		{ "int with trailing text", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   FontSize=14 px\nEnd Object\n"), 2, "malformed value for FontSize" },
		{ "malformed struct", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   CommentColor=(R=1.0,G=\nEnd Object\n"), 2, "malformed value for CommentColor" },
		{ "unknown enumerator", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   MoveMode=Sideways\nEnd Object\n"), 2, "malformed value for MoveMode" },
		{ "malformed GUID", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   NodeGuid=XYZ\nEnd Object\n"), 2, "malformed value for NodeGuid" },
		{ "unterminated string", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   NodeComment=\"open\nEnd Object\n"), 2, "malformed value for NodeComment" },
		{ "index on a scalar", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   FontSize(2)=3\nEnd Object\n"), 2, "not an array" },
		{ "base field of an unknown node", TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"K\"\n   NodePosY=high\nEnd Object\n"), 2, "malformed value for NodePosY" },
		{ "duplicate names", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\nEnd Object\nBegin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"C\"\nEnd Object\n"), 3, "second object named \"C\"" },
		{ "malformed pin", TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"K\"\n   CustomProperties Pin (PinId=12,PinName=\"x\",)\nEnd Object\n"), 2, "malformed PinId" },
		{ "malformed pin flag on a known node", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   CustomProperties Pin (PinName=\"x\",bHidden=Perhaps,)\nEnd Object\n"), 2, "malformed pin flag bHidden" },
		{ "malformed link", TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"K\"\n   CustomProperties Pin (PinName=\"x\",LinkedTo=(K2Node_Knot_1,),)\nEnd Object\n"), 2, "malformed LinkedTo entry" },
		{ "node block without class in a graph", TEXT("Begin Object Class=/Script/Engine.EdGraph Name=\"G\"\n   Begin Object Name=\"N\"\n   End Object\nEnd Object\n"), 2, "has no Class" },
		{ "second graph", TEXT("Begin Object Class=/Script/Engine.EdGraph Name=\"G\"\nEnd Object\nBegin Object Class=/Script/Engine.EdGraph Name=\"H\"\nEnd Object\n"), 3, "one graph block" },
		{ "malformed graph property", TEXT("Begin Object Class=/Script/Engine.EdGraph Name=\"G\"\n   Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   End Object\n   bEditable=Maybe\nEnd Object\n"), 4, "malformed value for bEditable" },
		{ "empty text", TEXT("\n\n"), 0, "no objects" },
		{ "a blank in a node name", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"a b\"\nEnd Object\n"), 1, "\"a b\" cannot name an object: it holds ' '" },
		{ "a comma in a graph name", TEXT("Begin Object Class=/Script/Engine.EdGraph Name=\"G,1\"\nEnd Object\n"), 1, "cannot name an object: it holds ','" },
		{ "None as a node name", TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"None\"\nEnd Object\nBegin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"EdGraphNode_Unknown_0\"\nEnd Object\n"), 1, "None is the empty name" },
		{ "names differing only in case", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"Box\"\nEnd Object\nBegin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"BOX\"\nEnd Object\n"), 3, "second object named \"BOX\" (the first is on line 1)" },
		{ "unknown container type on a known node", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   CustomProperties Pin (PinName=\"x\",PinType.ContainerType=Bag,)\nEnd Object\n"), 2, "malformed PinType.ContainerType 'Bag'" },
		{ "two pins with one PinId among many", *ManyPins, 42, "second pin with PinId 00000000000000000000000000000004 on \"K\" (the first is on line 5)" },
		{ "a LinkedTo list cut short", TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"K\"\n   CustomProperties Pin (PinName=\"x\",LinkedTo=(K2Node_Knot_1 0123456789ABCDEF0123456789ABCDEF,K2Node_Knot_2),)\nEnd Object\n"), 2, "malformed LinkedTo entry 'K2Node_Knot_2'" },
		{ "two pins with one PinId", TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"K\"\n   CustomProperties Pin (PinId=0123456789ABCDEF0123456789ABCDEF,PinName=\"a\",)\n   CustomProperties Pin (PinId=0123456789ABCDEF0123456789ABCDEF,PinName=\"b\",)\nEnd Object\n"), 3, "second pin with PinId 0123456789ABCDEF0123456789ABCDEF on \"K\" (the first is on line 2)" },
		{ "integer above its range", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   NodePosX=99999999999\nEnd Object\n"), 2, "NodePosX=99999999999 is out of range: NodePosX takes whole numbers from -2147483648 to 2147483647" },
		{ "integer one past its range", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   NodeHeight=4294967296\nEnd Object\n"), 2, "NodeHeight=4294967296 is out of range" },
		{ "integer below its range", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   NodePosY=-2147483649\nEnd Object\n"), 2, "NodePosY=-2147483649 is out of range" },
		{ "huge exponent for an integer", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   NodePosX=1e30\nEnd Object\n"), 2, "NodePosX=1e30 is out of range" },
		{ "overflowing exponent for an integer", TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"K\"\n   NodePosX=1e999\nEnd Object\n"), 2, "NodePosX=1e999 is out of range" },
		{ "NaN for an integer", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   FontSize=nan\nEnd Object\n"), 2, "FontSize=nan is out of range" },
		{ "NaN in a colour", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   CommentColor=(R=nan,G=0.000000,B=0.000000,A=1.000000)\nEnd Object\n"), 2, "CommentColor.R=nan is out of range: CommentColor.R takes finite numbers" },
		{ "infinity in a colour", TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   CommentColor=(R=0.000000,G=0.000000,B=0.000000,A=inf)\nEnd Object\n"), 2, "CommentColor.A=inf is out of range" },
		{ "float beyond its range", TEXT("Begin Object Class=/Script/TextAssetTests.TextAssetTestNode Name=\"T\"\n   Weight=1e39\nEnd Object\n"), 2, "Weight=1e39 is out of range: Weight takes finite numbers from -3.4e38 to 3.4e38" },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FTextAssetError Error;
		UEdGraph* Graph = FGraphTextAsset::LoadGraphFromText(Case.Text, Package, Error, FName(TEXT("Refused")));
		EXPECT_EQ(Graph, nullptr);
		EXPECT_EQ(Error.LineNumber, Case.Line);
		EXPECT_NE(Utf8(Error.Message).find(Case.MessagePart), std::string::npos) << Utf8(Error.ToString());
		if (Case.Line > 0)
		{
			EXPECT_EQ(Utf8(Error.ToString()).rfind("line " + std::to_string(Case.Line) + ": ", 0), 0u);
		}
		// Nothing is left in the package, and whatever was made on the way is garbage.
		TArray<UObject*> Leftovers;
		GetObjectsWithOuter(Package, Leftovers, true);
		EXPECT_TRUE(Leftovers.IsEmpty());
		TArray<UObject*> Nodes;
		GetObjectsOfClass(UEdGraphNode::StaticClass(), Nodes, true);
		for (const UObject* Node : Nodes)
		{
			EXPECT_FALSE(IsValid(Node) && Node->IsIn(GetTransientPackage())) << Utf8(Node->GetPathName());
		}
	}
}

TEST_F(TextAssetFormat, RefusedLoadsAreCollectedWhileLoadedGraphsSurvive)
{
	UEdGraph* Graph = LoadOrFail(TextAssetTestData::LoadSample(TEXT("sample-02.txt")));
	ASSERT_NE(Graph, nullptr);
	Graph->AddToRoot();
	const FString Before = FGraphTextAsset::SaveGraphToText(Graph);

	// Two wired nodes are made before the bad line is reached.
	FString Refused = TextAssetTestData::LoadSample(TEXT("sample-02.txt"));
	Refused += TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"Late\"\n   FontSize=big\nEnd Object\n");
	FTextAssetError Error;
	EXPECT_EQ(FGraphTextAsset::LoadGraphFromText(Refused, Package, Error), nullptr);
	EXPECT_NE(Utf8(Error.Message).find("FontSize"), std::string::npos);

	CollectGarbage();
	TArray<UObject*> Nodes;
	GetObjectsOfClass(UEdGraphNode::StaticClass(), Nodes, true);
	for (const UObject* Node : Nodes)
	{
		EXPECT_EQ(Node->GetOuter(), Graph) << Utf8(Node->GetPathName());
	}
	EXPECT_EQ(Nodes.Num(), Graph->Nodes.Num());
	EXPECT_EQ(Utf8(FGraphTextAsset::SaveGraphToText(Graph)), Utf8(Before));
	Graph->RemoveFromRoot();
}

TEST_F(TextAssetFormat, AnyLineEndsAndIndentationLoadTheSameObjects)
{
	const FString Text = TextAssetTestData::LoadSample(TEXT("sample-05.txt"));
	UEdGraph* Reference = LoadOrFail(Text);
	ASSERT_NE(Reference, nullptr);
	struct FCase
	{
		const char* Label;
		FString Variant;
	};
	FString Flat;
	FString Tabbed;
	TArray<FString> Lines;
	Text.ParseIntoArrayLines(Lines, false);
	for (const FString& Line : Lines)
	{
		Flat += Line.TrimStart() + TEXT("\r\n");
		Tabbed += TEXT("\t ") + Line + TEXT("\r");
	}
	const FCase Cases[] = {
		{ "CRLF without indentation", Flat },
		{ "lone CR with tabs", Tabbed },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		UEdGraph* Graph = LoadOrFail(Case.Variant);
		ASSERT_NE(Graph, nullptr);
		ExpectSameGraphs(Reference, Graph);
	}
}

TEST_F(TextAssetFormat, FilesSaveAtomicallyAndLoadBack)
{
	// The process id keeps two builds' test runs on one machine out of each other's way.
	const std::filesystem::path Folder = std::filesystem::temp_directory_path() / ("TextAssetFormat_" + Utf8(Package->GetName().Replace(TEXT("/"), TEXT("_"))) + "_" + std::to_string(::getpid()));
	std::filesystem::remove_all(Folder);
	std::filesystem::create_directories(Folder);
	const std::filesystem::path File = Folder / "Graph.t3d";
	{
		std::ofstream Old(File, std::ios::binary);
		Old << "old contents";
	}

	UEdGraph* Graph = LoadOrFail(TextAssetTestData::LoadSample(TEXT("sample-05.txt")));
	ASSERT_NE(Graph, nullptr);
	FTextAssetError Error;
	ASSERT_TRUE(FGraphTextAsset::SaveGraphToFile(Graph, Utf8ToFString(File.string()), Error)) << Utf8(Error.ToString());
	EXPECT_EQ(TextAssetTestData::ReadBytes(File.string()), Utf8(FGraphTextAsset::SaveGraphToText(Graph)));
	// The file was replaced, not written in place: no temporary file remains beside it.
	int32 Files = 0;
	for (const auto& Entry : std::filesystem::directory_iterator(Folder))
	{
		++Files;
		(void)Entry;
	}
	EXPECT_EQ(Files, 1);

	UEdGraph* Loaded = FGraphTextAsset::LoadGraphFromFile(Utf8ToFString(File.string()), Package, Error);
	ASSERT_NE(Loaded, nullptr) << Utf8(Error.ToString());
	ExpectSameGraphs(Graph, Loaded);

	// A save that cannot write leaves the old file as it was and says why.
	const std::filesystem::path Blocked = Folder / "Blocked.t3d";
	{
		std::ofstream Old(Blocked, std::ios::binary);
		Old << "keep me";
	}
	std::filesystem::create_directory(Folder / "Blocked.t3d.saving");
	std::filesystem::create_directory(Folder / "Blocked.t3d.saving" / "x");
	EXPECT_FALSE(FGraphTextAsset::SaveGraphToFile(Graph, Utf8ToFString(Blocked.string()), Error));
	EXPECT_NE(Utf8(Error.Message).find("cannot"), std::string::npos);
	EXPECT_EQ(TextAssetTestData::ReadBytes(Blocked.string()), "keep me");

	EXPECT_EQ(FGraphTextAsset::LoadGraphFromFile(Utf8ToFString((Folder / "Missing.t3d").string()), Package, Error), nullptr);
	EXPECT_EQ(Error.LineNumber, 0);
	std::filesystem::remove_all(Folder);
}

TEST_F(TextAssetFormat, ExportsOnePropertyByName)
{
	UEdGraph* Graph = NewGraph(TEXT("EventGraph"));
	UEdGraphNode_Comment* Comment = AddNode<UEdGraphNode_Comment>(Graph, TEXT("C"));
	Comment->FontSize = 24;
	Comment->bColorCommentBubble = 1;
	Comment->MoveMode = ECommentBoxMode::NoGroupMovement;
	FString Value;
	ASSERT_TRUE(FGraphTextAsset::ExportPropertyText(Comment, FName(TEXT("FontSize")), Value));
	EXPECT_EQ(Utf8(Value), "24");
	ASSERT_TRUE(FGraphTextAsset::ExportPropertyText(Comment, FName(TEXT("bColorCommentBubble")), Value));
	EXPECT_EQ(Utf8(Value), "True");
	ASSERT_TRUE(FGraphTextAsset::ExportPropertyText(Comment, FName(TEXT("MoveMode")), Value));
	EXPECT_EQ(Utf8(Value), "NoGroupMovement");
	EXPECT_FALSE(FGraphTextAsset::ExportPropertyText(Comment, FName(TEXT("NoSuchProperty")), Value));
}

TEST_F(TextAssetFormat, ValuesTheFormatAllowsLoadAndSaveAsWritten)
{
	// The ends of each range are values, not errors: the node keeps them as given.
	const FString Text = TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n"
							  "   CommentColor=(R=-0.000000,G=0.500000,B=1.000000,A=1.000000)\n"
							  "   NodePosX=-2147483648\n"
							  "   NodePosY=2147483647\n"
							  "   NodeWidth=0\n"
							  "   NodeHeight=2147483647\n"
							  "End Object\n"
							  "Begin Object Class=/Script/TextAssetTests.TextAssetTestNode Name=\"T\"\n"
							  "   TitleSize=7.9\n"
							  "   Weight=-3.4e38\n"
							  "End Object\n");
	UEdGraph* Graph = LoadOrFail(Text);
	ASSERT_NE(Graph, nullptr);
	const UEdGraphNode* Comment = FindNode(Graph, TEXT("C"));
	EXPECT_EQ(Comment->NodePosX, -2147483647 - 1);
	EXPECT_EQ(Comment->NodePosY, 2147483647);
	EXPECT_EQ(Comment->NodeWidth, 0);
	EXPECT_EQ(Comment->NodeHeight, 2147483647);
	const UTextAssetTestNode* Test = Cast<UTextAssetTestNode>(FindNode(Graph, TEXT("T")));
	ASSERT_NE(Test, nullptr);
	EXPECT_EQ(Test->TitleSize, 7);
	EXPECT_FLOAT_EQ(Test->Weight, -3.4e38f);

	const std::string Saved = Utf8(FGraphTextAsset::SaveGraphToText(Graph));
	for (const char* Line : { "NodePosX=-2147483648\n", "NodePosY=2147483647\n", "NodeWidth=0\n", "NodeHeight=2147483647\n" })
	{
		EXPECT_NE(Saved.find(Line), std::string::npos) << Line;
	}
	UEdGraph* Reloaded = LoadOrFail(Utf8ToFString(Saved));
	ASSERT_NE(Reloaded, nullptr);
	ExpectSameGraphs(Graph, Reloaded);
}

TEST_F(TextAssetFormat, NulCharactersAreRefusedOnLoadAndNeverCutASave)
{
	struct FCase
	{
		const char* Label;
		std::string Bytes;
		int32 Line;
	};
	const std::string Head = "Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   NodeComment=\"1";
	const std::string Tail = "2\"\nEnd Object\n";
	const FCase Cases[] = {
		{ "raw NUL byte", Head + std::string(1, '\0') + Tail, 2 },
		{ "UTF-16 NUL unit", "", 2 },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		std::string Bytes = Case.Bytes;
		if (Bytes.empty())
		{
			const std::string Utf8Text = Head + "#" + Tail;
			Bytes = "\xFF\xFE";
			for (const char Char : Utf8Text)
			{
				Bytes += Char == '#' ? '\0' : Char;
				Bytes += '\0';
			}
		}
		const FString Text = FExportTextReader::DecodeBytes(reinterpret_cast<const uint8*>(Bytes.data()), static_cast<int64>(Bytes.size()));
		FTextAssetError Error;
		EXPECT_EQ(FGraphTextAsset::LoadGraphFromText(Text, Package, Error), nullptr);
		EXPECT_EQ(Error.LineNumber, Case.Line);
		EXPECT_NE(Utf8(Error.Message).find("NUL"), std::string::npos) << Utf8(Error.ToString());
	}

	// The overlong spelling of NUL is not UTF-8: it reads as replacement characters, which save and load again.
	const std::string Overlong = Head + "\xC0\x80" + Tail;
	UEdGraph* Graph = LoadOrFail(FExportTextReader::DecodeBytes(reinterpret_cast<const uint8*>(Overlong.data()), static_cast<int64>(Overlong.size())));
	ASSERT_NE(Graph, nullptr);
	EXPECT_EQ(Utf8(Graph->Nodes[0]->NodeComment), "1\xEF\xBF\xBD\xEF\xBF\xBD" "2");

	// A NUL that reaches a graph some other way is refused by the save, which leaves the old file alone.
	const std::filesystem::path File = std::filesystem::temp_directory_path() / ("TextAssetNul_" + std::to_string(::getpid()) + ".t3d");
	{
		std::ofstream Old(File, std::ios::binary);
		Old << "old contents";
	}
	Graph->Nodes[0]->NodeComment = FString(3, TEXT("a\0b"));
	FTextAssetError Error;
	EXPECT_FALSE(FGraphTextAsset::SaveGraphToFile(Graph, Utf8ToFString(File.string()), Error));
	EXPECT_NE(Utf8(Error.Message).find("NUL"), std::string::npos);
	EXPECT_EQ(TextAssetTestData::ReadBytes(File.string()), "old contents");
	std::filesystem::remove(File);
}

TEST_F(TextAssetFormat, LinksFindTheirPinsInEveryFormTheListTakes)
{
	// Each input of "To" is wired from the output of "From", its link written in another form: as
	// the editor writes it, with blanks, with lower-case digits, to the node's name in other
	// letter case (object names ignore case), and to a node the text does not hold (dropped).
	const FString Text = TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"From\"\n"
							  "   CustomProperties Pin (PinId=000000000000000000000000000000F1,PinName=\"Out\",Direction=\"EGPD_Output\",)\n"
							  "End Object\n"
							  "Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"To\"\n"
							  "   CustomProperties Pin (PinId=000000000000000000000000000000A1,PinName=\"Plain\",LinkedTo=(From 000000000000000000000000000000F1,),)\n"
							  "   CustomProperties Pin (PinId=000000000000000000000000000000A2,PinName=\"Spaced\",LinkedTo=( From   000000000000000000000000000000F1 , ),)\n"
							  "   CustomProperties Pin (PinId=000000000000000000000000000000A3,PinName=\"Lower\",LinkedTo=(From 000000000000000000000000000000f1,),)\n"
							  "   CustomProperties Pin (PinId=000000000000000000000000000000A4,PinName=\"Case\",LinkedTo=(FROM 000000000000000000000000000000F1,),)\n"
							  "   CustomProperties Pin (PinId=000000000000000000000000000000A5,PinName=\"Missing\",LinkedTo=(Elsewhere 000000000000000000000000000000F1,From 000000000000000000000000000000F1,),)\n"
							  "End Object\n");
	UEdGraph* Graph = LoadOrFail(Text);
	ASSERT_NE(Graph, nullptr);
	const UEdGraphPin* Out = FindNode(Graph, TEXT("From"))->Pins[0];
	const UEdGraphNode* To = FindNode(Graph, TEXT("To"));
	ASSERT_EQ(To->Pins.Num(), 5);
	for (const UEdGraphPin* Pin : To->Pins)
	{
		SCOPED_TRACE(Utf8(Pin->PinName.ToString()));
		ASSERT_EQ(Pin->LinkedTo.Num(), 1);
		EXPECT_EQ(Pin->LinkedTo[0], Out);
	}
	EXPECT_EQ(Out->LinkedTo.Num(), 5);
}

TEST_F(TextAssetFormat, PinContainerTypesReadBareQuotedOrPaddedAndNoneIsNone)
{
	struct FCase
	{
		const TCHAR* Written;
		EPinContainerType Expected;
	};
	const FCase Cases[] = {
		{ TEXT("Array"), EPinContainerType::Array },
		{ TEXT("\"Set\""), EPinContainerType::Set },
		{ TEXT("  map "), EPinContainerType::Map },
		{ TEXT("None"), EPinContainerType::None },
		{ TEXT("none"), EPinContainerType::None },
		{ TEXT("\"\""), EPinContainerType::None },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Utf8(Case.Written));
		const FString Text = FString::Printf(TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   CustomProperties Pin (PinName=\"x\",PinType.ContainerType=%s,)\nEnd Object\n"), Case.Written);
		UEdGraph* Graph = LoadOrFail(Text);
		ASSERT_NE(Graph, nullptr);
		ASSERT_EQ(Graph->Nodes[0]->Pins.Num(), 1);
		EXPECT_EQ(Graph->Nodes[0]->Pins[0]->PinType.ContainerType, Case.Expected);
	}
}

TEST_F(TextAssetFormat, PinsWithoutPinIdGetTheSameIdOnEveryLoad)
{
	// A knot of an unknown class writes its pin lines back as read, so its pin never gains a PinId in the text.
	const FString Text = TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"Knot\"\n"
							  "   CustomProperties Pin (PinName=\"InputPin\",PinType.PinCategory=\"wildcard\",)\n"
							  "   CustomProperties Pin (PinName=\"OutputPin\",Direction=\"EGPD_Output\",PinType.PinCategory=\"wildcard\",)\n"
							  "End Object\n"
							  "Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"Host\"\n"
							  "   CustomProperties Pin (PinName=\"In\",)\n"
							  "End Object\n");
	UEdGraph* First = LoadOrFail(Text);
	UEdGraph* Second = LoadOrFail(Text);
	ASSERT_TRUE(First && Second);
	// The graph's own name (the first line) differs: both graphs live in one package.
	auto Body = [](const FString& Saved)
	{
		const std::string Text = Utf8(Saved);
		return Text.substr(Text.find('\n'));
	};
	EXPECT_EQ(Body(FGraphTextAsset::SaveGraphToText(First)), Body(FGraphTextAsset::SaveGraphToText(Second)));
	const UEdGraphNode* Knot = FindNode(First, TEXT("Knot"));
	ASSERT_EQ(Knot->Pins.Num(), 2);
	EXPECT_TRUE(Knot->Pins[0]->PinId.IsValid());
	EXPECT_NE(Knot->Pins[0]->PinId, Knot->Pins[1]->PinId);

	// A link made to such a pin is written with its id, and finds the pin again on the next load.
	FindNode(First, TEXT("Knot"))->Pins[1]->MakeLinkTo(FindNode(First, TEXT("Host"))->Pins[0]);
	const FString Linked = FGraphTextAsset::SaveGraphToText(First);
	UEdGraph* Reloaded = LoadOrFail(Linked);
	ASSERT_NE(Reloaded, nullptr);
	const UEdGraphPin* HostPin = FindNode(Reloaded, TEXT("Host"))->Pins[0];
	ASSERT_EQ(HostPin->LinkedTo.Num(), 1);
	EXPECT_EQ(HostPin->LinkedTo[0], FindNode(Reloaded, TEXT("Knot"))->Pins[1]);
	EXPECT_EQ(Body(FGraphTextAsset::SaveGraphToText(Reloaded)), Body(Linked));
}

TEST_F(TextAssetFormat, DeeplyNestedBlocksLoadSaveAndFreeInLinearSpace)
{
	// Far deeper than a thread's stack could recurse: reading, writing and freeing walk the tree with work lists.
	constexpr int32 Depth = 200000;
	FString Text = TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Composite Name=\"Deep\"\n");
	for (int32 Level = 0; Level < Depth; ++Level)
	{
		Text += TEXT("Begin Object Class=/Script/Engine.EdGraph Name=\"G\"\n");
	}
	for (int32 Level = 0; Level < Depth; ++Level)
	{
		Text += TEXT("End Object\n");
	}
	Text += TEXT("End Object\n");
	{
		UEdGraph* Graph = LoadOrFail(Text);
		ASSERT_NE(Graph, nullptr);
		const FString Saved = FGraphTextAsset::SaveGraphToText(Graph);
		// Indentation stops growing after a few levels: each line gains at most that much, instead of its depth.
		const int32 Lines = 2 * Depth + 2;
		EXPECT_LE(Saved.Len(), Text.Len() + 3 * FExportTextWriter::MaxIndentedDepth * Lines + 200);
		UEdGraph* Reloaded = LoadOrFail(Saved);
		ASSERT_NE(Reloaded, nullptr);
		EXPECT_TRUE(FGraphTextAsset::SaveGraphToText(Reloaded).Equals(Saved.Replace(*(TEXT("Name=\"") + Graph->GetName() + TEXT("\"")), *(TEXT("Name=\"") + Reloaded->GetName() + TEXT("\""))), ESearchCase::CaseSensitive));
	}
	CollectGarbage();
	// The parse tree alone, freed without a graph holding on to it.
	FExportTextDocument Document;
	FTextAssetError Error;
	ASSERT_TRUE(FExportTextReader::Parse(Text, Document, Error));
	Document.Objects.Empty();
}

TEST_F(TextAssetFormat, LongPropertyNamesAreLoggedWhole)
{
	const FString Name = FString::ChrN(5000, TEXT('P'));
	FLogCapture Capture;
	UEdGraph* Graph = LoadOrFail(TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C\"\n   ") + Name + TEXT("=1\nEnd Object\n"));
	ASSERT_NE(Graph, nullptr);
	bool bFound = false;
	for (const FCapturedLogLine& Line : Capture.GetLines())
	{
		bFound |= Line.Message.Contains(Name + TEXT("; the line is kept as read"));
	}
	EXPECT_TRUE(bFound);
}
