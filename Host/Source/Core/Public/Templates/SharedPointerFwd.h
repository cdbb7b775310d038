// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

// Declares the smart pointer templates so that headers can name them without their definitions;
// Fast equals ThreadSafe and so selects the same types.
enum class ESPMode : unsigned char
{
	NotThreadSafe = 0,
	ThreadSafe = 1,
	Fast = ThreadSafe,
};

// The default Mode is given only here, because a definition may not repeat it.
template <class ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedRef;
template <class ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedPtr;
template <class ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TWeakPtr;
template <class ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedFromThis;
