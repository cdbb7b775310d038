// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "UObject/ObjectMacros.h"
#include "UObject/GCObject.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphPin.h"
#include "EdGraphSchema.generated.h"

class UEdGraph;
class UEdGraphNode;
class UToolMenu;
class UGraphNodeContextMenuContext;

/** What a schema says about linking two pins. */
enum ECanCreateConnectionResponse
{
	/** Make the link. */
	CONNECT_RESPONSE_MAKE,
	/** Refuse the link. */
	CONNECT_RESPONSE_DISALLOW,
	/** Break the other links of pin A, then make the link. */
	CONNECT_RESPONSE_BREAK_OTHERS_A,
	/** Break the other links of pin B, then make the link. */
	CONNECT_RESPONSE_BREAK_OTHERS_B,
	/** Break the other links of both pins, then make the link. */
	CONNECT_RESPONSE_BREAK_OTHERS_AB,
	/** Make the link through a conversion node. */
	CONNECT_RESPONSE_MAKE_WITH_CONVERSION_NODE,
	/** Make the link after promoting a pin's type. */
	CONNECT_RESPONSE_MAKE_WITH_PROMOTION,
	CONNECT_RESPONSE_MAX,
};

/** A schema's answer to whether two pins may be linked, with the text the graph editor shows for it. */
struct FPinConnectionResponse
{
	FPinConnectionResponse()
		: Response(CONNECT_RESPONSE_MAKE)
		, bIsFatal(false)
	{
	}

	FPinConnectionResponse(const ECanCreateConnectionResponse InResponse, FText InMessage)
		: Message(MoveTemp(InMessage))
		, Response(InResponse)
		, bIsFatal(false)
	{
	}

	/** Why, shown while the user drags a wire over the pin. */
	FText Message;

	/** What to do. */
	TEnumAsByte<ECanCreateConnectionResponse> Response;

	/** Whether the response is a hard error. */
	bool IsFatal() const
	{
		return Response == CONNECT_RESPONSE_DISALLOW && bIsFatal;
	}

	/** Whether the link can be made without a conversion node or a type change. */
	bool CanSafeConnect() const
	{
		return Response == CONNECT_RESPONSE_MAKE || Response == CONNECT_RESPONSE_BREAK_OTHERS_A || Response == CONNECT_RESPONSE_BREAK_OTHERS_B || Response == CONNECT_RESPONSE_BREAK_OTHERS_AB;
	}

	/** Marks the response as a hard error. */
	void SetFatal()
	{
		bIsFatal = true;
	}

private:
	bool bIsFatal;
};

/**
 * One entry of a graph's action menu. Graph editors list the entries a schema collects and call
 * PerformAction on the one the user picks.
 */
struct FEdGraphSchemaAction : public TSharedFromThis<FEdGraphSchemaAction>
{
	ENGINE_API FEdGraphSchemaAction();

	/**
	 * @param InNodeCategory  category path, sub-categories separated by "|"; empty for none
	 * @param InMenuDesc      the entry's text
	 * @param InToolTip       the entry's hover text
	 * @param InGrouping      higher groupings sort first
	 * @param InKeywords      extra search words
	 * @param InSectionID     section of the menu the entry belongs to
	 */
	ENGINE_API FEdGraphSchemaAction(FText InNodeCategory, FText InMenuDesc, FText InToolTip, const int32 InGrouping, FText InKeywords = FText(), int32 InSectionID = 0);

	virtual ~FEdGraphSchemaAction() = default;

	/** Type name of this action class. */
	ENGINE_API static FName StaticGetTypeId();

	/** Type name of the action's class; menus use it to tell kinds of actions apart. */
	ENGINE_API virtual FName GetTypeId() const;

	/** Replaces the texts the menu shows and searches. */
	ENGINE_API void UpdateSearchData(FText NewMenuDescription, FText NewToolTipDescription, FText NewCategory, FText NewKeywords);

	/**
	 * Runs the action in ParentGraph at Location (graph space). Called by the graph editor when the
	 * user picks the entry, and by code that places nodes. Returns the node made, if any.
	 */
	ENGINE_API virtual UEdGraphNode* PerformAction(UEdGraph* ParentGraph, UEdGraphPin* FromPin, const FVector2f& Location, bool bSelectNewNode = true);

	/** The same, for an action started by dragging off several pins; the base uses the first pin. */
	ENGINE_API virtual UEdGraphNode* PerformAction(UEdGraph* ParentGraph, TArray<UEdGraphPin*>& FromPins, const FVector2f& Location, bool bSelectNewNode = true);

	/** Forwards to the FVector2f form. */
	ENGINE_API UEdGraphNode* PerformAction(UEdGraph* ParentGraph, UEdGraphPin* FromPin, const FVector2D Location, bool bSelectNewNode = true);

	/** Forwards to the FVector2f form. */
	ENGINE_API UEdGraphNode* PerformAction(UEdGraph* ParentGraph, TArray<UEdGraphPin*>& FromPins, const FVector2D Location, bool bSelectNewNode = true);

