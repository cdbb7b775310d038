// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ObjectSystemInternals.h"
#include "PropertyText.h"
#include "UObject/GeneratedCppIncludes.h"
#include "UObject/UObjectHash.h"

#include <algorithm>
#include <link.h>
#include <cstdlib>
#include <map>
#include <string>

namespace
{
	using namespace UECodeGen_Private;

	/** What one script package ("/Script/<Module>") has registered, so the module's unload can take it all back. */
	struct FPackageRegistrations
	{
		// Counts only registrars in libraries opened after start-up. It stays 0 for a package of
		// the program itself, so the teardown in the registrar's destructor is not reached for it.
		int32 LiveRegistrars = 0;
		// Each pair holds the type object and the address of the pointer through which its owner
		// reaches it. DestroyTypeObject nulls that pointer, so it has to stay valid until the
		// package is unregistered.
		std::vector<std::pair<UClass*, UClass**>> Classes;
		std::vector<std::pair<UScriptStruct*, UScriptStruct**>> Structs;
		std::vector<std::pair<UEnum*, UEnum**>> Enums;
	};

	// Created on first use, because registrars run from static initialisers whose order across
	// binaries is not fixed. Never deleted, so registrar destructors can still read it during
	// exit.
	std::map<std::wstring, FPackageRegistrations>& Registrations()
	{
		static auto* Map = new std::map<std::wstring, FPackageRegistrations>();
		return *Map;
	}

	// Package name by registrar address, filled only for libraries opened after start-up. A
	// registrar missing from this map has nothing to undo when it is destroyed.
	std::map<const void*, std::wstring>& RegistrarPackages()
	{
		static auto* Map = new std::map<const void*, std::wstring>();
		return *Map;
	}

	UPackage* ScriptPackage(const TCHAR* PackageName)
	{
		UPackage* Package = CreatePackage(PackageName);
		// Rooted so that garbage collection keeps the package. UnregisterPackage destroys the
		// types but leaves their package in place.
		Package->AddToRoot();
		return Package;
	}

	void AddMetaData(UField* Field, const FMetaDataPairParam* MetaData, int32 NumMetaData)
	{
		for (int32 Index = 0; Index < NumMetaData; ++Index)
		{
			Field->SetMetaData(MetaData[Index].Key, MetaData[Index].Value);
		}
	}

