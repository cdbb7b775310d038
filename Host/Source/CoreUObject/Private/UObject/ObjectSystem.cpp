// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ObjectSystemInternals.h"

#include "Misc/ITransaction.h"
#include "UObject/Class.h"
#include "UObject/GCObject.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtr.h"

#include <algorithm>
#include <cstring>
#include <new>

// Holds the object system's run-time core: a global slot array with a name hash, object
// construction and destruction, look-up by name or path, packages, weak pointers and
// mark-and-sweep garbage collection. Creation goes from StaticConstructObject_Internal through
// Construct, which announces the memory in a thread-local record that the UObjectBase constructor
// consumes to claim a slot and enter the hash. Destruction runs BeginDestroy, FinishDestroy and
// then the destructor, which frees the slot and raises its serial so that weak pointers to it go
// null. An object's name and outer are its hash key, so changing either means removing it from the
// hash first and adding it back afterwards.
ITransaction* GUndo = nullptr;
bool GIsTransacting = false;

namespace
{
	// Construct sets this just before it calls a class constructor, and the UObjectBase
	// constructor takes it and clears it. It is per thread, so constructions on different threads
	// do not see each other's record.
	thread_local FPendingConstruction* GPendingConstruction = nullptr;
	// Innermost construction last. Kept as a pointer so that a thread allocates the vector only on
	// first use.
	thread_local std::vector<FObjectInitializer*>* GInitializerStack = nullptr;
	// True for the whole of CollectGarbage, including the destroy callbacks; construction checks
	// it and refuses to run.
	bool GIsCollectingGarbage = false;
	bool GIsExiting = false;

	std::vector<FObjectInitializer*>& InitializerStack()
	{
		if (!GInitializerStack)
		{
			GInitializerStack = new std::vector<FObjectInitializer*>();
		}
		return *GInitializerStack;
	}

	// False for a null class, so callers may pass the class of an object that has not been given
	// one yet.
	bool IsPackageClass(const UClass* Class)
	{
		return Class && Class->IsChildOf(UPackage::StaticClass());
	}

	// Null until GetTransientPackage first runs. Dirty marking compares against it so that this
	// package never becomes dirty.
	UPackage* GTransientPackage = nullptr;
}

// --------------------------------------------------------------------------------------------
// FUObjectArray

FUObjectArray& FUObjectArray::Get()
{
	// Allocated once and never deleted, so destructors of static objects, such as an FGCObject,
	// can still reach the array while the program exits.
	static FUObjectArray* Array = new FUObjectArray();
	return *Array;
}

FObjectItem* FUObjectArray::ItemOf(const UObjectBase* Object)
{
	// The index alone does not prove that the slot belongs to this object, because slots are
	// reused. Callers that need certainty also compare Item->Object with their pointer.
	int32 Index = FObjectSystemInternals::GetIndex(Object);
	return (Index >= 0 && Index < (int32)Items.size()) ? &Items[Index] : nullptr;
}

// Enters the object in two indexes: (outer, name) to object for look-ups, and outer to list of
// children for enumeration. A null outer is a valid key and holds the top-level objects. Name and
// outer are passed in because the UObjectBase constructor calls this before the object is a
// complete UObject.
void FUObjectArray::AddToHash(UObjectBase* Object, const UObject* Outer, FName Name)
{
	// Stored, never used as a UObject here: the object may still be under construction.
	UObject* AsObject = reinterpret_cast<UObject*>(Object);
	// An existing entry under the same key is overwritten, so callers check for a clash first. The
	// key uses the comparison index, so two names that differ only in letter case clash under one
	// outer.
	NameHash[FNameKey{ Outer, Name.GetComparisonIndex() }] = AsObject;
	FInnerList& List = Inners[Outer];
	if (FObjectItem* Item = ItemOf(Object))
	{
		// Remembers the position in the child list so that removal need not search for it.
		Item->InnerSlot = static_cast<int32>(List.Objects.size());
	}
	List.Objects.push_back(AsObject);
}

// Undoes AddToHash, and must be given the outer and name the object was added under. Removal
// leaves a null hole in the child list instead of shifting the later children, which keeps the
// slots they remember correct and makes removal from a large outer cheap.
void FUObjectArray::RemoveFromHash(UObjectBase* Object, const UObject* Outer, FName Name)
{
	UObject* AsObject = reinterpret_cast<UObject*>(Object);
	auto Found = NameHash.find(FNameKey{ Outer, Name.GetComparisonIndex() });
	// The entry is erased only if it still points at this object; another object may have taken
	// over the key since.
	if (Found != NameHash.end() && Found->second == AsObject)
	{
		NameHash.erase(Found);
	}
	auto ListIt = Inners.find(Outer);
	if (ListIt == Inners.end())
	{
		return;
	}
	FInnerList& List = ListIt->second;
	FObjectItem* Item = ItemOf(Object);
	// A missing or unset slot becomes the list size, which is out of range and so leads to the
	// search below.
	size_t Slot = Item && Item->InnerSlot >= 0 ? static_cast<size_t>(Item->InnerSlot) : List.Objects.size();
	if (Slot >= List.Objects.size() || List.Objects[Slot] != AsObject)
	{
		// Fallback when the remembered slot does not lead to this object: search the list, and
		// give up quietly if the object is not in it.
		Slot = 0;
		while (Slot < List.Objects.size() && List.Objects[Slot] != AsObject)
		{
			++Slot;
		}
		if (Slot == List.Objects.size())
		{
			return;
		}
	}
	List.Objects[Slot] = nullptr;
	++List.NumHoles;
	if (Item)
	{
		Item->InnerSlot = -1;
	}
	// Only holes are left, so the whole entry goes. List refers into that entry and must not be
	// used after the erase.
	if (List.NumHoles == List.Objects.size())
	{
		Inners.erase(ListIt);
		return;
	}
	// Compacts only when there are more than 16 holes and they fill over half the list, so the
	// cost is spread over many removals. With 40 slots, the 20th hole does nothing (40 > 40 is
	// false); the 21st triggers it (42 > 40) and 19 children remain.
	if (List.NumHoles > 16 && List.NumHoles * 2 > List.Objects.size())
	{
		size_t Kept = 0;
		for (UObject* Inner : List.Objects)
		{
			if (Inner)
			{
				if (FObjectItem* InnerItem = ItemOf(Inner))
				{
					// Children move down, so each remembered slot has to follow. The order of the
					// children is kept.
					InnerItem->InnerSlot = static_cast<int32>(Kept);
				}
				List.Objects[Kept++] = Inner;
			}
		}
		List.Objects.resize(Kept);
		List.NumHoles = 0;
	}
}

