// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Fonts/FontMeasure.h"
#include "Fonts/SlateFontInfo.h"

/**
 * Host helper: the laid-out lines of a text, kept between frames and edits the way the engine's
 * text layouts keep theirs. A layout is made for one version of a text (a number its owner gives
 * each text it shows: FTextEditBuffer's revisions, or MakeVersion for a bound text) in one font at
 * one wrap width, and does no work while those three stay the same; it holds no copy of the text.
 *
 * An edit re-wraps only the lines it touches: wrapping restarts at the line before the edited one
 * (an edit can pull a word up onto it) and stops at the first line, past the edit, that starts
 * where a line started before; the lines after it keep their breaks and only move. The lines are
 * those FSlateFontMeasure::BreakLines gives for the same text.
 */
class SLATE_API FIncrementalTextLayout
{
public:
	using FLineRange = FSlateFontMeasure::FLineRange;

	/** A version number never given before, by this or by any text edit buffer. */
	static uint64 MakeVersion();

	/** Makes the layout hold Version of Text in Font wrapped at WrapWidth (0: no wrapping); lays Text out only when one of the three changed. */
	void Update(const FString& Text, uint64 Version, const FSlateFontInfo& Font, float WrapWidth);

	/**
	 * Follows an edit from PreviousVersion to NewVersion: NewText is the text the layout was made
	 * for with RemovedCount characters at Start replaced by InsertedCount others. A layout that
	 * does not hold PreviousVersion is left as it is, for the next Update to lay the text out whole.
	 */
	void ApplyEdit(const FString& NewText, uint64 PreviousVersion, uint64 NewVersion, int32 Start, int32 RemovedCount, int32 InsertedCount);

	/** Renames the version held, for the same text under a new number (an edit starting from the shown text). */
	void Rekey(uint64 PreviousVersion, uint64 NewVersion)
	{
		if (bValid && Version == PreviousVersion)
		{
			Version = NewVersion;
		}
	}

	/** Whether the layout holds Version. */
	bool Holds(uint64 InVersion) const
	{
		return bValid && Version == InVersion;
	}

	/** The lines, at least one. */
	const TArray<FLineRange>& GetLines() const
	{
		return Lines;
	}

	/** Width of the longest line by the height of all lines, as FSlateFontMeasure::MeasureWrapped gives it. */
	FVector2f GetSize() const;

	/** The line holding character Index: the last line that starts at or before it. */
	int32 FindLineAt(int32 Index) const;

private:
	void LayOutWhole(const FString& Text);
	void AddToLongest(const FLineRange& Line);
	void RemoveFromLongest(const FLineRange& Line);

	TArray<FLineRange> Lines;
	/** The length of the longest line and how many lines have it (0 after an edit removed them all: found again by a scan). */
	int32 LongestLine = 0;
	int32 LongestLineCount = 0;
	int32 TextLength = 0;
	int32 MaxLineCharacters = 0;
	FSlateFontInfo Font;
	float WrapWidth = 0.0f;
	uint64 Version = 0;
	bool bValid = false;
};