	// Builds one property from its description and recurses through Params.Inner: an array of
	// enums makes the array, then the enum, then the enum's integer. The type functions are called
	// here, so building a property can ask for a class that is itself still under construction.
	FProperty* MakeProperty(const FPropertyParams& Params)
	{
		FName Name(Params.Name);
		EPropertyFlags Flags = Params.Flags;
		FProperty* Property = nullptr;
		switch (Params.Kind)
		{
			case EPropertyGenFlags::Bool:
				// A bitfield has no address in C++, so it is read and written through the getter
				// and setter. A plain bool has no BitGetter and is described by its size alone.
				Property = Params.BitGetter ? new FBoolProperty(Name, Flags, 1, Params.BitGetter, Params.BitSetter) : new FBoolProperty(Name, Flags, Params.ElementSize);
				break;
			case EPropertyGenFlags::Int8:
				Property = new FInt8Property(Name, Flags);
				break;
			case EPropertyGenFlags::Int16:
				Property = new FInt16Property(Name, Flags);
				break;
			case EPropertyGenFlags::Int:
				Property = new FIntProperty(Name, Flags);
				break;
			case EPropertyGenFlags::Int64:
				Property = new FInt64Property(Name, Flags);
				break;
			case EPropertyGenFlags::Byte:
			{
				FByteProperty* Byte = new FByteProperty(Name, Flags);
				// Without EnumFunc this is a plain number; with it, the byte holds a value of that
				// enum.
				Byte->Enum = Params.EnumFunc ? Params.EnumFunc() : nullptr;
				Property = Byte;
				break;
			}
			case EPropertyGenFlags::UInt16:
				Property = new FUInt16Property(Name, Flags);
				break;
			case EPropertyGenFlags::UInt32:
				Property = new FUInt32Property(Name, Flags);
				break;
			case EPropertyGenFlags::UInt64:
				Property = new FUInt64Property(Name, Flags);
				break;
			case EPropertyGenFlags::Float:
				Property = new FFloatProperty(Name, Flags);
				break;
			case EPropertyGenFlags::Double:
				Property = new FDoubleProperty(Name, Flags);
				break;
			case EPropertyGenFlags::Str:
				Property = new FStrProperty(Name, Flags);
				break;
			case EPropertyGenFlags::Name:
				Property = new FNameProperty(Name, Flags);
				break;
			case EPropertyGenFlags::Text:
				Property = new FTextProperty(Name, Flags);
				break;
			case EPropertyGenFlags::Struct:
				check(Params.StructFunc);
				Property = new FStructProperty(Name, Flags, Params.StructFunc());
				break;
			case EPropertyGenFlags::Enum:
			{
				check(Params.Inner && Params.EnumFunc);
				FProperty* Underlying = MakeProperty(*Params.Inner);
				// Has to come before the cast below, which converts the pointer without checking
				// the type.
				checkf(Underlying->IsA<FNumericProperty>(), TEXT("The underlying type of enum property %s is not an integer"), Params.Name);
				Property = new FEnumProperty(Name, Flags, Params.EnumFunc(), (FNumericProperty*)Underlying);
				break;
			}
			case EPropertyGenFlags::Object:
				check(Params.ClassFunc);
				Property = new FObjectProperty(Name, Flags, Params.ClassFunc());
				break;
			case EPropertyGenFlags::Class:
				check(Params.ClassFunc);
				Property = new FClassProperty(Name, Flags, Params.ClassFunc());
				break;
			case EPropertyGenFlags::Array:
				check(Params.Inner && Params.ArrayOpsFunc);
				Property = new FArrayProperty(Name, Flags, Params.ElementSize, MakeProperty(*Params.Inner), Params.ArrayOpsFunc());
				break;
		}
		// A Kind with no case above leaves Property null and stops here.
		check(Property);
		// The accessor turns a pointer to the containing object into the address of the value, as
		// the lambda in SCRIVLET_MEMBER does.
		Property->ValueAccessor = Params.Accessor;
		for (int32 Index = 0; Index < Params.NumMetaData; ++Index)
		{
			Property->SetMetaData(Params.MetaData[Index].Key, Params.MetaData[Index].Value);
		}
		return Property;
	}

	// Sets the flag that registrar destructors test before they touch the maps or any type object.
	void ExitHandler()
	{
		FObjectSystemInternals::MarkExiting();
	}

	/**
	 * The address ranges of every binary mapped when this library initialises: the program and the
	 * libraries it links. Their registrations are never torn down (their destructors only run at
	 * exit, in an order that leaves nothing to unregister safely). Libraries opened later with
	 * dlopen (plug-in modules) are unregistered when they are closed.
	 */
	std::vector<std::pair<uintptr_t, uintptr_t>>& StartupRanges()
	{
		// The lambda runs once, on the first call. Later calls return the same list, so a library
		// opened afterwards never appears in it.
		static auto* Ranges = []()
		{
			auto* Result = new std::vector<std::pair<uintptr_t, uintptr_t>>();
			dl_iterate_phdr([](dl_phdr_info* Info, size_t, void* Data) -> int
				{
					auto* Out = (std::vector<std::pair<uintptr_t, uintptr_t>>*)Data;
					for (int Index = 0; Index < Info->dlpi_phnum; ++Index)
					{
						const ElfW(Phdr)& Header = Info->dlpi_phdr[Index];
						// Only PT_LOAD segments are mapped into memory; the other headers describe
						// data inside them or carry notes.
						if (Header.p_type == PT_LOAD)
						{
							// Segment addresses are relative to the load base. With a base of
							// 0x7f0000000000, a p_vaddr of 0x1000 and a p_memsz of 0x500, the
							// range is 0x7f0000001000 up to but excluding 0x7f0000001500. The
							// memory size is used rather than the file size because it includes
							// zero-filled data, where static registrars can live.
							uintptr_t Start = (uintptr_t)(Info->dlpi_addr + Header.p_vaddr);
							Out->emplace_back(Start, Start + (uintptr_t)Header.p_memsz);
						}
					}
					// Zero continues with the next binary; any other value would end the walk.
					return 0;
				},
				Result);
			return Result;
		}();
		return *Ranges;
	}

