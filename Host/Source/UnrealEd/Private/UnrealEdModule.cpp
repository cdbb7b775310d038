// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Editor/EditorEngine.h"
#include "Modules/ModuleManager.h"

/** Starts the editor (its undo history) when the module loads and stops it when the module unloads. */
class FUnrealEdModule : public IModuleInterface
{
public:
	virtual void StartupModule() override
	{
		UEditorEngine::InitializeHostEditor();
	}

	virtual void ShutdownModule() override
	{
		UEditorEngine::ShutdownHostEditor();
	}
};

IMPLEMENT_MODULE(FUnrealEdModule, UnrealEd);
