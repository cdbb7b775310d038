// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Serve/PageEditor.h"

#include "ActionScript.h"
#include "Containers/StringConv.h"
#include "EdGraph/EdGraph.h"
#include "EdGraphUtilities.h"
#include "EditorSession.h"
#include "Framework/Application/SlateApplication.h"
#include "Harness/GraphEditorHarness.h"
#include "InputCoreTypes.h"
#include "Misc/Paths.h"
#include "FramePrimitives.h"
#include "SGraphPanel.h"
#include "Serve/FrameDrawList.h"
#include "SvgWriter.h"
#include "Widgets/Text/SMultiLineEditableText.h"

#if __has_include("HAL/PlatformApplicationMisc.h")
#include "HAL/PlatformApplicationMisc.h"
#define SCRIVLET_HAS_PLATFORM_CLIPBOARD 1
#else
#define SCRIVLET_HAS_PLATFORM_CLIPBOARD 0
#endif

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>

namespace PageEditorPrivate
{
	using FJson = nlohmann::json;

	/** A graph with no nodes, shown when the server starts without an asset. */
	const TCHAR* EmptyGraphText = TEXT("Begin Object Class=/Script/Engine.EdGraph Name=\"EventGraph\"\nEnd Object\n");

	enum class EPageEventType : uint8
	{
		Move,
		Down,
		Up,
		Wheel,
		KeyDown,
		KeyUp,
		Paste,
		Text,
		Resize,
	};

	/** The smallest and largest picture a page may ask for, in pixels (the toolbar strip included). */
	const FVector2f MinPictureSize(320.0f, 240.0f);
	const FVector2f MaxPictureSize(8192.0f, 8192.0f);

	/** Pasted text above this size is refused before anything reads it, with a message that says so. */
	constexpr size_t MaxPasteBytes = 4u * 1024u * 1024u;

	/** One page event, checked. */
	struct FPageEvent
	{
		EPageEventType Type = EPageEventType::Move;
		FVector2f Position = FVector2f(0.0f, 0.0f);
		FKey Button;
		int32 ClickCount = 1;
		float WheelDelta = 0.0f;
		FKey Key;
		bool bModifierKey = false;
		FString Text;
		bool bShift = false;
		bool bCtrl = false;
		bool bAlt = false;
		/** A paste beyond MaxPasteBytes, refused unread. */
		bool bTooLarge = false;
	};

	/** The engine key for a browser key name ("a", "Enter", "ArrowLeft", "F2", ...); Invalid when it has none. */
	FKey KeyFromBrowserName(const FString& Name)
	{
		if (Name.Len() == 1)
		{
			return EKeys::FromCharacter(Name[0]);
		}
		struct FNamePair
		{
			const TCHAR* Browser;
			const TCHAR* Engine;
		};
		static const FNamePair Names[] = {
			{TEXT("Enter"), TEXT("Enter")}, {TEXT("Escape"), TEXT("Escape")}, {TEXT("Tab"), TEXT("Tab")},
			{TEXT("Backspace"), TEXT("BackSpace")}, {TEXT("Delete"), TEXT("Delete")},
			{TEXT("ArrowLeft"), TEXT("Left")}, {TEXT("ArrowRight"), TEXT("Right")}, {TEXT("ArrowUp"), TEXT("Up")}, {TEXT("ArrowDown"), TEXT("Down")},
			{TEXT("Home"), TEXT("Home")}, {TEXT("End"), TEXT("End")}, {TEXT("PageUp"), TEXT("PageUp")}, {TEXT("PageDown"), TEXT("PageDown")},
			{TEXT("F1"), TEXT("F1")}, {TEXT("F2"), TEXT("F2")}, {TEXT("F3"), TEXT("F3")}, {TEXT("F4"), TEXT("F4")},
			{TEXT("F5"), TEXT("F5")}, {TEXT("F6"), TEXT("F6")}, {TEXT("F7"), TEXT("F7")}, {TEXT("F8"), TEXT("F8")},
			{TEXT("F9"), TEXT("F9")}, {TEXT("F10"), TEXT("F10")}, {TEXT("F11"), TEXT("F11")}, {TEXT("F12"), TEXT("F12")},
			{TEXT("Shift"), TEXT("LeftShift")}, {TEXT("Control"), TEXT("LeftControl")}, {TEXT("Alt"), TEXT("LeftAlt")},
		};
		for (const FNamePair& Pair : Names)
		{
			if (Name == Pair.Browser)
			{
				return FKey(FName(Pair.Engine));
			}
		}
		return EKeys::Invalid;
	}

	FString ToFString(const std::string& Utf8)
	{
		return Utf8ToFString(std::string_view(Utf8));
	}

