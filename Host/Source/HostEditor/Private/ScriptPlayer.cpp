// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ScriptPlayer.h"

#include "EditorSession.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "FindInGraph.h"
#include "Misc/Paths.h"
#include "GraphEditor.h"
#include "SNodePanel.h"
#include "TextAsset/GraphTextAsset.h"

namespace ScriptPlayerPrivate
{
	FString JoinQuoted(const TArray<FString>& Values)
	{
		if (Values.Num() == 0)
		{
			return TEXT("none");
		}
		FString Result;
		for (int32 Index = 0; Index < Values.Num(); ++Index)
		{
			if (Index > 0)
			{
				Result += TEXT(", ");
			}
			Result += FString::Printf(TEXT("\"%s\""), *Values[Index].Replace(TEXT("\n"), TEXT("\\n")));
		}
		return Result;
	}

	bool SameList(const TArray<FString>& A, const TArray<FString>& B)
	{
		if (A.Num() != B.Num())
		{
			return false;
		}
		for (int32 Index = 0; Index < A.Num(); ++Index)
		{
			if (!A[Index].Equals(B[Index], ESearchCase::CaseSensitive))
			{
				return false;
			}
		}
		return true;
	}

	/**
	 * Whether a value read from the editor matches what the script wrote. Numbers compare by value
	 * (so 24 matches 24.000000); text compares exactly; an export-text NSLOCTEXT/INVTEXT value also
	 * matches its source string alone, so scripts can write `NoteText = "Hello"`.
	 */
	bool ValueMatches(const FString& Actual, const FString& Expected)
	{
		if (Actual.Equals(Expected, ESearchCase::CaseSensitive))
		{
			return true;
		}
		if (Actual.IsNumeric() || Expected.IsNumeric())
		{
			const bool bBothNumbers = (Actual.IsNumeric() || Actual.StartsWith(TEXT("-"))) && (Expected.IsNumeric() || Expected.StartsWith(TEXT("-")));
			if (bBothNumbers)
			{
				return FMath::IsNearlyEqual((double)FCString::Atof(*Actual), (double)FCString::Atof(*Expected), 0.0005);
			}
		}
		if (Actual.Equals(Expected, ESearchCase::IgnoreCase) && (Expected == TEXT("true") || Expected == TEXT("false")))
		{
			return true;
		}
		return false;
	}

	/** A value as a script line writes it: numbers, true/false and None bare, anything else in double quotes with escapes. */
	FString QuoteAsWritten(const FString& Value)
	{
		const bool bBare = !Value.IsEmpty() && (Value.IsNumeric() || Value == TEXT("true") || Value == TEXT("false") || Value == TEXT("True") || Value == TEXT("False") || Value == TEXT("None"));
		if (bBare)
		{
			return Value;
		}
		return FString::Printf(TEXT("\"%s\""), *Value.Replace(TEXT("\\"), TEXT("\\\\")).Replace(TEXT("\""), TEXT("\\\"")).Replace(TEXT("\n"), TEXT("\\n")));
	}

	/** The readable text inside an export-text FText or FString value, or the value itself. */
	FString UnwrapTextValue(const FString& Value)
	{
		// NSLOCTEXT("ns", "key", "source") and INVTEXT("source"): the last quoted string is the source.
		if ((Value.StartsWith(TEXT("NSLOCTEXT(")) || Value.StartsWith(TEXT("INVTEXT(")) || Value.StartsWith(TEXT("LOCTEXT("))) && Value.EndsWith(TEXT(")")))
		{
			int32 End = Value.Len() - 2;
			while (End >= 0 && Value[End] != TEXT('"'))
			{
				--End;
			}
			int32 Start = End - 1;
			while (Start >= 0 && !(Value[Start] == TEXT('"') && (Start == 0 || Value[Start - 1] != TEXT('\\'))))
			{
				--Start;
			}
			if (Start >= 0 && End > Start)
			{
				return Value.Mid(Start + 1, End - Start - 1).Replace(TEXT("\\n"), TEXT("\n")).Replace(TEXT("\\\""), TEXT("\"")).Replace(TEXT("\\'"), TEXT("'"));
			}
		}
		if (Value.Len() >= 2 && Value.StartsWith(TEXT("\"")) && Value.EndsWith(TEXT("\"")))
		{
			return Value.Mid(1, Value.Len() - 2).Replace(TEXT("\\n"), TEXT("\n")).Replace(TEXT("\\\""), TEXT("\"")).Replace(TEXT("\\'"), TEXT("'"));
		}
		return Value;
	}
}

