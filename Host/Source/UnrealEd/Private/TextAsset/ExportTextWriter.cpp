// Copyright 2026 Scrivlet. All Rights Reserved.

#include "TextAsset/ExportTextWriter.h"

void FExportTextWriter::BeginObject(const FString& ClassPath, const FString& ObjectName)
{
	BeginObjectRaw(FString::Printf(TEXT("Begin Object Class=%s Name=\"%s\""), *ClassPath, *ObjectName));
}

void FExportTextWriter::BeginObjectRaw(const FString& HeaderText)
{
	WriteLine(HeaderText);
	++Depth;
}

void FExportTextWriter::EndObject()
{
	check(Depth > 0);
	--Depth;
	WriteLine(TEXT("End Object"));
}

void FExportTextWriter::EndObjectRaw(const FString& EndText)
{
	check(Depth > 0);
	--Depth;
	WriteLine(EndText.IsEmpty() ? FString(TEXT("End Object")) : EndText);
}

void FExportTextWriter::WriteProperty(const FString& Name, const FString& Value, int32 ArrayIndex)
{
	if (ArrayIndex == INDEX_NONE)
	{
		WriteLine(Name + TEXT("=") + Value);
	}
	else
	{
		WriteLine(FString::Printf(TEXT("%s(%d)=%s"), *Name, ArrayIndex, *Value));
	}
}

void FExportTextWriter::WriteCustomProperties(const FString& Kind, const FString& Payload)
{
	WriteLine(TEXT("CustomProperties ") + Kind + TEXT(" ") + Payload);
}

void FExportTextWriter::WriteLine(const FString& Line)
{
	for (int32 Level = 0; Level < Depth; ++Level)
	{
		Text += TEXT("   ");
	}
	Text += Line;
	Text += TEXT("\n");
}

void FExportTextWriter::WriteObjectAsRead(const FExportTextObject& Object)
{
	BeginObjectRaw(Object.BeginText);
	for (const FExportTextEntry& Entry : Object.Entries)
	{
		WriteEntryAsRead(Entry);
	}
	EndObjectRaw(Object.EndText);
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
		WriteLine(Entry.Text);
	}
}
