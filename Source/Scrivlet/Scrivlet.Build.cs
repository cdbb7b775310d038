// Copyright 2026 Scrivlet. All Rights Reserved.

using UnrealBuildTool;

public class Scrivlet : ModuleRules
{
	public Scrivlet(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;

		PublicDependencyModuleNames.AddRange(new string[]
		{
			"Core",
			"CoreUObject",
			"Engine",
		});

		PrivateDependencyModuleNames.AddRange(new string[]
		{
			"UnrealEd",
			"GraphEditor",
			"Kismet",
			"Slate",
			"SlateCore",
			"InputCore",
			"ToolMenus",
			"AppFramework",
		});
	}
}
