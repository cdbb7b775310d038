// Copyright 2026 Scrivlet. All Rights Reserved.

#include "TextAssetTestData.h"

#include "TextAsset/ExportTextReader.h"
#include "TextAsset/ExportTextValue.h"
#include "TextAsset/ExportTextWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	FExportTextDocument ParseOrFail(const FString& Text)
	{
		FExportTextDocument Document;
		FTextAssetError Error;
		EXPECT_TRUE(FExportTextReader::Parse(Text, Document, Error)) << FStringToUtf8(Error.ToString());
		return Document;
	}

	std::string Utf8(const FString& Text)
	{
		return FStringToUtf8(Text);
	}

	/** A read text's view (already UTF-8). */
	std::string Utf8(std::string_view Text)
	{
		return std::string(Text);
	}
} // namespace

TEST(ExportTextSyntax, HeaderKeysSplitOnlyOutsideQuotes)
{
	struct FCase
	{
		const char* Label;
		const TCHAR* Header;
		TArray<FString> Expected; // Key, Value, Key, Value...
	};
	const FCase Cases[] = {
		{ "classic", TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_IfThenElse Name=\"K2Node_IfThenElse_0\""), { TEXT("Class"), TEXT("/Script/BlueprintGraph.K2Node_IfThenElse"), TEXT("Name"), TEXT("K2Node_IfThenElse_0") } },
		{ "export path with a space inside double quotes",
		  TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"EdGraphNode_Comment_6\" ExportPath=\"/Script/UnrealEd.EdGraphNode_Comment'/Game/M.M:Simplify Mesh.EdGraphNode_Comment_6'\""),
		  { TEXT("Class"), TEXT("/Script/UnrealEd.EdGraphNode_Comment"), TEXT("Name"), TEXT("EdGraphNode_Comment_6"), TEXT("ExportPath"),
			TEXT("/Script/UnrealEd.EdGraphNode_Comment'/Game/M.M:Simplify Mesh.EdGraphNode_Comment_6'") } },
		{ "export path in the intermediate quoting with a space",
		  TEXT("Begin Object Class=/Script/UnrealEd.MaterialGraphNode Name=\"MaterialGraphNode_20\" ExportPath=/Script/UnrealEd.MaterialGraphNode'\"/Engine/Transient.M:Material Graph.MaterialGraphNode_20\"'"),
		  { TEXT("Class"), TEXT("/Script/UnrealEd.MaterialGraphNode"), TEXT("Name"), TEXT("MaterialGraphNode_20"), TEXT("ExportPath"),
			TEXT("/Script/UnrealEd.MaterialGraphNode'\"/Engine/Transient.M:Material Graph.MaterialGraphNode_20\"'") } },
		{ "short class, unquoted name, extra blanks", TEXT("Begin   Object   Class=SceneComponent   Name=DefaultSceneRoot  "), { TEXT("Class"), TEXT("SceneComponent"), TEXT("Name"), TEXT("DefaultSceneRoot") } },
		{ "escaped quote in a name", TEXT("Begin Object Class=/Script/X.Y Name=\"A \\\"B\\\"\""), { TEXT("Class"), TEXT("/Script/X.Y"), TEXT("Name"), TEXT("A \"B\"") } },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		const FExportTextDocument Document = ParseOrFail(FString(Case.Header) + TEXT("\nEnd Object\n"));
		ASSERT_EQ(Document.Objects.Num(), 1);
		const TArray<FExportTextHeaderKey>& Keys = Document.Objects[0]->HeaderKeys;
		ASSERT_EQ(Keys.Num() * 2, Case.Expected.Num());
		for (int32 Index = 0; Index < Keys.Num(); ++Index)
		{
			EXPECT_EQ(Utf8(Keys[Index].Key), Utf8(Case.Expected[Index * 2]));
			EXPECT_EQ(Utf8(Keys[Index].Value), Utf8(Case.Expected[Index * 2 + 1]));
		}
	}
}

