// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"

namespace ETextCommit
{
	enum Type
	{
		Default,
		OnEnter,
		OnUserMovedFocus,
		OnCleared,
	};
}

namespace ETextComparisonLevel
{
	enum Type
	{
		Default,
		Primary,
		Secondary,
		Tertiary,
		Quaternary,
		Quinary,
	};
}

enum class ETextFlag : uint32
{
	None = 0,
	Transient = 1 << 0,
	CultureInvariant = 1 << 1,
	ConvertedProperty = 1 << 2,
	Immutable = 1 << 3,
	InitializedFromString = 1 << 4,
};

class FFormatArgumentValue;
class FTextEditString;
class FTextFormat;
typedef TArray<FFormatArgumentValue> FFormatOrderedArguments;

/**
 * Localisable text. A text made from a namespace, a key and a source string is localised; its
 * display string is the source string in the host's one language. Texts made from plain strings
 * are not localised and are culture invariant.
 */
class CORE_API FText
{
public:
	FText();

	static const FText& GetEmpty();
	static FText FromString(const FString& String);
	static FText FromString(FString&& String);
	static FText FromName(const FName& Name);
	static FText AsCultureInvariant(const FString& String);
	static FText AsCultureInvariant(FString&& String);
	static FText AsCultureInvariant(FText Text);
	static FText AsNumber(int32 Value);
	static FText AsNumber(float Value);
	static FText AsNumber(double Value);

	/** Replaces {0}, {1}, ... with the arguments' display strings. */
	static FText Format(FTextFormat Fmt, const FFormatOrderedArguments& Arguments);
	static FText Format(FTextFormat Fmt, FFormatOrderedArguments&& Arguments);
	template <typename... ArgumentTypes>
	static FText Format(FTextFormat Fmt, ArgumentTypes&&... Arguments);
	template <typename... ArgumentTypes>
	static FText FormatOrdered(FTextFormat Fmt, ArgumentTypes&&... Arguments);

	/** The display string. */
	const FString& ToString() const;
	bool IsEmpty() const;
	bool IsEmptyOrWhitespace() const;
	bool IsCultureInvariant() const;
	bool IsFromStringTable() const
	{
		return false;
	}
	bool IsTransient() const
	{
		return false;
	}

	/** Compares the display strings as the culture would; the host's one culture compares exactly. */
	bool EqualTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel = ETextComparisonLevel::Default) const;
	bool EqualToCaseIgnored(const FText& Other) const;
	int32 CompareTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel = ETextComparisonLevel::Default) const;
	/** True when both are the same text: the same source identity, not merely the same letters. */
	bool IdenticalTo(const FText& Other) const;

private:
	friend class FTextInspector;
	friend class FInternationalization;
	friend class FTextEditString;

	/**
	 * What a text holds. The host has one language, in which every text displays its source string,
	 * so the source is kept once and is the display string as well.
	 */
	struct FTextData
	{
		/** The namespace and key of a localised text; texts made from plain strings have none. */
		struct FIdentity
		{
			FString Namespace;
			FString Key;
		};

		FString Source;
		ETextFlag Flags = ETextFlag::None;
		bool bIsLocalized = false;
		TSharedPtr<const FIdentity> Identity;
	};

	/** The text's namespace and key, empty for a text without them. */
	static const FTextData::FIdentity& GetIdentity(const FTextData& TextData);

	explicit FText(TSharedRef<const FTextData> InData)
		: Data(MoveTemp(InData))
	{
	}

	static FText MakeLocalized(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* Source);

	TSharedRef<const FTextData> Data;
};

/**
 * Host helper: a string being changed a little at a time (the text of a field while a user types
 * into it) that gives texts of itself without copying it. A text it gives shares its string, and
 * is the text FText::FromString would make of it. A change while such a text is still held
 * somewhere copies the string first, so that a text never changes once given; while none is held,
 * a change edits the string in place whatever its length.
 */
class CORE_API FTextEditString
{
public:
	FTextEditString();

	const FString& Get() const
	{
		return Data->Source;
	}

	/** Replaces the string. */
	void Set(const FString& InString);

	/** The string, to change: copied first while a text given is still held, so that text keeps what it said. */
	FString& GetStringToEdit();

	/** A text of the string as it is now, sharing it. */
	FText ToText() const
	{
		return FText(Data);
	}

private:
	static TSharedRef<FText::FTextData> MakeData(const FString& InString);

	TSharedRef<FText::FTextData> Data;
};

/** What a text is made of, for code that writes texts out (exporters, tests). */
class CORE_API FTextInspector
{
public:
	/** True for texts made from a namespace, a key and a source string. */
	static bool IsLocalized(const FText& Text);
	static const FString& GetNamespace(const FText& Text);
	static const FString& GetKey(const FText& Text);
	static const FString& GetSourceString(const FText& Text);
	static const FString& GetDisplayString(const FText& Text);
	static bool IsCultureInvariant(const FText& Text);
	static uint32 GetFlags(const FText& Text);
};

/** A value a text format can insert. */
class CORE_API FFormatArgumentValue
{
public:
	FFormatArgumentValue()
	{
	}
	FFormatArgumentValue(const FText& Value)
		: Text(Value)
	{
	}
	FFormatArgumentValue(int32 Value)
		: Text(FText::AsNumber(Value))
	{
	}
	FFormatArgumentValue(float Value)
		: Text(FText::AsNumber(Value))
	{
	}
	FFormatArgumentValue(double Value)
		: Text(FText::AsNumber(Value))
	{
	}

	FString ToFormattedString() const
	{
		return Text.ToString();
	}

private:
	FText Text;
};

/** A text used as a format pattern. */
class CORE_API FTextFormat
{
public:
	FTextFormat()
	{
	}
	FTextFormat(const FText& InText)
		: Pattern(InText)
	{
	}
	const FText& GetSourceText() const
	{
		return Pattern;
	}

private:
	FText Pattern;
};

template <typename... ArgumentTypes>
FText FText::Format(FTextFormat Fmt, ArgumentTypes&&... Arguments)
{
	FFormatOrderedArguments Ordered;
	(Ordered.Add(FFormatArgumentValue(Forward<ArgumentTypes>(Arguments))), ...);
	return Format(MoveTemp(Fmt), MoveTemp(Ordered));
}

template <typename... ArgumentTypes>
FText FText::FormatOrdered(FTextFormat Fmt, ArgumentTypes&&... Arguments)
{
	return Format(MoveTemp(Fmt), Forward<ArgumentTypes>(Arguments)...);
}

inline FString LexToString(const FText& Text)
{
	return Text.ToString();
}

#include "Internationalization/Internationalization.h"
