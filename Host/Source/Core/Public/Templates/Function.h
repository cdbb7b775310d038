// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"

#include <functional>
#include <type_traits>

// Wraps callables behind a fixed signature in two ways. TFunction owns a copy of the callable
// through std::function, so it can be stored and outlive its source. TFunctionRef keeps just an
// address and a function that knows the callable's type, so it suits parameters used during the
// call.
template <typename FuncType>
class TFunction;

/** A copyable callable, like the engine's TFunction. */
template <typename RetType, typename... ParamTypes>
class TFunction<RetType(ParamTypes...)> : public std::function<RetType(ParamTypes...)>
{
	using Super = std::function<RetType(ParamTypes...)>;

public:
	TFunction() = default;
	TFunction(TYPE_OF_NULLPTR)
	{
	}
	// The constraint keeps this constructor from taking a TFunction itself, which must go to the
	// copy and move constructors.
	template <typename FunctorType, typename = std::enable_if_t<!std::is_same_v<std::decay_t<FunctorType>, TFunction>>>
	TFunction(FunctorType&& Functor)
		: Super(std::forward<FunctorType>(Functor))
	{
	}

	bool IsSet() const
	{
		return static_cast<bool>(*this);
	}

	void Reset()
	{
		*this = nullptr;
	}
};

// An alias, so the callable must still be copyable; a lambda that captures a move-only value does
// not compile.
template <typename FuncType>
using TUniqueFunction = TFunction<FuncType>;

template <typename FuncType>
class TFunctionRef;

/** A non-owning reference to a callable; valid only while the callable lives. */
template <typename RetType, typename... ParamTypes>
class TFunctionRef<RetType(ParamTypes...)>
{
public:
	// The const cast only fits the address into void*. Invoke is instantiated with the callable's
	// own type, const included, and so restores it.
	template <typename FunctorType, typename = std::enable_if_t<!std::is_same_v<std::decay_t<FunctorType>, TFunctionRef>>>
	TFunctionRef(FunctorType&& Functor)
		: Callable(const_cast<void*>(static_cast<const void*>(&Functor)))
		, Invoker(&Invoke<std::remove_reference_t<FunctorType>>)
	{
	}

	RetType operator()(ParamTypes... Params) const
	{
		return Invoker(Callable, std::forward<ParamTypes>(Params)...);
	}

private:
	template <typename FunctorType>
	static RetType Invoke(void* Target, ParamTypes... Params)
	{
		return (*static_cast<FunctorType*>(Target))(std::forward<ParamTypes>(Params)...);
	}

	void* Callable;
	RetType (*Invoker)(void*, ParamTypes...);
};
