// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Styling/SlateStyleRegistry.h"

#include "Styling/AppStyle.h"
#include "Styling/ISlateStyle.h"

#include <map>

namespace
{
	// Maps a set name's comparison index to a set owned elsewhere. Being a function-local static,
	// it exists as soon as the first caller needs it.
	std::map<uint32, const ISlateStyle*>& GetStyleRegistry()
	{
		static std::map<uint32, const ISlateStyle*> Registry;
		return Registry;
	}
}

// The first set under a name stays: emplace refuses a second one and the result is false. The set
// must live until it is unregistered.
bool FSlateStyleRegistry::RegisterSlateStyle(const ISlateStyle& InSlateStyle)
{
	return GetStyleRegistry().emplace(InSlateStyle.GetStyleSetName().GetComparisonIndex(), &InSlateStyle).second;
}

void FSlateStyleRegistry::UnRegisterSlateStyle(const ISlateStyle& InSlateStyle)
{
	UnRegisterSlateStyle(InSlateStyle.GetStyleSetName());
}

// Removes whichever set holds the name; an unknown name does nothing.
void FSlateStyleRegistry::UnRegisterSlateStyle(const FName StyleSetName)
{
	GetStyleRegistry().erase(StyleSetName.GetComparisonIndex());
}

const ISlateStyle* FSlateStyleRegistry::FindSlateStyle(const FName& InSlateStyleName)
{
	// The application style is made on first use; asking for it by name makes it too.
	if (InSlateStyleName == FAppStyle::GetAppStyleSetName())
	{
		return &FAppStyle::Get();
	}
	const auto Found = GetStyleRegistry().find(InSlateStyleName.GetComparisonIndex());
	return Found != GetStyleRegistry().end() ? Found->second : nullptr;
}
