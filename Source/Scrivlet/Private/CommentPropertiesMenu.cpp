// Copyright 2026 Scrivlet. All Rights Reserved.

#include "CommentPropertiesMenu.h"

#include "CommentNoteColorPreview.h"
#include "EdGraphNode_CommentNote.h"
#include "EdGraph/EdGraph.h"
#include "Framework/Commands/UIAction.h"
#include "SGraphNodeCommentNote.h"
#include "ScopedTransaction.h"
#include "Styling/AppStyle.h"
#include "Templates/Function.h"
#include "Textures/SlateIcon.h"
#include "ToolMenu.h"
#include "ToolMenuEntry.h"
#include "ToolMenuSection.h"
#include "Widgets/Colors/SColorPicker.h"
#include "Widgets/Input/SSpinBox.h"
#include "Widgets/Layout/SBox.h"

#define LOCTEXT_NAMESPACE "Scrivlet"

namespace UE::Scrivlet::Private
{
	constexpr int32 MinCommentFontSize = 1;
	constexpr int32 MaxCommentFontSize = 1000;

	/** Shown when the node is gone: the class default. */
	constexpr int32 FallbackCommentFontSize = 18;

	/**
	 * The node the submenu was opened on, while it is still part of its graph. An undo can take a
	 * new box out of the graph while its submenu is open; an edit through that submenu would then
	 * change a node the user no longer has and leave an undo step that does nothing.
	 */
	UEdGraphNode_CommentNote* GetNodeInGraph(const TWeakObjectPtr<UEdGraphNode_CommentNote>& WeakNode)
	{
		UEdGraphNode_CommentNote* Node = WeakNode.Get();
		const UEdGraph* Graph = Node != nullptr ? Node->GetGraph() : nullptr;
		return Graph != nullptr && Graph->Nodes.Contains(Node) ? Node : nullptr;
	}

	/** A colour the picker reports while it is open: shown on the box, not yet kept in the node. */
	void PreviewCommentColor(FLinearColor NewColor, TWeakObjectPtr<UEdGraphNode_CommentNote> WeakNode)
	{
		if (const UEdGraphNode_CommentNote* Node = GetNodeInGraph(WeakNode))
		{
			FCommentNoteColorPreview::Set(Node, NewColor);
		}
	}

	/**
	 * The picker closed, by OK, cancel or its window: the colour it last reported becomes the node's
	 * in one undo step of its own, made now, or nothing is recorded when that is the colour the node
	 * has (a cancel reports the colour the picker opened with). Edits made while the picker was open
	 * recorded the node without the previewed colour, so they keep their own steps and nothing of
	 * them is taken back or folded in here.
	 */
	void KeepPickedCommentColor(FLinearColor PickedColor, TWeakObjectPtr<UEdGraphNode_CommentNote> WeakNode)
	{
		UEdGraphNode_CommentNote* Node = GetNodeInGraph(WeakNode);
		FCommentNoteColorPreview::Clear(WeakNode.Get());
		if (Node == nullptr || Node->CommentColor == PickedColor)
		{
			return;
		}

		const FScopedTransaction Transaction(LOCTEXT("EditCommentColorTransaction", "Edit Comment Color"));
		Node->Modify();
		Node->CommentColor = PickedColor;
	}

	void OpenCommentColorPicker(TWeakObjectPtr<UEdGraphNode_CommentNote> WeakNode)
	{
		UEdGraphNode_CommentNote* Node = GetNodeInGraph(WeakNode);
		if (Node == nullptr)
		{
			return;
		}

		// No transaction is held while the picker is open: the picker is not modal, and one held
		// open would take in every edit made meanwhile, elsewhere as well, and a cancel would take
		// them all back. The picked colours are shown as a preview and kept when the picker closes.
		FColorPickerArgs PickerArgs;
		PickerArgs.bIsModal = false;
		PickerArgs.ParentWidget = nullptr;
		PickerArgs.bUseAlpha = true;
		PickerArgs.bOnlyRefreshOnMouseUp = false;
		PickerArgs.bOnlyRefreshOnOk = false;
		PickerArgs.InitialColor = Node->CommentColor;

		// The colour last reported, shared by the two handlers: OK reports the current colour and a
		// cancel the initial one before the window closes.
		const TSharedRef<FLinearColor> LastPicked = MakeShared<FLinearColor>(Node->CommentColor);
		PickerArgs.OnColorCommitted = FOnLinearColorValueChanged::CreateLambda([LastPicked, WeakNode](FLinearColor NewColor)
		{
			*LastPicked = NewColor;
			PreviewCommentColor(NewColor, WeakNode);
		});
		PickerArgs.OnColorPickerWindowClosed = FOnWindowClosed::CreateLambda([LastPicked, WeakNode](const TSharedRef<SWindow>& Window)
		{
			KeepPickedCommentColor(*LastPicked, WeakNode);
		});

		// A picker that does not open drops its handlers and shows nothing.
		OpenColorPicker(PickerArgs);
	}

