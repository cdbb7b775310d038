// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ReflectionTestTypes.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	TArray<FString> PropertyNames(const UStruct* Struct)
	{
		TArray<FString> Names;
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			Names.Add(It->GetName());
		}
		return Names;
	}
}

TEST(ObjectReflection, ClassIsRegisteredUnderItsScriptPathWhenTheLibraryLoads)
{
	UClass* Class = FindObject<UClass>(nullptr, TEXT("/Script/CoreUObjectTests.ReflectionTestObject"));
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(Class, UReflectionTestObject::StaticClass());
	EXPECT_EQ(Class->GetName(), TEXT("ReflectionTestObject"));
	EXPECT_EQ(Class->GetPathName(), TEXT("/Script/CoreUObjectTests.ReflectionTestObject"));
	EXPECT_EQ(Class->GetSuperClass(), UObject::StaticClass());
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Native));
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_TRUE(UReflectionTestBase::StaticClass()->HasAnyClassFlags(CLASS_Abstract));

	EXPECT_EQ(StaticLoadClass(UObject::StaticClass(), nullptr, TEXT("/Script/CoreUObjectTests.ReflectionTestDerived")), UReflectionTestDerived::StaticClass());
	EXPECT_EQ(StaticLoadClass(UReflectionTestObject::StaticClass(), nullptr, TEXT("/Script/CoreUObjectTests.ReflectionTestDerived")), nullptr) << "wrong base class";
	EXPECT_EQ(StaticLoadClass(UObject::StaticClass(), nullptr, TEXT("/Script/CoreUObjectTests.NoSuchClass")), nullptr);
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/NoSuchModule.Thing")), nullptr);
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/CoreUObject.Object")), UObject::StaticClass());
}

TEST(ObjectReflection, PropertiesIterateOwnFirstInDeclarationOrderThenSuper)
{
	TArray<FString> Expected = { TEXT("DerivedValue"), TEXT("BaseValue") };
	EXPECT_EQ(PropertyNames(UReflectionTestDerived::StaticClass()), Expected);

	TArray<FString> Names = PropertyNames(UReflectionTestObject::StaticClass());
	ASSERT_EQ(Names.Num(), 25);
	EXPECT_EQ(Names[0], TEXT("bFirstFlag"));
	EXPECT_EQ(Names[1], TEXT("bSecondFlag"));
	EXPECT_EQ(Names.Last(), TEXT("PrivateValue")) << "the non-reflected member is skipped";

	EXPECT_NE(FindFProperty<FIntProperty>(UReflectionTestDerived::StaticClass(), TEXT("BaseValue")), nullptr) << "found through the super class";
	EXPECT_EQ(FindFProperty<FStrProperty>(UReflectionTestDerived::StaticClass(), TEXT("BaseValue")), nullptr) << "wrong property type";
}

TEST(ObjectReflection, PropertyTypesAndFlagsFollowTheDeclarations)
{
	UClass* Class = UReflectionTestObject::StaticClass();
	struct FCase
	{
		const TCHAR* Name;
		FFieldClass* Type;
		EPropertyFlags Present;
		EPropertyFlags Absent;
	};
	const FCase Cases[] = {
		{ TEXT("bFirstFlag"), FBoolProperty::StaticClass(), CPF_Edit | CPF_NativeAccessSpecifierPublic, CPF_Transient },
		{ TEXT("Count"), FIntProperty::StaticClass(), CPF_Edit | CPF_DisableEditOnInstance, CPF_EditConst },
		{ TEXT("Byte"), FByteProperty::StaticClass(), CPF_None, CPF_Edit },
		{ TEXT("Note"), FTextProperty::StaticClass(), CPF_None, CPF_Edit },
		{ TEXT("Color"), FStructProperty::StaticClass(), CPF_None, CPF_Edit },
		{ TEXT("Mode"), FByteProperty::StaticClass(), CPF_None, CPF_Edit },
		{ TEXT("Kind"), FEnumProperty::StaticClass(), CPF_None, CPF_Edit },
		{ TEXT("Strong"), FObjectProperty::StaticClass(), CPF_UObjectWrapper, CPF_Edit },
		{ TEXT("RawStrong"), FObjectProperty::StaticClass(), CPF_None, CPF_UObjectWrapper },
		{ TEXT("Children"), FArrayProperty::StaticClass(), CPF_None, CPF_Edit },
		{ TEXT("ClassRef"), FClassProperty::StaticClass(), CPF_UObjectWrapper, CPF_Edit },
		{ TEXT("Scratch"), FIntProperty::StaticClass(), CPF_Transient, CPF_Edit },
		{ TEXT("PrivateValue"), FIntProperty::StaticClass(), CPF_Edit | CPF_EditConst | CPF_NativeAccessSpecifierPrivate, CPF_NativeAccessSpecifierPublic },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FProperty* Property = Class->FindPropertyByName(FName(Case.Name));
		ASSERT_NE(Property, nullptr);
		EXPECT_EQ(Property->GetClass(), Case.Type);
		EXPECT_TRUE(Property->HasAllPropertyFlags(Case.Present));
		EXPECT_FALSE(Property->HasAnyPropertyFlags(Case.Absent));
	}
	FByteProperty* Mode = FindFProperty<FByteProperty>(Class, TEXT("Mode"));
	ASSERT_NE(Mode->Enum, nullptr);
	EXPECT_EQ(Mode->Enum->GetName(), TEXT("ETestNamespacedMode"));
	FArrayProperty* Children = FindFProperty<FArrayProperty>(Class, TEXT("Children"));
	EXPECT_EQ(CastField<FObjectProperty>(Children->Inner)->PropertyClass, UObject::StaticClass());
	EXPECT_TRUE(Children->Inner->GetMetaDataMap().IsEmpty()) << "the element type carries no metadata";
	EXPECT_EQ(FindFProperty<FClassProperty>(Class, TEXT("ClassRef"))->MetaClass, UObject::StaticClass());
	EXPECT_EQ(FindFProperty<FStructProperty>(Class, TEXT("Color"))->Struct, TBaseStructure<FLinearColor>::Get());
	EXPECT_EQ(FindFProperty<FStructProperty>(Class, TEXT("Reference"))->Struct, FTestMemberReference::StaticStruct());
	EXPECT_EQ(FindFProperty<FProperty>(Class, TEXT("bFirstFlag"))->GetMetaData(TEXT("Category")), TEXT("Flags"));
}

