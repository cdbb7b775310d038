// Copyright 2026 Scrivlet. All Rights Reserved.

using UnrealBuildTool;

public class Scrivlet : ModuleRules
{
	public Scrivlet(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;

		// The node's public header names ECommentBoxMode, which UnrealEd declares.
		PublicDependencyModuleNames.AddRange(new string[]
		{
			"Core",
			"CoreUObject",
			"Engine",
			"UnrealEd",
		});

		PrivateDependencyModuleNames.AddRange(new string[]
		{
			"GraphEditor",
			"Kismet",
			"Slate",
			"SlateCore",
			"InputCore",
			"ToolMenus",
			"AppFramework",
			// FGraphNodeMetaData, the tag the node widget puts on its body.
			"Documentation",
		});
	}
}
