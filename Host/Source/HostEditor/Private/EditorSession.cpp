// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EditorSession.h"

#include "Editor/EditorEngine.h"
#include "Editor/TransBuffer.h"
#include "Harness/GraphEditorHarness.h"
#include "Session/EditorApplication.h"
#include "Session/EditorClipboard.h"
#include "Session/EditorDocuments.h"
#include "Session/EditorInput.h"
#include "Session/EditorMenus.h"
#include "Session/EditorPictures.h"
#include "Session/EditorTargets.h"
#include "Session/EditorView.h"
#include "SvgWriter.h"

struct FEditorSession::FImpl
{
	FEditorApplication Application;
	FEditorDocuments Documents{ Application };
	FEditorView View{ Application, Documents };
	FEditorMenus Menus{ Application, Documents };
	FEditorTargets Targets{ Application, Documents };
	FEditorInput Input{ Application, Documents, Menus, Targets };
	FEditorClipboard Clipboard{ Input };
	FEditorPictures Pictures{ Application, Documents, Menus };
	bool bStarted = false;
};

FEditorSession::FEditorSession()
	: Impl(new FImpl())
{
}

FEditorSession::~FEditorSession()
{
	Shutdown();
	delete Impl;
}

bool FEditorSession::Start(const FEditorSessionOptions& Options, FString& OutError)
{
	if (Impl->bStarted)
	{
		return true;
	}
	if (!Impl->Application.Start(Options, OutError))
	{
		return false;
	}
	Impl->Documents.CreateEditors();
	Impl->bStarted = true;
	return true;
}

void FEditorSession::Shutdown()
{
	if (!Impl->bStarted)
	{
		return;
	}
	Impl->bStarted = false;
	Impl->Menus.ReleaseToolbar();
	Impl->Menus.CloseColorPicker();
	Impl->Menus.DismissMenus();
	// Widgets of the plug-in must be gone before its library is unloaded, and so must objects of
	// its classes; the plug-in then shuts down while the menu system still exists.
	Impl->Documents.CloseAllDocuments();
	Impl->Application.CloseWindow();
	Impl->Documents.ReleaseEditors();
	Impl->Application.Stop();
}

UEdGraph* FEditorSession::LoadGraph(const FString& Path, FString& OutError)
{
	return Impl->Documents.LoadGraph(Path, OutError);
}

bool FEditorSession::OpenAsset(const FString& Path, FString& OutError)
{
	UEdGraph* Graph = Impl->Documents.LoadReplacement([&]() { return Impl->Documents.LoadGraph(Path, OutError); });
	if (Graph == nullptr)
	{
		return false;
	}
	ShowInPlaceOfFront(Graph, Path);
	return true;
}

bool FEditorSession::OpenAssetText(const FString& Text, const FString& Name, FString& OutError)
{
	UEdGraph* Graph = Impl->Documents.LoadReplacement([&]() { return Impl->Documents.LoadGraphText(Text, Name, OutError); });
	if (Graph == nullptr)
	{
		return false;
	}
	ShowInPlaceOfFront(Graph, Name);
	return true;
}

void FEditorSession::ShowInPlaceOfFront(UEdGraph* Graph, const FString& Path)
{
	UEdGraph* Replaced = GetGraph();
	ShowGraph(Graph, Path);
	// The history was the replaced graph's: undoing it would change nothing in view.
	if (GEditor != nullptr && GEditor->Trans != nullptr)
	{
		GEditor->Trans->Reset(FText::FromString(FString::Printf(TEXT("Opened %s"), *Path)));
	}
	if (Replaced != nullptr && Replaced != Graph)
	{
		Impl->Documents.ReleaseGraph(Replaced);
	}
}

bool FEditorSession::OpenAssetForPicture(const FString& Path, const FEditorPictureView& View, FString& OutError)
{
	UEdGraph* Graph = Impl->Documents.LoadGraph(Path, OutError);
	if (Graph == nullptr)
	{
		return false;
	}
	Impl->View.BeginPictureOpening(View);
	ShowGraph(Graph, Path);
	Impl->View.ApplyPictureView(View);
	if (Impl->View.TakeBrokenOpening())
	{
		// The opening went where the choice of widgets did not allow for: open it again with every widget.
		Impl->Documents.CloseFront();
		ShowGraph(Graph, Path);
		Impl->View.ApplyPictureView(View);
	}
	Impl->View.EndPictureOpening();
	return true;
}

void FEditorSession::ShowGraph(UEdGraph* Graph, const FString& Path)
{
	Impl->Menus.DismissMenus();
	Impl->Documents.ShowGraph(Graph, Path, Impl->View.PrepareToShow(*Graph));
	Impl->View.NoteShown();
	Impl->View.FrameWholeGraph();
}

int32 FEditorSession::GetNumNodeWidgets() const
{
	return Impl->View.GetNumNodeWidgets();
}

