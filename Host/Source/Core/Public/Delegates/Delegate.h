// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Delegates/DelegateWeakObjectHook.h"
#include "Delegates/IDelegateInstance.h"
#include "Templates/Function.h"
#include "Templates/SharedPointer.h"
#include "Templates/UnrealTemplate.h"

#include <atomic>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

namespace UE::Delegates::Private
{
	/**
	 * One binding, shared by the copies of the delegate that holds it. Widgets bind a getter per
	 * attribute, so each kind of binding keeps only what it needs: a method of a shared object its
	 * object, method and weak owner; a lambda its functor; an object-system binding its liveness test.
	 */
	template <typename RetType, typename... ParamTypes>
	class IDelegateInstance
	{
	public:
		IDelegateInstance()
			: Handle(FDelegateHandle::GenerateNewHandle)
		{
		}
		virtual ~IDelegateInstance() = default;
		virtual RetType Execute(ParamTypes... Params) const = 0;
		virtual bool IsSafeToExecute() const = 0;
		/** The object the binding belongs to, for RemoveAll; null for free functions and lambdas. */
		virtual const void* GetObjectPtr() const = 0;

		/** Made with the binding, one per binding: the copies of a delegate share it. */
		const FDelegateHandle Handle;

		/** How many delegates hold the binding; the last one to let go deletes it. */
		mutable std::atomic<int32> NumHolders { 1 };
	};

	/** A functor that is always safe to call: lambdas, free functions and raw methods. */
	template <typename FunctorType, typename RetType, typename... ParamTypes>
	class TFunctorInstance final : public IDelegateInstance<RetType, ParamTypes...>
	{
	public:
		TFunctorInstance(FunctorType&& InFunctor, const void* InObject)
			: Functor(MoveTemp(InFunctor))
			, Object(InObject)
		{
		}

		virtual RetType Execute(ParamTypes... Params) const override
		{
			return Functor(Forward<ParamTypes>(Params)...);
		}
		virtual bool IsSafeToExecute() const override
		{
			return true;
		}
		virtual const void* GetObjectPtr() const override
		{
			return Object;
		}

	private:
		mutable FunctorType Functor;
		const void* Object;
	};

	/** A functor that lives only as long as a shared-pointer-owned object (CreateSPLambda). */
	template <typename FunctorType, typename RetType, typename... ParamTypes>
	class TSharedOwnerFunctorInstance final : public IDelegateInstance<RetType, ParamTypes...>
	{
	public:
		TSharedOwnerFunctorInstance(FunctorType&& InFunctor, std::weak_ptr<const void> InOwner, const void* InObject)
			: Functor(MoveTemp(InFunctor))
			, Owner(MoveTemp(InOwner))
			, Object(InObject)
		{
		}

		virtual RetType Execute(ParamTypes... Params) const override
		{
			checkf(IsSafeToExecute(), TEXT("A delegate was executed after the object it is bound to was destroyed"));
			// Keep the owner alive for the duration of the call.
			const std::shared_ptr<const void> Pinned = Owner.lock();
			return Functor(Forward<ParamTypes>(Params)...);
		}
		virtual bool IsSafeToExecute() const override
		{
			return !Owner.expired();
		}
		virtual const void* GetObjectPtr() const override
		{
			return Object;
		}

	private:
		mutable FunctorType Functor;
		std::weak_ptr<const void> Owner;
		const void* Object;
	};

	/** A method of a shared-pointer-owned object without payload, the binding widgets make for their attributes. */
	template <typename UserClass, typename MethodType, typename RetType, typename... ParamTypes>
	class TSharedMethodInstance final : public IDelegateInstance<RetType, ParamTypes...>
	{
	public:
		TSharedMethodInstance(UserClass* InObject, MethodType InMethod, std::weak_ptr<const void> InOwner)
			: Object(InObject)
			, Method(InMethod)
			, Owner(MoveTemp(InOwner))
		{
		}

		virtual RetType Execute(ParamTypes... Params) const override
		{
			checkf(IsSafeToExecute(), TEXT("A delegate was executed after the object it is bound to was destroyed"));
			const std::shared_ptr<const void> Pinned = Owner.lock();
			return static_cast<RetType>(std::invoke(Method, Object, Forward<ParamTypes>(Params)...));
		}
		virtual bool IsSafeToExecute() const override
		{
			return !Owner.expired();
		}
		virtual const void* GetObjectPtr() const override
		{
			return Object;
		}

