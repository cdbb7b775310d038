// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

class UObject;

/**
 * A reflected object reference. In the host it is exactly a T* (same size and layout), so the header
 * tool treats TObjectPtr<T> members and T* members alike.
 */
template <typename T>
class TObjectPtr
{
public:
	TObjectPtr() = default;
	TObjectPtr(TYPE_OF_NULLPTR)
		: Pointer(nullptr)
	{
	}
	TObjectPtr(T* InPointer)
		: Pointer(InPointer)
	{
	}
	template <typename U, typename = decltype((T*)(U*)nullptr)>
	TObjectPtr(const TObjectPtr<U>& Other)
		: Pointer(Other.Get())
	{
	}

	TObjectPtr& operator=(T* InPointer)
	{
		Pointer = InPointer;
		return *this;
	}
	TObjectPtr& operator=(TYPE_OF_NULLPTR)
	{
		Pointer = nullptr;
		return *this;
	}

	T* Get() const
	{
		return Pointer;
	}
	operator T*() const
	{
		return Pointer;
	}
	T* operator->() const
	{
		return Pointer;
	}
	T& operator*() const
	{
		return *Pointer;
	}
	explicit operator bool() const
	{
		return Pointer != nullptr;
	}
	bool operator!() const
	{
		return Pointer == nullptr;
	}

	template <typename U>
	bool operator==(const TObjectPtr<U>& Other) const
	{
		return Pointer == Other.Get();
	}
	template <typename U>
	bool operator==(U* Other) const
	{
		return Pointer == Other;
	}
	bool operator==(TYPE_OF_NULLPTR) const
	{
		return Pointer == nullptr;
	}

	/** For FReferenceCollector: the held object, and clearing it when the collector drops the reference. */
	UObject* GetReferenceForCollector() const
	{
		return Pointer;
	}
	void ClearReferenceForCollector()
	{
		Pointer = nullptr;
	}

private:
	T* Pointer = nullptr;
};

template <typename T>
uint32 GetTypeHash(const TObjectPtr<T>& Ptr)
{
	return (uint32)(((UPTRINT)Ptr.Get()) >> 4) ^ (uint32)((uint64)(UPTRINT)Ptr.Get() >> 32);
}

/** The raw pointer of a TObjectPtr, or the pointer itself. */
template <typename T>
T* ToRawPtr(const TObjectPtr<T>& Ptr)
{
	return Ptr.Get();
}
template <typename T>
T* ToRawPtr(T* Ptr)
{
	return Ptr;
}

/** A TArray<TObjectPtr<T>> viewed as a TArray<T*> (same layout). */
template <typename T>
const TArray<T*>& ToRawPtrTArrayUnsafe(const TArray<TObjectPtr<T>>& Array)
{
	return *(const TArray<T*>*)&Array;
}
template <typename T>
TArray<T*>& ToRawPtrTArrayUnsafe(TArray<TObjectPtr<T>>& Array)
{
	return *(TArray<T*>*)&Array;
}