	/** Reads event Index of the batch into OutEvent; false with OutError naming what is wrong. */
	bool ParseEvent(const FJson& Json, int32 Index, FPageEvent& OutEvent, FString& OutError)
	{
		const auto Fail = [&](const char* Problem)
		{
			OutError = FString::Printf(TEXT("event %d: %s"), Index, *ToFString(Problem));
			return false;
		};
		if (!Json.is_object())
		{
			return Fail("not an object");
		}
		const auto Type = Json.find("type");
		if (Type == Json.end() || !Type->is_string())
		{
			return Fail("no \"type\" string");
		}
		const std::string TypeName = Type->get<std::string>();
		static const std::pair<const char*, EPageEventType> Types[] = {
			{"move", EPageEventType::Move}, {"down", EPageEventType::Down}, {"up", EPageEventType::Up}, {"wheel", EPageEventType::Wheel},
			{"keydown", EPageEventType::KeyDown}, {"keyup", EPageEventType::KeyUp}, {"paste", EPageEventType::Paste},
			{"text", EPageEventType::Text}, {"resize", EPageEventType::Resize},
		};
		bool bKnown = false;
		for (const auto& [Name, Value] : Types)
		{
			if (TypeName == Name)
			{
				OutEvent.Type = Value;
				bKnown = true;
			}
		}
		if (!bKnown)
		{
			OutError = FString::Printf(TEXT("event %d: unknown type \"%s\""), Index, *ToFString(TypeName));
			return false;
		}
		const auto ReadFlag = [&](const char* Name, bool& OutFlag)
		{
			const auto Found = Json.find(Name);
			if (Found == Json.end())
			{
				return true;
			}
			if (!Found->is_boolean())
			{
				return false;
			}
			OutFlag = Found->get<bool>();
			return true;
		};
		if (!ReadFlag("shift", OutEvent.bShift) || !ReadFlag("ctrl", OutEvent.bCtrl) || !ReadFlag("alt", OutEvent.bAlt))
		{
			return Fail("\"shift\", \"ctrl\" and \"alt\" must be true or false");
		}
		const bool bPointer = OutEvent.Type == EPageEventType::Move || OutEvent.Type == EPageEventType::Down || OutEvent.Type == EPageEventType::Up || OutEvent.Type == EPageEventType::Wheel;
		if (bPointer)
		{
			const auto X = Json.find("x");
			const auto Y = Json.find("y");
			if (X == Json.end() || Y == Json.end() || !X->is_number() || !Y->is_number())
			{
				return Fail("a pointer event needs numbers \"x\" and \"y\"");
			}
			const double XValue = X->get<double>();
			const double YValue = Y->get<double>();
			// Far outside any window is a malformed event, not a position.
			if (!(XValue > -100000.0 && XValue < 100000.0 && YValue > -100000.0 && YValue < 100000.0))
			{
				return Fail("\"x\" and \"y\" must lie within 100000 pixels of the window");
			}
			OutEvent.Position = FVector2f(float(XValue), float(YValue));
		}
		if (OutEvent.Type == EPageEventType::Down || OutEvent.Type == EPageEventType::Up)
		{
			const auto Button = Json.find("button");
			if (Button == Json.end() || !Button->is_number_integer())
			{
				return Fail("a button event needs an integer \"button\" (0 left, 1 middle, 2 right)");
			}
			static const FKey* const Buttons[] = {&EKeys::LeftMouseButton, &EKeys::MiddleMouseButton, &EKeys::RightMouseButton};
			const int64_t ButtonIndex = Button->get<int64_t>();
			if (ButtonIndex < 0 || ButtonIndex > 2)
			{
				return Fail("\"button\" must be 0, 1 or 2");
			}
			OutEvent.Button = *Buttons[ButtonIndex];
			const auto Count = Json.find("count");
			if (Count != Json.end())
			{
				if (!Count->is_number_integer() || Count->get<int64_t>() < 1)
				{
					return Fail("\"count\" must be a positive integer");
				}
				OutEvent.ClickCount = int32(FMath::Min<int64_t>(Count->get<int64_t>(), 3));
			}
		}
		if (OutEvent.Type == EPageEventType::Resize)
		{
			const auto Width = Json.find("width");
			const auto Height = Json.find("height");
			if (Width == Json.end() || Height == Json.end() || !Width->is_number() || !Height->is_number())
			{
				return Fail("a resize event needs numbers \"width\" and \"height\"");
			}
			const double WidthValue = Width->get<double>();
			const double HeightValue = Height->get<double>();
			if (!(WidthValue >= 1.0 && WidthValue <= 100000.0 && HeightValue >= 1.0 && HeightValue <= 100000.0))
			{
				return Fail("\"width\" and \"height\" must be between 1 and 100000 pixels");
			}
			// The picture follows the page's area within sizes an editor can show.
			OutEvent.Position = FVector2f(
				FMath::Clamp(float(FMath::RoundToDouble(WidthValue)), MinPictureSize.X, MaxPictureSize.X),
				FMath::Clamp(float(FMath::RoundToDouble(HeightValue)), MinPictureSize.Y, MaxPictureSize.Y));
		}
		if (OutEvent.Type == EPageEventType::Wheel)
		{
			const auto Delta = Json.find("delta");
			if (Delta == Json.end() || !Delta->is_number() || !(std::abs(Delta->get<double>()) <= 100.0))
			{
				return Fail("a wheel event needs a number \"delta\" (notches, positive zooms in) of at most 100");
			}
			OutEvent.WheelDelta = float(Delta->get<double>());
		}
		if (OutEvent.Type == EPageEventType::KeyDown || OutEvent.Type == EPageEventType::KeyUp)
		{
			const auto Key = Json.find("key");
			if (Key == Json.end() || !Key->is_string())
			{
				return Fail("a key event needs a string \"key\"");
			}
			const FString KeyName = ToFString(Key->get<std::string>());
			OutEvent.Key = KeyFromBrowserName(KeyName);
			OutEvent.bModifierKey = OutEvent.Key.IsValid() && OutEvent.Key.IsModifierKey();
		}
		if (OutEvent.Type == EPageEventType::KeyDown || OutEvent.Type == EPageEventType::Paste || OutEvent.Type == EPageEventType::Text)
		{
			const auto Text = Json.find("text");
			if (Text != Json.end())
			{
				if (!Text->is_string())
				{
					return Fail("\"text\" must be a string");
				}
				if (OutEvent.Type == EPageEventType::Paste && Text->get_ref<const std::string&>().size() > MaxPasteBytes)
				{
					OutEvent.bTooLarge = true;
					return true;
				}
				OutEvent.Text = ToFString(Text->get<std::string>());
			}
			else if (OutEvent.Type == EPageEventType::Paste)
			{
				return Fail("a paste event needs a string \"text\"");
			}
			else if (OutEvent.Type == EPageEventType::Text)
			{
				return Fail("a text event needs a string \"text\"");
			}
		}
		return true;
	}

