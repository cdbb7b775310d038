// Copyright 2026 Scrivlet. All Rights Reserved.

#include "TextAsset/EngineNodeAppearance.h"

#include "TextAsset/ExportTextValue.h"

#include <string_view>

namespace UE::EngineNodeAppearance::Private
{
	/** The class name of a path: "/Script/BlueprintGraph.K2Node_IfThenElse" gives "K2Node_IfThenElse". */
	FString ShortClassName(const FString& ClassPath)
	{
		int32 Dot = INDEX_NONE;
		FString Name = ClassPath;
		if (Name.FindLastChar(TEXT('.'), Dot))
		{
			Name = Name.Mid(Dot + 1);
		}
		int32 Slash = INDEX_NONE;
		// Matters for a path without a dot: "/Game/Door" gives "Door". With neither separator the
		// input comes back whole, so bare class names are accepted too.
		if (Name.FindLastChar(TEXT('/'), Slash))
		{
			Name = Name.Mid(Slash + 1);
		}
		return Name;
	}

	/** True when an entry's name is Name, ignoring the case of ASCII letters, as names compare. */
	bool NameEqualsIgnoreCase(std::string_view EntryName, std::string_view Name)
	{
		// Equal lengths are required first, since the loop indexes both views by the length of
		// Name.
		if (EntryName.size() != Name.size())
		{
			return false;
		}
		for (size_t Index = 0; Index < Name.size(); ++Index)
		{
			const char A = EntryName[Index];
			const char B = Name[Index];
			// Setting bit 0x20 folds 'A' (0x41) onto 'a' (0x61). The range test limits this to
			// letters: '@' (0x40) and '`' (0x60) also fold together, but to 0x60, which is below
			// 'a', so they stay different.
			if (A != B && !((A | 0x20) == (B | 0x20) && (B | 0x20) >= 'a' && (B | 0x20) <= 'z'))
			{
				return false;
			}
		}
		return true;
	}

	/** The first top-level property line called Name, or nullptr. */
	const FExportTextEntry* FindPropertyEntry(const FExportTextObject& Object, std::string_view Name)
	{
		for (const FExportTextEntry& Entry : Object.Entries)
		{
			if (Entry.Kind == EExportTextEntryKind::Property && NameEqualsIgnoreCase(Entry.GetName(), Name))
			{
				return &Entry;
			}
		}
		return nullptr;
	}

	/** A property's value unquoted; empty when the block does not have it. */
	FString StringValueOf(const FExportTextObject& Object, std::string_view Name)
	{
		const FExportTextEntry* Entry = FindPropertyEntry(Object, Name);
		// Trimmed first, so that the quotes are at the very ends when Unquote sees the value.
		return Entry ? FExportTextValue::Unquote(Entry->GetValueString().TrimStartAndEnd()) : FString();
	}

	/** One field of a struct-valued property, unquoted: FunctionReference=(MemberParent=...,MemberName="Jump"). */
	FString StructFieldOf(const FExportTextObject& Object, std::string_view Name, const TCHAR* Field)
	{
		const FExportTextEntry* Entry = FindPropertyEntry(Object, Name);
		TArray<TPair<FString, FString>> Fields;
		// A missing property, a value that does not split and a missing field all end in the same
		// empty string, so callers cannot tell them apart and test only for emptiness.
		if (Entry && FExportTextValue::SplitStruct(Entry->GetValueString(), Fields))
		{
			if (const FString* Value = FExportTextValue::FindField(Fields, Field))
			{
				return FExportTextValue::Unquote(*Value);
			}
		}
		return FString();
	}

