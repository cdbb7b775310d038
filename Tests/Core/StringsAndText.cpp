// Copyright 2026 Scrivlet. All Rights Reserved.

#include "CoreMinimal.h"
#include "Containers/StringConv.h"

#include <gtest/gtest.h>

#define LOCTEXT_NAMESPACE "CoreTests"

TEST(StringsAndText, StringEqualityIgnoresCaseUnlessAsked)
{
	const FString Lower(TEXT("loop"));
	const FString Upper(TEXT("Loop"));
	EXPECT_TRUE(Lower == Upper);
	EXPECT_FALSE(Lower.Equals(Upper, ESearchCase::CaseSensitive));
	EXPECT_EQ(FGenericPlatformStricmp::Stricmp(TEXT(""), TEXT("")), 0);
	EXPECT_EQ(GetTypeHash(Lower), GetTypeHash(Upper));
}

TEST(StringsAndText, NameToDisplayStringSpellsNamesOutAsEditorsLabelThem)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bIsBool;
		const TCHAR* Expected;
	};
	const FCase Cases[] = {
		{ TEXT("PrintString"), false, TEXT("Print String") },
		{ TEXT("DrawScale3D"), false, TEXT("Draw Scale 3D") },
		{ TEXT("SetInputMode_GameOnly"), false, TEXT("Set Input Mode Game Only") },
		{ TEXT("HTTPResponse"), false, TEXT("HTTP Response") },
		{ TEXT("SignEip155Transaction"), false, TEXT("Sign Eip 155 Transaction") },
		{ TEXT("bCreateSomeStuff"), true, TEXT("Create Some Stuff") },
		{ TEXT("bCreateSomeStuff"), false, TEXT("B Create Some Stuff") },
		{ TEXT("bool"), true, TEXT("Bool") },
		{ TEXT("my_value__x"), false, TEXT("My Value X") },
		{ TEXT(""), false, TEXT("") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(FStringToUtf8(Case.Name));
		EXPECT_EQ(FStringToUtf8(FName::NameToDisplayString(Case.Name, Case.bIsBool)), FStringToUtf8(Case.Expected));
	}
}

TEST(StringsAndText, PrintfTakesEngineStringArguments)
{
	const FString Name(TEXT("Graph"));
	EXPECT_EQ(FString::Printf(TEXT("GraphNode_%s_%s"), *Name, TEXT("00")), FString(TEXT("GraphNode_Graph_00")));
	EXPECT_EQ(FString::Printf(TEXT("%d|%.2f|%c"), -3, 1.5, TEXT('x')), FString(TEXT("-3|1.50|x")));
	const FString Long = FString::ChrN(5000, 'a');
	EXPECT_EQ(FString::Printf(TEXT("%s!"), *Long).Len(), 5001);
}

TEST(StringsAndText, Utf8RoundTrip)
{
	const FString Text = Utf8ToFString("Kommentar \xe8\xaf\xb4\xe6\x98\x8e \xf0\x9f\x93\x9d");
	EXPECT_EQ(FStringToUtf8(Text), std::string("Kommentar \xe8\xaf\xb4\xe6\x98\x8e \xf0\x9f\x93\x9d"));
}

TEST(StringsAndText, LocalisedTextKeepsItsIdentity)
{
	const FText Title = LOCTEXT("NoteComment_ListTitle", "Note Comment");
	EXPECT_EQ(FTextInspector::GetNamespace(Title), FString(TEXT("CoreTests")));
	EXPECT_EQ(FTextInspector::GetKey(Title), FString(TEXT("NoteComment_ListTitle")));
	EXPECT_EQ(Title.ToString(), FString(TEXT("Note Comment")));
	EXPECT_TRUE(Title.IdenticalTo(LOCTEXT("NoteComment_ListTitle", "Note Comment")));
	EXPECT_FALSE(Title.IsCultureInvariant());
	EXPECT_TRUE(INVTEXT("x").IsCultureInvariant());
	EXPECT_TRUE(FText().IsEmpty());
}

