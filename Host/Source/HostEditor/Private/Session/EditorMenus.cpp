// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Session/EditorMenus.h"

#include "EdGraph/EdGraphSchema.h"
#include "Framework/Application/SlateApplication.h"
#include "GraphDocumentEditor.h"
#include "GraphEditor.h"
#include "InputCoreTypes.h"
#include "Harness/GraphEditorHarness.h"
#include "SGraphPanel.h"
#include "Session/EditorApplication.h"
#include "Session/EditorDocuments.h"
#include "ToolMenu.h"
#include "ToolMenuDriver.h"
#include "Widgets/Colors/ColorPickerHost.h"

namespace EditorMenusPrivate
{
	/** The first widget of Root's tree, depth first, that takes keyboard focus. */
	TSharedPtr<SWidget> FindFocusableWidget(const TSharedPtr<SWidget>& Root)
	{
		// An entry can come without a widget, and the recursion below relies on this check too, as
		// a child is passed on without being looked at first.
		if (!Root.IsValid())
		{
			return TSharedPtr<SWidget>();
		}
		// The parent is asked before its children, so a focusable container wins over a focusable
		// widget inside it.
		if (Root->SupportsKeyboardFocus())
		{
			return Root;
		}
		if (FChildren* Children = Root->GetChildren())
		{
			for (int32 Index = 0; Index < Children->Num(); ++Index)
			{
				if (TSharedPtr<SWidget> Found = FindFocusableWidget(Children->GetChildAt(Index)))
				{
					return Found;
				}
			}
		}
		return TSharedPtr<SWidget>();
	}

	/** The labels of Menu's rows that can be lit, in order (not separators; headings are not rows). */
	TArray<FString> LightableLabels(const UToolMenu* Menu)
	{
		TArray<FString> Labels;
		if (Menu == nullptr)
		{
			return Labels;
		}
		for (const FToolMenuSection& Section : Menu->GetSections())
		{
			for (const FToolMenuEntry& Entry : Section.Blocks)
			{
				// Only visibility and kind are checked, so a disabled row still gets a label here
				// and can be lit; choosing it is what reports that it is disabled.
				if (FToolMenuDriver::IsVisible(Entry) && FToolMenuDriver::GetKind(Entry) != EToolMenuEntryKind::Separator)
				{
					Labels.Add(FToolMenuDriver::GetLabel(Entry).ToString());
				}
			}
		}
		return Labels;
	}
}

FEditorMenus::FEditorMenus(FEditorApplication& InApplication, FEditorDocuments& InDocuments)
	: Application(InApplication)
	, Documents(InDocuments)
{
}

void FEditorMenus::DismissMenus()
{
	// Focus leaves a widget of a closing menu, which commits what was typed into it.
	if (TSharedPtr<SWidget> Widget = MenuWidget.Pin())
	{
		// Focus is cleared only when it is in the menu's own widget, so focus held elsewhere
		// survives. This has to come before MenuWidget is reset and before the panel drops its
		// menus, while the widget can still take the commit.
		if (FSlateApplication::Get().GetKeyboardFocusedWidget() == Widget)
		{
			FSlateApplication::Get().ClearKeyboardFocus(EFocusCause::Cleared);
		}
	}
	MenuWidget.Reset();
	HighlightedEntry.Empty();
	bMenuPositionKnown = false;
	if (OpenSubMenu != nullptr)
	{
		// The submenu is held by a raw pointer, so the root set is what keeps garbage collection
		// off it. Each place that lets go of the pointer has to unroot the menu first, or it would
		// stay in memory for good.
		OpenSubMenu->RemoveFromRoot();
		OpenSubMenu = nullptr;
	}
	OpenSubMenuLabel.Empty();
	if (SGraphPanel* Panel = Documents.GetPanel())
	{
		Panel->DismissContextMenus();
	}
}

bool FEditorMenus::HasOpenMenu() const
{
	const SGraphPanel* Panel = Documents.GetPanel();
	// The panel can show two kinds of menu: a node context menu, which is a UToolMenu with
	// entries, and a graph action menu, which is a list of schema actions. Most methods here
	// branch on which of them is open.
	return Panel != nullptr && (Panel->GetOpenNodeContextMenu() != nullptr || Panel->IsGraphActionMenuOpen());
}

