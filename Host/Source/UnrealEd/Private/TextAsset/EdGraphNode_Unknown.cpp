// Copyright 2026 Scrivlet. All Rights Reserved.

#include "TextAsset/EdGraphNode_Unknown.h"

#include "EdGraph/EdGraphPin.h"
#include "EdGraph/EdGraphSchema.h"

// Represents a graph node known only by its class path and the export-text block it was read from.
// InitFromSourceObject has to run first: it keeps the block and derives from it the class path,
// the appearance and both titles, which the drawing queries then read. Property values are kept
// beside this as exported text, looked up by name.
#define LOCTEXT_NAMESPACE "EdGraphNode_Unknown"


UEdGraphNode_Unknown::UEdGraphNode_Unknown(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

FText UEdGraphNode_Unknown::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	// A variable setter holds "Set Health" as Title and "SET" as HeaderTitle: an EditableTitle
	// request gets "SET", the other title types get "Set Health". With no header title, Title
	// serves for both.
	return TitleType == ENodeTitleType::EditableTitle && !HeaderTitle.IsEmpty() ? HeaderTitle : Title;
}

FLinearColor UEdGraphNode_Unknown::GetNodeTitleColor() const
{
	switch (Appearance.TitleColor)
	{
	case EEngineNodeTitleColor::Default:
		return Super::GetNodeTitleColor();
	case EEngineNodeTitleColor::PinType:
		{
			// A variable or struct node takes the colour of the value it carries: its first data pin's type.
			static const FName ExecCategory(TEXT("exec"));
			const UEdGraphSchema* Schema = GetSchema();
			for (const UEdGraphPin* Pin : Pins)
			{
				// Hidden pins are skipped as well as exec pins. If no pin qualifies, or there is
				// no schema, the base class colour is used.
				if (Schema != nullptr && Pin != nullptr && Pin->PinType.PinCategory != ExecCategory && !Pin->bHidden)
				{
					return Schema->GetPinTypeColor(Pin->PinType);
				}
			}
			return Super::GetNodeTitleColor();
		}
	default:
		return GetDefaultEngineNodeTitleColor(Appearance.TitleColor);
	}
}

const FEngineNodeAppearance& UEdGraphNode_Unknown::GetAppearance() const
{
	return Appearance;
}

FText UEdGraphNode_Unknown::GetTooltipText() const
{
	return FText::Format(LOCTEXT("UnknownNodeTooltip", "Unknown node class\n{0}"), FText::FromString(OriginalClassPath));
}

const FString& UEdGraphNode_Unknown::GetOriginalClassPath() const
{
	return OriginalClassPath;
}

FString UEdGraphNode_Unknown::GetOriginalObjectName() const
{
	return SourceObject.IsValid() ? SourceObject->GetObjectName() : FString();
}

TSharedPtr<const FExportTextObject> UEdGraphNode_Unknown::GetSourceObject() const
{
	return SourceObject;
}

void UEdGraphNode_Unknown::InitFromSourceObject(TSharedPtr<const FExportTextObject> InSourceObject)
{
	check(InSourceObject.IsValid());
	// The parameter is empty after this move, so the lines below read the member.
	SourceObject = MoveTemp(InSourceObject);
	OriginalClassPath = SourceObject->GetClassPath();
	Appearance = MakeEngineNodeAppearance(*SourceObject);
	Title = FText::FromString(Appearance.FullTitle);
	HeaderTitle = Appearance.HeaderTitle.IsEmpty() ? FText() : FText::FromString(Appearance.HeaderTitle);
}

void UEdGraphNode_Unknown::SetValueAsRead(FName PropertyName, FString ExportedValue)
{
	ValuesAsRead.Add(PropertyName, MoveTemp(ExportedValue));
}

const FString* UEdGraphNode_Unknown::FindValueAsRead(FName PropertyName) const
{
	// Null when nothing was recorded under the name. The pointer refers into the container, so do
	// not hold it across a later SetValueAsRead.
	return ValuesAsRead.Find(PropertyName);
}

#undef LOCTEXT_NAMESPACE

bool UEdGraphNode_Unknown::ShouldDrawNodeAsControlPointOnly(int32& OutInputPinIndex, int32& OutOutputPinIndex) const
{
	// K2Node_Knot, MaterialGraphNode_Knot and the other editors' knots share the name ending.
	if (!OriginalClassPath.EndsWith(TEXT("_Knot"), ESearchCase::CaseSensitive) || Pins.Num() != 2)
	{
		return false;
	}
	// Pins may come in either order: input first gives 0 and 1, otherwise 1 and 0. Two pins of the
	// same direction fail the test below, but the outputs have been written by then, so use them
	// only on true.
	OutInputPinIndex = Pins[0]->Direction == EGPD_Input ? 0 : 1;
	OutOutputPinIndex = 1 - OutInputPinIndex;
	return Pins[OutInputPinIndex]->Direction == EGPD_Input && Pins[OutOutputPinIndex]->Direction == EGPD_Output;
}
