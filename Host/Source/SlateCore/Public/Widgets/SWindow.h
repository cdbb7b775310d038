// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Input/HittestGrid.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class SWindow;

/** Called when a window is closed. */
DECLARE_DELEGATE_OneParam(FOnWindowClosed, const TSharedRef<SWindow>&);

/**
 * A top-level window: a client area of a size at a screen position, holding one content widget.
 * The host has no screen: FSlateApplication lays out, ticks and paints the windows added to it,
 * and keeps each window's last painted frame and hit-test grid.
 */
class SWindow : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SWindow)
		: _Title()
		, _ClientSize(FVector2D(800.0, 600.0))
		, _ScreenPosition(FVector2D(0.0, 0.0))
		, _SupportsMaximize(true)
		, _SupportsMinimize(true)
		, _IsTopmostWindow(false)
		, _SizingRule(0)
	{
	}
		SLATE_ATTRIBUTE(FText, Title)
		SLATE_ARGUMENT(FVector2D, ClientSize)
		SLATE_ARGUMENT(FVector2D, ScreenPosition)
		SLATE_ARGUMENT(bool, SupportsMaximize)
		SLATE_ARGUMENT(bool, SupportsMinimize)
		SLATE_ARGUMENT(bool, IsTopmostWindow)
		SLATE_ARGUMENT(int32, SizingRule)
		SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_END_ARGS()

	SWindow();
	virtual ~SWindow() override;

	void Construct(const FArguments& InArgs);

	/** Replaces the content. */
	void SetContent(TSharedRef<SWidget> InContent);
	TSharedRef<SWidget> GetContent() const { return ChildSlot.GetWidget(); }

	FText GetTitle() const { return Title.Get(); }
	void SetTitle(const FText& InTitle) { Title = InTitle; }

	/** The client area's size, slate units. */
	FVector2D GetClientSizeInScreen() const { return ClientSize; }
#if WITH_HOST_EXTENSIONS
	FVector2f GetSizeInScreen2f() const { return FVector2f(ClientSize); }
#endif
	void Resize(FVector2D NewClientSize) { ClientSize = NewClientSize; }

	/** The top-left of the client area on the (virtual) screen. */
	FVector2D GetPositionInScreen() const { return ScreenPosition; }
	void MoveWindowTo(FVector2D NewPosition) { ScreenPosition = NewPosition; }

	/** The window's root geometry: its client size at its screen position, scale 1. */
	FGeometry GetWindowGeometryInScreen() const;

	/** Called when the window is closed (RequestDestroyWindow). */
	void SetOnWindowClosed(const FOnWindowClosed& InDelegate) { OnWindowClosed = InDelegate; }
	/** Runs the closed notification once. Called by the application when it destroys the window. */
	void NotifyWindowBeingDestroyed();

	/** Asks the application to close this window. */
	void RequestDestroyWindow();

#if WITH_HOST_EXTENSIONS
	/** The last frame painted for this window. */
	FSlateWindowElementList& GetElementList() { return ElementList; }
	const FSlateWindowElementList& GetElementList() const { return ElementList; }
#endif
	/** What the last paint drew where. */
	FHittestGrid& GetHittestGrid() { return HittestGrid; }
	const FHittestGrid& GetHittestGrid() const { return HittestGrid; }

	virtual bool SupportsKeyboardFocus() const override { return true; }

private:
	TAttribute<FText> Title;
	FVector2D ClientSize;
	FVector2D ScreenPosition;
	FOnWindowClosed OnWindowClosed;
	FSlateWindowElementList ElementList;
	FHittestGrid HittestGrid;
	bool bDestroyNotified = false;
};
