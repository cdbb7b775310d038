// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "Application/SlateApplicationBase.h"
#include "CoreMinimal.h"
#include "Framework/Application/IInputProcessor.h"
#include "GenericPlatform/GenericApplication.h"
#include "GenericPlatform/ICursor.h"
#include "Input/Events.h"
#include "Input/Reply.h"
#include "Layout/Geometry.h"
#include "Widgets/SWindow.h"

class FGenericWindow;

/**
 * The UI application. It owns the windows and routes input:
 * - every event goes first to the input pre-processors, in registration order; one that handles it stops it;
 * - key and character events go along user 0's focus path, from the focused widget up to its window, until handled;
 * - pointer events go to the widget the pointer is over (by the last paint's hit-test grid) and bubble up
 *   to the window, or only to the widget that captures the mouse;
 * - a button press whose reply does not set or clear focus moves keyboard focus to the deepest widget
 *   under the pointer that supports keyboard focus (the window at worst), cause EFocusCause::Mouse;
 * - with every mouse button released, a mouse capture still held is released.
 * Tick() is the frame: pre-processor ticks, then for every window a prepass and the paint into the
 * window's element list, which ticks each widget it paints just before painting it (widgets culled or
 * hidden do not tick); when those ticks made widgets or changed a layout, the window is measured and
 * painted once more (without ticking), so the frame shows what they did. Time is
 * the frame count times a fixed frame time (1/60 s by default); there is no wall clock.
 */
class FSlateApplication : public FSlateApplicationBase
{
public:
	virtual ~FSlateApplication() override;

	/** Creates the application. Called once at start-up (tests: per fixture). */
	static FSlateApplication& Create();
	/** Destroys the application, its windows and registrations. */
	static void Shutdown();
	static bool IsInitialized() { return CurrentApplication != nullptr; }
	/** The application; it must exist. */
	static FSlateApplication& Get();

	// Frame

	/** Runs one frame (see the class comment). */
	void Tick();
	/** Lays out and paints every window without advancing time or ticking widgets. */
	void DrawWindows();
	/** The fixed frame time in seconds. */
	void SetFixedDeltaTime(double InDeltaTime) { FixedDeltaTime = InDeltaTime; }
	virtual float GetDeltaTime() const override { return static_cast<float>(FixedDeltaTime); }
	virtual double GetCurrentTime() const override { return CurrentTime; }
#if WITH_HOST_EXTENSIONS
	/** Frames run so far. */
	uint64 GetFrameCounter() const { return FrameCounter; }
	/** Whether a frame is running (Tick has not returned). */
	bool IsTicking() const { return bIsTicking; }
#endif

	// Windows

	/** Adds a window; the application lays it out, ticks and paints it every frame. */
	TSharedRef<SWindow> AddWindow(TSharedRef<SWindow> InSlateWindow, const bool bShowImmediately = true);
	/** Closes a window: its closed notification runs, focus and capture inside it are dropped. */
	virtual void RequestDestroyWindow(TSharedRef<SWindow> WindowToDestroy) override;
	void DestroyWindowImmediately(TSharedRef<SWindow> WindowToDestroy) { RequestDestroyWindow(WindowToDestroy); }
	const TArray<TSharedRef<SWindow>>& GetTopLevelWindows() const { return Windows; }
	/** The window a widget lives in (walking parents), or null. */
	TSharedPtr<SWindow> FindWidgetWindow(TSharedRef<const SWidget> InWidget) const;

#if WITH_HOST_EXTENSIONS
	/** Host: the frame last painted for a window. */
	const FSlateWindowElementList& GetLastPaintedFrame(const TSharedRef<SWindow>& InWindow) const { return InWindow->GetElementList(); }
#endif

	// Input entry points (the platform layer, the editor's script player and tests call these)

