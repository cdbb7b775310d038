// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UStruct;
class UClass;
class UObject;

/** The type of a field (FIntProperty, FArrayProperty, ...): its name and its super type. */
class COREUOBJECT_API FFieldClass
{
public:
	FFieldClass(const TCHAR* InName, FFieldClass* InSuperClass);

	FName GetFName() const
	{
		return Name;
	}
	FString GetName() const;
	FFieldClass* GetSuperClass() const
	{
		return SuperClass;
	}
	bool IsChildOf(const FFieldClass* InClass) const;

private:
	FName Name;
	FFieldClass* SuperClass;
};

/** Declares the static type of a field class. */
#define DECLARE_FIELD(TClass, TSuperClass) \
public: \
	typedef TSuperClass Super; \
	typedef TClass ThisClass; \
	static FFieldClass* StaticClass(); \
	virtual FFieldClass* GetClass() const override \
	{ \
		return StaticClass(); \
	}

/**
 * Base of properties: a named member of a reflected struct or class, with editor metadata. Fields are
 * owned by the struct that declares them (or, for an array's element, by the array property).
 */
class COREUOBJECT_API FField
{
public:
	typedef FField Super;
	typedef FField ThisClass;

	FField(FName InName);
	virtual ~FField();

	FField(const FField&) = delete;
	FField& operator=(const FField&) = delete;

	static FFieldClass* StaticClass();
	virtual FFieldClass* GetClass() const
	{
		return StaticClass();
	}

	FName GetFName() const
	{
		return NamePrivate;
	}
	FString GetName() const;
	/** "<OwnerStruct>:<Name>". */
	FString GetFullName() const;

	template <class T>
	bool IsA() const
	{
		return GetClass()->IsChildOf(T::StaticClass());
	}

	/** The struct or class that declares this field (through the outer field for an array's element). */
	UStruct* GetOwnerStruct() const;
	UClass* GetOwnerClass() const;
	/** The field that owns this one (an array's element property), or null. */
	FField* GetOwnerField() const
	{
		return OwnerField;
	}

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

	/** "DisplayName" metadata, or the name made readable ("bColorCommentBubble" -> "Color Comment Bubble"). */
	FText GetDisplayNameText() const;
	/** "ToolTip" metadata. */
	FText GetToolTipText(bool bShortTooltip = false) const;

	/** The next field of the owning struct, in declaration order. */
	FField* Next = nullptr;

	/** Set by the struct that adopts the field. */
	UStruct* OwnerStruct = nullptr;
	FField* OwnerField = nullptr;

private:
	FName NamePrivate;
	TMap<FName, FString> MetaDataMap;
};

/** Cast between field types; null when Src is not a T. */
template <class T>
T* CastField(FField* Src)
{
	return (Src && Src->IsA<T>()) ? static_cast<T*>(Src) : nullptr;
}

template <class T>
const T* CastField(const FField* Src)
{
	return (Src && Src->IsA<T>()) ? static_cast<const T*>(Src) : nullptr;
}

template <class T>
T* CastFieldChecked(FField* Src)
{
	T* Result = CastField<T>(Src);
	check(Result);
	return Result;
}

template <class T>
const T* CastFieldChecked(const FField* Src)
{
	const T* Result = CastField<T>(Src);
	check(Result);
	return Result;
}
