// Copyright 2026 Scrivlet. All Rights Reserved.

// The note-comment node on its own: reflection data, defaults, behaviour, creation from the action
// menu, details-panel edits and saving.

#include "EdGraphNode_CommentNote.h"

#include "Containers/StringConv.h"
#include "DetailsPanel.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphSchema.h"
#include "EdGraphNode_Comment.h"
#include "EdGraphSchema_K2.h"
#include "FindInBlueprintManager.h"
#include "Editor/EditorEngine.h"
#include "Editor/TransBuffer.h"
#include "GenericGraph/GenericGraphSchema.h"
#include "GraphEditorSettings.h"
#include "Kismet2/Kismet2NameValidators.h"
#include "Layout/SlateRect.h"
#include "MaterialGraph/MaterialGraphSchema.h"
#include "Styling/AppStyle.h"
#include "TextAsset/GraphTextAsset.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace
{
	// Puts the node class through its public calls without opening a graph editor. This helper
	// turns engine strings into UTF-8 std::string, so comparisons respect letter case and failures
	// print readable text. The reflection tests need no fixture; the others share CommentNoteNode,
	// which gives each test a rooted graph and an empty undo history. Nodes come either bare from
	// NewObject, with the class defaults, or through a new-node action, which adds a title, a
	// position and the editor preferences. Where undo or edit rules matter, changes go through the
	// details panel or GEditor, and the last test sends a whole graph through text and back.
	std::string Narrow(const FString& Text)
	{
		return FStringToUtf8(Text);
	}

	/** A fresh undo history and a Blueprint-like graph in the transient package. */
	class CommentNoteNode : public ::testing::Test
	{
	protected:
		// The host editor must exist before GEditor is used. The history is reset because GEditor
		// outlives a single test, and steps from an earlier one would otherwise be there to undo.
		virtual void SetUp() override
		{
			UEditorEngine::InitializeHostEditor();
			GEditor->ResetTransaction(INVTEXT("Test"));
			// RF_Transactional lets the undo system record the graph, which undoing a placed node
			// depends on.
			Graph = NewObject<UEdGraph>(GetTransientPackage(), NAME_None, RF_Transactional);
			Graph->Schema = UEdGraphSchema_K2::StaticClass();
			// The fixture is not a UObject, so the garbage collector does not see its raw pointer;
			// the root set keeps the graph alive until TearDown.
			Graph->AddToRoot();
		}

		virtual void TearDown() override
		{
			Graph->RemoveFromRoot();
		}

		// The graph is the node's outer, but the node is not added to Graph->Nodes, so it counts
		// as unplaced. RF_Transactional is needed by the tests that undo details-panel edits.
		UEdGraphNode_CommentNote* NewNote() const
		{
			return NewObject<UEdGraphNode_CommentNote>(Graph, NAME_None, RF_Transactional);
		}

		/** Places a note comment through the graph's action menu, as the user picking the entry does. */
		UEdGraphNode_CommentNote* PlaceFromActionMenu(const FVector2f& Location) const
		{
			// The class default object supplies the menu entry, so no node has to exist
			// beforehand.
			FGraphContextMenuBuilder Builder(Graph);
			GetDefault<UEdGraphNode_CommentNote>()->GetMenuEntries(Builder);
			// Guards the index 0 used below and also requires that the class offers a single
			// entry.
			check(Builder.GetNumActions() == 1);
			// Performing the action places the node at Location and selects it. The Cast gives
			// null for a node of another class, so callers check the result.
			return Cast<UEdGraphNode_CommentNote>(Builder.GetAction(0).Actions[0]->PerformAction(Graph, nullptr, Location, true));
		}

		// In the root set from SetUp to TearDown. Some tests swap its Schema to see how the menus
		// differ.
		UEdGraph* Graph = nullptr;
	};

	// Kept as separate lines because the reflection test joins them in two ways, once for the
	// tooltip and once for the comment block. The text must match the class's own documentation
	// word for word.
	const TCHAR* const ClassToolTipLines[] = {
		TEXT("A resizable graph comment box that, in addition to the usual title, has an"),
		TEXT("editable multi-line note in the body of the box. Works in any UEdGraph-based"),
		TEXT("graph editor (Blueprint, Material, Behavior Tree, Sound Cue, Anim, etc.)."),
		TEXT("This intentionally does NOT derive from UEdGraphNode_Comment. Several engine"),
		TEXT("code paths (see SGraphNodeComment::EndUserInteraction) find overlapping nodes"),
		TEXT("via IsA<UEdGraphNode_Comment>() and then unconditionally static_cast their"),
		TEXT("widget to SGraphNodeComment. Since this node uses its own widget class"),
		TEXT("(SGraphNodeCommentNote), sharing the UEdGraphNode_Comment base would let stock"),
		TEXT("comment boxes mis-cast the Scrivlet widget and corrupt memory whenever the two overlap"),
		TEXT("in the same graph. Deriving from the plain UEdGraphNode avoids that hazard."),
	};

	// Equal counts plus a lookup of each expected key make this an exact match: a missing key
	// fails the lookup and an extra one fails the count. This holds as long as the expected keys
	// are distinct.
	void ExpectMetaDataEquals(const TMap<FName, FString>& Actual, const std::vector<std::pair<const TCHAR*, FString>>& Expected)
	{
		EXPECT_EQ(Actual.Num(), static_cast<int32>(Expected.size()));
		for (const std::pair<const TCHAR*, FString>& Pair : Expected)
		{
			SCOPED_TRACE(Narrow(Pair.first));
			const FString* Value = Actual.Find(FName(Pair.first));
			// Stops before the null value would be dereferenced; the remaining pairs are then not
			// checked.
			ASSERT_NE(Value, nullptr);
			EXPECT_EQ(Narrow(*Value), Narrow(Pair.second));
		}
	}
}

