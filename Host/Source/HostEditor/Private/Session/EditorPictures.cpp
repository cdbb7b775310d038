// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Session/EditorPictures.h"

#include "EdGraph/EdGraphSchema.h"
#include "FindInGraph.h"
#include "GraphDocumentEditor.h"
#include "Harness/GraphEditorHarness.h"
#include "Framework/Application/SlateApplication.h"
#include "Misc/Paths.h"
#include "SGraphPanel.h"
#include "Session/EditorApplication.h"
#include "Session/EditorDocuments.h"
#include "Session/EditorMenus.h"
#include "SvgWriter.h"
#include "Widgets/Colors/ColorPickerHost.h"

// Draws the editor window as an SVG picture and turns clicks on the drawn chrome back into editor
// actions. MakePicture gathers the current state of the documents, menus, find panel and colour
// picker into one FSvgPicture, which FSvgWriter then writes out or hit-tests. Because hit tests
// build their picture the same way, a click meets the layout that a picture taken at that moment
// would show. MakePicture runs no frames, so callers that need fresh paint run them first. Clicks
// go on to FEditorMenus or the find panel, and the object keeps no state beyond its three
// references.
FEditorPictures::FEditorPictures(FEditorApplication& InApplication, FEditorDocuments& InDocuments, FEditorMenus& InMenus)
	: Application(InApplication)
	, Documents(InDocuments)
	, Menus(InMenus)
{
}

FSvgPicture FEditorPictures::MakePicture(const FString& Caption)
{
	FSvgPicture Picture;
	const FVector2f WindowSize = Application.GetWindowSize();
	// The toolbar strip is added on top of the window: a 1280 x 720 window gives a 1280 x 760
	// picture.
	Picture.Size = FVector2f(WindowSize.X, WindowSize.Y + ToolbarHeight);
	Picture.Caption = Caption;
	if (const TSharedPtr<FGraphDocumentEditor> Editor = Documents.GetAssetEditor())
	{
		Picture.Title = FString::Printf(TEXT("%s - %s"), *Editor->GetToolkitName().ToString(), *FPaths::GetCleanFilename(Documents.GetAssetPath()));
		FFindInGraphPanel& Find = Editor->GetFindPanel();
		if (Find.IsOpen())
		{
			Picture.bFindOpen = true;
			Picture.FindQuery = Find.GetQuery();
			Picture.bFindFocused = Find.HasKeyboardFocus();
			for (const FFindInGraphResult& Result : Find.GetResults())
			{
				Picture.FindRows.Add(FSvgFindRow{ Result.Title, Result.Key, Result.Snippet });
			}
			Picture.FindSelected = Find.GetSelectedIndex();
		}
	}
	// Each picture generates the toolbar again and releases the model before it, so a picture
	// should be used before the next one is made.
	Picture.Toolbar = Menus.RegenerateToolbar();
	Picture.ToolbarHeight = ToolbarHeight;
	// Points at the application's frame instead of copying it, so the picture must not outlive
	// that frame.
	Picture.Frame = &Application.GetPaintedFrame();
	if (SGraphPanel* Panel = Documents.GetPanel())
	{
		Picture.OpenMenu = Panel->GetOpenNodeContextMenu();
		if (Picture.OpenMenu != nullptr)
		{
			// Submenu details are taken only while their context menu is open, so leftovers from a
			// closed one are not drawn.
			Picture.OpenSubMenu = Menus.GetOpenSubMenu();
			Picture.OpenSubMenuLabel = Menus.GetOpenSubMenuLabel();
			Picture.HighlightedEntry = Menus.GetHighlightedEntry();
		}
		if (Panel->IsGraphActionMenuOpen())
		{
			Picture.HighlightedEntry = Menus.GetHighlightedEntry();
			for (const TSharedPtr<FEdGraphSchemaAction>& Action : Panel->GetOpenGraphActions())
			{
				if (Action.IsValid())
				{
					// The same text that HandleMenuKey lights and PickMenuEntry looks up, so a
					// drawn row can be matched to its action.
					Picture.ActionMenuLabels.Add(Action->GetMenuDescription().ToString());
				}
			}
		}
		if (Picture.OpenMenu != nullptr || Picture.ActionMenuLabels.Num() > 0)
		{
			// Settles the position before it is read, in case the menu opened without anyone
			// calling TrackOpenMenu since.
			Menus.TrackOpenMenu();
			Picture.MenuPosition = Menus.GetMenuPosition();
		}
	}
	if (FColorPickerWindowModel* Picker = FColorPickerHost::GetOpenPicker())
	{
		Picture.bColorPickerOpen = true;
		Picture.ColorPickerColor = Picker->GetCurrentColor();
		Picture.bColorPickerHexEditing = Menus.IsTypingPickerHex();
		Picture.ColorPickerHexText = Menus.GetPickerHexText();
	}
	return Picture;
}

FString FEditorPictures::RenderSvg(const FString& Caption, int32 FramesFirst)
{
	// Frames run before the state is gathered, so the picture shows their result.
	Application.GetHarness().RunFrames(FramesFirst);
	return FSvgWriter::Write(MakePicture(Caption));
}