	/**
	 * The object name an object reference ends with: Class'"/Script/AdsPro.ConsentLibrary"' gives
	 * "ConsentLibrary", a graph's ".../StandardMacros.StandardMacros:ForEachLoop" gives "ForEachLoop".
	 */
	FString ReferencedObjectName(FString Reference)
	{
		// Reference is taken by value because it is cut down in place. Traced for
		// Class'"/Script/Engine.Actor"': the cut after the first apostrophe drops the class
		// prefix, then the closing apostrophe goes, then the double quotes, and ShortClassName
		// reduces /Script/Engine.Actor to "Actor".
		Reference.TrimStartAndEndInline();
		int32 Quote = INDEX_NONE;
		if (Reference.FindChar(TEXT('\''), Quote))
		{
			Reference = Reference.Mid(Quote + 1);
		}
		// Has to come before Unquote: while the apostrophe is still at the end, the closing double
		// quote is not the last character.
		Reference.RemoveFromEnd(TEXT("'"), ESearchCase::CaseSensitive);
		Reference = FExportTextValue::Unquote(Reference);
		int32 Separator = INDEX_NONE;
		// Tested before the dot, because ShortClassName cuts only at dots and slashes and would
		// return "StandardMacros:ForEachLoop" for the macro example.
		if (Reference.FindLastChar(TEXT(':'), Separator))
		{
			return Reference.Mid(Separator + 1);
		}
		return ShortClassName(Reference);
	}

	/** A class's display name: a Blueprint class's generated "_C" suffix dropped. */
	FString ClassDisplayName(const FString& Reference)
	{
		FString Name = ReferencedObjectName(Reference);
		// Case-sensitive and removed once: "BP_Door_C" gives "BP_Door", while a name ending in
		// "_c" is kept.
		Name.RemoveFromEnd(TEXT("_C"), ESearchCase::CaseSensitive);
		return Name;
	}

	/**
	 * Display-name metadata of well-known engine functions, where it differs from the function's
	 * name spelt out, and the compact titles of the math library's operator nodes. Rows name the
	 * class without its prefix; a row with an empty class matches the function in any class.
	 */
	struct FFunctionRow
	{
		// Compared, ignoring case, with the last name of the caller's class reference, so it is
		// written without a path or prefix.
		const TCHAR* Class;
		const TCHAR* Function;
		// Used exactly as written, without being split into words: GetActorLocation stays one
		// word.
		const TCHAR* DisplayName;
		// Null for functions drawn with an ordinary title. When set, CallFunction also treats the
		// node as pure and compact.
		const TCHAR* CompactTitle;
	};

