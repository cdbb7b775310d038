// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EdGraph/EdGraphSchema.h"

#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "Misc/EngineTransactionHook.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"

// Turns menu choices into graph nodes and holds the default rules for linking pins. A schema asks
// the default object of each usable node class to fill the menu; the list builders keep actions in
// groups, and performing a new-node action copies its template into the graph, allocates pins and
// wires them to the pins it was started from. Links asked for through the schema go through
// CanCreateConnection first, and TryCreateConnection acts on its answer. Nodes are told of a
// change through Modify before it is made, so that undo can restore them. Actions and builders
// report the objects they hold to the garbage collector by hand.
#define LOCTEXT_NAMESPACE "EdGraphSchema"

// ---------------------------------------------------------------------------------------------
// FFindInBlueprintSearchTags

const FText FFindInBlueprintSearchTags::FiB_Name = NSLOCTEXT("FindInBlueprints", "Name", "Name");
const FText FFindInBlueprintSearchTags::FiB_ClassName = NSLOCTEXT("FindInBlueprints", "ClassName", "ClassName");
const FText FFindInBlueprintSearchTags::FiB_NodeGuid = NSLOCTEXT("FindInBlueprints", "NodeGuid", "NodeGuid");
const FText FFindInBlueprintSearchTags::FiB_Comment = NSLOCTEXT("FindInBlueprints", "Comment", "Comment");

// ---------------------------------------------------------------------------------------------
// FEdGraphSchemaAction

FEdGraphSchemaAction::FEdGraphSchemaAction()
	: SectionID(0)
	, Grouping(0)
{
}

// The arguments come in a different order from the fields: the category is first, and the section
// comes last, after the keywords.
FEdGraphSchemaAction::FEdGraphSchemaAction(FText InNodeCategory, FText InMenuDesc, FText InToolTip, const int32 InGrouping, FText InKeywords, int32 InSectionID)
	: SectionID(InSectionID)
	, Grouping(InGrouping)
	, MenuDescription(MoveTemp(InMenuDesc))
	, TooltipDescription(MoveTemp(InToolTip))
	, Category(MoveTemp(InNodeCategory))
	, Keywords(MoveTemp(InKeywords))
{
}

// The name is built once, on the first call, and then reused. A derived action needs its own pair
// of StaticGetTypeId and GetTypeId, or it reports the type of its parent.
FName FEdGraphSchemaAction::StaticGetTypeId()
{
	static const FName Type(TEXT("FEdGraphSchemaAction"));
	return Type;
}

FName FEdGraphSchemaAction::GetTypeId() const
{
	return StaticGetTypeId();
}

// Replaces all four texts together, so an empty argument clears its field. SectionID and Grouping
// keep their values.
void FEdGraphSchemaAction::UpdateSearchData(FText NewMenuDescription, FText NewToolTipDescription, FText NewCategory, FText NewKeywords)
{
	MenuDescription = MoveTemp(NewMenuDescription);
	TooltipDescription = MoveTemp(NewToolTipDescription);
	Category = MoveTemp(NewCategory);
	Keywords = MoveTemp(NewKeywords);
}

// The base action creates nothing, so callers have to accept a null result.
UEdGraphNode* FEdGraphSchemaAction::PerformAction(UEdGraph* ParentGraph, UEdGraphPin* FromPin, const FVector2f& Location, bool bSelectNewNode)
{
	return nullptr;
}

// Reduces the list to its first pin, or to null when it is empty. The new-node action goes the
// other way, from one pin to a list, so a class must do the real work in at least one of the two
// forms, or they would call each other without end.
UEdGraphNode* FEdGraphSchemaAction::PerformAction(UEdGraph* ParentGraph, TArray<UEdGraphPin*>& FromPins, const FVector2f& Location, bool bSelectNewNode)
{
	return PerformAction(ParentGraph, FromPins.Num() > 0 ? FromPins[0] : nullptr, Location, bSelectNewNode);
}

// Only narrows the position to floats and passes it on, so the FVector2f form stays the single
// place for the work.
UEdGraphNode* FEdGraphSchemaAction::PerformAction(UEdGraph* ParentGraph, UEdGraphPin* FromPin, const FVector2D Location, bool bSelectNewNode)
{
	return PerformAction(ParentGraph, FromPin, FVector2f(Location), bSelectNewNode);
}