FString FEditorPictures::RenderChromeSvg()
{
	return FSvgWriter::WriteChrome(MakePicture(FString()));
}

FSvgChromeHit FEditorPictures::HitTestChrome(const FVector2f& PicturePoint)
{
	return FSvgWriter::HitTestChrome(MakePicture(FString()), PicturePoint);
}

bool FEditorPictures::ClickChrome(const FVector2f& PicturePoint, FString& OutError)
{
	const FSvgChromeHit Hit = HitTestChrome(PicturePoint);
	// A press on the picker's hex field starts typing into it; one anywhere else ends that.
	Menus.FocusPickerHexField(Hit.Part == ESvgChromePart::ColorPickerHexField);
	// Apart from None, each case returns true even if its action fails: the click belonged to the
	// chrome and must not reach the panel, and OutError carries the reason.
	switch (Hit.Part)
	{
	case ESvgChromePart::None:
		return false;
	case ESvgChromePart::ToolbarButton:
		Menus.ClickToolbarButton(Hit.Label, OutError);
		return true;
	case ESvgChromePart::MenuEntry:
	case ESvgChromePart::ActionMenuEntry:
		Menus.PickMenuEntry(Hit.Label, OutError);
		return true;
	case ESvgChromePart::ColorPickerSwatch:
		Menus.DriveColorPicker(FString(), Hit.Color, OutError);
		return true;
	case ESvgChromePart::ColorPickerOk:
		Menus.DriveColorPicker(TEXT("ok"), FLinearColor(), OutError);
		return true;
	case ESvgChromePart::ColorPickerCancel:
		Menus.DriveColorPicker(TEXT("cancel"), FLinearColor(), OutError);
		return true;
	case ESvgChromePart::FindResult:
		// A click selects the row and gives the query box the keyboard, as in a list view.
		if (const TSharedPtr<FGraphDocumentEditor> Editor = Documents.GetAssetEditor())
		{
			Editor->GetFindPanel().SelectResult(Hit.Index);
			Editor->GetFindPanel().SetKeyboardFocus(true);
			// The find panel keeps a focus flag of its own, so Slate's focus is cleared to stop a
			// widget focused earlier from holding the keyboard too.
			FSlateApplication::Get().ClearKeyboardFocus(EFocusCause::Mouse);
		}
		return true;
	case ESvgChromePart::FindInert:
		if (const TSharedPtr<FGraphDocumentEditor> Editor = Documents.GetAssetEditor())
		{
			Editor->GetFindPanel().SetKeyboardFocus(true);
			FSlateApplication::Get().ClearKeyboardFocus(EFocusCause::Mouse);
		}
		return true;
	// Nothing to run here, but the click is still taken so that it does not fall through to the
	// graph underneath.
	case ESvgChromePart::ToolbarStrip:
	case ESvgChromePart::MenuInert:
	case ESvgChromePart::ColorPickerHexField:
	case ESvgChromePart::ColorPickerInert:
		return true;
	}
	return false;
}

bool FEditorPictures::DoubleClickChrome(const FVector2f& PicturePoint, FString& OutError)
{
	const FSvgChromeHit Hit = HitTestChrome(PicturePoint);
	if (Hit.Part != ESvgChromePart::FindResult)
	{
		// Passes on the point, not the hit, so ClickChrome tests it again and applies its own
		// rules for the hex field.
		return ClickChrome(PicturePoint, OutError);
	}
	const TSharedPtr<FGraphDocumentEditor> Editor = Documents.GetAssetEditor();
	// The node may have been deleted since the search. The click is still taken in that case, with
	// the message in OutError.
	if (!Editor.IsValid() || !Editor->OpenFindResult(Hit.Index))
	{
		OutError = TEXT("the node of that result is gone");
	}
	Application.RunFrames(1);
	return true;
}

bool FEditorPictures::WriteSnapshot(const FString& Path, const FString& Caption, FString& OutError)
{
	// This and the path checks below come before any frame runs, so a refused snapshot does not
	// advance the editor.
	if (Documents.GetGraph() == nullptr)
	{
		OutError = TEXT("no graph is open");
		return false;
	}
	if (FPaths::DirectoryExists(Path))
	{
		OutError = FString::Printf(TEXT("cannot write %s: it is a directory"), *Path);
		return false;
	}
	const FString Folder = FPaths::GetPath(Path);
	// A bare file name such as "shot.svg" has an empty folder part, so there is nothing to check.
	// Missing folders are reported, not created.
	if (!Folder.IsEmpty() && !FPaths::DirectoryExists(Folder))
	{
		OutError = FString::Printf(TEXT("cannot write %s: the folder %s does not exist"), *Path, *Folder);
		return false;
	}
	// The picture goes to the file as it is written: a big graph's document is never held whole.
	Application.GetHarness().RunFrames(2);
	// Called after the frames above, since MakePicture takes the painted frame as it stands.
	if (!FSvgWriter::WriteToFile(MakePicture(Caption), Path))
	{
		OutError = FString::Printf(TEXT("cannot write %s (the disk may be full; any existing file there is unchanged)"), *Path);
		return false;
	}
	return true;
}
