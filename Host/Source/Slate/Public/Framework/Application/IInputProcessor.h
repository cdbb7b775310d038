// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Input/Events.h"

class FSlateApplication;
class ICursor;

/**
 * Sees input before any widget. The application offers each event to its registered pre-processors
 * in registration order; the first that returns true consumes it and routing stops.
 */
class IInputProcessor
{
public:
	IInputProcessor() = default;
	virtual ~IInputProcessor() = default;

	/** Called by FSlateApplication::Tick once per frame with the fixed frame time. */
	virtual void Tick(const float DeltaTime, FSlateApplication& SlateApp, TSharedRef<ICursor> Cursor) = 0;

	/** Called by the application for every key-down before routing it; true consumes it. */
	virtual bool HandleKeyDownEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent) { return false; }
	/** Called for every key-up before routing it; true consumes it. */
	virtual bool HandleKeyUpEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent) { return false; }
	/** Called for analog input (the host's devices send none). */
	virtual bool HandleAnalogInputEvent(FSlateApplication& SlateApp, const FAnalogInputEvent& InAnalogInputEvent) { return false; }
	/** Called for every pointer move before routing it. */
	virtual bool HandleMouseMoveEvent(FSlateApplication& SlateApp, const FPointerEvent& MouseEvent) { return false; }
	/** Called for every button press before routing it. */
	virtual bool HandleMouseButtonDownEvent(FSlateApplication& SlateApp, const FPointerEvent& MouseEvent) { return false; }
	/** Called for every button release before routing it. */
	virtual bool HandleMouseButtonUpEvent(FSlateApplication& SlateApp, const FPointerEvent& MouseEvent) { return false; }
	/** Called for every double-click before routing it. */
	virtual bool HandleMouseButtonDoubleClickEvent(FSlateApplication& SlateApp, const FPointerEvent& MouseEvent) { return false; }
	/** Called for every wheel event before routing it. */
	virtual bool HandleMouseWheelOrGestureEvent(FSlateApplication& SlateApp, const FPointerEvent& InWheelEvent, const FPointerEvent* InGestureEvent) { return false; }
	/** Called for motion-sensor events (the host sends none). */
	virtual bool HandleMotionDetectedEvent(FSlateApplication& SlateApp, const FMotionEvent& MotionEvent) { return false; }

	/** A name for logs and tools. */
	virtual const TCHAR* GetDebugName() const { return TEXT(""); }
};
