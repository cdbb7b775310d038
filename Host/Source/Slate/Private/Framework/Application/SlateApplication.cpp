// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Framework/Application/SlateApplication.h"

#include "Input/HittestGrid.h"
#include "Widgets/SNullWidget.h"

TSharedPtr<FSlateApplication> FSlateApplication::CurrentApplication;

namespace
{
	/** The host's pointer: a position and a shape, no screen. */
	class FHostCursor : public ICursor
	{
	public:
		virtual FVector2D GetPosition() const override { return Position; }
		virtual void SetPosition(const int32 X, const int32 Y) override { Position = FVector2D(X, Y); }
		virtual void SetType(const EMouseCursor::Type InNewCursor) override { Type = InNewCursor; }
		virtual EMouseCursor::Type GetType() const override { return Type; }
		virtual void Show(bool bShow) override { bShown = bShow; }

	private:
		FVector2D Position = FVector2D(0.0, 0.0);
		EMouseCursor::Type Type = EMouseCursor::Default;
		bool bShown = true;
	};

	/** The top of a widget's parent chain. */
	TSharedRef<SWidget> FindRoot(const TSharedRef<SWidget>& InWidget)
	{
		TSharedRef<SWidget> Current = InWidget;
		for (TSharedPtr<SWidget> Parent = Current->GetParentWidget(); Parent.IsValid(); Parent = Current->GetParentWidget())
		{
			Current = Parent.ToSharedRef();
		}
		return Current;
	}

	/**
	 * Offers an event to the input pre-processors in their order; true as soon as one consumes it.
	 * Each processor is held while it runs, since a handler may unregister itself.
	 */
	template <typename HandlerType>
	bool OfferToPreProcessors(const TArray<TSharedPtr<IInputProcessor>>& Processors, const HandlerType& Handler)
	{
		for (int32 Index = 0; Index < Processors.Num(); ++Index)
		{
			const TSharedPtr<IInputProcessor> Processor = Processors[Index];
			if (Handler(*Processor))
			{
				return true;
			}
		}
		return false;
	}

	/** The deepest widget of a path found under the pointer, if any. */
	TSharedPtr<SWidget> GetLeaf(const TArray<TSharedRef<SWidget>>& Path)
	{
		return Path.Num() > 0 ? TSharedPtr<SWidget>(Path.Last()) : TSharedPtr<SWidget>();
	}
}

FSlateApplication::FSlateApplication()
	: Cursor(MakeShared<FHostCursor>())
{
	UserFocus.SetNum(1);
	UserFocusCause.Add(EFocusCause::SetDirectly);
}

FSlateApplication::~FSlateApplication() = default;

FSlateApplication& FSlateApplication::Create()
{
	checkf(!CurrentApplication.IsValid(), TEXT("The application was created twice."));
	CurrentApplication = MakeShareable(new FSlateApplication());
	CurrentBaseApplication = CurrentApplication.Get();
	return *CurrentApplication;
}

void FSlateApplication::Shutdown()
{
	if (!CurrentApplication.IsValid())
	{
		return;
	}
	TSharedPtr<FSlateApplication> Application = CurrentApplication;
	for (const TSharedRef<SWindow>& Window : Application->Windows)
	{
		Window->NotifyWindowBeingDestroyed();
	}
	// Widgets destroyed below must find no application to talk to.
	CurrentBaseApplication = nullptr;
	CurrentApplication.Reset();
	Application->InputPreProcessors.Empty();
	Application->Windows.Empty();
}

FSlateApplication& FSlateApplication::Get()
{
	checkf(CurrentApplication.IsValid(), TEXT("FSlateApplication::Get() before Create()."));
	return *CurrentApplication;
}