UEdGraphNode* FEdGraphSchemaAction::PerformAction(UEdGraph* ParentGraph, TArray<UEdGraphPin*>& FromPins, const FVector2D Location, bool bSelectNewNode)
{
	return PerformAction(ParentGraph, FromPins, FVector2f(Location), bSelectNewNode);
}

void FEdGraphSchemaAction::AddReferencedObjects(FReferenceCollector& Collector)
{
}

// ---------------------------------------------------------------------------------------------
// FEdGraphSchemaAction_NewNode

FEdGraphSchemaAction_NewNode::FEdGraphSchemaAction_NewNode()
	: NodeTemplate(nullptr)
{
}

FEdGraphSchemaAction_NewNode::FEdGraphSchemaAction_NewNode(FText InNodeCategory, FText InMenuDesc, FText InToolTip, const int32 InGrouping)
	: FEdGraphSchemaAction(MoveTemp(InNodeCategory), MoveTemp(InMenuDesc), MoveTemp(InToolTip), InGrouping)
	, NodeTemplate(nullptr)
{
}

FName FEdGraphSchemaAction_NewNode::StaticGetTypeId()
{
	static const FName Type(TEXT("FEdGraphSchemaAction_NewNode"));
	return Type;
}

FName FEdGraphSchemaAction_NewNode::GetTypeId() const
{
	return StaticGetTypeId();
}

// A null pin becomes an empty list, which places the node without wiring it.
UEdGraphNode* FEdGraphSchemaAction_NewNode::PerformAction(UEdGraph* ParentGraph, UEdGraphPin* FromPin, const FVector2f& Location, bool bSelectNewNode)
{
	TArray<UEdGraphPin*> FromPins;
	if (FromPin != nullptr)
	{
		FromPins.Add(FromPin);
	}
	return PerformAction(ParentGraph, FromPins, Location, bSelectNewNode);
}

// Opens the undo step, records what is about to change and leaves the building to CreateNode. A
// missing template or graph returns before any step is opened.
UEdGraphNode* FEdGraphSchemaAction_NewNode::PerformAction(UEdGraph* ParentGraph, TArray<UEdGraphPin*>& FromPins, const FVector2f& Location, bool bSelectNewNode)
{
	if (NodeTemplate == nullptr || ParentGraph == nullptr)
	{
		return nullptr;
	}

	// Lives until the function returns, so the graph change, the new node and its links all fall
	// into one undo step.
	const FEngineTransactionScope Transaction(TEXT(""), LOCTEXT("AddNode", "Add Node"), nullptr);
	ParentGraph->Modify();
	for (UEdGraphPin* FromPin : FromPins)
	{
		if (FromPin != nullptr && FromPin->GetOwningNode() != nullptr)
		{
			FromPin->GetOwningNode()->Modify();
		}
	}
	return CreateNode(ParentGraph, FromPins, Location, NodeTemplate, bSelectNewNode);
}

// Does the building without opening an undo step, so a caller that wants one opens it first, as
// PerformAction does. The order matters: the node is in the graph before PostPlacedNewNode runs,
// and its pins are allocated before the loop that links them.
UEdGraphNode* FEdGraphSchemaAction_NewNode::CreateNode(UEdGraph* ParentGraph, TArray<UEdGraphPin*>& FromPins, const FVector2f& Location, UEdGraphNode* InNodeTemplate, bool bSelectNewNode)
{
	if (InNodeTemplate == nullptr || ParentGraph == nullptr)
	{
		return nullptr;
	}

	// The template is copied, never placed itself: menus reuse their templates, and a template
	// made for one spawn may still be looked at by its caller afterwards.
	UEdGraphNode* ResultNode = NewObject<UEdGraphNode>(ParentGraph, InNodeTemplate->GetClass(), NAME_None, RF_Transactional, InNodeTemplate);
	// A fresh GUID tells apart two nodes made from the same template.
	ResultNode->CreateNewGuid();
	ResultNode->SetFlags(RF_Transactional);
	// Truncation goes towards zero: 12.9 becomes 12 and -3.7 becomes -3.
	ResultNode->NodePosX = FMath::TruncToInt(Location.X);
	ResultNode->NodePosY = FMath::TruncToInt(Location.Y);

	ParentGraph->AddNode(ResultNode, true, bSelectNewNode);
	ResultNode->PostPlacedNewNode();
	ResultNode->AllocateDefaultPins();

	for (UEdGraphPin* FromPin : FromPins)
	{
		if (FromPin == nullptr)
		{
			continue;
		}
		// Wire the first pin of the opposite direction, as dragging off a pin into empty space does.
		for (UEdGraphPin* NewPin : ResultNode->Pins)
		{
			// Only direction and the two flags are compared, not the pin types. From an output
			// pin, new pins in the order hidden input, output, input A, input B give a link to
			// input A. Two source pins of the same direction both link to that same pin, because
			// pins already linked are not skipped.
			if (NewPin->Direction != FromPin->Direction && !NewPin->bHidden && !NewPin->bNotConnectable)
			{
				FromPin->MakeLinkTo(NewPin);
				break;
			}
		}
	}
	return ResultNode;
}

