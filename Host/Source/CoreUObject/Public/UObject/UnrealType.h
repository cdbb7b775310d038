// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Field.h"

#include <new>
#include <type_traits>

class UEnum;
class UScriptStruct;
class FReferenceCollector;

/**
 * A reflected member. Values are reached through the container (the object or struct instance that
 * holds them): ContainerPtrToValuePtr goes through an accessor the header tool writes, so the property
 * never needs a byte offset of its own. The value pointer is then used with the value operations below.
 *
 * Bitfield bools behave as in the engine: the value pointer is the byte holding the bit and the
 * operations touch only that bit, so a one-byte buffer can hold a standalone copy of the value.
 */
class COREUOBJECT_API FProperty : public FField
{
	DECLARE_FIELD(FProperty, FField)
public:
	/** Returns the address of the value inside Container. */
	typedef void* (*FValueAccessor)(void* Container);

	FProperty(FName InName, EPropertyFlags InFlags, int32 InElementSize);

	/** Static array size; always 1 in the host. */
	int32 ArrayDim = 1;
	/** Size of one value (sizeof of the C++ member; one byte for a bitfield bool). */
	int32 ElementSize = 0;
	EPropertyFlags PropertyFlags = CPF_None;
	/** Null for an array's element property, whose container is the element itself. */
	FValueAccessor ValueAccessor = nullptr;

	int32 GetSize() const
	{
		return ArrayDim * ElementSize;
	}
	int32 GetElementSize() const
	{
		return ElementSize;
	}
	EPropertyFlags GetPropertyFlags() const
	{
		return PropertyFlags;
	}
	bool HasAnyPropertyFlags(EPropertyFlags FlagsToCheck) const
	{
		return (PropertyFlags & FlagsToCheck) != 0;
	}
	bool HasAllPropertyFlags(EPropertyFlags FlagsToCheck) const
	{
		return (PropertyFlags & FlagsToCheck) == FlagsToCheck;
	}
	void SetPropertyFlags(EPropertyFlags NewFlags)
	{
		PropertyFlags |= NewFlags;
	}
	void ClearPropertyFlags(EPropertyFlags FlagsToClear)
	{
		PropertyFlags &= ~FlagsToClear;
	}

	/** The address of the value inside Container (an object or struct instance of the owning type). */
	template <typename ValueType>
	ValueType* ContainerPtrToValuePtr(void* Container, int32 ArrayIndex = 0) const
	{
		return (ValueType*)ContainerVoidPtrToValuePtrInternal(Container, ArrayIndex);
	}
	template <typename ValueType>
	const ValueType* ContainerPtrToValuePtr(const void* Container, int32 ArrayIndex = 0) const
	{
		return (const ValueType*)ContainerVoidPtrToValuePtrInternal(const_cast<void*>(Container), ArrayIndex);
	}

	/** The C++ type as written ("int32", "FString", "TArray<TObjectPtr<UObject>>"). */
	virtual FString GetCPPType() const = 0;

	/** Value equality (strings compare case-sensitively, floats exactly). */
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const = 0;
	bool Identical_InContainer(const void* A, const void* B, int32 ArrayIndex = 0, uint32 PortFlags = 0) const;

	/** Constructs a default value in raw memory of GetSize() bytes (a standalone copy). */
	virtual void InitializeValue(void* Dest) const = 0;
	/** Destroys a value made by InitializeValue. */
	virtual void DestroyValue(void* Dest) const = 0;
	/** Resets the value to its type's default (zero, empty). */
	virtual void ClearValue(void* Data) const;
	/** Assigns Src to Dest (both live values). */
	virtual void CopyCompleteValue(void* Dest, const void* Src) const = 0;
	void CopyCompleteValue_InContainer(void* Dest, const void* Src) const;
	void InitializeValue_InContainer(void* Dest) const;
	void DestroyValue_InContainer(void* Dest) const;

