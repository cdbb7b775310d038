// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/** What one line of an action script does. */
enum class EScriptCommand : uint8
{
	Open,
	View,
	Click,
	DoubleClick,
	RightClick,
	Drag,
	Key,
	Type,
	Menu,
	Toolbar,
	Picker,
	Undo,
	Redo,
	Expect,
	Snapshot,
	Save,
	Step,
	Frames,
	Wheel,
	Pan,
	Copy,
	Paste,
	Press,
	Move,
	Release,
	Find,
};

/** Which part of a node a pointer action aims at. */
enum class ENodePart : uint8
{
	Title,
	Body,
	Center,
	Left,
	Right,
	Top,
	Bottom,
	TopLeft,
	TopRight,
	BottomLeft,
	BottomRight,
};

/** Where a pointer action happens: a graph position, or a part of a node found by its title. */
struct HOSTEDITOR_API FScriptTarget
{
	/** True for "node ...", false for "at X Y". */
	bool bIsNode = false;

	/** Graph-space position for "at X Y". */
	FVector2f GraphPosition = FVector2f(0.0f, 0.0f);

	/** Title of the node; empty with bNewest set means the node added last. */
	FString NodeTitle;

	/** "node newest": the most recently added node of the graph. */
	bool bNewest = false;

	/** Part of the node aimed at. */
	ENodePart Part = ENodePart::Title;

	/** Whether the script named the part (messages show the target as written). */
	bool bPartGiven = false;

	/** Human-readable form for messages ("node \"Setup\" title", "at 10 20"). */
	FString Describe() const;
};

/** Modifier keys held during an action. */
struct HOSTEDITOR_API FScriptModifiers
{
	bool bShift = false;
	bool bCtrl = false;
	bool bAlt = false;
	bool bCmd = false;

	/** "Ctrl+Shift" form, empty when none. */
	FString Describe() const;
};

/** What an "expect" line checks. */
enum class EExpectKind : uint8
{
	/** expect node TARGET PROPERTY = VALUE... (a reflected property by name, or position/size/title/class) */
	NodeProperty,
	/** expect selection = "A", "B" | none */
	Selection,
	/** expect undo = "Description" | none (the step Ctrl+Z would undo) */
	Undo,
	/** expect redo = "Description" | none */
	Redo,
	/** expect history = "A", "B" ... (every undo step, oldest first) */
	History,
	/** expect nodes = N */
	NodeCount,
	/** expect menu has|lacks "Label/Path" */
	Menu,
	/** expect toolbar has|lacks "Label" */
	Toolbar,
	/** expect node TARGET missing */
	NodeMissing,
	/** expect zoom = "Zoom 1:1" (the zoom level's name as the panel shows it) */
	Zoom,
	/** expect view = X Y ZOOM (the graph point at the panel's top-left corner, and the zoom amount) */
	View,
	/** expect found = N (the find panel's results) */
	FoundCount,
	/** expect found has|lacks "Title" (a result for a node of that title) */
	Found,
};

/** One parsed line of an action script. */
struct HOSTEDITOR_API FScriptStep
{
	/** 1-based line number in the script text. */
	int32 Line = 0;

	EScriptCommand Command = EScriptCommand::Frames;

	/** The line as written, without surrounding blanks (for progress output). */
	FString Source;

	/** Pointer target (click, drag start, expect node). */
	FScriptTarget Target;

	/** Drag end: either a target ("to ...") or a graph-space delta ("by DX DY"). */
	FScriptTarget DragTo;
	bool bDragByDelta = false;
	FVector2f DragDelta = FVector2f(0.0f, 0.0f);

	FScriptModifiers Modifiers;

	/** Key name for Key ("C", "Enter", "Escape"...). */
	FString KeyName;

	/** Text argument: path (open, snapshot, save, copy, paste), typed text, words to find, menu path, toolbar label, caption. */
	FString Text;

	/** Numbers: view (X, Y, Zoom), picker (R, G, B, A), frames (N), wheel (notches), pan (DX, DY). */
	TArray<float> Numbers;

	/** Picker word: "ok", "cancel", "close", or empty when Numbers holds a colour. */
	FString Word;

	/** For expect. */
	EExpectKind ExpectKind = EExpectKind::NodeProperty;
	FString Property;
	TArray<FString> Values;
	/** expect menu/toolbar: true for "has", false for "lacks". */
	bool bExpectPresent = true;
};

/** A whole parsed script. */
struct HOSTEDITOR_API FActionScript
{
	TArray<FScriptStep> Steps;
};

/**
 * Reads action scripts: one action or expectation per line, '#' starts a comment, words are
 * separated by blanks and text goes in double quotes (with \" \\ \n \t escapes).
 */
class HOSTEDITOR_API FActionScriptParser
{
public:
	/**
	 * Parses the whole text before anything runs. On the first bad line returns false and sets
	 * OutError to "line N: what is wrong".
	 */
	static bool Parse(const FString& Text, FActionScript& OutScript, FString& OutError);

	/** Whether a "key" line accepts Name: a single letter or digit, or a name FindNamedKey knows. */
	static bool IsKnownKeyName(const FString& Name);

	/** The engine's spelling of a named key ("escape" gives "Escape", "f5" "F5"), or null for other names. */
	static const TCHAR* FindNamedKey(const FString& Name);
};