	// Row order matters only for lookups without a class, where the first row with the function's
	// name wins. FindFunctionRow hands out pointers to these rows, which stay valid because the
	// table is static.
	const FFunctionRow FunctionRows[] = {
		// Actor events: the node reads "Event " and the display name.
		{ TEXT("Actor"), TEXT("ReceiveBeginPlay"), TEXT("BeginPlay"), nullptr },
		{ TEXT("Actor"), TEXT("ReceiveEndPlay"), TEXT("EndPlay"), nullptr },
		{ TEXT("Actor"), TEXT("ReceiveTick"), TEXT("Tick"), nullptr },
		{ TEXT("Actor"), TEXT("ReceiveAnyDamage"), TEXT("AnyDamage"), nullptr },
		{ TEXT("Actor"), TEXT("ReceiveActorBeginOverlap"), TEXT("ActorBeginOverlap"), nullptr },
		{ TEXT("Actor"), TEXT("ReceiveActorEndOverlap"), TEXT("ActorEndOverlap"), nullptr },
		{ TEXT("Actor"), TEXT("ReceiveHit"), TEXT("Hit"), nullptr },
		{ TEXT("Actor"), TEXT("ReceiveDestroyed"), TEXT("Destroyed"), nullptr },
		{ TEXT("ActorComponent"), TEXT("ReceiveBeginPlay"), TEXT("Begin Play"), nullptr },
		{ TEXT("ActorComponent"), TEXT("ReceiveTick"), TEXT("Tick"), nullptr },
		{ TEXT("UserWidget"), TEXT("Construct"), TEXT("Construct"), nullptr },
		{ TEXT("UserWidget"), TEXT("Tick"), TEXT("Tick"), nullptr },
		// Functions exposed under a "K2_" name carry the display name users know.
		{ TEXT("Actor"), TEXT("K2_DestroyActor"), TEXT("DestroyActor"), nullptr },
		{ TEXT("Actor"), TEXT("K2_GetActorLocation"), TEXT("GetActorLocation"), nullptr },
		{ TEXT("Actor"), TEXT("K2_SetActorLocation"), TEXT("SetActorLocation"), nullptr },
		{ TEXT("Actor"), TEXT("K2_GetActorRotation"), TEXT("GetActorRotation"), nullptr },
		{ TEXT("Actor"), TEXT("K2_SetActorRotation"), TEXT("SetActorRotation"), nullptr },
		{ TEXT("KismetSystemLibrary"), TEXT("K2_SetTimer"), TEXT("Set Timer by Function Name"), nullptr },
		{ TEXT("KismetSystemLibrary"), TEXT("K2_SetTimerDelegate"), TEXT("Set Timer by Event"), nullptr },
		// Math and comparison operators: compact nodes drawn with their symbol.
		{ TEXT("KismetMathLibrary"), TEXT("Add_DoubleDouble"), TEXT("Add"), TEXT("+") },
		{ TEXT("KismetMathLibrary"), TEXT("Add_IntInt"), TEXT("Add"), TEXT("+") },
		{ TEXT("KismetMathLibrary"), TEXT("Add_VectorVector"), TEXT("Add"), TEXT("+") },
		{ TEXT("KismetMathLibrary"), TEXT("Subtract_DoubleDouble"), TEXT("Subtract"), TEXT("-") },
		{ TEXT("KismetMathLibrary"), TEXT("Subtract_IntInt"), TEXT("Subtract"), TEXT("-") },
		{ TEXT("KismetMathLibrary"), TEXT("Subtract_VectorVector"), TEXT("Subtract"), TEXT("-") },
		{ TEXT("KismetMathLibrary"), TEXT("Multiply_DoubleDouble"), TEXT("Multiply"), TEXT("*") },
		{ TEXT("KismetMathLibrary"), TEXT("Multiply_IntInt"), TEXT("Multiply"), TEXT("*") },
		{ TEXT("KismetMathLibrary"), TEXT("Multiply_VectorFloat"), TEXT("Multiply"), TEXT("*") },
		{ TEXT("KismetMathLibrary"), TEXT("Divide_DoubleDouble"), TEXT("Divide"), TEXT("/") },
		{ TEXT("KismetMathLibrary"), TEXT("Divide_IntInt"), TEXT("Divide"), TEXT("/") },
		{ TEXT("KismetMathLibrary"), TEXT("Percent_IntInt"), TEXT("Modulo"), TEXT("%") },
		{ TEXT("KismetMathLibrary"), TEXT("Less_DoubleDouble"), TEXT("Less"), TEXT("<") },
		{ TEXT("KismetMathLibrary"), TEXT("Less_IntInt"), TEXT("Less"), TEXT("<") },
		{ TEXT("KismetMathLibrary"), TEXT("Greater_DoubleDouble"), TEXT("Greater"), TEXT(">") },
		{ TEXT("KismetMathLibrary"), TEXT("Greater_IntInt"), TEXT("Greater"), TEXT(">") },
		{ TEXT("KismetMathLibrary"), TEXT("LessEqual_DoubleDouble"), TEXT("Less Equal"), TEXT("<=") },
		{ TEXT("KismetMathLibrary"), TEXT("GreaterEqual_DoubleDouble"), TEXT("Greater Equal"), TEXT(">=") },
		{ TEXT("KismetMathLibrary"), TEXT("EqualEqual_DoubleDouble"), TEXT("Equal"), TEXT("==") },
		{ TEXT("KismetMathLibrary"), TEXT("EqualEqual_IntInt"), TEXT("Equal"), TEXT("==") },
		{ TEXT("KismetMathLibrary"), TEXT("NotEqual_DoubleDouble"), TEXT("Not Equal"), TEXT("!=") },
		{ TEXT("KismetMathLibrary"), TEXT("NotEqual_IntInt"), TEXT("Not Equal"), TEXT("!=") },
		{ TEXT("KismetMathLibrary"), TEXT("BooleanAND"), TEXT("AND Boolean"), TEXT("AND") },
		{ TEXT("KismetMathLibrary"), TEXT("BooleanOR"), TEXT("OR Boolean"), TEXT("OR") },
		{ TEXT("KismetMathLibrary"), TEXT("Not_PreBool"), TEXT("NOT Boolean"), TEXT("NOT") },
	};

