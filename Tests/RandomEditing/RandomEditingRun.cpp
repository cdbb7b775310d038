// Copyright 2026 Scrivlet. All Rights Reserved.

#include "RandomEditingRun.h"

#include "ActionScript.h"
#include "Containers/StringConv.h"
#include "EditorSession.h"
#include "ScriptPlayer.h"
#include "Editor/EditorEngine.h"
#include "Editor/TransBuffer.h"
#include "EdGraph/EdGraph.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "TextAsset/GraphTextAsset.h"
#include "Framework/Application/SlateApplication.h"
#include "Widgets/Colors/ColorPickerHost.h"

#include <filesystem>
#include <map>
#include <string>
#include <random>
#include <vector>

namespace RandomEditingPrivate
{
	/** A seeded source of the choices one sequence makes. */
	class FChooser
	{
	public:
		explicit FChooser(uint32 Seed)
			: Random(Seed)
		{
		}

		int32 Between(int32 Low, int32 High)
		{
			return std::uniform_int_distribution<int32>(Low, High)(Random);
		}

		bool OneIn(int32 Chances)
		{
			return Between(1, Chances) == 1;
		}

		template <typename T, int32 N>
		const T& Pick(const T (&Options)[N])
		{
			return Options[Between(0, N - 1)];
		}

	private:
		std::mt19937 Random;
	};

	// Titles the sequence types are drawn from the same pool it targets by, so later actions find
	// the boxes earlier ones named; the sample graph's own boxes are in it too.
	const TCHAR* const Titles[] = { TEXT("Alpha"), TEXT("Beta"), TEXT("Gamma"), TEXT("Player setup"), TEXT("Input mode"), TEXT("Damage handling") };
	const TCHAR* const BorderParts[] = { TEXT("left"), TEXT("right"), TEXT("top"), TEXT("bottom"), TEXT("topleft"), TEXT("topright"), TEXT("bottomleft"), TEXT("bottomright") };
	const TCHAR* const Toggles[] = { TEXT("Color Bubble"), TEXT("Group Movement"), TEXT("Show Bubble When Zoomed") };

	// The view that shows the whole sample graph; a point right of it is empty graph.
	const TCHAR* const OverviewLine = TEXT("view -400 -500 0.5");
	const TCHAR* const EmptyGraphClick = TEXT("click at 2050 1000");

	FString Target(FChooser& Choose, const TCHAR* Part = TEXT("title"))
	{
		const FString Node = Choose.OneIn(3) ? FString(TEXT("node newest")) : FString::Printf(TEXT("node \"%s\""), Choose.Pick(Titles));
		return FString::Printf(TEXT("%s %s"), *Node, Part);
	}

	FString GraphPoint(FChooser& Choose)
	{
		return FString::Printf(TEXT("at %d %d"), Choose.Between(-300, 1500), Choose.Between(-400, 900));
	}

	FString Typed(FChooser& Choose)
	{
		return FString::Printf(TEXT("type \"%s\""), Choose.Pick(Titles));
	}

