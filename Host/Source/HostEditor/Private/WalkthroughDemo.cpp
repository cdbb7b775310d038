// Copyright 2026 Scrivlet. All Rights Reserved.

#include "WalkthroughDemo.h"
#include "Containers/StringConv.h"

#include "ActionScript.h"
#include "EditorCommands.h"
#include "EditorSession.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "ScriptPlayer.h"
#include "SvgWriter.h"

#include <filesystem>
#include <system_error>

namespace WalkthroughDemoPrivate
{
	/** "Drag a box with Shift" -> "drag-a-box-with-shift", for picture file names. */
	FString Slug(const FString& Caption)
	{
		FString Out;
		bool bDash = false;
		for (int32 Index = 0; Index < Caption.Len() && Out.Len() < 48; ++Index)
		{
			const TCHAR Char = Caption[Index];
			const bool bAlnum = (Char >= TEXT('a') && Char <= TEXT('z')) || (Char >= TEXT('A') && Char <= TEXT('Z')) || (Char >= TEXT('0') && Char <= TEXT('9'));
			if (bAlnum)
			{
				Out.AppendChar(Char >= TEXT('A') && Char <= TEXT('Z') ? (TCHAR)(Char - TEXT('A') + TEXT('a')) : Char);
				bDash = false;
			}
			else if (!bDash && !Out.IsEmpty())
			{
				Out.AppendChar(TEXT('-'));
				bDash = true;
			}
		}
		while (Out.EndsWith(TEXT("-")))
		{
			Out = Out.LeftChop(1);
		}
		return Out;
	}

	struct FPictureEntry
	{
		FString File;
		FString Caption;
		bool bFailed = false;
		/** The picture taken just before the step's first move, resize, undo or redo, if it has one. */
		FString BeforeFile;
		/** The walkthrough's lines of the step, as written. */
		TArray<FString> ScriptLines;
		/** Whether the step moves the view (its pictures are framed differently from the step before). */
		bool bViewMoves = false;
	};

	/** Whether a walkthrough line changes what is on screen in a way worth a picture before it. */
	bool ShowsBeforeAndAfter(const FScriptStep& Step)
	{
		return Step.Command == EScriptCommand::Drag || Step.Command == EScriptCommand::Undo || Step.Command == EScriptCommand::Redo;
	}

	FString MakeIndexHtml(const TArray<FPictureEntry>& Pictures, const FString& Summary)
	{
		FString Html = TEXT(
			"<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Scrivlet walkthrough</title>\n"
			"<style>body{font-family:sans-serif;background:#f4f4f4;color:#222;margin:2em auto;max-width:1500px;padding:0 1em}"
			"nav ol{columns:2;font-size:0.95em}section{margin:0 0 2.5em 0;background:#fff;padding:12px;border-radius:6px;box-shadow:0 1px 3px #0003}"
			"h2{font-size:1.1em;margin:0 0 8px 0}.step{display:grid;grid-template-columns:minmax(0,4fr) minmax(0,1fr);gap:12px;align-items:start}"
			".pictures{display:flex;gap:8px}.pictures figure{flex:1;margin:0}img{width:100%;height:auto;display:block;border:1px solid #ccc}"
			"figcaption{font-size:0.9em;color:#555;margin-top:4px}pre{background:#f0f0f0;padding:8px;font-size:0.8em;white-space:pre-wrap;margin:0}"
			".view{color:#7a4b00;font-size:0.9em;margin:0 0 6px 0}.failed h2{color:#b00020}</style>\n</head>\n<body>\n"
			"<h1>Scrivlet walkthrough</h1>\n<p>Every picture was painted by the graph panel of the host editor while the walkthrough "
			"played its steps through the application's input routing. Beside each picture are the walkthrough's lines that made it; "
			"moves, resizes, undo and redo show the picture before them beside the picture after.</p>\n<nav><h2>Contents</h2><ol>\n");
		for (int32 Index = 0; Index < Pictures.Num(); ++Index)
		{
			Html += FString::Printf(TEXT("<li><a href=\"#step-%d\">%s</a></li>\n"), Index + 1, *FSvgWriter::EscapeXml(Pictures[Index].Caption));
		}
		Html += TEXT("</ol></nav>\n");
		for (int32 Index = 0; Index < Pictures.Num(); ++Index)
		{
			const FPictureEntry& Picture = Pictures[Index];
			Html += FString::Printf(TEXT("<section id=\"step-%d\"%s><h2>%d. %s%s</h2>\n"), Index + 1, Picture.bFailed ? TEXT(" class=\"failed\"") : TEXT(""),
				Index + 1, *FSvgWriter::EscapeXml(Picture.Caption), Picture.bFailed ? TEXT(" (failed)") : TEXT(""));
			if (Picture.bViewMoves)
			{
				Html += TEXT("<p class=\"view\">The view moves for this step.</p>\n");
			}
			Html += TEXT("<div class=\"step\"><div class=\"pictures\">");
			if (!Picture.BeforeFile.IsEmpty())
			{
				Html += FString::Printf(TEXT("<figure><img src=\"%s\" alt=\"Before: %s\"><figcaption>Before</figcaption></figure>"),
					*FSvgWriter::EscapeXml(Picture.BeforeFile), *FSvgWriter::EscapeXml(Picture.Caption));
			}
			Html += FString::Printf(TEXT("<figure><img src=\"%s\" alt=\"%s\">%s</figure></div>"), *FSvgWriter::EscapeXml(Picture.File), *FSvgWriter::EscapeXml(Picture.Caption),
				Picture.BeforeFile.IsEmpty() ? TEXT("") : TEXT("<figcaption>After</figcaption>"));
			Html += TEXT("<pre>");
			for (const FString& Line : Picture.ScriptLines)
			{
				Html += FSvgWriter::EscapeXml(Line) + TEXT("\n");
			}
			Html += TEXT("</pre></div></section>\n");
		}
		Html += FString::Printf(TEXT("<p>%s</p>\n</body>\n</html>\n"), *FSvgWriter::EscapeXml(Summary));
		return Html;
	}
}

