// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

/** Allocator tags accepted where the engine's containers take them; the host has one allocator. */
class FDefaultAllocator
{
};

template <int NumInlineElements>
class TInlineAllocator
{
};

class FDefaultSetAllocator
{
};
