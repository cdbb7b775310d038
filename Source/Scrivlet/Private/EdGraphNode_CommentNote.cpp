// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EdGraphNode_CommentNote.h"

#include "EdGraph/EdGraphSchema.h"
#include "FindInBlueprintManager.h"
#include "GraphEditorSettings.h"
#include "Kismet2/Kismet2NameValidators.h"
#include "Layout/SlateRect.h"
#include "Styling/AppStyle.h"
#include "Textures/SlateIcon.h"
#include "UObject/UnrealType.h"

#define LOCTEXT_NAMESPACE "Scrivlet"

namespace UE::Scrivlet::Private
{
	/** Accepts every name: a note comment's title is free text, and several boxes may share one. */
	class FCommentNoteNameValidator : public INameValidatorInterface
	{
	public:
		FCommentNoteNameValidator()
			: Result(EValidatorResult::Ok)
		{
		}

		virtual EValidatorResult IsValid(const FName& Name, bool bOriginal) override
		{
			return Result;
		}

		virtual EValidatorResult IsValid(const FString& Name, bool bOriginal) override
		{
			return Result;
		}

	private:
		EValidatorResult Result;
	};

	constexpr int32 DefaultNodeWidth = 400;
	constexpr int32 DefaultNodeHeight = 200;
	constexpr int32 DefaultFontSize = 18;
}

UEdGraphNode_CommentNote::UEdGraphNode_CommentNote(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	NoteText = FText::GetEmpty();
	CommentColor = FLinearColor::White;
	FontSize = UE::Scrivlet::Private::DefaultFontSize;
	bCommentBubbleVisible_InDetailsPanel = true;
	bColorCommentBubble = false;
	MoveMode = ECommentBoxMode::GroupMovement;
	CommentDepth = -1;

	NodeWidth = UE::Scrivlet::Private::DefaultNodeWidth;
	NodeHeight = UE::Scrivlet::Private::DefaultNodeHeight;
	bCanResizeNode = true;
	bCanRenameNode = true;
	bCommentBubbleVisible = true;
	bCommentBubblePinned = true;
}

UEdGraphNode_CommentNote::~UEdGraphNode_CommentNote()
{
}

void UEdGraphNode_CommentNote::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
	const FName PropertyName = PropertyChangedEvent.GetPropertyName();
	if (PropertyName == GET_MEMBER_NAME_CHECKED(UEdGraphNode_CommentNote, bCommentBubbleVisible_InDetailsPanel))
	{
		// The graph editor's bubble reads the inherited flags, so keep them in step with our own setting.
		bCommentBubbleVisible = bCommentBubbleVisible_InDetailsPanel;
		bCommentBubblePinned = bCommentBubbleVisible_InDetailsPanel;
	}

	Super::PostEditChangeProperty(PropertyChangedEvent);
}

FText UEdGraphNode_CommentNote::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	if (TitleType == ENodeTitleType::MenuTitle)
	{
		return LOCTEXT("AddNoteComment_ListTitle", "Add Note Comment...");
	}
	else if (TitleType == ENodeTitleType::ListView)
	{
		return LOCTEXT("NoteComment_ListTitle", "Note Comment");
	}

	// The title is the user's own text, so it is shown as typed rather than localised.
	return FText::FromString(NodeComment);
}

FLinearColor UEdGraphNode_CommentNote::GetNodeCommentColor() const
{
	return bColorCommentBubble ? CommentColor : FLinearColor::White;
}

FText UEdGraphNode_CommentNote::GetTooltipText() const
{
	if (!NoteText.IsEmpty())
	{
		return FText::Format(LOCTEXT("NoteComment_Tooltip", "Comment:\n{0}\n\nNote:\n{1}"), FText::FromString(NodeComment), NoteText);
	}

	return FText::Format(LOCTEXT("NoteComment_TooltipNoNote", "Comment:\n{0}"), FText::FromString(NodeComment));
}

