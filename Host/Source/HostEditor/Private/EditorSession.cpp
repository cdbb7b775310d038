// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EditorSession.h"

#include "AssetEditors/GenericGraphEditor.h"
#include "AssetEditors/MaterialEditor.h"
#include "BlueprintEditor.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphPin.h"
#include "EdGraph/EdGraphSchema.h"
#include "Editor/EditorEngine.h"
#include "Editor/TransBuffer.h"
#include "Framework/Application/SlateApplication.h"
#include "GenericGraph/GenericGraphSchema.h"
#include "GraphEditor.h"
#include "HAL/PlatformApplicationMisc.h"
#include "Harness/GraphEditorHarness.h"
#include "InputCoreTypes.h"
#include "MaterialGraph/MaterialGraphSchema.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "NotesOutline.h"
#include "SGraphNode.h"
#include "SGraphPanel.h"
#include "SNodePanel.h"
#include "SvgWriter.h"
#include "TextAsset/GraphTextAsset.h"
#include "ToolMenu.h"
#include "ToolMenuDriver.h"
#include "ToolMenus.h"
#include "UObject/Package.h"
#include "Widgets/Colors/ColorPickerHost.h"

#include <memory>

namespace EditorSessionPrivate
{
	/** Height of the toolbar strip drawn above the graph panel in pictures. */
	constexpr float ToolbarHeight = 40.0f;

	/** Distance, in graph units, of border targets from the box's edge (inside the resize band). */
	constexpr float BorderInset = 4.0f;

	/** Distance, in graph units, of title targets from the box's top (below the top resize band). */
	constexpr float TitleInset = 18.0f;

	const FName PluginModuleName(TEXT("Scrivlet"));

	/** The margin, in graph units, that FrameWholeGraph leaves around the graph. */
	constexpr float WholeGraphMargin = 60.0f;

	/** Grows Bounds (empty while bAny is false) by the rectangle of one node. */
	void AddToBounds(FSlateRect& Bounds, bool& bAny, const FVector2f& TopLeft, const FVector2f& Size)
	{
		const FSlateRect NodeRect(TopLeft.X, TopLeft.Y, TopLeft.X + Size.X, TopLeft.Y + Size.Y);
		Bounds = bAny ? FSlateRect(FMath::Min(Bounds.Left, NodeRect.Left), FMath::Min(Bounds.Top, NodeRect.Top), FMath::Max(Bounds.Right, NodeRect.Right), FMath::Max(Bounds.Bottom, NodeRect.Bottom)) : NodeRect;
		bAny = true;
	}

	/** The largest of the panel's zoom levels, at most 1, at which Bounds and its margin fit into PanelSize. */
	float GetWholeGraphZoom(const FSlateRect& Bounds, const FVector2f& PanelSize)
	{
		const float Width = (Bounds.Right - Bounds.Left) + 2.0f * WholeGraphMargin;
		const float Height = (Bounds.Bottom - Bounds.Top) + 2.0f * WholeGraphMargin;
		const float FittingZoom = FMath::Min(1.0f, FMath::Min(PanelSize.X / Width, PanelSize.Y / Height));
		// The panel shows only its zoom levels: take the largest one at which everything still fits.
		float Zoom = FZoomLevelsContainer::GetZoomAmount(0);
		for (int32 Level = 0; Level < FZoomLevelsContainer::GetNumZoomLevels(); ++Level)
		{
			const float Amount = FZoomLevelsContainer::GetZoomAmount(Level);
			if (Amount <= FittingZoom + 0.0001f)
			{
				Zoom = FMath::Max(Zoom, Amount);
			}
		}
		return Zoom;
	}

	/** The graph point at the panel's top-left corner that centres Bounds in PanelSize at Zoom. */
	FVector2f GetCentringOrigin(const FSlateRect& Bounds, const FVector2f& PanelSize, float Zoom)
	{
		return FVector2f(
			(Bounds.Left + Bounds.Right) * 0.5f - PanelSize.X * 0.5f / Zoom,
			(Bounds.Top + Bounds.Bottom) * 0.5f - PanelSize.Y * 0.5f / Zoom);
	}

	/** A view of the panel as it holds it: the graph point at its top-left corner and the zoom level. */
	struct FPanelView
	{
		FVector2f Offset = FVector2f(0.0f, 0.0f);
		int32 ZoomLevel = 0;

		static FPanelView Of(const SNodePanel& Panel)
		{
			return FPanelView{ Panel.GetViewOffset(), Panel.GetZoomLevel() };
		}

		void ApplyTo(SNodePanel& Panel) const
		{
			Panel.SetZoomLevel(ZoomLevel);
			Panel.SetViewOffset(Offset);
		}

		bool operator==(const FPanelView& Other) const
		{
			return Offset == Other.Offset && ZoomLevel == Other.ZoomLevel;
		}
	};

	/** The key a script names: a letter or digit by its character, anything else by its engine name. */
	FKey KeyFromName(const FString& Name)
	{
		if (Name.Len() == 1)
		{
			return EKeys::FromCharacter(Name[0]);
		}
		const TCHAR* Known = FActionScriptParser::FindNamedKey(Name);
		return Known ? FKey(FName(Known)) : FKey();
	}
}

/** The first widget of Root's tree, depth first, that takes keyboard focus. */
static TSharedPtr<SWidget> FindFocusableWidget(const TSharedPtr<SWidget>& Root)
{
	if (!Root.IsValid())
	{
		return TSharedPtr<SWidget>();
	}
	if (Root->SupportsKeyboardFocus())
	{
		return Root;
	}
	if (FChildren* Children = Root->GetChildren())
	{
		for (int32 Index = 0; Index < Children->Num(); ++Index)
		{
			if (TSharedPtr<SWidget> Found = FindFocusableWidget(Children->GetChildAt(Index)))
			{
				return Found;
			}
		}
	}
	return TSharedPtr<SWidget>();
}

struct FEditorSession::FImpl
{
	FEditorSessionOptions Options;
	std::unique_ptr<FGraphEditorHarness> Harness;
	bool bStarted = false;
	bool bPluginLoaded = false;
	bool bToolMenusStarted = false;

	TSharedPtr<FBlueprintEditor> BlueprintEditor;
	TSharedPtr<FMaterialEditor> MaterialEditor;
	TSharedPtr<FGenericGraphEditor> GenericGraphEditor;

	struct FOpenGraph
	{
		UEdGraph* Graph = nullptr;
		FString Path;
		TSharedPtr<FGraphDocumentEditor> Editor;
		TSharedPtr<SGraphEditor> GraphEditor;
	};
	TArray<FOpenGraph> OpenGraphs;
	int32 FrontIndex = INDEX_NONE;

	/** Graphs loaded by this session, rooted so garbage collection keeps them while the session runs. */
	TArray<UEdGraph*> LoadedGraphs;

	/** The toolbar model last generated, rooted while it is shown. */
	UToolMenu* Toolbar = nullptr;

	/** A submenu of the open context menu that the user is hovering (shown in pictures), rooted while open. */
	UToolMenu* OpenSubMenu = nullptr;
	FString OpenSubMenuLabel;

	/** Where the open menu is drawn: the pointer's position when it opened. */
	FVector2f MenuPosition = FVector2f(0.0f, 0.0f);
	bool bMenuPositionKnown = false;

	/** Whether a script's press holds the left button until its release. */
	bool bButtonHeld = false;

	/** The embedded menu widget that was given keyboard focus (a spin box), while its menu is open. */
	TWeakPtr<SWidget> MenuWidget;

