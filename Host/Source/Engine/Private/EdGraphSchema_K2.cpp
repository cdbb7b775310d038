// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EdGraphSchema_K2.h"

#include "EdGraph/EdGraphNode.h"
#include "UObject/UObjectGlobals.h"

// Defines the category and pin names of a graph schema, and overrides two of the base schema's
// answers: which entries a graph's action menu gets, and what colour a pin type is drawn in. Both
// overrides are const and keep no state on the schema; the colour tables are function-level
// statics. The colour lookup spells out its own category names instead of reading these constants,
// so a changed category string must be changed in both places.
const FName UEdGraphSchema_K2::PC_Exec(TEXT("exec"));
const FName UEdGraphSchema_K2::PC_Boolean(TEXT("bool"));
const FName UEdGraphSchema_K2::PC_Int(TEXT("int"));
const FName UEdGraphSchema_K2::PC_Real(TEXT("real"));
const FName UEdGraphSchema_K2::PC_String(TEXT("string"));
const FName UEdGraphSchema_K2::PC_Object(TEXT("object"));
const FName UEdGraphSchema_K2::PC_Struct(TEXT("struct"));
const FName UEdGraphSchema_K2::PN_Execute(TEXT("execute"));
const FName UEdGraphSchema_K2::PN_Then(TEXT("then"));

UEdGraphSchema_K2::UEdGraphSchema_K2(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// Does not call the base version, so the scan over all node classes never runs and the comment
// class is the only source of entries here.
void UEdGraphSchema_K2::GetGraphContextActions(FGraphContextMenuBuilder& ContextMenuBuilder) const
{
	// The stock comment's class lives in UnrealEd, above this module, so it is found by its path.
	static const TCHAR* const StockCommentClassPath = TEXT("/Script/UnrealEd.EdGraphNode_Comment");
	// FindObject only finds a class already in memory and loads nothing; when it returns null, the
	// menu simply gains no entries.
	if (UClass* CommentClass = FindObject<UClass>(nullptr, StockCommentClassPath))
	{
		GetDefault<UEdGraphNode>(CommentClass)->GetMenuEntries(ContextMenuBuilder);
	}
}

// Resolves from specific to general: struct path first, then category, then the fallback colour.
FLinearColor UEdGraphSchema_K2::GetPinTypeColor(const FEdGraphPinType& PinType) const
{
	// Made once: the paint pass asks for every pin and wire each frame.
	// The default pin-type colours of the engine's graph editor preferences, by category; anything
	// else (a game's own categories) takes the default pin colour.
	struct FCategoryColor
	{
		FName Category;
		FLinearColor Color;
	};
	static const FCategoryColor Colors[] = {
		{ FName(TEXT("exec")), FLinearColor(1.0f, 1.0f, 1.0f, 1.0f) },
		{ FName(TEXT("bool")), FLinearColor(0.3f, 0.0f, 0.0f, 1.0f) },
		{ FName(TEXT("byte")), FLinearColor(0.0f, 0.16f, 0.13127f, 1.0f) },
		{ FName(TEXT("class")), FLinearColor(0.1f, 0.0f, 0.5f, 1.0f) },
		{ FName(TEXT("int")), FLinearColor(0.013575f, 0.77f, 0.429609f, 1.0f) },
		{ FName(TEXT("int64")), FLinearColor(0.413575f, 0.77f, 0.429609f, 1.0f) },
		{ FName(TEXT("float")), FLinearColor(0.357667f, 1.0f, 0.06f, 1.0f) },
		{ FName(TEXT("double")), FLinearColor(0.039216f, 0.666667f, 0.0f, 1.0f) },
		{ FName(TEXT("real")), FLinearColor(0.039216f, 0.666667f, 0.0f, 1.0f) },
		{ FName(TEXT("name")), FLinearColor(0.607717f, 0.224984f, 1.0f, 1.0f) },
		{ FName(TEXT("softobject")), FLinearColor(0.3f, 1.0f, 1.0f, 1.0f) },
		{ FName(TEXT("softclass")), FLinearColor(1.0f, 0.3f, 1.0f, 1.0f) },
		{ FName(TEXT("delegate")), FLinearColor(1.0f, 0.04f, 0.04f, 1.0f) },
		{ FName(TEXT("mcdelegate")), FLinearColor(1.0f, 0.04f, 0.04f, 1.0f) },
		{ FName(TEXT("object")), FLinearColor(0.0f, 0.4f, 0.91f, 1.0f) },
		{ FName(TEXT("interface")), FLinearColor(0.8784f, 1.0f, 0.4f, 1.0f) },
		{ FName(TEXT("string")), FLinearColor(1.0f, 0.0f, 0.660537f, 1.0f) },
		{ FName(TEXT("text")), FLinearColor(0.8f, 0.2f, 0.4f, 1.0f) },
		{ FName(TEXT("struct")), FLinearColor(0.0f, 0.1f, 0.6f, 1.0f) },
		{ FName(TEXT("wildcard")), FLinearColor(0.22f, 0.1958f, 0.1958f, 1.0f) },
	};
	// Vectors, rotators and transforms are structs with colours of their own.
	struct FStructColor
	{
		// Points at a string literal, which lives as long as the program, so the table needs no
		// copy.
		const TCHAR* Struct;
		FLinearColor Color;
	};
	static const FStructColor StructColors[] = {
		{ TEXT("/Script/CoreUObject.Vector"), FLinearColor(1.0f, 0.591255f, 0.016512f, 1.0f) },
		{ TEXT("/Script/CoreUObject.Vector3f"), FLinearColor(1.0f, 0.591255f, 0.016512f, 1.0f) },
		{ TEXT("/Script/CoreUObject.Rotator"), FLinearColor(0.353393f, 0.454175f, 1.0f, 1.0f) },
		{ TEXT("/Script/CoreUObject.Transform"), FLinearColor(1.0f, 0.172585f, 0.0f, 1.0f) },
	};
	static const FName StructCategory(TEXT("struct"));
	// The path is only consulted for structs; a struct not listed above falls through to the
	// category loop and gets the plain struct colour (0.0, 0.1, 0.6).
	if (PinType.PinCategory == StructCategory)
	{
		for (const FStructColor& Entry : StructColors)
		{
			// The whole path must match, not just the struct's name: "/Script/CoreUObject.Rotator"
			// matches, "Rotator" alone does not.
			if (PinType.PinSubCategoryObjectPath.Equals(Entry.Struct, ESearchCase::IgnoreCase))
			{
				return Entry.Color;
			}
		}
	}
	// Each category appears once in the table, so the order of its rows does not affect the
	// result.
	for (const FCategoryColor& Entry : Colors)
	{
		if (PinType.PinCategory == Entry.Category)
		{
			return Entry.Color;
		}
	}
	return FLinearColor(0.75f, 0.6f, 0.4f, 1.0f);
}
