// Copyright 2026 Scrivlet. All Rights Reserved.

#include "UObject/UnrealType.h"

#include "Internationalization/Internationalization.h"
#include "PropertyText.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <limits>
#include <type_traits>
#include <vector>

namespace
{
	/** Reads a bare word (letters, digits, '_', '.', '+', '-', ':'), optionally quoted. */
	const TCHAR* ReadWord(const TCHAR* Buffer, FString& Out)
	{
		Buffer = PropertyText::SkipBlanks(Buffer);
		if (*Buffer == TEXT('"'))
		{
			return PropertyText::ReadQuoted(Buffer, Out);
		}
		Out.Empty();
		// The colon is accepted so that a qualified enumerator such as EColor::Red is read as one
		// word. Reading stops at the first other character, so a comma or parenthesis is left for
		// the caller.
		while ((*Buffer >= TEXT('a') && *Buffer <= TEXT('z')) || (*Buffer >= TEXT('A') && *Buffer <= TEXT('Z')) || (*Buffer >= TEXT('0') && *Buffer <= TEXT('9')) || *Buffer == TEXT('_') || *Buffer == TEXT('.') || *Buffer == TEXT('+') || *Buffer == TEXT('-') || *Buffer == TEXT(':'))
		{
			Out.AppendChar(*Buffer);
			++Buffer;
		}
		// No characters at all is a failure, so an empty value is never taken for a word. A quoted
		// empty string does succeed above and is left to the caller's own parsing.
		return Out.IsEmpty() ? nullptr : Buffer;
	}

	/** Parses a whole word as a floating-point number (NaN and infinities included); false when it is not one. */
	bool ParseDouble(const FString& Word, double& OutDouble)
	{
		const TCHAR* Start = *Word;
		TCHAR* End = nullptr;
		OutDouble = std::wcstod(Start, &End);
		// End == Start means nothing was converted, and a character left at End means trailing
		// text, so "12abc" is refused rather than read as 12.
		return End != Start && *End == 0;
	}

	// Decides which parser ParseNumberAs uses for an integer. "2.5", "1e3", "nan" and "inf" take
	// the floating-point route; "12" does not. Plain digits must stay off that route because a
	// double holds whole numbers exactly only up to 2^53, which would damage large 64-bit values.
	bool LooksFloating(const FString& Word)
	{
		for (const TCHAR Char : Word.GetCharArray())
		{
			if (Char == TEXT('.') || Char == TEXT('e') || Char == TEXT('E') || Char == TEXT('n') || Char == TEXT('N') || Char == TEXT('i') || Char == TEXT('I'))
			{
				return true;
			}
		}
		return false;
	}

