// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "ActionScript.h"

class FSlateWindowElementList;
class FFindInGraphPanel;
class FGraphDocumentEditor;
class SGraphEditor;
class SGraphNode;
class SGraphPanel;
class UEdGraph;
class UEdGraphNode;
class UToolMenu;
class FGraphEditorHarness;
struct FKey;
struct FSvgChromeHit;
struct FSvgPicture;

/** How an editor session starts. */
struct HOSTEDITOR_API FEditorSessionOptions
{
	/** Size of the editor window in pixels; the toolbar takes a strip at the top, the graph panel the rest. */
	FVector2f WindowSize = FVector2f(1280.0f, 800.0f);

	/** Whether to load the Scrivlet plug-in module through the module manager at start-up. */
	bool bLoadPlugin = true;
};

/** The view of a picture of a graph. */
struct HOSTEDITOR_API FEditorPictureView
{
	/** Whether the whole graph is framed (FEditorSession::FrameWholeGraph); else the view below. */
	bool bWholeGraph = true;

	/** Graph point at the panel's top-left corner, and the zoom (snapped to the panel's nearest level). */
	FVector2f Origin = FVector2f(0.0f, 0.0f);
	float Zoom = 1.0f;
};

/**
 * The running host editor: the UI application with one editor window, the plug-in module loaded
 * like the editor loads it, the asset editors that show graph assets (a Blueprint editor for
 * Blueprint-like graphs, a material editor for material-like ones, a graph editor for generic ones) and their toolbars, and the
 * menus the user has open. Every user action goes through the application's input routing.
 *
 * The session is the program's one front door; each call goes to the part that does that job, each
 * in its own file under Private/Session: the application and window (FEditorApplication), the asset
 * editors and their documents, opened and saved (FEditorDocuments), the panel's view and the node
 * widgets a picture needs (FEditorView), the open menus, toolbar and colour picker (FEditorMenus),
 * what a script aims at (FEditorTargets), the mouse, the keys and undo (FEditorInput), the clipboard
 * (FEditorClipboard) and pictures (FEditorPictures).
 */
class HOSTEDITOR_API FEditorSession
{
public:
	FEditorSession();
	FEditorSession(const FEditorSession&) = delete;
	FEditorSession& operator=(const FEditorSession&) = delete;
	~FEditorSession();

	/** Starts the application, the tool-menu UI and (when asked) the plug-in. False with OutError on failure. */
	bool Start(const FEditorSessionOptions& Options, FString& OutError);

	/** Closes the editors, unloads the plug-in and stops the application. Also done by the destructor. */
	void Shutdown();

	/** Loads a graph asset without showing it (kept alive by the session). Null with OutError on refusal. */
	UEdGraph* LoadGraph(const FString& Path, FString& OutError);

	/**
	 * Loads a graph asset and shows it in the asset editor for its schema, in place of the graph in
	 * front: that graph is closed and freed, the undo history starts anew, and the new graph keeps
	 * the name its file gives (the one it replaces gives its name up). On refusal the graph in front,
	 * its name and its history stay as they were.
	 */
	bool OpenAsset(const FString& Path, FString& OutError);

	/**
	 * Opens a graph asset for one picture and sets its view, as OpenAsset followed by FrameWholeGraph or
	 * SetView does, but with node widgets only for what the picture needs, so that a huge graph can be
	 * pictured in memory that follows the view rather than the graph. Before the first frame every node's
	 * widget is made, measured, put to the panel's cull test at each view the opening goes through and
	 * dropped again, one at a time; the panel then holds widgets for the nodes kept at some view and the
	 * nodes wired to them (a wire is drawn from its end in view to the pin at its far end). Should the
	 * opening reach a view or a panel size that the choice did not allow for, the graph is shown again
	 * with every widget. The picture drawn next (WriteSnapshot, RenderSvg) is the one that OpenAsset and
	 * the view would give. The panel is meant for that picture: a later SetView or FrameWholeGraph to
	 * another view makes every widget, but input that moves the view (a wheel, a pan) does not.
	 */
	bool OpenAssetForPicture(const FString& Path, const FEditorPictureView& View, FString& OutError);

	/** Number of node widgets the panel in front holds (0 without a graph). */
	int32 GetNumNodeWidgets() const;

	/**
	 * Loads a graph asset from text (what a user uploaded, named Name) and shows it in place of the
	 * graph in front, as OpenAsset does. On refusal OutError holds the loader's message with its
	 * line, and what was open stays open.
	 */
	bool OpenAssetText(const FString& Text, const FString& Name, FString& OutError);

	/** The graph in front as asset text, or empty when none is open. */
	FString SaveGraphToText() const;

	/** The graph in front, or null. */
	UEdGraph* GetGraph() const;

	/** The graph editor in front, or null. */
	TSharedPtr<SGraphEditor> GetGraphEditor() const;