	private:
		UserClass* Object;
		MethodType Method;
		std::weak_ptr<const void> Owner;
	};

	/** A functor that lives only as long as an object of the object system (CreateUObject, CreateWeakLambda). */
	template <typename FunctorType, typename RetType, typename... ParamTypes>
	class TWeakObjectFunctorInstance final : public IDelegateInstance<RetType, ParamTypes...>
	{
	public:
		TWeakObjectFunctorInstance(FunctorType&& InFunctor, FDelegateWeakObjectHook::FIsAlive InIsAlive, const void* InObject)
			: Functor(MoveTemp(InFunctor))
			, IsAlive(MoveTemp(InIsAlive))
			, Object(InObject)
		{
		}

		virtual RetType Execute(ParamTypes... Params) const override
		{
			checkf(IsSafeToExecute(), TEXT("A delegate was executed after the object it is bound to was destroyed"));
			return Functor(Forward<ParamTypes>(Params)...);
		}
		virtual bool IsSafeToExecute() const override
		{
			return !IsAlive || IsAlive();
		}
		virtual const void* GetObjectPtr() const override
		{
			return Object;
		}

	private:
		mutable FunctorType Functor;
		FDelegateWeakObjectHook::FIsAlive IsAlive;
		const void* Object;
	};

	template <typename ObjectType>
	std::weak_ptr<const void> GetWeakOwner(ObjectType* Object)
	{
		check(Object);
		return std::weak_ptr<const void>(Object->shared_from_this());
	}

	inline FDelegateWeakObjectHook::FIsAlive MakeIsAlive(const void* Object)
	{
		checkf(FDelegateWeakObjectHook::MakeIsAlive, TEXT("Delegates bound to objects need the object system to be loaded"));
		return FDelegateWeakObjectHook::MakeIsAlive(Object);
	}
}

template <typename FuncType>
class TDelegate;

/** A single-cast delegate with the engine's binding interface. Executing never allocates. */
template <typename RetType, typename... ParamTypes>
class TDelegate<RetType(ParamTypes...)>
{
	typedef UE::Delegates::Private::IDelegateInstance<RetType, ParamTypes...> FInstance;

	template <typename FunctorType>
	static TDelegate MakeFromFunctor(FunctorType&& Functor, const void* Object = nullptr)
	{
		typedef UE::Delegates::Private::TFunctorInstance<std::decay_t<FunctorType>, RetType, ParamTypes...> FFunctorInstance;
		TDelegate Result;
		std::decay_t<FunctorType> Copy(Forward<FunctorType>(Functor));
		Result.Instance = new FFunctorInstance(MoveTemp(Copy), Object);
		return Result;
	}

	template <typename FunctorType>
	static TDelegate MakeFromSharedOwnerFunctor(FunctorType&& Functor, std::weak_ptr<const void> Owner, const void* Object)
	{
		typedef UE::Delegates::Private::TSharedOwnerFunctorInstance<std::decay_t<FunctorType>, RetType, ParamTypes...> FFunctorInstance;
		TDelegate Result;
		std::decay_t<FunctorType> Copy(Forward<FunctorType>(Functor));
		Result.Instance = new FFunctorInstance(MoveTemp(Copy), MoveTemp(Owner), Object);
		return Result;
	}

	template <typename FunctorType>
	static TDelegate MakeFromWeakObjectFunctor(FunctorType&& Functor, FDelegateWeakObjectHook::FIsAlive IsAlive, const void* Object)
	{
		typedef UE::Delegates::Private::TWeakObjectFunctorInstance<std::decay_t<FunctorType>, RetType, ParamTypes...> FFunctorInstance;
		TDelegate Result;
		std::decay_t<FunctorType> Copy(Forward<FunctorType>(Functor));
		Result.Instance = new FFunctorInstance(MoveTemp(Copy), MoveTemp(IsAlive), Object);
		return Result;
	}