bool FEditorMenus::IsTypingInMenu() const
{
	const TSharedPtr<SWidget> Widget = MenuWidget.Pin();
	// MenuWidget is weak, so a widget destroyed along with its menu simply reads as not being
	// typed into. The validity test also stops a null widget from matching when nothing has focus.
	return Widget.IsValid() && FSlateApplication::Get().GetKeyboardFocusedWidget() == Widget;
}

bool FEditorMenus::OpenMenuHasEntry(const FString& LabelPath) const
{
	SGraphPanel* Panel = Documents.GetPanel();
	if (Panel == nullptr)
	{
		return false;
	}
	if (UToolMenu* Menu = Panel->GetOpenNodeContextMenu())
	{
		return FToolMenuDriver::FindEntryByLabelPath(Menu, LabelPath) != nullptr;
	}
	if (Panel->IsGraphActionMenuOpen())
	{
		for (const TSharedPtr<FEdGraphSchemaAction>& Action : Panel->GetOpenGraphActions())
		{
			if (!Action.IsValid())
			{
				continue;
			}
			const FString Description = Action->GetMenuDescription().ToString();
			const FString Category = Action->GetCategory().ToString();
			// An action answers to its bare text or to its category and text together. With
			// category "Math" and text "Add", both "Add" and "Math/Add" match, while "Other/Add"
			// does not.
			if (Description == LabelPath || (!Category.IsEmpty() && Category + TEXT("/") + Description == LabelPath))
			{
				return true;
			}
		}
	}
	return false;
}

bool FEditorMenus::PickMenuEntry(const FString& LabelPath, FString& OutError)
{
	SGraphPanel* Panel = Documents.GetPanel();
	if (Panel == nullptr || !HasOpenMenu())
	{
		OutError = TEXT("no menu is open (right-click first)");
		return false;
	}
	FGraphEditorHarness& Harness = Application.GetHarness();
	if (UToolMenu* Menu = Panel->GetOpenNodeContextMenu())
	{
		// Receives the menu that directly holds the entry: the open menu itself, or a submenu when
		// the path leads into one.
		UToolMenu* HoldingMenu = nullptr;
		const FToolMenuEntry* Entry = FToolMenuDriver::FindEntryByLabelPath(Menu, LabelPath, &HoldingMenu);
		if (Entry == nullptr)
		{
			OutError = FString::Printf(TEXT("the open menu has no entry \"%s\"; it shows:\n%s"), *LabelPath, *FToolMenuDriver::Describe(Menu));
			return false;
		}
		// What a pick does depends on the entry's kind: a widget gets keyboard focus, a submenu is
		// opened, and both leave the menu open. Any other kind is executed and closes the menu.
		if (FToolMenuDriver::GetKind(*Entry) == EToolMenuEntryKind::Widget)
		{
			// Clicking into an embedded widget gives it keyboard focus; `type` and `key` then reach it.
			TSharedPtr<SWidget> Focusable = EditorMenusPrivate::FindFocusableWidget(FToolMenuDriver::GetWidget(*Entry));
			if (!Focusable.IsValid())
			{
				OutError = FString::Printf(TEXT("menu entry \"%s\" holds no widget that takes keyboard focus"), *LabelPath);
				return false;
			}
			if (HoldingMenu != nullptr && HoldingMenu != Menu)
			{
				// The entry sits in a submenu, which stays open around the widget.
				if (OpenSubMenu != nullptr && OpenSubMenu != HoldingMenu)
				{
					OpenSubMenu->RemoveFromRoot();
				}
				OpenSubMenu = HoldingMenu;
				OpenSubMenu->AddToRoot();
				int32 Slash = INDEX_NONE;
				// The submenu's label is the part of the path before the first slash, so
				// "Layout/Spacing" gives "Layout". HandleMenuKey builds its prefix from this
				// label, so it has to match the way highlighted paths begin.
				OpenSubMenuLabel = LabelPath.FindChar(TEXT('/'), Slash) ? LabelPath.Left(Slash) : FString();
			}
			// Remembered so that IsTypingInMenu can recognise the widget and DismissMenus can take
			// focus from it later.
			MenuWidget = Focusable;
			FSlateApplication::Get().SetKeyboardFocus(Focusable, EFocusCause::SetDirectly);
			Harness.RunFrames(1);
			return true;
		}
		if (FToolMenuDriver::GetKind(*Entry) == EToolMenuEntryKind::SubMenu)
		{
			// Hovering a submenu opens it; the menu stays open.
			if (OpenSubMenu != nullptr)
			{
				// The previous submenu is unrooted before the pointer is replaced, since nothing
				// else would remember to do it.
				OpenSubMenu->RemoveFromRoot();
			}
			OpenSubMenu = FToolMenuDriver::OpenSubMenu(HoldingMenu, Entry->Name);
			if (OpenSubMenu != nullptr)
			{
				// Rooted until CloseSubMenu, DismissMenus or another submenu takes its place.
				OpenSubMenu->AddToRoot();
			}
			OpenSubMenuLabel = FToolMenuDriver::GetLabel(*Entry).ToString();
			Harness.RunFrames(1);
			return true;
		}
		// Choosing an entry closes the menu, as the editor does after running the action.
		const FToolMenuEntry EntryCopy = *Entry;
		// Runs on a copy, so the entry in use does not depend on the menu's own storage while the
		// action runs. The result is kept until the menu has been dismissed, because a disabled
		// entry closes the menu as well and is reported only afterwards.
		const bool bRan = FToolMenuDriver::Execute(EntryCopy);
		DismissMenus();
		Harness.RunFrames(1);
		if (!bRan)
		{
			OutError = FString::Printf(TEXT("menu entry \"%s\" is disabled"), *LabelPath);
			return false;
		}
		return true;
	}
	// The graph action menu: entries are named by their menu text, optionally after their category.
	FString Description = LabelPath;
	int32 Slash = INDEX_NONE;
	// Cuts at the last slash, so "Math/Add" asks the panel for "Add"; a path without a slash is
	// used whole.
	if (LabelPath.FindLastChar(TEXT('/'), Slash))
	{
		Description = LabelPath.RightChop(Slash + 1);
	}
	// A null result means that no action was picked. The error then lists the texts on offer, so
	// the caller can see what would have matched.
	if (Panel->PickGraphAction(FText::FromString(Description)) == nullptr)
	{
		FString Listed;
		for (const TSharedPtr<FEdGraphSchemaAction>& Action : Panel->GetOpenGraphActions())
		{
			if (Action.IsValid())
			{
				Listed += FString::Printf(TEXT("\n  %s"), *Action->GetMenuDescription().ToString());
			}
		}
		OutError = FString::Printf(TEXT("the action menu has no entry \"%s\"; it lists:%s"), *LabelPath, *Listed);
		return false;
	}
	Harness.RunFrames(1);
	return true;
}