	/** What the choice of node widgets for a picture assumed (OpenAssetForPicture), while the panel in front holds only those. */
	struct FPicturePlan
	{
		/** Every node's rectangle in graph space as first measured, by its index in the graph's node list. */
		TArray<FVector2f> NodePositions;
		TArray<FVector2f> NodeSizes;

		/** The panel's size and the views the nodes were put to its cull test at. */
		FVector2f PanelSize = FVector2f(0.0f, 0.0f);
		TArray<EditorSessionPrivate::FPanelView> Views;

		/** The view the picture asked for. */
		FEditorPictureView View;

		/** Whether the opening is still running, and whether it went where the choice did not allow for. */
		bool bOpening = true;
		bool bBroken = false;
	};
	std::unique_ptr<FPicturePlan> PicturePlan;

	/** Closes every open popup menu, as a click outside them does. */
	void DismissMenus()
	{
		// Focus leaves a widget of a closing menu, which commits what was typed into it.
		if (TSharedPtr<SWidget> Widget = MenuWidget.Pin())
		{
			if (FSlateApplication::Get().GetKeyboardFocusedWidget() == Widget)
			{
				FSlateApplication::Get().ClearKeyboardFocus(EFocusCause::Cleared);
			}
		}
		MenuWidget.Reset();
		bMenuPositionKnown = false;
		if (OpenSubMenu != nullptr)
		{
			OpenSubMenu->RemoveFromRoot();
			OpenSubMenu = nullptr;
		}
		OpenSubMenuLabel.Empty();
		if (SGraphPanel* Panel = GetPanel())
		{
			Panel->DismissContextMenus();
		}
	}

	const FOpenGraph* GetFront() const
	{
		return OpenGraphs.IsValidIndex(FrontIndex) ? &OpenGraphs[FrontIndex] : nullptr;
	}

	SGraphPanel* GetPanel() const
	{
		const FOpenGraph* Front = GetFront();
		return Front && Front->GraphEditor.IsValid() ? Front->GraphEditor->GetGraphPanel() : nullptr;
	}

	void ReleaseToolbar()
	{
		if (Toolbar != nullptr)
		{
			Toolbar->RemoveFromRoot();
			Toolbar = nullptr;
		}
	}

	UToolMenu* RegenerateToolbar()
	{
		ReleaseToolbar();
		const FOpenGraph* Front = GetFront();
		if (Front == nullptr || !Front->Editor.IsValid())
		{
			return nullptr;
		}
		Toolbar = Front->Editor->GenerateToolbar();
		if (Toolbar != nullptr)
		{
			Toolbar->AddToRoot();
		}
		return Toolbar;
	}
};

FEditorSession::FEditorSession()
	: Impl(new FImpl())
{
}

FEditorSession::~FEditorSession()
{
	Shutdown();
	delete Impl;
}

bool FEditorSession::Start(const FEditorSessionOptions& Options, FString& OutError)
{
	using namespace EditorSessionPrivate;

	if (Impl->bStarted)
	{
		return true;
	}
	Impl->Options = Options;
	// The UI application first: the tool-menu UI and the plug-in's start-up expect it running.
	Impl->Harness = std::make_unique<FGraphEditorHarness>(Options.WindowSize);
	// The editor's own modules are up before any plug-in starts, as in the engine; plug-ins ask
	// the module manager whether they are (their shut-down does, to take back menu extensions).
	// Modules whose library the program does not need at link time register nothing; those are
	// skipped, but the ones plug-ins extend must be there.
	static const TCHAR* EngineModules[] = {
		TEXT("SlateCore"), TEXT("Slate"), TEXT("ToolMenus"), TEXT("Engine"), TEXT("UnrealEd"), TEXT("GraphEditor"), TEXT("AppFramework"), TEXT("Kismet"),
	};
	for (const TCHAR* ModuleName : EngineModules)
	{
		const bool bLoaded = FModuleManager::Get().LoadModule(FName(ModuleName)) != nullptr;
		const bool bRequired = FCString::Strcmp(ModuleName, TEXT("ToolMenus")) == 0 || FCString::Strcmp(ModuleName, TEXT("GraphEditor")) == 0;
		if (!bLoaded && bRequired)
		{
			OutError = FString::Printf(TEXT("cannot load the engine module %s"), ModuleName);
			return false;
		}
	}
	UEditorEngine::InitializeHostEditor();
	if (Options.bLoadPlugin)
	{
		FModuleManager::Get().AddBinariesDirectory(TEXT(SCRIVLET_PLUGIN_BINARIES_DIR), false);
		if (FModuleManager::Get().LoadModule(PluginModuleName) == nullptr)
		{
			OutError = FString::Printf(TEXT("cannot load the plug-in module Scrivlet from %s"), TEXT(SCRIVLET_PLUGIN_BINARIES_DIR));
			return false;
		}
		Impl->bPluginLoaded = true;
	}
	UToolMenus::StartToolMenuUI();
	Impl->bToolMenusStarted = true;
	Impl->BlueprintEditor = MakeShared<FBlueprintEditor>();
	Impl->MaterialEditor = MakeShared<FMaterialEditor>();
	Impl->GenericGraphEditor = MakeShared<FGenericGraphEditor>();
	Impl->bStarted = true;
	return true;
}

void FEditorSession::Shutdown()
{
	if (!Impl->bStarted)
	{
		return;
	}
	Impl->bStarted = false;
	Impl->ReleaseToolbar();
	if (FColorPickerWindowModel* Picker = FColorPickerHost::GetOpenPicker())
	{
		Picker->CloseWindow();
	}
	Impl->DismissMenus();
	// Widgets of the plug-in must be gone before its library is unloaded.
	if (Impl->BlueprintEditor.IsValid())
	{
		Impl->BlueprintEditor->CloseAllDocuments();
	}
	if (Impl->MaterialEditor.IsValid())
	{
		Impl->MaterialEditor->CloseAllDocuments();
	}
	if (Impl->GenericGraphEditor.IsValid())
	{
		Impl->GenericGraphEditor->CloseAllDocuments();
	}
	Impl->OpenGraphs.Empty();
	Impl->FrontIndex = INDEX_NONE;
	// The pointer leaves the window, so the application lets go of the widgets it last routed to.
	if (FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().ClearKeyboardFocus(EFocusCause::Cleared);
	}
	if (Impl->Harness)
	{
		Impl->Harness->MoveMouseTo(FVector2f(-10000.0f, -10000.0f));
		Impl->Harness.reset();
	}
	Impl->BlueprintEditor.Reset();
	Impl->MaterialEditor.Reset();
	Impl->GenericGraphEditor.Reset();
	// Objects of the plug-in's classes must be gone before its library is unloaded: drop the undo
	// history that references them and collect the graphs this session loaded.
	if (GEditor != nullptr && GEditor->Trans != nullptr)
	{
		GEditor->Trans->Reset(FText::FromString(TEXT("Editor session closed")));
	}
	for (UEdGraph* Graph : Impl->LoadedGraphs)
	{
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
	Impl->LoadedGraphs.Empty();
	CollectGarbage();

	// The plug-in shuts down while the menu system still exists, as editor modules do before the
	// menu system goes, so it can take its menu extensions back.
	if (Impl->bPluginLoaded)
	{
		FModuleManager::Get().UnloadModule(EditorSessionPrivate::PluginModuleName);
		Impl->bPluginLoaded = false;
	}
	if (Impl->bToolMenusStarted)
	{
		UToolMenus::ShutdownToolMenuUI();
		Impl->bToolMenusStarted = false;
	}
}

/** Makes a loaded graph and its nodes editable under undo, which requires them to be transactional. */
static void MakeTransactional(UEdGraph* Graph)
{
	Graph->SetFlags(RF_Transactional);
	for (UEdGraphNode* Node : Graph->Nodes)
	{
		if (Node != nullptr)
		{
			Node->SetFlags(RF_Transactional);
		}
	}
}

UEdGraph* FEditorSession::LoadGraph(const FString& Path, FString& OutError)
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
	UEdGraph* Graph = FGraphTextAsset::LoadGraphFromFile(Path, GetTransientPackage(), Error, FName(*FPaths::GetBaseFilename(Path)));
	if (Graph == nullptr)
	{
		OutError = FString::Printf(TEXT("%s: %s"), *Path, *Error.ToString());
		return nullptr;
	}
	Graph->AddToRoot();
	MakeTransactional(Graph);
	Impl->LoadedGraphs.Add(Graph);
	return Graph;
}