	int32 GetCommentFontSize(TWeakObjectPtr<UEdGraphNode_CommentNote> WeakNode)
	{
		const UEdGraphNode_CommentNote* Node = WeakNode.Get();
		return Node != nullptr ? Node->FontSize : FallbackCommentFontSize;
	}

	void SetCommentFontSize(int32 NewValue, TWeakObjectPtr<UEdGraphNode_CommentNote> WeakNode)
	{
		UEdGraphNode_CommentNote* Node = GetNodeInGraph(WeakNode);
		if (Node == nullptr)
		{
			return;
		}

		// Compare the value that would be stored: an out-of-range report at a bound (2000 while the
		// size is already 1000) would otherwise leave an undo step that changes nothing. The second
		// report of a finished slider drag ends here as well.
		const int32 ClampedValue = FMath::Clamp(NewValue, MinCommentFontSize, MaxCommentFontSize);
		if (ClampedValue == Node->FontSize)
		{
			return;
		}

		const FScopedTransaction Transaction(LOCTEXT("EditCommentFontSizeTransaction", "Edit Comment Font Size"));
		Node->Modify();
		Node->FontSize = ClampedValue;
		// A larger font can carry the note down under the nodes the box encloses; the box grows in this step.
		SGraphNodeCommentNote::GrowUpwardToShowNote(Node);
	}

	void CommitCommentFontSize(int32 NewValue, ETextCommit::Type CommitType, TWeakObjectPtr<UEdGraphNode_CommentNote> WeakNode)
	{
		SetCommentFontSize(NewValue, WeakNode);
	}

	/**
	 * Applies one edit to the node as an undo step of its own, or does nothing when the node is gone.
	 * @param Description	the undo step's name
	 * @param Edit			changes the node, after the node's current state has been recorded
	 * @param WeakNode		the node the submenu was opened on
	 */
	void EditCommentNote(const FText& Description, TFunctionRef<void(UEdGraphNode_CommentNote&)> Edit, TWeakObjectPtr<UEdGraphNode_CommentNote> WeakNode)
	{
		UEdGraphNode_CommentNote* Node = GetNodeInGraph(WeakNode);
		if (Node == nullptr)
		{
			return;
		}

		const FScopedTransaction Transaction(Description);
		Node->Modify();
		Edit(*Node);
	}

	void ToggleCommentBubbleVisible(TWeakObjectPtr<UEdGraphNode_CommentNote> WeakNode)
	{
		EditCommentNote(LOCTEXT("ToggleCommentBubbleTransaction", "Toggle Comment Bubble Visibility"), [](UEdGraphNode_CommentNote& Node)
		{
			Node.bCommentBubbleVisible_InDetailsPanel = !Node.bCommentBubbleVisible_InDetailsPanel;
			// The graph editor's bubble reads the inherited flags; keep them in step as a details-panel edit would.
			Node.bCommentBubbleVisible = Node.bCommentBubbleVisible_InDetailsPanel;
			Node.bCommentBubblePinned = Node.bCommentBubbleVisible_InDetailsPanel;
		}, WeakNode);
	}

	bool IsCommentBubbleVisible(TWeakObjectPtr<UEdGraphNode_CommentNote> WeakNode)
	{
		const UEdGraphNode_CommentNote* Node = WeakNode.Get();
		return Node != nullptr && Node->bCommentBubbleVisible_InDetailsPanel;
	}

	void ToggleCommentBubbleColor(TWeakObjectPtr<UEdGraphNode_CommentNote> WeakNode)
	{
		EditCommentNote(LOCTEXT("ToggleCommentBubbleColorTransaction", "Toggle Comment Bubble Color"), [](UEdGraphNode_CommentNote& Node)
		{
			Node.bColorCommentBubble = !Node.bColorCommentBubble;
		}, WeakNode);
	}

	bool IsCommentBubbleColored(TWeakObjectPtr<UEdGraphNode_CommentNote> WeakNode)
	{
		const UEdGraphNode_CommentNote* Node = WeakNode.Get();
		return Node != nullptr && Node->bColorCommentBubble;
	}

	void ToggleCommentGroupMovement(TWeakObjectPtr<UEdGraphNode_CommentNote> WeakNode)
	{
		EditCommentNote(LOCTEXT("ToggleCommentGroupMovementTransaction", "Toggle Comment Group Movement"), [](UEdGraphNode_CommentNote& Node)
		{
			Node.MoveMode = (Node.MoveMode == ECommentBoxMode::GroupMovement) ? ECommentBoxMode::NoGroupMovement : ECommentBoxMode::GroupMovement;
		}, WeakNode);
	}

