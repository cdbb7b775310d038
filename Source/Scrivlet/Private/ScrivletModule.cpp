// Copyright 2026 Scrivlet. All Rights Reserved.

#include "CommentNoteNodeFactory.h"
#include "EdGraphUtilities.h"
#include "Framework/Application/IInputProcessor.h"
#include "Framework/Application/SlateApplication.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"
#include "ScrivletCommands.h"
#include "ScrivletHotkeyProcessor.h"
#include "ScrivletMenus.h"
#include "ToolMenus.h"

#define LOCTEXT_NAMESPACE "Scrivlet"

/**
 * The plug-in's editor module. Start-up registers the command set, the node-widget factory and a
 * tool-menu start-up callback that adds the menus and the hotkey; shut-down removes all of it in
 * reverse, so that nothing the editor keeps points into this library after it is unloaded.
 */
class FScrivletModule : public IModuleInterface
{
public:
	virtual ~FScrivletModule() override;

	//~ Begin IModuleInterface Interface
	/** Called once by the module manager after the library is loaded. */
	virtual void StartupModule() override;

	/** Called once by the module manager before the library is unloaded. */
	virtual void ShutdownModule() override;
	//~ End IModuleInterface Interface

private:
	/** Called by the tool-menu system once menus can be extended. */
	void OnToolMenusStartup();

	/** The registered factory; the graph editor holds a reference of its own while it is registered. */
	TSharedPtr<FGraphPanelNodeFactory> NodeFactory;

	/** Identifies the tool-menu start-up callback so shut-down can withdraw it, run or not. */
	FDelegateHandle ToolMenusStartupHandle;

	/** The installed hotkey pre-processor; the application holds a reference of its own while it is registered. */
	TSharedPtr<IInputProcessor> HotkeyProcessor;
};

FScrivletModule::~FScrivletModule()
{
	HotkeyProcessor.Reset();
	NodeFactory.Reset();
}

void FScrivletModule::StartupModule()
{
	FScrivletCommands::Register();

	NodeFactory = MakeShared<FCommentNoteNodeFactory>();
	FEdGraphUtilities::RegisterVisualNodeFactory(NodeFactory);

	ToolMenusStartupHandle = UToolMenus::RegisterStartupCallback(FSimpleMulticastDelegate::FDelegate::CreateRaw(this, &FScrivletModule::OnToolMenusStartup));
}

void FScrivletModule::OnToolMenusStartup()
{
	RegisterGraphContextMenu();
	RegisterBlueprintToolbar();

	// Without a UI application there is no key input to watch.
	if (!FSlateApplication::IsInitialized())
	{
		return;
	}

	FSlateApplication& SlateApp = FSlateApplication::Get();
	if (HotkeyProcessor.IsValid())
	{
		// Should the callback ever run again, the earlier processor must not stay behind in the
		// application, where nothing would unregister it before this library is unloaded.
		SlateApp.UnregisterInputPreProcessor(HotkeyProcessor);
	}
	HotkeyProcessor = MakeShared<FScrivletHotkeyProcessor>();
	SlateApp.RegisterInputPreProcessor(HotkeyProcessor);
}

void FScrivletModule::ShutdownModule()
{
	if (HotkeyProcessor.IsValid())
	{
		// An application that is already gone has nothing left to unregister from.
		if (FSlateApplication::IsInitialized())
		{
			FSlateApplication::Get().UnregisterInputPreProcessor(HotkeyProcessor);
		}
		HotkeyProcessor.Reset();
	}

	UToolMenus::UnRegisterStartupCallback(ToolMenusStartupHandle);

	UnregisterScrivletMenus();

	if (NodeFactory.IsValid())
	{
		FEdGraphUtilities::UnregisterVisualNodeFactory(NodeFactory);
		NodeFactory.Reset();
	}

	FScrivletCommands::Unregister();
}

IMPLEMENT_MODULE(FScrivletModule, Scrivlet)

#undef LOCTEXT_NAMESPACE
