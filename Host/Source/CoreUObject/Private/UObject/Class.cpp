// Copyright 2026 Scrivlet. All Rights Reserved.

#include "UObject/Class.h"

#include "ObjectSystemInternals.h"
#include "PropertyText.h"
#include "UObject/GeneratedCppIncludes.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <cstdlib>
#include <cwctype>
#include <new>

namespace
{
	// Filled in by InitIntrinsicClasses and null until it runs; read them through the StaticClass
	// functions, which run it first.
	UClass* GObjectClass = nullptr;
	UClass* GFieldClass = nullptr;
	UClass* GStructClass = nullptr;
	UClass* GClassClass = nullptr;
	UClass* GScriptStructClass = nullptr;
	UClass* GEnumClass = nullptr;
	UClass* GPackageClass = nullptr;
}

// Allocated once and never deleted, so references handed out by GetMetaData stay good even while
// other statics are destroyed at exit.
const FString& EmptyMetaDataValue()
{
	static const FString* Empty = new FString();
	return *Empty;
}

// "bShowBubble_InPanel" -> "Show Bubble In Panel".
FString MakeFieldDisplayName(const FString& Name, bool bIsBool)
{
	const std::wstring& Chars = Name.GetCharArray();
	size_t Start = 0;
	// The leading b goes only when a capital follows: "bVisible" loses it, "banner" keeps it.
	if (bIsBool && Chars.size() > 1 && Chars[0] == L'b' && std::iswupper(Chars[1]))
	{
		Start = 1;
	}
	FString Result;
	for (size_t Index = Start; Index < Chars.size(); ++Index)
	{
		wchar_t C = Chars[Index];
		if (C == L'_')
		{
			// A run of underscores gives one space, and leading underscores give none.
			if (!Result.IsEmpty() && Result[Result.Len() - 1] != L' ')
			{
				Result.AppendChar(L' ');
			}
			continue;
		}
		if (Index > Start && !Result.IsEmpty() && Result[Result.Len() - 1] != L' ')
		{
			wchar_t Previous = Chars[Index - 1];
			bool bNextIsLower = Index + 1 < Chars.size() && std::iswlower(Chars[Index + 1]);
			// Starts a word at a capital after a small letter, at the last capital of a run when a
			// small letter follows, and at the first digit after a letter: "HTTPServer" becomes
			// "HTTP Server" and "Level12" becomes "Level 12".
			if ((std::iswupper(C) && (std::iswlower(Previous) || (std::iswupper(Previous) && bNextIsLower))) || (std::iswdigit(C) && std::iswalpha(Previous)))
			{
				Result.AppendChar(L' ');
			}
		}
		// Only the first character is raised, so "my_name" gives "My name".
		Result.AppendChar(Index == Start ? (wchar_t)std::towupper(C) : C);
	}
	return Result;
}

// --------------------------------------------------------------------------------------------
// Intrinsic classes

#define SCRIVLET_IMPLEMENT_INTRINSIC(TClass, Storage) \
	UClass* TClass::StaticClass() \
	{ \
		FObjectSystemInternals::InitIntrinsicClasses(); \
		return Storage; \
	} \
	void TClass::__DefaultConstructor(const FObjectInitializer& X) \
	{ \
		::new ((void*)X.GetObj()) TClass(X); \
	} \
	UClass* Z_Construct_UClass_##TClass##_NoRegister() \
	{ \
		return TClass::StaticClass(); \
	}

UClass* UObject::StaticClass()
{
	FObjectSystemInternals::InitIntrinsicClasses();
	return GObjectClass;
}

COREUOBJECT_API UClass* Z_Construct_UClass_UObject_NoRegister()
{
	return UObject::StaticClass();
}

// Each line defines the class's StaticClass, its registration accessor and a constructor function
// that builds the object with placement new in memory the initializer already holds.
SCRIVLET_IMPLEMENT_INTRINSIC(UField, GFieldClass)
SCRIVLET_IMPLEMENT_INTRINSIC(UStruct, GStructClass)
SCRIVLET_IMPLEMENT_INTRINSIC(UClass, GClassClass)
SCRIVLET_IMPLEMENT_INTRINSIC(UScriptStruct, GScriptStructClass)
SCRIVLET_IMPLEMENT_INTRINSIC(UEnum, GEnumClass)