TEST(ObjectReflection, EnumsKnowTheirEnumeratorsByShortAndFullName)
{
	UEnum* Namespaced = FindObject<UEnum>(nullptr, TEXT("/Script/CoreUObjectTests.ETestNamespacedMode"));
	ASSERT_NE(Namespaced, nullptr);
	EXPECT_EQ(Namespaced->GetCppForm(), UEnum::ECppForm::Namespaced);
	EXPECT_EQ(Namespaced->NumEnums(), 3) << "two enumerators and the generated _MAX";
	EXPECT_EQ(Namespaced->GetNameByValue(1), FName(TEXT("ETestNamespacedMode::Second")));
	EXPECT_EQ(Namespaced->GetNameStringByValue(1), TEXT("Second"));
	EXPECT_EQ(Namespaced->GetValueByNameString(TEXT("Second")), 1);
	EXPECT_EQ(Namespaced->GetValueByNameString(TEXT("ETestNamespacedMode::First")), 0);
	EXPECT_EQ(Namespaced->GetValueByNameString(TEXT("Third")), INDEX_NONE);
	EXPECT_EQ(Namespaced->GetDisplayNameTextByValue(1).ToString(), TEXT("The Second"));
	EXPECT_EQ(Namespaced->GetDisplayNameTextByValue(0).ToString(), TEXT("First"));

	UEnum* EnumClass = StaticEnum<ETestEnumClass>();
	ASSERT_NE(EnumClass, nullptr);
	EXPECT_EQ(EnumClass->GetCppForm(), UEnum::ECppForm::EnumClass);
	EXPECT_EQ(EnumClass->GetNameStringByValue(5), TEXT("Beta"));
	EXPECT_EQ(EnumClass->GetMaxEnumValue(), 6);
}

TEST(ObjectReflection, ClassDefaultObjectIsMadeByTheClassConstructor)
{
	const UReflectionTestObject* Defaults = GetDefault<UReflectionTestObject>();
	ASSERT_NE(Defaults, nullptr);
	EXPECT_EQ(Defaults, UReflectionTestObject::StaticClass()->GetDefaultObject());
	EXPECT_TRUE(Defaults->HasAnyFlags(RF_ClassDefaultObject));
	EXPECT_EQ(Defaults->GetName(), TEXT("Default__ReflectionTestObject"));
	EXPECT_EQ(Defaults->GetOuter(), UReflectionTestObject::StaticClass()->GetOuter());
	EXPECT_TRUE(Defaults->bFirstFlag);
	EXPECT_FALSE(Defaults->bSecondFlag);
	EXPECT_TRUE(Defaults->bWideFlag);
	EXPECT_EQ(Defaults->Count, 18);
	EXPECT_EQ(Defaults->Hidden, nullptr) << "memory the constructor leaves alone starts zeroed";
	EXPECT_NE(GetDefault<UReflectionTestBase>(), nullptr) << "abstract classes have a default object too";
}