TEST(ExportTextSyntax, BodyEntriesKeepKindNameIndexValueLineAndText)
{
	const FString Text = TEXT(
		"Begin Object Class=/Script/EventEditor.EventGraphNode_Input Name=\"Input_22\"\n"
		"   Begin Object Class=/Game/EI.EI_C Name=\"EI_C_3\"\n"
		"   End Object\n"
		"   Begin Object Name=\"EI_C_3\"\n"
		"      Field=\"tar=get)\"\n"
		"   End Object\n"
		"\n"
		"   List(8)=(TableName=\"a,b\",Label=\"x\")\n"
		"\t\"NodePosX\"=768  \n"
		"   \"InputPins\"(0)=None\n"
		"   CustomProperties Pin (PinId=3DD94DCD45F770B5D0053A920C72D77A,PinName=\"x\",)\n"
		"   CustomProperties Empty\n"
		"End Object\n");
	const FExportTextDocument Document = ParseOrFail(Text);
	ASSERT_EQ(Document.Objects.Num(), 1);
	const FExportTextObject& Node = *Document.Objects[0];
	ASSERT_EQ(Node.Entries.Num(), 7);

	const FExportTextEntry& Declaration = Node.Entries[0];
	EXPECT_EQ(Declaration.Kind, EExportTextEntryKind::Object);
	EXPECT_EQ(Declaration.LineNumber, 2);
	EXPECT_EQ(Utf8(Declaration.Object->GetClassPath()), "/Game/EI.EI_C");
	EXPECT_FALSE(Declaration.Object->IsDefinition());

	const FExportTextObject& Definition = *Node.Entries[1].Object;
	EXPECT_TRUE(Definition.IsDefinition());
	EXPECT_EQ(Definition.BeginLineNumber, 4);
	EXPECT_EQ(Definition.EndLineNumber, 6);
	ASSERT_EQ(Definition.Entries.Num(), 1);
	EXPECT_EQ(Utf8(Definition.Entries[0].GetName()), "Field");
	EXPECT_EQ(Utf8(Definition.Entries[0].GetValue()), "\"tar=get)\"");

	const FExportTextEntry& Sparse = Node.Entries[2];
	EXPECT_EQ(Sparse.LineNumber, 8);
	EXPECT_EQ(Utf8(Sparse.GetName()), "List");
	EXPECT_EQ(Sparse.ArrayIndex, 8);
	EXPECT_EQ(Utf8(Sparse.GetValue()), "(TableName=\"a,b\",Label=\"x\")");

	const FExportTextEntry& Quoted = Node.Entries[3];
	EXPECT_TRUE(Quoted.bQuotedName);
	EXPECT_EQ(Utf8(Quoted.GetName()), "NodePosX");
	EXPECT_EQ(Quoted.ArrayIndex, INDEX_NONE);
	EXPECT_EQ(Utf8(Quoted.GetValue()), "768");
	// The kept text loses only the indentation.
	EXPECT_EQ(Utf8(Quoted.GetText()), "\"NodePosX\"=768  ");

	EXPECT_EQ(Node.Entries[4].ArrayIndex, 0);
	EXPECT_EQ(Utf8(Node.Entries[4].GetName()), "InputPins");

	const FExportTextEntry& Pin = Node.Entries[5];
	EXPECT_EQ(Pin.Kind, EExportTextEntryKind::CustomProperties);
	EXPECT_EQ(Utf8(Pin.GetName()), "Pin");
	EXPECT_EQ(Utf8(Pin.GetValue()), "(PinId=3DD94DCD45F770B5D0053A920C72D77A,PinName=\"x\",)");
	EXPECT_EQ(Utf8(Node.Entries[6].GetName()), "Empty");
	EXPECT_TRUE(Node.Entries[6].GetValue().empty());
}