void FUObjectArray::AddToHash(UObject* Object)
{
	AddToHash(Object, Object->GetOuter(), Object->GetFName());
}

// Reads the object's current name and outer, so it has to run before either is changed, as Rename
// does.
void FUObjectArray::RemoveFromHash(UObject* Object)
{
	RemoveFromHash(Object, Object->GetOuter(), Object->GetFName());
}

// An exact look-up of a direct child; a null outer finds top-level objects such as packages. The
// result is not filtered, so it may be garbage or already in destruction.
UObject* FUObjectArray::FindInOuter(const UObject* Outer, FName Name) const
{
	auto Found = NameHash.find(FNameKey{ Outer, Name.GetComparisonIndex() });
	return Found == NameHash.end() ? nullptr : Found->second;
}

// --------------------------------------------------------------------------------------------
// UObjectBase

UObjectBase::UObjectBase()
{
	// Only the object system makes objects: it announces the memory it is about to construct.
	FPendingConstruction* Pending = GPendingConstruction;
	checkf(Pending && Pending->Memory == (void*)this, TEXT("Objects are made with NewObject, never on the stack or with new"));
	// Consumed at once: an object constructed by any other route while this constructor is still
	// running finds no record and fails the check above.
	GPendingConstruction = nullptr;

	ObjectFlags = Pending->Flags;
	ClassPrivate = Pending->Class;
	NamePrivate = Pending->Name;
	OuterPrivate = Pending->Outer;

	FUObjectArray& Array = FUObjectArray::Get();
	if (!Array.FreeSlots.empty())
	{
		// The most recently freed slot is reused first. Its serial number is left as the
		// destructor raised it, which is what tells the new object from the old one.
		InternalIndex = Array.FreeSlots.back();
		Array.FreeSlots.pop_back();
		FObjectItem& Item = Array.Items[InternalIndex];
		Item.Object = reinterpret_cast<UObject*>(this);
		Item.InnerSlot = -1;
	}
	else
	{
		InternalIndex = (int32)Array.Items.size();
		FObjectItem Item;
		Item.Object = reinterpret_cast<UObject*>(this);
		// Serials start at 1, because FWeakObjectPtr::Get checks that a stored serial is greater
		// than zero.
		Item.SerialNumber = 1;
		Array.Items.push_back(Item);
	}
	++Array.NumLiveObjects;
	// Bootstrap objects skip this step and are entered later by FixBootstrapObject, once their
	// class and outer are known.
	if (Pending->bRegisterName)
	{
		Array.AddToHash(this, OuterPrivate, NamePrivate);
	}
}

UObjectBase::~UObjectBase()
{
	FUObjectArray& Array = FUObjectArray::Get();
	FObjectItem* Item = Array.ItemOf(this);
	// Only the object that owns the slot may release it. The hash entry goes first, while the
	// name, outer and slot are still in place.
	if (Item && Item->Object == reinterpret_cast<UObject*>(this))
	{
		Array.RemoveFromHash(this, OuterPrivate, NamePrivate);
		Item->Object = nullptr;
		// A new serial makes every weak pointer to this slot resolve to null from now on.
		++Item->SerialNumber;
		Item->bRooted = false;
		Item->bGarbage = false;
		--Array.NumLiveObjects;
		Array.FreeSlots.push_back(InternalIndex);
	}
}

bool UObjectBase::IsValidLowLevel() const
{
	// Called on a pointer, never through null (that would be undefined before this line runs).
	FUObjectArray& Array = FUObjectArray::Get();
	int32 Index = InternalIndex;
	return Index >= 0 && Index < (int32)Array.Items.size() && Array.Items[Index].Object == reinterpret_cast<const UObject*>(this);
}

// --------------------------------------------------------------------------------------------
// UObjectBaseUtility

FString UObjectBaseUtility::GetName() const
{
	return GetFName().ToString();
}

// Builds the path from the outermost object down by recursing through the outers, stopping below
// StopOuter. For package /Game/P holding A, which holds B, which holds C, the result for C is
// "/Game/P.A:B.C"; with A as StopOuter it is "B.C". Asking for the path of StopOuter itself gives
// "None".
FString UObjectBaseUtility::GetPathName(const UObject* StopOuter) const
{
	if ((const UObject*)this == StopOuter)
	{
		return FString(TEXT("None"));
	}
	FString Result;
	UObject* Outer = GetOuter();
	if (Outer && Outer != StopOuter)
	{
		Result = Outer->GetPathName(StopOuter);
		// The first object below an asset is separated by ':' (its outer is not a package, its outer's outer is).
		UObject* OuterOuter = Outer->GetOuter();
		bool bSubObject = !IsPackageClass(Outer->GetClass()) && OuterOuter && IsPackageClass(OuterOuter->GetClass());
		Result.AppendChar(bSubObject ? TEXT(':') : TEXT('.'));
	}
	Result += GetName();
	return Result;
}

FString UObjectBaseUtility::GetFullName(const UObject* StopOuter, EObjectFullNameFlags Flags) const
{
	FString Result = (Flags == EObjectFullNameFlags::IncludeClassPackage) ? GetClass()->GetPathName() : GetClass()->GetName();
	Result.AppendChar(TEXT(' '));
	Result += GetPathName(StopOuter);
	return Result;
}

// Climbs to the object without an outer. The cast is unchecked, so the result is a real package
// only if the chain ends in one; MarkPackageDirty tests that before using it.
UPackage* UObjectBaseUtility::GetOutermost() const
{
	const UObject* Top = (const UObject*)this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	return (UPackage*)Top;
}

UPackage* UObjectBaseUtility::GetPackage() const
{
	return GetOutermost();
}

