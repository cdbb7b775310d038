// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraphNode_Comment.h"
#include "EdGraphSchema_K2.h"
#include "Editor/EditorEngine.h"
#include "Editor/TransBuffer.h"
#include "Editor/Transactor.h"
#include "ScopedTransaction.h"
#include "Containers/StringConv.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <gtest/gtest.h>

/**
 * An editor with an empty undo history and one transactional Blueprint-like graph. GUIDs are seeded
 * so every run makes the same ones.
 */
class FEdGraphTestFixture : public ::testing::Test
{
protected:
	virtual void SetUp() override
	{
		FGuid::ResetNewGuidSeed(1234);
		UEditorEngine::InitializeHostEditor();
		GEditor->ResetTransaction(FText::GetEmpty());
		Graph = NewGraph();
		// Rooted so tests can collect garbage mid-way and only lose what nothing holds.
		Graph->AddToRoot();
	}

	virtual void TearDown() override
	{
		// Leave no open transaction behind for the next test, even when this one failed mid-scope.
		while (GEditor->IsTransactionActive())
		{
			GEditor->EndTransaction();
		}
		GEditor->ResetTransaction(FText::GetEmpty());
		Graph->RemoveFromRoot();
		Graph = nullptr;
		CollectGarbage();
	}

	UEdGraph* NewGraph() const
	{
		UEdGraph* NewGraphObject = NewObject<UEdGraph>(GetTransientPackage(), NAME_None, RF_Transactional);
		NewGraphObject->Schema = UEdGraphSchema_K2::StaticClass();
		return NewGraphObject;
	}

	/** A stock comment placed in Graph directly (no action, no transaction). */
	UEdGraphNode_Comment* AddComment() const
	{
		UEdGraphNode_Comment* Comment = NewObject<UEdGraphNode_Comment>(Graph, NAME_None, RF_Transactional);
		Graph->AddNode(Comment, false, false);
		return Comment;
	}

	static UTransBuffer& History()
	{
		return *GEditor->Trans;
	}

	static TArray<FString> UndoTitles()
	{
		TArray<FString> Titles;
		for (const FText& Title : History().GetUndoTitles())
		{
			Titles.Add(Title.ToString());
		}
		return Titles;
	}

	UEdGraph* Graph = nullptr;
};
