// Copyright 2026 Scrivlet. All Rights Reserved.

#include "EditorCommands.h"
#include "Containers/StringConv.h"

#include "ActionScript.h"
#include "EditorSession.h"
#include "NotesOutline.h"
#include "ScriptPlayer.h"
#include "WalkthroughDemo.h"
#include "Serve/ServeServer.h"
#include "Serve/SessionWorker.h"
#include "HAL/PlatformApplicationMisc.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <cstdio>
#include <unistd.h>

namespace EditorCommandsPrivate
{
	bool IsHelpFlag(const FString& Arg)
	{
		return Arg == TEXT("--help") || Arg == TEXT("-h") || Arg == TEXT("help");
	}

	bool HasHelpFlag(const TArray<FString>& Args)
	{
		for (const FString& Arg : Args)
		{
			if (IsHelpFlag(Arg))
			{
				return true;
			}
		}
		return false;
	}

	bool ParseFloatArg(const FString& Text, float& OutValue)
	{
		if (Text.IsEmpty() || !(Text.IsNumeric() || Text.StartsWith(TEXT("-")) || Text.Contains(TEXT("."))))
		{
			return false;
		}
		OutValue = (float)FCString::Atof(*Text);
		return true;
	}

	int32 UsageError(const FString& Command, const FString& Problem)
	{
		FEditorCommands::PrintError(FString::Printf(TEXT("scrivlet %s: %s\n\n%s"), *Command, *Problem, *FEditorCommands::GetHelp(Command)));
		return 2;
	}
}

void FEditorCommands::PrintOut(const FString& Text)
{
	const std::string Utf8 = FStringToUtf8(Text);
	std::fwrite(Utf8.data(), 1, Utf8.size(), stdout);
	std::fflush(stdout);
}

void FEditorCommands::PrintError(const FString& Text)
{
	const std::string Utf8 = FStringToUtf8(Text);
	std::fwrite(Utf8.data(), 1, Utf8.size(), stderr);
	std::fflush(stderr);
}