// The ancestor directly below the top of the chain, or the object itself if it sits there. In
// "/Game/P.A:B.C" both C and A give A, while the package gives null.
UObject* UObjectBaseUtility::GetOutermostObject() const
{
	const UObject* Top = (const UObject*)this;
	if (!Top->GetOuter())
	{
		return nullptr;
	}
	while (Top->GetOuter() && Top->GetOuter()->GetOuter())
	{
		Top = Top->GetOuter();
	}
	return const_cast<UObject*>(Top);
}

// Looks at every level of outers, not just the direct one. An object is not in itself.
bool UObjectBaseUtility::IsIn(const UObject* SomeOuter) const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer == SomeOuter)
		{
			return true;
		}
	}
	return false;
}

// Returns the nearest outer of the given class or a class derived from it. The search starts at
// the outer, so the object itself is never returned.
UObject* UObjectBaseUtility::GetTypedOuter(UClass* Target) const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer->IsA(Target))
		{
			return Outer;
		}
	}
	return nullptr;
}

bool UObjectBaseUtility::IsA(const UClass* SomeBase) const
{
	return SomeBase && GetClass() && GetClass()->IsChildOf(SomeBase);
}

// Adds to the flags already set; SetFlagsInternal receives the complete new value.
void UObjectBaseUtility::SetFlags(EObjectFlags NewFlags)
{
	FObjectSystemInternals::SetFlagsInternal(this, GetFlags() | NewFlags);
}

void UObjectBaseUtility::ClearFlags(EObjectFlags FlagsToClear)
{
	FObjectSystemInternals::SetFlagsInternal(this, GetFlags() & ~FlagsToClear);
}

namespace
{
	/** The slot of an object the array holds; marking anything else is a misuse. */
	FObjectItem& CheckedItemOf(const UObjectBase* Object)
	{
		FObjectItem* Item = FUObjectArray::Get().ItemOf(Object);
		check(Item);
		return *Item;
	}
}

// A rooted object starts the marking in CollectGarbage even when it is also marked as garbage.
// This is a flag, not a count: one RemoveFromRoot undoes any number of calls.
void UObjectBaseUtility::AddToRoot()
{
	CheckedItemOf(this).bRooted = true;
}

void UObjectBaseUtility::RemoveFromRoot()
{
	CheckedItemOf(this).bRooted = false;
}

bool UObjectBaseUtility::IsRooted() const
{
	FObjectItem* Item = FUObjectArray::Get().ItemOf(this);
	return Item && Item->bRooted;
}

// Destroys nothing by itself. From now on IsValid and default weak look-ups reject the object, and
// unless it is rooted the next collection clears the reflected references it meets. It can still
// survive that collection, for instance as the outer of an object that is kept.
void UObjectBaseUtility::MarkAsGarbage()
{
	CheckedItemOf(this).bGarbage = true;
}

void UObjectBaseUtility::ClearGarbage()
{
	CheckedItemOf(this).bGarbage = false;
}

bool UObjectBaseUtility::IsGarbage() const
{
	FObjectItem* Item = FUObjectArray::Get().ItemOf(this);
	return Item && Item->bGarbage;
}

// True if the object or any of its outers carries one of the flags, so the parts inside a template
// count as templates too.
bool UObjectBaseUtility::IsTemplate(EObjectFlags TemplateTypes) const
{
	for (const UObject* Test = (const UObject*)this; Test; Test = Test->GetOuter())
	{
		if (Test->HasAnyFlags(TemplateTypes))
		{
			return true;
		}
	}
	return false;
}

// Returns true when the package can be marked, even if it was dirty already. Transient objects,
// class default objects, anything in a transient package and chains that do not end in a package
// are refused.
bool UObjectBaseUtility::MarkPackageDirty() const
{
	if (HasAnyFlags(RF_Transient | RF_ClassDefaultObject))
	{
		return false;
	}
	UPackage* Package = GetOutermost();
	if (!Package || Package == GTransientPackage || Package->HasAnyFlags(RF_Transient) || !Package->IsA(UPackage::StaticClass()))
	{
		return false;
	}
	Package->SetDirtyFlag(true);
	return true;
}

// --------------------------------------------------------------------------------------------
// UObject

UObject::UObject()
{
}

UObject::UObject(const FObjectInitializer& ObjectInitializer)
{
}

UObject::~UObject()
{
}

void UObject::__DefaultConstructor(const FObjectInitializer& X)
{
	::new ((void*)X.GetObj()) UObject(X);
}

// Call this before changing the object, so that the transaction records its old state. Nothing is
// recorded without an open transaction or while GIsTransacting is set; the return value says
// whether it was. Dirtying the package is independent of that and happens outside transactions
// too.
bool UObject::Modify(bool bAlwaysMarkDirty)
{
	bool bSaved = false;
	if (GUndo && !GIsTransacting)
	{
		// The host is stricter than the engine, which would silently skip the object.
		checkf(HasAnyFlags(RF_Transactional), TEXT("Modify() on %s inside a transaction, but it is not RF_Transactional"), *GetFullName());
		GUndo->SaveObject(this);
		bSaved = true;
	}
	if (bAlwaysMarkDirty)
	{
		MarkPackageDirty();
	}
	return bSaved;
}

void UObject::PostInitProperties()
{
}

void UObject::PostLoad()
{
}

void UObject::BeginDestroy()
{
}

void UObject::FinishDestroy()
{
}

void UObject::PreEditChange(FProperty* PropertyAboutToChange)
{
}

void UObject::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
}

bool UObject::CanEditChange(const FProperty* InProperty) const
{
	// A null property asks about the object as a whole and is allowed.
	return !InProperty || !InProperty->HasAnyPropertyFlags(CPF_EditConst);
}

void UObject::PreEditUndo()
{
}

void UObject::PostEditUndo()
{
}

void UObject::PostEditImport()
{
}

void UObject::PostDuplicate(bool bDuplicateForPIE)
{
}

void UObject::PostRename(UObject* OldOuter, const FName OldName)
{
}