TEST(ExportTextSyntax, LineEndsAndByteOrderMarksDoNotChangeTheTree)
{
	const std::string Lf = "Begin Object Class=/Script/X.Y Name=\"A\"\n   P=1\n\n   Q=\"\xE4\xB8\xAD\"\nEnd Object\n";
	struct FCase
	{
		const char* Label;
		std::string Bytes;
	};
	auto Replace = [](std::string Text, const std::string& With)
	{
		std::string Result;
		for (const char Char : Text)
		{
			if (Char == '\n')
			{
				Result += With;
			}
			else
			{
				Result += Char;
			}
		}
		return Result;
	};
	std::string Mixed = "Begin Object Class=/Script/X.Y Name=\"A\"\r\n   P=1\r\rQ=\"\xE4\xB8\xAD\"\nEnd Object";
	std::string Utf16;
	{
		const FString Wide = FExportTextReader::DecodeBytes(reinterpret_cast<const uint8*>(Lf.data()), Lf.size());
		Utf16 = "\xFF\xFE";
		for (int32 Index = 0; Index < Wide.Len(); ++Index)
		{
			const uint32 Char = Wide[Index];
			Utf16 += static_cast<char>(Char & 0xFF);
			Utf16 += static_cast<char>((Char >> 8) & 0xFF);
		}
	}
	const FCase Cases[] = {
		{ "LF", Lf },
		{ "CRLF", Replace(Lf, "\r\n") },
		{ "lone CR", Replace(Lf, "\r") },
		{ "mixed, no final line end", Mixed },
		{ "UTF-8 BOM", "\xEF\xBB\xBF" + Lf },
		{ "UTF-16 LE BOM", Utf16 },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		const FString Text = FExportTextReader::DecodeBytes(reinterpret_cast<const uint8*>(Case.Bytes.data()), Case.Bytes.size());
		const FExportTextDocument Document = ParseOrFail(Text);
		ASSERT_EQ(Document.Objects.Num(), 1);
		const FExportTextObject& Object = *Document.Objects[0];
		ASSERT_EQ(Object.Entries.Num(), 2);
		EXPECT_EQ(Utf8(Object.Entries[0].GetText()), "P=1");
		EXPECT_EQ(Object.Entries[0].LineNumber, 2);
		EXPECT_EQ(Utf8(Object.Entries[1].GetValue()), "\"\xE4\xB8\xAD\"");
		EXPECT_EQ(Object.Entries[1].LineNumber, 4);
		EXPECT_EQ(Object.EndLineNumber, 5);

		// Straight from the bytes, borrowed or handed over, the document is the same.
		FExportTextDocument FromBytes;
		FExportTextDocument FromOwnedBytes;
		FTextAssetError Error;
		ASSERT_TRUE(FExportTextReader::ParseBytes(reinterpret_cast<const uint8*>(Case.Bytes.data()), static_cast<int64>(Case.Bytes.size()), FromBytes, Error));
		ASSERT_TRUE(FExportTextReader::ParseBytes(std::string(Case.Bytes), FromOwnedBytes, Error));
		for (const FExportTextDocument* Other : { &FromBytes, &FromOwnedBytes })
		{
			ASSERT_EQ(Other->Objects.Num(), 1);
			const FExportTextObject& OtherObject = *Other->Objects[0];
			ASSERT_EQ(OtherObject.Entries.Num(), 2);
			EXPECT_EQ(OtherObject.GetBeginText(), Object.GetBeginText());
			EXPECT_EQ(OtherObject.EndLineNumber, Object.EndLineNumber);
			for (int32 Index = 0; Index < 2; ++Index)
			{
				EXPECT_EQ(OtherObject.Entries[Index].GetText(), Object.Entries[Index].GetText());
				EXPECT_EQ(OtherObject.Entries[Index].LineNumber, Object.Entries[Index].LineNumber);
			}
		}
	}
}