FString FEditorCommands::GetHelp(const FString& Command)
{
	if (Command == TEXT("notes"))
	{
		return TEXT(
			"usage: scrivlet notes ASSET [--find \"WORDS\"]\n"
			"\n"
			"Prints every comment box of a graph asset (stock comment boxes and note comments) as a\n"
			"Markdown outline: one list item per box with its title and kind, its note below it, and\n"
			"the boxes that lie fully inside it nested under it.\n"
			"\n"
			"  --find \"WORDS\"   only the boxes whose title or note holds every word, in any order\n"
			"                   and letter case, each nested under the matching boxes that hold it\n");
	}
	if (Command == TEXT("render"))
	{
		return TEXT(
			"usage: scrivlet render ASSET [--view X Y ZOOM] [--size W H] -o FILE.svg\n"
			"\n"
			"Opens the asset in its graph editor, lets the panel lay out and paint one frame and writes\n"
			"what it painted as an SVG picture.\n"
			"  --view X Y ZOOM  graph-space point at the panel's top-left corner, and the zoom\n"
			"                   (default: the whole graph framed at the largest zoom that fits, at most 1)\n"
			"  --size W H       window size in pixels (default 1280 800)\n"
			"  -o FILE.svg      where to write the picture\n");
	}
	if (Command == TEXT("play"))
	{
		return TEXT(
			"usage: scrivlet play SCRIPT [ASSET] [--clipboard FILE]\n"
			"\n"
			"Plays an action script: user actions (clicks, drags, keys, typing, menu picks, undo, redo)\n"
			"and expectations, one per line, through the editor's real input routing. The whole script\n"
			"is checked before anything runs; a bad line, or an expectation that does not hold, stops the\n"
			"run with the line number and exit code 1. ASSET, when given, is opened before the first\n"
			"line (a script may also say `open PATH`). Paths in the script are relative to the script.\n"
			"  --clipboard FILE  the clipboard is FILE for the run: Ctrl+C and `copy` write it, Ctrl+V and\n"
			"                    `paste` read it (text copied in the engine's graph editors pastes as is)\n"
			"\n"
			"Commands (TARGET is `at X Y` in graph units, or `node \"Title\" [PART]` / `node newest [PART]`,\n"
			"PART one of title body center left right top bottom topleft topright bottomleft bottomright):\n"
			"  open PATH                       open a graph asset\n"
			"  view X Y ZOOM                   graph point at the panel's top-left corner, and zoom\n"
			"                                  (one of the panel's levels: 0.1 0.125 0.15 0.2 0.25 0.375 0.5\n"
			"                                  0.675 0.75 0.875 1 1.25 1.5 1.75 2)\n"
			"  wheel TARGET N [with MODS]      N wheel notches over TARGET (positive zooms in), about the pointer\n"
			"  pan DX DY                       right-drag from the panel's centre by DX DY pixels\n"
			"  click|doubleclick|rightclick TARGET [with Ctrl+Shift+Alt]\n"
			"  drag TARGET to TARGET [with MODS] | drag TARGET by DX DY [with MODS]\n"
			"  press TARGET [with MODS], move TARGET, release   a drag in parts (a picture between them)\n"
			"  key CHORD                       e.g. Ctrl+Alt+C, Shift+Enter, Escape\n"
			"  type \"TEXT\"                     types characters into the focused widget\n"
			"  menu \"Label/Sub Label\"          picks an entry of the open context or action menu\n"
			"  toolbar \"Label\"                 clicks a button of the asset editor's toolbar\n"
			"  picker R G B [A] | picker ok|cancel|close   drives the open colour picker\n"
			"  undo | redo\n"
			"  expect node TARGET PROPERTY = VALUE   (a reflected property, or position/size/title/class)\n"
			"  expect node TARGET missing\n"
			"  expect selection = \"A\", \"B\" | none\n"
			"  expect undo = \"Description\" | none;  expect redo = ...;  expect history = \"A\", \"B\"\n"
			"  expect nodes = N;  expect zoom = \"Zoom 1:1\" (\"Zoom -N\" / \"Zoom +N\" levels out / in)\n"
			"  expect view = X Y ZOOM          the graph point at the panel's top-left corner, and the zoom\n"
			"  expect menu has|lacks \"Label/Path\";  expect toolbar has|lacks \"Label\"\n"
			"  copy [FILE]                     Ctrl+C on the panel; FILE (when given) receives the clipboard text\n"
			"  paste [FILE]                    FILE (when given) goes on the clipboard, then Ctrl+V on the panel\n"
			"  snapshot FILE.svg | save [FILE] | frames N | step \"Caption\"\n"
			"\n"
			"A pointer action aimed outside the visible panel, a zoom the panel does not have and a key\n"
			"that nothing takes (no hotkey and not the focused widget) each stop the run with an error.\n");
	}
	if (Command == TEXT("demo"))
	{
		return TEXT(
			"usage: scrivlet demo [--out DIR] [--print-script]\n"
			"\n"
			"Starts the editor, loads the Scrivlet plug-in, opens the sample Blueprint graph and plays a\n"
			"walkthrough of every note-comment feature through the real input routing, printing one line\n"
			"per step. Writes into DIR (default ./scrivlet-demo): one SVG per visible step, the saved\n"
			"assets and index.html, which shows the pictures by topic with their captions and lines. Exits\n"
			"non-zero when a step fails, moves the view inside a topic without a wheel or pan line, or\n"
			"changes nothing on screen. --print-script prints the walkthrough as an action script instead.\n");
	}
	if (Command == TEXT("serve"))
	{
		return TEXT(
			"usage: scrivlet serve [ASSET] [--port N] [--host ADDRESS] [--max-sessions N] [--session-timeout SECONDS] [--max-body BYTES]\n"
			"\n"
			"Starts the host editor behind a local web server and prints its address. Open it in a web\n"
			"browser: the page shows the live graph panel and sends every mouse and keyboard event to the\n"
			"editor, which routes it through the application as a real event. Each page gets its own\n"
			"editor (graph, undo history, selection); a reload resumes it, and it ends when the page has\n"
			"been gone for the session timeout. While it holds unsaved edits its graph is kept in\n"
			"$XDG_STATE_HOME/scrivlet/recovery (else ~/.local/state/scrivlet/recovery); the page lists\n"
			"the graphs of editors that ended so and opens them.\n"
			"Ctrl+V in the page pastes the system clipboard's text (for example nodes copied in the engine),\n"
			"Ctrl+C puts the selection's text on it; a file dropped on the page opens, Save downloads it.\n"
			"  ASSET               what every page starts with (the only file the server reads; default: an empty graph)\n"
			"  --port N            port to listen on (default 8080; 0 picks a free one)\n"
			"  --host ADDRESS      address to listen on (default 127.0.0.1, this machine only)\n"
			"  --max-sessions N    pages with an editor at once (default 8)\n"
			"  --session-timeout SECONDS   how long an editor outlives its page, for a reload to resume it (default 600)\n"
			"  --max-body BYTES    largest request accepted (default 16777216)\n");
	}
	return TEXT(
		"usage: scrivlet COMMAND [ARGS]   (scrivlet COMMAND --help for more)\n"
		"\n"
		"The Scrivlet host editor: runs the note-comment plug-in in stand-in graph editors.\n"
		"\n"
		"Commands and their options:\n"
		"  demo [--out DIR] [--print-script]                  play the built-in walkthrough, write pictures\n"
		"                                                     (--print-script: print it as an action script)\n"
		"  play SCRIPT [ASSET] [--clipboard FILE]             play an action script (the clipboard is FILE)\n"
		"  render ASSET [--view X Y ZOOM] [--size W H] -o FILE.svg   picture of a graph\n"
		"  notes ASSET [--find \"WORDS\"]                       comment boxes as a Markdown outline\n"
		"  serve [ASSET] [--port N] [--host ADDRESS]          the editor in a web browser\n"
		"  --help, -h, help [COMMAND]                         this text, or a command's own\n");
}

