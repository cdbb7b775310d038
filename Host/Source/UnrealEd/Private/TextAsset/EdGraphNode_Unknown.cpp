// Copyright 2026 Scrivlet. All Rights Reserved.

#include "TextAsset/EdGraphNode_Unknown.h"

#include "TextAsset/ExportTextValue.h"
#include "EdGraph/EdGraphPin.h"

#include <string_view>

#define LOCTEXT_NAMESPACE "EdGraphNode_Unknown"

namespace EdGraphNodeUnknownPrivate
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
		if (Name.FindLastChar(TEXT('/'), Slash))
		{
			Name = Name.Mid(Slash + 1);
		}
		return Name;
	}

	/** True when an entry's name is Name, ignoring the case of ASCII letters, as names compare. */
	bool NameEqualsIgnoreCase(std::string_view EntryName, std::string_view Name)
	{
		if (EntryName.size() != Name.size())
		{
			return false;
		}
		for (size_t Index = 0; Index < Name.size(); ++Index)
		{
			const char A = EntryName[Index];
			const char B = Name[Index];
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

	/** MemberName of a member reference struct value, e.g. FunctionReference=(MemberParent=...,MemberName="Jump"). */
	FString MemberNameOf(const FString& StructValue)
	{
		TArray<TPair<FString, FString>> Fields;
		if (FExportTextValue::SplitStruct(StructValue, Fields))
		{
			if (const FString* MemberName = FExportTextValue::FindField(Fields, TEXT("MemberName")))
			{
				return FExportTextValue::Unquote(*MemberName);
			}
		}
		return FString();
	}

	/**
	 * What a user would call the node: a comment box's title, the function or event it stands for
	 * when the block says so, otherwise its class name without the engine's node-class prefix and
	 * the Blueprint "_C" suffix.
	 */
	FString MakeTitle(const FExportTextObject& Object, const FString& ClassPath)
	{
		FString ClassName = ShortClassName(ClassPath);
		ClassName.RemoveFromStart(TEXT("K2Node_"), ESearchCase::CaseSensitive);
		ClassName.RemoveFromEnd(TEXT("_C"), ESearchCase::CaseSensitive);

		// Property values the title may come from; empty when the block does not have them.
		const auto StringValueOf = [&Object](std::string_view PropertyName)
		{
			const FExportTextEntry* Entry = FindPropertyEntry(Object, PropertyName);
			return Entry ? FExportTextValue::Unquote(Entry->GetValueString()) : FString();
		};
		const auto MemberNameValueOf = [&Object](std::string_view PropertyName)
		{
			const FExportTextEntry* Entry = FindPropertyEntry(Object, PropertyName);
			return Entry ? MemberNameOf(Entry->GetValueString()) : FString();
		};

		// Comment boxes keep their title in the node comment.
		const FString CommentTitle = ClassName.Contains(TEXT("Comment")) ? StringValueOf("NodeComment") : FString();
		if (!CommentTitle.IsEmpty())
		{
			return CommentTitle;
		}
		const FString CustomName = StringValueOf("CustomFunctionName");
		if (!CustomName.IsEmpty())
		{
			return CustomName;
		}
		static const std::string_view MemberReferences[] = { "FunctionReference", "EventReference" };
		for (const std::string_view Reference : MemberReferences)
		{
			const FString Name = MemberNameValueOf(Reference);
			if (!Name.IsEmpty())
			{
				return Name;
			}
		}
		const FString Variable = MemberNameValueOf("VariableReference");
		if (!Variable.IsEmpty())
		{
			if (ClassName.Equals(TEXT("VariableGet"), ESearchCase::IgnoreCase))
			{
				return TEXT("Get ") + Variable;
			}
			if (ClassName.Equals(TEXT("VariableSet"), ESearchCase::IgnoreCase))
			{
				return TEXT("Set ") + Variable;
			}
			return Variable;
		}
		// Material graph nodes point at their expression: `MaterialExpression=/Script/Engine.MaterialExpressionMultiply'"..."'`.
		if (const FExportTextEntry* Expression = FindPropertyEntry(Object, "MaterialExpression"))
		{
			FString Reference = Expression->GetValueString().TrimStartAndEnd();
			Reference.RemoveFromStart(TEXT("\""), ESearchCase::CaseSensitive);
			int32 Quote = INDEX_NONE;
			if (Reference.FindChar(TEXT('\''), Quote))
			{
				FString Name = ShortClassName(Reference.Left(Quote));
				Name.RemoveFromStart(TEXT("MaterialExpression"), ESearchCase::CaseSensitive);
				if (!Name.IsEmpty())
				{
					return Name;
				}
			}
		}
		const FString InputKey = StringValueOf("InputKey");
		return InputKey.IsEmpty() ? ClassName : InputKey;
	}
} // namespace EdGraphNodeUnknownPrivate

UEdGraphNode_Unknown::UEdGraphNode_Unknown(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

FText UEdGraphNode_Unknown::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return Title;
}

FText UEdGraphNode_Unknown::GetTooltipText() const
{
	return FText::Format(LOCTEXT("UnknownNodeTooltip", "Unknown node class\n{0}"), FText::FromString(OriginalClassPath));
}

const FString& UEdGraphNode_Unknown::GetOriginalClassPath() const
{
	return OriginalClassPath;
}

FString UEdGraphNode_Unknown::GetOriginalObjectName() const
{
	return SourceObject.IsValid() ? SourceObject->GetObjectName() : FString();
}

TSharedPtr<const FExportTextObject> UEdGraphNode_Unknown::GetSourceObject() const
{
	return SourceObject;
}

void UEdGraphNode_Unknown::InitFromSourceObject(TSharedPtr<const FExportTextObject> InSourceObject)
{
	check(InSourceObject.IsValid());
	SourceObject = MoveTemp(InSourceObject);
	OriginalClassPath = SourceObject->GetClassPath();
	Title = FText::FromString(EdGraphNodeUnknownPrivate::MakeTitle(*SourceObject, OriginalClassPath));
}

void UEdGraphNode_Unknown::SetValueAsRead(FName PropertyName, const FString& ExportedValue)
{
	ValuesAsRead.Add(PropertyName, ExportedValue);
}

const FString* UEdGraphNode_Unknown::FindValueAsRead(FName PropertyName) const
{
	return ValuesAsRead.Find(PropertyName);
}

#undef LOCTEXT_NAMESPACE

bool UEdGraphNode_Unknown::ShouldDrawNodeAsControlPointOnly(int32& OutInputPinIndex, int32& OutOutputPinIndex) const
{
	// K2Node_Knot, MaterialGraphNode_Knot and the other editors' knots share the name ending.
	if (!OriginalClassPath.EndsWith(TEXT("_Knot"), ESearchCase::CaseSensitive) || Pins.Num() != 2)
	{
		return false;
	}
	OutInputPinIndex = Pins[0]->Direction == EGPD_Input ? 0 : 1;
	OutOutputPinIndex = 1 - OutInputPinIndex;
	return Pins[OutInputPinIndex]->Direction == EGPD_Input && Pins[OutOutputPinIndex]->Direction == EGPD_Output;
}
