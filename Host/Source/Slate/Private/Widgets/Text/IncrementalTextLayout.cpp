// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/Text/IncrementalTextLayout.h"

#include <atomic>

namespace
{
	using FLineRange = FSlateFontMeasure::FLineRange;

	/** The characters one line holds at a wrap width, as FSlateFontMeasure::BreakLines counts them. */
	int32 MaxCharactersPerLine(const FSlateFontInfo& Font, float WrapWidth)
	{
		const float Advance = FSlateFontMeasure::GetCharacterWidth(Font);
		return (WrapWidth > 0.0f && Advance > 0.0f) ? FMath::Max(1, FMath::FloorToInt(WrapWidth / Advance + 1.0e-4f)) : TNumericLimits<int32>::Max();
	}

	/**
	 * Where greedy wrapping stands: the next line starts at LineStart, either at the start of a
	 * paragraph or after a break inside one. The two differ only at a paragraph's end: an empty
	 * paragraph is an empty line, while a break on a paragraph's last space leaves no line after it.
	 */
	struct FWrapCursor
	{
		int32 LineStart = 0;
		bool bParagraphStart = true;
	};

	/**
	 * One step of greedy wrapping from Cursor: sets OutLine and returns true in bOutEmitted when the
	 * step makes a line, and moves Cursor on. Returns false once the text is laid out to its end.
	 * Looks at no more than one line's room past LineStart, so a step costs one line however long
	 * the paragraph is.
	 */
	bool WrapStep(const TCHAR* Chars, int32 Length, int32 MaxChars, FWrapCursor& Cursor, FLineRange& OutLine, bool& bOutEmitted)
	{
		const int32 Start = Cursor.LineStart;
		const int64 LastInLine = static_cast<int64>(Start) + MaxChars;
		int32 End = Start;
		while (End < Length && End <= LastInLine && Chars[End] != TEXT('\n'))
		{
			++End;
		}
		if (End <= LastInLine && (End == Length || Chars[End] == TEXT('\n')))
		{
			// The rest of the paragraph fits.
			bOutEmitted = End > Start || Cursor.bParagraphStart;
			OutLine = FLineRange{Start, End};
			if (End == Length)
			{
				return false;
			}
			Cursor = FWrapCursor{End + 1, true};
			return true;
		}
		// Break at the last space that lets the line fit, or between characters in a word longer than a line.
		int32 BreakAt = INDEX_NONE;
		for (int32 Index = Start + MaxChars; Index > Start; --Index)
		{
			if (Chars[Index] == TEXT(' '))
			{
				BreakAt = Index;
				break;
			}
		}
		bOutEmitted = true;
		if (BreakAt == INDEX_NONE)
		{
			OutLine = FLineRange{Start, Start + MaxChars};
			Cursor = FWrapCursor{Start + MaxChars, false};
		}
		else
		{
			OutLine = FLineRange{Start, BreakAt};
			Cursor = FWrapCursor{BreakAt + 1, false};
		}
		return true;
	}

	std::atomic<uint64> NextVersion{1};
}

uint64 FIncrementalTextLayout::MakeVersion()
{
	return NextVersion.fetch_add(1, std::memory_order_relaxed);
}

void FIncrementalTextLayout::Update(const FString& Text, uint64 InVersion, const FSlateFontInfo& InFont, float InWrapWidth)
{
	if (bValid && Version == InVersion && WrapWidth == InWrapWidth && Font == InFont && TextLength == Text.Len())
	{
		return;
	}
	Font = InFont;
	WrapWidth = InWrapWidth;
	Version = InVersion;
	LayOutWhole(Text);
}

void FIncrementalTextLayout::LayOutWhole(const FString& Text)
{
	MaxLineCharacters = MaxCharactersPerLine(Font, WrapWidth);
	TextLength = Text.Len();
	Lines.Reset();
	LongestLine = 0;
	LongestLineCount = 0;
	FWrapCursor Cursor;
	FLineRange Line;
	bool bMore = true;
	while (bMore)
	{
		bool bEmitted = false;
		bMore = WrapStep(*Text, TextLength, MaxLineCharacters, Cursor, Line, bEmitted);
		if (bEmitted)
		{
			Lines.Add(Line);
			AddToLongest(Line);
		}
	}
	bValid = true;
}

void FIncrementalTextLayout::AddToLongest(const FLineRange& Line)
{
	const int32 Length = Line.EndIndex - Line.BeginIndex;
	if (Length > LongestLine || LongestLineCount == 0)
	{
		// With no count left the longest is unknown but no longer than LongestLine; a line that long is the longest.
		if (Length >= LongestLine)
		{
			LongestLine = Length;
			LongestLineCount = 1;
		}
	}
	else if (Length == LongestLine)
	{
		++LongestLineCount;
	}
}

