// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ActionScript.h"
#include "Containers/StringConv.h"

#include <cmath>
#include <cstdlib>

namespace ActionScriptPrivate
{
	// What a script's numbers may be. Graph positions and drag distances stay within 2^24 graph
	// units, where every whole unit is exact in a float and any zoom keeps pixels in int32 range.
	constexpr double GraphCoordinateLimit = 16777216.0;
	constexpr double MaxZoom = 16.0;
	// Colour components are linear and may exceed 1 for bright colours; alpha is 0 to 1.
	constexpr double MaxColorComponent = 1000.0;
	// 100,000 frames are about half an hour of editor time at the host's fixed frame time.
	constexpr double MaxFrameCount = 100000.0;
	constexpr double MaxNodeCount = 2147483647.0;
	// The panel has fifteen zoom levels; more notches than that in one turn change nothing more.
	constexpr double MaxWheelNotches = 100.0;

	/** One word of a line; quoted words keep their quotes' meaning so "at" in quotes is text, not a keyword. */
	struct FToken
	{
		FString Text;
		bool bQuoted = false;
	};

	/** Splits a line into words and quoted strings; false (with a reason) on a broken quote. */
	bool Tokenize(const FString& Line, TArray<FToken>& OutTokens, FString& OutReason)
	{
		const int32 Length = Line.Len();
		int32 Index = 0;
		while (Index < Length)
		{
			const TCHAR Char = Line[Index];
			if (Char == TEXT(' ') || Char == TEXT('\t') || Char == TEXT('\r'))
			{
				++Index;
				continue;
			}
			if (Char == TEXT('#'))
			{
				break;
			}
			FToken Token;
			if (Char == TEXT('"'))
			{
				Token.bQuoted = true;
				++Index;
				bool bClosed = false;
				while (Index < Length)
				{
					const TCHAR Inner = Line[Index];
					if (Inner == TEXT('\\') && Index + 1 < Length)
					{
						const TCHAR Escaped = Line[Index + 1];
						Token.Text.AppendChar(Escaped == TEXT('n') ? TEXT('\n') : Escaped == TEXT('t') ? TEXT('\t') : Escaped);
						Index += 2;
						continue;
					}
					if (Inner == TEXT('"'))
					{
						bClosed = true;
						++Index;
						break;
					}
					Token.Text.AppendChar(Inner);
					++Index;
				}
				if (!bClosed)
				{
					OutReason = TEXT("unterminated quoted text");
					return false;
				}
			}
			else
			{
				while (Index < Length && Line[Index] != TEXT(' ') && Line[Index] != TEXT('\t') && Line[Index] != TEXT('\r'))
				{
					Token.Text.AppendChar(Line[Index]);
					++Index;
				}
			}
			OutTokens.Add(Token);
		}
		return true;
	}

	/** Walks the tokens of one line, recording the first problem. */
	class FLineReader
	{
	public:
		FLineReader(const TArray<FToken>& InTokens)
			: Tokens(InTokens)
		{
		}

		bool AtEnd() const
		{
			return Cursor >= Tokens.Num();
		}

		bool PeekWord(const TCHAR* Word) const
		{
			return !AtEnd() && !Tokens[Cursor].bQuoted && Tokens[Cursor].Text.Equals(Word, ESearchCase::IgnoreCase);
		}

		bool TakeWord(const TCHAR* Word)
		{
			if (PeekWord(Word))
			{
				++Cursor;
				return true;
			}
			return false;
		}

		bool Fail(const FString& Reason)
		{
			if (Error.IsEmpty())
			{
				Error = Reason;
			}
			return false;
		}

		bool TakeAny(FString& OutText, const TCHAR* What)
		{
			if (AtEnd())
			{
				return Fail(FString::Printf(TEXT("expected %s"), What));
			}
			OutText = Tokens[Cursor].Text;
			++Cursor;
			return true;
		}

		bool TakeQuoted(FString& OutText, const TCHAR* What)
		{
			if (AtEnd() || !Tokens[Cursor].bQuoted)
			{
				return Fail(FString::Printf(TEXT("expected %s in double quotes"), What));
			}
			OutText = Tokens[Cursor].Text;
			++Cursor;
			return true;
		}

