// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/**
 * The platform's application services; the host has the clipboard. The host's clipboard is one
 * text shared by the whole process (copy replaces it, paste reads it), like the system clipboard a
 * desktop editor uses. It can be backed by a file, so that text copied in the real editor can be
 * pasted into the host and what the host copies can be taken back.
 */
struct FPlatformApplicationMisc
{
	/** Puts Str on the clipboard, replacing what was there (and writes the backing file, when one is set). */
	static APPLICATIONCORE_API void ClipboardCopy(const TCHAR* Str);

	/** The clipboard's text (read from the backing file, when one is set and exists); empty when there is none. */
	static APPLICATIONCORE_API void ClipboardPaste(FString& Dest);

#if WITH_HOST_EXTENSIONS
	/**
	 * Backs the clipboard by a UTF-8 file: from now on copy writes it and paste reads it. An empty
	 * path goes back to a clipboard held in memory, which starts empty. Host only.
	 */
	static APPLICATIONCORE_API void SetClipboardFile(const FString& Path);

	/** The backing file, or empty while the clipboard is held in memory. Host only. */
	static APPLICATIONCORE_API const FString& GetClipboardFile();
#endif
};