FString FEditorSession::SaveGraphToText() const
{
	return Impl->Documents.SaveGraphToText();
}

bool FEditorSession::SaveGraph(const FString& Path, FString& OutError)
{
	return Impl->Documents.SaveGraph(Path, OutError);
}

UEdGraph* FEditorSession::GetGraph() const
{
	return Impl->Documents.GetGraph();
}

TSharedPtr<SGraphEditor> FEditorSession::GetGraphEditor() const
{
	return Impl->Documents.GetGraphEditor();
}

TSharedPtr<FGraphDocumentEditor> FEditorSession::GetAssetEditor() const
{
	return Impl->Documents.GetAssetEditor();
}

FString FEditorSession::GetAssetPath() const
{
	return Impl->Documents.GetAssetPath();
}

void FEditorSession::SetView(const FVector2f& GraphOrigin, float Zoom)
{
	Impl->View.SetView(GraphOrigin, Zoom);
}

void FEditorSession::FrameWholeGraph()
{
	Impl->View.FrameWholeGraph();
}

void FEditorSession::RunFrames(int32 Count)
{
	Impl->Application.RunFrames(Count);
}

void FEditorSession::SetWindowSize(const FVector2f& Size)
{
	Impl->Application.SetWindowSize(Size);
}

FVector2f FEditorSession::GetWindowSize() const
{
	return Impl->Application.GetWindowSize();
}

FGraphEditorHarness& FEditorSession::GetHarness() const
{
	return Impl->Application.GetHarness();
}

const FSlateWindowElementList& FEditorSession::GetPaintedFrame() const
{
	return Impl->Application.GetPaintedFrame();
}

FString FEditorSession::GetNodeTitleForScript(const UEdGraphNode* Node)
{
	return FEditorTargets::GetNodeTitleForScript(Node);
}

UEdGraphNode* FEditorSession::FindNode(const FScriptTarget& Target, FString& OutError) const
{
	return Impl->Targets.FindNode(Target, OutError);
}

bool FEditorSession::ResolveTarget(const FScriptTarget& Target, FVector2f& OutAbsolutePosition, FString& OutError)
{
	return Impl->Targets.ResolveTarget(Target, OutAbsolutePosition, OutError);
}

FVector2f FEditorSession::GraphToAbsolute(const FVector2f& GraphPosition) const
{
	return Impl->Targets.GraphToAbsolute(GraphPosition);
}

bool FEditorSession::IsInVisiblePanel(const FVector2f& AbsolutePosition) const
{
	return Impl->Targets.IsInVisiblePanel(AbsolutePosition);
}

FString FEditorSession::DescribeVisibleArea() const
{
	return Impl->Targets.DescribeVisibleArea();
}

FString FEditorSession::GetZoomText() const
{
	return Impl->Targets.GetZoomText();
}

TArray<FString> FEditorSession::GetSelectionTitles() const
{
	return Impl->Targets.GetSelectionTitles();
}

void FEditorSession::Click(const FVector2f& AbsolutePosition, bool bRightButton, const FScriptModifiers& Modifiers)
{
	Impl->Input.Click(AbsolutePosition, bRightButton, Modifiers);
}

void FEditorSession::DoubleClick(const FVector2f& AbsolutePosition, const FScriptModifiers& Modifiers)
{
	Impl->Input.DoubleClick(AbsolutePosition, Modifiers);
}

void FEditorSession::Drag(const FVector2f& From, const FVector2f& To, const FScriptModifiers& Modifiers)
{
	Impl->Input.Drag(From, To, Modifiers);
}

void FEditorSession::Press(const FVector2f& AbsolutePosition, const FScriptModifiers& Modifiers)
{
	Impl->Input.Press(AbsolutePosition, Modifiers);
}

void FEditorSession::MoveTo(const FVector2f& AbsolutePosition)
{
	Impl->Input.MoveTo(AbsolutePosition);
}

bool FEditorSession::Release()
{
	return Impl->Input.Release();
}

void FEditorSession::Wheel(const FVector2f& AbsolutePosition, int32 Notches, const FScriptModifiers& Modifiers)
{
	Impl->Input.Wheel(AbsolutePosition, Notches, Modifiers);
}

void FEditorSession::Pan(const FVector2f& PixelDelta)
{
	Impl->Input.Pan(PixelDelta);
}

bool FEditorSession::PressKey(const FString& KeyName, const FScriptModifiers& Modifiers, FString& OutError)
{
	return Impl->Input.PressKey(KeyName, Modifiers, OutError);
}

FFindInGraphPanel* FEditorSession::GetFindPanel() const
{
	return Impl->Input.GetFindPanel();
}

bool FEditorSession::Find(const FString& Words, FString& OutError)
{
	return Impl->Input.Find(Words, OutError);
}