	/**
	 * Parses a whole word as a number of type T. False when it is not a number, when it is NaN or
	 * infinite, or when T cannot hold it: nothing is ever converted out of range (which C++ leaves
	 * undefined for floating-point sources). Integers take whole numbers and also numbers written
	 * with a fraction or an exponent, truncated toward zero.
	 */
	template <typename T>
	bool ParseNumberAs(const FString& Word, T& OutValue)
	{
		if constexpr (std::is_floating_point_v<T>)
		{
			double Double = 0;
			// The range is tested while the value is still a double. For float, "1e39" is finite
			// as a double but above the largest float, so it is refused before the cast.
			if (!ParseDouble(Word, Double) || !std::isfinite(Double) || std::fabs(Double) > double(std::numeric_limits<T>::max()))
			{
				return false;
			}
			OutValue = T(Double);
			return true;
		}
		else
		{
			if (LooksFloating(Word))
			{
				double Double = 0;
				if (!ParseDouble(Word, Double) || !std::isfinite(Double))
				{
					return false;
				}
				// Truncation comes before the range test, so "255.9" becomes 255 and fits a uint8,
				// and "-0.5" becomes a zero that an unsigned type accepts.
				Double = std::trunc(Double);
				// Both bounds are powers of two, which a double holds exactly.
				const double Limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
				// For int8, digits is 7, so Limit is 128 and the range is -128 up to but not
				// including 128. For uint8, digits is 8, which gives 0 up to but not including
				// 256.
				const double Lowest = std::is_signed_v<T> ? -Limit : 0.0;
				// The upper bound is exclusive because the largest 64-bit integers have no exact
				// double: the maximum itself would round up to Limit and let an overflowing value
				// through.
				if (!(Double >= Lowest && Double < Limit))
				{
					return false;
				}
				OutValue = T(Double);
				return true;
			}
			const TCHAR* Start = *Word;
			TCHAR* End = nullptr;
			// The conversion functions set errno on overflow but do not clear it on success, so an
			// old ERANGE would make a good number look out of range.
			errno = 0;
			// Negative text is split off because wcstoull accepts a minus sign and wraps: "-1"
			// would come back as the largest unsigned value.
			if (*Start == TEXT('-'))
			{
				const long long Signed = std::wcstoll(Start, &End, 10);
				// lowest() is 0 for an unsigned type, so "-5" is refused here, as is "-129" for
				// int8.
				if (End == Start || *End != 0 || errno == ERANGE || Signed < static_cast<long long>(std::numeric_limits<T>::lowest()))
				{
					return false;
				}
				if constexpr (std::is_signed_v<T>)
				{
					OutValue = T(Signed);
					return true;
				}
				else
				{
					// Only a zero may carry a minus sign in an unsigned value.
					OutValue = T(0);
					return Signed == 0;
				}
			}
			const unsigned long long Unsigned = std::wcstoull(Start, &End, 10);
			// Comparing in the widest unsigned type lets one test serve all the integer types:
			// "128" fails for int8 and passes for uint8.
			if (End == Start || *End != 0 || errno == ERANGE || Unsigned > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
			{
				return false;
			}
			OutValue = T(Unsigned);
			return true;
		}
	}

	// Writes six digits after the point, so 1.5 becomes "1.500000".
	FString FormatFloat(double Value)
	{
		wchar_t Buffer[128];
		std::swprintf(Buffer, 128, L"%f", Value);
		return FString(Buffer);
	}
}

// Defines StaticClass for one field type. The descriptor is built on the first call, and TSuper is
// evaluated during that build, so the parent's descriptor exists before the child's. It is
// allocated and never deleted, so its address can serve as the type's identity for the whole run,
// even while statics are being destroyed.
#define SCRIVLET_IMPLEMENT_FIELD(TClass, TName, TSuper) \
	FFieldClass* TClass::StaticClass() \
	{ \
		static FFieldClass* Class = new FFieldClass(TEXT(TName), TSuper); \
		return Class; \
	}

// --------------------------------------------------------------------------------------------
// FFieldClass / FField

FFieldClass::FFieldClass(const TCHAR* InName, FFieldClass* InSuperClass)
	: Name(InName)
	, SuperClass(InSuperClass)
{
}

FString FFieldClass::GetName() const
{
	return Name.ToString();
}

// Walks from this class up through its parents and compares addresses. A class counts as a child
// of itself, and a null InClass gives false.
bool FFieldClass::IsChildOf(const FFieldClass* InClass) const
{
	for (const FFieldClass* Class = this; Class; Class = Class->SuperClass)
	{
		if (Class == InClass)
		{
			return true;
		}
	}
	return false;
}

FFieldClass* FField::StaticClass()
{
	static FFieldClass* Class = new FFieldClass(TEXT("Field"), nullptr);
	return Class;
}

FField::FField(FName InName)
	: NamePrivate(InName)
{
}

FField::~FField()
{
}

FString FField::GetName() const
{
	return NamePrivate.ToString();
}

// Gives "Owner:Name", or the bare name while the field has no owner. An inner field, such as the
// element of an array, is shown under the struct that owns the outermost field.
FString FField::GetFullName() const
{
	UStruct* Owner = GetOwnerStruct();
	return Owner ? Owner->GetName() + TEXT(":") + GetName() : GetName();
}

// Inner properties have an OwnerField instead of their own struct, so this climbs to the outermost
// field first. For the element property of an array member, the array is one step up and its
// OwnerStruct is the answer. The result is null for a field not yet attached to a struct.
UStruct* FField::GetOwnerStruct() const
{
	const FField* Field = this;
	while (Field->OwnerField)
	{
		Field = Field->OwnerField;
	}
	return Field->OwnerStruct;
}

UClass* FField::GetOwnerClass() const
{
	UStruct* Owner = GetOwnerStruct();
	// Gives null when the owner is a struct that is not a class, so callers must not take null to
	// mean that there is no owner; GetOwnerStruct tells the two apart.
	return (Owner && Owner->IsA(UClass::StaticClass())) ? (UClass*)Owner : nullptr;
}

const FString& FField::GetMetaData(const TCHAR* Key) const
{
	return GetMetaData(FName(Key));
}

const FString& FField::GetMetaData(const FName& Key) const
{
	const FString* Found = MetaDataMap.Find(Key);
	// The result refers either to the map's own entry or to the shared value for missing keys.
	// Copy it if the metadata may change while it is in use. Code that must tell a missing key
	// from a present one uses FindMetaData instead.
	return Found ? *Found : EmptyMetaDataValue();
}

bool FField::HasMetaData(const TCHAR* Key) const
{
	return MetaDataMap.Contains(FName(Key));
}

bool FField::HasMetaData(const FName& Key) const
{
	return MetaDataMap.Contains(Key);
}

const FString* FField::FindMetaData(const TCHAR* Key) const
{
	return MetaDataMap.Find(FName(Key));
}

const FString* FField::FindMetaData(const FName& Key) const
{
	return MetaDataMap.Find(Key);
}

// Presence of the key is not enough: the value has to compare equal to "true", so a key set to "1"
// reads as false.
bool FField::GetBoolMetaData(const TCHAR* Key) const
{
	return GetMetaData(Key) == TEXT("true");
}

int32 FField::GetIntMetaData(const TCHAR* Key) const
{
	// Reads the leading decimal number and ignores what follows, so "12px" gives 12. Text with no
	// number at its start gives 0, which cannot be told from a real zero.
	return (int32)std::wcstol(*GetMetaData(Key), nullptr, 10);
}

float FField::GetFloatMetaData(const TCHAR* Key) const
{
	// Trailing text is ignored as in GetIntMetaData, so "0.5 cm" gives 0.5.
	return (float)std::wcstod(*GetMetaData(Key), nullptr);
}

void FField::SetMetaData(const TCHAR* Key, const TCHAR* InValue)
{
	MetaDataMap.Add(FName(Key), FString(InValue));
}

void FField::SetMetaData(const FName& Key, const TCHAR* InValue)
{
	MetaDataMap.Add(Key, FString(InValue));
}

void FField::RemoveMetaData(const TCHAR* Key)
{
	MetaDataMap.Remove(FName(Key));
}

FText FField::GetDisplayNameText() const
{
	// An explicit DisplayName wins. Otherwise the label is built from the field's name, and the
	// helper is told whether this is a bool because such names carry a "b" prefix.
	if (const FString* DisplayName = FindMetaData(TEXT("DisplayName")))
	{
		return FText::FromString(*DisplayName);
	}
	return FText::FromString(MakeFieldDisplayName(GetName(), IsA<FBoolProperty>()));
}

FText FField::GetToolTipText(bool bShortTooltip) const
{
	return FText::FromString(GetMetaData(TEXT("ToolTip")));
}

// --------------------------------------------------------------------------------------------
// FProperty

SCRIVLET_IMPLEMENT_FIELD(FProperty, "Property", FField::StaticClass())

FProperty::FProperty(FName InName, EPropertyFlags InFlags, int32 InElementSize)
	: FField(InName)
	, ElementSize(InElementSize)
	, PropertyFlags(InFlags)
{
}

// Turns a container address into a value address. With no accessor the container address is itself
// the value address. FBoolProperty replaces this, because a bitfield needs its byte found first.
void* FProperty::ContainerVoidPtrToValuePtrInternal(void* Container, int32 ArrayIndex) const
{
	check(ArrayIndex >= 0 && ArrayIndex < ArrayDim);
	check(Container);
	return ValueAccessor ? ValueAccessor(Container) : Container;
}

// A null B is passed on as a null value, not as an offset from null. Most property types then
// compare A with their empty or zero value; FStructProperty reports a difference instead.
bool FProperty::Identical_InContainer(const void* A, const void* B, int32 ArrayIndex, uint32 PortFlags) const
{
	return Identical(ContainerPtrToValuePtr<void>(A, ArrayIndex), B ? ContainerPtrToValuePtr<void>(B, ArrayIndex) : nullptr, PortFlags);
}

// Data must hold a constructed value. It is destroyed first so that what it owns is released, then
// constructed again, which leaves it ready for use. Arrays and structs replace this with their own
// versions.
void FProperty::ClearValue(void* Data) const
{
	DestroyValue(Data);
	InitializeValue(Data);
}

void FProperty::CopyCompleteValue_InContainer(void* Dest, const void* Src) const
{
	CopyCompleteValue(ContainerPtrToValuePtr<void>(Dest), ContainerPtrToValuePtr<void>(Src));
}

void FProperty::InitializeValue_InContainer(void* Dest) const
{
	InitializeValue(ContainerPtrToValuePtr<void>(Dest));
}

void FProperty::DestroyValue_InContainer(void* Dest) const
{
	DestroyValue(ContainerPtrToValuePtr<void>(Dest));
}

void FProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	check(PropertyValue);
	ExportText_Internal(ValueStr, PropertyValue, DefaultValue, Parent, PortFlags, ExportRootScope);
}

// A null DefaultContainer must stay null all the way down, since a null default means there is
// nothing to compare with.
void FProperty::ExportTextItem_InContainer(FString& ValueStr, const void* Container, const void* DefaultContainer, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	ExportTextItem_Direct(ValueStr, ContainerPtrToValuePtr<void>(Container), DefaultContainer ? ContainerPtrToValuePtr<void>(DefaultContainer) : nullptr, Parent, PortFlags, ExportRootScope);
}