UClass* UPackage::StaticClass()
{
	FObjectSystemInternals::InitIntrinsicClasses();
	return GPackageClass;
}

COREUOBJECT_API UClass* Z_Construct_UClass_UPackage_NoRegister()
{
	return UPackage::StaticClass();
}

// Builds the built-in classes, which describe each other, in passes: create bare class objects,
// fill in parents and layout, create their package, then attach class and package to each.
void FObjectSystemInternals::InitIntrinsicClasses()
{
	static bool bStarted = false;
	if (bStarted)
	{
		return;
	}
	// Set before the work starts, so a StaticClass call made during it returns at once instead of
	// recursing. Such a call sees the globals as filled so far.
	bStarted = true;

	struct FIntrinsic
	{
		// The address of the global, not its value, because the globals are still null when the
		// table is built. Super is a double pointer for the same reason.
		UClass** Storage;
		const TCHAR* Name;
		UClass** Super;
		int32 Size;
		int32 Alignment;
		void (*Constructor)(const FObjectInitializer&);
		EClassFlags Flags;
	};
	const FIntrinsic Intrinsics[] = {
		{ &GObjectClass, TEXT("Object"), nullptr, (int32)sizeof(UObject), (int32)alignof(UObject), &UObject::__DefaultConstructor, UObject::StaticClassFlags },
		{ &GFieldClass, TEXT("Field"), &GObjectClass, (int32)sizeof(UField), (int32)alignof(UField), &UField::__DefaultConstructor, UField::StaticClassFlags },
		{ &GStructClass, TEXT("Struct"), &GFieldClass, (int32)sizeof(UStruct), (int32)alignof(UStruct), &UStruct::__DefaultConstructor, UStruct::StaticClassFlags },
		{ &GClassClass, TEXT("Class"), &GStructClass, (int32)sizeof(UClass), (int32)alignof(UClass), &UClass::__DefaultConstructor, UClass::StaticClassFlags },
		{ &GScriptStructClass, TEXT("ScriptStruct"), &GStructClass, (int32)sizeof(UScriptStruct), (int32)alignof(UScriptStruct), &UScriptStruct::__DefaultConstructor, UScriptStruct::StaticClassFlags },
		{ &GEnumClass, TEXT("Enum"), &GFieldClass, (int32)sizeof(UEnum), (int32)alignof(UEnum), &UEnum::__DefaultConstructor, UEnum::StaticClassFlags },
		{ &GPackageClass, TEXT("Package"), &GObjectClass, (int32)sizeof(UPackage), (int32)alignof(UPackage), &UPackage::__DefaultConstructor, UPackage::StaticClassFlags },
	};
	// The class objects exist before the class of classes does: make them first, then tie the knot.
	for (const FIntrinsic& Intrinsic : Intrinsics)
	{
		*Intrinsic.Storage = (UClass*)Construct(nullptr, (int32)sizeof(UClass), (int32)alignof(UClass), &UClass::__DefaultConstructor, nullptr, FName(Intrinsic.Name), RF_Public | RF_MarkAsNative | RF_Transient, false, nullptr, false);
	}
	// Runs after all the class objects exist, so the parent pointers read here are set.
	for (const FIntrinsic& Intrinsic : Intrinsics)
	{
		UClass* Class = *Intrinsic.Storage;
		Class->SetSuperStruct(Intrinsic.Super ? *Intrinsic.Super : nullptr);
		Class->PropertiesSize = Intrinsic.Size;
		Class->MinAlignment = Intrinsic.Alignment;
		Class->ClassConstructor = Intrinsic.Constructor;
		Class->ClassAddReferencedObjects = &UObject::AddReferencedObjects;
		Class->ClassFlags = Intrinsic.Flags | CLASS_Native | CLASS_Intrinsic | CLASS_Constructed;
	}
	// Needs GPackageClass from the first pass, and must come before the last loop, which hands the
	// package to each class.
	UObject* Package = Construct(GPackageClass, (int32)sizeof(UPackage), (int32)alignof(UPackage), &UPackage::__DefaultConstructor, nullptr, FName(TEXT("/Script/CoreUObject")), RF_Public, true, nullptr, false);
	Package->AddToRoot();
	for (const FIntrinsic& Intrinsic : Intrinsics)
	{
		// The class objects were constructed with a null class; each now gets GClassClass, and
		// GClassClass itself becomes its own class.
		FixBootstrapObject(*Intrinsic.Storage, GClassClass, Package);
		(*Intrinsic.Storage)->AddToRoot();
	}
}

