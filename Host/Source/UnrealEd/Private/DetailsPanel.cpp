// Copyright 2026 Scrivlet. All Rights Reserved.

#include "DetailsPanel.h"

#include "ScopedTransaction.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

#include <new>

// Reads and edits single properties of an object as text, looked up by property name. An edit
// passes CanEditProperty first, is then parsed into a scratch copy, and reaches the live object
// only if it parsed and differs from the current value. That write happens inside an undo
// transaction, between the PreEditChange and PostEditChangeProperty notifications. Refusals come
// back as an EDetailsPanelEditResult, which LexToString puts into words. Reading needs only that
// the property exists, not that it is editable.
#define LOCTEXT_NAMESPACE "PropertyEditor"

namespace UE::DetailsPanel::Private
{
	/** A standalone value of a property, destroyed with the scope. */
	class FScratchValue
	{
	public:
		explicit FScratchValue(const FProperty* InProperty)
			: Property(InProperty)
		{
			// Raw memory of the property's own size. The alignment given here must match the one
			// in the destructor's delete, and InitializeValue must run before anything is copied
			// in, because the copy expects a constructed value.
			Data = ::operator new((size_t)Property->GetSize(), std::align_val_t(16));
			Property->InitializeValue(Data);
		}

		~FScratchValue()
		{
			Property->DestroyValue(Data);
			::operator delete(Data, std::align_val_t(16));
		}

		// A copy would share Data, and both scopes would then destroy and free the same buffer.
		FScratchValue(const FScratchValue&) = delete;
		FScratchValue& operator=(const FScratchValue&) = delete;

		void* Get() const
		{
			return Data;
		}

	private:
		const FProperty* Property;
		void* Data;
	};

	/** "bFlag" or "!bFlag" naming a bool property of the same object; anything else never holds. */
	bool IsEditConditionMet(const UObject* Object, const FString& Condition)
	{
		// Trimmed here and again after the "!", so " ! bFlag " names bFlag just as "!bFlag" does.
		FString Name = Condition.TrimStartAndEnd();
		bool bNegated = false;
		if (Name.StartsWith(TEXT("!")))
		{
			bNegated = true;
			Name = Name.RightChop(1).TrimStartAndEnd();
		}
		const FBoolProperty* ConditionProperty = FindFProperty<FBoolProperty>(Object->GetClass(), FName(*Name));
		// A missing name, a property that is not a bool, or an expression such as "bA && bB" ends
		// here. The result is false before negation is considered, so "!bMissing" does not hold
		// either.
		if (ConditionProperty == nullptr)
		{
			return false;
		}
		const bool bValue = ConditionProperty->GetPropertyValue_InContainer(Object);
		return bNegated ? !bValue : bValue;
	}

	// Takes an optional sign and then decimal digits only: "-12" and "+3" pass, while "", "-",
	// "1.5" and "0x10" fail.
	bool IsWholeNumber(const FString& Text)
	{
		const TCHAR* Chars = *Text;
		int32 Index = 0;
		if (Chars[Index] == TEXT('-') || Chars[Index] == TEXT('+'))
		{
			++Index;
		}
		// The end of the text at this point means it was empty or held just a sign.
		if (Chars[Index] == 0)
		{
			return false;
		}
		for (; Chars[Index] != 0; ++Index)
		{
			if (Chars[Index] < TEXT('0') || Chars[Index] > TEXT('9'))
			{
				return false;
			}
		}
		return true;
	}

	/** Parses a number the way a numeric entry box does, clamped by the property's metadata. */
	bool ParseClampedNumber(const FNumericProperty* Property, const FString& Text, void* OutValue)
	{
		const FString Trimmed = Text.TrimStartAndEnd();
		// The whole text is checked up front because the conversions below stop quietly at the
		// first character they can't use: "12abc" would otherwise be taken as 12.
		if (Property->IsInteger() ? !IsWholeNumber(Trimmed) : !Trimmed.IsNumeric())
		{
			return false;
		}
		if (Property->IsInteger())
		{
			int64 Value = FCString::Atoi64(*Trimmed);
			// A number outside the limits is pulled in, not refused. With ClampMin "0" and
			// ClampMax "100", "250" becomes 100 and "-5" becomes 0. The maximum is applied last,
			// so it wins if the two limits cross.
			if (const FString* ClampMin = Property->FindMetaData(TEXT("ClampMin")))
			{
				Value = FMath::Max(Value, (int64)FCString::Atod(**ClampMin));
			}
			if (const FString* ClampMax = Property->FindMetaData(TEXT("ClampMax")))
			{
				Value = FMath::Min(Value, (int64)FCString::Atod(**ClampMax));
			}
			Property->SetIntPropertyValue(OutValue, Value);
		}
		else
		{
			double Value = FCString::Atod(*Trimmed);
			if (const FString* ClampMin = Property->FindMetaData(TEXT("ClampMin")))
			{
				Value = FMath::Max(Value, FCString::Atod(**ClampMin));
			}
			if (const FString* ClampMax = Property->FindMetaData(TEXT("ClampMax")))
			{
				Value = FMath::Min(Value, FCString::Atod(**ClampMax));
			}
			Property->SetFloatingPointPropertyValue(OutValue, Value);
		}
		return true;
	}
}

