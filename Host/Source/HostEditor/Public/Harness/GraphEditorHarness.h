// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "Layout/SlateRect.h"

class FSlateWindowElementList;
class SGraphEditor;
class SGraphNode;
class SGraphPanel;
class SWidget;
class SWindow;
class UEdGraph;
class UEdGraphNode;

/**
 * Drives graph editors the way a user does, for tests and the editor program.
 *
 * Owns the application (initialised on first use, kept for the process) and one window at the
 * screen's origin, so screen (absolute) coordinates equal window coordinates. Frames run with the
 * application's fixed frame time. All input goes through FSlateApplication's routing (input
 * pre-processors first, then the widgets), never to widgets directly.
 */
class HOSTEDITOR_API FGraphEditorHarness
{
public:
	/** Creates the application if needed and a window of WindowSize. */
	explicit FGraphEditorHarness(const FVector2f& WindowSize = FVector2f(1280.0f, 800.0f));

	/** Closes the window (and the graph editor in it); the application stays for the next harness. */
	~FGraphEditorHarness();

	FGraphEditorHarness(const FGraphEditorHarness&) = delete;
	FGraphEditorHarness& operator=(const FGraphEditorHarness&) = delete;

	/** Puts Content into the window (replacing what was there) and runs one frame. */
	void SetWindowContent(const TSharedRef<SWidget>& Content);

	/**
	 * Opens Graph in a new SGraphEditor of PanelSize (top-left of the window), with ViewOffset (the
	 * graph-space position of the panel's top-left corner) and the zoom level nearest ZoomAmount, and
	 * runs one frame so everything is laid out and painted.
	 */
	TSharedRef<SGraphEditor> OpenGraph(UEdGraph* Graph, const FVector2f& PanelSize = FVector2f(1024.0f, 768.0f), const FVector2f& ViewOffset = FVector2f::ZeroVector, float ZoomAmount = 1.0f);

	/**
	 * OpenGraph for a panel that holds widgets for some of the graph's nodes only. The panel starts
	 * with none; before the first frame, with the panel laid out in the window at the view (so that
	 * its conversions and cull test work), ChooseNodes returns which nodes get a widget, and the panel
	 * makes those as it makes every node's in OpenGraph. Then the one frame runs.
	 */
	TSharedRef<SGraphEditor> OpenGraphWithSomeNodes(UEdGraph* Graph, const FVector2f& PanelSize, const FVector2f& ViewOffset, float ZoomAmount, TFunctionRef<TFunction<bool(const UEdGraphNode&)>(SGraphPanel& Panel)> ChooseNodes);

	/** The graph editor opened last, or null. */
	TSharedPtr<SGraphEditor> GetGraphEditor() const;

	/** Its panel (checks that a graph is open). */
	SGraphPanel& GetPanel() const;

	/** The window. */
	TSharedRef<SWindow> GetWindow() const;

	/** Runs NumFrames frames (layout, tick with the fixed frame time, paint). */
	void RunFrames(int32 NumFrames = 1);

	/** Sets the panel's view and runs a frame. */
	void SetView(const FVector2f& ViewOffset, float ZoomAmount);

	/** Graph space to screen space through the panel's current view and geometry. */
	FVector2f GraphToScreen(const FVector2f& GraphPosition) const;

	/** Screen space to graph space. */
	FVector2f ScreenToGraph(const FVector2f& ScreenPosition) const;

	// Mouse, in screen space. Each call routes one event and then runs one frame.

	/** Moves the pointer (a mouse-move event carrying the buttons held). */
	void MoveMouseTo(const FVector2f& ScreenPosition);

	/** Presses Button at the pointer's position. */
	void PressMouse(const FKey& Button = EKeys::LeftMouseButton);

	/** Releases Button at the pointer's position. */
	void ReleaseMouse(const FKey& Button = EKeys::LeftMouseButton);

	/** Move, press, release. */
	void ClickAt(const FVector2f& ScreenPosition, const FKey& Button = EKeys::LeftMouseButton);

	/** Move, press, release, double-click, release (the application's double-click event sequence). */
	void DoubleClickAt(const FVector2f& ScreenPosition);

	/** Press at From, NumSteps moves to To (evenly spaced), release at To. */
	void DragFromTo(const FVector2f& FromScreen, const FVector2f& ToScreen, int32 NumSteps = 4, const FKey& Button = EKeys::LeftMouseButton);

	/** A wheel event of WheelDelta notches (positive zooms in) at ScreenPosition. */
	void ScrollWheelAt(const FVector2f& ScreenPosition, float WheelDelta);

	// The same in graph space.
	void MoveMouseToGraph(const FVector2f& GraphPosition);
	void PressMouseAtGraph(const FVector2f& GraphPosition, const FKey& Button = EKeys::LeftMouseButton);
	void ReleaseMouseAtGraph(const FVector2f& GraphPosition, const FKey& Button = EKeys::LeftMouseButton);
	void ClickAtGraph(const FVector2f& GraphPosition, const FKey& Button = EKeys::LeftMouseButton);
	void DoubleClickAtGraph(const FVector2f& GraphPosition);
	void DragGraph(const FVector2f& FromGraph, const FVector2f& ToGraph, int32 NumSteps = 4, const FKey& Button = EKeys::LeftMouseButton);

	/** The pointer's current screen position. */
	FVector2f GetMousePosition() const
	{
		return MousePosition;
	}

	// Keyboard. Modifier keys are real key events (LeftShift, LeftControl, LeftAlt), so the
	// application's modifier state follows them.

	/** Key-down event; whether a pre-processor or a widget handled it. */
	bool KeyDown(const FKey& Key);

	/** Key-up event. */
	void KeyUp(const FKey& Key);

	/** Down and up of Key; whether the key-down was handled. */
	bool PressKey(const FKey& Key);

	/** Holds the given modifiers, presses Key, releases the modifiers; whether Key's key-down was handled. */
	bool PressChord(const FKey& Key, bool bControl, bool bAlt, bool bShift);

	/** Types each character of Text as a character event (a key-down/up for Enter, Tab, BackSpace when "\n", "\t", "\b"). */
	void TypeText(const FString& Text);

	/** Holds or releases Shift/Control/Alt (key events), for mouse gestures with modifiers. */
	void HoldModifiers(bool bShift, bool bControl, bool bAlt);

	// Inspection.

	/** The widget of Node in the open panel, or null. */
	TSharedPtr<SGraphNode> FindNodeWidget(const UEdGraphNode* Node) const;

	/** Node's widget rectangle in screen space as of the last frame. */
	FSlateRect GetNodeScreenRect(const UEdGraphNode* Node) const;

	/** The draw elements of the window's last painted frame. */
	const FSlateWindowElementList& GetPaintedElements() const;

private:
	void SendMouseMove();

	TSharedPtr<SWindow> Window;
	TSharedPtr<SGraphEditor> GraphEditor;
	FVector2f MousePosition;
	TSet<FKey> PressedButtons;
	bool bShiftHeld;
	bool bControlHeld;
	bool bAltHeld;
};