// --------------------------------------------------------------------------------------------
// UField

UField::UField(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

const FString& UField::GetMetaData(const TCHAR* Key) const
{
	return GetMetaData(FName(Key));
}

// A missing key and a key with an empty value look the same here; HasMetaData or FindMetaData
// tells them apart. The reference for a missing key is to one shared string.
const FString& UField::GetMetaData(const FName& Key) const
{
	const FString* Found = MetaDataMap.Find(Key);
	return Found ? *Found : EmptyMetaDataValue();
}

bool UField::HasMetaData(const TCHAR* Key) const
{
	return MetaDataMap.Contains(FName(Key));
}

bool UField::HasMetaData(const FName& Key) const
{
	return MetaDataMap.Contains(Key);
}

// Null when the key is absent. Keys are names, so letter case does not matter.
const FString* UField::FindMetaData(const TCHAR* Key) const
{
	return MetaDataMap.Find(FName(Key));
}

const FString* UField::FindMetaData(const FName& Key) const
{
	return MetaDataMap.Find(Key);
}

// A missing key is false, and so are values such as "1" or "yes".
bool UField::GetBoolMetaData(const TCHAR* Key) const
{
	return GetMetaData(Key) == TEXT("true");
}

// Reads the leading decimal digits: "12px" gives 12, while a missing key or text without a number
// gives 0.
int32 UField::GetIntMetaData(const TCHAR* Key) const
{
	return (int32)std::wcstol(*GetMetaData(Key), nullptr, 10);
}

float UField::GetFloatMetaData(const TCHAR* Key) const
{
	return (float)std::wcstod(*GetMetaData(Key), nullptr);
}

void UField::SetMetaData(const TCHAR* Key, const TCHAR* InValue)
{
	MetaDataMap.Add(FName(Key), FString(InValue));
}

void UField::SetMetaData(const FName& Key, const TCHAR* InValue)
{
	MetaDataMap.Add(Key, FString(InValue));
}

void UField::RemoveMetaData(const TCHAR* Key)
{
	MetaDataMap.Remove(FName(Key));
}

FText UField::GetDisplayNameText() const
{
	// An explicit DisplayName wins even if it is empty. The fallback does not treat the field as a
	// bool, so "bShow" would become "B Show".
	if (const FString* DisplayName = FindMetaData(TEXT("DisplayName")))
	{
		return FText::FromString(*DisplayName);
	}
	return FText::FromString(MakeFieldDisplayName(GetName(), false));
}

FText UField::GetToolTipText() const
{
	return FText::FromString(GetMetaData(TEXT("ToolTip")));
}

// --------------------------------------------------------------------------------------------
// UStruct

UStruct::UStruct(const FObjectInitializer& ObjectInitializer)
	: UField(ObjectInitializer)
{
}

// The struct owns the properties chained from ChildProperties and deletes them; the parent's chain
// is left to the parent.
UStruct::~UStruct()
{
	FField* Field = ChildProperties;
	while (Field)
	{
		// Read before the delete, which frees the field holding the link.
		FField* NextField = Field->Next;
		delete Field;
		Field = NextField;
	}
	ChildProperties = nullptr;
}

// Sets just the link. Size, alignment and flags are not taken from the parent and have to be set
// separately, as InitIntrinsicClasses does.
void UStruct::SetSuperStruct(UStruct* NewSuperStruct)
{
	SuperStruct = NewSuperStruct;
}

// A struct counts as a child of itself; a null base gives false.
bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	if (!SomeBase)
	{
		return false;
	}
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

// A linear search that ignores letter case, as names do, and gives null when nothing matches.
FProperty* UStruct::FindPropertyByName(FName Name) const
{
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		if (It->GetFName() == Name)
		{
			return *It;
		}
	}
	return nullptr;
}

// Appends at the tail, so the chain keeps the order of the calls, and takes ownership, since the
// destructor deletes the chain. The property must not already be linked to a following one.
void UStruct::AddProperty(FProperty* Property)
{
	check(Property && !Property->Next);
	Property->OwnerStruct = this;
	if (LastChildProperty)
	{
		LastChildProperty->Next = Property;
	}
	else
	{
		ChildProperties = Property;
	}
	LastChildProperty = Property;
}