void FSlateApplication::Tick()
{
	checkf(!bIsTicking, TEXT("FSlateApplication::Tick() re-entered."));
	bIsTicking = true;
	++FrameCounter;
	CurrentTime += FixedDeltaTime;
	ReleaseStaleWidgetReferences(nullptr);

	for (int32 Index = 0; Index < InputPreProcessors.Num(); ++Index)
	{
		const TSharedPtr<IInputProcessor> Processor = InputPreProcessors[Index];
		Processor->Tick(GetDeltaTime(), *this, Cursor);
	}

	for (int32 Index = 0; Index < Windows.Num(); ++Index)
	{
		const TSharedRef<SWindow> Window = Windows[Index];
		// As in the engine, one prepass measures the window and the paint ticks each widget just
		// before painting it. A tick that rebuilt or resized something (a widget made, a layout
		// invalidated) has the window measured and painted once more, so the frame shows it.
		PrepassWindow(*Window);
		const uint64 LayoutChangesBefore = SWidget::GetLayoutChangeCount();
		PaintWindow(Window, true);
		if (SWidget::GetLayoutChangeCount() != LayoutChangesBefore)
		{
			PrepassWindow(*Window);
			PaintWindow(Window, false);
		}
	}
	bIsTicking = false;
}

void FSlateApplication::DrawWindows()
{
	for (int32 Index = 0; Index < Windows.Num(); ++Index)
	{
		const TSharedRef<SWindow> Window = Windows[Index];
		PrepassWindow(*Window);
		PaintWindow(Window);
	}
}

void FSlateApplication::PrepassWindow(SWindow& Window)
{
	Window.SlatePrepass(1.0f);
}

void FSlateApplication::PaintWindow(const TSharedRef<SWindow>& Window, bool bTickWidgets)
{
	FSlateWindowElementList& ElementList = Window->GetElementList();
	FHittestGrid& Grid = Window->GetHittestGrid();
	Grid.Clear();
	const FGeometry WindowGeometry = Window->GetWindowGeometryInScreen();
	FPaintArgs Args(nullptr, Grid, FVector2f(0.0f, 0.0f), CurrentTime, GetDeltaTime());
	Args.SetTickWidgets(bTickWidgets);
	ElementList.BeginPaintPass();
	Window->Paint(Args, WindowGeometry, WindowGeometry.GetLayoutBoundingRect(), ElementList, 0, FWidgetStyle(), true);
	ElementList.EndPaintPass();
}

TSharedRef<SWindow> FSlateApplication::AddWindow(TSharedRef<SWindow> InSlateWindow, const bool bShowImmediately)
{
	if (!Windows.Contains(InSlateWindow))
	{
		Windows.Add(InSlateWindow);
	}
	return InSlateWindow;
}

void FSlateApplication::RequestDestroyWindow(TSharedRef<SWindow> WindowToDestroy)
{
	const int32 Index = Windows.Find(WindowToDestroy);
	if (Index != INDEX_NONE)
	{
		Windows.RemoveAt(Index);
	}
	ReleaseStaleWidgetReferences(&WindowToDestroy.Get());
	// The closed window's last frame names its widgets too.
	WindowToDestroy->GetHittestGrid().Clear();
	WindowToDestroy->GetElementList().ResetElementList();
	WindowToDestroy->NotifyWindowBeingDestroyed();
}

void FSlateApplication::ReleaseStaleWidgetReferences(const SWindow* ClosingWindow)
{
	auto IsInWindow = [](const TSharedRef<SWidget>& Widget, const SWindow* Window)
	{
		return &FindRoot(Widget).Get() == static_cast<const SWidget*>(Window);
	};
	auto IsInAnyWindow = [this](const TSharedRef<SWidget>& Widget)
	{
		const TSharedRef<SWidget> Root = FindRoot(Widget);
		for (const TSharedRef<SWindow>& Window : Windows)
		{
			if (&Root.Get() == static_cast<const SWidget*>(&Window.Get()))
			{
				return true;
			}
		}
		return false;
	};

	for (int32 UserIndex = 0; UserIndex < UserFocus.Num(); ++UserIndex)
	{
		const TSharedPtr<SWidget> Focused = UserFocus[UserIndex].Pin();
		if (!Focused.IsValid())
		{
			UserFocus[UserIndex].Reset();
		}
		else if (ClosingWindow != nullptr && IsInWindow(Focused.ToSharedRef(), ClosingWindow))
		{
			ClearUserFocus(UserIndex, EFocusCause::WindowActivate);
		}
	}

	const TSharedPtr<SWidget> Captor = MouseCaptor.Pin();
	if (!Captor.IsValid())
	{
		MouseCaptor.Reset();
	}
	else if (!IsInAnyWindow(Captor.ToSharedRef()))
	{
		ReleaseAllPointerCapture();
	}

	const TSharedPtr<SWidget> UnderCursor = LastWidgetUnderCursor.Pin();
	if (!UnderCursor.IsValid() || !IsInAnyWindow(UnderCursor.ToSharedRef()))
	{
		LastWidgetUnderCursor.Reset();
	}

	for (int32 Index = HoverPath.Num() - 1; Index >= 0; --Index)
	{
		const TSharedPtr<SWidget> Hovered = HoverPath[Index].Pin();
		if (!Hovered.IsValid())
		{
			HoverPath.RemoveAt(Index);
		}
		else if (!IsInAnyWindow(Hovered.ToSharedRef()))
		{
			Hovered->SetHovered(false);
			HoverPath.RemoveAt(Index);
		}
	}
}

