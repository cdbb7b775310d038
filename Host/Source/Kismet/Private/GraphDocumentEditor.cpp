// Copyright 2026 Scrivlet. All Rights Reserved.

#include "GraphDocumentEditor.h"

#include "EdGraph/EdGraph.h"
#include "FindInGraph.h"
#include "Framework/Application/SlateApplication.h"
#include "GraphEditor.h"
#include "InputCoreTypes.h"
#include "SGraphPanel.h"
#include "ToolMenus.h"

FGraphDocumentEditor::FGraphDocumentEditor()
	: FindPanel(MakeShared<FFindInGraphPanel>())
{
}

FGraphDocumentEditor::FGraphDocumentEditor(const FName& InToolbarMenuName, const FText& InToolkitName)
	: ToolbarMenuName(InToolbarMenuName)
	, ToolkitName(InToolkitName)
	, FindPanel(MakeShared<FFindInGraphPanel>())
{
}

FName FGraphDocumentEditor::GetToolMenuToolbarName() const
{
	checkf(!ToolbarMenuName.IsNone(), TEXT("An asset editor made without a toolbar menu name must override GetToolMenuToolbarName."));
	return ToolbarMenuName;
}

FText FGraphDocumentEditor::GetToolkitName() const
{
	checkf(!ToolkitName.IsEmpty(), TEXT("An asset editor made without a name must override GetToolkitName."));
	return ToolkitName;
}

FGraphDocumentEditor::~FGraphDocumentEditor()
{
}

FFindInGraphPanel& FGraphDocumentEditor::GetFindPanel() const
{
	// The panel searches whichever graph is in front now, as the documents come and go.
	FindPanel->FollowGraph(GetFrontGraph());
	return *FindPanel;
}

bool FGraphDocumentEditor::HandleUnhandledKey(const FKey& Key, bool bControl, bool bAlt, bool bShift)
{
	if (Key == EKeys::F && bControl && !bAlt && !bShift)
	{
		OpenFindPanel();
		return true;
	}
	if (Key == EKeys::Escape && !bControl && !bAlt && FindPanel->IsOpen())
	{
		CloseFindPanel();
		return true;
	}
	return false;
}

bool FGraphDocumentEditor::HandleFindPanelKey(const FKey& Key, bool bControl, bool bAlt)
{
	if (!GetFindPanel().HasKeyboardFocus())
	{
		return false;
	}
	if (Key == EKeys::Escape)
	{
		CloseFindPanel();
		return true;
	}
	if (Key == EKeys::Enter)
	{
		OpenFindResult(FindPanel->GetSelectedIndex());
		return true;
	}
	if (Key == EKeys::F && bControl && !bAlt)
	{
		// Ctrl+F again keeps the panel and its query.
		return true;
	}
	return FindPanel->HandleKey(Key, bControl, bAlt);
}

void FGraphDocumentEditor::OpenFindPanel()
{
	FindPanel->Open(GetFrontGraph());
	// The query box has the keyboard now: no widget of the window does.
	if (FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().ClearKeyboardFocus(EFocusCause::SetDirectly);
	}
}

bool FGraphDocumentEditor::OpenFindResult(int32 Index)
{
	const TSharedPtr<SGraphEditor> GraphEditor = GetFrontGraphEditor();
	if (!GraphEditor.IsValid() || !GetFindPanel().OpenResult(Index, GraphEditor.Get()))
	{
		return false;
	}
	FindPanel->SetKeyboardFocus(false);
	if (SGraphPanel* Panel = GraphEditor->GetGraphPanel(); Panel != nullptr && FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().SetKeyboardFocus(Panel->AsShared(), EFocusCause::SetDirectly);
	}
	return true;
}

void FGraphDocumentEditor::CloseFindPanel()
{
	const bool bHadKeyboard = FindPanel->HasKeyboardFocus();
	FindPanel->Close();
	const TSharedPtr<SGraphEditor> GraphEditor = GetFrontGraphEditor();
	SGraphPanel* Panel = GraphEditor.IsValid() ? GraphEditor->GetGraphPanel() : nullptr;
	if (bHadKeyboard && Panel != nullptr && FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().SetKeyboardFocus(Panel->AsShared(), EFocusCause::SetDirectly);
	}
}