TEST(CommentNoteNodeReflection, ClassIsRegisteredUnderTheScriptPackageWithItsDocumentation)
{
	const UClass* Class = UEdGraphNode_CommentNote::StaticClass();
	EXPECT_EQ(Narrow(Class->GetName()), "EdGraphNode_CommentNote");
	EXPECT_EQ(Narrow(Class->GetPathName()), "/Script/Scrivlet.EdGraphNode_CommentNote");
	// The direct parent must be the plain graph node, not the stock comment class.
	EXPECT_EQ(Class->GetSuperClass(), UEdGraphNode::StaticClass());
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Native));
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_MinimalAPI));
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Config));

	FString ToolTip;
	FString Comment = TEXT("/* ");
	for (int32 LineIndex = 0; LineIndex < static_cast<int32>(std::size(ClassToolTipLines)); ++LineIndex)
	{
		// The separator goes in front of every line but the first, so neither text ends with a
		// stray break.
		if (LineIndex > 0)
		{
			ToolTip += TEXT("\n");
			Comment += TEXT("\n ");
		}
		ToolTip += ClassToolTipLines[LineIndex];
		Comment += ClassToolTipLines[LineIndex];
	}
	Comment += TEXT(" */");

	ExpectMetaDataEquals(Class->GetMetaDataMap(), {
		{ TEXT("IncludePath"), TEXT("EdGraphNode_CommentNote.h") },
		{ TEXT("ModuleRelativePath"), TEXT("Public/EdGraphNode_CommentNote.h") },
		{ TEXT("ObjectInitializerConstructorDeclared"), TEXT("") },
		{ TEXT("ToolTip"), ToolTip },
		{ TEXT("Comment"), Comment },
	});
}

TEST(CommentNoteNodeReflection, PropertiesAreDeclaredInOrderWithTheirFlagsAndMetaData)
{
	// One expected property: its name and field class, two flags, and the metadata that is its
	// own. The entries common to all properties are added in the loop.
	struct FPropertyRow
	{
		const TCHAR* Name;
		const TCHAR* FieldClass;
		bool bEditable;
		bool bTransient;
		std::vector<std::pair<const TCHAR*, FString>> ExtraMetaData;
		const TCHAR* ToolTip;
	};

	const FPropertyRow Rows[] = {
		{ TEXT("NoteText"), TEXT("TextProperty"), true, false,
			{ { TEXT("Category"), TEXT("Comment") }, { TEXT("MultiLine"), TEXT("TRUE") } },
			TEXT("Free-form note text shown in the body of the comment box.") },
		{ TEXT("CommentColor"), TEXT("StructProperty"), true, false,
			{ { TEXT("Category"), TEXT("Comment") } },
			TEXT("Color to style the comment with.") },
		{ TEXT("FontSize"), TEXT("IntProperty"), true, false,
			{ { TEXT("Category"), TEXT("Comment") }, { TEXT("ClampMin"), TEXT("1") }, { TEXT("ClampMax"), TEXT("1000") } },
			TEXT("Size of the title text.") },
		{ TEXT("bCommentBubbleVisible_InDetailsPanel"), TEXT("BoolProperty"), true, false,
			{ { TEXT("Category"), TEXT("Comment") }, { TEXT("DisplayName"), TEXT("Show Bubble When Zoomed") } },
			TEXT("Whether to show a zoom-invariant comment bubble when zoomed out.") },
		{ TEXT("bColorCommentBubble"), TEXT("BoolProperty"), true, false,
			{ { TEXT("Category"), TEXT("Comment") }, { TEXT("DisplayName"), TEXT("Color Bubble") }, { TEXT("EditCondition"), TEXT("bCommentBubbleVisible_InDetailsPanel") } },
			TEXT("Whether to use Comment Color to color the background of the zoomed-out comment bubble.") },
		{ TEXT("MoveMode"), TEXT("ByteProperty"), true, false,
			{ { TEXT("Category"), TEXT("Comment") } },
			TEXT("Whether the comment should move any fully enclosed nodes around when it is moved.") },
		{ TEXT("CommentDepth"), TEXT("IntProperty"), false, false,
			{},
			TEXT("Sort depth, used so nested comment boxes draw/select in a sensible order.") },
		{ TEXT("NodesUnderComment"), TEXT("ArrayProperty"), false, true,
			{},
			TEXT("Nodes currently within the region of the comment. Recomputed live from spatial bounds, not saved.") },
	};

	const UClass* Class = UEdGraphNode_CommentNote::StaticClass();
	// The class's own properties form a linked list in declaration order. Walking it beside the
	// table checks the order as well as the content.
	const FField* Field = Class->ChildProperties;
	for (const FPropertyRow& Row : Rows)
	{
		SCOPED_TRACE(Narrow(Row.Name));
		// A list shorter than the table ends here with a message instead of reading through a null
		// field.
		ASSERT_NE(Field, nullptr) << "fewer properties than expected";
		const FProperty* Property = CastField<FProperty>(Field);
		ASSERT_NE(Property, nullptr);
		EXPECT_EQ(Narrow(Property->GetName()), Narrow(Row.Name));
		EXPECT_EQ(Narrow(Property->GetClass()->GetName()), Narrow(Row.FieldClass));
		EXPECT_EQ(Property->HasAnyPropertyFlags(CPF_Edit), Row.bEditable);
		EXPECT_EQ(Property->HasAnyPropertyFlags(CPF_Transient), Row.bTransient);
		// Holds for the whole table: no property of the node is exposed to Blueprint graphs.
		EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_BlueprintVisible));

		// Works on a copy, to which the three shared entries are added. FontSize has three entries
		// of its own and so must carry six; CommentDepth has none and must carry three.
		std::vector<std::pair<const TCHAR*, FString>> Expected = Row.ExtraMetaData;
		Expected.push_back({ TEXT("ModuleRelativePath"), TEXT("Public/EdGraphNode_CommentNote.h") });
		Expected.push_back({ TEXT("ToolTip"), Row.ToolTip });
		// The comment is the tooltip as a line comment with its line break, so FontSize gives "//
		// Size of the title text." followed by a newline.
		Expected.push_back({ TEXT("Comment"), FString(TEXT("// ")) + Row.ToolTip + TEXT("\n") });
		ExpectMetaDataEquals(Property->GetMetaDataMap(), Expected);

		Field = Field->Next;
	}
	// After the last row the walk must have reached the end of the list; a property added to the
	// class without a row here fails at this point.
	EXPECT_EQ(Field, nullptr) << "more properties than expected";

	// An array property has an inner property for its elements, which the walk above does not
	// visit. It must carry no metadata of its own.
	const FArrayProperty* ListProperty = CastField<FArrayProperty>(Class->FindPropertyByName(TEXT("NodesUnderComment")));
	ASSERT_NE(ListProperty, nullptr);
	EXPECT_EQ(ListProperty->Inner->GetMetaDataMap().Num(), 0);
}

