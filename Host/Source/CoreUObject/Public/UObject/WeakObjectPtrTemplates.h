// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

// Wraps the untyped weak pointer with a type: objects are cast to UObject on the way in and back
// to T on the way out, and the slot index and serial number in the base are the only state.
// Dereferencing, the bool test and comparison with a raw pointer look the object up again, while
// comparing two weak pointers and hashing use the stored numbers.
template <typename T>
class TObjectPtr;

/**
 * Typed weak object pointer. Get() returns null once the object is gone; dereferencing (-> or *) a
 * pointer whose object is gone check()s, so a dangling weak pointer is never followed.
 */
template <class T, class TWeakObjectPtrBase = FWeakObjectPtr>
struct TWeakObjectPtr : private TWeakObjectPtrBase
{
public:
	TWeakObjectPtr() = default;
	TWeakObjectPtr(TYPE_OF_NULLPTR)
	{
	}
	template <class U, typename = decltype((const T*)(U*)nullptr)>
	TWeakObjectPtr(U* Object)
		: TWeakObjectPtrBase((const UObject*)(const T*)Object)
	{
	}
	template <class U, typename = decltype((const T*)(U*)nullptr)>
	TWeakObjectPtr(const TObjectPtr<U>& Object)
		: TWeakObjectPtrBase((const UObject*)(const T*)Object.Get())
	{
	}
	template <class U, typename = decltype((const T*)(U*)nullptr)>
	TWeakObjectPtr(const TWeakObjectPtr<U>& Other)
		: TWeakObjectPtrBase(Other.GetBase())
	{
	}

	// Assigning nullptr does not land here, since U cannot be deduced from it; it builds an empty
	// pointer through the nullptr constructor and copies that.
	template <class U, typename = decltype((const T*)(U*)nullptr)>
	TWeakObjectPtr& operator=(U* Object)
	{
		TWeakObjectPtrBase::operator=((const UObject*)(const T*)Object);
		return *this;
	}

	void Reset()
	{
		TWeakObjectPtrBase::Reset();
	}

	T* Get(bool bEvenIfPendingKill) const
	{
		return (T*)TWeakObjectPtrBase::Get(bEvenIfPendingKill);
	}
	T* Get() const
	{
		return (T*)TWeakObjectPtrBase::Get();
	}
	T& operator*() const
	{
		T* Object = Get();
		check(Object);
		return *Object;
	}
	T* operator->() const
	{
		T* Object = Get();
		check(Object);
		return Object;
	}

	// The first parameter has no default on purpose: with one, a plain IsValid() would be
	// ambiguous with the overload below.
	bool IsValid(bool bEvenIfPendingKill, bool bThreadsafeTest = false) const
	{
		return TWeakObjectPtrBase::IsValid(bEvenIfPendingKill, bThreadsafeTest);
	}
	bool IsValid() const
	{
		return TWeakObjectPtrBase::IsValid();
	}
	bool IsStale(bool bIncludingIfPendingKill = true, bool bThreadsafeTest = false) const
	{
		return TWeakObjectPtrBase::IsStale(bIncludingIfPendingKill, bThreadsafeTest);
	}
	bool IsExplicitlyNull() const
	{
		return TWeakObjectPtrBase::IsExplicitlyNull();
	}
	explicit operator bool() const
	{
		return IsValid();
	}

	// Compares index and serial without looking the object up. Two pointers to slot 5, serial 9
	// stay equal after that object dies, and both then equal nullptr through Get(), yet neither
	// equals a reset weak pointer, which holds index -1.
	template <class U>
	bool operator==(const TWeakObjectPtr<U>& Other) const
	{
		return GetBase() == Other.GetBase();
	}
	template <class U>
	bool operator!=(const TWeakObjectPtr<U>& Other) const
	{
		return !(GetBase() == Other.GetBase());
	}
	template <class U>
	bool operator==(const U* Other) const
	{
		return Get() == Other;
	}
	bool operator==(TYPE_OF_NULLPTR) const
	{
		return Get() == nullptr;
	}

	const TWeakObjectPtrBase& GetBase() const
	{
		return *this;
	}

	// Built from the same two numbers as operator==, so the hash does not change when the object
	// dies and a container can still find the key.
	friend uint32 GetTypeHash(const TWeakObjectPtr& Ptr)
	{
		return GetTypeHash(Ptr.GetBase());
	}
};

template <class T>
TWeakObjectPtr<T> MakeWeakObjectPtr(T* Object)
{
	return TWeakObjectPtr<T>(Object);
}
