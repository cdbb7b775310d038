// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ReflectionTestTypes.h"

#include "Misc/ITransaction.h"
#include "UObject/ObjectSnapshot.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	/** Records what Modify hands to the open transaction. */
	struct FRecordingTransaction : public ITransaction
	{
		TArray<UObject*> Saved;
		virtual void SaveObject(UObject* Object) override
		{
			Saved.Add(Object);
		}
	};

	/** Opens the recording transaction for the lifetime of the scope. */
	struct FScopedRecording
	{
		FRecordingTransaction Transaction;
		FScopedRecording()
		{
			GUndo = &Transaction;
		}
		~FScopedRecording()
		{
			GUndo = nullptr;
		}
	};
}

TEST(ObjectModify, RecordsIntoTheOpenTransactionAndDirtiesThePackage)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Modify/Dirty"));
	UReflectionTestObject* Object = NewObject<UReflectionTestObject>(Package, TEXT("Asset"), RF_Transactional);
	EXPECT_FALSE(Object->Modify()) << "nothing records without a transaction";
	EXPECT_TRUE(Package->IsDirty());
	Package->SetDirtyFlag(false);
	EXPECT_FALSE(Object->Modify(false));
	EXPECT_FALSE(Package->IsDirty());
	{
		FScopedRecording Recording;
		EXPECT_TRUE(Object->Modify());
		EXPECT_EQ(Recording.Transaction.Saved.Num(), 1);
		GIsTransacting = true;
		EXPECT_FALSE(Object->Modify()) << "undo being applied records nothing";
		GIsTransacting = false;
		EXPECT_EQ(Recording.Transaction.Saved.Num(), 1);
	}
	UReflectionTestObject* TransientObject = NewObject<UReflectionTestObject>(GetTransientPackage(), NAME_None, RF_Transactional);
	TransientObject->Modify();
	EXPECT_FALSE(GetTransientPackage()->IsDirty()) << "the transient package is never dirty";
}

TEST(ObjectModifyDeathTest, ModifyingANonTransactionalObjectInsideATransactionTrips)
{
	UReflectionTestObject* Object = NewObject<UReflectionTestObject>(GetTransientPackage());
	FScopedRecording Recording;
	EXPECT_DEATH(Object->Modify(), "not RF_Transactional");
}

TEST(ObjectSnapshot, RestoresEveryRecordedValueExactly)
{
	UReflectionTestObject* Target = NewObject<UReflectionTestObject>(GetTransientPackage());
	UReflectionTestObject* Object = NewObject<UReflectionTestObject>(GetTransientPackage());
	Object->Label = TEXT("before");
	Object->Ratio = 0.1234567f;
	Object->Numbers = { 1, 2 };
	Object->Strong = Target;
	FObjectSnapshot Snapshot = FObjectSnapshot::Capture(Object);
	EXPECT_TRUE(Snapshot.Matches(Object));

	Object->Label = TEXT("after");
	Object->Ratio = 2.0f;
	Object->bSecondFlag = true;
	Object->bFirstFlag = false;
	Object->Numbers.Add(3);
	Object->Strong = nullptr;
	Object->Scratch = 4;
	Object->Color.G = 0.25f;
	TArray<FName> Differing = Snapshot.GetDifferingProperties(Object);
	TArray<FName> Expected = { FName(TEXT("bFirstFlag")), FName(TEXT("bSecondFlag")), FName(TEXT("Ratio")), FName(TEXT("Label")), FName(TEXT("Color")), FName(TEXT("Strong")), FName(TEXT("Numbers")), FName(TEXT("Scratch")) };
	EXPECT_EQ(Differing, Expected);

	FObjectSnapshot Copy = Snapshot;
	Copy.Restore(Object);
	EXPECT_TRUE(Snapshot.Matches(Object));
	EXPECT_EQ(Object->Label, TEXT("before"));
	EXPECT_EQ(Object->Ratio, 0.1234567f) << "binary exact, not through six-decimal text";
	EXPECT_TRUE(Object->bFirstFlag);
	EXPECT_FALSE(Object->bSecondFlag);
	EXPECT_TRUE(Object->bWideFlag) << "the neighbouring bits are untouched";
	EXPECT_EQ(Object->Numbers.Num(), 2);
	EXPECT_EQ(Object->Strong, Target);
	EXPECT_TRUE(Copy.Equals(Snapshot));
	EXPECT_FALSE(FObjectSnapshot::Capture(Target).Equals(Snapshot));
}

TEST(ObjectSnapshot, BitfieldValuesAreTheByteHoldingTheBit)
{
	UReflectionTestObject* Object = NewObject<UReflectionTestObject>(GetTransientPackage());
	FBoolProperty* First = FindFProperty<FBoolProperty>(UReflectionTestObject::StaticClass(), TEXT("bFirstFlag"));
	FBoolProperty* Second = FindFProperty<FBoolProperty>(UReflectionTestObject::StaticClass(), TEXT("bSecondFlag"));
	ASSERT_FALSE(First->IsNativeBool());
	EXPECT_EQ(First->GetSize(), 1);
	EXPECT_EQ(First->ContainerPtrToValuePtr<void>(Object), Second->ContainerPtrToValuePtr<void>(Object)) << "both bits share one byte";
	EXPECT_NE(First->GetFieldMask(), Second->GetFieldMask());

	uint8 Standalone = 0;
	First->CopyCompleteValue(&Standalone, First->ContainerPtrToValuePtr<void>(Object));
	EXPECT_TRUE(First->GetPropertyValue(&Standalone));
	Second->SetPropertyValue_InContainer(Object, true);
	EXPECT_TRUE(Object->bSecondFlag);
	EXPECT_TRUE(Object->bFirstFlag);
}