void FEditorMenus::CloseSubMenu()
{
	if (OpenSubMenu != nullptr)
	{
		OpenSubMenu->RemoveFromRoot();
		OpenSubMenu = nullptr;
	}
	// Cleared along with the pointer, as HoverMenuEntry compares this label to decide whether a
	// submenu is already open.
	OpenSubMenuLabel.Empty();
}

void FEditorMenus::HoverMenuEntry(const FString& LabelPath)
{
	SGraphPanel* Panel = Documents.GetPanel();
	UToolMenu* Menu = Panel != nullptr ? Panel->GetOpenNodeContextMenu() : nullptr;
	if (Menu == nullptr && Panel != nullptr && Panel->IsGraphActionMenuOpen())
	{
		// The action menu has no submenus: its row under the pointer lights.
		HighlightedEntry = LabelPath;
		return;
	}
	// Staying on the same row does nothing, so small pointer moves neither run frames nor reopen a
	// submenu.
	if (Menu == nullptr || LabelPath == HighlightedEntry)
	{
		return;
	}
	HighlightedEntry = LabelPath;
	// The pointer over no row, or over a row inside the submenu ("Layout/Left"), changes only the
	// light. An open submenu stays open, so the pointer can cross the gap to reach it.
	if (LabelPath.IsEmpty() || LabelPath.Contains(TEXT("/")))
	{
		return;
	}
	const FToolMenuEntry* Entry = FToolMenuDriver::FindEntryByLabelPath(Menu, LabelPath);
	if (Entry != nullptr && FToolMenuDriver::GetKind(*Entry) == EToolMenuEntryKind::SubMenu)
	{
		// A submenu that is already open is not opened again. The error is dropped because
		// hovering has no one to report it to.
		if (OpenSubMenuLabel != LabelPath)
		{
			FString Error;
			PickMenuEntry(LabelPath, Error);
		}
	}
	else if (OpenSubMenu != nullptr)
	{
		// Another row of the parent menu is lit and it is not a submenu row, so the open submenu
		// closes.
		CloseSubMenu();
		Application.GetHarness().RunFrames(1);
	}
}

