// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "ActionScript.h"

class FEditorApplication;
class FEditorDocuments;
class UEdGraphNode;

/**
 * What a script aims at in the panel in front: nodes by title, the window position of a node's part
 * or of a graph point, and whether a user could aim there (the visible panel).
 */
class FEditorTargets
{
public:
	FEditorTargets(FEditorApplication& InApplication, FEditorDocuments& InDocuments);

	/** The title a script names a node by (its comment for comment boxes, else its full title's first line). */
	static FString GetNodeTitleForScript(const UEdGraphNode* Node);

	/** Finds the node a target names (by title, or the newest). Null with OutError when none matches. */
	UEdGraphNode* FindNode(const FScriptTarget& Target, FString& OutError) const;

	/**
	 * The window position a target points at. False with OutError when the node is not found or not
	 * shown, or when the point lies outside the visible panel (a user cannot aim there).
	 */
	bool ResolveTarget(const FScriptTarget& Target, FVector2f& OutAbsolutePosition, FString& OutError) const;

	/** A graph-space point as a window position. */
	FVector2f GraphToAbsolute(const FVector2f& GraphPosition) const;

	/** Whether a window position lies inside the visible graph panel. */
	bool IsInVisiblePanel(const FVector2f& AbsolutePosition) const;

	/** "the panel shows graph X1 Y1 to X2 Y2 at zoom Z": what the panel shows, for messages. */
	FString DescribeVisibleArea() const;

	/** The name of the panel's zoom level as the panel shows it, or empty without a graph. */
	FString GetZoomText() const;

	/** Titles of the selected nodes, in graph order. */
	TArray<FString> GetSelectionTitles() const;

private:
	/** True when a resolved target is inside the visible panel, else false with OutError naming the target and the view. */
	bool CheckVisible(const FScriptTarget& Target, const FVector2f& AbsolutePosition, FString& OutError) const;

	/** The window position of a part of a node's widget on screen, before the visibility check. */
	FVector2f GetNodePartPosition(const UEdGraphNode& Node, ENodePart Part) const;

	FEditorApplication& Application;
	FEditorDocuments& Documents;
};