TSharedPtr<SWindow> FSlateApplication::FindWidgetWindow(TSharedRef<const SWidget> InWidget) const
{
	const TSharedRef<SWidget> Root = FindRoot(ConstCastSharedRef<SWidget>(InWidget));
	for (const TSharedRef<SWindow>& Window : Windows)
	{
		if (StaticCastSharedRef<SWidget>(Window) == Root)
		{
			return Window;
		}
	}
	return TSharedPtr<SWindow>();
}

void FSlateApplication::FindPathToWidget(const TSharedRef<const SWidget>& InWidget, TArray<TSharedRef<SWidget>>& OutPath) const
{
	OutPath.Reset();
	TSharedPtr<SWidget> Current = ConstCastSharedRef<SWidget>(InWidget);
	while (Current.IsValid())
	{
		OutPath.Insert(Current.ToSharedRef(), 0);
		Current = Current->GetParentWidget();
	}
	if (OutPath.Num() == 0 || !FindWidgetWindow(InWidget).IsValid())
	{
		OutPath.Reset();
	}
}

// Input

namespace
{
	/** Empties the scratch widget path when routing ends, so no widget outlives its window through it. */
	struct FScopedPathReset
	{
		explicit FScopedPathReset(TArray<TSharedRef<SWidget>>& InPath)
			: Path(InPath)
		{
		}
		~FScopedPathReset()
		{
			Path.Reset();
		}
		TArray<TSharedRef<SWidget>>& Path;
	};

	/** Bubbles from a leaf up its parents until a handler handles the event. */
	template <typename HandlerType>
	FReply Bubble(const TSharedPtr<SWidget>& Leaf, HandlerType&& Handler, TSharedPtr<SWidget>* OutHandler = nullptr)
	{
		TSharedPtr<SWidget> Current = Leaf;
		while (Current.IsValid())
		{
			const FReply Reply = Handler(*Current, Current->GetPaintSpaceGeometry());
			if (Reply.IsEventHandled())
			{
				if (OutHandler != nullptr)
				{
					*OutHandler = Current;
				}
				return Reply;
			}
			Current = Current->GetParentWidget();
		}
		return FReply::Unhandled();
	}
}

void FSlateApplication::ProcessReply(const FReply& TheReply, const FPointerEvent* PointerEvent)
{
	if (TheReply.GetMouseCaptor().IsValid())
	{
		const TSharedPtr<SWidget> Previous = MouseCaptor.Pin();
		MouseCaptor = TheReply.GetMouseCaptor();
		if (Previous.IsValid() && Previous != TheReply.GetMouseCaptor())
		{
			Previous->OnMouseCaptureLost();
		}
	}
	else if (TheReply.ShouldReleaseMouse())
	{
		ReleaseAllPointerCapture();
	}

	if (TheReply.ShouldSetUserFocus())
	{
		SetUserFocus(0, TheReply.GetUserFocusRecepient(), TheReply.GetFocusCause());
	}
	else if (TheReply.ShouldReleaseUserFocus())
	{
		ClearUserFocus(0, TheReply.GetFocusCause());
	}
}

