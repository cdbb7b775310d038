// Copyright 2026 Scrivlet. All Rights Reserved.

#include "CommentFixtures.h"
#include "Public/PublicFixture.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	// One expected metadata entry: which class or property to look in, which key, and what to find
	// there.
	struct FMetaCase
	{
		const TCHAR* Label;
		UClass* Class;
		/** Null: the class's own metadata. */
		const TCHAR* Property;
		const TCHAR* Key;
		/** Null: the key must be absent. */
		const TCHAR* Value;
	};

	// Returns null both for an unknown property and for a missing key. A row that expects absence
	// therefore proves something only if its property name exists in the class.
	const FString* FindMeta(const FMetaCase& Case)
	{
		if (!Case.Property)
		{
			return Case.Class->FindMetaData(Case.Key);
		}
		FProperty* Property = Case.Class->FindPropertyByName(FName(Case.Property));
		return Property ? Property->FindMetaData(Case.Key) : nullptr;
	}

	/** Checks each row: its value when it names one, else that the key is absent. */
	template <int32 NumCases>
	void ExpectMetaCases(const FMetaCase (&Cases)[NumCases])
	{
		// Rows are independent, and the label in the trace tells which one failed, since all of
		// them share the same check lines.
		for (const FMetaCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Label);
			const FString* Found = FindMeta(Case);
			if (!Case.Value)
			{
				EXPECT_EQ(Found, nullptr);
				continue;
			}
			// Guards the dereference below. A fatal failure returns from this function, so the
			// rows after a missing key are not checked in that run.
			ASSERT_NE(Found, nullptr);
			EXPECT_EQ(*Found, FString(Case.Value));
		}
	}

	// Collects the key names in sorted order, so that a comparison does not depend on the order in
	// which the map stores its pairs. Lists compared with the result must be written
	// alphabetically.
	TArray<FString> Keys(const TMap<FName, FString>& MetaData)
	{
		TArray<FString> Result;
		for (const auto& Pair : MetaData)
		{
			Result.Add(Pair.Key.ToString());
		}
		Result.Sort();
		return Result;
	}
}