	/** A shared object's method, with its payload if any. */
	template <typename UserClass, typename MethodType, typename... VarTypes>
	static TDelegate MakeSharedMethod(UserClass* Object, MethodType Method, std::weak_ptr<const void> Owner, VarTypes... Vars)
	{
		if constexpr (sizeof...(VarTypes) == 0)
		{
			typedef UE::Delegates::Private::TSharedMethodInstance<UserClass, MethodType, RetType, ParamTypes...> FMethodInstance;
			TDelegate Result;
			Result.Instance = new FMethodInstance(Object, Method, MoveTemp(Owner));
			return Result;
		}
		else
		{
			return MakeFromSharedOwnerFunctor(BindMethod(Object, Method, Vars...), MoveTemp(Owner), Object);
		}
	}

	template <typename ObjectType, typename MethodType, typename... VarTypes>
	static auto BindMethod(ObjectType* Object, MethodType Method, VarTypes... Vars)
	{
		return [Object, Method, Payload = std::make_tuple(Vars...)](ParamTypes... Params) -> RetType
		{
			return std::apply([Object, Method, &Params...](const auto&... PayloadValues) -> RetType
				{
					return static_cast<RetType>(std::invoke(Method, Object, Forward<ParamTypes>(Params)..., PayloadValues...));
				},
				Payload);
		};
	}

public:
	typedef RetType(FuncType)(ParamTypes...);
	template <typename UserClass>
	using TConstMethodPtr = RetType (UserClass::*)(ParamTypes...) const;
	template <typename UserClass>
	using TMethodPtr = RetType (UserClass::*)(ParamTypes...);

	TDelegate() = default;
	TDelegate(TYPE_OF_NULLPTR)
	{
	}
	TDelegate(const TDelegate& Other)
		: Instance(Other.Instance)
	{
		AddHolder(Instance);
	}
	TDelegate(TDelegate&& Other) noexcept
		: Instance(Other.Instance)
	{
		Other.Instance = nullptr;
	}
	TDelegate& operator=(const TDelegate& Other)
	{
		if (Instance != Other.Instance)
		{
			AddHolder(Other.Instance);
			const FInstance* Previous = Instance;
			Instance = Other.Instance;
			RemoveHolder(Previous);
		}
		return *this;
	}
	TDelegate& operator=(TDelegate&& Other) noexcept
	{
		if (this != &Other)
		{
			const FInstance* Previous = Instance;
			Instance = Other.Instance;
			Other.Instance = nullptr;
			RemoveHolder(Previous);
		}
		return *this;
	}
	~TDelegate()
	{
		RemoveHolder(Instance);
	}

	template <typename FunctorType, typename... VarTypes>
	static TDelegate CreateLambda(FunctorType&& Functor, VarTypes... Vars)
	{
		if constexpr (sizeof...(VarTypes) == 0)
		{
			return MakeFromFunctor(Forward<FunctorType>(Functor));
		}
		else
		{
			return MakeFromFunctor([Inner = std::decay_t<FunctorType>(Forward<FunctorType>(Functor)), Payload = std::make_tuple(Vars...)](ParamTypes... Params) mutable -> RetType
				{
					return std::apply([&Inner, &Params...](auto&... PayloadValues) -> RetType
						{
							return static_cast<RetType>(Inner(Forward<ParamTypes>(Params)..., PayloadValues...));
						},
						Payload);
				});
		}
	}

	template <typename FunctionType, typename... VarTypes>
	static TDelegate CreateStatic(FunctionType Function, VarTypes... Vars)
	{
		return MakeFromFunctor([Function, Payload = std::make_tuple(Vars...)](ParamTypes... Params) -> RetType
			{
				return std::apply([Function, &Params...](const auto&... PayloadValues) -> RetType
					{
						return static_cast<RetType>(Function(Forward<ParamTypes>(Params)..., PayloadValues...));
					},
					Payload);
			});
	}

	template <typename UserClass, typename MethodType, typename... VarTypes>
	static TDelegate CreateRaw(UserClass* Object, MethodType Method, VarTypes... Vars)
	{
		return MakeFromFunctor(BindMethod(Object, Method, Vars...), Object);
	}

