// Copyright 2026 Scrivlet. All Rights Reserved.

#include "FindInGraph.h"

#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphSchema.h"
#include "Editor/EditorEngine.h"
#include "Editor/TransBuffer.h"
#include "FindInBlueprintManager.h"
#include "GraphEditor.h"
#include "InputCoreTypes.h"

namespace UE::FindInGraph::Private
{
	/** Where the first word found in Value starts, and how long it is; INDEX_NONE when none is. */
	int32 FindFirstWord(const FString& Value, const TArray<FString>& Words, int32& OutLength)
	{
		int32 First = INDEX_NONE;
		OutLength = 0;
		for (const FString& Word : Words)
		{
			const int32 At = Value.Find(Word, ESearchCase::IgnoreCase);
			if (At != INDEX_NONE && (First == INDEX_NONE || At < First))
			{
				First = At;
				OutLength = Word.Len();
			}
		}
		return First;
	}
}

TArray<FString> FFindInGraph::SplitQuery(const FString& Query)
{
	TArray<FString> Words;
	FString Word;
	for (int32 Index = 0; Index <= Query.Len(); ++Index)
	{
		const bool bEnd = Index == Query.Len();
		if (bEnd || FChar::IsWhitespace(Query[Index]))
		{
			if (!Word.IsEmpty())
			{
				Words.Add(Word);
				Word.Empty();
			}
		}
		else
		{
			Word.AppendChar(Query[Index]);
		}
	}
	return Words;
}

TOptional<FFindInGraphResult> FFindInGraph::MatchNode(const UEdGraphNode& Node, const TArray<FSearchTagDataPair>& Pairs, const TArray<FString>& Words)
{
	if (Words.Num() == 0)
	{
		return TOptional<FFindInGraphResult>();
	}
	FFindInGraphResult Result;
	TArray<uint8> Found;
	Found.Init(0, Words.Num());
	int32 BestCount = 0;
	const FSearchTagDataPair* Best = nullptr;
	for (const FSearchTagDataPair& Pair : Pairs)
	{
		if (Pair.Key.EqualTo(FFindInBlueprintSearchTags::FiB_NodeGuid))
		{
			FGuid::Parse(Pair.Value.ToString(), Result.NodeGuid);
			continue;
		}
		const FString& Value = Pair.Value.ToString();
		int32 Count = 0;
		for (int32 Index = 0; Index < Words.Num(); ++Index)
		{
			if (Value.Find(Words[Index], ESearchCase::IgnoreCase) != INDEX_NONE)
			{
				Found[Index] = 1;
				++Count;
			}
		}
		if (Count > BestCount)
		{
			BestCount = Count;
			Best = &Pair;
		}
	}
	if (Best == nullptr || Found.Contains(uint8(0)))
	{
		return TOptional<FFindInGraphResult>();
	}
	const FString& BestValue = Best->Value.ToString();
	int32 MatchLength = 0;
	const int32 MatchStart = UE::FindInGraph::Private::FindFirstWord(BestValue, Words, MatchLength);
	Result.Title = Node.GetNodeTitle(ENodeTitleType::FullTitle).ToString();
	Result.Key = Best->Key.ToString();
	Result.Snippet = MakeSnippet(BestValue, MatchStart, MatchLength);
	return Result;
}

TArray<FFindInGraphResult> FFindInGraph::Search(const UEdGraph& Graph, const FString& Query)
{
	TArray<FFindInGraphResult> Results;
	const TArray<FString> Words = SplitQuery(Query);
	if (Words.Num() == 0)
	{
		return Results;
	}
	TArray<FSearchTagDataPair> Pairs;
	for (const UEdGraphNode* Node : Graph.Nodes)
	{
		if (Node == nullptr)
		{
			continue;
		}
		Pairs.Reset();
		Node->AddSearchMetaDataInfo(Pairs);
		TOptional<FFindInGraphResult> Result = MatchNode(*Node, Pairs, Words);
		if (Result.IsSet())
		{
			Results.Add(MoveTemp(Result.GetValue()));
		}
	}
	return Results;
}

UEdGraphNode* FFindInGraph::FindNode(const UEdGraph& Graph, const FGuid& NodeGuid)
{
	if (!NodeGuid.IsValid())
	{
		return nullptr;
	}
	for (UEdGraphNode* Node : Graph.Nodes)
	{
		if (Node != nullptr && Node->NodeGuid == NodeGuid)
		{
			return Node;
		}
	}
	return nullptr;
}

FString FFindInGraph::MakeSnippet(const FString& Value, int32 MatchStart, int32 MatchLength, int32 MaxChars)
{
	int32 Start = 0;
	int32 End = Value.Len();
	if (End > MaxChars)
	{
		// A third of the room before the match, so the word reads in its sentence.
		const int32 Anchor = FMath::Max(MatchStart, 0);
		Start = FMath::Clamp(Anchor - MaxChars / 3, 0, Value.Len() - MaxChars);
		End = Start + MaxChars;
		// A match longer than the room still starts inside the snippet.
		if (MatchLength > MaxChars && Anchor > Start)
		{
			Start = Anchor;
			End = FMath::Min(Start + MaxChars, Value.Len());
		}
	}
	FString Snippet;
	if (Start > 0)
	{
		Snippet += TEXT("...");
	}
	for (int32 Index = Start; Index < End; ++Index)
	{
		const TCHAR Character = Value[Index];
		Snippet.AppendChar(Character == TEXT('\n') || Character == TEXT('\r') || Character == TEXT('\t') ? TEXT(' ') : Character);
	}
	if (End < Value.Len())
	{
		Snippet += TEXT("...");
	}
	return Snippet;
}

FFindInGraphPanel::FFindInGraphPanel()
{
}