bool FEditorSession::OpenAsset(const FString& Path, FString& OutError)
{
	UEdGraph* Graph = LoadGraph(Path, OutError);
	if (Graph == nullptr)
	{
		return false;
	}
	ShowGraph(Graph, Path);
	return true;
}

bool FEditorSession::OpenAssetText(const FString& Text, const FString& Name, FString& OutError)
{
	FTextAssetError Error;
	UEdGraph* Graph = FGraphTextAsset::LoadGraphFromText(Text, GetTransientPackage(), Error, FName(*FPaths::GetBaseFilename(Name)));
	if (Graph == nullptr)
	{
		OutError = FString::Printf(TEXT("%s: %s"), *Name, *Error.ToString());
		return false;
	}
	Graph->AddToRoot();
	MakeTransactional(Graph);
	Impl->LoadedGraphs.Add(Graph);
	ShowGraph(Graph, Name);
	return true;
}

FString FEditorSession::SaveGraphToText() const
{
	const UEdGraph* Graph = GetGraph();
	return Graph != nullptr ? FGraphTextAsset::SaveGraphToText(Graph) : FString();
}

void FEditorSession::ShowGraph(UEdGraph* Graph, const FString& Path)
{
	Impl->DismissMenus();
	if (Impl->PicturePlan && !Impl->PicturePlan->bOpening)
	{
		// The choice of widgets was for the graph shown before.
		Impl->PicturePlan.reset();
	}
	const UEdGraphSchema* Schema = Graph->GetSchema();
	TSharedPtr<FGraphDocumentEditor> Editor;
	if (Schema != nullptr && Schema->IsA<UMaterialGraphSchema>())
	{
		Editor = Impl->MaterialEditor;
		FMaterialEditor::BuildGraphFromMaterial(Graph);
	}
	else if (Schema != nullptr && Schema->IsA<UGenericGraphSchema>())
	{
		Editor = Impl->GenericGraphEditor;
	}
	else
	{
		Editor = Impl->BlueprintEditor;
	}
	const FVector2f PanelSize = Impl->Options.WindowSize;
	TSharedPtr<SGraphEditor> GraphEditor;
	if (Impl->PicturePlan)
	{
		GraphEditor = Impl->Harness->OpenGraphWithSomeNodes(Graph, PanelSize, FVector2f(0.0f, 0.0f), 1.0f,
			[this, Graph](SGraphPanel& Panel) { return ChoosePictureNodes(Panel, *Graph, Impl->PicturePlan->View); });
		// The choice was made for the panel's size as laid out before the frame.
		if (Impl->Harness->GetPanel().GetPanelSize() != Impl->PicturePlan->PanelSize)
		{
			Impl->PicturePlan->bBroken = true;
		}
	}
	else
	{
		GraphEditor = Impl->Harness->OpenGraph(Graph, PanelSize, FVector2f(0.0f, 0.0f), 1.0f);
	}
	Editor->AddDocument(Graph, GraphEditor.ToSharedRef());

	FImpl::FOpenGraph Open;
	Open.Graph = Graph;
	Open.Path = Path;
	Open.Editor = Editor;
	Open.GraphEditor = GraphEditor;
	Impl->OpenGraphs.Add(Open);
	Impl->FrontIndex = Impl->OpenGraphs.Num() - 1;
	FrameWholeGraph();
}

UEdGraph* FEditorSession::GetGraph() const
{
	const FImpl::FOpenGraph* Front = Impl->GetFront();
	return Front ? Front->Graph : nullptr;
}

TSharedPtr<SGraphEditor> FEditorSession::GetGraphEditor() const
{
	const FImpl::FOpenGraph* Front = Impl->GetFront();
	return Front ? Front->GraphEditor : TSharedPtr<SGraphEditor>();
}

TSharedPtr<FGraphDocumentEditor> FEditorSession::GetAssetEditor() const
{
	const FImpl::FOpenGraph* Front = Impl->GetFront();
	return Front ? Front->Editor : TSharedPtr<FGraphDocumentEditor>();
}

FString FEditorSession::GetAssetPath() const
{
	const FImpl::FOpenGraph* Front = Impl->GetFront();
	return Front ? Front->Path : FString();
}

void FEditorSession::SetView(const FVector2f& GraphOrigin, float Zoom)
{
	if (Impl->Harness && GetGraph() != nullptr)
	{
		Impl->Harness->SetView(GraphOrigin, Zoom);
		CheckPictureView();
		Impl->Harness->RunFrames(1);
	}
}

void FEditorSession::FrameWholeGraph()
{
	using namespace EditorSessionPrivate;

	const UEdGraph* Graph = GetGraph();
	if (Graph == nullptr)
	{
		return;
	}
	// Node sizes come from their widgets (ordinary nodes size themselves to their pins), in graph
	// units, so nodes outside the current view count too. A panel that holds only a picture's widgets
	// lacks those of nodes never in view, which keep the size they were first measured at.
	Impl->Harness->RunFrames(1);
	const FImpl::FPicturePlan* Plan = Impl->PicturePlan.get();
	const bool bPlanCoversGraph = Plan != nullptr && Plan->NodeSizes.Num() == Graph->Nodes.Num();
	bool bAny = false;
	FSlateRect Bounds;
	for (int32 Index = 0; Index < Graph->Nodes.Num(); ++Index)
	{
		const UEdGraphNode* Node = Graph->Nodes[Index];
		const TSharedPtr<SGraphNode> Widget = Node ? Impl->Harness->FindNodeWidget(Node) : TSharedPtr<SGraphNode>();
		if (Widget.IsValid())
		{
			// The whole box, not the strip a marquee selects it by: a comment's body must fit too.
			AddToBounds(Bounds, bAny, Widget->GetPosition2f(), FVector2f(Widget->GetDesiredSize()));
		}
		else if (Node != nullptr && bPlanCoversGraph)
		{
			AddToBounds(Bounds, bAny, Plan->NodePositions[Index], Plan->NodeSizes[Index]);
		}
	}
	if (!bAny)
	{
		return;
	}
	const FVector2f PanelSize = Impl->Options.WindowSize;
	const float Zoom = GetWholeGraphZoom(Bounds, PanelSize);
	// Centre the graph in the panel; the panel snaps to its nearest zoom level, so centre again at that level.
	auto CentreAt = [&](float AtZoom)
	{
		Impl->Harness->SetView(GetCentringOrigin(Bounds, PanelSize, AtZoom), AtZoom);
		CheckPictureView();
	};
	CentreAt(Zoom);
	FVector2D ActualOrigin;
	float ActualZoom = Zoom;
	GetGraphEditor()->GetViewLocation(ActualOrigin, ActualZoom);
	if (ActualZoom > 0.0f && !FMath::IsNearlyEqual(ActualZoom, Zoom))
	{
		CentreAt(ActualZoom);
	}
	Impl->Harness->RunFrames(1);
}