	// Takes the snapshot while this library initialises. Left to the first lookup, it could happen
	// inside a plug-in's registrar, when the plug-in is already mapped, and the plug-in would then
	// count as a start-up binary.
	struct FTakeStartupSnapshot
	{
		FTakeStartupSnapshot()
		{
			StartupRanges();
		}
	} GTakeStartupSnapshot;

	bool IsInStartupBinary(const void* Address)
	{
		for (const auto& Range : StartupRanges())
		{
			if ((uintptr_t)Address >= Range.first && (uintptr_t)Address < Range.second)
			{
				return true;
			}
		}
		return false;
	}

	// Number of ancestors: 0 for a class with no super class, 1 for its direct child. It follows
	// live super class pointers, so it must run before any class in the chain is destroyed.
	int32 ClassDepth(const UClass* Class)
	{
		int32 Depth = 0;
		for (const UClass* Super = Class->GetSuperClass(); Super; Super = Super->GetSuperClass())
		{
			++Depth;
		}
		return Depth;
	}

	/** Live objects (not class default objects) of any of Classes. */
	std::vector<UObject*> LiveInstances(const std::vector<std::pair<UClass*, UClass**>>& Classes)
	{
		std::vector<UObject*> Result;
		for (const FObjectItem& Item : FUObjectArray::Get().Items)
		{
			UObject* Object = Item.Object;
			// Slots can be empty. Default objects are left out because UnregisterPackage destroys
			// them itself.
			if (!Object || Object->HasAnyFlags(RF_ClassDefaultObject))
			{
				continue;
			}
			for (const auto& Entry : Classes)
			{
				// The match is exact: an instance of a subclass is found only if that subclass is
				// in the list too.
				if (Object->GetClass() == Entry.first)
				{
					Result.push_back(Object);
					break;
				}
			}
		}
		return Result;
	}

	/** Clears the registered pointer to a type object, then destroys the object. */
	template <class T>
	void DestroyTypeObject(const std::pair<T*, T**>& Registration)
	{
		*Registration.second = nullptr;
		// Undoes the AddToRoot made in NewTypeObject.
		Registration.first->RemoveFromRoot();
		FObjectSystemInternals::DestroyObject(Registration.first);
	}

	/** Takes back everything a module registered: its library is about to be unmapped. */
	void UnregisterPackage(FPackageRegistrations& Package)
	{
		if (!LiveInstances(Package.Classes).empty())
		{
			// Unreferenced objects may simply not have been collected yet.
			CollectGarbage(RF_Standalone);
		}
		// Listed again because the collection above may have destroyed some of the objects. Any
		// that remain are fatal, since their class is about to go; the conditionals in the message
		// avoid reading Survivors[0] from an empty list.
		std::vector<UObject*> Survivors = LiveInstances(Package.Classes);
		checkf(Survivors.empty(), TEXT("Unregistering class %s while %d of its objects are alive (first: %s)"), Survivors.empty() ? TEXT("") : *Survivors[0]->GetClass()->GetName(), (int32)Survivors.size(), Survivors.empty() ? TEXT("") : *Survivors[0]->GetFullName());

		for (const auto& Entry : Package.Classes)
		{
			// Passing false avoids creating a default object just to destroy it. This loop
			// finishes before any class is destroyed, so every default object still has its class
			// while it goes.
			if (UObject* DefaultObject = Entry.first->GetDefaultObject(false))
			{
				Entry.first->ClassDefaultObject = nullptr;
				FObjectSystemInternals::DestroyObject(DefaultObject);
			}
		}
		// Subclasses go before the classes they derive from.
		std::stable_sort(Package.Classes.begin(), Package.Classes.end(), [](const auto& A, const auto& B)
			{
				// Depths 1, 3, 2 end up as 3, 2, 1. Classes of equal depth keep their registration
				// order.
				return ClassDepth(A.first) > ClassDepth(B.first);
			});
		for (const auto& Entry : Package.Classes)
		{
			DestroyTypeObject(Entry);
		}
		// Reverse order of registration. A super struct built through SuperStructFunc is recorded
		// before the struct that asked for it, so here it goes after it. Enums come last because
		// properties of classes and structs can point to them.
		for (auto It = Package.Structs.rbegin(); It != Package.Structs.rend(); ++It)
		{
			DestroyTypeObject(*It);
		}
		for (auto It = Package.Enums.rbegin(); It != Package.Enums.rend(); ++It)
		{
			DestroyTypeObject(*It);
		}
		// The map entry itself stays, so the lists must be empty if the package registers again.
		Package.Classes.clear();
		Package.Structs.clear();
		Package.Enums.clear();
	}

