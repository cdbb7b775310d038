// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ScopedTransaction.h"

#include "Editor/EditorEngine.h"

FScopedTransaction::FScopedTransaction(const FText& SessionName, const bool bShouldActuallyTransact)
{
	Construct(TEXT(""), SessionName, nullptr, bShouldActuallyTransact);
}

FScopedTransaction::FScopedTransaction(const TCHAR* TransactionContext, const FText& SessionName, UObject* PrimaryObject, const bool bShouldActuallyTransact)
{
	Construct(TransactionContext, SessionName, PrimaryObject, bShouldActuallyTransact);
}

void FScopedTransaction::Construct(const TCHAR* TransactionContext, const FText& SessionName, UObject* PrimaryObject, const bool bShouldActuallyTransact)
{
	Index = INDEX_NONE;
	// Code that runs from PostEditUndo may open scopes; they must not record the state being restored.
	if (bShouldActuallyTransact && GEditor != nullptr && GEditor->CanTransact())
	{
		Index = GEditor->BeginTransaction(TransactionContext, SessionName, PrimaryObject);
		check(IsOutstanding());
	}
}

FScopedTransaction::~FScopedTransaction()
{
	if (IsOutstanding())
	{
		check(GEditor != nullptr);
		GEditor->EndTransaction();
	}
}

void FScopedTransaction::Cancel()
{
	if (IsOutstanding())
	{
		check(GEditor != nullptr);
		GEditor->CancelTransaction(Index);
		Index = INDEX_NONE;
	}
}

bool FScopedTransaction::IsOutstanding() const
{
	return Index >= 0;
}
