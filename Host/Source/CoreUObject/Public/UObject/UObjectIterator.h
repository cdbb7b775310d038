// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/UObjectHash.h"

/** Iterates a snapshot of the live objects of class T (class default objects included, like the engine). */
template <class T>
class TObjectIterator
{
public:
	TObjectIterator()
	{
		GetObjectsOfClass(T::StaticClass(), Objects, true, RF_NoFlags);
	}

	explicit operator bool() const
	{
		return Index < Objects.Num();
	}
	TObjectIterator& operator++()
	{
		++Index;
		return *this;
	}
	T* operator*() const
	{
		return (T*)Objects[Index];
	}
	T* operator->() const
	{
		return (T*)Objects[Index];
	}

private:
	TArray<UObject*> Objects;
	int32 Index = 0;
};
