// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Session/EditorInput.h"

#include "Editor/EditorEngine.h"
#include "Editor/TransBuffer.h"
#include "FindInGraph.h"
#include "Framework/Application/SlateApplication.h"
#include "GraphDocumentEditor.h"
#include "Harness/GraphEditorHarness.h"
#include "InputCoreTypes.h"
#include "SGraphPanel.h"
#include "Session/EditorApplication.h"
#include "Session/EditorDocuments.h"
#include "Session/EditorMenus.h"
#include "Session/EditorTargets.h"

namespace EditorInputPrivate
{
	/** The key a script names: a letter or digit by its character, anything else by its engine name. */
	FKey KeyFromName(const FString& Name)
	{
		// One character is looked up as a character; a longer name goes through the script
		// parser's list of named keys. A name missing from that list yields an invalid FKey, which
		// PressKey reports as unknown.
		if (Name.Len() == 1)
		{
			return EKeys::FromCharacter(Name[0]);
		}
		const TCHAR* Known = FActionScriptParser::FindNamedKey(Name);
		return Known ? FKey(FName(Known)) : FKey();
	}
}

// The four objects are held by reference and must outlive this one.
FEditorInput::FEditorInput(FEditorApplication& InApplication, FEditorDocuments& InDocuments, FEditorMenus& InMenus, FEditorTargets& InTargets)
	: Application(InApplication)
	, Documents(InDocuments)
	, Menus(InMenus)
	, Targets(InTargets)
{
}

void FEditorInput::RunPointerAction(const FScriptModifiers& Modifiers, TFunctionRef<void(FGraphEditorHarness&)> Action)
{
	FGraphEditorHarness& Harness = Application.GetHarness();
	// Any pointer action outside a popup closes it first; a right-click then opens a new one.
	Menus.DismissMenus();
	ReleaseFindKeyboard();
	// The modifiers are held around the action so that all its events carry them, and let go
	// before the frame runs, so they do not leak into the next action.
	Harness.HoldModifiers(Modifiers.bShift, Modifiers.bCtrl, Modifiers.bAlt);
	Action(Harness);
	Harness.HoldModifiers(false, false, false);
	Harness.RunFrames(1);
}

void FEditorInput::Click(const FVector2f& AbsolutePosition, bool bRightButton, const FScriptModifiers& Modifiers)
{
	RunPointerAction(Modifiers, [&](FGraphEditorHarness& Harness) { Harness.ClickAt(AbsolutePosition, bRightButton ? EKeys::RightMouseButton : EKeys::LeftMouseButton); });
}

void FEditorInput::DoubleClick(const FVector2f& AbsolutePosition, const FScriptModifiers& Modifiers)
{
	RunPointerAction(Modifiers, [&](FGraphEditorHarness& Harness) { Harness.DoubleClickAt(AbsolutePosition); });
}

void FEditorInput::Drag(const FVector2f& From, const FVector2f& To, const FScriptModifiers& Modifiers)
{
	RunPointerAction(Modifiers, [&](FGraphEditorHarness& Harness) { Harness.DragFromTo(From, To, 8); });
}

void FEditorInput::Press(const FVector2f& AbsolutePosition, const FScriptModifiers& Modifiers)
{
	// The same opening steps as RunPointerAction, but the button and the modifiers are still down
	// on return. Release lets go of both.
	FGraphEditorHarness& Harness = Application.GetHarness();
	Menus.DismissMenus();
	ReleaseFindKeyboard();
	Harness.HoldModifiers(Modifiers.bShift, Modifiers.bCtrl, Modifiers.bAlt);
	Harness.MoveMouseTo(AbsolutePosition);
	Harness.PressMouse(EKeys::LeftMouseButton);
	bButtonHeld = true;
}

void FEditorInput::MoveTo(const FVector2f& AbsolutePosition)
{
	FGraphEditorHarness& Harness = Application.GetHarness();
	const FVector2f From = Harness.GetMousePosition();
	constexpr int32 Steps = 4;
	// The start is read once before the loop, so the steps are even: from (0, 0) to (100, 40) the
	// pointer visits (25, 10), (50, 20), (75, 30) and (100, 40).
	for (int32 Step = 1; Step <= Steps; ++Step)
	{
		Harness.MoveMouseTo(From + (AbsolutePosition - From) * (float(Step) / float(Steps)));
	}
}