	template <class T>
	T* NewTypeObject(const TCHAR* PackageName, const TCHAR* Name)
	{
		UPackage* Package = ScriptPackage(PackageName);
		// Names must be unique within a package; a second type with the same name stops here
		// instead of sharing or replacing the first.
		checkf(!StaticFindObjectFast(nullptr, Package, FName(Name)), TEXT("%s.%s is registered twice"), PackageName, Name);
		T* Result = NewObject<T>(Package, T::StaticClass(), FName(Name), RF_Public | RF_Transient | RF_MarkAsNative);
		// Keeps the type object through garbage collection until DestroyTypeObject releases it.
		Result->AddToRoot();
		return Result;
	}
}

namespace UECodeGen_Private
{
	// OutClass is both the result and the mark that the work is done. A nested call made while the
	// class is being built returns at once, leaving the caller with a class whose properties may
	// not all be there yet.
	void ConstructUClass(UClass*& OutClass, const FClassParams& Params)
	{
		if (OutClass)
		{
			return;
		}
		UClass* NewClass = NewTypeObject<UClass>(Params.PackageName, Params.Name);
		// Published before its super class and property types are built, so references back to it resolve.
		OutClass = NewClass;
		// Fetched before the fields below, which take flags, config name and reference function
		// from it.
		UClass* Super = Params.SuperClassFunc ? Params.SuperClassFunc() : nullptr;
		NewClass->SetSuperStruct(Super);
		// Only the flags in CLASS_Inherit pass down from the super class; its other flags do not.
		NewClass->ClassFlags = Params.ClassFlags | CLASS_Native | CLASS_Constructed | (Super ? (Super->ClassFlags & CLASS_Inherit) : CLASS_None);
		NewClass->ClassConfigName = Params.ConfigName ? FName(Params.ConfigName) : (Super ? Super->ClassConfigName : FName());
		// Size and alignment are taken from Params, not added up from the properties.
		NewClass->PropertiesSize = Params.Size;
		NewClass->MinAlignment = Params.Alignment;
		NewClass->ClassConstructor = Params.Constructor;
		// Own function first, then the super class's, then UObject's, so the pointer is never
		// null.
		NewClass->ClassAddReferencedObjects = Params.AddReferencedObjects ? Params.AddReferencedObjects : (Super ? Super->ClassAddReferencedObjects : &UObject::AddReferencedObjects);
		for (int32 Index = 0; Index < Params.NumProperties; ++Index)
		{
			NewClass->AddProperty(MakeProperty(*Params.Properties[Index]));
		}
		AddMetaData(NewClass, Params.MetaData, Params.NumMetaData);
		// Recorded for every package, start-up ones included, but only a counted package is ever
		// taken back. The address of OutClass is kept, so it must refer to storage that lasts as
		// long as the registration.
		Registrations()[std::wstring(Params.PackageName)].Classes.emplace_back(NewClass, &OutClass);
	}

