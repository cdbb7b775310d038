// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Session/EditorDocuments.h"

#include "AssetEditors/GenericGraphEditor.h"
#include "AssetEditors/MaterialEditor.h"
#include "BlueprintEditor.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphSchema.h"
#include "Editor/EditorEngine.h"
#include "Editor/TransBuffer.h"
#include "GenericGraph/GenericGraphSchema.h"
#include "GraphEditor.h"
#include "Harness/GraphEditorHarness.h"
#include "MaterialGraph/MaterialGraphSchema.h"
#include "Misc/Paths.h"
#include "SGraphPanel.h"
#include "Session/EditorApplication.h"
#include "TextAsset/GraphTextAsset.h"
#include "UObject/Package.h"

// Keeps loaded graphs apart from the documents that show them: LoadedGraphs lists the graphs
// rooted against garbage collection, OpenGraphs the shown documents, and FrontIndex picks the one
// the getters and saving work on. A graph is loaded and rooted first, then shown in the asset
// editor its schema selects; closing its document leaves it rooted until ReleaseGraph or
// ReleaseEditors drops it. CreateEditors has to run before ShowGraph, and CloseAllDocuments before
// ReleaseEditors.
FEditorDocuments::FEditorDocuments(FEditorApplication& InApplication)
	: Application(InApplication)
{
}

void FEditorDocuments::CreateEditors()
{
	BlueprintEditor = MakeShared<FBlueprintEditor>();
	MaterialEditor = MakeShared<FMaterialEditor>();
	GenericGraphEditor = MakeShared<FGenericGraphEditor>();
}

void FEditorDocuments::CloseAllDocuments()
{
	if (BlueprintEditor.IsValid())
	{
		BlueprintEditor->CloseAllDocuments();
	}
	if (MaterialEditor.IsValid())
	{
		MaterialEditor->CloseAllDocuments();
	}
	if (GenericGraphEditor.IsValid())
	{
		GenericGraphEditor->CloseAllDocuments();
	}
	// Only the list of shown documents is emptied. LoadedGraphs keeps its entries, so the graphs
	// stay rooted until ReleaseEditors.
	OpenGraphs.Empty();
	FrontIndex = INDEX_NONE;
}

void FEditorDocuments::ReleaseEditors()
{
	BlueprintEditor.Reset();
	MaterialEditor.Reset();
	GenericGraphEditor.Reset();
	// Objects of the plug-in's classes must be gone before its library is unloaded: drop the undo
	// history that references them and collect the graphs this session loaded.
	if (GEditor != nullptr && GEditor->Trans != nullptr)
	{
		GEditor->Trans->Reset(FText::FromString(TEXT("Editor session closed")));
	}
	for (UEdGraph* Graph : LoadedGraphs)
	{
		// A rooted object is never collected, so the root goes before the graph is marked and
		// CollectGarbage runs.
		Graph->RemoveFromRoot();
		for (UEdGraphNode* Node : Graph->Nodes)
		{
			if (Node != nullptr)
			{
				Node->MarkAsGarbage();
			}
		}
		Graph->MarkAsGarbage();
	}
	LoadedGraphs.Empty();
	CollectGarbage();
}

void FEditorDocuments::KeepLoaded(UEdGraph* Graph)
{
	// LoadedGraphs holds plain pointers the garbage collector does not see, so the root set is
	// what keeps the graph alive.
	Graph->AddToRoot();
	// Editing under undo requires the graph and its nodes to be transactional.
	Graph->SetFlags(RF_Transactional);
	for (UEdGraphNode* Node : Graph->Nodes)
	{
		if (Node != nullptr)
		{
			Node->SetFlags(RF_Transactional);
		}
	}
	LoadedGraphs.Add(Graph);
}