bool FProperty::ExportText_InContainer(int32 Index, FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const void* Value = ContainerPtrToValuePtr<void>(Data, Index);
	const void* DeltaValue = Delta ? ContainerPtrToValuePtr<void>(Delta, Index) : nullptr;
	// A value equal to its delta adds nothing to ValueStr and gives false, so the caller can leave
	// out the member's name and separator as well. Without a Delta the value is written
	// unconditionally.
	if (DeltaValue && Identical(Value, DeltaValue, PortFlags))
	{
		return false;
	}
	ExportTextItem_Direct(ValueStr, Value, DeltaValue, Parent, PortFlags, ExportRootScope);
	return true;
}

// Entry point for reading text. On success the result points just past the text that was used, so
// callers can go on with the next value; null means failure. Leading blanks are removed here
// because the text, object and array readers test the very first character for a quote, a keyword
// or a parenthesis.
const TCHAR* FProperty::ImportText_Direct(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags) const
{
	if (!Buffer || !PropertyPtr)
	{
		return nullptr;
	}
	return ImportText_Internal(PropertyText::SkipBlanks(Buffer), PropertyPtr, OwnerObject, PortFlags);
}

const TCHAR* FProperty::ImportText_InContainer(const TCHAR* Buffer, void* Container, UObject* OwnerObject, int32 PortFlags) const
{
	return ImportText_Direct(Buffer, ContainerPtrToValuePtr<void>(Container), OwnerObject, PortFlags);
}

// The base version reports nothing, which is right for values that hold no objects. Types that do
// hold them override it, and containers pass the call on to their inner properties.
void FProperty::AddReferencedObjects(FReferenceCollector& Collector, void* Value) const
{
}

// --------------------------------------------------------------------------------------------
// FBoolProperty

SCRIVLET_IMPLEMENT_FIELD(FBoolProperty, "BoolProperty", FProperty::StaticClass())

FBoolProperty::FBoolProperty(FName InName, EPropertyFlags InFlags, int32 InElementSize)
	: FProperty(InName, InFlags, InElementSize)
{
}

// The bitfield form. Its value address is the byte that contains the bit, hence the element size
// of 1, and the getter and setter give access while that byte is still unknown.
FBoolProperty::FBoolProperty(FName InName, EPropertyFlags InFlags, int32 InElementSize, FBitGetter InGetter, FBitSetter InSetter)
	: FProperty(InName, InFlags, 1)
	, Getter(InGetter)
	, Setter(InSetter)
{
}

// The result is kept in ByteOffset and FieldMask, so the search is done once per property and
// serves all later containers. Container must be a live instance of the owner struct, and its bit
// is changed for a moment during the search.
void FBoolProperty::LocateBit(void* Container) const
{
	// A bitfield has no address; find its byte and bit by flipping it once in a live container.
	UStruct* Owner = GetOwnerStruct();
	check(Owner && Owner->GetPropertiesSize() > 0);
	int32 Size = Owner->GetPropertiesSize();
	// The whole struct is copied before the flip so that the one changed byte can be found by
	// comparison.
	std::vector<uint8> Before((uint8*)Container, (uint8*)Container + Size);
	bool bOriginal = Getter(Container);
	Setter(Container, !bOriginal);
	const uint8* After = (const uint8*)Container;
	for (int32 Offset = 0; Offset < Size; ++Offset)
	{
		if (Before[Offset] != After[Offset])
		{
			ByteOffset = Offset;
			// XOR leaves just the bits that changed: 0101 before and 0001 after give the mask
			// 0100.
			FieldMask = (uint8)(Before[Offset] ^ After[Offset]);
			break;
		}
	}
	// The original value is put back before the check, so the container ends as it began.
	Setter(Container, bOriginal);
	// A negative ByteOffset means no byte changed. The mask test requires a single bit: 0100 &
	// 0011 is 0, while a two-bit mask such as 0110 & 0101 leaves 0100 and fails.
	checkf(ByteOffset >= 0 && (FieldMask & (FieldMask - 1)) == 0, TEXT("Could not locate bitfield %s"), *GetName());
}

void* FBoolProperty::ContainerVoidPtrToValuePtrInternal(void* Container, int32 ArrayIndex) const
{
	check(ArrayIndex == 0 && Container);
	if (IsNativeBool())
	{
		return ValueAccessor ? ValueAccessor(Container) : Container;
	}
	// The bit is located on first use. GetPropertyValue and SetPropertyValue get only a byte
	// address and cannot search for themselves, so for a bitfield this call has to come before
	// them.
	if (ByteOffset < 0)
	{
		LocateBit(Container);
	}
	return (uint8*)Container + ByteOffset;
}

bool FBoolProperty::GetPropertyValue(const void* A) const
{
	if (IsNativeBool())
	{
		return *(const bool*)A;
	}
	check(ByteOffset >= 0);
	return (*(const uint8*)A & FieldMask) != 0;
}

void FBoolProperty::SetPropertyValue(void* A, bool bValue) const
{
	if (IsNativeBool())
	{
		*(bool*)A = bValue;
		return;
	}
	check(ByteOffset >= 0);
	uint8& Byte = *(uint8*)A;
	// Other bitfields may share this byte, so only the masked bit changes. With mask 0100, setting
	// turns 0001 into 0101 and clearing turns 0101 back into 0001.
	Byte = bValue ? (uint8)(Byte | FieldMask) : (uint8)(Byte & ~FieldMask);
}

bool FBoolProperty::GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex) const
{
	// A bitfield is read through its getter, which works on the container directly and does not
	// need the bit to have been located.
	return IsNativeBool() ? GetPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex)) : Getter(Container);
}

void FBoolProperty::SetPropertyValue_InContainer(void* Container, bool bValue, int32 ArrayIndex) const
{
	if (IsNativeBool())
	{
		SetPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex), bValue);
		return;
	}
	Setter(Container, bValue);
}

FString FBoolProperty::GetCPPType() const
{
	return IsNativeBool() ? FString(TEXT("bool")) : FString(TEXT("uint8"));
}

bool FBoolProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// Reads both sides through the mask, so differences in neighbouring bits do not matter. A
	// missing B counts as false.
	return GetPropertyValue(A) == (B ? GetPropertyValue(B) : false);
}

void FBoolProperty::InitializeValue(void* Dest) const
{
	if (IsNativeBool())
	{
		*(bool*)Dest = false;
		return;
	}
	*(uint8*)Dest &= (uint8)~FieldMask;
}

void FBoolProperty::DestroyValue(void* Dest) const
{
}

void FBoolProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
	// Copies the one flag rather than the byte, because a byte copy would also overwrite the
	// neighbouring bitfields in Dest.
	SetPropertyValue(Dest, GetPropertyValue(Src));
}

void FBoolProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	ValueStr += GetPropertyValue(PropertyValue) ? TEXT("True") : TEXT("False");
}