// Changes name, outer or both; a null name asks for a generated one and a null outer keeps the
// current one. Returns false, with the object unchanged, when another object already has that name
// in the target outer. Finding the object itself is no clash, so a change of letter case alone
// passes.
bool UObject::Rename(const TCHAR* InName, UObject* NewOuter, ERenameFlags Flags)
{
	UObject* TargetOuter = NewOuter ? NewOuter : GetOuter();
	FName NewName = InName ? FName(InName) : MakeUniqueObjectName(TargetOuter, GetClass());
	UObject* Existing = FUObjectArray::Get().FindInOuter(TargetOuter, NewName);
	if (Existing && Existing != this)
	{
		return false;
	}
	// A test run stops here, after the clash check and before anything about the object changes.
	if (Flags & REN_Test)
	{
		return true;
	}
	if (!(Flags & REN_NonTransactional) && !(Flags & REN_DoNotDirty))
	{
		// Must come before the change, so that the transaction saves the old name and outer.
		Modify();
	}
	UObject* OldOuter = GetOuter();
	FName OldName = GetFName();
	FUObjectArray& Array = FUObjectArray::Get();
	// The hash key is made of outer and name, so the entry is removed under the old pair and added
	// under the new one. Changing the fields first would leave the old entry behind.
	Array.RemoveFromHash(this);
	FObjectSystemInternals::SetNameInternal(this, NewName);
	FObjectSystemInternals::SetOuterInternal(this, TargetOuter);
	Array.AddToHash(this);
	if (!(Flags & REN_DoNotDirty))
	{
		// The object may now live in another package, and this marks the one it has moved to.
		MarkPackageDirty();
	}
	PostRename(OldOuter, OldName);
	return true;
}

void UObject::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
}

bool IsValid(const UObject* Test)
{
	if (!Test)
	{
		return false;
	}
	// The slot must still hold this very object, which must be neither garbage nor in destruction.
	FObjectItem* Item = FUObjectArray::Get().ItemOf(Test);
	return Item && Item->Object == Test && !Item->bGarbage && !Test->HasAnyFlags(RF_BeginDestroyed);
}

// --------------------------------------------------------------------------------------------
// FObjectInitializer and construction

FObjectInitializer::FObjectInitializer()
{
}

FObjectInitializer::FObjectInitializer(UObject* InObj, UObject* InObjectArchetype, bool bInCopyTransientsFromClassDefaults)
	: Obj(InObj)
	, ObjectArchetype(InObjectArchetype)
	, bCopyTransientsFromClassDefaults(bInCopyTransientsFromClassDefaults)
{
}

UClass* FObjectInitializer::GetClass() const
{
	return Obj ? Obj->GetClass() : nullptr;
}

// Gives the initializer of the innermost construction on this thread, for constructors that do not
// receive it as an argument. When one constructor creates another object, the inner initializer is
// on top until that object is finished.
FObjectInitializer& FObjectInitializer::Get()
{
	std::vector<FObjectInitializer*>& Stack = InitializerStack();
	checkf(!Stack.empty(), TEXT("FObjectInitializer::Get() outside of an object's construction"));
	return *Stack.back();
}

FStaticConstructObjectParameters::FStaticConstructObjectParameters(const UClass* InClass)
	: Class(InClass)
	, Outer(nullptr)
	, Name(NAME_None)
{
}

// Allocates zeroed memory, runs the class constructor in it and then copies the template's
// properties over what the constructor set. It neither checks for name clashes nor calls
// PostInitProperties; StaticConstructObject_Internal does both around it.
UObject* FObjectSystemInternals::Construct(UClass* Class, int32 Size, int32 Alignment, void (*Constructor)(const FObjectInitializer&), UObject* Outer, FName Name, EObjectFlags Flags, bool bRegisterName, UObject* Template, bool bCopyTransients)
{
	check(!GIsCollectingGarbage);
	check(Constructor);
	// FreeObject raises the alignment to the same minimum; both must agree, because aligned delete
	// has to be given the alignment used for the allocation.
	Alignment = Alignment < (int32)alignof(std::max_align_t) ? (int32)alignof(std::max_align_t) : Alignment;
	void* Memory = ::operator new((size_t)Size, std::align_val_t((size_t)Alignment));
	// Members a constructor does not set start out zero, as they do in the engine.
	std::memset(Memory, 0, (size_t)Size);

	FPendingConstruction Pending;
	Pending.Memory = Memory;
	Pending.Class = Class;
	Pending.Outer = Outer;
	Pending.Name = Name;
	Pending.Flags = Flags;
	Pending.bRegisterName = bRegisterName;

	FObjectInitializer Initializer((UObject*)Memory, Template, bCopyTransients);
	std::vector<FObjectInitializer*>& Stack = InitializerStack();
	// The initializer and the pending record live on this stack frame, so neither pointer may be
	// kept beyond the constructor call.
	Stack.push_back(&Initializer);
	FPendingConstruction* Previous = GPendingConstruction;
	GPendingConstruction = &Pending;
	Constructor(Initializer);
	GPendingConstruction = Previous;
	Stack.pop_back();

	UObject* Object = (UObject*)Memory;
	// Confirms that the constructor really ran UObjectBase on this memory and took its name from
	// the record.
	check(Object->GetFName() == Name);
	if (Template)
	{
		CopyProperties(Object, Template, bCopyTransients);
	}
	return Object;
}

// Completes an object that was built without registration, before its class or outer existed. It
// adds a hash entry and removes none, so it must run just once for an object not yet in the hash.
void FObjectSystemInternals::FixBootstrapObject(UObject* Object, UClass* Class, UObject* Outer)
{
	Object->ClassPrivate = Class;
	Object->OuterPrivate = Outer;
	FUObjectArray::Get().AddToHash(Object, Outer, Object->NamePrivate);
}

void FObjectSystemInternals::CopyProperties(UObject* Dest, const UObject* Source, bool bCopyTransients)
{
	// Finds the closest class both objects share, climbing from the source's class. If the source
	// is a B and the target a C, both derived from A, only the properties of A and its bases are
	// copied; reading further ones would go past what the two layouts have in common.
	UClass* CommonClass = Source->GetClass();
	while (CommonClass && !Dest->GetClass()->IsChildOf(CommonClass))
	{
		CommonClass = CommonClass->GetSuperClass();
	}
	for (TFieldIterator<FProperty> It(CommonClass); It; ++It)
	{
		FProperty* Property = *It;
		// Skipped transient properties keep the value the target's constructor gave them.
		if (!bCopyTransients && Property->HasAnyPropertyFlags(CPF_Transient))
		{
			continue;
		}
		Property->CopyCompleteValue_InContainer(Dest, Source);
	}
}