	/** One user action as the lines that make it; each ends with no text field being edited. */
	void AppendAction(FChooser& Choose, int32& ReopenCount, TArray<FString>& Lines)
	{
		switch (Choose.Between(0, 19))
		{
		case 0:
			Lines.Add(FString::Printf(TEXT("click %s%s"), *GraphPoint(Choose), Choose.OneIn(3) ? TEXT(" with Ctrl") : TEXT("")));
			break;
		case 1:
			Lines.Add(FString::Printf(TEXT("click %s"), *Target(Choose)));
			if (Choose.OneIn(2))
			{
				// Long enough for a delayed title edit to start.
				Lines.Add(TEXT("frames 45"));
			}
			break;
		case 2:
			Lines.Add(TEXT("key Ctrl+Alt+C"));
			Lines.Add(Typed(Choose));
			Lines.Add(TEXT("key Enter"));
			break;
		case 3:
			Lines.Add(TEXT("toolbar \"Note Comment\""));
			Lines.Add(Choose.OneIn(2) ? Typed(Choose) : FString(TEXT("frames 2")));
			Lines.Add(TEXT("key Enter"));
			break;
		case 4:
			Lines.Add(FString::Printf(TEXT("rightclick %s"), *GraphPoint(Choose)));
			Lines.Add(TEXT("menu \"Add Note Comment...\""));
			Lines.Add(Typed(Choose));
			Lines.Add(TEXT("key Enter"));
			break;
		case 5:
			Lines.Add(FString::Printf(TEXT("rightclick %s"), *Target(Choose)));
			Lines.Add(TEXT("menu \"Add Note Comment\""));
			Lines.Add(Typed(Choose));
			Lines.Add(TEXT("key Enter"));
			break;
		case 6:
			Lines.Add(FString::Printf(TEXT("doubleclick %s"), *Target(Choose)));
			Lines.Add(Typed(Choose));
			Lines.Add(Choose.OneIn(3) ? FString(TEXT("key Escape")) : FString(TEXT("key Enter")));
			break;
		case 7:
			Lines.Add(FString::Printf(TEXT("click %s"), *Target(Choose, TEXT("body"))));
			Lines.Add(FString::Printf(TEXT("type \"note %d\\nline\""), Choose.Between(0, 99)));
			Lines.Add(EmptyGraphClick);
			break;
		case 8:
			Lines.Add(FString::Printf(TEXT("drag %s by %d %d%s"), *Target(Choose), Choose.Between(-200, 200), Choose.Between(-200, 200), Choose.OneIn(3) ? TEXT(" with Shift") : TEXT("")));
			break;
		case 9:
			Lines.Add(FString::Printf(TEXT("drag %s by %d %d"), *Target(Choose, Choose.Pick(BorderParts)), Choose.OneIn(4) ? 0 : Choose.Between(-150, 150), Choose.OneIn(4) ? 0 : Choose.Between(-150, 150)));
			break;
		case 10:
			Lines.Add(FString::Printf(TEXT("click %s"), *Target(Choose, Choose.Pick(BorderParts))));
			break;
		case 11:
			Lines.Add(FString::Printf(TEXT("rightclick %s"), *Target(Choose)));
			Lines.Add(FString::Printf(TEXT("menu \"Comment Properties/%s\""), Choose.Pick(Toggles)));
			break;
		case 12:
		{
			Lines.Add(FString::Printf(TEXT("rightclick %s"), *Target(Choose)));
			Lines.Add(TEXT("menu \"Comment Properties/Comment Color...\""));
			const int32 Picks = Choose.Between(0, 2);
			for (int32 Pick = 0; Pick < Picks; ++Pick)
			{
				Lines.Add(FString::Printf(TEXT("picker %.2f %.2f %.2f 1"), Choose.Between(0, 100) / 100.0f, Choose.Between(0, 100) / 100.0f, Choose.Between(0, 100) / 100.0f));
			}
			const TCHAR* const Endings[] = { TEXT("picker ok"), TEXT("picker ok"), TEXT("picker cancel"), TEXT("picker close") };
			Lines.Add(Choose.Pick(Endings));
			break;
		}
		case 13:
			Lines.Add(FString::Printf(TEXT("rightclick %s"), *Target(Choose)));
			Lines.Add(TEXT("menu \"Comment Properties/Font Size\""));
			Lines.Add(FString::Printf(TEXT("type \"%d\""), Choose.Between(8, 40)));
			Lines.Add(TEXT("key Enter"));
			Lines.Add(TEXT("key Escape"));
			break;
		case 14:
		case 15:
			Lines.Add(TEXT("undo"));
			break;
		case 16:
			Lines.Add(TEXT("redo"));
			break;
		case 17:
			Lines.Add(FString::Printf(TEXT("drag %s to %s"), *GraphPoint(Choose), *GraphPoint(Choose)));
			break;
		case 18:
			Lines.Add(Choose.OneIn(2) ? FString(TEXT("key Escape")) : FString(EmptyGraphClick));
			break;
		default:
			if (Choose.OneIn(3))
			{
				++ReopenCount;
				Lines.Add(FString::Printf(TEXT("save reopen-%d.t3d"), ReopenCount));
				Lines.Add(FString::Printf(TEXT("open reopen-%d.t3d"), ReopenCount));
				Lines.Add(OverviewLine);
			}
			else
			{
				Lines.Add(TEXT("frames 45"));
			}
			break;
		}
	}