bool FGraphDocumentEditor::HasDetailsPanel() const
{
	return true;
}

TSharedRef<SGraphEditor> FGraphDocumentEditor::OpenDocument(UEdGraph* Graph)
{
	check(Graph != nullptr);
	for (int32 Index = 0; Index < Documents.Num(); ++Index)
	{
		if (Documents[Index].Graph == Graph)
		{
			FrontIndex = Index;
			return Documents[Index].GraphEditor.ToSharedRef();
		}
	}
	FDocument Document;
	Document.Graph = Graph;
	Document.GraphEditor = SNew(SGraphEditor).GraphToEdit(Graph);
	Documents.Add(Document);
	FrontIndex = Documents.Num() - 1;
	return Document.GraphEditor.ToSharedRef();
}

void FGraphDocumentEditor::AddDocument(UEdGraph* Graph, const TSharedRef<SGraphEditor>& GraphEditor)
{
	check(Graph != nullptr);
	if (FocusDocument(Graph))
	{
		return;
	}
	FDocument Document;
	Document.Graph = Graph;
	Document.GraphEditor = GraphEditor;
	Documents.Add(Document);
	FrontIndex = Documents.Num() - 1;
}

void FGraphDocumentEditor::CloseDocument(const UEdGraph* Graph)
{
	for (int32 Index = 0; Index < Documents.Num(); ++Index)
	{
		if (Documents[Index].Graph == Graph)
		{
			Documents.RemoveAt(Index);
			// The document after the closed one comes to the front, or the last one when it was the last.
			FrontIndex = Documents.IsEmpty() ? INDEX_NONE : FMath::Min(Index, Documents.Num() - 1);
			return;
		}
	}
}

void FGraphDocumentEditor::CloseAllDocuments()
{
	Documents.Empty();
	FrontIndex = INDEX_NONE;
}

bool FGraphDocumentEditor::FocusDocument(const UEdGraph* Graph)
{
	for (int32 Index = 0; Index < Documents.Num(); ++Index)
	{
		if (Documents[Index].Graph == Graph)
		{
			FrontIndex = Index;
			return true;
		}
	}
	return false;
}

UEdGraph* FGraphDocumentEditor::GetFrontGraph() const
{
	return Documents.IsValidIndex(FrontIndex) ? Documents[FrontIndex].Graph : nullptr;
}

TSharedPtr<SGraphEditor> FGraphDocumentEditor::GetFrontGraphEditor() const
{
	return Documents.IsValidIndex(FrontIndex) ? Documents[FrontIndex].GraphEditor : TSharedPtr<SGraphEditor>();
}

TSharedPtr<SGraphEditor> FGraphDocumentEditor::FindGraphEditor(const UEdGraph* Graph) const
{
	for (const FDocument& Document : Documents)
	{
		if (Document.Graph == Graph)
		{
			return Document.GraphEditor;
		}
	}
	return TSharedPtr<SGraphEditor>();
}

int32 FGraphDocumentEditor::GetNumDocuments() const
{
	return Documents.Num();
}

UToolMenu* FGraphDocumentEditor::GenerateToolbar()
{
	UToolMenus* ToolMenus = UToolMenus::TryGet();
	if (ToolMenus == nullptr)
	{
		return nullptr;
	}
	const FName MenuName = GetToolMenuToolbarName();
	// The editor registers its toolbar the first time it shows it; extensions made earlier
	// (ExtendMenu before registration) are kept by the tool-menu system and apply now.
	if (!ToolMenus->IsMenuRegistered(MenuName))
	{
		RegisterToolbarEntries(ToolMenus->RegisterMenu(MenuName, NAME_None, EMultiBoxType::ToolBar));
	}
	FToolMenuContext MenuContext;
	InitToolMenuContext(MenuContext);
	return ToolMenus->GenerateMenu(MenuName, MenuContext);
}

void FGraphDocumentEditor::InitToolMenuContext(FToolMenuContext& MenuContext)
{
}

void FGraphDocumentEditor::RegisterToolbarEntries(UToolMenu* ToolbarMenu)
{
}
