// Copyright 2026 Scrivlet. All Rights Reserved.

// The plug-in module loaded, started, shut down and unloaded through the module manager, as the
// editor does it. This program does not link the plug-in, so unloading unmaps its library for real:
// anything the module leaves registered would point into unmapped code and crash here.

#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphSchema.h"
#include "EdGraphSchema_K2.h"
#include "EdGraphUtilities.h"
#include "Editor/EditorEngine.h"
#include "BlueprintEditor.h"
#include "Framework/Application/IInputProcessor.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Commands/InputBindingManager.h"
#include "Harness/GraphEditorHarness.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "TextAsset/GraphTextAsset.h"
#include "ToolMenu.h"
#include "ToolMenuDriver.h"
#include "ToolMenus.h"
#include "Widgets/SNullWidget.h"
#include "SGraphNode.h"
#include "SGraphPanel.h"
#include "GraphEditor.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <memory>
#include <string>

namespace
{
	const TCHAR* const PluginModuleName = TEXT("Scrivlet");

	std::string Narrow(const FString& Text)
	{
		return FStringToUtf8(Text);
	}

	FString GetPluginLibraryPath()
	{
		return FPaths::Combine(FString(TEXT(SCRIVLET_PLUGIN_BINARIES_DIR)), FString(TEXT("UnrealEditor-Scrivlet.so")));
	}

	/** Whether the operating system still has the plug-in's library mapped into this process. */
	bool IsPluginLibraryMapped()
	{
		void* Handle = dlopen(FStringToUtf8(GetPluginLibraryPath()).c_str(), RTLD_NOW | RTLD_NOLOAD);
		if (Handle == nullptr)
		{
			return false;
		}
		dlclose(Handle);
		return true;
	}

	bool HasScrivletPreProcessor()
	{
		if (!FSlateApplication::IsInitialized())
		{
			return false;
		}
		for (const TSharedPtr<IInputProcessor>& Processor : FSlateApplication::Get().GetInputPreProcessors())
		{
			if (Processor.IsValid() && FCString::Strcmp(Processor->GetDebugName(), TEXT("ScrivletHotkey")) == 0)
			{
				return true;
			}
		}
		return false;
	}

	/** Loads the plug-in as the editor does: after the engine modules it extends are up. */
	void LoadPlugin()
	{
		for (const TCHAR* EngineModule : { TEXT("UnrealEd"), TEXT("Slate"), TEXT("ToolMenus"), TEXT("GraphEditor"), TEXT("Kismet") })
		{
			FModuleManager::Get().LoadModule(EngineModule);
		}
		FModuleManager::Get().AddBinariesDirectory(TEXT(SCRIVLET_PLUGIN_BINARIES_DIR), false);
		ASSERT_NE(FModuleManager::Get().LoadModule(PluginModuleName), nullptr);
	}

	/** A Blueprint-like graph asset on disk with a note comment and an ordinary node, written while the plug-in is loaded. */
	FString WriteNoteAsset(const FString& FileName)
	{
		UEdGraph* Graph = NewObject<UEdGraph>(GetTransientPackage(), NAME_None, RF_Transactional);
		Graph->Schema = UEdGraphSchema_K2::StaticClass();

		UClass* NoteClass = FindObject<UClass>(nullptr, TEXT("/Script/Scrivlet.EdGraphNode_CommentNote"));
		check(NoteClass != nullptr);
		UEdGraphNode* Note = NewObject<UEdGraphNode>(Graph, NoteClass, NAME_None, RF_Transactional);
		Note->CreateNewGuid();
		Note->NodePosX = 0;
		Note->NodePosY = 0;
		Note->NodeComment = TEXT("Kept as written");
		Graph->AddNode(Note, false, false);

		UEdGraphNode* Plain = NewObject<UEdGraphNode>(Graph, NAME_None, RF_Transactional);
		Plain->CreateNewGuid();
		Plain->NodePosX = 80;
		Plain->NodePosY = 90;
		Graph->AddNode(Plain, false, false);

		const FString Path = FPaths::Combine(FString(UTF8_TO_TCHAR(::testing::TempDir().c_str())), FileName);
		FTextAssetError Error;
		check(FGraphTextAsset::SaveGraphToFile(Graph, Path, Error));
		return Path;
	}

