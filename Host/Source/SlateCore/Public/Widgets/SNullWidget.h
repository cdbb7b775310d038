// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

class SWidget;

/** The empty widget: an empty slot holds it. It is collapsed, has no size and never gets a parent. */
class SNullWidget
{
public:
	static TSharedRef<SWidget> NullWidget;
};