	/**
	 * Appends the value in the engine's export-text form (ints, floats with six decimals, True/False,
	 * enumerator names, quoted strings with escapes, NSLOCTEXT/INVTEXT, (Member=Value) structs, 32-digit
	 * GUIDs, quoted object paths, (A,B) arrays). DefaultValue (may be null) lets structs leave out
	 * members equal to the default.
	 */
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const;
	void ExportTextItem_InContainer(FString& ValueStr, const void* Container, const void* DefaultContainer, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const;
	/** Engine form taking containers; returns false when Delta is given and the value equals it (nothing written). */
	bool ExportText_InContainer(int32 Index, FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const;

	/**
	 * Parses one value from Buffer into PropertyPtr. Returns the position after the value, or null when
	 * the text is not a valid value (PropertyPtr is then left unchanged for scalar types). Leading blanks
	 * are skipped. With PPF_Delimited (inside structs and arrays) unquoted text ends at ',' or ')'.
	 */
	const TCHAR* ImportText_Direct(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags) const;
	const TCHAR* ImportText_InContainer(const TCHAR* Buffer, void* Container, UObject* OwnerObject, int32 PortFlags) const;

	/** Reports the objects this value references (object properties, arrays and structs of them). */
	virtual void AddReferencedObjects(FReferenceCollector& Collector, void* Value) const;
	/** True if values of this type can hold object references. */
	virtual bool ContainsObjectReference() const
	{
		return false;
	}

protected:
	virtual void* ContainerVoidPtrToValuePtrInternal(void* Container, int32 ArrayIndex) const;
	virtual void ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const = 0;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags) const = 0;
};

/**
 * The overrides of a property class that handles its values itself: whether two values are
 * identical, and a value's construction, destruction and copy in place.
 */
#define SCRIVLET_PROPERTY_VALUE_OVERRIDES() \
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override; \
	virtual void InitializeValue(void* Dest) const override; \
	virtual void DestroyValue(void* Dest) const override; \
	virtual void CopyCompleteValue(void* Dest, const void* Src) const override;

/** The overrides every property class declares for a value's text form (see ExportTextItem_Direct and ImportText_Direct). */
#define SCRIVLET_PROPERTY_TEXT_OVERRIDES() \
	virtual void ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const override; \
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags) const override;

/** bool, native or a one-bit field. */
class COREUOBJECT_API FBoolProperty : public FProperty
{
	DECLARE_FIELD(FBoolProperty, FProperty)
public:
	typedef bool (*FBitGetter)(const void* Container);
	typedef void (*FBitSetter)(void* Container, bool bValue);

	/** A native bool of ElementSize bytes (accessor set separately). */
	FBoolProperty(FName InName, EPropertyFlags InFlags, int32 InElementSize);
	/** A bitfield member reached through the header tool's getter and setter. */
	FBoolProperty(FName InName, EPropertyFlags InFlags, int32 InElementSize, FBitGetter InGetter, FBitSetter InSetter);

	bool IsNativeBool() const
	{
		return Getter == nullptr;
	}

	/** Reads/writes through a value pointer (see ContainerPtrToValuePtr). */
	bool GetPropertyValue(const void* A) const;
	void SetPropertyValue(void* A, bool bValue) const;
	bool GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const;
	void SetPropertyValue_InContainer(void* Container, bool bValue, int32 ArrayIndex = 0) const;

	/** The bit inside the value byte (0xFF for a native bool). Only known after the first container was seen. */
	uint8 GetFieldMask() const
	{
		return FieldMask;
	}

	virtual FString GetCPPType() const override;
	SCRIVLET_PROPERTY_VALUE_OVERRIDES()

protected:
	virtual void* ContainerVoidPtrToValuePtrInternal(void* Container, int32 ArrayIndex) const override;
	SCRIVLET_PROPERTY_TEXT_OVERRIDES()

private:
	void LocateBit(void* Container) const;

	FBitGetter Getter = nullptr;
	FBitSetter Setter = nullptr;
	mutable int32 ByteOffset = -1;
	mutable uint8 FieldMask = 0xFF;
};

