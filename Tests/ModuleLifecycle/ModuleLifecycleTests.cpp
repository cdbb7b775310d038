// Copyright 2026 Scrivlet. All Rights Reserved.

// The plug-in module loaded, started, shut down and unloaded through the module manager, as the
// editor does it. This program does not link the plug-in, so unloading unmaps its library for real:
// anything the module leaves registered would point into unmapped code and crash here.

#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraphSchema_K2.h"
#include "EdGraphUtilities.h"
#include "Editor/EditorEngine.h"
#include "EditorSession.h"
#include "Framework/Application/IInputProcessor.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Commands/InputBindingManager.h"
#include "Harness/GraphEditorHarness.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "TextAsset/GraphTextAsset.h"
#include "ToolMenus.h"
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

	void LoadPlugin()
	{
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
	FEditorSession Session;
	FEditorSessionOptions Options;
	Options.bLoadPlugin = true;
	FString Error;
	ASSERT_TRUE(Session.Start(Options, Error)) << Narrow(Error);
	ASSERT_TRUE(FModuleManager::Get().IsModuleLoaded(PluginModuleName));

	const FString AssetPath = WriteNoteAsset(TEXT("ModuleLifecycleNotes.graph"));
	FString OriginalText;
	ASSERT_TRUE(FFileHelper::LoadFileToString(OriginalText, *AssetPath));

	// Use the plug-in: its widget, its hotkey and its context menu.
	ASSERT_TRUE(Session.OpenAsset(AssetPath, Error)) << Narrow(Error);
	UEdGraph* Graph = Session.GetGraph();
	ASSERT_NE(Graph, nullptr);
	Session.RunFrames(2);
	EXPECT_EQ(CountNodesOfClass(Graph, TEXT("EdGraphNode_CommentNote")), 1);

	FScriptModifiers CtrlAlt;
	CtrlAlt.bCtrl = true;
	CtrlAlt.bAlt = true;
	Session.Click(Session.GraphToAbsolute(FVector2f(700.0f, 500.0f)), false, FScriptModifiers());
	ASSERT_TRUE(Session.PressKey(TEXT("C"), CtrlAlt));
	EXPECT_EQ(CountNodesOfClass(Graph, TEXT("EdGraphNode_CommentNote")), 2);

	Session.Click(Session.GraphToAbsolute(FVector2f(90.0f, 100.0f)), true, FScriptModifiers());
	EXPECT_TRUE(Session.OpenMenuHasEntry(TEXT("Add Note Comment")));
	ASSERT_TRUE(Session.PickMenuEntry(TEXT("Add Note Comment"), Error)) << Narrow(Error);
	EXPECT_EQ(CountNodesOfClass(Graph, TEXT("EdGraphNode_CommentNote")), 3);

	Session.DoubleClick(Session.GraphToAbsolute(FVector2f(40.0f, 14.0f)), FScriptModifiers());
	Session.TypeText(TEXT("x"));
	Session.PressKey(TEXT("Enter"), FScriptModifiers());
	Session.RunFrames(2);

	// Close every graph, collect, and unload the library for real.
	Session.CloseAllGraphs();
	ASSERT_TRUE(FModuleManager::Get().UnloadModule(PluginModuleName));
	EXPECT_FALSE(IsPluginLibraryMapped());
	EXPECT_FALSE(HasScrivletPreProcessor());
	EXPECT_FALSE(FInputBindingManager::Get().GetContextByName(TEXT("Scrivlet")).IsValid());

	// The same editor paths again: the saved note comments come back as generic nodes and save
	// back unchanged, and nothing of the plug-in answers any more.
	ASSERT_TRUE(Session.OpenAsset(AssetPath, Error)) << Narrow(Error);
	UEdGraph* Reopened = Session.GetGraph();
	ASSERT_NE(Reopened, nullptr);
	Session.RunFrames(2);
	EXPECT_EQ(CountNodesOfClass(Reopened, TEXT("EdGraphNode_CommentNote")), 0);
	const int32 NodesBefore = Reopened->Nodes.Num();

	Session.Click(Session.GraphToAbsolute(FVector2f(700.0f, 500.0f)), false, FScriptModifiers());
	ASSERT_TRUE(Session.PressKey(TEXT("C"), CtrlAlt));
	EXPECT_EQ(Reopened->Nodes.Num(), NodesBefore);

	Session.Click(Session.GraphToAbsolute(FVector2f(90.0f, 100.0f)), true, FScriptModifiers());
	EXPECT_FALSE(Session.OpenMenuHasEntry(TEXT("Add Note Comment")));
	EXPECT_FALSE(Session.GetToolbarLabels().Contains(TEXT("Note Comment")));
	Session.RunFrames(3);

	const FString ResavedPath = FPaths::Combine(FString(UTF8_TO_TCHAR(::testing::TempDir().c_str())), FString(TEXT("ModuleLifecycleNotesResaved.graph")));
	ASSERT_TRUE(Session.SaveGraph(ResavedPath, Error)) << Narrow(Error);
	FString ResavedText;
	ASSERT_TRUE(FFileHelper::LoadFileToString(ResavedText, *ResavedPath));
	EXPECT_EQ(Narrow(ResavedText), Narrow(OriginalText));

	Session.Shutdown();
}