	/** A frame's JSON above this size leads the body instead of going in a header (HTTP clients cap header lines at 8 KiB). */
	constexpr size_t MaxFrameHeaderBytes = 4096;

	/**
	 * Text as UTF-8 into a kept buffer: a picture is nearly all ASCII, copied a character a byte;
	 * from the first other character on, the general conversion takes over.
	 */
	void ToUtf8(const FString& Text, std::string& Out)
	{
		const TCHAR* Data = *Text;
		const int32 Length = Text.Len();
		Out.resize(size_t(Length));
		for (int32 Index = 0; Index < Length; ++Index)
		{
			if (uint32(Data[Index]) >= 0x80)
			{
				Out.resize(size_t(Index));
				Out += FStringToUtf8(Text.Mid(Index));
				return;
			}
			Out[size_t(Index)] = char(Data[Index]);
		}
	}

	/** Times the stages of one answer and writes them as Server-Timing entries. */
	class FStageTimes
	{
	public:
		/** Ends the stage running since the last mark (or the start) under Name. */
		void Mark(const char* Name)
		{
			const FClock::time_point Now = FClock::now();
			char Entry[64];
			std::snprintf(Entry, sizeof(Entry), "%s%s;dur=%.2f", Text.empty() ? "" : ", ", Name, std::chrono::duration<double, std::milli>(Now - Last).count());
			Text += Entry;
			Last = Now;
		}

		std::string Take()
		{
			return std::move(Text);
		}

	private:
		using FClock = std::chrono::steady_clock;
		FClock::time_point Last = FClock::now();
		std::string Text;
	};

	/** The browser's CSS cursor for the platform cursor's shape. */
	const char* CssCursor(EMouseCursor::Type Shape)
	{
		switch (Shape)
		{
		case EMouseCursor::None: return "none";
		case EMouseCursor::TextEditBeam: return "text";
		case EMouseCursor::ResizeLeftRight: return "ew-resize";
		case EMouseCursor::ResizeUpDown: return "ns-resize";
		case EMouseCursor::ResizeSouthEast: return "nwse-resize";
		case EMouseCursor::ResizeSouthWest: return "nesw-resize";
		case EMouseCursor::CardinalCross: return "move";
		case EMouseCursor::Crosshairs: return "crosshair";
		case EMouseCursor::Hand: return "pointer";
		case EMouseCursor::GrabHand: return "grab";
		case EMouseCursor::GrabHandClosed: return "grabbing";
		case EMouseCursor::SlashedCircle: return "not-allowed";
		case EMouseCursor::EyeDropper: return "crosshair";
		default: return "default";
		}
	}

	/** A refusal: the status and {"error": Message}, as plain JSON. */
	FPageReply ErrorReply(int32 Status, const FString& Message)
	{
		FPageReply Reply;
		Reply.Status = Status;
		Reply.ContentType = "application/json";
		Reply.Body = FJson{{"error", FStringToUtf8(Message)}}.dump();
		return Reply;
	}
}