	int32 CountNodesOfClass(const UEdGraph* Graph, const TCHAR* ClassName)
	{
		int32 Count = 0;
		for (const UEdGraphNode* Node : Graph->Nodes)
		{
			if (Node->GetClass()->GetName() == ClassName)
			{
				++Count;
			}
		}
		return Count;
	}
}

TEST(ModuleLifecycle, StartsAndShutsDownTwiceWithoutTheMenuCallbackLeavingNothingBehind)
{
	UEditorEngine::InitializeHostEditor();
	const int32 FactoriesBefore = FEdGraphUtilities::GetVisualNodeFactories().Num();
	const bool bApplicationBefore = FSlateApplication::IsInitialized();

	for (int32 Round = 0; Round < 2; ++Round)
	{
		SCOPED_TRACE(Round);
		LoadPlugin();
		EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(PluginModuleName));
		EXPECT_TRUE(IsPluginLibraryMapped());
		EXPECT_EQ(FEdGraphUtilities::GetVisualNodeFactories().Num(), FactoriesBefore + 1);
		EXPECT_TRUE(FInputBindingManager::Get().GetContextByName(TEXT("Scrivlet")).IsValid());
		EXPECT_TRUE(FInputBindingManager::Get().FindCommandInContext(TEXT("Scrivlet"), TEXT("CreateNoteComment")).IsValid());
		EXPECT_FALSE(HasScrivletPreProcessor());

		ASSERT_TRUE(FModuleManager::Get().UnloadModule(PluginModuleName));
		EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(PluginModuleName));
		EXPECT_FALSE(IsPluginLibraryMapped());
		EXPECT_EQ(FEdGraphUtilities::GetVisualNodeFactories().Num(), FactoriesBefore);
		EXPECT_FALSE(FInputBindingManager::Get().GetContextByName(TEXT("Scrivlet")).IsValid());
		EXPECT_EQ(FSlateApplication::IsInitialized(), bApplicationBefore);
	}

	// The menu callback registered by the module is withdrawn too: starting the menus now must not
	// call into the unmapped library.
	UToolMenus::StartToolMenuUI();
}

TEST(ModuleLifecycle, ShutDownNeverCreatesTheMenuSystem)
{
	// A run that shuts the plug-in down after the menu system is gone, or before it was ever made,
	// must not bring it back to life just to take extensions out of it.
	UEditorEngine::InitializeHostEditor();
	UToolMenus::ShutdownToolMenuUI();
	ASSERT_EQ(UToolMenus::TryGet(), nullptr);

	LoadPlugin();
	ASSERT_EQ(UToolMenus::TryGet(), nullptr);
	ASSERT_TRUE(FModuleManager::Get().UnloadModule(PluginModuleName));
	EXPECT_EQ(UToolMenus::TryGet(), nullptr);
	EXPECT_FALSE(IsPluginLibraryMapped());
}

TEST(ModuleLifecycle, MenusStartedWithoutAnApplicationInstallNoHotkeyAndShutDownCleanly)
{
	UEditorEngine::InitializeHostEditor();
	if (FSlateApplication::IsInitialized())
	{
		FSlateApplication::Shutdown();
	}

	// A commandlet-like run: the menus come up but there is no UI application to watch keys in.
	LoadPlugin();
	UToolMenus::StartToolMenuUI();
	EXPECT_FALSE(FSlateApplication::IsInitialized());
	const UToolMenu* ContextMenu = UToolMenus::Get()->FindMenu(UEdGraphSchema::GetContextMenuName(UEdGraphSchema::StaticClass()));
	ASSERT_NE(ContextMenu, nullptr) << "the menus are registered all the same";

	ASSERT_TRUE(FModuleManager::Get().UnloadModule(PluginModuleName));
	EXPECT_FALSE(IsPluginLibraryMapped());

	// An application started afterwards finds nothing of the plug-in installed.
	FSlateApplication::Create();
	EXPECT_FALSE(HasScrivletPreProcessor());
	FSlateApplication::Shutdown();
}

