// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

class UObject;

/**
 * The open undo transaction, as the object system sees it. The editor's transaction buffer implements
 * it and sets GUndo while a transaction is open; UObject::Modify records objects through it.
 */
class ITransaction
{
public:
	virtual ~ITransaction() = default;

	/** Called by UObject::Modify before Object changes; the transaction keeps the first state per object. */
	virtual void SaveObject(UObject* Object) = 0;
};

/** The open transaction, or null. Set and cleared by the editor's transaction buffer. */
extern COREUOBJECT_API ITransaction* GUndo;

/** True while the transaction buffer applies an undo or redo (Modify then records nothing). */
extern COREUOBJECT_API bool GIsTransacting;