bool FEditorMenus::HandleMenuKey(const FKey& Key, FString& OutError)
{
	SGraphPanel* Panel = Documents.GetPanel();
	UToolMenu* Menu = Panel != nullptr ? Panel->GetOpenNodeContextMenu() : nullptr;
	// Other keys are turned down before any menu is looked at, so the caller can send them
	// elsewhere.
	if (!(Key == EKeys::Up || Key == EKeys::Down || Key == EKeys::Left || Key == EKeys::Right || Key == EKeys::Enter))
	{
		return false;
	}
	if (Menu == nullptr && Panel != nullptr && Panel->IsGraphActionMenuOpen())
	{
		// The action menu's rows, one level: Down and Up light them, Enter works the lit one.
		TArray<FString> Actions;
		for (const TSharedPtr<FEdGraphSchemaAction>& Action : Panel->GetOpenGraphActions())
		{
			if (Action.IsValid())
			{
				Actions.Add(Action->GetMenuDescription().ToString());
			}
		}
		// INDEX_NONE when nothing is lit or the lit text is no longer listed; Down then starts at
		// the first row and Up at the last.
		const int32 At = Actions.Find(HighlightedEntry);
		if ((Key == EKeys::Down || Key == EKeys::Up) && Actions.Num() > 0)
		{
			const int32 Step = Key == EKeys::Down ? 1 : -1;
			// Adding the count before the modulo keeps the index from going negative. With three
			// rows, Up from row 0 gives (0 - 1 + 3) % 3 = 2, and Down from row 2 gives (2 + 1 + 3)
			// % 3 = 0.
			HighlightedEntry = Actions[At == INDEX_NONE ? (Step > 0 ? 0 : Actions.Num() - 1) : (At + Step + Actions.Num()) % Actions.Num()];
			Application.GetHarness().RunFrames(1);
		}
		else if (Key == EKeys::Enter && At != INDEX_NONE)
		{
			// Copied because the member is emptied before the pick, and PickMenuEntry takes the
			// label by reference.
			const FString Row = HighlightedEntry;
			HighlightedEntry.Empty();
			PickMenuEntry(Row, OutError);
		}
		return true;
	}
	if (Menu == nullptr)
	{
		return false;
	}
	// The keys move inside the submenu only when the lit path lies in it. A submenu opened by
	// hovering, with its own row lit, still leaves the keys in the parent menu.
	const bool bInSubMenu = OpenSubMenu != nullptr && HighlightedEntry.StartsWith(OpenSubMenuLabel + TEXT("/"));
	const FString Prefix = bInSubMenu ? OpenSubMenuLabel + TEXT("/") : FString();
	const TArray<FString> Labels = EditorMenusPrivate::LightableLabels(bInSubMenu ? OpenSubMenu : Menu);
	// Strips the prefix to find the row among its siblings: "Layout/Left" with prefix "Layout/"
	// looks for "Left". In the parent menu the prefix is empty and the whole path is looked up.
	const int32 Index = Labels.Find(HighlightedEntry.RightChop(Prefix.Len()));
	const FToolMenuEntry* Lit = HighlightedEntry.IsEmpty() ? nullptr : FToolMenuDriver::FindEntryByLabelPath(Menu, HighlightedEntry);
	const bool bLitSubMenuRow = !bInSubMenu && Lit != nullptr && FToolMenuDriver::GetKind(*Lit) == EToolMenuEntryKind::SubMenu;
	if ((Key == EKeys::Down || Key == EKeys::Up) && Labels.Num() > 0)
	{
		const int32 Step = Key == EKeys::Down ? 1 : -1;
		const int32 Next = Index == INDEX_NONE ? (Step > 0 ? 0 : Labels.Num() - 1) : (Index + Step + Labels.Num()) % Labels.Num();
		// Moving off the submenu's row in the parent menu closes the submenu, as hovering another
		// row does.
		if (!bInSubMenu && OpenSubMenu != nullptr)
		{
			CloseSubMenu();
		}
		HighlightedEntry = Prefix + Labels[Next];
	}
	else if ((Key == EKeys::Right || Key == EKeys::Enter) && bLitSubMenuRow)
	{
		const FString Row = HighlightedEntry;
		// A submenu already opened by hovering is entered without picking it again. If the pick
		// fails the key still counts as handled, with the reason in OutError.
		if (OpenSubMenuLabel != Row && !PickMenuEntry(Row, OutError))
		{
			return true;
		}
		const TArray<FString> SubLabels = EditorMenusPrivate::LightableLabels(OpenSubMenu);
		// A submenu without rows to light, or one that could not be opened, leaves the light on
		// its parent row.
		HighlightedEntry = SubLabels.Num() > 0 ? Row + TEXT("/") + SubLabels[0] : Row;
	}
	else if (Key == EKeys::Left && bInSubMenu)
	{
		// The label is read before CloseSubMenu empties it; in the other order nothing would be
		// lit.
		HighlightedEntry = OpenSubMenuLabel;
		CloseSubMenu();
	}
	else if (Key == EKeys::Enter && Index != INDEX_NONE)
	{
		// Works the row as a click on it does: runs it (closing the menu) or gives its widget the keys.
		const FString Row = HighlightedEntry;
		PickMenuEntry(Row, OutError);
		return true;
	}
	// Left in the parent menu, or Enter with nothing lit, changes nothing but is still taken by
	// the menu.
	Application.GetHarness().RunFrames(1);
	return true;
}