int32 FEditorCommands::Main(const TArray<FString>& Args)
{
	using namespace EditorCommandsPrivate;

	if (Args.Num() == 0)
	{
		PrintError(GetHelp(FString()));
		return 2;
	}
	if (IsHelpFlag(Args[0]))
	{
		PrintOut(GetHelp(Args.Num() > 1 ? Args[1] : FString()));
		return 0;
	}
	const FString Command = Args[0];
	TArray<FString> Rest;
	for (int32 Index = 1; Index < Args.Num(); ++Index)
	{
		Rest.Add(Args[Index]);
	}
	if (Command == TEXT("serve-session"))
	{
		// Internal: one page's editor, driven by `serve` over standard input and output.
		return FSessionWorker::Run();
	}
	const bool bKnown = Command == TEXT("notes") || Command == TEXT("render") || Command == TEXT("play") || Command == TEXT("demo") || Command == TEXT("serve");
	if (!bKnown)
	{
		PrintError(FString::Printf(TEXT("scrivlet: unknown command '%s'\n\n%s"), *Command, *GetHelp(FString())));
		return 2;
	}
	if (HasHelpFlag(Rest))
	{
		PrintOut(GetHelp(Command));
		return 0;
	}
	if (Command == TEXT("notes"))
	{
		return Notes(Rest);
	}
	if (Command == TEXT("render"))
	{
		return Render(Rest);
	}
	if (Command == TEXT("play"))
	{
		return Play(Rest);
	}
	if (Command == TEXT("serve"))
	{
		return Serve(Rest);
	}
	return Demo(Rest);
}

