// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

#include <memory>
#include <string>

class FEditorSession;

/** What one request to a page's editor answers: an HTTP status, a content type and the body. */
struct HOSTEDITOR_API FPageReply
{
	int32 Status = 200;
	/**
	 * Frames go under a type of their own: the HTTP library compresses responses of the common
	 * text types when the browser accepts it, which on loopback costs far more time than it saves
	 * (brotli takes tens of milliseconds per frame).
	 */
	std::string ContentType = "application/vnd.scrivlet.frame";
	std::string Body;
	/** For an asset download: the file name the browser saves it under. */
	std::string FileName;
	/** Where the editor spent its time on the answer, as Server-Timing entries ("paint;dur=4.1, svg;dur=0.9"). */
	std::string Timing;
	/** A frame's JSON (ASCII only) when it goes in the X-Scrivlet-Frame header; empty when it leads the body. */
	std::string FrameHeader;
};

/**
 * The editor behind one page: its own editor session (graph, undo history, selection, menus,
 * colour picker) and the page's input turned into the application's events.
 *
 * The page sends input as JSON events in picture pixels (the frame's own coordinates: the toolbar
 * strip on top, the graph panel below it): pointer moves, button presses and releases (with the
 * click count, so a second press is a double-click), wheel notches, key downs and ups by the
 * browser's key name with the text they type, text that came without keys (an input method's, an
 * accent pop-up's, dictation's: {"type": "text", "text": "日本語"}), pasted clipboard text, and the
 * size of the page's area for the picture ({"type": "resize", "width": W, "height": H}, the toolbar
 * strip included, held to between 320×240 and 8192×8192), which the window takes. Every event goes through
 * FSlateApplication's routing, input pre-processors first, as the platform's events do; a press on
 * the drawn chrome (toolbar buttons, menu rows, the colour picker) works that control instead, since
 * the host draws those from their models; of consecutive moves with the same modifiers only the
 * last is routed, as the pointer ends there before the frame is painted.
 *
 * Each answer is a frame: its JSON ({"frame": N, "status": {...}}, with "clipboard" text when the
 * editor copied, and a "message" from the chrome) and the picture: the painted frame as a draw list
 * (FFrameDrawListEncoder: only what changed since the picture sent before, whose number the JSON
 * gives as "base", or the whole list, marked "whole": true) and the chrome (toolbar strip, menus,
 * colour picker, find panel) as SVG when it changed. The picture is the 4-byte little-endian
 * length of the draw list (0 when it is the one sent before), the list, then the chrome's SVG.
 * The JSON goes in the X-Scrivlet-Frame header with the picture as the whole body, unless it holds
 * clipboard text or is too large for a header: then it is the body's first line, the picture after
 * it. Pictures are numbered, so the page can drop one that a newer one overtook (and ask for the
 * picture whole when it holds another than an answer's base); an answer whose picture is the one
 * sent last leaves it out (an empty body) and repeats its number.
 */
class HOSTEDITOR_API FPageEditor
{
public:
	FPageEditor();
	~FPageEditor();
	FPageEditor(const FPageEditor&) = delete;
	FPageEditor& operator=(const FPageEditor&) = delete;

	/** Starts the editor and shows the asset text (an empty graph when AssetText is empty). */
	bool Start(const FString& AssetText, const FString& AssetName, FString& OutError);

	/** A batch of page events ({"events": [...]}); all are checked before any is applied. */
	FPageReply HandleEvents(const std::string& Json);

	/** An uploaded asset: opened in front, or a 400 with the loader's message while the open graph stays. */
	FPageReply HandleOpen(const std::string& AssetText, const std::string& Name);

	/** A graph recovered from an editor that ended with unsaved edits: opened as an upload is, and unsaved until downloaded. */
	FPageReply HandleRecover(const std::string& AssetText, const std::string& Name);

	/** The graph in front as asset text, for download; what it holds counts as saved from then on. */
	FPageReply HandleSave();

	/**
	 * Whether the graph holds edits not downloaded since it was opened: the undo history differs
	 * from where it was at the last open or download, or the graph was recovered. Frames report it
	 * as "unsaved" in their status.
	 */
	bool HasUnsavedEdits() const;

	/** The current frame without input. */
	FPageReply HandleFrame();

	/** The editor session (for tests). */
	FEditorSession& GetSession();

private:
	struct FImpl;
	std::unique_ptr<FImpl> Impl;
};
