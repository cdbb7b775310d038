// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

class FEditorApplication;
class FEditorDocuments;
class FEditorMenus;
struct FSvgChromeHit;
struct FSvgPicture;

/**
 * Pictures of the editor window: the painted frame with the window's title, the toolbar strip above
 * the panel, the open menus and the colour picker, as SVG; and clicks on that drawn chrome.
 */
class FEditorPictures
{
public:
	/** Height of the toolbar strip above the panel in pictures; picture Y minus this is window Y. */
	static constexpr float ToolbarHeight = 40.0f;

	FEditorPictures(FEditorApplication& InApplication, FEditorDocuments& InDocuments, FEditorMenus& InMenus);

	/** Paints a frame and writes it as SVG with an optional caption, streamed to the file. */
	bool WriteSnapshot(const FString& Path, const FString& Caption, FString& OutError);

	/** Runs FramesFirst frames and returns the last painted one as SVG text. */
	FString RenderSvg(const FString& Caption, int32 FramesFirst);
	FString RenderChromeSvg();

	/** What of the chrome (toolbar, open menu, colour picker) a picture drawn now shows at PicturePoint. */
	FSvgChromeHit HitTestChrome(const FVector2f& PicturePoint);

	/**
	 * A left click on the chrome at PicturePoint, as the drawn button, menu row or picker control
	 * does when clicked. False when the point is not on the chrome (the click is the panel's).
	 */
	bool ClickChrome(const FVector2f& PicturePoint, FString& OutError);

	/** A double-click on the chrome: a find result opens (its node is jumped to); elsewhere as ClickChrome. */
	bool DoubleClickChrome(const FVector2f& PicturePoint, FString& OutError);

private:
	/** The picture of the current state (frames already run). */
	FSvgPicture MakePicture(const FString& Caption);

	FEditorApplication& Application;
	FEditorDocuments& Documents;
	FEditorMenus& Menus;
};
