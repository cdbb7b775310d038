// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "EdGraph/EdGraphNode.h"
#include "UObject/ObjectPtr.h"
#include "EdGraphNode_Comment.generated.h"

struct FSlateRect;

/** Whether moving a comment box carries the nodes inside it. */
UENUM()
namespace ECommentBoxMode
{
	enum Type
	{
		/** The box moves the nodes fully inside it. */
		GroupMovement,
		/** The box moves alone. */
		NoGroupMovement,
	};
}

/** The stock comment box: a resizable, renamable, coloured box with a title, drawn behind the nodes it encloses. */
UCLASS(MinimalAPI)
class UEdGraphNode_Comment : public UEdGraphNode
{
	GENERATED_BODY()

public:
	UEdGraphNode_Comment(const FObjectInitializer& ObjectInitializer);

	/** Color to style comment with */
	UPROPERTY(EditAnywhere, Category = Comment)
	FLinearColor CommentColor;

	/** Size of the text in the comment box */
	UPROPERTY(EditAnywhere, Category = Comment, meta = (ClampMin = "1", ClampMax = "1000"))
	int32 FontSize;

	/** Whether to show a zoom-invariant comment bubble when zoomed out (making the comment readable at any distance). */
	UPROPERTY(EditAnywhere, Category = Comment, meta = (DisplayName = "Show Bubble When Zoomed"))
	uint32 bCommentBubbleVisible_InDetailsPanel:1;

	/** Whether to use Comment Color to color the background of the comment bubble shown when zoomed out. */
	UPROPERTY(EditAnywhere, Category = Comment, meta = (DisplayName = "Color Bubble", EditCondition = "bCommentBubbleVisible_InDetailsPanel"))
	uint32 bColorCommentBubble:1;

	/** Whether the comment should move any fully enclosed nodes around when it is moved */
	UPROPERTY(EditAnywhere, Category = Comment)
	TEnumAsByte<ECommentBoxMode::Type> MoveMode;

	/** Comment Depth */
	UPROPERTY()
	int32 CommentDepth;

	/** Title kind menu: "Add Comment..."; list view: "Comment"; otherwise the node comment. */
	UNREALED_API virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;

	/** "Comment:" and the title on the next line. */
	UNREALED_API virtual FText GetTooltipText() const override;

	/** The comment icon, tinted white. */
	UNREALED_API virtual FSlateIcon GetIconAndTint(FLinearColor& OutColor) const override;

	/** CommentColor when the bubble is coloured, white otherwise. */
	UNREALED_API virtual FLinearColor GetNodeCommentColor() const override;

	/** Takes colour, move mode and bubble visibility from the graph editor preferences and sets the title "Comment". */
	UNREALED_API virtual void PostPlacedNewNode() override;

	/** Sets width and height, truncated toward zero, while the node is resizable. */
	UNREALED_API virtual void ResizeNode(const FVector2f& NewSize) override;

	using UEdGraphNode::ResizeNode;

	/** Adds the "Add Comment..." entry. */
	UNREALED_API virtual void GetMenuEntries(FGraphContextMenuBuilder& ContextMenuBuilder) const override;

	/** Accepts every name. */
	UNREALED_API virtual TSharedPtr<INameValidatorInterface> MakeNameValidator() const override;

	/** Makes the name the title. */
	UNREALED_API virtual void OnRenameNode(const FString& NewName) override;

	/** Mirrors the bubble setting into the base bubble flags when it is edited. */
	UNREALED_API virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) override;

	/** Sets position and size from a rectangle in graph space, each value truncated toward zero. */
	UNREALED_API void SetBounds(const FSlateRect& Rect);

	/** Records an object inside the box; an enclosed comment box pushes this box's depth below its own. Duplicates are ignored. */
	UNREALED_API void AddNodeUnderComment(UObject* Object);

	/** Forgets every enclosed object; the depth stays. */
	UNREALED_API void ClearNodesUnderComment();

	/** The enclosed objects, in the order added. Rebuilt by the widget; never saved. */
	UNREALED_API const TArray<TObjectPtr<UObject>>& GetNodesUnderComment() const;

private:
	/** Nodes currently within the region of the comment. */
	UPROPERTY(Transient)
	TArray<TObjectPtr<UObject>> NodesUnderComment;
};