		/**
		 * A number within [Min, Max]. The text is converted as a double first, so a value beyond
		 * what the command can use is refused with its range instead of wrapping or overflowing
		 * when it is later turned into a float, a pixel or a count.
		 */
		bool TakeNumber(float& OutValue, const TCHAR* What, double Min, double Max, bool bWholeNumber = false)
		{
			if (AtEnd() || Tokens[Cursor].bQuoted || !IsNumber(Tokens[Cursor].Text))
			{
				return Fail(FString::Printf(TEXT("expected a number for %s%s"), What, AtEnd() ? TEXT("") : *FString::Printf(TEXT(", found '%s'"), *Tokens[Cursor].Text)));
			}
			const FString& Text = Tokens[Cursor].Text;
			const double Value = std::strtod(TCHAR_TO_UTF8(*Text), nullptr);
			if (bWholeNumber && Text.Contains(TEXT(".")) && Value != std::floor(Value))
			{
				return Fail(FString::Printf(TEXT("%s must be a whole number, found '%s'"), What, *Text));
			}
			if (!(Value >= Min && Value <= Max))
			{
				return Fail(FString::Printf(TEXT("%s %s is out of range (%s to %s)"), What, *Text, *FormatLimit(Min), *FormatLimit(Max)));
			}
			OutValue = static_cast<float>(Value);
			++Cursor;
			return true;
		}

		static FString FormatLimit(double Limit)
		{
			return FString::Printf(TEXT("%.15g"), Limit);
		}

		bool ExpectEnd()
		{
			if (!AtEnd())
			{
				return Fail(FString::Printf(TEXT("unexpected '%s'"), *Tokens[Cursor].Text));
			}
			return true;
		}

		/** Everything left on the line, each token as written. */
		TArray<FString> TakeRest()
		{
			TArray<FString> Rest;
			while (!AtEnd())
			{
				Rest.Add(Tokens[Cursor].Text);
				++Cursor;
			}
			return Rest;
		}

		static bool IsNumber(const FString& Text)
		{
			// Accepts an optional sign, digits and one decimal point; rejects empty and lone signs.
			int32 Index = 0;
			if (Index < Text.Len() && (Text[Index] == TEXT('-') || Text[Index] == TEXT('+')))
			{
				++Index;
			}
			bool bDigits = false;
			bool bPoint = false;
			for (; Index < Text.Len(); ++Index)
			{
				const TCHAR Char = Text[Index];
				if (Char >= TEXT('0') && Char <= TEXT('9'))
				{
					bDigits = true;
				}
				else if (Char == TEXT('.') && !bPoint)
				{
					bPoint = true;
				}
				else
				{
					return false;
				}
			}
			return bDigits;
		}

		const TArray<FToken>& Tokens;
		int32 Cursor = 0;
		FString Error;
	};

	bool ParsePart(const FString& Word, ENodePart& OutPart)
	{
		struct FPartName
		{
			const TCHAR* Name;
			ENodePart Part;
		};
		static const FPartName Names[] = {
			{ TEXT("title"), ENodePart::Title },
			{ TEXT("body"), ENodePart::Body },
			{ TEXT("center"), ENodePart::Center },
			{ TEXT("left"), ENodePart::Left },
			{ TEXT("right"), ENodePart::Right },
			{ TEXT("top"), ENodePart::Top },
			{ TEXT("bottom"), ENodePart::Bottom },
			{ TEXT("topleft"), ENodePart::TopLeft },
			{ TEXT("topright"), ENodePart::TopRight },
			{ TEXT("bottomleft"), ENodePart::BottomLeft },
			{ TEXT("bottomright"), ENodePart::BottomRight },
		};
		for (const FPartName& Entry : Names)
		{
			if (Word.Equals(Entry.Name, ESearchCase::IgnoreCase))
			{
				OutPart = Entry.Part;
				return true;
			}
		}
		return false;
	}