const TCHAR* FBoolProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags) const
{
	FString Word;
	const TCHAR* End = ReadWord(Buffer, Word);
	if (!End)
	{
		return nullptr;
	}
	if (Word == TEXT("True") || Word == TEXT("Yes") || Word == TEXT("On"))
	{
		SetPropertyValue(PropertyPtr, true);
		return End;
	}
	if (Word == TEXT("False") || Word == TEXT("No") || Word == TEXT("Off"))
	{
		SetPropertyValue(PropertyPtr, false);
		return End;
	}
	// Any other word must be a number, and zero is false: "0" and "0.0" clear the flag, "2" sets
	// it. NaN is refused because it would otherwise compare as non-zero and read as true.
	double Double = 0;
	if (!ParseDouble(Word, Double) || std::isnan(Double))
	{
		return nullptr;
	}
	SetPropertyValue(PropertyPtr, Double != 0.0);
	return End;
}

// --------------------------------------------------------------------------------------------
// Numeric properties

SCRIVLET_IMPLEMENT_FIELD(FNumericProperty, "NumericProperty", FProperty::StaticClass())

FString FNumericProperty::GetNumericPropertyValueToString(const void* Data) const
{
	if (IsFloatingPoint())
	{
		return FormatFloat(GetFloatingPointPropertyValue(Data));
	}
	wchar_t Buffer[64];
	// Only uint64 can exceed the signed 64-bit range. Through the signed path its largest value
	// would print as -1, while the smaller unsigned types fit and can share that path.
	if (GetCPPType() == TEXT("uint64"))
	{
		std::swprintf(Buffer, 64, L"%llu", (unsigned long long)GetUnsignedIntPropertyValue(Data));
	}
	else
	{
		std::swprintf(Buffer, 64, L"%lld", (long long)GetSignedIntPropertyValue(Data));
	}
	return FString(Buffer);
}

void FNumericProperty::SetNumericPropertyValueFromString(void* Data, const TCHAR* Value) const
{
	// The result is not passed on: text that cannot be parsed leaves Data as it was, and the
	// caller gets no sign of it.
	ImportText_Direct(Value, Data, nullptr, PPF_None);
}

// One reader for all the numeric types. The number is parsed into a local first and stored only
// when the whole word is valid for T, so a failed import leaves the property unchanged.
template <typename T>
const TCHAR* TProperty_Numeric<T>::ImportText_Internal(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags) const
{
	FString Word;
	const TCHAR* End = ReadWord(Buffer, Word);
	T Value {};
	// A value the type cannot hold is refused rather than wrapped or clamped: the text would
	// otherwise load as a different number than it says.
	if (!End || !ParseNumberAs<T>(Word, Value))
	{
		return nullptr;
	}
	*(T*)PropertyPtr = Value;
	return End;
}

// The reader's body is visible only in this source file, so each numeric type has to be
// instantiated here for other files to link against it. A new numeric type needs its own line.
template class TProperty_Numeric<int8>;
template class TProperty_Numeric<int16>;
template class TProperty_Numeric<int32>;
template class TProperty_Numeric<int64>;
template class TProperty_Numeric<uint8>;
template class TProperty_Numeric<uint16>;
template class TProperty_Numeric<uint32>;
template class TProperty_Numeric<uint64>;
template class TProperty_Numeric<float>;
template class TProperty_Numeric<double>;

// Adds the C++ type name to the StaticClass definition. GetNumericPropertyValueToString compares
// that name with "uint64" to choose its format, so the spelling matters to more than display.
#define SCRIVLET_IMPLEMENT_NUMERIC(TClass, TName, TCpp) \
	SCRIVLET_IMPLEMENT_FIELD(TClass, TName, FNumericProperty::StaticClass()) \
	FString TClass::GetCPPType() const \
	{ \
		return FString(TEXT(TCpp)); \
	}

SCRIVLET_IMPLEMENT_NUMERIC(FInt8Property, "Int8Property", "int8")
SCRIVLET_IMPLEMENT_NUMERIC(FInt16Property, "Int16Property", "int16")
SCRIVLET_IMPLEMENT_NUMERIC(FIntProperty, "IntProperty", "int32")
SCRIVLET_IMPLEMENT_NUMERIC(FInt64Property, "Int64Property", "int64")
SCRIVLET_IMPLEMENT_NUMERIC(FUInt16Property, "UInt16Property", "uint16")
SCRIVLET_IMPLEMENT_NUMERIC(FUInt32Property, "UInt32Property", "uint32")
SCRIVLET_IMPLEMENT_NUMERIC(FUInt64Property, "UInt64Property", "uint64")
SCRIVLET_IMPLEMENT_NUMERIC(FFloatProperty, "FloatProperty", "float")
SCRIVLET_IMPLEMENT_NUMERIC(FDoubleProperty, "DoubleProperty", "double")

SCRIVLET_IMPLEMENT_FIELD(FByteProperty, "ByteProperty", FNumericProperty::StaticClass())

FString FByteProperty::GetCPPType() const
{
	// With an enum attached, the type is written in the namespaced enum form, so an enum named
	// EColor gives TEnumAsByte<EColor::Type>.
	return Enum ? FString::Printf(TEXT("TEnumAsByte<%s::Type>"), *Enum->GetName()) : FString(TEXT("uint8"));
}

namespace
{
	// Writes the enumerator's name, or the number when there is no enum or the value has no name.
	// The number keeps an unnamed value from being lost, and ImportEnumValue reads both forms.
	void ExportEnumValue(FString& ValueStr, const UEnum* Enum, int64 Value)
	{
		FString Name = Enum ? Enum->GetNameStringByValue(Value) : FString();
		if (Name.IsEmpty())
		{
			ValueStr += FString::Printf(TEXT("%lld"), (long long)Value);
		}
		else
		{
			ValueStr += Name;
		}
	}

	/** Reads an enumerator by short or full name, or a number. */
	const TCHAR* ImportEnumValue(const TCHAR* Buffer, const UEnum* Enum, int64& OutValue)
	{
		FString Word;
		const TCHAR* End = ReadWord(Buffer, Word);
		if (!End)
		{
			return nullptr;
		}
		if (Enum)
		{
			int64 Value = Enum->GetValueByNameString(Word);
			// INDEX_NONE from the lookup means the word is not an enumerator of this enum, so it
			// gets a second chance as a number.
			if (Value != INDEX_NONE)
			{
				OutValue = Value;
				return End;
			}
		}
		return ParseNumberAs<int64>(Word, OutValue) ? End : nullptr;
	}
}

void FByteProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	if (Enum)
	{
		ExportEnumValue(ValueStr, Enum, *(const uint8*)PropertyValue);
		return;
	}
	TProperty_Numeric<uint8>::ExportText_Internal(ValueStr, PropertyValue, DefaultValue, Parent, PortFlags, ExportRootScope);
}

const TCHAR* FByteProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags) const
{
	if (!Enum)
	{
		return TProperty_Numeric<uint8>::ImportText_Internal(Buffer, PropertyPtr, OwnerObject, PortFlags);
	}
	int64 Value = 0;
	const TCHAR* End = ImportEnumValue(Buffer, Enum, Value);
	// The enum lookup works in 64 bits while the property is one byte. Values such as -1 or 256
	// are refused here, since the cast below would turn them into 255 and 0.
	if (!End || Value < 0 || Value > 255)
	{
		return nullptr;
	}
	*(uint8*)PropertyPtr = (uint8)Value;
	return End;
}