FString FWalkthroughDemo::GetScript()
{
	// Positions are graph units of the sample assets in Host/Content.
	return TEXT(
		"step \"The sample Blueprint graph: ordinary nodes with wires, a stock comment box and two nested note comments\"\n"
		"open $SOURCE/Host/Content/PlayerCharacter.t3d\n"
		"expect nodes = 15\n"
		"\n"
		"step \"Select three nodes: a click, then Ctrl+click adds to the selection\"\n"
		"click at 1010 52\n"
		"click at 1310 12 with Ctrl\n"
		"click at 1310 212 with Ctrl\n"
		"\n"
		"step \"Ctrl+Alt+C wraps the selection in a new note comment, its title ready for typing\"\n"
		"key Ctrl+Alt+C\n"
		"expect nodes = 16\n"
		"expect node newest class = EdGraphNode_CommentNote\n"
		"\n"
		"step \"Type the title at once and press Enter\"\n"
		"type \"Branch on input\"\n"
		"key Enter\n"
		"expect node newest NodeComment = \"Branch on input\"\n"
		"expect undo = \"Edit Comment Title\"\n"
		"\n"
		"step \"Click the note area and write a note of two lines\"\n"
		"click node \"Branch on input\" body\n"
		"type \"True: print a greeting.\\nFalse: wait, then try again.\"\n"
		"click at 1150 760\n"
		"expect node \"Branch on input\" NoteText = \"True: print a greeting.\\nFalse: wait, then try again.\"\n"
		"expect undo = \"Edit Comment Note Text\"\n"
		"\n"
		"step \"Right-click a node: the context menu has the Comment Notes section\"\n"
		"click at 720 372\n"
		"rightclick at 720 372\n"
		"expect menu has \"Add Note Comment\"\n"
		"expect menu lacks \"Comment Properties\"\n"
		"\n"
		"step \"Add Note Comment wraps the right-clicked node; type its title\"\n"
		"menu \"Add Note Comment\"\n"
		"type \"Every frame\"\n"
		"key Enter\n"
		"expect nodes = 17\n"
		"\n"
		"step \"The Blueprint toolbar's Note Comment button adds a box at the paste location\"\n"
		"view 700 200 1\n"
		"click at 1500 640\n"
		"expect toolbar has \"Note Comment\"\n"
		"toolbar \"Note Comment\"\n"
		"type \"From the toolbar\"\n"
		"key Enter\n"
		"expect nodes = 18\n"
		"\n"
		"step \"Right-click empty graph: the Blueprint action menu lists Blueprint actions, so no Add Note Comment... here\"\n"
		"rightclick at 1000 900\n"
		"expect menu has \"Add Comment...\"\n"
		"expect menu lacks \"Add Note Comment...\"\n"
		"key Escape\n"
		"\n"
		"step \"Drag a note comment by its title: the nodes inside move with it\"\n"
		"view -160 -420 1\n"
		"drag node \"Player setup\" title by 0 -120\n"
		"expect node \"Player setup\" position = -64 -240\n"
		"expect node \"Input mode\" position = 276 -160\n"
		"expect undo = \"Move Node\"\n"
		"\n"
		"step \"Drag with Shift held: the box moves alone\"\n"
		"drag node \"Player setup\" title by 0 128 with Shift\n"
		"expect node \"Player setup\" position = -64 -112\n"
		"expect node \"Input mode\" position = 276 -160\n"
		"\n"
		"step \"Drag a marquee from empty graph: the panel draws the rectangle while the button is down\"\n"
		"press at -150 -135\n"
		"move at 700 -95\n"
		"\n"
		"step \"Released, it selects what it touched; a box is caught by its title strip\"\n"
		"release\n"
		"expect selection = \"ReceiveBeginPlay\", \"Player setup\", \"Input mode\"\n"
		"\n"
		"step \"The mouse wheel zooms out two levels about the pointer\"\n"
		"wheel at 500 0 -2\n"
		"expect zoom = \"Zoom -2\"\n"
		"\n"
		"step \"Ctrl+C copies a note comment; Ctrl+V pastes it at the pointer with its note, colour and size\"\n"
		"click node \"Input mode\" title\n"
		"copy\n"
		"click at -340 -530\n"
		"paste\n"
		"expect undo = \"Paste\"\n"
		"expect node newest NoteText = \"Game-only input, then enable input on this actor.\"\n"
		"expect node newest size = 560 280\n"
		"\n"
		"step \"A right-drag pans the view\"\n"
		"pan 200 120\n"
		"\n"
		"step \"Resize a box from its right border\"\n"
		"view 820 -120 1\n"
		"drag node \"Branch on input\" right by 120 0\n"
		"\n"
		"step \"Undo the resize, then redo it\"\n"
		"undo\n"
		"redo\n"
		"\n"
		"step \"Zoom out: bubbles keep the titles readable\"\n"
		"view -860 -640 0.375\n"
		"\n"
		"step \"Comment Properties: the submenu of a note comment's context menu\"\n"
		"view 800 -200 1\n"
		"rightclick node \"Branch on input\" title\n"
		"expect menu has \"Comment Properties/Color Bubble\"\n"
		"menu \"Comment Properties\"\n"
		"\n"
		"step \"Comment Color... opens the colour picker; every pick shows at once\"\n"
		"menu \"Comment Properties/Comment Color...\"\n"
		"picker 0.9 0.45 0.1 1\n"
		"picker 0.95 0.6 0.1 1\n"
		"\n"
		"step \"OK closes the picker: one undo step for the whole colour edit\"\n"
		"picker ok\n"
		"expect undo = \"Edit Comment Color\"\n"
		"\n"
		"step \"Font Size is a spin box inside the submenu: type 28, Enter; the title is rebuilt larger\"\n"
		"rightclick node \"Branch on input\" title\n"
		"menu \"Comment Properties/Font Size\"\n"
		"type \"28\"\n"
		"key Enter\n"
		"expect node \"Branch on input\" FontSize = 28\n"
		"expect undo = \"Edit Comment Font Size\"\n"
		"click at 1000 560\n"
		"\n"
		"step \"Color Bubble and Group Movement toggles, each one undo step\"\n"
		"rightclick node \"Branch on input\" title\n"
		"menu \"Comment Properties/Color Bubble\"\n"
		"expect node \"Branch on input\" bColorCommentBubble = True\n"
		"rightclick node \"Branch on input\" title\n"
		"menu \"Comment Properties/Group Movement\"\n"
		"expect node \"Branch on input\" MoveMode = NoGroupMovement\n"
		"\n"
		"step \"Show Bubble When Zoomed off: zoomed out, this box shows no bubble\"\n"
		"rightclick node \"Branch on input\" title\n"
		"menu \"Comment Properties/Show Bubble When Zoomed\"\n"
		"expect node \"Branch on input\" bCommentBubbleVisible_InDetailsPanel = False\n"
		"view -860 -640 0.375\n"
		"\n"
		"step \"Undo three times: bubble, group movement and bubble colour come back\"\n"
		"undo\n"
		"undo\n"
		"undo\n"
		"expect node \"Branch on input\" bCommentBubbleVisible_InDetailsPanel = True\n"
		"expect node \"Branch on input\" MoveMode = GroupMovement\n"
		"expect undo = \"Edit Comment Font Size\"\n"
		"\n"
		"step \"Redo once: the bubble colour toggle is back; the graph is saved\"\n"
		"redo\n"
		"expect node \"Branch on input\" bColorCommentBubble = True\n"
		"view 800 -200 1\n"
		"save PlayerCharacter.t3d\n"
		"\n"
		"step \"A material-like graph editor: its toolbar has no Note Comment button\"\n"
		"open $SOURCE/Host/Content/RustyMetal.t3d\n"
		"expect toolbar lacks \"Note Comment\"\n"
		"\n"
		"step \"The hotkey works there too: select a node, Ctrl+Alt+C, type the title\"\n"
		"click at 320 92\n"
		"key Ctrl+Alt+C\n"
		"type \"Roughness\"\n"
		"key Enter\n"
		"expect node newest NodeComment = \"Roughness\"\n"
		"\n"
		"step \"Without a details panel, Comment Properties still edits the box\"\n"
		"rightclick node \"Roughness\" title\n"
		"menu \"Comment Properties/Color Bubble\"\n"
		"expect node \"Roughness\" bColorCommentBubble = True\n"
		"rightclick node \"Roughness\" title\n"
		"menu \"Comment Properties\"\n"
		"\n"
		"step \"Undo and redo in the material graph; saved\"\n"
		"click at 960 460\n"
		"undo\n"
		"expect node \"Roughness\" bColorCommentBubble = False\n"
		"redo\n"
		"expect node \"Roughness\" bColorCommentBubble = True\n"
		"save RustyMetal.t3d\n"
		"\n"
		"step \"Opening the material again builds its graph from the material: a note comment is no expression, so it is gone\"\n"
		"open $SOURCE/Host/Content/RustyMetal.t3d\n"
		"expect node \"Roughness\" missing\n"
		"\n"
		"step \"A generic graph whose schema asks every node class: its action menu offers Add Note Comment...\"\n"
		"open $SOURCE/Host/Content/StoryOutline.t3d\n"
		"rightclick at 200 300\n"
		"expect menu has \"Add Note Comment...\"\n"
		"\n"
		"step \"Add Note Comment... places a box where the menu was opened\"\n"
		"menu \"Add Note Comment...\"\n"
		"type \"From the action menu\"\n"
		"key Enter\n"
		"expect node newest NodeComment = \"From the action menu\"\n"
		"save StoryOutline.t3d\n");
}

