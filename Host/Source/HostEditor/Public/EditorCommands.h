// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/**
 * The commands of the `scrivlet` program. Each takes the arguments after its name, prints to
 * standard output (errors to standard error) and returns the process exit code.
 */
class HOSTEDITOR_API FEditorCommands
{
public:
	/** Runs the program: Args are the arguments after the program name. */
	static int32 Main(const TArray<FString>& Args);

	/** `notes ASSET`: the comment boxes of an asset as a Markdown outline. */
	static int32 Notes(const TArray<FString>& Args);

	/** `render ASSET [--view X Y ZOOM] [--size W H] -o FILE.svg`: one picture of a graph. */
	static int32 Render(const TArray<FString>& Args);

	/** `play SCRIPT [ASSET] [--clipboard FILE]`: plays an action script. */
	static int32 Play(const TArray<FString>& Args);

	/** Plays the script at ScriptPath, opening AssetPath first when set, with the clipboard backed by ClipboardFile when set. */
	static int32 PlayScript(const FString& ScriptPath, const FString& AssetPath, const FString& ClipboardFile);

	/** `demo [--out DIR]`: the built-in walkthrough. */
	static int32 Demo(const TArray<FString>& Args);

	/** `serve [ASSET] [--port N] [--host ADDRESS] ...`: the editor behind a local web server. */
	static int32 Serve(const TArray<FString>& Args);

	/** Help text of the program, or of one command when Command names one. */
	static FString GetHelp(const FString& Command);

	/** Writes Text to standard output as UTF-8. */
	static void PrintOut(const FString& Text);

	/** Writes Text to standard error as UTF-8. */
	static void PrintError(const FString& Text);
};
