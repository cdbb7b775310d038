// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Containers/StringConv.h"
#include "ActionScript.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
	// Checks the action script parser from both sides: what it refuses and what it reads. The rows
	// of the table are handed to a parameterised test, which runs once per row and compares the
	// refusal, the exact error text and the emptied step list. Two plain tests then parse good
	// scripts and inspect the resulting steps by index, so a line inserted into one of those
	// scripts shifts the index of each step after it. Every test builds its own script object and
	// error string, so they can run in any order.
	struct FBadScriptCase
	{
		// Becomes the last part of the test's name, so it has to be unique within the table and
		// use only characters that a GoogleTest name accepts; a space or a dash would not do.
		const char* Label;
		const TCHAR* Text;
		// Compared as a whole string, so rewording a parser message means changing its row here
		// too.
		const TCHAR* ExpectedError;
	};

	const FBadScriptCase BadScripts[] = {
		{ "UnknownCommand", TEXT("open a.t3d\nfrobnicate 3"), TEXT("line 2: unknown command 'frobnicate'") },
		{ "MissingTarget", TEXT("click"), TEXT("line 1: expected a target: 'at X Y' or 'node \"Title\" [part]'") },
		{ "UnquotedTitle", TEXT("click node Setup"), TEXT("line 1: expected a node title (or newest) in double quotes") },
		{ "BadNumber", TEXT("click at 10 ten"), TEXT("line 1: expected a number for Y, found 'ten'") },
		{ "UnterminatedQuote", TEXT("# comment\n\ntype \"abc"), TEXT("line 3: unterminated quoted text") },
		{ "UnknownModifier", TEXT("key Hyper+C"), TEXT("line 1: unknown modifier 'Hyper'") },
		{ "UnknownKey", TEXT("key Ctrl+Banana"), TEXT("line 1: unknown key 'Banana'") },
		{ "MalformedChord", TEXT("key Ctrl++C"), TEXT("line 1: malformed key chord 'Ctrl++C'") },
		{ "ChordWithoutKey", TEXT("click at 0 0 with Ctrl+"), TEXT("line 1: malformed key chord 'Ctrl+'") },
		{ "ZeroZoom", TEXT("view 0 0 0"), TEXT("line 1: the zoom must be above 0") },
		{ "DragWithoutEnd", TEXT("drag at 1 2"), TEXT("line 1: expected 'to TARGET' or 'by DX DY'") },
		{ "TrailingWords", TEXT("undo twice"), TEXT("line 1: unexpected 'twice'") },
		{ "SizeNeedsTwoNumbers", TEXT("expect node \"A\" size = 400"), TEXT("line 1: expect size takes two numbers") },
		{ "ExpectWithoutEquals", TEXT("expect selection \"A\""), TEXT("line 1: expected '=' after what to check") },
		{ "ExpectUnknownThing", TEXT("expect weather = sunny"), TEXT("line 1: cannot expect 'weather' (use node, selection, undo, redo, history, nodes, zoom, view, menu, toolbar, found)") },
		{ "FindNeedsQuotes", TEXT("find door"), TEXT("line 1: expected the words to find in double quotes") },
		{ "FoundNeedsHowToCheck", TEXT("expect found 3"), TEXT("line 1: expected '=', 'has' or 'lacks' after 'found'") },
		{ "FoundCountIsWhole", TEXT("expect found = 1.5"), TEXT("line 1: the number of results must be a whole number, found '1.5'") },
		{ "MenuNeedsQuotes", TEXT("menu Comment"), TEXT("line 1: expected a menu path such as \"Comment Properties/Color Bubble\" in double quotes") },
		{ "SnapshotNeedsFile", TEXT("snapshot"), TEXT("line 1: snapshot needs a file name") },
		{ "WheelWithoutNotches", TEXT("wheel at 1 2"), TEXT("line 1: expected a number for the wheel notches") },
		{ "WheelZeroNotches", TEXT("wheel at 1 2 0"), TEXT("line 1: wheel takes a whole, non-zero number of notches (positive zooms in)") },
		{ "WheelHalfANotch", TEXT("wheel node \"A\" 1.5"), TEXT("line 1: wheel takes a whole, non-zero number of notches (positive zooms in)") },
		{ "PanNeedsTwoNumbers", TEXT("pan 10"), TEXT("line 1: expected a number for DY") },
		{ "CopyTakesOneFile", TEXT("copy a.txt b.txt"), TEXT("line 1: unexpected 'b.txt'") },
		{ "ZoomNameInQuotes", TEXT("expect zoom = Zoom"), TEXT("line 1: expected a zoom level name such as \"Zoom 1:1\" in double quotes") },
		{ "ViewNeedsThreeNumbers", TEXT("expect view = 1 2"), TEXT("line 1: expected a number for the zoom") },
	};

	/** Names a row by its label in test output. */
	void PrintTo(const FBadScriptCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Label;
	}

	class ActionScriptParserErrors : public ::testing::TestWithParam<FBadScriptCase>
	{
	};

	TEST_P(ActionScriptParserErrors, RefusesTheWholeScriptNamingTheLine)
	{
		const FBadScriptCase& Case = GetParam();
		// Given a leftover step before the call, so the script starts with one step rather than
		// none.
		FActionScript Script;
		// A good line before the bad one must not survive a refused parse.
		Script.Steps.AddDefaulted();
		FString Error;
		EXPECT_FALSE(FActionScriptParser::Parse(Case.Text, Script, Error));
		EXPECT_EQ(Error, FString(Case.ExpectedError));
		// The count was 1 before the call, so 0 shows that a failed parse clears the output rather
		// than merely adding nothing to it.
		EXPECT_EQ(Script.Steps.Num(), 0);
	}

	// The lambda names each case by its label instead of its index, giving for example
	// Table/ActionScriptParserErrors.RefusesTheWholeScriptNamingTheLine/UnknownCommand. A row can
	// therefore be filtered by name, and the name stays the same when rows are reordered.
	INSTANTIATE_TEST_SUITE_P(Table, ActionScriptParserErrors, ::testing::ValuesIn(BadScripts),
		[](const ::testing::TestParamInfo<FBadScriptCase>& Info)
		{
			return std::string(Info.param.Label);
		});

	TEST(ActionScriptParser, ReadsFindLinesAndTheirExpectations)
	{
		FActionScript Script;
		FString Error;
		// Asserted rather than expected, because the checks below index into the steps; on failure
		// the parser's own message is printed.
		ASSERT_TRUE(FActionScriptParser::Parse(TEXT("find \"door  Key\"\nexpect found = 2\nexpect found has \"Setup\"\nexpect found lacks \"Loop\"\n"), Script, Error)) << FStringToUtf8(Error);
		ASSERT_EQ(Script.Steps.Num(), 4);
		EXPECT_EQ(Script.Steps[0].Command, EScriptCommand::Find);
		// The two spaces and the capital K must survive: quoted text is taken verbatim, neither
		// trimmed, collapsed nor lowercased.
		EXPECT_EQ(Script.Steps[0].Text, FString(TEXT("door  Key")));
		EXPECT_EQ(Script.Steps[1].ExpectKind, EExpectKind::FoundCount);
		// An expected result count is stored as a number, unlike a node's expected position, which
		// stays text in Values.
		EXPECT_FLOAT_EQ(Script.Steps[1].Numbers[0], 2.0f);
		EXPECT_EQ(Script.Steps[2].ExpectKind, EExpectKind::Found);
		// The has and lacks forms share one kind and are told apart by this flag alone.
		EXPECT_TRUE(Script.Steps[2].bExpectPresent);
		EXPECT_EQ(Script.Steps[2].Text, FString(TEXT("Setup")));
		EXPECT_FALSE(Script.Steps[3].bExpectPresent);
	}

	TEST(ActionScriptParser, ReadsEveryKindOfLineWithItsArguments)
	{
		const TCHAR* Text = TEXT(
			"# a comment line, then a blank one\n"
			"\n"
			"open Content/Graph.t3d   # trailing comment\n"
			"view -100 50.5 0.5\n"
			"click node \"Player setup\" bottomright with Ctrl+Shift\n"
			"drag node newest title by 10 -20 with Alt\n"
			"drag at 1 2 to node \"B\" body\n"
			"key Ctrl+Alt+C\n"
			"key Shift+Enter\n"
			"type \"Line \\\"one\\\"\\nLine two # not a comment\"\n"
			"menu \"Comment Properties/Color Bubble\"\n"
			"picker 0.5 0.25 1\n"
			"picker ok\n"
			"expect node \"Box\" NoteText = \"Hello\"\n"
			"expect node \"Box\" position = 10 -20\n"
			"expect selection = \"A\", \"B\"\n"
			"expect undo = none\n"
			"expect menu lacks \"Comment Properties\"\n");
		FActionScript Script;
		FString Error;
		ASSERT_TRUE(FActionScriptParser::Parse(Text, Script, Error)) << FStringToUtf8(Error);
		ASSERT_EQ(Script.Steps.Num(), 16);

		const FScriptStep& Open = Script.Steps[0];
		EXPECT_EQ(Open.Line, 3);
		EXPECT_EQ(Open.Command, EScriptCommand::Open);
		// The spaces before the trailing comment are dropped along with the comment, so the path
		// ends at its extension.
		EXPECT_EQ(Open.Text, FString(TEXT("Content/Graph.t3d")));

		const FScriptStep& View = Script.Steps[1];
		ASSERT_EQ(View.Numbers.Num(), 3);
		EXPECT_FLOAT_EQ(View.Numbers[0], -100.0f);
		EXPECT_FLOAT_EQ(View.Numbers[1], 50.5f);
		EXPECT_FLOAT_EQ(View.Numbers[2], 0.5f);

		const FScriptStep& Click = Script.Steps[2];
		EXPECT_TRUE(Click.Target.bIsNode);
		EXPECT_EQ(Click.Target.NodeTitle, FString(TEXT("Player setup")));
		EXPECT_EQ(Click.Target.Part, ENodePart::BottomRight);
		EXPECT_TRUE(Click.Modifiers.bCtrl && Click.Modifiers.bShift && !Click.Modifiers.bAlt);

		const FScriptStep& DragBy = Script.Steps[3];
		// The unquoted word newest sets a flag instead of being read as a title; a node really
		// titled that would be written in quotes.
		EXPECT_TRUE(DragBy.Target.bNewest);
		EXPECT_TRUE(DragBy.bDragByDelta);
		// The by form keeps its offset in DragDelta, while the to form below fills a second target
		// in DragTo; bDragByDelta says which of the two applies.
		EXPECT_FLOAT_EQ(DragBy.DragDelta.Y, -20.0f);
		EXPECT_TRUE(DragBy.Modifiers.bAlt);

		const FScriptStep& DragTo = Script.Steps[4];
		// The two ends of a drag are independent: this one starts at a bare graph point and ends
		// on a part of a node.
		EXPECT_FALSE(DragTo.Target.bIsNode);
		EXPECT_FALSE(DragTo.bDragByDelta);
		EXPECT_EQ(DragTo.DragTo.Part, ENodePart::Body);

		// The last piece of a chord is the key and the pieces before it are modifiers, so
		// Ctrl+Alt+C leaves C with two flags set.
		EXPECT_EQ(Script.Steps[5].KeyName, FString(TEXT("C")));
		EXPECT_TRUE(Script.Steps[5].Modifiers.bCtrl && Script.Steps[5].Modifiers.bAlt && !Script.Steps[5].Modifiers.bShift);
		// Shift as a modifier of Enter, not as the key.
		EXPECT_EQ(Script.Steps[6].KeyName, FString(TEXT("Enter")));
		EXPECT_TRUE(Script.Steps[6].Modifiers.bShift);

		// Escapes resolve, and '#' inside quotes is text.
		EXPECT_EQ(Script.Steps[7].Text, FString(TEXT("Line \"one\"\nLine two # not a comment")));
		EXPECT_EQ(Script.Steps[8].Text, FString(TEXT("Comment Properties/Color Bubble")));

		const FScriptStep& Picker = Script.Steps[9];
		// The script line gives three numbers, and the parser appends the fourth.
		ASSERT_EQ(Picker.Numbers.Num(), 4);
		EXPECT_FLOAT_EQ(Picker.Numbers[3], 1.0f) << "alpha defaults to opaque";
		// The word form of picker is kept in Word, apart from the numeric colour form above.
		EXPECT_EQ(Script.Steps[10].Word, FString(TEXT("ok")));

		const FScriptStep& ExpectProperty = Script.Steps[11];
		EXPECT_EQ(ExpectProperty.ExpectKind, EExpectKind::NodeProperty);
		EXPECT_EQ(ExpectProperty.Property, FString(TEXT("NoteText")));
		ASSERT_EQ(ExpectProperty.Values.Num(), 1);
		EXPECT_EQ(ExpectProperty.Values[0], FString(TEXT("Hello")));

		ASSERT_EQ(Script.Steps[12].Values.Num(), 2);
		// Expected node values stay text, sign included; they are not converted to numbers at
		// parse time.
		EXPECT_EQ(Script.Steps[12].Values[1], FString(TEXT("-20")));

		const FScriptStep& Selection = Script.Steps[13];
		EXPECT_EQ(Selection.ExpectKind, EExpectKind::Selection);
		// The comma separates the titles and is not part of either; the quotes are stripped as
		// well.
		ASSERT_EQ(Selection.Values.Num(), 2);
		EXPECT_EQ(Selection.Values[1], FString(TEXT("B")));

		EXPECT_EQ(Script.Steps[14].ExpectKind, EExpectKind::Undo);
		EXPECT_EQ(Script.Steps[14].Values.Num(), 0) << "none is the empty list";

		EXPECT_EQ(Script.Steps[15].ExpectKind, EExpectKind::Menu);
		EXPECT_FALSE(Script.Steps[15].bExpectPresent);
	}
}
