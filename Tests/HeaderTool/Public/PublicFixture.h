// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PublicFixture.generated.h"

UCLASS(meta = (DisplayName = "Public Fixture"))
class UPublicFixture : public UObject
{
	// This macro declares the object-initializer constructor itself, so the class does not. Keep
	// the class without a comment directly above it: the metadata tests expect it to have no
	// ToolTip.
	GENERATED_UCLASS_BODY()

	UPROPERTY()
	int32 Value;
};
