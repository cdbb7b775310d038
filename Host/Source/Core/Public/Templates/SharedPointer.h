// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "Templates/SharedPointerFwd.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <memory>
#include <type_traits>

/**
 * Shared, weak and non-null shared references with the engine's interface. Reference counts are
 * thread-safe (they are the standard library's). Dereferencing an empty pointer trips a check.
 */
template <class ObjectType, ESPMode Mode>
class TSharedPtr
{
	// Each instantiation is a separate class, so the converting constructors need friendship to
	// read the other's Pointer.
	template <class, ESPMode>
	friend class TSharedPtr;
	template <class, ESPMode>
	friend class TSharedRef;
	template <class, ESPMode>
	friend class TWeakPtr;

public:
	using ElementType = ObjectType;

	TSharedPtr() = default;
	TSharedPtr(TYPE_OF_NULLPTR)
	{
	}
	/** Takes ownership of a newly allocated object, like MakeShareable. */
	template <class OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	explicit TSharedPtr(OtherType* Object)
		: Pointer(Object)
	{
	}
	// Shares the count with Other. The constraint removes this overload for unrelated types, and
	// both sides must have the same Mode, although Mode does not change how references are
	// counted.
	template <class OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& Other)
		: Pointer(Other.Pointer)
	{
	}
	template <class OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedPtr(TSharedPtr<OtherType, Mode>&& Other)
		: Pointer(std::move(Other.Pointer))
	{
	}
	template <class OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedPtr(const TSharedRef<OtherType, Mode>& Other)
		: Pointer(Other.Pointer)
	{
	}
	// Joins the ownership InPointer already has instead of starting a new count; Pin and the cast
	// functions rely on this.
	explicit TSharedPtr(std::shared_ptr<ObjectType> InPointer)
		: Pointer(std::move(InPointer))
	{
	}

	ObjectType* Get() const
	{
		return Pointer.get();
	}
	bool IsValid() const
	{
		return Pointer != nullptr;
	}
	explicit operator bool() const
	{
		return Pointer != nullptr;
	}
	ObjectType* operator->() const
	{
		check(Pointer);
		return Pointer.get();
	}
	// The default argument T delays forming the reference type until the operator is used; without
	// it TSharedPtr<void> could not be instantiated, since there is no void&.
	template <class T = ObjectType, typename = std::enable_if_t<!std::is_void_v<T>>>
	T& operator*() const
	{
		check(Pointer);
		return *Pointer;
	}
	void Reset()
	{
		Pointer.reset();
	}
	// The check comes first because a TSharedRef has no empty state to return. The result holds a
	// further count, and this pointer stays set.
	TSharedRef<ObjectType, Mode> ToSharedRef() const
	{
		check(Pointer);
		return TSharedRef<ObjectType, Mode>(Pointer);
	}
	// Zero when empty. Other threads may change the count straight after it is read, so treat it
	// as a snapshot.
	int32 GetSharedReferenceCount() const
	{
		return static_cast<int32>(Pointer.use_count());
	}
	// False for an empty pointer, whose count is 0.
	bool IsUnique() const
	{
		return Pointer.use_count() == 1;
	}

	const std::shared_ptr<ObjectType>& GetStdPointer() const
	{
		return Pointer;
	}

	// Compares addresses, not the objects' contents, so two equal objects in separate allocations
	// differ.
	template <class OtherType>
	bool operator==(const TSharedPtr<OtherType, Mode>& Other) const
	{
		return Get() == Other.Get();
	}
	template <class OtherType>
	bool operator==(const TSharedRef<OtherType, Mode>& Other) const
	{
		return Get() == Other.Get();
	}
	bool operator==(TYPE_OF_NULLPTR) const
	{
		return Pointer == nullptr;
	}

private:
	std::shared_ptr<ObjectType> Pointer;
};

// A shared pointer without an empty state: it has no default constructor and no Reset, and the
// constructors that take a raw or standard pointer check for null. That is why Get and the
// operators dereference without a check.
template <class ObjectType, ESPMode Mode>
class TSharedRef
{
	template <class, ESPMode>
	friend class TSharedPtr;
	template <class, ESPMode>
	friend class TSharedRef;
	template <class, ESPMode>
	friend class TWeakPtr;

public:
	using ElementType = ObjectType;

	/** Takes ownership of a newly allocated object, like MakeShareable. */
	template <class OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	explicit TSharedRef(OtherType* Object)
		: Pointer(Object)
	{
		check(Pointer);
	}
	// Also serves converting from a temporary of another type: the pointer is copied, not moved
	// out, so the source reference keeps its object.
	template <class OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedRef(const TSharedRef<OtherType, Mode>& Other)
		: Pointer(Other.Pointer)
	{
	}
	explicit TSharedRef(std::shared_ptr<ObjectType> InPointer)
		: Pointer(std::move(InPointer))
	{
		check(Pointer);
	}