void FObjectSystemInternals::FreeObject(UObject* Object)
{
	// Class and alignment are read first because the object's fields are gone after the
	// destructor. The class itself must still be alive at this point.
	UClass* Class = Object->GetClass();
	size_t Alignment = (size_t)(Class ? Class->GetMinAlignment() : 1);
	Alignment = Alignment < alignof(std::max_align_t) ? alignof(std::max_align_t) : Alignment;
	Object->~UObject();
	::operator delete((void*)Object, std::align_val_t(Alignment));
}

// Destroys one object at once, outside a collection. The flags make sure each callback runs only
// once, even if it has been called before. Weak pointers go null, but other references to the
// object are not cleared, and a reflected one left behind fails the check in the next collection's
// marking.
void FObjectSystemInternals::DestroyObject(UObject* Object)
{
	if (!Object->HasAnyFlags(RF_BeginDestroyed))
	{
		Object->SetFlags(RF_BeginDestroyed);
		Object->BeginDestroy();
	}
	if (!Object->HasAnyFlags(RF_FinishDestroyed))
	{
		Object->SetFlags(RF_FinishDestroyed);
		Object->FinishDestroy();
	}
	FreeObject(Object);
}

bool FObjectSystemInternals::IsExiting()
{
	return GIsExiting;
}

void FObjectSystemInternals::MarkExiting()
{
	GIsExiting = true;
}

// Tries names of the form Base_N until one is free in Parent. The counter belongs to the class and
// is shared by all outers and base names: if it stands at 3 and Foo_3 is taken, the result is
// Foo_4 and the counter is left at 5. The name is not reserved, so use it before creating anything
// else there.
FName MakeUniqueObjectName(UObject* Parent, const UClass* Class, FName InBaseName)
{
	check(Class);
	FString Base = InBaseName.IsNone() ? Class->GetName() : InBaseName.ToString();
	FUObjectArray& Array = FUObjectArray::Get();
	for (;;)
	{
		FName Candidate(*FString::Printf(TEXT("%s_%d"), *Base, const_cast<UClass*>(Class)->ClassUnique++));
		if (!Array.FindInOuter(Parent, Candidate))
		{
			return Candidate;
		}
	}
}

// The common path for making objects: checks the request, settles the name, constructs and then
// calls PostInitProperties, which therefore sees the template's values. Misuse aborts instead of
// returning null.
UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
	UClass* Class = const_cast<UClass*>(Params.Class);
	check(Class);
	checkf(!GIsCollectingGarbage, TEXT("Objects cannot be made while garbage is collected"));
	bool bIsDefaultObject = (Params.SetFlags & RF_ClassDefaultObject) != 0;
	// Class default objects are exempt, since an abstract class has one as well.
	checkf(bIsDefaultObject || !Class->HasAnyClassFlags(CLASS_Abstract), TEXT("Class %s is abstract"), *Class->GetName());
	checkf(Params.Outer || IsPackageClass(Class), TEXT("An object of class %s needs an outer"), *Class->GetName());
	checkf(Class->ClassConstructor, TEXT("Class %s has no constructor"), *Class->GetName());
	FName Name = Params.Name;
	if (Name.IsNone())
	{
		Name = MakeUniqueObjectName(Params.Outer, Class);
	}
	else
	{
		// An explicit name must be free. An existing object is never replaced or reused.
		UObject* Existing = FUObjectArray::Get().FindInOuter(Params.Outer, Name);
		checkf(!Existing, TEXT("An object called %s already exists in %s"), *Name.ToString(), Params.Outer ? *Params.Outer->GetPathName() : TEXT("(no outer)"));
	}
	UObject* Object = FObjectSystemInternals::Construct(Class, Class->GetPropertiesSize(), Class->GetMinAlignment(), Class->ClassConstructor, Params.Outer, Name, Params.SetFlags, true, Params.Template, Params.bCopyTransientsFromClassDefaults);
	Object->PostInitProperties();
	return Object;
}

// Makes a new object and uses the source as its template, so property values are copied after the
// constructor has run. An empty DestName gets a generated name. With a DestClass of another type,
// only properties of the closest shared class are carried over.
UObject* StaticDuplicateObject(const UObject* SourceObject, UObject* DestOuter, const FName DestName, EObjectFlags FlagMask, UClass* DestClass)
{
	check(SourceObject);
	FStaticConstructObjectParameters Params(DestClass ? DestClass : SourceObject->GetClass());
	Params.Outer = DestOuter;
	Params.Name = DestName;
	// Flags that describe the source's own role or state of destruction are never passed on,
	// whatever FlagMask allows.
	Params.SetFlags = SourceObject->GetFlags() & FlagMask & ~(RF_ClassDefaultObject | RF_ArchetypeObject | RF_BeginDestroyed | RF_FinishDestroyed | RF_MarkAsRootSet);
	Params.Template = const_cast<UObject*>(SourceObject);
	Params.bCopyTransientsFromClassDefaults = false;
	UObject* Result = StaticConstructObject_Internal(Params);
	Result->PostDuplicate(false);
	return Result;
}

// --------------------------------------------------------------------------------------------
// Finding objects

namespace
{
	/** Strips a `Class'Path'` wrapper and surrounding quotes. */
	FString CleanObjectPath(const TCHAR* Name)
	{
		FString Path(Name);
		Path.TrimStartAndEndInline();
		if (Path.Len() >= 2 && Path[0] == TEXT('"') && Path[Path.Len() - 1] == TEXT('"'))
		{
			Path = Path.Mid(1, Path.Len() - 2);
		}
		int32 Quote = Path.Find(TEXT("'"));
		if (Quote != INDEX_NONE && Path.Len() >= 2 && Path[Path.Len() - 1] == TEXT('\''))
		{
			// Takes the text between the first quote and the last character. For Class'/P.O' the
			// quote is at 5 and the length is 11, so 4 characters from position 6 give /P.O.
			Path = Path.Mid(Quote + 1, Path.Len() - Quote - 2);
			if (Path.Len() >= 2 && Path[0] == TEXT('"') && Path[Path.Len() - 1] == TEXT('"'))
			{
				Path = Path.Mid(1, Path.Len() - 2);
			}
		}
		return Path;
	}

