// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Widgets/Colors/SColorPicker.h"
#include "Widgets/Colors/ColorPickerHost.h"

namespace
{
	/** The one open picker. */
	TSharedPtr<FColorPickerWindowModel> GOpenColorPicker;

	int32 GOpenedColorPickerCount = 0;
}

FColorPickerArgs::FColorPickerArgs()
	: bIsModal(false)
	, bUseAlpha(false)
	, bOnlyRefreshOnMouseUp(false)
	, bOnlyRefreshOnOk(false)
	, bClampValue(false)
	, bExpandAdvancedSection(true)
	, bOpenAsMenu(false)
	, InitialColor(FLinearColor::White)
{
}

FColorPickerArgs::FColorPickerArgs(FLinearColor InInitialColor, FOnLinearColorValueChanged InOnColorCommitted)
	: FColorPickerArgs()
{
	InitialColor = InInitialColor;
	OnColorCommitted = InOnColorCommitted;
}

FColorPickerWindowModel::FColorPickerWindowModel(const FColorPickerArgs& InArgs)
	: Args(InArgs)
	, CurrentColor(InArgs.InitialColor)
	, Window(SNew(SWindow).Title(FText::AsCultureInvariant(FString(TEXT("Color Picker")))).ClientSize(FVector2D(480.0, 420.0)))
{
}

void FColorPickerWindowModel::BeginInteractivePick()
{
	bInteractivePick = true;
	Args.OnInteractivePickBegin.ExecuteIfBound();
}

void FColorPickerWindowModel::PickColor(const FLinearColor& NewColor)
{
	FLinearColor Picked = NewColor;
	if (!Args.bUseAlpha)
	{
		Picked.A = Args.InitialColor.A;
	}
	if (Args.bClampValue)
	{
		Picked.R = FMath::Clamp(Picked.R, 0.0f, 1.0f);
		Picked.G = FMath::Clamp(Picked.G, 0.0f, 1.0f);
		Picked.B = FMath::Clamp(Picked.B, 0.0f, 1.0f);
	}
	CurrentColor = Picked;
	if (Args.bOnlyRefreshOnOk)
	{
		return;
	}
	if (Args.bOnlyRefreshOnMouseUp && bInteractivePick)
	{
		// Reported when the drag ends.
		return;
	}
	Commit(Picked);
}

void FColorPickerWindowModel::EndInteractivePick()
{
	if (!bInteractivePick)
	{
		return;
	}
	bInteractivePick = false;
	Args.OnInteractivePickEnd.ExecuteIfBound();
	if (Args.bOnlyRefreshOnMouseUp && !Args.bOnlyRefreshOnOk)
	{
		Commit(CurrentColor);
	}
}

void FColorPickerWindowModel::PressOk()
{
	EndInteractivePick();
	Commit(CurrentColor);
	// Closing frees this object; nothing may follow.
	CloseWindow();
}

void FColorPickerWindowModel::PressCancel()
{
	// The cancel path reports the colour the picker opened with, so whoever took the picked colours
	// gets the original back before learning of the cancel.
	const FLinearColor Original = Args.InitialColor;
	bInteractivePick = false;
	CurrentColor = Original;
	Commit(Original);
	Args.OnColorPickerCancelled.ExecuteIfBound(Original);
	CloseWindow();
}

void FColorPickerWindowModel::CloseWindow()
{
	checkf(GOpenColorPicker.Get() == this, TEXT("Closing a colour picker that is not open"));
	// Keep this object alive to the end of the call; from now on the picker counts as closed, so a
	// handler may open a new one.
	TSharedPtr<FColorPickerWindowModel> KeepAlive = GOpenColorPicker;
	GOpenColorPicker.Reset();
	const TSharedRef<SWindow> ClosedWindow = Window.ToSharedRef();
	Args.OnColorPickerWindowClosed.ExecuteIfBound(ClosedWindow);
	// Drop every handler now: whatever they hold (a transaction, for one) is released with the window.
	Args = FColorPickerArgs();
	Window.Reset();
}

void FColorPickerWindowModel::Commit(const FLinearColor& Color)
{
	Args.OnColorCommitted.ExecuteIfBound(Color);
}

FColorPickerWindowModel* FColorPickerHost::GetOpenPicker()
{
	return GOpenColorPicker.Get();
}

int32 FColorPickerHost::GetOpenedCount()
{
	return GOpenedColorPickerCount;
}

bool OpenColorPicker(const FColorPickerArgs& Args)
{
	// One picker at a time: the open one closes first and tells its owner.
	DestroyColorPicker();
	GOpenColorPicker = MakeShared<FColorPickerWindowModel>(Args);
	++GOpenedColorPickerCount;
	GOpenColorPicker->GetArgs().OnColorPickerWindowOpened.ExecuteIfBound();
	return true;
}

void DestroyColorPicker()
{
	if (GOpenColorPicker.IsValid())
	{
		GOpenColorPicker->CloseWindow();
	}
}