	/** Reports the objects the action holds. Called by whoever keeps the action alive (menu builders). */
	ENGINE_API virtual void AddReferencedObjects(FReferenceCollector& Collector);

	/** The entry's text. */
	const FText& GetMenuDescription() const
	{
		return MenuDescription;
	}

	/** The entry's hover text. */
	const FText& GetTooltipDescription() const
	{
		return TooltipDescription;
	}

	/** The entry's category path; empty for none. */
	const FText& GetCategory() const
	{
		return Category;
	}

	/** The entry's extra search words. */
	const FText& GetKeywords() const
	{
		return Keywords;
	}

	/** Section of the menu the entry belongs to. */
	int32 SectionID;

	/** Higher groupings sort first. */
	int32 Grouping;

private:
	FText MenuDescription;
	FText TooltipDescription;
	FText Category;
	FText Keywords;
};

/** The action that places a copy of a template node into a graph. */
struct FEdGraphSchemaAction_NewNode : public FEdGraphSchemaAction
{
	/** The node copied into the graph; never changed by the action. */
	TObjectPtr<UEdGraphNode> NodeTemplate;

	ENGINE_API FEdGraphSchemaAction_NewNode();

	/** Keywords and section are left empty; set them with UpdateSearchData or SectionID. */
	ENGINE_API FEdGraphSchemaAction_NewNode(FText InNodeCategory, FText InMenuDesc, FText InToolTip, const int32 InGrouping);

	/** Type name of this action class. */
	ENGINE_API static FName StaticGetTypeId();

	ENGINE_API virtual FName GetTypeId() const override;

	/**
	 * Places a copy of NodeTemplate at Location in one "Add Node" transaction: marks the graph
	 * modified, copies the template into the graph, gives the copy a new GUID and the
	 * transactional flag, sets its position to Location truncated toward zero, adds it to the graph
	 * (selected when bSelectNewNode), then calls PostPlacedNewNode and AllocateDefaultPins on it.
	 * Does nothing and returns null without a template.
	 */
	ENGINE_API virtual UEdGraphNode* PerformAction(UEdGraph* ParentGraph, UEdGraphPin* FromPin, const FVector2f& Location, bool bSelectNewNode = true) override;

	/** The same, for several pins. */
	ENGINE_API virtual UEdGraphNode* PerformAction(UEdGraph* ParentGraph, TArray<UEdGraphPin*>& FromPins, const FVector2f& Location, bool bSelectNewNode = true) override;

	using FEdGraphSchemaAction::PerformAction;

	/** Keeps NodeTemplate alive. */
	ENGINE_API virtual void AddReferencedObjects(FReferenceCollector& Collector) override;

	/**
	 * Makes the node of PerformAction without a transaction of its own; the caller opens one.
	 * @return the placed copy, or null without a template
	 */
	ENGINE_API static UEdGraphNode* CreateNode(UEdGraph* ParentGraph, TArray<UEdGraphPin*>& FromPins, const FVector2f& Location, UEdGraphNode* InNodeTemplate, bool bSelectNewNode = true);
};

/**
 * Collects action-menu entries. Holds the actions it was given (and their template nodes) alive
 * until it is destroyed.
 */
struct FGraphActionListBuilderBase : public FGCObject
{
	/** One entry: an action and the category it was filed under. */
	struct ActionGroup
	{
		ENGINE_API ActionGroup(const TSharedPtr<FEdGraphSchemaAction>& InAction, const FString& CategoryPrefix = FString());

		/** The actions of the entry (one for entries added with AddAction). */
		TArray<TSharedPtr<FEdGraphSchemaAction>> Actions;

		/** The category path: the prefix given to AddAction, then the action's own category, "|"-separated. */
		ENGINE_API FString GetCategoryPath() const;

	private:
		FString RootCategory;
	};

	ENGINE_API FGraphActionListBuilderBase();
	ENGINE_API virtual ~FGraphActionListBuilderBase() override;

	FGraphActionListBuilderBase(const FGraphActionListBuilderBase&) = delete;
	FGraphActionListBuilderBase& operator=(const FGraphActionListBuilderBase&) = delete;

	/** Adds one entry. Called by schemas and by node classes' GetMenuEntries while a menu is built. */
	ENGINE_API void AddAction(const TSharedPtr<FEdGraphSchemaAction>& NewAction, const FString& Category = FString());

	/** Adds one entry holding several actions. */
	ENGINE_API void AddActionList(const TArray<TSharedPtr<FEdGraphSchemaAction>>& NewActions, const FString& Category = FString());

	/** Number of entries collected so far. */
	ENGINE_API int32 GetNumActions() const;

	/** One entry, in the order added. */
	ENGINE_API ActionGroup& GetAction(const int32 Index);

	/** Drops every entry. */
	ENGINE_API virtual void Empty();

	/** Outer for template nodes that entries make; a transient graph owned by the builder. */
	UEdGraph* OwnerOfTemporaries;

