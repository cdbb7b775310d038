// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Delegates/DelegateWeakObjectHook.h"
#include "Delegates/IDelegateInstance.h"

#include <atomic>

FDelegateWeakObjectHook::FMakeIsAliveFunction FDelegateWeakObjectHook::MakeIsAlive = nullptr;

uint64 FDelegateHandle::GenerateNewID()
{
	static std::atomic<uint64> NextID { 1 };
	return NextID++;
}