FScriptPlayer::FScriptPlayer(FEditorSession& InSession)
	: Session(InSession)
{
}

void FScriptPlayer::SetBaseDirectory(const FString& InDirectory)
{
	BaseDirectory = InDirectory;
}

void FScriptPlayer::SetOutputDirectory(const FString& InDirectory)
{
	OutputDirectory = InDirectory;
}

FString FScriptPlayer::ResolveInputPath(const FString& Path) const
{
	// Sample content can be addressed from the repository root, wherever the script lives.
	if (Path.StartsWith(TEXT("$SOURCE/")))
	{
		return FPaths::Combine(FString(TEXT(SCRIVLET_SOURCE_DIR)), Path.RightChop(8));
	}
	if (Path.StartsWith(TEXT("/")) || BaseDirectory.IsEmpty())
	{
		return Path;
	}
	return FPaths::Combine(BaseDirectory, Path);
}

FString FScriptPlayer::ResolveOutputPath(const FString& Path) const
{
	if (Path.StartsWith(TEXT("/")) || OutputDirectory.IsEmpty())
	{
		return Path;
	}
	return FPaths::Combine(OutputDirectory, Path);
}

FScriptRunResult FScriptPlayer::Run(const FActionScript& Script)
{
	FScriptRunResult Result;
	for (const FScriptStep& Step : Script.Steps)
	{
		FString Error;
		if (OnBeforeAction && Step.Command != EScriptCommand::Step)
		{
			OnBeforeAction(Step);
		}
		if (!RunStep(Step, Error))
		{
			Result.bSucceeded = false;
			Result.FailedLine = Step.Line;
			Result.Message = FString::Printf(TEXT("%s\n    in: %s"), *Error, *Step.Source);
			return Result;
		}
		++Result.StepsRun;
	}
	return Result;
}

