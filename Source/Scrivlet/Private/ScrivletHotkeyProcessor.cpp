// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ScrivletHotkeyProcessor.h"

#include "EdGraph/EdGraph.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Commands/InputBindingManager.h"
#include "Framework/Commands/InputChord.h"
#include "Framework/Commands/UICommandInfo.h"
#include "Input/Events.h"
#include "NoteCommentSpawning.h"
#include "SGraphPanel.h"
#include "ScrivletCommands.h"

#define LOCTEXT_NAMESPACE "Scrivlet"

namespace UE::Scrivlet::Private
{
	/** The type name of the graph editor's panel widget. */
	const FName& GetGraphPanelTypeName()
	{
		static const FName TypeName(TEXT("SGraphPanel"));
		return TypeName;
	}

	/**
	 * Whether a widget edits text as the user types. Layouts with AltGr (Polish "ć" is AltGr+C)
	 * report AltGr as Ctrl+Alt, so while such a widget has focus the chord is the user's letter.
	 */
	bool IsEditableTextWidget(const SWidget& Widget)
	{
		static const FName EditableText(TEXT("SEditableText"));
		static const FName MultiLineEditableText(TEXT("SMultiLineEditableText"));
		static const FName EditableTextBox(TEXT("SEditableTextBox"));
		static const FName MultiLineEditableTextBox(TEXT("SMultiLineEditableTextBox"));
		const FName Type = Widget.GetType();
		return Type == EditableText || Type == MultiLineEditableText || Type == EditableTextBox || Type == MultiLineEditableTextBox;
	}

	/**
	 * Whether a key press is one of the chords, modifiers included; an unbound chord matches nothing.
	 * The press becomes a chord and is compared whole, as the editor matches its own commands: on Mac
	 * the chord's NeedsControl and NeedsCommand answer each other's flag, so asking them one by one
	 * against the keys held would want Command where the binding says Ctrl.
	 */
	bool IsCreateNoteChord(const FInputChord (&Chords)[2], const FKeyEvent& InKeyEvent)
	{
		const FInputChord PressedChord(InKeyEvent.GetKey(), EModifierKey::FromBools(InKeyEvent.IsControlDown(), InKeyEvent.IsAltDown(), InKeyEvent.IsShiftDown(), InKeyEvent.IsCommandDown()));
		for (const FInputChord& Chord : Chords)
		{
			if (Chord.IsValidChord() && Chord == PressedChord)
			{
				return true;
			}
		}
		return false;
	}
}

FScrivletHotkeyProcessor::FScrivletHotkeyProcessor()
{
	RefreshActiveChords();
	ChordChangedHandle = FInputBindingManager::Get().RegisterUserDefinedChordChanged(
		FOnUserDefinedChordChanged::FDelegate::CreateRaw(this, &FScrivletHotkeyProcessor::OnUserDefinedChordChanged));
}

FScrivletHotkeyProcessor::~FScrivletHotkeyProcessor()
{
	FInputBindingManager::Get().UnregisterUserDefinedChordChanged(ChordChangedHandle);
}

void FScrivletHotkeyProcessor::RefreshActiveChords()
{
	if (!FScrivletCommands::IsRegistered() || !FScrivletCommands::Get().CreateNoteComment.IsValid())
	{
		ActiveChords[0] = FInputChord();
		ActiveChords[1] = FInputChord();
		return;
	}
	const FUICommandInfo& Command = *FScrivletCommands::Get().CreateNoteComment;
	ActiveChords[0] = *Command.GetActiveChord(EMultipleKeyBindingIndex::Primary);
	ActiveChords[1] = *Command.GetActiveChord(EMultipleKeyBindingIndex::Secondary);
}

void FScrivletHotkeyProcessor::OnUserDefinedChordChanged(const FUICommandInfo& CommandInfo)
{
	// Rebinding is rare; reading both chords again is simpler than working out which one moved.
	RefreshActiveChords();
}

void FScrivletHotkeyProcessor::Tick(const float DeltaTime, FSlateApplication& SlateApp, TSharedRef<ICursor> Cursor)
{
}

bool FScrivletHotkeyProcessor::HandleKeyDownEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent)
{
	// Nearly every press fails on the key alone: two compares of the copied chords' keys, with no
	// call and no reference counting, before anything else is looked at.
	const FKey Key = InKeyEvent.GetKey();
	if (Key != ActiveChords[0].Key && Key != ActiveChords[1].Key)
	{
		return false;
	}
	return HandleChordKeyDown(SlateApp, InKeyEvent);
}

bool FScrivletHotkeyProcessor::HandleChordKeyDown(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent)
{
	using namespace UE::Scrivlet::Private;

	if (!IsCreateNoteChord(ActiveChords, InKeyEvent))
	{
		return false;
	}

	// Test the type name itself: a widget that merely derives from the panel is not a graph panel.
	TSharedPtr<SWidget> Widget = SlateApp.GetUserFocusedWidget(0);
	while (Widget.IsValid() && Widget->GetType() != GetGraphPanelTypeName())
	{
		if (IsEditableTextWidget(*Widget))
		{
			// A title or note being typed into keeps the key, whatever the chord.
			return false;
		}
		Widget = Widget->GetParentWidget();
	}
	if (!Widget.IsValid())
	{
		return false;
	}

	UEdGraph* Graph = StaticCastSharedPtr<SGraphPanel>(Widget)->GetGraphObj();
	if (Graph == nullptr)
	{
		return false;
	}

	// The press was meant for us even if no graph editor shows the graph and nothing is created.
	SpawnNoteCommentInGraph(Graph);
	return true;
}

bool FScrivletHotkeyProcessor::HandleKeyUpEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent)
{
	return false;
}

bool FScrivletHotkeyProcessor::HandleAnalogInputEvent(FSlateApplication& SlateApp, const FAnalogInputEvent& InAnalogInputEvent)
{
	return false;
}

bool FScrivletHotkeyProcessor::HandleMouseMoveEvent(FSlateApplication& SlateApp, const FPointerEvent& MouseEvent)
{
	return false;
}

bool FScrivletHotkeyProcessor::HandleMouseButtonDownEvent(FSlateApplication& SlateApp, const FPointerEvent& MouseEvent)
{
	return false;
}

bool FScrivletHotkeyProcessor::HandleMouseButtonUpEvent(FSlateApplication& SlateApp, const FPointerEvent& MouseEvent)
{
	return false;
}

bool FScrivletHotkeyProcessor::HandleMouseButtonDoubleClickEvent(FSlateApplication& SlateApp, const FPointerEvent& MouseEvent)
{
	return false;
}

bool FScrivletHotkeyProcessor::HandleMouseWheelOrGestureEvent(FSlateApplication& SlateApp, const FPointerEvent& InWheelEvent, const FPointerEvent* InGestureEvent)
{
	return false;
}

bool FScrivletHotkeyProcessor::HandleMotionDetectedEvent(FSlateApplication& SlateApp, const FMotionEvent& MotionEvent)
{
	return false;
}

const TCHAR* FScrivletHotkeyProcessor::GetDebugName() const
{
	return TEXT("ScrivletHotkey");
}

#undef LOCTEXT_NAMESPACE
