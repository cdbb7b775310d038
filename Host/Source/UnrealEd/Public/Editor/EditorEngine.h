// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "UObject/ObjectMacros.h"
#include "EditorEngine.generated.h"

class UTransBuffer;

/** The editor: owns the undo history. The editor program makes one at start-up (GEditor). */
UCLASS(MinimalAPI, Transient)
class UEditorEngine : public UObject
{
	GENERATED_BODY()

public:
	UEditorEngine(const FObjectInitializer& ObjectInitializer);

	/** The undo history. */
	UPROPERTY()
	TObjectPtr<UTransBuffer> Trans;

	/** Opens or joins a transaction; returns its depth (0 = outermost) or INDEX_NONE when transacting is not possible. */
	UNREALED_API int32 BeginTransaction(const TCHAR* TransactionContext, const FText& Description, UObject* PrimaryObject);

	/** The same without a context. */
	UNREALED_API int32 BeginTransaction(const FText& Description);

	/** Ends one begin; returns the depth left open. */
	UNREALED_API int32 EndTransaction();

	/** Cancels from a depth returned by BeginTransaction. */
	UNREALED_API void CancelTransaction(int32 Index);

	/** Undoes the newest step. */
	UNREALED_API bool UndoTransaction(bool bCanRedo = true);

	/** Redoes the oldest undone step. */
	UNREALED_API bool RedoTransaction();

	/** Drops the undo history. */
	UNREALED_API void ResetTransaction(const FText& Reason);

	/** Whether a transaction can be opened now: false while undo or redo is applied. */
	UNREALED_API bool CanTransact() const;

	/** Whether a transaction is open. */
	UNREALED_API bool IsTransactionActive() const;

	/**
	 * Makes GEditor (rooted, with a fresh history) unless it exists; returns it. Called by the
	 * UnrealEd module at start-up and by harnesses that run without the module manager.
	 */
	UNREALED_API static UEditorEngine* InitializeHostEditor();

	/** Unroots and forgets GEditor. Called by the UnrealEd module at shut-down. */
	UNREALED_API static void ShutdownHostEditor();
};

/** The running editor, or null outside the editor. */
extern UNREALED_API UEditorEngine* GEditor;