int32 FEditorCommands::Notes(const TArray<FString>& Args)
{
	using namespace EditorCommandsPrivate;

	FString AssetPath;
	FString Query;
	bool bFind = false;
	for (int32 Index = 0; Index < Args.Num(); ++Index)
	{
		if (Args[Index] == TEXT("--find"))
		{
			if (bFind || Index + 1 >= Args.Num())
			{
				return UsageError(TEXT("notes"), TEXT("--find needs the words to find (once)"));
			}
			Query = Args[++Index];
			bFind = true;
		}
		else if (Args[Index].StartsWith(TEXT("-")))
		{
			return UsageError(TEXT("notes"), FString::Printf(TEXT("unknown option %s"), *Args[Index]));
		}
		else if (AssetPath.IsEmpty())
		{
			AssetPath = Args[Index];
		}
		else
		{
			return UsageError(TEXT("notes"), TEXT("expected exactly one ASSET"));
		}
	}
	if (AssetPath.IsEmpty())
	{
		return UsageError(TEXT("notes"), TEXT("expected exactly one ASSET"));
	}
	FEditorSession Session;
	FString Error;
	if (!Session.Start(FEditorSessionOptions(), Error))
	{
		PrintError(FString::Printf(TEXT("scrivlet notes: %s\n"), *Error));
		return 1;
	}
	UEdGraph* Graph = Session.LoadGraph(AssetPath, Error);
	if (Graph == nullptr)
	{
		PrintError(FString::Printf(TEXT("scrivlet notes: %s\n"), *Error));
		return 1;
	}
	const TArray<FCommentBoxEntry> Boxes = FNotesOutline::CollectCommentBoxes(Graph);
	if (!bFind)
	{
		PrintOut(FNotesOutline::Format(FPaths::GetCleanFilename(AssetPath), Boxes));
		return 0;
	}
	const TArray<FCommentBoxEntry> Matching = FNotesOutline::FilterByWords(Boxes, Query);
	FString Out = FNotesOutline::Format(FString::Printf(TEXT("%s matching \"%s\""), *FPaths::GetCleanFilename(AssetPath), *Query), Matching);
	if (Matching.Num() == 0 && Boxes.Num() > 0)
	{
		Out = FString::Printf(TEXT("# Comments in %s matching \"%s\"\n\n(no comment box matches)\n"), *FPaths::GetCleanFilename(AssetPath), *Query);
	}
	PrintOut(Out);
	return 0;
}

