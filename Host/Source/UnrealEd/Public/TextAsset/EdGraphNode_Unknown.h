// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#if !WITH_HOST_EXTENSIONS
#error "A header of the host's own: the engine has no such header, so the plug-in must not include it."
#endif

#include "CoreMinimal.h"
#include "EdGraph/EdGraphNode.h"
#include "TextAsset/ExportTextDocument.h"
#include "TextAsset/EngineNodeAppearance.h"
#include "EdGraphNode_Unknown.generated.h"

/**
 * Stands in for a node whose class is not registered (a Blueprint node class of a module the
 * host does not have, or a plug-in's node after the plug-in was unloaded). It keeps the block it
 * was read from, so saving writes the same lines back; meanwhile it shows the position, size,
 * comment bubble and pins the text gives it, so a graph editor can draw it with its wires.
 */
UCLASS()
class UEdGraphNode_Unknown : public UEdGraphNode
{
	GENERATED_BODY()

public:
	UEdGraphNode_Unknown(const FObjectInitializer& ObjectInitializer);

	/**
	 * The title the engine's node class would give (see MakeEngineNodeAppearance); the editable
	 * title is the one the title bar shows ("SET" on a variable setter).
	 */
	UNREALED_API virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;

	/** The engine's title colour for the node's kind; variables and structs take their value's pin colour. */
	UNREALED_API virtual FLinearColor GetNodeTitleColor() const override;

	/** How the engine's node class would show the node: compact, pure, title bar text. */
	UNREALED_API const FEngineNodeAppearance& GetAppearance() const;

	/** "Unknown node class" and the original class path. */
	UNREALED_API virtual FText GetTooltipText() const override;

	/** Whether the block is a reroute knot of the engine's graphs (a "..._Knot" class) with one input and one output pin. */
	UNREALED_API virtual bool ShouldDrawNodeAsControlPointOnly(int32& OutInputPinIndex, int32& OutOutputPinIndex) const override;

	/** The class path the block named, e.g. "/Script/BlueprintGraph.K2Node_CallFunction". */
	UNREALED_API const FString& GetOriginalClassPath() const;

	/** The object name the block named. */
	UNREALED_API FString GetOriginalObjectName() const;

	/** The block as read. Never null on a node made by the text reader. */
	UNREALED_API TSharedPtr<const FExportTextObject> GetSourceObject() const;

	/** Called by the text reader once, right after it made the node, with the block it read. */
	UNREALED_API void InitFromSourceObject(TSharedPtr<const FExportTextObject> InSourceObject);

	/** Called by the text reader: the export text of a base-node field right after it was read from its line. */
	UNREALED_API void SetValueAsRead(FName PropertyName, FString ExportedValue);

	/** The export text a base-node field had when it was read, or null when no line gave it. */
	UNREALED_API const FString* FindValueAsRead(FName PropertyName) const;

private:
	/** Base-node fields read from the block, with their values as read, so unchanged lines are written back as read. */
	TMap<FName, FString> ValuesAsRead;

	/** The block as read (header, every line, every sub-object block). */
	TSharedPtr<const FExportTextObject> SourceObject;

	/** The class path from the header. */
	FString OriginalClassPath;

	/** Title computed from the block when it was read. */
	FText Title;

	/** The title bar's text where it differs from Title, else empty. */
	FText HeaderTitle;

	/** The engine's look of the node, computed from the block when it was read. */
	FEngineNodeAppearance Appearance;
};
