// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "Framework/Application/SlateApplication.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"
#include "Widgets/SWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/** A leaf of a fixed size that records the input it receives and handles what it is told to. */
class SInputRecorder : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SInputRecorder)
		: _Size(FVector2D(50.0, 50.0))
		, _Name(TEXT("Recorder"))
		, _HandlesKeys(false)
		, _HandlesMouse(false)
		, _Focusable(false)
	{
	}
		SLATE_ARGUMENT(FVector2D, Size)
		SLATE_ARGUMENT(const TCHAR*, Name)
		SLATE_ARGUMENT(bool, HandlesKeys)
		SLATE_ARGUMENT(bool, HandlesMouse)
		SLATE_ARGUMENT(bool, Focusable)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, std::vector<std::string>* InLog)
	{
		Size = InArgs._Size;
		Name = FStringToUtf8(FString(InArgs._Name));
		bHandlesKeys = InArgs._HandlesKeys;
		bHandlesMouse = InArgs._HandlesMouse;
		bFocusable = InArgs._Focusable;
		Log = InLog;
	}

	virtual bool SupportsKeyboardFocus() const override { return bFocusable; }

	virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override
	{
		Record("KeyDown", FStringToUtf8(InKeyEvent.GetKey().ToString()));
		return bHandlesKeys ? FReply::Handled() : FReply::Unhandled();
	}

	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
	{
		const FVector2f Local(MyGeometry.AbsoluteToLocal(MouseEvent.GetScreenSpacePosition()));
		Record("MouseDown", std::to_string(FMath::RoundToInt(Local.X)) + "," + std::to_string(FMath::RoundToInt(Local.Y)));
		if (!bHandlesMouse)
		{
			return FReply::Unhandled();
		}
		return bCaptureOnDown ? FReply::Handled().CaptureMouse(AsShared()) : FReply::Handled();
	}

	virtual FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
	{
		Record("MouseMove", "");
		return bHandlesMouse ? FReply::Handled() : FReply::Unhandled();
	}

	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
	{
		Record("MouseUp", "");
		return bHandlesMouse ? FReply::Handled().ReleaseMouseCapture() : FReply::Unhandled();
	}

	virtual void OnFocusLost(const FFocusEvent& InFocusEvent) override
	{
		Record("FocusLost", "");
	}

	bool bCaptureOnDown = false;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override { return Size; }

	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override
	{
		return LayerId;
	}

private:
	void Record(const char* What, const std::string& Detail)
	{
		if (Log != nullptr)
		{
			Log->push_back(Name + ":" + What + (Detail.empty() ? std::string() : "(" + Detail + ")"));
		}
	}

	FVector2D Size;
	std::string Name;
	bool bHandlesKeys = false;
	bool bHandlesMouse = false;
	bool bFocusable = false;
	std::vector<std::string>* Log = nullptr;
};

/** An application with one window for a test; input goes through the application's routing. */
class FSlateAppTest : public ::testing::Test
{
protected:
	virtual void SetUp() override
	{
		FSlateApplication::Create();
	}

	virtual void TearDown() override
	{
		Window.Reset();
		FSlateApplication::Shutdown();
	}

	/** Shows content in a window of a size at the screen origin and runs one frame. */
	void ShowInWindow(const TSharedRef<SWidget>& Content, FVector2D Size = FVector2D(400.0, 300.0))
	{
		Window = SNew(SWindow).ClientSize(Size)[Content];
		FSlateApplication::Get().AddWindow(Window.ToSharedRef());
		FSlateApplication::Get().Tick();
	}

	static FSlateApplication& App() { return FSlateApplication::Get(); }

	static void PressKey(FKey Key)
	{
		App().ProcessKeyDownEvent(App().MakeKeyEvent(Key));
		App().ProcessKeyUpEvent(App().MakeKeyEvent(Key));
	}

	/** Presses Key while the modifier keys are held (each down before, up after). */
	static void PressChord(FKey Key, std::initializer_list<FKey> Modifiers)
	{
		for (const FKey& Modifier : Modifiers)
		{
			App().ProcessKeyDownEvent(App().MakeKeyEvent(Modifier));
		}
		PressKey(Key);
		for (const FKey& Modifier : Modifiers)
		{
			App().ProcessKeyUpEvent(App().MakeKeyEvent(Modifier));
		}
	}

	static void TypeText(const TCHAR* Text)
	{
		for (const TCHAR* Character = Text; *Character != TEXT('\0'); ++Character)
		{
			App().ProcessKeyCharEvent(FCharacterEvent(*Character, App().GetModifierKeys(), 0, false));
		}
	}

	static void Click(const FVector2f& ScreenPosition)
	{
		App().ProcessMouseMoveEvent(App().MakePointerEvent(ScreenPosition));
		App().ProcessMouseButtonDownEvent(App().MakePointerEvent(ScreenPosition, EKeys::LeftMouseButton));
		App().ProcessMouseButtonUpEvent(App().MakePointerEvent(ScreenPosition, EKeys::LeftMouseButton));
	}

	static void TickFor(double Seconds)
	{
		const int32 Frames = FMath::CeilToInt(Seconds / App().GetDeltaTime());
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			App().Tick();
		}
	}

	TSharedPtr<SWindow> Window;
	std::vector<std::string> Log;
};
