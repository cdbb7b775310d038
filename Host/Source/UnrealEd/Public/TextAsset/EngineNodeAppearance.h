// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#if !WITH_HOST_EXTENSIONS
#error "A header of the host's own: the engine has no such header, so the plug-in must not include it."
#endif

#include "CoreMinimal.h"
#include "TextAsset/ExportTextDocument.h"

/**
 * Which node title colour of the engine's graph editor preferences a node of the engine's graphs
 * takes. The engine's node classes each pick one in GetNodeTitleColor; the host, which has none of
 * those classes, reads the choice off the node's class and block.
 */
enum class EEngineNodeTitleColor : uint8
{
	/** The base node's colour: nodes of classes the host does not know. */
	Default,
	/** Events, custom events and input events. */
	Event,
	/** Calls of functions with execution pins. */
	FunctionCall,
	/** Calls of pure functions (no execution pins). */
	PureFunctionCall,
	/** Calls of a parent class's version of a function. */
	ParentFunctionCall,
	/** Function entry and result nodes. */
	FunctionTerminator,
	/** Flow control that picks one way on (Branch). */
	ExecBranch,
	/** Flow control that runs its outputs in turn (Sequence). */
	ExecSequence,
	/** Switch nodes. */
	Switch,
	/** Cast nodes. */
	DynamicCast,
	/** Macro instances. */
	Macro,
	/** Variables and struct makers: the colour of the value's pin type. */
	PinType,
};

/** How a node of the engine's graphs reads and looks, as the engine's node class would show it. */
struct FEngineNodeAppearance
{
	/** The full title (GetNodeTitle's FullTitle): "Event BeginPlay", "Print String", "Set Health". */
	FString FullTitle;

	/** The title the node's title bar shows when it differs from FullTitle ("SET" on a setter); else empty. */
	FString HeaderTitle;

	/** Compact nodes (operators, getters) have no title bar; an operator's symbol is drawn in the body. */
	FString CompactTitle;

	/** Which title colour the node takes. */
	EEngineNodeTitleColor TitleColor = EEngineNodeTitleColor::Default;

	/** Pure nodes have no execution pins. */
	bool bPure = false;

	/** Drawn without a title bar: operators and variable getters. */
	bool bCompact = false;
};

/**
 * The engine's look of the node Block describes, from the table of node classes the engine's
 * Blueprint graphs carry and the display names of well-known engine functions (EngineNodeAppearance.cpp
 * keeps both; add a row there for another class or function). Other classes get the class name
 * without its node-class prefix, or the member, expression or key the block names.
 */
UNREALED_API FEngineNodeAppearance MakeEngineNodeAppearance(const FExportTextObject& Block);

/** The default of the engine's graph editor preferences for a title colour (Default and PinType give white: the caller decides). */
UNREALED_API FLinearColor GetDefaultEngineNodeTitleColor(EEngineNodeTitleColor TitleColor);

/** The enumerator's name, for tests and diagnostics. */
UNREALED_API const TCHAR* LexToString(EEngineNodeTitleColor TitleColor);