	bool IsCommentGroupMovement(TWeakObjectPtr<UEdGraphNode_CommentNote> WeakNode)
	{
		const UEdGraphNode_CommentNote* Node = WeakNode.Get();
		return Node != nullptr && Node->MoveMode == ECommentBoxMode::GroupMovement;
	}

	/** A toggle entry whose ticked state is read from the node each time the menu draws. */
	FUIAction MakeToggleAction(void (*Toggle)(TWeakObjectPtr<UEdGraphNode_CommentNote>), bool (*IsChecked)(TWeakObjectPtr<UEdGraphNode_CommentNote>), TWeakObjectPtr<UEdGraphNode_CommentNote> WeakNode)
	{
		return FUIAction(
			FExecuteAction::CreateStatic(Toggle, WeakNode),
			FCanExecuteAction(),
			FIsActionChecked::CreateStatic(IsChecked, WeakNode),
			EUIActionRepeatMode::RepeatDisabled);
	}
}

void BuildCommentPropertiesMenu(UToolMenu* Menu, TWeakObjectPtr<UEdGraphNode_CommentNote> WeakNode)
{
	using namespace UE::Scrivlet::Private;

	const FSlateIcon CommentIcon(FAppStyle::GetAppStyleSetName(), TEXT("Icons.Comment"), NAME_None, NAME_None);

	FToolMenuSection& Section = Menu->FindOrAddSection(TEXT("NoteCommentProperties"));

	Section.AddMenuEntry(
		TEXT("EditNoteCommentColor"),
		LOCTEXT("EditNoteCommentColor_Label", "Comment Color..."),
		LOCTEXT("EditNoteCommentColor_Tooltip", "Change this comment box's color."),
		CommentIcon,
		FUIAction(FExecuteAction::CreateStatic(&OpenCommentColorPicker, WeakNode), EUIActionRepeatMode::RepeatDisabled),
		EUserInterfaceActionType::Button,
		NAME_None);

	// No value-changed handler: a slider drag edits the node once, when it ends.
	const TSharedRef<SWidget> FontSizeWidget =
		SNew(SBox)
		.MinDesiredWidth(100.0f)
		[
			SNew(SSpinBox<int32>)
			.Value_Static(&GetCommentFontSize, WeakNode)
			.MinValue(MinCommentFontSize)
			.MaxValue(MaxCommentFontSize)
			.OnValueCommitted_Static(&CommitCommentFontSize, WeakNode)
			.OnEndSliderMovement_Static(&SetCommentFontSize, WeakNode)
		];

	FToolMenuEntry FontSizeEntry = FToolMenuEntry::InitWidget(
		TEXT("NoteCommentFontSize"),
		FontSizeWidget,
		LOCTEXT("NoteCommentFontSize_Label", "Font Size"),
		false,
		true,
		false,
		FText::GetEmpty());
	FontSizeEntry.Icon = CommentIcon;
	Section.AddEntry(FontSizeEntry);

	Section.AddMenuEntry(
		TEXT("ToggleNoteCommentBubbleVisible"),
		LOCTEXT("ToggleNoteCommentBubbleVisible_Label", "Show Bubble When Zoomed"),
		LOCTEXT("ToggleNoteCommentBubbleVisible_Tooltip", "Show a zoom-invariant bubble with the title when zoomed out."),
		FSlateIcon(),
		MakeToggleAction(&ToggleCommentBubbleVisible, &IsCommentBubbleVisible, WeakNode),
		EUserInterfaceActionType::ToggleButton,
		NAME_None);

	Section.AddMenuEntry(
		TEXT("ToggleNoteCommentBubbleColor"),
		LOCTEXT("ToggleNoteCommentBubbleColor_Label", "Color Bubble"),
		LOCTEXT("ToggleNoteCommentBubbleColor_Tooltip", "Use the comment color to tint the zoomed-out bubble."),
		FSlateIcon(),
		MakeToggleAction(&ToggleCommentBubbleColor, &IsCommentBubbleColored, WeakNode),
		EUserInterfaceActionType::ToggleButton,
		NAME_None);

	Section.AddMenuEntry(
		TEXT("ToggleNoteCommentGroupMovement"),
		LOCTEXT("ToggleNoteCommentGroupMovement_Label", "Group Movement"),
		LOCTEXT("ToggleNoteCommentGroupMovement_Tooltip", "Move fully enclosed nodes along with the comment box."),
		FSlateIcon(),
		MakeToggleAction(&ToggleCommentGroupMovement, &IsCommentGroupMovement, WeakNode),
		EUserInterfaceActionType::ToggleButton,
		NAME_None);
}

#undef LOCTEXT_NAMESPACE