	/** The row of Function in Class (a class reference or name), or null. */
	const FFunctionRow* FindFunctionRow(const FString& Class, const FString& Function)
	{
		// Accepts a full object reference as well as a bare class name, since both reduce to the
		// last name.
		FString ClassName = ReferencedObjectName(Class);
		for (const FFunctionRow& Row : FunctionRows)
		{
			// The emptiness test is on the caller's Class, not on the row's: a reference without a
			// MemberParent matches by function name alone. ReceiveBeginPlay without a class
			// therefore finds the Actor row and reads "BeginPlay", not the "Begin Play" of
			// ActorComponent.
			if (Function.Equals(Row.Function, ESearchCase::IgnoreCase) && (ClassName.Equals(Row.Class, ESearchCase::IgnoreCase) || Class.IsEmpty()))
			{
				return &Row;
			}
		}
		return nullptr;
	}

	/** A function's display name: its metadata where the table has it, else its name spelt out. */
	FString FunctionDisplayName(const FString& Class, const FString& Function)
	{
		const FFunctionRow* Row = FindFunctionRow(Class, Function);
		if (Row != nullptr)
		{
			return Row->DisplayName;
		}
		// The engine's "K2_" functions are named for Blueprints without the prefix.
		FString Name = Function;
		// For functions that have no row: "K2_GetPawn" becomes "GetPawn" and is then spelt out as
		// "Get Pawn". The false argument says the name is not a boolean's, so a leading 'b' is not
		// treated as a prefix.
		Name.RemoveFromStart(TEXT("K2_"), ESearchCase::CaseSensitive);
		return FName::NameToDisplayString(Name, false);
	}

	/** Display names of input keys whose name is not what the key shows. */
	FString KeyDisplayName(const FString& Key)
	{
		static const TCHAR* const Digits[] = { TEXT("Zero"), TEXT("One"), TEXT("Two"), TEXT("Three"), TEXT("Four"), TEXT("Five"), TEXT("Six"), TEXT("Seven"), TEXT("Eight"), TEXT("Nine") };
		// The array position is the digit itself, so the order of Digits must not change: "Three"
		// is at index 3 and gives "3". The whole key has to match, so "NumPadThree" goes on to be
		// spelt out instead.
		for (int32 Digit = 0; Digit < 10; ++Digit)
		{
			if (Key.Equals(Digits[Digit], ESearchCase::IgnoreCase))
			{
				return FString::Printf(TEXT("%d"), Digit);
			}
		}
		return FName::NameToDisplayString(Key, false);
	}

	// Serves several call and operator classes in ClassRows. The title comes from the function
	// reference, and the function's row, if there is one, decides whether the node is drawn
	// compactly.
	void CallFunction(const FExportTextObject& Block, FEngineNodeAppearance& Out)
	{
		const FString Class = StructFieldOf(Block, "FunctionReference", TEXT("MemberParent"));
		const FString Function = StructFieldOf(Block, "FunctionReference", TEXT("MemberName"));
		const FFunctionRow* Row = FindFunctionRow(Class, Function);
		Out.FullTitle = FunctionDisplayName(Class, Function);
		// A missing flag reads as an empty string and so counts as not pure. Operators with a
		// symbol are pure even when the block does not carry the flag.
		Out.bPure = StringValueOf(Block, "bIsPureFunc").Equals(TEXT("True"), ESearchCase::IgnoreCase) || (Row && Row->CompactTitle);
		Out.TitleColor = Out.bPure ? EEngineNodeTitleColor::PureFunctionCall : EEngineNodeTitleColor::FunctionCall;
		if (Row && Row->CompactTitle)
		{
			// Both titles are kept: Add_IntInt has the full title "Add" and the compact title "+".
			Out.CompactTitle = Row->CompactTitle;
			Out.bCompact = true;
		}
	}

	// Uses the same name lookup as CallFunction, so a parent call to the Actor's ReceiveBeginPlay
	// reads "Parent: BeginPlay". Purity and compactness are left at their defaults.
	void CallParentFunction(const FExportTextObject& Block, FEngineNodeAppearance& Out)
	{
		const FString Class = StructFieldOf(Block, "FunctionReference", TEXT("MemberParent"));
		Out.FullTitle = TEXT("Parent: ") + FunctionDisplayName(Class, StructFieldOf(Block, "FunctionReference", TEXT("MemberName")));
		Out.TitleColor = EEngineNodeTitleColor::ParentFunctionCall;
	}

