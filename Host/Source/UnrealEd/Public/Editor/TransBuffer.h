// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "TransBuffer.generated.h"

class FTransaction;

/**
 * The editor's undo history: a queue of finished transactions and the one being recorded. Undo
 * walks back through the queue, redo forward; finishing a new transaction drops the undone ones.
 */
UCLASS(MinimalAPI, Transient)
class UTransBuffer : public UObject
{
	GENERATED_BODY()

public:
	UTransBuffer(const FObjectInitializer& ObjectInitializer);
	virtual ~UTransBuffer() override;

	/**
	 * Opens a transaction, or joins the open one. Makes the open transaction GUndo.
	 * @return the depth of this begin: 0 for the outermost
	 */
	UNREALED_API int32 Begin(const TCHAR* SessionContext, const FText& Description, UObject* PrimaryObject = nullptr);

	/**
	 * Ends one begin. The outermost end queues the transaction as an undo step if it recorded
	 * anything and clears GUndo. Ending without a begin trips a check.
	 * @return the depth left open
	 */
	UNREALED_API int32 End();

	/**
	 * Cancels from depth StartIndex. Depth 0 restores every recorded object and drops the
	 * transaction; a deeper index only ends that begin.
	 */
	UNREALED_API void Cancel(int32 StartIndex = 0);

	/** Undoes the newest step that is not undone. Refused (false) while a transaction is open or when there is nothing to undo. */
	UNREALED_API bool Undo(bool bCanRedo = true);

	/** Redoes the oldest undone step. Refused (false) while a transaction is open or when there is nothing to redo. */
	UNREALED_API bool Redo();

	/** Whether Undo would do something; fills Text with the reason it would not, or the step's title. */
	UNREALED_API bool CanUndo(FText* Text = nullptr);

	/** Whether Redo would do something; fills Text with the reason it would not, or the step's title. */
	UNREALED_API bool CanRedo(FText* Text = nullptr);

	/** Drops the whole history. Refused while a transaction is open (check). */
	UNREALED_API void Reset(const FText& Reason);

	/** Number of steps in the queue, undone ones included. */
	UNREALED_API int32 GetQueueLength() const;

	/** A step of the queue, oldest first. */
	UNREALED_API const FTransaction* GetTransaction(int32 QueueIndex) const;

	/** Number of steps at the end of the queue that are undone (redoable). */
	UNREALED_API int32 GetUndoCount() const;

	/** Titles of the steps that can be undone, oldest first (host convenience for tests and the editor's history view). */
	UNREALED_API TArray<FText> GetUndoTitles() const;

	/** Titles of the steps that can be redone, next redo first. */
	UNREALED_API TArray<FText> GetRedoTitles() const;

	/** Whether a transaction is open. */
	UNREALED_API bool IsActive() const;

	/** Depth of the open transaction (0 when none is open). */
	UNREALED_API int32 GetActiveCount() const;

	/** Broadcast after a step was queued, undone, redone or the history reset. */
	FSimpleMulticastDelegate OnHistoryChanged;

private:
	TArray<TSharedPtr<FTransaction>> UndoBuffer;
	TSharedPtr<FTransaction> CurrentTransaction;
	int32 UndoCount;
	int32 ActiveCount;
};
