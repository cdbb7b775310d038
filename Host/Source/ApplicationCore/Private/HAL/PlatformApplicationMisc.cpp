// Copyright 2026 Scrivlet. All Rights Reserved.

#include "HAL/PlatformApplicationMisc.h"

#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

namespace UE::ApplicationCore::Private
{
	// The single clipboard state that copy, paste and the file setter all work on. Text holds what
	// was last copied or pasted; an empty File means the clipboard lives in memory only.
	struct FClipboard
	{
		FString Text;
		FString File;
	};

	// The function-local static is built on the first call, and the reference lets callers change
	// the shared state in place.
	FClipboard& GetClipboard()
	{
		static FClipboard Clipboard;
		return Clipboard;
	}
}

void FPlatformApplicationMisc::ClipboardCopy(const TCHAR* Str)
{
	UE::ApplicationCore::Private::FClipboard& Clipboard = UE::ApplicationCore::Private::GetClipboard();
	// A null Str counts as copying empty text.
	Clipboard.Text = Str != nullptr ? FString(Str) : FString();
	if (!Clipboard.File.IsEmpty())
	{
		FFileHelper::SaveStringToFile(Clipboard.Text, *Clipboard.File, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM);
	}
}

void FPlatformApplicationMisc::ClipboardPaste(FString& Dest)
{
	UE::ApplicationCore::Private::FClipboard& Clipboard = UE::ApplicationCore::Private::GetClipboard();
	if (!Clipboard.File.IsEmpty())
	{
		// The file may have been written by another program since the last copy.
		FString FromFile;
		// A missing or unreadable file pastes as empty text, not as the text remembered from the
		// last copy.
		Clipboard.Text = FPaths::FileExists(Clipboard.File) && FFileHelper::LoadFileToString(FromFile, *Clipboard.File) ? FromFile : FString();
	}
	Dest = Clipboard.Text;
}

void FPlatformApplicationMisc::SetClipboardFile(const FString& Path)
{
	UE::ApplicationCore::Private::FClipboard& Clipboard = UE::ApplicationCore::Private::GetClipboard();
	Clipboard.File = Path;
	if (Path.IsEmpty())
	{
		// Only the return to memory clears the text; with a new path the next paste reloads it
		// anyway.
		Clipboard.Text.Empty();
	}
}

const FString& FPlatformApplicationMisc::GetClipboardFile()
{
	return UE::ApplicationCore::Private::GetClipboard().File;
}