	/**
	 * The text without CommentDepth lines. The graph editor derives a comment box's depth whenever it
	 * works out which boxes enclose which (a click, a selection), outside any undo step, as the
	 * engine does; it is saved but is not part of what undo restores.
	 */
	FString WithoutCommentDepth(const FString& Text)
	{
		TArray<FString> Lines;
		Text.ParseIntoArray(Lines, TEXT("\n"), false);
		FString Kept;
		Kept.Reserve(Text.Len());
		for (const FString& Line : Lines)
		{
			if (!Line.TrimStart().StartsWith(TEXT("CommentDepth=")))
			{
				Kept += Line;
				Kept += TEXT("\n");
			}
		}
		return Kept;
	}

	/** The saved text of every graph the run has had in front, by graph. */
	using FGraphTexts = std::map<const UEdGraph*, FString>;

	int32 UndoableSteps()
	{
		const UTransBuffer* Buffer = GEditor != nullptr ? ToRawPtr(GEditor->Trans) : nullptr;
		return Buffer != nullptr ? Buffer->GetQueueLength() - Buffer->GetUndoCount() : 0;
	}

	bool IsTransactionOpen()
	{
		return GEditor != nullptr && GEditor->IsTransactionActive();
	}

	/** Describes the first graph whose text differs, or returns empty when all match. */
	FString DescribeDifference(const FGraphTexts& Expected, const FGraphTexts& Actual)
	{
		for (const auto& [Graph, Text] : Expected)
		{
			const auto Found = Actual.find(Graph);
			if (Found == Actual.end() || Found->second != Text)
			{
				const FString Other = Found == Actual.end() ? FString() : Found->second;
				int32 At = 0;
				while (At < Text.Len() && At < Other.Len() && Text[At] == Other[At])
				{
					++At;
				}
				return FString::Printf(TEXT("graph %s differs at character %d: expected \"%s\", found \"%s\""), *Graph->GetName(), At, *Text.Mid(At, 60).ReplaceCharWithEscapedChar(), *Other.Mid(At, 60).ReplaceCharWithEscapedChar());
			}
		}
		return FString();
	}

	/** The editor session, the graphs it has shown and the undo model the run checks against. */
	class FCheckedRun
	{
	public:
		explicit FCheckedRun(const FString& InWorkDirectory)
			: WorkDirectory(InWorkDirectory)
			, Player(Session)
		{
			Player.SetBaseDirectory(WorkDirectory);
			Player.SetOutputDirectory(WorkDirectory);
		}

		FRandomEditingResult Run(const TArray<FString>& Lines)
		{
			FString Error;
			if (!Session.Start(FEditorSessionOptions(), Error))
			{
				return Fail(INDEX_NONE, TEXT("the editor did not start: ") + Error);
			}
			for (int32 Index = 0; Index < Lines.Num() && Result.bPassed; ++Index)
			{
				PlayLine(Index, Lines[Index]);
			}
			if (Result.bPassed)
			{
				CheckUndoAndRedoOfEverything();
			}
			return Result;
		}

	private:
		FRandomEditingResult Fail(int32 Line, const FString& Problem)
		{
			if (Result.bPassed)
			{
				Result.bPassed = false;
				Result.FailedLine = Line;
				Result.Problem = Problem;
			}
			return Result;
		}