TEST(ExportTextSyntax, RefusesBadStructureNamingTheLine)
{
	struct FCase
	{
		const char* Label;
		const TCHAR* Text;
		int32 Line;
		const char* MessagePart;
	};
	const FCase Cases[] = {
		{ "missing End Object", TEXT("Begin Object Class=/Script/X.Y Name=\"A\"\n   P=1\n"), 1, "no matching 'End Object'" },
		{ "missing inner End Object", TEXT("Begin Object Class=/Script/X.Y Name=\"A\"\n   Begin Object Class=/Script/X.Z Name=\"B\"\nEnd Object\n"), 1, "\"A\" has no matching" },
		{ "stray End Object", TEXT("Begin Object Class=/Script/X.Y Name=\"A\"\nEnd Object\nEnd Object\n"), 3, "without a matching 'Begin Object'" },
		{ "text before the first block", TEXT("```\nBegin Object Class=/Script/X.Y Name=\"A\"\nEnd Object\n"), 1, "expected 'Begin Object'" },
		{ "garbled header key", TEXT("Begin Object Class=/Script/X.Y Name=\"A\" Garbage\nEnd Object\n"), 1, "not of the form Key=Value" },
		{ "unterminated header quote", TEXT("\nBegin Object Class=/Script/X.Y Name=\"A\nEnd Object\n"), 2, "unterminated quote" },
		{ "header without Name", TEXT("Begin Object Class=/Script/X.Y\nEnd Object\n"), 1, "no Name" },
		{ "partly quoted Name", TEXT("Begin Object Class=/Script/X.Y Name=\"a b\"c\nEnd Object\n"), 1, "only partly quoted" },
		{ "top-level definition without Class", TEXT("Begin Object Name=\"A\"\nEnd Object\n"), 1, "has no Class" },
		{ "body line without =", TEXT("Begin Object Class=/Script/X.Y Name=\"A\"\n   P=1\n   NodePosX 12\nEnd Object\n"), 3, "expected Name=Value" },
		{ "bad array index", TEXT("Begin Object Class=/Script/X.Y Name=\"A\"\n   P(x)=1\nEnd Object\n"), 2, "expected Name=Value" },
		{ "other Begin kind", TEXT("Begin Object Class=/Script/X.Y Name=\"A\"\n   Begin Map\nEnd Object\n"), 2, "only 'Begin Object'" },
		{ "CustomProperties without kind", TEXT("Begin Object Class=/Script/X.Y Name=\"A\"\n   CustomProperties\nEnd Object\n"), 2, "without a kind" },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FExportTextDocument Document;
		FTextAssetError Error;
		EXPECT_FALSE(FExportTextReader::Parse(Case.Text, Document, Error));
		EXPECT_EQ(Error.LineNumber, Case.Line);
		EXPECT_NE(Utf8(Error.Message).find(Case.MessagePart), std::string::npos) << Utf8(Error.ToString());
		EXPECT_TRUE(Document.Objects.IsEmpty());
	}
}

TEST(ExportTextSyntax, SamplesWrittenAsReadAreByteIdentical)
{
	for (const FString& Name : TextAssetTestData::SampleNames())
	{
		SCOPED_TRACE(Utf8(Name));
		const FString Text = TextAssetTestData::LoadSample(Name);
		ASSERT_FALSE(Text.IsEmpty());
		const FExportTextDocument Document = ParseOrFail(Text);
		ASSERT_GT(Document.Objects.Num(), 0);
		FExportTextWriter Writer;
		for (const TSharedPtr<FExportTextObject>& Object : Document.Objects)
		{
			Writer.WriteObjectAsRead(*Object);
		}
		EXPECT_EQ(Writer.GetDepth(), 0);
		EXPECT_TRUE(Writer.GetText().Equals(Text, ESearchCase::CaseSensitive));
	}
}

TEST(ExportTextSyntax, WriterIndentsThreeSpacesPerLevel)
{
	FExportTextWriter Writer;
	Writer.BeginObject(TEXT("/Script/Engine.EdGraph"), TEXT("EventGraph"));
	Writer.BeginObject(TEXT("/Script/UnrealEd.EdGraphNode_Comment"), TEXT("C_0"));
	Writer.WriteProperty(TEXT("NodePosX"), TEXT("-16"));
	Writer.WriteProperty(TEXT("EnumEntries"), TEXT("\"A\""), 2);
	Writer.WriteCustomProperties(TEXT("Pin"), TEXT("(PinName=\"x\",)"));
	Writer.EndObject();
	Writer.EndObject();
	EXPECT_EQ(Utf8(Writer.GetText()),
			  "Begin Object Class=/Script/Engine.EdGraph Name=\"EventGraph\"\n"
			  "   Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"C_0\"\n"
			  "      NodePosX=-16\n"
			  "      EnumEntries(2)=\"A\"\n"
			  "      CustomProperties Pin (PinName=\"x\",)\n"
			  "   End Object\n"
			  "End Object\n");
}

TEST(ExportTextValues, QuotedStringsRoundTripEveryEscape)
{
	const FString Original = TEXT("Couldn't \"say\" C:\\x\n\r\tend");
	const FString Quoted = FExportTextValue::QuoteString(Original);
	EXPECT_EQ(Utf8(Quoted), "\"Couldn\\'t \\\"say\\\" C:\\\\x\\n\\r\\tend\"");
	const TCHAR* Cursor = *Quoted;
	FString Read;
	ASSERT_TRUE(FExportTextValue::ReadQuotedString(Cursor, Read));
	EXPECT_TRUE(Read.Equals(Original, ESearchCase::CaseSensitive));
	EXPECT_EQ(*Cursor, 0);

	// An unknown escape stands for its character; an unterminated string is refused.
	Cursor = TEXT("\"a\\qb\"");
	ASSERT_TRUE(FExportTextValue::ReadQuotedString(Cursor, Read));
	EXPECT_EQ(Utf8(Read), "aqb");
	Cursor = TEXT("\"abc");
	EXPECT_FALSE(FExportTextValue::ReadQuotedString(Cursor, Read));
}

