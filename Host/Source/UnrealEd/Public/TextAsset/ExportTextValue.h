// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#if !WITH_HOST_EXTENSIONS
#error "A header of the host's own: the engine has no such header, so the plug-in must not include it."
#endif

#include "CoreMinimal.h"

#include <string_view>

/** One `Key=Value` of a struct list, as views into the text it was split from (valid while that text lives). */
struct FExportTextFieldView
{
	/** The key without its quotes, when it was quoted. */
	std::wstring_view Key;

	/** The key as written, quotes included. */
	std::wstring_view RawKey;

	/** The value as written. */
	std::wstring_view Value;
};

/**
 * Helpers for values in export-text form that the graph text reader takes apart itself (pin
 * lines, the member references an unknown node's title comes from). Ordinary property values
 * are read and written by the properties themselves.
 */
struct FExportTextValue
{
	/** Quotes Value with the export escapes: backslash, double quote, apostrophe, line break, carriage return, tab. */
	static UNREALED_API FString QuoteString(const FString& Value);

	/** The character the escape `\x` stands for, given x: a line break for n, a carriage return for r, a tab for t, else x itself. */
	static UNREALED_API TCHAR UnescapeChar(TCHAR Escaped);

	/**
	 * Reads a double-quoted string at Cursor (after any blanks), resolving escapes (`\n`, `\r`,
	 * `\t`; `\x` is x for any other x). Advances Cursor past the closing quote. False when Cursor
	 * is not at a quote or the string is not terminated.
	 */
	static UNREALED_API bool ReadQuotedString(const TCHAR*& Cursor, FString& OutValue);

	/**
	 * Reads one value at Cursor up to the next top-level Terminator character or `)` and advances
	 * Cursor to it. Parentheses nest; quotes and object paths (`Class'"/Script/X"'`) are skipped
	 * whole. The value is returned as written. False on unbalanced quotes or parentheses.
	 */
	static UNREALED_API bool ReadRawValue(const TCHAR*& Cursor, TCHAR Terminator, FString& OutValue);

	/**
	 * Splits `(Key=Value,Key=Value,...)` (a trailing comma allowed) into its keys and raw values,
	 * in order. Keys may be quoted (`"Direction"=...`). False when Text is not such a list.
	 */
	static UNREALED_API bool SplitStruct(const FString& Text, TArray<TPair<FString, FString>>& OutFields);

	/**
	 * Splits like SplitStruct, into views of Text instead of copies: for the lines a graph has tens
	 * of thousands of (pins). False when Text is not such a list.
	 */
	static UNREALED_API bool SplitStructViews(const FString& Text, TArray<FExportTextFieldView>& OutFields);

	/** The value of Key (compared ignoring case) among Fields, or null. */
	static UNREALED_API const FExportTextFieldView* FindFieldView(const TArray<FExportTextFieldView>& Fields, std::wstring_view Key);

	/** True when two keys are equal ignoring case. */
	static UNREALED_API bool KeysEqual(std::wstring_view A, std::wstring_view B);

	/** Unquote for a view: a quoted string's content with escapes resolved, `None` empty, else the text trimmed. */
	static UNREALED_API FString UnquoteView(std::wstring_view Text);

	/** Splits `(a,b,c,)` into its raw items. False when Text is not a parenthesised list. */
	static UNREALED_API bool SplitList(const FString& Text, TArray<FString>& OutItems);

	/** The raw value of Key in a struct list as SplitStruct returns it, or nullptr. */
	static UNREALED_API const FString* FindField(const TArray<TPair<FString, FString>>& Fields, const TCHAR* Key);

	/** A quoted string's content, or Text itself when it is not quoted (`None` becomes empty). */
	static UNREALED_API FString Unquote(const FString& Text);

	/**
	 * Reads a text literal: NSLOCTEXT(ns, key, source), LOCTEXT(key, source), INVTEXT(source),
	 * LOCTABLE(table, key) (shown as its key), LOCGEN_FORMAT_NAMED / LOCGEN_FORMAT_ORDERED
	 * (formatted from their arguments), a bare quoted string, or a number. False when Text is none
	 * of these or has text after it.
	 */
	static UNREALED_API bool ParseTextLiteral(const FString& Text, FText& OutText);
};
