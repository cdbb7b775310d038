// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Styling/SlateStyle.h"

#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Styling/SlateStyleRegistry.h"
#include "Styling/SlateTypes.h"
#include "Styling/WidgetStyle.h"
#include "Textures/SlateIcon.h"

// Stores named style values in one map per kind, keyed by the name's comparison index, so one name
// can hold a brush and a font at once. Setting a name again replaces the earlier value of that
// kind. Getters join the property name with an optional suffix before the lookup. A missing brush
// or font logs a warning and yields a built-in default, while numbers, vectors, colours and
// margins quietly yield the caller's default.
DEFINE_LOG_CATEGORY_STATIC(LogSlateStyle, Log, All);

// Appends the suffix with no separator, so the suffix must bring its own dot: "Button" with
// ".Hovered" gives "Button.Hovered". A null or empty suffix returns the name as it is, without
// building a string.
FName ISlateStyle::Join(FName First, const ANSICHAR* Second)
{
	if (Second == nullptr || Second[0] == '\0')
	{
		return First;
	}
	FString Joined = First.ToString();
	// Each byte is widened by itself, which is right for ASCII suffixes but does not decode
	// multi-byte text.
	for (const ANSICHAR* Character = Second; *Character != '\0'; ++Character)
	{
		Joined.AppendChar(static_cast<TCHAR>(*Character));
	}
	return FName(*Joined);
}

// The brush is one static object shared by callers, so the pointer stays valid until shutdown and
// must not be deleted.
const FSlateBrush* ISlateStyle::GetNoBrushStatic()
{
	static const FSlateNoResource NoBrush;
	return &NoBrush;
}

// Each set owns its own default brush, 16x16 and opaque magenta, so a missing brush stands out on
// screen.
FSlateStyleSet::FSlateStyleSet(const FName& InStyleSetName)
	: StyleSetName(InStyleSetName)
	, DefaultBrush(std::make_unique<FSlateImageBrush>(FName(TEXT("Default")), FVector2f(16.0f, 16.0f), FSlateColor(FLinearColor(1.0f, 0.0f, 1.0f, 1.0f))))
{
}

FSlateStyleSet::~FSlateStyleSet() = default;

// Takes ownership of the brush, which must come from new and must not be null. One brush cannot be
// set under two names, since each entry would delete it.
void FSlateStyleSet::Set(const FName PropertyName, FSlateBrush* InBrush)
{
	check(InBrush != nullptr);
	// A brush without a resource name takes the property name, so it can still be identified when
	// drawn. Brushes that draw nothing stay unnamed.
	if (InBrush->GetResourceName().IsNone() && InBrush->GetDrawType() != ESlateBrushDrawType::NoDrawType)
	{
		InBrush->SetResourceName(PropertyName);
	}
	// Replacing an entry deletes the old brush, so pointers obtained earlier for this name must no
	// longer be used.
	Brushes[PropertyName.GetComparisonIndex()] = std::unique_ptr<FSlateBrush>(InBrush);
}

void FSlateStyleSet::Set(const FName PropertyName, const float InFloat) { Floats[PropertyName.GetComparisonIndex()] = InFloat; }
void FSlateStyleSet::Set(const FName PropertyName, const FVector2D InVector) { Vectors[PropertyName.GetComparisonIndex()] = InVector; }
void FSlateStyleSet::Set(const FName PropertyName, const FLinearColor& InColor) { Colors[PropertyName.GetComparisonIndex()] = InColor; }
// Converted to linear colour and kept in the same map as the overload above, so whichever of the
// two was called last for a name wins.
void FSlateStyleSet::Set(const FName PropertyName, const FColor& InColor) { Colors[PropertyName.GetComparisonIndex()] = FLinearColor(InColor); }
// Kept apart from plain colours because a slate colour can also be a rule such as "use
// foreground", which a linear colour cannot express.
void FSlateStyleSet::Set(const FName PropertyName, const FSlateColor& InColor) { SlateColors[PropertyName.GetComparisonIndex()] = InColor; }
void FSlateStyleSet::Set(const FName PropertyName, const FMargin& InMargin) { Margins[PropertyName.GetComparisonIndex()] = InMargin; }
void FSlateStyleSet::Set(const FName PropertyName, const FSlateFontInfo& InFontInfo) { Fonts[PropertyName.GetComparisonIndex()] = InFontInfo; }

void FSlateStyleSet::WarnMissing(const TCHAR* Kind, const FName Name) const
{
	UE_LOG(LogSlateStyle, Warning, TEXT("Unable to find %s '%s' in style set '%s'."), Kind, *Name.ToString(), *StyleSetName.ToString());
}

const FSlateBrush* FSlateStyleSet::GetBrush(const FName PropertyName, const ANSICHAR* Specifier, const ISlateStyle* RequestingStyle) const
{
	const FName Name = Join(PropertyName, Specifier);
	const auto Found = Brushes.find(Name.GetComparisonIndex());
	if (Found != Brushes.end())
	{
		return Found->second.get();
	}
	WarnMissing(TEXT("brush"), Name);
	return DefaultBrush.get();
}