bool FEditorSession::OpenAssetForPicture(const FString& Path, const FEditorPictureView& View, FString& OutError)
{
	UEdGraph* Graph = LoadGraph(Path, OutError);
	if (Graph == nullptr)
	{
		return false;
	}
	Impl->PicturePlan = std::make_unique<FImpl::FPicturePlan>();
	Impl->PicturePlan->View = View;
	ShowGraph(Graph, Path);
	ApplyPictureView(View);
	if (Impl->PicturePlan && Impl->PicturePlan->bBroken)
	{
		// The opening went where the choice of widgets did not allow for: open it again with every widget.
		Impl->PicturePlan.reset();
		FImpl::FOpenGraph Shown = Impl->OpenGraphs.Pop();
		Shown.Editor->CloseDocument(Graph);
		Impl->FrontIndex = Impl->OpenGraphs.Num() - 1;
		ShowGraph(Graph, Path);
		ApplyPictureView(View);
	}
	if (Impl->PicturePlan)
	{
		Impl->PicturePlan->bOpening = false;
	}
	return true;
}

void FEditorSession::ApplyPictureView(const FEditorPictureView& View)
{
	if (View.bWholeGraph)
	{
		FrameWholeGraph();
	}
	else
	{
		SetView(View.Origin, View.Zoom);
	}
}

TFunction<bool(const UEdGraphNode&)> FEditorSession::ChoosePictureNodes(SGraphPanel& Panel, UEdGraph& Graph, const FEditorPictureView& View)
{
	using namespace EditorSessionPrivate;

	FImpl::FPicturePlan& Plan = *Impl->PicturePlan;
	Plan.PanelSize = Panel.GetPanelSize();
	const FPanelView OpeningView = FPanelView::Of(Panel);
	const int32 NumNodes = Graph.Nodes.Num();
	TArray<uint8> Kept;
	Kept.SetNumZeroed(NumNodes);

	// Each node's widget, one at a time, made and measured as the first frame makes and measures it
	// (at the opening view), and put to the panel's cull test at each of Views; then dropped.
	auto TestEveryNode = [&](TConstArrayView<FPanelView> Views, bool bRecordSizes)
	{
		for (int32 Index = 0; Index < NumNodes; ++Index)
		{
			UEdGraphNode* Node = Graph.Nodes[Index];
			if (Node == nullptr)
			{
				continue;
			}
			OpeningView.ApplyTo(Panel);
			const TSharedRef<SGraphNode> Widget = Panel.MakeMeasuredNodeWidget(Node);
			if (bRecordSizes)
			{
				Plan.NodePositions[Index] = Widget->GetPosition2f();
				Plan.NodeSizes[Index] = FVector2f(Widget->GetDesiredSize());
			}
			for (const FPanelView& TestView : Views)
			{
				TestView.ApplyTo(Panel);
				Kept[Index] |= Panel.IsNodeInView(*Widget) ? 1 : 0;
			}
		}
	};

	// The views known before any node is measured: the opening view and the one asked for.
	Plan.Views.Add(OpeningView);
	if (!View.bWholeGraph)
	{
		Panel.SetViewLocation(View.Origin, View.Zoom);
		Plan.Views.AddUnique(FPanelView::Of(Panel));
	}
	Plan.NodePositions.SetNumZeroed(NumNodes);
	Plan.NodeSizes.SetNumZeroed(NumNodes);
	TestEveryNode(Plan.Views, true);

	// The view that frames the whole graph follows from every node's size: those views need a second walk.
	bool bAny = false;
	FSlateRect Bounds;
	for (int32 Index = 0; Index < NumNodes; ++Index)
	{
		if (Graph.Nodes[Index] != nullptr)
		{
			AddToBounds(Bounds, bAny, Plan.NodePositions[Index], Plan.NodeSizes[Index]);
		}
	}
	if (bAny)
	{
		TArray<FPanelView> FramingViews;
		const FVector2f PanelSize = Impl->Options.WindowSize;
		const float Zoom = GetWholeGraphZoom(Bounds, PanelSize);
		Panel.SetViewLocation(GetCentringOrigin(Bounds, PanelSize, Zoom), Zoom);
		FramingViews.Add(FPanelView::Of(Panel));
		const float ActualZoom = Panel.GetZoomAmount();
		if (!FMath::IsNearlyEqual(ActualZoom, Zoom))
		{
			Panel.SetViewLocation(GetCentringOrigin(Bounds, PanelSize, ActualZoom), ActualZoom);
			FramingViews.Add(FPanelView::Of(Panel));
		}
		FramingViews.RemoveAll([&Plan](const FPanelView& Framing) { return Plan.Views.Contains(Framing); });
		if (FramingViews.Num() > 0)
		{
			TestEveryNode(FramingViews, false);
			Plan.Views.Append(FramingViews);
		}
	}
	OpeningView.ApplyTo(Panel);

	// The nodes kept at some view, and the nodes wired to them: a wire is drawn from its end in view
	// to the pin at its far end, wherever that node is.
	TSharedRef<TSet<const UEdGraphNode*>> Needed = MakeShared<TSet<const UEdGraphNode*>>();
	for (int32 Index = 0; Index < NumNodes; ++Index)
	{
		const UEdGraphNode* Node = Graph.Nodes[Index];
		if (Node == nullptr || Kept[Index] == 0)
		{
			continue;
		}
		Needed->Add(Node);
		for (const UEdGraphPin* Pin : Node->Pins)
		{
			if (Pin == nullptr)
			{
				continue;
			}
			for (const UEdGraphPin* Linked : Pin->LinkedTo)
			{
				if (Linked != nullptr && Linked->GetOwningNode() != nullptr)
				{
					Needed->Add(Linked->GetOwningNode());
				}
			}
		}
	}
	return [Needed](const UEdGraphNode& Node) { return Needed->Contains(&Node); };
}

void FEditorSession::CheckPictureView()
{
	using namespace EditorSessionPrivate;

	FImpl::FPicturePlan* Plan = Impl->PicturePlan.get();
	SGraphPanel* Panel = Impl->GetPanel();
	if (Plan == nullptr || Panel == nullptr || Plan->Views.Contains(FPanelView::Of(*Panel)))
	{
		return;
	}
	if (Plan->bOpening)
	{
		Plan->bBroken = true;
		return;
	}
	// After the opening, a view the choice did not allow for gets every node's widget.
	Impl->PicturePlan.reset();
	Panel->SetNodeWidgetFilter(TFunction<bool(const UEdGraphNode&)>());
	Panel->Update();
}

int32 FEditorSession::GetNumNodeWidgets() const
{
	const SGraphPanel* Panel = Impl->GetPanel();
	return Panel != nullptr ? const_cast<SGraphPanel*>(Panel)->GetAllChildren()->Num() : 0;
}

void FEditorSession::RunFrames(int32 Count)
{
	if (Impl->Harness)
	{
		Impl->Harness->RunFrames(Count);
	}
}

FString FEditorSession::GetNodeTitleForScript(const UEdGraphNode* Node)
{
	if (Node == nullptr)
	{
		return FString();
	}
	if (FNotesOutline::IsCommentBox(Node))
	{
		return Node->NodeComment;
	}
	FString Title = Node->GetNodeTitle(ENodeTitleType::FullTitle).ToString();
	int32 LineBreak = INDEX_NONE;
	if (Title.FindChar(TEXT('\n'), LineBreak))
	{
		Title = Title.Left(LineBreak);
	}
	return Title;
}

