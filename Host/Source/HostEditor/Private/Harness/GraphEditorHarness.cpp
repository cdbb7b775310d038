// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Harness/GraphEditorHarness.h"
#include "Framework/Application/SlateApplication.h"
#include "Layout/ArrangedChildren.h"
#include "GraphEditor.h"
#include "SGraphNode.h"
#include "SGraphPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWindow.h"

// Drives a graph editor inside a real Slate window by feeding mouse and keyboard events to the
// application and ticking a frame after each one, so its effects are in place before the next.
// Clicks, drags and chords are built from the single move, press, release and key calls, and the
// variants that take graph positions convert them through the panel first. The harness remembers
// the pointer position, the pressed buttons and the held modifiers between calls. A graph must be
// opened before anything that goes through GetPanel, which checks for it. The application is
// created only when none exists yet, so several harnesses can share it.
FGraphEditorHarness::FGraphEditorHarness(const FVector2f& WindowSize)
	: MousePosition(FVector2f::ZeroVector)
	, bShiftHeld(false)
	, bControlHeld(false)
	, bAltHeld(false)
{
	if (!FSlateApplication::IsInitialized())
	{
		FSlateApplication::Create();
	}
	Window = SNew(SWindow)
		.ClientSize(FVector2D(WindowSize))
		.ScreenPosition(FVector2D(0.0, 0.0));
	FSlateApplication::Get().AddWindow(Window.ToSharedRef());
	RunFrames(1);
}

FGraphEditorHarness::~FGraphEditorHarness()
{
	// Leave no button or modifier held for the next harness on the same application.
	TArray<FKey> HeldButtons;
	// ReleaseMouse removes the button from PressedButtons, so the loop that releases works on a
	// copy instead of a container that changes under it.
	for (const FKey& Button : PressedButtons)
	{
		HeldButtons.Add(Button);
	}
	for (const FKey& Button : HeldButtons)
	{
		ReleaseMouse(Button);
	}
	// Releasing sends events and runs frames, so it comes before the editor and window are let go.
	HoldModifiers(false, false, false);
	GraphEditor.Reset();
	if (FSlateApplication::IsInitialized() && Window.IsValid())
	{
		// Swapping in the null widget detaches the editor from the window, whenever the requested
		// destruction is carried out.
		Window->SetContent(SNullWidget::NullWidget);
		FSlateApplication::Get().RequestDestroyWindow(Window.ToSharedRef());
	}
	Window.Reset();
}

void FGraphEditorHarness::SetWindowContent(const TSharedRef<SWidget>& Content)
{
	Window->SetContent(Content);
	RunFrames(1);
}

TSharedRef<SGraphEditor> FGraphEditorHarness::OpenGraph(UEdGraph* Graph, const FVector2f& PanelSize, const FVector2f& ViewOffset, float ZoomAmount)
{
	// The editor fills the window, so the window takes the panel's size and the panel's top-left
	// corner is the screen origin.
	Window->Resize(FVector2D(PanelSize));
	TSharedRef<SGraphEditor> Editor = SNew(SGraphEditor).GraphToEdit(Graph);
	GraphEditor = Editor;
	Window->SetContent(Editor);
	// Set before the frame runs, so the first painted frame already shows the requested offset and
	// zoom.
	Editor->SetViewLocation(FVector2D(ViewOffset), ZoomAmount);
	RunFrames(1);
	return Editor;
}