void FSlateApplication::UpdateModifierKeys(const FKeyEvent& InKeyEvent, bool bIsDown)
{
	const FKey Key = InKeyEvent.GetKey();
	if (!Key.IsModifierKey())
	{
		return;
	}
	const FModifierKeysState& Old = ModifierKeys;
	ModifierKeys = FModifierKeysState(
		Key == EKeys::LeftShift ? bIsDown : Old.IsLeftShiftDown(),
		Key == EKeys::RightShift ? bIsDown : Old.IsRightShiftDown(),
		Key == EKeys::LeftControl ? bIsDown : Old.IsLeftControlDown(),
		Key == EKeys::RightControl ? bIsDown : Old.IsRightControlDown(),
		Key == EKeys::LeftAlt ? bIsDown : Old.IsLeftAltDown(),
		Key == EKeys::RightAlt ? bIsDown : Old.IsRightAltDown(),
		Key == EKeys::LeftCommand ? bIsDown : Old.IsLeftCommandDown(),
		Key == EKeys::RightCommand ? bIsDown : Old.IsRightCommandDown(),
		Old.AreCapsLocked());
}

void FSlateApplication::UpdatePointerState(const FPointerEvent& InMouseEvent)
{
	LastCursorPosition = CursorPosition;
	CursorPosition = FVector2f(InMouseEvent.GetScreenSpacePosition());
	Cursor->SetPosition(FMath::RoundToInt(CursorPosition.X), FMath::RoundToInt(CursorPosition.Y));
}

void FSlateApplication::SetCursorPos(const UE::Slate::FDeprecateVector2DParameter& MouseCoordinate)
{
	LastCursorPosition = CursorPosition;
	CursorPosition = FVector2f(MouseCoordinate);
	Cursor->SetPosition(FMath::RoundToInt(CursorPosition.X), FMath::RoundToInt(CursorPosition.Y));
}

FPointerEvent FSlateApplication::MakePointerEvent(const FVector2f& ScreenPosition, FKey EffectingButton, float WheelDelta) const
{
	TSet<FKey> Buttons = PressedMouseButtons;
	if (EffectingButton.IsValid())
	{
		// A button already held is being released; one not held is being pressed.
		if (Buttons.Contains(EffectingButton))
		{
			Buttons.Remove(EffectingButton);
		}
		else
		{
			Buttons.Add(EffectingButton);
		}
	}
	return FPointerEvent(0, 0, ScreenPosition, CursorPosition, Buttons, EffectingButton, WheelDelta, ModifierKeys);
}

FKeyEvent FSlateApplication::MakeKeyEvent(FKey Key, bool bIsRepeat) const
{
	return FKeyEvent(Key, ModifierKeys, 0, bIsRepeat, 0, 0);
}

void FSlateApplication::FindWidgetsUnderPoint(const FVector2f& ScreenPosition, TArray<TSharedRef<SWidget>>& OutPath) const
{
	OutPath.Reset();
	for (int32 Index = Windows.Num() - 1; Index >= 0; --Index)
	{
		const TSharedRef<SWindow>& Window = Windows[Index];
		if (!Window->GetWindowGeometryInScreen().IsUnderLocation(ScreenPosition))
		{
			continue;
		}
		TSharedPtr<SWidget> Leaf = Window->GetHittestGrid().FindWidgetAt(ScreenPosition);
		if (!Leaf.IsValid())
		{
			Leaf = Window;
		}
		for (TSharedPtr<SWidget> Current = Leaf; Current.IsValid(); Current = Current->GetParentWidget())
		{
			OutPath.Insert(Current.ToSharedRef(), 0);
		}
		return;
	}
}