	/** Follows a '.'/':'-separated sub-path from Outer. */
	UObject* ResolveSubPath(UObject* Outer, const FString& SubPath)
	{
		FUObjectArray& Array = FUObjectArray::Get();
		UObject* Current = Outer;
		FString Segment;
		const TCHAR* Chars = *SubPath;
		for (int32 Index = 0;; ++Index)
		{
			TCHAR C = Chars[Index];
			if (C == 0 || C == TEXT('.') || C == TEXT(':'))
			{
				// An empty segment fails the whole look-up, so an empty path, a doubled separator
				// or a trailing one finds nothing.
				if (Segment.IsEmpty())
				{
					return nullptr;
				}
				// Both separators are treated alike: each segment is looked up as a direct child
				// of the object found so far.
				Current = Array.FindInOuter(Current, FName(*Segment));
				if (!Current)
				{
					return nullptr;
				}
				Segment.Empty();
				if (C == 0)
				{
					return Current;
				}
				continue;
			}
			Segment.AppendChar(C);
		}
	}

	// A null class accepts any object; a null object never matches.
	bool ClassMatches(const UObject* Object, const UClass* Class, bool bExactClass)
	{
		if (!Object || !Class)
		{
			return Object != nullptr;
		}
		return bExactClass ? Object->GetClass() == Class : Object->IsA(Class);
	}
}

// Looks up one direct child by its plain name, without reading it as a path. Objects already in
// destruction are treated as absent.
UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass)
{
	UObject* Found = FUObjectArray::Get().FindInOuter(InOuter, InName);
	return (Found && ClassMatches(Found, Class, ExactClass) && !Found->HasAnyFlags(RF_BeginDestroyed)) ? Found : nullptr;
}

// Three cases: with an outer, the text is a path relative to it; with a leading slash, it is a
// full path beginning with the package name; otherwise it is a short name searched among all
// objects.
UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass)
{
	if (!Name || !*Name)
	{
		return nullptr;
	}
	FString Path = CleanObjectPath(Name);
	if (Path.IsEmpty() || Path == TEXT("None"))
	{
		return nullptr;
	}
	UObject* Found = nullptr;
	if (InOuter)
	{
		Found = ResolveSubPath(InOuter, Path);
	}
	else if (Path[0] == TEXT('/'))
	{
		// "/Package/Path.Object:Sub.Leaf": the package name runs to the first '.' or ':'.
		int32 Split = 0;
		while (Split < Path.Len() && Path[Split] != TEXT('.') && Path[Split] != TEXT(':'))
		{
			++Split;
		}
		// Packages have no outer, hence the null key. For "/P.A:B" the split is at 2, the package
		// is "/P" and "A:B" is followed from there; without a separator the package itself is the
		// result.
		UObject* Package = FUObjectArray::Get().FindInOuter(nullptr, FName(*Path.Left(Split)));
		Found = (Package && Split < Path.Len()) ? ResolveSubPath(Package, Path.Mid(Split + 1)) : Package;
	}
	else
	{
		return StaticFindFirstObject(Class, *Path, ExactClass ? EFindFirstObjectOptions::ExactClass : EFindFirstObjectOptions::None);
	}
	return (Found && ClassMatches(Found, Class, ExactClass) && !Found->HasAnyFlags(RF_BeginDestroyed)) ? Found : nullptr;
}

UObject* StaticFindFirstObject(UClass* Class, const TCHAR* Name, EFindFirstObjectOptions Options)
{
	if (!Name || !*Name)
	{
		return nullptr;
	}
	FString Path = CleanObjectPath(Name);
	bool bExact = ((uint32)Options & (uint32)EFindFirstObjectOptions::ExactClass) != 0;
	if (!Path.IsEmpty() && Path[0] == TEXT('/'))
	{
		return StaticFindObject(Class, nullptr, *Path, bExact);
	}
	FName ShortName(*Path);
	// Scans every slot, so the cost grows with the number of objects. If several objects share the
	// name, the one in the lowest slot wins, and since slots are reused that need not be the
	// oldest.
	for (const FObjectItem& Item : FUObjectArray::Get().Items)
	{
		if (Item.Object && Item.Object->GetFName() == ShortName && ClassMatches(Item.Object, Class, bExact) && !Item.Object->HasAnyFlags(RF_BeginDestroyed))
		{
			return Item.Object;
		}
	}
	return nullptr;
}

// Resolves the name among the objects in memory, and gives null if the class found does not derive
// from BaseClass. A null BaseClass accepts any class.
UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags, void* Sandbox)
{
	UClass* Class = (UClass*)StaticFindObject(UClass::StaticClass(), InOuter, Name);
	if (Class && BaseClass && !Class->IsChildOf(BaseClass))
	{
		return nullptr;
	}
	return Class;
}

UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags, void* Sandbox)
{
	return StaticFindObject(Class, InOuter, Name);
}

void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects, EObjectFlags ExclusionFlags)
{
	ForEachObjectWithOuter(Outer, [&Results](UObject* Object)
		{
			Results.Add(Object);
		},
		bIncludeNestedObjects, ExclusionFlags);
}

// Visits the direct children and, if asked, everything below them, each parent before its own
// children. A null outer visits the top-level objects.
void ForEachObjectWithOuter(const UObject* Outer, TFunctionRef<void(UObject*)> Operation, bool bIncludeNestedObjects, EObjectFlags ExclusionFlags)
{
	FUObjectArray& Array = FUObjectArray::Get();
	auto Found = Array.Inners.find(Outer);
	if (Found == Array.Inners.end())
	{
		return;
	}
	// Copy: the operation may create or rename objects.
	std::vector<UObject*> Children = Found->second.Objects;
	for (UObject* Child : Children)
	{
		// Removed children leave null holes in the list, and the copy has them too.
		if (!Child)
		{
			continue;
		}
		if (!Child->HasAnyFlags(ExclusionFlags))
		{
			Operation(Child);
		}
		// An excluded child is still searched: the flags filter single objects, not whole
		// branches.
		if (bIncludeNestedObjects)
		{
			ForEachObjectWithOuter(Child, Operation, true, ExclusionFlags);
		}
	}
}