bool FEditorInput::Release()
{
	// Press is what sets this flag, so a release without a press sends no events and leaves the
	// modifiers alone.
	if (!bButtonHeld)
	{
		return false;
	}
	FGraphEditorHarness& Harness = Application.GetHarness();
	Harness.ReleaseMouse(EKeys::LeftMouseButton);
	// The modifiers go up after the button, so the drop at the end of a drag still sees them.
	Harness.HoldModifiers(false, false, false);
	Harness.RunFrames(1);
	bButtonHeld = false;
	return true;
}

void FEditorInput::Wheel(const FVector2f& AbsolutePosition, int32 Notches, const FScriptModifiers& Modifiers)
{
	FGraphEditorHarness& Harness = Application.GetHarness();
	Menus.DismissMenus();
	Harness.HoldModifiers(Modifiers.bShift, Modifiers.bCtrl, Modifiers.bAlt);
	// The sign gives the direction and the size gives the count: -3 sends three events of -1.0,
	// and 0 sends none.
	for (int32 Notch = 0; Notch < FMath::Abs(Notches); ++Notch)
	{
		Harness.ScrollWheelAt(AbsolutePosition, Notches > 0 ? 1.0f : -1.0f);
	}
	Harness.HoldModifiers(false, false, false);
}

void FEditorInput::Pan(const FVector2f& PixelDelta)
{
	const SGraphPanel* Panel = Documents.GetPanel();
	if (Panel == nullptr)
	{
		return;
	}
	Menus.DismissMenus();
	FGraphEditorHarness& Harness = Application.GetHarness();
	// The view offset is the graph position at the panel's top-left corner. If that corner lies at
	// (100, 50) in the window and the panel measures 800 by 600, the drag starts at (500, 350).
	const FVector2f Centre = Targets.GraphToAbsolute(Panel->GetViewOffset()) + Panel->GetPanelSize() * 0.5f;
	Harness.DragFromTo(Centre, Centre + PixelDelta, 8, EKeys::RightMouseButton);
	Harness.RunFrames(1);
}

bool FEditorInput::PressKey(const FString& KeyName, const FScriptModifiers& Modifiers, FString& OutError)
{
	const FKey Key = EditorInputPrivate::KeyFromName(KeyName);
	if (!Key.IsValid())
	{
		OutError = FString::Printf(TEXT("unknown key '%s'"), *KeyName);
		return false;
	}
	// The takers are asked in a fixed order: the find panel, an open menu for Escape, the
	// application's routing, then the asset editor's bindings. The first to take the key ends the
	// search.
	if (HandleFindKey(Key, Modifiers))
	{
		Application.GetHarness().RunFrames(1);
		return true;
	}
	// While the user types in a menu, Escape is not caught here but goes through the normal
	// routing.
	if (Key == EKeys::Escape && !Menus.IsTypingInMenu() && Menus.HasOpenMenu())
	{
		// Escape closes an open menu before anything else sees it, as popups do.
		Menus.DismissMenus();
		return true;
	}
	FGraphEditorHarness& Harness = Application.GetHarness();
	bool bHandled = Harness.PressChord(Key, Modifiers.bCtrl, Modifiers.bAlt, Modifiers.bShift);
	// Asked only when the routing left the key unused, so a focused widget that takes the same
	// chord wins over the asset editor's binding.
	if (!bHandled && HandleUnhandledKey(Key, Modifiers))
	{
		bHandled = true;
	}
	// Runs for an unused key too, and before the focused widget is read for the error message.
	Harness.RunFrames(1);
	if (!bHandled)
	{
		const TSharedPtr<SWidget> Focused = FSlateApplication::Get().GetKeyboardFocusedWidget();
		const FString Chord = Modifiers.Describe().IsEmpty() ? KeyName : FString::Printf(TEXT("%s+%s"), *Modifiers.Describe(), *KeyName);
		OutError = Focused.IsValid()
			? FString::Printf(TEXT("nothing took the key %s: the focused widget (%s) ignores it"), *Chord, *Focused->GetType().ToString())
			: FString::Printf(TEXT("nothing took the key %s: no widget has keyboard focus (click into the panel first)"), *Chord);
		return false;
	}
	return true;
}

