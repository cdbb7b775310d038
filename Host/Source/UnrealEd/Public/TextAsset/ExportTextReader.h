// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#if !WITH_HOST_EXTENSIONS
#error "A header of the host's own: the engine has no such header, so the plug-in must not include it."
#endif

#include "CoreMinimal.h"
#include "TextAsset/ExportTextDocument.h"

#include <string>

/**
 * Reads object export text into a syntax tree. Accepts LF, CRLF and lone CR line ends, any
 * indentation, blank lines, quoted header values with spaces inside (ExportPath), quoted
 * property names and raw non-ASCII text. Refuses, naming the line: text outside a block, a
 * `Begin Object` line that is not a list of `Key=Value`, an `End Object` without a block, a block
 * left open at the end, a top-level block without a Class, and a body line that is none of
 * property, `CustomProperties`, `Begin Object` or `End Object`.
 */
class FExportTextReader
{
public:
	/** Parses Text; on failure fills OutError, leaves OutDocument empty and returns false. */
	static UNREALED_API bool Parse(const FString& Text, FExportTextDocument& OutDocument, FTextAssetError& OutError);

	/**
	 * Parses file bytes as DecodeBytes reads them, without a wide copy of the whole text: the
	 * document keeps one UTF-8 copy, which its blocks and entries view.
	 */
	static UNREALED_API bool ParseBytes(const uint8* Bytes, int64 Count, FExportTextDocument& OutDocument, FTextAssetError& OutError);

	/** ParseBytes for bytes the document may keep: valid UTF-8 without a byte-order mark is kept as it is, not copied. */
	static UNREALED_API bool ParseBytes(std::string&& Bytes, FExportTextDocument& OutDocument, FTextAssetError& OutError);

	/**
	 * Turns file bytes into text: UTF-8 with or without a byte-order mark, or UTF-16 (either byte
	 * order) when it starts with its byte-order mark. Invalid UTF-8 sequences become U+FFFD.
	 */
	static UNREALED_API FString DecodeBytes(const uint8* Bytes, int64 Count);

private:
	static bool ParseSource(TSharedPtr<FExportTextSource> Source, FExportTextDocument& OutDocument, FTextAssetError& OutError);
};
