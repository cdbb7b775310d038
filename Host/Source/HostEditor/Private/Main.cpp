// Copyright 2026 Scrivlet. All Rights Reserved.

#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "EditorCommands.h"

#include <string_view>

// Converts the arguments after the program name from UTF-8 and returns the command runner's result
// as exit code.
int main(int ArgC, char** ArgV)
{
	TArray<FString> Args;
	for (int Index = 1; Index < ArgC; ++Index)
	{
		Args.Add(Utf8ToFString(std::string_view(ArgV[Index])));
	}
	return FEditorCommands::Main(Args);
}
