// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "Templates/Casts.h"
#include "UObject/ObjectMacros.h"
#include "Textures/SlateIcon.h"
#include "EdGraph/EdGraphPin.h"
#include "EdGraphNode.generated.h"

class UEdGraph;
class UEdGraphSchema;
class UToolMenu;
class INameValidatorInterface;
class SGraphNode;
class UGraphNodeContextMenuContext;
struct FGraphContextMenuBuilder;
struct FSearchTagDataPair;

/** Which title a caller asks a node for. */
namespace ENodeTitleType
{
	enum Type
	{
		/** The full title, possibly several lines. */
		FullTitle,
		/** One line, for lists. */
		ListView,
		/** The part of the title the user edits in place. */
		EditableTitle,
		/** The entry text of the action menu. */
		MenuTitle,
		MAX_TitleTypes,
	};
}

/** Whether a node shows its advanced pins. */
UENUM()
namespace ENodeAdvancedPins
{
	enum Type
	{
		/** The node has no advanced pins. */
		NoPins,
		/** Advanced pins are shown. */
		Shown,
		/** Advanced pins are collapsed. */
		Hidden,
	};
}

/** Whether a node takes part when its graph runs. */
UENUM()
enum class ENodeEnabledState : uint8
{
	/** Always runs. */
	Enabled,
	/** Never runs. */
	Disabled,
	/** Runs only in development builds. */
	DevelopmentOnly,
};

/**
 * A node of an editor graph: a position, an optional size, a comment bubble, a GUID and pins.
 * Graph editors make one widget per node and read and write these fields on the user's behalf.
 */
UCLASS(MinimalAPI)
class UEdGraphNode : public UObject
{
	GENERATED_BODY()

public:
	UEdGraphNode(const FObjectInitializer& ObjectInitializer);
	virtual ~UEdGraphNode() override;

	/** The node's pins, owned by the node. Not reflected: the asset format writes them as custom properties. */
	TArray<UEdGraphPin*> Pins;

	/** Left edge of the node, in graph space. */
	UPROPERTY()
	int32 NodePosX;

	/** Top edge of the node, in graph space. */
	UPROPERTY()
	int32 NodePosY;

	/** Width of the node in graph units; only used when the node can be resized. */
	UPROPERTY()
	int32 NodeWidth;

	/** Height of the node in graph units; only used when the node can be resized. */
	UPROPERTY()
	int32 NodeHeight;

	/** Whether the node shows its advanced pins. */
	UPROPERTY()
	TEnumAsByte<ENodeAdvancedPins::Type> AdvancedPinDisplay;

	/** Whether the node takes part when its graph runs. */
	UPROPERTY(EditAnywhere, Category = Node)
	ENodeEnabledState EnabledState;

	/** Set when the user chose EnabledState rather than the node's own default. */
	UPROPERTY()
	uint8 bUserSetEnabledState:1;

	/** Whether the comment bubble stays shown when the mouse leaves the node. */
	UPROPERTY()
	uint8 bCommentBubblePinned:1;

	/** Whether the comment bubble is shown. */
	UPROPERTY()
	uint8 bCommentBubbleVisible:1;

	/** Asks the node's widget to show its bubble on the next update. */
	UPROPERTY(Transient)
	uint8 bCommentBubbleMakeVisible:1;

	/** Whether the user may rename the node in place. A class-level trait, not saved. */
	uint8 bCanRenameNode:1;

	/** Whether the user may resize the node. A class-level trait, not saved. */
	uint8 bCanResizeNode:1;

	/** The comment bubble text; comment boxes keep their title here. */
	UPROPERTY()
	FString NodeComment;

	/** Severity of the last compiler message about the node. */
	UPROPERTY()
	int32 ErrorType;

	/** Text of the last compiler message about the node. */
	UPROPERTY()
	FString ErrorMsg;

	/** Stable identity of the node inside its graph. */
	UPROPERTY()
	FGuid NodeGuid;

	/** The widget that last displayed the node; kept only for old callers. */
	TWeakPtr<SGraphNode> DEPRECATED_NodeWidget;

	/**
	 * The node's title of the given kind. Called by the node widget (full and editable titles), by
	 * lists (list view) and by the action menu (menu title).
	 */
	ENGINE_API virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const;

	/** Colour of the node's title bar. Called by the node widget while it paints the title. */
	ENGINE_API virtual FLinearColor GetNodeTitleColor() const;

	/** Hover text of the node. Called by the node widget when it builds its tool tip. */
	ENGINE_API virtual FText GetTooltipText() const;

	/** The node's icon; sets OutColor to the icon's tint. Called by lists and the action menu. */
	ENGINE_API virtual FSlateIcon GetIconAndTint(FLinearColor& OutColor) const;

	/**
	 * Whether the node is drawn as a control point only (a reroute knot): a small dot that wires pass
	 * through, with one input and one output pin. Called by the graph panel when it makes the node's
	 * widget. The base says no.
	 * @param OutInputPinIndex	the index in Pins of the control point's input pin
	 * @param OutOutputPinIndex	the index in Pins of the control point's output pin
	 */
	ENGINE_API virtual bool ShouldDrawNodeAsControlPointOnly(int32& OutInputPinIndex, int32& OutOutputPinIndex) const;

	/** Colour of the node's comment bubble. Called by the node widget while it paints the bubble. */
	ENGINE_API virtual FLinearColor GetNodeCommentColor() const;

	/**
	 * Called once on a node that has just been placed into a graph from a template, after it was
	 * added to the graph and before its default pins are made. The template is never passed here.
	 */
	ENGINE_API virtual void PostPlacedNewNode();

