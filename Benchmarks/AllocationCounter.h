// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

// Replaces the program's global allocation functions so a benchmark can count heap allocations
// made by the code it measures. Include from exactly one source file of a benchmark program.
//
// The replacements stay out of line: inlined into a caller, the compiler would see memory from
// operator new handed to free() and warn of a mismatch that the pairing below rules out.

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__GNUC__)
#define SCRIVLET_ALLOCATOR_OUT_OF_LINE __attribute__((noinline))
#else
#define SCRIVLET_ALLOCATOR_OUT_OF_LINE
#endif

namespace ScrivletBenchmark
{
	/** Number of calls to operator new since the program started. */
	inline std::atomic<long long> GAllocationCount{0};

	inline long long GetAllocationCount()
	{
		return GAllocationCount.load(std::memory_order_relaxed);
	}
}

SCRIVLET_ALLOCATOR_OUT_OF_LINE void* operator new(std::size_t Size)
{
	ScrivletBenchmark::GAllocationCount.fetch_add(1, std::memory_order_relaxed);
	if (void* Memory = std::malloc(Size == 0 ? 1 : Size))
	{
		return Memory;
	}
	throw std::bad_alloc();
}

SCRIVLET_ALLOCATOR_OUT_OF_LINE void* operator new[](std::size_t Size)
{
	return operator new(Size);
}

SCRIVLET_ALLOCATOR_OUT_OF_LINE void* operator new(std::size_t Size, const std::nothrow_t&) noexcept
{
	ScrivletBenchmark::GAllocationCount.fetch_add(1, std::memory_order_relaxed);
	return std::malloc(Size == 0 ? 1 : Size);
}

SCRIVLET_ALLOCATOR_OUT_OF_LINE void* operator new[](std::size_t Size, const std::nothrow_t& Tag) noexcept
{
	return operator new(Size, Tag);
}

SCRIVLET_ALLOCATOR_OUT_OF_LINE void* operator new(std::size_t Size, std::align_val_t Alignment)
{
	ScrivletBenchmark::GAllocationCount.fetch_add(1, std::memory_order_relaxed);
	const std::size_t AlignValue = static_cast<std::size_t>(Alignment);
	const std::size_t Rounded = (Size + AlignValue - 1) / AlignValue * AlignValue;
	if (void* Memory = std::aligned_alloc(AlignValue, Rounded == 0 ? AlignValue : Rounded))
	{
		return Memory;
	}
	throw std::bad_alloc();
}

SCRIVLET_ALLOCATOR_OUT_OF_LINE void* operator new[](std::size_t Size, std::align_val_t Alignment)
{
	return operator new(Size, Alignment);
}

SCRIVLET_ALLOCATOR_OUT_OF_LINE void operator delete(void* Memory) noexcept
{
	std::free(Memory);
}

SCRIVLET_ALLOCATOR_OUT_OF_LINE void operator delete[](void* Memory) noexcept
{
	std::free(Memory);
}

SCRIVLET_ALLOCATOR_OUT_OF_LINE void operator delete(void* Memory, std::size_t) noexcept
{
	std::free(Memory);
}

SCRIVLET_ALLOCATOR_OUT_OF_LINE void operator delete[](void* Memory, std::size_t) noexcept
{
	std::free(Memory);
}

SCRIVLET_ALLOCATOR_OUT_OF_LINE void operator delete(void* Memory, std::align_val_t) noexcept
{
	std::free(Memory);
}

SCRIVLET_ALLOCATOR_OUT_OF_LINE void operator delete[](void* Memory, std::align_val_t) noexcept
{
	std::free(Memory);
}

SCRIVLET_ALLOCATOR_OUT_OF_LINE void operator delete(void* Memory, std::size_t, std::align_val_t) noexcept
{
	std::free(Memory);
}

SCRIVLET_ALLOCATOR_OUT_OF_LINE void operator delete[](void* Memory, std::size_t, std::align_val_t) noexcept
{
	std::free(Memory);
}