TEST(HeaderToolMetadata, CommentsBecomeToolTipAndCommentPairs)
{
	UClass* Doc = UDocBlockComment::StaticClass();
	UClass* Plain = UPlainBlockComment::StaticClass();
	UClass* Line = ULineCommentClass::StaticClass();
	// Line comments end in a line break under Comment, while block comments end at their closing
	// marker; ToolTip has no final break in either form. For MultiLineDoc the tab before each
	// header line is gone from Comment but the deeper indent of "Indented detail." stays, and
	// ToolTip drops that indent too. Rows with a null value cover comments that must not attach to
	// the next declaration.
	const FMetaCase Cases[] = {
		{ TEXT("doc block on a class"), Doc, nullptr, TEXT("ToolTip"), TEXT("First line of a doc comment.\n\nSecond paragraph.") },
		{ TEXT("doc block on a class, as written"), Doc, nullptr, TEXT("Comment"), TEXT("/**\n * First line of a doc comment.\n *\n * Second paragraph.\n */") },
		{ TEXT("plain block keeps its layout"), Plain, nullptr, TEXT("Comment"), TEXT("/* A resizable graph comment box that, in addition to the usual title, has an\n editable multi-line note in the body of the box. */") },
		{ TEXT("plain block lines are trimmed"), Plain, nullptr, TEXT("ToolTip"), TEXT("A resizable graph comment box that, in addition to the usual title, has an\neditable multi-line note in the body of the box.") },
		{ TEXT("line comments on a class"), Line, nullptr, TEXT("Comment"), TEXT("// A class documented by line comments,\n//   the second one indented.\n") },
		{ TEXT("line comments, tool tip"), Line, nullptr, TEXT("ToolTip"), TEXT("A class documented by line comments,\nthe second one indented.") },
		{ TEXT("one-line doc"), Doc, TEXT("OneLineDoc"), TEXT("Comment"), TEXT("/** Size of the title text. */") },
		{ TEXT("one-line doc, tool tip"), Doc, TEXT("OneLineDoc"), TEXT("ToolTip"), TEXT("Size of the title text.") },
		{ TEXT("indented block loses the first line's indentation"), Doc, TEXT("MultiLineDoc"), TEXT("Comment"), TEXT("/**\n * Multi-line doc.\n *   Indented detail.\n */") },
		{ TEXT("indented block, tool tip"), Doc, TEXT("MultiLineDoc"), TEXT("ToolTip"), TEXT("Multi-line doc.\nIndented detail.") },
		{ TEXT("line comment keeps its line break"), Doc, TEXT("LineComment"), TEXT("Comment"), TEXT("// Free-form note text shown in the body of the comment box.\n") },
		{ TEXT("line comment, tool tip"), Doc, TEXT("LineComment"), TEXT("ToolTip"), TEXT("Free-form note text shown in the body of the comment box.") },
		{ TEXT("two line comments join"), Doc, TEXT("TwoLineComments"), TEXT("ToolTip"), TEXT("First of two line comments,\nand the second.") },
		{ TEXT("a trailing comment documents nothing below it"), Doc, TEXT("bNoComment"), TEXT("Comment"), nullptr },
		{ TEXT("a blank line detaches a comment"), Doc, TEXT("DetachedByBlankLine"), TEXT("ToolTip"), nullptr },
		{ TEXT("a //~ marker is not documentation"), Doc, TEXT("AfterSectionMarker"), TEXT("Comment"), nullptr },
		{ TEXT("explicit tool tip wins"), Doc, TEXT("ExplicitToolTip"), TEXT("ToolTip"), TEXT("...but the explicit tool tip wins.") },
		{ TEXT("comment kept beside an explicit tool tip"), Doc, TEXT("ExplicitToolTip"), TEXT("Comment"), TEXT("/** The comment says one thing... */") },
	};
	ExpectMetaCases(Cases);
}

