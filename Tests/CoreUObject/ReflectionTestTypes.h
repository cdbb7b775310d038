// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "Templates/SubclassOf.h"
#include "ReflectionTestTypes.generated.h"

UENUM()
namespace ETestNamespacedMode
{
	enum Type
	{
		First,
		Second UMETA(DisplayName = "The Second"),
	};
}

UENUM()
enum class ETestEnumClass : uint8
{
	Alpha,
	Beta = 5,
};

/** A struct with a default worth leaving out of its export text. */
USTRUCT()
struct FTestMemberReference
{
	GENERATED_BODY()

	UPROPERTY()
	FName MemberName;

	UPROPERTY()
	int32 Count = 3;

	UPROPERTY()
	TObjectPtr<UObject> Target;
};

/** One property of every kind the object system reflects. */
UCLASS()
class UReflectionTestObject : public UObject
{
	GENERATED_BODY()

public:
	UReflectionTestObject(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(EditAnywhere, Category = "Flags")
	uint8 bFirstFlag : 1;

	UPROPERTY(EditAnywhere, Category = "Flags")
	uint8 bSecondFlag : 1;

	UPROPERTY()
	uint32 bWideFlag : 1;

	UPROPERTY()
	bool bNativeBool = false;

	UPROPERTY(EditDefaultsOnly)
	int32 Count = 18;

	UPROPERTY()
	uint8 Byte = 0;

	UPROPERTY()
	float Ratio = 0.5f;

	UPROPERTY()
	double Precise = 0.0;

	UPROPERTY()
	FString Label;

	UPROPERTY()
	FName Tag;

	UPROPERTY()
	FText Note;

	UPROPERTY()
	FLinearColor Color = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);

	UPROPERTY()
	FVector2D Offset = FVector2D(0.0, 0.0);

	UPROPERTY()
	FGuid Id;

	UPROPERTY()
	FTestMemberReference Reference;

	UPROPERTY()
	TEnumAsByte<ETestNamespacedMode::Type> Mode = ETestNamespacedMode::First;

	UPROPERTY()
	ETestEnumClass Kind = ETestEnumClass::Alpha;

	UPROPERTY()
	TObjectPtr<UObject> Strong;

	UPROPERTY()
	UObject* RawStrong = nullptr;

	UPROPERTY()
	TArray<int32> Numbers;

	UPROPERTY()
	TArray<FString> Words;

	UPROPERTY()
	TArray<TObjectPtr<UObject>> Children;

	UPROPERTY()
	TSubclassOf<UObject> ClassRef;

	UPROPERTY(Transient)
	int32 Scratch = 0;

	/** Not reflected: invisible to the collector. */
	UObject* Hidden = nullptr;

private:
	UPROPERTY(VisibleAnywhere)
	int32 PrivateValue = 7;
};

/** Derived class: its own properties come first when iterating. */
UCLASS(Abstract)
class UReflectionTestBase : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	int32 BaseValue = 1;
};

UCLASS()
class UReflectionTestDerived : public UReflectionTestBase
{
	GENERATED_BODY()

public:
	UPROPERTY()
	int32 DerivedValue = 2;

	/** Counts BeginDestroy calls across all instances. */
	static int32 NumBeginDestroy;

	virtual void BeginDestroy() override
	{
		++NumBeginDestroy;
		Super::BeginDestroy();
	}
};
