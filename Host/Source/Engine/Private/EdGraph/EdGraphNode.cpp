// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EdGraph/EdGraphNode.h"

#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphSchema.h"
#include "FindInBlueprintManager.h"
#include "Styling/AppStyle.h"
#include "UObject/UnrealType.h"

// Supplies the default behaviour of a graph node: neutral answers and empty hooks for subclasses,
// plus the code that really manages pins. A node owns the pins in its Pins array: CreatePin adds
// them, the Find methods search them in order, and RemovePin or the destructor frees them. The
// graph is never stored; it is the node's outer, and the schema is reached through that graph. A
// property edit flows the same way, from the node to its graph as a change notification.
UEdGraphNode::UEdGraphNode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, NodePosX(0)
	, NodePosY(0)
	, NodeWidth(0)
	, NodeHeight(0)
	, AdvancedPinDisplay(ENodeAdvancedPins::NoPins)
	, EnabledState(ENodeEnabledState::Enabled)
	, bUserSetEnabledState(0)
	, bCommentBubblePinned(0)
	, bCommentBubbleVisible(0)
	, bCommentBubbleMakeVisible(0)
	, bCanRenameNode(0)
	, bCanResizeNode(0)
	, ErrorType(0)
{
}

UEdGraphNode::~UEdGraphNode()
{
	// Pins are plain allocations owned by the node; links into other nodes are broken on both ends
	// so a surviving node never points at a freed pin.
	for (UEdGraphPin* Pin : Pins)
	{
		UEdGraphPin::DestroyPin(Pin);
	}
	// The entries point at freed pins by now, so the array must not be read between the loop and
	// this call.
	Pins.Empty();
}

// Falls back to the object's own name and ignores TitleType, so the list, tooltip and search texts
// built from this default all show the same string.
FText UEdGraphNode::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return FText::FromString(GetName());
}

FLinearColor UEdGraphNode::GetNodeTitleColor() const
{
	// The engine's base-node colour, a light blue.
	return FLinearColor(0.4f, 0.62f, 1.0f, 1.0f);
}

FText UEdGraphNode::GetTooltipText() const
{
	return GetNodeTitle(ENodeTitleType::FullTitle);
}

FSlateIcon UEdGraphNode::GetIconAndTint(FLinearColor& OutColor) const
{
	OutColor = FLinearColor::White;
	return FSlateIcon(FAppStyle::GetAppStyleSetName(), TEXT("GraphEditor.Default_16x"));
}

// Adds four tag and value pairs that make the node searchable: title, class name, GUID and
// comment. Existing entries in the array are kept, and a node without a comment still adds its
// pair with an empty value.
void UEdGraphNode::AddSearchMetaDataInfo(TArray<struct FSearchTagDataPair>& OutTaggedMetaData) const
{
	OutTaggedMetaData.Add(FSearchTagDataPair(FFindInBlueprintSearchTags::FiB_Name, GetNodeTitle(ENodeTitleType::ListView)));
	OutTaggedMetaData.Add(FSearchTagDataPair(FFindInBlueprintSearchTags::FiB_ClassName, FText::FromString(GetClass()->GetName())));
	OutTaggedMetaData.Add(FSearchTagDataPair(FFindInBlueprintSearchTags::FiB_NodeGuid, FText::FromString(NodeGuid.ToString())));
	OutTaggedMetaData.Add(FSearchTagDataPair(FFindInBlueprintSearchTags::FiB_Comment, FText::FromString(NodeComment)));
}

FLinearColor UEdGraphNode::GetNodeCommentColor() const
{
	return FLinearColor::White;
}

void UEdGraphNode::PostPlacedNewNode()
{
}

void UEdGraphNode::ResizeNode(const FVector2f& NewSize)
{
	// Ordinary nodes size themselves to their content; resizable subclasses override this.
}

void UEdGraphNode::ResizeNode(const FVector2D& NewSize)
{
	// Left empty since the FVector2f form came: the old form no longer reaches the overrides.
}

bool UEdGraphNode::CanCreateUnderSpecifiedSchema(const UEdGraphSchema* Schema) const
{
	return true;
}

void UEdGraphNode::GetMenuEntries(FGraphContextMenuBuilder& ContextMenuBuilder) const
{
}

void UEdGraphNode::GetNodeContextMenuActions(UToolMenu* Menu, UGraphNodeContextMenuContext* Context) const
{
}