FSlateIcon UEdGraphNode_CommentNote::GetIconAndTint(FLinearColor& OutColor) const
{
	// A function-local static is built once, on first use, and its construction is thread-safe.
	static const FSlateIcon Icon(FAppStyle::GetAppStyleSetName(), TEXT("Icons.Comment"), NAME_None, NAME_None);
	OutColor = FLinearColor::White;
	return Icon;
}

void UEdGraphNode_CommentNote::PostPlacedNewNode()
{
	const UGraphEditorSettings* Settings = GetDefault<UGraphEditorSettings>();
	MoveMode = Settings->DefaultCommentNodeMoveMode;
	CommentColor = Settings->DefaultCommentNodeTitleColor;
	bCommentBubbleVisible_InDetailsPanel = Settings->bShowCommentBubbleWhenZoomedOut;
	bCommentBubbleVisible = bCommentBubbleVisible_InDetailsPanel;
	bCommentBubblePinned = bCommentBubbleVisible_InDetailsPanel;
	NodeComment = LOCTEXT("NewNoteComment_Title", "Note").ToString();
}

void UEdGraphNode_CommentNote::ResizeNode(const FVector2f& NewSize)
{
	if (bCanResizeNode)
	{
		NodeWidth = static_cast<int32>(NewSize.X);
		NodeHeight = static_cast<int32>(NewSize.Y);
	}
}

void UEdGraphNode_CommentNote::GetMenuEntries(FGraphContextMenuBuilder& ContextMenuBuilder) const
{
	UEdGraphNode_CommentNote* Template = NewObject<UEdGraphNode_CommentNote>(ContextMenuBuilder.OwnerOfTemporaries);

	const FText MenuDescription = LOCTEXT("AddNoteComment_MenuDesc", "Add Note Comment...");
	const FText ToolTip = LOCTEXT("AddNoteComment_MenuTooltip", "Create a resizable comment box with an editable note area in the body.");

	const TSharedPtr<FEdGraphSchemaAction_NewNode> Action = MakeShared<FEdGraphSchemaAction_NewNode>(FText::GetEmpty(), MenuDescription, ToolTip, 0);
	Action->NodeTemplate = Template;
	ContextMenuBuilder.AddAction(Action);
}

TSharedPtr<INameValidatorInterface> UEdGraphNode_CommentNote::MakeNameValidator() const
{
	return MakeShared<UE::Scrivlet::Private::FCommentNoteNameValidator>();
}

void UEdGraphNode_CommentNote::OnRenameNode(const FString& NewName)
{
	NodeComment = NewName;
}

void UEdGraphNode_CommentNote::AddSearchMetaDataInfo(TArray<struct FSearchTagDataPair>& OutTaggedMetaData) const
{
	Super::AddSearchMetaDataInfo(OutTaggedMetaData);

	// The title already goes in as the node's comment; the note is what only this class holds.
	if (!NoteText.IsEmpty())
	{
		OutTaggedMetaData.Add(FSearchTagDataPair(LOCTEXT("NoteSearchTag", "Note"), NoteText));
	}
}

void UEdGraphNode_CommentNote::AddNodeUnderComment(UObject* Object)
{
	AddNodeUnderComment(Object, Cast<UEdGraphNode_CommentNote>(Object));
}

void UEdGraphNode_CommentNote::ClearNodesUnderComment()
{
	// Reset, not Empty: the list is rebuilt at every interaction with the box, so its storage stays.
	NodesUnderComment.Reset();
}

const TArray<TObjectPtr<UObject>>& UEdGraphNode_CommentNote::GetNodesUnderComment() const
{
	return NodesUnderComment;
}

void UEdGraphNode_CommentNote::SetBounds(const FSlateRect& Rect)
{
	const float Width = Rect.Right - Rect.Left;
	const float Height = Rect.Bottom - Rect.Top;
	NodePosX = static_cast<int32>(Rect.Left);
	NodePosY = static_cast<int32>(Rect.Top);
	NodeWidth = static_cast<int32>(Width);
	NodeHeight = static_cast<int32>(Height);
}

FVector2f UEdGraphNode_CommentNote::GetBoxSize() const
{
	return FVector2f(static_cast<float>(NodeWidth), static_cast<float>(NodeHeight));
}

#undef LOCTEXT_NAMESPACE