const TCHAR* LexToString(EDetailsPanelEditResult Result)
{
	switch (Result)
	{
	case EDetailsPanelEditResult::Applied:
		return TEXT("applied");
	case EDetailsPanelEditResult::Unchanged:
		return TEXT("value unchanged");
	case EDetailsPanelEditResult::NoSuchProperty:
		return TEXT("no such property");
	case EDetailsPanelEditResult::NotEditable:
		return TEXT("property not editable");
	case EDetailsPanelEditResult::EditConditionFalse:
		return TEXT("edit condition not met");
	case EDetailsPanelEditResult::InvalidValue:
		return TEXT("invalid value");
	default:
		return TEXT("unknown");
	}
}

// Tests run from general to specific and the first that fails gives the reason: existence, edit
// flags, the EditCondition metadata, then the object's own CanEditChange. Applied stands for "may
// be edited" here, as nothing is written. OutReason may be null.
bool FDetailsPanel::CanEditProperty(const UObject* Object, FName PropertyName, EDetailsPanelEditResult* OutReason)
{
	using namespace UE::DetailsPanel::Private;
	check(Object != nullptr);

	EDetailsPanelEditResult Reason = EDetailsPanelEditResult::Applied;
	const FProperty* Property = FindFProperty<FProperty>(Object->GetClass(), PropertyName);
	if (Property == nullptr)
	{
		Reason = EDetailsPanelEditResult::NoSuchProperty;
	}
	else if (!Property->HasAnyPropertyFlags(CPF_Edit) || Property->HasAnyPropertyFlags(CPF_EditConst))
	{
		Reason = EDetailsPanelEditResult::NotEditable;
	}
	else if (const FString* Condition = Property->FindMetaData(TEXT("EditCondition")); Condition != nullptr && !IsEditConditionMet(Object, *Condition))
	{
		Reason = EDetailsPanelEditResult::EditConditionFalse;
	}
	else if (!Object->CanEditChange(Property))
	{
		// A veto by the object is reported the same way as a property whose flags forbid editing.
		Reason = EDetailsPanelEditResult::NotEditable;
	}

	if (OutReason != nullptr)
	{
		*OutReason = Reason;
	}
	return Reason == EDetailsPanelEditResult::Applied;
}

EDetailsPanelEditResult FDetailsPanel::SetPropertyValueFromText(UObject* Object, FName PropertyName, const FString& ValueText)
{
	using namespace UE::DetailsPanel::Private;
	check(Object != nullptr);

	EDetailsPanelEditResult Reason = EDetailsPanelEditResult::Applied;
	if (!CanEditProperty(Object, PropertyName, &Reason))
	{
		return Reason;
	}
	// Not null: CanEditProperty has just found the same name on the same class.
	FProperty* Property = FindFProperty<FProperty>(Object->GetClass(), PropertyName);
	void* LiveValue = Property->ContainerPtrToValuePtr<void>(Object);

	// Parse into a copy first: a value that does not parse must leave the object untouched.
	FScratchValue NewValue(Property);
	// Starting from the current value means that whatever the import does not write keeps its
	// present content and compares as equal below.
	Property->CopyCompleteValue(NewValue.Get(), LiveValue);
	const FNumericProperty* NumericProperty = CastField<FNumericProperty>(Property);
	// Enum-backed numbers go through text import instead, since their text may be an enumerator's
	// name, which ParseClampedNumber would refuse.
	if (NumericProperty != nullptr && !NumericProperty->IsEnum())
	{
		if (!ParseClampedNumber(NumericProperty, ValueText, NewValue.Get()))
		{
			return EDetailsPanelEditResult::InvalidValue;
		}
	}
	else if (Property->ImportText_Direct(*ValueText, NewValue.Get(), Object, PPF_None) == nullptr)
	{
		return EDetailsPanelEditResult::InvalidValue;
	}

	// Compared after clamping: if the value is 100 and ClampMax is 100, entering "250" gives
	// Unchanged. Returning before the transaction opens means no undo step and no notifications.
	if (Property->Identical(LiveValue, NewValue.Get()))
	{
		return EDetailsPanelEditResult::Unchanged;
	}

	// Stays open until the function returns, so changes the object makes in PostEditChangeProperty
	// can join the same undo step.
	const FScopedTransaction Transaction(TEXT("PropertyEditor"), FText::Format(LOCTEXT("EditPropertyTransaction", "Edit {0}"), GetPropertyDisplayName(Property)), Object);
	Object->PreEditChange(Property);
	// Must come before the copy, so that the undo record holds the old value.
	Object->Modify();
	Property->CopyCompleteValue(LiveValue, NewValue.Get());
	FPropertyChangedEvent ChangedEvent(Property, EPropertyChangeType::ValueSet);
	Object->PostEditChangeProperty(ChangedEvent);
	return EDetailsPanelEditResult::Applied;
}

bool FDetailsPanel::GetPropertyValueText(const UObject* Object, FName PropertyName, FString& OutValueText)
{
	check(Object != nullptr);
	const FProperty* Property = FindFProperty<FProperty>(Object->GetClass(), PropertyName);
	if (Property == nullptr)
	{
		return false;
	}
	// The export appends to the string, so earlier content has to go first. When the property is
	// missing, the caller's string is left as it was.
	OutValueText.Empty();
	Property->ExportTextItem_Direct(OutValueText, Property->ContainerPtrToValuePtr<void>(Object), nullptr, const_cast<UObject*>(Object), PPF_None);
	return true;
}

FText FDetailsPanel::GetPropertyDisplayName(const FProperty* Property)
{
	check(Property != nullptr);
	return Property->GetDisplayNameText();
}

#undef LOCTEXT_NAMESPACE
