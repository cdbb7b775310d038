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
	// Past a few levels the indentation stops growing: the reader ignores it, and indenting every
	// line of a deeply nested text by its full depth would make the text quadratic in that depth.
	static const FString Indentation = []()
	{
		FString Spaces;
		for (int32 Level = 0; Level < MaxIndentedDepth; ++Level)
		{
			Spaces += TEXT("   ");
		}
		return Spaces;
	}();
	const int32 Levels = FMath::Min(Depth, MaxIndentedDepth);
	Text.Append(*Indentation, Levels * 3);
	Text += Line;
	Text.AppendChar(TEXT('\n'));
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
	BeginObjectRaw(Object.BeginText);
	Open.Add(FOpenBlock{ &Object, 0 });
	while (!Open.IsEmpty())
	{
		FOpenBlock& Top = Open.Last();
		if (Top.NextEntry >= Top.Object->Entries.Num())
		{
			EndObjectRaw(Top.Object->EndText);
			Open.Pop(false);
			continue;
		}
		const FExportTextEntry& Entry = Top.Object->Entries[Top.NextEntry++];
		if (Entry.Kind == EExportTextEntryKind::Object)
		{
			check(Entry.Object.IsValid());
			BeginObjectRaw(Entry.Object->BeginText);
			Open.Add(FOpenBlock{ Entry.Object.Get(), 0 });
		}
		else
		{
			WriteLine(Entry.Text);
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
		WriteLine(Entry.Text);
	}
}