	/** The asset editor in front, or null. */
	TSharedPtr<FGraphDocumentEditor> GetAssetEditor() const;

	/** Path the graph in front was opened from. */
	FString GetAssetPath() const;

	/** Puts graph point GraphOrigin at the panel's top-left corner at the given zoom. */
	void SetView(const FVector2f& GraphOrigin, float Zoom);

	/** Fits the whole graph into the panel (zoom at most 1). */
	void FrameWholeGraph();

	/** Runs whole application frames (layout, tick, paint). */
	void RunFrames(int32 Count);

	/**
	 * Resizes the editor window (as a user drags its frame): the graph panel fills the new size, its
	 * top-left corner keeps the graph point and zoom it showed, and a frame runs.
	 */
	void SetWindowSize(const FVector2f& Size);

	/** Size of the editor window in pixels (the toolbar strip of pictures is above it). */
	FVector2f GetWindowSize() const;

	/** Finds the node a target names (by title, or the newest). Null with OutError when none matches. */
	UEdGraphNode* FindNode(const FScriptTarget& Target, FString& OutError) const;

	/**
	 * The window position a target points at. False with OutError when the node is not found or not
	 * shown, or when the point lies outside the visible panel (a user cannot aim there).
	 */
	bool ResolveTarget(const FScriptTarget& Target, FVector2f& OutAbsolutePosition, FString& OutError);

	/** A graph-space point as a window position. */
	FVector2f GraphToAbsolute(const FVector2f& GraphPosition) const;

	/** Press and release of a mouse button at a window position (right button for context menus). */
	void Click(const FVector2f& AbsolutePosition, bool bRightButton, const FScriptModifiers& Modifiers);

	/** Two clicks at one place, the second reported as a double-click. */
	void DoubleClick(const FVector2f& AbsolutePosition, const FScriptModifiers& Modifiers);

	/** Press at From, moves in steps to To, release, with the modifiers held throughout. */
	void Drag(const FVector2f& From, const FVector2f& To, const FScriptModifiers& Modifiers);

	/**
	 * A key chord: modifier downs, key down, key up, modifier ups. False with OutError when the key name
	 * is unknown or when nothing took the key (no input pre-processor and not the focused widget).
	 */
	bool PressKey(const FString& KeyName, const FScriptModifiers& Modifiers, FString& OutError);

	/**
	 * Ctrl+C through the input routing, then (when File is not empty) writes the clipboard's text to
	 * File. False with OutError when nothing took the key or the file cannot be written.
	 */
	bool CopyToClipboard(const FString& File, FString& OutError);

	/**
	 * (When File is not empty) puts File's text on the clipboard, then Ctrl+V through the input
	 * routing. False with OutError when the file cannot be read or nothing took the key.
	 */
	bool PasteFromClipboard(const FString& File, FString& OutError);

	/** Presses the left button at a window position, holding the modifiers until Release. */
	void Press(const FVector2f& AbsolutePosition, const FScriptModifiers& Modifiers);

	/** Moves the pointer to a window position in a few steps (with the button held after Press, a drag). */
	void MoveTo(const FVector2f& AbsolutePosition);

	/** Releases the left button where the pointer is, then the modifiers Press held. False when no button is pressed. */
	bool Release();

	/** Notches wheel events at a window position (positive zooms in), one zoom level each, about the pointer. */
	void Wheel(const FVector2f& AbsolutePosition, int32 Notches, const FScriptModifiers& Modifiers);

	/** Pans the view as a right-drag by (DX, DY) window pixels from the panel's centre does: the graph follows the pointer. */
	void Pan(const FVector2f& PixelDelta);

	/** Whether a window position lies inside the visible graph panel. */
	bool IsInVisiblePanel(const FVector2f& AbsolutePosition) const;

	/** "graph X1 Y1 to X2 Y2 at zoom Z": what the panel shows, for messages. */
	FString DescribeVisibleArea() const;

	/** The name of the panel's zoom level as the panel shows it ("Zoom 1:1", "Zoom -2"), or empty without a graph. */
	FString GetZoomText() const;

	/** Types text into the focused widget, one character event each ('\n' is Shift+Enter). */
	void TypeText(const FString& Text);

	/** The find panel (Ctrl+F) of the asset editor in front, or null without an asset editor. */
	FFindInGraphPanel* GetFindPanel() const;

	/**
	 * `find "words"`: Ctrl+F through the input routing, then the query box emptied and Words typed into
	 * it. False with OutError when Ctrl+F opened no find panel.
	 */
	bool Find(const FString& Words, FString& OutError);

	/** A key for the find panel's query box, taken before the application's routing while it has the keyboard. */
	bool HandleFindKey(const FKey& Key, const FScriptModifiers& Modifiers);

	/** Characters for the query box; false (nothing typed) when it does not have the keyboard. */
	bool TypeIntoFind(const FString& Text);