	/** Binds a method of an object owned by shared pointers; the binding expires with the object. */
	template <typename UserClass, typename MethodType, typename... VarTypes>
	static TDelegate CreateSP(UserClass* Object, MethodType Method, VarTypes... Vars)
	{
		return MakeSharedMethod(Object, Method, UE::Delegates::Private::GetWeakOwner(Object), Vars...);
	}
	template <typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes>
	static TDelegate CreateSP(const TSharedRef<UserClass, Mode>& Object, MethodType Method, VarTypes... Vars)
	{
		UserClass* Raw = &Object.Get();
		return MakeSharedMethod(Raw, Method, std::weak_ptr<const void>(Object.GetStdPointer()), Vars...);
	}
	template <typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes>
	static TDelegate CreateSP(const TSharedPtr<UserClass, Mode>& Object, MethodType Method, VarTypes... Vars)
	{
		return CreateSP(Object.ToSharedRef(), Method, Vars...);
	}
	template <typename UserClass, typename FunctorType, typename... VarTypes>
	static TDelegate CreateSPLambda(UserClass* Object, FunctorType&& Functor, VarTypes... Vars)
	{
		TDelegate Inner = CreateLambda(Forward<FunctorType>(Functor), Vars...);
		return MakeFromSharedOwnerFunctor([Inner](ParamTypes... Params) -> RetType
			{
				return Inner.Execute(Forward<ParamTypes>(Params)...);
			},
			UE::Delegates::Private::GetWeakOwner(Object), Object);
	}
	template <typename UserClass, ESPMode Mode, typename FunctorType, typename... VarTypes>
	static TDelegate CreateSPLambda(const TSharedRef<UserClass, Mode>& Object, FunctorType&& Functor, VarTypes... Vars)
	{
		return CreateSPLambda(&Object.Get(), Forward<FunctorType>(Functor), Vars...);
	}

	/** Binds a method of an object of the object system; the binding expires with the object. */
	template <typename UserClass, typename MethodType, typename... VarTypes>
	static TDelegate CreateUObject(UserClass* Object, MethodType Method, VarTypes... Vars)
	{
		return MakeFromWeakObjectFunctor(BindMethod(Object, Method, Vars...), UE::Delegates::Private::MakeIsAlive(Object), Object);
	}
	template <typename UserClass, typename FunctorType, typename... VarTypes>
	static TDelegate CreateWeakLambda(UserClass* Object, FunctorType&& Functor, VarTypes... Vars)
	{
		TDelegate Inner = CreateLambda(Forward<FunctorType>(Functor), Vars...);
		return MakeFromWeakObjectFunctor([Inner](ParamTypes... Params) -> RetType
			{
				return Inner.Execute(Forward<ParamTypes>(Params)...);
			},
			UE::Delegates::Private::MakeIsAlive(Object), Object);
	}

