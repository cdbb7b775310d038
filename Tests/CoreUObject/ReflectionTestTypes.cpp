// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ReflectionTestTypes.h"

int32 UReflectionTestDerived::NumBeginDestroy = 0;

UReflectionTestObject::UReflectionTestObject(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bFirstFlag = true;
	bSecondFlag = false;
	bWideFlag = true;
}