// --------------------------------------------------------------------------------------------
// UClass

UClass::UClass(const FObjectInitializer& ObjectInitializer)
	: UStruct(ObjectInitializer)
{
}

// Creates the default object on first request and caches it. It lives beside the class in the same
// outer, so a class Foo gets "Default__Foo". With bCreateIfNeeded false the result may be null.
UObject* UClass::GetDefaultObject(bool bCreateIfNeeded) const
{
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		FStaticConstructObjectParameters Params(this);
		Params.Outer = GetOuter();
		Params.Name = FName(*(FString(TEXT("Default__")) + GetName()));
		Params.SetFlags = RF_ClassDefaultObject | RF_Public | RF_ArchetypeObject;
		ClassDefaultObject = StaticConstructObject_Internal(Params);
	}
	return ClassDefaultObject;
}

// --------------------------------------------------------------------------------------------
// UScriptStruct

UScriptStruct::UScriptStruct(const FObjectInitializer& ObjectInitializer)
	: UStruct(ObjectInitializer)
{
}

UScriptStruct::~UScriptStruct()
{
	if (DefaultInstance)
	{
		// Must run before CppStructOps is deleted, because DestroyStruct calls it. The memory is
		// then freed with the same alignment formula ExportText allocated it with, so MinAlignment
		// must not change while the instance exists.
		DestroyStruct(DefaultInstance);
		::operator delete(DefaultInstance, std::align_val_t((size_t)(MinAlignment < 16 ? 16 : MinAlignment)));
		DefaultInstance = nullptr;
	}
	delete CppStructOps;
}

// Takes ownership and deletes the previous operations. Size and alignment follow the new ones;
// passing null leaves both as they were.
void UScriptStruct::SetCppStructOps(ICppStructOps* InOps)
{
	delete CppStructOps;
	CppStructOps = InOps;
	if (InOps)
	{
		PropertiesSize = InOps->Size;
		MinAlignment = InOps->Alignment;
	}
}

// Constructs ArrayDim elements in raw memory, PropertiesSize bytes apart: with a size of 24, the
// third starts at byte 48. A struct without C++ operations trips the check.
void UScriptStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	check(CppStructOps);
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CppStructOps->Construct((uint8*)Dest + Index * PropertiesSize);
	}
}

// Runs the destructors only; the memory remains the caller's to free.
void UScriptStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	check(CppStructOps);
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CppStructOps->Destruct((uint8*)Dest + Index * PropertiesSize);
	}
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
	check(CppStructOps);
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CppStructOps->Copy((uint8*)Dest + Index * PropertiesSize, (const uint8*)Src + Index * PropertiesSize);
	}
}

// Compares property by property, so C++ members that are not registered as properties do not
// count, and a struct without properties is always equal.
bool UScriptStruct::CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const
{
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		if (!It->Identical_InContainer(A, B, 0, PortFlags))
		{
			return false;
		}
	}
	return true;
}

// Writes "(Name=Value,...)", leaving out members that equal their defaults. If X and Y default to
// 0, a value of X=0, Y=5 becomes "(Y=5)", or "(X=0,Y=5)" for an atomic or immutable struct, which
// writes every member.
void UScriptStruct::ExportText(FString& ValueStr, const void* Value, const void* Defaults, UObject* OwnerObject, int32 PortFlags, UObject* ExportRootScope) const
{
	// The struct's own C++ export goes first; the generic form is used only if it declines.
	if (CppStructOps && CppStructOps->ExportTextItem(ValueStr, Value))
	{
		return;
	}
	bool bAtomic = (StructFlags & (STRUCT_Atomic | STRUCT_Immutable)) != 0;
	if (!bAtomic && !Defaults)
	{
		// Without given defaults, a default-constructed instance serves. It is made once and kept
		// for later exports until the destructor frees it.
		if (!DefaultInstance)
		{
			DefaultInstance = ::operator new((size_t)PropertiesSize, std::align_val_t((size_t)(MinAlignment < 16 ? 16 : MinAlignment)));
			InitializeStruct(DefaultInstance);
		}
		Defaults = DefaultInstance;
	}
	ValueStr.AppendChar(TEXT('('));
	bool bFirst = true;
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		FProperty* Property = *It;
		if (!bAtomic && Property->Identical_InContainer(Value, Defaults, 0, PortFlags))
		{
			continue;
		}
		if (!bFirst)
		{
			ValueStr.AppendChar(TEXT(','));
		}
		// Cleared only once a member is written, so skipped members at the front leave no stray
		// comma.
		bFirst = false;
		ValueStr += Property->GetName();
		ValueStr.AppendChar(TEXT('='));
		// Defaults can still be null here, but only for an atomic struct. The delimited flag tells
		// the member that its text stands inside a list.
		Property->ExportTextItem_Direct(ValueStr, Property->ContainerPtrToValuePtr<void>(Value), Defaults ? Property->ContainerPtrToValuePtr<void>(Defaults) : nullptr, OwnerObject, PortFlags | PPF_Delimited, ExportRootScope);
	}
	ValueStr.AppendChar(TEXT(')'));
}

