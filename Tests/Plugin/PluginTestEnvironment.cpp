// Copyright 2026 Scrivlet. All Rights Reserved.

// Process-wide clean-up for the plug-in's tests. The host refuses to unregister a class while objects
// of it are alive, as the engine would crash on them later, so everything the tests made is
// released and collected before the plug-in library goes away at exit.

#include "CoreMinimal.h"
#include "Editor/EditorEngine.h"
#include "Framework/Application/SlateApplication.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"
#include "Widgets/Colors/ColorPickerHost.h"

#include <gtest/gtest.h>

namespace
{
	class FPluginTestEnvironment : public ::testing::Environment
	{
	public:
		virtual void TearDown() override
		{
			if (FColorPickerWindowModel* Picker = FColorPickerHost::GetOpenPicker())
			{
				Picker->CloseWindow();
			}
			if (GEditor != nullptr)
			{
				GEditor->ResetTransaction(INVTEXT("Tests finished"));
			}
			FModuleManager::Get().UnloadModule(TEXT("Scrivlet"));
			if (FSlateApplication::IsInitialized())
			{
				FSlateApplication::Shutdown();
			}
			UEditorEngine::ShutdownHostEditor();
			CollectGarbage();
		}
	};

	const ::testing::Environment* const PluginTestEnvironment = ::testing::AddGlobalTestEnvironment(new FPluginTestEnvironment());
}