TEST_F(CommentNoteNode, NewNodesAndTheClassDefaultsStartFromTheSameDefaults)
{
	// The class default object is checked beside a new node because the menu entry is asked of it,
	// and new objects start from its values.
	const UEdGraphNode_CommentNote* Instances[] = { NewNote(), GetDefault<UEdGraphNode_CommentNote>() };
	for (const UEdGraphNode_CommentNote* Node : Instances)
	{
		SCOPED_TRACE(Node->HasAnyFlags(RF_ClassDefaultObject) ? "class default object" : "new node");
		EXPECT_TRUE(Node->NoteText.IsEmpty());
		EXPECT_EQ(Node->CommentColor, FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
		EXPECT_EQ(Node->FontSize, 18);
		EXPECT_TRUE(Node->bCommentBubbleVisible_InDetailsPanel);
		EXPECT_FALSE(Node->bColorCommentBubble);
		EXPECT_EQ(Node->MoveMode, ECommentBoxMode::GroupMovement);
		// The starting depth; enclosing another note comment lowers it from here.
		EXPECT_EQ(Node->CommentDepth, -1);
		EXPECT_EQ(Node->GetNodesUnderComment().Num(), 0);
		EXPECT_EQ(Node->NodeWidth, 400);
		EXPECT_EQ(Node->NodeHeight, 200);
		EXPECT_TRUE(Node->bCanResizeNode);
		EXPECT_TRUE(Node->bCanRenameNode);
		// These two flags are inherited from the base node and have to agree with the node's own
		// bubble setting from the start.
		EXPECT_TRUE(Node->bCommentBubbleVisible);
		EXPECT_TRUE(Node->bCommentBubblePinned);
		EXPECT_TRUE(Node->NodeComment.IsEmpty());
	}
}

TEST_F(CommentNoteNode, IsNeverTakenForAStockCommentNode)
{
	// Stock comment code casts the widgets of comment nodes it finds; a note comment must not be one.
	const UEdGraphNode_CommentNote* Node = NewNote();
	EXPECT_FALSE(Node->IsA<UEdGraphNode_Comment>());
	EXPECT_FALSE(UEdGraphNode_CommentNote::StaticClass()->IsChildOf(UEdGraphNode_Comment::StaticClass()));
	// The const_cast is there only because Cast to a non-const type does not accept a const
	// pointer; the node is not changed.
	EXPECT_EQ(Cast<UEdGraphNode_Comment>(const_cast<UEdGraphNode_CommentNote*>(Node)), nullptr);
}

TEST_F(CommentNoteNode, TitleDependsOnTheKindAsked)
{
	UEdGraphNode_CommentNote* Node = NewNote();
	Node->NodeComment = TEXT("Loop body");

	// The list and menu kinds have fixed names that ignore NodeComment. Every other kind gives the
	// title, including the out-of-range MAX_TitleTypes value, which must fall through to it.
	const struct
	{
		ENodeTitleType::Type Kind;
		const char* Expected;
	} Rows[] = {
		{ ENodeTitleType::FullTitle, "Loop body" },
		{ ENodeTitleType::ListView, "Note Comment" },
		{ ENodeTitleType::EditableTitle, "Loop body" },
		{ ENodeTitleType::MenuTitle, "Add Note Comment..." },
		{ ENodeTitleType::MAX_TitleTypes, "Loop body" },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(static_cast<int32>(Row.Kind));
		EXPECT_EQ(Narrow(Node->GetNodeTitle(Row.Kind).ToString()), Row.Expected);
	}
}

TEST_F(CommentNoteNode, TooltipShowsTheTitleAndANonEmptyNote)
{
	// The note section appears for any text that is not empty, so three spaces count as a note.
	// The title section stays even when the title is empty, leaving the heading and its line
	// break.
	const struct
	{
		const TCHAR* Title;
		const TCHAR* Note;
		const char* Expected;
	} Rows[] = {
		{ TEXT("Loop"), TEXT(""), "Comment:\nLoop" },
		{ TEXT("Loop"), TEXT("check bounds"), "Comment:\nLoop\n\nNote:\ncheck bounds" },
		{ TEXT(""), TEXT(""), "Comment:\n" },
		{ TEXT("Loop"), TEXT("   "), "Comment:\nLoop\n\nNote:\n   " },
		{ TEXT("Loop"), TEXT("two\nlines"), "Comment:\nLoop\n\nNote:\ntwo\nlines" },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Expected);
		UEdGraphNode_CommentNote* Node = NewNote();
		Node->NodeComment = Row.Title;
		Node->NoteText = FText::FromString(Row.Note);
		EXPECT_EQ(Narrow(Node->GetTooltipText().ToString()), Row.Expected);
	}
}

