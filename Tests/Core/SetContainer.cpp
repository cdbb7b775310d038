// Copyright 2026 Scrivlet. All Rights Reserved.

#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	std::vector<int32> InOrder(const TSet<int32>& Set)
	{
		return std::vector<int32>(Set.begin(), Set.end());
	}

	/** Keys whose hashes collide in every bucket count, so lookups walk the chains. */
	struct FCollidingKey
	{
		int32 Value = 0;

		bool operator==(const FCollidingKey& Other) const
		{
			return Value == Other.Value;
		}

		friend uint32 GetTypeHash(const FCollidingKey& Key)
		{
			return 7u;
		}
	};
}

TEST(SetContainer, AddFindAndRemoveKeepInsertionOrderAcrossGrowth)
{
	TSet<int32> Set;
	bool bAlreadyIn = true;
	Set.Add(5, &bAlreadyIn);
	EXPECT_FALSE(bAlreadyIn);
	Set.Add(5, &bAlreadyIn);
	EXPECT_TRUE(bAlreadyIn);

	// Enough elements to grow the buckets several times.
	for (int32 Value = 100; Value < 1100; ++Value)
	{
		Set.Add(Value);
	}
	ASSERT_EQ(Set.Num(), 1001);
	for (int32 Value = 100; Value < 1100; ++Value)
	{
		ASSERT_TRUE(Set.Contains(Value)) << Value;
	}
	EXPECT_FALSE(Set.Contains(99));

	// Removing keeps the others' order and their lookups.
	EXPECT_EQ(Set.Remove(100), 1);
	EXPECT_EQ(Set.Remove(100), 0);
	EXPECT_FALSE(Set.Contains(100));
	EXPECT_TRUE(Set.Contains(1099));
	EXPECT_EQ(InOrder(Set).front(), 5);
	EXPECT_EQ(InOrder(Set)[1], 101);
	ASSERT_NE(Set.Find(1099), nullptr);
	EXPECT_EQ(*Set.Find(1099), 1099);
}

TEST(SetContainer, ResetForgetsEveryElementAndTheSetWorksAfterwards)
{
	TSet<int32> Set;
	Set.Reserve(64);
	for (int32 Round = 0; Round < 3; ++Round)
	{
		SCOPED_TRACE(Round);
		Set.Reset();
		EXPECT_EQ(Set.Num(), 0);
		EXPECT_FALSE(Set.Contains(Round == 0 ? 1 : Round - 1));
		for (int32 Value = Round; Value < Round + 40; ++Value)
		{
			Set.Add(Value);
		}
		EXPECT_EQ(Set.Num(), 40);
		EXPECT_TRUE(Set.Contains(Round + 39));
		EXPECT_FALSE(Set.Contains(Round + 40));
	}
	Set.Empty();
	EXPECT_EQ(Set.Num(), 0);
	EXPECT_FALSE(Set.Contains(2));
	Set.Add(2);
	EXPECT_TRUE(Set.Contains(2));
}

TEST(SetContainer, KeysWithTheSameHashStayDistinct)
{
	TSet<FCollidingKey> Set;
	for (int32 Value = 0; Value < 20; ++Value)
	{
		Set.Add(FCollidingKey{Value});
	}
	EXPECT_EQ(Set.Num(), 20);
	EXPECT_EQ(Set.Remove(FCollidingKey{10}), 1);
	for (int32 Value = 0; Value < 20; ++Value)
	{
		EXPECT_EQ(Set.Contains(FCollidingKey{Value}), Value != 10) << Value;
	}
}