	ObjectType& Get() const
	{
		return *Pointer;
	}
	ObjectType* operator->() const
	{
		return Pointer.get();
	}
	ObjectType& operator*() const
	{
		return *Pointer;
	}
	bool IsValid() const
	{
		return true;
	}
	TSharedPtr<ObjectType, Mode> ToSharedPtr() const
	{
		return TSharedPtr<ObjectType, Mode>(*this);
	}
	TWeakPtr<ObjectType, Mode> ToWeakPtr() const
	{
		return TWeakPtr<ObjectType, Mode>(*this);
	}
	int32 GetSharedReferenceCount() const
	{
		return static_cast<int32>(Pointer.use_count());
	}
	bool IsUnique() const
	{
		return Pointer.use_count() == 1;
	}

	const std::shared_ptr<ObjectType>& GetStdPointer() const
	{
		return Pointer;
	}

	template <class OtherType>
	bool operator==(const TSharedRef<OtherType, Mode>& Other) const
	{
		return &Get() == &Other.Get();
	}
	template <class OtherType>
	bool operator==(const TSharedPtr<OtherType, Mode>& Other) const
	{
		return &Get() == Other.Get();
	}

private:
	std::shared_ptr<ObjectType> Pointer;
};

// Watches an object without keeping it alive. The address is kept beside the standard weak pointer
// because an expired one can no longer tell it, while hashing and comparison must go on giving the
// same answers after the object dies.
template <class ObjectType, ESPMode Mode>
class TWeakPtr
{
	template <class, ESPMode>
	friend class TWeakPtr;

public:
	using ElementType = ObjectType;

	TWeakPtr() = default;
	TWeakPtr(TYPE_OF_NULLPTR)
	{
	}
	// An empty Shared gives a pointer that is invalid from the start and has a null address.
	template <class OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TWeakPtr(const TSharedPtr<OtherType, Mode>& Shared)
		: Pointer(Shared.GetStdPointer())
		, Address(Shared.Get())
	{
	}
	template <class OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TWeakPtr(const TSharedRef<OtherType, Mode>& Shared)
		: Pointer(Shared.GetStdPointer())
		, Address(&Shared.Get())
	{
	}
	template <class OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TWeakPtr(const TWeakPtr<OtherType, Mode>& Other)
		: Pointer(Other.Pointer)
		, Address(Other.Address)
	{
	}

	/** A shared pointer to the object, empty once the object is gone. */
	TSharedPtr<ObjectType, Mode> Pin() const
	{
		// The lock tests for life and takes a count in one step, so the object cannot vanish
		// between the two. Hold the result while using the object.
		return TSharedPtr<ObjectType, Mode>(Pointer.lock());
	}
	// True is only a momentary answer if another thread may drop the last reference; use Pin
	// before touching the object.
	bool IsValid() const
	{
		return !Pointer.expired();
	}
	void Reset()
	{
		Pointer.reset();
		// Cleared along with Pointer, or a reset pointer would still hash by its old address and
		// differ from a default one.
		Address = nullptr;
	}
	// The address alone proves nothing once the object is dead, since a new object may occupy the
	// same memory; hence the validity test.
	bool HasSameObject(const void* Other) const
	{
		return IsValid() && Address == Other;
	}
	/** The address the pointer was made from, valid or not: the identity used for hashing. */
	const void* GetAddressForHash() const
	{
		return Address;
	}

	// The two owner_before tests hold together only for the same ownership block. An expired
	// pointer therefore does not equal one to a newer object at the same address, and equal
	// pointers share an address and so a hash.
	bool operator==(const TWeakPtr& Other) const
	{
		return Address == Other.Address && !Pointer.owner_before(Other.Pointer) && !Other.Pointer.owner_before(Pointer);
	}
	bool operator!=(const TWeakPtr& Other) const
	{
		return !(*this == Other);
	}
	// An expired pointer equals nullptr even though its stored address is not null.
	bool operator==(TYPE_OF_NULLPTR) const
	{
		return !IsValid();
	}

private:
	std::weak_ptr<ObjectType> Pointer;
	// May point to freed memory; it serves as an identity for comparing and hashing, not for
	// access.
	ObjectType* Address = nullptr;
};

/** Lets an object hand out shared references to itself. */
template <class ObjectType, ESPMode Mode>
class TSharedFromThis : public std::enable_shared_from_this<ObjectType>
{
public:
	// The object must already be owned by a shared pointer. The standard library throws
	// bad_weak_ptr otherwise, so this cannot be called from the object's constructor.
	TSharedRef<ObjectType, Mode> AsShared()
	{
		return TSharedRef<ObjectType, Mode>(this->shared_from_this());
	}
	TSharedRef<const ObjectType, Mode> AsShared() const
	{
		return TSharedRef<const ObjectType, Mode>(std::const_pointer_cast<const ObjectType>(std::const_pointer_cast<ObjectType>(this->shared_from_this())));
	}
	TWeakPtr<ObjectType, Mode> AsWeak()
	{
		return TWeakPtr<ObjectType, Mode>(AsShared());
	}
	// Reads the weak pointer without locking it, so it can be asked of an object that no shared
	// pointer owns, where AsShared would throw.
	bool DoesSharedInstanceExist() const
	{
		return !this->weak_from_this().expired();
	}

protected:
	// The result has the type of the argument, not of the class that inherited TSharedFromThis. If
	// Derived extends a Base that did, AsShared gives a Base reference while SharedThis(this) in
	// Derived gives a Derived one.
	template <class OtherType>
	static TSharedRef<OtherType, Mode> SharedThis(OtherType* This)
	{
		return TSharedRef<OtherType, Mode>(std::static_pointer_cast<OtherType>(This->shared_from_this()));
	}
	template <class OtherType>
	static TSharedRef<const OtherType, Mode> SharedThis(const OtherType* This)
	{
		return TSharedRef<const OtherType, Mode>(std::static_pointer_cast<const OtherType>(This->shared_from_this()));
	}
};