struct FPageEditor::FImpl
{
	FEditorSession Session;
	int64 FrameNumber = 0;

	/** The system clipboard's text as the page last saw it (pasted in, or copied out). */
	FString ClipboardSeen;

	/** Buttons whose press landed on the chrome: their release is the chrome's too. */
	TSet<FKey> ChromePresses;

	/** Whether the left button went down on the colour picker's area or one of its bars: moves then pick as they go. */
	bool bPickingColor = false;

	/** Messages from chrome clicks (a disabled entry, ...) shown with the next frame. */
	FString Message;

	/** The undo history where the graph was last opened or downloaded; a recovered graph is unsaved until downloaded. */
	int32 SavedUndoCount = 0;
	FString SavedUndoTop;
	FString SavedRedoTop;
	bool bRecovered = false;

	void MarkSaved()
	{
		const TArray<FString> History = Session.GetUndoHistory();
		SavedUndoCount = History.Num();
		SavedUndoTop = History.Num() > 0 ? History.Last() : FString();
		SavedRedoTop = Session.GetNextRedo();
		bRecovered = false;
	}

	bool HasUnsavedEdits() const
	{
		const TArray<FString> History = Session.GetUndoHistory();
		return bRecovered || History.Num() != SavedUndoCount || (History.Num() > 0 ? History.Last() : FString()) != SavedUndoTop || Session.GetNextRedo() != SavedRedoTop;
	}

	/**
	 * The frame's shapes, the draw list's encoder (which holds the list the page was sent last,
	 * numbered FrameNumber), and the chrome's SVG sent last and the buffer the next is written into.
	 */
	FFramePrimitiveList Primitives;
	FFrameDrawListEncoder DrawList;
	std::string ListBytes;
	std::string LastChrome;
	std::string NextChrome;

	FGraphEditorHarness& Harness()
	{
		return Session.GetHarness();
	}

	/** Gives the graph panel in front the keyboard, as the editor does with a document it opens: keys work before any click. */
	void FocusGraph()
	{
		if (Session.GetGraphEditor().IsValid())
		{
			FSlateApplication::Get().SetKeyboardFocus(Harness().GetPanel().AsShared(), EFocusCause::SetDirectly);
		}
	}

	FVector2f ToWindow(const FVector2f& PicturePoint) const
	{
		return PicturePoint - FVector2f(0.0f, FEditorSession::GetToolbarHeight());
	}

	FString ReadClipboard() const
	{
		FString Text;
#if SCRIVLET_HAS_PLATFORM_CLIPBOARD
		FPlatformApplicationMisc::ClipboardPaste(Text);
#else
		Text = ClipboardSeen;
#endif
		return Text;
	}

	void WriteClipboard(const FString& Text)
	{
#if SCRIVLET_HAS_PLATFORM_CLIPBOARD
		FPlatformApplicationMisc::ClipboardCopy(*Text);
#endif
		ClipboardSeen = Text;
	}

	/**
	 * Whether a frame is owed to keys that went into a text being edited. Keys a request brings
	 * together reach the application together, as the input the platform queued between two frames
	 * does: while they go into a title or a note being typed, their frame waits for the next event
	 * of another kind, or for the answer's frame. No frame between them would be shown, and the text
	 * needs none to take the next key. A key that ends the edit (Enter on a title, Escape) runs its
	 * frame at once, so whatever takes the keys after it sees the editor as a frame left it.
	 */
	bool bKeyFrameOwed = false;

	bool IsTypingIntoText() const
	{
		static const FName EditableTextType(TEXT("SMultiLineEditableText"));
		const TSharedPtr<SWidget> Focused = FSlateApplication::Get().GetKeyboardFocusedWidget();
		return Focused.IsValid() && Focused->GetType() == EditableTextType && StaticCastSharedPtr<SMultiLineEditableText>(Focused)->IsEditing();
	}

	/** The frame after a key: owed while the keys go into a text being edited, else run now. */
	void RunKeyFrame()
	{
		if (IsTypingIntoText())
		{
			bKeyFrameOwed = true;
			return;
		}
		bKeyFrameOwed = false;
		Harness().RunFrames(1);
	}

	/** Runs the frame owed to keys typed before an event of another kind. */
	void RunOwedKeyFrame()
	{
		if (bKeyFrameOwed)
		{
			bKeyFrameOwed = false;
			Harness().RunFrames(1);
		}
	}

	/** A key down through the application's routing; true when a widget or a pre-processor handled it. */
	bool RouteKeyDown(const FKey& Key)
	{
		FSlateApplication& App = FSlateApplication::Get();
		const bool bHandled = App.ProcessKeyDownEvent(App.MakeKeyEvent(Key));
		RunKeyFrame();
		return bHandled;
	}

