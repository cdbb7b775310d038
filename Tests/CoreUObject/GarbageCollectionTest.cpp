// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ReflectionTestTypes.h"

#include "Delegates/Delegate.h"
#include "UObject/GCObject.h"
#include "UObject/Package.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <gtest/gtest.h>

namespace
{
	/** Keeps one object alive the way editor code outside the object system does. */
	struct FTestReferencer : public FGCObject
	{
		TObjectPtr<UObject> Held;
		virtual void AddReferencedObjects(FReferenceCollector& Collector) override
		{
			Collector.AddReferencedObject(Held);
		}
		virtual FString GetReferencerName() const override
		{
			return TEXT("FTestReferencer");
		}
	};

	UReflectionTestObject* MakeRooted(const TCHAR* Name)
	{
		UReflectionTestObject* Root = NewObject<UReflectionTestObject>(CreatePackage(TEXT("/Game/GC")), MakeUniqueObjectName(CreatePackage(TEXT("/Game/GC")), UReflectionTestObject::StaticClass(), FName(Name)));
		Root->AddToRoot();
		return Root;
	}
}

TEST(GarbageCollection, ReachableObjectsSurviveAndWeakPointersToTheRestTurnNull)
{
	UReflectionTestObject* Root = MakeRooted(TEXT("Root"));
	UPackage* Transient = GetTransientPackage();
	UReflectionTestDerived* ViaObjectPtr = NewObject<UReflectionTestDerived>(Transient);
	UReflectionTestDerived* ViaRawPointer = NewObject<UReflectionTestDerived>(Transient);
	UReflectionTestDerived* ViaArray = NewObject<UReflectionTestDerived>(Transient);
	UReflectionTestDerived* ViaStruct = NewObject<UReflectionTestDerived>(Transient);
	UReflectionTestDerived* ViaReferencer = NewObject<UReflectionTestDerived>(Transient);
	UReflectionTestDerived* InnerOfKept = NewObject<UReflectionTestDerived>(ViaObjectPtr);
	UReflectionTestDerived* OuterOfKept = NewObject<UReflectionTestDerived>(Transient);
	UReflectionTestDerived* KeptByOuterLink = NewObject<UReflectionTestDerived>(OuterOfKept);
	UReflectionTestDerived* Standalone = NewObject<UReflectionTestDerived>(Transient, NAME_None, RF_Standalone);
	UReflectionTestDerived* OnlyHidden = NewObject<UReflectionTestDerived>(Transient);
	Root->Strong = ViaObjectPtr;
	Root->RawStrong = ViaRawPointer;
	Root->Children = { ViaArray, KeptByOuterLink };
	Root->Reference.Target = ViaStruct;
	Root->Hidden = OnlyHidden;
	FTestReferencer Referencer;
	Referencer.Held = ViaReferencer;

	TWeakObjectPtr<UReflectionTestDerived> WeakInner = InnerOfKept;
	TWeakObjectPtr<UReflectionTestDerived> WeakHidden = OnlyHidden;
	TWeakObjectPtr<UReflectionTestDerived> WeakStandalone = Standalone;
	const int32 DestroyedBefore = UReflectionTestDerived::NumBeginDestroy;

	CollectGarbage(RF_Standalone);
	EXPECT_TRUE(IsValid(ViaObjectPtr));
	EXPECT_TRUE(IsValid(ViaRawPointer));
	EXPECT_TRUE(IsValid(ViaArray));
	EXPECT_TRUE(IsValid(ViaStruct));
	EXPECT_TRUE(IsValid(ViaReferencer));
	EXPECT_TRUE(IsValid(OuterOfKept)) << "an object keeps its outer alive";
	EXPECT_TRUE(WeakStandalone.IsValid()) << "kept by the keep flags";
	EXPECT_FALSE(WeakInner.IsValid()) << "an outer does not keep its inners";
	EXPECT_FALSE(WeakHidden.IsValid()) << "unreflected pointers do not count";
	EXPECT_TRUE(WeakHidden.IsStale());
	EXPECT_EQ(WeakHidden.Get(), nullptr);
	EXPECT_EQ(UReflectionTestDerived::NumBeginDestroy - DestroyedBefore, 2);

	CollectGarbage();
	EXPECT_FALSE(WeakStandalone.IsValid()) << "without keep flags standalone objects go too";

	Root->RemoveFromRoot();
	TWeakObjectPtr<UReflectionTestObject> WeakRoot = Root;
	CollectGarbage();
	EXPECT_FALSE(WeakRoot.IsValid());
	EXPECT_TRUE(Referencer.Held != nullptr);
}

TEST(GarbageCollection, GarbageIsCollectedEvenWhenReferencedAndTheReferenceIsCleared)
{
	UReflectionTestObject* Root = MakeRooted(TEXT("GarbageRoot"));
	UReflectionTestDerived* Doomed = NewObject<UReflectionTestDerived>(GetTransientPackage());
	Root->Strong = Doomed;
	Root->Children = { Doomed };
	TWeakObjectPtr<UReflectionTestDerived> Weak = Doomed;

	Doomed->MarkAsGarbage();
	EXPECT_FALSE(IsValid(Doomed));
	EXPECT_FALSE(Weak.IsValid()) << "garbage no longer resolves";
	EXPECT_NE(Weak.Get(true), nullptr);

	CollectGarbage();
	EXPECT_EQ(Root->Strong, nullptr);
	ASSERT_EQ(Root->Children.Num(), 1);
	EXPECT_EQ(Root->Children[0], nullptr);
	EXPECT_EQ(Weak.Get(true), nullptr);
	Root->RemoveFromRoot();
}

