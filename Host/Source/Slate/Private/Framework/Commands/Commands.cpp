// Copyright 2026 Scrivlet. All Rights Reserved.

#include "Framework/Commands/Commands.h"
#include "Internationalization/Internationalization.h"

void MakeUICommand_InternalUseOnly(FBindingContext* This, TSharedPtr<FUICommandInfo>& OutCommand, const TCHAR* InSubNamespace, const TCHAR* InCommandName, const TCHAR* InCommandNameUnderscoreTooltip, const ANSICHAR* DotCommandName, const TCHAR* FriendlyName, const TCHAR* InDescription, const EUserInterfaceActionType CommandType, const FInputChord& InDefaultChord, const FInputChord& InAlternateDefaultChord)
{
	check(This && InSubNamespace && InCommandName && InCommandNameUnderscoreTooltip && DotCommandName && FriendlyName && InDescription);
	const FText Label = FInternationalization::ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(FriendlyName, InSubNamespace, InCommandName);
	const FText Description = FInternationalization::ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(InDescription, InSubNamespace, InCommandNameUnderscoreTooltip);

	// The icon's style name is the context name followed by the dot-string, e.g. "Scrivlet.CreateNoteComment".
	FString StyleName = This->GetContextName().ToString();
	for (const ANSICHAR* Char = DotCommandName; *Char; ++Char)
	{
		StyleName.AppendChar(static_cast<TCHAR>(*Char));
	}
	const FSlateIcon Icon(This->GetStyleSetName(), FName(*StyleName));

	FUICommandInfo::MakeCommandInfo(This->AsShared(), OutCommand, FName(InCommandName), Label, Description, Icon, CommandType, InDefaultChord, InAlternateDefaultChord);
}
