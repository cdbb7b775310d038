// Copyright 2026 Scrivlet. All Rights Reserved.

#include "ReflectionTestTypes.h"

#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
	UReflectionTestObject* MakeObject(const TCHAR* Name)
	{
		UPackage* Package = CreatePackage(TEXT("/Game/ExportText"));
		return NewObject<UReflectionTestObject>(Package, MakeUniqueObjectName(Package, UReflectionTestObject::StaticClass(), FName(Name)));
	}

	FString Export(UReflectionTestObject* Object, const TCHAR* PropertyName)
	{
		FProperty* Property = UReflectionTestObject::StaticClass()->FindPropertyByName(FName(PropertyName));
		FString Text;
		Property->ExportTextItem_Direct(Text, Property->ContainerPtrToValuePtr<void>(Object), nullptr, Object, PPF_None);
		return Text;
	}

	const TCHAR* Import(UReflectionTestObject* Object, const TCHAR* PropertyName, const TCHAR* Text)
	{
		FProperty* Property = UReflectionTestObject::StaticClass()->FindPropertyByName(FName(PropertyName));
		return Property->ImportText_Direct(Text, Property->ContainerPtrToValuePtr<void>(Object), Object, PPF_None);
	}

	bool SameValue(UReflectionTestObject* A, UReflectionTestObject* B, const TCHAR* PropertyName)
	{
		FProperty* Property = UReflectionTestObject::StaticClass()->FindPropertyByName(FName(PropertyName));
		return Property->Identical_InContainer(A, B);
	}
}

TEST(PropertyExportText, ValuesExportInTheEngineFormAndImportBackIdentically)
{
	UReflectionTestObject* Target = MakeObject(TEXT("Target"));
	struct FCase
	{
		const TCHAR* Property;
		std::function<void(UReflectionTestObject*)> Set;
		FString Expected;
	};
	const FCase Cases[] = {
		{ TEXT("Count"), [](UReflectionTestObject* O) { O->Count = -464; }, TEXT("-464") },
		{ TEXT("Byte"), [](UReflectionTestObject* O) { O->Byte = 200; }, TEXT("200") },
		{ TEXT("Ratio"), [](UReflectionTestObject* O) { O->Ratio = 0.05098f; }, TEXT("0.050980") },
		{ TEXT("Precise"), [](UReflectionTestObject* O) { O->Precise = 40.0; }, TEXT("40.000000") },
		{ TEXT("bNativeBool"), [](UReflectionTestObject* O) { O->bNativeBool = true; }, TEXT("True") },
		{ TEXT("bSecondFlag"), [](UReflectionTestObject* O) { O->bSecondFlag = true; }, TEXT("True") },
		{ TEXT("bFirstFlag"), [](UReflectionTestObject* O) { O->bFirstFlag = false; }, TEXT("False") },
		{ TEXT("Label"), [](UReflectionTestObject* O) { O->Label = TEXT("Couldn't \"say\"\nC:\\path\ttab\r"); }, TEXT("\"Couldn\\'t \\\"say\\\"\\nC:\\\\path\\ttab\\r\"") },
		{ TEXT("Label"), [](UReflectionTestObject* O) { O->Label = FString(); }, TEXT("\"\"") },
		{ TEXT("Tag"), [](UReflectionTestObject* O) { O->Tag = FName(TEXT("Jump")); }, TEXT("\"Jump\"") },
		{ TEXT("Tag"), [](UReflectionTestObject* O) { O->Tag = NAME_None; }, TEXT("\"None\"") },
		{ TEXT("Note"), [](UReflectionTestObject* O) { O->Note = NSLOCTEXT("K2Node", "Target", "Target \"x\""); }, TEXT("NSLOCTEXT(\"K2Node\", \"Target\", \"Target \\\"x\\\"\")") },
		{ TEXT("Note"), [](UReflectionTestObject* O) { O->Note = FText::AsCultureInvariant(FString(TEXT("Action Value"))); }, TEXT("INVTEXT(\"Action Value\")") },
		{ TEXT("Color"), [](UReflectionTestObject* O) { O->Color = FLinearColor(1.0f, 0.0f, 0.0f, 1.0f); }, TEXT("(R=1.000000,G=0.000000,B=0.000000,A=1.000000)") },
		{ TEXT("Offset"), [](UReflectionTestObject* O) { O->Offset = FVector2D(40.0, 500.0); }, TEXT("(X=40.000000,Y=500.000000)") },
		{ TEXT("Id"), [](UReflectionTestObject* O) { O->Id = FGuid(0x1A00A983, 0x4C960941, 0xD9655E96, 0x3D8FDFBA); }, TEXT("1A00A9834C960941D9655E963D8FDFBA") },
		{ TEXT("Id"), [](UReflectionTestObject* O) { O->Id = FGuid(); }, TEXT("00000000000000000000000000000000") },
		{ TEXT("Reference"), [](UReflectionTestObject* O) { O->Reference.MemberName = FName(TEXT("KeyMesh")); }, TEXT("(MemberName=\"KeyMesh\")") },
		{ TEXT("Mode"), [](UReflectionTestObject* O) { O->Mode = ETestNamespacedMode::Second; }, TEXT("Second") },
		{ TEXT("Kind"), [](UReflectionTestObject* O) { O->Kind = ETestEnumClass::Beta; }, TEXT("Beta") },
		{ TEXT("Numbers"), [](UReflectionTestObject* O) { O->Numbers = { 1, -2, 3 }; }, TEXT("(1,-2,3)") },
		{ TEXT("Numbers"), [](UReflectionTestObject* O) { O->Numbers.Empty(); }, TEXT("()") },
		{ TEXT("Words"), [](UReflectionTestObject* O) { O->Words = { TEXT("a,b"), TEXT("c)") }; }, TEXT("(\"a,b\",\"c)\")") },
		{ TEXT("Strong"), [](UReflectionTestObject* O) { O->Strong = nullptr; }, TEXT("None") },
		{ TEXT("Strong"), [Target](UReflectionTestObject* O) { O->Strong = Target; }, FString::Printf(TEXT("\"/Script/CoreUObjectTests.ReflectionTestObject'%s'\""), *Target->GetPathName()) },
		{ TEXT("ClassRef"), [](UReflectionTestObject* O) { O->ClassRef = UReflectionTestDerived::StaticClass(); }, TEXT("\"/Script/CoreUObject.Class'/Script/CoreUObjectTests.ReflectionTestDerived'\"") },
		{ TEXT("Children"), [Target](UReflectionTestObject* O) { O->Children = { Target, nullptr }; }, FString::Printf(TEXT("(\"/Script/CoreUObjectTests.ReflectionTestObject'%s'\",None)"), *Target->GetPathName()) },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.Expected);
		UReflectionTestObject* Source = MakeObject(TEXT("Source"));
		UReflectionTestObject* Dest = MakeObject(TEXT("Dest"));
		Case.Set(Source);
		EXPECT_EQ(Export(Source, Case.Property), Case.Expected);
		const TCHAR* End = Import(Dest, Case.Property, *Case.Expected);
		ASSERT_NE(End, nullptr);
		EXPECT_EQ(*End, 0) << "the whole value is consumed";
		EXPECT_TRUE(SameValue(Source, Dest, Case.Property));
	}
}