UEdGraph* FEditorDocuments::LoadGraph(const FString& Path, FString& OutError)
{
	if (FPaths::DirectoryExists(Path))
	{
		OutError = FString::Printf(TEXT("%s is a directory, not a graph asset"), *Path);
		return nullptr;
	}
	if (!FPaths::FileExists(Path))
	{
		OutError = FString::Printf(TEXT("no such file: %s"), *Path);
		return nullptr;
	}
	FTextAssetError Error;
	// The graph is named after the file without its folder or extension: "Graphs/Door.txt" gives
	// "Door".
	UEdGraph* Graph = FGraphTextAsset::LoadGraphFromFile(Path, GetTransientPackage(), Error, FName(*FPaths::GetBaseFilename(Path)));
	if (Graph == nullptr)
	{
		OutError = FString::Printf(TEXT("%s: %s"), *Path, *Error.ToString());
		return nullptr;
	}
	KeepLoaded(Graph);
	return Graph;
}

UEdGraph* FEditorDocuments::LoadGraphText(const FString& Text, const FString& Name, FString& OutError)
{
	FTextAssetError Error;
	UEdGraph* Graph = FGraphTextAsset::LoadGraphFromText(Text, GetTransientPackage(), Error, FName(*FPaths::GetBaseFilename(Name)));
	if (Graph == nullptr)
	{
		OutError = FString::Printf(TEXT("%s: %s"), *Name, *Error.ToString());
		return nullptr;
	}
	KeepLoaded(Graph);
	return Graph;
}

void FEditorDocuments::ShowGraph(UEdGraph* Graph, const FString& Path, const FChooseNodeWidgets& ChooseNodes)
{
	// The schema's class picks the editor. Any schema that is neither material nor generic, and a
	// graph with no schema, goes to the Blueprint editor.
	const UEdGraphSchema* Schema = Graph->GetSchema();
	TSharedPtr<FGraphDocumentEditor> Editor;
	if (Schema != nullptr && Schema->IsA<UMaterialGraphSchema>())
	{
		Editor = MaterialEditor;
		// Runs before the harness opens the graph, so the panel is made from the graph as this
		// call leaves it.
		FMaterialEditor::BuildGraphFromMaterial(Graph);
	}
	else if (Schema != nullptr && Schema->IsA<UGenericGraphSchema>())
	{
		Editor = GenericGraphEditor;
	}
	else
	{
		Editor = BlueprintEditor;
	}
	FGraphEditorHarness& Harness = Application.GetHarness();
	const FVector2f PanelSize = Application.GetWindowSize();
	const TSharedPtr<SGraphEditor> GraphEditor = ChooseNodes
		? Harness.OpenGraphWithSomeNodes(Graph, PanelSize, FVector2f(0.0f, 0.0f), 1.0f, ChooseNodes)
		: Harness.OpenGraph(Graph, PanelSize, FVector2f(0.0f, 0.0f), 1.0f);
	Editor->AddDocument(Graph, GraphEditor.ToSharedRef());

	FOpenGraph Open;
	Open.Graph = Graph;
	Open.Path = Path;
	Open.Editor = Editor;
	Open.GraphEditor = GraphEditor;
	OpenGraphs.Add(Open);
	FrontIndex = OpenGraphs.Num() - 1;
}

void FEditorDocuments::CloseFront()
{
	if (!OpenGraphs.IsValidIndex(FrontIndex))
	{
		return;
	}
	// A copy, because RemoveAt destroys the array element while its editor and graph are still
	// needed. With three documents open and index 2 in front, the removal leaves index 2 invalid,
	// so the getters return null during CloseDocument; afterwards index 1 is in front.
	const FOpenGraph Shown = OpenGraphs[FrontIndex];
	OpenGraphs.RemoveAt(FrontIndex);
	Shown.Editor->CloseDocument(Shown.Graph);
	// With no document left this gives -1, which is INDEX_NONE.
	FrontIndex = OpenGraphs.Num() - 1;
}

UEdGraph* FEditorDocuments::LoadReplacement(TFunctionRef<UEdGraph*()> Load)
{
	UEdGraph* Front = GetGraph();
	const FName FrontName = Front ? Front->GetFName() : NAME_None;
	if (Front)
	{
		// A null name lets the engine pick a fresh unique one. The flags leave no redirector, keep
		// the package clean of changes and keep the rename out of the undo history.
		Front->Rename(nullptr, GetTransientPackage(), REN_DontCreateRedirectors | REN_DoNotDirty | REN_NonTransactional);
	}
	UEdGraph* Graph = Load();
	if (Graph == nullptr && Front)
	{
		// Only a refused load gives the name back. After a successful one the old front graph
		// keeps its substitute name, since the new graph may now hold the original.
		Front->Rename(*FrontName.ToString(), GetTransientPackage(), REN_DontCreateRedirectors | REN_DoNotDirty | REN_NonTransactional);
	}
	return Graph;
}

