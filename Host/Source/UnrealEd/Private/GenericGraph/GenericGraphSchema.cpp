// Copyright 2026 Scrivlet. All Rights Reserved.

#include "GenericGraph/GenericGraphSchema.h"

UGenericGraphSchema::UGenericGraphSchema(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
