// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Field.h"

class FProperty;
class FReferenceCollector;
class FObjectInitializer;

/**
 * Declares the reflection plumbing of a class whose UClass is built by hand inside the host (the object
 * system's own classes). Generated classes get the same declarations from their GENERATED_BODY.
 */
#define DECLARE_CLASS_INTRINSIC(TClass, TSuperClass, TStaticFlags, TPackage) \
public: \
	typedef TSuperClass Super; \
	typedef TClass ThisClass; \
	static UClass* StaticClass(); \
	static constexpr EClassFlags StaticClassFlags = EClassFlags(TStaticFlags); \
	static const TCHAR* StaticPackage() \
	{ \
		return TEXT(TPackage); \
	} \
	static void __DefaultConstructor(const FObjectInitializer& X);

/** Base of every reflected type object; holds the editor metadata ("ToolTip", "Category", ...). */
class COREUOBJECT_API UField : public UObject
{
	DECLARE_CLASS_INTRINSIC(UField, UObject, CLASS_Abstract, "/Script/CoreUObject")
public:
	UField(const FObjectInitializer& ObjectInitializer);

	/** The value for Key, or an empty string when there is none. */
	const FString& GetMetaData(const TCHAR* Key) const;
	const FString& GetMetaData(const FName& Key) const;
	bool HasMetaData(const TCHAR* Key) const;
	bool HasMetaData(const FName& Key) const;
	/** The value for Key, or null. */
	const FString* FindMetaData(const TCHAR* Key) const;
	const FString* FindMetaData(const FName& Key) const;
	bool GetBoolMetaData(const TCHAR* Key) const;
	int32 GetIntMetaData(const TCHAR* Key) const;
	float GetFloatMetaData(const TCHAR* Key) const;
	void SetMetaData(const TCHAR* Key, const TCHAR* InValue);
	void SetMetaData(const FName& Key, const TCHAR* InValue);
	void RemoveMetaData(const TCHAR* Key);
	/** Every pair in the order it was set. */
	const TMap<FName, FString>& GetMetaDataMap() const
	{
		return MetaDataMap;
	}

	/** "DisplayName" metadata, or the name made readable ("bShowBubble" -> "Show Bubble"). */
	FText GetDisplayNameText() const;
	/** "ToolTip" metadata. */
	FText GetToolTipText() const;

private:
	TMap<FName, FString> MetaDataMap;
};

/** A type with reflected properties: a class or a struct. */
class COREUOBJECT_API UStruct : public UField
{
	DECLARE_CLASS_INTRINSIC(UStruct, UField, CLASS_None, "/Script/CoreUObject")
public:
	UStruct(const FObjectInitializer& ObjectInitializer);
	virtual ~UStruct() override;

	UStruct* GetSuperStruct() const
	{
		return SuperStruct;
	}
	void SetSuperStruct(UStruct* NewSuperStruct);

	/** True if this is SomeBase or derives from it. */
	bool IsChildOf(const UStruct* SomeBase) const;
	template <class T>
	bool IsChildOf() const
	{
		return IsChildOf(T::StaticClass());
	}

	/** The property called Name, declared here or in a super struct; null if none. */
	FProperty* FindPropertyByName(FName Name) const;

	/** Size and alignment of an instance (sizeof of the C++ type). */
	int32 GetPropertiesSize() const
	{
		return PropertiesSize;
	}
	int32 GetMinAlignment() const
	{
		return MinAlignment;
	}
	int32 GetStructureSize() const
	{
		return PropertiesSize;
	}

	/** Appends a property to the end of this struct's own list (declaration order); takes ownership. */
	void AddProperty(FProperty* Property);

	/** The first of this struct's own properties (not the super's); walk with FField::Next. */
	FField* ChildProperties = nullptr;

	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;

private:
	UStruct* SuperStruct = nullptr;
	FField* LastChildProperty = nullptr;
};

/** A reflected object class. */
class COREUOBJECT_API UClass : public UStruct
{
	DECLARE_CLASS_INTRINSIC(UClass, UStruct, CLASS_None, "/Script/CoreUObject")
public:
	typedef void (*ClassConstructorType)(const FObjectInitializer&);
	typedef void (*ClassAddReferencedObjectsType)(UObject*, FReferenceCollector&);

