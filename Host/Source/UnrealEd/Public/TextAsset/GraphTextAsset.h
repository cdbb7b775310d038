// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#if !WITH_HOST_EXTENSIONS
#error "A header of the host's own: the engine has no such header, so the plug-in must not include it."
#endif

#include "CoreMinimal.h"
#include "TextAsset/ExportTextDocument.h"

#include <string>

class UObject;
class UEdGraph;
class UEdGraphNode;

/**
 * Graph assets as text in the engine's object export format.
 *
 * A saved graph is one outer block for the graph holding one nested block per node:
 *
 *     Begin Object Class=/Script/Engine.EdGraph Name="EventGraph"
 *        Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name="EdGraphNode_Comment_0"
 *           CommentColor=(R=1.000000,G=0.000000,B=0.000000,A=1.000000)
 *           NodePosX=144
 *           NodeComment="Invalid XML data"
 *           NodeGuid=9865DA5A40AB440DE9F9DEA803D13597
 *        End Object
 *        Schema="/Script/CoreUObject.Class'/Script/BlueprintGraph.EdGraphSchema_K2'"
 *     End Object
 *
 * Nodes come first (sub-objects precede their owner's properties, as the engine writes them),
 * then the graph's own saved properties; the graph's node list is given by the nested blocks, so
 * it is not written as a property. A node block holds its saved properties that differ from the
 * class defaults (own class first, then base classes), then its pins as `CustomProperties Pin`.
 *
 * Nodes of unregistered classes write back their block as read, with only what the user changed
 * in the editor rewritten (base-node fields such as the position, and pin links). Lines a
 * registered class does not know are kept and written after its known properties; its unknown
 * `CustomProperties` kinds after its pins; its sub-object blocks first.
 *
 * Loading also accepts clipboard text, a flat sequence of node blocks; it makes a graph with the
 * Blueprint-like schema. Nodes of classes that are not registered load as UEdGraphNode_Unknown,
 * which writes its text back as read. A load either succeeds completely or makes nothing: bad
 * input is refused with the line and the problem, and every object made on the way is marked as
 * garbage.
 */
class FGraphTextAsset
{
public:
	/** Graph and its nodes as text in the saved form above. */
	static UNREALED_API FString SaveGraphToText(const UEdGraph* Graph);

	/** SaveGraphToText as the UTF-8 a file holds, written as such (no wide copy of the text). */
	static UNREALED_API std::string SaveGraphToUtf8(const UEdGraph* Graph);

	/**
	 * Nodes as clipboard text: their blocks one after another, in the order given, without a graph
	 * block, as the engine's graph editors copy nodes. Pin links keep naming the linked nodes, also
	 * those not in Nodes; a reader drops links to nodes that are not in the text.
	 */
	static UNREALED_API FString SaveNodesToText(const TArray<const UEdGraphNode*>& Nodes);

	/**
	 * Saves Graph to Filename as UTF-8: writes a new file next to it and renames that over the
	 * old one, so a failed save leaves the old file as it was. False with OutError on failure.
	 */
	static UNREALED_API bool SaveGraphToFile(const UEdGraph* Graph, const FString& Filename, FTextAssetError& OutError);

	/**
	 * Makes a new graph in Outer from saved or clipboard text. The graph is named after its block
	 * in saved text; clipboard text has none, so it takes DefaultGraphName ("EventGraph" when
	 * None). An existing object of that name in Outer makes the name unique. The graph and its
	 * nodes are transactional; the graph gets no keep flags, so the caller keeps it referenced
	 * (an outer does not keep its inners alive). Returns null and fills OutError when the text is
	 * refused.
	 */
	static UNREALED_API UEdGraph* LoadGraphFromText(const FString& Text, UObject* Outer, FTextAssetError& OutError, FName DefaultGraphName = NAME_None);

	/**
	 * Loads file bytes (UTF-8 with or without BOM, or UTF-16 with BOM; see FExportTextReader::DecodeBytes)
	 * as LoadGraphFromText does. Nodes that keep their blocks as read keep one UTF-8 copy of the text.
	 */
	static UNREALED_API UEdGraph* LoadGraphFromBytes(const uint8* Bytes, int64 Count, UObject* Outer, FTextAssetError& OutError, FName DefaultGraphName = NAME_None);

	/** Reads Filename (UTF-8 with or without BOM, or UTF-16 with BOM) and loads it as LoadGraphFromText does. */
	static UNREALED_API UEdGraph* LoadGraphFromFile(const FString& Filename, UObject* Outer, FTextAssetError& OutError, FName DefaultGraphName = NAME_None);

	/**
	 * The export-text form of one saved or transient property of Object, found by name (`FontSize`
	 * gives `24`, `NoteText` gives `NSLOCTEXT(...)`). False when the class has no such property.
	 */
	static UNREALED_API bool ExportPropertyText(const UObject* Object, FName PropertyName, FString& OutValue);
};