UEdGraphNode* FEditorSession::FindNode(const FScriptTarget& Target, FString& OutError) const
{
	const UEdGraph* Graph = GetGraph();
	if (Graph == nullptr)
	{
		OutError = TEXT("no graph is open");
		return nullptr;
	}
	if (Target.bNewest)
	{
		if (Graph->Nodes.Num() == 0 || Graph->Nodes.Last() == nullptr)
		{
			OutError = TEXT("the graph has no nodes");
			return nullptr;
		}
		return Graph->Nodes.Last();
	}
	for (UEdGraphNode* Node : Graph->Nodes)
	{
		if (Node != nullptr && GetNodeTitleForScript(Node).Equals(Target.NodeTitle, ESearchCase::CaseSensitive))
		{
			return Node;
		}
	}
	FString Titles;
	for (const UEdGraphNode* Node : Graph->Nodes)
	{
		if (Node != nullptr)
		{
			Titles += FString::Printf(TEXT("%s\"%s\""), Titles.IsEmpty() ? TEXT("") : TEXT(", "), *GetNodeTitleForScript(Node));
		}
	}
	OutError = FString::Printf(TEXT("no node titled \"%s\" (the graph has %s)"), *Target.NodeTitle, *Titles);
	return nullptr;
}

FVector2f FEditorSession::GraphToAbsolute(const FVector2f& GraphPosition) const
{
	return Impl->Harness ? Impl->Harness->GraphToScreen(GraphPosition) : GraphPosition;
}

bool FEditorSession::ResolveTarget(const FScriptTarget& Target, FVector2f& OutAbsolutePosition, FString& OutError)
{
	using namespace EditorSessionPrivate;

	if (!Target.bIsNode)
	{
		OutAbsolutePosition = GraphToAbsolute(Target.GraphPosition);
		return CheckVisible(Target, OutAbsolutePosition, OutError);
	}
	UEdGraphNode* Node = FindNode(Target, OutError);
	if (Node == nullptr)
	{
		return false;
	}
	if (!Impl->Harness->FindNodeWidget(Node).IsValid())
	{
		OutError = FString::Printf(TEXT("%s has no widget in the panel"), *Target.Describe());
		return false;
	}
	const FSlateRect Rect = Impl->Harness->GetNodeScreenRect(Node);
	// Graph units to pixels at the current zoom.
	const float Scale = (GraphToAbsolute(FVector2f(100.0f, 0.0f)).X - GraphToAbsolute(FVector2f(0.0f, 0.0f)).X) / 100.0f;
	const float Inset = BorderInset * Scale;
	const float CenterX = (Rect.Left + Rect.Right) * 0.5f;
	const float CenterY = (Rect.Top + Rect.Bottom) * 0.5f;
	const bool bBox = FNotesOutline::IsCommentBox(Node);
	switch (Target.Part)
	{
	case ENodePart::Title:
		// Left of centre, so a box's title text (not the bubble or the handle) is hit.
		OutAbsolutePosition = FVector2f(Rect.Left + (Rect.Right - Rect.Left) * 0.3f, Rect.Top + (bBox ? TitleInset : 12.0f) * Scale);
		break;
	case ENodePart::Body:
	{
		OutAbsolutePosition = FVector2f(CenterX, Rect.Top + (Rect.Bottom - Rect.Top) * 0.6f);
		if (!bBox)
		{
			break;
		}
		// A box's body usually holds other nodes, drawn over it; aim at a spot of the body they leave free.
		TArray<FSlateRect> Covered;
		for (const UEdGraphNode* Other : GetGraph()->Nodes)
		{
			if (Other == nullptr || Other == Node || !Impl->Harness->FindNodeWidget(Other).IsValid())
			{
				continue;
			}
			const FSlateRect OtherRect = Impl->Harness->GetNodeScreenRect(Other);
			// Boxes around this one are drawn below it.
			const bool bEnclosesThis = OtherRect.Left <= Rect.Left && OtherRect.Top <= Rect.Top && OtherRect.Right >= Rect.Right && OtherRect.Bottom >= Rect.Bottom;
			if (!bEnclosesThis)
			{
				Covered.Add(OtherRect);
			}
		}
		bool bFound = false;
		for (int32 Row = 0; Row < 9 && !bFound; ++Row)
		{
			const float Y = Rect.Top + (Rect.Bottom - Rect.Top) * (0.5f + 0.05f * Row);
			for (int32 Column = 0; Column < 9 && !bFound; ++Column)
			{
				const float X = Rect.Left + (Rect.Right - Rect.Left) * (0.1f + 0.1f * Column);
				bool bFree = true;
				for (const FSlateRect& Other : Covered)
				{
					if (X >= Other.Left && X <= Other.Right && Y >= Other.Top && Y <= Other.Bottom)
					{
						bFree = false;
						break;
					}
				}
				if (bFree)
				{
					OutAbsolutePosition = FVector2f(X, Y);
					bFound = true;
				}
			}
		}
		break;
	}
	case ENodePart::Center:
		OutAbsolutePosition = FVector2f(CenterX, CenterY);
		break;
	case ENodePart::Left:
		OutAbsolutePosition = FVector2f(Rect.Left + Inset, CenterY);
		break;
	case ENodePart::Right:
		OutAbsolutePosition = FVector2f(Rect.Right - Inset, CenterY);
		break;
	case ENodePart::Top:
		OutAbsolutePosition = FVector2f(CenterX, Rect.Top + Inset);
		break;
	case ENodePart::Bottom:
		OutAbsolutePosition = FVector2f(CenterX, Rect.Bottom - Inset);
		break;
	case ENodePart::TopLeft:
		OutAbsolutePosition = FVector2f(Rect.Left + Inset, Rect.Top + Inset);
		break;
	case ENodePart::TopRight:
		OutAbsolutePosition = FVector2f(Rect.Right - Inset, Rect.Top + Inset);
		break;
	case ENodePart::BottomLeft:
		OutAbsolutePosition = FVector2f(Rect.Left + Inset, Rect.Bottom - Inset);
		break;
	case ENodePart::BottomRight:
		OutAbsolutePosition = FVector2f(Rect.Right - Inset, Rect.Bottom - Inset);
		break;
	}
	return CheckVisible(Target, OutAbsolutePosition, OutError);
}

bool FEditorSession::CheckVisible(const FScriptTarget& Target, const FVector2f& AbsolutePosition, FString& OutError) const
{
	if (IsInVisiblePanel(AbsolutePosition))
	{
		return true;
	}
	OutError = FString::Printf(TEXT("%s is outside the visible panel (%s); change the view first"), *Target.Describe(), *DescribeVisibleArea());
	return false;
}

void FEditorSession::Click(const FVector2f& AbsolutePosition, bool bRightButton, const FScriptModifiers& Modifiers)
{
	FGraphEditorHarness& Harness = *Impl->Harness;
	// Any click outside a popup closes it first; a right-click then opens a new one.
	Impl->DismissMenus();
	Harness.HoldModifiers(Modifiers.bShift, Modifiers.bCtrl, Modifiers.bAlt);
	Harness.ClickAt(AbsolutePosition, bRightButton ? EKeys::RightMouseButton : EKeys::LeftMouseButton);
	Harness.HoldModifiers(false, false, false);
	Harness.RunFrames(1);
}