/** Base of integer and floating-point properties. */
class COREUOBJECT_API FNumericProperty : public FProperty
{
	DECLARE_FIELD(FNumericProperty, FProperty)
public:
	using FProperty::FProperty;

	virtual bool IsInteger() const = 0;
	virtual bool IsFloatingPoint() const = 0;
	/** The enum of a byte property declared as TEnumAsByte, else null. */
	virtual UEnum* GetIntPropertyEnum() const
	{
		return nullptr;
	}
	bool IsEnum() const
	{
		return GetIntPropertyEnum() != nullptr;
	}

	virtual void SetIntPropertyValue(void* Data, uint64 Value) const = 0;
	virtual void SetIntPropertyValue(void* Data, int64 Value) const = 0;
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const = 0;
	virtual int64 GetSignedIntPropertyValue(const void* Data) const = 0;
	virtual uint64 GetUnsignedIntPropertyValue(const void* Data) const = 0;
	virtual double GetFloatingPointPropertyValue(const void* Data) const = 0;
	/** The value as export text without enum names ("12", "0.500000"). */
	FString GetNumericPropertyValueToString(const void* Data) const;
	void SetNumericPropertyValueFromString(void* Data, const TCHAR* Value) const;
};

/** A numeric property of C++ type T. */
template <typename T>
class TProperty_Numeric : public FNumericProperty
{
public:
	typedef T TCppType;

	TProperty_Numeric(FName InName, EPropertyFlags InFlags)
		: FNumericProperty(InName, InFlags, (int32)sizeof(T))
	{
	}

	static T GetPropertyValue(const void* A)
	{
		return *(const T*)A;
	}
	static void SetPropertyValue(void* A, T Value)
	{
		*(T*)A = Value;
	}
	T GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const
	{
		return *ContainerPtrToValuePtr<T>(Container, ArrayIndex);
	}
	void SetPropertyValue_InContainer(void* Container, T Value, int32 ArrayIndex = 0) const
	{
		*ContainerPtrToValuePtr<T>(Container, ArrayIndex) = Value;
	}
	T* GetPropertyValuePtr(void* A) const
	{
		return (T*)A;
	}

	virtual bool IsInteger() const override
	{
		return !std::is_floating_point_v<T>;
	}
	virtual bool IsFloatingPoint() const override
	{
		return std::is_floating_point_v<T>;
	}
	virtual void SetIntPropertyValue(void* Data, uint64 Value) const override
	{
		*(T*)Data = (T)Value;
	}
	virtual void SetIntPropertyValue(void* Data, int64 Value) const override
	{
		*(T*)Data = (T)Value;
	}
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const override
	{
		*(T*)Data = (T)Value;
	}
	virtual int64 GetSignedIntPropertyValue(const void* Data) const override
	{
		return (int64) * (const T*)Data;
	}
	virtual uint64 GetUnsignedIntPropertyValue(const void* Data) const override
	{
		return (uint64) * (const T*)Data;
	}
	virtual double GetFloatingPointPropertyValue(const void* Data) const override
	{
		return (double)*(const T*)Data;
	}
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override
	{
		return *(const T*)A == (B ? *(const T*)B : T(0));
	}
	virtual void InitializeValue(void* Dest) const override
	{
		*(T*)Dest = T(0);
	}
	virtual void DestroyValue(void* Dest) const override
	{
	}
	virtual void CopyCompleteValue(void* Dest, const void* Src) const override
	{
		*(T*)Dest = *(const T*)Src;
	}

protected:
	virtual void ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const override
	{
		ValueStr += GetNumericPropertyValueToString(PropertyValue);
	}
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags) const override;
};

#define SCRIVLET_DECLARE_NUMERIC_PROPERTY(TClass, TCpp) \
	class COREUOBJECT_API TClass : public TProperty_Numeric<TCpp> \
	{ \
		DECLARE_FIELD(TClass, FNumericProperty) \
	public: \
		using TProperty_Numeric<TCpp>::TProperty_Numeric; \
		virtual FString GetCPPType() const override; \
	};

