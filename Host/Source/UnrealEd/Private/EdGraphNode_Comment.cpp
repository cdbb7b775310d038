// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EdGraphNode_Comment.h"

#include "EdGraph/EdGraphSchema.h"
#include "Kismet2/Kismet2NameValidators.h"
#include "Layout/SlateRect.h"
#include "Styling/AppStyle.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

// Implements the graph editor's comment box: a resizable, renamable node whose text is its title
// and which keeps a list of the objects lying under it. The constructor sets fallback values, and
// PostPlacedNewNode then overlays the graph editor preferences it can find. The bubble setting
// shown in the details panel drives two separate bubble flags, which are brought into line at
// placement and after each edit of that setting. Adding another comment under this one also lowers
// this one's depth.
#define LOCTEXT_NAMESPACE "EdGraphNode_Comment"

namespace UE::EdGraphNodeComment::Private
{
	/**
	 * The graph editor preferences live in the GraphEditor module, which sits above this one, so
	 * they are read through reflection: the settings class registers under a fixed script path.
	 */
	const UObject* FindGraphEditorSettings()
	{
		// FindObject does not load anything, so this gives null while the GraphEditor settings
		// class is not registered.
		UClass* SettingsClass = FindObject<UClass>(nullptr, TEXT("/Script/GraphEditor.GraphEditorSettings"));
		return SettingsClass != nullptr ? SettingsClass->GetDefaultObject() : nullptr;
	}

	// Returns a pointer into the settings object itself, or null if the property is missing or its
	// size differs from ValueType. Size is all that is compared, so the caller must choose a
	// ValueType that fits the property's real type.
	template<typename ValueType>
	const ValueType* FindSettingValue(const UObject* Settings, const TCHAR* PropertyName)
	{
		const FProperty* Property = FindFProperty<FProperty>(Settings->GetClass(), PropertyName);
		if (Property == nullptr || Property->GetSize() != (int32)sizeof(ValueType))
		{
			return nullptr;
		}
		return Property->ContainerPtrToValuePtr<ValueType>(Settings);
	}
}

UEdGraphNode_Comment::UEdGraphNode_Comment(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, CommentColor(FLinearColor::White)
	, FontSize(18)
	, bCommentBubbleVisible_InDetailsPanel(1)
	, bColorCommentBubble(0)
	, MoveMode(ECommentBoxMode::GroupMovement)
	, CommentDepth(-1)
{
	NodeWidth = 400;
	NodeHeight = 100;
	bCanResizeNode = 1;
	bCanRenameNode = 1;
	bCommentBubbleVisible = 1;
	bCommentBubblePinned = 1;
}

FText UEdGraphNode_Comment::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	// Menu and list titles are fixed words; the other title types show the user's own text.
	if (TitleType == ENodeTitleType::MenuTitle)
	{
		return NSLOCTEXT("K2Node", "NoComment_ListTitle", "Add Comment...");
	}
	if (TitleType == ENodeTitleType::ListView)
	{
		return NSLOCTEXT("K2Node", "CommentBlock_ListTitle", "Comment");
	}
	return FText::FromString(NodeComment);
}

FText UEdGraphNode_Comment::GetTooltipText() const
{
	return FText::Format(NSLOCTEXT("K2Node", "CommentBlock_Tooltip", "Comment:\n{0}"), FText::FromString(NodeComment));
}

FSlateIcon UEdGraphNode_Comment::GetIconAndTint(FLinearColor& OutColor) const
{
	static const FSlateIcon Icon(FAppStyle::GetAppStyleSetName(), TEXT("Icons.Comment"));
	OutColor = FLinearColor::White;
	return Icon;
}

FLinearColor UEdGraphNode_Comment::GetNodeCommentColor() const
{
	// CommentColor reaches the bubble only when bColorCommentBubble is set; otherwise the bubble
	// is white whatever the box's colour.
	return bColorCommentBubble ? CommentColor : FLinearColor::White;
}