	/** "at X Y" or "node "Title"|newest [part]". */
	bool ParseTarget(FLineReader& Reader, FScriptTarget& OutTarget)
	{
		if (Reader.TakeWord(TEXT("at")))
		{
			OutTarget.bIsNode = false;
			float X = 0.0f;
			float Y = 0.0f;
			if (!Reader.TakeNumber(X, TEXT("X"), -GraphCoordinateLimit, GraphCoordinateLimit) || !Reader.TakeNumber(Y, TEXT("Y"), -GraphCoordinateLimit, GraphCoordinateLimit))
			{
				return false;
			}
			OutTarget.GraphPosition = FVector2f(X, Y);
			return true;
		}
		if (Reader.TakeWord(TEXT("node")))
		{
			OutTarget.bIsNode = true;
			if (Reader.TakeWord(TEXT("newest")))
			{
				OutTarget.bNewest = true;
			}
			else if (!Reader.TakeQuoted(OutTarget.NodeTitle, TEXT("a node title (or newest)")))
			{
				return false;
			}
			if (!Reader.AtEnd() && !Reader.Tokens[Reader.Cursor].bQuoted)
			{
				ENodePart Part;
				if (ParsePart(Reader.Tokens[Reader.Cursor].Text, Part))
				{
					OutTarget.Part = Part;
					OutTarget.bPartGiven = true;
					++Reader.Cursor;
				}
			}
			return true;
		}
		return Reader.Fail(Reader.AtEnd()
			? FString(TEXT("expected a target: 'at X Y' or 'node \"Title\" [part]'"))
			: FString::Printf(TEXT("expected a target ('at X Y' or 'node \"Title\" [part]'), found '%s'"), *Reader.Tokens[Reader.Cursor].Text));
	}

	/** Splits "Ctrl+Alt+C" into modifiers and what is left (the key, or nothing when bModifiersOnly). */
	bool ParseChord(const FString& Chord, FScriptModifiers& OutModifiers, FString& OutKey, bool bModifiersOnly, FString& OutReason)
	{
		TArray<FString> Parts;
		Chord.ParseIntoArray(Parts, TEXT("+"), false);
		for (const FString& Part : Parts)
		{
			if (Part.IsEmpty())
			{
				OutReason = FString::Printf(TEXT("malformed key chord '%s'"), *Chord);
				return false;
			}
		}
		if (Parts.Num() == 0)
		{
			OutReason = TEXT("empty key chord");
			return false;
		}
		for (int32 Index = 0; Index < Parts.Num(); ++Index)
		{
			const FString& Part = Parts[Index];
			const bool bLast = Index == Parts.Num() - 1;
			if (Part.Equals(TEXT("Ctrl"), ESearchCase::IgnoreCase) || Part.Equals(TEXT("Control"), ESearchCase::IgnoreCase))
			{
				OutModifiers.bCtrl = true;
			}
			else if (Part.Equals(TEXT("Shift"), ESearchCase::IgnoreCase) && !(bLast && !bModifiersOnly))
			{
				OutModifiers.bShift = true;
			}
			else if (Part.Equals(TEXT("Alt"), ESearchCase::IgnoreCase) && !(bLast && !bModifiersOnly))
			{
				OutModifiers.bAlt = true;
			}
			else if (Part.Equals(TEXT("Cmd"), ESearchCase::IgnoreCase) && !(bLast && !bModifiersOnly))
			{
				OutModifiers.bCmd = true;
			}
			else if (bLast && !bModifiersOnly)
			{
				if (!FActionScriptParser::IsKnownKeyName(Part))
				{
					OutReason = FString::Printf(TEXT("unknown key '%s'"), *Part);
					return false;
				}
				OutKey = Part;
			}
			else
			{
				OutReason = FString::Printf(TEXT("unknown modifier '%s'"), *Part);
				return false;
			}
		}
		if (!bModifiersOnly && OutKey.IsEmpty())
		{
			OutReason = FString::Printf(TEXT("key chord '%s' names no key"), *Chord);
			return false;
		}
		return true;
	}

	/** Optional trailing "with Ctrl+Shift". */
	bool ParseWith(FLineReader& Reader, FScriptModifiers& OutModifiers)
	{
		if (!Reader.TakeWord(TEXT("with")))
		{
			return true;
		}
		FString Chord;
		if (!Reader.TakeAny(Chord, TEXT("modifier keys after 'with'")))
		{
			return false;
		}
		FString Unused;
		FString Reason;
		if (!ParseChord(Chord, OutModifiers, Unused, true, Reason))
		{
			return Reader.Fail(Reason);
		}
		return true;
	}

	/** Values after '=' in an expect line: comma-separated words or quoted strings, or "none". */
	bool ParseExpectedList(FLineReader& Reader, TArray<FString>& OutValues)
	{
		if (!Reader.TakeWord(TEXT("=")))
		{
			return Reader.Fail(TEXT("expected '=' after what to check"));
		}
		if (Reader.TakeWord(TEXT("none")))
		{
			return Reader.ExpectEnd();
		}
		while (!Reader.AtEnd())
		{
			FString Value = Reader.Tokens[Reader.Cursor].Text;
			const bool bQuoted = Reader.Tokens[Reader.Cursor].bQuoted;
			++Reader.Cursor;
			if (!bQuoted && Value == TEXT(","))
			{
				continue;
			}
			if (!bQuoted && Value.EndsWith(TEXT(",")))
			{
				Value = Value.LeftChop(1);
			}
			OutValues.Add(Value);
			// A comma may follow a quoted value as its own token.
			Reader.TakeWord(TEXT(","));
		}
		if (OutValues.Num() == 0)
		{
			return Reader.Fail(TEXT("expected a value after '=' (or none)"));
		}
		return true;
	}