TEST(ExportTextValues, StructsAndListsSplitAtTopLevelOnly)
{
	TArray<TPair<FString, FString>> Fields;
	ASSERT_TRUE(FExportTextValue::SplitStruct(
		TEXT("(PinId=1A,PinName=\"a,b)\",\"Direction\"=\"EGPD_Output\",PinType.PinSubCategoryMemberReference=(MemberParent=Class'\"/Script/X.Y\"',MemberName=\"F\"),LinkedTo=(K2Node_Knot_0 64E5,N 12,),)"),
		Fields));
	ASSERT_EQ(Fields.Num(), 5);
	EXPECT_EQ(Utf8(Fields[1].Value), "\"a,b)\"");
	EXPECT_EQ(Utf8(Fields[2].Key), "Direction");
	EXPECT_EQ(Utf8(Fields[3].Value), "(MemberParent=Class'\"/Script/X.Y\"',MemberName=\"F\")");

	TArray<FString> Links;
	ASSERT_TRUE(FExportTextValue::SplitList(*FExportTextValue::FindField(Fields, TEXT("LinkedTo")), Links));
	ASSERT_EQ(Links.Num(), 2);
	EXPECT_EQ(Utf8(Links[0]), "K2Node_Knot_0 64E5");

	EXPECT_TRUE(FExportTextValue::SplitStruct(TEXT("()"), Fields));
	EXPECT_TRUE(Fields.IsEmpty());
	EXPECT_FALSE(FExportTextValue::SplitStruct(TEXT("(A=1"), Fields));
	EXPECT_FALSE(FExportTextValue::SplitStruct(TEXT("(A=\"1)"), Fields));
	EXPECT_FALSE(FExportTextValue::SplitStruct(TEXT("A=1"), Fields));
}

