// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#if !WITH_HOST_EXTENSIONS
#error "A header of the host's own: the engine has no such header, so the plug-in must not include it."
#endif

#include "CoreMinimal.h"

#include <string>
#include <string_view>

/**
 * The syntax tree of text in the engine's object export format: a sequence of
 * `Begin Object ... End Object` blocks holding property lines, `CustomProperties` lines and
 * nested sub-object blocks. Nothing here knows about classes or objects; binding the tree to
 * reflected objects is FGraphTextAsset's job.
 */

/** What one body line of an object block is. */
enum class EExportTextEntryKind : uint8
{
	/** `Name=Value` or `Name(Index)=Value`, the name optionally in double quotes. */
	Property,
	/** `CustomProperties <Kind> <Payload>`: node-specific data such as pins. */
	CustomProperties,
	/** A nested `Begin Object ... End Object` block (sub-object declaration or definition). */
	Object,
};

/**
 * The text a document was read from, as UTF-8. Every line a block or entry keeps is a view into
 * it, so a text is held once, in its narrow form, however many blocks keep lines of it.
 */
struct FExportTextSource
{
	std::string Utf8;
};

/** One `Key=Value` of a `Begin Object` line. */
struct FExportTextHeaderKey
{
	/** The key as written (`Class`, `Name`, `ExportPath`, ...). */
	FString Key;

	/** The value with surrounding double quotes removed and escapes resolved. */
	FString Value;

	/** True when the value was written in double quotes. */
	bool bQuoted = false;
};

struct FExportTextObject;

/** Where one line of a read text is: a view into its source, which it keeps alive. */
struct FExportTextLine
{
	TSharedPtr<const FExportTextSource> Source;
	int64 Start = 0;
	int32 Length = 0;

	/** The line's characters as UTF-8. */
	std::string_view View() const
	{
		return Source.IsValid() ? std::string_view(Source->Utf8.data() + Start, static_cast<size_t>(Length)) : std::string_view();
	}
};

/** One body entry of an object block, in the order it was read. */
struct FExportTextEntry
{
	EExportTextEntryKind Kind = EExportTextEntryKind::Property;

	/** True when the property name was written in double quotes (`"NodePosX"=768`). */
	bool bQuotedName = false;

	/** 1-based number of the line this entry starts on. */
	int32 LineNumber = 0;

	/** The element index of `Name(Index)=Value`, INDEX_NONE for `Name=Value`. */
	int32 ArrayIndex = INDEX_NONE;

	/** The line as read, without its indentation and line terminator (for Object: empty). */
	FExportTextLine Line;

	/** Where the name and the value are within the line. */
	int32 NameOffset = 0;
	int32 NameLength = 0;
	int32 ValueOffset = 0;
	int32 ValueLength = 0;

	/** The nested block (Object only). */
	TSharedPtr<FExportTextObject> Object;

	/** The line as read (UTF-8), without its indentation and line terminator; empty for Object. */
	std::string_view GetText() const
	{
		return Line.View();
	}

	/** The property name without quotes (Property) or the kind, e.g. `Pin` (CustomProperties); empty for Object. */
	std::string_view GetName() const
	{
		return Line.View().substr(static_cast<size_t>(NameOffset), static_cast<size_t>(NameLength));
	}

	/** Everything after the first `=` (Property) or after the kind and one space (CustomProperties). */
	std::string_view GetValue() const
	{
		return Line.View().substr(static_cast<size_t>(ValueOffset), static_cast<size_t>(ValueLength));
	}

	/** GetText, GetName and GetValue as strings. */
	UNREALED_API FString GetTextString() const;
	UNREALED_API FString GetNameString() const;
	UNREALED_API FString GetValueString() const;

	/** True when the name is exactly Ascii (case-sensitive). */
	bool NameIs(std::string_view Ascii) const
	{
		return GetName() == Ascii;
	}
};

/** One `Begin Object ... End Object` block. */
struct FExportTextObject
{
	FExportTextObject() = default;
	FExportTextObject(const FExportTextObject&) = default;
	FExportTextObject(FExportTextObject&&) = default;
	FExportTextObject& operator=(const FExportTextObject&) = default;
	FExportTextObject& operator=(FExportTextObject&&) = default;

	/** Frees nested blocks with a work list, not by recursion: a text may nest blocks arbitrarily deep. */
	UNREALED_API ~FExportTextObject();

	/** The header keys in the order written. */
	TArray<FExportTextHeaderKey> HeaderKeys;

	/** Line number and text (without indentation) of the `Begin Object` line. */
	int32 BeginLineNumber = 0;
	FExportTextLine BeginLine;

	/** Line number and text (without indentation) of the `End Object` line. */
	int32 EndLineNumber = 0;
	FExportTextLine EndLine;

	/** Body entries in the order read. */
	TArray<FExportTextEntry> Entries;

	/** The `Begin Object` and `End Object` lines as read (UTF-8). */
	std::string_view GetBeginText() const
	{
		return BeginLine.View();
	}
	std::string_view GetEndText() const
	{
		return EndLine.View();
	}

	/** The value of a header key (case-insensitive), or nullptr when the header has no such key. */
	UNREALED_API const FString* FindHeaderValue(const TCHAR* Key) const;

	/** The `Class` header value, empty for a sub-object definition block. */
	UNREALED_API FString GetClassPath() const;

	/** The `Name` header value, empty when the header has none. */
	UNREALED_API FString GetObjectName() const;

	/** True for a second-pass block: a `Name` but no `Class` (it defines a declared sub-object). */
	UNREALED_API bool IsDefinition() const;
};

/** A whole text: its top-level blocks in order. */
struct FExportTextDocument
{
	TArray<TSharedPtr<FExportTextObject>> Objects;
};

/** A refusal: what was wrong and on which line. */
struct FTextAssetError
{
	/** 1-based line number, 0 when the problem is not tied to a line (e.g. a missing file). */
	int32 LineNumber = 0;

	/** What was wrong, without the line number. */
	FString Message;

	/** "line N: message", or the message alone when there is no line. */
	UNREALED_API FString ToString() const;
};
