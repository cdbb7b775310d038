// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"

/** Two integers, for pixel sizes and grid cells. */
struct FIntPoint
{
	int32 X = 0;
	int32 Y = 0;

	constexpr FIntPoint() = default;
	constexpr FIntPoint(int32 InX, int32 InY)
		: X(InX)
		, Y(InY)
	{
	}
	constexpr bool operator==(const FIntPoint& Other) const
	{
		return X == Other.X && Y == Other.Y;
	}
	constexpr bool operator!=(const FIntPoint& Other) const
	{
		return !(*this == Other);
	}
};
