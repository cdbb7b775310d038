// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#if !WITH_HOST_EXTENSIONS
#error "A header of the host's own: the engine has no such header, so the plug-in must not include it."
#endif

#include "CoreMinimal.h"

class UObject;

/**
 * Host-only: how code in the Engine module opens an undo step. The transaction buffer lives in
 * UnrealEd, above Engine, so UnrealEd installs its editor here at start-up (GEngineTransactor);
 * until then, and outside the editor, Engine code runs without undo steps, as in a game.
 */
class IEngineTransactor
{
public:
	virtual ~IEngineTransactor() = default;

	/** Opens or joins a transaction; returns its depth, or INDEX_NONE when none can be opened now. */
	virtual int32 BeginTransaction(const TCHAR* TransactionContext, const FText& Description, UObject* PrimaryObject) = 0;

	/** Ends one begin. */
	virtual int32 EndTransaction() = 0;
};

/** The installed transactor, or null. */
extern ENGINE_API IEngineTransactor* GEngineTransactor;

/** One undo step for Engine code, opened through GEngineTransactor: the counterpart of FScopedTransaction. */
class FEngineTransactionScope
{
public:
	ENGINE_API FEngineTransactionScope(const TCHAR* TransactionContext, const FText& Description, UObject* PrimaryObject);
	ENGINE_API ~FEngineTransactionScope();

	FEngineTransactionScope(const FEngineTransactionScope&) = delete;
	FEngineTransactionScope& operator=(const FEngineTransactionScope&) = delete;

private:
	bool bOutstanding;
};