int32 FEditorCommands::Render(const TArray<FString>& Args)
{
	using namespace EditorCommandsPrivate;

	FString AssetPath;
	FString OutputPath;
	FEditorSessionOptions Options;
	bool bHasView = false;
	float ViewX = 0.0f;
	float ViewY = 0.0f;
	float Zoom = 1.0f;
	for (int32 Index = 0; Index < Args.Num(); ++Index)
	{
		const FString& Arg = Args[Index];
		if (Arg == TEXT("--view"))
		{
			if (Index + 3 >= Args.Num() || !ParseFloatArg(Args[Index + 1], ViewX) || !ParseFloatArg(Args[Index + 2], ViewY) || !ParseFloatArg(Args[Index + 3], Zoom) || Zoom <= 0.0f)
			{
				return UsageError(TEXT("render"), TEXT("--view needs X Y ZOOM (numbers, zoom above 0)"));
			}
			bHasView = true;
			Index += 3;
		}
		else if (Arg == TEXT("--size"))
		{
			float Width = 0.0f;
			float Height = 0.0f;
			if (Index + 2 >= Args.Num() || !ParseFloatArg(Args[Index + 1], Width) || !ParseFloatArg(Args[Index + 2], Height) || Width < 64.0f || Height < 64.0f)
			{
				return UsageError(TEXT("render"), TEXT("--size needs W H (at least 64 each)"));
			}
			Options.WindowSize = FVector2f(Width, Height);
			Index += 2;
		}
		else if (Arg == TEXT("-o") || Arg == TEXT("--output"))
		{
			if (Index + 1 >= Args.Num())
			{
				return UsageError(TEXT("render"), TEXT("-o needs a file name"));
			}
			OutputPath = Args[++Index];
		}
		else if (Arg.StartsWith(TEXT("-")))
		{
			return UsageError(TEXT("render"), FString::Printf(TEXT("unknown option '%s'"), *Arg));
		}
		else if (AssetPath.IsEmpty())
		{
			AssetPath = Arg;
		}
		else
		{
			return UsageError(TEXT("render"), FString::Printf(TEXT("unexpected argument '%s'"), *Arg));
		}
	}
	if (AssetPath.IsEmpty() || OutputPath.IsEmpty())
	{
		return UsageError(TEXT("render"), TEXT("expected ASSET and -o FILE.svg"));
	}
	if (!OutputPath.EndsWith(TEXT(".svg"), ESearchCase::IgnoreCase))
	{
		return UsageError(TEXT("render"), FString::Printf(TEXT("-o %s: render writes SVG pictures; name the file FILE.svg"), *OutputPath));
	}

	FEditorPictureView View;
	View.bWholeGraph = !bHasView;
	View.Origin = FVector2f(ViewX, ViewY);
	View.Zoom = Zoom;
	// Only the nodes the picture needs get widgets, so a huge graph renders in memory that follows the view.
	FEditorSession Session;
	FString Error;
	if (!Session.Start(Options, Error) || !Session.OpenAssetForPicture(AssetPath, View, Error))
	{
		PrintError(FString::Printf(TEXT("scrivlet render: %s\n"), *Error));
		return 1;
	}
	if (!Session.WriteSnapshot(OutputPath, FString(), Error))
	{
		PrintError(FString::Printf(TEXT("scrivlet render: %s\n"), *Error));
		return 1;
	}
	PrintOut(FString::Printf(TEXT("wrote %s\n"), *OutputPath));
	return 0;
}

int32 FEditorCommands::Play(const TArray<FString>& Args)
{
	using namespace EditorCommandsPrivate;

	TArray<FString> Positional;
	FString ClipboardFile;
	for (int32 Index = 0; Index < Args.Num(); ++Index)
	{
		if (Args[Index] == TEXT("--clipboard"))
		{
			if (Index + 1 >= Args.Num())
			{
				return UsageError(TEXT("play"), TEXT("--clipboard needs a FILE"));
			}
			ClipboardFile = Args[++Index];
		}
		else if (Args[Index].StartsWith(TEXT("-")))
		{
			return UsageError(TEXT("play"), FString::Printf(TEXT("unknown option '%s'"), *Args[Index]));
		}
		else
		{
			Positional.Add(Args[Index]);
		}
	}
	if (Positional.Num() < 1 || Positional.Num() > 2)
	{
		return UsageError(TEXT("play"), TEXT("expected SCRIPT [ASSET]"));
	}
	return PlayScript(Positional[0], Positional.Num() == 2 ? Positional[1] : FString(), ClipboardFile);
}

