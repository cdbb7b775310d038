// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

/**
 * What the header tool's .gen.cpp files include: the tables they fill in and the functions that turn
 * those tables into UClass / UScriptStruct / UEnum objects. The tables hold only literals and function
 * pointers, so they are ready before any code of the library runs; the type objects are built on the
 * first StaticClass()/StaticStruct() call or when the library is loaded, whichever comes first, and
 * destroyed when the library is unloaded.
 */

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/ObjectPtr.h"
#include "UObject/UObjectGlobals.h"
#include "Templates/SubclassOf.h"

#include <new>
#include <type_traits>

namespace UECodeGen_Private
{
	enum class EPropertyGenFlags : uint8
	{
		Bool,
		Int8,
		Int16,
		Int,
		Int64,
		Byte,
		UInt16,
		UInt32,
		UInt64,
		Float,
		Double,
		Str,
		Name,
		Text,
		Struct,
		Enum,
		Object,
		Class,
		Array,
	};

	struct FMetaDataPairParam
	{
		const TCHAR* Key;
		const TCHAR* Value;
	};

	struct FPropertyParams
	{
		const TCHAR* Name;
		EPropertyGenFlags Kind;
		EPropertyFlags Flags;
		/** Container -> value address; null for an array's element or an enum's underlying integer. */
		FProperty::FValueAccessor Accessor;
		/** Bitfield bools only. */
		FBoolProperty::FBitGetter BitGetter;
		FBoolProperty::FBitSetter BitSetter;
		int32 ElementSize;
		/** Struct type (Struct). */
		UScriptStruct* (*StructFunc)();
		/** Enum (Enum, or Byte declared as TEnumAsByte). */
		UEnum* (*EnumFunc)();
		/** Referenced class (Object), meta class (Class). */
		UClass* (*ClassFunc)();
		/** Array element (Array) or underlying integer (Enum). */
		const FPropertyParams* Inner;
		/** TArray operations (Array). */
		const FScriptArrayOps* (*ArrayOpsFunc)();
		const FMetaDataPairParam* MetaData;
		int32 NumMetaData;
	};

	struct FClassParams
	{
		const TCHAR* Name;
		const TCHAR* PackageName;
		UClass* (*SuperClassFunc)();
		EClassFlags ClassFlags;
		const TCHAR* ConfigName;
		int32 Size;
		int32 Alignment;
		UClass::ClassConstructorType Constructor;
		/** Null to inherit the super class's. */
		UClass::ClassAddReferencedObjectsType AddReferencedObjects;
		const FPropertyParams* const* Properties;
		int32 NumProperties;
		const FMetaDataPairParam* MetaData;
		int32 NumMetaData;
	};

	struct FStructParams
	{
		const TCHAR* Name;
		const TCHAR* PackageName;
		UScriptStruct* (*SuperStructFunc)();
		UScriptStruct::ICppStructOps* (*CppStructOpsFunc)();
		uint32 StructFlags;
		const FPropertyParams* const* Properties;
		int32 NumProperties;
		const FMetaDataPairParam* MetaData;
		int32 NumMetaData;
	};

	struct FEnumeratorParam
	{
		const TCHAR* Name;
		int64 Value;
	};

	struct FEnumeratorMetaDataParam
	{
		int32 EnumeratorIndex;
		const TCHAR* Key;
		const TCHAR* Value;
	};

	struct FEnumParams
	{
		const TCHAR* Name;
		const TCHAR* PackageName;
		UEnum::ECppForm CppForm;
		const FEnumeratorParam* Enumerators;
		int32 NumEnumerators;
		const FMetaDataPairParam* MetaData;
		int32 NumMetaData;
		const FEnumeratorMetaDataParam* EnumeratorMetaData;
		int32 NumEnumeratorMetaData;
	};

	/** Builds the class on the first call; later calls return it. */
	COREUOBJECT_API void ConstructUClass(UClass*& OutClass, const FClassParams& Params);
	COREUOBJECT_API void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params);
	COREUOBJECT_API void ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params);

	/** C++ operations of a USTRUCT type. */
	template <class T>
	struct TCppStructOps : public UScriptStruct::ICppStructOps
	{
		TCppStructOps()
		{
			Size = (int32)sizeof(T);
			Alignment = (int32)alignof(T);
		}
		virtual void Construct(void* Dest) const override
		{
			::new (Dest) T();
		}
		virtual void Destruct(void* Dest) const override
		{
			((T*)Dest)->~T();
		}
		virtual void Copy(void* Dest, const void* Src) const override
		{
			*(T*)Dest = *(const T*)Src;
		}
	};

	template <class T>
	UScriptStruct::ICppStructOps* MakeCppStructOps()
	{
		return new TCppStructOps<T>();
	}

	/** The underlying integer kind of an enum class, for its FEnumProperty. */
	template <class E>
	constexpr EPropertyGenFlags UnderlyingKindOf()
	{
		using U = std::underlying_type_t<E>;
		if constexpr (sizeof(U) == 1)
		{
			return std::is_signed_v<U> ? EPropertyGenFlags::Int8 : EPropertyGenFlags::Byte;
		}
		else if constexpr (sizeof(U) == 2)
		{
			return std::is_signed_v<U> ? EPropertyGenFlags::Int16 : EPropertyGenFlags::UInt16;
		}
		else if constexpr (sizeof(U) == 4)
		{
			return std::is_signed_v<U> ? EPropertyGenFlags::Int : EPropertyGenFlags::UInt32;
		}
		else
		{
			return std::is_signed_v<U> ? EPropertyGenFlags::Int64 : EPropertyGenFlags::UInt64;
		}
	}

	/** The reflected struct a USTRUCT derives from, or null when its base is a plain struct. */
	template <class T>
	UScriptStruct* SuperStructOf()
	{
		if constexpr (requires { T::StaticStruct(); })
		{
			return T::StaticStruct();
		}
		else
		{
			return nullptr;
		}
	}

	/** The class's default constructor hook, made from its object-initializer or default constructor. */
	template <class T>
	void InternalConstructor(const FObjectInitializer& X)
	{
		T::__DefaultConstructor(X);
	}

	struct FClassRegisterCompiledInInfo
	{
		UClass* (*OuterRegister)();
	};
	struct FStructRegisterCompiledInInfo
	{
		UScriptStruct* (*OuterRegister)();
	};
	struct FEnumRegisterCompiledInInfo
	{
		UEnum* (*OuterRegister)();
	};

	/**
	 * One per generated file: registers the file's enums, structs and classes when the library is loaded
	 * and unregisters them, classes first, when it is unloaded. Unregistering a class collects garbage
	 * first if objects of it exist and check()s if any are still alive after that. Only libraries
	 * opened after start-up (plug-in modules) are unregistered; nothing is torn down at process exit.
	 */
	class COREUOBJECT_API FRegisterCompiledInInfo
	{
	public:
		FRegisterCompiledInInfo(const TCHAR* PackageName, const FClassRegisterCompiledInInfo* InClassInfo, int32 InNumClassInfo, const FStructRegisterCompiledInInfo* InStructInfo, int32 InNumStructInfo, const FEnumRegisterCompiledInInfo* InEnumInfo, int32 InNumEnumInfo);
		~FRegisterCompiledInInfo();

	private:
		const FClassRegisterCompiledInInfo* ClassInfo;
		int32 NumClassInfo;
		const FStructRegisterCompiledInInfo* StructInfo;
		int32 NumStructInfo;
		const FEnumRegisterCompiledInInfo* EnumInfo;
		int32 NumEnumInfo;
	};

}

