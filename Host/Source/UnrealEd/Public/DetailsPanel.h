// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#if !WITH_HOST_EXTENSIONS
#error "A header of the host's own: the engine has no such header, so the plug-in must not include it."
#endif

#include "CoreMinimal.h"

class UObject;
class FProperty;

/** Outcome of a details-panel edit. */
enum class EDetailsPanelEditResult : uint8
{
	/** The value was set inside a transaction and the object was told. */
	Applied,
	/** The new value equals the current one; nothing was done. */
	Unchanged,
	/** The object has no property of that name. */
	NoSuchProperty,
	/** The property is not editable in the details panel (no Edit flag, or EditConst). */
	NotEditable,
	/** The property's EditCondition is false now. */
	EditConditionFalse,
	/** The text is not a value of the property's type. */
	InvalidValue,
};

/** A short English description of a result, for logs and test messages. */
UNREALED_API const TCHAR* LexToString(EDetailsPanelEditResult Result);

/**
 * The details panel's edit path, without the widgets: sets one reflected property of an object
 * from text as the panel does when the user commits a value. The host's property editors and
 * tests call it; node code sees exactly what it would see from the editor's panel.
 */
class FDetailsPanel
{
public:
	/**
	 * Edits Object's property PropertyName to the value ValueText (export-text form; numbers as
	 * typed; integers must be whole numbers). Only properties with the Edit flag are edited, only while their "EditCondition" (a
	 * bool property, "!" negates) holds; numbers are clamped to "ClampMin"/"ClampMax". An applied
	 * edit opens the transaction "Edit <display name>", calls PreEditChange, Modify, sets the value
	 * and calls PostEditChangeProperty with an event naming the property (ValueSet).
	 */
	UNREALED_API static EDetailsPanelEditResult SetPropertyValueFromText(UObject* Object, FName PropertyName, const FString& ValueText);

	/** Whether the panel would let the user edit the property now; OutReason says why not. */
	UNREALED_API static bool CanEditProperty(const UObject* Object, FName PropertyName, EDetailsPanelEditResult* OutReason = nullptr);

	/** The property's value in export-text form, as the panel shows it; false without such a property. */
	UNREALED_API static bool GetPropertyValueText(const UObject* Object, FName PropertyName, FString& OutValueText);

	/** The name the panel shows: the "DisplayName" metadata, or the property name made readable ("FontSize" -> "Font Size"). */
	UNREALED_API static FText GetPropertyDisplayName(const FProperty* Property);
};