	void RouteKeyUp(const FKey& Key)
	{
		FSlateApplication& App = FSlateApplication::Get();
		App.ProcessKeyUpEvent(App.MakeKeyEvent(Key));
		RunKeyFrame();
	}

	void RouteCharacters(const FString& Text)
	{
		FSlateApplication& App = FSlateApplication::Get();
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			App.ProcessKeyCharEvent(FCharacterEvent(Text[Index], App.GetModifierKeys(), 0, false));
		}
		RunKeyFrame();
	}

	void MovePointer(const FVector2f& WindowPosition)
	{
		if (!Harness().GetMousePosition().Equals(WindowPosition))
		{
			Harness().MoveMouseTo(WindowPosition);
		}
	}

	void Apply(const PageEditorPrivate::FPageEvent& Event)
	{
		using namespace PageEditorPrivate;

		// The page reports the modifiers held with every event; the application learns them as key events.
		if (Event.Type != EPageEventType::Paste && Event.Type != EPageEventType::Text && Event.Type != EPageEventType::Resize)
		{
			Harness().HoldModifiers(Event.bShift, Event.bCtrl, Event.bAlt);
		}
		switch (Event.Type)
		{
		case EPageEventType::Move:
			MovePointer(ToWindow(Event.Position));
			Session.HoverMenu(Event.Position);
			if (bPickingColor && ChromePresses.Contains(EKeys::LeftMouseButton) && Session.HitTestChrome(Event.Position).Part == ESvgChromePart::ColorPickerSwatch)
			{
				// A drag over the picker's area or bars picks the colour under the pointer as it goes.
				FString Error;
				Session.ClickChrome(Event.Position, Error);
			}
			break;
		case EPageEventType::Down:
		{
			MovePointer(ToWindow(Event.Position));
			if (Event.Button == EKeys::LeftMouseButton || Event.Button == EKeys::RightMouseButton)
			{
				if (Session.HitTestChrome(Event.Position).Part != ESvgChromePart::None)
				{
					ChromePresses.Add(Event.Button);
					bPickingColor = Event.Button == EKeys::LeftMouseButton && Session.HitTestChrome(Event.Position).Part == ESvgChromePart::ColorPickerSwatch;
					if (Event.Button == EKeys::LeftMouseButton)
					{
						FString Error;
						if (Event.ClickCount == 2)
						{
							Session.DoubleClickChrome(Event.Position, Error);
						}
						else
						{
							Session.ClickChrome(Event.Position, Error);
						}
						Message = Error;
					}
					break;
				}
			}
			Session.ReleaseFindKeyboard();
			// A press outside an open popup closes it first.
			if (Session.HasOpenMenu())
			{
				Session.DismissMenus();
			}
			if (Event.ClickCount == 2 && Event.Button == EKeys::LeftMouseButton)
			{
				FSlateApplication& App = FSlateApplication::Get();
				App.ProcessMouseButtonDoubleClickEvent(nullptr, App.MakePointerEvent(Harness().GetMousePosition(), Event.Button));
				Harness().RunFrames(1);
			}
			else
			{
				Harness().PressMouse(Event.Button);
			}
			break;
		}
		case EPageEventType::Up:
			MovePointer(ToWindow(Event.Position));
			if (Event.Button == EKeys::LeftMouseButton)
			{
				bPickingColor = false;
			}
			if (ChromePresses.Remove(Event.Button) > 0)
			{
				break;
			}
			Harness().ReleaseMouse(Event.Button);
			break;
		case EPageEventType::Wheel:
			Harness().ScrollWheelAt(ToWindow(Event.Position), Event.WheelDelta);
			break;
		case EPageEventType::KeyDown:
			ApplyKeyDown(Event);
			break;
		case EPageEventType::KeyUp:
			if (Event.Key.IsValid() && !Event.bModifierKey)
			{
				RouteKeyUp(Event.Key);
			}
			break;
		case EPageEventType::Paste:
		{
			// The browser's paste: its text goes on the clipboard, then Ctrl+V reaches the editor.
			WriteClipboard(Event.Text);
			Harness().HoldModifiers(false, true, false);
			const bool bPasted = RouteKeyDown(EKeys::V);
			RouteKeyUp(EKeys::V);
			if (!bPasted)
			{
				Message = DescribeRefusedPaste();
			}
			break;
		}
		case EPageEventType::Text:
			// Text from an input method, without keys: the picker's hex field, the find panel's query box or the focused widget types it.
			if (FString FieldError; Session.HandlePickerFieldInput(EKeys::Invalid, Event.Text, FieldError))
			{
				Message = FieldError;
				Harness().RunFrames(1);
			}
			else if (Session.TypeIntoFind(Event.Text))
			{
				Harness().RunFrames(1);
			}
			else
			{
				RouteCharacters(Event.Text);
			}
			break;
		case EPageEventType::Resize:
		{
			// The page's area is the picture: the window below the toolbar strip.
			const FVector2f Size = Event.Position - FVector2f(0.0f, FEditorSession::GetToolbarHeight());
			if (!Session.GetWindowSize().Equals(Size))
			{
				Session.SetWindowSize(Size);
			}
			break;
		}
		}
		Session.TrackOpenMenu();
	}

	void ApplyKeyDown(const PageEditorPrivate::FPageEvent& Event)
	{
		if (Event.bModifierKey)
		{
			return;
		}
		const FScriptModifiers Modifiers{ Event.bShift, Event.bCtrl, Event.bAlt, false };
		FString FieldError;
		if (!Event.bCtrl && !Event.bAlt && Session.HandlePickerFieldInput(Event.Key, Event.Text, FieldError))
		{
			// The colour picker's hex field has the keyboard: it takes the key and what it types.
			Message = FieldError;
			Harness().RunFrames(1);
			return;
		}
		if (Event.Key.IsValid() && Session.HandleFindKey(Event.Key, Modifiers))
		{
			// The find panel's query box has the keyboard: it takes the key and what it types.
			if (!Event.Text.IsEmpty() && !Event.bCtrl && !Event.bAlt)
			{
				Session.TypeIntoFind(Event.Text);
			}
			Harness().RunFrames(1);
			return;
		}
		if (Event.Key.IsValid())
		{
			if (Event.Key == EKeys::Escape && Session.HasOpenMenu() && !IsTypingInMenu())
			{
				// Escape closes an open menu before anything else sees it, as popups do.
				Session.DismissMenus();
				return;
			}
			if (Session.HasOpenMenu() && !IsTypingInMenu() && !Event.bCtrl && !Event.bAlt)
			{
				// The open menu takes the arrow keys and Enter, as the engine's menus do.
				FString Error;
				if (Session.HandleMenuKey(Event.Key, Error))
				{
					Message = Error;
					return;
				}
			}
			const bool bHandled = RouteKeyDown(Event.Key);
			if (!bHandled && Session.HandleUnhandledKey(Event.Key, Modifiers))
			{
				// The asset editor's own bindings: Ctrl+F, and Escape over the find panel.
				Harness().RunFrames(1);
				return;
			}
			if (!bHandled && Event.bCtrl && !Event.bAlt)
			{
				// Keys no widget takes reach the asset editor's commands: the Edit menu's undo and redo.
				if (Event.Key == EKeys::Z && !Event.bShift)
				{
					Session.Undo();
				}
				else if (Event.Key == EKeys::Y || (Event.Key == EKeys::Z && Event.bShift))
				{
					Session.Redo();
				}
			}
		}
		// Typed characters follow their key down, as the platform sends them; chords type nothing.
		if (!Event.Text.IsEmpty() && !Event.bCtrl && !Event.bAlt)
		{
			RouteCharacters(Event.Text);
		}
	}

	/** Why the text pasted last made no nodes, for the page: the loader's message with its line, when it gave one. */
	static FString DescribeRefusedPaste()
	{
		const FString Refusal = FEdGraphUtilities::GetLastImportRefusal();
		return Refusal.IsEmpty() ? FString() : FString::Printf(TEXT("The pasted text is not graph nodes the editor can make: %s"), *Refusal);
	}

	bool IsTypingInMenu() const
	{
		// A widget of an open menu (a spin box) has keyboard focus when it is not the graph panel's.
		const TSharedPtr<SWidget> Focused = FSlateApplication::Get().GetKeyboardFocusedWidget();
		return Focused.IsValid() && Focused->GetTypeAsString().StartsWith(TEXT("SSpinBox"));
	}

	/**
	 * A frame answer: its JSON (the picture's number, the status, and any clipboard text or message)
	 * in a header, or as the body's first line when a header cannot hold it, and the picture's SVG,
	 * left out when it is the picture the page was sent last.
	 */
	FPageReply FrameReply(PageEditorPrivate::FStageTimes& Times, bool bWholePicture, bool bPainted = false)
	{
		using namespace PageEditorPrivate;

		// One input, one frame: a pointer move or a wheel notch ends with its own frame, which the
		// picture shows; after anything else (an opened graph, a menu closed, a chrome click) a frame
		// paints what it did.
		if (!bPainted)
		{
			bKeyFrameOwed = false;
			Harness().RunFrames(1);
		}
		Times.Mark("paint");
		const float ToolbarHeight = FEditorSession::GetToolbarHeight();
		Primitives.Build(Session.GetPaintedFrame(), FVector2f(0.0f, ToolbarHeight));
		ListBytes.clear();
		const bool bNewList = DrawList.Encode(Primitives, Session.GetWindowSize() + FVector2f(0.0f, ToolbarHeight), bWholePicture, ListBytes);
		Times.Mark("list");
		ToUtf8(Session.RenderChromeSvg(), NextChrome);
		const bool bNewChrome = bWholePicture || NextChrome != LastChrome;
		Times.Mark("chrome");
		const bool bNewPicture = bNewList || bNewChrome;
		const int64 BaseFrame = FrameNumber;
		if (bNewPicture)
		{
			++FrameNumber;
		}
		FJson Meta;
		Meta["frame"] = FrameNumber;
		if (bNewPicture)
		{
			// A whole picture replaces what the page holds; any other changes the picture numbered base.
			if (bWholePicture)
			{
				Meta["whole"] = true;
			}
			else
			{
				Meta["base"] = BaseFrame;
			}
		}
		const FString Clipboard = ReadClipboard();
		const bool bCopied = Clipboard != ClipboardSeen;
		if (bCopied)
		{
			ClipboardSeen = Clipboard;
			Meta["clipboard"] = FStringToUtf8(Clipboard);
		}
		FJson Status;
		Status["nodes"] = Session.GetGraph() ? Session.GetGraph()->Nodes.Num() : 0;
		FJson Selection = FJson::array();
		for (const FString& Title : Session.GetSelectionTitles())
		{
			Selection.push_back(FStringToUtf8(Title));
		}
		Status["selection"] = Selection;
		const TArray<FString> History = Session.GetUndoHistory();
		Status["undo"] = History.Num() > 0 ? FStringToUtf8(History.Last()) : std::string();
		Status["redo"] = FStringToUtf8(Session.GetNextRedo());
		Status["asset"] = FStringToUtf8(Session.GetAssetPath());
		// A title or note being typed is not in the graph until the edit ends, so it counts as unsaved
		// for the page (which asks before a reload or a drop would replace it) until then.
		Status["unsaved"] = HasUnsavedEdits() || IsTypingIntoText();
		// Whether copy and paste reach the editor through the platform clipboard in this build.
		Status["clipboard"] = SCRIVLET_HAS_PLATFORM_CLIPBOARD != 0;
		Meta["status"] = Status;
		// The shape the widget under the pointer asked for in its cursor query, for the page's pointer.
		Meta["cursor"] = CssCursor(FSlateApplication::Get().GetPlatformCursor()->GetType());
		if (!Message.IsEmpty())
		{
			Meta["message"] = FStringToUtf8(Message);
			Message.Empty();
		}
		FPageReply Reply;
		// In a header, as ASCII (JSON escapes the rest); copied text can be far longer than a header line may be.
		std::string Header = bCopied ? std::string() : Meta.dump(-1, ' ', true, FJson::error_handler_t::replace);
		if (!Header.empty() && Header.size() <= MaxFrameHeaderBytes)
		{
			Reply.FrameHeader = std::move(Header);
		}
		else
		{
			// The line holds no raw line break: JSON escapes those inside strings.
			Reply.Body = Meta.dump(-1, ' ', false, FJson::error_handler_t::replace);
			Reply.Body.push_back('\n');
		}
		if (bNewPicture)
		{
			// The picture: the draw list's length (0 when the list is as it was), the list, then
			// the chrome's SVG when it changed.
			const uint32 ListLength = uint32(ListBytes.size());
			const char LengthBytes[4] = {char(ListLength & 0xFF), char((ListLength >> 8) & 0xFF), char((ListLength >> 16) & 0xFF), char(ListLength >> 24)};
			Reply.Body.append(LengthBytes, 4);
			Reply.Body += ListBytes;
			if (bNewChrome)
			{
				Reply.Body += NextChrome;
				std::swap(LastChrome, NextChrome);
			}
		}
		Times.Mark("encode");
		Reply.Timing = Times.Take();
		return Reply;
	}
};

