// Copyright 2026 Scrivlet. All Rights Reserved.

#include "CoreMinimal.h"

#include <gtest/gtest.h>

namespace
{
	class FCounter : public TSharedFromThis<FCounter>
	{
	public:
		int32 Add(int32 Amount)
		{
			Total += Amount;
			return Total;
		}
		int32 Get() const
		{
			return Total;
		}
		void AddWithPayload(int32 Amount, int32 Payload)
		{
			Total += Amount * Payload;
		}
		int32 AddTimes(int32 Amount, int32 Times)
		{
			Total += Amount * Times;
			return Total;
		}

		int32 Total = 0;
	};
}

TEST(DelegateBinding, SharedPointerBindingExpiresWithItsObject)
{
	TDelegate<int32(int32)> Delegate;
	{
		TSharedRef<FCounter> Counter = MakeShared<FCounter>();
		Delegate = TDelegate<int32(int32)>::CreateSP(Counter, &FCounter::Add);
		EXPECT_TRUE(Delegate.IsBound());
		EXPECT_EQ(Delegate.Execute(5), 5);
		EXPECT_EQ(Delegate.Execute(2), 7);
	}
	EXPECT_FALSE(Delegate.IsBound());
}

TEST(DelegateBinding, PayloadFollowsTheCallArguments)
{
	FCounter Counter;
	TDelegate<void(int32)> Delegate = TDelegate<void(int32)>::CreateRaw(&Counter, &FCounter::AddWithPayload, 10);
	Delegate.ExecuteIfBound(3);
	EXPECT_EQ(Counter.Total, 30);
}

TEST(DelegateBinding, MulticastRemovalDuringBroadcastIsSafe)
{
	TMulticastDelegate<void(int32)> Event;
	TArray<int32> Calls;
	FDelegateHandle Second;
	Event.AddLambda([&Calls, &Event, &Second](int32 Value)
		{
			Calls.Add(1);
			Event.Remove(Second);
		});
	Second = Event.AddLambda([&Calls](int32 Value)
		{
			Calls.Add(2);
		});
	Event.AddLambda([&Calls](int32 Value)
		{
			Calls.Add(3);
		});
	Event.Broadcast(0);
	Event.Broadcast(0);
	EXPECT_EQ(Calls, (TArray<int32> { 1, 3, 1, 3 }));
}

TEST(DelegateBinding, AttributeReadsItsGetterEachTime)
{
	TSharedRef<FCounter> Counter = MakeShared<FCounter>();
	TAttribute<int32> Attribute(Counter, &FCounter::Get);
	EXPECT_EQ(Attribute.Get(), 0);
	Counter->Total = 42;
	EXPECT_EQ(Attribute.Get(), 42);
	TAttribute<int32> Fixed(7);
	EXPECT_EQ(Fixed.Get(), 7);
	EXPECT_FALSE(TAttribute<int32>().IsSet());
}

TEST(DelegateBinding, EveryKindOfSharedObjectBindingCallsItsObjectAndExpiresWithIt)
{
	using FDelegate = TDelegate<int32(int32)>;
	const struct
	{
		const char* Kind;
		FDelegate (*Bind)(FCounter&);
		int32 AfterAddingTwo;
	} Cases[] = {
		{ "method", [](FCounter& Counter) { return FDelegate::CreateSP(&Counter, &FCounter::Add); }, 2 },
		{ "method with payload", [](FCounter& Counter) { return FDelegate::CreateSP(&Counter, &FCounter::AddTimes, 3); }, 6 },
		{ "lambda", [](FCounter& Counter) { return FDelegate::CreateSPLambda(&Counter, [&Counter](int32 Amount) { return Counter.Add(Amount); }); }, 2 },
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Kind);
		FDelegate Delegate;
		const void* Object = nullptr;
		{
			TSharedRef<FCounter> Counter = MakeShared<FCounter>();
			Object = &Counter.Get();
			Delegate = Case.Bind(Counter.Get());
			EXPECT_TRUE(Delegate.IsBound());
			EXPECT_EQ(Delegate.GetObjectPtr(), Object);
			EXPECT_EQ(Delegate.Execute(2), Case.AfterAddingTwo);
		}
		EXPECT_FALSE(Delegate.IsBound());
	}
}

TEST(DelegateBinding, CopiesShareTheirBindingsHandleAndUnbindingOneLeavesTheOthers)
{
	TSharedRef<FCounter> Counter = MakeShared<FCounter>();
	TDelegate<int32(int32)> Original = TDelegate<int32(int32)>::CreateSP(Counter, &FCounter::Add);
	const TDelegate<int32(int32)> Copy = Original;
	const TDelegate<int32(int32)> Another = TDelegate<int32(int32)>::CreateSP(Counter, &FCounter::Add);
	EXPECT_TRUE(Original.GetHandle().IsValid());
	EXPECT_EQ(Copy.GetHandle(), Original.GetHandle());
	EXPECT_NE(Another.GetHandle(), Original.GetHandle());

	Original.Unbind();
	EXPECT_FALSE(Original.GetHandle().IsValid());
	EXPECT_FALSE(Original.IsBound());
	EXPECT_EQ(Copy.Execute(4), 4);

	// A multicast delegate removes a binding by the handle any copy of it gives.
	TMulticastDelegate<void(int32)> Event;
	int32 Calls = 0;
	const TDelegate<void(int32)> Binding = TDelegate<void(int32)>::CreateLambda([&Calls](int32) { ++Calls; });
	EXPECT_EQ(Event.Add(Binding), Binding.GetHandle());
	EXPECT_TRUE(Event.Remove(TDelegate<void(int32)>(Binding).GetHandle()));
	Event.Broadcast(0);
	EXPECT_EQ(Calls, 0);
}
