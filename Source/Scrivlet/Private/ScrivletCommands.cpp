// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ScrivletCommands.h"

#include "Framework/Commands/InputChord.h"
#include "Framework/Commands/UICommandInfo.h"
#include "InputCoreTypes.h"
#include "Styling/AppStyle.h"

#define LOCTEXT_NAMESPACE "Scrivlet"

FScrivletCommands::FScrivletCommands()
	: TCommands<FScrivletCommands>(
		TEXT("Scrivlet"),
		NSLOCTEXT("Contexts", "Scrivlet", "Scrivlet"),
		NAME_None,
		FAppStyle::GetAppStyleSetName())
{
}

void FScrivletCommands::RegisterCommands()
{
	UI_COMMAND(CreateNoteComment, "Create Note Comment", "Create a resizable comment box with an editable note area in the body.", EUserInterfaceActionType::Button, FInputChord(EModifierKey::Control | EModifierKey::Alt, EKeys::C));
}

#undef LOCTEXT_NAMESPACE