// Reads the form ExportText writes and returns the position after it, or null on failure. Members
// missing from the text keep their present value, so Value should start from the defaults the
// export left out. A failure midway leaves the members already read changed.
const TCHAR* UScriptStruct::ImportText(const TCHAR* Buffer, void* Value, UObject* OwnerObject, int32 PortFlags) const
{
	Buffer = PropertyText::SkipBlanks(Buffer);
	if (CppStructOps)
	{
		bool bHandled = false;
		const TCHAR* End = CppStructOps->ImportTextItem(Buffer, Value, bHandled);
		// bHandled decides, not End: a handled import that failed may return null, and the generic
		// parser must not try again.
		if (bHandled)
		{
			return End;
		}
	}
	if (*Buffer != TEXT('('))
	{
		return nullptr;
	}
	++Buffer;
	for (;;)
	{
		Buffer = PropertyText::SkipBlanks(Buffer);
		// Accepts "()" and, because the loop returns here after a comma, a trailing comma as in
		// "(X=1,)".
		if (*Buffer == TEXT(')'))
		{
			return Buffer + 1;
		}
		FString MemberName;
		Buffer = PropertyText::ReadMemberName(Buffer, MemberName);
		if (!Buffer)
		{
			return nullptr;
		}
		Buffer = PropertyText::SkipBlanks(Buffer);
		if (*Buffer != TEXT('='))
		{
			return nullptr;
		}
		Buffer = PropertyText::SkipBlanks(Buffer + 1);
		FProperty* Property = FindPropertyByName(FName(*MemberName));
		if (Property)
		{
			Buffer = Property->ImportText_Direct(Buffer, Property->ContainerPtrToValuePtr<void>(Value), OwnerObject, PortFlags | PPF_Delimited);
		}
		else
		{
			// A member this version does not have: skip its value and keep going.
			Buffer = PropertyText::SkipValue(Buffer);
		}
		// Covers both branches: a value that could not be read and one that could not be skipped.
		if (!Buffer)
		{
			return nullptr;
		}
		Buffer = PropertyText::SkipBlanks(Buffer);
		if (*Buffer == TEXT(','))
		{
			++Buffer;
			continue;
		}
		if (*Buffer == TEXT(')'))
		{
			return Buffer + 1;
		}
		// Neither a comma nor a closing bracket, which includes text that ends early.
		return nullptr;
	}
}

// --------------------------------------------------------------------------------------------
// UEnum

UEnum::UEnum(const FObjectInitializer& ObjectInitializer)
	: UField(ObjectInitializer)
{
}

namespace
{
	// Searches from the end, so the part after the last "::" is kept: "EColor::Red" gives "Red". A
	// name without "::" comes back whole.
	FString ShortEnumName(const FName& FullName)
	{
		FString Name = FullName.ToString();
		int32 Colon = Name.Find(TEXT("::"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
		return Colon == INDEX_NONE ? Name : Name.Mid(Colon + 2);
	}
}

// Stores the entries and adds a closing "_MAX" entry unless one is present. EColor with values 0,
// 1 and 4 gets EColor_MAX = 5, written "EColor::EColor_MAX" unless the form is Regular.
void UEnum::SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm)
{
	Names = InNames;
	CppForm = InCppForm;
	FString Prefix = InCppForm == ECppForm::Regular ? FString() : GetName() + TEXT("::");
	FString MaxShortName = GetName() + TEXT("_MAX");
	// Starting at -1 gives an empty enum, or one with only negative values, a "_MAX" of 0.
	int64 MaxValue = -1;
	bool bHasMax = false;
	for (const TPair<FName, int64>& Pair : Names)
	{
		MaxValue = Pair.Value > MaxValue ? Pair.Value : MaxValue;
		bHasMax = bHasMax || ShortEnumName(Pair.Key) == MaxShortName;
	}
	if (!bHasMax)
	{
		Names.Add(TPair<FName, int64>(FName(*(Prefix + MaxShortName)), MaxValue + 1));
	}
}

FName UEnum::GetNameByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Key : FName(NAME_None);
}