// --------------------------------------------------------------------------------------------
// FEnumProperty

SCRIVLET_IMPLEMENT_FIELD(FEnumProperty, "EnumProperty", FProperty::StaticClass())

FEnumProperty::FEnumProperty(FName InName, EPropertyFlags InFlags, UEnum* InEnum, FNumericProperty* InUnderlyingProp)
	: FProperty(InName, InFlags, InUnderlyingProp ? InUnderlyingProp->ElementSize : 1)
	, Enum(InEnum)
	, UnderlyingProp(InUnderlyingProp)
{
	// The initializer list guards against a null underlying property only so that this check is
	// reached and can report it.
	check(UnderlyingProp);
	// Takes ownership: the destructor deletes the underlying property. The back link lets
	// GetOwnerStruct climb from it to the struct that holds the enum.
	UnderlyingProp->OwnerField = this;
}

FEnumProperty::~FEnumProperty()
{
	delete UnderlyingProp;
}

FString FEnumProperty::GetCPPType() const
{
	return Enum ? Enum->GetName() : FString(TEXT("uint8"));
}

bool FEnumProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// Storage and comparison are left to the underlying number, so two values are equal when their
	// numbers are, named or not. A missing B counts as 0.
	return UnderlyingProp->GetSignedIntPropertyValue(A) == (B ? UnderlyingProp->GetSignedIntPropertyValue(B) : 0);
}

void FEnumProperty::InitializeValue(void* Dest) const
{
	UnderlyingProp->InitializeValue(Dest);
}

void FEnumProperty::DestroyValue(void* Dest) const
{
}

void FEnumProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
	UnderlyingProp->CopyCompleteValue(Dest, Src);
}

void FEnumProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	ExportEnumValue(ValueStr, Enum, UnderlyingProp->GetSignedIntPropertyValue(PropertyValue));
}

const TCHAR* FEnumProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags) const
{
	int64 Value = 0;
	const TCHAR* End = ImportEnumValue(Buffer, Enum, Value);
	if (!End)
	{
		return nullptr;
	}
	// A number the underlying type cannot hold is refused, not wrapped.
	alignas(8) uint8 Scratch[8] = {};
	// The scratch buffer has the size and alignment of the widest integer, so the trial write
	// below fits whatever the underlying type is.
	check(UnderlyingProp->ElementSize <= int32(sizeof(Scratch)));
	UnderlyingProp->SetIntPropertyValue(Scratch, Value);
	// Stores the value in the scratch buffer and reads it back: 300 cannot come back as 300 from a
	// one-byte type, so it is refused. PropertyPtr is written only after this test, so a failed
	// import leaves the old value.
	if (UnderlyingProp->GetSignedIntPropertyValue(Scratch) != Value)
	{
		return nullptr;
	}
	UnderlyingProp->SetIntPropertyValue(PropertyPtr, Value);
	return End;
}

// --------------------------------------------------------------------------------------------
// Strings, names, texts

SCRIVLET_IMPLEMENT_FIELD(FStrProperty, "StrProperty", FProperty::StaticClass())

FString FStrProperty::GetCPPType() const
{
	return FString(TEXT("FString"));
}

// Case counts, so changing "abc" to "Abc" is a real change that gets saved. A missing B stands for
// the empty string.
bool FStrProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	const FString& Left = *(const FString*)A;
	return B ? Left.Equals(*(const FString*)B, ESearchCase::CaseSensitive) : Left.IsEmpty();
}

void FStrProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	PropertyText::AppendQuoted(ValueStr, *(const FString*)PropertyValue);
}

const TCHAR* FStrProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags) const
{
	FString Value;
	// Inside an array the delimited flag is set and an unquoted string ends at a comma or closing
	// parenthesis. Without the flag, those characters belong to the string.
	const TCHAR* End = PropertyText::ReadString(Buffer, Value, (PortFlags & PPF_Delimited) != 0);
	if (End)
	{
		*(FString*)PropertyPtr = Value;
	}
	return End;
}

SCRIVLET_IMPLEMENT_FIELD(FNameProperty, "NameProperty", FProperty::StaticClass())

FString FNameProperty::GetCPPType() const
{
	return FString(TEXT("FName"));
}

bool FNameProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	const FName& Left = *(const FName*)A;
	if (!B)
	{
		return Left.IsNone();
	}
	// Case matters for an exact undo: compare the spelling too.
	const FName& Right = *(const FName*)B;
	// The cheap name comparison runs first, and the strings are built only for names that already
	// match.
	return Left == Right && Left.ToString().Equals(Right.ToString(), ESearchCase::CaseSensitive);
}

void FNameProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const FName& Name = *(const FName*)PropertyValue;
	// The empty name is written as the word "None", which the import below turns back into
	// NAME_None.
	PropertyText::AppendQuoted(ValueStr, Name.IsNone() ? FString(TEXT("None")) : Name.ToString());
}

const TCHAR* FNameProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags) const
{
	FString Value;
	const TCHAR* End = PropertyText::ReadString(Buffer, Value, (PortFlags & PPF_Delimited) != 0);
	if (End)
	{
		*(FName*)PropertyPtr = (Value.IsEmpty() || Value == TEXT("None")) ? FName(NAME_None) : FName(*Value);
	}
	return End;
}

SCRIVLET_IMPLEMENT_FIELD(FTextProperty, "TextProperty", FProperty::StaticClass())

FString FTextProperty::GetCPPType() const
{
	return FString(TEXT("FText"));
}

// Compares the identity of the text as well as what it shows. Two texts that display the same
// words differ if their namespace, key or source does, because they would be translated
// separately.
bool FTextProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	const FText& Left = *(const FText*)A;
	if (!B)
	{
		// A localized text differs from the default even when it displays nothing, because its
		// namespace and key would be lost if it were skipped.
		return Left.IsEmpty() && !FTextInspector::IsLocalized(Left);
	}
	const FText& Right = *(const FText*)B;
	return FTextInspector::IsLocalized(Left) == FTextInspector::IsLocalized(Right)
		&& FTextInspector::IsCultureInvariant(Left) == FTextInspector::IsCultureInvariant(Right)
		&& FTextInspector::GetNamespace(Left).Equals(FTextInspector::GetNamespace(Right), ESearchCase::CaseSensitive)
		&& FTextInspector::GetKey(Left).Equals(FTextInspector::GetKey(Right), ESearchCase::CaseSensitive)
		&& FTextInspector::GetSourceString(Left).Equals(FTextInspector::GetSourceString(Right), ESearchCase::CaseSensitive)
		&& Left.ToString().Equals(Right.ToString(), ESearchCase::CaseSensitive);
}

void FTextProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const FText& Text = *(const FText*)PropertyValue;
	// The localized form keeps namespace, key and source string, so the text can be rebuilt with
	// the same identity. All other texts keep just the string they display.
	if (FTextInspector::IsLocalized(Text))
	{
		ValueStr += TEXT("NSLOCTEXT(");
		PropertyText::AppendQuoted(ValueStr, FTextInspector::GetNamespace(Text));
		ValueStr += TEXT(", ");
		PropertyText::AppendQuoted(ValueStr, FTextInspector::GetKey(Text));
		ValueStr += TEXT(", ");
		PropertyText::AppendQuoted(ValueStr, FTextInspector::GetSourceString(Text));
		ValueStr += TEXT(")");
		return;
	}
	ValueStr += TEXT("INVTEXT(");
	PropertyText::AppendQuoted(ValueStr, Text.ToString());
	ValueStr += TEXT(")");
}

namespace
{
	/** Reads "(\"a\", \"b\", ...)" with exactly Count quoted arguments. */
	const TCHAR* ReadQuotedArguments(const TCHAR* Buffer, int32 Count, FString* OutArguments)
	{
		// OutArguments must have room for Count strings. Blanks are allowed around each argument,
		// and the result points just past the closing parenthesis.
		Buffer = PropertyText::SkipBlanks(Buffer);
		if (*Buffer != TEXT('('))
		{
			return nullptr;
		}
		++Buffer;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Buffer = PropertyText::SkipBlanks(Buffer);
			Buffer = PropertyText::ReadQuoted(Buffer, OutArguments[Index]);
			if (!Buffer)
			{
				return nullptr;
			}
			Buffer = PropertyText::SkipBlanks(Buffer);
			// A comma is required between arguments but not after the last, so both too few and
			// too many arguments end in null.
			if (Index + 1 < Count)
			{
				if (*Buffer != TEXT(','))
				{
					return nullptr;
				}
				++Buffer;
			}
		}
		if (*Buffer != TEXT(')'))
		{
			return nullptr;
		}
		return Buffer + 1;
	}

	// The keyword must be followed by an opening parenthesis, with blanks allowed between, so a
	// longer word that merely begins with it does not match. The bounded comparison stops at the
	// end of Buffer, so short text is not read past its terminator.
	bool StartsWithWord(const TCHAR* Buffer, const TCHAR* Word)
	{
		size_t Length = std::wcslen(Word);
		if (std::wcsncmp(Buffer, Word, Length) != 0)
		{
			return false;
		}
		const TCHAR* After = PropertyText::SkipBlanks(Buffer + Length);
		return *After == TEXT('(');
	}
}

const TCHAR* FTextProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags) const
{
	FString Arguments[3];
	FText& Text = *(FText*)PropertyPtr;
	if (StartsWithWord(Buffer, TEXT("NSLOCTEXT")))
	{
		// The number added to Buffer is the keyword's length, here 9 for NSLOCTEXT, and must
		// change along with the keyword. The arguments arrive as namespace, key, source, while the
		// creation call takes the source first. As in the branches below, Text is assigned only
		// after all the arguments have been read.
		const TCHAR* End = ReadQuotedArguments(Buffer + 9, 3, Arguments);
		if (End)
		{
			Text = FInternationalization::ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(*Arguments[2], *Arguments[0], *Arguments[1]);
		}
		return End;
	}
	if (StartsWithWord(Buffer, TEXT("LOCTEXT")))
	{
		// This form has two arguments, key and then source, so their positions are one lower than
		// in the three-argument form.
		const TCHAR* End = ReadQuotedArguments(Buffer + 7, 2, Arguments);
		if (End)
		{
			Text = FInternationalization::ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(*Arguments[1], TEXT(""), *Arguments[0]);
		}
		return End;
	}
	if (StartsWithWord(Buffer, TEXT("INVTEXT")))
	{
		const TCHAR* End = ReadQuotedArguments(Buffer + 7, 1, Arguments);
		if (End)
		{
			Text = FText::AsCultureInvariant(Arguments[0]);
		}
		return End;
	}
	if (StartsWithWord(Buffer, TEXT("LOCTABLE")))
	{
		// String tables are not loaded in the host: keep the entry's identity with its key as text.
		const TCHAR* End = ReadQuotedArguments(Buffer + 8, 2, Arguments);
		if (End)
		{
			Text = FInternationalization::ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(*Arguments[1], *Arguments[0], *Arguments[1]);
		}
		return End;
	}
	// A plain quoted string is accepted as culture-invariant text. Unlike FStrProperty, bare words
	// are refused: they fall through to the null at the end.
	if (*Buffer == TEXT('"'))
	{
		const TCHAR* End = PropertyText::ReadQuoted(Buffer, Arguments[0]);
		if (End)
		{
			Text = FText::AsCultureInvariant(Arguments[0]);
		}
		return End;
	}
	return nullptr;
}

// --------------------------------------------------------------------------------------------
// FStructProperty

SCRIVLET_IMPLEMENT_FIELD(FStructProperty, "StructProperty", FProperty::StaticClass())

FStructProperty::FStructProperty(FName InName, EPropertyFlags InFlags, UScriptStruct* InStruct)
	: FProperty(InName, InFlags, InStruct ? InStruct->GetStructureSize() : 0)
	, Struct(InStruct)
{
	// Every operation below goes through Struct, which also supplies the element size, so a struct
	// property cannot work without one.
	check(Struct);
}

FString FStructProperty::GetCPPType() const
{
	return FString(TEXT("F")) + Struct->GetName();
}

bool FStructProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// A missing B is never equal, since there is no default instance here to compare with. A
	// struct exported without a delta is therefore always written.
	return B && Struct->CompareScriptStruct(A, B, PortFlags);
}

void FStructProperty::InitializeValue(void* Dest) const
{
	Struct->InitializeStruct(Dest);
}

void FStructProperty::DestroyValue(void* Dest) const
{
	Struct->DestroyStruct(Dest);
}

void FStructProperty::ClearValue(void* Data) const
{
	// The order matters: DestroyStruct releases what the members own, and InitializeStruct then
	// builds them again in the same memory.
	Struct->DestroyStruct(Data);
	Struct->InitializeStruct(Data);
}

void FStructProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
	Struct->CopyScriptStruct(Dest, Src);
}

// Asks each member in turn and stops at the first yes. Members that are structs or arrays ask
// their own contents, so a reference nested at any depth is found.
bool FStructProperty::ContainsObjectReference() const
{
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		if (It->ContainsObjectReference())
		{
			return true;
		}
	}
	return false;
}

void FStructProperty::AddReferencedObjects(FReferenceCollector& Collector, void* Value) const
{
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		if (It->ContainsObjectReference())
		{
			// Value is the start of the struct and acts as the container, so each member property
			// finds its own address inside it. Members without references are skipped.
			It->AddReferencedObjects(Collector, It->ContainerPtrToValuePtr<void>(Value));
		}
	}
}

void FStructProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	Struct->ExportText(ValueStr, PropertyValue, DefaultValue, Parent, PortFlags, ExportRootScope);
}

const TCHAR* FStructProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags) const
{
	return Struct->ImportText(Buffer, PropertyPtr, OwnerObject, PortFlags);
}

// --------------------------------------------------------------------------------------------
// Object references