void FSlateApplication::UpdateHoverPath(const FPointerEvent& InMouseEvent, const TArray<TSharedRef<SWidget>>& NewPath)
{
	LastWidgetUnderCursor = NewPath.Num() > 0 ? TWeakPtr<SWidget>(NewPath.Last()) : TWeakPtr<SWidget>();
	// Leave: widgets hovered before and not under the pointer now, deepest first.
	for (int32 Index = HoverPath.Num() - 1; Index >= 0; --Index)
	{
		const TSharedPtr<SWidget> Old = HoverPath[Index].Pin();
		if (!Old.IsValid())
		{
			continue;
		}
		bool bStillHovered = false;
		for (const TSharedRef<SWidget>& New : NewPath)
		{
			if (New == Old.ToSharedRef())
			{
				bStillHovered = true;
				break;
			}
		}
		if (!bStillHovered)
		{
			Old->SetHovered(false);
			Old->OnMouseLeave(InMouseEvent);
		}
	}
	// Enter: widgets under the pointer that were not hovered, outermost first.
	for (const TSharedRef<SWidget>& New : NewPath)
	{
		if (!New->bIsHovered)
		{
			New->SetHovered(true);
			New->OnMouseEnter(New->GetPaintSpaceGeometry(), InMouseEvent);
		}
	}
	HoverPath.Reset();
	for (const TSharedRef<SWidget>& New : NewPath)
	{
		HoverPath.Add(New);
	}
}

bool FSlateApplication::ProcessKeyDownEvent(const FKeyEvent& InKeyEvent)
{
	UpdateModifierKeys(InKeyEvent, true);
	if (OfferToPreProcessors(InputPreProcessors, [this, &InKeyEvent](IInputProcessor& Processor)
		{
			return Processor.HandleKeyDownEvent(*this, InKeyEvent);
		}))
	{
		return true;
	}
	const FReply Reply = Bubble(GetUserFocusedWidget(InKeyEvent.GetUserIndex()), [&InKeyEvent](SWidget& Widget, const FGeometry& Geometry) { return Widget.OnKeyDown(Geometry, InKeyEvent); });
	if (Reply.IsEventHandled())
	{
		ProcessReply(Reply, nullptr);
	}
	return Reply.IsEventHandled();
}

bool FSlateApplication::ProcessKeyUpEvent(const FKeyEvent& InKeyEvent)
{
	UpdateModifierKeys(InKeyEvent, false);
	if (OfferToPreProcessors(InputPreProcessors, [this, &InKeyEvent](IInputProcessor& Processor)
		{
			return Processor.HandleKeyUpEvent(*this, InKeyEvent);
		}))
	{
		return true;
	}
	const FReply Reply = Bubble(GetUserFocusedWidget(InKeyEvent.GetUserIndex()), [&InKeyEvent](SWidget& Widget, const FGeometry& Geometry) { return Widget.OnKeyUp(Geometry, InKeyEvent); });
	if (Reply.IsEventHandled())
	{
		ProcessReply(Reply, nullptr);
	}
	return Reply.IsEventHandled();
}

bool FSlateApplication::ProcessKeyCharEvent(const FCharacterEvent& InCharacterEvent)
{
	const FReply Reply = Bubble(GetUserFocusedWidget(InCharacterEvent.GetUserIndex()), [&InCharacterEvent](SWidget& Widget, const FGeometry& Geometry) { return Widget.OnKeyChar(Geometry, InCharacterEvent); });
	if (Reply.IsEventHandled())
	{
		ProcessReply(Reply, nullptr);
	}
	return Reply.IsEventHandled();
}

