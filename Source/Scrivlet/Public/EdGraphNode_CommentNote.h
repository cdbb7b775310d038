// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraphNode_Comment.h"
#include "EdGraphNode_CommentNote.generated.h"

class FSlateRect;
class INameValidatorInterface;
struct FGraphContextMenuBuilder;
struct FPropertyChangedEvent;
struct FSearchTagDataPair;

/* A resizable graph comment box that, in addition to the usual title, has an
 editable multi-line note in the body of the box. Works in any UEdGraph-based
 graph editor (Blueprint, Material, Behavior Tree, Sound Cue, Anim, etc.).
 This intentionally does NOT derive from UEdGraphNode_Comment. Several engine
 code paths (see SGraphNodeComment::EndUserInteraction) find overlapping nodes
 via IsA<UEdGraphNode_Comment>() and then unconditionally static_cast their
 widget to SGraphNodeComment. Since this node uses its own widget class
 (SGraphNodeCommentNote), sharing the UEdGraphNode_Comment base would let stock
 comment boxes mis-cast the Scrivlet widget and corrupt memory whenever the two overlap
 in the same graph. Deriving from the plain UEdGraphNode avoids that hazard. */
UCLASS(MinimalAPI)
class UEdGraphNode_CommentNote : public UEdGraphNode
{
	GENERATED_BODY()

public:
	// Free-form note text shown in the body of the comment box.
	UPROPERTY(EditAnywhere, Category = Comment, meta = (MultiLine = "TRUE"))
	FText NoteText;

	// Color to style the comment with.
	UPROPERTY(EditAnywhere, Category = Comment)
	FLinearColor CommentColor;

	// Size of the title text.
	UPROPERTY(EditAnywhere, Category = Comment, meta = (ClampMin = "1", ClampMax = "1000"))
	int32 FontSize;

	// Whether to show a zoom-invariant comment bubble when zoomed out.
	UPROPERTY(EditAnywhere, Category = Comment, meta = (DisplayName = "Show Bubble When Zoomed"))
	uint32 bCommentBubbleVisible_InDetailsPanel : 1;

	// Whether to use Comment Color to color the background of the zoomed-out comment bubble.
	UPROPERTY(EditAnywhere, Category = Comment, meta = (DisplayName = "Color Bubble", EditCondition = "bCommentBubbleVisible_InDetailsPanel"))
	uint32 bColorCommentBubble : 1;

	// Whether the comment should move any fully enclosed nodes around when it is moved.
	UPROPERTY(EditAnywhere, Category = Comment)
	TEnumAsByte<ECommentBoxMode::Type> MoveMode;

	// Sort depth, used so nested comment boxes draw/select in a sensible order.
	UPROPERTY()
	int32 CommentDepth;

private:
	// Nodes currently within the region of the comment. Recomputed live from spatial bounds, not saved.
	UPROPERTY(Transient)
	TArray<TObjectPtr<UObject>> NodesUnderComment;

public:
	/** Sets the defaults of a new note comment: white, font size 18, bubble shown, 400 by 200. */
	SCRIVLET_API UEdGraphNode_CommentNote(const FObjectInitializer& ObjectInitializer);

	/** Releases the note and the enclosed-node list. */
	SCRIVLET_API virtual ~UEdGraphNode_CommentNote() override;

	//~ Begin UObject Interface
	/** Mirrors "Show Bubble When Zoomed" into the inherited bubble flags after a details-panel edit. */
	SCRIVLET_API virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) override;
	//~ End UObject Interface

	//~ Begin UEdGraphNode Interface
	/** The menu titles for menu and list views; the box's own title for every other kind. */
	SCRIVLET_API virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;

	/** The bubble's colour: the comment colour when the bubble is coloured, white otherwise. */
	SCRIVLET_API virtual FLinearColor GetNodeCommentColor() const override;

	/** The title and, when there is one, the note. */
	SCRIVLET_API virtual FText GetTooltipText() const override;

	/** The application style's comment icon with a white tint. */
	SCRIVLET_API virtual FSlateIcon GetIconAndTint(FLinearColor& OutColor) const override;

	/** Takes colour, move mode and bubble visibility from the graph-editor preferences and titles the box "Note". */
	SCRIVLET_API virtual void PostPlacedNewNode() override;

	/** Stores a new size, truncated to whole graph units, while the node is resizable. */
	SCRIVLET_API virtual void ResizeNode(const FVector2f& NewSize) override;

	// Keeps the base's deprecated FVector2D form visible on this class. Its body is empty in the
	// engine: it does not reach the override above, so it resizes nothing.
	using UEdGraphNode::ResizeNode;

	/** Offers "Add Note Comment..." in every graph action menu that asks node classes for entries. */
	SCRIVLET_API virtual void GetMenuEntries(FGraphContextMenuBuilder& ContextMenuBuilder) const override;

	/** A validator that accepts every title, so any name (even an empty or duplicate one) may be used. */
	SCRIVLET_API virtual TSharedPtr<INameValidatorInterface> MakeNameValidator() const override;

	/** Replaces the title with the new name as typed. */
	SCRIVLET_API virtual void OnRenameNode(const FString& NewName) override;

	/** What Find in Blueprints finds of the box: the base's title, class, GUID and comment, and the note under "Note". */
	SCRIVLET_API virtual void AddSearchMetaDataInfo(TArray<struct FSearchTagDataPair>& OutTaggedMetaData) const override;
	//~ End UEdGraphNode Interface

	/**
	 * Appends an object to the enclosed-node list. An enclosed note comment lowers this box's depth
	 * below its own, so outer boxes always sort behind the boxes they hold.
	 * @param Object	the enclosed object; may be null
	 */
	SCRIVLET_API void AddNodeUnderComment(UObject* Object);

	/**
	 * AddNodeUnderComment for a caller that has cast the object already, as the widget's walk over
	 * the panel does, once per node class.
	 * @param Object		the enclosed object; may be null
	 * @param ObjectAsNote	Object when it is a note comment, otherwise null
	 */
	void AddNodeUnderComment(UObject* Object, const UEdGraphNode_CommentNote* ObjectAsNote)
	{
		if (ObjectAsNote != nullptr)
		{
			CommentDepth = FMath::Min(CommentDepth, ObjectAsNote->CommentDepth - 1);
		}
		NodesUnderComment.Add(Object);
	}

	/** Empties the enclosed-node list; the depth is kept. */
	SCRIVLET_API void ClearNodesUnderComment();

	/**
	 * @return the enclosed objects in the order they were added; do not keep the reference across a
	 *         change of the list
	 */
	SCRIVLET_API const TArray<TObjectPtr<UObject>>& GetNodesUnderComment() const;

	/**
	 * Places and sizes the box to a rectangle in graph units, truncating each value toward zero.
	 * Unlike ResizeNode this ignores the resizable flag and does not validate the rectangle.
	 * @param Rect	left, top, right and bottom in graph coordinates
	 */
	SCRIVLET_API void SetBounds(const FSlateRect& Rect);

	/**
	 * The box's stored size, so that its widget never reads the size fields of the engine's node class.
	 * @return width and height in graph units
	 */
	SCRIVLET_API FVector2f GetBoxSize() const;
};