int32 FEditorCommands::PlayScript(const FString& ScriptPath, const FString& AssetPath, const FString& ClipboardFile)
{
	TArray<FString> Args = { ScriptPath };
	if (!AssetPath.IsEmpty())
	{
		Args.Add(AssetPath);
	}
	FString ScriptText;
	if (FPaths::DirectoryExists(Args[0]))
	{
		PrintError(FString::Printf(TEXT("scrivlet play: %s is a directory, not an action script\n"), *Args[0]));
		return 1;
	}
	if (!FFileHelper::LoadFileToString(ScriptText, *Args[0]))
	{
		PrintError(FString::Printf(TEXT("scrivlet play: cannot read %s\n"), *Args[0]));
		return 1;
	}
	// The clipboard is the file for the whole run: copies write it, pastes read it.
	struct FClipboardFileScope
	{
		explicit FClipboardFileScope(const FString& File)
		{
			FPlatformApplicationMisc::SetClipboardFile(File);
		}
		~FClipboardFileScope()
		{
			FPlatformApplicationMisc::SetClipboardFile(FString());
		}
	} ClipboardScope(ClipboardFile);
	FActionScript Script;
	FString Error;
	if (!FActionScriptParser::Parse(ScriptText, Script, Error))
	{
		PrintError(FString::Printf(TEXT("%s:%s\n"), *Args[0], *Error.RightChop(5)));
		return 1;
	}
	FEditorSession Session;
	if (!Session.Start(FEditorSessionOptions(), Error))
	{
		PrintError(FString::Printf(TEXT("scrivlet play: %s\n"), *Error));
		return 1;
	}
	if (Args.Num() == 2 && !Session.OpenAsset(Args[1], Error))
	{
		PrintError(FString::Printf(TEXT("scrivlet play: %s\n"), *Error));
		return 1;
	}
	FScriptPlayer Player(Session);
	Player.SetBaseDirectory(FPaths::GetPath(Args[0]));
	// Pictures and saved assets go to the working directory, so playing a script never writes into the tree it lives in.
	FScriptRunResult Result = Player.Run(Script);
	if (!Result.bSucceeded)
	{
		PrintError(FString::Printf(TEXT("%s:%d: %s\n"), *Args[0], Result.FailedLine, *Result.Message));
		return 1;
	}
	PrintOut(FString::Printf(TEXT("%s: %d steps passed\n"), *FPaths::GetCleanFilename(Args[0]), Result.StepsRun));
	return 0;
}

int32 FEditorCommands::Demo(const TArray<FString>& Args)
{
	using namespace EditorCommandsPrivate;

	FString OutputDirectory = TEXT("scrivlet-demo");
	for (int32 Index = 0; Index < Args.Num(); ++Index)
	{
		if (Args[Index] == TEXT("--out") && Index + 1 < Args.Num())
		{
			OutputDirectory = Args[++Index];
		}
		else if (Args[Index] == TEXT("--print-script"))
		{
			// The walkthrough is an ordinary action script; printing it lets a user replay or vary it with `play`.
			PrintOut(FWalkthroughDemo::GetScript());
			return 0;
		}
		else
		{
			return UsageError(TEXT("demo"), FString::Printf(TEXT("unexpected argument '%s'"), *Args[Index]));
		}
	}
	return FWalkthroughDemo::Run(OutputDirectory);
}