void FEditorSession::DoubleClick(const FVector2f& AbsolutePosition, const FScriptModifiers& Modifiers)
{
	FGraphEditorHarness& Harness = *Impl->Harness;
	Impl->DismissMenus();
	Harness.HoldModifiers(Modifiers.bShift, Modifiers.bCtrl, Modifiers.bAlt);
	Harness.DoubleClickAt(AbsolutePosition);
	Harness.HoldModifiers(false, false, false);
	Harness.RunFrames(1);
}

void FEditorSession::Drag(const FVector2f& From, const FVector2f& To, const FScriptModifiers& Modifiers)
{
	FGraphEditorHarness& Harness = *Impl->Harness;
	Impl->DismissMenus();
	Harness.HoldModifiers(Modifiers.bShift, Modifiers.bCtrl, Modifiers.bAlt);
	Harness.DragFromTo(From, To, 8);
	Harness.HoldModifiers(false, false, false);
	Harness.RunFrames(1);
}

bool FEditorSession::PressKey(const FString& KeyName, const FScriptModifiers& Modifiers, FString& OutError)
{
	using namespace EditorSessionPrivate;

	const FKey Key = KeyFromName(KeyName);
	if (!Key.IsValid())
	{
		OutError = FString::Printf(TEXT("unknown key '%s'"), *KeyName);
		return false;
	}
	const TSharedPtr<SWidget> MenuWidget = Impl->MenuWidget.Pin();
	const bool bTypingInMenu = MenuWidget.IsValid() && FSlateApplication::Get().GetKeyboardFocusedWidget() == MenuWidget;
	if (Key == EKeys::Escape && !bTypingInMenu)
	{
		// Escape closes an open menu before anything else sees it, as popups do.
		if (SGraphPanel* Panel = Impl->GetPanel())
		{
			if (Panel->GetOpenNodeContextMenu() != nullptr || Panel->IsGraphActionMenuOpen())
			{
				Impl->DismissMenus();
				return true;
			}
		}
	}
	const bool bHandled = Impl->Harness->PressChord(Key, Modifiers.bCtrl, Modifiers.bAlt, Modifiers.bShift);
	Impl->Harness->RunFrames(1);
	if (!bHandled)
	{
		const TSharedPtr<SWidget> Focused = FSlateApplication::Get().GetKeyboardFocusedWidget();
		const FString Chord = Modifiers.Describe().IsEmpty() ? KeyName : FString::Printf(TEXT("%s+%s"), *Modifiers.Describe(), *KeyName);
		OutError = Focused.IsValid()
			? FString::Printf(TEXT("nothing took the key %s: the focused widget (%s) ignores it"), *Chord, *Focused->GetType().ToString())
			: FString::Printf(TEXT("nothing took the key %s: no widget has keyboard focus (click into the panel first)"), *Chord);
		return false;
	}
	return true;
}

bool FEditorSession::CopyToClipboard(const FString& File, FString& OutError)
{
	if (!PressKey(TEXT("C"), FScriptModifiers{ false, true, false, false }, OutError))
	{
		return false;
	}
	if (File.IsEmpty())
	{
		return true;
	}
	FString Text;
	FPlatformApplicationMisc::ClipboardPaste(Text);
	if (!FFileHelper::SaveStringToFile(Text, *File, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM))
	{
		OutError = FString::Printf(TEXT("cannot write the clipboard to %s"), *File);
		return false;
	}
	return true;
}

bool FEditorSession::PasteFromClipboard(const FString& File, FString& OutError)
{
	if (!File.IsEmpty())
	{
		FString Text;
		if (!FPaths::FileExists(File) || !FFileHelper::LoadFileToString(Text, *File))
		{
			OutError = FString::Printf(TEXT("cannot read %s"), *File);
			return false;
		}
		FPlatformApplicationMisc::ClipboardCopy(*Text);
	}
	if (!PressKey(TEXT("V"), FScriptModifiers{ false, true, false, false }, OutError))
	{
		OutError += TEXT(" (the clipboard may hold no graph nodes)");
		return false;
	}
	return true;
}

void FEditorSession::Press(const FVector2f& AbsolutePosition, const FScriptModifiers& Modifiers)
{
	FGraphEditorHarness& Harness = *Impl->Harness;
	Impl->DismissMenus();
	Harness.HoldModifiers(Modifiers.bShift, Modifiers.bCtrl, Modifiers.bAlt);
	Harness.MoveMouseTo(AbsolutePosition);
	Harness.PressMouse(EKeys::LeftMouseButton);
	Impl->bButtonHeld = true;
}

void FEditorSession::MoveTo(const FVector2f& AbsolutePosition)
{
	FGraphEditorHarness& Harness = *Impl->Harness;
	const FVector2f From = Harness.GetMousePosition();
	constexpr int32 Steps = 4;
	for (int32 Step = 1; Step <= Steps; ++Step)
	{
		Harness.MoveMouseTo(From + (AbsolutePosition - From) * (float(Step) / float(Steps)));
	}
}

bool FEditorSession::Release()
{
	if (!Impl->bButtonHeld)
	{
		return false;
	}
	FGraphEditorHarness& Harness = *Impl->Harness;
	Harness.ReleaseMouse(EKeys::LeftMouseButton);
	Harness.HoldModifiers(false, false, false);
	Harness.RunFrames(1);
	Impl->bButtonHeld = false;
	return true;
}

void FEditorSession::Wheel(const FVector2f& AbsolutePosition, int32 Notches, const FScriptModifiers& Modifiers)
{
	FGraphEditorHarness& Harness = *Impl->Harness;
	Impl->DismissMenus();
	Harness.HoldModifiers(Modifiers.bShift, Modifiers.bCtrl, Modifiers.bAlt);
	for (int32 Notch = 0; Notch < FMath::Abs(Notches); ++Notch)
	{
		Harness.ScrollWheelAt(AbsolutePosition, Notches > 0 ? 1.0f : -1.0f);
	}
	Harness.HoldModifiers(false, false, false);
	Harness.RunFrames(1);
}

void FEditorSession::Pan(const FVector2f& PixelDelta)
{
	SGraphPanel* Panel = Impl->GetPanel();
	if (Panel == nullptr)
	{
		return;
	}
	Impl->DismissMenus();
	const FVector2f Centre = GraphToAbsolute(Panel->GetViewOffset()) + Panel->GetPanelSize() * 0.5f;
	Impl->Harness->DragFromTo(Centre, Centre + PixelDelta, 8, EKeys::RightMouseButton);
	Impl->Harness->RunFrames(1);
}

bool FEditorSession::IsInVisiblePanel(const FVector2f& AbsolutePosition) const
{
	const SGraphPanel* Panel = Impl->GetPanel();
	if (Panel == nullptr)
	{
		return false;
	}
	const FVector2f TopLeft = GraphToAbsolute(Panel->GetViewOffset());
	const FVector2f BottomRight = TopLeft + Panel->GetPanelSize();
	return AbsolutePosition.X >= TopLeft.X && AbsolutePosition.Y >= TopLeft.Y && AbsolutePosition.X < BottomRight.X && AbsolutePosition.Y < BottomRight.Y;
}

FString FEditorSession::DescribeVisibleArea() const
{
	const SGraphPanel* Panel = Impl->GetPanel();
	if (Panel == nullptr)
	{
		return TEXT("no graph is open");
	}
	const FVector2f TopLeft = Panel->GetViewOffset();
	const FVector2f BottomRight = TopLeft + Panel->GetPanelSize() / Panel->GetZoomAmount();
	return FString::Printf(TEXT("the panel shows graph %s %s to %s %s at zoom %s"),
		*FString::SanitizeFloat(FMath::RoundToFloat(TopLeft.X), 0), *FString::SanitizeFloat(FMath::RoundToFloat(TopLeft.Y), 0),
		*FString::SanitizeFloat(FMath::RoundToFloat(BottomRight.X), 0), *FString::SanitizeFloat(FMath::RoundToFloat(BottomRight.Y), 0),
		*FString::SanitizeFloat(Panel->GetZoomAmount(), 0));
}