TEST_F(CommentNoteNode, SearchDataKeepsTheBaseEntriesAndAddsTheNoteUnderItsOwnLocalizedKey)
{
	UEdGraphNode_CommentNote* Node = NewNote();
	// Gives the node an identifier of its own, so the NodeGuid entry below is compared with a real
	// value.
	Node->CreateNewGuid();
	Node->NodeComment = TEXT("Door logic");
	Node->NoteText = FText::FromString(TEXT("Opens when\nthe key is held"));
	TArray<FSearchTagDataPair> Pairs;
	Node->AddSearchMetaDataInfo(Pairs);

	std::vector<std::string> Seen;
	for (const FSearchTagDataPair& Pair : Pairs)
	{
		Seen.push_back(Narrow(Pair.Key.ToString()) + "=" + Narrow(Pair.Value.ToString()));
	}
	const std::vector<std::string> Expected = {
		"Name=Note Comment",
		"ClassName=EdGraphNode_CommentNote",
		"NodeGuid=" + Narrow(Node->NodeGuid.ToString()),
		"Comment=Door logic",
		"Note=Opens when\nthe key is held",
	};
	// The order matters as well as the content: the four base entries come first and the note is
	// last, which the index 4 below relies on.
	EXPECT_EQ(Seen, Expected);
	// Has to stop the test on a mismatch, because the next lines index the fifth pair.
	ASSERT_EQ(Pairs.Num(), 5);
	// Looks at the label's localization identity, not its shown text: a label with the right words
	// but another namespace or key could not be translated under this one.
	EXPECT_EQ(Narrow(FTextInspector::GetNamespace(Pairs[4].Key)), "Scrivlet");
	EXPECT_EQ(Narrow(FTextInspector::GetKey(Pairs[4].Key)), "NoteSearchTag");

	// A box without a note has nothing more to find than the base gives.
	Node->NoteText = FText::GetEmpty();
	// Emptied so that the count below comes from the second call alone.
	Pairs.Reset();
	Node->AddSearchMetaDataInfo(Pairs);
	EXPECT_EQ(Pairs.Num(), 4);
}

