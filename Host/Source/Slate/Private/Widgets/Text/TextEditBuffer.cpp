// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/Text/TextEditBuffer.h"

void FTextEditBuffer::Begin(const FString& InText, bool bSelectAll)
{
	Text = InText;
	OriginalText = InText;
	CaretIndex = Text.Len();
	bIsEditing = true;
	bAllSelected = bSelectAll;
}

void FTextEditBuffer::DeleteSelection()
{
	Text.Reset();
	CaretIndex = 0;
	bAllSelected = false;
}

void FTextEditBuffer::InsertCharacter(TCHAR Character)
{
	if (bAllSelected)
	{
		DeleteSelection();
	}
	Text.InsertAt(CaretIndex, Character);
	++CaretIndex;
}

void FTextEditBuffer::Backspace()
{
	if (bAllSelected)
	{
		DeleteSelection();
		return;
	}
	if (CaretIndex > 0)
	{
		Text.RemoveAt(CaretIndex - 1, 1);
		--CaretIndex;
	}
}

void FTextEditBuffer::Delete()
{
	if (bAllSelected)
	{
		DeleteSelection();
		return;
	}
	if (CaretIndex < Text.Len())
	{
		Text.RemoveAt(CaretIndex, 1);
	}
}

void FTextEditBuffer::MoveLeft()
{
	if (bAllSelected)
	{
		// A collapsed selection leaves the caret at its start.
		bAllSelected = false;
		CaretIndex = 0;
		return;
	}
	CaretIndex = FMath::Max(0, CaretIndex - 1);
}

void FTextEditBuffer::MoveRight()
{
	if (bAllSelected)
	{
		bAllSelected = false;
		CaretIndex = Text.Len();
		return;
	}
	CaretIndex = FMath::Min(Text.Len(), CaretIndex + 1);
}

int32 FTextEditBuffer::FindLineStart(int32 Index) const
{
	int32 Start = FMath::Clamp(Index, 0, Text.Len());
	while (Start > 0 && Text[Start - 1] != TEXT('\n'))
	{
		--Start;
	}
	return Start;
}

int32 FTextEditBuffer::FindLineEnd(int32 Index) const
{
	int32 End = FMath::Clamp(Index, 0, Text.Len());
	while (End < Text.Len() && Text[End] != TEXT('\n'))
	{
		++End;
	}
	return End;
}

void FTextEditBuffer::MoveToLineStart()
{
	bAllSelected = false;
	CaretIndex = FindLineStart(CaretIndex);
}

void FTextEditBuffer::MoveToLineEnd()
{
	bAllSelected = false;
	CaretIndex = FindLineEnd(CaretIndex);
}

void FTextEditBuffer::MoveUp()
{
	bAllSelected = false;
	const int32 LineStart = FindLineStart(CaretIndex);
	if (LineStart == 0)
	{
		CaretIndex = 0;
		return;
	}
	const int32 Column = CaretIndex - LineStart;
	const int32 PreviousStart = FindLineStart(LineStart - 1);
	const int32 PreviousLength = (LineStart - 1) - PreviousStart;
	CaretIndex = PreviousStart + FMath::Min(Column, PreviousLength);
}

void FTextEditBuffer::MoveDown()
{
	bAllSelected = false;
	const int32 LineStart = FindLineStart(CaretIndex);
	const int32 LineEnd = FindLineEnd(CaretIndex);
	if (LineEnd >= Text.Len())
	{
		CaretIndex = Text.Len();
		return;
	}
	const int32 Column = CaretIndex - LineStart;
	const int32 NextStart = LineEnd + 1;
	const int32 NextLength = FindLineEnd(NextStart) - NextStart;
	CaretIndex = NextStart + FMath::Min(Column, NextLength);
}

void FTextEditBuffer::SetCaretIndex(int32 InIndex)
{
	bAllSelected = false;
	CaretIndex = FMath::Clamp(InIndex, 0, Text.Len());
}