void FEditorInput::TypeText(const FString& Text)
{
	// The text goes to one place as a whole: the find panel's query box when it has the keyboard,
	// otherwise the application's routing.
	if (TypeIntoFind(Text))
	{
		Application.GetHarness().RunFrames(1);
		return;
	}
	// Each character ran its own frame.
	Application.GetHarness().TypeText(Text);
}

bool FEditorInput::Undo()
{
	// A missing editor and an empty history both give false, and no frame runs because nothing
	// changed.
	if (GEditor == nullptr || !GEditor->UndoTransaction())
	{
		return false;
	}
	Application.GetHarness().RunFrames(1);
	return true;
}

bool FEditorInput::Redo()
{
	if (GEditor == nullptr || !GEditor->RedoTransaction())
	{
		return false;
	}
	Application.GetHarness().RunFrames(1);
	return true;
}

TArray<FString> FEditorInput::GetUndoHistory() const
{
	TArray<FString> History;
	if (GEditor != nullptr && GEditor->Trans != nullptr)
	{
		for (const FText& Title : GEditor->Trans->GetUndoTitles())
		{
			History.Add(Title.ToString());
		}
	}
	return History;
}

FString FEditorInput::GetNextRedo() const
{
	if (GEditor != nullptr && GEditor->Trans != nullptr)
	{
		const TArray<FText> Titles = GEditor->Trans->GetRedoTitles();
		// The list is empty when nothing has been undone, and the result is then an empty string.
		if (Titles.Num() > 0)
		{
			return Titles[0].ToString();
		}
	}
	return FString();
}

FFindInGraphPanel* FEditorInput::GetFindPanel() const
{
	const TSharedPtr<FGraphDocumentEditor> Editor = Documents.GetAssetEditor();
	return Editor.IsValid() ? &Editor->GetFindPanel() : nullptr;
}

bool FEditorInput::HandleFindKey(const FKey& Key, const FScriptModifiers& Modifiers)
{
	const TSharedPtr<FGraphDocumentEditor> Editor = Documents.GetAssetEditor();
	// Shift is not passed on here, unlike in HandleUnhandledKey.
	return Editor.IsValid() && Editor->HandleFindPanelKey(Key, Modifiers.bCtrl, Modifiers.bAlt);
}

bool FEditorInput::TypeIntoFind(const FString& Text)
{
	FFindInGraphPanel* Panel = GetFindPanel();
	// Focus is checked once, before the first character, so the text is not split between the
	// query box and another widget.
	if (Panel == nullptr || !Panel->HasKeyboardFocus())
	{
		return false;
	}
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		Panel->HandleCharacter(Text[Index]);
	}
	return true;
}

bool FEditorInput::HandleUnhandledKey(const FKey& Key, const FScriptModifiers& Modifiers)
{
	const TSharedPtr<FGraphDocumentEditor> Editor = Documents.GetAssetEditor();
	return Editor.IsValid() && Editor->HandleUnhandledKey(Key, Modifiers.bCtrl, Modifiers.bAlt, Modifiers.bShift);
}

void FEditorInput::ReleaseFindKeyboard()
{
	if (FFindInGraphPanel* Panel = GetFindPanel())
	{
		Panel->SetKeyboardFocus(false);
	}
}

bool FEditorInput::Find(const FString& Words, FString& OutError)
{
	if (!PressKey(TEXT("F"), FScriptModifiers{ false, true, false, false }, OutError))
	{
		return false;
	}
	FFindInGraphPanel* Panel = GetFindPanel();
	// PressKey only tells that something took Ctrl+F, which may have been another widget. This
	// makes sure the query box has the keyboard before anything is erased or typed.
	if (Panel == nullptr || !Panel->HasKeyboardFocus())
	{
		OutError = TEXT("Ctrl+F opened no find panel (no asset editor is in front)");
		return false;
	}
	// Ctrl+Backspace empties the box, then the words are typed, the results following each character.
	PressKey(TEXT("BackSpace"), FScriptModifiers{ false, true, false, false }, OutError);
	// The query box has the keyboard, so TypeText hands the words to TypeIntoFind rather than to
	// the focused widget.
	TypeText(Words);
	return true;
}