TEST(ExportTextValues, TextLiteralsParseAsAnExpressionGrammar)
{
	struct FCase
	{
		const char* Label;
		const TCHAR* Literal;
		const char* Display;
		const char* Namespace;
		const char* Key;
		bool bCultureInvariant;
	};
	const FCase Cases[] = {
		{ "NSLOCTEXT", TEXT("NSLOCTEXT(\"K2Node\", \"Target\", \"Target, \\\"it\\\"\")"), "Target, \"it\"", "K2Node", "Target", false },
		{ "LOCTEXT has an empty namespace", TEXT("LOCTEXT(\"Key\", \"Src\")"), "Src", "", "Key", false },
		{ "INVTEXT", TEXT("INVTEXT(\"Action Value\")"), "Action Value", "", "", true },
		{ "bare quoted string", TEXT("\"Trace\""), "Trace", "", "", true },
		{ "LOCGEN_FORMAT_NAMED",
		  TEXT("LOCGEN_FORMAT_NAMED(NSLOCTEXT(\"KismetSchema\", \"SplitPinFriendlyNameFormat\", \"{PinDisplayName} {ProtoPinDisplayName}\"), \"PinDisplayName\", NSLOCTEXT(\"\", \"9E07\", \"Signing Result\"), \"ProtoPinDisplayName\", NSLOCTEXT(\"\", \"C77F\", \"Signature\"))"),
		  "Signing Result Signature", nullptr, nullptr, false },
		{ "LOCGEN_FORMAT_ORDERED with a number", TEXT("LOCGEN_FORMAT_ORDERED(NSLOCTEXT(\"\", \"K\", \"{0} x {1}\"), 3, INVTEXT(\"b\"))"), "3 x b", nullptr, nullptr, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FText Text;
		ASSERT_TRUE(FExportTextValue::ParseTextLiteral(Case.Literal, Text));
		EXPECT_EQ(Utf8(Text.ToString()), Case.Display);
		if (Case.Namespace)
		{
			EXPECT_EQ(Utf8(FTextInspector::GetNamespace(Text)), Case.Namespace);
			EXPECT_EQ(Utf8(FTextInspector::GetKey(Text)), Case.Key);
			EXPECT_EQ(FTextInspector::IsCultureInvariant(Text), Case.bCultureInvariant);
		}
	}
	FText Ignored;
	EXPECT_FALSE(FExportTextValue::ParseTextLiteral(TEXT("NSLOCTEXT(\"a\", \"b\""), Ignored));
	EXPECT_FALSE(FExportTextValue::ParseTextLiteral(TEXT("\"a\" trailing"), Ignored));
	EXPECT_FALSE(FExportTextValue::ParseTextLiteral(TEXT("UNKNOWN(\"a\")"), Ignored));
}

TEST(ExportTextSyntax, WhatIsNotUtf8DecodesToReplacementCharacters)
{
	struct FCase
	{
		const char* Label;
		std::string Bytes;
		std::vector<uint32> CodePoints;
	};
	const FCase Cases[] = {
		{ "four-byte character", "a\xF0\x9F\x98\x80", { 'a', 0x1F600 } },
		{ "largest code point", "\xF4\x8F\xBF\xBF", { 0x10FFFF } },
		{ "overlong NUL", "a\xC0\x80" "b", { 'a', 0xFFFD, 0xFFFD, 'b' } },
		{ "overlong three-byte slash", "\xE0\x80\xAF", { 0xFFFD, 0xFFFD, 0xFFFD } },
		{ "encoded surrogate", "a\xED\xA0\x80" "b", { 'a', 0xFFFD, 0xFFFD, 0xFFFD, 'b' } },
		{ "above U+10FFFF", "\xF4\x90\x80\x80", { 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD } },
		{ "truncated sequence", "a\xE4\xB8", { 'a', 0xFFFD, 0xFFFD } },
		{ "UTF-16 lone surrogate", std::string("\xFF\xFE\x00\xD8\x41\x00", 6), { 0xFFFD, 'A' } },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		const FString Text = FExportTextReader::DecodeBytes(reinterpret_cast<const uint8*>(Case.Bytes.data()), static_cast<int64>(Case.Bytes.size()));
		std::vector<uint32> Decoded;
		for (const TCHAR Char : Text.GetCharArray())
		{
			if (Char != 0)
			{
				Decoded.push_back(static_cast<uint32>(Char));
			}
		}
		EXPECT_EQ(Decoded, Case.CodePoints);
		// What was decoded encodes back to UTF-8 that decodes to the same characters.
		const std::string Encoded = FStringToUtf8(Text);
		EXPECT_TRUE(FExportTextReader::DecodeBytes(reinterpret_cast<const uint8*>(Encoded.data()), static_cast<int64>(Encoded.size())).Equals(Text, ESearchCase::CaseSensitive));

		// Parsed straight from the bytes (borrowed or handed over), a value reads as the decoded text.
		if (Case.Bytes.rfind("\xFF\xFE", 0) != 0)
		{
			const std::string Block = "Begin Object Class=/Script/X.Y Name=\"A\"\nP=" + Case.Bytes + "\nEnd Object\n";
			FExportTextDocument FromBytes;
			FExportTextDocument FromOwnedBytes;
			FTextAssetError Error;
			ASSERT_TRUE(FExportTextReader::ParseBytes(reinterpret_cast<const uint8*>(Block.data()), static_cast<int64>(Block.size()), FromBytes, Error));
			ASSERT_TRUE(FExportTextReader::ParseBytes(std::string(Block), FromOwnedBytes, Error));
			EXPECT_EQ(FromBytes.Objects[0]->Entries[0].GetValue(), Encoded);
			EXPECT_EQ(FromOwnedBytes.Objects[0]->Entries[0].GetValue(), Encoded);
			EXPECT_TRUE(FromBytes.Objects[0]->Entries[0].GetValueString().Equals(Text, ESearchCase::CaseSensitive));
		}
	}

	// Characters no UTF-8 can hold are written as U+FFFD, and a NUL inside a string does not end it.
	FString Odd;
	Odd.AppendChar(TCHAR(0xD800));
	Odd.AppendChar(TCHAR(0));
	Odd.AppendChar(TCHAR(0x110000));
	EXPECT_EQ(FStringToUtf8(Odd), std::string("\xEF\xBF\xBD\0\xEF\xBF\xBD", 7));
}