	bool ParseExpect(FLineReader& Reader, FScriptStep& Step)
	{
		if (Reader.TakeWord(TEXT("selection")))
		{
			Step.ExpectKind = EExpectKind::Selection;
			return ParseExpectedList(Reader, Step.Values);
		}
		if (Reader.TakeWord(TEXT("undo")) || Reader.TakeWord(TEXT("redo")))
		{
			Step.ExpectKind = Reader.Tokens[Reader.Cursor - 1].Text.Equals(TEXT("undo"), ESearchCase::IgnoreCase) ? EExpectKind::Undo : EExpectKind::Redo;
			if (!ParseExpectedList(Reader, Step.Values))
			{
				return false;
			}
			return Step.Values.Num() <= 1 || Reader.Fail(TEXT("expect undo/redo takes one description"));
		}
		if (Reader.TakeWord(TEXT("zoom")))
		{
			Step.ExpectKind = EExpectKind::Zoom;
			if (!Reader.TakeWord(TEXT("=")))
			{
				return Reader.Fail(TEXT("expected '=' after 'zoom'"));
			}
			return Reader.TakeQuoted(Step.Text, TEXT("a zoom level name such as \"Zoom 1:1\"")) && Reader.ExpectEnd();
		}
		if (Reader.TakeWord(TEXT("view")))
		{
			Step.ExpectKind = EExpectKind::View;
			float X = 0.0f;
			float Y = 0.0f;
			float Zoom = 0.0f;
			if (!Reader.TakeWord(TEXT("=")))
			{
				return Reader.Fail(TEXT("expected '=' after 'view'"));
			}
			if (!Reader.TakeNumber(X, TEXT("the view's X"), -GraphCoordinateLimit, GraphCoordinateLimit) || !Reader.TakeNumber(Y, TEXT("the view's Y"), -GraphCoordinateLimit, GraphCoordinateLimit) || !Reader.TakeNumber(Zoom, TEXT("the zoom"), -MaxZoom, MaxZoom))
			{
				return false;
			}
			Step.Numbers = { X, Y, Zoom };
			return Reader.ExpectEnd();
		}
		if (Reader.TakeWord(TEXT("history")))
		{
			Step.ExpectKind = EExpectKind::History;
			return ParseExpectedList(Reader, Step.Values);
		}
		if (Reader.TakeWord(TEXT("nodes")))
		{
			Step.ExpectKind = EExpectKind::NodeCount;
			float Count = 0.0f;
			if (!Reader.TakeWord(TEXT("=")))
			{
				return Reader.Fail(TEXT("expected '=' after 'nodes'"));
			}
			if (!Reader.TakeNumber(Count, TEXT("the node count"), 0.0, MaxNodeCount, true))
			{
				return false;
			}
			Step.Numbers.Add(Count);
			return Reader.ExpectEnd();
		}
		if (Reader.TakeWord(TEXT("found")))
		{
			// expect found = N | expect found has|lacks "Title": the find panel's results.
			if (Reader.TakeWord(TEXT("=")))
			{
				Step.ExpectKind = EExpectKind::FoundCount;
				float Count = 0.0f;
				if (!Reader.TakeNumber(Count, TEXT("the number of results"), 0.0, MaxNodeCount, true))
				{
					return false;
				}
				Step.Numbers.Add(Count);
				return Reader.ExpectEnd();
			}
			Step.ExpectKind = EExpectKind::Found;
			if (Reader.TakeWord(TEXT("has")))
			{
				Step.bExpectPresent = true;
			}
			else if (Reader.TakeWord(TEXT("lacks")))
			{
				Step.bExpectPresent = false;
			}
			else
			{
				return Reader.Fail(TEXT("expected '=', 'has' or 'lacks' after 'found'"));
			}
			return Reader.TakeQuoted(Step.Text, TEXT("the title of a found node")) && Reader.ExpectEnd();
		}
		if (Reader.PeekWord(TEXT("menu")) || Reader.PeekWord(TEXT("toolbar")))
		{
			Step.ExpectKind = Reader.PeekWord(TEXT("menu")) ? EExpectKind::Menu : EExpectKind::Toolbar;
			++Reader.Cursor;
			if (Reader.TakeWord(TEXT("has")))
			{
				Step.bExpectPresent = true;
			}
			else if (Reader.TakeWord(TEXT("lacks")))
			{
				Step.bExpectPresent = false;
			}
			else
			{
				return Reader.Fail(TEXT("expected 'has' or 'lacks'"));
			}
			return Reader.TakeQuoted(Step.Text, TEXT("an entry label")) && Reader.ExpectEnd();
		}
		if (Reader.PeekWord(TEXT("node")))
		{
			if (!ParseTarget(Reader, Step.Target))
			{
				return false;
			}
			if (Reader.TakeWord(TEXT("missing")))
			{
				Step.ExpectKind = EExpectKind::NodeMissing;
				return Reader.ExpectEnd();
			}
			Step.ExpectKind = EExpectKind::NodeProperty;
			if (!Reader.TakeAny(Step.Property, TEXT("a property name (or position, size, title, class)")))
			{
				return false;
			}
			if (!Reader.TakeWord(TEXT("=")))
			{
				return Reader.Fail(TEXT("expected '=' after the property name"));
			}
			Step.Values = Reader.TakeRest();
			const bool bPair = Step.Property.Equals(TEXT("position"), ESearchCase::IgnoreCase) || Step.Property.Equals(TEXT("size"), ESearchCase::IgnoreCase);
			if (bPair && (Step.Values.Num() != 2 || !FLineReader::IsNumber(Step.Values[0]) || !FLineReader::IsNumber(Step.Values[1])))
			{
				return Reader.Fail(FString::Printf(TEXT("expect %s takes two numbers"), *Step.Property));
			}
			for (int32 Index = 0; bPair && Index < 2; ++Index)
			{
				// Node positions and sizes are int32 in the node, so the expected value must be one too.
				const double Value = std::strtod(TCHAR_TO_UTF8(*Step.Values[Index]), nullptr);
				if (!(Value >= -2147483648.0 && Value <= 2147483647.0) || Value != std::floor(Value))
				{
					return Reader.Fail(FString::Printf(TEXT("expect %s: %s is not a whole number from -2147483648 to 2147483647"), *Step.Property, *Step.Values[Index]));
				}
			}
			if (Step.Values.Num() == 0)
			{
				return Reader.Fail(TEXT("expected a value after '='"));
			}
			return true;
		}
		return Reader.Fail(Reader.AtEnd()
			? FString(TEXT("expect what? (node, selection, undo, redo, history, nodes, zoom, view, menu, toolbar, found)"))
			: FString::Printf(TEXT("cannot expect '%s' (use node, selection, undo, redo, history, nodes, zoom, view, menu, toolbar, found)"), *Reader.Tokens[Reader.Cursor].Text));
	}