		FGraphTexts CurrentTexts() const
		{
			FGraphTexts Texts;
			for (const UEdGraph* Graph : Graphs)
			{
				Texts[Graph] = WithoutCommentDepth(FGraphTextAsset::SaveGraphToText(Graph));
			}
			return Texts;
		}

		bool IsQuiet() const
		{
			return FColorPickerHost::GetOpenPicker() == nullptr && !IsTransactionOpen();
		}

		void PlayLine(int32 Index, const FString& Line)
		{
			FActionScript Script;
			FString Error;
			if (!FActionScriptParser::Parse(Line, Script, Error) || Script.Steps.Num() != 1)
			{
				Fail(Index, FString::Printf(TEXT("the generated line does not parse: %s"), *Error));
				return;
			}
			const FScriptStep& Step = Script.Steps[0];
			const int32 StepsBefore = UndoableSteps();
			bOpenBeforeLine = IsTransactionOpen();
			if (IsQuiet())
			{
				bWasEditingText = IsTextFieldFocused();
			}
			// An action that does not apply (a title no box has, no menu open) is a no-op, not a failure.
			FString Ignored;
			Player.RunStep(Step, Ignored);

			if (Step.Command == EScriptCommand::Open)
			{
				AdoptOpenedGraph(Index, Step);
				return;
			}
			if (FColorPickerHost::GetOpenPicker() == nullptr && IsTransactionOpen())
			{
				Fail(Index, TEXT("a transaction is left open after the action"));
				return;
			}
			const int32 StepsAfter = UndoableSteps();
			if (Step.Command == EScriptCommand::Undo || Step.Command == EScriptCommand::Redo)
			{
				CheckUndoOrRedo(Index, Step.Command == EScriptCommand::Undo, StepsBefore, StepsAfter);
				return;
			}
			if (!IsQuiet())
			{
				return;
			}
			const FGraphTexts Texts = CurrentTexts();
			const int32 Added = StepsAfter - Cursor;
			// A press elsewhere first commits a text field that was being edited, then does its own edit.
			const int32 MostSteps = bWasEditingText ? 2 : 1;
			if (Added < 0 || Added > MostSteps)
			{
				Fail(Index, FString::Printf(TEXT("one action made %d undo steps"), Added));
			}
			else if (Added == 0 && !DescribeDifference(Model[Cursor], Texts).IsEmpty())
			{
				Fail(Index, TEXT("the graph changed without an undo step: ") + DescribeDifference(Model[Cursor], Texts));
			}
			else if (Added > 0)
			{
				RecordNewSteps(Index, Added, Texts);
			}
		}

		/**
		 * Walks the new steps back one by one (each must change the graph, and together they must
		 * lead back to the last recorded state), then forward again to the state the action left.
		 */
		void RecordNewSteps(int32 Index, int32 Added, const FGraphTexts& After)
		{
			std::vector<FGraphTexts> Walk;
			Walk.push_back(After);
			for (int32 Step = 0; Step < Added; ++Step)
			{
				const FString Title = LatestStepTitle();
				Session.Undo();
				Walk.push_back(CurrentTexts());
				if (DescribeDifference(Walk[Walk.size() - 2], Walk.back()).IsEmpty())
				{
					Fail(Index, FString::Printf(TEXT("an undo step \"%s\" that changes nothing"), *Title));
					return;
				}
			}
			const FString BackDifference = DescribeDifference(Model[Cursor], Walk.back());
			if (!BackDifference.IsEmpty())
			{
				Fail(Index, TEXT("undo of the action's steps did not give back the state before it: ") + BackDifference);
				return;
			}
			for (int32 Step = 0; Step < Added; ++Step)
			{
				Session.Redo();
			}
			const FString ForwardDifference = DescribeDifference(After, CurrentTexts());
			if (!ForwardDifference.IsEmpty())
			{
				Fail(Index, TEXT("redo of the action's steps did not give back the state after it: ") + ForwardDifference);
				return;
			}
			Result.UndoRedoApplied += 2 * Added;
			Model.resize(Cursor + 1);
			for (int32 Step = Added - 1; Step >= 0; --Step)
			{
				Model.push_back(Walk[Step]);
			}
			Cursor += Added;
			Result.EditsRecorded += Added;
		}