FString FEditorSession::GetZoomText() const
{
	const SGraphPanel* Panel = Impl->GetPanel();
	return Panel != nullptr ? FZoomLevelsContainer::GetZoomText(Panel->GetZoomLevel()).ToString() : FString();
}

void FEditorSession::TypeText(const FString& Text)
{
	Impl->Harness->TypeText(Text);
	Impl->Harness->RunFrames(1);
}

bool FEditorSession::HasOpenMenu() const
{
	const SGraphPanel* Panel = Impl->GetPanel();
	return Panel != nullptr && (Panel->GetOpenNodeContextMenu() != nullptr || Panel->IsGraphActionMenuOpen());
}

bool FEditorSession::OpenMenuHasEntry(const FString& LabelPath) const
{
	SGraphPanel* Panel = Impl->GetPanel();
	if (Panel == nullptr)
	{
		return false;
	}
	if (UToolMenu* Menu = Panel->GetOpenNodeContextMenu())
	{
		return FToolMenuDriver::FindEntryByLabelPath(Menu, LabelPath) != nullptr;
	}
	if (Panel->IsGraphActionMenuOpen())
	{
		for (const TSharedPtr<FEdGraphSchemaAction>& Action : Panel->GetOpenGraphActions())
		{
			if (!Action.IsValid())
			{
				continue;
			}
			const FString Description = Action->GetMenuDescription().ToString();
			const FString Category = Action->GetCategory().ToString();
			if (Description == LabelPath || (!Category.IsEmpty() && Category + TEXT("/") + Description == LabelPath))
			{
				return true;
			}
		}
	}
	return false;
}

bool FEditorSession::PickMenuEntry(const FString& LabelPath, FString& OutError)
{
	SGraphPanel* Panel = Impl->GetPanel();
	if (Panel == nullptr || !HasOpenMenu())
	{
		OutError = TEXT("no menu is open (right-click first)");
		return false;
	}
	if (UToolMenu* Menu = Panel->GetOpenNodeContextMenu())
	{
		UToolMenu* HoldingMenu = nullptr;
		const FToolMenuEntry* Entry = FToolMenuDriver::FindEntryByLabelPath(Menu, LabelPath, &HoldingMenu);
		if (Entry == nullptr)
		{
			OutError = FString::Printf(TEXT("the open menu has no entry \"%s\"; it shows:\n%s"), *LabelPath, *FToolMenuDriver::Describe(Menu));
			return false;
		}
		if (FToolMenuDriver::GetKind(*Entry) == EToolMenuEntryKind::Widget)
		{
			// Clicking into an embedded widget gives it keyboard focus; `type` and `key` then reach it.
			TSharedPtr<SWidget> Focusable = FindFocusableWidget(FToolMenuDriver::GetWidget(*Entry));
			if (!Focusable.IsValid())
			{
				OutError = FString::Printf(TEXT("menu entry \"%s\" holds no widget that takes keyboard focus"), *LabelPath);
				return false;
			}
			if (HoldingMenu != nullptr && HoldingMenu != Menu)
			{
				// The entry sits in a submenu, which stays open around the widget.
				if (Impl->OpenSubMenu != nullptr && Impl->OpenSubMenu != HoldingMenu)
				{
					Impl->OpenSubMenu->RemoveFromRoot();
				}
				Impl->OpenSubMenu = HoldingMenu;
				Impl->OpenSubMenu->AddToRoot();
				int32 Slash = INDEX_NONE;
				Impl->OpenSubMenuLabel = LabelPath.FindChar(TEXT('/'), Slash) ? LabelPath.Left(Slash) : FString();
			}
			Impl->MenuWidget = Focusable;
			FSlateApplication::Get().SetKeyboardFocus(Focusable, EFocusCause::SetDirectly);
			Impl->Harness->RunFrames(1);
			return true;
		}
		if (FToolMenuDriver::GetKind(*Entry) == EToolMenuEntryKind::SubMenu)
		{
			// Hovering a submenu opens it; the menu stays open.
			if (Impl->OpenSubMenu != nullptr)
			{
				Impl->OpenSubMenu->RemoveFromRoot();
			}
			Impl->OpenSubMenu = FToolMenuDriver::OpenSubMenu(HoldingMenu, Entry->Name);
			if (Impl->OpenSubMenu != nullptr)
			{
				Impl->OpenSubMenu->AddToRoot();
			}
			Impl->OpenSubMenuLabel = FToolMenuDriver::GetLabel(*Entry).ToString();
			Impl->Harness->RunFrames(1);
			return true;
		}
		// Choosing an entry closes the menu, as the editor does after running the action.
		const FToolMenuEntry EntryCopy = *Entry;
		const bool bRan = FToolMenuDriver::Execute(EntryCopy);
		Impl->DismissMenus();
		Impl->Harness->RunFrames(1);
		if (!bRan)
		{
			OutError = FString::Printf(TEXT("menu entry \"%s\" is disabled"), *LabelPath);
			return false;
		}
		return true;
	}
	// The graph action menu: entries are named by their menu text, optionally after their category.
	FString Description = LabelPath;
	int32 Slash = INDEX_NONE;
	if (LabelPath.FindLastChar(TEXT('/'), Slash))
	{
		Description = LabelPath.RightChop(Slash + 1);
	}
	if (Panel->PickGraphAction(FText::FromString(Description)) == nullptr)
	{
		FString Listed;
		for (const TSharedPtr<FEdGraphSchemaAction>& Action : Panel->GetOpenGraphActions())
		{
			if (Action.IsValid())
			{
				Listed += FString::Printf(TEXT("\n  %s"), *Action->GetMenuDescription().ToString());
			}
		}
		OutError = FString::Printf(TEXT("the action menu has no entry \"%s\"; it lists:%s"), *LabelPath, *Listed);
		return false;
	}
	Impl->Harness->RunFrames(1);
	return true;
}

TArray<FString> FEditorSession::GetToolbarLabels()
{
	TArray<FString> Labels;
	if (UToolMenu* Toolbar = Impl->RegenerateToolbar())
	{
		Labels = FToolMenuDriver::GetEntryLabels(Toolbar);
	}
	return Labels;
}

bool FEditorSession::ClickToolbarButton(const FString& Label, FString& OutError)
{
	UToolMenu* Toolbar = Impl->RegenerateToolbar();
	if (Toolbar == nullptr)
	{
		OutError = TEXT("the asset editor has no toolbar");
		return false;
	}
	const FToolMenuEntry* Entry = FToolMenuDriver::FindEntryByLabel(Toolbar, Label);
	if (Entry == nullptr)
	{
		OutError = FString::Printf(TEXT("the toolbar has no button \"%s\"; it shows:\n%s"), *Label, *FToolMenuDriver::Describe(Toolbar));
		return false;
	}
	Impl->DismissMenus();
	const FToolMenuEntry EntryCopy = *Entry;
	if (!FToolMenuDriver::Execute(EntryCopy))
	{
		OutError = FString::Printf(TEXT("toolbar button \"%s\" is disabled"), *Label);
		return false;
	}
	Impl->Harness->RunFrames(1);
	return true;
}