	void Event(const FExportTextObject& Block, FEngineNodeAppearance& Out)
	{
		const FString Class = StructFieldOf(Block, "EventReference", TEXT("MemberParent"));
		const FString Function = StructFieldOf(Block, "EventReference", TEXT("MemberName"));
		const FString CustomName = StringValueOf(Block, "CustomFunctionName");
		// The prefix belongs only to the second branch: the Actor's ReceiveTick gives "Event
		// Tick", while a block without a member name shows its custom name unprefixed.
		Out.FullTitle = Function.IsEmpty() ? CustomName : TEXT("Event ") + FunctionDisplayName(Class, Function);
		Out.TitleColor = EEngineNodeTitleColor::Event;
	}

	void CustomEvent(const FExportTextObject& Block, FEngineNodeAppearance& Out)
	{
		Out.FullTitle = StringValueOf(Block, "CustomFunctionName");
		Out.TitleColor = EEngineNodeTitleColor::Event;
	}

	// The key name goes through KeyDisplayName, so the key "One" is titled "1".
	void InputKey(const FExportTextObject& Block, FEngineNodeAppearance& Out)
	{
		Out.FullTitle = KeyDisplayName(StringValueOf(Block, "InputKey"));
		Out.TitleColor = EEngineNodeTitleColor::Event;
	}

	void InputAction(const FExportTextObject& Block, FEngineNodeAppearance& Out)
	{
		// The action name is appended as it was typed by the user, not spelt out as words.
		Out.FullTitle = TEXT("InputAction ") + StringValueOf(Block, "InputActionName");
		Out.TitleColor = EEngineNodeTitleColor::Event;
	}

	// Compact but without a CompactTitle, unlike the operators. PinType is no colour in itself:
	// UEdGraphNode_Unknown::GetNodeTitleColor resolves it from the node's pins.
	void VariableGet(const FExportTextObject& Block, FEngineNodeAppearance& Out)
	{
		Out.FullTitle = FName::NameToDisplayString(StructFieldOf(Block, "VariableReference", TEXT("MemberName")), false);
		Out.TitleColor = EEngineNodeTitleColor::PinType;
		Out.bPure = true;
		Out.bCompact = true;
	}

	void VariableSet(const FExportTextObject& Block, FEngineNodeAppearance& Out)
	{
		Out.FullTitle = TEXT("Set ") + FName::NameToDisplayString(StructFieldOf(Block, "VariableReference", TEXT("MemberName")), false);
		// The short text for the node's header; the variable's name remains available in
		// FullTitle, as in "Set Health".
		Out.HeaderTitle = TEXT("SET");
		Out.TitleColor = EEngineNodeTitleColor::PinType;
	}

	void Branch(const FExportTextObject&, FEngineNodeAppearance& Out)
	{
		Out.FullTitle = TEXT("Branch");
		Out.TitleColor = EEngineNodeTitleColor::ExecBranch;
	}

	void Sequence(const FExportTextObject&, FEngineNodeAppearance& Out)
	{
		Out.FullTitle = TEXT("Sequence");
		Out.TitleColor = EEngineNodeTitleColor::ExecSequence;
	}

	void SwitchEnum(const FExportTextObject& Block, FEngineNodeAppearance& Out)
	{
		// The enum keeps its type name, prefix included: a reference to ECollisionChannel gives
		// "Switch on ECollisionChannel".
		Out.FullTitle = TEXT("Switch on ") + ReferencedObjectName(StringValueOf(Block, "Enum"));
		Out.TitleColor = EEngineNodeTitleColor::Switch;
	}

	void DynamicCast(const FExportTextObject& Block, FEngineNodeAppearance& Out)
	{
		// ClassDisplayName is used so that a cast to the generated class BP_Door_C reads "Cast To
		// BP_Door".
		Out.FullTitle = TEXT("Cast To ") + ClassDisplayName(StringValueOf(Block, "TargetType"));
		Out.TitleColor = EEngineNodeTitleColor::DynamicCast;
	}