bool FScriptPlayer::RunStep(const FScriptStep& Step, FString& OutError)
{
	const bool bNeedsGraph = Step.Command != EScriptCommand::Open && Step.Command != EScriptCommand::Step && Step.Command != EScriptCommand::Frames
		&& Step.Command != EScriptCommand::Undo && Step.Command != EScriptCommand::Redo && Step.Command != EScriptCommand::Expect
		&& Step.Command != EScriptCommand::Picker && Step.Command != EScriptCommand::Key && Step.Command != EScriptCommand::Type
		&& Step.Command != EScriptCommand::Menu;
	if (bNeedsGraph && Session.GetGraph() == nullptr)
	{
		OutError = TEXT("no graph is open (use `open PATH` first)");
		return false;
	}

	switch (Step.Command)
	{
	case EScriptCommand::Open:
		return Session.OpenAsset(ResolveInputPath(Step.Text), OutError);

	case EScriptCommand::View:
	{
		// The panel only has its zoom levels; a zoom between them would be snapped without a word.
		const float Zoom = Step.Numbers[2];
		const int32 Level = FZoomLevelsContainer::GetNearestZoomLevel(Zoom);
		if (!FMath::IsNearlyEqual(FZoomLevelsContainer::GetZoomAmount(Level), Zoom, 0.0005f))
		{
			FString Levels;
			for (int32 Index = 0; Index < FZoomLevelsContainer::GetNumZoomLevels(); ++Index)
			{
				Levels += FString::Printf(TEXT("%s%s"), Index > 0 ? TEXT(" ") : TEXT(""), *FString::SanitizeFloat(FZoomLevelsContainer::GetZoomAmount(Index), 0));
			}
			OutError = FString::Printf(TEXT("the panel has no zoom %s; its zoom levels are %s"), *FString::SanitizeFloat(Zoom, 0), *Levels);
			return false;
		}
		Session.SetView(FVector2f(Step.Numbers[0], Step.Numbers[1]), Zoom);
		return true;
	}

	case EScriptCommand::Press:
	case EScriptCommand::Move:
	{
		FVector2f Position;
		if (!Session.ResolveTarget(Step.Target, Position, OutError))
		{
			return false;
		}
		if (Step.Command == EScriptCommand::Press)
		{
			Session.Press(Position, Step.Modifiers);
		}
		else
		{
			Session.MoveTo(Position);
		}
		return true;
	}

	case EScriptCommand::Release:
		if (!Session.Release())
		{
			OutError = TEXT("no button is held (use press first)");
			return false;
		}
		return true;

	case EScriptCommand::Wheel:
	{
		FVector2f Position;
		if (!Session.ResolveTarget(Step.Target, Position, OutError))
		{
			return false;
		}
		Session.Wheel(Position, (int32)Step.Numbers[0], Step.Modifiers);
		return true;
	}

	case EScriptCommand::Copy:
		return Session.CopyToClipboard(Step.Text.IsEmpty() ? FString() : ResolveOutputPath(Step.Text), OutError);

	case EScriptCommand::Paste:
		return Session.PasteFromClipboard(Step.Text.IsEmpty() ? FString() : ResolveInputPath(Step.Text), OutError);

	case EScriptCommand::Pan:
		Session.Pan(FVector2f(Step.Numbers[0], Step.Numbers[1]));
		return true;

	case EScriptCommand::Click:
	case EScriptCommand::RightClick:
	case EScriptCommand::DoubleClick:
	{
		FVector2f Position;
		if (!Session.ResolveTarget(Step.Target, Position, OutError))
		{
			return false;
		}
		if (Step.Command == EScriptCommand::DoubleClick)
		{
			Session.DoubleClick(Position, Step.Modifiers);
		}
		else
		{
			Session.Click(Position, Step.Command == EScriptCommand::RightClick, Step.Modifiers);
		}
		return true;
	}

	case EScriptCommand::Drag:
	{
		FVector2f From;
		if (!Session.ResolveTarget(Step.Target, From, OutError))
		{
			return false;
		}
		FVector2f To;
		if (Step.bDragByDelta)
		{
			// The delta is in graph units, so it means the same at every zoom.
			To = Session.GraphToAbsolute(FVector2f(0.0f, 0.0f) + Step.DragDelta) - Session.GraphToAbsolute(FVector2f(0.0f, 0.0f)) + From;
		}
		else if (!Session.ResolveTarget(Step.DragTo, To, OutError))
		{
			OutError = FString::Printf(TEXT("drag end: %s"), *OutError);
			return false;
		}
		Session.Drag(From, To, Step.Modifiers);
		return true;
	}

	case EScriptCommand::Key:
		return Session.PressKey(Step.KeyName, Step.Modifiers, OutError);

	case EScriptCommand::Type:
		Session.TypeText(Step.Text);
		return true;

	case EScriptCommand::Menu:
		return Session.PickMenuEntry(Step.Text, OutError);

	case EScriptCommand::Toolbar:
		return Session.ClickToolbarButton(Step.Text, OutError);

	case EScriptCommand::Find:
		return Session.Find(Step.Text, OutError);

	case EScriptCommand::Picker:
	{
		const FLinearColor Color = Step.Numbers.Num() == 4 ? FLinearColor(Step.Numbers[0], Step.Numbers[1], Step.Numbers[2], Step.Numbers[3]) : FLinearColor::White;
		return Session.DriveColorPicker(Step.Word, Color, OutError);
	}

	case EScriptCommand::Undo:
		if (!Session.Undo())
		{
			OutError = TEXT("nothing to undo");
			return false;
		}
		return true;

	case EScriptCommand::Redo:
		if (!Session.Redo())
		{
			OutError = TEXT("nothing to redo");
			return false;
		}
		return true;

	case EScriptCommand::Expect:
		return RunExpect(Step, OutError);

	case EScriptCommand::Snapshot:
		return Session.WriteSnapshot(ResolveOutputPath(Step.Text), CurrentCaption, OutError);

	case EScriptCommand::Save:
		return Session.SaveGraph(Step.Text.IsEmpty() ? FString() : ResolveOutputPath(Step.Text), OutError);

	case EScriptCommand::Step:
		CurrentCaption = Step.Text;
		if (OnCaption)
		{
			OnCaption(Step);
		}
		return true;

	case EScriptCommand::Frames:
		Session.RunFrames((int32)Step.Numbers[0]);
		return true;
	}
	OutError = TEXT("unhandled command");
	return false;
}