// An invalid index gives -1, which an enum may also hold as a real value; check the index if that
// matters.
int64 UEnum::GetValueByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Value : (int64)INDEX_NONE;
}

FString UEnum::GetNameStringByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? ShortEnumName(Names[Index].Key) : FString();
}

// When several entries share a value, the first one wins.
int32 UEnum::GetIndexByValue(int64 Value) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (Names[Index].Value == Value)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int32 UEnum::GetIndexByName(const FName InName) const
{
	FString Search = InName.ToString();
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		// Accepts both the full name and the short one, so "EColor::Red" and "Red" find the same
		// entry.
		if (Names[Index].Key == InName || ShortEnumName(Names[Index].Key) == Search)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

// An unknown value becomes INDEX_NONE, which GetNameByIndex turns into NAME_None.
FName UEnum::GetNameByValue(int64 Value) const
{
	return GetNameByIndex(GetIndexByValue(Value));
}

FString UEnum::GetNameStringByValue(int64 Value) const
{
	return GetNameStringByIndex(GetIndexByValue(Value));
}

int64 UEnum::GetValueByName(FName InName) const
{
	return GetValueByIndex(GetIndexByName(InName));
}

// Building the FName adds the text to the name table even if the enum has no such entry; the
// result is then -1.
int64 UEnum::GetValueByNameString(const FString& SearchString) const
{
	return GetValueByName(FName(*SearchString));
}

int64 UEnum::GetMaxEnumValue() const
{
	// Takes the last entry instead of searching for the largest. After SetEnums that is the added
	// "_MAX", one above the highest declared value, or the last declared entry if the enum brought
	// its own.
	return Names.Num() ? Names.Last().Value : 0;
}

// True only for a listed value, "_MAX" included; a combination of flags without an entry of its
// own is not valid.
bool UEnum::IsValidEnumValue(int64 Value) const
{
	return GetIndexByValue(Value) != INDEX_NONE;
}

FText UEnum::GetDisplayNameTextByIndex(int32 Index) const
{
	FString DisplayName = GetMetaData(TEXT("DisplayName"), Index);
	// An empty DisplayName counts as absent here, so the short name is shown.
	return FText::FromString(DisplayName.IsEmpty() ? GetNameStringByIndex(Index) : DisplayName);
}

FText UEnum::GetDisplayNameTextByValue(int64 Value) const
{
	return GetDisplayNameTextByIndex(GetIndexByValue(Value));
}

// Entries have no map of their own: their metadata sits in the enum's map under keys such as
// "Red.DisplayName". INDEX_NONE addresses the enum itself.
FString UEnum::GetMetaData(const TCHAR* Key, int32 NameIndex) const
{
	if (NameIndex == INDEX_NONE)
	{
		return UField::GetMetaData(Key);
	}
	return UField::GetMetaData(*(GetNameStringByIndex(NameIndex) + TEXT(".") + Key));
}

bool UEnum::HasMetaData(const TCHAR* Key, int32 NameIndex) const
{
	if (NameIndex == INDEX_NONE)
	{
		return UField::HasMetaData(Key);
	}
	return UField::HasMetaData(*(GetNameStringByIndex(NameIndex) + TEXT(".") + Key));
}

// Builds the same key as GetMetaData, from the entry's short name, so SetEnums must have run
// before metadata is set by index.
void UEnum::SetMetaData(const TCHAR* Key, const TCHAR* InValue, int32 NameIndex)
{
	if (NameIndex == INDEX_NONE)
	{
		UField::SetMetaData(Key, InValue);
		return;
	}
	UField::SetMetaData(*(GetNameStringByIndex(NameIndex) + TEXT(".") + Key), InValue);
}