SCRIVLET_DECLARE_NUMERIC_PROPERTY(FInt8Property, int8)
SCRIVLET_DECLARE_NUMERIC_PROPERTY(FInt16Property, int16)
SCRIVLET_DECLARE_NUMERIC_PROPERTY(FIntProperty, int32)
SCRIVLET_DECLARE_NUMERIC_PROPERTY(FInt64Property, int64)
SCRIVLET_DECLARE_NUMERIC_PROPERTY(FUInt16Property, uint16)
SCRIVLET_DECLARE_NUMERIC_PROPERTY(FUInt32Property, uint32)
SCRIVLET_DECLARE_NUMERIC_PROPERTY(FUInt64Property, uint64)
SCRIVLET_DECLARE_NUMERIC_PROPERTY(FFloatProperty, float)
SCRIVLET_DECLARE_NUMERIC_PROPERTY(FDoubleProperty, double)

/** uint8, or TEnumAsByte<E::Type> when Enum is set (then exported by enumerator name). */
class COREUOBJECT_API FByteProperty : public TProperty_Numeric<uint8>
{
	DECLARE_FIELD(FByteProperty, FNumericProperty)
public:
	using TProperty_Numeric<uint8>::TProperty_Numeric;

	UEnum* Enum = nullptr;

	virtual UEnum* GetIntPropertyEnum() const override
	{
		return Enum;
	}
	virtual FString GetCPPType() const override;

protected:
	SCRIVLET_PROPERTY_TEXT_OVERRIDES()
};

/** An `enum class E : <integer>` member; the value is read through UnderlyingProp. */
class COREUOBJECT_API FEnumProperty : public FProperty
{
	DECLARE_FIELD(FEnumProperty, FProperty)
public:
	/** Takes ownership of InUnderlyingProp. */
	FEnumProperty(FName InName, EPropertyFlags InFlags, UEnum* InEnum, FNumericProperty* InUnderlyingProp);
	virtual ~FEnumProperty() override;

	UEnum* GetEnum() const
	{
		return Enum;
	}
	FNumericProperty* GetUnderlyingProperty() const
	{
		return UnderlyingProp;
	}

	virtual FString GetCPPType() const override;
	SCRIVLET_PROPERTY_VALUE_OVERRIDES()

protected:
	SCRIVLET_PROPERTY_TEXT_OVERRIDES()

private:
	UEnum* Enum;
	FNumericProperty* UnderlyingProp;
};

/** A property whose value is a C++ value type T with the usual operations. */
template <typename T>
class TProperty_WithValue : public FProperty
{
public:
	typedef T TCppType;

	TProperty_WithValue(FName InName, EPropertyFlags InFlags)
		: FProperty(InName, InFlags, (int32)sizeof(T))
	{
	}

	static const T& GetPropertyValue(const void* A)
	{
		return *(const T*)A;
	}
	static void SetPropertyValue(void* A, const T& Value)
	{
		*(T*)A = Value;
	}
	static T* GetPropertyValuePtr(void* A)
	{
		return (T*)A;
	}
	const T& GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const
	{
		return *ContainerPtrToValuePtr<T>(Container, ArrayIndex);
	}
	void SetPropertyValue_InContainer(void* Container, const T& Value, int32 ArrayIndex = 0) const
	{
		*ContainerPtrToValuePtr<T>(Container, ArrayIndex) = Value;
	}
	T* GetPropertyValuePtr_InContainer(void* Container, int32 ArrayIndex = 0) const
	{
		return ContainerPtrToValuePtr<T>(Container, ArrayIndex);
	}

	virtual void InitializeValue(void* Dest) const override
	{
		new (Dest) T();
	}
	virtual void DestroyValue(void* Dest) const override
	{
		((T*)Dest)->~T();
	}
	virtual void ClearValue(void* Data) const override
	{
		*(T*)Data = T();
	}
	virtual void CopyCompleteValue(void* Dest, const void* Src) const override
	{
		*(T*)Dest = *(const T*)Src;
	}
};