void UEdGraphNode_Comment::PostPlacedNewNode()
{
	using namespace UE::EdGraphNodeComment::Private;

	// Each preference is looked up on its own, so one that can't be found leaves just that field
	// at its constructor value.
	if (const UObject* Settings = FindGraphEditorSettings())
	{
		if (const FLinearColor* Color = FindSettingValue<FLinearColor>(Settings, TEXT("DefaultCommentNodeTitleColor")))
		{
			CommentColor = *Color;
		}
		if (const uint8* Mode = FindSettingValue<uint8>(Settings, TEXT("DefaultCommentNodeMoveMode")))
		{
			MoveMode = (ECommentBoxMode::Type)*Mode;
		}
		if (const bool* bShowBubble = FindSettingValue<bool>(Settings, TEXT("bShowCommentBubbleWhenZoomedOut")))
		{
			bCommentBubbleVisible_InDetailsPanel = *bShowBubble ? 1 : 0;
		}
	}
	// Placed outside the settings block so that both flags match the details panel value even when
	// no preferences were found.
	bCommentBubbleVisible = bCommentBubbleVisible_InDetailsPanel;
	bCommentBubblePinned = bCommentBubbleVisible_InDetailsPanel;
	NodeComment = NSLOCTEXT("K2Node", "CommentBlock_NewEmptyComment", "Comment").ToString();
}

void UEdGraphNode_Comment::ResizeNode(const FVector2f& NewSize)
{
	if (bCanResizeNode)
	{
		// Fractions are cut, not rounded: a width of 400.9 is stored as 400.
		NodeWidth = FMath::TruncToInt(NewSize.X);
		NodeHeight = FMath::TruncToInt(NewSize.Y);
	}
}

void UEdGraphNode_Comment::GetMenuEntries(FGraphContextMenuBuilder& ContextMenuBuilder) const
{
	TSharedPtr<FEdGraphSchemaAction_NewNode> Action = MakeShared<FEdGraphSchemaAction_NewNode>(
		FText::GetEmpty(),
		LOCTEXT("AddComment_MenuDesc", "Add Comment..."),
		LOCTEXT("AddComment_Tooltip", "Create a resizable comment box."),
		0);
	// The template is created under the builder's owner for temporaries, not in a graph, so
	// building the menu adds no node to the graph.
	Action->NodeTemplate = NewObject<UEdGraphNode_Comment>(ContextMenuBuilder.OwnerOfTemporaries);
	ContextMenuBuilder.AddAction(Action);
}

TSharedPtr<INameValidatorInterface> UEdGraphNode_Comment::MakeNameValidator() const
{
	// Comment titles are free text: any name, even one another comment uses, is fine.
	return MakeShared<FDummyNameValidator>(EValidatorResult::Ok);
}

void UEdGraphNode_Comment::OnRenameNode(const FString& NewName)
{
	// NodeComment is also what GetNodeTitle returns, so renaming the node and editing its comment
	// are the same thing.
	NodeComment = NewName;
}

void UEdGraphNode_Comment::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
	static const FName BubbleVisibleName(TEXT("bCommentBubbleVisible_InDetailsPanel"));
	if (PropertyChangedEvent.GetPropertyName() == BubbleVisibleName)
	{
		// Done before the base class is called, so whatever that call sets off already sees the
		// new bubble state.
		bCommentBubbleVisible = bCommentBubbleVisible_InDetailsPanel;
		bCommentBubblePinned = bCommentBubbleVisible_InDetailsPanel;
	}
	Super::PostEditChangeProperty(PropertyChangedEvent);
}

void UEdGraphNode_Comment::SetBounds(const FSlateRect& Rect)
{
	NodePosX = FMath::TruncToInt(Rect.Left);
	NodePosY = FMath::TruncToInt(Rect.Top);
	// The size comes from the untruncated edges. Left 10.6 and Right 110.4 give position 10 and
	// width 99, from 99.8, not the 100 that truncated edges would give.
	NodeWidth = FMath::TruncToInt(Rect.Right - Rect.Left);
	NodeHeight = FMath::TruncToInt(Rect.Bottom - Rect.Top);
}

void UEdGraphNode_Comment::AddNodeUnderComment(UObject* Object)
{
	if (UEdGraphNode_Comment* Comment = Cast<UEdGraphNode_Comment>(Object))
	{
		// Keeps this box one level below the lowest comment it holds. From -1, adding a comment of
		// depth -1 gives -2, and adding one of depth -4 then gives -5. Adding a shallower one
		// changes nothing.
		CommentDepth = FMath::Min(CommentDepth, Comment->CommentDepth - 1);
	}
	if (!NodesUnderComment.Contains(Object))
	{
		NodesUnderComment.Add(Object);
	}
}

void UEdGraphNode_Comment::ClearNodesUnderComment()
{
	// Empties just the list; CommentDepth keeps the value it reached.
	NodesUnderComment.Empty();
}

const TArray<TObjectPtr<UObject>>& UEdGraphNode_Comment::GetNodesUnderComment() const
{
	return NodesUnderComment;
}

#undef LOCTEXT_NAMESPACE