FFindInGraphPanel::~FFindInGraphPanel()
{
	StopListening();
}

void FFindInGraphPanel::Open(UEdGraph* InGraph)
{
	bOpen = true;
	bHasKeyboardFocus = true;
	if (Graph.Get() != InGraph)
	{
		SelectedIndex = INDEX_NONE;
	}
	Graph = InGraph;
	Listen(InGraph);
	bStale = true;
}

void FFindInGraphPanel::FollowGraph(UEdGraph* InGraph)
{
	if (Graph.Get() == InGraph && Graph.IsValid() == (InGraph != nullptr))
	{
		return;
	}
	Graph = InGraph;
	SelectedIndex = INDEX_NONE;
	Results.Reset();
	bStale = true;
	if (bOpen)
	{
		Listen(InGraph);
	}
}

void FFindInGraphPanel::Close()
{
	bOpen = false;
	bHasKeyboardFocus = false;
	StopListening();
	Results.Reset();
	bStale = true;
}

void FFindInGraphPanel::SetKeyboardFocus(bool bFocus)
{
	bHasKeyboardFocus = bOpen && bFocus;
}

void FFindInGraphPanel::SetQuery(const FString& InQuery)
{
	if (Query != InQuery)
	{
		Query = InQuery;
		SelectedIndex = INDEX_NONE;
		bStale = true;
	}
}

const TArray<FFindInGraphResult>& FFindInGraphPanel::GetResults()
{
	if (bStale)
	{
		bStale = false;
		// The selected row stays on its node while that node is still found.
		const FGuid SelectedGuid = Results.IsValidIndex(SelectedIndex) ? Results[SelectedIndex].NodeGuid : FGuid();
		const UEdGraph* SearchedGraph = Graph.Get();
		Results = SearchedGraph != nullptr ? FFindInGraph::Search(*SearchedGraph, Query) : TArray<FFindInGraphResult>();
		SelectedIndex = Results.Num() > 0 ? 0 : INDEX_NONE;
		for (int32 Index = 0; Index < Results.Num(); ++Index)
		{
			if (SelectedGuid.IsValid() && Results[Index].NodeGuid == SelectedGuid)
			{
				SelectedIndex = Index;
				break;
			}
		}
	}
	return Results;
}

int32 FFindInGraphPanel::GetSelectedIndex()
{
	GetResults();
	return SelectedIndex;
}

void FFindInGraphPanel::SelectResult(int32 Index)
{
	const TArray<FFindInGraphResult>& Current = GetResults();
	SelectedIndex = Current.Num() > 0 ? FMath::Clamp(Index, 0, Current.Num() - 1) : INDEX_NONE;
}

bool FFindInGraphPanel::OpenResult(int32 Index, SGraphEditor* GraphEditor)
{
	const TArray<FFindInGraphResult>& Current = GetResults();
	UEdGraph* SearchedGraph = Graph.Get();
	if (!Current.IsValidIndex(Index) || GraphEditor == nullptr || SearchedGraph == nullptr || GraphEditor->GetCurrentGraph() != SearchedGraph)
	{
		return false;
	}
	SelectedIndex = Index;
	UEdGraphNode* Node = FFindInGraph::FindNode(*SearchedGraph, Current[Index].NodeGuid);
	if (Node == nullptr)
	{
		return false;
	}
	GraphEditor->JumpToNode(Node, false, true);
	return true;
}

bool FFindInGraphPanel::HandleKey(const FKey& Key, bool bControl, bool bAlt)
{
	if (!HasKeyboardFocus())
	{
		return false;
	}
	if (Key == EKeys::Up || Key == EKeys::Down)
	{
		if (GetResults().Num() > 0)
		{
			SelectResult(SelectedIndex + (Key == EKeys::Down ? 1 : -1));
		}
		return true;
	}
	if (Key == EKeys::BackSpace)
	{
		if (!Query.IsEmpty())
		{
			SetQuery(bControl ? FString() : Query.Left(Query.Len() - 1));
		}
		return true;
	}
	// Other keys without Control or Alt type characters, which arrive as character events; the
	// query box takes their key-down too so the graph behind it does not act on them.
	return !bControl && !bAlt;
}

bool FFindInGraphPanel::HandleCharacter(TCHAR Character)
{
	if (!HasKeyboardFocus() || Character < TEXT(' ') || Character == 0x7f)
	{
		return false;
	}
	SetQuery(Query + FString::Chr(Character));
	return true;
}

void FFindInGraphPanel::Listen(UEdGraph* InGraph)
{
	if (ListenedGraph.Get() != InGraph || !ListenedGraph.IsValid())
	{
		if (UEdGraph* Old = ListenedGraph.Get())
		{
			Old->RemoveOnGraphChangedHandler(GraphChangedHandle);
		}
		ListenedGraph = InGraph;
		if (InGraph != nullptr)
		{
			GraphChangedHandle = InGraph->AddOnGraphChangedHandler(FOnGraphChanged::FDelegate::CreateLambda([this](const FEdGraphEditAction&)
			{
				bStale = true;
			}));
		}
	}
	if (!ListenedHistory.IsValid() && GEditor != nullptr && GEditor->Trans != nullptr)
	{
		ListenedHistory = GEditor->Trans;
		HistoryChangedHandle = GEditor->Trans->OnHistoryChanged.AddLambda([this]()
		{
			bStale = true;
		});
	}
}

void FFindInGraphPanel::StopListening()
{
	if (UEdGraph* Old = ListenedGraph.Get())
	{
		Old->RemoveOnGraphChangedHandler(GraphChangedHandle);
	}
	ListenedGraph.Reset();
	if (UTransBuffer* History = ListenedHistory.Get())
	{
		History->OnHistoryChanged.Remove(HistoryChangedHandle);
	}
	ListenedHistory.Reset();
}
