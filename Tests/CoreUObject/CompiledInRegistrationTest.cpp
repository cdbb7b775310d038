// Copyright 2026 Scrivlet. All Rights Reserved.

#include "UObject/GeneratedCppIncludes.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <gtest/gtest.h>

namespace
{
	// A class registered the way a generated file registers one, so a test can unload it.
	UClass* GProbeClass = nullptr;

	UClass* ProbeSuper()
	{
		return UObject::StaticClass();
	}

	const UECodeGen_Private::FClassParams ProbeParams = { TEXT("UnloadProbe"), TEXT("/Script/UnloadProbeTests"), &ProbeSuper, CLASS_Native, nullptr, (int32)sizeof(UObject), (int32)alignof(UObject), &UECodeGen_Private::InternalConstructor<UObject>, nullptr, nullptr, 0, nullptr, 0 };

	UClass* ConstructProbe()
	{
		UECodeGen_Private::ConstructUClass(GProbeClass, ProbeParams);
		return GProbeClass;
	}

	const UECodeGen_Private::FClassRegisterCompiledInInfo ProbeInfo[] = { { &ConstructProbe } };

	UECodeGen_Private::FRegisterCompiledInInfo* LoadProbe()
	{
		return new UECodeGen_Private::FRegisterCompiledInInfo(TEXT("/Script/UnloadProbeTests"), ProbeInfo, 1, nullptr, 0, nullptr, 0);
	}
}

TEST(CompiledInRegistration, UnloadingTakesTheClassBackAfterCollectingItsUnreferencedObjects)
{
	UECodeGen_Private::FRegisterCompiledInInfo* Registration = LoadProbe();
	UClass* Class = FindObject<UClass>(nullptr, TEXT("/Script/UnloadProbeTests.UnloadProbe"));
	ASSERT_NE(Class, nullptr);
	TWeakObjectPtr<UClass> WeakClass = Class;
	TWeakObjectPtr<UObject> WeakDefault = Class->GetDefaultObject();
	TWeakObjectPtr<UObject> WeakInstance = NewObject<UObject>(GetTransientPackage(), Class);

	delete Registration;
	EXPECT_FALSE(WeakInstance.IsValid());
	EXPECT_FALSE(WeakDefault.IsValid());
	EXPECT_FALSE(WeakClass.IsValid());
	EXPECT_EQ(GProbeClass, nullptr) << "the generated static is reset, so a reload registers afresh";
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/UnloadProbeTests.UnloadProbe")), nullptr);

	// Loading again registers a new class under the same path.
	Registration = LoadProbe();
	EXPECT_NE(FindObject<UClass>(nullptr, TEXT("/Script/UnloadProbeTests.UnloadProbe")), nullptr);
	delete Registration;
}

TEST(CompiledInRegistrationDeathTest, UnloadingAClassWhoseObjectsAreStillAliveTrips)
{
	UECodeGen_Private::FRegisterCompiledInInfo* Registration = LoadProbe();
	UObject* Survivor = NewObject<UObject>(GetTransientPackage(), GProbeClass);
	Survivor->AddToRoot();
	EXPECT_DEATH(delete Registration, "while 1 of its objects are alive");
	Survivor->RemoveFromRoot();
	delete Registration;
}