// The action is not a UObject, so the collector learns of the template only through this call;
// without it the template could be collected while a menu still offers it.
void FEdGraphSchemaAction_NewNode::AddReferencedObjects(FReferenceCollector& Collector)
{
	FEdGraphSchemaAction::AddReferencedObjects(Collector);
	Collector.AddReferencedObject(NodeTemplate);
}

// ---------------------------------------------------------------------------------------------
// Action list builders

FGraphActionListBuilderBase::ActionGroup::ActionGroup(const TSharedPtr<FEdGraphSchemaAction>& InAction, const FString& CategoryPrefix)
	: RootCategory(CategoryPrefix)
{
	Actions.Add(InAction);
}

// The path comes from the first action alone, so a group should hold actions of one category. Root
// "Tools" with category "Math|Float" gives "Tools|Math|Float". If either part is empty the other
// is returned without a separator, and if both are empty so is the result.
FString FGraphActionListBuilderBase::ActionGroup::GetCategoryPath() const
{
	FString ActionCategory;
	if (Actions.Num() > 0 && Actions[0].IsValid())
	{
		ActionCategory = Actions[0]->GetCategory().ToString();
	}
	if (RootCategory.IsEmpty())
	{
		return ActionCategory;
	}
	if (ActionCategory.IsEmpty())
	{
		return RootCategory;
	}
	return RootCategory + TEXT("|") + ActionCategory;
}

FGraphActionListBuilderBase::FGraphActionListBuilderBase()
	: OwnerOfTemporaries(nullptr)
{
	// A transient graph that can serve as outer for nodes made only for the menu.
	// AddReferencedObjects keeps it alive as long as the builder is registered with the collector.
	OwnerOfTemporaries = NewObject<UEdGraph>(GetTransientPackage(), NAME_None, RF_Transient);
}

FGraphActionListBuilderBase::~FGraphActionListBuilderBase()
{
}

void FGraphActionListBuilderBase::AddAction(const TSharedPtr<FEdGraphSchemaAction>& NewAction, const FString& Category)
{
	check(NewAction.IsValid());
	Entries.Add(ActionGroup(NewAction, Category));
}

// The whole list becomes one entry, unlike repeated calls to AddAction, which make one entry each.
// An empty list fails the check, because the group is started from the first action.
void FGraphActionListBuilderBase::AddActionList(const TArray<TSharedPtr<FEdGraphSchemaAction>>& NewActions, const FString& Category)
{
	check(NewActions.Num() > 0);
	ActionGroup Group(NewActions[0], Category);
	// Starts at 1 because the group's constructor has already taken action 0.
	for (int32 Index = 1; Index < NewActions.Num(); ++Index)
	{
		Group.Actions.Add(NewActions[Index]);
	}
	Entries.Add(MoveTemp(Group));
}

// Counts groups, not single actions: one AddAction and one AddActionList of three actions give 2.
int32 FGraphActionListBuilderBase::GetNumActions() const
{
	return Entries.Num();
}

// Valid indices run from 0 to GetNumActions() - 1. The reference points into the array, so it must
// not be kept across a later add or Empty.
FGraphActionListBuilderBase::ActionGroup& FGraphActionListBuilderBase::GetAction(const int32 Index)
{
	return Entries[Index];
}

// Drops the entries but keeps OwnerOfTemporaries, so the builder can be filled again.
void FGraphActionListBuilderBase::Empty()
{
	Entries.Empty();
}

void FGraphActionListBuilderBase::AddReferencedObjects(FReferenceCollector& Collector)
{
	Collector.AddReferencedObject(OwnerOfTemporaries);
	for (ActionGroup& Entry : Entries)
	{
		for (TSharedPtr<FEdGraphSchemaAction>& Action : Entry.Actions)
		{
			// AddActionList checks only the length of its list, so a group may contain null
			// actions.
			if (Action.IsValid())
			{
				Action->AddReferencedObjects(Collector);
			}
		}
	}
}

