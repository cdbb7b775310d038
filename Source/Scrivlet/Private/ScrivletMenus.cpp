// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ScrivletMenus.h"

#include "BlueprintEditor.h"
#include "BlueprintEditorContext.h"
#include "CommentPropertiesMenu.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphSchema.h"
#include "EdGraphNode_CommentNote.h"
#include "Framework/Commands/UIAction.h"
#include "Modules/ModuleManager.h"
#include "NoteCommentSpawning.h"
#include "Styling/AppStyle.h"
#include "Textures/SlateIcon.h"
#include "ToolMenu.h"
#include "ToolMenuEntry.h"
#include "ToolMenuSection.h"
#include "ToolMenus.h"

#define LOCTEXT_NAMESPACE "Scrivlet"

namespace UE::Scrivlet::Private
{
	/** The owner of everything the plug-in registers with the tool-menu system by owner. */
	const FName MenuOwnerName(TEXT("Scrivlet"));

	/** The Blueprint editor's toolbar. */
	const FName BlueprintToolbarMenuName(TEXT("AssetEditor.BlueprintEditor.ToolBar"));

	/** The plug-in's section, in the context menu and in the toolbar alike. */
	const FName ScrivletSectionName(TEXT("Scrivlet"));

	const FName AddNoteCommentEntryName(TEXT("AddNoteComment"));
	const FName CommentPropertiesSubMenuName(TEXT("NoteCommentProperties"));

	/** Every graph schema's node context menu derives from the base schema's, so one extension reaches all graph editors. */
	FName GetBaseGraphContextMenuName()
	{
		return UEdGraphSchema::GetContextMenuName(UEdGraphSchema::StaticClass());
	}

	FSlateIcon GetNoteCommentIcon()
	{
		return FSlateIcon(FAppStyle::GetAppStyleSetName(), TEXT("Icons.Comment"), NAME_None, NAME_None);
	}

	/** The toolbar button's action: the graph in front at the time of the click is the one meant. */
	void SpawnNoteCommentInFocusedGraph(TWeakPtr<FBlueprintEditor> WeakEditor)
	{
		const TSharedPtr<FBlueprintEditor> Editor = WeakEditor.Pin();
		if (!Editor.IsValid())
		{
			return;
		}

		UEdGraph* FocusedGraph = Editor->GetFocusedGraph();
		if (FocusedGraph == nullptr)
		{
			return;
		}

		SpawnNoteCommentInGraph(FocusedGraph);
	}

	/** Fills the plug-in's context-menu section each time a graph editor opens a node context menu. */
	void BuildGraphContextSection(UToolMenu* Menu)
	{
		const UGraphNodeContextMenuContext* Context = Menu->FindContext<UGraphNodeContextMenuContext>();
		if (Context == nullptr || Context->Graph == nullptr || Context->bIsDebugging)
		{
			return;
		}

		FToolMenuSection& Section = Menu->FindOrAddSection(ScrivletSectionName, LOCTEXT("ScrivletSectionLabel", "Comment Notes"));

		// The context hands out const objects; the actions edit them later, and only if they still exist.
		const TWeakObjectPtr<UEdGraph> WeakGraph = const_cast<UEdGraph*>(Context->Graph.Get());
		Section.AddMenuEntry(
			AddNoteCommentEntryName,
			LOCTEXT("AddNoteComment_Label", "Add Note Comment"),
			LOCTEXT("AddNoteComment_Tooltip", "Create a resizable comment box with an editable note area in the body."),
			GetNoteCommentIcon(),
			FUIAction(FExecuteAction::CreateStatic(&SpawnNoteCommentInGraph, WeakGraph), EUIActionRepeatMode::RepeatDisabled),
			EUserInterfaceActionType::Button,
			NAME_None);

		const UEdGraphNode_CommentNote* NoteNode = Cast<const UEdGraphNode_CommentNote>(Context->Node.Get());
		if (NoteNode != nullptr)
		{
			const TWeakObjectPtr<UEdGraphNode_CommentNote> WeakNode = const_cast<UEdGraphNode_CommentNote*>(NoteNode);
			Section.AddSubMenu(
				CommentPropertiesSubMenuName,
				LOCTEXT("NoteCommentProperties_Label", "Comment Properties"),
				LOCTEXT("NoteCommentProperties_Tooltip", "Color, font size, and other comment settings. Works even in graph editors (e.g. Material) whose Details panel doesn't show this node's properties."),
				FNewToolMenuDelegate::CreateStatic(&BuildCommentPropertiesMenu, WeakNode),
				false,
				GetNoteCommentIcon(),
				true,
				NAME_None);
		}
	}

	/** Adds the toolbar button each time a Blueprint editor builds its toolbar. */
	void BuildBlueprintToolbarEntry(FToolMenuSection& Section)
	{
		const UBlueprintEditorToolMenuContext* Context = Section.FindContext<UBlueprintEditorToolMenuContext>();
		if (Context == nullptr || !Context->BlueprintEditor.IsValid())
		{
			return;
		}

		const TWeakPtr<FBlueprintEditor> WeakEditor = Context->BlueprintEditor;
		Section.AddEntry(FToolMenuEntry::InitToolBarButton(
			AddNoteCommentEntryName,
			FUIAction(FExecuteAction::CreateStatic(&SpawnNoteCommentInFocusedGraph, WeakEditor), EUIActionRepeatMode::RepeatDisabled),
			LOCTEXT("AddNoteComment_ToolbarLabel", "Note Comment"),
			LOCTEXT("AddNoteComment_ToolbarTooltip", "Add a resizable comment box with an editable note area to the current graph."),
			GetNoteCommentIcon(),
			EUserInterfaceActionType::Button,
			NAME_None));
	}

	/**
	 * The tool-menu system if it still exists. Shut-down must never create it: it may be gone
	 * already, with its module, or may never have been made in this run.
	 */
	UToolMenus* GetExistingToolMenus()
	{
		if (!FModuleManager::Get().IsModuleLoaded(TEXT("ToolMenus")))
		{
			return nullptr;
		}
		return UToolMenus::TryGet();
	}
}

void RegisterGraphContextMenu()
{
	using namespace UE::Scrivlet::Private;

	UToolMenu* Menu = UToolMenus::Get()->ExtendMenu(GetBaseGraphContextMenuName());
	Menu->AddDynamicSection(ScrivletSectionName, FNewToolMenuDelegate::CreateStatic(&BuildGraphContextSection));
}

void RegisterBlueprintToolbar()
{
	using namespace UE::Scrivlet::Private;

	UToolMenus* ToolMenus = UToolMenus::Get();

	// Everything registered in this scope belongs to our owner, which shut-down removes as a whole.
	const FToolMenuOwnerScoped OwnerScoped(MenuOwnerName);

	UToolMenu* Toolbar = ToolMenus->ExtendMenu(BlueprintToolbarMenuName);
	FToolMenuSection& Section = Toolbar->FindOrAddSection(ScrivletSectionName);
	Section.AddDynamicEntry(AddNoteCommentEntryName, FNewToolMenuSectionDelegate::CreateStatic(&BuildBlueprintToolbarEntry));
}

void UnregisterScrivletMenus()
{
	using namespace UE::Scrivlet::Private;

	// The context-menu section was registered without an owner, so it is removed by name.
	if (UToolMenus* ToolMenus = GetExistingToolMenus())
	{
		ToolMenus->RemoveSection(GetBaseGraphContextMenuName(), ScrivletSectionName);
		ToolMenus->UnregisterOwnerByName(MenuOwnerName);
	}
}

#undef LOCTEXT_NAMESPACE