void FEditorMenus::TrackOpenMenu()
{
	if (!HasOpenMenu())
	{
		// Forgotten while no menu is open, so the next one gets a position of its own.
		bMenuPositionKnown = false;
	}
	else if (!bMenuPositionKnown)
	{
		// Read once for each opening; later calls keep it, so the drawn menu does not follow the
		// pointer.
		MenuPosition = Application.GetHarness().GetMousePosition();
		bMenuPositionKnown = true;
	}
}

void FEditorMenus::ReleaseToolbar()
{
	if (Toolbar != nullptr)
	{
		Toolbar->RemoveFromRoot();
		Toolbar = nullptr;
	}
}

UToolMenu* FEditorMenus::RegenerateToolbar()
{
	// The old model is released even when no editor is in front, so Toolbar never points at the
	// toolbar of a closed document. Pointers into an earlier model should not be kept across this
	// call.
	ReleaseToolbar();
	const TSharedPtr<FGraphDocumentEditor> Editor = Documents.GetAssetEditor();
	if (!Editor.IsValid())
	{
		return nullptr;
	}
	Toolbar = Editor->GenerateToolbar();
	if (Toolbar != nullptr)
	{
		Toolbar->AddToRoot();
	}
	return Toolbar;
}

TArray<FString> FEditorMenus::GetToolbarLabels()
{
	TArray<FString> Labels;
	if (UToolMenu* Generated = RegenerateToolbar())
	{
		Labels = FToolMenuDriver::GetEntryLabels(Generated);
	}
	return Labels;
}

bool FEditorMenus::ClickToolbarButton(const FString& Label, FString& OutError)
{
	UToolMenu* Generated = RegenerateToolbar();
	if (Generated == nullptr)
	{
		OutError = TEXT("the asset editor has no toolbar");
		return false;
	}
	const FToolMenuEntry* Entry = FToolMenuDriver::FindEntryByLabel(Generated, Label);
	if (Entry == nullptr)
	{
		OutError = FString::Printf(TEXT("the toolbar has no button \"%s\"; it shows:\n%s"), *Label, *FToolMenuDriver::Describe(Generated));
		return false;
	}
	// Menus close only once the button is known to exist, so a wrong label leaves them open.
	// Closing comes before the command runs, so a value typed into a menu widget is committed
	// first.
	DismissMenus();
	const FToolMenuEntry EntryCopy = *Entry;
	if (!FToolMenuDriver::Execute(EntryCopy))
	{
		OutError = FString::Printf(TEXT("toolbar button \"%s\" is disabled"), *Label);
		return false;
	}
	Application.GetHarness().RunFrames(1);
	return true;
}

void FEditorMenus::FocusPickerHexField(bool bFocus)
{
	FColorPickerWindowModel* Picker = FColorPickerHost::GetOpenPicker();
	// Both branches of a press empty the text, so digits not yet confirmed with Enter are lost
	// when the press lands elsewhere on the picker.
	bTypingPickerHex = bFocus && Picker != nullptr;
	// The field starts with the colour's hex, all of it replaced by what is typed first.
	PickerHexText.Empty();
}