// Opens a graph like OpenGraph, but lets the caller decide which nodes get widgets. The first
// filter rejects every node; the panel is then arranged, and ChooseNodes receives it and returns
// the real filter. No frame runs before that filter is in place.
TSharedRef<SGraphEditor> FGraphEditorHarness::OpenGraphWithSomeNodes(UEdGraph* Graph, const FVector2f& PanelSize, const FVector2f& ViewOffset, float ZoomAmount, TFunctionRef<TFunction<bool(const UEdGraphNode&)>(SGraphPanel& Panel)> ChooseNodes)
{
	Window->Resize(FVector2D(PanelSize));
	TSharedRef<SGraphEditor> Editor = SNew(SGraphEditor)
		.GraphToEdit(Graph)
		.NodeWidgetFilter([](const UEdGraphNode&) { return false; });
	GraphEditor = Editor;
	Window->SetContent(Editor);
	Editor->SetViewLocation(FVector2D(ViewOffset), ZoomAmount);

	// Arrange the panel where the frame will: the window's geometry arranged down to the panel.
	SGraphPanel& Panel = GetPanel();
	FGeometry PanelGeometry;
	const bool bFound = SNodePanel::FindDescendantGeometry(*Window, Window->GetWindowGeometryInScreen(), Panel, PanelGeometry);
	// The panel has to be found below the window, or the geometry used next would be a default
	// one.
	check(bFound);
	FArrangedChildren Arranged(EVisibility::Visible);
	// The arranged list itself is not read; the call is made so the panel has been laid out at its
	// real geometry before ChooseNodes works with it.
	Panel.ArrangeChildren(PanelGeometry, Arranged);

	// ChooseNodes runs before its result is installed, so it still sees the panel under the filter
	// that rejects everything.
	Panel.SetNodeWidgetFilter(ChooseNodes(Panel));
	Panel.Update();
	RunFrames(1);
	return Editor;
}

TSharedPtr<SGraphEditor> FGraphEditorHarness::GetGraphEditor() const
{
	return GraphEditor;
}

SGraphPanel& FGraphEditorHarness::GetPanel() const
{
	check(GraphEditor.IsValid());
	SGraphPanel* Panel = GraphEditor->GetGraphPanel();
	check(Panel != nullptr);
	return *Panel;
}

TSharedRef<SWindow> FGraphEditorHarness::GetWindow() const
{
	return Window.ToSharedRef();
}

// A count of zero or less runs no frame.
void FGraphEditorHarness::RunFrames(int32 NumFrames)
{
	for (int32 Frame = 0; Frame < NumFrames; ++Frame)
	{
		FSlateApplication::Get().Tick();
	}
}

void FGraphEditorHarness::SetView(const FVector2f& ViewOffset, float ZoomAmount)
{
	GetPanel().SetViewLocation(ViewOffset, ZoomAmount);
	RunFrames(1);
}

FVector2f FGraphEditorHarness::GraphToScreen(const FVector2f& GraphPosition) const
{
	return GetPanel().GraphPositionToAbsolutePosition(GraphPosition);
}

FVector2f FGraphEditorHarness::ScreenToGraph(const FVector2f& ScreenPosition) const
{
	return GetPanel().AbsolutePositionToGraphPosition(ScreenPosition);
}

void FGraphEditorHarness::SendMouseMove()
{
	FSlateApplication& App = FSlateApplication::Get();
	App.ProcessMouseMoveEvent(App.MakePointerEvent(MousePosition));
	RunFrames(1);
}

void FGraphEditorHarness::MoveMouseTo(const FVector2f& ScreenPosition)
{
	MousePosition = ScreenPosition;
	SendMouseMove();
}

// The button stays recorded until ReleaseMouse, so the destructor can let go of it. The press
// lands wherever the pointer was last moved.
void FGraphEditorHarness::PressMouse(const FKey& Button)
{
	FSlateApplication& App = FSlateApplication::Get();
	PressedButtons.Add(Button);
	App.ProcessMouseButtonDownEvent(nullptr, App.MakePointerEvent(MousePosition, Button));
	RunFrames(1);
}

void FGraphEditorHarness::ReleaseMouse(const FKey& Button)
{
	FSlateApplication& App = FSlateApplication::Get();
	PressedButtons.Remove(Button);
	App.ProcessMouseButtonUpEvent(App.MakePointerEvent(MousePosition, Button));
	RunFrames(1);
}

void FGraphEditorHarness::ClickAt(const FVector2f& ScreenPosition, const FKey& Button)
{
	MoveMouseTo(ScreenPosition);
	PressMouse(Button);
	ReleaseMouse(Button);
}

