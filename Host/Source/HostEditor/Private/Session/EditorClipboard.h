// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

class FEditorInput;

/** Copy and paste through the input routing, with the clipboard's text kept in or taken from files. */
class FEditorClipboard
{
public:
	explicit FEditorClipboard(FEditorInput& InInput);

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

private:
	FEditorInput& Input;
};
