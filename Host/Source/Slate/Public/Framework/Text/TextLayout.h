// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/** How lines of text are aligned in their box. */
namespace ETextJustify
{
	enum Type : uint8
	{
		Left,
		Center,
		Right,
		InvariantLeft,
		InvariantRight,
	};
}
