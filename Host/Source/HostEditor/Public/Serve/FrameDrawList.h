// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

#include <string>
#include <vector>

class FFramePrimitiveList;

/**
 * The serve page's draw list: a painted frame's shapes as compact binary items, and each answer
 * only the change from the list the page was sent last, as an edit script over the ordered list.
 *
 * An item is one primitive of the frame (a line of a text of several lines is an item of its own,
 * so typing into a long note changes the line typed into). Its identity is its content: a 64-bit
 * hash of its encoded bytes and its clip, with a count for items alike in every byte, so an item
 * never changes under its id; a moved node is its items removed and its new ones inserted, which
 * costs what sending the changed items would. The host's draw elements do not record the widget
 * that painted them, and content ids need nothing from the widgets.
 *
 * Everything is little-endian; "varint" is LEB128 (7 bits a byte, low first), "svarint" a varint
 * of the zigzag-coded value. Coordinates are tenths of a picture pixel (the SVG's own precision),
 * widths and font sizes hundredths. An answer:
 *
 *     "SDL" 1                 magic and version
 *     u8 flags                1: whole (the page drops its list and its string table first)
 *     varint width, height    the picture's size in pixels
 *     varint strings          names added to the string table, each varint length + UTF-8
 *     varint ops              then ops, each varint (count << 2 | op):
 *                               op 0: keep count items, op 1: remove count items,
 *                               op 2: insert count items (the items follow)
 *
 * An item: varint clip (0 none, 1 the clip of the item before it in this answer, 2 a clip
 * follows as svarint left, top, right, bottom), u8 kind (EFramePrimitiveKind, or 9 for a run of
 * boxes), then for a primitive u8 flags (1 filled, 2 rounded, 4 bold), 4 bytes colour (sRGB R, G, B
 * and linear alpha, 8 bits each), then by kind:
 *
 *     boxes                   varint brush (0 none, else string index + 1), svarint x, y, w, h,
 *                             varint scale
 *     text                    svarint x, y, varint width (0: not stretched), varint font size,
 *                             varint line, varint length + UTF-8
 *     polyline                varint thickness, varint points, svarint x, y of the first, then
 *                             svarint dx, dy of each next (points on the line between their
 *                             neighbours left out)
 *
 * A run of boxes (a shadow and the boxes right after it that lie inside it, under its clip: at the
 * lowest zoom a whole node) is u8 count (2 to 8), then each box as u8 kind, u8 flags, colour, varint
 * brush, svarint x, y, w, h (the first box's, then each the difference from the box before) and
 * varint scale.
 */
class HOSTEDITOR_API FFrameDrawListEncoder
{
public:
	enum class EOp : uint8
	{
		Keep = 0,
		Remove = 1,
		Insert = 2,
	};

	/**
	 * Appends to Out the answer that brings the page's list from the one sent last to List's
	 * (the whole list when bWhole, or when nothing was sent yet). Size is the picture's size.
	 * Returns false, appending nothing, when the list is the one sent last and bWhole is false.
	 */
	bool Encode(const FFramePrimitiveList& List, const FVector2f& Size, bool bWhole, std::string& Out);

	/** Forgets what was sent: the next answer is whole. */
	void Reset();

	/** Items in the list sent last. */
	int32 GetNumItems() const { return int32(Sent.Ids.size()); }

	/** Items the last answer inserted, and how many it kept. */
	int32 GetLastInserted() const { return LastInserted; }
	int32 GetLastKept() const { return LastKept; }

private:
	/** The items of one frame: their ids, and each one's bytes within Bytes. */
	struct FItems
	{
		std::vector<uint64> Ids;
		std::vector<uint32> Starts;
		std::string Bytes;
		/** Id to index, open addressing (0 is an empty slot; ids are never 0). */
		std::vector<uint64> SlotIds;
		std::vector<int32> SlotIndices;

		void Reset();
		void Index();
		int32 Find(uint64 Id) const;
	};

	void EncodeItems(const FFramePrimitiveList& List);
	void AppendItem(std::string& Out, int32 Index, const FItems& From, uint64& LastClipKey, bool& bHasLastClip) const;
	uint32 StringIndex(FName Name);

	FItems Sent;
	FItems Next;
	/** The clip of each item of Next, quantised, and whether it has one. */
	std::vector<int32> NextClips;
	std::vector<int32> SentClips;

	/** The session's string table (brush names), in the order the page learnt them. */
	TMap<FName, uint32> StringIds;
	TArray<FName> Strings;
	int32 StringsSent = 0;
	bool bSentAny = false;

	/** Scratch kept between answers. */
	std::vector<uint32> Ops;
	std::vector<int32> Survivors;
	std::vector<int32> Consumed;
	std::vector<int32> Points;
	int32 LastInserted = 0;
	int32 LastKept = 0;
};

/** One decoded item of a draw list, as the page holds it (the test decoder's and the page's shape). */
struct HOSTEDITOR_API FDecodedDrawItem
{
	uint8 Kind = 0;
	uint8 Flags = 0;
	uint8 Color[4] = {0, 0, 0, 0};
	bool bClipped = false;
	int32 Clip[4] = {0, 0, 0, 0};
	std::string Brush;
	std::vector<int32> Numbers;
	std::string Text;
	std::vector<int32> Points;
	/** The boxes of a run of boxes (Kind one past the primitives' kinds), placed and clipped as drawn. */
	std::vector<FDecodedDrawItem> Children;

	bool operator==(const FDecodedDrawItem& Other) const;
};

/**
 * Reads answers as the page does: each one applied to the list and string table the answers
 * before it left. False with OutError on a malformed answer.
 */
class HOSTEDITOR_API FFrameDrawListDecoder
{
public:
	bool Apply(const std::string& Answer, FString& OutError);

	const std::vector<FDecodedDrawItem>& GetItems() const { return Items; }
	FVector2f GetSize() const { return Size; }

private:
	std::vector<FDecodedDrawItem> Items;
	std::vector<std::string> Strings;
	FVector2f Size = FVector2f(0.0f, 0.0f);
};
