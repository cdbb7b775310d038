// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Session/EditorApplication.h"

#include "Editor/EditorEngine.h"
#include "Framework/Application/SlateApplication.h"
#include "Harness/GraphEditorHarness.h"
#include "Modules/ModuleManager.h"
#include "ToolMenus.h"

namespace EditorApplicationPrivate
{
	const FName PluginModuleName(TEXT("Scrivlet"));
}

bool FEditorApplication::Start(const FEditorSessionOptions& InOptions, FString& OutError)
{
	using namespace EditorApplicationPrivate;

	Options = InOptions;
	// The UI application first: the tool-menu UI and the plug-in's start-up expect it running.
	Harness = std::make_unique<FGraphEditorHarness>(Options.WindowSize);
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
		bPluginLoaded = true;
	}
	UToolMenus::StartToolMenuUI();
	bToolMenusStarted = true;
	return true;
}

void FEditorApplication::CloseWindow()
{
	// The pointer leaves the window, so the application lets go of the widgets it last routed to.
	if (FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().ClearKeyboardFocus(EFocusCause::Cleared);
	}
	if (Harness)
	{
		Harness->MoveMouseTo(FVector2f(-10000.0f, -10000.0f));
		Harness.reset();
	}
}

void FEditorApplication::Stop()
{
	if (bPluginLoaded)
	{
		FModuleManager::Get().UnloadModule(EditorApplicationPrivate::PluginModuleName);
		bPluginLoaded = false;
	}
	if (bToolMenusStarted)
	{
		UToolMenus::ShutdownToolMenuUI();
		bToolMenusStarted = false;
	}
}

FGraphEditorHarness& FEditorApplication::GetHarness() const
{
	check(Harness);
	return *Harness;
}

void FEditorApplication::SetWindowSize(const FVector2f& Size)
{
	Options.WindowSize = Size;
	if (Harness)
	{
		Harness->GetWindow()->Resize(FVector2D(Size));
		Harness->RunFrames(1);
	}
}

void FEditorApplication::RunFrames(int32 Count)
{
	if (Harness)
	{
		Harness->RunFrames(Count);
	}
}

const FSlateWindowElementList& FEditorApplication::GetPaintedFrame() const
{
	return GetHarness().GetPaintedElements();
}
