// Copyright 2026 Scrivlet. All Rights Reserved.

#include "UObject/ObjectSnapshot.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

#include <cstring>
#include <new>
#include <vector>

struct FObjectSnapshot::FImpl
{
	struct FEntry
	{
		// The property is borrowed from the class, while Value is a separate allocation that this
		// entry's FImpl owns and frees in Clear.
		FProperty* Property = nullptr;
		void* Value = nullptr;
	};

	UClass* Class = nullptr;
	std::vector<FEntry> Entries;

	// Used for both allocation and release; aligned delete must be given the same alignment as the
	// matching new.
	static constexpr size_t Alignment = 16;

	void* NewValue(FProperty* Property)
	{
		// A property that reports no size still gets one byte.
		size_t Size = (size_t)(Property->GetSize() > 0 ? Property->GetSize() : 1);
		void* Value = ::operator new(Size, std::align_val_t(Alignment));
		std::memset(Value, 0, Size);
		Property->InitializeValue(Value);
		return Value;
	}

	void Add(FProperty* Property, const void* Source)
	{
		FEntry Entry;
		Entry.Property = Property;
		Entry.Value = NewValue(Property);
		// The destination must already be initialised, since copying assigns over an existing
		// value.
		Property->CopyCompleteValue(Entry.Value, Source);
		Entries.push_back(Entry);
	}

	void Clear()
	{
		for (FEntry& Entry : Entries)
		{
			// Lets the value release what it holds, such as string or array memory, before its own
			// storage is freed.
			Entry.Property->DestroyValue(Entry.Value);
			::operator delete(Entry.Value, std::align_val_t(Alignment));
		}
		Entries.clear();
	}

	~FImpl()
	{
		Clear();
	}
};

FObjectSnapshot::FObjectSnapshot()
	: Impl(nullptr)
{
}

FObjectSnapshot::FObjectSnapshot(const FObjectSnapshot& Other)
	: Impl(nullptr)
{
	*this = Other;
}

FObjectSnapshot::FObjectSnapshot(FObjectSnapshot&& Other)
	: Impl(Other.Impl)
{
	// Leaves the source empty, so only one snapshot deletes the data.
	Other.Impl = nullptr;
}

FObjectSnapshot& FObjectSnapshot::operator=(const FObjectSnapshot& Other)
{
	// Without this test, self-assignment would delete the values it is about to copy.
	if (this == &Other)
	{
		return *this;
	}
	delete Impl;
	Impl = nullptr;
	if (Other.Impl)
	{
		Impl = new FImpl();
		Impl->Class = Other.Impl->Class;
		for (const FImpl::FEntry& Entry : Other.Impl->Entries)
		{
			// Copies each value into new storage, so the two snapshots share no values.
			Impl->Add(Entry.Property, Entry.Value);
		}
	}
	return *this;
}

FObjectSnapshot& FObjectSnapshot::operator=(FObjectSnapshot&& Other)
{
	if (this != &Other)
	{
		delete Impl;
		Impl = Other.Impl;
		Other.Impl = nullptr;
	}
	return *this;
}

FObjectSnapshot::~FObjectSnapshot()
{
	delete Impl;
}

FObjectSnapshot FObjectSnapshot::Capture(const UObject* Object)
{
	check(Object);
	FObjectSnapshot Snapshot;
	Snapshot.Impl = new FImpl();
	Snapshot.Impl->Class = Object->GetClass();
	for (TFieldIterator<FProperty> It(Object->GetClass()); It; ++It)
	{
		// Transient values are recorded too, as the engine's transactions do; only non-transactional ones are not.
		if (!It->HasAnyPropertyFlags(CPF_NonTransactional))
		{
			Snapshot.Impl->Add(*It, It->ContainerPtrToValuePtr<void>(Object));
		}
	}
	return Snapshot;
}

bool FObjectSnapshot::IsValid() const
{
	return Impl != nullptr;
}

UClass* FObjectSnapshot::GetClass() const
{
	return Impl ? Impl->Class : nullptr;
}

void FObjectSnapshot::Restore(UObject* Object) const
{
	// The class must be exactly the captured one; a subclass is refused as well.
	check(Impl && Object && Object->GetClass() == Impl->Class);
	for (const FImpl::FEntry& Entry : Impl->Entries)
	{
		Entry.Property->CopyCompleteValue(Entry.Property->ContainerPtrToValuePtr<void>(Object), Entry.Value);
	}
}

bool FObjectSnapshot::Matches(const UObject* Object) const
{
	if (!Impl || !Object || Object->GetClass() != Impl->Class)
	{
		return false;
	}
	for (const FImpl::FEntry& Entry : Impl->Entries)
	{
		if (!Entry.Property->Identical(Entry.Property->ContainerPtrToValuePtr<void>(Object), Entry.Value))
		{
			return false;
		}
	}
	return true;
}

bool FObjectSnapshot::Equals(const FObjectSnapshot& Other) const
{
	if (!Impl || !Other.Impl)
	{
		// Two empty snapshots are equal; an empty and a filled one are not.
		return Impl == Other.Impl;
	}
	// With the same class and entry count, entries at the same index describe the same property,
	// so the loop can compare by position.
	if (Impl->Class != Other.Impl->Class || Impl->Entries.size() != Other.Impl->Entries.size())
	{
		return false;
	}
	for (size_t Index = 0; Index < Impl->Entries.size(); ++Index)
	{
		const FImpl::FEntry& Entry = Impl->Entries[Index];
		if (!Entry.Property->Identical(Entry.Value, Other.Impl->Entries[Index].Value))
		{
			return false;
		}
	}
	return true;
}

TArray<FName> FObjectSnapshot::GetDifferingProperties(const UObject* Object) const
{
	TArray<FName> Result;
	// An empty result also means that no comparison was possible. Matches returns false in that
	// case, which tells the two apart.
	if (!Impl || !Object || Object->GetClass() != Impl->Class)
	{
		return Result;
	}
	for (const FImpl::FEntry& Entry : Impl->Entries)
	{
		if (!Entry.Property->Identical(Entry.Property->ContainerPtrToValuePtr<void>(Object), Entry.Value))
		{
			Result.Add(Entry.Property->GetFName());
		}
	}
	return Result;
}

// The copies live outside any object, so the collector learns of references in them only through
// this call. The snapshot's holder has to make it during reference collection.
void FObjectSnapshot::AddReferencedObjects(FReferenceCollector& Collector)
{
	if (!Impl)
	{
		return;
	}
	for (FImpl::FEntry& Entry : Impl->Entries)
	{
		Collector.AddPropertyReferences(Entry.Property, Entry.Value);
	}
}