	template <typename... ArgTypes>
	void BindLambda(ArgTypes&&... Args)
	{
		*this = CreateLambda(Forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	void BindStatic(ArgTypes&&... Args)
	{
		*this = CreateStatic(Forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	void BindRaw(ArgTypes&&... Args)
	{
		*this = CreateRaw(Forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	void BindSP(ArgTypes&&... Args)
	{
		*this = CreateSP(Forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	void BindSPLambda(ArgTypes&&... Args)
	{
		*this = CreateSPLambda(Forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	void BindUObject(ArgTypes&&... Args)
	{
		*this = CreateUObject(Forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	void BindWeakLambda(ArgTypes&&... Args)
	{
		*this = CreateWeakLambda(Forward<ArgTypes>(Args)...);
	}

	/** True when a binding exists and its object (if any) still lives. */
	bool IsBound() const
	{
		return Instance && Instance->IsSafeToExecute();
	}
	bool IsBoundToObject(const void* Object) const
	{
		return Instance && Instance->GetObjectPtr() == Object;
	}
	void Unbind()
	{
		const FInstance* Previous = Instance;
		Instance = nullptr;
		RemoveHolder(Previous);
	}
	void Clear()
	{
		Unbind();
	}

	/** Calls the binding; it must be bound. */
	RetType Execute(ParamTypes... Params) const
	{
		checkf(Instance, TEXT("Execute called on an unbound delegate"));
		return Instance->Execute(Forward<ParamTypes>(Params)...);
	}
	template <typename T = RetType, typename = std::enable_if_t<std::is_void_v<T>>>
	bool ExecuteIfBound(ParamTypes... Params) const
	{
		if (IsBound())
		{
			Instance->Execute(Forward<ParamTypes>(Params)...);
			return true;
		}
		return false;
	}

	FDelegateHandle GetHandle() const
	{
		return Instance ? Instance->Handle : FDelegateHandle();
	}
	const void* GetObjectPtr() const
	{
		return Instance ? Instance->GetObjectPtr() : nullptr;
	}

private:
	static void AddHolder(const FInstance* Binding)
	{
		if (Binding != nullptr)
		{
			Binding->NumHolders.fetch_add(1, std::memory_order_relaxed);
		}
	}
	static void RemoveHolder(const FInstance* Binding)
	{
		if (Binding != nullptr && Binding->NumHolders.fetch_sub(1, std::memory_order_acq_rel) == 1)
		{
			delete Binding;
		}
	}

	/** The binding, shared by the copies of this delegate: one pointer, so an attribute's getter costs a word. */
	const FInstance* Instance = nullptr;
};

template <typename FuncType>
class TMulticastDelegate;

/** A delegate that calls every binding it holds, in the order they were added. */
template <typename... ParamTypes>
class TMulticastDelegate<void(ParamTypes...)>
{
public:
	typedef TDelegate<void(ParamTypes...)> FDelegate;

	FDelegateHandle Add(const FDelegate& Delegate)
	{
		if (!Delegate.GetHandle().IsValid())
		{
			return FDelegateHandle();
		}
		Bindings.Add(Delegate);
		return Delegate.GetHandle();
	}
	template <typename... ArgTypes>
	FDelegateHandle AddLambda(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateLambda(Forward<ArgTypes>(Args)...));
	}
	template <typename... ArgTypes>
	FDelegateHandle AddStatic(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateStatic(Forward<ArgTypes>(Args)...));
	}
	template <typename... ArgTypes>
	FDelegateHandle AddRaw(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateRaw(Forward<ArgTypes>(Args)...));
	}
	template <typename... ArgTypes>
	FDelegateHandle AddSP(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateSP(Forward<ArgTypes>(Args)...));
	}
	template <typename... ArgTypes>
	FDelegateHandle AddSPLambda(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateSPLambda(Forward<ArgTypes>(Args)...));
	}
	template <typename... ArgTypes>
	FDelegateHandle AddUObject(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateUObject(Forward<ArgTypes>(Args)...));
	}
	template <typename... ArgTypes>
	FDelegateHandle AddWeakLambda(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateWeakLambda(Forward<ArgTypes>(Args)...));
	}

	/** Removes one binding; returns whether it was found. Safe during Broadcast. */
	bool Remove(FDelegateHandle Handle)
	{
		for (int32 Index = 0; Index < Bindings.Num(); ++Index)
		{
			if (Bindings[Index].GetHandle() == Handle && Handle.IsValid())
			{
				RemoveBindingAt(Index);
				return true;
			}
		}
		return false;
	}
	/** Removes every binding made for the object. Safe during Broadcast. */
	int32 RemoveAll(const void* Object)
	{
		int32 Removed = 0;
		for (int32 Index = Bindings.Num() - 1; Index >= 0; --Index)
		{
			if (Object && Bindings[Index].IsBoundToObject(Object))
			{
				RemoveBindingAt(Index);
				++Removed;
			}
		}
		return Removed;
	}
	void Clear()
	{
		for (int32 Index = Bindings.Num() - 1; Index >= 0; --Index)
		{
			RemoveBindingAt(Index);
		}
	}
	bool IsBound() const
	{
		return Bindings.ContainsByPredicate([](const FDelegate& Delegate)
			{
				return Delegate.IsBound();
			});
	}
	bool IsBoundToObject(const void* Object) const
	{
		return Bindings.ContainsByPredicate([Object](const FDelegate& Delegate)
			{
				return Delegate.IsBoundToObject(Object);
			});
	}

	/** Calls every live binding. Bindings added during the broadcast are not called by it. */
	void Broadcast(ParamTypes... Params) const
	{
		++BroadcastDepth;
		const int32 Count = Bindings.Num();
		for (int32 Index = 0; Index < Count && Index < Bindings.Num(); ++Index)
		{
			const FDelegate& Delegate = Bindings[Index];
			if (Delegate.IsBound())
			{
				Delegate.Execute(Params...);
			}
		}
		--BroadcastDepth;
		if (BroadcastDepth == 0 && bHasPendingRemovals)
		{
			bHasPendingRemovals = false;
			Bindings.RemoveAll([](const FDelegate& Delegate)
				{
					return !Delegate.GetHandle().IsValid();
				});
		}
	}

private:
	void RemoveBindingAt(int32 Index)
	{
		if (BroadcastDepth > 0)
		{
			// Indices must stay put while a broadcast walks them; compact afterwards.
			Bindings[Index].Unbind();
			bHasPendingRemovals = true;
		}
		else
		{
			Bindings.RemoveAt(Index);
		}
	}

	mutable TArray<FDelegate> Bindings;
	mutable int32 BroadcastDepth = 0;
	mutable bool bHasPendingRemovals = false;
};

typedef TDelegate<void()> FSimpleDelegate;
typedef TMulticastDelegate<void()> FSimpleMulticastDelegate;

#define DECLARE_DELEGATE(DelegateName) typedef TDelegate<void()> DelegateName
#define DECLARE_DELEGATE_OneParam(DelegateName, Param1Type) typedef TDelegate<void(Param1Type)> DelegateName
#define DECLARE_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type) typedef TDelegate<void(Param1Type, Param2Type)> DelegateName
#define DECLARE_DELEGATE_ThreeParams(DelegateName, Param1Type, Param2Type, Param3Type) typedef TDelegate<void(Param1Type, Param2Type, Param3Type)> DelegateName
#define DECLARE_DELEGATE_FourParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type) typedef TDelegate<void(Param1Type, Param2Type, Param3Type, Param4Type)> DelegateName
#define DECLARE_DELEGATE_RetVal(ReturnType, DelegateName) typedef TDelegate<ReturnType()> DelegateName
#define DECLARE_DELEGATE_RetVal_OneParam(ReturnType, DelegateName, Param1Type) typedef TDelegate<ReturnType(Param1Type)> DelegateName
#define DECLARE_DELEGATE_RetVal_TwoParams(ReturnType, DelegateName, Param1Type, Param2Type) typedef TDelegate<ReturnType(Param1Type, Param2Type)> DelegateName
#define DECLARE_DELEGATE_RetVal_ThreeParams(ReturnType, DelegateName, Param1Type, Param2Type, Param3Type) typedef TDelegate<ReturnType(Param1Type, Param2Type, Param3Type)> DelegateName
#define DECLARE_DELEGATE_RetVal_FourParams(ReturnType, DelegateName, Param1Type, Param2Type, Param3Type, Param4Type) typedef TDelegate<ReturnType(Param1Type, Param2Type, Param3Type, Param4Type)> DelegateName
#define DECLARE_MULTICAST_DELEGATE(DelegateName) typedef TMulticastDelegate<void()> DelegateName
#define DECLARE_MULTICAST_DELEGATE_OneParam(DelegateName, Param1Type) typedef TMulticastDelegate<void(Param1Type)> DelegateName
#define DECLARE_MULTICAST_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type) typedef TMulticastDelegate<void(Param1Type, Param2Type)> DelegateName
#define DECLARE_MULTICAST_DELEGATE_ThreeParams(DelegateName, Param1Type, Param2Type, Param3Type) typedef TMulticastDelegate<void(Param1Type, Param2Type, Param3Type)> DelegateName
#define DECLARE_MULTICAST_DELEGATE_FourParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type) typedef TMulticastDelegate<void(Param1Type, Param2Type, Param3Type, Param4Type)> DelegateName
#define DECLARE_EVENT(OwningType, EventName) typedef TMulticastDelegate<void()> EventName
#define DECLARE_EVENT_OneParam(OwningType, EventName, Param1Type) typedef TMulticastDelegate<void(Param1Type)> EventName
#define DECLARE_EVENT_TwoParams(OwningType, EventName, Param1Type, Param2Type) typedef TMulticastDelegate<void(Param1Type, Param2Type)> EventName
