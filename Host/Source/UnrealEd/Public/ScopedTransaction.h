// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

class UObject;

/**
 * One undo step from construction to destruction. Every object the scope's code calls Modify on
 * is recorded once; destroying the scope closes the step, and a step that recorded nothing leaves
 * no undo entry. A scope opened while another is open joins the outermost one (its title is the
 * outermost's). Without an editor engine, or while undo/redo is being applied, nothing is opened.
 */
class FScopedTransaction
{
public:
	/**
	 * Opens (or joins) a transaction.
	 * @param SessionName              the title of the undo step
	 * @param bShouldActuallyTransact  false makes the scope do nothing
	 */
	UE_NODISCARD_CTOR UNREALED_API FScopedTransaction(const FText& SessionName, const bool bShouldActuallyTransact = true);

	/** The same, with a context string and the object the step is mainly about. */
	UE_NODISCARD_CTOR UNREALED_API FScopedTransaction(const TCHAR* TransactionContext, const FText& SessionName, UObject* PrimaryObject, const bool bShouldActuallyTransact = true);

	/** Ends the scope if it is still outstanding. */
	UNREALED_API ~FScopedTransaction();

	FScopedTransaction(const FScopedTransaction&) = delete;
	FScopedTransaction& operator=(const FScopedTransaction&) = delete;

	/**
	 * Cancelling the outermost scope restores every recorded object and drops the step. Cancelling a
	 * joined scope only ends that scope: its changes belong to the outermost step, which is kept.
	 */
	UNREALED_API void Cancel();

	/** Whether the scope opened or joined a transaction that it has not ended or cancelled yet. */
	UNREALED_API bool IsOutstanding() const;

private:
	void Construct(const TCHAR* TransactionContext, const FText& SessionName, UObject* PrimaryObject, const bool bShouldActuallyTransact);

	/** Depth at which this scope joined (0 = outermost); INDEX_NONE when not outstanding. */
	int32 Index;
};