	ENGINE_API virtual void AddReferencedObjects(FReferenceCollector& Collector) override;
	ENGINE_API virtual FString GetReferencerName() const override;

private:
	TArray<ActionGroup> Entries;
};

/** Builder for action menus opened from a graph, possibly from a pin. */
struct FGraphActionMenuBuilder : public FGraphActionListBuilderBase
{
	ENGINE_API FGraphActionMenuBuilder();

	/** The pin the menu was opened from, or null. */
	const UEdGraphPin* FromPin;
};

/** Builder for the action menu of a graph: which graph, and what was selected when it opened. */
struct FGraphContextMenuBuilder : public FGraphActionMenuBuilder
{
	ENGINE_API explicit FGraphContextMenuBuilder(const UEdGraph* InGraph);

	/** The graph the menu was opened in. */
	const UEdGraph* CurrentGraph;

	/** The objects selected when the menu opened. */
	TArray<UObject*> SelectedObjects;
};

#if WITH_HOST_EXTENSIONS
/**
 * The keys under which UEdGraphNode::AddSearchMetaDataInfo files a node's own search data. The
 * engine's Find in Blueprints keys go by these names; which header declares them in the engine was
 * not shown on its reference pages, so the host keeps them among its own declarations.
 */
struct ENGINE_API FFindInBlueprintSearchTags
{
	/** The node's list-view title. */
	static const FText FiB_Name;

	/** The name of the node's class. */
	static const FText FiB_ClassName;

	/** The node's GUID: what a result finds its node by, not searched itself. */
	static const FText FiB_NodeGuid;

	/** The node's comment (a comment box's title). */
	static const FText FiB_Comment;
};
#endif

/**
 * The rules of a kind of graph: which actions its menus offer and how pins connect. Graph editors
 * ask the default object of the graph's schema class.
 */
UCLASS(MinimalAPI)
class UEdGraphSchema : public UObject
{
	GENERATED_BODY()

public:
	UEdGraphSchema(const FObjectInitializer& ObjectInitializer);

	/**
	 * Fills the action menu of a graph. Called by the graph editor each time the user opens it. The
	 * base asks every node class that is neither abstract nor deprecated, and whose default object
	 * can be created under this schema (CanCreateUnderSpecifiedSchema), for its menu entries
	 * (GetMenuEntries). The host asks the classes in order of their path names, so menus come out
	 * the same on every run.
	 */
	ENGINE_API virtual void GetGraphContextActions(FGraphContextMenuBuilder& ContextMenuBuilder) const;

	/** Adds schema entries to a node or pin context menu. Called by the graph editor while it generates the menu. */
	ENGINE_API virtual void GetContextMenuActions(UToolMenu* Menu, UGraphNodeContextMenuContext* Context) const;

	/** Name of the node context menu of graphs with this schema: GetContextMenuName(GetClass()). */
	ENGINE_API FName GetContextMenuName() const;

	/** Name of the node context menu of a schema class: "GraphEditor.GraphContextMenu.<ClassName>". */
	ENGINE_API static FName GetContextMenuName(UClass* InClass);

	/**
	 * The menu this schema's context menu extends: the menu of the nearest schema super class, so
	 * every chain ends at the base schema's menu, whose own parent is None. Called by the graph
	 * editor when it registers the menu.
	 */
	ENGINE_API virtual FName GetParentContextMenuName() const;

	/** Moves a node to Position (graph space). Called by graph editors that place nodes for the user. */
	ENGINE_API virtual void SetNodePosition(UEdGraphNode* Node, const FVector2f& Position) const;

	/** Forwards to the FVector2f form. */
	ENGINE_API virtual void SetNodePosition(UEdGraphNode* Node, const FVector2D& Position) const;

	/**
	 * Whether A and B may be linked, and what linking them breaks. The base allows an input and an
	 * output of different nodes that both accept links. Called by the graph panel while a wire is
	 * dragged over a pin, and by TryCreateConnection.
	 */
	ENGINE_API virtual const FPinConnectionResponse CanCreateConnection(const UEdGraphPin* A, const UEdGraphPin* B) const;

	/**
	 * Links two pins as CanCreateConnection allows, first breaking the links its response names;
	 * returns whether the link was made. Called by the graph panel when a wire drag ends on a pin.
	 */
	ENGINE_API virtual bool TryCreateConnection(UEdGraphPin* A, UEdGraphPin* B) const;

	/** Breaks every link of a pin. */
	ENGINE_API virtual void BreakPinLinks(UEdGraphPin& TargetPin, bool bSendsNodeNotifcation) const;

	/** Breaks every link of a node's pins. */
	ENGINE_API virtual void BreakNodeLinks(UEdGraphNode& TargetNode) const;

	/** Colour of pins and wires of a pin type. Called by the graph panel while it paints. */
	ENGINE_API virtual FLinearColor GetPinTypeColor(const FEdGraphPinType& PinType) const;
};