// Checks the pairs that come from specifiers, file location and constructor form, then the
// complete key sets of one property and one class.
TEST(HeaderToolMetadata, SpecifiersPathsAndConstructorPairs)
{
	UClass* Doc = UDocBlockComment::StaticClass();
	UClass* Line = ULineCommentClass::StaticClass();
	UClass* Public = UPublicFixture::StaticClass();
	// Values arrive as text whether or not the header quotes them, so ClampMax = 1000 is found as
	// "1000", and "TRUE" keeps its capitals. A key written without a value reads "true". For the
	// header in Public, IncludePath drops the folder and gives "PublicFixture.h", while
	// ModuleRelativePath keeps it and gives "Public/PublicFixture.h".
	const FMetaCase Cases[] = {
		{ TEXT("quoted meta value"), Doc, TEXT("OneLineDoc"), TEXT("ClampMin"), TEXT("1") },
		{ TEXT("unquoted meta value"), Doc, TEXT("OneLineDoc"), TEXT("ClampMax"), TEXT("1000") },
		{ TEXT("unquoted category"), Doc, TEXT("OneLineDoc"), TEXT("Category"), TEXT("Comment") },
		{ TEXT("nested category"), Doc, TEXT("MultiLineDoc"), TEXT("Category"), TEXT("Outer|Inner") },
		{ TEXT("meta value verbatim"), Doc, TEXT("LineComment"), TEXT("MultiLine"), TEXT("TRUE") },
		{ TEXT("display name"), Doc, TEXT("bNoComment"), TEXT("DisplayName"), TEXT("Show Bubble When Zoomed") },
		{ TEXT("expression in quotes"), Doc, TEXT("bNoComment"), TEXT("EditCondition"), TEXT("bOther && OneLineDoc > 1") },
		{ TEXT("key without value"), Doc, TEXT("bNoComment"), TEXT("InlineEditConditionToggle"), TEXT("true") },
		{ TEXT("property module path"), Doc, TEXT("OneLineDoc"), TEXT("ModuleRelativePath"), TEXT("CommentFixtures.h") },
		{ TEXT("include path outside Public"), Doc, nullptr, TEXT("IncludePath"), TEXT("CommentFixtures.h") },
		{ TEXT("include path below Public"), Public, nullptr, TEXT("IncludePath"), TEXT("PublicFixture.h") },
		{ TEXT("module path keeps Public"), Public, nullptr, TEXT("ModuleRelativePath"), TEXT("Public/PublicFixture.h") },
		{ TEXT("class meta"), Public, nullptr, TEXT("DisplayName"), TEXT("Public Fixture") },
		{ TEXT("object-initializer constructor declared"), Doc, nullptr, TEXT("ObjectInitializerConstructorDeclared"), TEXT("") },
		{ TEXT("default constructor only"), Line, nullptr, TEXT("ObjectInitializerConstructorDeclared"), nullptr },
		{ TEXT("legacy body declares the constructor itself"), Public, nullptr, TEXT("ObjectInitializerConstructorDeclared"), nullptr },
		{ TEXT("no comment, no comment pairs"), Public, nullptr, TEXT("ToolTip"), nullptr },
	};
	ExpectMetaCases(Cases);

	// Exactly these pairs, nothing the tool invents on the side.
	TArray<FString> ExpectedPropertyKeys = { TEXT("Category"), TEXT("Comment"), TEXT("ModuleRelativePath"), TEXT("MultiLine"), TEXT("ToolTip") };
	// The table above can only confirm keys it names; comparing the whole sorted list also catches
	// an extra one. Category and MultiLine come from the header's specifiers, the other three from
	// its comment and its path.
	EXPECT_EQ(Keys(Doc->FindPropertyByName(TEXT("LineComment"))->GetMetaDataMap()), ExpectedPropertyKeys);
	TArray<FString> ExpectedClassKeys = { TEXT("Comment"), TEXT("IncludePath"), TEXT("ModuleRelativePath"), TEXT("ObjectInitializerConstructorDeclared"), TEXT("ToolTip") };
	EXPECT_EQ(Keys(Doc->GetMetaDataMap()), ExpectedClassKeys);
}

// Covers what reaches the UClass outside the metadata map: class flags, config name, package path
// and the default objects.
TEST(HeaderToolMetadata, ClassSpecifiersAndConstructorsReachTheRuntime)
{
	UClass* Plain = UPlainBlockComment::StaticClass();
	// All four flags must be set together. The class specifiers spell out the first three;
	// CLASS_Native is not written in the header.
	EXPECT_TRUE(Plain->HasAllClassFlags(CLASS_MinimalAPI | CLASS_Abstract | CLASS_Config | CLASS_Native));
	EXPECT_EQ(Plain->ClassConfigName, FName(TEXT("Editor")));
	// A class with a bare UCLASS() must carry none of these, which shows that the flags follow the
	// specifiers of each class.
	EXPECT_FALSE(UDocBlockComment::StaticClass()->HasAnyClassFlags(CLASS_MinimalAPI | CLASS_Abstract | CLASS_Config));
	EXPECT_EQ(UDocBlockComment::StaticClassFlags & CLASS_MinimalAPI, CLASS_None);
	EXPECT_EQ(UPlainBlockComment::StaticPackage(), FString(TEXT("/Script/HeaderToolTests")));

	// Each default object is made by the constructor the class declared (or the tool's, when none).
	EXPECT_EQ(GetDefault<UPublicFixture>()->Value, 3);
	// This 18 comes from the member initializer in the header, whereas the 3 above is assigned in
	// the constructor body.
	EXPECT_EQ(GetDefault<UDocBlockComment>()->OneLineDoc, 18);
	EXPECT_NE(GetDefault<ULineCommentClass>(), nullptr);
	// Neither the header nor the constructor sets this bit, so the check relies on object memory
	// being zeroed before construction.
	EXPECT_TRUE(GetDefault<UDocBlockComment>()->bNoComment == 0);
}