void FEditorDocuments::ReleaseGraph(UEdGraph* Graph)
{
	check(Graph != GetGraph());
	// Remembered by pointer, because removing entries shifts the indices.
	UEdGraph* const Front = GetGraph();
	// Runs backwards so that RemoveAt does not move an unvisited entry past the loop.
	for (int32 Index = OpenGraphs.Num() - 1; Index >= 0; --Index)
	{
		if (OpenGraphs[Index].Graph == Graph)
		{
			const FOpenGraph Shown = OpenGraphs[Index];
			OpenGraphs.RemoveAt(Index);
			Shown.Editor->CloseDocument(Graph);
		}
	}
	// With A, B and C open and C in front at index 2, releasing A moves C to index 1. Without a
	// match the result is INDEX_NONE.
	FrontIndex = OpenGraphs.IndexOfByPredicate([Front](const FOpenGraph& Open) { return Open.Graph == Front; });
	// Zero removals mean the graph is not among those rooted here, so its document is closed but
	// its objects are left alone.
	if (LoadedGraphs.Remove(Graph) == 0)
	{
		return;
	}
	Graph->RemoveFromRoot();
	for (UEdGraphNode* Node : Graph->Nodes)
	{
		if (Node != nullptr)
		{
			Node->MarkAsGarbage();
		}
	}
	Graph->MarkAsGarbage();
	CollectGarbage();
}

const FEditorDocuments::FOpenGraph* FEditorDocuments::GetFront() const
{
	// The index check also covers INDEX_NONE and the moment in CloseFront when the entry is
	// already gone. The pointer leads into OpenGraphs, so it must not be kept across a change to
	// that array.
	return OpenGraphs.IsValidIndex(FrontIndex) ? &OpenGraphs[FrontIndex] : nullptr;
}

UEdGraph* FEditorDocuments::GetGraph() const
{
	const FOpenGraph* Front = GetFront();
	return Front ? Front->Graph : nullptr;
}

TSharedPtr<SGraphEditor> FEditorDocuments::GetGraphEditor() const
{
	const FOpenGraph* Front = GetFront();
	return Front ? Front->GraphEditor : TSharedPtr<SGraphEditor>();
}

TSharedPtr<FGraphDocumentEditor> FEditorDocuments::GetAssetEditor() const
{
	const FOpenGraph* Front = GetFront();
	return Front ? Front->Editor : TSharedPtr<FGraphDocumentEditor>();
}

FString FEditorDocuments::GetAssetPath() const
{
	const FOpenGraph* Front = GetFront();
	return Front ? Front->Path : FString();
}

SGraphPanel* FEditorDocuments::GetPanel() const
{
	const FOpenGraph* Front = GetFront();
	return Front && Front->GraphEditor.IsValid() ? Front->GraphEditor->GetGraphPanel() : nullptr;
}

FString FEditorDocuments::SaveGraphToText() const
{
	const UEdGraph* Graph = GetGraph();
	return Graph != nullptr ? FGraphTextAsset::SaveGraphToText(Graph) : FString();
}

bool FEditorDocuments::SaveGraph(const FString& Path, FString& OutError) const
{
	const UEdGraph* Graph = GetGraph();
	if (Graph == nullptr)
	{
		OutError = TEXT("no graph is open");
		return false;
	}
	const FString Target = Path.IsEmpty() ? GetAssetPath() : Path;
	FTextAssetError Error;
	if (!FGraphTextAsset::SaveGraphToFile(Graph, Target, Error))
	{
		OutError = FString::Printf(TEXT("cannot save %s: %s"), *Target, *Error.ToString());
		return false;
	}
	return true;
}