	/** The rest of a line, after its command word: fills the step's arguments, false (with the reader's error) when they do not fit. */
	using FArgumentParser = bool (*)(FLineReader& Reader, FScriptStep& Step);

	bool ParseNoArguments(FLineReader& Reader, FScriptStep& Step)
	{
		return Reader.ExpectEnd();
	}

	bool ParseOpen(FLineReader& Reader, FScriptStep& Step)
	{
		return Reader.TakeAny(Step.Text, TEXT("an asset path")) && Reader.ExpectEnd();
	}

	bool ParseView(FLineReader& Reader, FScriptStep& Step)
	{
		float X = 0.0f;
		float Y = 0.0f;
		float Zoom = 1.0f;
		if (!Reader.TakeNumber(X, TEXT("the view's X"), -GraphCoordinateLimit, GraphCoordinateLimit) || !Reader.TakeNumber(Y, TEXT("the view's Y"), -GraphCoordinateLimit, GraphCoordinateLimit) || !Reader.TakeNumber(Zoom, TEXT("the zoom"), -MaxZoom, MaxZoom))
		{
			return false;
		}
		if (Zoom <= 0.0f)
		{
			return Reader.Fail(TEXT("the zoom must be above 0"));
		}
		Step.Numbers = { X, Y, Zoom };
		return Reader.ExpectEnd();
	}

	/** A target with optional modifiers: click, doubleclick, rightclick and press (a drag taken apart, so a picture can be taken while the button is held). */
	bool ParseTargetWith(FLineReader& Reader, FScriptStep& Step)
	{
		return ParseTarget(Reader, Step.Target) && ParseWith(Reader, Step.Modifiers) && Reader.ExpectEnd();
	}

