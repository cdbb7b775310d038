// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/** Small readers and writers of the export-text forms, shared by the property types. */
namespace PropertyText
{
	/** Skips spaces, tabs and line breaks. */
	const TCHAR* SkipBlanks(const TCHAR* Buffer);

	/** Appends Value in double quotes with \" \' \\ \n \r \t escapes. */
	void AppendQuoted(FString& Out, const FString& Value);

	/** Reads a double-quoted string at Buffer (which must point at the quote); null if unterminated. */
	const TCHAR* ReadQuoted(const TCHAR* Buffer, FString& Out);

	/**
	 * Reads an unquoted value: up to ',' or ')' when delimited, else to the end of the text; trailing
	 * blanks are dropped.
	 */
	const TCHAR* ReadUnquoted(const TCHAR* Buffer, FString& Out, bool bDelimited);

	/** Reads a quoted or an unquoted value as a string. */
	const TCHAR* ReadString(const TCHAR* Buffer, FString& Out, bool bDelimited);

	/** Reads a member name (letters, digits, '_'), optionally in quotes. */
	const TCHAR* ReadMemberName(const TCHAR* Buffer, FString& Out);

	/** Skips one value of any form (quotes, parentheses nest) up to ',' or ')' at its own level. */
	const TCHAR* SkipValue(const TCHAR* Buffer);
}

/** The readable form of a member name ("bShowBubble" -> "Show Bubble"); shared by UField and FField. */
FString MakeFieldDisplayName(const FString& Name, bool bIsBool);

/** The value metadata lookups return for a missing key (never destroyed, so safe at exit). */
const FString& EmptyMetaDataValue();