TEST(ModuleLifecycle, ShutsDownCleanlyAfterTheApplicationIsGone)
{
	UEditorEngine::InitializeHostEditor();
	{
		FGraphEditorHarness Harness;
		LoadPlugin();
		UToolMenus::StartToolMenuUI();
		ASSERT_TRUE(HasScrivletPreProcessor());
	}
	FSlateApplication::Shutdown();
	ASSERT_FALSE(FSlateApplication::IsInitialized());

	const int32 FactoriesWhileLoaded = FEdGraphUtilities::GetVisualNodeFactories().Num();
	ASSERT_TRUE(FModuleManager::Get().UnloadModule(PluginModuleName));
	EXPECT_FALSE(IsPluginLibraryMapped());
	EXPECT_EQ(FEdGraphUtilities::GetVisualNodeFactories().Num(), FactoriesWhileLoaded - 1);
	EXPECT_FALSE(FInputBindingManager::Get().GetContextByName(TEXT("Scrivlet")).IsValid());
}

TEST(ModuleLifecycle, TheEditorRunsOnUnchangedAfterThePluginIsUnloaded)
{
	// The editor as it runs a plug-in: an application with a window, undo, the menus and a
	// Blueprint editor whose document is the graph in the window.
	std::unique_ptr<FGraphEditorHarness> HarnessHolder = std::make_unique<FGraphEditorHarness>();
	UEditorEngine::InitializeHostEditor();
	LoadPlugin();
	UToolMenus::StartToolMenuUI();
	ASSERT_TRUE(HasScrivletPreProcessor());

	const FString AssetPath = WriteNoteAsset(TEXT("ModuleLifecycleNotes.graph"));
	FString OriginalText;
	ASSERT_TRUE(FFileHelper::LoadFileToString(OriginalText, *AssetPath));

	auto OpenInBlueprintEditor = [&HarnessHolder, &AssetPath](TSharedPtr<FBlueprintEditor>& OutEditor) -> UEdGraph*
	{
		FTextAssetError Error;
		UEdGraph* Graph = FGraphTextAsset::LoadGraphFromFile(AssetPath, GetTransientPackage(), Error);
		check(Graph != nullptr);
		Graph->AddToRoot();
		Graph->SetFlags(RF_Transactional);
		for (UEdGraphNode* Node : Graph->Nodes)
		{
			Node->SetFlags(RF_Transactional);
		}
		OutEditor = MakeShared<FBlueprintEditor>();
		OutEditor->AddDocument(Graph, HarnessHolder->OpenGraph(Graph));
		return Graph;
	};
	auto FocusPanel = [&HarnessHolder]()
	{
		HarnessHolder->ClickAtGraph(FVector2f(700.0f, 500.0f));
	};
	auto OpenContextMenuOnPlainNode = [&HarnessHolder](UEdGraph* Graph) -> UToolMenu*
	{
		for (UEdGraphNode* Node : Graph->Nodes)
		{
			if (Node->GetClass() == UEdGraphNode::StaticClass())
			{
				return HarnessHolder->GetPanel().OpenNodeContextMenuFor(HarnessHolder->FindNodeWidget(Node).ToSharedRef());
			}
		}
		return nullptr;
	};

	FGraphEditorHarness& Harness = *HarnessHolder;

	// Use the plug-in: its widget, its hotkey, its context menu and its toolbar button.
	TSharedPtr<FBlueprintEditor> BlueprintEditor;
	UEdGraph* Graph = OpenInBlueprintEditor(BlueprintEditor);
	EXPECT_EQ(CountNodesOfClass(Graph, TEXT("EdGraphNode_CommentNote")), 1);
	EXPECT_EQ(Harness.FindNodeWidget(Graph->Nodes[0])->GetType(), FName(TEXT("SGraphNodeCommentNote")));

	FocusPanel();
	Harness.PressChord(EKeys::C, true, true, false);
	EXPECT_EQ(CountNodesOfClass(Graph, TEXT("EdGraphNode_CommentNote")), 2);

	UToolMenu* ContextMenu = OpenContextMenuOnPlainNode(Graph);
	ASSERT_NE(ContextMenu, nullptr);
	EXPECT_TRUE(FToolMenuDriver::ClickByLabelPath(ContextMenu, TEXT("Add Note Comment")));
	EXPECT_EQ(CountNodesOfClass(Graph, TEXT("EdGraphNode_CommentNote")), 3);

	UToolMenu* Toolbar = BlueprintEditor->GenerateToolbar();
	ASSERT_NE(Toolbar, nullptr);
	EXPECT_TRUE(FToolMenuDriver::ClickByLabelPath(Toolbar, TEXT("Note Comment")));
	EXPECT_EQ(CountNodesOfClass(Graph, TEXT("EdGraphNode_CommentNote")), 4);

	Harness.DoubleClickAtGraph(FVector2f(40.0f, 14.0f));
	Harness.TypeText(TEXT("Renamed"));
	Harness.PressKey(EKeys::Enter);
	Harness.RunFrames(2);

	// Close every graph, drop the undo history that holds the nodes, collect, and unload for real.
	Harness.GetPanel().DismissContextMenus();
	BlueprintEditor->CloseAllDocuments();
	BlueprintEditor.Reset();
	HarnessHolder = std::make_unique<FGraphEditorHarness>();
	// The application remembers the last hovered and focused widgets; let it forget the plug-in's
	// while the library that made them is still loaded.
	HarnessHolder->MoveMouseTo(FVector2f(5.0f, 5.0f));
	FSlateApplication::Get().ClearKeyboardFocus(EFocusCause::Cleared);
	Graph->RemoveFromRoot();
	GEditor->ResetTransaction(INVTEXT("Unloading the plug-in"));
	CollectGarbage();

	ASSERT_TRUE(FModuleManager::Get().UnloadModule(PluginModuleName));
	EXPECT_FALSE(IsPluginLibraryMapped());
	EXPECT_FALSE(HasScrivletPreProcessor());
	EXPECT_FALSE(FInputBindingManager::Get().GetContextByName(TEXT("Scrivlet")).IsValid());
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/Scrivlet.EdGraphNode_CommentNote")), nullptr);

	// The same paths again: the saved note comment comes back as a generic node, and nothing of the
	// plug-in answers any more.
	FGraphEditorHarness& NewHarness = *HarnessHolder;
	UEdGraph* Reopened = OpenInBlueprintEditor(BlueprintEditor);
	EXPECT_EQ(CountNodesOfClass(Reopened, TEXT("EdGraphNode_CommentNote")), 0);
	EXPECT_EQ(CountNodesOfClass(Reopened, TEXT("EdGraphNode_Unknown")), 1);
	const int32 NodesBefore = Reopened->Nodes.Num();

	FocusPanel();
	NewHarness.PressChord(EKeys::C, true, true, false);
	EXPECT_EQ(Reopened->Nodes.Num(), NodesBefore);

	UToolMenu* PlainMenu = OpenContextMenuOnPlainNode(Reopened);
	ASSERT_NE(PlainMenu, nullptr);
	EXPECT_EQ(FToolMenuDriver::FindEntryByLabel(PlainMenu, TEXT("Add Note Comment")), nullptr);
	UToolMenu* PlainToolbar = BlueprintEditor->GenerateToolbar();
	ASSERT_NE(PlainToolbar, nullptr);
	EXPECT_EQ(FToolMenuDriver::FindEntryByLabel(PlainToolbar, TEXT("Note Comment")), nullptr);

	const FVector2f Grab(85.0f, 95.0f);
	NewHarness.DragGraph(Grab, Grab + FVector2f(20.0f, 0.0f), 2);
	NewHarness.RunFrames(3);
	ASSERT_TRUE(GEditor->UndoTransaction());
	EXPECT_EQ(Narrow(FGraphTextAsset::SaveGraphToText(Reopened)), Narrow(OriginalText));

	NewHarness.GetPanel().DismissContextMenus();
	BlueprintEditor->CloseAllDocuments();
	HarnessHolder.reset();
	Reopened->RemoveFromRoot();
	GEditor->ResetTransaction(INVTEXT("Done"));
	CollectGarbage();
}