SCRIVLET_IMPLEMENT_FIELD(FObjectPropertyBase, "ObjectPropertyBase", FProperty::StaticClass())
SCRIVLET_IMPLEMENT_FIELD(FObjectProperty, "ObjectProperty", FObjectPropertyBase::StaticClass())
SCRIVLET_IMPLEMENT_FIELD(FClassProperty, "ClassProperty", FObjectProperty::StaticClass())

FObjectPropertyBase::FObjectPropertyBase(FName InName, EPropertyFlags InFlags, UClass* InPropertyClass)
	: FProperty(InName, InFlags, (int32)sizeof(UObject*))
	, PropertyClass(InPropertyClass)
{
}

UObject* FObjectPropertyBase::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
	return *(UObject* const*)PropertyValueAddress;
}

// Stores the pointer as given, with no test of its class, so the caller must pass null or an
// object that suits the property.
void FObjectPropertyBase::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
	*(UObject**)PropertyValueAddress = Value;
}

UObject* FObjectPropertyBase::GetObjectPropertyValue_InContainer(const void* Container, int32 ArrayIndex) const
{
	return GetObjectPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex));
}

void FObjectPropertyBase::SetObjectPropertyValue_InContainer(void* Container, UObject* Value, int32 ArrayIndex) const
{
	SetObjectPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex), Value);
}

// Compares addresses, not contents: two separate objects with equal values are different. A
// missing B stands for null.
bool FObjectPropertyBase::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	return GetObjectPropertyValue(A) == (B ? GetObjectPropertyValue(B) : nullptr);
}

void FObjectPropertyBase::InitializeValue(void* Dest) const
{
	*(UObject**)Dest = nullptr;
}

void FObjectPropertyBase::DestroyValue(void* Dest) const
{
}

void FObjectPropertyBase::CopyCompleteValue(void* Dest, const void* Src) const
{
	*(UObject**)Dest = *(UObject* const*)Src;
}

void FObjectPropertyBase::AddReferencedObjects(FReferenceCollector& Collector, void* Value) const
{
	// Structs and arrays reach this call for each object they hold. The property itself goes along
	// with the stored pointer, so the collector can tell where the reference came from.
	Collector.HandleObjectReference(*(UObject**)Value, nullptr, this);
}

void FObjectPropertyBase::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	UObject* Object = GetObjectPropertyValue(PropertyValue);
	if (!Object)
	{
		ValueStr += TEXT("None");
		return;
	}
	// The outer double quotes keep the class and path together as one value, so commas or
	// parentheses in a path do not split it inside a list.
	ValueStr += FString::Printf(TEXT("\"%s'%s'\""), *Object->GetClass()->GetPathName(), *Object->GetPathName());
}

UObject* FObjectPropertyBase::FindImportedObject(const FProperty* Property, UObject* OwnerObject, UClass* ObjectClass, UClass* RequiredMetaClass, const TCHAR* Text)
{
	UObject* Found = StaticFindObject(ObjectClass, nullptr, Text);
	// A name that is not found without a scope is tried inside OwnerObject, then inside each of
	// its outers up to the outermost. The nearest scope with a match wins, so a short name can
	// refer to an object close to the one being loaded.
	for (UObject* Scope = OwnerObject; !Found && Scope; Scope = Scope->GetOuter())
	{
		Found = StaticFindObject(ObjectClass, Scope, Text);
	}
	// For class references the object found must itself be a class and must derive from the
	// required one. The IsA test comes first because the cast to UClass is valid only after it.
	if (Found && RequiredMetaClass)
	{
		if (!Found->IsA(UClass::StaticClass()) || !((UClass*)Found)->IsChildOf(RequiredMetaClass))
		{
			return nullptr;
		}
	}
	return Found;
}

const TCHAR* FObjectPropertyBase::ImportText_Internal(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags) const
{
	// Forms: None | "Class'Path'" | Class'Path' | Class'"Path"' | "Path" | Path
	FString Text;
	const TCHAR* End = Buffer;
	if (*End == TEXT('"'))
	{
		End = PropertyText::ReadQuoted(End, Text);
		if (!End)
		{
			return nullptr;
		}
	}
	else
	{
		// An unquoted reference ends at a blank, comma or closing parenthesis, so it can stand in
		// a list without quotes.
		while (*End && *End != TEXT(',') && *End != TEXT(')') && *End != TEXT(' ') && *End != TEXT('\t') && *End != TEXT('\r') && *End != TEXT('\n'))
		{
			if (*End == TEXT('\''))
			{
				// A quoted path: its content may hold anything but the closing apostrophe.
				Text.AppendChar(*End++);
				while (*End && *End != TEXT('\''))
				{
					Text.AppendChar(*End++);
				}
				if (!*End)
				{
					// The text ended before the closing apostrophe, so the path is incomplete and
					// nothing is stored.
					return nullptr;
				}
			}
			// Appends an ordinary character or, after a quoted path, its closing apostrophe.
			// Class'Path' therefore stays whole in Text, apostrophes included.
			Text.AppendChar(*End++);
		}
	}
	if (Text.IsEmpty())
	{
		return nullptr;
	}
	// An explicit "None" is a successful import of null. A name that cannot be found is a failure
	// instead and leaves the old reference in place.
	if (Text == TEXT("None"))
	{
		SetObjectPropertyValue(PropertyPtr, nullptr);
		return End;
	}
	// Without a property class any object is acceptable, so the search falls back to UObject.
	UClass* ObjectClass = PropertyClass ? PropertyClass : UObject::StaticClass();
	UObject* Found = FindImportedObject(this, OwnerObject, ObjectClass, GetRequiredMetaClass(), *Text);
	if (!Found)
	{
		return nullptr;
	}
	SetObjectPropertyValue(PropertyPtr, Found);
	return End;
}

FString FObjectProperty::GetCPPType() const
{
	return FString::Printf(TEXT("TObjectPtr<U%s>"), PropertyClass ? *PropertyClass->GetName() : TEXT("Object"));
}

// The value of this property is itself a class object, so the property class is UClass. MetaClass
// narrows which classes may be stored, and null leaves that open.
FClassProperty::FClassProperty(FName InName, EPropertyFlags InFlags, UClass* InMetaClass)
	: FObjectProperty(InName, InFlags, UClass::StaticClass())
	, MetaClass(InMetaClass)
{
}

FString FClassProperty::GetCPPType() const
{
	return FString::Printf(TEXT("TSubclassOf<U%s>"), MetaClass ? *MetaClass->GetName() : TEXT("Object"));
}

// --------------------------------------------------------------------------------------------
// Arrays

SCRIVLET_IMPLEMENT_FIELD(FArrayProperty, "ArrayProperty", FProperty::StaticClass())

FArrayProperty::FArrayProperty(FName InName, EPropertyFlags InFlags, int32 InElementSize, FProperty* InInner, const FScriptArrayOps* InOps)
	: FProperty(InName, InFlags, InElementSize)
	, Inner(InInner)
	, ArrayOps(InOps)
{
	// Inner describes one element and ArrayOps handles the array as a whole, so code here can work
	// on an array without knowing its C++ element type.
	check(Inner && ArrayOps);
	// This property now owns Inner and deletes it in the destructor. The back link lets the
	// element property find the owning struct through the array.
	Inner->OwnerField = this;
}

