// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/GenericApplication.h"
#include "InputCoreTypes.h"

/** Why keyboard focus changed. */
enum class EFocusCause : uint8
{
	/** A mouse click. */
	Mouse,
	/** Keyboard or gamepad navigation. */
	Navigation,
	/** Code set it directly. */
	SetDirectly,
	/** Focus was cleared. */
	Cleared,
	/** The focused widget went away or lost focus for another reason. */
	OtherWidgetLostFocus,
	/** A window became active. */
	WindowActivate,
};

/** Sent to a widget when it receives or loses keyboard focus. */
class FFocusEvent
{
public:
	FFocusEvent()
		: Cause(EFocusCause::SetDirectly)
		, UserIndex(0)
	{
	}

	FFocusEvent(const EFocusCause& InCause, uint32 InUserIndex = 0)
		: Cause(InCause)
		, UserIndex(InUserIndex)
	{
	}

	EFocusCause GetCause() const { return Cause; }
	uint32 GetUser() const { return UserIndex; }

private:
	EFocusCause Cause;
	uint32 UserIndex;
};

/** Base of the input events: modifier keys, user and repeat flag. */
struct FInputEvent
{
public:
	FInputEvent()
		: bIsRepeat(false)
		, UserIndex(0)
	{
	}

	FInputEvent(const FModifierKeysState& InModifierKeys, const int32 InUserIndex, const bool bInIsRepeat)
		: ModifierKeys(InModifierKeys)
		, bIsRepeat(bInIsRepeat)
		, UserIndex(InUserIndex)
	{
	}

	virtual ~FInputEvent() = default;

	bool IsRepeat() const { return bIsRepeat; }
	bool IsShiftDown() const { return ModifierKeys.IsShiftDown(); }
	bool IsLeftShiftDown() const { return ModifierKeys.IsLeftShiftDown(); }
	bool IsRightShiftDown() const { return ModifierKeys.IsRightShiftDown(); }
	bool IsControlDown() const { return ModifierKeys.IsControlDown(); }
	bool IsLeftControlDown() const { return ModifierKeys.IsLeftControlDown(); }
	bool IsRightControlDown() const { return ModifierKeys.IsRightControlDown(); }
	bool IsAltDown() const { return ModifierKeys.IsAltDown(); }
	bool IsLeftAltDown() const { return ModifierKeys.IsLeftAltDown(); }
	bool IsRightAltDown() const { return ModifierKeys.IsRightAltDown(); }
	bool IsCommandDown() const { return ModifierKeys.IsCommandDown(); }
	bool IsLeftCommandDown() const { return ModifierKeys.IsLeftCommandDown(); }
	bool IsRightCommandDown() const { return ModifierKeys.IsRightCommandDown(); }
	bool AreCapsLocked() const { return ModifierKeys.AreCapsLocked(); }
	const FModifierKeysState& GetModifierKeys() const { return ModifierKeys; }
	uint32 GetUserIndex() const { return UserIndex; }

protected:
	FModifierKeysState ModifierKeys;
	bool bIsRepeat;
	uint32 UserIndex;
};

/** A key pressed or released. */
struct FKeyEvent : public FInputEvent
{
public:
	FKeyEvent()
		: CharacterCode(0)
		, KeyCode(0)
	{
	}

	FKeyEvent(const FKey InKey, const FModifierKeysState& InModifierKeys, const uint32 InUserIndex, const bool bInIsRepeat, const uint32 InCharacterCode, const uint32 InKeyCode)
		: FInputEvent(InModifierKeys, InUserIndex, bInIsRepeat)
		, Key(InKey)
		, CharacterCode(InCharacterCode)
		, KeyCode(InKeyCode)
	{
	}

	FKey GetKey() const { return Key; }
	uint32 GetCharacter() const { return CharacterCode; }
	uint32 GetKeyCode() const { return KeyCode; }

private:
	FKey Key;
	uint32 CharacterCode;
	uint32 KeyCode;
};

/** A character typed (after the key-down that produced it). */
struct FCharacterEvent : public FInputEvent
{
public:
	FCharacterEvent()
		: Character(0)
	{
	}

	FCharacterEvent(const TCHAR InCharacter, const FModifierKeysState& InModifierKeys, const uint32 InUserIndex, const bool bInIsRepeat)
		: FInputEvent(InModifierKeys, InUserIndex, bInIsRepeat)
		, Character(InCharacter)
	{
	}

	TCHAR GetCharacter() const { return Character; }

private:
	TCHAR Character;
};

