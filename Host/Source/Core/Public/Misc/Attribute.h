// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "Templates/SharedPointer.h"

#include <type_traits>

/**
 * A value that is either set directly or read on demand through a getter delegate. Widgets read
 * attributes whenever they lay out or paint, so a bound attribute always shows current data.
 */
template <typename ObjectType>
class TAttribute
{
public:
	typedef TDelegate<ObjectType()> FGetter;

	TAttribute()
		: Value()
	{
	}
	template <typename OtherType, typename = std::enable_if_t<std::is_constructible_v<ObjectType, const OtherType&> && !std::is_same_v<std::decay_t<OtherType>, TAttribute>>>
	TAttribute(const OtherType& InInitialValue)
		: Value(InInitialValue)
		, bIsSet(true)
	{
	}
	TAttribute(ObjectType&& InInitialValue)
		: Value(MoveTemp(InInitialValue))
		, bIsSet(true)
	{
	}
	/** Binds a getter of a shared-pointer-owned object, as `.Attribute(this, &SFoo::GetValue)`. */
	template <typename SourceType, typename MethodType, typename = std::enable_if_t<std::is_member_function_pointer_v<MethodType>>>
	TAttribute(SourceType* InUserObject, MethodType InMethodPtr)
		: Value()
		, bIsSet(true)
		, Getter(FGetter::CreateSP(InUserObject, InMethodPtr))
	{
	}
	template <typename SourceType, ESPMode Mode, typename MethodType>
	TAttribute(const TSharedRef<SourceType, Mode>& InUserObject, MethodType InMethodPtr)
		: Value()
		, bIsSet(true)
		, Getter(FGetter::CreateSP(InUserObject, InMethodPtr))
	{
	}

	static TAttribute Create(const FGetter& InGetter)
	{
		TAttribute Result;
		Result.Bind(InGetter);
		return Result;
	}
	template <typename FunctorType, typename = std::enable_if_t<!std::is_same_v<std::decay_t<FunctorType>, FGetter>>>
	static TAttribute CreateLambda(FunctorType&& Functor)
	{
		return Create(FGetter::CreateLambda(Forward<FunctorType>(Functor)));
	}
	template <typename SourceType, typename MethodType>
	static TAttribute Create(SourceType* InUserObject, MethodType InMethodPtr)
	{
		return Create(FGetter::CreateSP(InUserObject, InMethodPtr));
	}

	/** The current value: the getter's result when bound, else the stored value. */
	const ObjectType& Get() const
	{
		if (Getter.IsBound())
		{
			Value = Getter.Execute();
		}
		return Value;
	}
	const ObjectType& Get(const ObjectType& DefaultValue) const
	{
		return bIsSet ? Get() : DefaultValue;
	}
	void Set(const ObjectType& InNewValue)
	{
		Getter.Unbind();
		Value = InNewValue;
		bIsSet = true;
	}
	void Bind(const FGetter& InGetter)
	{
		bIsSet = true;
		Getter = InGetter;
	}
	template <typename SourceType, typename MethodType>
	void BindRaw(SourceType* InUserObject, MethodType InMethodPtr)
	{
		Bind(FGetter::CreateRaw(InUserObject, InMethodPtr));
	}
	template <typename SourceType, typename MethodType>
	void BindSP(SourceType* InUserObject, MethodType InMethodPtr)
	{
		Bind(FGetter::CreateSP(InUserObject, InMethodPtr));
	}
	bool IsSet() const
	{
		return bIsSet;
	}
	bool IsBound() const
	{
		return Getter.IsBound();
	}
	const FGetter& GetBinding() const
	{
		return Getter;
	}
	bool IdenticalTo(const TAttribute& Other) const
	{
		return IsBound() == Other.IsBound() && (IsBound() ? Getter.GetHandle() == Other.Getter.GetHandle() : Value == Other.Value);
	}

private:
	mutable ObjectType Value;
	bool bIsSet = false;
	FGetter Getter;
};

template <typename T>
inline TAttribute<T> MakeAttributeLambda(TFunction<T()> Functor)
{
	return TAttribute<T>::Create(typename TAttribute<T>::FGetter::CreateLambda(MoveTemp(Functor)));
}
