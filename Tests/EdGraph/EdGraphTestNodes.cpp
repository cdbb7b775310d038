// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EdGraphTestNodes.h"

#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphSchema.h"
#include "EdGraphSchema_K2.h"
#include "Misc/ITransaction.h"
#include "UObject/UnrealType.h"

TArray<FString> URecordingTestNode::Log;
UClass* URecordingTestNode::RefusedSchemaClass = nullptr;

namespace
{
	const TCHAR* TransactionState()
	{
		return GUndo != nullptr ? TEXT("open") : TEXT("none");
	}
}

URecordingTestNode::URecordingTestNode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, Ratio(0.0f)
	, Count(0)
	, bLocked(false)
{
}

bool URecordingTestNode::Modify(bool bAlwaysMarkDirty)
{
	Log.Add(FString::Printf(TEXT("Modify %s"), TransactionState()));
	return Super::Modify(bAlwaysMarkDirty);
}

void URecordingTestNode::PreEditChange(FProperty* PropertyAboutToChange)
{
	Log.Add(FString::Printf(TEXT("PreEditChange %s %s"), PropertyAboutToChange != nullptr ? *PropertyAboutToChange->GetName() : TEXT("None"), TransactionState()));
	Super::PreEditChange(PropertyAboutToChange);
}

void URecordingTestNode::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
	Log.Add(FString::Printf(TEXT("PostEditChangeProperty %s %s %s"), *PropertyChangedEvent.GetPropertyName().ToString(),
		PropertyChangedEvent.ChangeType == EPropertyChangeType::ValueSet ? TEXT("ValueSet") : TEXT("Other"), TransactionState()));
	Super::PostEditChangeProperty(PropertyChangedEvent);
}

void URecordingTestNode::PostEditUndo()
{
	Log.Add(FString::Printf(TEXT("PostEditUndo %s"), *Label));
	Super::PostEditUndo();
}

void URecordingTestNode::PostPlacedNewNode()
{
	const UEdGraph* Graph = GetGraph();
	const bool bInGraph = Graph != nullptr && Graph->Nodes.Contains(this);
	Log.Add(FString::Printf(TEXT("PostPlacedNewNode %s at %d,%d %s"), bInGraph ? TEXT("in graph") : TEXT("outside graph"), NodePosX, NodePosY, TransactionState()));
}

void URecordingTestNode::AllocateDefaultPins()
{
	Log.Add(TEXT("AllocateDefaultPins"));
	CreatePin(EGPD_Input, UEdGraphSchema_K2::PC_Exec, UEdGraphSchema_K2::PN_Execute);
	CreatePin(EGPD_Output, UEdGraphSchema_K2::PC_Exec, UEdGraphSchema_K2::PN_Then);
}

bool URecordingTestNode::CanCreateUnderSpecifiedSchema(const UEdGraphSchema* Schema) const
{
	Log.Add(FString::Printf(TEXT("CanCreateUnderSpecifiedSchema %s"), Schema != nullptr ? *Schema->GetClass()->GetName() : TEXT("null")));
	return Schema == nullptr || Schema->GetClass() != RefusedSchemaClass;
}

void URecordingTestNode::GetMenuEntries(FGraphContextMenuBuilder& ContextMenuBuilder) const
{
	Log.Add(TEXT("GetMenuEntries"));
	TSharedPtr<FEdGraphSchemaAction_NewNode> Action = MakeShared<FEdGraphSchemaAction_NewNode>(INVTEXT("Testing"), INVTEXT("Recording Node"), FText::GetEmpty(), 0);
	Action->NodeTemplate = NewObject<URecordingTestNode>(ContextMenuBuilder.OwnerOfTemporaries);
	ContextMenuBuilder.AddAction(Action);
}