FSlateApplication::FPointerRoute FSlateApplication::RoutePointerEvent(const FPointerEvent& InMouseEvent, TFunctionRef<FReply(SWidget&, const FGeometry&)> Handler, const FPointerRouting& Routing)
{
	FPointerRoute Route;
	const TSharedPtr<SWidget> Captor = MouseCaptor.Pin();
	if (Captor.IsValid())
	{
		Route.bToCaptor = true;
		Route.Reply = Handler(*Captor, Captor->GetPaintSpaceGeometry());
	}
	else
	{
		FindWidgetsUnderPoint(FVector2f(InMouseEvent.GetScreenSpacePosition()), ScratchPath);
		if (Routing.bUpdateHover)
		{
			UpdateHoverPath(InMouseEvent, ScratchPath);
		}
		Route.Leaf = GetLeaf(ScratchPath);
		if (Routing.bQueryCursor)
		{
			// The cursor shape comes from the deepest widget that names one; the arrow when none does.
			EMouseCursor::Type Shape = EMouseCursor::Default;
			for (TSharedPtr<SWidget> Current = Route.Leaf; Current.IsValid(); Current = Current->GetParentWidget())
			{
				const FCursorReply CursorReply = Current->OnCursorQuery(Current->GetPaintSpaceGeometry(), InMouseEvent);
				if (CursorReply.IsEventHandled())
				{
					Shape = CursorReply.GetCursorType();
					break;
				}
			}
			Cursor->SetType(Shape);
		}
		Route.Reply = Bubble(Route.Leaf, Handler);
	}
	const bool bProcess = Route.Reply.IsEventHandled() ? Routing.bProcessHandledReply : Route.bToCaptor && Routing.bProcessCaptorReplyAlways;
	if (bProcess)
	{
		ProcessReply(Route.Reply, &InMouseEvent);
	}
	return Route;
}

bool FSlateApplication::ProcessMouseButtonDownEvent(const TSharedPtr<FGenericWindow>& PlatformWindow, const FPointerEvent& InMouseEvent)
{
	const FScopedPathReset PathReset(ScratchPath);
	UpdatePointerState(InMouseEvent);
	if (InMouseEvent.GetEffectingButton().IsValid())
	{
		PressedMouseButtons.Add(InMouseEvent.GetEffectingButton());
	}
	if (OfferToPreProcessors(InputPreProcessors, [this, &InMouseEvent](IInputProcessor& Processor) { return Processor.HandleMouseButtonDownEvent(*this, InMouseEvent); }))
	{
		return true;
	}
	FPointerRouting Routing;
	Routing.bProcessCaptorReplyAlways = true;
	Routing.bUpdateHover = true;
	const FPointerRoute Route = RoutePointerEvent(InMouseEvent, [&InMouseEvent](SWidget& Widget, const FGeometry& Geometry) { return Widget.OnMouseButtonDown(Geometry, InMouseEvent); }, Routing);
	if (!Route.bToCaptor && !Route.Reply.ShouldSetUserFocus() && !Route.Reply.ShouldReleaseUserFocus())
	{
		// A press whose handler did not decide about focus moves it to the deepest focusable widget under the pointer.
		for (TSharedPtr<SWidget> Current = Route.Leaf; Current.IsValid(); Current = Current->GetParentWidget())
		{
			if (Current->SupportsKeyboardFocus())
			{
				if (GetUserFocusedWidget(InMouseEvent.GetUserIndex()) != Current)
				{
					SetUserFocus(InMouseEvent.GetUserIndex(), Current, EFocusCause::Mouse);
				}
				break;
			}
		}
	}
	return Route.Reply.IsEventHandled();
}

bool FSlateApplication::ProcessMouseButtonUpEvent(const FPointerEvent& InMouseEvent)
{
	const FScopedPathReset PathReset(ScratchPath);
	UpdatePointerState(InMouseEvent);
	PressedMouseButtons.Remove(InMouseEvent.GetEffectingButton());
	if (OfferToPreProcessors(InputPreProcessors, [this, &InMouseEvent](IInputProcessor& Processor) { return Processor.HandleMouseButtonUpEvent(*this, InMouseEvent); }))
	{
		return true;
	}
	FPointerRouting Routing;
	Routing.bProcessCaptorReplyAlways = true;
	const FPointerRoute Route = RoutePointerEvent(InMouseEvent, [&InMouseEvent](SWidget& Widget, const FGeometry& Geometry) { return Widget.OnMouseButtonUp(Geometry, InMouseEvent); }, Routing);
	// With every button up nothing can keep dragging: a capture left behind ends here.
	if (PressedMouseButtons.Num() == 0 && MouseCaptor.IsValid())
	{
		ReleaseAllPointerCapture();
	}
	return Route.Reply.IsEventHandled();
}