bool FEditorSession::DriveColorPicker(const FString& Word, const FLinearColor& Color, FString& OutError)
{
	FColorPickerWindowModel* Picker = FColorPickerHost::GetOpenPicker();
	if (Picker == nullptr)
	{
		OutError = TEXT("no colour picker is open");
		return false;
	}
	if (Word == TEXT("ok"))
	{
		Picker->PressOk();
	}
	else if (Word == TEXT("cancel"))
	{
		Picker->PressCancel();
	}
	else if (Word == TEXT("close"))
	{
		Picker->CloseWindow();
	}
	else
	{
		Picker->PickColor(Color);
	}
	Impl->Harness->RunFrames(1);
	return true;
}

bool FEditorSession::Undo()
{
	if (GEditor == nullptr || !GEditor->UndoTransaction())
	{
		return false;
	}
	Impl->Harness->RunFrames(1);
	return true;
}

bool FEditorSession::Redo()
{
	if (GEditor == nullptr || !GEditor->RedoTransaction())
	{
		return false;
	}
	Impl->Harness->RunFrames(1);
	return true;
}

TArray<FString> FEditorSession::GetUndoHistory() const
{
	TArray<FString> History;
	if (GEditor != nullptr && GEditor->Trans != nullptr)
	{
		for (const FText& Title : GEditor->Trans->GetUndoTitles())
		{
			History.Add(Title.ToString());
		}
	}
	return History;
}

FString FEditorSession::GetNextRedo() const
{
	if (GEditor != nullptr && GEditor->Trans != nullptr)
	{
		const TArray<FText> Titles = GEditor->Trans->GetRedoTitles();
		if (Titles.Num() > 0)
		{
			return Titles[0].ToString();
		}
	}
	return FString();
}

TArray<FString> FEditorSession::GetSelectionTitles() const
{
	TArray<FString> Titles;
	TSharedPtr<SGraphEditor> GraphEditor = GetGraphEditor();
	const UEdGraph* Graph = GetGraph();
	if (!GraphEditor.IsValid() || Graph == nullptr)
	{
		return Titles;
	}
	const FGraphPanelSelectionSet Selection = GraphEditor->GetSelectedNodes();
	for (UEdGraphNode* Node : Graph->Nodes)
	{
		if (Node != nullptr && Selection.Contains(Node))
		{
			Titles.Add(GetNodeTitleForScript(Node));
		}
	}
	return Titles;
}

const FSlateWindowElementList& FEditorSession::GetPaintedFrame() const
{
	return Impl->Harness->GetPaintedElements();
}

float FEditorSession::GetToolbarHeight()
{
	return EditorSessionPrivate::ToolbarHeight;
}

FSvgPicture FEditorSession::MakePicture(const FString& Caption)
{
	using namespace EditorSessionPrivate;

	FSvgPicture Picture;
	Picture.Size = FVector2f(Impl->Options.WindowSize.X, Impl->Options.WindowSize.Y + ToolbarHeight);
	Picture.Caption = Caption;
	const FImpl::FOpenGraph* Front = Impl->GetFront();
	if (Front != nullptr)
	{
		Picture.Title = FString::Printf(TEXT("%s - %s"), *Front->Editor->GetToolkitName().ToString(), *FPaths::GetCleanFilename(Front->Path));
	}
	Picture.Toolbar = Impl->RegenerateToolbar();
	Picture.ToolbarHeight = ToolbarHeight;
	Picture.Frame = &Impl->Harness->GetPaintedElements();
	if (SGraphPanel* Panel = Impl->GetPanel())
	{
		Picture.OpenMenu = Panel->GetOpenNodeContextMenu();
		if (Picture.OpenMenu != nullptr)
		{
			Picture.OpenSubMenu = Impl->OpenSubMenu;
			Picture.OpenSubMenuLabel = Impl->OpenSubMenuLabel;
		}
		if (Panel->IsGraphActionMenuOpen())
		{
			for (const TSharedPtr<FEdGraphSchemaAction>& Action : Panel->GetOpenGraphActions())
			{
				if (Action.IsValid())
				{
					Picture.ActionMenuLabels.Add(Action->GetMenuDescription().ToString());
				}
			}
		}
		if (Picture.OpenMenu != nullptr || Picture.ActionMenuLabels.Num() > 0)
		{
			TrackOpenMenu();
			Picture.MenuPosition = Impl->MenuPosition;
		}
	}
	if (FColorPickerWindowModel* Picker = FColorPickerHost::GetOpenPicker())
	{
		Picture.bColorPickerOpen = true;
		Picture.ColorPickerColor = Picker->GetCurrentColor();
	}
	return Picture;
}

FString FEditorSession::RenderSvg(const FString& Caption, int32 FramesFirst)
{
	Impl->Harness->RunFrames(FramesFirst);
	return FSvgWriter::Write(MakePicture(Caption));
}

FSvgChromeHit FEditorSession::HitTestChrome(const FVector2f& PicturePoint)
{
	return FSvgWriter::HitTestChrome(MakePicture(FString()), PicturePoint);
}

bool FEditorSession::ClickChrome(const FVector2f& PicturePoint, FString& OutError)
{
	const FSvgChromeHit Hit = HitTestChrome(PicturePoint);
	switch (Hit.Part)
	{
	case ESvgChromePart::None:
		return false;
	case ESvgChromePart::ToolbarButton:
		ClickToolbarButton(Hit.Label, OutError);
		return true;
	case ESvgChromePart::MenuEntry:
	case ESvgChromePart::ActionMenuEntry:
		PickMenuEntry(Hit.Label, OutError);
		return true;
	case ESvgChromePart::ColorPickerSwatch:
		DriveColorPicker(FString(), Hit.Color, OutError);
		return true;
	case ESvgChromePart::ColorPickerOk:
		DriveColorPicker(TEXT("ok"), FLinearColor(), OutError);
		return true;
	case ESvgChromePart::ColorPickerCancel:
		DriveColorPicker(TEXT("cancel"), FLinearColor(), OutError);
		return true;
	case ESvgChromePart::ToolbarStrip:
	case ESvgChromePart::MenuInert:
	case ESvgChromePart::ColorPickerInert:
		return true;
	}
	return false;
}

void FEditorSession::TrackOpenMenu()
{
	if (!HasOpenMenu())
	{
		Impl->bMenuPositionKnown = false;
	}
	else if (!Impl->bMenuPositionKnown)
	{
		Impl->MenuPosition = Impl->Harness->GetMousePosition();
		Impl->bMenuPositionKnown = true;
	}
}

void FEditorSession::DismissMenus()
{
	Impl->DismissMenus();
	Impl->Harness->RunFrames(1);
}

FGraphEditorHarness& FEditorSession::GetHarness() const
{
	check(Impl->Harness);
	return *Impl->Harness;
}

bool FEditorSession::WriteSnapshot(const FString& Path, const FString& Caption, FString& OutError)
{
	if (GetGraph() == nullptr)
	{
		OutError = TEXT("no graph is open");
		return false;
	}
	if (FPaths::DirectoryExists(Path))
	{
		OutError = FString::Printf(TEXT("cannot write %s: it is a directory"), *Path);
		return false;
	}
	// The picture goes to the file as it is written: a big graph's document is never held whole.
	Impl->Harness->RunFrames(2);
	if (!FSvgWriter::WriteToFile(MakePicture(Caption), Path))
	{
		OutError = FString::Printf(TEXT("cannot write %s (the disk may be full; any existing file there is unchanged)"), *Path);
		return false;
	}
	return true;
}

bool FEditorSession::SaveGraph(const FString& Path, FString& OutError)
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