	/** A target alone: move keeps the modifiers its press holds. */
	bool ParseMove(FLineReader& Reader, FScriptStep& Step)
	{
		return ParseTarget(Reader, Step.Target) && Reader.ExpectEnd();
	}

	bool ParseWheel(FLineReader& Reader, FScriptStep& Step)
	{
		float Notches = 0.0f;
		if (!ParseTarget(Reader, Step.Target) || !Reader.TakeNumber(Notches, TEXT("the wheel notches"), -MaxWheelNotches, MaxWheelNotches))
		{
			return false;
		}
		if (Notches == 0.0f || Notches != FMath::RoundToFloat(Notches))
		{
			return Reader.Fail(TEXT("wheel takes a whole, non-zero number of notches (positive zooms in)"));
		}
		Step.Numbers.Add(Notches);
		return ParseWith(Reader, Step.Modifiers) && Reader.ExpectEnd();
	}

	/** A distance DX DY in window pixels or graph units. */
	bool TakeDelta(FLineReader& Reader, FVector2f& OutDelta)
	{
		float DX = 0.0f;
		float DY = 0.0f;
		if (!Reader.TakeNumber(DX, TEXT("DX"), -GraphCoordinateLimit, GraphCoordinateLimit) || !Reader.TakeNumber(DY, TEXT("DY"), -GraphCoordinateLimit, GraphCoordinateLimit))
		{
			return false;
		}
		OutDelta = FVector2f(DX, DY);
		return true;
	}

	bool ParsePan(FLineReader& Reader, FScriptStep& Step)
	{
		FVector2f Delta;
		if (!TakeDelta(Reader, Delta))
		{
			return false;
		}
		Step.Numbers = { Delta.X, Delta.Y };
		return Reader.ExpectEnd();
	}

	bool ParseDrag(FLineReader& Reader, FScriptStep& Step)
	{
		if (!ParseTarget(Reader, Step.Target))
		{
			return false;
		}
		if (Reader.TakeWord(TEXT("to")))
		{
			if (!ParseTarget(Reader, Step.DragTo))
			{
				return false;
			}
		}
		else if (Reader.TakeWord(TEXT("by")))
		{
			if (!TakeDelta(Reader, Step.DragDelta))
			{
				return false;
			}
			Step.bDragByDelta = true;
		}
		else
		{
			return Reader.Fail(TEXT("expected 'to TARGET' or 'by DX DY'"));
		}
		return ParseWith(Reader, Step.Modifiers) && Reader.ExpectEnd();
	}

	bool ParseKey(FLineReader& Reader, FScriptStep& Step)
	{
		FString Chord;
		if (!Reader.TakeAny(Chord, TEXT("a key chord such as Ctrl+Alt+C")))
		{
			return false;
		}
		FString Reason;
		if (!ParseChord(Chord, Step.Modifiers, Step.KeyName, false, Reason))
		{
			return Reader.Fail(Reason);
		}
		return Reader.ExpectEnd();
	}

	bool ParsePicker(FLineReader& Reader, FScriptStep& Step)
	{
		if (Reader.TakeWord(TEXT("ok")) || Reader.TakeWord(TEXT("cancel")) || Reader.TakeWord(TEXT("close")))
		{
			Step.Word = Reader.Tokens[Reader.Cursor - 1].Text.ToLower();
			return Reader.ExpectEnd();
		}
		float R = 0.0f;
		float G = 0.0f;
		float B = 0.0f;
		float A = 1.0f;
		if (!Reader.TakeNumber(R, TEXT("red"), 0.0, MaxColorComponent) || !Reader.TakeNumber(G, TEXT("green"), 0.0, MaxColorComponent) || !Reader.TakeNumber(B, TEXT("blue"), 0.0, MaxColorComponent))
		{
			return false;
		}
		if (!Reader.AtEnd() && !Reader.TakeNumber(A, TEXT("alpha"), 0.0, 1.0))
		{
			return false;
		}
		Step.Numbers = { R, G, B, A };
		return Reader.ExpectEnd();
	}

	/** An optional file name: copy, paste and save. */
	bool ParseOptionalFile(FLineReader& Reader, FScriptStep& Step)
	{
		if (!Reader.AtEnd())
		{
			Reader.TakeAny(Step.Text, TEXT("a file name"));
		}
		return Reader.ExpectEnd();
	}