// Sends down, up, double-click, up: the double-click event takes the place of the second press.
// With the initial move this takes five frames.
void FGraphEditorHarness::DoubleClickAt(const FVector2f& ScreenPosition)
{
	ClickAt(ScreenPosition, EKeys::LeftMouseButton);
	FSlateApplication& App = FSlateApplication::Get();
	PressedButtons.Add(EKeys::LeftMouseButton);
	App.ProcessMouseButtonDoubleClickEvent(nullptr, App.MakePointerEvent(MousePosition, EKeys::LeftMouseButton));
	RunFrames(1);
	ReleaseMouse(EKeys::LeftMouseButton);
}

void FGraphEditorHarness::DragFromTo(const FVector2f& FromScreen, const FVector2f& ToScreen, int32 NumSteps, const FKey& Button)
{
	MoveMouseTo(FromScreen);
	PressMouse(Button);
	// A count below 1 still makes one step, so the pointer always reaches ToScreen before the
	// release.
	const int32 Steps = FMath::Max(1, NumSteps);
	for (int32 Step = 1; Step <= Steps; ++Step)
	{
		// Starts at 1/Steps because the pointer is already at FromScreen, and ends at exactly 1:
		// from X 0 to 100 in 4 steps it visits 25, 50, 75 and 100.
		const float Alpha = float(Step) / float(Steps);
		MoveMouseTo(FromScreen + (ToScreen - FromScreen) * Alpha);
	}
	ReleaseMouse(Button);
}

void FGraphEditorHarness::ScrollWheelAt(const FVector2f& ScreenPosition, float WheelDelta)
{
	// One input, one frame: the pointer moves first (with its own frame) only when it is elsewhere.
	if (!MousePosition.Equals(ScreenPosition))
	{
		MoveMouseTo(ScreenPosition);
	}
	FSlateApplication& App = FSlateApplication::Get();
	App.ProcessMouseWheelOrGestureEvent(App.MakePointerEvent(MousePosition, FKey(), WheelDelta), nullptr);
	RunFrames(1);
}

void FGraphEditorHarness::MoveMouseToGraph(const FVector2f& GraphPosition)
{
	MoveMouseTo(GraphToScreen(GraphPosition));
}

void FGraphEditorHarness::PressMouseAtGraph(const FVector2f& GraphPosition, const FKey& Button)
{
	MoveMouseToGraph(GraphPosition);
	PressMouse(Button);
}

// The position is converted with the view as it is now, so the release hits this graph point even
// if the view has moved since the press.
void FGraphEditorHarness::ReleaseMouseAtGraph(const FVector2f& GraphPosition, const FKey& Button)
{
	MoveMouseToGraph(GraphPosition);
	ReleaseMouse(Button);
}

void FGraphEditorHarness::ClickAtGraph(const FVector2f& GraphPosition, const FKey& Button)
{
	ClickAt(GraphToScreen(GraphPosition), Button);
}

void FGraphEditorHarness::DoubleClickAtGraph(const FVector2f& GraphPosition)
{
	DoubleClickAt(GraphToScreen(GraphPosition));
}

void FGraphEditorHarness::DragGraph(const FVector2f& FromGraph, const FVector2f& ToGraph, int32 NumSteps, const FKey& Button)
{
	// Both ends are converted before the drag: the view may not move under the pointer.
	DragFromTo(GraphToScreen(FromGraph), GraphToScreen(ToGraph), NumSteps, Button);
}

// Returns whether the application handled the key down. Modifier keys sent directly through here
// are not recorded in the held flags; HoldModifiers does that.
bool FGraphEditorHarness::KeyDown(const FKey& Key)
{
	FSlateApplication& App = FSlateApplication::Get();
	const bool bHandled = App.ProcessKeyDownEvent(App.MakeKeyEvent(Key));
	RunFrames(1);
	return bHandled;
}

void FGraphEditorHarness::KeyUp(const FKey& Key)
{
	FSlateApplication& App = FSlateApplication::Get();
	App.ProcessKeyUpEvent(App.MakeKeyEvent(Key));
	RunFrames(1);
}

