// Copyright 2026 Scrivlet. All Rights Reserved.

#include "InputCoreTypes.h"

#define SCRIVLET_DEFINE_KEY(Name) const FKey EKeys::Name(TEXT(#Name));

SCRIVLET_DEFINE_KEY(AnyKey)
SCRIVLET_DEFINE_KEY(MouseX)
SCRIVLET_DEFINE_KEY(MouseY)
SCRIVLET_DEFINE_KEY(MouseScrollUp)
SCRIVLET_DEFINE_KEY(MouseScrollDown)
SCRIVLET_DEFINE_KEY(MouseWheelAxis)
SCRIVLET_DEFINE_KEY(LeftMouseButton)
SCRIVLET_DEFINE_KEY(RightMouseButton)
SCRIVLET_DEFINE_KEY(MiddleMouseButton)
SCRIVLET_DEFINE_KEY(ThumbMouseButton)
SCRIVLET_DEFINE_KEY(ThumbMouseButton2)
SCRIVLET_DEFINE_KEY(BackSpace)
SCRIVLET_DEFINE_KEY(Tab)
SCRIVLET_DEFINE_KEY(Enter)
SCRIVLET_DEFINE_KEY(Pause)
SCRIVLET_DEFINE_KEY(CapsLock)
SCRIVLET_DEFINE_KEY(Escape)
SCRIVLET_DEFINE_KEY(SpaceBar)
SCRIVLET_DEFINE_KEY(PageUp)
SCRIVLET_DEFINE_KEY(PageDown)
SCRIVLET_DEFINE_KEY(End)
SCRIVLET_DEFINE_KEY(Home)
SCRIVLET_DEFINE_KEY(Left)
SCRIVLET_DEFINE_KEY(Up)
SCRIVLET_DEFINE_KEY(Right)
SCRIVLET_DEFINE_KEY(Down)
SCRIVLET_DEFINE_KEY(Insert)
SCRIVLET_DEFINE_KEY(Delete)
SCRIVLET_DEFINE_KEY(Zero)
SCRIVLET_DEFINE_KEY(One)
SCRIVLET_DEFINE_KEY(Two)
SCRIVLET_DEFINE_KEY(Three)
SCRIVLET_DEFINE_KEY(Four)
SCRIVLET_DEFINE_KEY(Five)
SCRIVLET_DEFINE_KEY(Six)
SCRIVLET_DEFINE_KEY(Seven)
SCRIVLET_DEFINE_KEY(Eight)
SCRIVLET_DEFINE_KEY(Nine)
SCRIVLET_DEFINE_KEY(A)
SCRIVLET_DEFINE_KEY(B)
SCRIVLET_DEFINE_KEY(C)
SCRIVLET_DEFINE_KEY(D)
SCRIVLET_DEFINE_KEY(E)
SCRIVLET_DEFINE_KEY(F)
SCRIVLET_DEFINE_KEY(G)
SCRIVLET_DEFINE_KEY(H)
SCRIVLET_DEFINE_KEY(I)
SCRIVLET_DEFINE_KEY(J)
SCRIVLET_DEFINE_KEY(K)
SCRIVLET_DEFINE_KEY(L)
SCRIVLET_DEFINE_KEY(M)
SCRIVLET_DEFINE_KEY(N)
SCRIVLET_DEFINE_KEY(O)
SCRIVLET_DEFINE_KEY(P)
SCRIVLET_DEFINE_KEY(Q)
SCRIVLET_DEFINE_KEY(R)
SCRIVLET_DEFINE_KEY(S)
SCRIVLET_DEFINE_KEY(T)
SCRIVLET_DEFINE_KEY(U)
SCRIVLET_DEFINE_KEY(V)
SCRIVLET_DEFINE_KEY(W)
SCRIVLET_DEFINE_KEY(X)
SCRIVLET_DEFINE_KEY(Y)
SCRIVLET_DEFINE_KEY(Z)
SCRIVLET_DEFINE_KEY(F1)
SCRIVLET_DEFINE_KEY(F2)
SCRIVLET_DEFINE_KEY(F3)
SCRIVLET_DEFINE_KEY(F4)
SCRIVLET_DEFINE_KEY(F5)
SCRIVLET_DEFINE_KEY(F6)
SCRIVLET_DEFINE_KEY(F7)
SCRIVLET_DEFINE_KEY(F8)
SCRIVLET_DEFINE_KEY(F9)
SCRIVLET_DEFINE_KEY(F10)
SCRIVLET_DEFINE_KEY(F11)
SCRIVLET_DEFINE_KEY(F12)
SCRIVLET_DEFINE_KEY(LeftShift)
SCRIVLET_DEFINE_KEY(RightShift)
SCRIVLET_DEFINE_KEY(LeftControl)
SCRIVLET_DEFINE_KEY(RightControl)
SCRIVLET_DEFINE_KEY(LeftAlt)
SCRIVLET_DEFINE_KEY(RightAlt)
SCRIVLET_DEFINE_KEY(LeftCommand)
SCRIVLET_DEFINE_KEY(RightCommand)
SCRIVLET_DEFINE_KEY(Semicolon)
SCRIVLET_DEFINE_KEY(Equals)
SCRIVLET_DEFINE_KEY(Comma)
SCRIVLET_DEFINE_KEY(Hyphen)
SCRIVLET_DEFINE_KEY(Period)
SCRIVLET_DEFINE_KEY(Slash)
SCRIVLET_DEFINE_KEY(Invalid)