void GetObjectsOfClass(const UClass* ClassToLookFor, TArray<UObject*>& Results, bool bIncludeDerivedClasses, EObjectFlags ExcludeFlags)
{
	for (const FObjectItem& Item : FUObjectArray::Get().Items)
	{
		UObject* Object = Item.Object;
		if (!Object || Object->HasAnyFlags(ExcludeFlags) || !Object->GetClass())
		{
			continue;
		}
		if (bIncludeDerivedClasses ? Object->IsA(ClassToLookFor) : Object->GetClass() == ClassToLookFor)
		{
			Results.Add(Object);
		}
	}
}

void GetDerivedClasses(const UClass* ClassToLookFor, TArray<UClass*>& Results, bool bRecursive)
{
	UClass* ClassClass = UClass::StaticClass();
	for (const FObjectItem& Item : FUObjectArray::Get().Items)
	{
		UObject* Object = Item.Object;
		// IsChildOf is also true for the class itself, so that one is left out explicitly.
		if (!Object || Object->GetClass() != ClassClass || Object == ClassToLookFor)
		{
			continue;
		}
		UClass* Candidate = (UClass*)Object;
		if (bRecursive ? Candidate->IsChildOf(ClassToLookFor) : Candidate->GetSuperClass() == ClassToLookFor)
		{
			Results.Add(Candidate);
		}
	}
}

// --------------------------------------------------------------------------------------------
// Packages

TMulticastDelegate<void(UPackage*)> UPackage::PackageMarkedDirtyEvent;

UPackage::UPackage(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

void UPackage::__DefaultConstructor(const FObjectInitializer& X)
{
	::new ((void*)X.GetObj()) UPackage(X);
}

// Announces only the step from clean to dirty, so marking a dirty package again is silent.
// Transient packages ignore the call in both directions.
void UPackage::SetDirtyFlag(bool bIsDirty)
{
	if (this == GTransientPackage || HasAnyFlags(RF_Transient))
	{
		return;
	}
	bool bWasDirty = bDirty;
	// Set before the broadcast, so listeners see the new state and a nested call does not announce
	// it again.
	bDirty = bIsDirty;
	if (bIsDirty && !bWasDirty)
	{
		PackageMarkedDirtyEvent.Broadcast(this);
	}
}

UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName)
{
	return (UPackage*)StaticFindObjectFast(UPackage::StaticClass(), InOuter, FName(PackageName));
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
	// The class of packages has to be set up before the first package can be looked up or made.
	FObjectSystemInternals::InitIntrinsicClasses();
	if (UPackage* Existing = FindPackage(nullptr, PackageName))
	{
		return Existing;
	}
	return NewObject<UPackage>(nullptr, UPackage::StaticClass(), FName(PackageName), RF_Public);
}

UPackage* GetTransientPackage()
{
	if (!GTransientPackage)
	{
		GTransientPackage = CreatePackage(TEXT("/Engine/Transient"));
		GTransientPackage->SetFlags(RF_Transient);
		// Rooted because the cached pointer is invisible to the collector, which could otherwise
		// free the package and leave the pointer dangling.
		GTransientPackage->AddToRoot();
	}
	return GTransientPackage;
}

UObject* GetTransientPackageAsObject()
{
	return GetTransientPackage();
}

// --------------------------------------------------------------------------------------------
// Weak pointers

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	if (!Object)
	{
		Reset();
		return *this;
	}
	FObjectItem* Item = FUObjectArray::Get().ItemOf(Object);
	checkf(Item && Item->Object == Object, TEXT("A weak pointer was set to something that is not a live object"));
	// Slot and serial together identify the object. A pointer to slot 7 with serial 1 stores (7,
	// 1); once that object dies the slot's serial is 2, so a newcomer in slot 7 does not match.
	ObjectIndex = FObjectSystemInternals::GetIndex(Object);
	ObjectSerialNumber = Item->SerialNumber;
	return *this;
}

UObject* FWeakObjectPtr::Get(bool bEvenIfPendingKill) const
{
	if (ObjectIndex < 0)
	{
		return nullptr;
	}
	FUObjectArray& Array = FUObjectArray::Get();
	// Slots are reused but never dropped, so an index outside the array means a corrupt pointer.
	check(ObjectIndex < (int32)Array.Items.size() && ObjectSerialNumber > 0 && ObjectSerialNumber <= Array.Items[ObjectIndex].SerialNumber);
	const FObjectItem& Item = Array.Items[ObjectIndex];
	if (!Item.Object || Item.SerialNumber != ObjectSerialNumber)
	{
		return nullptr;
	}
	// Garbage and objects in destruction still occupy their slot, and are returned only to callers
	// that ask for them.
	if (!bEvenIfPendingKill && (Item.bGarbage || Item.Object->HasAnyFlags(RF_BeginDestroyed)))
	{
		return nullptr;
	}
	return Item.Object;
}

bool FWeakObjectPtr::IsValid(bool bEvenIfPendingKill, bool bThreadsafeTest) const
{
	return Get(bEvenIfPendingKill) != nullptr;
}

bool FWeakObjectPtr::IsStale(bool bIncludingIfPendingKill, bool bThreadsafeTest) const
{
	// A pointer that was never set, or was reset, is not stale: stale means it once had a target.
	// With bIncludingIfPendingKill, a target that is merely marked as garbage counts as gone.
	return ObjectIndex >= 0 && Get(!bIncludingIfPendingKill) == nullptr;
}

// --------------------------------------------------------------------------------------------
// Garbage collection

FGCObject::FGCObject()
{
	FUObjectArray::Get().Referencers.push_back(this);
}

FGCObject::FGCObject(const FGCObject& Other)
{
	// A copy has its own address and must be registered itself; otherwise the objects it refers to
	// would not be reported.
	FUObjectArray::Get().Referencers.push_back(this);
}