	/** Sets the node's size in graph units. Called by resizable node widgets when a resize step ends. */
	ENGINE_API virtual void ResizeNode(const FVector2f& NewSize);

	/**
	 * Double-precision form of ResizeNode. Its body is empty: it does not forward to the FVector2f
	 * form, so a caller of this one resizes nothing.
	 */
	UE_DEPRECATED(5.6, "Use the FVector2f form of ResizeNode.")
	ENGINE_API virtual void ResizeNode(const FVector2D& NewSize);

	/**
	 * Whether nodes of this class may be made in graphs of Schema. Called on the class default object
	 * by the base schema's action menu before it asks the class for entries. The base says yes.
	 */
	ENGINE_API virtual bool CanCreateUnderSpecifiedSchema(const UEdGraphSchema* Schema) const;

	/**
	 * Adds the node class's entries to a graph's action menu. Called on the class default object by
	 * the base schema's action menu (and the schemas that call it), while they build the menu.
	 */
	ENGINE_API virtual void GetMenuEntries(FGraphContextMenuBuilder& ContextMenuBuilder) const;

	/** Adds node-specific entries to the node's context menu. Called by the schema while the menu is generated. */
	ENGINE_API virtual void GetNodeContextMenuActions(UToolMenu* Menu, UGraphNodeContextMenuContext* Context) const;

	/** A validator for names the user types when renaming the node. Called by the node widget before it commits a rename. */
	ENGINE_API virtual TSharedPtr<INameValidatorInterface> MakeNameValidator() const;

	/** Applies a name the user committed. Called by the node widget after the validator accepted it. */
	ENGINE_API virtual void OnRenameNode(const FString& NewName);

	/** Whether the node can be renamed now. Called by the node widget before it enters rename mode. */
	ENGINE_API virtual bool GetCanRenameNode() const;

	/** Whether the user may delete the node (and cut it). Called by graph editors before they delete the selection. The base says yes. */
	ENGINE_API virtual bool CanUserDeleteNode() const;

	/** Whether the node may be copied, cut or duplicated. Called by graph editors before they export the selection. The base says yes. */
	ENGINE_API virtual bool CanDuplicateNode() const;

	/** Makes the node's default pins. Called once after the node was placed (after PostPlacedNewNode). */
	ENGINE_API virtual void AllocateDefaultPins();

	/** Tells the node's graph that the node was edited. Called by the details panel after it changed a property. */
	ENGINE_API virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) override;

	/**
	 * Adds what Find in Blueprints may find of the node, as key and value pairs, to OutTaggedMetaData.
	 * Called by the search on every node of a graph each time it searches. The base adds the node's
	 * list-view title, its class name, its GUID (which a result jumps to the node by) and its comment;
	 * override to add more, keeping the base's pairs.
	 */
	ENGINE_API virtual void AddSearchMetaDataInfo(TArray<struct FSearchTagDataPair>& OutTaggedMetaData) const;

	/** Called by the node widget when the user toggles the comment bubble. */
	ENGINE_API virtual void OnCommentBubbleToggled(bool bInCommentBubbleVisible);

	/** Asks the widget to show the bubble on its next update. */
	void SetMakeCommentBubbleVisible(bool bVisible)
	{
		bCommentBubbleMakeVisible = bVisible ? 1 : 0;
	}

	/** Whether the widget was asked to show the bubble. */
	bool ShouldMakeCommentBubbleVisible() const
	{
		return bCommentBubbleMakeVisible != 0;
	}

	/** Gives the node a fresh GUID. */
	ENGINE_API void CreateNewGuid();

	/** The graph the node lives in (its outer), or null for templates outside a graph. */
	ENGINE_API UEdGraph* GetGraph() const;

	/** The schema of the node's graph, or null outside a graph. */
	ENGINE_API const UEdGraphSchema* GetSchema() const;

	/** Makes a pin, appends it to Pins and returns it. */
	ENGINE_API UEdGraphPin* CreatePin(EEdGraphPinDirection Dir, const FName PinCategory, const FName PinName);

	/** The pin with that name (and direction, unless EGPD_MAX), or null. */
	ENGINE_API UEdGraphPin* FindPin(const FName PinName, EEdGraphPinDirection Direction = EGPD_MAX) const;

	/** The pin with that id, or null. */
	ENGINE_API UEdGraphPin* FindPinById(const FGuid& PinId) const;

	/** Removes and frees one of the node's pins, breaking its links. */
	ENGINE_API bool RemovePin(UEdGraphPin* Pin);

	/** Breaks every link of every pin. Called when the node leaves its graph. */
	ENGINE_API void BreakAllNodeLinks();
};

/** Context object of a graph node context menu: which graph, node and pin the menu was opened on. */
UCLASS(MinimalAPI)
class UGraphNodeContextMenuContext : public UObject
{
	GENERATED_BODY()

public:
	UGraphNodeContextMenuContext(const FObjectInitializer& ObjectInitializer);

	/** Fills the context. Called by the graph editor before it generates the menu. */
	ENGINE_API void Init(const UEdGraph* InGraph, const UEdGraphNode* InNode, const UEdGraphPin* InPin, bool bInDebuggingMode);

	/** The graph the menu was opened in. */
	UPROPERTY()
	TObjectPtr<const UEdGraph> Graph;

	/** The node the menu was opened on, or null for the graph background. */
	UPROPERTY()
	TObjectPtr<const UEdGraphNode> Node;

	/** The pin the menu was opened on, or null. */
	const UEdGraphPin* Pin;

	/** Whether the graph is being debugged. */
	UPROPERTY()
	bool bIsDebugging;
};