void FIncrementalTextLayout::RemoveFromLongest(const FLineRange& Line)
{
	if (Line.EndIndex - Line.BeginIndex == LongestLine && LongestLineCount > 0)
	{
		--LongestLineCount;
	}
}

void FIncrementalTextLayout::ApplyEdit(const FString& NewText, uint64 PreviousVersion, uint64 NewVersion, int32 Start, int32 RemovedCount, int32 InsertedCount)
{
	if (!bValid || Version != PreviousVersion)
	{
		return;
	}
	const int32 NewLength = NewText.Len();
	if (Start < 0 || RemovedCount < 0 || InsertedCount < 0 || Start + RemovedCount > TextLength || NewLength != TextLength - RemovedCount + InsertedCount)
	{
		// Not an edit of the text held: lay it out whole at the next Update.
		bValid = false;
		return;
	}
	Version = NewVersion;
	TextLength = NewLength;
	const int32 Delta = InsertedCount - RemovedCount;
	const int32 EditEnd = Start + InsertedCount;
	const TCHAR* Chars = *NewText;

	// Lines before the one ahead of the edited line keep their breaks: a line's break depends on
	// the text from its start to one line's room on, and that room ends before the edit.
	const int32 First = FMath::Max(0, FindLineAt(Start) - 1);
	const int32 RestartAt = Lines[First].BeginIndex;
	FWrapCursor Cursor{RestartAt, RestartAt == 0 || Chars[RestartAt - 1] == TEXT('\n')};

	// Wrap again until a line starts past the edit where an old line started, in the same way:
	// from there on the text, and so every break, is the old one moved by Delta.
	static thread_local TArray<FLineRange> EditedLines;
	EditedLines.Reset();
	int32 OldIndex = First;
	int32 Resume = Lines.Num();
	while (true)
	{
		if (Cursor.LineStart >= EditEnd)
		{
			const int32 OldStart = Cursor.LineStart - Delta;
			while (OldIndex < Lines.Num() && Lines[OldIndex].BeginIndex < OldStart)
			{
				++OldIndex;
			}
			// At a paragraph's end only a paragraph start makes a line, so an old line there was one.
			const bool bAtParagraphEnd = Cursor.LineStart == NewLength || Chars[Cursor.LineStart] == TEXT('\n');
			if (OldIndex < Lines.Num() && Lines[OldIndex].BeginIndex == OldStart && (Cursor.bParagraphStart || !bAtParagraphEnd))
			{
				Resume = OldIndex;
				break;
			}
		}
		FLineRange Line;
		bool bEmitted = false;
		const bool bMore = WrapStep(Chars, NewLength, MaxLineCharacters, Cursor, Line, bEmitted);
		if (bEmitted)
		{
			EditedLines.Add(Line);
		}
		if (!bMore)
		{
			break;
		}
	}

	// Replace the old lines [First, Resume) with the new ones and move the rest.
	for (int32 Index = First; Index < Resume; ++Index)
	{
		RemoveFromLongest(Lines[Index]);
	}
	const int32 OldCount = Resume - First;
	const int32 NewCount = EditedLines.Num();
	if (NewCount > OldCount)
	{
		// Room for the extra lines: the tail moves up by their number.
		const int32 OldNum = Lines.Num();
		const int32 Extra = NewCount - OldCount;
		Lines.SetNumUninitialized(OldNum + Extra, false);
		for (int32 Index = OldNum - 1; Index >= Resume; --Index)
		{
			Lines[Index + Extra] = Lines[Index];
		}
	}
	else if (NewCount < OldCount)
	{
		Lines.RemoveAt(First + NewCount, OldCount - NewCount, false);
	}
	for (int32 Index = 0; Index < NewCount; ++Index)
	{
		Lines[First + Index] = EditedLines[Index];
		AddToLongest(EditedLines[Index]);
	}
	if (Delta != 0)
	{
		for (int32 Index = First + NewCount; Index < Lines.Num(); ++Index)
		{
			Lines[Index].BeginIndex += Delta;
			Lines[Index].EndIndex += Delta;
		}
	}
	if (LongestLineCount == 0)
	{
		// Every line of the longest length went: find the longest again.
		LongestLine = 0;
		for (const FLineRange& Line : Lines)
		{
			AddToLongest(Line);
		}
	}
}

FVector2f FIncrementalTextLayout::GetSize() const
{
	return FVector2f(FSlateFontMeasure::GetCharacterWidth(Font) * static_cast<float>(LongestLine), FSlateFontMeasure::GetLineHeight(Font) * static_cast<float>(Lines.Num()));
}

int32 FIncrementalTextLayout::FindLineAt(int32 Index) const
{
	return FSlateFontMeasure::FindLineAt(Lines, Index);
}