FGCObject::~FGCObject()
{
	std::vector<FGCObject*>& Referencers = FUObjectArray::Get().Referencers;
	for (size_t Index = 0; Index < Referencers.size(); ++Index)
	{
		if (Referencers[Index] == this)
		{
			Referencers.erase(Referencers.begin() + Index);
			break;
		}
	}
}

void FReferenceCollector::AddPropertyReferences(const FProperty* Property, void* PropertyValue, const UObject* ReferencingObject)
{
	if (Property && PropertyValue && Property->ContainsObjectReference())
	{
		Property->AddReferencedObjects(*this, PropertyValue);
	}
}

namespace
{
	// Marks objects as reachable and queues them on an explicit stack, which avoids deep recursion
	// on long chains of references. CollectGarbage empties the stack.
	class FMarkingCollector : public FReferenceCollector
	{
	public:
		FMarkingCollector(std::vector<uint8>& InReachable, std::vector<UObject*>& InStack)
			: Reachable(InReachable)
			, Stack(InStack)
		{
		}

		virtual void HandleObjectReference(UObject*& InObject, const UObject* InReferencingObject, const FProperty* InReferencingProperty) override
		{
			if (!InObject)
			{
				return;
			}
			FObjectItem* Item = FUObjectArray::Get().ItemOf(InObject);
			checkf(Item && Item->Object == InObject, TEXT("A reflected reference points at an object that no longer exists"));
			// The reference is taken by address so that it can be cleared in its owner. Rooted
			// garbage stays alive, so references to it are left alone.
			if (Item->bGarbage && !Item->bRooted)
			{
				// References to garbage are cleared so the object can go.
				InObject = nullptr;
				return;
			}
			Mark(InObject);
		}

		void Mark(UObject* Object)
		{
			int32 Index = FObjectSystemInternals::GetIndex(Object);
			// Marked when queued, so an object is queued only once and cycles of references end.
			if (!Reachable[Index])
			{
				Reachable[Index] = 1;
				Stack.push_back(Object);
			}
		}

	private:
		std::vector<uint8>& Reachable;
		std::vector<UObject*>& Stack;
	};
}

bool IsGarbageCollecting()
{
	return GIsCollectingGarbage;
}

// Marks everything reachable from the roots, then destroys the rest in separate passes. Roots are
// rooted objects, class default objects, objects with any of KeepFlags and whatever the registered
// FGCObjects report. It must not be called from within itself, for example from BeginDestroy.
void CollectGarbage(EObjectFlags KeepFlags, bool bPerformFullPurge)
{
	check(!GIsCollectingGarbage);
	FUObjectArray& Array = FUObjectArray::Get();
	GIsCollectingGarbage = true;

	// One entry per slot, indexed like Items. The size stays right because no object can be made
	// during a collection.
	std::vector<uint8> Reachable(Array.Items.size(), 0);
	std::vector<UObject*> Stack;
	FMarkingCollector Collector(Reachable, Stack);

	for (const FObjectItem& Item : Array.Items)
	{
		UObject* Object = Item.Object;
		if (!Object)
		{
			continue;
		}
		// Being rooted outweighs being garbage, but garbage is not kept for its flags.
		bool bKeep = Item.bRooted || (!Item.bGarbage && Object->HasAnyFlags(RF_ClassDefaultObject | KeepFlags));
		if (bKeep)
		{
			Collector.Mark(Object);
		}
	}
	// Iterates over a copy, so a referencer registered during a callback does not invalidate the
	// loop.
	std::vector<FGCObject*> Referencers = Array.Referencers;
	for (FGCObject* Referencer : Referencers)
	{
		Referencer->AddReferencedObjects(Collector);
	}

	while (!Stack.empty())
	{
		UObject* Object = Stack.back();
		Stack.pop_back();
		// An object keeps its outer (and its class) alive, garbage or not: that link cannot be cut.
		if (UObject* Outer = Object->GetOuter())
		{
			Collector.Mark(Outer);
		}
		UClass* Class = Object->GetClass();
		// An object without a class has no properties to walk; only its outer is followed.
		if (!Class)
		{
			continue;
		}
		Collector.Mark(Class);
		for (TFieldIterator<FProperty> It(Class); It; ++It)
		{
			FProperty* Property = *It;
			if (Property->ContainsObjectReference())
			{
				Property->AddReferencedObjects(Collector, Property->ContainerPtrToValuePtr<void>(Object));
			}
		}
		// Gives the class a chance to report references that its properties do not show.
		if (Class->ClassAddReferencedObjects)
		{
			Class->ClassAddReferencedObjects(Object, Collector);
		}
	}

	std::vector<UObject*> Unreachable;
	for (size_t Index = 0; Index < Array.Items.size() && Index < Reachable.size(); ++Index)
	{
		if (Array.Items[Index].Object && !Reachable[Index])
		{
			Unreachable.push_back(Array.Items[Index].Object);
		}
	}
	// Every unreachable object hears BeginDestroy before any of them is destroyed.
	for (UObject* Object : Unreachable)
	{
		// The flag is set before the call and guards against a second one, in case the object had
		// already begun its destruction. It also makes default weak look-ups return null from here
		// on.
		if (!Object->HasAnyFlags(RF_BeginDestroyed))
		{
			Object->SetFlags(RF_BeginDestroyed);
			Object->BeginDestroy();
		}
	}
	// FinishDestroy has a pass of its own, so at that point all the doomed objects are still
	// allocated and have heard BeginDestroy.
	for (UObject* Object : Unreachable)
	{
		if (!Object->HasAnyFlags(RF_FinishDestroyed))
		{
			Object->SetFlags(RF_FinishDestroyed);
			Object->FinishDestroy();
		}
	}
	// An object is freed with its class's alignment: classes collected in the same sweep as their
	// instances (a class made at run time) go last.
	std::stable_partition(Unreachable.begin(), Unreachable.end(), [](const UObject* Object) { return !Object->IsA<UClass>(); });
	for (UObject* Object : Unreachable)
	{
		FObjectSystemInternals::FreeObject(Object);
	}
	// Cleared only after the last destructor, so callbacks and destructors cannot create objects
	// either.
	GIsCollectingGarbage = false;
}
