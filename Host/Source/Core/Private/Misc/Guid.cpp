// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Misc/Guid.h"

#include <mutex>

namespace
{
	// SplitMix64: small, well distributed, and the same on every machine.
	struct FGuidGenerator
	{
		std::mutex Mutex;
		uint64 State = 0x5C417A1E2026ull;

		uint64 Next()
		{
			uint64 Z = (State += 0x9E3779B97F4A7C15ull);
			Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
			Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
			return Z ^ (Z >> 31);
		}
	};

	FGuidGenerator& GetGenerator()
	{
		static FGuidGenerator Generator;
		return Generator;
	}

	int32 HexValue(TCHAR Char)
	{
		if (Char >= '0' && Char <= '9')
		{
			return Char - '0';
		}
		if (Char >= 'a' && Char <= 'f')
		{
			return Char - 'a' + 10;
		}
		if (Char >= 'A' && Char <= 'F')
		{
			return Char - 'A' + 10;
		}
		return -1;
	}

	bool ParseDigits(const FString& Digits, FGuid& OutGuid)
	{
		if (Digits.Len() != 32)
		{
			return false;
		}
		uint32 Parts[4] = { 0, 0, 0, 0 };
		for (int32 Index = 0; Index < 32; ++Index)
		{
			const int32 Value = HexValue(Digits[Index]);
			if (Value < 0)
			{
				return false;
			}
			Parts[Index / 8] = (Parts[Index / 8] << 4) | static_cast<uint32>(Value);
		}
		OutGuid = FGuid(Parts[0], Parts[1], Parts[2], Parts[3]);
		return true;
	}
}

FGuid FGuid::NewGuid()
{
	FGuidGenerator& Generator = GetGenerator();
	std::lock_guard<std::mutex> Lock(Generator.Mutex);
	FGuid Result;
	do
	{
		const uint64 High = Generator.Next();
		const uint64 Low = Generator.Next();
		Result = FGuid(static_cast<uint32>(High >> 32), static_cast<uint32>(High), static_cast<uint32>(Low >> 32), static_cast<uint32>(Low));
	} while (!Result.IsValid());
	return Result;
}

void FGuid::ResetNewGuidSeed(uint64 Seed)
{
	FGuidGenerator& Generator = GetGenerator();
	std::lock_guard<std::mutex> Lock(Generator.Mutex);
	Generator.State = Seed;
}

FString FGuid::ToString(EGuidFormats Format) const
{
	switch (Format)
	{
		case EGuidFormats::DigitsLower:
			return FString::Printf(TEXT("%08x%08x%08x%08x"), A, B, C, D);
		case EGuidFormats::DigitsWithHyphens:
			return FString::Printf(TEXT("%08X-%04X-%04X-%04X-%04X%08X"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
		case EGuidFormats::DigitsWithHyphensLower:
			return FString::Printf(TEXT("%08x-%04x-%04x-%04x-%04x%08x"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
		case EGuidFormats::DigitsWithHyphensInBraces:
			return FString::Printf(TEXT("{%08X-%04X-%04X-%04X-%04X%08X}"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
		case EGuidFormats::DigitsWithHyphensInParentheses:
			return FString::Printf(TEXT("(%08X-%04X-%04X-%04X-%04X%08X)"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
		case EGuidFormats::HexValuesInBraces:
			return FString::Printf(TEXT("{0x%08X,0x%04X,0x%04X,{0x%02X,0x%02X,0x%02X,0x%02X,0x%02X,0x%02X,0x%02X,0x%02X}}"), A, B >> 16, B & 0xFFFF, C >> 24, (C >> 16) & 0xFF, (C >> 8) & 0xFF, C & 0XFF, D >> 24, (D >> 16) & 0XFF, (D >> 8) & 0XFF, D & 0XFF);
		case EGuidFormats::UniqueObjectGuid:
			return FString::Printf(TEXT("%08X-%08X-%08X-%08X"), A, B, C, D);
		case EGuidFormats::Digits:
		default:
		{
			// The form every saved id takes: written digit by digit rather than through the formatter.
			static constexpr TCHAR HexDigits[] = TEXT("0123456789ABCDEF");
			TCHAR Digits[32];
			const uint32 Parts[4] = { A, B, C, D };
			for (int32 Part = 0; Part < 4; ++Part)
			{
				for (int32 Digit = 0; Digit < 8; ++Digit)
				{
					Digits[Part * 8 + Digit] = HexDigits[(Parts[Part] >> (28 - 4 * Digit)) & 0xF];
				}
			}
			return FString(32, Digits);
		}
	}
}

void FGuid::AppendString(FString& Out, EGuidFormats Format) const
{
	Out.Append(ToString(Format));
}

bool FGuid::Parse(const FString& GuidString, FGuid& OutGuid)
{
	// The digits are read as they come, without collecting them first: pin lines give one id each.
	uint32 Parts[4] = { 0, 0, 0, 0 };
	int32 DigitCount = 0;
	for (const TCHAR Char : GuidString)
	{
		const int32 Value = HexValue(Char);
		if (Value >= 0)
		{
			if (DigitCount < 32)
			{
				Parts[DigitCount / 8] = (Parts[DigitCount / 8] << 4) | static_cast<uint32>(Value);
			}
			++DigitCount;
		}
		else if (Char != '-' && Char != '{' && Char != '}' && Char != '(' && Char != ')')
		{
			return false;
		}
	}
	if (DigitCount != 32)
	{
		return false;
	}
	OutGuid = FGuid(Parts[0], Parts[1], Parts[2], Parts[3]);
	return true;
}

bool FGuid::ParseExact(const FString& GuidString, EGuidFormats Format, FGuid& OutGuid)
{
	if (Format == EGuidFormats::Digits || Format == EGuidFormats::DigitsLower)
	{
		return ParseDigits(GuidString, OutGuid);
	}
	FGuid Parsed;
	if (!Parse(GuidString, Parsed) || !Parsed.ToString(Format).Equals(GuidString, ESearchCase::IgnoreCase))
	{
		return false;
	}
	OutGuid = Parsed;
	return true;
}

uint32& FGuid::operator[](int32 Index)
{
	check(Index >= 0 && Index < 4);
	return Index == 0 ? A : (Index == 1 ? B : (Index == 2 ? C : D));
}

const uint32& FGuid::operator[](int32 Index) const
{
	check(Index >= 0 && Index < 4);
	return Index == 0 ? A : (Index == 1 ? B : (Index == 2 ? C : D));
}