FString FGraphActionListBuilderBase::GetReferencerName() const
{
	return TEXT("FGraphActionListBuilderBase");
}

FGraphActionMenuBuilder::FGraphActionMenuBuilder()
	: FromPin(nullptr)
{
}

FGraphContextMenuBuilder::FGraphContextMenuBuilder(const UEdGraph* InGraph)
	: CurrentGraph(InGraph)
{
}

// ---------------------------------------------------------------------------------------------
// UEdGraphSchema

UEdGraphSchema::UEdGraphSchema(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// Builds the menu from the loaded node classes, without a list to maintain: a new node class
// appears by overriding GetMenuEntries, and can keep itself out of a schema through
// CanCreateUnderSpecifiedSchema.
void UEdGraphSchema::GetGraphContextActions(FGraphContextMenuBuilder& ContextMenuBuilder) const
{
	TArray<UClass*> DerivedClasses;
	GetDerivedClasses(UEdGraphNode::StaticClass(), DerivedClasses, true);

	// Registration order depends on which libraries loaded first; path order does not.
	TArray<TPair<FString, UClass*>> NodeClasses;
	for (UClass* NodeClass : DerivedClasses)
	{
		// The path is stored beside the class so that it is built once per class rather than in
		// each comparison of the sort.
		NodeClasses.Add(TPair<FString, UClass*>(NodeClass->GetPathName(), NodeClass));
	}
	NodeClasses.Sort([](const TPair<FString, UClass*>& A, const TPair<FString, UClass*>& B)
	{
		// Comparing case too gives paths that differ only in case a fixed order. Capitals sort
		// first, so a name starting with "B" comes before one starting with "a".
		return A.Key.Compare(B.Key, ESearchCase::CaseSensitive) < 0;
	});

	for (const TPair<FString, UClass*>& Entry : NodeClasses)
	{
		UClass* NodeClass = Entry.Value;
		// Abstract classes cannot be instanced, and deprecated or replaced ones should not be
		// offered for new nodes.
		if (NodeClass->HasAnyClassFlags(CLASS_Abstract | CLASS_Deprecated | CLASS_NewerVersionExists))
		{
			continue;
		}
		const UEdGraphNode* DefaultNode = GetDefault<UEdGraphNode>(NodeClass);
		if (DefaultNode != nullptr && DefaultNode->CanCreateUnderSpecifiedSchema(this))
		{
			DefaultNode->GetMenuEntries(ContextMenuBuilder);
		}
	}
}

void UEdGraphSchema::GetContextMenuActions(UToolMenu* Menu, UGraphNodeContextMenuContext* Context) const
{
}

FName UEdGraphSchema::GetContextMenuName() const
{
	return GetContextMenuName(GetClass());
}

// The name depends on the class alone: a class named "MySchema" gives
// "GraphEditor.GraphContextMenu.MySchema". Both the schema's own menu and its parent's are named
// here, so the two always match.
FName UEdGraphSchema::GetContextMenuName(UClass* InClass)
{
	check(InClass != nullptr);
	return FName(*(FString(TEXT("GraphEditor.GraphContextMenu.")) + InClass->GetName()));
}

// Lets menus follow the class hierarchy. The chain ends at UEdGraphSchema, whose parent is not a
// schema, with NAME_None.
FName UEdGraphSchema::GetParentContextMenuName() const
{
	UClass* SuperClass = GetClass()->GetSuperClass();
	if (SuperClass != nullptr && SuperClass->IsChildOf(UEdGraphSchema::StaticClass()))
	{
		return GetContextMenuName(SuperClass);
	}
	return NAME_None;
}

// Drops fractions towards zero, as CreateNode does, so 10.9 becomes 10 and -10.9 becomes -10.
// Modify is not called here, so a caller that wants undo records the node first.
void UEdGraphSchema::SetNodePosition(UEdGraphNode* Node, const FVector2f& Position) const
{
	check(Node != nullptr);
	Node->NodePosX = FMath::TruncToInt(Position.X);
	Node->NodePosY = FMath::TruncToInt(Position.Y);
}

void UEdGraphSchema::SetNodePosition(UEdGraphNode* Node, const FVector2D& Position) const
{
	SetNodePosition(Node, FVector2f(Position));
}

// The tests run in order and the first failure decides the message. Null pins are ruled out first
// because the later tests read through both pointers. This default either refuses or allows a
// plain link; it never asks for old links to be broken.
const FPinConnectionResponse UEdGraphSchema::CanCreateConnection(const UEdGraphPin* A, const UEdGraphPin* B) const
{
	if (A == nullptr || B == nullptr || A == B)
	{
		return FPinConnectionResponse(CONNECT_RESPONSE_DISALLOW, FText());
	}
	if (A->GetOwningNode() == B->GetOwningNode())
	{
		return FPinConnectionResponse(CONNECT_RESPONSE_DISALLOW, NSLOCTEXT("EdGraphSchema", "ConnectionSameNode", "Both are on the same node"));
	}
	if (A->Direction == B->Direction)
	{
		return FPinConnectionResponse(CONNECT_RESPONSE_DISALLOW, NSLOCTEXT("EdGraphSchema", "ConnectionIncompatibleDirections", "Directions are not compatible"));
	}
	if (A->bNotConnectable || B->bNotConnectable || A->bHidden || B->bHidden)
	{
		return FPinConnectionResponse(CONNECT_RESPONSE_DISALLOW, NSLOCTEXT("EdGraphSchema", "ConnectionNotConnectable", "The pin does not take links"));
	}
	// Looking at one end is enough, because MakeLinkTo enters a link in both pins. The cast only
	// matches the array's element type; B is not changed.
	if (A->LinkedTo.Contains(const_cast<UEdGraphPin*>(B)))
	{
		return FPinConnectionResponse(CONNECT_RESPONSE_DISALLOW, NSLOCTEXT("EdGraphSchema", "ConnectionAlreadyMade", "The pins are already linked"));
	}
	return FPinConnectionResponse(CONNECT_RESPONSE_MAKE, FText());
}

// Also handles the answers by which a derived schema asks for old links to go first. If A is
// linked to C and the answer is CONNECT_RESPONSE_BREAK_OTHERS_A, the link from A to C is broken, A
// is linked to B, and B keeps its other links. Nothing changes when the answer is a refusal.
bool UEdGraphSchema::TryCreateConnection(UEdGraphPin* A, UEdGraphPin* B) const
{
	const FPinConnectionResponse Response = CanCreateConnection(A, B);
	const bool bBreakA = Response.Response == CONNECT_RESPONSE_BREAK_OTHERS_A || Response.Response == CONNECT_RESPONSE_BREAK_OTHERS_AB;
	const bool bBreakB = Response.Response == CONNECT_RESPONSE_BREAK_OTHERS_B || Response.Response == CONNECT_RESPONSE_BREAK_OTHERS_AB;
	if (!Response.CanSafeConnect())
	{
		// The host has no conversion nodes and no type promotion: only safe links are made.
		return false;
	}
	A->GetOwningNode()->Modify();
	B->GetOwningNode()->Modify();
	if (bBreakA)
	{
		// Passing false avoids a change notification while the pin is between its old links and
		// the new one.
		BreakPinLinks(*A, false);
	}
	if (bBreakB)
	{
		BreakPinLinks(*B, false);
	}
	A->MakeLinkTo(B);
	return true;
}

// Nodes at the far ends are recorded for undo by BreakAllPinLinks, but the notification names only
// the target's node. It is sent after the links are gone, so listeners see the final state, and it
// is skipped for a node outside a graph.
void UEdGraphSchema::BreakPinLinks(UEdGraphPin& TargetPin, bool bSendsNodeNotifcation) const
{
	if (TargetPin.GetOwningNode() != nullptr)
	{
		TargetPin.GetOwningNode()->Modify();
	}
	TargetPin.BreakAllPinLinks();
	if (bSendsNodeNotifcation && TargetPin.GetOwningNode() != nullptr && TargetPin.GetOwningNode()->GetGraph() != nullptr)
	{
		TargetPin.GetOwningNode()->GetGraph()->NotifyNodeChanged(TargetPin.GetOwningNode());
	}
}

// Sends no change notification, so a caller that needs one sends it itself.
void UEdGraphSchema::BreakNodeLinks(UEdGraphNode& TargetNode) const
{
	TargetNode.Modify();
	TargetNode.BreakAllNodeLinks();
}

// Every pin type is white unless a derived schema tells types apart.
FLinearColor UEdGraphSchema::GetPinTypeColor(const FEdGraphPinType& PinType) const
{
	return FLinearColor::White;
}

#undef LOCTEXT_NAMESPACE
