// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Misc/EngineTransactionHook.h"

IEngineTransactor* GEngineTransactor = nullptr;

FEngineTransactionScope::FEngineTransactionScope(const TCHAR* TransactionContext, const FText& Description, UObject* PrimaryObject)
	: bOutstanding(false)
{
	if (GEngineTransactor != nullptr)
	{
		bOutstanding = GEngineTransactor->BeginTransaction(TransactionContext, Description, PrimaryObject) != INDEX_NONE;
	}
}

FEngineTransactionScope::~FEngineTransactionScope()
{
	if (bOutstanding && GEngineTransactor != nullptr)
	{
		GEngineTransactor->EndTransaction();
	}
}