bool FEditorSession::HandleFindKey(const FKey& Key, const FScriptModifiers& Modifiers)
{
	return Impl->Input.HandleFindKey(Key, Modifiers);
}

bool FEditorSession::TypeIntoFind(const FString& Text)
{
	return Impl->Input.TypeIntoFind(Text);
}

bool FEditorSession::HandleUnhandledKey(const FKey& Key, const FScriptModifiers& Modifiers)
{
	return Impl->Input.HandleUnhandledKey(Key, Modifiers);
}

void FEditorSession::ReleaseFindKeyboard()
{
	Impl->Input.ReleaseFindKeyboard();
}

void FEditorSession::TypeText(const FString& Text)
{
	Impl->Input.TypeText(Text);
}

bool FEditorSession::Undo()
{
	return Impl->Input.Undo();
}

bool FEditorSession::Redo()
{
	return Impl->Input.Redo();
}

TArray<FString> FEditorSession::GetUndoHistory() const
{
	return Impl->Input.GetUndoHistory();
}

FString FEditorSession::GetNextRedo() const
{
	return Impl->Input.GetNextRedo();
}

bool FEditorSession::CopyToClipboard(const FString& File, FString& OutError)
{
	return Impl->Clipboard.CopyToClipboard(File, OutError);
}

bool FEditorSession::PasteFromClipboard(const FString& File, FString& OutError)
{
	return Impl->Clipboard.PasteFromClipboard(File, OutError);
}

void FEditorSession::HoverMenu(const FVector2f& PicturePoint)
{
	if (!Impl->Menus.HasOpenMenu())
	{
		return;
	}
	const FSvgChromeHit Hit = HitTestChrome(PicturePoint);
	if (Hit.Part == ESvgChromePart::MenuEntry || Hit.Part == ESvgChromePart::ActionMenuEntry)
	{
		Impl->Menus.HoverMenuEntry(Hit.Label);
	}
	else if (Hit.Part == ESvgChromePart::None)
	{
		// Off the menus the light goes out; an open submenu stays until another row is hovered.
		Impl->Menus.HoverMenuEntry(FString());
	}
}

bool FEditorSession::HandlePickerFieldInput(const FKey& Key, const FString& Text, FString& OutError)
{
	return Impl->Menus.HandlePickerHexInput(Key, Text, OutError);
}

bool FEditorSession::HandleMenuKey(const FKey& Key, FString& OutError)
{
	return Impl->Menus.HandleMenuKey(Key, OutError);
}

bool FEditorSession::HasOpenMenu() const
{
	return Impl->Menus.HasOpenMenu();
}

bool FEditorSession::OpenMenuHasEntry(const FString& LabelPath) const
{
	return Impl->Menus.OpenMenuHasEntry(LabelPath);
}

bool FEditorSession::PickMenuEntry(const FString& LabelPath, FString& OutError)
{
	return Impl->Menus.PickMenuEntry(LabelPath, OutError);
}

TArray<FString> FEditorSession::GetToolbarLabels()
{
	return Impl->Menus.GetToolbarLabels();
}

bool FEditorSession::ClickToolbarButton(const FString& Label, FString& OutError)
{
	return Impl->Menus.ClickToolbarButton(Label, OutError);
}

bool FEditorSession::DriveColorPicker(const FString& Word, const FLinearColor& Color, FString& OutError)
{
	return Impl->Menus.DriveColorPicker(Word, Color, OutError);
}

void FEditorSession::TrackOpenMenu()
{
	Impl->Menus.TrackOpenMenu();
}

void FEditorSession::DismissMenus()
{
	Impl->Menus.DismissMenus();
	Impl->Application.GetHarness().RunFrames(1);
}

float FEditorSession::GetToolbarHeight()
{
	return FEditorPictures::ToolbarHeight;
}

bool FEditorSession::WriteSnapshot(const FString& Path, const FString& Caption, FString& OutError)
{
	return Impl->Pictures.WriteSnapshot(Path, Caption, OutError);
}

FString FEditorSession::RenderChromeSvg()
{
	return Impl->Pictures.RenderChromeSvg();
}

FString FEditorSession::RenderSvg(const FString& Caption, int32 FramesFirst)
{
	return Impl->Pictures.RenderSvg(Caption, FramesFirst);
}

FSvgChromeHit FEditorSession::HitTestChrome(const FVector2f& PicturePoint)
{
	return Impl->Pictures.HitTestChrome(PicturePoint);
}

bool FEditorSession::ClickChrome(const FVector2f& PicturePoint, FString& OutError)
{
	return Impl->Pictures.ClickChrome(PicturePoint, OutError);
}

bool FEditorSession::DoubleClickChrome(const FVector2f& PicturePoint, FString& OutError)
{
	return Impl->Pictures.DoubleClickChrome(PicturePoint, OutError);
}
