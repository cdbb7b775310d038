// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/**
 * Host helper: the editing state of a text field while a user types into it. It keeps the text
 * being edited, the text the edit started from, the caret (an index into the text) and the
 * selection: the text between an anchor and the caret. Typing, pasting, Backspace and Delete
 * replace a selection; moves collapse it, or extend it from the anchor when asked to (Shift).
 * Every change of the text gets a new revision number and is kept as the last change, so that a
 * layout of the text can follow it without looking at the whole text. The text is given as an
 * FText without a copy (GetTextAsText), so telling listeners of every keystroke costs the same
 * whatever the text's length.
 */
class FTextEditBuffer
{
public:
	/** One change of the text: RemovedCount characters at Start replaced by InsertedCount others, from PreviousRevision to the revision after it. */
	struct FChange
	{
		uint64 PreviousRevision = 0;
		int32 Start = 0;
		int32 RemovedCount = 0;
		int32 InsertedCount = 0;
	};

	/** Starts an edit of a text; the caret goes to the end, and with bSelectAll everything is selected. */
	void Begin(const FString& InText, bool bSelectAll);
	/** Ends the edit (Commit or Cancel do this). */
	void End() { bIsEditing = false; }
	bool IsEditing() const { return bIsEditing; }

	const FString& GetText() const { return Text.Get(); }
	/** The text as a text, sharing the buffer's string: no copy of it is made until the next change while the text is still held. */
	FText GetTextAsText() const { return Text.ToText(); }
	const FString& GetOriginalText() const { return OriginalText; }
	int32 GetCaretIndex() const { return CaretIndex; }
	bool HasChanged() const { return !Text.Get().Equals(OriginalText, ESearchCase::CaseSensitive); }
	/** A number that changes with every change of the text (no two texts of any buffer, nor any FIncrementalTextLayout version, share one). */
	uint64 GetRevision() const { return Revision; }
	/** The last change of the text, the one that made the current revision (after Begin, the whole text replaced). */
	const FChange& GetLastChange() const { return LastChange; }

	/** Whether some text is selected. */
	bool HasSelection() const { return SelectionAnchor != INDEX_NONE && SelectionAnchor != CaretIndex; }
	/** Whether the whole (non-empty) text is selected. */
	bool IsAllSelected() const { return HasSelection() && GetSelectionStart() == 0 && GetSelectionEnd() == Text.Get().Len(); }
	/** First selected index (the caret when nothing is selected). */
	int32 GetSelectionStart() const { return HasSelection() ? FMath::Min(SelectionAnchor, CaretIndex) : CaretIndex; }
	/** One past the last selected index (the caret when nothing is selected). */
	int32 GetSelectionEnd() const { return HasSelection() ? FMath::Max(SelectionAnchor, CaretIndex) : CaretIndex; }
	/** The selected range [OutBegin, OutEnd) of the text; false when nothing is selected. */
	bool GetSelectionRange(int32& OutBegin, int32& OutEnd) const
	{
		OutBegin = GetSelectionStart();
		OutEnd = GetSelectionEnd();
		return HasSelection();
	}
	/** The selected text, empty when nothing is selected. */
	FString GetSelectedText() const { return Text.Get().Mid(GetSelectionStart(), GetSelectionEnd() - GetSelectionStart()); }

	/** Inserts a character at the caret, replacing the selection. */
	void InsertCharacter(TCHAR Character);
	/** Inserts text at the caret, replacing the selection; the caret goes after it. */
	void InsertText(const FString& Inserted);
	/** Removes the selection, or the character before the caret. */
	void Backspace();
	/** Removes the selection, or the character after the caret. */
	void Delete();
	/** Removes the selected text (nothing when none is selected). */
	void DeleteSelection();

	/** One character left / right; without bExtend a selection collapses to its start / end instead. */
	void MoveLeft(bool bExtend = false);
	void MoveRight(bool bExtend = false);
	/** To the start / end of the caret's line. */
	void MoveToLineStart(bool bExtend = false);
	void MoveToLineEnd(bool bExtend = false);
	/** Puts the caret at an index (clamped), extending the selection from its anchor with bExtend. */
	void SetCaretIndex(int32 InIndex, bool bExtend = false);
	/** Selects everything; the caret goes to the end. */
	void SelectAll();
	/** Selects the word at Index (letters, digits and underscores), or the run of other characters there. */
	void SelectWordAt(int32 Index);
	void ClearSelection() { SelectionAnchor = INDEX_NONE; }

private:
	/** Replaces Count characters at Start with Inserted, as one change. */
	void Replace(int32 Start, int32 Count, const TCHAR* Inserted, int32 InsertedCount);
	int32 FindLineStart(int32 Index) const;
	int32 FindLineEnd(int32 Index) const;
	/** Before a move: starts a selection at the caret (bExtend) or drops the selection. */
	void PrepareMove(bool bExtend);

	FTextEditString Text;
	FString OriginalText;
	int32 CaretIndex = 0;
	int32 SelectionAnchor = INDEX_NONE;
	bool bIsEditing = false;
	uint64 Revision = 0;
	FChange LastChange;
};