TEST_F(CommentNoteNode, IconIsAlwaysTheWhiteCommentIconAndTheBubbleIsColouredOnlyWhenAsked)
{
	UEdGraphNode_CommentNote* Node = NewNote();
	// Red, so that a tint or bubble colour wrongly taken from CommentColor would differ from the
	// white expected below.
	Node->CommentColor = FLinearColor(1.0f, 0.0f, 0.0f, 1.0f);

	// Starts as transparent black, so the white tint must have been written by the call.
	FLinearColor Tint(0.0f, 0.0f, 0.0f, 0.0f);
	const FSlateIcon Icon = Node->GetIconAndTint(Tint);
	EXPECT_EQ(Tint, FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
	EXPECT_EQ(Icon.GetStyleSetName(), FAppStyle::GetAppStyleSetName());
	EXPECT_EQ(Icon.GetStyleName(), FName(TEXT("Icons.Comment")));

	// Colouring is off by default, so the bubble stays white although the box is red; turning the
	// flag on hands back CommentColor itself.
	EXPECT_EQ(Node->GetNodeCommentColor(), FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
	Node->bColorCommentBubble = true;
	EXPECT_EQ(Node->GetNodeCommentColor(), FLinearColor(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(CommentNoteNode, AnyTitleIsAcceptedAndStoredAsTyped)
{
	UEdGraphNode_CommentNote* Node = NewNote();
	UEdGraphNode_CommentNote* Other = NewNote();
	// Another node in the same graph already has this title, which the validator must still
	// accept: titles of note comments need not be unique.
	Other->NodeComment = TEXT("Taken");

	const TSharedPtr<INameValidatorInterface> Validator = Node->MakeNameValidator();
	ASSERT_TRUE(Validator.IsValid());
	// Each call makes a validator of its own, so two callers do not share one.
	EXPECT_NE(Validator, Node->MakeNameValidator());
	for (const TCHAR* Name : { TEXT(""), TEXT("Taken"), TEXT("  odd / name  ") })
	{
		SCOPED_TRACE(Narrow(Name));
		// The validator can be asked with an FString or an FName, and both overloads must accept
		// the same names, the empty one included.
		EXPECT_EQ(Validator->IsValid(FString(Name), false), EValidatorResult::Ok);
		EXPECT_EQ(Validator->IsValid(FName(Name), true), EValidatorResult::Ok);
	}

	// Outer spaces, letter case and the line break all have to survive; nothing is trimmed or
	// turned into a single line.
	Node->OnRenameNode(TEXT("  Mixed Case\nTwo lines "));
	EXPECT_EQ(Narrow(Node->NodeComment), "  Mixed Case\nTwo lines ");
}

TEST_F(CommentNoteNode, ResizeTruncatesTowardZeroAndOnlyWhileResizable)
{
	// The conversion cuts the fraction off: 250.9 becomes 250, and -3.7 becomes -3 where rounding
	// down would give -4. Negative sizes are not clamped. The last row is refused, so the default
	// 400 by 200 stays.
	const struct
	{
		FVector2f Size;
		bool bResizable;
		int32 Width;
		int32 Height;
	} Rows[] = {
		{ FVector2f(250.9f, 120.2f), true, 250, 120 },
		{ FVector2f(-3.7f, 5.0f), true, -3, 5 },
		{ FVector2f(250.9f, 120.2f), false, 400, 200 },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(::testing::Message() << Row.Size.X << "x" << Row.Size.Y << (Row.bResizable ? "" : " not resizable"));
		UEdGraphNode_CommentNote* Node = NewNote();
		Node->bCanResizeNode = Row.bResizable;
		Node->ResizeNode(Row.Size);
		EXPECT_EQ(Node->NodeWidth, Row.Width);
		EXPECT_EQ(Node->NodeHeight, Row.Height);
	}
}

TEST_F(CommentNoteNode, SetBoundsTruncatesEachValueAndIgnoresTheResizableFlag)
{
	UEdGraphNode_CommentNote* Node = NewNote();
	// ResizeNode would refuse a new size in this state; SetBounds must not.
	Node->bCanResizeNode = false;
	// The size is taken from the exact edges and truncated afterwards. The width is 110.4 - 10.5 =
	// 99.9, so 99, while truncating the edges first would give 110 - 10 = 100. The height is 79.6
	// + 20.5 = 100.1, so 100, and the top of -20.5 becomes -20.
	Node->SetBounds(FSlateRect(10.5f, -20.5f, 110.4f, 79.6f));
	EXPECT_EQ(Node->NodePosX, 10);
	EXPECT_EQ(Node->NodePosY, -20);
	EXPECT_EQ(Node->NodeWidth, 99);
	EXPECT_EQ(Node->NodeHeight, 100);

	// An inverted rectangle is taken as it is.
	Node->SetBounds(FSlateRect(50.0f, 0.0f, 20.0f, 10.0f));
	// The right edge minus the left is 20 - 50 = -30, stored without swapping the edges or
	// clamping to zero.
	EXPECT_EQ(Node->NodeWidth, -30);
}

TEST_F(CommentNoteNode, EnclosingAnotherNoteCommentSortsTheBoxBehindIt)
{
	// The box's depth becomes the smaller of its own and the enclosed note's less one. Enclosing
	// -1 takes -1 to -2, and enclosing -7 takes it to -8. With -3 around 5 the candidate is 4, so
	// -3 stays. A stock comment at -7 leaves the depth at -1.
	const struct
	{
		int32 BoxDepth;
		int32 EnclosedDepth;
		bool bEnclosedIsNote;
		int32 ExpectedDepth;
	} Rows[] = {
		{ -1, -1, true, -2 },
		{ -3, 5, true, -3 },
		{ -1, -7, true, -8 },
		{ -1, -7, false, -1 },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(::testing::Message() << Row.BoxDepth << " encloses " << Row.EnclosedDepth << (Row.bEnclosedIsNote ? " note" : " comment"));
		UEdGraphNode_CommentNote* Box = NewNote();
		Box->CommentDepth = Row.BoxDepth;
		// Held as a plain UObject because the two kinds of comment have no comment class in
		// common, and AddNodeUnderComment takes either.
		UObject* Enclosed = nullptr;
		if (Row.bEnclosedIsNote)
		{
			UEdGraphNode_CommentNote* Inner = NewNote();
			Inner->CommentDepth = Row.EnclosedDepth;
			Enclosed = Inner;
		}
		else
		{
			UEdGraphNode_Comment* Stock = NewObject<UEdGraphNode_Comment>(Graph);
			Stock->CommentDepth = Row.EnclosedDepth;
			Enclosed = Stock;
		}
		Box->AddNodeUnderComment(Enclosed);
		EXPECT_EQ(Box->CommentDepth, Row.ExpectedDepth);
		// A stock comment does not move the depth but is still listed as enclosed.
		ASSERT_EQ(Box->GetNodesUnderComment().Num(), 1);
		EXPECT_EQ(Box->GetNodesUnderComment()[0], Enclosed);
	}
}

TEST_F(CommentNoteNode, EnclosedListKeepsDuplicatesAndNullsAndClearingKeepsTheDepth)
{
	UEdGraphNode_CommentNote* Box = NewNote();
	UEdGraphNode_CommentNote* Inner = NewNote();
	// Takes the depth from -1 to -2. The null entry has no depth to give, and adding the same node
	// again yields -2 once more, so the depth ends where this call put it.
	Box->AddNodeUnderComment(Inner);
	Box->AddNodeUnderComment(nullptr);
	Box->AddNodeUnderComment(Inner);

	const TArray<TObjectPtr<UObject>>& List = Box->GetNodesUnderComment();
	ASSERT_EQ(List.Num(), 3);
	EXPECT_EQ(List[0], Inner);
	EXPECT_EQ(List[1], nullptr);
	EXPECT_EQ(List[2], Inner);
	EXPECT_EQ(Box->CommentDepth, -2);

	Box->ClearNodesUnderComment();
	EXPECT_EQ(Box->GetNodesUnderComment().Num(), 0);
	// Clearing empties the list only. The lowered depth is kept, not set back to -1, so a box does
	// not jump forward when its list is cleared.
	EXPECT_EQ(Box->CommentDepth, -2);
}

TEST_F(CommentNoteNode, DetailsPanelEditOfTheBubbleSettingDrivesTheInheritedBubbleFlags)
{
	UEdGraphNode_CommentNote* Node = NewNote();

	// One edit in the panel has to change three flags: the setting itself and the two inherited
	// ones that follow it.
	ASSERT_EQ(FDetailsPanel::SetPropertyValueFromText(Node, TEXT("bCommentBubbleVisible_InDetailsPanel"), TEXT("False")), EDetailsPanelEditResult::Applied);
	EXPECT_FALSE(Node->bCommentBubbleVisible_InDetailsPanel);
	EXPECT_FALSE(Node->bCommentBubbleVisible);
	EXPECT_FALSE(Node->bCommentBubblePinned);

	// Other properties leave the inherited flags alone, even when they disagree.
	Node->bCommentBubbleVisible = true;
	// The inherited visible flag was just made to disagree with the setting. Editing the font size
	// must not bring them back in line, which shows that the flags are updated for the bubble
	// setting alone.
	ASSERT_EQ(FDetailsPanel::SetPropertyValueFromText(Node, TEXT("FontSize"), TEXT("30")), EDetailsPanelEditResult::Applied);
	EXPECT_TRUE(Node->bCommentBubbleVisible);
	EXPECT_FALSE(Node->bCommentBubblePinned);

	// Each applied edit is an undo step of its own: the first undo takes back the font size, the
	// second the bubble edit together with both inherited flags.
	ASSERT_TRUE(GEditor->UndoTransaction());
	EXPECT_EQ(Node->FontSize, 18);
	ASSERT_TRUE(GEditor->UndoTransaction());
	EXPECT_TRUE(Node->bCommentBubbleVisible_InDetailsPanel);
	EXPECT_TRUE(Node->bCommentBubbleVisible);
	EXPECT_TRUE(Node->bCommentBubblePinned);
	// Replays the bubble edit, and the pinned flag has to follow it again.
	ASSERT_TRUE(GEditor->RedoTransaction());
	EXPECT_FALSE(Node->bCommentBubbleVisible_InDetailsPanel);
	EXPECT_FALSE(Node->bCommentBubblePinned);
}

TEST_F(CommentNoteNode, DetailsPanelClampsTheFontSize)
{
	// The limits 1 and 1000 are the ClampMin and ClampMax metadata checked in the property table.
	// Values outside go to the nearer limit instead of being refused, so "-5" gives 1 and "2000"
	// gives 1000; a value on the limit stays.
	const struct
	{
		const TCHAR* Typed;
		int32 Expected;
	} Rows[] = {
		{ TEXT("2000"), 1000 },
		{ TEXT("0"), 1 },
		{ TEXT("-5"), 1 },
		{ TEXT("1000"), 1000 },
		{ TEXT("24"), 24 },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Narrow(Row.Typed));
		UEdGraphNode_CommentNote* Node = NewNote();
		FDetailsPanel::SetPropertyValueFromText(Node, TEXT("FontSize"), Row.Typed);
		EXPECT_EQ(Node->FontSize, Row.Expected);
	}
}

TEST_F(CommentNoteNode, ColorBubbleCanOnlyChangeWhileTheBubbleIsShown)
{
	UEdGraphNode_CommentNote* Node = NewNote();
	ASSERT_EQ(FDetailsPanel::SetPropertyValueFromText(Node, TEXT("bCommentBubbleVisible_InDetailsPanel"), TEXT("False")), EDetailsPanelEditResult::Applied);

	// The bubble colour names the bubble setting as its edit condition, so with the bubble hidden
	// the panel must both report it as locked and refuse a write without touching the value.
	EXPECT_FALSE(FDetailsPanel::CanEditProperty(Node, TEXT("bColorCommentBubble")));
	EXPECT_EQ(FDetailsPanel::SetPropertyValueFromText(Node, TEXT("bColorCommentBubble"), TEXT("True")), EDetailsPanelEditResult::EditConditionFalse);
	EXPECT_FALSE(Node->bColorCommentBubble);

	// Nothing but the condition changes here; the same write that was refused above now goes
	// through.
	ASSERT_EQ(FDetailsPanel::SetPropertyValueFromText(Node, TEXT("bCommentBubbleVisible_InDetailsPanel"), TEXT("True")), EDetailsPanelEditResult::Applied);
	EXPECT_EQ(FDetailsPanel::SetPropertyValueFromText(Node, TEXT("bColorCommentBubble"), TEXT("True")), EDetailsPanelEditResult::Applied);
	EXPECT_TRUE(Node->bColorCommentBubble);

	// The depth is saved but not the user's to edit.
	EXPECT_EQ(FDetailsPanel::SetPropertyValueFromText(Node, TEXT("CommentDepth"), TEXT("4")), EDetailsPanelEditResult::NotEditable);
}

TEST_F(CommentNoteNode, ActionMenusThatAskNodeClassesOfferExactlyOneUncategorisedEntryAndBlueprintMenusNone)
{
	// The Blueprint menu comes from the Blueprint action database, which holds no entry of a node
	// class outside it; the base schema asks every node class, and the material schema calls it first.
	const auto CountNoteEntries = [](const FGraphContextMenuBuilder& InBuilder)
	{
		int32 Count = 0;
		for (int32 Index = 0; Index < InBuilder.GetNumActions(); ++Index)
		{
			// The const_cast lets GetAction be called on a builder taken by const reference; the
			// loop only reads from it.
			for (const TSharedPtr<FEdGraphSchemaAction>& Action : const_cast<FGraphContextMenuBuilder&>(InBuilder).GetAction(Index).Actions)
			{
				Count += Action->GetMenuDescription().ToString() == TEXT("Add Note Comment...") ? 1 : 0;
			}
		}
		return Count;
	};
	const struct
	{
		UClass* SchemaClass;
		int32 NoteEntries;
	} Rows[] = {
		{ UEdGraphSchema_K2::StaticClass(), 0 },
		{ UEdGraphSchema::StaticClass(), 1 },
		{ UMaterialGraphSchema::StaticClass(), 1 },
		{ UGenericGraphSchema::StaticClass(), 1 },
	};
	for (const auto& Row : Rows)
	{
		Graph->Schema = Row.SchemaClass;
		// A new builder for each schema, so entries gathered for one row are not counted in the
		// next.
		FGraphContextMenuBuilder OwnActions(Graph);
		Graph->GetSchema()->GetGraphContextActions(OwnActions);
		EXPECT_EQ(CountNoteEntries(OwnActions), Row.NoteEntries) << Narrow(Row.SchemaClass->GetName());
	}

	// The counts are settled above; this second pass takes one menu that has the entry and
	// examines the entry itself.
	Graph->Schema = UMaterialGraphSchema::StaticClass();
	FGraphContextMenuBuilder Builder(Graph);
	Graph->GetSchema()->GetGraphContextActions(Builder);
	EXPECT_EQ(CountNoteEntries(Builder), 1);

	int32 NoteEntries = 0;
	for (int32 Index = 0; Index < Builder.GetNumActions(); ++Index)
	{
		for (const TSharedPtr<FEdGraphSchemaAction>& Action : Builder.GetAction(Index).Actions)
		{
			if (Action->GetMenuDescription().ToString() != TEXT("Add Note Comment..."))
			{
				continue;
			}
			++NoteEntries;
			// With an empty category the entry sits at the top level of the menu instead of in a
			// submenu.
			EXPECT_TRUE(Action->GetCategory().IsEmpty());
			EXPECT_TRUE(Action->GetKeywords().IsEmpty());
			EXPECT_EQ(Action->Grouping, 0);
			EXPECT_EQ(Action->SectionID, 0);
			EXPECT_EQ(Narrow(Action->GetTooltipDescription().ToString()), "Create a resizable comment box with an editable note area in the body.");
			// The static cast on the next line checks nothing at run time, so the action's type
			// has to be proven first.
			ASSERT_EQ(Action->GetTypeId(), FEdGraphSchemaAction_NewNode::StaticGetTypeId());
			const UEdGraphNode* Template = StaticCastSharedPtr<FEdGraphSchemaAction_NewNode>(Action)->NodeTemplate;
			ASSERT_NE(Template, nullptr);
			// The template decides which node class is made when the entry is picked.
			EXPECT_TRUE(Template->IsA<UEdGraphNode_CommentNote>());
		}
	}
	EXPECT_EQ(NoteEntries, 1);
}

TEST_F(CommentNoteNode, PlacedNodeTakesTheEditorPreferencesAndIsTitledNote)
{
	// The settings' class default object, shared by the whole process. The values set in the loop
	// are the ones a placed node takes up.
	UGraphEditorSettings* Settings = GetMutableDefault<UGraphEditorSettings>();
	const FLinearColor SavedColor = Settings->DefaultCommentNodeTitleColor;
	const TEnumAsByte<ECommentBoxMode::Type> SavedMode = Settings->DefaultCommentNodeMoveMode;
	const bool bSavedBubble = Settings->bShowCommentBubbleWhenZoomedOut;

	// The two rows differ in every column, so a value fixed in the node instead of read from the
	// settings fails at least one of them.
	const struct
	{
		FLinearColor Color;
		ECommentBoxMode::Type Mode;
		bool bBubble;
	} Rows[] = {
		{ FLinearColor(0.2f, 0.3f, 0.4f, 0.5f), ECommentBoxMode::NoGroupMovement, false },
		{ FLinearColor(1.0f, 1.0f, 1.0f, 1.0f), ECommentBoxMode::GroupMovement, true },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.bBubble ? "bubble shown" : "bubble hidden");
		Settings->DefaultCommentNodeTitleColor = Row.Color;
		Settings->DefaultCommentNodeMoveMode = Row.Mode;
		Settings->bShowCommentBubbleWhenZoomedOut = Row.bBubble;

		const UEdGraphNode_CommentNote* Placed = PlaceFromActionMenu(FVector2f(120.0f, -40.0f));
		ASSERT_NE(Placed, nullptr);
		EXPECT_EQ(Placed->GetGraph(), Graph);
		EXPECT_EQ(Narrow(Placed->NodeComment), "Note");
		EXPECT_TRUE(Placed->NoteText.IsEmpty());
		// Font size, bubble colouring, depth and box size have no preference behind them here and
		// must keep the class defaults in both rows.
		EXPECT_EQ(Placed->FontSize, 18);
		EXPECT_FALSE(Placed->bColorCommentBubble);
		EXPECT_EQ(Placed->CommentDepth, -1);
		EXPECT_EQ(Placed->NodePosX, 120);
		EXPECT_EQ(Placed->NodePosY, -40);
		EXPECT_EQ(Placed->NodeWidth, 400);
		EXPECT_EQ(Placed->NodeHeight, 200);
		EXPECT_EQ(Placed->CommentColor, Row.Color);
		EXPECT_EQ(Placed->MoveMode, Row.Mode);
		// The single bubble preference has to reach the node's own setting and both inherited
		// flags, so that the three agree from the start.
		EXPECT_EQ(Placed->bCommentBubbleVisible_InDetailsPanel, Row.bBubble);
		EXPECT_EQ(Placed->bCommentBubbleVisible, Row.bBubble);
		EXPECT_EQ(Placed->bCommentBubblePinned, Row.bBubble);
	}

	Settings->DefaultCommentNodeTitleColor = SavedColor;
	Settings->DefaultCommentNodeMoveMode = SavedMode;
	Settings->bShowCommentBubbleWhenZoomedOut = bSavedBubble;
}

TEST_F(CommentNoteNode, PlacingLeavesTheTemplateAndItsBoundsAlone)
{
	UEdGraphNode_CommentNote* Template = NewObject<UEdGraphNode_CommentNote>(GetTransientPackage());
	// Gives the template a size other than the default: 330 - 30 = 300 wide and 190 - 40 = 150
	// high. A placed box of 300 by 150 therefore has its size from the template.
	Template->SetBounds(FSlateRect(30.0f, 40.0f, 330.0f, 190.0f));
	Template->NoteText = FText::FromString(TEXT("carried over"));

	FEdGraphSchemaAction_NewNode Action;
	Action.NodeTemplate = Template;
	const UEdGraphNode_CommentNote* Placed = Cast<UEdGraphNode_CommentNote>(Action.PerformAction(Graph, nullptr, FVector2f(30.0f, 40.0f), true));
	ASSERT_NE(Placed, nullptr);
	// The action must place a copy. If it placed the template itself, the checks on the template
	// at the end would be looking at the placed node.
	ASSERT_NE(Placed, Template);
	EXPECT_EQ(Placed->NodePosX, 30);
	EXPECT_EQ(Placed->NodePosY, 40);
	EXPECT_EQ(Placed->NodeWidth, 300);
	EXPECT_EQ(Placed->NodeHeight, 150);
	EXPECT_EQ(Narrow(Placed->NoteText.ToString()), "carried over");

	// Placing gives the new node its title and preferred colour; the template must get neither, so
	// it can be used again as it was.
	EXPECT_TRUE(Template->NodeComment.IsEmpty());
	EXPECT_EQ(Template->CommentColor, FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
}

TEST_F(CommentNoteNode, UndoAndRedoOfAPlacedNodeRestoreIt)
{
	UEdGraphNode_CommentNote* Placed = PlaceFromActionMenu(FVector2f(10.0f, 20.0f));
	ASSERT_NE(Placed, nullptr);
	ASSERT_TRUE(Graph->Nodes.Contains(Placed));

	// Undo takes the node out of the graph's list. The pointer is kept, because redo is expected
	// to put back the same object, not a new one.
	ASSERT_TRUE(GEditor->UndoTransaction());
	EXPECT_FALSE(Graph->Nodes.Contains(Placed));

	ASSERT_TRUE(GEditor->RedoTransaction());
	ASSERT_TRUE(Graph->Nodes.Contains(Placed));
	// The title and position were set while placing, so they must belong to the same step and
	// return with the node.
	EXPECT_EQ(Narrow(Placed->NodeComment), "Note");
	EXPECT_EQ(Placed->NodePosX, 10);
	EXPECT_EQ(Placed->NodePosY, 20);
}

TEST_F(CommentNoteNode, SavingAndLoadingKeepsTheSavedPropertiesAndDropsTheEnclosedList)
{
	UEdGraphNode_CommentNote* Note = PlaceFromActionMenu(FVector2f(-64.0f, 32.0f));
	ASSERT_NE(Note, nullptr);
	// A second note comment in the same graph: enclosing it below gives the list something to lose
	// and moves the depth off its default.
	UEdGraphNode_CommentNote* Inner = PlaceFromActionMenu(FVector2f(0.0f, 64.0f));
	ASSERT_NE(Inner, nullptr);
	// Quotes here, and a line break in the note below, test that the text format escapes
	// characters which could end a value early.
	Note->NodeComment = TEXT("Setup \"phase\"");
	Note->NoteText = FText::FromString(TEXT("first line\nsecond line"));
	Note->CommentColor = FLinearColor(0.25f, 0.5f, 0.75f, 0.5f);
	Note->FontSize = 24;
	Note->bCommentBubbleVisible_InDetailsPanel = false;
	Note->bColorCommentBubble = true;
	Note->MoveMode = ECommentBoxMode::NoGroupMovement;
	Note->ResizeNode(FVector2f(640.0f, 320.0f));
	// Lowers the depth from -1 to -2 as a side effect. The list itself is transient, so the depth
	// is the one trace of this call that should reach the saved text.
	Note->AddNodeUnderComment(Inner);
	ASSERT_EQ(Note->CommentDepth, -2);

	const FString Saved = FGraphTextAsset::SaveGraphToText(Graph);
	// The property's name must not occur anywhere in the text, not even with an empty list.
	EXPECT_EQ(Saved.Find(TEXT("NodesUnderComment")), INDEX_NONE);

	// Loaded into a package of its own, so the graph keeps its name and the resave can match byte for byte.
	FTextAssetError Error;
	UEdGraph* Loaded = FGraphTextAsset::LoadGraphFromText(Saved, CreatePackage(TEXT("/Temp/CommentNoteRoundTrip")), Error);
	// Stops on a failed load, before the node list is read, and prints the loader's own error.
	ASSERT_NE(Loaded, nullptr) << Narrow(Error.ToString());

	const UEdGraphNode_CommentNote* LoadedNote = nullptr;
	// The graph holds two note comments of the same class, so the right one is found by its guid,
	// which has to survive the round trip for this to work.
	for (UEdGraphNode* Node : Loaded->Nodes)
	{
		const UEdGraphNode_CommentNote* Candidate = Cast<UEdGraphNode_CommentNote>(Node);
		if (Candidate != nullptr && Candidate->NodeGuid == Note->NodeGuid)
		{
			LoadedNote = Candidate;
		}
	}
	ASSERT_NE(LoadedNote, nullptr);
	EXPECT_EQ(Narrow(LoadedNote->NodeComment), "Setup \"phase\"");
	EXPECT_EQ(Narrow(LoadedNote->NoteText.ToString()), "first line\nsecond line");
	EXPECT_EQ(LoadedNote->CommentColor, FLinearColor(0.25f, 0.5f, 0.75f, 0.5f));
	EXPECT_EQ(LoadedNote->FontSize, 24);
	EXPECT_FALSE(LoadedNote->bCommentBubbleVisible_InDetailsPanel);
	EXPECT_TRUE(LoadedNote->bColorCommentBubble);
	EXPECT_EQ(LoadedNote->MoveMode, ECommentBoxMode::NoGroupMovement);
	// The lowered depth comes back although the enclosed list below does not, so the drawing order
	// survives loading before the list is worked out again.
	EXPECT_EQ(LoadedNote->CommentDepth, -2);
	EXPECT_EQ(LoadedNote->NodePosX, -64);
	EXPECT_EQ(LoadedNote->NodeWidth, 640);
	EXPECT_EQ(LoadedNote->NodeHeight, 320);
	EXPECT_EQ(LoadedNote->GetNodesUnderComment().Num(), 0);

	// Saving the loaded graph must give the same text again. This also covers what is not compared
	// one by one above, such as the second node.
	EXPECT_EQ(Narrow(FGraphTextAsset::SaveGraphToText(Loaded)), Narrow(Saved));
}