bool FScriptPlayer::RunExpect(const FScriptStep& Step, FString& OutError)
{
	using namespace ScriptPlayerPrivate;

	switch (Step.ExpectKind)
	{
	case EExpectKind::Selection:
	{
		const TArray<FString> Actual = Session.GetSelectionTitles();
		// The selection is a set: compare without regard to order.
		TArray<FString> SortedActual = Actual;
		TArray<FString> SortedExpected = Step.Values;
		SortedActual.Sort();
		SortedExpected.Sort();
		if (!SameList(SortedActual, SortedExpected))
		{
			OutError = FString::Printf(TEXT("expected selection %s, found %s"), *JoinQuoted(Step.Values), *JoinQuoted(Actual));
			return false;
		}
		return true;
	}
	case EExpectKind::Undo:
	case EExpectKind::Redo:
	{
		FString Actual;
		if (Step.ExpectKind == EExpectKind::Undo)
		{
			const TArray<FString> History = Session.GetUndoHistory();
			Actual = History.Num() > 0 ? History.Last() : FString();
		}
		else
		{
			Actual = Session.GetNextRedo();
		}
		const FString Expected = Step.Values.Num() > 0 ? Step.Values[0] : FString();
		if (!Actual.Equals(Expected, ESearchCase::CaseSensitive))
		{
			OutError = FString::Printf(TEXT("expected next %s \"%s\", found \"%s\""), Step.ExpectKind == EExpectKind::Undo ? TEXT("undo") : TEXT("redo"),
				Expected.IsEmpty() ? TEXT("(none)") : *Expected, Actual.IsEmpty() ? TEXT("(none)") : *Actual);
			return false;
		}
		return true;
	}
	case EExpectKind::History:
	{
		const TArray<FString> Actual = Session.GetUndoHistory();
		if (!SameList(Actual, Step.Values))
		{
			OutError = FString::Printf(TEXT("expected undo history %s, found %s"), *JoinQuoted(Step.Values), *JoinQuoted(Actual));
			return false;
		}
		return true;
	}
	case EExpectKind::NodeCount:
	{
		const UEdGraph* Graph = Session.GetGraph();
		const int32 Actual = Graph ? Graph->Nodes.Num() : 0;
		if (Actual != (int32)Step.Numbers[0])
		{
			OutError = FString::Printf(TEXT("expected %d nodes, found %d"), (int32)Step.Numbers[0], Actual);
			return false;
		}
		return true;
	}
	case EExpectKind::Menu:
	{
		const bool bHas = Session.HasOpenMenu() && Session.OpenMenuHasEntry(Step.Text);
		if (bHas != Step.bExpectPresent)
		{
			OutError = FString::Printf(TEXT("expected the open menu %s \"%s\"%s"), Step.bExpectPresent ? TEXT("to have") : TEXT("not to have"), *Step.Text,
				Session.HasOpenMenu() ? TEXT("") : TEXT(" (no menu is open)"));
			return false;
		}
		return true;
	}
	case EExpectKind::FoundCount:
	case EExpectKind::Found:
	{
		FFindInGraphPanel* Find = Session.GetFindPanel();
		if (Find == nullptr || !Find->IsOpen())
		{
			OutError = TEXT("expected find results, but the find panel is not open (Ctrl+F, or a find line, opens it)");
			return false;
		}
		TArray<FString> Titles;
		for (const FFindInGraphResult& Result : Find->GetResults())
		{
			Titles.Add(Result.Title);
		}
		if (Step.ExpectKind == EExpectKind::FoundCount)
		{
			if (Titles.Num() != (int32)Step.Numbers[0])
			{
				OutError = FString::Printf(TEXT("expected %d results for \"%s\", found %d: %s"), (int32)Step.Numbers[0], *Find->GetQuery(), Titles.Num(), *JoinQuoted(Titles));
				return false;
			}
			return true;
		}
		const bool bHas = Titles.ContainsByPredicate([&Step](const FString& Title)
		{
			return Title.Equals(Step.Text, ESearchCase::CaseSensitive);
		});
		if (bHas != Step.bExpectPresent)
		{
			OutError = FString::Printf(TEXT("expected the results for \"%s\" %s \"%s\"; they list %s"), *Find->GetQuery(), Step.bExpectPresent ? TEXT("to have") : TEXT("not to have"), *Step.Text, *JoinQuoted(Titles));
			return false;
		}
		return true;
	}
	case EExpectKind::Toolbar:
	{
		const TArray<FString> Labels = Session.GetToolbarLabels();
		const bool bHas = Labels.Contains(Step.Text);
		if (bHas != Step.bExpectPresent)
		{
			OutError = FString::Printf(TEXT("expected the toolbar %s \"%s\"; it shows %s"), Step.bExpectPresent ? TEXT("to have") : TEXT("not to have"), *Step.Text, *JoinQuoted(Labels));
			return false;
		}
		return true;
	}
	case EExpectKind::Zoom:
	{
		const FString Actual = Session.GetZoomText();
		if (!Actual.Equals(Step.Text, ESearchCase::CaseSensitive))
		{
			OutError = FString::Printf(TEXT("expected zoom \"%s\", found \"%s\""), *Step.Text, *Actual);
			return false;
		}
		return true;
	}
	case EExpectKind::View:
	{
		const TSharedPtr<SGraphEditor> GraphEditor = Session.GetGraphEditor();
		FVector2D Location;
		float Zoom = 0.0f;
		if (GraphEditor.IsValid())
		{
			GraphEditor->GetViewLocation(Location, Zoom);
		}
		// Half a graph unit of slack: a view reached by the wheel or a pan lands on fractions.
		const bool bSame = FMath::Abs(Location.X - Step.Numbers[0]) <= 0.5 && FMath::Abs(Location.Y - Step.Numbers[1]) <= 0.5 && FMath::IsNearlyEqual(Zoom, Step.Numbers[2], 0.0005f);
		if (!bSame)
		{
			OutError = FString::Printf(TEXT("expected view %s %s %s, found %s %s %s"),
				*FString::SanitizeFloat(Step.Numbers[0], 0), *FString::SanitizeFloat(Step.Numbers[1], 0), *FString::SanitizeFloat(Step.Numbers[2], 0),
				*FString::SanitizeFloat(FMath::RoundToDouble(Location.X * 100.0) / 100.0, 0), *FString::SanitizeFloat(FMath::RoundToDouble(Location.Y * 100.0) / 100.0, 0), *FString::SanitizeFloat(Zoom, 0));
			return false;
		}
		return true;
	}
	case EExpectKind::NodeMissing:
	{
		FString Ignored;
		if (const UEdGraphNode* Node = Session.FindNode(Step.Target, Ignored))
		{
			OutError = FString::Printf(TEXT("expected no %s, found one of class %s"), *Step.Target.Describe(), *Node->GetClass()->GetName());
			return false;
		}
		return true;
	}
	case EExpectKind::NodeProperty:
	{
		UEdGraphNode* Node = Session.FindNode(Step.Target, OutError);
		if (Node == nullptr)
		{
			return false;
		}
		const FString& Property = Step.Property;
		if (Property.Equals(TEXT("position"), ESearchCase::IgnoreCase) || Property.Equals(TEXT("size"), ESearchCase::IgnoreCase))
		{
			const bool bPosition = Property.Equals(TEXT("position"), ESearchCase::IgnoreCase);
			const int32 ActualX = bPosition ? Node->NodePosX : Node->NodeWidth;
			const int32 ActualY = bPosition ? Node->NodePosY : Node->NodeHeight;
			const int32 ExpectedX = FCString::Atoi(*Step.Values[0]);
			const int32 ExpectedY = FCString::Atoi(*Step.Values[1]);
			if (ActualX != ExpectedX || ActualY != ExpectedY)
			{
				OutError = FString::Printf(TEXT("expected %s %s %d %d, found %d %d"), *Step.Target.Describe(), *Property, ExpectedX, ExpectedY, ActualX, ActualY);
				return false;
			}
			return true;
		}
		if (Step.Values.Num() != 1)
		{
			OutError = TEXT("expected one value after '=' (put text in double quotes)");
			return false;
		}
		const FString& Expected = Step.Values[0];
		FString Actual;
		if (Property.Equals(TEXT("title"), ESearchCase::IgnoreCase))
		{
			Actual = FEditorSession::GetNodeTitleForScript(Node);
		}
		else if (Property.Equals(TEXT("class"), ESearchCase::IgnoreCase))
		{
			Actual = Node->GetClass()->GetName();
		}
		else if (!FGraphTextAsset::ExportPropertyText(Node, FName(*Property), Actual))
		{
			OutError = FString::Printf(TEXT("%s (class %s) has no property '%s'"), *Step.Target.Describe(), *Node->GetClass()->GetName(), *Property);
			return false;
		}
		if (!ValueMatches(Actual, Expected) && !UnwrapTextValue(Actual).Equals(Expected, ESearchCase::CaseSensitive))
		{
			// Both sides as a script writes them: text unwrapped from its export form, then quoted once.
			OutError = FString::Printf(TEXT("expected %s %s = %s, found %s"), *Step.Target.Describe(), *Property,
				*QuoteAsWritten(Expected), *QuoteAsWritten(UnwrapTextValue(Actual)));
			return false;
		}
		return true;
	}
	}
	OutError = TEXT("unhandled expectation");
	return false;
}
