// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Kismet2/Kismet2NameValidators.h"

#define LOCTEXT_NAMESPACE "Kismet2NameValidators"

FString INameValidatorInterface::GetErrorString(const FString& Name, EValidatorResult ErrorCode)
{
	return GetErrorText(Name, ErrorCode).ToString();
}

FText INameValidatorInterface::GetErrorText(const FString& Name, EValidatorResult ErrorCode)
{
	switch (ErrorCode)
	{
	case EValidatorResult::Ok:
		return FText::GetEmpty();
	case EValidatorResult::AlreadyInUse:
		return FText::Format(LOCTEXT("AlreadyInUse", "\"{0}\" is already in use."), FText::FromString(Name));
	case EValidatorResult::EmptyName:
		return LOCTEXT("EmptyName", "Names cannot be left blank.");
	case EValidatorResult::ExistingName:
		return FText::Format(LOCTEXT("ExistingName", "\"{0}\" is the current name."), FText::FromString(Name));
	case EValidatorResult::TooLong:
		return FText::Format(LOCTEXT("TooLong", "\"{0}\" is too long."), FText::FromString(Name));
	case EValidatorResult::ContainsInvalidCharacters:
		return FText::Format(LOCTEXT("InvalidCharacters", "\"{0}\" contains characters that are not allowed."), FText::FromString(Name));
	case EValidatorResult::LocallyInUse:
		return FText::Format(LOCTEXT("LocallyInUse", "\"{0}\" is already used by a local variable."), FText::FromString(Name));
	default:
		return FText::GetEmpty();
	}
}

EValidatorResult INameValidatorInterface::FindValidString(FString& InOutName)
{
	const FString BaseName = InOutName;
	EValidatorResult Result = IsValid(InOutName);
	// Only a taken name can be fixed by numbering; other verdicts stay whatever is appended. The cap
	// stops validators that refuse every name.
	constexpr int32 MaxSuffix = 1000;
	for (int32 Suffix = 1; Suffix <= MaxSuffix && (Result == EValidatorResult::AlreadyInUse || Result == EValidatorResult::LocallyInUse); ++Suffix)
	{
		InOutName = BaseName + TEXT("_") + FString::FromInt(Suffix);
		Result = IsValid(InOutName);
	}
	return Result;
}

#undef LOCTEXT_NAMESPACE