	void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params)
	{
		if (OutStruct)
		{
			return;
		}
		UScriptStruct* NewStruct = NewTypeObject<UScriptStruct>(Params.PackageName, Params.Name);
		// Published early for the same reason as in ConstructUClass: a property may refer back to
		// this struct.
		OutStruct = NewStruct;
		NewStruct->SetSuperStruct(Params.SuperStructFunc ? Params.SuperStructFunc() : nullptr);
		// Called without a null test, so every struct description must supply this function, while
		// SuperStructFunc may be null.
		NewStruct->SetCppStructOps(Params.CppStructOpsFunc());
		NewStruct->StructFlags = Params.StructFlags;
		for (int32 Index = 0; Index < Params.NumProperties; ++Index)
		{
			NewStruct->AddProperty(MakeProperty(*Params.Properties[Index]));
		}
		AddMetaData(NewStruct, Params.MetaData, Params.NumMetaData);
		Registrations()[std::wstring(Params.PackageName)].Structs.emplace_back(NewStruct, &OutStruct);
	}

	void ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params)
	{
		if (OutEnum)
		{
			return;
		}
		UEnum* NewEnum = NewTypeObject<UEnum>(Params.PackageName, Params.Name);
		OutEnum = NewEnum;
		TArray<TPair<FName, int64>> Names;
		for (int32 Index = 0; Index < Params.NumEnumerators; ++Index)
		{
			// Entries with a null name are left out of the list.
			if (Params.Enumerators[Index].Name)
			{
				Names.Add(TPair<FName, int64>(FName(Params.Enumerators[Index].Name), Params.Enumerators[Index].Value));
			}
		}
		NewEnum->SetEnums(Names, Params.CppForm);
		AddMetaData(NewEnum, Params.MetaData, Params.NumMetaData);
		for (int32 Index = 0; Index < Params.NumEnumeratorMetaData; ++Index)
		{
			const FEnumeratorMetaDataParam& Pair = Params.EnumeratorMetaData[Index];
			NewEnum->SetMetaData(Pair.Key, Pair.Value, Pair.EnumeratorIndex);
		}
		Registrations()[std::wstring(Params.PackageName)].Enums.emplace_back(NewEnum, &OutEnum);
	}

	// Runs as a static initialiser of the binary that holds the registrar, so the address of this
	// object tells which binary is registering.
	FRegisterCompiledInInfo::FRegisterCompiledInInfo(const TCHAR* PackageName, const FClassRegisterCompiledInInfo* InClassInfo, int32 InNumClassInfo, const FStructRegisterCompiledInInfo* InStructInfo, int32 InNumStructInfo, const FEnumRegisterCompiledInInfo* InEnumInfo, int32 InNumEnumInfo)
		: ClassInfo(InClassInfo)
		, NumClassInfo(InNumClassInfo)
		, StructInfo(InStructInfo)
		, NumStructInfo(InNumStructInfo)
		, EnumInfo(InEnumInfo)
		, NumEnumInfo(InNumEnumInfo)
	{
		std::wstring Package(PackageName);
		// Only registrations of libraries opened after start-up are taken back when the library closes.
		if (!IsInStartupBinary(this))
		{
			// A package may have several registrars. With three, the count rises to 3, and closing
			// the library takes it through 2 and 1 to 0, where the types are destroyed.
			++Registrations()[Package].LiveRegistrars;
			RegistrarPackages()[this] = Package;
			// Registered now, after the program started: runs at exit before the library's own destructors.
			std::atexit(&ExitHandler);
		}
		// Enums, then structs, then classes, so that types used by properties tend to exist before
		// the types that contain them.
		for (int32 Index = 0; Index < NumEnumInfo; ++Index)
		{
			EnumInfo[Index].OuterRegister();
		}
		for (int32 Index = 0; Index < NumStructInfo; ++Index)
		{
			StructInfo[Index].OuterRegister();
		}
		for (int32 Index = 0; Index < NumClassInfo; ++Index)
		{
			ClassInfo[Index].OuterRegister();
		}
	}

	FRegisterCompiledInInfo::~FRegisterCompiledInInfo()
	{
		if (FObjectSystemInternals::IsExiting())
		{
			// At process exit nothing is torn down: other libraries may already be gone.
			return;
		}
		auto Found = RegistrarPackages().find(this);
		// Not recorded by the constructor, so this registrar belongs to a start-up binary and its
		// types stay.
		if (Found == RegistrarPackages().end())
		{
			return;
		}
		// Looked up before the erase below, which destroys the name that Found refers to.
		FPackageRegistrations& Package = Registrations()[Found->second];
		RegistrarPackages().erase(Found);
		// The module's library unloads all its registrars together; take everything back with the last one.
		if (--Package.LiveRegistrars == 0)
		{
			UnregisterPackage(Package);
		}
	}
}