		static bool IsTextFieldFocused()
		{
			const TSharedPtr<SWidget> Focused = FSlateApplication::Get().GetKeyboardFocusedWidget();
			const FString Type = Focused.IsValid() ? Focused->GetType().ToString() : FString();
			return Type.Contains(TEXT("EditableText")) || Type.Contains(TEXT("SpinBox"));
		}

		FString LatestStepTitle() const
		{
			const TArray<FText> Titles = GEditor->Trans->GetUndoTitles();
			return Titles.Num() > 0 ? Titles.Last().ToString() : FString();
		}

		void CheckUndoOrRedo(int32 Index, bool bUndo, int32 StepsBefore, int32 StepsAfter)
		{
			// Undo and redo are refused while an edit is open (the colour picker's).
			const bool bRefused = bOpenBeforeLine;
			const int32 Expected = bRefused ? StepsBefore : bUndo ? FMath::Max(StepsBefore - 1, 0) : FMath::Min(StepsBefore + 1, (int32)Model.size() - 1);
			if (StepsBefore != Cursor || StepsAfter != Expected)
			{
				Fail(Index, FString::Printf(TEXT("%s moved the history from %d to %d steps, the model from %d to %d"), bUndo ? TEXT("undo") : TEXT("redo"), StepsBefore, StepsAfter, Cursor, Expected));
				return;
			}
			if (StepsAfter == StepsBefore)
			{
				return;
			}
			Cursor = StepsAfter;
			++Result.UndoRedoApplied;
			const FString Difference = DescribeDifference(Model[Cursor], CurrentTexts());
			if (!Difference.IsEmpty())
			{
				Fail(Index, FString::Printf(TEXT("%s did not restore the recorded state: %s"), bUndo ? TEXT("undo") : TEXT("redo"), *Difference));
			}
		}

		void AdoptOpenedGraph(int32 Index, const FScriptStep& Step)
		{
			UEdGraph* Graph = Session.GetGraph();
			if (Graph == nullptr || std::find(Graphs.begin(), Graphs.end(), Graph) != Graphs.end())
			{
				if (Graphs.empty())
				{
					Fail(Index, TEXT("the first open did not open a graph"));
				}
				return;
			}
			const FString Opened = FGraphTextAsset::SaveGraphToText(Graph);
			if (!Graphs.empty())
			{
				// A reopened asset: its text must be what was saved, byte for byte, its name included
				// (the graph it replaced gave the name up).
				FString Saved;
				FFileHelper::LoadFileToString(Saved, *Player.ResolveInputPath(Step.Text));
				if (Saved != Opened)
				{
					FGraphTexts SavedText{ { Graph, Saved } };
					FGraphTexts OpenedText{ { Graph, Opened } };
					Fail(Index, TEXT("a saved asset reopens differently: ") + DescribeDifference(SavedText, OpenedText));
					return;
				}
			}
			// The graph replaced is freed and its history with it: the record starts again at the opened text.
			Graphs.assign(1, Graph);
			Model.assign(1, CurrentTexts());
			Cursor = 0;
			if (UndoableSteps() != 0)
			{
				Fail(Index, TEXT("the history is not empty after opening an asset"));
			}
		}