TEST(GarbageCollection, ACollectedObjectsSlotIsReusedAndItsWeakPointersStayNull)
{
	// Objects made and collected in turn do not grow the object array, and a weak pointer to an
	// object that is gone never resolves to the one made in its slot.
	CollectGarbage();
	UReflectionTestDerived* First = NewObject<UReflectionTestDerived>(GetTransientPackage());
	const uint32 FirstSlot = First->GetUniqueID();
	TWeakObjectPtr<UReflectionTestDerived> WeakFirst = First;
	CollectGarbage();
	ASSERT_FALSE(WeakFirst.IsValid());

	for (int32 Round = 0; Round < 100; ++Round)
	{
		UReflectionTestDerived* Made = NewObject<UReflectionTestDerived>(GetTransientPackage());
		EXPECT_EQ(Made->GetUniqueID(), FirstSlot) << "round " << Round << ": the slot the object before it left";
		TWeakObjectPtr<UReflectionTestDerived> WeakMade = Made;
		EXPECT_EQ(WeakMade.Get(), Made);
		EXPECT_EQ(WeakFirst.Get(true), nullptr) << "round " << Round;
		CollectGarbage();
		EXPECT_EQ(WeakMade.Get(true), nullptr);
	}
}

TEST(GarbageCollection, WeakPointersCompareAndHashByIdentity)
{
	UReflectionTestDerived* A = NewObject<UReflectionTestDerived>(GetTransientPackage());
	UReflectionTestDerived* B = NewObject<UReflectionTestDerived>(GetTransientPackage());
	TWeakObjectPtr<UReflectionTestDerived> WeakA = A;
	TWeakObjectPtr<UObject> WeakAsBase = WeakA;
	EXPECT_TRUE(WeakAsBase == WeakA);
	EXPECT_FALSE(WeakA == TWeakObjectPtr<UReflectionTestDerived>(B));
	EXPECT_EQ(GetTypeHash(WeakA), GetTypeHash(TWeakObjectPtr<UReflectionTestDerived>(A)));
	TWeakObjectPtr<UObject> Unset;
	EXPECT_FALSE(Unset.IsValid());
	EXPECT_FALSE(Unset.IsStale()) << "never set is not stale";
	EXPECT_EQ(WeakA->GetFName(), A->GetFName());
}

TEST(GarbageCollection, ObjectBoundDelegatesStopAfterTheirObjectIsCollected)
{
	UReflectionTestDerived* Owner = NewObject<UReflectionTestDerived>(GetTransientPackage());
	int32 Calls = 0;
	FSimpleDelegate Delegate = FSimpleDelegate::CreateWeakLambda(Owner, [&Calls]()
		{
			++Calls;
		});
	EXPECT_TRUE(Delegate.ExecuteIfBound());
	CollectGarbage();
	EXPECT_FALSE(Delegate.ExecuteIfBound());
	EXPECT_EQ(Calls, 1);
}

TEST(GarbageCollectionDeathTest, DereferencingACollectedWeakPointerTrips)
{
	TWeakObjectPtr<UReflectionTestDerived> Weak = NewObject<UReflectionTestDerived>(GetTransientPackage());
	CollectGarbage();
	EXPECT_DEATH((void)Weak->DerivedValue, "");
}

TEST(GarbageCollection, AClassCollectedWithItsInstancesOutlivesThem)
{
	// A class made at run time (as a Blueprint class is) and its instances, unreachable together: the
	// sweep frees each instance with its class's alignment, so the class must still be there.
	CollectGarbage();
	const UClass* BaseClass = UReflectionTestObject::StaticClass();
	UClass* RunTimeClass = NewObject<UClass>(GetTransientPackage(), TEXT("RunTimeReflectionTestClass"));
	RunTimeClass->SetSuperStruct(const_cast<UClass*>(BaseClass));
	RunTimeClass->ClassConstructor = BaseClass->ClassConstructor;
	RunTimeClass->ClassAddReferencedObjects = BaseClass->ClassAddReferencedObjects;
	RunTimeClass->PropertiesSize = BaseClass->PropertiesSize;
	RunTimeClass->MinAlignment = BaseClass->MinAlignment;
	RunTimeClass->ClassFlags = BaseClass->ClassFlags;
	TArray<TWeakObjectPtr<UReflectionTestObject>> Instances;
	for (int32 Index = 0; Index < 4; ++Index)
	{
		UReflectionTestObject* Instance = NewObject<UReflectionTestObject>(GetTransientPackage(), RunTimeClass);
		ASSERT_EQ(Instance->GetClass(), RunTimeClass);
		Instances.Add(Instance);
	}
	TWeakObjectPtr<UClass> WeakClass = RunTimeClass;

	CollectGarbage();
	EXPECT_EQ(WeakClass.Get(true), nullptr);
	for (const TWeakObjectPtr<UReflectionTestObject>& Instance : Instances)
	{
		EXPECT_EQ(Instance.Get(true), nullptr);
	}
}
