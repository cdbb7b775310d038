// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Modules/ModuleManager.h"
#include "ToolMenus.h"

/** The ToolMenus module: drops the menu system when it shuts down, before its classes go. */
class FToolMenusModule : public FDefaultModuleImpl
{
public:
	/** Called by the module manager when the module is unloaded or the program shuts modules down. */
	virtual void ShutdownModule() override
	{
		UToolMenus::ShutdownToolMenuUI();
	}
};

IMPLEMENT_MODULE(FToolMenusModule, ToolMenus);