// --------------------------------------------------------------------------------------------
// Core's types, registered by hand: they live in Core, which has no reflection of its own.

namespace
{
	// Reads and writes a guid as one run of digits instead of member by member.
	struct FGuidStructOps : public TCppStructOps<FGuid>
	{
		virtual bool ExportTextItem(FString& ValueStr, const void* Value) const override
		{
			ValueStr += ((const FGuid*)Value)->ToString(EGuidFormats::Digits);
			return true;
		}
		virtual const TCHAR* ImportTextItem(const TCHAR* Buffer, void* Value, bool& bOutHandled) const override
		{
			// Set before parsing, so malformed text still counts as handled and is reported by the
			// null return alone.
			bOutHandled = true;
			const TCHAR* Start = Buffer;
			bool bQuoted = *Buffer == TEXT('"');
			if (bQuoted)
			{
				++Buffer;
			}
			FString Digits;
			// Takes hex digits, hyphens and braces and stops at anything else: from 0011AABB,X it
			// collects 0011AABB and leaves the comma. Whether the result is a valid guid is left
			// to FGuid::Parse.
			while ((*Buffer >= TEXT('0') && *Buffer <= TEXT('9')) || (*Buffer >= TEXT('a') && *Buffer <= TEXT('f')) || (*Buffer >= TEXT('A') && *Buffer <= TEXT('F')) || *Buffer == TEXT('-') || *Buffer == TEXT('{') || *Buffer == TEXT('}'))
			{
				Digits.AppendChar(*Buffer++);
			}
			if (bQuoted)
			{
				// An opening quote requires a closing one directly after the digits.
				if (*Buffer != TEXT('"'))
				{
					return nullptr;
				}
				++Buffer;
			}
			// Parsed into a local first, so Value is unchanged when the import fails.
			FGuid Parsed;
			if (Digits.IsEmpty() || !FGuid::Parse(Digits, Parsed))
			{
				(void)Start;
				return nullptr;
			}
			*(FGuid*)Value = Parsed;
			// Points just past the consumed text, including the closing quote if there was one.
			return Buffer;
		}
	};

	struct FCoreMember
	{
		const TCHAR* Name;
		EPropertyGenFlags Kind;
		FProperty::FValueAccessor Accessor;
	};

	// Counterpart of ConstructUScriptStruct for hand-registered types. It adds nothing to
	// Registrations, so these structs are never taken back.
	UScriptStruct* MakeCoreStruct(UScriptStruct*& Storage, const TCHAR* Name, UScriptStruct::ICppStructOps* Ops, std::initializer_list<FCoreMember> Members)
	{
		if (Storage)
		{
			return Storage;
		}
		UScriptStruct* Struct = NewTypeObject<UScriptStruct>(TEXT("/Script/CoreUObject"), Name);
		Storage = Struct;
		Struct->SetCppStructOps(Ops);
		Struct->StructFlags = STRUCT_Native | STRUCT_Atomic | STRUCT_Immutable;
		for (const FCoreMember& Member : Members)
		{
			// No Inner and no type function is given, so only kinds that MakeProperty builds
			// without them work here. A Struct member, for example, would stop at its check.
			FPropertyParams Params = { Member.Name, Member.Kind, CPF_Edit | CPF_BlueprintVisible, Member.Accessor, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0 };
			Struct->AddProperty(MakeProperty(Params));
		}
		return Struct;
	}

