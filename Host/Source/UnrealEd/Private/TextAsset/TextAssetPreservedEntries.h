// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "TextAsset/ExportTextDocument.h"

class UObject;

/**
 * Lines of an object of a registered class that the reader kept without applying them (property
 * lines the class does not have, custom properties of kinds it does not read, sub-object blocks),
 * so that saving the object writes them back. Kept beside the object for its lifetime.
 */
struct FTextAssetPreservedEntries
{
	TArray<FExportTextEntry> SubObjects;
	TArray<FExportTextEntry> Properties;
	TArray<FExportTextEntry> CustomProperties;

	bool IsEmpty() const
	{
		return SubObjects.IsEmpty() && Properties.IsEmpty() && CustomProperties.IsEmpty();
	}

	/** Keeps Entries for Object (replacing earlier ones); empty entries just forget Object. */
	static void Set(const UObject* Object, FTextAssetPreservedEntries&& Entries);

	/** The entries kept for Object, or null. Entries of a destroyed object are never returned. */
	static const FTextAssetPreservedEntries* Find(const UObject* Object);

	/** Forgets Object's entries. */
	static void Remove(const UObject* Object);
};
