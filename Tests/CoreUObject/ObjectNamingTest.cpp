// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ReflectionTestTypes.h"

#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"

#include <gtest/gtest.h>

TEST(ObjectNaming, PathsUseAColonBelowTheAssetAndDotsElsewhere)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Naming/BP_Hero"));
	EXPECT_EQ(CreatePackage(TEXT("/Game/Naming/BP_Hero")), Package) << "an existing package is reused";
	UReflectionTestObject* Asset = NewObject<UReflectionTestObject>(Package, TEXT("BP_Hero"));
	UReflectionTestObject* Graph = NewObject<UReflectionTestObject>(Asset, TEXT("EventGraph"));
	UReflectionTestObject* Node = NewObject<UReflectionTestObject>(Graph, TEXT("Node_1"));

	EXPECT_EQ(Node->GetPathName(), TEXT("/Game/Naming/BP_Hero.BP_Hero:EventGraph.Node_1"));
	EXPECT_EQ(Node->GetFullName(), TEXT("ReflectionTestObject /Game/Naming/BP_Hero.BP_Hero:EventGraph.Node_1"));
	EXPECT_EQ(Node->GetFullName(nullptr, EObjectFullNameFlags::IncludeClassPackage), TEXT("/Script/CoreUObjectTests.ReflectionTestObject /Game/Naming/BP_Hero.BP_Hero:EventGraph.Node_1"));
	EXPECT_EQ(Node->GetPathName(Asset), TEXT("EventGraph.Node_1"));
	EXPECT_EQ(Node->GetOutermost(), Package);
	EXPECT_EQ(Node->GetOutermostObject(), Asset);
	EXPECT_EQ(Package->GetOutermostObject(), nullptr);
	EXPECT_TRUE(Node->IsIn(Asset));
	EXPECT_EQ(Node->GetTypedOuter<UPackage>(), Package);

	EXPECT_EQ(StaticFindObject(UObject::StaticClass(), nullptr, TEXT("/Game/Naming/BP_Hero.BP_Hero:EventGraph.Node_1")), Node);
	EXPECT_EQ(FindObject<UReflectionTestObject>(Asset, TEXT("EventGraph.Node_1")), Node);
	EXPECT_EQ(StaticFindObjectFast(nullptr, Graph, TEXT("Node_1")), Node);
	EXPECT_EQ(FindObject<UReflectionTestDerived>(Graph, TEXT("Node_1")), nullptr) << "class filter";

	TArray<UObject*> Inners;
	GetObjectsWithOuter(Asset, Inners);
	EXPECT_EQ(Inners.Num(), 2);
	Inners.Empty();
	GetObjectsWithOuter(Asset, Inners, false);
	EXPECT_EQ(Inners.Num(), 1);
}

TEST(ObjectNaming, UnnamedObjectsGetUniqueClassBasedNames)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Naming/Unnamed"));
	UReflectionTestDerived* First = NewObject<UReflectionTestDerived>(Package);
	UReflectionTestDerived* Second = NewObject<UReflectionTestDerived>(Package);
	EXPECT_TRUE(First->GetName().StartsWith(TEXT("ReflectionTestDerived_")));
	EXPECT_NE(First->GetName(), Second->GetName());

	// A name chosen by hand that collides with the counter is skipped over.
	FName Next = MakeUniqueObjectName(Package, UReflectionTestDerived::StaticClass());
	NewObject<UReflectionTestDerived>(Package, Next);
	EXPECT_NE(MakeUniqueObjectName(Package, UReflectionTestDerived::StaticClass()), Next);

	UReflectionTestObject* Transient = NewObject<UReflectionTestObject>();
	EXPECT_EQ(Transient->GetOuter(), GetTransientPackageAsObject());
	EXPECT_EQ(GetTransientPackage()->GetName(), TEXT("/Engine/Transient"));
}

TEST(ObjectNaming, RenameMovesTheObjectAndRefusesTakenNames)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Naming/Rename"));
	UReflectionTestObject* Owner = NewObject<UReflectionTestObject>(Package, TEXT("Owner"));
	UReflectionTestObject* Other = NewObject<UReflectionTestObject>(Package, TEXT("Other"));
	UReflectionTestObject* Child = NewObject<UReflectionTestObject>(Owner, TEXT("Child"));
	NewObject<UReflectionTestObject>(Other, TEXT("Taken"));

	EXPECT_FALSE(Child->Rename(TEXT("Taken"), Other));
	EXPECT_EQ(Child->GetOuter(), Owner);
	EXPECT_TRUE(Child->Rename(TEXT("Moved"), Other, REN_NonTransactional));
	EXPECT_EQ(Child->GetPathName(), TEXT("/Game/Naming/Rename.Other:Moved"));
	EXPECT_EQ(StaticFindObjectFast(nullptr, Owner, TEXT("Child")), nullptr);
	EXPECT_EQ(StaticFindObjectFast(nullptr, Other, TEXT("Moved")), Child);
}

TEST(ObjectNaming, TemplateValuesAreCopiedIntoNewAndDuplicatedObjects)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Naming/Templates"));
	UReflectionTestObject* Template = NewObject<UReflectionTestObject>(Package, TEXT("Template"));
	Template->Count = 42;
	Template->bSecondFlag = true;
	Template->Label = TEXT("copied");
	Template->Scratch = 9;

	UReflectionTestObject* Copy = NewObject<UReflectionTestObject>(Package, UReflectionTestObject::StaticClass(), TEXT("Copy"), RF_Transactional, Template);
	EXPECT_EQ(Copy->Count, 42);
	EXPECT_TRUE(Copy->bSecondFlag);
	EXPECT_EQ(Copy->Label, TEXT("copied"));
	EXPECT_EQ(Copy->Scratch, 0) << "transient values stay at the class default";
	EXPECT_TRUE(Copy->HasAnyFlags(RF_Transactional));

	UReflectionTestObject* Duplicate = DuplicateObject(Template, Package, TEXT("Duplicate"));
	EXPECT_EQ(Duplicate->Count, 42);
	EXPECT_EQ(Duplicate->GetOuter(), Package);
}

TEST(ObjectNamingDeathTest, MisuseOfTheObjectSystemTrips)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Naming/Death"));
	NewObject<UReflectionTestObject>(Package, TEXT("Unique"));
	EXPECT_DEATH(NewObject<UReflectionTestObject>(Package, TEXT("Unique")), "already exists");
	EXPECT_DEATH(NewObject<UReflectionTestBase>(Package), "abstract");
	EXPECT_DEATH(NewObject<UReflectionTestObject>(nullptr, UReflectionTestObject::StaticClass()), "needs an outer");
	EXPECT_DEATH(FObjectInitializer::Get(), "outside of an object's construction");
}
