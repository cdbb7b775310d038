// Copyright 2026 Scrivlet. All Rights Reserved.

#include "TextAsset/ExportTextWriter.h"

#include "Containers/StringConv.h"
#include "ExportTextUtf8.h"

void FExportTextWriter::BeginObject(const FString& ClassPath, const FString& ObjectName)
{
	BeginLine();
	Text.append("Begin Object Class=");
	ExportTextUtf8::AppendWide(Text, ClassPath);
	Text.append(" Name=\"");
	ExportTextUtf8::AppendWide(Text, ObjectName);
	Text.append("\"\n");
	++Depth;
}

void FExportTextWriter::BeginObjectRaw(const FString& HeaderText)
{
	WriteLine(HeaderText);
	++Depth;
}

void FExportTextWriter::BeginObjectRaw(std::string_view HeaderUtf8)
{
	WriteLine(HeaderUtf8);
	++Depth;
}

void FExportTextWriter::EndObject()
{
	check(Depth > 0);
	--Depth;
	WriteLine(std::string_view("End Object"));
}

void FExportTextWriter::EndObjectRaw(const FString& EndText)
{
	check(Depth > 0);
	--Depth;
	if (EndText.IsEmpty())
	{
		WriteLine(std::string_view("End Object"));
	}
	else
	{
		WriteLine(EndText);
	}
}

void FExportTextWriter::EndObjectRaw(std::string_view EndUtf8)
{
	check(Depth > 0);
	--Depth;
	WriteLine(EndUtf8.empty() ? std::string_view("End Object") : EndUtf8);
}

void FExportTextWriter::WriteProperty(const FString& Name, const FString& Value, int32 ArrayIndex)
{
	BeginLine();
	ExportTextUtf8::AppendWide(Text, Name);
	EndPropertyLine(Value, ArrayIndex);
}

void FExportTextWriter::WriteProperty(std::string_view NameUtf8, const FString& Value, int32 ArrayIndex)
{
	BeginLine();
	Text.append(NameUtf8);
	EndPropertyLine(Value, ArrayIndex);
}

void FExportTextWriter::EndPropertyLine(const FString& Value, int32 ArrayIndex)
{
	if (ArrayIndex != INDEX_NONE)
	{
		Text.push_back('(');
		Text.append(std::to_string(ArrayIndex));
		Text.push_back(')');
	}
	Text.push_back('=');
	ExportTextUtf8::AppendWide(Text, Value);
	Text.push_back('\n');
}

void FExportTextWriter::WriteCustomProperties(const FString& Kind, const FString& Payload)
{
	BeginLine();
	Text.append("CustomProperties ");
	ExportTextUtf8::AppendWide(Text, Kind);
	Text.push_back(' ');
	ExportTextUtf8::AppendWide(Text, Payload);
	Text.push_back('\n');
}

void FExportTextWriter::WriteCustomProperties(std::string_view KindUtf8, const FString& Payload)
{
	BeginLine();
	Text.append("CustomProperties ");
	Text.append(KindUtf8);
	Text.push_back(' ');
	ExportTextUtf8::AppendWide(Text, Payload);
	Text.push_back('\n');
}

void FExportTextWriter::WriteLine(const FString& Line)
{
	BeginLine();
	ExportTextUtf8::AppendWide(Text, Line);
	Text.push_back('\n');
}

void FExportTextWriter::WriteLine(std::string_view Utf8)
{
	BeginLine();
	Text.append(Utf8);
	Text.push_back('\n');
}

void FExportTextWriter::BeginLine()
{
	// Past a few levels the indentation stops growing: the reader ignores it, and indenting every
	// line of a deeply nested text by its full depth would make the text quadratic in that depth.
	static const std::string Indentation(3 * MaxIndentedDepth, ' ');
	const int32 Levels = FMath::Min(Depth, MaxIndentedDepth);
	Text.append(Indentation.data(), static_cast<size_t>(Levels) * 3);
}

FString FExportTextWriter::GetText() const
{
	return ExportTextUtf8::ToWide(Text);
}

void FExportTextWriter::WriteObjectAsRead(const FExportTextObject& Object)
{
	// A work list instead of recursion: a block read from a text can be nested to any depth.
	struct FOpenBlock
	{
		const FExportTextObject* Object;
		int32 NextEntry;
	};
	TArray<FOpenBlock> Open;
	BeginObjectRaw(Object.GetBeginText());
	Open.Add(FOpenBlock{ &Object, 0 });
	while (!Open.IsEmpty())
	{
		FOpenBlock& Top = Open.Last();
		if (Top.NextEntry >= Top.Object->Entries.Num())
		{
			EndObjectRaw(Top.Object->GetEndText());
			Open.Pop(false);
			continue;
		}
		const FExportTextEntry& Entry = Top.Object->Entries[Top.NextEntry++];
		if (Entry.Kind == EExportTextEntryKind::Object)
		{
			check(Entry.Object.IsValid());
			BeginObjectRaw(Entry.Object->GetBeginText());
			Open.Add(FOpenBlock{ Entry.Object.Get(), 0 });
		}
		else
		{
			WriteLine(Entry.GetText());
		}
	}
}

void FExportTextWriter::WriteEntryAsRead(const FExportTextEntry& Entry)
{
	if (Entry.Kind == EExportTextEntryKind::Object)
	{
		check(Entry.Object.IsValid());
		WriteObjectAsRead(*Entry.Object);
	}
	else
	{
		WriteLine(Entry.GetText());
	}
}