	void MacroInstance(const FExportTextObject& Block, FEngineNodeAppearance& Out)
	{
		// The macro graph is a subobject of its library, so the name is the part after the colon,
		// such as "ForEachLoop".
		Out.FullTitle = ReferencedObjectName(StructFieldOf(Block, "MacroGraphReference", TEXT("MacroGraph")));
		Out.TitleColor = EEngineNodeTitleColor::Macro;
	}

	void MakeStruct(const FExportTextObject& Block, FEngineNodeAppearance& Out)
	{
		// A reference to /Script/Engine.HitResult is reduced to "HitResult" and spelt out, giving
		// "Make Hit Result".
		Out.FullTitle = TEXT("Make ") + FName::NameToDisplayString(ReferencedObjectName(StringValueOf(Block, "StructType")), false);
		Out.TitleColor = EEngineNodeTitleColor::PinType;
		Out.bPure = true;
	}

	void BreakStruct(const FExportTextObject& Block, FEngineNodeAppearance& Out)
	{
		Out.FullTitle = TEXT("Break ") + FName::NameToDisplayString(ReferencedObjectName(StringValueOf(Block, "StructType")), false);
		Out.TitleColor = EEngineNodeTitleColor::PinType;
		Out.bPure = true;
	}

	void AsyncAction(const FExportTextObject& Block, FEngineNodeAppearance& Out)
	{
		// The class and the function are separate top-level properties here, not fields of a
		// FunctionReference, but they go through the same display-name lookup.
		Out.FullTitle = FunctionDisplayName(StringValueOf(Block, "ProxyFactoryClass"), StringValueOf(Block, "ProxyFactoryFunctionName"));
		Out.TitleColor = EEngineNodeTitleColor::FunctionCall;
	}

	void FunctionEntry(const FExportTextObject& Block, FEngineNodeAppearance& Out)
	{
		// A custom generated name takes precedence; the function reference is read only when that
		// is empty.
		const FString Custom = StringValueOf(Block, "CustomGeneratedFunctionName");
		Out.FullTitle = FName::NameToDisplayString(Custom.IsEmpty() ? StructFieldOf(Block, "FunctionReference", TEXT("MemberName")) : Custom, false);
		Out.TitleColor = EEngineNodeTitleColor::FunctionTerminator;
	}

	void FunctionResult(const FExportTextObject&, FEngineNodeAppearance& Out)
	{
		Out.FullTitle = TEXT("Return Node");
		Out.TitleColor = EEngineNodeTitleColor::FunctionTerminator;
	}

	// Deliberately has an empty title. Without a row of its own the class would reach
	// FallbackTitle, which would label it "Knot".
	void Knot(const FExportTextObject&, FEngineNodeAppearance& Out)
	{
		Out.FullTitle = FString();
	}

	/** The Blueprint node classes by name, and how each builds its title and picks its colour. */
	struct FClassRow
	{
		const TCHAR* Class;
		// Receives a default-constructed appearance and sets only what differs from the defaults.
		// It is called without a null test, so every row needs a function.
		void (*Build)(const FExportTextObject&, FEngineNodeAppearance&);
	};

	// Matched on the whole short class name, so a derived class is not covered by its base's row
	// and needs one of its own. Classes without a row get FallbackTitle.
	const FClassRow ClassRows[] = {
		{ TEXT("K2Node_CallFunction"), &CallFunction },
		{ TEXT("K2Node_CallArrayFunction"), &CallFunction },
		{ TEXT("K2Node_CommutativeAssociativeBinaryOperator"), &CallFunction },
		{ TEXT("K2Node_PromotableOperator"), &CallFunction },
		{ TEXT("K2Node_CallParentFunction"), &CallParentFunction },
		{ TEXT("K2Node_Event"), &Event },
		{ TEXT("K2Node_ComponentBoundEvent"), &Event },
		{ TEXT("K2Node_CustomEvent"), &CustomEvent },
		{ TEXT("K2Node_InputKey"), &InputKey },
		{ TEXT("K2Node_InputAction"), &InputAction },
		{ TEXT("K2Node_VariableGet"), &VariableGet },
		{ TEXT("K2Node_VariableSet"), &VariableSet },
		{ TEXT("K2Node_IfThenElse"), &Branch },
		{ TEXT("K2Node_ExecutionSequence"), &Sequence },
		{ TEXT("K2Node_SwitchEnum"), &SwitchEnum },
		{ TEXT("K2Node_DynamicCast"), &DynamicCast },
		{ TEXT("K2Node_MacroInstance"), &MacroInstance },
		{ TEXT("K2Node_MakeStruct"), &MakeStruct },
		{ TEXT("K2Node_BreakStruct"), &BreakStruct },
		{ TEXT("K2Node_AsyncAction"), &AsyncAction },
		{ TEXT("K2Node_FunctionEntry"), &FunctionEntry },
		{ TEXT("K2Node_FunctionResult"), &FunctionResult },
		{ TEXT("K2Node_Knot"), &Knot },
	};