		void CheckUndoAndRedoOfEverything()
		{
			FString Ignored;
			if (FColorPickerHost::GetOpenPicker() != nullptr)
			{
				Session.DriveColorPicker(TEXT("cancel"), FLinearColor::White, Ignored);
			}
			Session.PressKey(TEXT("Escape"), FScriptModifiers(), Ignored);
			if (IsTransactionOpen())
			{
				Fail(INDEX_NONE, TEXT("a transaction is left open at the end"));
				return;
			}
			while (Session.Undo())
			{
				++Result.UndoRedoApplied;
			}
			FString Difference = DescribeDifference(Model.front(), CurrentTexts());
			if (!Difference.IsEmpty())
			{
				Fail(INDEX_NONE, TEXT("undo of everything did not give back the starting assets: ") + Difference);
				return;
			}
			while (Session.Redo())
			{
				++Result.UndoRedoApplied;
			}
			// The last recorded state: where the history ends, past any steps left undone.
			Difference = DescribeDifference(Model.back(), CurrentTexts());
			if (!Difference.IsEmpty())
			{
				Fail(INDEX_NONE, TEXT("redo of everything did not give back the last state: ") + Difference);
			}
		}

		FString WorkDirectory;
		FEditorSession Session;
		FScriptPlayer Player;
		std::vector<UEdGraph*> Graphs;
		/** The texts after each undo step of the history, from the start; Cursor is the current one. */
		std::vector<FGraphTexts> Model;
		int32 Cursor = 0;
		/** Whether a text field had keyboard focus at the last quiet point. */
		bool bWasEditingText = false;
		/** Whether a transaction was open when the current line began. */
		bool bOpenBeforeLine = false;
		FRandomEditingResult Result;
	};
}

TArray<FString> RandomEditing::MakeActionLines(uint32 Seed)
{
	using namespace RandomEditingPrivate;
	FChooser Choose(Seed);
	TArray<FString> Lines;
	Lines.Add(TEXT("open $SOURCE/Host/Content/PlayerCharacter.t3d"));
	Lines.Add(OverviewLine);
	int32 ReopenCount = 0;
	const int32 Actions = Choose.Between(10, 40);
	for (int32 Action = 0; Action < Actions; ++Action)
	{
		AppendAction(Choose, ReopenCount, Lines);
	}
	return Lines;
}

FRandomEditingResult RandomEditing::PlayAndCheck(const TArray<FString>& Lines, const FString& WorkDirectory)
{
	// Each run saves into a folder of its own, so no run opens what another one saved.
	static int32 RunCount = 0;
	const std::filesystem::path RunDirectory = std::filesystem::path(FStringToUtf8(WorkDirectory)) / ("run-" + std::to_string(++RunCount));
	std::error_code Error;
	std::filesystem::remove_all(RunDirectory, Error);
	std::filesystem::create_directories(RunDirectory, Error);
	FRandomEditingResult Result;
	{
		RandomEditingPrivate::FCheckedRun Run(Utf8ToFString(RunDirectory.string()));
		Result = Run.Run(Lines);
	}
	std::filesystem::remove_all(RunDirectory, Error);
	return Result;
}

TArray<FString> RandomEditing::Minimize(const TArray<FString>& Lines, const FString& WorkDirectory)
{
	// Drops ever smaller runs of lines while the sequence still fails; the first two lines (open,
	// view) stay so every candidate starts from the sample graph.
	TArray<FString> Best = Lines;
	for (int32 Chunk = FMath::Max(1, (Best.Num() - 2) / 2); Chunk >= 1; Chunk /= 2)
	{
		bool bDropped = true;
		while (bDropped)
		{
			bDropped = false;
			for (int32 Start = 2; Start + Chunk <= Best.Num(); ++Start)
			{
				TArray<FString> Candidate;
				for (int32 Index = 0; Index < Best.Num(); ++Index)
				{
					if (Index < Start || Index >= Start + Chunk)
					{
						Candidate.Add(Best[Index]);
					}
				}
				if (!PlayAndCheck(Candidate, WorkDirectory).bPassed)
				{
					Best = Candidate;
					bDropped = true;
					break;
				}
			}
		}
	}
	return Best;
}

FString RandomEditing::ToScript(const TArray<FString>& Lines)
{
	FString Script;
	for (const FString& Line : Lines)
	{
		Script += Line;
		Script += TEXT("\n");
	}
	return Script;
}