	bool ProcessKeyDownEvent(const FKeyEvent& InKeyEvent);
	bool ProcessKeyUpEvent(const FKeyEvent& InKeyEvent);
	bool ProcessKeyCharEvent(const FCharacterEvent& InCharacterEvent);
	bool ProcessMouseButtonDownEvent(const TSharedPtr<FGenericWindow>& PlatformWindow, const FPointerEvent& InMouseEvent);
#if WITH_HOST_EXTENSIONS
	bool ProcessMouseButtonDownEvent(const FPointerEvent& InMouseEvent) { return ProcessMouseButtonDownEvent(nullptr, InMouseEvent); }
#endif
	bool ProcessMouseButtonUpEvent(const FPointerEvent& InMouseEvent);
	/** A double-click; callers decide what is one (the host does no timing). Unhandled, it is routed as a press. */
	bool ProcessMouseButtonDoubleClickEvent(const TSharedPtr<FGenericWindow>& PlatformWindow, const FPointerEvent& InMouseEvent);
#if WITH_HOST_EXTENSIONS
	bool ProcessMouseButtonDoubleClickEvent(const FPointerEvent& InMouseEvent) { return ProcessMouseButtonDoubleClickEvent(nullptr, InMouseEvent); }
#endif
	bool ProcessMouseMoveEvent(const FPointerEvent& InMouseEvent, bool bIsSynthetic = false);
	bool ProcessMouseWheelOrGestureEvent(const FPointerEvent& InWheelEvent, const FPointerEvent* InGestureEvent);

#if WITH_HOST_EXTENSIONS
	/** Host helpers: an event at a screen position with the application's current buttons and modifier keys. */
	FPointerEvent MakePointerEvent(const FVector2f& ScreenPosition, FKey EffectingButton = FKey(), float WheelDelta = 0.0f) const;
	FKeyEvent MakeKeyEvent(FKey Key, bool bIsRepeat = false) const;
#endif

	// Modifier keys, buttons, cursor

	/** The modifier keys as the key events seen so far left them. */
	FModifierKeysState GetModifierKeys() const { return ModifierKeys; }
	/** The mouse buttons held, as the pointer events seen so far left them. */
	const TSet<FKey>& GetPressedMouseButtons() const { return PressedMouseButtons; }
	virtual UE::Slate::FDeprecateVector2DResult GetCursorPos() const override { return CursorPosition; }
	UE::Slate::FDeprecateVector2DResult GetLastCursorPos() const { return LastCursorPosition; }
	void SetCursorPos(const UE::Slate::FDeprecateVector2DParameter& MouseCoordinate);
	TSharedRef<ICursor> GetPlatformCursor() const { return Cursor; }
	/** The distance the pointer must travel with a button held before a drag starts. */
	float GetDragTriggerDistance() const { return 5.0f; }
	/** GetDragTriggerDistance squared, for comparing with a squared distance. */
	float GetDragTriggerDistanceSquared() const { return GetDragTriggerDistance() * GetDragTriggerDistance(); }

	// Focus

