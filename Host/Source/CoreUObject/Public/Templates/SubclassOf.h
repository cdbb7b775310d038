// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"

/** A class reference restricted to T and its subclasses; holds a single UClass*. */
template <class T>
class TSubclassOf
{
public:
	TSubclassOf() = default;
	TSubclassOf(TYPE_OF_NULLPTR)
	{
	}
	TSubclassOf(UClass* From)
		: Class(From)
	{
	}
	template <class U, typename = decltype((T*)(U*)nullptr)>
	TSubclassOf(const TSubclassOf<U>& Other)
		: Class(Other.Get())
	{
	}

	TSubclassOf& operator=(UClass* From)
	{
		Class = From;
		return *this;
	}

	/** The class, or null when it is not a T (or not set). */
	UClass* Get() const
	{
		return (Class && Class->IsChildOf(T::StaticClass())) ? Class : nullptr;
	}
	operator UClass*() const
	{
		return Get();
	}
	UClass* operator*() const
	{
		return Get();
	}
	UClass* operator->() const
	{
		return Get();
	}
	T* GetDefaultObject() const
	{
		UClass* Result = Get();
		return Result ? (T*)Result->GetDefaultObject() : nullptr;
	}

	/** For FReferenceCollector: the held class, and clearing it when the collector drops the reference. */
	UObject* GetReferenceForCollector() const
	{
		return Class;
	}
	void ClearReferenceForCollector()
	{
		Class = nullptr;
	}

private:
	UClass* Class = nullptr;
};