bool FSlateApplication::ProcessMouseButtonDoubleClickEvent(const TSharedPtr<FGenericWindow>& PlatformWindow, const FPointerEvent& InMouseEvent)
{
	const FScopedPathReset PathReset(ScratchPath);
	UpdatePointerState(InMouseEvent);
	if (OfferToPreProcessors(InputPreProcessors, [this, &InMouseEvent](IInputProcessor& Processor) { return Processor.HandleMouseButtonDoubleClickEvent(*this, InMouseEvent); }))
	{
		return true;
	}
	FPointerRouting Routing;
	Routing.bProcessHandledReply = false;
	const FPointerRoute Route = RoutePointerEvent(InMouseEvent, [&InMouseEvent](SWidget& Widget, const FGeometry& Geometry) { return Widget.OnMouseButtonDoubleClick(Geometry, InMouseEvent); }, Routing);
	if (Route.Reply.IsEventHandled())
	{
		if (InMouseEvent.GetEffectingButton().IsValid())
		{
			PressedMouseButtons.Add(InMouseEvent.GetEffectingButton());
		}
		ProcessReply(Route.Reply, &InMouseEvent);
		return true;
	}
	// An unhandled double-click is the second press of the button.
	return ProcessMouseButtonDownEvent(PlatformWindow, InMouseEvent);
}

bool FSlateApplication::ProcessMouseMoveEvent(const FPointerEvent& InMouseEvent, bool bIsSynthetic)
{
	const FScopedPathReset PathReset(ScratchPath);
	UpdatePointerState(InMouseEvent);
	if (OfferToPreProcessors(InputPreProcessors, [this, &InMouseEvent](IInputProcessor& Processor) { return Processor.HandleMouseMoveEvent(*this, InMouseEvent); }))
	{
		return true;
	}
	FPointerRouting Routing;
	Routing.bProcessCaptorReplyAlways = true;
	Routing.bUpdateHover = true;
	Routing.bQueryCursor = true;
	return RoutePointerEvent(InMouseEvent, [&InMouseEvent](SWidget& Widget, const FGeometry& Geometry) { return Widget.OnMouseMove(Geometry, InMouseEvent); }, Routing).Reply.IsEventHandled();
}

bool FSlateApplication::ProcessMouseWheelOrGestureEvent(const FPointerEvent& InWheelEvent, const FPointerEvent* InGestureEvent)
{
	const FScopedPathReset PathReset(ScratchPath);
	UpdatePointerState(InWheelEvent);
	if (OfferToPreProcessors(InputPreProcessors, [this, &InWheelEvent, &InGestureEvent](IInputProcessor& Processor) { return Processor.HandleMouseWheelOrGestureEvent(*this, InWheelEvent, InGestureEvent); }))
	{
		return true;
	}
	return RoutePointerEvent(InWheelEvent, [&InWheelEvent](SWidget& Widget, const FGeometry& Geometry) { return Widget.OnMouseWheel(Geometry, InWheelEvent); }, FPointerRouting()).Reply.IsEventHandled();
}

// Focus

bool FSlateApplication::SetKeyboardFocus(const TSharedPtr<SWidget>& OptionalWidgetToFocus, EFocusCause ReasonFocusIsChanging)
{
	return SetUserFocus(0, OptionalWidgetToFocus, ReasonFocusIsChanging);
}

bool FSlateApplication::SetUserFocus(uint32 InUserIndex, const TSharedPtr<SWidget>& WidgetToFocus, EFocusCause ReasonFocusIsChanging)
{
	if (!WidgetToFocus.IsValid())
	{
		ClearUserFocus(InUserIndex, ReasonFocusIsChanging);
		return true;
	}
	SetFocusInternal(InUserIndex, WidgetToFocus, ReasonFocusIsChanging);
	return GetUserFocusedWidget(InUserIndex) == WidgetToFocus;
}

void FSlateApplication::ClearKeyboardFocus(const EFocusCause ReasonFocusIsChanging)
{
	ClearUserFocus(0, ReasonFocusIsChanging);
}

void FSlateApplication::ClearUserFocus(uint32 InUserIndex, const EFocusCause ReasonFocusIsChanging)
{
	SetFocusInternal(InUserIndex, TSharedPtr<SWidget>(), ReasonFocusIsChanging);
}