// The quiet form of GetBrush: a miss returns the caller's default, which may be null, so optional
// art can be probed without filling the log.
const FSlateBrush* FSlateStyleSet::GetOptionalBrush(const FName PropertyName, const ANSICHAR* Specifier, const FSlateBrush* const InDefaultBrush) const
{
	const auto Found = Brushes.find(Join(PropertyName, Specifier).GetComparisonIndex());
	return Found != Brushes.end() ? Found->second.get() : InDefaultBrush;
}

const FSlateBrush* FSlateStyleSet::GetDefaultBrush() const
{
	return DefaultBrush.get();
}

float FSlateStyleSet::GetFloat(const FName PropertyName, const ANSICHAR* Specifier, float DefaultValue, const ISlateStyle* RequestingStyle) const
{
	const auto Found = Floats.find(Join(PropertyName, Specifier).GetComparisonIndex());
	return Found != Floats.end() ? Found->second : DefaultValue;
}

FVector2D FSlateStyleSet::GetVector(const FName PropertyName, const ANSICHAR* Specifier, FVector2D DefaultValue, const ISlateStyle* RequestingStyle) const
{
	const auto Found = Vectors.find(Join(PropertyName, Specifier).GetComparisonIndex());
	return Found != Vectors.end() ? Found->second : DefaultValue;
}

// On a miss the result refers to the caller's own default. If that was a temporary, the reference
// ends with the calling expression, so copy the value to keep it.
const FLinearColor& FSlateStyleSet::GetColor(const FName PropertyName, const ANSICHAR* Specifier, const FLinearColor& DefaultValue, const ISlateStyle* RequestingStyle) const
{
	const auto Found = Colors.find(Join(PropertyName, Specifier).GetComparisonIndex());
	return Found != Colors.end() ? Found->second : DefaultValue;
}

// Looks among slate colours first and then among plain colours, so an entry set as FLinearColor
// can be read here too. The reverse does not hold: GetColor does not see slate colours.
const FSlateColor FSlateStyleSet::GetSlateColor(const FName PropertyName, const ANSICHAR* Specifier, const FSlateColor& DefaultValue, const ISlateStyle* RequestingStyle) const
{
	const uint32 Key = Join(PropertyName, Specifier).GetComparisonIndex();
	const auto Found = SlateColors.find(Key);
	if (Found != SlateColors.end())
	{
		return Found->second;
	}
	const auto FoundColor = Colors.find(Key);
	return FoundColor != Colors.end() ? FSlateColor(FoundColor->second) : DefaultValue;
}

const FMargin& FSlateStyleSet::GetMargin(const FName PropertyName, const ANSICHAR* Specifier, const FMargin& DefaultValue, const ISlateStyle* RequestingStyle) const
{
	const auto Found = Margins.find(Join(PropertyName, Specifier).GetComparisonIndex());
	return Found != Margins.end() ? Found->second : DefaultValue;
}

FSlateFontInfo FSlateStyleSet::GetFontStyle(const FName PropertyName, const ANSICHAR* Specifier) const
{
	const FName Name = Join(PropertyName, Specifier);
	const auto Found = Fonts.find(Name.GetComparisonIndex());
	if (Found != Fonts.end())
	{
		return Found->second;
	}
	WarnMissing(TEXT("font"), Name);
	return FSlateFontInfo();
}

// Finds a widget style by name and accepts it only if its type name matches exactly. A missing
// entry or a wrong type returns DefaultStyle, which may be null.
const FSlateWidgetStyle* FSlateStyleSet::GetWidgetStyleInternal(const FName DesiredTypeName, const FName StyleName, const FSlateWidgetStyle* DefaultStyle, bool bWarnIfNotFound) const
{
	const auto Found = WidgetStyles.find(StyleName.GetComparisonIndex());
	if (Found != WidgetStyles.end())
	{
		// The result is a base pointer that the caller casts to the type it asked for; this
		// comparison is what makes that cast valid.
		if (Found->second.Style->GetTypeName() == DesiredTypeName)
		{
			return Found->second.Style.get();
		}
		if (bWarnIfNotFound)
		{
			// A wrong type gets its own message, so a style registered under a clashing name is
			// not mistaken for a missing one.
			UE_LOG(LogSlateStyle, Warning, TEXT("The widget style '%s' in style set '%s' is a %s, not a %s."), *StyleName.ToString(), *StyleSetName.ToString(),
				*Found->second.Style->GetTypeName().ToString(), *DesiredTypeName.ToString());
		}
		return DefaultStyle;
	}
	if (bWarnIfNotFound)
	{
		WarnMissing(*DesiredTypeName.ToString(), StyleName);
	}
	return DefaultStyle;
}