	bool ParseSnapshot(FLineReader& Reader, FScriptStep& Step)
	{
		if (!Reader.AtEnd())
		{
			Reader.TakeAny(Step.Text, TEXT("a file name"));
		}
		if (Step.Text.IsEmpty())
		{
			return Reader.Fail(TEXT("snapshot needs a file name"));
		}
		return Reader.ExpectEnd();
	}

	bool ParseFrames(FLineReader& Reader, FScriptStep& Step)
	{
		float Count = 1.0f;
		if (!Reader.TakeNumber(Count, TEXT("the frame count"), 1.0, MaxFrameCount, true))
		{
			return false;
		}
		if (Count < 1.0f)
		{
			return Reader.Fail(TEXT("frames needs at least 1"));
		}
		Step.Numbers.Add(Count);
		return Reader.ExpectEnd();
	}

	/** The script's commands: the word a line starts with (in any case), the step it makes and how the rest of the line reads. */
	struct FCommandRow
	{
		const TCHAR* Word;
		EScriptCommand Command;
		FArgumentParser ParseArguments;
	};
	const FCommandRow Commands[] = {
		{ TEXT("open"), EScriptCommand::Open, &ParseOpen },
		{ TEXT("view"), EScriptCommand::View, &ParseView },
		{ TEXT("click"), EScriptCommand::Click, &ParseTargetWith },
		{ TEXT("doubleclick"), EScriptCommand::DoubleClick, &ParseTargetWith },
		{ TEXT("rightclick"), EScriptCommand::RightClick, &ParseTargetWith },
		{ TEXT("press"), EScriptCommand::Press, &ParseTargetWith },
		{ TEXT("move"), EScriptCommand::Move, &ParseMove },
		{ TEXT("release"), EScriptCommand::Release, &ParseNoArguments },
		{ TEXT("wheel"), EScriptCommand::Wheel, &ParseWheel },
		{ TEXT("pan"), EScriptCommand::Pan, &ParsePan },
		{ TEXT("drag"), EScriptCommand::Drag, &ParseDrag },
		{ TEXT("key"), EScriptCommand::Key, &ParseKey },
		{ TEXT("type"), EScriptCommand::Type, [](FLineReader& Reader, FScriptStep& Step) { return Reader.TakeQuoted(Step.Text, TEXT("the text to type")) && Reader.ExpectEnd(); } },
		{ TEXT("menu"), EScriptCommand::Menu, [](FLineReader& Reader, FScriptStep& Step) { return Reader.TakeQuoted(Step.Text, TEXT("a menu path such as \"Comment Properties/Color Bubble\"")) && Reader.ExpectEnd(); } },
		{ TEXT("find"), EScriptCommand::Find, [](FLineReader& Reader, FScriptStep& Step) { return Reader.TakeQuoted(Step.Text, TEXT("the words to find")) && Reader.ExpectEnd(); } },
		{ TEXT("toolbar"), EScriptCommand::Toolbar, [](FLineReader& Reader, FScriptStep& Step) { return Reader.TakeQuoted(Step.Text, TEXT("a toolbar button label")) && Reader.ExpectEnd(); } },
		{ TEXT("picker"), EScriptCommand::Picker, &ParsePicker },
		{ TEXT("undo"), EScriptCommand::Undo, &ParseNoArguments },
		{ TEXT("redo"), EScriptCommand::Redo, &ParseNoArguments },
		{ TEXT("expect"), EScriptCommand::Expect, &ParseExpect },
		{ TEXT("copy"), EScriptCommand::Copy, &ParseOptionalFile },
		{ TEXT("paste"), EScriptCommand::Paste, &ParseOptionalFile },
		{ TEXT("snapshot"), EScriptCommand::Snapshot, &ParseSnapshot },
		{ TEXT("save"), EScriptCommand::Save, &ParseOptionalFile },
		{ TEXT("step"), EScriptCommand::Step, [](FLineReader& Reader, FScriptStep& Step) { return Reader.TakeQuoted(Step.Text, TEXT("a caption")) && Reader.ExpectEnd(); } },
		{ TEXT("frames"), EScriptCommand::Frames, &ParseFrames },
	};