	UClass(const FObjectInitializer& ObjectInitializer);

	UClass* GetSuperClass() const
	{
		return (UClass*)GetSuperStruct();
	}

	bool HasAnyClassFlags(EClassFlags FlagsToCheck) const
	{
		return (ClassFlags & FlagsToCheck) != 0;
	}
	bool HasAllClassFlags(EClassFlags FlagsToCheck) const
	{
		return (ClassFlags & FlagsToCheck) == FlagsToCheck;
	}
	EClassFlags GetClassFlags() const
	{
		return ClassFlags;
	}

	/**
	 * The class default object, made on first request by the class's own constructor (named
	 * "Default__<Class>", in the class's package). Null for abstract classes is not special: they get one too.
	 */
	UObject* GetDefaultObject(bool bCreateIfNeeded = true) const;
	template <class T>
	T* GetDefaultObject() const
	{
		return (T*)GetDefaultObject(true);
	}

	/** The C++ prefix of the class's name ("U"). */
	const TCHAR* GetPrefixCPP() const
	{
		return TEXT("U");
	}

	/** The configuration file a CLASS_Config class reads ("Engine", "EditorPerProjectUserSettings", ...). */
	FName ClassConfigName;

	EClassFlags ClassFlags = CLASS_None;
	ClassConstructorType ClassConstructor = nullptr;
	ClassAddReferencedObjectsType ClassAddReferencedObjects = nullptr;

	/** Set by the object system when the default object exists. */
	mutable UObject* ClassDefaultObject = nullptr;

	/** Counter for unique object names of this class ("<Class>_<N>"). */
	int32 ClassUnique = 0;
};

/** A reflected struct (USTRUCT) with the C++ operations to make, copy and destroy instances. */
class COREUOBJECT_API UScriptStruct : public UStruct
{
	DECLARE_CLASS_INTRINSIC(UScriptStruct, UStruct, CLASS_None, "/Script/CoreUObject")
public:
	/** Type-erased C++ operations of the struct; the header tool (or the host, for Core's math types) provides them. */
	struct ICppStructOps
	{
		virtual ~ICppStructOps() = default;
		virtual void Construct(void* Dest) const = 0;
		virtual void Destruct(void* Dest) const = 0;
		virtual void Copy(void* Dest, const void* Src) const = 0;
		/** Optional custom text form (FGuid writes 32 hex digits). Returns false to use the member-wise form. */
		virtual bool ExportTextItem(FString& ValueStr, const void* Value) const
		{
			return false;
		}
		/** Optional custom import; sets bOutHandled when it recognised the text. Returns the end of the parsed text. */
		virtual const TCHAR* ImportTextItem(const TCHAR* Buffer, void* Value, bool& bOutHandled) const
		{
			bOutHandled = false;
			return Buffer;
		}
		int32 Size = 0;
		int32 Alignment = 1;
	};

	UScriptStruct(const FObjectInitializer& ObjectInitializer);
	virtual ~UScriptStruct() override;

	/** Constructs ArrayDim default instances at Dest (raw memory). */
	void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
	/** Destroys ArrayDim instances at Dest. */
	void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;
	/** Copies by the struct's C++ assignment. */
	void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const;
	/** Member-wise comparison through the reflected properties. */
	bool CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const;

	/**
	 * Writes "(Member=Value,...)". Members equal to those of Defaults are left out unless the struct is
	 * atomic (math types, GUIDs) or Defaults is null; with null Defaults a default instance is the reference.
	 */
	void ExportText(FString& ValueStr, const void* Value, const void* Defaults, UObject* OwnerObject, int32 PortFlags, UObject* ExportRootScope = nullptr) const;
	/** Reads "(Member=Value,...)" in any member order; members not named keep their value. Null on malformed text. */
	const TCHAR* ImportText(const TCHAR* Buffer, void* Value, UObject* OwnerObject, int32 PortFlags) const;

	ICppStructOps* GetCppStructOps() const
	{
		return CppStructOps;
	}
	/** Takes ownership. */
	void SetCppStructOps(ICppStructOps* InOps);

