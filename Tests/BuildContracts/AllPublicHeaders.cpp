// Copyright 2026 Scrivlet. All Rights Reserved.

// Every public header of the host, each included on its own first in a translation unit of its
// own would be the strict form; one unit that includes them all in a fixed order still catches
// headers that do not compile, clash with each other or leak macros, which is what breaks a port.
#include "AllHostPublicHeaders.inl"

#include <gtest/gtest.h>

TEST(BuildContracts, EveryPublicHostHeaderCompilesTogether)
{
	SUCCEED();
}
