// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Session/EditorClipboard.h"

#include "HAL/PlatformApplicationMisc.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Session/EditorInput.h"

// Drives copy and paste as real Ctrl+C and Ctrl+V key presses, with the system clipboard as the
// hand-over point to files. A copy presses the key first and then reads the clipboard; a paste
// fills the clipboard first and then presses the key.
FEditorClipboard::FEditorClipboard(FEditorInput& InInput)
	: Input(InInput)
{
}

bool FEditorClipboard::CopyToClipboard(const FString& File, FString& OutError)
{
	if (!Input.PressKey(TEXT("C"), FScriptModifiers{ false, true, false, false }, OutError))
	{
		return false;
	}
	if (File.IsEmpty())
	{
		return true;
	}
	FString Text;
	FPlatformApplicationMisc::ClipboardPaste(Text);
	if (!FFileHelper::SaveStringToFile(Text, *File, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM))
	{
		OutError = FString::Printf(TEXT("cannot write the clipboard to %s"), *File);
		return false;
	}
	return true;
}

bool FEditorClipboard::PasteFromClipboard(const FString& File, FString& OutError)
{
	if (!File.IsEmpty())
	{
		FString Text;
		if (!FPaths::FileExists(File) || !FFileHelper::LoadFileToString(Text, *File))
		{
			OutError = FString::Printf(TEXT("cannot read %s"), *File);
			return false;
		}
		FPlatformApplicationMisc::ClipboardCopy(*Text);
	}
	if (!Input.PressKey(TEXT("V"), FScriptModifiers{ false, true, false, false }, OutError))
	{
		// Appended to the message PressKey has already set, so the caller sees both the chord and
		// a likely cause.
		OutError += TEXT(" (the clipboard may hold no graph nodes)");
		return false;
	}
	return true;
}
