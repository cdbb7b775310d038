// Copyright 2026 Scrivlet. All Rights Reserved.

#include "WalkthroughDemo.h"
#include "Containers/StringConv.h"

#include "ActionScript.h"
#include "EditorCommands.h"
#include "EditorSession.h"
#include "GraphEditor.h"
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
		// The length is tested before a character is added, so the result holds at most 48
		// characters. The cut can fall right after a dash, which is one reason for the trimming
		// below.
		for (int32 Index = 0; Index < Caption.Len() && Out.Len() < 48; ++Index)
		{
			const TCHAR Char = Caption[Index];
			// Only ASCII letters and digits are kept, so the result does not depend on the locale.
			// Accented letters and other scripts count as separators, and a caption made of
			// nothing else gives an empty slug. File names then still differ by the step number
			// that the callers put in front.
			const bool bAlnum = (Char >= TEXT('a') && Char <= TEXT('z')) || (Char >= TEXT('A') && Char <= TEXT('Z')) || (Char >= TEXT('0') && Char <= TEXT('9'));
			if (bAlnum)
			{
				Out.AppendChar(Char >= TEXT('A') && Char <= TEXT('Z') ? (TCHAR)(Char - TEXT('A') + TEXT('a')) : Char);
				// A run of separators gives one dash: in "Undo: the box" the colon adds it and the
				// space finds bDash already set, giving "undo-the-box". Separators before the
				// first letter add nothing, as Out is still empty.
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

	// What the index page needs to know about one step. It is filled in stages: OnCaption sets the
	// topic, OnBeforeAction gathers the lines, the flags and the picture before, and
	// FinishPendingStep adds the file, the caption, the result and the view.
	struct FPictureEntry
	{
		// File name without a directory. The index page lies in the same output directory and uses
		// it as a relative address; code that reads the file must join it to OutputDirectory
		// first.
		FString File;
		FString Caption;
		bool bFailed = false;
		/** The picture taken just before the step's first move, resize, undo or redo, if it has one. */
		FString BeforeFile;
		/** The walkthrough's lines of the step, as written. */
		TArray<FString> ScriptLines;
		/** Index into the topic list of the topic the step belongs to. */
		int32 Topic = INDEX_NONE;
		/** Whether the step is the first of its topic. */
		bool bStartsTopic = false;
		/** Whether the step has a wheel or pan line: moving the view is its point. */
		bool bMovesViewOnPurpose = false;
		/** Whether the step opens a graph (the panel frames a new graph). */
		bool bOpensGraph = false;
		/** How the view moved from the picture before (empty when it stayed put). */
		FString ViewChange;
		/** The view the step's picture shows. */
		FVector2D ViewLocation = FVector2D(0.0, 0.0);
		// Means nothing while bViewKnown is false; the zero is a filler and not a zoom level.
		float ViewZoom = 0.0f;
		// Set by ReadView once a graph editor has given its view. DescribeViewChange says nothing
		// unless both pictures have it, so the default location and zoom never pass for a move of
		// the view.
		bool bViewKnown = false;
	};

	/** Where a topic starts: the `# topic: Name` comment line and the name. */
	struct FTopic
	{
		// Counted from 1, to be compared with the Line of a parsed script step.
		int32 Line = 0;
		FString Name;
	};

	/** Finds the `# topic: Name` comment lines of a walkthrough (the parser drops comments). */
	TArray<FTopic> FindTopics(const FString& ScriptText)
	{
		TArray<FTopic> Topics;
		TArray<FString> Lines;
		// Empty lines are kept (the false argument). GetScript puts a blank line between steps,
		// and dropping those would shift the later line numbers, so that steps would land in the
		// wrong topic.
		ScriptText.ParseIntoArray(Lines, TEXT("\n"), false);
		const FString Marker = TEXT("# topic:");
		for (int32 Index = 0; Index < Lines.Num(); ++Index)
		{
			const FString Line = Lines[Index].TrimStartAndEnd();
			if (Line.StartsWith(Marker))
			{
				FTopic Topic;
				Topic.Line = Index + 1;
				Topic.Name = Line.Mid(Marker.Len()).TrimStartAndEnd();
				Topics.Add(Topic);
			}
		}
		return Topics;
	}

	/** The topic a line of the walkthrough belongs to: the last topic line above it. */
	int32 FindTopicOfLine(const TArray<FTopic>& Topics, int32 Line)
	{
		int32 Found = INDEX_NONE;
		for (int32 Index = 0; Index < Topics.Num() && Topics[Index].Line < Line; ++Index)
		{
			Found = Index;
		}
		return Found;
	}

	/** Whether a walkthrough line changes what is on screen in a way worth a picture before it. */
	bool ShowsBeforeAndAfter(const FScriptStep& Step)
	{
		// A resize needs no case of its own, as the walkthrough writes it as a drag of a box's
		// border ("drag node ... right by 120 0").
		return Step.Command == EScriptCommand::Drag || Step.Command == EScriptCommand::Undo || Step.Command == EScriptCommand::Redo;
	}

	/** "1:1", "0.375": a zoom amount as a person reads it. */
	FString DescribeZoom(float Zoom)
	{
		// The tolerance is half of the last decimal shown, so a zoom that would round to 1 reads
		// as 1:1. Others are rounded to three decimals: 0.375 becomes 375 and then 0.375 again,
		// which hides float noise. The 0 asks for no forced decimals, so 2 is written without a
		// fraction.
		return FMath::IsNearlyEqual(Zoom, 1.0f, 0.0005f) ? FString(TEXT("1:1")) : FString::SanitizeFloat(FMath::RoundToDouble(Zoom * 1000.0) / 1000.0, 0);
	}

	/** What a person is told about the view between two pictures, or empty when it kept still. */
	FString DescribeViewChange(const FPictureEntry& Previous, const FPictureEntry& Current)
	{
		if (!Previous.bViewKnown || !Current.bViewKnown)
		{
			return FString();
		}
		// The same tolerance as in DescribeZoom, which keeps the note from announcing a zoom
		// between two amounts that are equal but for float noise.
		const bool bZoomChanged = !FMath::IsNearlyEqual(Previous.ViewZoom, Current.ViewZoom, 0.0005f);
		// A shift of up to half a graph unit on either axis counts as standing still.
		const bool bPanned = FMath::Abs(Previous.ViewLocation.X - Current.ViewLocation.X) > 0.5 || FMath::Abs(Previous.ViewLocation.Y - Current.ViewLocation.Y) > 0.5;
		// Opening comes first, because a zoom or pan measured against the graph shown before would
		// mean nothing to the reader. If the new graph happens to have the same view, the result
		// is empty.
		if (Current.bOpensGraph && (bZoomChanged || bPanned))
		{
			return FString::Printf(TEXT("A graph is opened: the view frames it, at zoom %s."), *DescribeZoom(Current.ViewZoom));
		}
		// Zoom is told before pan, since zooming about the pointer moves the view location as
		// well. Going from 1 to 0.375 gives "The view zooms out, from 1:1 to 0.375." even if the
		// location changed too.
		if (bZoomChanged)
		{
			return FString::Printf(TEXT("The view zooms %s, from %s to %s."), Current.ViewZoom < Previous.ViewZoom ? TEXT("out") : TEXT("in"),
				*DescribeZoom(Previous.ViewZoom), *DescribeZoom(Current.ViewZoom));
		}
		return bPanned ? FString::Printf(TEXT("The view pans; the zoom stays at %s."), *DescribeZoom(Current.ViewZoom)) : FString();
	}

	/** A picture's text without its caption lines, to tell whether two pictures show the same thing. */
	FString PictureWithoutCaption(const FString& Path, const FString& Caption)
	{
		FString Text;
		if (!FFileHelper::LoadFileToString(Text, *Path))
		{
			return FString();
		}
		TArray<FString> Lines;
		Text.ParseIntoArray(Lines, TEXT("\n"), false);
		// The caption is searched in its XML form, as characters such as an ampersand do not stand
		// in the picture file as typed. A whole line is dropped if it contains the caption, so the
		// text "Before: " in front of it goes too.
		const FString Escaped = FSvgWriter::EscapeXml(Caption);
		FString Out;
		for (const FString& Line : Lines)
		{
			if (!Line.Contains(Escaped, ESearchCase::CaseSensitive))
			{
				Out += Line;
				Out += TEXT("\n");
			}
		}
		return Out;
	}

	// Builds the page in two passes over Pictures, first the contents and then the sections. Both
	// number their anchors by position in the array and start a topic by the same test; change
	// them together, or the links lose their targets. Texts from the walkthrough go through
	// EscapeXml, as captions and script lines may hold quotes or angle brackets.
	FString MakeIndexHtml(const TArray<FPictureEntry>& Pictures, const TArray<FTopic>& Topics, const FString& Summary)
	{
		// The introduction promises that the view keeps still within a topic unless a note says
		// otherwise. CheckPictureRules holds the walkthrough to that, and ViewChange supplies the
		// notes.
		FString Html = TEXT(
			"<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Scrivlet walkthrough</title>\n"
			"<style>body{font-family:sans-serif;background:#f4f4f4;color:#222;margin:2em auto;max-width:1500px;padding:0 1em}"
			"nav{columns:2;font-size:0.95em}nav div{break-inside:avoid}nav h3{font-size:1em;margin:0.6em 0 0.2em 0;break-after:avoid}nav ol{margin:0 0 0.4em 0}"
			"h2.topic{font-size:1.3em;margin:1.6em 0 0.6em 0;border-bottom:2px solid #ccc}"
			"section{margin:0 0 2.5em 0;background:#fff;padding:12px;border-radius:6px;box-shadow:0 1px 3px #0003}"
			"h3{font-size:1.1em;margin:0 0 8px 0}.step{display:grid;grid-template-columns:minmax(0,4fr) minmax(0,1fr);gap:12px;align-items:start}"
			".pictures{display:flex;gap:8px}.pictures figure{flex:1;margin:0}img{width:100%;height:auto;display:block;border:1px solid #ccc}"
			"figcaption{font-size:0.9em;color:#555;margin-top:4px}pre{background:#f0f0f0;padding:8px;font-size:0.8em;white-space:pre-wrap;margin:0}"
			".view{color:#7a4b00;font-size:0.9em;margin:0 0 6px 0}.failed h3{color:#b00020}</style>\n</head>\n<body>\n"
			"<h1>Scrivlet walkthrough</h1>\n<p>Every picture was painted by the graph panel of the host editor while the walkthrough "
			"played its steps through the application's input routing. The steps are grouped by topic; within a topic the view keeps "
			"still unless a note says it moves. Beside each picture are the walkthrough's lines that made it; "
			"moves, resizes, undo and redo show the picture before them beside the picture after.</p>\n<nav><h2>Contents</h2>\n");
		// INDEX_NONE, the topic of steps above the first topic line or of a script without topics,
		// gets the general heading.
		auto TopicName = [&Topics](int32 Topic)
		{
			return Topics.IsValidIndex(Topic) ? Topics[Topic].Name : FString(TEXT("Walkthrough"));
		};
		for (int32 Index = 0; Index < Pictures.Num(); ++Index)
		{
			// A topic starts where the topic index differs from the picture before. For topics 0,
			// 0, 1 the anchors are topic-1 and topic-3, and the second list starts at 3, so the
			// numbers run on through the whole contents.
			const bool bNewTopic = Index == 0 || Pictures[Index].Topic != Pictures[Index - 1].Topic;
			if (bNewTopic)
			{
				// Closes the list of the topic before; the first picture has none to close.
				if (Index > 0)
				{
					Html += TEXT("</ol></div>\n");
				}
				Html += FString::Printf(TEXT("<div><h3><a href=\"#topic-%d\">%s</a></h3><ol start=\"%d\">\n"), Index + 1, *FSvgWriter::EscapeXml(TopicName(Pictures[Index].Topic)), Index + 1);
			}
			Html += FString::Printf(TEXT("<li><a href=\"#step-%d\">%s</a></li>\n"), Index + 1, *FSvgWriter::EscapeXml(Pictures[Index].Caption));
		}
		// The last list is still open after the loop, but without pictures no list was ever
		// opened.
		Html += Pictures.IsEmpty() ? TEXT("</nav>\n") : TEXT("</ol></div>\n</nav>\n");
		for (int32 Index = 0; Index < Pictures.Num(); ++Index)
		{
			const FPictureEntry& Picture = Pictures[Index];
			if (Index == 0 || Picture.Topic != Pictures[Index - 1].Topic)
			{
				Html += FString::Printf(TEXT("<h2 class=\"topic\" id=\"topic-%d\">%s</h2>\n"), Index + 1, *FSvgWriter::EscapeXml(TopicName(Picture.Topic)));
			}
			Html += FString::Printf(TEXT("<section id=\"step-%d\"%s><h3>%d. %s%s</h3>\n"), Index + 1, Picture.bFailed ? TEXT(" class=\"failed\"") : TEXT(""),
				Index + 1, *FSvgWriter::EscapeXml(Picture.Caption), Picture.bFailed ? TEXT(" (failed)") : TEXT(""));
			if (!Picture.ViewChange.IsEmpty())
			{
				Html += FString::Printf(TEXT("<p class=\"view\">%s</p>\n"), *FSvgWriter::EscapeXml(Picture.ViewChange));
			}
			Html += TEXT("<div class=\"step\"><div class=\"pictures\">");
			if (!Picture.BeforeFile.IsEmpty())
			{
				Html += FString::Printf(TEXT("<figure><img src=\"%s\" alt=\"Before: %s\"><figcaption>Before</figcaption></figure>"),
					*FSvgWriter::EscapeXml(Picture.BeforeFile), *FSvgWriter::EscapeXml(Picture.Caption));
			}
			// The label "After" appears only beside a "Before" picture; a single picture needs no
			// label.
			Html += FString::Printf(TEXT("<figure><img src=\"%s\" alt=\"%s\">%s</figure></div>"), *FSvgWriter::EscapeXml(Picture.File), *FSvgWriter::EscapeXml(Picture.Caption),
				Picture.BeforeFile.IsEmpty() ? TEXT("") : TEXT("<figcaption>After</figcaption>"));
			Html += TEXT("<pre>");
			for (const FString& Line : Picture.ScriptLines)
			{
				// The line break is kept on the page because the lines stand inside a pre element.
				Html += FSvgWriter::EscapeXml(Line) + TEXT("\n");
			}
			Html += TEXT("</pre></div></section>\n");
		}
		// The summary is on the page for a failed run as well, below the pictures taken up to
		// then.
		Html += FString::Printf(TEXT("<p>%s</p>\n</body>\n</html>\n"), *FSvgWriter::EscapeXml(Summary));
		return Html;
	}

	/** One step of the walkthrough: the topic it starts (or null), its caption and its action lines. */
	struct FWalkthroughStep
	{
		// Null means that the step goes on with the topic above it. GetScript then writes no topic
		// line, and FindTopicOfLine finds the earlier one.
		const TCHAR* Topic;
		const TCHAR* Caption;
		// One string joined from adjacent literals. GetScript puts nothing between the lines, so
		// each literal must bring its own line break, or two actions would run together.
		const TCHAR* Actions;
	};

	// Positions are graph units of the sample assets in Host/Content. Within a topic the view keeps
	// still, so that a person comparing two pictures sees only what the step changed.
	const FWalkthroughStep WalkthroughSteps[] = {
		{ TEXT("Making note comments in a Blueprint graph"), TEXT("The sample Blueprint graph: ordinary nodes with wires, a stock comment box and two nested note comments"),
			TEXT("open $SOURCE/Host/Content/PlayerCharacter.t3d\n")
			TEXT("expect nodes = 15\n") },
		{ nullptr, TEXT("Select three nodes: a click, then Ctrl+click adds to the selection"),
			TEXT("click at 1010 52\n")
			TEXT("click at 1310 12 with Ctrl\n")
			TEXT("click at 1310 212 with Ctrl\n") },
		{ nullptr, TEXT("Ctrl+Alt+C wraps the selection in a new note comment, its title ready for typing"),
			TEXT("key Ctrl+Alt+C\n")
			TEXT("expect nodes = 16\n")
			TEXT("expect node newest class = EdGraphNode_CommentNote\n") },
		{ nullptr, TEXT("Type the title at once and press Enter"),
			TEXT("type \"Branch on input\"\n")
			TEXT("key Enter\n")
			TEXT("expect node newest NodeComment = \"Branch on input\"\n")
			TEXT("expect undo = \"Edit Comment Title\"\n") },
		{ nullptr, TEXT("Click the note area and write a note of three lines: the box grows upward, so the note reads clear of its nodes"),
			TEXT("click node \"Branch on input\" body\n")
			TEXT("type \"True: print a greeting.\\nFalse: wait, then try again.\\nRuns once per input event.\"\n")
			TEXT("click at 1150 760\n")
			TEXT("expect node \"Branch on input\" NoteText = \"True: print a greeting.\\nFalse: wait, then try again.\\nRuns once per input event.\"\n")
			TEXT("expect undo = \"Edit Comment Note Text\"\n") },
		{ nullptr, TEXT("Right-click a node: the context menu has the Comment Notes section"),
			TEXT("click at 720 372\n")
			TEXT("rightclick at 720 372\n")
			TEXT("expect menu has \"Add Note Comment\"\n")
			TEXT("expect menu lacks \"Comment Properties\"\n") },
		{ nullptr, TEXT("Add Note Comment wraps the right-clicked node; type its title"),
			TEXT("menu \"Add Note Comment\"\n")
			TEXT("type \"Every frame\"\n")
			TEXT("key Enter\n")
			TEXT("expect nodes = 17\n") },
		{ nullptr, TEXT("Click empty graph, then the Blueprint toolbar's Note Comment button: a box at the clicked place"),
			TEXT("click at 1200 560\n")
			TEXT("expect toolbar has \"Note Comment\"\n")
			TEXT("toolbar \"Note Comment\"\n")
			TEXT("type \"From the toolbar\"\n")
			TEXT("key Enter\n")
			TEXT("expect nodes = 18\n")
			TEXT("expect node newest position = 1200 560\n") },
		{ nullptr, TEXT("Right-click empty graph: the Blueprint action menu has Add Comment... but no Add Note Comment..."),
			TEXT("rightclick at 960 820\n")
			TEXT("expect menu has \"Add Comment...\"\n")
			TEXT("expect menu lacks \"Add Note Comment...\"\n") },
		{ TEXT("Moving boxes and selecting with a marquee"), TEXT("Drag a note comment by its title: the nodes inside move with it"),
			TEXT("key Escape\n")
			TEXT("view -160 -420 1\n")
			TEXT("drag node \"Player setup\" title by 0 -60\n")
			TEXT("expect node \"Player setup\" position = -64 -176\n")
			TEXT("expect node \"Input mode\" position = 276 -96\n")
			TEXT("expect undo = \"Move Node\"\n") },
		{ nullptr, TEXT("Drag with Shift held: the box moves alone, its nodes stay where they were"),
			TEXT("drag node \"Player setup\" title by 0 -60 with Shift\n")
			TEXT("expect node \"Player setup\" position = -64 -240\n")
			TEXT("expect node \"Input mode\" position = 276 -96\n") },
		{ nullptr, TEXT("Drag a marquee from empty graph: the panel draws the rectangle while the button is down"),
			TEXT("press at -150 -225\n")
			TEXT("move at 700 -30\n") },
		{ nullptr, TEXT("Released, it selects what it touched; a box is caught by its title strip"),
			TEXT("release\n")
			TEXT("expect selection = \"Event BeginPlay\", \"Player setup\", \"Input mode\"\n") },
		{ TEXT("Zoom, copy and paste, pan"), TEXT("The mouse wheel zooms out two levels about the pointer"),
			TEXT("wheel at 500 0 -2\n")
			TEXT("expect zoom = \"Zoom -2\"\n") },
		{ nullptr, TEXT("Ctrl+C copies a note comment; Ctrl+V pastes it at the pointer with its note, colour and size"),
			TEXT("click node \"Input mode\" title\n")
			TEXT("copy\n")
			TEXT("click at -340 -530\n")
			TEXT("paste\n")
			TEXT("expect undo = \"Paste\"\n")
			TEXT("expect node newest NoteText = \"Game-only input, then enable input on this actor.\"\n")
			TEXT("expect node newest size = 560 280\n") },
		{ nullptr, TEXT("A right-drag pans the view"),
			TEXT("pan 200 120\n") },
		{ TEXT("Resizing, undo and redo"), TEXT("Resize a box from its right border"),
			TEXT("view 800 -200 1\n")
			TEXT("drag node \"Branch on input\" right by 120 0\n") },
		{ nullptr, TEXT("Undo: the box has its old width again"),
			TEXT("undo\n")
			TEXT("expect redo = \"Resize Node\"\n") },
		{ nullptr, TEXT("Redo: the resize is back"),
			TEXT("redo\n")
			TEXT("expect undo = \"Resize Node\"\n") },
		{ TEXT("Comment Properties"), TEXT("Comment Properties: the submenu of a note comment's context menu"),
			TEXT("rightclick node \"Branch on input\" title\n")
			TEXT("expect menu has \"Comment Properties/Color Bubble\"\n")
			TEXT("menu \"Comment Properties\"\n") },
		{ nullptr, TEXT("Comment Color... opens the colour picker; every pick shows at once"),
			TEXT("menu \"Comment Properties/Comment Color...\"\n")
			TEXT("picker 0.9 0.45 0.1 1\n")
			TEXT("picker 0.95 0.6 0.1 1\n") },
		{ nullptr, TEXT("OK closes the picker: one undo step for the whole colour edit"),
			TEXT("picker ok\n")
			TEXT("expect undo = \"Edit Comment Color\"\n") },
		{ nullptr, TEXT("Font Size is a spin box inside the submenu: type 28, Enter; the title is rebuilt larger"),
			TEXT("rightclick node \"Branch on input\" title\n")
			TEXT("menu \"Comment Properties/Font Size\"\n")
			TEXT("type \"28\"\n")
			TEXT("key Enter\n")
			TEXT("expect node \"Branch on input\" FontSize = 28\n")
			TEXT("expect undo = \"Edit Comment Font Size\"\n")
			TEXT("click at 1000 560\n") },
		{ TEXT("Zoomed out: title bubbles and the toggles"), TEXT("Zoom out: bubbles keep the titles readable"),
			TEXT("view -860 -640 0.375\n") },
		{ nullptr, TEXT("Color Bubble on, Group Movement off, one undo step each: the bubble takes the box's colour"),
			TEXT("rightclick node \"Branch on input\" title\n")
			TEXT("menu \"Comment Properties/Color Bubble\"\n")
			TEXT("expect node \"Branch on input\" bColorCommentBubble = True\n")
			TEXT("rightclick node \"Branch on input\" title\n")
			TEXT("menu \"Comment Properties/Group Movement\"\n")
			TEXT("expect node \"Branch on input\" MoveMode = NoGroupMovement\n")
			TEXT("rightclick node \"Branch on input\" title\n")
			TEXT("menu \"Comment Properties\"\n") },
		{ nullptr, TEXT("Show Bubble When Zoomed off: zoomed out, this box shows no bubble"),
			TEXT("menu \"Comment Properties/Show Bubble When Zoomed\"\n")
			TEXT("expect node \"Branch on input\" bCommentBubbleVisible_InDetailsPanel = False\n") },
		{ nullptr, TEXT("Undo three times: the bubble is back, uncoloured, and Group Movement is on again"),
			TEXT("undo\n")
			TEXT("undo\n")
			TEXT("undo\n")
			TEXT("expect node \"Branch on input\" bCommentBubbleVisible_InDetailsPanel = True\n")
			TEXT("expect node \"Branch on input\" MoveMode = GroupMovement\n")
			TEXT("expect node \"Branch on input\" bColorCommentBubble = False\n")
			TEXT("expect undo = \"Edit Comment Font Size\"\n") },
		{ nullptr, TEXT("Redo once: the bubble takes the box's colour again; the graph is saved"),
			TEXT("redo\n")
			TEXT("expect node \"Branch on input\" bColorCommentBubble = True\n")
			TEXT("save PlayerCharacter.t3d\n") },
		{ TEXT("Finding a note"), TEXT("Ctrl+F, Find in Blueprints: two words of a note find its box, and Enter jumps to it and selects it"),
			TEXT("find \"again GREETING\"\n")
			TEXT("expect found = 1\n")
			TEXT("expect found has \"Branch on input\"\n")
			TEXT("key Enter\n")
			TEXT("expect selection = \"Branch on input\"\n") },
		{ TEXT("The material editor"), TEXT("A material-like graph editor: its toolbar has no Note Comment button"),
			TEXT("open $SOURCE/Host/Content/RustyMetal.t3d\n")
			TEXT("expect toolbar lacks \"Note Comment\"\n") },
		{ nullptr, TEXT("The hotkey works there too: select a node, Ctrl+Alt+C, type the title"),
			TEXT("click at 320 92\n")
			TEXT("key Ctrl+Alt+C\n")
			TEXT("type \"Roughness\"\n")
			TEXT("key Enter\n")
			TEXT("expect node newest NodeComment = \"Roughness\"\n") },
		{ nullptr, TEXT("Without a details panel, Comment Properties still edits the box: Comment Color... and a pick"),
			TEXT("click at 960 460\n")
			TEXT("rightclick node \"Roughness\" title\n")
			TEXT("menu \"Comment Properties/Comment Color...\"\n")
			TEXT("picker 0.2 0.45 0.9 1\n") },
		{ nullptr, TEXT("OK keeps the colour"),
			TEXT("picker ok\n")
			TEXT("expect node \"Roughness\" CommentColor = (R=0.200000,G=0.450000,B=0.900000,A=1.000000)\n")
			TEXT("expect undo = \"Edit Comment Color\"\n") },
		{ nullptr, TEXT("Undo in the material graph: the box has its old colour"),
			TEXT("undo\n")
			TEXT("expect redo = \"Edit Comment Color\"\n") },
		{ nullptr, TEXT("Redo: the colour is back; saved"),
			TEXT("redo\n")
			TEXT("expect node \"Roughness\" CommentColor = (R=0.200000,G=0.450000,B=0.900000,A=1.000000)\n")
			TEXT("save RustyMetal.t3d\n") },
		{ nullptr, TEXT("Opening the material again builds its graph from the material: a note comment is no expression, so it is gone"),
			TEXT("open $SOURCE/Host/Content/RustyMetal.t3d\n")
			TEXT("expect node \"Roughness\" missing\n") },
		{ nullptr, TEXT("Right-click empty graph: the material action menu offers Add Note Comment..., as the node classes are asked before the material actions"),
			TEXT("rightclick at 350 -140\n")
			TEXT("expect menu has \"Add Comment...\"\n")
			TEXT("expect menu has \"Add Note Comment...\"\n") },
		{ TEXT("A generic graph editor"), TEXT("A generic graph whose schema asks every node class: its action menu offers Add Note Comment..."),
			TEXT("open $SOURCE/Host/Content/StoryOutline.t3d\n")
			TEXT("rightclick at 100 -320\n")
			TEXT("expect menu has \"Add Note Comment...\"\n") },
		{ nullptr, TEXT("Add Note Comment... places a box where the menu was opened"),
			TEXT("menu \"Add Note Comment...\"\n")
			TEXT("type \"From the action menu\"\n")
			TEXT("key Enter\n")
			TEXT("expect node newest NodeComment = \"From the action menu\"\n")
			TEXT("save StoryOutline.t3d\n") },
	};
}

// Turns the table into script text, which RunScript then parses like a script from elsewhere. A
// step that starts a topic becomes a "# topic: ..." line, a "step" line with the caption in
// quotes, and its actions.
FString FWalkthroughDemo::GetScript()
{
	using namespace WalkthroughDemoPrivate;

	FString Script;
	// The order of the table is the order of play, and steps build on what earlier ones left
	// behind: the expected node counts go 15, 16, 17, 18 as boxes are added. Moving or removing a
	// step can break the expectations of later ones.
	for (const FWalkthroughStep& Step : WalkthroughSteps)
	{
		if (!Script.IsEmpty())
		{
			Script += TEXT("\n");
		}
		if (Step.Topic != nullptr)
		{
			// Must come before the step line, as FindTopicOfLine only accepts a topic line above
			// the step.
			Script += FString::Printf(TEXT("# topic: %s\n"), Step.Topic);
		}
		// The caption is put between the quotes unescaped, so captions in the table must not
		// contain a double quote.
		Script += FString::Printf(TEXT("step \"%s\"\n"), Step.Caption);
		Script += Step.Actions;
	}
	return Script;
}

int32 FWalkthroughDemo::Run(const FString& OutputDirectory)
{
	return RunScript(GetScript(), OutputDirectory);
}

// Plays a script and writes a picture per step plus index.html into OutputDirectory. Returns 0
// only if the script ran through, the step pictures were written, no picture rule was broken and
// the index was saved; otherwise 1. The player drives the work through two callbacks, which share
// the Pending variables below with FinishPendingStep.
int32 FWalkthroughDemo::RunScript(const FString& ScriptText, const FString& OutputDirectory)
{
	using namespace WalkthroughDemoPrivate;

	FActionScript Script;
	FString Error;
	if (!FActionScriptParser::Parse(ScriptText, Script, Error))
	{
		FEditorCommands::PrintError(FString::Printf(TEXT("scrivlet demo: the walkthrough does not parse: %s\n"), *Error));
		return 1;
	}
	// Read from the raw text, since the parsed script no longer has the comment lines. The two are
	// matched again by line number.
	const TArray<FTopic> Topics = FindTopics(ScriptText);
	std::error_code FileError;
	// The error_code overload reports failure without throwing. A directory that already exists is
	// no error, so the demo can be run again into the same place.
	std::filesystem::create_directories(std::filesystem::path(FStringToUtf8(OutputDirectory)), FileError);
	if (FileError)
	{
		FEditorCommands::PrintError(FString::Printf(TEXT("scrivlet demo: cannot create %s\n"), *OutputDirectory));
		return 1;
	}

	int32 StepCount = 0;
	TArray<FString> SavedFiles;
	for (const FScriptStep& Step : Script.Steps)
	{
		// Script.Steps holds the action lines as well as the captions. Only captions are counted,
		// so a caption with three actions adds one and not four.
		StepCount += Step.Command == EScriptCommand::Step ? 1 : 0;
		if (Step.Command == EScriptCommand::Save && !Step.Text.IsEmpty())
		{
			// Gathered from the script and not from the run. The names are used only in the
			// summary of a passed demo, when the save lines have been played.
			SavedFiles.Add(Step.Text);
		}
	}

	FEditorSession Session;
	FEditorSessionOptions Options;
	if (!Session.Start(Options, Error))
	{
		FEditorCommands::PrintError(FString::Printf(TEXT("scrivlet demo: %s\n"), *Error));
		return 1;
	}
	FEditorCommands::PrintOut(FString::Printf(TEXT("Scrivlet demo: plug-in loaded, %d steps, pictures into %s\n"), StepCount, *OutputDirectory));

	// Holds only steps whose picture was written, in order of play. Last() is therefore the
	// picture that the next one is compared with.
	TArray<FPictureEntry> Pictures;
	// Empty means that no step is open. Both FinishPendingStep and OnBeforeAction test this to
	// know whether they have anything to do.
	FString PendingCaption;
	int32 PendingNumber = 0;
	// A step picture that cannot be written does not stop the run; it is remembered here and fails
	// the demo at the end.
	bool bSnapshotFailed = false;
	// The first step that broke a rule of the walkthrough's pictures, and which rule.
	FString RuleBroken;
	// What the step being played has gathered so far: its lines, its picture before, its topic.
	FPictureEntry Pending;
	auto ReadView = [&Session](FPictureEntry& Picture)
	{
		const TSharedPtr<SGraphEditor> GraphEditor = Session.GetGraphEditor();
		// Without a graph editor the view stays unknown and no view change is told.
		if (GraphEditor.IsValid())
		{
			GraphEditor->GetViewLocation(Picture.ViewLocation, Picture.ViewZoom);
			Picture.bViewKnown = true;
		}
	};
	// Must run after the picture is on disk, because it reads the files back, and before the entry
	// is added to Pictures, or Last() would be the picture itself. A broken rule does not end the
	// run; it only makes the result a failure.
	auto CheckPictureRules = [&Pictures, &OutputDirectory, &RuleBroken](const FPictureEntry& Picture, int32 Number)
	{
		// Only the first broken rule is kept, and the first picture has nothing to be compared
		// with.
		if (!RuleBroken.IsEmpty() || Pictures.IsEmpty())
		{
			return;
		}
		const FPictureEntry& Previous = Pictures.Last();
		// Opening a graph is no exception here: a step that opens one in the middle of a topic
		// must end up with the same view as the picture before.
		if (!Picture.ViewChange.IsEmpty() && !Picture.bStartsTopic && !Picture.bMovesViewOnPurpose)
		{
			RuleBroken = FString::Printf(TEXT("step %d moves the view inside its topic (%s); move it in the topic's first step or with a wheel or pan line"), Number, *Picture.ViewChange);
			return;
		}
		const FString After = PictureWithoutCaption(FPaths::Combine(OutputDirectory, Picture.File), Picture.Caption);
		// Each picture is stripped of its own caption. The captions differ from step to step, and
		// left in they would make equal graphs look different.
		const bool bSameAsPrevious = After == PictureWithoutCaption(FPaths::Combine(OutputDirectory, Previous.File), Previous.Caption);
		// The picture before carries the caption "Before: ..." with the same text in it, so
		// removing the step's own caption works for both files.
		const bool bSameAsBefore = !Picture.BeforeFile.IsEmpty() && After == PictureWithoutCaption(FPaths::Combine(OutputDirectory, Picture.BeforeFile), Picture.Caption);
		if (bSameAsPrevious || bSameAsBefore)
		{
			RuleBroken = FString::Printf(TEXT("step %d shows no visible change: its picture is the same as %s"), Number, bSameAsBefore ? TEXT("its picture before") : TEXT("the step before's"));
		}
	};
	// Ends the open step: takes its picture, checks it and stores the entry. It is called when the
	// next caption arrives and once after the run, so the picture shows the state after the step's
	// last action.
	auto FinishPendingStep = [&](bool bFailed)
	{
		if (PendingCaption.IsEmpty())
		{
			return;
		}
		FPictureEntry Picture = Pending;
		// The number keeps the files in order of play and the names distinct when slugs are equal.
		// Step 18, "Undo: the box has its old width again", gives
		// "18-undo-the-box-has-its-old-width-again.svg".
		Picture.File = FString::Printf(TEXT("%02d-%s.svg"), PendingNumber, *Slug(PendingCaption));
		Picture.Caption = PendingCaption;
		Picture.bFailed = bFailed;
		FString SnapshotError;
		// A step played before a graph is open gets no picture, and that does not count as a
		// failed one.
		if (Session.GetGraph() != nullptr)
		{
			if (Session.WriteSnapshot(FPaths::Combine(OutputDirectory, Picture.File), PendingCaption, SnapshotError))
			{
				// The order matters from here on: the view must be read before the change can be
				// described, and CheckPictureRules needs that description.
				ReadView(Picture);
				if (!Pictures.IsEmpty())
				{
					Picture.ViewChange = DescribeViewChange(Pictures.Last(), Picture);
				}
				// A failed step often leaves the graph as it was. Checking it would add a
				// complaint about an unchanged picture to the real failure.
				if (!bFailed)
				{
					CheckPictureRules(Picture, PendingNumber);
				}
				Pictures.Add(Picture);
			}
			else
			{
				FEditorCommands::PrintError(FString::Printf(TEXT("  cannot write picture: %s\n"), *SnapshotError));
				bSnapshotFailed = true;
			}
		}
		FEditorCommands::PrintOut(bFailed ? FString(TEXT("  FAILED\n")) : FString::Printf(TEXT("  -> %s\n"), *Picture.File));
		// Marks the step as closed, so a further call does nothing until a new caption comes.
		// PendingNumber is left alone because the failure summary still needs it.
		PendingCaption.Empty();
	};

	FScriptPlayer Player(Session);
	Player.SetOutputDirectory(OutputDirectory);
	Player.OnCaption = [&](const FScriptStep& Step)
	{
		// Must come first: it uses the number, caption and entry of the previous step, which are
		// overwritten next. The previous step cannot have failed, since another caption has been
		// reached.
		FinishPendingStep(false);
		++PendingNumber;
		PendingCaption = Step.Text;
		// A fresh entry, so that the lines, flags and picture before of the previous step do not
		// carry over.
		Pending = FPictureEntry();
		Pending.ScriptLines.Add(Step.Source);
		Pending.Topic = FindTopicOfLine(Topics, Step.Line);
		// Compares with the last stored picture, which is the previous step's only because
		// FinishPendingStep has just run.
		Pending.bStartsTopic = Pictures.IsEmpty() || Pictures.Last().Topic != Pending.Topic;
		// The line ends when the step has run, with its picture or its failure.
		FEditorCommands::PrintOut(FString::Printf(TEXT("[%2d/%d] %s"), PendingNumber, StepCount, *Step.Text));
	};
	Player.OnBeforeAction = [&](const FScriptStep& Step)
	{
		// Actions above the first step line belong to no step and are not recorded.
		if (PendingCaption.IsEmpty())
		{
			return;
		}
		Pending.ScriptLines.Add(Step.Source);
		// Once set, the flag stays for the rest of the step: one wheel or pan line is enough to
		// allow the view to move.
		Pending.bMovesViewOnPurpose = Pending.bMovesViewOnPurpose || Step.Command == EScriptCommand::Pan || Step.Command == EScriptCommand::Wheel;
		Pending.bOpensGraph = Pending.bOpensGraph || Step.Command == EScriptCommand::Open;
		// Only the first such action of a step is pictured. For a step with three undo lines,
		// "Before" shows the graph ahead of the first undo and "After" the graph behind the third.
		if (ShowsBeforeAndAfter(Step) && Pending.BeforeFile.IsEmpty() && Session.GetGraph() != nullptr)
		{
			// Taken after the step's own view change, so both pictures show the same part of the graph.
			const FString BeforeFile = FString::Printf(TEXT("%02d-before-%s.svg"), PendingNumber, *Slug(PendingCaption));
			FString SnapshotError;
			if (Session.WriteSnapshot(FPaths::Combine(OutputDirectory, BeforeFile), FString::Printf(TEXT("Before: %s"), *PendingCaption), SnapshotError))
			{
				// Set only when the file was written, so the page never links to a picture that
				// failed. The step is then shown with its single picture, and a later drag, undo
				// or redo in it tries again.
				Pending.BeforeFile = BeforeFile;
			}
		}
	};
	const FScriptRunResult Result = Player.Run(Script);
	// No caption follows the last step, so it is closed here, with the result of the run. This has
	// to happen before the summary, which counts the pictures and looks at the rule and snapshot
	// flags.
	FinishPendingStep(!Result.bSucceeded);

	FString Summary;
	if (Result.bSucceeded && !bSnapshotFailed && RuleBroken.IsEmpty())
	{
		Summary = FString::Printf(TEXT("demo passed: %d steps, %d pictures%s%s; open %s"), StepCount, Pictures.Num(),
			SavedFiles.IsEmpty() ? TEXT("") : TEXT(", saved "), *FString::Join(SavedFiles, TEXT(", ")), *FPaths::Combine(OutputDirectory, TEXT("index.html")));
	}
	else if (!Result.bSucceeded)
	{
		// PendingNumber is the number of the last caption reached, or 0 if the script failed
		// before its first step.
		Summary = FString::Printf(TEXT("demo FAILED at step %d of %d (walkthrough line %d): %s"), PendingNumber, StepCount, Result.FailedLine, *Result.Message);
	}
	else if (!RuleBroken.IsEmpty())
	{
		Summary = FString::Printf(TEXT("demo FAILED: %s"), *RuleBroken);
	}
	else
	{
		Summary = TEXT("demo FAILED: a picture could not be written");
	}
	const FString IndexPath = FPaths::Combine(OutputDirectory, TEXT("index.html"));
	// Written after a failure too, so that the pictures up to that point can be looked at. The
	// encoding matches the charset named in the page's head.
	const bool bIndexWritten = FFileHelper::SaveStringToFile(MakeIndexHtml(Pictures, Topics, Summary), *IndexPath, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM);
	if (!bIndexWritten)
	{
		FEditorCommands::PrintError(FString::Printf(TEXT("scrivlet demo: cannot write %s\n"), *IndexPath));
	}
	// The index result is tested here and not in the summary, as the summary is part of the page
	// and must exist before the page is written.
	if (Result.bSucceeded && !bSnapshotFailed && RuleBroken.IsEmpty() && bIndexWritten)
	{
		FEditorCommands::PrintOut(Summary + TEXT("\n"));
		return 0;
	}
	FEditorCommands::PrintError(Summary + TEXT("\n"));
	return 1;
}
