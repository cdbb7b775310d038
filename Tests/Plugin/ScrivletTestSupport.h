// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

// Shared set-up for the plug-in's tests: the editor's services, the plug-in module loaded as the
// editor loads it, graphs with note comments and a few widget-tree helpers.

#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraphNode_CommentNote.h"
#include "EdGraphSchema_K2.h"
#include "Editor/EditorEngine.h"
#include "Editor/TransBuffer.h"
#include "Framework/Commands/InputBindingManager.h"
#include "Modules/ModuleManager.h"
#include "ToolMenus.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "Widgets/SWidget.h"

#include <string>
#include <vector>

namespace ScrivletTests
{
	inline std::string Narrow(const FString& Text)
	{
		return FStringToUtf8(Text);
	}

	inline std::string Narrow(const FText& Text)
	{
		return FStringToUtf8(Text.ToString());
	}

	/**
	 * Starts what the editor has running before it loads a plug-in, and loads the plug-in's module
	 * through the module manager (idempotent). With bStartMenus, also lets the tool-menu system run
	 * its start-up callbacks, which is when the plug-in adds its menus and its hotkey.
	 */
	inline void StartEditorWithPlugin(bool bStartMenus)
	{
		UEditorEngine::InitializeHostEditor();
		GEditor->ResetTransaction(INVTEXT("Test"));
		FInputBindingManager::Get().RemoveUserDefinedChords();
		for (const TCHAR* EngineModule : { TEXT("UnrealEd"), TEXT("Slate"), TEXT("ToolMenus"), TEXT("GraphEditor"), TEXT("Kismet") })
		{
			FModuleManager::Get().LoadModule(EngineModule);
		}
		FModuleManager::Get().AddBinariesDirectory(TEXT(SCRIVLET_PLUGIN_BINARIES_DIR), false);
		FModuleManager::Get().LoadModule(TEXT("Scrivlet"));
		if (bStartMenus)
		{
			UToolMenus::StartToolMenuUI();
		}
	}

	/** Descriptions of the undo steps, oldest first. */
	inline std::vector<std::string> GetUndoTitles()
	{
		std::vector<std::string> Titles;
		for (const FText& Title : GEditor->Trans->GetUndoTitles())
		{
			Titles.push_back(Narrow(Title));
		}
		return Titles;
	}

	/** A rooted graph with the Blueprint-like schema (or another), ready for undo. */
	inline UEdGraph* MakeGraph(TSubclassOf<UEdGraphSchema> Schema = UEdGraphSchema_K2::StaticClass())
	{
		UEdGraph* Graph = NewObject<UEdGraph>(GetTransientPackage(), NAME_None, RF_Transactional);
		Graph->Schema = Schema;
		Graph->AddToRoot();
		return Graph;
	}

	/** A note comment placed in Graph at a position and size, without a transaction. */
	inline UEdGraphNode_CommentNote* AddNote(UEdGraph* Graph, int32 X, int32 Y, int32 Width, int32 Height, const TCHAR* Title = TEXT("Box"))
	{
		UEdGraphNode_CommentNote* Note = NewObject<UEdGraphNode_CommentNote>(Graph, NAME_None, RF_Transactional);
		Note->CreateNewGuid();
		Note->NodePosX = X;
		Note->NodePosY = Y;
		Note->NodeWidth = Width;
		Note->NodeHeight = Height;
		Note->NodeComment = Title;
		Graph->AddNode(Note, false, false);
		return Note;
	}

	/** An ordinary node (the engine's plain graph node with its default widget). */
	inline UEdGraphNode* AddPlainNode(UEdGraph* Graph, int32 X, int32 Y, const TCHAR* Title = TEXT("Plain"))
	{
		UEdGraphNode* Node = NewObject<UEdGraphNode>(Graph, NAME_None, RF_Transactional);
		Node->CreateNewGuid();
		Node->NodePosX = X;
		Node->NodePosY = Y;
		Node->NodeComment = Title;
		Graph->AddNode(Node, false, false);
		return Node;
	}

	/** Depth-first search of a widget tree for the first widget of a type. */
	inline TSharedPtr<SWidget> FindWidgetOfType(const TSharedRef<SWidget>& Root, const TCHAR* TypeName)
	{
		if (Root->GetType() == FName(TypeName))
		{
			return Root;
		}
		FChildren* Children = Root->GetChildren();
		if (Children == nullptr)
		{
			return nullptr;
		}
		for (int32 Index = 0; Index < Children->Num(); ++Index)
		{
			if (TSharedPtr<SWidget> Found = FindWidgetOfType(Children->GetChildAt(Index), TypeName))
			{
				return Found;
			}
		}
		return nullptr;
	}

	/** Every widget of a type in a tree, depth first. */
	inline void FindWidgetsOfType(const TSharedRef<SWidget>& Root, const TCHAR* TypeName, TArray<TSharedRef<SWidget>>& OutWidgets)
	{
		if (Root->GetType() == FName(TypeName))
		{
			OutWidgets.Add(Root);
		}
		if (FChildren* Children = Root->GetChildren())
		{
			for (int32 Index = 0; Index < Children->Num(); ++Index)
			{
				FindWidgetsOfType(Children->GetChildAt(Index), TypeName, OutWidgets);
			}
		}
	}

	template <typename WidgetType>
	const SWidget* ToRawWidget(const TSharedPtr<WidgetType>& Widget)
	{
		return Widget.Get();
	}

	template <typename WidgetType>
	const SWidget* ToRawWidget(const TSharedRef<WidgetType>& Widget)
	{
		return &Widget.Get();
	}

	/** Whether Widget is Ancestor or lies inside it (either may be a shared pointer or reference). */
	template <typename WidgetPointerType, typename AncestorPointerType>
	bool IsWidgetInside(const WidgetPointerType& InWidget, const AncestorPointerType& Ancestor)
	{
		const SWidget* AncestorWidget = ToRawWidget(Ancestor);
		const SWidget* Widget = ToRawWidget(InWidget);
		TSharedPtr<SWidget> Parent;
		while (Widget != nullptr)
		{
			if (Widget == AncestorWidget)
			{
				return true;
			}
			Parent = Widget->GetParentWidget();
			Widget = Parent.Get();
		}
		return false;
	}
}
