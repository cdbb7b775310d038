// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/ObjectPtr.h"

/** Object casts by reflected class (never by C++ RTTI, which does not cross hidden-visibility libraries). */
template <class To, class From>
To* Cast(From* Src)
{
	return (Src && ((const UObject*)Src)->IsA(To::StaticClass())) ? (To*)Src : nullptr;
}

template <class To, class From>
const To* Cast(const From* Src)
{
	return (Src && ((const UObject*)Src)->IsA(To::StaticClass())) ? (const To*)Src : nullptr;
}

template <class To, class From>
To* Cast(const TObjectPtr<From>& Src)
{
	return Cast<To>(Src.Get());
}

/** Cast that check()s that Src is a To (null passes through as null). */
template <class To, class From>
To* CastChecked(From* Src)
{
	To* Result = Cast<To>(Src);
	check(!Src || Result);
	return Result;
}

template <class To, class From>
const To* CastChecked(const From* Src)
{
	const To* Result = Cast<To>(Src);
	check(!Src || Result);
	return Result;
}

template <class To, class From>
To* CastChecked(const TObjectPtr<From>& Src)
{
	return CastChecked<To>(Src.Get());
}

/** Cast that only succeeds for exactly the class To. */
template <class To, class From>
To* ExactCast(From* Src)
{
	return (Src && ((const UObject*)Src)->GetClass() == To::StaticClass()) ? (To*)Src : nullptr;
}

template <class To, class From>
const To* ExactCast(const From* Src)
{
	return (Src && ((const UObject*)Src)->GetClass() == To::StaticClass()) ? (const To*)Src : nullptr;
}
