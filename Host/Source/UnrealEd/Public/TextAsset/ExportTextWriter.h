// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#if !WITH_HOST_EXTENSIONS
#error "A header of the host's own: the engine has no such header, so the plug-in must not include it."
#endif

#include "CoreMinimal.h"
#include "TextAsset/ExportTextDocument.h"

#include <string>
#include <string_view>

/**
 * Writes object export text: three spaces of indentation per nesting level up to
 * MaxIndentedDepth levels (deeper blocks keep that indentation, so the text stays linear in its
 * depth), LF line ends, one entry per line. The text is kept as UTF-8. Blocks must be closed in
 * the order they were opened (checked).
 */
class FExportTextWriter
{
public:
	/** The deepest nesting level that still adds indentation. */
	static constexpr int32 MaxIndentedDepth = 16;

	/** Opens a block with the header `Begin Object Class=<ClassPath> Name="<ObjectName>"`. */
	UNREALED_API void BeginObject(const FString& ClassPath, const FString& ObjectName);

	/** Opens a block whose `Begin Object` line is HeaderText exactly (kept from a read text). */
	UNREALED_API void BeginObjectRaw(const FString& HeaderText);
	UNREALED_API void BeginObjectRaw(std::string_view HeaderUtf8);

	/** Closes the innermost block with `End Object`. */
	UNREALED_API void EndObject();

	/** Closes the innermost block with EndText exactly (kept from a read text; `End Object` when empty). */
	UNREALED_API void EndObjectRaw(const FString& EndText);
	UNREALED_API void EndObjectRaw(std::string_view EndUtf8);

	/** Writes `Name=Value`, or `Name(ArrayIndex)=Value` when ArrayIndex is not INDEX_NONE. */
	UNREALED_API void WriteProperty(const FString& Name, const FString& Value, int32 ArrayIndex = INDEX_NONE);
	UNREALED_API void WriteProperty(std::string_view NameUtf8, const FString& Value, int32 ArrayIndex = INDEX_NONE);

	/** Writes `CustomProperties <Kind> <Payload>`. */
	UNREALED_API void WriteCustomProperties(const FString& Kind, const FString& Payload);
	UNREALED_API void WriteCustomProperties(std::string_view KindUtf8, const FString& Payload);

	/** Writes Text as one line at the current indentation (Text must not hold a line break). */
	UNREALED_API void WriteLine(const FString& Text);
	UNREALED_API void WriteLine(std::string_view Utf8);

	/** Writes a block read earlier exactly as read (header, lines, nested blocks, end line), re-indented. */
	UNREALED_API void WriteObjectAsRead(const FExportTextObject& Object);

	/** Writes one body entry read earlier exactly as read. */
	UNREALED_API void WriteEntryAsRead(const FExportTextEntry& Entry);

	/** The number of blocks currently open. */
	int32 GetDepth() const
	{
		return Depth;
	}

	/** The text written so far. */
	UNREALED_API FString GetText() const;

	/** The text written so far as UTF-8, as a file holds it (characters no UTF-8 can hold are U+FFFD). */
	const std::string& GetUtf8() const
	{
		return Text;
	}

	/** Takes the text written so far out of the writer. */
	std::string TakeUtf8()
	{
		return MoveTemp(Text);
	}

private:
	/** Starts a line: its indentation. */
	void BeginLine();
	/** Writes a property line's index, if any, then "=" and the value, after its name. */
	void EndPropertyLine(const FString& Value, int32 ArrayIndex);

	std::string Text;
	int32 Depth = 0;
};