bool FEditorMenus::IsTypingPickerHex() const
{
	return bTypingPickerHex && FColorPickerHost::GetOpenPicker() != nullptr;
}

bool FEditorMenus::HandlePickerHexInput(const FKey& Key, const FString& Text, FString& OutError)
{
	if (!IsTypingPickerHex())
	{
		// The picker may have closed since typing began; the flag is dropped so that a picker
		// opened later does not start out being typed into.
		bTypingPickerHex = false;
		return false;
	}
	if (Key == EKeys::Escape)
	{
		bTypingPickerHex = false;
	}
	else if (Key == EKeys::BackSpace)
	{
		PickerHexText.LeftChopInline(1);
	}
	else if (Key == EKeys::Enter)
	{
		FString Digits = PickerHexText.StartsWith(TEXT("#")) ? PickerHexText.RightChop(1) : PickerHexText;
		// The length is judged without the leading #, so empty text or a three-digit short form is
		// refused.
		bool bHex = Digits.Len() == 6 || Digits.Len() == 8;
		uint32 Value = 0;
		for (const TCHAR Digit : Digits)
		{
			const int32 Nibble = Digit >= TEXT('0') && Digit <= TEXT('9') ? Digit - TEXT('0')
				: Digit >= TEXT('a') && Digit <= TEXT('f') ? Digit - TEXT('a') + 10
				: Digit >= TEXT('A') && Digit <= TEXT('F') ? Digit - TEXT('A') + 10 : -1;
			bHex = bHex && Nibble >= 0;
			// Each digit pushes the earlier ones four bits up, so the first ends highest. A bad
			// digit adds 0 here, but bHex already rules the value out.
			Value = (Value << 4) | uint32(FMath::Max(Nibble, 0));
		}
		if (!bHex)
		{
			OutError = FString::Printf(TEXT("\"%s\" is not a hex sRGB colour (RRGGBB or RRGGBBAA)"), *PickerHexText);
			// Typing goes on after a refusal, with the text kept so that it can be corrected.
			return true;
		}
		if (Digits.Len() == 6)
		{
			// Six digits get an opaque alpha: "FF8000" becomes 0xFF8000FF, which splits below into
			// red 255, green 128, blue 0 and alpha 255.
			Value = (Value << 8) | 0xFFu;
		}
		const FColor Srgb(uint8(Value >> 24), uint8(Value >> 16), uint8(Value >> 8), uint8(Value));
		bTypingPickerHex = false;
		PickerHexText.Empty();
		// The key is used up whatever the picker answers, and a failure shows only in OutError.
		// FLinearColor's constructor from FColor converts the sRGB bytes to linear values.
		return DriveColorPicker(FString(), FLinearColor(Srgb), OutError) || true;
	}
	for (const TCHAR Character : Text)
	{
		// Other characters are skipped one by one, so pasted text keeps its hex digits. A # counts
		// only as the first character.
		if (FChar::IsHexDigit(Character) || (Character == TEXT('#') && PickerHexText.IsEmpty()))
		{
			// Nine characters leave room for a # and eight digits.
			if (PickerHexText.Len() < 9)
			{
				PickerHexText.AppendChar(Character);
			}
		}
	}
	return true;
}

bool FEditorMenus::DriveColorPicker(const FString& Word, const FLinearColor& Color, FString& OutError)
{
	FColorPickerWindowModel* Picker = FColorPickerHost::GetOpenPicker();
	if (Picker == nullptr)
	{
		OutError = TEXT("no colour picker is open");
		return false;
	}
	if (Word == TEXT("ok"))
	{
		Picker->PressOk();
	}
	else if (Word == TEXT("cancel"))
	{
		Picker->PressCancel();
	}
	else if (Word == TEXT("close"))
	{
		Picker->CloseWindow();
	}
	else
	{
		// Any word other than the three above lands here, not just an empty one.
		Picker->PickColor(Color);
	}
	Application.GetHarness().RunFrames(1);
	return true;
}

void FEditorMenus::CloseColorPicker()
{
	if (FColorPickerWindowModel* Picker = FColorPickerHost::GetOpenPicker())
	{
		Picker->CloseWindow();
	}
}