bool FGraphEditorHarness::PressKey(const FKey& Key)
{
	const bool bHandled = KeyDown(Key);
	KeyUp(Key);
	return bHandled;
}

void FGraphEditorHarness::HoldModifiers(bool bShift, bool bControl, bool bAlt)
{
	// Only differences send events: with Shift held, asking for Shift and Control presses just
	// Control. A call that changes nothing runs no frame.
	const auto Apply = [this](bool bWanted, bool& bHeld, const FKey& Key)
	{
		if (bWanted && !bHeld)
		{
			KeyDown(Key);
		}
		else if (!bWanted && bHeld)
		{
			KeyUp(Key);
		}
		bHeld = bWanted;
	};
	Apply(bShift, bShiftHeld, EKeys::LeftShift);
	Apply(bControl, bControlHeld, EKeys::LeftControl);
	Apply(bAlt, bAltHeld, EKeys::LeftAlt);
}

// Mind the parameter order: control, alt, shift here, but shift, control, alt in HoldModifiers.
bool FGraphEditorHarness::PressChord(const FKey& Key, bool bControl, bool bAlt, bool bShift)
{
	const bool bShiftBefore = bShiftHeld;
	const bool bControlBefore = bControlHeld;
	const bool bAltBefore = bAltHeld;
	// The chord gets exactly the modifiers asked for: one that was held but not wanted is released
	// for the key press and pressed again afterwards.
	HoldModifiers(bShift, bControl, bAlt);
	const bool bHandled = PressKey(Key);
	HoldModifiers(bShiftBefore, bControlBefore, bAltBefore);
	return bHandled;
}

// Newline, tab and backspace go out as key presses with a down and an up; other characters go as a
// character event alone, without key events.
void FGraphEditorHarness::TypeText(const FString& Text)
{
	FSlateApplication& App = FSlateApplication::Get();
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		const TCHAR Character = Text[Index];
		if (Character == TEXT('\n'))
		{
			PressKey(EKeys::Enter);
		}
		else if (Character == TEXT('\t'))
		{
			PressKey(EKeys::Tab);
		}
		else if (Character == TEXT('\b'))
		{
			PressKey(EKeys::BackSpace);
		}
		else
		{
			App.ProcessKeyCharEvent(FCharacterEvent(Character, App.GetModifierKeys(), 0, false));
			RunFrames(1);
		}
	}
}

// Tests for a missing editor or panel itself and returns null, where GetPanel would stop on a
// check.
TSharedPtr<SGraphNode> FGraphEditorHarness::FindNodeWidget(const UEdGraphNode* Node) const
{
	if (!GraphEditor.IsValid() || GraphEditor->GetGraphPanel() == nullptr)
	{
		return nullptr;
	}
	return GetPanel().GetNodeWidgetFromNode(Node);
}

FSlateRect FGraphEditorHarness::GetNodeScreenRect(const UEdGraphNode* Node) const
{
	const TSharedPtr<SGraphNode> Widget = FindNodeWidget(Node);
	// Asking for a node that has no widget, such as one the node filter left out, stops here.
	check(Widget.IsValid());
	// From the panel's last painted geometry, not the node's own: a node out of view is not painted.
	SGraphPanel& Panel = GetPanel();
	const FGeometry Geometry = Panel.MakeNodeGeometry(Panel.GetPaintSpaceGeometry(), *Widget);
	const FVector2f TopLeft = FVector2f(Geometry.GetAbsolutePosition());
	const FVector2f Size = FVector2f(Geometry.GetAbsoluteSize());
	return FSlateRect(TopLeft.X, TopLeft.Y, TopLeft.X + Size.X, TopLeft.Y + Size.Y);
}

// Shows the window as last painted; a change made since then without a frame is not in it.
const FSlateWindowElementList& FGraphEditorHarness::GetPaintedElements() const
{
	return FSlateApplication::Get().GetLastPaintedFrame(Window.ToSharedRef());
}