	// These start as null before any static initialiser runs, so Get() can be called from one and
	// builds the struct then.
	UScriptStruct* GLinearColorStruct = nullptr;
	UScriptStruct* GColorStruct = nullptr;
	UScriptStruct* GVector2DStruct = nullptr;
	UScriptStruct* GVector2fStruct = nullptr;
	UScriptStruct* GIntPointStruct = nullptr;
	UScriptStruct* GGuidStruct = nullptr;
}

// SCRIVLET_MEMBER(FColor, B, Byte) gives the name "B", the kind Byte and a lambda that returns the
// address of B in the FColor it is handed.
#define SCRIVLET_MEMBER(TStruct, TMember, TKind) \
	FCoreMember \
	{ \
		TEXT(#TMember), EPropertyGenFlags::TKind, [](void* Container) -> void* \
		{ \
			return &((TStruct*)Container)->TMember; \
		} \
	}

UScriptStruct* TBaseStructure<FLinearColor>::Get()
{
	// MakeCoreStruct tests the pointer too, but its arguments are evaluated first. Testing here
	// avoids allocating a new ops object on every call.
	return GLinearColorStruct ? GLinearColorStruct : MakeCoreStruct(GLinearColorStruct, TEXT("LinearColor"), new TCppStructOps<FLinearColor>(), { SCRIVLET_MEMBER(FLinearColor, R, Float), SCRIVLET_MEMBER(FLinearColor, G, Float), SCRIVLET_MEMBER(FLinearColor, B, Float), SCRIVLET_MEMBER(FLinearColor, A, Float) });
}

UScriptStruct* TBaseStructure<FColor>::Get()
{
	// The order here is the order in which properties are added. Each value is found through its
	// accessor, so the order does not affect addresses.
	return GColorStruct ? GColorStruct : MakeCoreStruct(GColorStruct, TEXT("Color"), new TCppStructOps<FColor>(), { SCRIVLET_MEMBER(FColor, B, Byte), SCRIVLET_MEMBER(FColor, G, Byte), SCRIVLET_MEMBER(FColor, R, Byte), SCRIVLET_MEMBER(FColor, A, Byte) });
}

UScriptStruct* TBaseStructure<FVector2D>::Get()
{
	// The kind must match the member's real type, Double here and Float for FVector2f, because the
	// accessor returns an untyped pointer.
	return GVector2DStruct ? GVector2DStruct : MakeCoreStruct(GVector2DStruct, TEXT("Vector2D"), new TCppStructOps<FVector2D>(), { SCRIVLET_MEMBER(FVector2D, X, Double), SCRIVLET_MEMBER(FVector2D, Y, Double) });
}

UScriptStruct* TBaseStructure<FVector2f>::Get()
{
	return GVector2fStruct ? GVector2fStruct : MakeCoreStruct(GVector2fStruct, TEXT("Vector2f"), new TCppStructOps<FVector2f>(), { SCRIVLET_MEMBER(FVector2f, X, Float), SCRIVLET_MEMBER(FVector2f, Y, Float) });
}

UScriptStruct* TBaseStructure<FIntPoint>::Get()
{
	return GIntPointStruct ? GIntPointStruct : MakeCoreStruct(GIntPointStruct, TEXT("IntPoint"), new TCppStructOps<FIntPoint>(), { SCRIVLET_MEMBER(FIntPoint, X, Int), SCRIVLET_MEMBER(FIntPoint, Y, Int) });
}

UScriptStruct* TBaseStructure<FGuid>::Get()
{
	// The custom ops handle the text form, while the four members remain available as separate
	// properties.
	return GGuidStruct ? GGuidStruct : MakeCoreStruct(GGuidStruct, TEXT("Guid"), new FGuidStructOps(), { SCRIVLET_MEMBER(FGuid, A, UInt32), SCRIVLET_MEMBER(FGuid, B, UInt32), SCRIVLET_MEMBER(FGuid, C, UInt32), SCRIVLET_MEMBER(FGuid, D, UInt32) });
}
