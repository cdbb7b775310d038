// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/SWindow.h"

#include "Application/SlateApplicationBase.h"

SWindow::SWindow()
	: ClientSize(800.0, 600.0)
	, ScreenPosition(0.0, 0.0)
{
}

SWindow::~SWindow() = default;

void SWindow::Construct(const FArguments& InArgs)
{
	Title = InArgs._Title;
	ClientSize = InArgs._ClientSize;
	ScreenPosition = InArgs._ScreenPosition;
	ChildSlot.AttachWidget(InArgs._Content.Widget);
}

void SWindow::SetContent(TSharedRef<SWidget> InContent)
{
	ChildSlot.AttachWidget(InContent);
	// The last frame's hit-test entries name the old content; it may belong to a module about to unload.
	HittestGrid.Clear();
}

FGeometry SWindow::GetWindowGeometryInScreen() const
{
	return FGeometry::MakeRoot(FVector2f(ClientSize), FSlateLayoutTransform(1.0f, FVector2f(ScreenPosition)));
}

void SWindow::NotifyWindowBeingDestroyed()
{
	if (bDestroyNotified)
	{
		return;
	}
	bDestroyNotified = true;
	OnWindowClosed.ExecuteIfBound(StaticCastSharedRef<SWindow>(AsShared()));
}

void SWindow::RequestDestroyWindow()
{
	if (FSlateApplicationBase::IsInitialized())
	{
		FSlateApplicationBase::Get().RequestDestroyWindow(StaticCastSharedRef<SWindow>(AsShared()));
	}
	else
	{
		NotifyWindowBeingDestroyed();
	}
}