	/** A key no widget took, for the asset editor's own bindings (Ctrl+F; Escape over the find panel). */
	bool HandleUnhandledKey(const FKey& Key, const FScriptModifiers& Modifiers);

	/** A press outside the find panel: its query box lets go of the keyboard. */
	void ReleaseFindKeyboard();

	/** Whether a context or action menu is open. */
	bool HasOpenMenu() const;

	/**
	 * The pointer at PicturePoint while a context menu is open: the row under it lights, a submenu
	 * row opens its submenu, another row closes it.
	 */
	void HoverMenu(const FVector2f& PicturePoint);

	/**
	 * Up, Down, Left, Right or Enter for the open context menu, as the engine's menus take them.
	 * False when no context menu is open or the key is not one of these (OutError: a disabled row).
	 */
	bool HandleMenuKey(const FKey& Key, FString& OutError);

	/**
	 * A key (or Invalid) and the text it types for the colour picker's hex sRGB field, while it is
	 * typed into (after a click on it): Enter sets the colour, Escape leaves it. False otherwise.
	 */
	bool HandlePickerFieldInput(const FKey& Key, const FString& Text, FString& OutError);

	/** Picks an entry of the open menu by label path, as a click on it does. */
	bool PickMenuEntry(const FString& LabelPath, FString& OutError);

	/** Whether the open menu has an entry at the label path. */
	bool OpenMenuHasEntry(const FString& LabelPath) const;

	/** Clicks a toolbar button of the asset editor in front by its label. */
	bool ClickToolbarButton(const FString& Label, FString& OutError);

	/** Labels of the toolbar of the asset editor in front. */
	TArray<FString> GetToolbarLabels();

	/** Drives the open colour picker: Word is "ok", "cancel", "close", or empty to pick Color. */
	bool DriveColorPicker(const FString& Word, const FLinearColor& Color, FString& OutError);

	/** Undo and redo as the editor's Edit menu does. False when there is nothing to undo/redo. */
	bool Undo();
	bool Redo();

	/** Descriptions of the undo steps, oldest first, up to the current point. */
	TArray<FString> GetUndoHistory() const;

	/** Description of the step Redo would apply, or empty. */
	FString GetNextRedo() const;

	/** Titles of the selected nodes, in graph order. */
	TArray<FString> GetSelectionTitles() const;

	/** The title a script names a node by (its comment for comment boxes, else its full title). */
	static FString GetNodeTitleForScript(const UEdGraphNode* Node);

	/** Height of the toolbar strip above the panel in pictures; picture Y minus this is window Y. */
	static float GetToolbarHeight();

	/** What of the chrome (toolbar, open menu, colour picker) a picture drawn now shows at PicturePoint. */
	FSvgChromeHit HitTestChrome(const FVector2f& PicturePoint);

	/**
	 * A left click on the chrome at PicturePoint, as the drawn button, menu row or picker control
	 * does when clicked. False when the point is not on the chrome (the click is the panel's).
	 */
	bool ClickChrome(const FVector2f& PicturePoint, FString& OutError);

	/** A double-click on the chrome at PicturePoint: a find result opens; elsewhere as ClickChrome. */
	bool DoubleClickChrome(const FVector2f& PicturePoint, FString& OutError);

	/** Notes where a menu that has just opened is drawn (at the pointer); call after input that may open one. */
	void TrackOpenMenu();

	/** Closes every open popup menu, as a click outside them does. */
	void DismissMenus();

	/** The harness that routes this session's input through the application. */
	FGraphEditorHarness& GetHarness() const;

	/** Paints a frame and writes it as SVG with an optional caption. */
	bool WriteSnapshot(const FString& Path, const FString& Caption, FString& OutError);

	/**
	 * Runs FramesFirst frames and returns the last painted one as SVG text. Two frames put wires in
	 * place after a view change (they follow the pin positions of the frame before); input events
	 * that already ran a frame of their own need one more.
	 */
	FString RenderSvg(const FString& Caption, int32 FramesFirst = 2);

	/**
	 * The editor's chrome of the picture RenderSvg would draw now (toolbar strip, find panel, menus,
	 * colour picker) as an SVG of the picture's size with nothing else: no background, no frame.
	 * Paints no frame of its own.
	 */
	FString RenderChromeSvg();

	/** The draw elements of the last painted frame (after RenderSvg, the frame the picture shows). */
	const FSlateWindowElementList& GetPaintedFrame() const;

	/** Saves the graph in front (to its own path when Path is empty). */
	bool SaveGraph(const FString& Path, FString& OutError);

private:
	/** Shows a loaded graph in the asset editor for its schema, in front, framed whole. */
	void ShowGraph(UEdGraph* Graph, const FString& Path);

	/** Shows a graph just loaded in place of the one in front, which is freed with the undo history. */
	void ShowInPlaceOfFront(UEdGraph* Graph, const FString& Path);

	/** The session's parts, one per job. */
	struct FImpl;
	FImpl* Impl = nullptr;
};
