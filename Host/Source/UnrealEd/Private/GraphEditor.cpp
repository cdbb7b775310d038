// Copyright 2026 Scrivlet. All Rights Reserved.

#include "GraphEditor.h"
#include "Modules/ModuleManager.h"

namespace UE::GraphEditor::Private
{
	SGraphEditor::FMakeImplementation& GetImplementationFactory()
	{
		static SGraphEditor::FMakeImplementation Factory;
		return Factory;
	}

	/** Every constructed wrapper, in construction order, for FindGraphEditorForGraph. */
	TArray<TWeakPtr<SGraphEditor>>& GetAllEditors()
	{
		static TArray<TWeakPtr<SGraphEditor>> Editors;
		return Editors;
	}
}

SGraphEditor::~SGraphEditor()
{
}

void SGraphEditor::Construct(const FArguments& InArgs)
{
	SGraphEditor::FMakeImplementation& Factory = UE::GraphEditor::Private::GetImplementationFactory();
	if (!Factory.IsBound())
	{
		// The implementation lives in the GraphEditor module, which registers it at start-up.
		FModuleManager::Get().LoadModule(TEXT("GraphEditor"));
	}
	checkf(Factory.IsBound(), TEXT("SGraphEditor needs the GraphEditor module"));

	EdGraphObj = InArgs._GraphToEdit;
	FGraphEditorArguments Arguments;
	Arguments.GraphToEdit = InArgs._GraphToEdit;
	Arguments.IsEditable = InArgs._IsEditable;
	Arguments.OnSelectionChanged = InArgs._OnSelectionChanged;
	Arguments.NodeWidgetFilter = InArgs._NodeWidgetFilter;
	Implementation = Factory.Execute(Arguments);

	ChildSlot
	[
		Implementation.ToSharedRef()
	];

	TArray<TWeakPtr<SGraphEditor>>& Editors = UE::GraphEditor::Private::GetAllEditors();
	Editors.RemoveAll([](const TWeakPtr<SGraphEditor>& Editor) { return !Editor.IsValid(); });
	Editors.Add(StaticCastSharedRef<SGraphEditor>(AsShared()));
}

TSharedPtr<SGraphEditor> SGraphEditor::FindGraphEditorForGraph(const UEdGraph* Graph)
{
	if (Graph == nullptr)
	{
		return nullptr;
	}
	for (const TWeakPtr<SGraphEditor>& WeakEditor : UE::GraphEditor::Private::GetAllEditors())
	{
		TSharedPtr<SGraphEditor> Editor = WeakEditor.Pin();
		if (Editor.IsValid() && Editor->GetCurrentGraph() == Graph)
		{
			return Editor;
		}
	}
	return nullptr;
}

FVector2D SGraphEditor::GetPasteLocation() const
{
	return FVector2D(FVector2f(GetPasteLocation2f()));
}

UE::Slate::FDeprecateVector2DResult SGraphEditor::GetPasteLocation2f() const
{
	return Implementation.IsValid() ? Implementation->GetPasteLocation2f() : UE::Slate::FDeprecateVector2DResult(FVector2f::ZeroVector);
}

bool SGraphEditor::GetBoundsForSelectedNodes(FSlateRect& Rect, float Padding)
{
	return Implementation.IsValid() ? Implementation->GetBoundsForSelectedNodes(Rect, Padding) : false;
}

SGraphPanel* SGraphEditor::GetGraphPanel() const
{
	return Implementation.IsValid() ? Implementation->GetGraphPanel() : nullptr;
}

FGraphPanelSelectionSet SGraphEditor::GetSelectedNodes() const
{
	return Implementation.IsValid() ? Implementation->GetSelectedNodes() : FGraphPanelSelectionSet();
}

void SGraphEditor::ClearSelectionSet()
{
	if (Implementation.IsValid())
	{
		Implementation->ClearSelectionSet();
	}
}

void SGraphEditor::SetNodeSelection(UEdGraphNode* Node, bool bSelect)
{
	if (Implementation.IsValid())
	{
		Implementation->SetNodeSelection(Node, bSelect);
	}
}

void SGraphEditor::SetViewLocation(const FVector2D& Location, float ZoomAmount)
{
	if (Implementation.IsValid())
	{
		Implementation->SetViewLocation(Location, ZoomAmount);
	}
}

#if WITH_HOST_EXTENSIONS
void SGraphEditor::JumpToNode(const UEdGraphNode* JumpToMe, bool bRequestRename, bool bSelectNode)
{
	if (Implementation.IsValid())
	{
		Implementation->JumpToNode(JumpToMe, bRequestRename, bSelectNode);
	}
}
#endif

void SGraphEditor::GetViewLocation(FVector2D& OutLocation, float& OutZoomAmount)
{
	if (Implementation.IsValid())
	{
		Implementation->GetViewLocation(OutLocation, OutZoomAmount);
	}
}

UEdGraphNode* SGraphEditor::GetGraphNodeForMenu()
{
	return Implementation.IsValid() ? Implementation->GetGraphNodeForMenu() : nullptr;
}

void SGraphEditor::RegisterImplementationFactory(const FMakeImplementation& InFactory)
{
	UE::GraphEditor::Private::GetImplementationFactory() = InFactory;
}