TEST(PropertyExportText, ImportAcceptsTheOtherFormsEditorsWrite)
{
	UReflectionTestObject* Target = MakeObject(TEXT("Referenced"));
	UReflectionTestObject* Object = MakeObject(TEXT("Reader"));
	UReflectionTestObject* Child = NewObject<UReflectionTestObject>(Object, TEXT("SubNode"));

	struct FCase
	{
		const TCHAR* Property;
		FString Text;
		std::function<bool(UReflectionTestObject*)> Check;
	};
	const FCase Cases[] = {
		{ TEXT("bNativeBool"), TEXT("true"), [](UReflectionTestObject* O) { return O->bNativeBool; } },
		{ TEXT("bNativeBool"), TEXT("1.0"), [](UReflectionTestObject* O) { return O->bNativeBool; } },
		{ TEXT("bSecondFlag"), TEXT("  TRUE"), [](UReflectionTestObject* O) { return O->bSecondFlag && O->bFirstFlag; } },
		{ TEXT("Count"), TEXT("12"), [](UReflectionTestObject* O) { return O->Count == 12; } },
		{ TEXT("Ratio"), TEXT("-0.000000"), [](UReflectionTestObject* O) { return O->Ratio == 0.0f; } },
		{ TEXT("Mode"), TEXT("ETestNamespacedMode::Second"), [](UReflectionTestObject* O) { return O->Mode == ETestNamespacedMode::Second; } },
		{ TEXT("Mode"), TEXT("1"), [](UReflectionTestObject* O) { return O->Mode == ETestNamespacedMode::Second; } },
		{ TEXT("Kind"), TEXT("\"Beta\""), [](UReflectionTestObject* O) { return O->Kind == ETestEnumClass::Beta; } },
		{ TEXT("Tag"), TEXT("None"), [](UReflectionTestObject* O) { return O->Tag.IsNone(); } },
		{ TEXT("Label"), TEXT("\"unknown \\q escape\""), [](UReflectionTestObject* O) { return O->Label == TEXT("unknown q escape"); } },
		{ TEXT("Note"), TEXT("LOCTEXT(\"Key\", \"Hello\")"), [](UReflectionTestObject* O) { return O->Note.ToString() == TEXT("Hello") && FTextInspector::GetKey(O->Note) == TEXT("Key"); } },
		{ TEXT("Note"), TEXT("\"Trace\""), [](UReflectionTestObject* O) { return O->Note.ToString() == TEXT("Trace") && O->Note.IsCultureInvariant(); } },
		{ TEXT("Color"), TEXT("(A=0.500000, R=0.150000)"), [](UReflectionTestObject* O) { return O->Color.R == 0.15f && O->Color.A == 0.5f && O->Color.G == 1.0f; } },
		{ TEXT("Reference"), TEXT("(Unknown=(1,\"x)\"),Count=9)"), [](UReflectionTestObject* O) { return O->Reference.Count == 9; } },
		{ TEXT("Id"), TEXT("1a00a983-4c96-0941-d965-5e963d8fdfba"), [](UReflectionTestObject* O) { return O->Id == FGuid(0x1A00A983, 0x4C960941, 0xD9655E96, 0x3D8FDFBA); } },
		{ TEXT("Numbers"), TEXT("(4,5,)"), [](UReflectionTestObject* O) { return O->Numbers.Num() == 2 && O->Numbers[1] == 5; } },
		{ TEXT("Strong"), FString::Printf(TEXT("ReflectionTestObject'\"%s\"'"), *Target->GetPathName()), [Target](UReflectionTestObject* O) { return O->Strong == Target; } },
		{ TEXT("Strong"), Target->GetPathName(), [Target](UReflectionTestObject* O) { return O->Strong == Target; } },
		{ TEXT("Strong"), TEXT("SubNode"), [Child](UReflectionTestObject* O) { return O->Strong == Child; } },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.Text);
		ASSERT_NE(Import(Object, Case.Property, *Case.Text), nullptr);
		EXPECT_TRUE(Case.Check(Object));
	}
}