void FSlateApplication::SetFocusInternal(uint32 UserIndex, const TSharedPtr<SWidget>& NewFocus, EFocusCause Cause)
{
	while (UserFocus.Num() <= static_cast<int32>(UserIndex))
	{
		UserFocus.AddDefaulted();
		UserFocusCause.Add(EFocusCause::SetDirectly);
	}
	const TSharedPtr<SWidget> OldFocus = UserFocus[UserIndex].Pin();
	if (OldFocus == NewFocus)
	{
		return;
	}
	// The new focus is in force before the old widget hears of its loss, so a commit it makes sees the new state.
	UserFocus[UserIndex] = NewFocus;
	UserFocusCause[UserIndex] = Cause;
	const FFocusEvent FocusEvent(Cause, UserIndex);
	if (OldFocus.IsValid())
	{
		OldFocus->OnFocusLost(FocusEvent);
	}
	if (NewFocus.IsValid() && UserFocus[UserIndex].Pin() == NewFocus)
	{
		const FReply Reply = NewFocus->OnFocusReceived(NewFocus->GetPaintSpaceGeometry(), FocusEvent);
		if (Reply.GetMouseCaptor().IsValid() || Reply.ShouldReleaseMouse())
		{
			ProcessReply(Reply, nullptr);
		}
	}
}

TSharedPtr<SWidget> FSlateApplication::GetUserFocusedWidget(uint32 UserIndex) const
{
	return static_cast<int32>(UserIndex) < UserFocus.Num() ? UserFocus[UserIndex].Pin() : TSharedPtr<SWidget>();
}

TOptional<EFocusCause> FSlateApplication::HasUserFocus(const TSharedPtr<const SWidget>& Widget, int32 UserIndex) const
{
	if (Widget.IsValid() && UserIndex >= 0 && UserIndex < UserFocus.Num() && UserFocus[UserIndex].Pin().Get() == Widget.Get())
	{
		return UserFocusCause[UserIndex];
	}
	return TOptional<EFocusCause>();
}

bool FSlateApplication::HasFocusedDescendants(const TSharedRef<const SWidget>& Widget) const
{
	for (const TWeakPtr<SWidget>& Focus : UserFocus)
	{
		const TSharedPtr<SWidget> Focused = Focus.Pin();
		if (!Focused.IsValid() || Focused.Get() == &Widget.Get())
		{
			continue;
		}
		for (TSharedPtr<SWidget> Current = Focused->GetParentWidget(); Current.IsValid(); Current = Current->GetParentWidget())
		{
			if (Current.Get() == &Widget.Get())
			{
				return true;
			}
		}
	}
	return false;
}

// Capture and hover

bool FSlateApplication::DoesWidgetHaveMouseCapture(const TSharedPtr<const SWidget> Widget) const
{
	return Widget.IsValid() && MouseCaptor.Pin().Get() == Widget.Get();
}

void FSlateApplication::ReleaseAllPointerCapture()
{
	const TSharedPtr<SWidget> Captor = MouseCaptor.Pin();
	MouseCaptor.Reset();
	if (Captor.IsValid())
	{
		Captor->OnMouseCaptureLost();
	}
}

bool FSlateApplication::IsWidgetDirectlyHovered(const TSharedPtr<const SWidget> Widget) const
{
	return Widget.IsValid() && LastWidgetUnderCursor.Pin().Get() == Widget.Get();
}

// Pre-processors

bool FSlateApplication::RegisterInputPreProcessor(TSharedPtr<IInputProcessor> InputProcessor, const int32 Index)
{
	if (!InputProcessor.IsValid() || InputPreProcessors.Contains(InputProcessor))
	{
		return false;
	}
	if (Index == INDEX_NONE || Index >= InputPreProcessors.Num())
	{
		InputPreProcessors.Add(InputProcessor);
	}
	else
	{
		InputPreProcessors.Insert(InputProcessor, FMath::Max(0, Index));
	}
	return true;
}

void FSlateApplication::UnregisterInputPreProcessor(TSharedPtr<IInputProcessor> InputProcessor)
{
	InputPreProcessors.Remove(InputProcessor);
}

