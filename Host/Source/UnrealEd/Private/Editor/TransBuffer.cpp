// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Editor/TransBuffer.h"

#include "Editor/Transactor.h"
#include "Misc/ITransaction.h"

#define LOCTEXT_NAMESPACE "TransactionSystem"

namespace UE::TransBuffer::Private
{
	/** Restores the objects of Transaction with undo/redo/cancel marked in progress, so nothing records meanwhile. */
	void ApplyTransaction(FTransaction& Transaction)
	{
		check(!GIsTransacting);
		GIsTransacting = true;
		Transaction.Apply();
		GIsTransacting = false;
	}
}

UTransBuffer::UTransBuffer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, UndoCount(0)
	, ActiveCount(0)
{
}

UTransBuffer::~UTransBuffer()
{
	if (CurrentTransaction.IsValid() && GUndo == CurrentTransaction.Get())
	{
		GUndo = nullptr;
	}
}

int32 UTransBuffer::Begin(const TCHAR* SessionContext, const FText& Description, UObject* PrimaryObject)
{
	// Recording while objects are being restored would capture half-applied state.
	check(!GIsTransacting);
	const int32 Depth = ActiveCount;
	if (ActiveCount == 0)
	{
		check(!CurrentTransaction.IsValid());
		CurrentTransaction = MakeShared<FTransaction>(SessionContext, Description, PrimaryObject);
		GUndo = CurrentTransaction.Get();
	}
	++ActiveCount;
	return Depth;
}

int32 UTransBuffer::End()
{
	// Ending a transaction that was never begun means a caller's begin/end pairs are broken.
	check(ActiveCount > 0);
	--ActiveCount;
	if (ActiveCount == 0)
	{
		check(CurrentTransaction.IsValid());
		GUndo = nullptr;
		TSharedPtr<FTransaction> Finished = MoveTemp(CurrentTransaction);
		CurrentTransaction.Reset();
		// A transaction that recorded nothing is not worth an undo step, and must not cost the redo
		// history. One that recorded objects is kept even if their values came out the same, as in the
		// editor: callers that want no step for a no-op check before they open one.
		if (Finished->GetRecordCount() > 0)
		{
			if (UndoCount > 0)
			{
				UndoBuffer.RemoveAt(UndoBuffer.Num() - UndoCount, UndoCount);
				UndoCount = 0;
			}
			UndoBuffer.Add(Finished);
			OnHistoryChanged.Broadcast();
		}
	}
	return ActiveCount;
}

void UTransBuffer::Cancel(int32 StartIndex)
{
	check(ActiveCount > 0);
	if (StartIndex > 0)
	{
		// A joined scope's changes already belong to the outer transaction; only the scope ends.
		check(StartIndex == ActiveCount - 1);
		--ActiveCount;
		return;
	}

	// The outermost scope may only cancel once its joined scopes are gone.
	check(StartIndex == 0 && ActiveCount == 1);
	ActiveCount = 0;
	GUndo = nullptr;
	TSharedPtr<FTransaction> Cancelled = MoveTemp(CurrentTransaction);
	CurrentTransaction.Reset();
	UE::TransBuffer::Private::ApplyTransaction(*Cancelled);
}

bool UTransBuffer::Undo(bool bCanRedo)
{
	if (!CanUndo())
	{
		return false;
	}
	++UndoCount;
	const int32 QueueIndex = UndoBuffer.Num() - UndoCount;
	UE::TransBuffer::Private::ApplyTransaction(*UndoBuffer[QueueIndex]);
	if (!bCanRedo)
	{
		UndoBuffer.RemoveAt(QueueIndex, UndoCount);
		UndoCount = 0;
	}
	OnHistoryChanged.Broadcast();
	return true;
}

bool UTransBuffer::Redo()
{
	if (!CanRedo())
	{
		return false;
	}
	const int32 QueueIndex = UndoBuffer.Num() - UndoCount;
	--UndoCount;
	UE::TransBuffer::Private::ApplyTransaction(*UndoBuffer[QueueIndex]);
	OnHistoryChanged.Broadcast();
	return true;
}

bool UTransBuffer::CanUndo(FText* Text)
{
	if (ActiveCount > 0)
	{
		if (Text != nullptr)
		{
			*Text = LOCTEXT("CantUndoDuringTransaction", "(Can't undo while action is in progress)");
		}
		return false;
	}
	if (UndoCount >= UndoBuffer.Num())
	{
		if (Text != nullptr)
		{
			*Text = LOCTEXT("CantUndoAfterTransaction", "(Can't undo: nothing to undo)");
		}
		return false;
	}
	if (Text != nullptr)
	{
		*Text = UndoBuffer[UndoBuffer.Num() - UndoCount - 1]->GetTitle();
	}
	return true;
}

bool UTransBuffer::CanRedo(FText* Text)
{
	if (ActiveCount > 0)
	{
		if (Text != nullptr)
		{
			*Text = LOCTEXT("CantRedoDuringTransaction", "(Can't redo while action is in progress)");
		}
		return false;
	}
	if (UndoCount == 0)
	{
		if (Text != nullptr)
		{
			*Text = LOCTEXT("NothingToRedo", "(Nothing to redo)");
		}
		return false;
	}
	if (Text != nullptr)
	{
		*Text = UndoBuffer[UndoBuffer.Num() - UndoCount]->GetTitle();
	}
	return true;
}

void UTransBuffer::Reset(const FText& Reason)
{
	check(ActiveCount == 0);
	UndoBuffer.Empty();
	UndoCount = 0;
	OnHistoryChanged.Broadcast();
}

int32 UTransBuffer::GetQueueLength() const
{
	return UndoBuffer.Num();
}

const FTransaction* UTransBuffer::GetTransaction(int32 QueueIndex) const
{
	return UndoBuffer[QueueIndex].Get();
}

int32 UTransBuffer::GetUndoCount() const
{
	return UndoCount;
}

TArray<FText> UTransBuffer::GetUndoTitles() const
{
	TArray<FText> Titles;
	for (int32 Index = 0; Index < UndoBuffer.Num() - UndoCount; ++Index)
	{
		Titles.Add(UndoBuffer[Index]->GetTitle());
	}
	return Titles;
}

TArray<FText> UTransBuffer::GetRedoTitles() const
{
	TArray<FText> Titles;
	for (int32 Index = UndoBuffer.Num() - UndoCount; Index < UndoBuffer.Num(); ++Index)
	{
		Titles.Add(UndoBuffer[Index]->GetTitle());
	}
	return Titles;
}

bool UTransBuffer::IsActive() const
{
	return ActiveCount > 0;
}

int32 UTransBuffer::GetActiveCount() const
{
	return ActiveCount;
}

#undef LOCTEXT_NAMESPACE