	/**
	 * Nodes of classes outside the table: a comment box's title, the function, event or variable the
	 * block names, a material expression's name, an input key, otherwise the class name without the
	 * engine's node-class prefix and the Blueprint "_C" suffix.
	 */
	FString FallbackTitle(const FExportTextObject& Object, const FString& ClassName)
	{
		// Kept as the last resort: "K2Node_Foo_C" loses both ends and leaves "Foo". The steps
		// below return earlier when the block offers something more specific.
		FString Name = ClassName;
		Name.RemoveFromStart(TEXT("K2Node_"), ESearchCase::CaseSensitive);
		Name.RemoveFromEnd(TEXT("_C"), ESearchCase::CaseSensitive);

		// NodeComment is used only when the class name contains "Comment", so a remark attached to
		// an ordinary node does not replace its title.
		const FString CommentTitle = Name.Contains(TEXT("Comment")) ? StringValueOf(Object, "NodeComment") : FString();
		if (!CommentTitle.IsEmpty())
		{
			return CommentTitle;
		}
		const FString CustomName = StringValueOf(Object, "CustomFunctionName");
		if (!CustomName.IsEmpty())
		{
			return CustomName;
		}
		static const std::string_view MemberReferences[] = { "FunctionReference", "EventReference", "VariableReference" };
		// Tried in array order, and the first non-empty member name wins. It is returned raw,
		// without the display-name lookup used by the builders in the table.
		for (const std::string_view Reference : MemberReferences)
		{
			const FString Member = StructFieldOf(Object, Reference, TEXT("MemberName"));
			if (!Member.IsEmpty())
			{
				return Member;
			}
		}
		// Material graph nodes point at their expression: `MaterialExpression=/Script/Engine.MaterialExpressionMultiply'"..."'`.
		if (const FExportTextEntry* Expression = FindPropertyEntry(Object, "MaterialExpression"))
		{
			FString Reference = Expression->GetValueString().TrimStartAndEnd();
			// The whole value may be wrapped in double quotes, and the class name wanted here
			// stands before the apostrophe, so only the leading quote has to go.
			Reference.RemoveFromStart(TEXT("\""), ESearchCase::CaseSensitive);
			int32 Quote = INDEX_NONE;
			if (Reference.FindChar(TEXT('\''), Quote))
			{
				// From the example, the text left of the apostrophe is
				// /Script/Engine.MaterialExpressionMultiply, which shortens to
				// "MaterialExpressionMultiply" and then to "Multiply".
				FString Expr = ShortClassName(Reference.Left(Quote));
				Expr.RemoveFromStart(TEXT("MaterialExpression"), ESearchCase::CaseSensitive);
				// A class called just "MaterialExpression" leaves nothing after the prefix, and
				// the search goes on to the input key.
				if (!Expr.IsEmpty())
				{
					return Expr;
				}
			}
		}
		const FString Key = StringValueOf(Object, "InputKey");
		// The key is shown as stored here, not passed through KeyDisplayName.
		return Key.IsEmpty() ? Name : Key;
	}
} // namespace UE::EngineNodeAppearance::Private