/** A pointer (mouse) event: where the pointer is, which button changed, which are held, the wheel. */
struct FPointerEvent : public FInputEvent
{
public:
	FPointerEvent()
		: ScreenSpacePosition(0.0f, 0.0f)
		, LastScreenSpacePosition(0.0f, 0.0f)
		, CursorDelta(0.0f, 0.0f)
		, PointerIndex(0)
		, WheelDelta(0.0f)
	{
	}

	FPointerEvent(uint32 InPointerIndex, const UE::Slate::FDeprecateVector2DParameter& InScreenSpacePosition, const UE::Slate::FDeprecateVector2DParameter& InLastScreenSpacePosition,
		const TSet<FKey>& InPressedButtons, FKey InEffectingButton, float InWheelDelta, const FModifierKeysState& InModifierKeys)
		: FPointerEvent(0, InPointerIndex, InScreenSpacePosition, InLastScreenSpacePosition, InPressedButtons, InEffectingButton, InWheelDelta, InModifierKeys)
	{
	}

	FPointerEvent(uint32 InUserIndex, uint32 InPointerIndex, const UE::Slate::FDeprecateVector2DParameter& InScreenSpacePosition, const UE::Slate::FDeprecateVector2DParameter& InLastScreenSpacePosition,
		const TSet<FKey>& InPressedButtons, FKey InEffectingButton, float InWheelDelta, const FModifierKeysState& InModifierKeys)
		: FInputEvent(InModifierKeys, InUserIndex, false)
		, ScreenSpacePosition(InScreenSpacePosition)
		, LastScreenSpacePosition(InLastScreenSpacePosition)
		, CursorDelta(FVector2f(InScreenSpacePosition) - FVector2f(InLastScreenSpacePosition))
		, PressedButtons(InPressedButtons)
		, EffectingButton(InEffectingButton)
		, PointerIndex(InPointerIndex)
		, WheelDelta(InWheelDelta)
	{
	}

	/** The same event at another position (the application uses this when it re-targets an event). */
	FPointerEvent(const FPointerEvent& Other, const UE::Slate::FDeprecateVector2DParameter& InScreenSpacePosition, const UE::Slate::FDeprecateVector2DParameter& InLastScreenSpacePosition)
		: FPointerEvent(Other)
	{
		ScreenSpacePosition = InScreenSpacePosition;
		LastScreenSpacePosition = InLastScreenSpacePosition;
		CursorDelta = FVector2f(InScreenSpacePosition) - FVector2f(InLastScreenSpacePosition);
	}

	/** Where the pointer is, in screen (absolute) space. */
	UE::Slate::FDeprecateVector2DResult GetScreenSpacePosition() const { return ScreenSpacePosition; }
	UE::Slate::FDeprecateVector2DResult GetLastScreenSpacePosition() const { return LastScreenSpacePosition; }
	/** The movement since the last pointer event, screen space. */
	UE::Slate::FDeprecateVector2DResult GetCursorDelta() const { return CursorDelta; }

	/** True while the button is held (as of this event). */
	bool IsMouseButtonDown(FKey MouseButton) const { return PressedButtons.Contains(MouseButton); }
	/** The button that was pressed or released by this event; invalid for moves. */
	FKey GetEffectingButton() const { return EffectingButton; }
	float GetWheelDelta() const { return WheelDelta; }
	uint32 GetPointerIndex() const { return PointerIndex; }
	const TSet<FKey>& GetPressedButtons() const { return PressedButtons; }
	bool IsTouchEvent() const { return false; }

private:
	FVector2f ScreenSpacePosition;
	FVector2f LastScreenSpacePosition;
	FVector2f CursorDelta;
	TSet<FKey> PressedButtons;
	FKey EffectingButton;
	uint32 PointerIndex;
	float WheelDelta;
};

/** An analog axis event (unused by the host's devices; present for the pre-processor interface). */
struct FAnalogInputEvent : public FKeyEvent
{
public:
	FAnalogInputEvent()
		: AnalogValue(0.0f)
	{
	}

	FAnalogInputEvent(const FKey InKey, const FModifierKeysState& InModifierKeys, const uint32 InUserIndex, const bool bInIsRepeat, const uint32 InCharacterCode, const uint32 InKeyCode, const float InAnalogValue)
		: FKeyEvent(InKey, InModifierKeys, InUserIndex, bInIsRepeat, InCharacterCode, InKeyCode)
		, AnalogValue(InAnalogValue)
	{
	}

	float GetAnalogValue() const { return AnalogValue; }

private:
	float AnalogValue;
};

/** A motion-sensor event (unused by the host; present for the pre-processor interface). */
struct FMotionEvent : public FInputEvent
{
};
