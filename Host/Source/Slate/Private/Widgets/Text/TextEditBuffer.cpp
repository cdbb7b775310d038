// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/Text/TextEditBuffer.h"

#include "Widgets/Text/IncrementalTextLayout.h"

namespace
{
	bool IsWordCharacter(TCHAR Character)
	{
		return (Character >= TEXT('a') && Character <= TEXT('z')) || (Character >= TEXT('A') && Character <= TEXT('Z')) || (Character >= TEXT('0') && Character <= TEXT('9'))
			|| Character == TEXT('_') || Character > 127;
	}
}

void FTextEditBuffer::Begin(const FString& InText, bool bSelectAll)
{
	LastChange = FChange{Revision, 0, Text.Get().Len(), InText.Len()};
	Revision = FIncrementalTextLayout::MakeVersion();
	Text.Set(InText);
	OriginalText = InText;
	CaretIndex = Text.Get().Len();
	SelectionAnchor = bSelectAll ? 0 : INDEX_NONE;
	bIsEditing = true;
}

void FTextEditBuffer::Replace(int32 Start, int32 Count, const TCHAR* Inserted, int32 InsertedCount)
{
	if (Count == 0 && InsertedCount == 0)
	{
		return;
	}
	FString& Edited = Text.GetStringToEdit();
	if (Count > 0)
	{
		Edited.RemoveAt(Start, Count);
	}
	if (InsertedCount == 1)
	{
		Edited.InsertAt(Start, Inserted[0]);
	}
	else if (InsertedCount > 1)
	{
		Edited.InsertAt(Start, FString(InsertedCount, Inserted));
	}
	LastChange = FChange{Revision, Start, Count, InsertedCount};
	Revision = FIncrementalTextLayout::MakeVersion();
}

void FTextEditBuffer::DeleteSelection()
{
	if (!HasSelection())
	{
		SelectionAnchor = INDEX_NONE;
		return;
	}
	const int32 Start = GetSelectionStart();
	Replace(Start, GetSelectionEnd() - Start, nullptr, 0);
	CaretIndex = Start;
	SelectionAnchor = INDEX_NONE;
}

void FTextEditBuffer::InsertCharacter(TCHAR Character)
{
	// The character replaces the selection in one change.
	const int32 Start = GetSelectionStart();
	Replace(Start, GetSelectionEnd() - Start, &Character, 1);
	CaretIndex = Start + 1;
	SelectionAnchor = INDEX_NONE;
}

void FTextEditBuffer::InsertText(const FString& Inserted)
{
	const int32 Start = GetSelectionStart();
	Replace(Start, GetSelectionEnd() - Start, *Inserted, Inserted.Len());
	CaretIndex = Start + Inserted.Len();
	SelectionAnchor = INDEX_NONE;
}

void FTextEditBuffer::Backspace()
{
	if (HasSelection())
	{
		DeleteSelection();
		return;
	}
	SelectionAnchor = INDEX_NONE;
	if (CaretIndex > 0)
	{
		Replace(CaretIndex - 1, 1, nullptr, 0);
		--CaretIndex;
	}
}

void FTextEditBuffer::Delete()
{
	if (HasSelection())
	{
		DeleteSelection();
		return;
	}
	SelectionAnchor = INDEX_NONE;
	if (CaretIndex < Text.Get().Len())
	{
		Replace(CaretIndex, 1, nullptr, 0);
	}
}

void FTextEditBuffer::PrepareMove(bool bExtend)
{
	if (!bExtend)
	{
		SelectionAnchor = INDEX_NONE;
	}
	else if (SelectionAnchor == INDEX_NONE)
	{
		SelectionAnchor = CaretIndex;
	}
}

void FTextEditBuffer::MoveLeft(bool bExtend)
{
	if (!bExtend && HasSelection())
	{
		// A collapsed selection leaves the caret at its start.
		CaretIndex = GetSelectionStart();
		SelectionAnchor = INDEX_NONE;
		return;
	}
	PrepareMove(bExtend);
	CaretIndex = FMath::Max(0, CaretIndex - 1);
}

void FTextEditBuffer::MoveRight(bool bExtend)
{
	if (!bExtend && HasSelection())
	{
		CaretIndex = GetSelectionEnd();
		SelectionAnchor = INDEX_NONE;
		return;
	}
	PrepareMove(bExtend);
	CaretIndex = FMath::Min(Text.Get().Len(), CaretIndex + 1);
}

int32 FTextEditBuffer::FindLineStart(int32 Index) const
{
	int32 Start = FMath::Clamp(Index, 0, Text.Get().Len());
	while (Start > 0 && Text.Get()[Start - 1] != TEXT('\n'))
	{
		--Start;
	}
	return Start;
}

int32 FTextEditBuffer::FindLineEnd(int32 Index) const
{
	int32 End = FMath::Clamp(Index, 0, Text.Get().Len());
	while (End < Text.Get().Len() && Text.Get()[End] != TEXT('\n'))
	{
		++End;
	}
	return End;
}

void FTextEditBuffer::MoveToLineStart(bool bExtend)
{
	PrepareMove(bExtend);
	CaretIndex = FindLineStart(CaretIndex);
}

void FTextEditBuffer::MoveToLineEnd(bool bExtend)
{
	PrepareMove(bExtend);
	CaretIndex = FindLineEnd(CaretIndex);
}

void FTextEditBuffer::SetCaretIndex(int32 InIndex, bool bExtend)
{
	PrepareMove(bExtend);
	CaretIndex = FMath::Clamp(InIndex, 0, Text.Get().Len());
}

void FTextEditBuffer::SelectAll()
{
	SelectionAnchor = 0;
	CaretIndex = Text.Get().Len();
}

void FTextEditBuffer::SelectWordAt(int32 Index)
{
	if (Text.Get().IsEmpty())
	{
		SelectionAnchor = INDEX_NONE;
		CaretIndex = 0;
		return;
	}
	// The character under the click; a click past the end of a line counts for its last character.
	int32 At = FMath::Clamp(Index, 0, Text.Get().Len() - 1);
	if (At > 0 && (Text.Get()[At] == TEXT('\n') || At == Text.Get().Len()) )
	{
		--At;
	}
	const bool bWord = IsWordCharacter(Text.Get()[At]);
	int32 Start = At;
	int32 End = At + 1;
	while (Start > 0 && Text.Get()[Start - 1] != TEXT('\n') && IsWordCharacter(Text.Get()[Start - 1]) == bWord)
	{
		--Start;
	}
	while (End < Text.Get().Len() && Text.Get()[End] != TEXT('\n') && IsWordCharacter(Text.Get()[End]) == bWord)
	{
		++End;
	}
	SelectionAnchor = Start;
	CaretIndex = End;
}
