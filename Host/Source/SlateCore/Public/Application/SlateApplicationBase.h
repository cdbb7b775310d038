// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Input/Events.h"

class SWidget;
class SWindow;

/**
 * What widgets may ask the application: focus, capture, hover, time. FSlateApplication (Slate)
 * implements it; SlateCore widgets reach it through Get().
 */
class FSlateApplicationBase
{
public:
	virtual ~FSlateApplicationBase() = default;

	/** True between FSlateApplication::Create and Shutdown. */
	static bool IsInitialized() { return CurrentBaseApplication != nullptr; }

	/** The application; it must exist. */
	static FSlateApplicationBase& Get()
	{
		check(CurrentBaseApplication != nullptr);
		return *CurrentBaseApplication;
	}

	/** The widget focused by a user, or null. */
	virtual TSharedPtr<SWidget> GetUserFocusedWidget(uint32 UserIndex) const = 0;
	/** The widget user 0 focuses, or null. */
	virtual TSharedPtr<SWidget> GetKeyboardFocusedWidget() const = 0;
	/** How a user's focus reached a widget, if the user focuses it. */
	virtual TOptional<EFocusCause> HasUserFocus(const TSharedPtr<const SWidget>& Widget, int32 UserIndex) const = 0;
	/** The first user that focuses the widget's descendant (not itself), if any. */
	virtual bool HasFocusedDescendants(const TSharedRef<const SWidget>& Widget) const = 0;
	/** True when the widget holds the mouse capture. */
	virtual bool DoesWidgetHaveMouseCapture(const TSharedPtr<const SWidget> Widget) const = 0;
	/** True when the widget is the top-most widget under the pointer. */
	virtual bool IsWidgetDirectlyHovered(const TSharedPtr<const SWidget> Widget) const = 0;
	/** The application's clock: frames times the fixed frame time, in seconds. */
	virtual double GetCurrentTime() const = 0;
	/** The fixed frame time, seconds. */
	virtual float GetDeltaTime() const = 0;
	/** Closes a window: runs its closed notification and drops it from the application. */
	virtual void RequestDestroyWindow(TSharedRef<SWindow> WindowToDestroy) = 0;
	/** The pointer position, screen space. */
	virtual UE::Slate::FDeprecateVector2DResult GetCursorPos() const = 0;

protected:
	static FSlateApplicationBase* CurrentBaseApplication;
};