int32 FWalkthroughDemo::Run(const FString& OutputDirectory)
{
	using namespace WalkthroughDemoPrivate;

	FActionScript Script;
	FString Error;
	if (!FActionScriptParser::Parse(GetScript(), Script, Error))
	{
		FEditorCommands::PrintError(FString::Printf(TEXT("scrivlet demo: the built-in walkthrough does not parse: %s\n"), *Error));
		return 1;
	}
	std::error_code FileError;
	std::filesystem::create_directories(std::filesystem::path(FStringToUtf8(OutputDirectory)), FileError);
	if (FileError)
	{
		FEditorCommands::PrintError(FString::Printf(TEXT("scrivlet demo: cannot create %s\n"), *OutputDirectory));
		return 1;
	}

	int32 StepCount = 0;
	for (const FScriptStep& Step : Script.Steps)
	{
		StepCount += Step.Command == EScriptCommand::Step ? 1 : 0;
	}

	FEditorSession Session;
	FEditorSessionOptions Options;
	if (!Session.Start(Options, Error))
	{
		FEditorCommands::PrintError(FString::Printf(TEXT("scrivlet demo: %s\n"), *Error));
		return 1;
	}
	FEditorCommands::PrintOut(FString::Printf(TEXT("Scrivlet demo: plug-in loaded, %d steps, pictures into %s\n"), StepCount, *OutputDirectory));

	TArray<FPictureEntry> Pictures;
	FString PendingCaption;
	int32 PendingNumber = 0;
	bool bSnapshotFailed = false;
	// What the step being played has gathered so far: its lines, its picture before, a view change.
	FPictureEntry Pending;
	auto FinishPendingStep = [&Session, &Pictures, &PendingCaption, &PendingNumber, &OutputDirectory, &bSnapshotFailed, &Pending](bool bFailed)
	{
		if (PendingCaption.IsEmpty())
		{
			return;
		}
		FPictureEntry Picture = Pending;
		Picture.File = FString::Printf(TEXT("%02d-%s.svg"), PendingNumber, *Slug(PendingCaption));
		Picture.Caption = PendingCaption;
		Picture.bFailed = bFailed;
		FString SnapshotError;
		if (Session.GetGraph() != nullptr)
		{
			if (Session.WriteSnapshot(FPaths::Combine(OutputDirectory, Picture.File), PendingCaption, SnapshotError))
			{
				Pictures.Add(Picture);
			}
			else
			{
				FEditorCommands::PrintError(FString::Printf(TEXT("  cannot write picture: %s\n"), *SnapshotError));
				bSnapshotFailed = true;
			}
		}
		FEditorCommands::PrintOut(bFailed ? FString(TEXT("  FAILED\n")) : FString::Printf(TEXT("  -> %s\n"), *Picture.File));
		PendingCaption.Empty();
	};

	FScriptPlayer Player(Session);
	Player.SetOutputDirectory(OutputDirectory);
	Player.OnCaption = [&FinishPendingStep, &PendingCaption, &PendingNumber, &Pending, StepCount](const FScriptStep& Step)
	{
		FinishPendingStep(false);
		++PendingNumber;
		PendingCaption = Step.Text;
		Pending = FPictureEntry();
		Pending.ScriptLines.Add(Step.Source);
		// The line ends when the step has run, with its picture or its failure.
		FEditorCommands::PrintOut(FString::Printf(TEXT("[%2d/%d] %s"), PendingNumber, StepCount, *Step.Text));
	};
	Player.OnBeforeAction = [&Session, &Pending, &PendingCaption, &PendingNumber, &OutputDirectory](const FScriptStep& Step)
	{
		if (PendingCaption.IsEmpty())
		{
			return;
		}
		Pending.ScriptLines.Add(Step.Source);
		Pending.bViewMoves = Pending.bViewMoves || Step.Command == EScriptCommand::View || Step.Command == EScriptCommand::Pan || Step.Command == EScriptCommand::Wheel;
		if (ShowsBeforeAndAfter(Step) && Pending.BeforeFile.IsEmpty() && Session.GetGraph() != nullptr)
		{
			// Taken after the step's own view change, so both pictures show the same part of the graph.
			const FString BeforeFile = FString::Printf(TEXT("%02d-before-%s.svg"), PendingNumber, *Slug(PendingCaption));
			FString SnapshotError;
			if (Session.WriteSnapshot(FPaths::Combine(OutputDirectory, BeforeFile), FString::Printf(TEXT("Before: %s"), *PendingCaption), SnapshotError))
			{
				Pending.BeforeFile = BeforeFile;
			}
		}
	};
	const FScriptRunResult Result = Player.Run(Script);
	FinishPendingStep(!Result.bSucceeded);

	FString Summary;
	if (Result.bSucceeded && !bSnapshotFailed)
	{
		Summary = FString::Printf(TEXT("demo passed: %d steps, %d pictures, saved PlayerCharacter.t3d, RustyMetal.t3d and StoryOutline.t3d; open %s"),
			StepCount, Pictures.Num(), *FPaths::Combine(OutputDirectory, TEXT("index.html")));
	}
	else if (!Result.bSucceeded)
	{
		Summary = FString::Printf(TEXT("demo FAILED at step %d of %d (walkthrough line %d): %s"), PendingNumber, StepCount, Result.FailedLine, *Result.Message);
	}
	else
	{
		Summary = TEXT("demo FAILED: a picture could not be written");
	}
	const FString IndexPath = FPaths::Combine(OutputDirectory, TEXT("index.html"));
	const bool bIndexWritten = FFileHelper::SaveStringToFile(MakeIndexHtml(Pictures, Summary), *IndexPath, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM);
	if (!bIndexWritten)
	{
		FEditorCommands::PrintError(FString::Printf(TEXT("scrivlet demo: cannot write %s\n"), *IndexPath));
	}
	if (Result.bSucceeded && !bSnapshotFailed && bIndexWritten)
	{
		FEditorCommands::PrintOut(Summary + TEXT("\n"));
		return 0;
	}
	FEditorCommands::PrintError(Summary + TEXT("\n"));
	return 1;
}
