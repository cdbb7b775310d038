// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EdGraphSchema_K2.h"

#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphPin.h"
#include "UObject/UObjectGlobals.h"

// Supplies the rules of a typed node graph: which pins may link, what a new link displaces, what
// colour a pin type is drawn in, and what the graph's context menu offers. A proposed link goes
// through the base schema first, then splits into an execution branch and a data branch, and comes
// back as a response saying make, refuse or break existing links. The methods are const and change
// neither pins nor links; carrying out the response is left to the caller. Pin types are compared
// by category name and, for structs, by object path.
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

void UEdGraphSchema_K2::GetGraphContextActions(FGraphContextMenuBuilder& ContextMenuBuilder) const
{
	// The stock comment's class lives in UnrealEd, above this module, so it is found by its path.
	static const TCHAR* const StockCommentClassPath = TEXT("/Script/UnrealEd.EdGraphNode_Comment");
	// FindObject only looks up a class already in memory and loads nothing. When it is absent the
	// menu simply gets no entries from here.
	if (UClass* CommentClass = FindObject<UClass>(nullptr, StockCommentClassPath))
	{
		// The class default object is asked, so no comment node has to be created just to list its
		// menu entries.
		GetDefault<UEdGraphNode>(CommentClass)->GetMenuEntries(ContextMenuBuilder);
	}
}

namespace UE::EdGraphSchemaK2::Private
{
	/** The real-number kinds link to each other, as the engine widens float to double and back. */
	FName TypeFamily(const FName Category)
	{
		static const FName Real(TEXT("real"));
		static const FName Float(TEXT("float"));
		static const FName Double(TEXT("double"));
		// Float, double and real all come out as real, so a float output fits a double input.
		// Every other category is returned unchanged, so int and real remain different families.
		return Category == Float || Category == Double ? Real : Category;
	}

	/** The type as the editor names it in its messages: the category, or the struct, class or enum it names. */
	FString DescribeType(const FEdGraphPinType& Type)
	{
		FString Name = Type.PinSubCategoryObjectPath;
		int32 Dot = INDEX_NONE;
		// "/Script/CoreUObject.Vector" has its last dot at index 19, so the text from index 20,
		// "Vector", is kept. A path without a dot is used whole.
		if (Name.FindLastChar(TEXT('.'), Dot))
		{
			Name = Name.Mid(Dot + 1);
		}
		// Types without an object path, such as bool, fall back to the category name.
		return Name.IsEmpty() ? Type.PinCategory.ToString() : Name;
	}
}

const FPinConnectionResponse UEdGraphSchema_K2::CanCreateConnection(const UEdGraphPin* A, const UEdGraphPin* B) const
{
	using namespace UE::EdGraphSchemaK2::Private;
	// The base check must come first: below, both pins are dereferenced without a null test and
	// only A's direction is read, so B is taken to be the opposite end.
	const FPinConnectionResponse Base = Super::CanCreateConnection(A, B);
	if (Base.Response == CONNECT_RESPONSE_DISALLOW)
	{
		return Base;
	}
	const bool bAIsOutput = A->Direction == EGPD_Output;
	const UEdGraphPin* Output = bAIsOutput ? A : B;
	const UEdGraphPin* Input = bAIsOutput ? B : A;
	const bool bOutputExec = Output->PinType.PinCategory == PC_Exec;
	const bool bInputExec = Input->PinType.PinCategory == PC_Exec;
	if (bOutputExec || bInputExec)
	{
		// An exec pin is refused against a wildcard too, because this test runs before the
		// wildcard rule.
		if (bOutputExec != bInputExec)
		{
			return FPinConnectionResponse(CONNECT_RESPONSE_DISALLOW, NSLOCTEXT("K2Schema", "ExecToData", "Exec pins link only to exec pins"));
		}
		// An execution output runs one thing next; an execution input may be reached from many.
		if (Output->LinkedTo.Num() > 0)
		{
			// The response names the argument to clear, not the direction. If a drag started at an
			// input, A is that input and the occupied output is B, so B's links are broken.
			return FPinConnectionResponse(bAIsOutput ? CONNECT_RESPONSE_BREAK_OTHERS_A : CONNECT_RESPONSE_BREAK_OTHERS_B, NSLOCTEXT("K2Schema", "ReplaceOutput", "Replace existing output connections"));
		}
		return FPinConnectionResponse(CONNECT_RESPONSE_MAKE, FText());
	}

	static const FName Wildcard(TEXT("wildcard"));
	const FEdGraphPinType& From = Output->PinType;
	const FEdGraphPinType& To = Input->PinType;
	const bool bEitherWildcard = From.PinCategory == Wildcard || To.PinCategory == Wildcard;
	// An empty path on either side counts as a match, so a struct pin with no struct named accepts
	// any struct.
	const bool bSameObject = From.PinSubCategoryObjectPath.IsEmpty() || To.PinSubCategoryObjectPath.IsEmpty()
		|| From.PinSubCategoryObjectPath.Equals(To.PinSubCategoryObjectPath, ESearchCase::IgnoreCase);
	static const FName Struct(TEXT("struct"));
	// A wildcard skips the container and struct tests as well. Otherwise an array of int does not
	// fit a single int, and a Vector does not fit a Rotator, though both are structs.
	const bool bTypesMatch = bEitherWildcard
		|| (TypeFamily(From.PinCategory) == TypeFamily(To.PinCategory) && From.ContainerType == To.ContainerType && (From.PinCategory != Struct || bSameObject));
	if (!bTypesMatch)
	{
		return FPinConnectionResponse(CONNECT_RESPONSE_DISALLOW, FText::Format(NSLOCTEXT("K2Schema", "TypesIncompatible", "{0} is not compatible with {1}."),
			FText::FromString(DescribeType(From)), FText::FromString(DescribeType(To))));
	}
	// A data input reads one value.
	if (Input->LinkedTo.Num() > 0)
	{
		// Only the input's links are checked, so one data output can feed many inputs. With A as
		// the output, the occupied input is B.
		return FPinConnectionResponse(bAIsOutput ? CONNECT_RESPONSE_BREAK_OTHERS_B : CONNECT_RESPONSE_BREAK_OTHERS_A, NSLOCTEXT("K2Schema", "ReplaceInput", "Replace existing input connections"));
	}
	return FPinConnectionResponse(CONNECT_RESPONSE_MAKE, FText());
}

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
	if (PinType.PinCategory == StructCategory)
	{
		// This must run before the category table, whose struct entry would otherwise colour a
		// Vector like any other struct. Structs not listed here fall through to that entry.
		for (const FStructColor& Entry : StructColors)
		{
			if (PinType.PinSubCategoryObjectPath.Equals(Entry.Struct, ESearchCase::IgnoreCase))
			{
				return Entry.Color;
			}
		}
	}
	for (const FCategoryColor& Entry : Colors)
	{
		if (PinType.PinCategory == Entry.Category)
		{
			return Entry.Color;
		}
	}
	return FLinearColor(0.75f, 0.6f, 0.4f, 1.0f);
}