	/** Gives keyboard focus (user 0) to exactly this widget (in a window or not), or clears it for null; true when the widget has focus afterwards. */
	bool SetKeyboardFocus(const TSharedPtr<SWidget>& OptionalWidgetToFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	bool SetUserFocus(uint32 InUserIndex, const TSharedPtr<SWidget>& WidgetToFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	void ClearKeyboardFocus(const EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	void ClearUserFocus(uint32 InUserIndex, const EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	virtual TSharedPtr<SWidget> GetUserFocusedWidget(uint32 UserIndex) const override;
	virtual TSharedPtr<SWidget> GetKeyboardFocusedWidget() const override { return GetUserFocusedWidget(0); }
	virtual TOptional<EFocusCause> HasUserFocus(const TSharedPtr<const SWidget>& Widget, int32 UserIndex) const override;
	virtual bool HasFocusedDescendants(const TSharedRef<const SWidget>& Widget) const override;

	// Capture and hover

	/** True when any widget holds the mouse capture. */
	bool HasAnyMouseCaptor() const { return MouseCaptor.IsValid(); }
	TSharedPtr<SWidget> GetMouseCaptor() const { return MouseCaptor.Pin(); }
#if WITH_HOST_EXTENSIONS
	bool HasMouseCapture(const TSharedPtr<const SWidget>& Widget) const { return DoesWidgetHaveMouseCapture(Widget); }
#endif
	virtual bool DoesWidgetHaveMouseCapture(const TSharedPtr<const SWidget> Widget) const override;
	void ReleaseAllPointerCapture();
	void ReleaseMouseCapture() { ReleaseAllPointerCapture(); }
	virtual bool IsWidgetDirectlyHovered(const TSharedPtr<const SWidget> Widget) const override;
#if WITH_HOST_EXTENSIONS
	/** The top-most widget under the pointer at the last pointer event. */
	TSharedPtr<SWidget> GetLastWidgetUnderCursor() const { return LastWidgetUnderCursor.Pin(); }
#endif

	// Pre-processors

	/** Adds a pre-processor at the end (or at an index); false if it is already registered or null. */
	bool RegisterInputPreProcessor(TSharedPtr<IInputProcessor> InputProcessor, const int32 Index = INDEX_NONE);
	/** Removes a pre-processor; safe for one that is not registered. */
	void UnregisterInputPreProcessor(TSharedPtr<IInputProcessor> InputProcessor);
#if WITH_HOST_EXTENSIONS
	/** Host: the registered pre-processors, in the order they see events. */
	const TArray<TSharedPtr<IInputProcessor>>& GetInputPreProcessors() const { return InputPreProcessors; }

	/** The widget path from a window down to a widget (window first); empty when the widget is in no window. */
	void FindPathToWidget(const TSharedRef<const SWidget>& InWidget, TArray<TSharedRef<SWidget>>& OutPath) const;

	/** The geometry a widget was last laid out with (painted or ticked). */
	FGeometry GetCachedGeometryOf(const SWidget& InWidget) const { return InWidget.GetPaintSpaceGeometry(); }
#endif

protected:
	FSlateApplication();

	static TSharedPtr<FSlateApplication> CurrentApplication;

private:
	void ProcessReply(const FReply& TheReply, const FPointerEvent* PointerEvent);
	void UpdateModifierKeys(const FKeyEvent& InKeyEvent, bool bIsDown);
	void UpdatePointerState(const FPointerEvent& InMouseEvent);
	/** The widgets under a screen point, window first, leaf last. */
	void FindWidgetsUnderPoint(const FVector2f& ScreenPosition, TArray<TSharedRef<SWidget>>& OutPath) const;
	void UpdateHoverPath(const FPointerEvent& InMouseEvent, const TArray<TSharedRef<SWidget>>& NewPath);

	/** How RoutePointerEvent treats a pointer event that no pre-processor took. */
	struct FPointerRouting
	{
		/** Whether the captor's reply is processed even when unhandled (a press, a release, a move). */
		bool bProcessCaptorReplyAlways = false;
		/** Whether the hover path follows the pointer (a press, a move). */
		bool bUpdateHover = false;
		/** Whether the widgets under the pointer are asked for the cursor's shape (a move). */
		bool bQueryCursor = false;
		/** Whether a handled reply is processed there (a double-click processes its own, after noting its button). */
		bool bProcessHandledReply = true;
	};

	/** Where a pointer event went: its reply, and whether the captor had it, else the deepest widget under the pointer. */
	struct FPointerRoute
	{
		FReply Reply = FReply::Unhandled();
		bool bToCaptor = false;
		TSharedPtr<SWidget> Leaf;
	};

	/**
	 * Routes a pointer event to the widget that captures the pointer, or else up from the deepest
	 * widget under it until one handles it, with Handler calling the event's handler on a widget.
	 * Fills ScratchPath with the widgets under the pointer; the caller empties it when it is done.
	 */
	FPointerRoute RoutePointerEvent(const FPointerEvent& InMouseEvent, TFunctionRef<FReply(SWidget&, const FGeometry&)> Handler, const FPointerRouting& Routing);
	void SetFocusInternal(uint32 UserIndex, const TSharedPtr<SWidget>& NewFocus, EFocusCause Cause);
	void PrepassWindow(SWindow& Window);
	/** Paints a window; a frame's paint (bTickWidgets) ticks each widget just before painting it. */
	void PaintWindow(const TSharedRef<SWindow>& Window, bool bTickWidgets = false);
	/**
	 * Drops the application's weak references to widgets that are gone, or not in any window (hover,
	 * capture, widget under the cursor), and every reference into ClosingWindow (focus included).
	 * A weak reference keeps the widget's control block, whose code lives in the module that made the
	 * widget; releasing them when a window closes lets that module unload.
	 */
	void ReleaseStaleWidgetReferences(const SWindow* ClosingWindow);

	TArray<TSharedRef<SWindow>> Windows;
	TArray<TSharedPtr<IInputProcessor>> InputPreProcessors;
	TArray<TWeakPtr<SWidget>> UserFocus;
	TArray<EFocusCause> UserFocusCause;
	TWeakPtr<SWidget> MouseCaptor;
	TWeakPtr<SWidget> LastWidgetUnderCursor;
	TArray<TWeakPtr<SWidget>> HoverPath;
	TArray<TSharedRef<SWidget>> ScratchPath;
	TSharedRef<ICursor> Cursor;
	FModifierKeysState ModifierKeys;
	TSet<FKey> PressedMouseButtons;
	FVector2f CursorPosition = FVector2f(0.0f, 0.0f);
	FVector2f LastCursorPosition = FVector2f(0.0f, 0.0f);
	double CurrentTime = 0.0;
	uint64 FrameCounter = 0;
	double FixedDeltaTime = 1.0 / 60.0;
	bool bIsTicking = false;
};