TSharedPtr<INameValidatorInterface> UEdGraphNode::MakeNameValidator() const
{
	return TSharedPtr<INameValidatorInterface>();
}

void UEdGraphNode::OnRenameNode(const FString& NewName)
{
}

bool UEdGraphNode::GetCanRenameNode() const
{
	return bCanRenameNode != 0;
}

bool UEdGraphNode::CanUserDeleteNode() const
{
	return true;
}

bool UEdGraphNode::CanDuplicateNode() const
{
	return true;
}

void UEdGraphNode::AllocateDefaultPins()
{
}

// The parent class handles the edit first, so the graph is told only after that has finished. A
// node whose outer is not a graph skips the notification.
void UEdGraphNode::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
	Super::PostEditChangeProperty(PropertyChangedEvent);
	if (UEdGraph* Graph = GetGraph())
	{
		Graph->NotifyNodeChanged(this);
	}
}

void UEdGraphNode::OnCommentBubbleToggled(bool bInCommentBubbleVisible)
{
}

void UEdGraphNode::CreateNewGuid()
{
	NodeGuid = FGuid::NewGuid();
}

// Gives null when the node's outer is not a graph, so callers such as GetSchema test the result
// before using it.
UEdGraph* UEdGraphNode::GetGraph() const
{
	return Cast<UEdGraph>(GetOuter());
}

const UEdGraphSchema* UEdGraphNode::GetSchema() const
{
	const UEdGraph* Graph = GetGraph();
	return Graph != nullptr ? Graph->GetSchema() : nullptr;
}

// The new pin gets its own GUID from its constructor and belongs to this node, so callers must not
// delete it. Names are not checked for duplicates.
UEdGraphPin* UEdGraphNode::CreatePin(EEdGraphPinDirection Dir, const FName PinCategory, const FName PinName)
{
	UEdGraphPin* NewPin = UEdGraphPin::CreatePin(this);
	NewPin->PinName = PinName;
	NewPin->Direction = Dir;
	NewPin->PinType.PinCategory = PinCategory;
	Pins.Add(NewPin);
	return NewPin;
}

// EGPD_MAX stands for either direction. With an input "Value" at index 0 and an output "Value" at
// index 1, EGPD_MAX returns the input and EGPD_Output returns the output.
UEdGraphPin* UEdGraphNode::FindPin(const FName PinName, EEdGraphPinDirection Direction) const
{
	for (UEdGraphPin* Pin : Pins)
	{
		if (Pin->PinName == PinName && (Direction == EGPD_MAX || Pin->Direction == Direction))
		{
			return Pin;
		}
	}
	return nullptr;
}

UEdGraphPin* UEdGraphNode::FindPinById(const FGuid& PinId) const
{
	for (UEdGraphPin* Pin : Pins)
	{
		if (Pin->PinId == PinId)
		{
			return Pin;
		}
	}
	return nullptr;
}

// Pins of other nodes are refused, since only the owner may free a pin. After true is returned the
// pointer is dangling.
bool UEdGraphNode::RemovePin(UEdGraphPin* Pin)
{
	if (Pin == nullptr || !Pins.Contains(Pin))
	{
		return false;
	}
	// Breaking the links first records the nodes at both ends in an open undo step.
	Pin->BreakAllPinLinks();
	// Taken out of the array before it is freed, so Pins never holds a dead pointer.
	Pins.Remove(Pin);
	UEdGraphPin::DestroyPin(Pin);
	return true;
}

// The pins themselves stay. Each link is removed from the pin at its other end too.
void UEdGraphNode::BreakAllNodeLinks()
{
	for (UEdGraphPin* Pin : Pins)
	{
		Pin->BreakAllPinLinks();
	}
}

UGraphNodeContextMenuContext::UGraphNodeContextMenuContext(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, Pin(nullptr)
	, bIsDebugging(false)
{
}

void UGraphNodeContextMenuContext::Init(const UEdGraph* InGraph, const UEdGraphNode* InNode, const UEdGraphPin* InPin, bool bInDebuggingMode)
{
	Graph = InGraph;
	Node = InNode;
	Pin = InPin;
	bIsDebugging = bInDebuggingMode;
}

// The indices are left unwritten, so a caller may read them only when an override returns true.
bool UEdGraphNode::ShouldDrawNodeAsControlPointOnly(int32& OutInputPinIndex, int32& OutOutputPinIndex) const
{
	return false;
}