namespace
{
	/** What the plug-in registers with the editor, counted where the editor keeps it. */
	struct FRegistrations
	{
		bool bModuleLoaded = false;
		bool bLibraryMapped = false;
		bool bNodeClassRegistered = false;
		bool bCommandContextRegistered = false;
		int32 VisualNodeFactories = 0;
		int32 InputPreProcessors = 0;
		int32 ContextMenuSections = 0;
		int32 ToolbarSections = 0;
		int32 ToolbarEntries = 0;

		bool operator==(const FRegistrations& Other) const = default;

		static FRegistrations Count()
		{
			FRegistrations Counted;
			Counted.bModuleLoaded = FModuleManager::Get().IsModuleLoaded(PluginModuleName);
			Counted.bLibraryMapped = IsPluginLibraryMapped();
			Counted.bNodeClassRegistered = FindObject<UClass>(nullptr, TEXT("/Script/Scrivlet.EdGraphNode_CommentNote")) != nullptr;
			Counted.bCommandContextRegistered = FInputBindingManager::Get().GetContextByName(TEXT("Scrivlet")).IsValid();
			Counted.VisualNodeFactories = FEdGraphUtilities::GetVisualNodeFactories().Num();
			Counted.InputPreProcessors = FSlateApplication::Get().GetInputPreProcessors().Num();
			if (const UToolMenu* ContextMenu = UToolMenus::Get()->FindMenu(UEdGraphSchema::GetContextMenuName(UEdGraphSchema::StaticClass())))
			{
				Counted.ContextMenuSections = ContextMenu->GetSections().Num();
			}
			if (const UToolMenu* Toolbar = UToolMenus::Get()->FindMenu(TEXT("AssetEditor.BlueprintEditor.ToolBar")))
			{
				Counted.ToolbarSections = Toolbar->GetSections().Num();
				for (const FToolMenuSection& Section : Toolbar->GetSections())
				{
					Counted.ToolbarEntries += Section.Blocks.Num();
				}
			}
			return Counted;
		}
	};