	bool ParseLine(FLineReader& Reader, FScriptStep& Step)
	{
		if (Reader.Tokens[0].bQuoted)
		{
			return Reader.Fail(TEXT("a line starts with a command, not with quoted text"));
		}
		Reader.Cursor = 1;
		const FString Command = Reader.Tokens[0].Text.ToLower();
		for (const FCommandRow& Row : Commands)
		{
			if (Command == Row.Word)
			{
				Step.Command = Row.Command;
				return Row.ParseArguments(Reader, Step);
			}
		}
		return Reader.Fail(FString::Printf(TEXT("unknown command '%s'"), *Reader.Tokens[0].Text));
	}
}

FString FScriptTarget::Describe() const
{
	if (!bIsNode)
	{
		return FString::Printf(TEXT("at %s %s"), *FString::SanitizeFloat(GraphPosition.X, 0), *FString::SanitizeFloat(GraphPosition.Y, 0));
	}
	static const TCHAR* PartNames[] = { TEXT("title"), TEXT("body"), TEXT("center"), TEXT("left"), TEXT("right"), TEXT("top"), TEXT("bottom"), TEXT("topleft"), TEXT("topright"), TEXT("bottomleft"), TEXT("bottomright") };
	const FString Who = bNewest ? FString(TEXT("node newest")) : FString::Printf(TEXT("node \"%s\""), *NodeTitle);
	return bPartGiven ? FString::Printf(TEXT("%s %s"), *Who, PartNames[(int32)Part]) : Who;
}

FString FScriptModifiers::Describe() const
{
	FString Result;
	auto AddPart = [&Result](const TCHAR* Name)
	{
		if (!Result.IsEmpty())
		{
			Result += TEXT("+");
		}
		Result += Name;
	};
	if (bCtrl)
	{
		AddPart(TEXT("Ctrl"));
	}
	if (bAlt)
	{
		AddPart(TEXT("Alt"));
	}
	if (bShift)
	{
		AddPart(TEXT("Shift"));
	}
	if (bCmd)
	{
		AddPart(TEXT("Cmd"));
	}
	return Result;
}

bool FActionScriptParser::IsKnownKeyName(const FString& Name)
{
	if (Name.Len() == 1)
	{
		const TCHAR Char = Name[0];
		return (Char >= TEXT('A') && Char <= TEXT('Z')) || (Char >= TEXT('a') && Char <= TEXT('z')) || (Char >= TEXT('0') && Char <= TEXT('9'));
	}
	return FindNamedKey(Name) != nullptr;
}

const TCHAR* FActionScriptParser::FindNamedKey(const FString& Name)
{
	static const TCHAR* Names[] = {
		TEXT("Enter"), TEXT("Escape"), TEXT("Tab"), TEXT("BackSpace"), TEXT("Delete"), TEXT("SpaceBar"),
		TEXT("Left"), TEXT("Right"), TEXT("Up"), TEXT("Down"), TEXT("Home"), TEXT("End"),
		TEXT("F1"), TEXT("F2"), TEXT("F3"), TEXT("F4"), TEXT("F5"), TEXT("F6"), TEXT("F7"), TEXT("F8"), TEXT("F9"), TEXT("F10"), TEXT("F11"), TEXT("F12"),
	};
	for (const TCHAR* Known : Names)
	{
		if (Name.Equals(Known, ESearchCase::IgnoreCase))
		{
			return Known;
		}
	}
	return nullptr;
}

bool FActionScriptParser::Parse(const FString& Text, FActionScript& OutScript, FString& OutError)
{
	using namespace ActionScriptPrivate;

	OutScript.Steps.Reset();
	TArray<FString> Lines;
	// Keep empty lines so line numbers match the file.
	Text.ParseIntoArray(Lines, TEXT("\n"), false);
	for (int32 LineIndex = 0; LineIndex < Lines.Num(); ++LineIndex)
	{
		const int32 LineNumber = LineIndex + 1;
		TArray<FToken> Tokens;
		FString Reason;
		if (!Tokenize(Lines[LineIndex], Tokens, Reason))
		{
			OutError = FString::Printf(TEXT("line %d: %s"), LineNumber, *Reason);
			OutScript.Steps.Reset();
			return false;
		}
		if (Tokens.Num() == 0)
		{
			continue;
		}
		FScriptStep Step;
		Step.Line = LineNumber;
		Step.Source = Lines[LineIndex].TrimStartAndEnd();
		FLineReader Reader(Tokens);
		if (!ParseLine(Reader, Step))
		{
			OutError = FString::Printf(TEXT("line %d: %s"), LineNumber, *Reader.Error);
			OutScript.Steps.Reset();
			return false;
		}
		OutScript.Steps.Add(MoveTemp(Step));
	}
	return true;
}
