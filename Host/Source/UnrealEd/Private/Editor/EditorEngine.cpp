// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Editor/EditorEngine.h"

#include "Editor/TransBuffer.h"
#include "Misc/EngineTransactionHook.h"
#include "Misc/ITransaction.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/Package.h"

// Owns the single editor object and forwards undo and redo work to its transaction buffer, Trans.
// InitializeHostEditor creates both and installs the hook through which Engine code opens
// transactions; ShutdownHostEditor takes them down again. Without a buffer, beginning, undoing,
// redoing and resetting do nothing, while ending and cancelling assert, because they need a
// transaction that was begun.
UEditorEngine* GEditor = nullptr;

namespace UE::EditorEngine::Private
{
	/** Lets Engine code (the new-node action) open undo steps in the editor's history. */
	class FEditorEngineTransactor final : public IEngineTransactor
	{
	public:
		virtual int32 BeginTransaction(const TCHAR* TransactionContext, const FText& Description, UObject* PrimaryObject) override
		{
			return GEditor != nullptr ? GEditor->BeginTransaction(TransactionContext, Description, PrimaryObject) : INDEX_NONE;
		}

		virtual int32 EndTransaction() override
		{
			check(GEditor != nullptr);
			return GEditor->EndTransaction();
		}
	};

	FEditorEngineTransactor EditorEngineTransactor;
}

UEditorEngine::UEditorEngine(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

int32 UEditorEngine::BeginTransaction(const TCHAR* TransactionContext, const FText& Description, UObject* PrimaryObject)
{
	// INDEX_NONE tells the caller that nothing was opened, so it must not call EndTransaction for
	// it. Otherwise the result is the nesting depth: 0 for the outermost transaction, 1 for one
	// joined inside it.
	if (!CanTransact())
	{
		return INDEX_NONE;
	}
	return Trans->Begin(TransactionContext, Description, PrimaryObject);
}

int32 UEditorEngine::BeginTransaction(const FText& Description)
{
	return BeginTransaction(nullptr, Description, nullptr);
}

int32 UEditorEngine::EndTransaction()
{
	check(Trans != nullptr);
	return Trans->End();
}

void UEditorEngine::CancelTransaction(int32 Index)
{
	check(Trans != nullptr);
	// Index is what BeginTransaction returned. 0 restores the recorded objects; a higher index
	// just closes the joined scope and leaves its changes to the outer transaction.
	Trans->Cancel(Index);
}

bool UEditorEngine::UndoTransaction(bool bCanRedo)
{
	return Trans != nullptr && Trans->Undo(bCanRedo);
}

bool UEditorEngine::RedoTransaction()
{
	return Trans != nullptr && Trans->Redo();
}

void UEditorEngine::ResetTransaction(const FText& Reason)
{
	if (Trans != nullptr)
	{
		Trans->Reset(Reason);
	}
}

bool UEditorEngine::CanTransact() const
{
	// GIsTransacting is set while an undo, redo or cancel restores objects, and
	// UTransBuffer::Begin asserts that it is not.
	return Trans != nullptr && !GIsTransacting;
}

bool UEditorEngine::IsTransactionActive() const
{
	return Trans != nullptr && Trans->IsActive();
}

UEditorEngine* UEditorEngine::InitializeHostEditor()
{
	if (GEditor == nullptr)
	{
		GEditor = NewObject<UEditorEngine>(GetTransientPackage(), NAME_None, RF_Transient);
		// A plain global pointer does not protect the object from garbage collection, so it is
		// rooted.
		GEditor->AddToRoot();
		GEditor->Trans = NewObject<UTransBuffer>(GEditor, NAME_None, RF_Transient);
		GEngineTransactor = &UE::EditorEngine::Private::EditorEngineTransactor;
	}
	return GEditor;
}

void UEditorEngine::ShutdownHostEditor()
{
	if (GEditor != nullptr)
	{
		// Clears the hook only if it is still this one, leaving a transactor installed by other
		// code in place.
		if (GEngineTransactor == &UE::EditorEngine::Private::EditorEngineTransactor)
		{
			GEngineTransactor = nullptr;
		}
		// Unrooted, not deleted: the garbage collector destroys the object later.
		GEditor->RemoveFromRoot();
		GEditor = nullptr;
	}
}