	void PrintTo(const FRegistrations& Counted, std::ostream* Stream)
	{
		*Stream << "{ module " << Counted.bModuleLoaded << ", library " << Counted.bLibraryMapped << ", class " << Counted.bNodeClassRegistered
				<< ", commands " << Counted.bCommandContextRegistered << ", node factories " << Counted.VisualNodeFactories
				<< ", pre-processors " << Counted.InputPreProcessors << ", context-menu sections " << Counted.ContextMenuSections
				<< ", toolbar sections " << Counted.ToolbarSections << ", toolbar entries " << Counted.ToolbarEntries << " }";
	}
}

TEST(ModuleLifecycle, AHundredLoadAndUnloadCyclesLeaveEveryRegistrationAtItsBaseline)
{
	FGraphEditorHarness Harness;
	UEditorEngine::InitializeHostEditor();
	UToolMenus::StartToolMenuUI();
	const FRegistrations Baseline = FRegistrations::Count();
	ASSERT_FALSE(Baseline.bModuleLoaded);

	FRegistrations Loaded;
	for (int32 Cycle = 0; Cycle < 100; ++Cycle)
	{
		SCOPED_TRACE(Cycle);
		LoadPlugin();
		const FRegistrations WhileLoaded = FRegistrations::Count();
		if (Cycle == 0)
		{
			Loaded = WhileLoaded;
			EXPECT_EQ(Loaded.VisualNodeFactories, Baseline.VisualNodeFactories + 1);
			EXPECT_EQ(Loaded.InputPreProcessors, Baseline.InputPreProcessors + 1);
			EXPECT_TRUE(Loaded.bCommandContextRegistered && Loaded.bNodeClassRegistered && Loaded.bLibraryMapped);
			EXPECT_EQ(Loaded.ContextMenuSections, Baseline.ContextMenuSections + 1);
			EXPECT_EQ(Loaded.ToolbarEntries, Baseline.ToolbarEntries + 1);
		}
		// Every load registers exactly what the first one did, nothing piles up.
		ASSERT_EQ(WhileLoaded, Loaded);

		ASSERT_TRUE(FModuleManager::Get().UnloadModule(PluginModuleName));
		ASSERT_EQ(FRegistrations::Count(), Baseline);
	}
}