	uint32 StructFlags = STRUCT_NoFlags;

private:
	ICppStructOps* CppStructOps = nullptr;
	mutable void* DefaultInstance = nullptr;
};

/** A reflected enumeration. Names are stored in full ("ECommentBoxMode::GroupMovement") plus a generated "<Enum>_MAX". */
class COREUOBJECT_API UEnum : public UField
{
	DECLARE_CLASS_INTRINSIC(UEnum, UField, CLASS_None, "/Script/CoreUObject")
public:
	enum class ECppForm
	{
		Regular,
		Namespaced,
		EnumClass
	};

	UEnum(const FObjectInitializer& ObjectInitializer);

	/** Replaces the enumerators; appends the "_MAX" entry (one more than the largest value). */
	void SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm);

	ECppForm GetCppForm() const
	{
		return CppForm;
	}

	/** Number of entries including "_MAX". */
	int32 NumEnums() const
	{
		return Names.Num();
	}
	FName GetNameByIndex(int32 Index) const;
	int64 GetValueByIndex(int32 Index) const;
	/** The short name ("GroupMovement"). */
	FString GetNameStringByIndex(int32 Index) const;
	int32 GetIndexByValue(int64 Value) const;
	int32 GetIndexByName(const FName InName) const;
	/** The full name, or NAME_None. */
	FName GetNameByValue(int64 Value) const;
	/** The short name, or an empty string. */
	FString GetNameStringByValue(int64 Value) const;
	/** Accepts the short or the full name; INDEX_NONE if unknown. */
	int64 GetValueByName(FName InName) const;
	int64 GetValueByNameString(const FString& SearchString) const;
	int64 GetMaxEnumValue() const;
	bool IsValidEnumValue(int64 Value) const;
	/** "DisplayName" metadata of the enumerator, or its short name. */
	FText GetDisplayNameTextByValue(int64 Value) const;
	FText GetDisplayNameTextByIndex(int32 Index) const;

	/** Enumerator metadata ("DisplayName", "ToolTip", ...); NameIndex INDEX_NONE asks the enum itself. */
	FString GetMetaData(const TCHAR* Key, int32 NameIndex = INDEX_NONE) const;
	bool HasMetaData(const TCHAR* Key, int32 NameIndex = INDEX_NONE) const;
	void SetMetaData(const TCHAR* Key, const TCHAR* InValue, int32 NameIndex = INDEX_NONE);

private:
	TArray<TPair<FName, int64>> Names;
	ECppForm CppForm = ECppForm::Regular;
};

/** The UScriptStruct of a struct type: T::StaticStruct() for USTRUCTs, hand-registered ones for Core's types. */
template <class T>
struct TBaseStructure
{
	static UScriptStruct* Get()
	{
		return T::StaticStruct();
	}
};

template <>
struct COREUOBJECT_API TBaseStructure<FLinearColor>
{
	static UScriptStruct* Get();
};
template <>
struct COREUOBJECT_API TBaseStructure<FColor>
{
	static UScriptStruct* Get();
};
template <>
struct COREUOBJECT_API TBaseStructure<FVector2D>
{
	static UScriptStruct* Get();
};
template <>
struct COREUOBJECT_API TBaseStructure<FVector2f>
{
	static UScriptStruct* Get();
};
template <>
struct COREUOBJECT_API TBaseStructure<FIntPoint>
{
	static UScriptStruct* Get();
};
template <>
struct COREUOBJECT_API TBaseStructure<FGuid>
{
	static UScriptStruct* Get();
};

template <class T>
UScriptStruct* StaticStruct()
{
	return TBaseStructure<T>::Get();
}

/** The UEnum of a reflected enum type (the header tool specialises this for each UENUM). */
template <class T>
UEnum* StaticEnum();

/** The default object of Class, seen as T. */
template <class T>
T* GetMutableDefault(UClass* Class)
{
	check(Class && Class->IsChildOf(T::StaticClass()));
	return (T*)Class->GetDefaultObject();
}

template <class T>
const T* GetDefault(UClass* Class)
{
	return GetMutableDefault<T>(Class);
}