FPageEditor::FPageEditor()
	: Impl(std::make_unique<FImpl>())
{
}

FPageEditor::~FPageEditor() = default;

FEditorSession& FPageEditor::GetSession()
{
	return Impl->Session;
}

bool FPageEditor::Start(const FString& AssetText, const FString& AssetName, FString& OutError)
{
	FEditorSessionOptions Options;
	if (!Impl->Session.Start(Options, OutError))
	{
		return false;
	}
	const bool bOpened = AssetText.IsEmpty()
		? Impl->Session.OpenAssetText(PageEditorPrivate::EmptyGraphText, TEXT("Untitled.t3d"), OutError)
		: Impl->Session.OpenAssetText(AssetText, AssetName, OutError);
	Impl->MarkSaved();
	Impl->FocusGraph();
	return bOpened;
}

FPageReply FPageEditor::HandleEvents(const std::string& Json)
{
	using namespace PageEditorPrivate;

	FStageTimes Times;
	FJson Parsed = FJson::parse(Json, nullptr, false);
	if (Parsed.is_discarded())
	{
		return ErrorReply(400, TEXT("malformed events: the body is not JSON"));
	}
	if (!Parsed.is_object() || !Parsed.contains("events") || !Parsed["events"].is_array())
	{
		return ErrorReply(400, TEXT("malformed events: expected {\"events\": [...]}"));
	}
	TArray<FPageEvent> Events;
	int32 Index = 0;
	for (const FJson& EventJson : Parsed["events"])
	{
		FPageEvent Event;
		FString Error;
		if (!ParseEvent(EventJson, Index, Event, Error))
		{
			return ErrorReply(400, FString::Printf(TEXT("malformed events: %s"), *Error));
		}
		if (Event.bTooLarge)
		{
			return ErrorReply(413, FString::Printf(TEXT("refused: the pasted text is %.1f MiB; the editor takes pastes of up to %d MiB (nothing in this batch was applied)"),
				double(EventJson["text"].get_ref<const std::string&>().size()) / (1024.0 * 1024.0), int32(MaxPasteBytes / (1024u * 1024u))));
		}
		Events.Add(Event);
		++Index;
	}
	Times.Mark("parse");
	bool bEndedWithFrame = false;
	for (int32 EventIndex = 0; EventIndex < Events.Num(); ++EventIndex)
	{
		const FPageEvent& Event = Events[EventIndex];
		// Of moves in a row with the same modifiers only the newest counts: the pointer ends there before the frame.
		if (Event.Type == EPageEventType::Move && EventIndex + 1 < Events.Num())
		{
			const FPageEvent& Next = Events[EventIndex + 1];
			if (Next.Type == EPageEventType::Move && Next.bShift == Event.bShift && Next.bCtrl == Event.bCtrl && Next.bAlt == Event.bAlt)
			{
				continue;
			}
		}
		if (Event.Type != EPageEventType::KeyDown && Event.Type != EPageEventType::KeyUp && Event.Type != EPageEventType::Text && Event.Type != EPageEventType::Paste)
		{
			Impl->RunOwedKeyFrame();
		}
		const uint64 FramesBefore = FSlateApplication::Get().GetFrameCounter();
		Impl->Apply(Event);
		bEndedWithFrame = (Event.Type == EPageEventType::Move || Event.Type == EPageEventType::Wheel)
			&& FSlateApplication::Get().GetFrameCounter() != FramesBefore;
	}
	Times.Mark("route");
	return Impl->FrameReply(Times, false, bEndedWithFrame);
}