#undef SCRIVLET_DEFINE_KEY

bool FKey::IsValid() const
{
	return !KeyName.IsNone() && KeyName != EKeys::Invalid.KeyName;
}

bool FKey::IsModifierKey() const
{
	return *this == EKeys::LeftShift || *this == EKeys::RightShift || *this == EKeys::LeftControl || *this == EKeys::RightControl
		|| *this == EKeys::LeftAlt || *this == EKeys::RightAlt || *this == EKeys::LeftCommand || *this == EKeys::RightCommand;
}

bool FKey::IsMouseButton() const
{
	return *this == EKeys::LeftMouseButton || *this == EKeys::RightMouseButton || *this == EKeys::MiddleMouseButton
		|| *this == EKeys::ThumbMouseButton || *this == EKeys::ThumbMouseButton2;
}

FText FKey::GetDisplayName(bool bLongDisplayName) const
{
	struct FDisplayName
	{
		const FKey* Key;
		const TCHAR* LongName;
		const TCHAR* ShortName;
	};
	static const FDisplayName Names[] = {
		{&EKeys::LeftShift, TEXT("Left Shift"), TEXT("Shift")},
		{&EKeys::RightShift, TEXT("Right Shift"), TEXT("Shift")},
		{&EKeys::LeftControl, TEXT("Left Ctrl"), TEXT("Ctrl")},
		{&EKeys::RightControl, TEXT("Right Ctrl"), TEXT("Ctrl")},
		{&EKeys::LeftAlt, TEXT("Left Alt"), TEXT("Alt")},
		{&EKeys::RightAlt, TEXT("Right Alt"), TEXT("Alt")},
		{&EKeys::LeftCommand, TEXT("Left Cmd"), TEXT("Cmd")},
		{&EKeys::RightCommand, TEXT("Right Cmd"), TEXT("Cmd")},
		{&EKeys::SpaceBar, TEXT("Space Bar"), TEXT("Space")},
		{&EKeys::BackSpace, TEXT("Backspace"), TEXT("Backspace")},
		{&EKeys::Escape, TEXT("Escape"), TEXT("Esc")},
		{&EKeys::Delete, TEXT("Delete"), TEXT("Del")},
		{&EKeys::PageUp, TEXT("Page Up"), TEXT("PgUp")},
		{&EKeys::PageDown, TEXT("Page Down"), TEXT("PgDn")},
		{&EKeys::LeftMouseButton, TEXT("Left Mouse Button"), TEXT("LMB")},
		{&EKeys::RightMouseButton, TEXT("Right Mouse Button"), TEXT("RMB")},
		{&EKeys::MiddleMouseButton, TEXT("Middle Mouse Button"), TEXT("MMB")},
		{&EKeys::Zero, TEXT("0"), TEXT("0")},
		{&EKeys::One, TEXT("1"), TEXT("1")},
		{&EKeys::Two, TEXT("2"), TEXT("2")},
		{&EKeys::Three, TEXT("3"), TEXT("3")},
		{&EKeys::Four, TEXT("4"), TEXT("4")},
		{&EKeys::Five, TEXT("5"), TEXT("5")},
		{&EKeys::Six, TEXT("6"), TEXT("6")},
		{&EKeys::Seven, TEXT("7"), TEXT("7")},
		{&EKeys::Eight, TEXT("8"), TEXT("8")},
		{&EKeys::Nine, TEXT("9"), TEXT("9")},
	};
	for (const FDisplayName& Entry : Names)
	{
		if (*Entry.Key == *this)
		{
			return FText::FromString(bLongDisplayName ? Entry.LongName : Entry.ShortName);
		}
	}
	return FText::FromString(KeyName.ToString());
}

FKey EKeys::FromCharacter(TCHAR Character)
{
	static const FKey* const Letters[] = {&A, &B, &C, &D, &E, &F, &G, &H, &I, &J, &K, &L, &M, &N, &O, &P, &Q, &R, &S, &T, &U, &V, &W, &X, &Y, &Z};
	static const FKey* const Digits[] = {&Zero, &One, &Two, &Three, &Four, &Five, &Six, &Seven, &Eight, &Nine};
	if (Character >= TEXT('a') && Character <= TEXT('z'))
	{
		return *Letters[Character - TEXT('a')];
	}
	if (Character >= TEXT('A') && Character <= TEXT('Z'))
	{
		return *Letters[Character - TEXT('A')];
	}
	if (Character >= TEXT('0') && Character <= TEXT('9'))
	{
		return *Digits[Character - TEXT('0')];
	}
	if (Character == TEXT(' '))
	{
		return SpaceBar;
	}
	return Invalid;
}