TEST(PropertyExportText, MalformedTextIsRefusedAndLeavesScalarsUnchanged)
{
	UReflectionTestObject* Object = MakeObject(TEXT("Refuser"));
	Object->Count = 5;
	struct FCase
	{
		const TCHAR* Property;
		const TCHAR* Text;
	};
	const FCase Cases[] = {
		{ TEXT("Count"), TEXT("twelve") },
		{ TEXT("Count"), TEXT("") },
		{ TEXT("bNativeBool"), TEXT("maybe") },
		{ TEXT("Label"), TEXT("\"unterminated") },
		{ TEXT("Note"), TEXT("NSLOCTEXT(\"ns\", \"key\")") },
		{ TEXT("Color"), TEXT("R=1") },
		{ TEXT("Color"), TEXT("(R=1") },
		{ TEXT("Mode"), TEXT("Third") },
		{ TEXT("Id"), TEXT("XYZ") },
		{ TEXT("Numbers"), TEXT("(1 2)") },
		{ TEXT("Strong"), TEXT("/Game/Nowhere.Nothing") },
		{ TEXT("ClassRef"), TEXT("/Script/CoreUObjectTests.ReflectionTestObject.Default__ReflectionTestObject") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		EXPECT_EQ(Import(Object, Case.Property, Case.Text), nullptr);
	}
	EXPECT_EQ(Object->Count, 5);
}

TEST(PropertyExportText, StructsLeaveOutMembersEqualToTheDefault)
{
	UReflectionTestObject* Object = MakeObject(TEXT("Delta"));
	FStructProperty* Property = FindFProperty<FStructProperty>(UReflectionTestObject::StaticClass(), TEXT("Reference"));
	FTestMemberReference Default;
	Default.Count = 9;
	Object->Reference.Count = 9;
	Object->Reference.MemberName = FName(TEXT("X"));
	FString Text;
	Property->ExportTextItem_Direct(Text, &Object->Reference, &Default, Object, PPF_None);
	EXPECT_EQ(Text, TEXT("(MemberName=\"X\")"));

	FStructProperty* Color = FindFProperty<FStructProperty>(UReflectionTestObject::StaticClass(), TEXT("Color"));
	FLinearColor White(1.0f, 1.0f, 1.0f, 1.0f);
	Text.Empty();
	Color->ExportTextItem_Direct(Text, &White, &White, Object, PPF_None);
	EXPECT_EQ(Text, TEXT("(R=1.000000,G=1.000000,B=1.000000,A=1.000000)")) << "math structs are written whole";
}
