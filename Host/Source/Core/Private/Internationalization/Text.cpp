// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Internationalization/Text.h"
#include "Internationalization/Internationalization.h"

namespace
{
	uint32 ToBits(ETextFlag Flags)
	{
		return static_cast<uint32>(Flags);
	}
}

const FText::FTextData::FIdentity& FText::GetIdentity(const FTextData& TextData)
{
	static const FTextData::FIdentity None;
	return TextData.Identity.IsValid() ? *TextData.Identity : None;
}

FText::FText()
	: Data(GetEmpty().Data)
{
}

const FText& FText::GetEmpty()
{
	// Built once and shared, so default-constructed texts never allocate.
	static const FText* Empty = new FText(MakeShared<const FTextData>(FTextData { FString(), ETextFlag::CultureInvariant, false }));
	return *Empty;
}

FText FText::FromString(const FString& String)
{
	return FText(MakeShared<const FTextData>(FTextData { String, static_cast<ETextFlag>(ToBits(ETextFlag::InitializedFromString) | ToBits(ETextFlag::CultureInvariant)), false }));
}

FText FText::FromString(FString&& String)
{
	const FString Copy = String;
	return FromString(Copy);
}

FText FText::FromName(const FName& Name)
{
	return FromString(Name.ToString());
}

FText FText::AsCultureInvariant(const FString& String)
{
	return FText(MakeShared<const FTextData>(FTextData { String, ETextFlag::CultureInvariant, false }));
}

FText FText::AsCultureInvariant(FString&& String)
{
	const FString Copy = String;
	return AsCultureInvariant(Copy);
}

FText FText::AsCultureInvariant(FText Text)
{
	return AsCultureInvariant(Text.ToString());
}

FText FText::AsNumber(int32 Value)
{
	return FromString(FString::FromInt(Value));
}

FText FText::AsNumber(float Value)
{
	return FromString(FString::SanitizeFloat(Value, 0));
}

FText FText::AsNumber(double Value)
{
	return FromString(FString::SanitizeFloat(Value, 0));
}

FText FText::Format(FTextFormat Fmt, const FFormatOrderedArguments& Arguments)
{
	const FString& Pattern = Fmt.GetSourceText().ToString();
	FString Result;
	for (int32 Index = 0; Index < Pattern.Len(); ++Index)
	{
		const TCHAR Char = Pattern[Index];
		// A backtick escapes the next character, as in the engine's format patterns.
		if (Char == '`' && Index + 1 < Pattern.Len())
		{
			Result.AppendChar(Pattern[++Index]);
			continue;
		}
		if (Char == '{')
		{
			int32 Close = Index + 1;
			while (Close < Pattern.Len() && FChar::IsDigit(Pattern[Close]))
			{
				++Close;
			}
			if (Close > Index + 1 && Close < Pattern.Len() && Pattern[Close] == '}')
			{
				const int32 ArgumentIndex = FCString::Atoi(*Pattern.Mid(Index + 1, Close - Index - 1));
				if (Arguments.IsValidIndex(ArgumentIndex))
				{
					Result.Append(Arguments[ArgumentIndex].ToFormattedString());
				}
				else
				{
					// An argument that was not supplied stays visible, as in the engine.
					Result.Append(Pattern.Mid(Index, Close - Index + 1));
				}
				Index = Close;
				continue;
			}
		}
		Result.AppendChar(Char);
	}
	return FText(MakeShared<const FTextData>(FTextData { Result, ETextFlag::Transient, false }));
}

FText FText::Format(FTextFormat Fmt, FFormatOrderedArguments&& Arguments)
{
	const FFormatOrderedArguments& Ordered = Arguments;
	return Format(MoveTemp(Fmt), Ordered);
}

FText FText::MakeLocalized(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* Source)
{
	return FText(MakeShared<const FTextData>(FTextData { FString(Source), ETextFlag::None, true, MakeShared<const FTextData::FIdentity>(FTextData::FIdentity { FString(Namespace), FString(Key) }) }));
}

const FString& FText::ToString() const
{
	return Data->Source;
}

bool FText::IsEmpty() const
{
	return Data->Source.IsEmpty();
}

bool FText::IsEmptyOrWhitespace() const
{
	return Data->Source.TrimStartAndEnd().IsEmpty();
}

bool FText::IsCultureInvariant() const
{
	return (ToBits(Data->Flags) & ToBits(ETextFlag::CultureInvariant)) != 0;
}

bool FText::EqualTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel) const
{
	return Data->Source.Equals(Other.Data->Source, ESearchCase::CaseSensitive);
}

bool FText::EqualToCaseIgnored(const FText& Other) const
{
	return Data->Source.Equals(Other.Data->Source, ESearchCase::IgnoreCase);
}

int32 FText::CompareTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel) const
{
	return Data->Source.Compare(Other.Data->Source, ESearchCase::CaseSensitive);
}

bool FText::IdenticalTo(const FText& Other) const
{
	if (&*Data == &*Other.Data)
	{
		return true;
	}
	if (Data->bIsLocalized && Other.Data->bIsLocalized)
	{
		return GetIdentity(*Data).Namespace.Equals(GetIdentity(*Other.Data).Namespace, ESearchCase::CaseSensitive)
			&& GetIdentity(*Data).Key.Equals(GetIdentity(*Other.Data).Key, ESearchCase::CaseSensitive)
			&& Data->Source.Equals(Other.Data->Source, ESearchCase::CaseSensitive);
	}
	return false;
}

bool FTextInspector::IsLocalized(const FText& Text)
{
	return Text.Data->bIsLocalized;
}

const FString& FTextInspector::GetNamespace(const FText& Text)
{
	return FText::GetIdentity(*Text.Data).Namespace;
}

const FString& FTextInspector::GetKey(const FText& Text)
{
	return FText::GetIdentity(*Text.Data).Key;
}

const FString& FTextInspector::GetSourceString(const FText& Text)
{
	return Text.Data->Source;
}

const FString& FTextInspector::GetDisplayString(const FText& Text)
{
	return Text.Data->Source;
}

bool FTextInspector::IsCultureInvariant(const FText& Text)
{
	return Text.IsCultureInvariant();
}

uint32 FTextInspector::GetFlags(const FText& Text)
{
	return ToBits(Text.Data->Flags);
}

FTextEditString::FTextEditString()
	: Data(MakeData(FString()))
{
}

TSharedRef<FText::FTextData> FTextEditString::MakeData(const FString& InString)
{
	return MakeShared<FText::FTextData>(FText::FTextData { InString, static_cast<ETextFlag>(ToBits(ETextFlag::InitializedFromString) | ToBits(ETextFlag::CultureInvariant)), false });
}

void FTextEditString::Set(const FString& InString)
{
	if (Data.IsUnique())
	{
		Data->Source = InString;
	}
	else
	{
		Data = MakeData(InString);
	}
}

FString& FTextEditString::GetStringToEdit()
{
	if (!Data.IsUnique())
	{
		// A text given is still held: it keeps this string, and the edit goes on in a copy.
		Data = MakeData(Data->Source);
	}
	return Data->Source;
}

FText FInternationalization::ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(const TCHAR* InTextLiteral, const TCHAR* InNamespace, const TCHAR* InKey)
{
	return FText::MakeLocalized(InNamespace, InKey, InTextLiteral);
}
