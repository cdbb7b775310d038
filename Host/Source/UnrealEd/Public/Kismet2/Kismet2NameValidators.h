// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/** The verdict of a name validator. */
enum EValidatorResult
{
	/** The name is accepted. */
	Ok,
	/** Another object already uses the name. */
	AlreadyInUse,
	/** The name is empty. */
	EmptyName,
	/** The name is the object's current name. */
	ExistingName,
	/** The name is too long. */
	TooLong,
	/** The name has characters that are not allowed. */
	ContainsInvalidCharacters,
	/** A local object already uses the name. */
	LocallyInUse,
};

/** Checks names the user proposes for renamable things (nodes, variables, graphs). */
class INameValidatorInterface
{
public:
	virtual ~INameValidatorInterface() = default;

	/** Judges a proposed name. Called by a node widget before it commits a rename. */
	virtual EValidatorResult IsValid(const FName& Name, bool bOriginal = false) = 0;

	/** Judges a proposed name given as a string. Called by a node widget while the user types. */
	virtual EValidatorResult IsValid(const FString& Name, bool bOriginal = false) = 0;

	/** A message describing a result for the name, for the rename field's error display. */
	UNREALED_API static FString GetErrorString(const FString& Name, EValidatorResult ErrorCode);

	/** The same message as text. */
	UNREALED_API static FText GetErrorText(const FString& Name, EValidatorResult ErrorCode);

	/** Appends a number to InOutName until the validator accepts it; returns the last verdict (Ok when it settled). */
	UNREALED_API EValidatorResult FindValidString(FString& InOutName);
};

/** A validator that gives the same verdict for every name. */
class FDummyNameValidator : public INameValidatorInterface
{
public:
	explicit FDummyNameValidator(EValidatorResult InReturnValue)
		: ReturnValue(InReturnValue)
	{
	}

	virtual EValidatorResult IsValid(const FName& Name, bool bOriginal = false) override
	{
		return ReturnValue;
	}

	virtual EValidatorResult IsValid(const FString& Name, bool bOriginal = false) override
	{
		return ReturnValue;
	}

private:
	EValidatorResult ReturnValue;
};