// The object and its counts share one allocation. The object is destroyed with its last shared
// reference, but the memory stays until the last weak pointer goes too.
template <class ObjectType, ESPMode Mode = ESPMode::ThreadSafe, typename... ArgTypes>
inline TSharedRef<ObjectType, Mode> MakeShared(ArgTypes&&... Args)
{
	return TSharedRef<ObjectType, Mode>(std::make_shared<ObjectType>(Forward<ArgTypes>(Args)...));
}

namespace UE::Core::Private
{
	// Carries the raw pointer from MakeShareable until the target type is known. Ownership starts
	// at the conversion, so convert it exactly once: a second conversion would start an
	// independent count and delete the object twice, and with none nobody owns it.
	template <class ObjectType>
	struct TRawPtrProxy
	{
		ObjectType* Object;

		template <class OtherType, ESPMode Mode>
		operator TSharedPtr<OtherType, Mode>() const
		{
			return TSharedPtr<OtherType, Mode>(Object);
		}
		template <class OtherType, ESPMode Mode>
		operator TSharedRef<OtherType, Mode>() const
		{
			return TSharedRef<OtherType, Mode>(Object);
		}
	};
}

/** Wraps a newly allocated object so it converts to a shared pointer that owns it. */
template <class ObjectType>
inline UE::Core::Private::TRawPtrProxy<ObjectType> MakeShareable(ObjectType* Object)
{
	return UE::Core::Private::TRawPtrProxy<ObjectType> { Object };
}

// The cast is not checked at run time, so the caller must know the object's real type. The result
// shares ownership with the source, and an empty pointer stays empty.
template <class CastToType, class CastFromType, ESPMode Mode>
inline TSharedPtr<CastToType, Mode> StaticCastSharedPtr(const TSharedPtr<CastFromType, Mode>& InSharedPtr)
{
	return TSharedPtr<CastToType, Mode>(std::static_pointer_cast<CastToType>(InSharedPtr.GetStdPointer()));
}

template <class CastToType, class CastFromType, ESPMode Mode>
inline TSharedRef<CastToType, Mode> StaticCastSharedRef(const TSharedRef<CastFromType, Mode>& InSharedRef)
{
	return TSharedRef<CastToType, Mode>(std::static_pointer_cast<CastToType>(InSharedRef.GetStdPointer()));
}

template <class CastToType, class CastFromType, ESPMode Mode>
inline TSharedPtr<CastToType, Mode> ConstCastSharedPtr(const TSharedPtr<CastFromType, Mode>& InSharedPtr)
{
	return TSharedPtr<CastToType, Mode>(std::const_pointer_cast<CastToType>(InSharedPtr.GetStdPointer()));
}

template <class CastToType, class CastFromType, ESPMode Mode>
inline TSharedRef<CastToType, Mode> ConstCastSharedRef(const TSharedRef<CastFromType, Mode>& InSharedRef)
{
	return TSharedRef<CastToType, Mode>(std::const_pointer_cast<CastToType>(InSharedRef.GetStdPointer()));
}

// Goes through Pin, so an expired pointer comes out empty, with a null address and no longer the
// source's hash.
template <class CastToType, class CastFromType, ESPMode Mode>
inline TWeakPtr<CastToType, Mode> StaticCastWeakPtr(const TWeakPtr<CastFromType, Mode>& InWeakPtr)
{
	return TWeakPtr<CastToType, Mode>(StaticCastSharedPtr<CastToType>(InWeakPtr.Pin()));
}

// Hashes the address, in line with operator==. A shared pointer and a shared reference of the same
// type to one object hash alike.
template <class ObjectType, ESPMode Mode>
inline uint32 GetTypeHash(const TSharedPtr<ObjectType, Mode>& Pointer)
{
	return GetTypeHash(Pointer.Get());
}

template <class ObjectType, ESPMode Mode>
inline uint32 GetTypeHash(const TSharedRef<ObjectType, Mode>& Reference)
{
	return GetTypeHash(&Reference.Get());
}

// Uses the stored address, so a key's hash does not change when its object dies and its entry can
// still be found.
template <class ObjectType, ESPMode Mode>
inline uint32 GetTypeHash(const TWeakPtr<ObjectType, Mode>& Pointer)
{
	return GetTypeHash(Pointer.GetAddressForHash());
}