FPageReply FPageEditor::HandleOpen(const std::string& AssetText, const std::string& Name)
{
	using namespace PageEditorPrivate;

	FStageTimes Times;
	FString Error;
	// The name only labels the graph and its download; nothing is read from or written to it.
	const FString CleanName = FPaths::GetCleanFilename(ToFString(Name));
	const FString FileName = CleanName.IsEmpty() ? FString(TEXT("Uploaded.t3d")) : CleanName;
	if (!Impl->Session.OpenAssetText(ToFString(AssetText), FileName, Error))
	{
		return ErrorReply(400, Error);
	}
	Impl->MarkSaved();
	Impl->FocusGraph();
	Times.Mark("open");
	return Impl->FrameReply(Times, true);
}

FPageReply FPageEditor::HandleRecover(const std::string& AssetText, const std::string& Name)
{
	using namespace PageEditorPrivate;

	FStageTimes Times;
	FString Error;
	if (!Impl->Session.OpenAssetText(ToFString(AssetText), FPaths::GetCleanFilename(ToFString(Name)), Error))
	{
		return ErrorReply(400, Error);
	}
	Impl->MarkSaved();
	Impl->bRecovered = true;
	Impl->FocusGraph();
	Times.Mark("open");
	return Impl->FrameReply(Times, true);
}

bool FPageEditor::HasUnsavedEdits() const
{
	return Impl->HasUnsavedEdits();
}

FPageReply FPageEditor::HandleSave()
{
	// What is being typed into a title or a note is saved with the graph: the edit ends first, as
	// moving the keyboard elsewhere ends it, and its frame runs before the graph is written.
	if (Impl->IsTypingIntoText())
	{
		Impl->FocusGraph();
		Impl->Harness().RunFrames(1);
	}
	FPageReply Reply;
	Reply.ContentType = "text/plain; charset=utf-8";
	Reply.Body = FStringToUtf8(Impl->Session.SaveGraphToText());
	FString Name = Impl->Session.GetAssetPath();
	Reply.FileName = FStringToUtf8(Name.IsEmpty() ? FString(TEXT("Untitled.t3d")) : Name);
	Impl->MarkSaved();
	return Reply;
}

FPageReply FPageEditor::HandleFrame()
{
	PageEditorPrivate::FStageTimes Times;
	return Impl->FrameReply(Times, true);
}