#define SCRIVLET_DECLARE_VALUE_PROPERTY(TClass, TCpp) \
	class COREUOBJECT_API TClass : public TProperty_WithValue<TCpp> \
	{ \
		DECLARE_FIELD(TClass, FProperty) \
	public: \
		using TProperty_WithValue<TCpp>::TProperty_WithValue; \
		virtual FString GetCPPType() const override; \
		virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override; \
	\
	protected: \
		SCRIVLET_PROPERTY_TEXT_OVERRIDES() \
	};

/** FString; compared case-sensitively. */
SCRIVLET_DECLARE_VALUE_PROPERTY(FStrProperty, FString)

/** FName. */
SCRIVLET_DECLARE_VALUE_PROPERTY(FNameProperty, FName)

/** FText; identical means same namespace, key, source and invariance. */
SCRIVLET_DECLARE_VALUE_PROPERTY(FTextProperty, FText)

/** A USTRUCT (or one of Core's math types) held by value. */
class COREUOBJECT_API FStructProperty : public FProperty
{
	DECLARE_FIELD(FStructProperty, FProperty)
public:
	FStructProperty(FName InName, EPropertyFlags InFlags, UScriptStruct* InStruct);

	UScriptStruct* Struct;

	virtual FString GetCPPType() const override;
	SCRIVLET_PROPERTY_VALUE_OVERRIDES()
	virtual void ClearValue(void* Data) const override;
	virtual void AddReferencedObjects(FReferenceCollector& Collector, void* Value) const override;
	virtual bool ContainsObjectReference() const override;

protected:
	SCRIVLET_PROPERTY_TEXT_OVERRIDES()
};

/**
 * An object reference (UObject*, TObjectPtr<T>). Exported as "None" or as the quoted
 * "<ClassPath>'<ObjectPath>'"; imported from that, the older unquoted forms, or a plain path, resolved
 * first as a full path and then by name inside the owner's outer chain.
 */
class COREUOBJECT_API FObjectPropertyBase : public FProperty
{
	DECLARE_FIELD(FObjectPropertyBase, FProperty)
public:
	FObjectPropertyBase(FName InName, EPropertyFlags InFlags, UClass* InPropertyClass);

	UClass* PropertyClass;

	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const;
	void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const;
	UObject* GetObjectPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const;
	void SetObjectPropertyValue_InContainer(void* Container, UObject* Value, int32 ArrayIndex = 0) const;

	SCRIVLET_PROPERTY_VALUE_OVERRIDES()
	virtual void AddReferencedObjects(FReferenceCollector& Collector, void* Value) const override;
	virtual bool ContainsObjectReference() const override
	{
		return true;
	}

	/** Finds the object a reference text names (see the class comment); null if none or of the wrong class. */
	static UObject* FindImportedObject(const FProperty* Property, UObject* OwnerObject, UClass* ObjectClass, UClass* RequiredMetaClass, const TCHAR* Text);

protected:
	SCRIVLET_PROPERTY_TEXT_OVERRIDES()
	/** For class references: the class the referenced class must derive from. */
	virtual UClass* GetRequiredMetaClass() const
	{
		return nullptr;
	}
};

/** UObject* / TObjectPtr<T>. */
class COREUOBJECT_API FObjectProperty : public FObjectPropertyBase
{
	DECLARE_FIELD(FObjectProperty, FObjectPropertyBase)
public:
	using FObjectPropertyBase::FObjectPropertyBase;
	virtual FString GetCPPType() const override;
};

/** TSubclassOf<T> / UClass*: an object reference to a class deriving from MetaClass. */
class COREUOBJECT_API FClassProperty : public FObjectProperty
{
	DECLARE_FIELD(FClassProperty, FObjectProperty)
public:
	FClassProperty(FName InName, EPropertyFlags InFlags, UClass* InMetaClass);

	UClass* MetaClass;

	virtual FString GetCPPType() const override;

protected:
	virtual UClass* GetRequiredMetaClass() const override
	{
		return MetaClass;
	}
};