FArrayProperty::~FArrayProperty()
{
	delete Inner;
}

FString FArrayProperty::GetCPPType() const
{
	return FString(TEXT("TArray<")) + Inner->GetCPPType() + TEXT(">");
}

// Arrays are equal when they have the same length and equal elements in the same order. The length
// test comes first, so the loop never reads past the end of the shorter one. A missing B stands
// for an empty array.
bool FArrayProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	FScriptArrayHelper Left(this, A);
	if (!B)
	{
		return Left.Num() == 0;
	}
	FScriptArrayHelper Right(this, B);
	if (Left.Num() != Right.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < Left.Num(); ++Index)
	{
		if (!Inner->Identical(Left.GetRawPtr(Index), Right.GetRawPtr(Index), PortFlags))
		{
			return false;
		}
	}
	return true;
}

void FArrayProperty::InitializeValue(void* Dest) const
{
	ArrayOps->Construct(Dest);
}

void FArrayProperty::DestroyValue(void* Dest) const
{
	ArrayOps->Destruct(Dest);
}

void FArrayProperty::ClearValue(void* Data) const
{
	// Empties the array in place rather than destroying and rebuilding it, so the array object
	// stays constructed throughout.
	ArrayOps->SetNum(Data, 0);
}

void FArrayProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
	ArrayOps->Copy(Dest, Src);
}

bool FArrayProperty::ContainsObjectReference() const
{
	return Inner->ContainsObjectReference();
}

void FArrayProperty::AddReferencedObjects(FReferenceCollector& Collector, void* Value) const
{
	// Visits every element. An element type without object references does nothing in its own
	// AddReferencedObjects, so no test is needed here.
	FScriptArrayHelper Helper(this, Value);
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		Inner->AddReferencedObjects(Collector, Helper.GetRawPtr(Index));
	}
}

void FArrayProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	FScriptArrayHelper Helper(this, PropertyValue);
	ValueStr.AppendChar(TEXT('('));
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		if (Index > 0)
		{
			ValueStr.AppendChar(TEXT(','));
		}
		// Elements get no default to compare with, so all of them are written and their positions
		// hold. An array of two flags gives (True,False), and an empty one gives (). The delimited
		// flag tells the inner type that commas and parentheses separate values here.
		Inner->ExportTextItem_Direct(ValueStr, Helper.GetRawPtr(Index), nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
	}
	ValueStr.AppendChar(TEXT(')'));
}

// Reads over the existing elements and adjusts the length at the end. For an array of three and
// the text "(7,8)", elements 0 and 1 are reset and read, Count reaches 2, and the closing
// parenthesis cuts the array to two.
const TCHAR* FArrayProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags) const
{
	if (*Buffer != TEXT('('))
	{
		return nullptr;
	}
	++Buffer;
	FScriptArrayHelper Helper(this, PropertyPtr);
	int32 Count = 0;
	for (;;)
	{
		Buffer = PropertyText::SkipBlanks(Buffer);
		// Tested before each element, so "()" gives an empty array and a trailing comma as in
		// "(1,)" is accepted without adding an element.
		if (*Buffer == TEXT(')'))
		{
			Helper.Resize(Count);
			return Buffer + 1;
		}
		if (Count >= Helper.Num())
		{
			Helper.Resize(Count + 1);
		}
		else
		{
			// A reused slot is reset first, so text that sets only part of an element does not
			// leave old values in the rest. A slot added by Resize needs no reset.
			Inner->ClearValue(Helper.GetRawPtr(Count));
		}
		// The element address is fetched again on every pass because Resize may have moved the
		// array's memory.
		Buffer = Inner->ImportText_Direct(Buffer, Helper.GetRawPtr(Count), OwnerObject, PortFlags | PPF_Delimited);
		if (!Buffer)
		{
			return nullptr;
		}
		++Count;
		Buffer = PropertyText::SkipBlanks(Buffer);
		if (*Buffer == TEXT(','))
		{
			++Buffer;
			continue;
		}
		if (*Buffer != TEXT(')'))
		{
			return nullptr;
		}
	}
}

// The const is cast away so one helper serves both reading and writing. When it was built from a
// const array, only Num and GetRawPtr should be used, with no writes through the pointer. The
// helper does not own the array, which must outlive it.
FScriptArrayHelper::FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray)
	: Property(InProperty)
	, Array(const_cast<void*>(InArray))
{
	check(Property && Array);
}

int32 FScriptArrayHelper::Num() const
{
	return Property->ArrayOps->Num(Array);
}

uint8* FScriptArrayHelper::GetRawPtr(int32 Index)
{
	int32 Count = Num();
	// An index equal to the count is allowed and gives the address one past the last element,
	// which must not be read.
	check(Index >= 0 && Index <= Count);
	uint8* Data = (uint8*)Property->ArrayOps->GetData(Array);
	// Elements lie ElementSize bytes apart, so with 4-byte elements index 3 is 12 bytes in. The
	// product is formed in size_t so a large array does not overflow int32. The pointer holds only
	// until the array next changes size.
	return Data ? Data + (size_t)Index * (size_t)Property->Inner->ElementSize : nullptr;
}

void FScriptArrayHelper::Resize(int32 NewNum)
{
	check(NewNum >= 0);
	Property->ArrayOps->SetNum(Array, NewNum);
}

int32 FScriptArrayHelper::AddValues(int32 Count)
{
	// The old length is taken before growing because it is the index of the first new element:
	// adding 3 to an array of 4 gives 4 and leaves 7 elements.
	int32 First = Num();
	Resize(First + Count);
	return First;
}

void FScriptArrayHelper::InsertValues(int32 Index, int32 Count)
{
	// An index equal to the length is valid and inserts at the end.
	check(Index >= 0 && Index <= Num());
	Property->ArrayOps->InsertDefaulted(Array, Index, Count);
}

void FScriptArrayHelper::RemoveValues(int32 Index, int32 Count)
{
	// The whole range must lie inside the array, so removing 2 elements at index 3 needs at least
	// 5. A count of 0 is accepted.
	check(Index >= 0 && Count >= 0 && Index + Count <= Num());
	Property->ArrayOps->RemoveAt(Array, Index, Count);
}

void FScriptArrayHelper::EmptyValues(int32 Slack)
{
	Resize(0);
}

// --------------------------------------------------------------------------------------------
// FPropertyChangedEvent

FName FPropertyChangedEvent::GetPropertyName() const
{
	// An event without a property gives NAME_None, so handlers can compare names without testing
	// the pointer first.
	return Property ? Property->GetFName() : FName(NAME_None);
}

FName FPropertyChangedEvent::GetMemberPropertyName() const
{
	// Uses the separate MemberProperty pointer, so this name can differ from GetPropertyName, and
	// it is NAME_None when that pointer is null even if Property is set.
	return MemberProperty ? MemberProperty->GetFName() : FName(NAME_None);
}
