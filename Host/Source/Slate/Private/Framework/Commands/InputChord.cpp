// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Framework/Commands/InputChord.h"

FInputChord::FInputChord()
	: FInputChord(EKeys::Invalid)
{
}

FInputChord::FInputChord(const FKey InKey)
	: FInputChord(InKey, false, false, false, false)
{
}

FInputChord::FInputChord(const EModifierKey::Type InModifierKeys, const FKey InKey)
	: Key(InKey)
	, bShift((InModifierKeys & EModifierKey::Shift) != 0)
	, bCtrl((InModifierKeys & EModifierKey::Control) != 0)
	, bAlt((InModifierKeys & EModifierKey::Alt) != 0)
	, bCmd((InModifierKeys & EModifierKey::Command) != 0)
{
}

FInputChord::FInputChord(const FKey InKey, const EModifierKey::Type InModifierKeys)
	: FInputChord(InModifierKeys, InKey)
{
}

FInputChord::FInputChord(const FKey InKey, const bool bInShift, const bool bInCtrl, const bool bInAlt, const bool bInCmd)
	: Key(InKey)
	, bShift(bInShift)
	, bCtrl(bInCtrl)
	, bAlt(bInAlt)
	, bCmd(bInCmd)
{
}

EModifierKey::Type FInputChord::GetModifierKeys() const
{
	return EModifierKey::FromBools(bCtrl, bAlt, bShift, bCmd);
}

FText FInputChord::GetModifierText() const
{
	// Modifiers are listed in the order the editor's menus show them.
	FString Result;
	if (bCtrl)
	{
		Result += TEXT("Ctrl+");
	}
	if (bAlt)
	{
		Result += TEXT("Alt+");
	}
	if (bShift)
	{
		Result += TEXT("Shift+");
	}
	if (bCmd)
	{
		Result += TEXT("Cmd+");
	}
	return FText::AsCultureInvariant(Result);
}

FText FInputChord::GetKeyText(const bool bLongDisplayName) const
{
	if (!Key.IsValid())
	{
		return FText::GetEmpty();
	}
	return Key.GetDisplayName(bLongDisplayName);
}

FText FInputChord::GetInputText(const bool bLongDisplayName) const
{
	if (!IsValidChord())
	{
		return FText::GetEmpty();
	}
	FString Result = GetModifierText().ToString();
	Result += GetKeyText(bLongDisplayName).ToString();
	return FText::AsCultureInvariant(Result);
}