/** Type-erased operations on a TArray<T> (the header tool passes GetScriptArrayOps<T>()). */
struct FScriptArrayOps
{
	int32 (*Num)(const void* Array);
	void* (*GetData)(void* Array);
	void (*SetNum)(void* Array, int32 NewNum);
	void (*InsertDefaulted)(void* Array, int32 Index, int32 Count);
	void (*RemoveAt)(void* Array, int32 Index, int32 Count);
	void (*Construct)(void* Array);
	void (*Destruct)(void* Array);
	void (*Copy)(void* Dest, const void* Src);
};

template <typename T>
const FScriptArrayOps* GetScriptArrayOps()
{
	static const FScriptArrayOps Ops = {
		[](const void* Array) -> int32
		{
			return ((const TArray<T>*)Array)->Num();
		},
		[](void* Array) -> void*
		{
			return (void*)((TArray<T>*)Array)->GetData();
		},
		[](void* Array, int32 NewNum)
		{
			((TArray<T>*)Array)->SetNum(NewNum);
		},
		[](void* Array, int32 Index, int32 Count)
		{
			for (int32 Step = 0; Step < Count; ++Step)
			{
				((TArray<T>*)Array)->Insert(T(), Index);
			}
		},
		[](void* Array, int32 Index, int32 Count)
		{
			((TArray<T>*)Array)->RemoveAt(Index, Count);
		},
		[](void* Array)
		{
			new (Array) TArray<T>();
		},
		[](void* Array)
		{
			((TArray<T>*)Array)->~TArray<T>();
		},
		[](void* Dest, const void* Src)
		{
			*(TArray<T>*)Dest = *(const TArray<T>*)Src;
		}
	};
	return &Ops;
}

/** TArray<T>; Inner describes one element (its container is the element itself). */
class COREUOBJECT_API FArrayProperty : public FProperty
{
	DECLARE_FIELD(FArrayProperty, FProperty)
public:
	/** Takes ownership of InInner. */
	FArrayProperty(FName InName, EPropertyFlags InFlags, int32 InElementSize, FProperty* InInner, const FScriptArrayOps* InOps);
	virtual ~FArrayProperty() override;

	FProperty* Inner;
	const FScriptArrayOps* ArrayOps;

	virtual FString GetCPPType() const override;
	SCRIVLET_PROPERTY_VALUE_OVERRIDES()
	virtual void ClearValue(void* Data) const override;
	virtual void AddReferencedObjects(FReferenceCollector& Collector, void* Value) const override;
	virtual bool ContainsObjectReference() const override;

protected:
	SCRIVLET_PROPERTY_TEXT_OVERRIDES()
};

/** Element access to an array value through its FArrayProperty. */
class COREUOBJECT_API FScriptArrayHelper
{
public:
	FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray);

	int32 Num() const;
	bool IsValidIndex(int32 Index) const
	{
		return Index >= 0 && Index < Num();
	}
	/** The address of element Index (check()s the range; Index == Num() is allowed for an end pointer). */
	uint8* GetRawPtr(int32 Index = 0);
	/** Grows with default elements or shrinks to NewNum. */
	void Resize(int32 NewNum);
	/** Appends Count default elements; returns the index of the first. */
	int32 AddValues(int32 Count);
	int32 AddValue()
	{
		return AddValues(1);
	}
	void InsertValues(int32 Index, int32 Count = 1);
	void RemoveValues(int32 Index, int32 Count = 1);
	void EmptyValues(int32 Slack = 0);

private:
	const FArrayProperty* Property;
	void* Array;
};

namespace EFieldIteratorFlags
{
	enum SuperClassFlags
	{
		ExcludeSuper = 0,
		IncludeSuper
	};
}

/**
 * Iterates the properties of a struct or class: its own in declaration order, then those of each
 * super type in turn (the engine's order).
 */
