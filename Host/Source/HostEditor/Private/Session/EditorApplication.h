// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "EditorSession.h"

#include <memory>

class FGraphEditorHarness;
class FSlateWindowElementList;

/**
 * The application and its one editor window: the engine's editor modules, the plug-in loaded as the
 * editor loads it, the tool-menu UI, and the harness that routes input and runs frames.
 */
class FEditorApplication
{
public:
	/**
	 * Starts the UI application and its window, the engine's editor modules, the plug-in (when asked)
	 * and the tool-menu UI, in the engine's order. False with OutError on failure.
	 */
	bool Start(const FEditorSessionOptions& InOptions, FString& OutError);

	/**
	 * Lets go of the window: keyboard focus clears, the pointer leaves, and the window closes (the
	 * application stays for the process). Called once the editors have closed their documents.
	 */
	void CloseWindow();

	/**
	 * Unloads the plug-in while the menu system still exists, so it can take its menu extensions back,
	 * then stops the tool-menu UI. Called once no object or widget of the plug-in is left.
	 */
	void Stop();

	/** The options the application started with (the window's size). */
	const FEditorSessionOptions& GetOptions() const { return Options; }

	/** Size of the window, which the graph panel fills. */
	FVector2f GetWindowSize() const { return Options.WindowSize; }

	/** Resizes the window, which the graph panel fills, and runs a frame (with a window open). */
	void SetWindowSize(const FVector2f& Size);

	/** Whether the window is open. */
	bool HasWindow() const { return Harness != nullptr; }

	/** The harness that routes input through the application (checks that the window is open). */
	FGraphEditorHarness& GetHarness() const;

	/** Runs whole application frames (layout, tick, paint); nothing without a window. */
	void RunFrames(int32 Count);

	/** The draw elements of the last painted frame. */
	const FSlateWindowElementList& GetPaintedFrame() const;

private:
	FEditorSessionOptions Options;
	std::unique_ptr<FGraphEditorHarness> Harness;
	bool bPluginLoaded = false;
	bool bToolMenusStarted = false;
};