// Picks a builder by the block's short class name and lets it fill in the appearance; a class
// without a row gets only a fallback title. The result depends on the block alone, so the node and
// its pins need not exist yet.
FEngineNodeAppearance MakeEngineNodeAppearance(const FExportTextObject& Block)
{
	using namespace UE::EngineNodeAppearance::Private;
	// Lets a block without a Class header take the normal path with an empty name: no row matches,
	// and FallbackTitle works from the block's properties.
	static const FString NoClass;
	const FString* const ClassPath = Block.FindHeaderValue(TEXT("Class"));
	const FString ClassName = ShortClassName(ClassPath ? *ClassPath : NoClass);
	FEngineNodeAppearance Appearance;
	for (const FClassRow& Row : ClassRows)
	{
		if (ClassName.Equals(Row.Class, ESearchCase::IgnoreCase))
		{
			// The first matching row decides, so a second row for the same class would never be
			// reached.
			Row.Build(Block, Appearance);
			return Appearance;
		}
	}
	Appearance.FullTitle = FallbackTitle(Block, ClassName);
	// Colour, purity and compactness keep their default values on this path.
	return Appearance;
}

// Maps a colour role to a fixed colour. Default and PinType depend on the node, so
// UEdGraphNode_Unknown::GetNodeTitleColor resolves those two itself before it would call this.
FLinearColor GetDefaultEngineNodeTitleColor(EEngineNodeTitleColor TitleColor)
{
	// The defaults of the engine's graph editor preferences (UGraphEditorSettings), and the fixed
	// colours the engine's switch and cast nodes use.
	switch (TitleColor)
	{
	case EEngineNodeTitleColor::Event:
		return FLinearColor(1.0f, 0.0f, 0.0f, 1.0f);
	case EEngineNodeTitleColor::FunctionCall:
		return FLinearColor(0.190525f, 0.583898f, 1.0f, 1.0f);
	case EEngineNodeTitleColor::PureFunctionCall:
		return FLinearColor(0.4f, 0.85f, 0.35f, 1.0f);
	case EEngineNodeTitleColor::ParentFunctionCall:
		return FLinearColor(1.0f, 0.17f, 0.0f, 1.0f);
	case EEngineNodeTitleColor::FunctionTerminator:
		return FLinearColor(0.6f, 0.0f, 1.0f, 1.0f);
	case EEngineNodeTitleColor::ExecBranch:
		return FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
	case EEngineNodeTitleColor::ExecSequence:
		return FLinearColor(0.8f, 0.4f, 0.4f, 1.0f);
	case EEngineNodeTitleColor::Switch:
		return FLinearColor(1.0f, 1.0f, 0.0f, 1.0f);
	case EEngineNodeTitleColor::DynamicCast:
		return FLinearColor(0.0f, 0.55f, 0.62f, 1.0f);
	// These share the white returned below. For Macro that is the final colour; for the other two
	// it is only what a caller gets when it has not resolved them first.
	case EEngineNodeTitleColor::Macro:
	case EEngineNodeTitleColor::Default:
	case EEngineNodeTitleColor::PinType:
		break;
	}
	return FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
}

// Returns the enumerator's own spelling as a static literal, which callers must not free. A new
// enumerator needs a case here and in GetDefaultEngineNodeTitleColor; until then it reads "?" here
// and white there.
const TCHAR* LexToString(EEngineNodeTitleColor TitleColor)
{
	switch (TitleColor)
	{
	case EEngineNodeTitleColor::Default: return TEXT("Default");
	case EEngineNodeTitleColor::Event: return TEXT("Event");
	case EEngineNodeTitleColor::FunctionCall: return TEXT("FunctionCall");
	case EEngineNodeTitleColor::PureFunctionCall: return TEXT("PureFunctionCall");
	case EEngineNodeTitleColor::ParentFunctionCall: return TEXT("ParentFunctionCall");
	case EEngineNodeTitleColor::FunctionTerminator: return TEXT("FunctionTerminator");
	case EEngineNodeTitleColor::ExecBranch: return TEXT("ExecBranch");
	case EEngineNodeTitleColor::ExecSequence: return TEXT("ExecSequence");
	case EEngineNodeTitleColor::Switch: return TEXT("Switch");
	case EEngineNodeTitleColor::DynamicCast: return TEXT("DynamicCast");
	case EEngineNodeTitleColor::Macro: return TEXT("Macro");
	case EEngineNodeTitleColor::PinType: return TEXT("PinType");
	}
	// Reached only for a value outside the cases above, such as an integer cast to the enum.
	return TEXT("?");
}