template <class T>
class TFieldIterator
{
public:
	TFieldIterator(const UStruct* InStruct, EFieldIteratorFlags::SuperClassFlags InSuperClassFlags = EFieldIteratorFlags::IncludeSuper)
		: Struct(InStruct)
		, Field(InStruct ? InStruct->ChildProperties : nullptr)
		, bIncludeSuper(InSuperClassFlags == EFieldIteratorFlags::IncludeSuper)
	{
		SkipToMatch();
	}

	explicit operator bool() const
	{
		return Field != nullptr;
	}
	bool operator!() const
	{
		return Field == nullptr;
	}
	TFieldIterator& operator++()
	{
		Field = Field->Next;
		SkipToMatch();
		return *this;
	}
	T* operator*() const
	{
		return static_cast<T*>(Field);
	}
	T* operator->() const
	{
		return static_cast<T*>(Field);
	}
	const UStruct* GetStruct() const
	{
		return Struct;
	}

private:
	void SkipToMatch()
	{
		for (;;)
		{
			while (Field && !Field->IsA<T>())
			{
				Field = Field->Next;
			}
			if (Field || !bIncludeSuper || !Struct)
			{
				return;
			}
			Struct = Struct->GetSuperStruct();
			if (!Struct)
			{
				return;
			}
			Field = Struct->ChildProperties;
		}
	}

	const UStruct* Struct;
	FField* Field;
	bool bIncludeSuper;
};

/** Range-for form of TFieldIterator. */
template <class T>
struct TFieldRange
{
	TFieldRange(const UStruct* InStruct, EFieldIteratorFlags::SuperClassFlags InSuperClassFlags = EFieldIteratorFlags::IncludeSuper)
		: Begin(InStruct, InSuperClassFlags)
	{
	}

	struct FEnd
	{
	};
	struct FIterator
	{
		TFieldIterator<T> It;
		bool operator!=(const FIterator& Other) const
		{
			return (bool)It;
		}
		void operator++()
		{
			++It;
		}
		T* operator*() const
		{
			return *It;
		}
	};
	FIterator begin() const
	{
		return FIterator{ Begin };
	}
	FIterator end() const
	{
		return FIterator{ Begin };
	}

	TFieldIterator<T> Begin;
};

/** The property of Owner (or a super type) called FieldName, if it is a T. */
template <class T>
T* FindFProperty(const UStruct* Owner, FName FieldName)
{
	return Owner ? CastField<T>(Owner->FindPropertyByName(FieldName)) : nullptr;
}

namespace EPropertyChangeType
{
	typedef uint32 Type;
	inline constexpr Type Unspecified = 1 << 0;
	inline constexpr Type ArrayAdd = 1 << 1;
	inline constexpr Type ArrayRemove = 1 << 2;
	inline constexpr Type ArrayClear = 1 << 3;
	inline constexpr Type ValueSet = 1 << 4;
	inline constexpr Type Duplicate = 1 << 5;
	inline constexpr Type Interactive = 1 << 6;
	inline constexpr Type Redirected = 1 << 7;
	inline constexpr Type ArrayMove = 1 << 8;
	inline constexpr Type ToggleEditable = 1 << 9;
}

/** What an editor passes to PostEditChangeProperty. */
struct COREUOBJECT_API FPropertyChangedEvent
{
	explicit FPropertyChangedEvent(FProperty* InProperty, EPropertyChangeType::Type InChangeType = EPropertyChangeType::Unspecified)
		: Property(InProperty)
		, MemberProperty(InProperty)
		, ChangeType(InChangeType)
	{
	}

	/** The changed property's name, or NAME_None. */
	FName GetPropertyName() const;
	/** The name of the member of the edited object that contains the change, or NAME_None. */
	FName GetMemberPropertyName() const;
	void SetActiveMemberProperty(FProperty* InActiveMemberProperty)
	{
		MemberProperty = InActiveMemberProperty;
	}

	/** The property that changed (for a struct member: the member). */
	FProperty* Property;
	/** The member of the edited object that holds Property. */
	FProperty* MemberProperty;
	EPropertyChangeType::Type ChangeType;
	int32 ObjectIteratorIndex = 0;
};