TEST(StringsAndText, TextsOfAnEditedStringKeepWhatTheySaidAndReadAsFromString)
{
	FTextEditString Edited;
	Edited.Set(TEXT("note"));
	const FText Given = Edited.ToText();
	const FText FromString = FText::FromString(TEXT("note"));
	EXPECT_TRUE(Given.EqualTo(FromString));
	EXPECT_EQ(FTextInspector::GetSourceString(Given), FTextInspector::GetSourceString(FromString));
	EXPECT_EQ(FTextInspector::GetFlags(Given), FTextInspector::GetFlags(FromString));
	EXPECT_FALSE(FTextInspector::IsLocalized(Given));

	// Changes after a text was given leave that text as it was, through GetStringToEdit and through Set.
	Edited.GetStringToEdit().Append(TEXT("s"));
	const FText Longer = Edited.ToText();
	Edited.Set(TEXT("other"));
	EXPECT_EQ(FString(TEXT("note")), Given.ToString());
	EXPECT_EQ(FString(TEXT("notes")), Longer.ToString());
	EXPECT_EQ(FString(TEXT("other")), Edited.Get());

	// With no text of it held, a change edits the string where it is, however long it is.
	FTextEditString Alone;
	Alone.Set(FString::ChrN(4096, TEXT('a')));
	Alone.ToText();
	const TCHAR* Before = *Alone.Get();
	Alone.GetStringToEdit().RemoveAt(0, 1);
	EXPECT_EQ(Before, *Alone.Get());
}

TEST(StringsAndText, FormatInsertsOrderedArguments)
{
	const FText Formatted = FText::Format(LOCTEXT("Fmt", "Comment:\n{0}\n\nNote:\n{1}"), FText::FromString(TEXT("Loop")), FText::FromString(TEXT("check bounds")));
	EXPECT_EQ(Formatted.ToString(), FString(TEXT("Comment:\nLoop\n\nNote:\ncheck bounds")));
	EXPECT_EQ(FText::Format(LOCTEXT("Missing", "{0}-{1}"), FText::FromString(TEXT("a"))).ToString(), FString(TEXT("a-{1}")));
	EXPECT_TRUE(FText::FromString(TEXT("abc")).EqualTo(FText::FromString(TEXT("abc"))));
	EXPECT_FALSE(FText::FromString(TEXT("abc")).EqualTo(FText::FromString(TEXT("Abc"))));
}

TEST(StringsAndText, NamesCompareWithoutCase)
{
	EXPECT_EQ(FName(TEXT("Scrivlet")), FName(TEXT("SCRIVLET")));
	EXPECT_TRUE(FName().IsNone());
	EXPECT_EQ(FName(TEXT("None")), NAME_None);
	TMap<FName, int32> Map;
	Map.Add(FName(TEXT("b")), 2);
	Map.Add(FName(TEXT("a")), 1);
	TArray<FName> Keys;
	Map.GetKeys(Keys);
	EXPECT_EQ(Keys[0], FName(TEXT("b")));
}

TEST(StringsAndText, GuidDigitsAndSeed)
{
	FGuid::ResetNewGuidSeed(1);
	const FGuid First = FGuid::NewGuid();
	FGuid::ResetNewGuidSeed(1);
	EXPECT_EQ(FGuid::NewGuid(), First);
	FString Digits;
	FGuid().AppendString(Digits, EGuidFormats::Digits);
	EXPECT_EQ(Digits, FString(TEXT("00000000000000000000000000000000")));
	FGuid Parsed;
	ASSERT_TRUE(FGuid::Parse(First.ToString(), Parsed));
	EXPECT_EQ(Parsed, First);
}

TEST(StringsAndText, ArrayIndexOutOfRangeTrips)
{
	TArray<int32> Values { 1, 2 };
	EXPECT_DEATH(Values[2], "out of bounds");
}

#undef LOCTEXT_NAMESPACE