int32 FEditorCommands::Serve(const TArray<FString>& Args)
{
	using namespace EditorCommandsPrivate;

	FServeOptions Options;
	FString AssetPath;
	const auto ReadCount = [&](int32& Index, const TCHAR* Name, double Minimum, double& OutValue)
	{
		if (Index + 1 >= Args.Num() || !Args[Index + 1].IsNumeric() || FCString::Atod(*Args[Index + 1]) < Minimum)
		{
			return false;
		}
		OutValue = FCString::Atod(*Args[++Index]);
		return true;
	};
	for (int32 Index = 0; Index < Args.Num(); ++Index)
	{
		const FString& Arg = Args[Index];
		double Value = 0.0;
		if (Arg == TEXT("--port"))
		{
			if (!ReadCount(Index, TEXT("--port"), 0.0, Value) || Value > 65535.0)
			{
				return UsageError(TEXT("serve"), TEXT("--port needs a number from 0 to 65535"));
			}
			Options.Port = int32(Value);
		}
		else if (Arg == TEXT("--host"))
		{
			if (Index + 1 >= Args.Num() || Args[Index + 1].IsEmpty())
			{
				return UsageError(TEXT("serve"), TEXT("--host needs an address"));
			}
			Options.Host = FStringToUtf8(Args[++Index]);
		}
		else if (Arg == TEXT("--max-sessions"))
		{
			if (!ReadCount(Index, TEXT("--max-sessions"), 1.0, Value))
			{
				return UsageError(TEXT("serve"), TEXT("--max-sessions needs a number of at least 1"));
			}
			Options.MaxSessions = int32(Value);
		}
		else if (Arg == TEXT("--session-timeout"))
		{
			if (!ReadCount(Index, TEXT("--session-timeout"), 0.1, Value))
			{
				return UsageError(TEXT("serve"), TEXT("--session-timeout needs a number of seconds (at least 0.1)"));
			}
			Options.SessionTimeoutSeconds = Value;
		}
		else if (Arg == TEXT("--max-body"))
		{
			if (!ReadCount(Index, TEXT("--max-body"), 1024.0, Value))
			{
				return UsageError(TEXT("serve"), TEXT("--max-body needs a number of bytes (at least 1024)"));
			}
			Options.MaxBodyBytes = size_t(Value);
		}
		else if (Arg.StartsWith(TEXT("-")))
		{
			return UsageError(TEXT("serve"), FString::Printf(TEXT("unknown option '%s'"), *Arg));
		}
		else if (AssetPath.IsEmpty())
		{
			AssetPath = Arg;
		}
		else
		{
			return UsageError(TEXT("serve"), FString::Printf(TEXT("unexpected argument '%s'"), *Arg));
		}
	}
	if (!AssetPath.IsEmpty())
	{
		FString AssetText;
		if (!FFileHelper::LoadFileToString(AssetText, *AssetPath))
		{
			PrintError(FString::Printf(TEXT("scrivlet serve: cannot read %s\n"), *AssetPath));
			return 1;
		}
		Options.AssetText = FStringToUtf8(AssetText);
		Options.AssetName = FStringToUtf8(FPaths::GetCleanFilename(AssetPath));
	}
	// Each page's editor runs in a process of this same program.
	char ProgramPath[4096] = {};
	const ssize_t Length = ::readlink("/proc/self/exe", ProgramPath, sizeof(ProgramPath) - 1);
	if (Length <= 0)
	{
		PrintError(TEXT("scrivlet serve: cannot find this program's own path\n"));
		return 1;
	}
	Options.WorkerProgram = std::string(ProgramPath, size_t(Length));

	FServeServer Server(Options);
	FString Error;
	if (!Server.CheckStartAsset(Error))
	{
		PrintError(FString::Printf(TEXT("scrivlet serve: %s\n"), *Error));
		return 1;
	}
	if (!Server.Bind(Error))
	{
		PrintError(FString::Printf(TEXT("scrivlet serve: %s\n"), *Error));
		return 1;
	}
	const std::vector<std::string> Addresses = Server.GetPageAddresses();
	PrintOut(FString::Printf(TEXT("Serving the editor at %s (Ctrl+C stops it)\n"), *Utf8ToFString(std::string_view(Addresses[0]))));
	if (Server.ListensBeyondThisMachine())
	{
		FString Others;
		for (size_t Index = 1; Index < Addresses.size(); ++Index)
		{
			Others += FString::Printf(TEXT("  %s\n"), *Utf8ToFString(std::string_view(Addresses[Index])));
		}
		PrintOut(FString::Printf(TEXT("Listening on %s port %d%s\n%s"), *Utf8ToFString(std::string_view(Options.Host)), Server.GetPort(),
			Others.IsEmpty() ? TEXT("") : TEXT(", also at:"), *Others));
		PrintError(FString::Printf(TEXT("scrivlet serve: warning: listening on %s, beyond this machine: anyone who can reach port %d over the network can open and drive this editor\n"),
			*Utf8ToFString(std::string_view(Options.Host)), Server.GetPort()));
	}
	Server.Run();
	return 0;
}
