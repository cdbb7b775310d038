// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/**
 * Host helper: the editing state of a text field while a user types into it. It keeps the text
 * being edited, the text the edit started from and the caret (an index into the text). A pending
 * select-all makes the next insertion or deletion replace the whole text, as after a field takes
 * focus with its text selected.
 */
class FTextEditBuffer
{
public:
	/** Starts an edit of a text; the caret goes to the end. */
	void Begin(const FString& InText, bool bSelectAll);
	/** Ends the edit (Commit or Cancel do this). */
	void End() { bIsEditing = false; }
	bool IsEditing() const { return bIsEditing; }

	const FString& GetText() const { return Text; }
	const FString& GetOriginalText() const { return OriginalText; }
	int32 GetCaretIndex() const { return CaretIndex; }
	bool IsAllSelected() const { return bAllSelected; }
	bool HasChanged() const { return !Text.Equals(OriginalText, ESearchCase::CaseSensitive); }

	/** Inserts a character at the caret (replacing everything when all is selected). */
	void InsertCharacter(TCHAR Character);
	/** Removes the character before the caret. */
	void Backspace();
	/** Removes the character after the caret. */
	void Delete();
	void MoveLeft();
	void MoveRight();
	/** To the start / end of the caret's line. */
	void MoveToLineStart();
	void MoveToLineEnd();
	/** To the same column of the previous / next line (clamped to its length). */
	void MoveUp();
	void MoveDown();
	/** Puts the caret at an index (clamped). */
	void SetCaretIndex(int32 InIndex);
	void SelectAll() { bAllSelected = true; }
	void ClearSelection() { bAllSelected = false; }

private:
	int32 FindLineStart(int32 Index) const;
	int32 FindLineEnd(int32 Index) const;
	void DeleteSelection();

	FString Text;
	FString OriginalText;
	int32 CaretIndex = 0;
	bool bIsEditing = false;
	bool bAllSelected = false;
};
