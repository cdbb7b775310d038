// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

#include <cstddef>
#include <cstdint>

/**
 * The properties the fuzz targets check, one function per target. Each returns an empty string
 * when the input keeps the property and a description of the violation otherwise. The libFuzzer
 * entry points abort on a violation; the corpus test runs every kept input through the same
 * functions in the ordinary build.
 */
namespace ScrivletFuzz
{
	/** Loads the plug-in as the editor does, so its node classes load as themselves. Idempotent. */
	void StartEditorOnce();

	/**
	 * Bytes as a text-asset file: decoding and loading never crash, and when the text is accepted,
	 * its saved text loads again and saves to the same text.
	 */
	FString CheckTextAssetRoundTrip(const uint8_t* Data, size_t Size);

	/** Bytes as an action script: parsing never crashes, and a refusal names its line. */
	FString CheckActionScriptParse(const uint8_t* Data, size_t Size);
}
