// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Modules/ModuleManager.h"
#include "GraphEditor.h"
#include "SGraphEditorImpl.h"

/** Registers the graph editor's implementation with UnrealEd's SGraphEditor. */
class FGraphEditorModule : public IModuleInterface
{
public:
	virtual void StartupModule() override
	{
		SGraphEditor::RegisterImplementationFactory(SGraphEditor::FMakeImplementation::CreateStatic(&FGraphEditorModule::MakeImplementation));
	}

	virtual void ShutdownModule() override
	{
		SGraphEditor::RegisterImplementationFactory(SGraphEditor::FMakeImplementation());
	}

private:
	static TSharedRef<SGraphEditor> MakeImplementation(const FGraphEditorArguments& InArgs)
	{
		return SNew(SGraphEditorImpl, InArgs);
	}
};

IMPLEMENT_MODULE(FGraphEditorModule, GraphEditor);
