// Copyright 2026 Scrivlet. All Rights Reserved.

#include "TextAsset/GraphTextAsset.h"

#include "Containers/StringConv.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphPin.h"
#include "EdGraphSchema_K2.h"
#include "Logging/LogMacros.h"
#include "TextAsset/EdGraphNode_Unknown.h"
#include "TextAsset/ExportTextReader.h"
#include "TextAsset/ExportTextValue.h"
#include "TextAsset/ExportTextWriter.h"
#include "TextAsset/TextAssetPreservedEntries.h"
#include "ExportTextUtf8.h"
#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

DEFINE_LOG_CATEGORY_STATIC(LogGraphTextAsset, Log, All);

namespace GraphTextAssetPrivate
{
	/** Graph name of clipboard text, which names no graph. */
	const TCHAR* const DefaultGraphName = TEXT("EventGraph");

	/** The export name of a pin container type. */
	const TCHAR* ContainerTypeName(EPinContainerType Type)
	{
		switch (Type)
		{
			case EPinContainerType::Array:
				return TEXT("Array");
			case EPinContainerType::Set:
				return TEXT("Set");
			case EPinContainerType::Map:
				return TEXT("Map");
			default:
				return TEXT("None");
		}
	}

	const TCHAR* BoolText(bool bValue)
	{
		return bValue ? TEXT("True") : TEXT("False");
	}

	bool ParseBool(const FString& Text, bool& bOutValue)
	{
		const FString Value = FExportTextValue::Unquote(Text);
		if (Value.Equals(TEXT("True"), ESearchCase::IgnoreCase) || Value == TEXT("1"))
		{
			bOutValue = true;
			return true;
		}
		if (Value.Equals(TEXT("False"), ESearchCase::IgnoreCase) || Value == TEXT("0"))
		{
			bOutValue = false;
			return true;
		}
		return false;
	}

	/** ParseBool for a field view, without copying it. */
	bool ParseBoolView(std::wstring_view Text, bool& bOutValue)
	{
		while (!Text.empty() && (Text.front() == TEXT(' ') || Text.front() == TEXT('\t')))
		{
			Text.remove_prefix(1);
		}
		while (!Text.empty() && (Text.back() == TEXT(' ') || Text.back() == TEXT('\t')))
		{
			Text.remove_suffix(1);
		}
		if (Text.size() >= 2 && Text.front() == TEXT('"') && Text.back() == TEXT('"'))
		{
			Text = Text.substr(1, Text.size() - 2);
		}
		if (FExportTextValue::KeysEqual(Text, TEXT("True")) || Text == TEXT("1"))
		{
			bOutValue = true;
			return true;
		}
		if (FExportTextValue::KeysEqual(Text, TEXT("False")) || Text == TEXT("0"))
		{
			bOutValue = false;
			return true;
		}
		return false;
	}

	/** The export form of a text: NSLOCTEXT for localised texts, INVTEXT otherwise. */
	FString TextLiteral(const FText& Text)
	{
		if (FTextInspector::IsLocalized(Text))
		{
			return FString::Printf(TEXT("NSLOCTEXT(%s, %s, %s)"), *FExportTextValue::QuoteString(FTextInspector::GetNamespace(Text)),
								   *FExportTextValue::QuoteString(FTextInspector::GetKey(Text)), *FExportTextValue::QuoteString(FTextInspector::GetSourceString(Text)));
		}
		return FString::Printf(TEXT("INVTEXT(%s)"), *FExportTextValue::QuoteString(Text.ToString()));
	}

	/** "NodeName PinId" as LinkedTo lists write a link. */
	FString LinkText(const UEdGraphPin* Pin)
	{
		return Pin->GetOwningNode()->GetName() + TEXT(" ") + Pin->PinId.ToString(EGuidFormats::Digits);
	}

	FString LinkedToText(const UEdGraphPin* Pin)
	{
		FString Result = TEXT("(");
		for (const UEdGraphPin* Linked : Pin->LinkedTo)
		{
			Result += LinkText(Linked);
			Result += TEXT(",");
		}
		Result += TEXT(")");
		return Result;
	}

	/** A pin in the editor's `CustomProperties Pin (...)` form. */
	FString PinPayload(const UEdGraphPin* Pin)
	{
		FString Payload = TEXT("(");
		auto Add = [&Payload](const TCHAR* Key, const FString& Value)
		{
			Payload += Key;
			Payload += TEXT("=");
			Payload += Value;
			Payload += TEXT(",");
		};
		Add(TEXT("PinId"), Pin->PinId.ToString(EGuidFormats::Digits));
		Add(TEXT("PinName"), FExportTextValue::QuoteString(Pin->PinName.ToString()));
		if (!Pin->PinFriendlyName.IsEmpty())
		{
			Add(TEXT("PinFriendlyName"), TextLiteral(Pin->PinFriendlyName));
		}
		if (!Pin->PinToolTip.IsEmpty())
		{
			Add(TEXT("PinToolTip"), FExportTextValue::QuoteString(Pin->PinToolTip));
		}
		if (Pin->Direction == EGPD_Output)
		{
			Add(TEXT("Direction"), TEXT("\"EGPD_Output\""));
		}
		Add(TEXT("PinType.PinCategory"), FExportTextValue::QuoteString(Pin->PinType.PinCategory.IsNone() ? FString() : Pin->PinType.PinCategory.ToString()));
		Add(TEXT("PinType.PinSubCategory"), FExportTextValue::QuoteString(Pin->PinType.PinSubCategory.IsNone() ? FString() : Pin->PinType.PinSubCategory.ToString()));
		Add(TEXT("PinType.ContainerType"), ContainerTypeName(Pin->PinType.ContainerType));
		Add(TEXT("PinType.bIsReference"), BoolText(Pin->PinType.bIsReference));
		Add(TEXT("PinType.bIsConst"), BoolText(Pin->PinType.bIsConst));
		if (!Pin->DefaultValue.IsEmpty())
		{
			Add(TEXT("DefaultValue"), FExportTextValue::QuoteString(Pin->DefaultValue));
		}
		if (!Pin->AutogeneratedDefaultValue.IsEmpty())
		{
			Add(TEXT("AutogeneratedDefaultValue"), FExportTextValue::QuoteString(Pin->AutogeneratedDefaultValue));
		}
		if (Pin->LinkedTo.Num() > 0)
		{
			Add(TEXT("LinkedTo"), LinkedToText(Pin));
		}
		Add(TEXT("bHidden"), BoolText(Pin->bHidden));
		Add(TEXT("bNotConnectable"), BoolText(Pin->bNotConnectable));
		Add(TEXT("bAdvancedView"), BoolText(Pin->bAdvancedView));
		Payload += TEXT(")");
		return Payload;
	}

	/** A link named by a pin line, resolved once every node exists. */
	struct FPendingLink
	{
		UEdGraphPin* Pin = nullptr;
		/** Object names compare ignoring case, so a link finds its node by name as the engine's would. */
		FName NodeName;
		FGuid PinId;
		int32 LineNumber = 0;
	};

	/**
	 * The pins read so far for one node: their lines by PinId, to refuse a PinId given twice. A node
	 * has a handful of pins, so they are looked through in a list; a node with many gets a map.
	 */
	struct FNodePins
	{
		static constexpr int32 MaxListed = 32;

		TArray<TPair<FGuid, int32>, TInlineAllocator<8>> Listed;
		TMap<FGuid, int32> LinesById;
		int32 NumRead = 0;

		const int32* Find(const FGuid& Id) const
		{
			if (LinesById.Num() > 0)
			{
				return LinesById.Find(Id);
			}
			for (const TPair<FGuid, int32>& Pair : Listed)
			{
				if (Pair.Key == Id)
				{
					return &Pair.Value;
				}
			}
			return nullptr;
		}

		void Add(const FGuid& Id, int32 LineNumber)
		{
			if (LinesById.Num() == 0 && Listed.Num() < MaxListed)
			{
				Listed.Add(TPair<FGuid, int32>(Id, LineNumber));
				return;
			}
			if (LinesById.Num() == 0)
			{
				for (const TPair<FGuid, int32>& Pair : Listed)
				{
					LinesById.Add(Pair.Key, Pair.Value);
				}
			}
			LinesById.Add(Id, LineNumber);
		}
	};

	/**
	 * A property a block's line named, found once per load for each class and spelling: a graph
	 * repeats the same few names on every node, and each lookup by name would make and look up an
	 * FName and walk the class's properties.
	 */
	struct FKnownPropertyName
	{
		static constexpr size_t MaxLength = 47;

		const UStruct* Struct = nullptr;
		uint8 Length = 0;
		char Spelling[MaxLength] = {};
		FProperty* Property = nullptr;
	};

	/**
	 * The node names a load claimed, with the line that claimed each and the node made for it:
	 * open addressing on the names' indices in one array, made for the number of blocks the text
	 * holds, so a claim or a link's lookup makes no allocation and, at tens of thousands of nodes,
	 * touches one slot rather than a chain of them. None (the empty name) marks a free slot: no
	 * block may claim it.
	 */
	struct FClaimedNames
	{
		struct FSlot
		{
			FName Name;
			int32 LineNumber = 0;
			UEdGraphNode* Node = nullptr;
		};

		/** Makes room for Count names without growing. */
		void Reserve(int32 Count)
		{
			int32 Wanted = 16;
			while (Wanted < Count * 2)
			{
				Wanted *= 2;
			}
			if (Wanted > Slots.Num())
			{
				Rehash(Wanted);
			}
		}

		FSlot* Find(FName Name)
		{
			if (Slots.IsEmpty() || Name.IsNone())
			{
				return nullptr;
			}
			for (int32 Index = SlotOf(Name);; Index = (Index + 1) & (Slots.Num() - 1))
			{
				FSlot& Slot = Slots[Index];
				if (Slot.Name == Name)
				{
					return &Slot;
				}
				if (Slot.Name.IsNone())
				{
					return nullptr;
				}
			}
		}

		/** Adds Name, which is not None and not claimed yet. */
		FSlot& Add(FName Name, int32 LineNumber)
		{
			check(!Name.IsNone());
			if ((Used + 1) * 2 > Slots.Num())
			{
				Rehash(FMath::Max(16, Slots.Num() * 2));
			}
			++Used;
			int32 Index = SlotOf(Name);
			while (!Slots[Index].Name.IsNone())
			{
				Index = (Index + 1) & (Slots.Num() - 1);
			}
			Slots[Index].Name = Name;
			Slots[Index].LineNumber = LineNumber;
			return Slots[Index];
		}

	private:
		int32 SlotOf(FName Name) const
		{
			// Fibonacci hashing spreads the names' consecutive indices over the table.
			const uint32 Mixed = Name.GetComparisonIndex() * 2654435769u;
			return static_cast<int32>(Mixed >> (32 - Shift));
		}

		void Rehash(int32 NumSlots)
		{
			TArray<FSlot> Old = MoveTemp(Slots);
			Slots.Reset();
			Slots.SetNum(NumSlots);
			Shift = 0;
			while ((1 << Shift) < NumSlots)
			{
				++Shift;
			}
			Used = 0;
			for (const FSlot& Slot : Old)
			{
				if (!Slot.Name.IsNone())
				{
					Add(Slot.Name, Slot.LineNumber).Node = Slot.Node;
				}
			}
		}

		TArray<FSlot> Slots;
		int32 Used = 0;
		int32 Shift = 0;
	};

	/** Everything one load makes, so a refusal can take all of it back. */
	struct FLoadContext
	{
		UEdGraph* Graph = nullptr;
		TArray<UObject*> Created;
		/** The nodes read, in order; they join the graph's node list together once all are read. */
		TArray<UEdGraphNode*> Nodes;
		/** Object names compare as names do (ignoring case), so the claims and their nodes are kept by name. */
		FClaimedNames NodesByName;
		TArray<FPendingLink> Links;
		/** The fields of the pin line being read; kept from pin to pin, so their room is made once. */
		TArray<FExportTextFieldView> PinFields;
		/** The pin line being read, and the property value being imported, as wide text: their room is made once. */
		FString PinPayload;
		FString PropertyValue;
		/** The pin ids of the node being read, and the base fields an unknown node imported: emptied for each node, their room made once. */
		FNodePins NodePins;
		TArray<FProperty*> Imported;
		/** The classes the blocks named, by class path as written. */
		TMap<FString, UClass*> ClassesByPath;
		/** The properties lines named (see FKnownPropertyName), the last one found first. */
		TArray<FKnownPropertyName> KnownPropertyNames;
		FTextAssetError Error;

		/** The pin ids of the next node: none yet. */
		FNodePins& StartNodePins()
		{
			NodePins.Listed.Reset();
			if (NodePins.LinesById.Num() > 0)
			{
				NodePins.LinesById.Empty();
			}
			NodePins.NumRead = 0;
			return NodePins;
		}

		/** Makes room for up to NumBlocks nodes. */
		void Reserve(int32 NumBlocks)
		{
			Created.Reserve(Created.Num() + NumBlocks);
			Nodes.Reserve(NumBlocks);
			NodesByName.Reserve(NumBlocks);
		}

		/** FindObject<UClass> of a block's class path, looked up once per path in a load. */
		UClass* FindClass(const FString& ClassPath)
		{
			if (UClass* const* Found = ClassesByPath.Find(ClassPath))
			{
				return *Found;
			}
			UClass* Class = FindObject<UClass>(nullptr, *ClassPath);
			ClassesByPath.Add(ClassPath, Class);
			return Class;
		}

		bool Fail(int32 LineNumber, const FString& Message)
		{
			Error.LineNumber = LineNumber;
			Error.Message = Message;
			return false;
		}
	};

	/** The first characters of a value quoted in a message; values can be megabytes long. */
	FString ShortForMessage(const FString& Value)
	{
		return Value.Len() > 80 ? Value.Left(80) + TEXT("...") : Value;
	}

	/**
	 * The id of a pin whose line gives none: made from the node's name and the pin's place on it,
	 * so every load of the same text gives the same id, links written to it on a save find it on
	 * the next load, and saves of an unchanged graph stay identical.
	 */
	FGuid PinIdFromPlace(const FString& NodeName, int32 PinIndex)
	{
		uint64 Hash = 14695981039346656037ull;
		auto Mix = [&Hash](uint32 Value)
		{
			Hash = (Hash ^ Value) * 1099511628211ull;
		};
		for (const TCHAR Char : NodeName.GetCharArray())
		{
			Mix(static_cast<uint32>(Char));
		}
		Mix(0x2F);
		Mix(static_cast<uint32>(PinIndex));
		// Two rounds of a 64-bit finaliser spread the hash over all 128 bits.
		auto Finalise = [](uint64 Value)
		{
			Value = (Value ^ (Value >> 30)) * 0xBF58476D1CE4E5B9ull;
			Value = (Value ^ (Value >> 27)) * 0x94D049BB133111EBull;
			return Value ^ (Value >> 31);
		};
		const uint64 High = Finalise(Hash);
		const uint64 Low = Finalise(High ^ 0x9E3779B97F4A7C15ull);
		FGuid Id(static_cast<uint32>(High >> 32), static_cast<uint32>(High), static_cast<uint32>(Low >> 32), static_cast<uint32>(Low) | 1u);
		return Id;
	}

	std::wstring_view TrimBlanks(std::wstring_view Text)
	{
		while (!Text.empty() && (Text.front() == TEXT(' ') || Text.front() == TEXT('\t')))
		{
			Text.remove_prefix(1);
		}
		while (!Text.empty() && (Text.back() == TEXT(' ') || Text.back() == TEXT('\t')))
		{
			Text.remove_suffix(1);
		}
		return Text;
	}

	/**
	 * The content of a value written as a plain quoted string (`"..."` without escapes), as
	 * UnquoteView gives it but without a copy. False for any other value (UnquoteView reads those).
	 */
	bool PlainQuotedView(std::wstring_view Text, std::wstring_view& OutContent)
	{
		Text = TrimBlanks(Text);
		if (Text.size() < 2 || Text.front() != TEXT('"') || Text.back() != TEXT('"'))
		{
			return false;
		}
		const std::wstring_view Inner = Text.substr(1, Text.size() - 2);
		if (Inner.find(TEXT('\\')) != std::wstring_view::npos || Inner.find(TEXT('"')) != std::wstring_view::npos)
		{
			return false;
		}
		OutContent = Inner;
		return true;
	}

	/** UnquoteView's text of a value as a view: into Text for a plain quoted string or a bare word, else into Storage. */
	std::wstring_view UnquotedView(std::wstring_view Text, FString& Storage)
	{
		std::wstring_view Content;
		if (PlainQuotedView(Text, Content))
		{
			return Content;
		}
		// A bare value (`None`, `Array`, `False`) is the text without white space at its ends, None empty, as Unquote reads it.
		std::wstring_view Bare = Text;
		while (!Bare.empty() && FChar::IsWhitespace(Bare.front()))
		{
			Bare.remove_prefix(1);
		}
		while (!Bare.empty() && FChar::IsWhitespace(Bare.back()))
		{
			Bare.remove_suffix(1);
		}
		if (!Bare.empty() && Bare.front() != TEXT('"'))
		{
			return FExportTextValue::KeysEqual(Bare, TEXT("None")) ? std::wstring_view() : Bare;
		}
		Storage = FExportTextValue::UnquoteView(Text);
		return std::wstring_view(*Storage, static_cast<size_t>(Storage.Len()));
	}

	/** The name a value gives (None when it is empty), without a string made for it when it is short. */
	FName NameFromValue(std::wstring_view Text)
	{
		FString Storage;
		const std::wstring_view Content = UnquotedView(Text, Storage);
		if (Content.empty())
		{
			return FName();
		}
		TCHAR Buffer[256];
		if (Content.size() < UE_ARRAY_COUNT(Buffer))
		{
			std::copy(Content.begin(), Content.end(), Buffer);
			Buffer[Content.size()] = 0;
			return FName(Buffer);
		}
		return FName(*FString(static_cast<int32>(Content.size()), Content.data()));
	}

	/** FGuid::Parse of UnquoteView's text of a value. */
	bool ParseGuidValue(std::wstring_view Text, FGuid& OutGuid)
	{
		// The usual form, 32 hex digits, is read in place; anything else as FGuid::Parse reads it.
		std::wstring_view Digits = TrimBlanks(Text);
		std::wstring_view Content;
		if (PlainQuotedView(Digits, Content))
		{
			Digits = Content;
		}
		if (Digits.size() == 32)
		{
			uint32 Parts[4] = { 0, 0, 0, 0 };
			bool bHex = true;
			for (size_t Index = 0; Index < 32 && bHex; ++Index)
			{
				const TCHAR Char = Digits[Index];
				const int32 Value = (Char >= TEXT('0') && Char <= TEXT('9')) ? Char - TEXT('0') : (Char >= TEXT('A') && Char <= TEXT('F')) ? Char - TEXT('A') + 10 : (Char >= TEXT('a') && Char <= TEXT('f')) ? Char - TEXT('a') + 10 : -1;
				bHex = Value >= 0;
				Parts[Index / 8] = (Parts[Index / 8] << 4) | static_cast<uint32>(Value & 0xF);
			}
			if (bHex)
			{
				OutGuid = FGuid(Parts[0], Parts[1], Parts[2], Parts[3]);
				return true;
			}
		}
		return FGuid::Parse(FExportTextValue::UnquoteView(Text), OutGuid);
	}

	/** The value of a hexadecimal digit, or -1. */
	int32 HexDigitValue(TCHAR Char)
	{
		return (Char >= TEXT('0') && Char <= TEXT('9')) ? Char - TEXT('0') : (Char >= TEXT('A') && Char <= TEXT('F')) ? Char - TEXT('A') + 10 : (Char >= TEXT('a') && Char <= TEXT('f')) ? Char - TEXT('a') + 10 : -1;
	}

	/**
	 * Reads a LinkedTo list in the form the editor writes, `(NodeName PinId,NodeName PinId,)` with
	 * plain names and 32-digit ids and nothing else, into pending links of Pin, without the strings
	 * the general reading makes. False, with nothing added, for any other form: the general reading
	 * then takes it (and refuses what it must).
	 */
	bool ReadPlainLinks(FLoadContext& Context, UEdGraphPin* Pin, std::wstring_view Text, int32 LineNumber)
	{
		if (Text.size() < 2 || Text.front() != TEXT('(') || Text.back() != TEXT(')'))
		{
			return false;
		}
		const int32 FirstLink = Context.Links.Num();
		auto GiveUp = [&Context, FirstLink]()
		{
			Context.Links.SetNum(FirstLink);
			return false;
		};
		size_t Index = 1;
		const size_t End = Text.size() - 1;
		TCHAR NameBuffer[NAME_SIZE];
		while (Index < End)
		{
			const size_t NameStart = Index;
			while (Index < End)
			{
				const TCHAR Char = Text[Index];
				if (Char == TEXT(' ') || Char == TEXT(',') || Char == TEXT('(') || Char == TEXT(')') || Char == TEXT('"') || Char == TEXT('\'') || Char == TEXT('\\') || Char == TEXT('\t'))
				{
					break;
				}
				++Index;
			}
			const size_t NameLength = Index - NameStart;
			if (NameLength == 0 || NameLength >= NAME_SIZE || Index + 34 > End + 1 || Text[Index] != TEXT(' '))
			{
				return GiveUp();
			}
			++Index;
			uint32 Parts[4] = { 0, 0, 0, 0 };
			for (size_t Digit = 0; Digit < 32; ++Digit)
			{
				const int32 Value = HexDigitValue(Text[Index + Digit]);
				if (Value < 0)
				{
					return GiveUp();
				}
				Parts[Digit / 8] = (Parts[Digit / 8] << 4) | static_cast<uint32>(Value);
			}
			Index += 32;
			if (Index >= End + 1 || Text[Index] != TEXT(','))
			{
				return GiveUp();
			}
			++Index;
			std::copy(Text.data() + NameStart, Text.data() + NameStart + NameLength, NameBuffer);
			NameBuffer[NameLength] = 0;
			FPendingLink& Link = Context.Links.AddDefaulted_GetRef();
			Link.Pin = Pin;
			Link.NodeName = FName(NameBuffer);
			Link.PinId = FGuid(Parts[0], Parts[1], Parts[2], Parts[3]);
			Link.LineNumber = LineNumber;
		}
		return true;
	}

	/** Creates a pin on Node from a Pin payload. Unknown nodes tolerate fields they cannot read. */
	bool ReadPin(FLoadContext& Context, UEdGraphNode* Node, const FExportTextEntry& Entry, bool bStrict, FNodePins& NodePins)
	{
		FString& Payload = Context.PinPayload;
		ExportTextUtf8::AssignWide(Payload, Entry.GetValue());
		TArray<FExportTextFieldView>& Fields = Context.PinFields;
		if (!FExportTextValue::SplitStructViews(Payload, Fields))
		{
			return Context.Fail(Entry.LineNumber, TEXT("malformed pin: expected (Key=Value,...)"));
		}
		// One pass over the fields finds the ones a pin reads (the first of each, keys ignoring case,
		// as names compare); a pin line has twenty-odd fields and a graph tens of thousands of pins.
		static const TCHAR* const PinKeys[] = { TEXT("PinId"), TEXT("PinName"), TEXT("Direction"), TEXT("PinType.PinCategory"), TEXT("PinType.PinSubCategory"),
			TEXT("PinFriendlyName"), TEXT("PinToolTip"), TEXT("PinType.ContainerType"), TEXT("DefaultValue"), TEXT("AutogeneratedDefaultValue"),
			TEXT("PinType.bIsReference"), TEXT("PinType.bIsConst"), TEXT("bHidden"), TEXT("bNotConnectable"), TEXT("bAdvancedView"), TEXT("PinType.PinSubCategoryObject"), TEXT("LinkedTo") };
		constexpr int32 NumPinKeys = UE_ARRAY_COUNT(PinKeys);
		static const TArray<std::wstring_view> PinKeyViews = []()
		{
			TArray<std::wstring_view> Views;
			for (const TCHAR* Key : PinKeys)
			{
				Views.Add(std::wstring_view(Key));
			}
			return Views;
		}();
		const FExportTextFieldView* PinValues[NumPinKeys] = {};
		for (const FExportTextFieldView& Pair : Fields)
		{
			const size_t KeyLength = Pair.Key.size();
			const TCHAR LastChar = KeyLength > 0 ? FChar::ToLower(Pair.Key[KeyLength - 1]) : 0;
			for (int32 Slot = 0; Slot < NumPinKeys; ++Slot)
			{
				// The length and the last character (the keys share their starts) rule out nearly every other key.
				const std::wstring_view Key = PinKeyViews[Slot];
				if (Key.size() == KeyLength && FChar::ToLower(Key[KeyLength - 1]) == LastChar && FExportTextValue::KeysEqual(Pair.Key, Key))
				{
					if (!PinValues[Slot])
					{
						PinValues[Slot] = &Pair;
					}
					break;
				}
			}
		}
		// The slot of each key: its place in PinKeys.
		enum EPinKey : int32
		{
			PinIdKey,
			PinNameKey,
			DirectionKey,
			CategoryKey,
			SubCategoryKey,
			FriendlyNameKey,
			ToolTipKey,
			ContainerTypeKey,
			DefaultValueKey,
			AutogeneratedDefaultValueKey,
			IsReferenceKey,
			IsConstKey,
			HiddenKey,
			NotConnectableKey,
			AdvancedViewKey,
			SubCategoryObjectKey,
			LinkedToKey,
		};
		static_assert(LinkedToKey + 1 == NumPinKeys, "one slot per key a pin reads");
		auto Field = [&PinValues](EPinKey Key) -> const std::wstring_view*
		{
			return PinValues[Key] ? &PinValues[Key]->Value : nullptr;
		};

		FGuid PinId;
		if (const std::wstring_view* IdText = Field(PinIdKey))
		{
			if (!ParseGuidValue(*IdText, PinId) || !PinId.IsValid())
			{
				return Context.Fail(Entry.LineNumber, FString::Printf(TEXT("malformed PinId '%s'"), *ShortForMessage(FString(static_cast<int32>(IdText->size()), IdText->data()))));
			}
		}
		else
		{
			PinId = PinIdFromPlace(Node->GetName(), NodePins.NumRead);
		}
		++NodePins.NumRead;
		// Links name a pin by node and PinId: a second pin with the same id would take the first
		// one's links on every load, and the file would grow with each save.
		if (const int32* FirstLine = NodePins.Find(PinId))
		{
			return Context.Fail(Entry.LineNumber, FString::Printf(TEXT("a second pin with PinId %s on \"%s\" (the first is on line %d)"), *PinId.ToString(EGuidFormats::Digits), *Node->GetName(), *FirstLine));
		}
		NodePins.Add(PinId, Entry.LineNumber);
		const std::wstring_view* NameText = Field(PinNameKey);
		if (!NameText)
		{
			return Context.Fail(Entry.LineNumber, TEXT("pin has no PinName"));
		}
		EEdGraphPinDirection Direction = EGPD_Input;
		if (const std::wstring_view* DirectionText = Field(DirectionKey))
		{
			FString Storage;
			const std::wstring_view Value = UnquotedView(*DirectionText, Storage);
			if (FExportTextValue::KeysEqual(Value, TEXT("EGPD_Output")))
			{
				Direction = EGPD_Output;
			}
			else if (!FExportTextValue::KeysEqual(Value, TEXT("EGPD_Input")) && bStrict)
			{
				return Context.Fail(Entry.LineNumber, FString::Printf(TEXT("malformed pin Direction '%s'"), *ShortForMessage(FString(static_cast<int32>(DirectionText->size()), DirectionText->data()))));
			}
		}
		FName Category;
		if (const std::wstring_view* CategoryText = Field(CategoryKey))
		{
			Category = NameFromValue(*CategoryText);
		}
		UEdGraphPin* Pin = Node->CreatePin(Direction, Category, NameFromValue(*NameText));
		Pin->PinId = PinId;

		if (const std::wstring_view* SubCategoryText = Field(SubCategoryKey))
		{
			Pin->PinType.PinSubCategory = NameFromValue(*SubCategoryText);
		}
		if (const std::wstring_view* FriendlyText = Field(FriendlyNameKey))
		{
			FText Friendly;
			if (FExportTextValue::ParseTextLiteral(FString(static_cast<int32>(FriendlyText->size()), FriendlyText->data()), Friendly))
			{
				Pin->PinFriendlyName = Friendly;
			}
			else if (bStrict)
			{
				return Context.Fail(Entry.LineNumber, FString::Printf(TEXT("malformed PinFriendlyName '%s'"), *ShortForMessage(FString(static_cast<int32>(FriendlyText->size()), FriendlyText->data()))));
			}
		}
		if (const std::wstring_view* ToolTipText = Field(ToolTipKey))
		{
			Pin->PinToolTip = FExportTextValue::UnquoteView(*ToolTipText);
		}
		if (const std::wstring_view* ContainerText = Field(ContainerTypeKey))
		{
			FString Storage;
			const std::wstring_view Value = UnquotedView(*ContainerText, Storage);
			if (FExportTextValue::KeysEqual(Value, TEXT("Array")))
			{
				Pin->PinType.ContainerType = EPinContainerType::Array;
			}
			else if (FExportTextValue::KeysEqual(Value, TEXT("Set")))
			{
				Pin->PinType.ContainerType = EPinContainerType::Set;
			}
			else if (FExportTextValue::KeysEqual(Value, TEXT("Map")))
			{
				Pin->PinType.ContainerType = EPinContainerType::Map;
			}
			else if (!Value.empty() && bStrict)
			{
				return Context.Fail(Entry.LineNumber, FString::Printf(TEXT("malformed PinType.ContainerType '%s'"), *ShortForMessage(FString(static_cast<int32>(ContainerText->size()), ContainerText->data()))));
			}
		}
		if (const std::wstring_view* DefaultText = Field(DefaultValueKey))
		{
			Pin->DefaultValue = FExportTextValue::UnquoteView(*DefaultText);
		}
		if (const std::wstring_view* AutoText = Field(AutogeneratedDefaultValueKey))
		{
			Pin->AutogeneratedDefaultValue = FExportTextValue::UnquoteView(*AutoText);
		}
		if (const std::wstring_view* ObjectText = Field(SubCategoryObjectKey))
		{
			// ScriptStruct'"/Script/CoreUObject.Vector"' keeps "/Script/CoreUObject.Vector"; None keeps nothing.
			const size_t QuoteAt = ObjectText->find(TEXT('\''));
			if (QuoteAt != std::wstring_view::npos)
			{
				FString Reference(static_cast<int32>(ObjectText->size()), ObjectText->data());
				const int32 Quote = static_cast<int32>(QuoteAt);
				Reference = Reference.Mid(Quote + 1);
				Reference.RemoveFromEnd(TEXT("'"), ESearchCase::CaseSensitive);
				Pin->PinType.PinSubCategoryObjectPath = FExportTextValue::Unquote(Reference);
			}
		}
		auto ReadFlag = [&Context, &Entry, &Field, bStrict](EPinKey Slot, bool& bOutValue)
		{
			const TCHAR* const Key = PinKeys[Slot];
			const std::wstring_view* FlagText = Field(Slot);
			if (!FlagText || ParseBoolView(*FlagText, bOutValue) || !bStrict)
			{
				return true;
			}
			return Context.Fail(Entry.LineNumber, FString::Printf(TEXT("malformed pin flag %s='%s'"), Key, *ShortForMessage(FString(static_cast<int32>(FlagText->size()), FlagText->data()))));
		};
		bool bIsReference = false;
		bool bIsConst = false;
		bool bHidden = false;
		bool bNotConnectable = false;
		bool bAdvancedView = false;
		if (!ReadFlag(IsReferenceKey, bIsReference) || !ReadFlag(IsConstKey, bIsConst) || !ReadFlag(HiddenKey, bHidden)
			|| !ReadFlag(NotConnectableKey, bNotConnectable) || !ReadFlag(AdvancedViewKey, bAdvancedView))
		{
			return false;
		}
		Pin->PinType.bIsReference = bIsReference;
		Pin->PinType.bIsConst = bIsConst;
		Pin->bHidden = bHidden ? 1 : 0;
		Pin->bNotConnectable = bNotConnectable ? 1 : 0;
		Pin->bAdvancedView = bAdvancedView ? 1 : 0;
		if (const std::wstring_view* LinkedText = Field(LinkedToKey))
		{
			if (ReadPlainLinks(Context, Pin, *LinkedText, Entry.LineNumber))
			{
				return true;
			}
			TArray<FString> Items;
			if (!FExportTextValue::SplitList(FString(static_cast<int32>(LinkedText->size()), LinkedText->data()), Items))
			{
				return Context.Fail(Entry.LineNumber, FString::Printf(TEXT("malformed LinkedTo '%s'"), *ShortForMessage(FString(static_cast<int32>(LinkedText->size()), LinkedText->data()))));
			}
			for (const FString& Item : Items)
			{
				FString LinkedNode;
				FString LinkedPin;
				FPendingLink Link;
				if (!Item.Split(TEXT(" "), &LinkedNode, &LinkedPin) || !FGuid::Parse(LinkedPin.TrimStartAndEnd(), Link.PinId))
				{
					return Context.Fail(Entry.LineNumber, FString::Printf(TEXT("malformed LinkedTo entry '%s': expected 'NodeName PinId'"), *ShortForMessage(Item)));
				}
				Link.Pin = Pin;
				Link.NodeName = FName(*LinkedNode.TrimStartAndEnd());
				Link.LineNumber = Entry.LineNumber;
				Context.Links.Add(MoveTemp(Link));
			}
		}
		return true;
	}

	/** The value address of element ArrayIndex of Property in Object, growing dynamic arrays as needed. Null if out of range. */
	void* ElementAddress(FProperty* Property, UObject* Object, int32 ArrayIndex, FProperty*& OutElementProperty)
	{
		OutElementProperty = Property;
		if (ArrayIndex == INDEX_NONE)
		{
			return Property->ContainerPtrToValuePtr<void>(Object);
		}
		if (FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper Helper(ArrayProperty, ArrayProperty->ContainerPtrToValuePtr<void>(Object));
			if (ArrayIndex >= Helper.Num())
			{
				Helper.Resize(ArrayIndex + 1);
			}
			OutElementProperty = ArrayProperty->Inner;
			return Helper.GetRawPtr(ArrayIndex);
		}
		if (ArrayIndex < Property->ArrayDim)
		{
			return Property->ContainerPtrToValuePtr<void>(Object, ArrayIndex);
		}
		return nullptr;
	}

	/** The values a numeric property takes, e.g. "whole numbers from -2147483648 to 2147483647". */
	FString DescribeNumericRange(const FNumericProperty* Property)
	{
		auto Whole = [](auto Lowest, auto Highest)
		{
			return FString::Printf(TEXT("whole numbers from %lld to %llu"), static_cast<long long>(Lowest), static_cast<unsigned long long>(Highest));
		};
		auto WholeSigned = [](long long Lowest, long long Highest)
		{
			return FString::Printf(TEXT("whole numbers from %lld to %lld"), Lowest, Highest);
		};
		if (CastField<FInt8Property>(Property))
		{
			return WholeSigned(-128, 127);
		}
		if (CastField<FInt16Property>(Property))
		{
			return WholeSigned(-32768, 32767);
		}
		if (CastField<FIntProperty>(Property))
		{
			return WholeSigned(-2147483647LL - 1, 2147483647LL);
		}
		if (CastField<FInt64Property>(Property))
		{
			return WholeSigned(-9223372036854775807LL - 1, 9223372036854775807LL);
		}
		if (CastField<FByteProperty>(Property))
		{
			return Whole(0, 255u);
		}
		if (CastField<FUInt16Property>(Property))
		{
			return Whole(0, 65535u);
		}
		if (CastField<FUInt32Property>(Property))
		{
			return Whole(0, 4294967295u);
		}
		if (CastField<FUInt64Property>(Property))
		{
			return Whole(0, 18446744073709551615ull);
		}
		if (CastField<FFloatProperty>(Property))
		{
			return TEXT("finite numbers from -3.4e38 to 3.4e38");
		}
		return TEXT("finite numbers from -1.8e308 to 1.8e308");
	}

	/** True when Value reads as a number of any size, NaN and infinities included. */
	bool IsNumberText(const FString& Value)
	{
		const FString Trimmed = FExportTextValue::Unquote(Value.TrimStartAndEnd());
		if (Trimmed.IsEmpty())
		{
			return false;
		}
		const TCHAR* Start = *Trimmed;
		TCHAR* End = nullptr;
		std::wcstod(Start, &End);
		return End != Start && *End == 0;
	}

	/**
	 * Why Property refused Value: for a number it cannot hold, the property, the value and the
	 * range it takes; for a member of a struct the same for that member; otherwise "malformed".
	 */
	FString DescribeRefusedValue(const FProperty* Property, const FString& Name, const FString& Value)
	{
		const FNumericProperty* Numeric = CastField<FNumericProperty>(Property);
		if (Numeric && !Numeric->IsEnum() && IsNumberText(Value))
		{
			return FString::Printf(TEXT("%s=%s is out of range: %s takes %s"), *Name, *ShortForMessage(Value.TrimStartAndEnd()), *Name, *DescribeNumericRange(Numeric));
		}
		if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
		{
			TArray<TPair<FString, FString>> Fields;
			if (StructProperty->Struct && FExportTextValue::SplitStruct(Value, Fields))
			{
				for (const TPair<FString, FString>& Field : Fields)
				{
					const FProperty* Member = StructProperty->Struct->FindPropertyByName(FName(*FExportTextValue::Unquote(Field.Key)));
					const FNumericProperty* NumericMember = CastField<FNumericProperty>(Member);
					if (!NumericMember || NumericMember->IsEnum() || NumericMember->ElementSize > 8 || !IsNumberText(Field.Value))
					{
						continue;
					}
					alignas(8) uint8 Scratch[8] = {};
					const TCHAR* End = NumericMember->ImportText_Direct(*Field.Value, Scratch, nullptr, PPF_None);
					if (!End || *End != 0)
					{
						return DescribeRefusedValue(NumericMember, Name + TEXT(".") + FExportTextValue::Unquote(Field.Key), Field.Value);
					}
				}
			}
		}
		return FString::Printf(TEXT("malformed value for %s: '%s'"), *Name, *ShortForMessage(Value));
	}

	/**
	 * The range a loaded number is clamped to, as the details panel clamps what a person types: the
	 * property's "ClampMin"/"ClampMax", and for a node's size no value below 0. False when it has none.
	 */
	bool FindLoadRange(const UObject* Object, const FNumericProperty* Property, double& OutMin, double& OutMax)
	{
		bool bHasRange = false;
		OutMin = -std::numeric_limits<double>::infinity();
		OutMax = std::numeric_limits<double>::infinity();
		static const FName ClampMinName(TEXT("ClampMin"));
		static const FName ClampMaxName(TEXT("ClampMax"));
		if (const FString* ClampMin = Property->FindMetaData(ClampMinName))
		{
			OutMin = FCString::Atod(**ClampMin);
			bHasRange = true;
		}
		if (const FString* ClampMax = Property->FindMetaData(ClampMaxName))
		{
			OutMax = FCString::Atod(**ClampMax);
			bHasRange = true;
		}
		static const FName NodeWidthName(TEXT("NodeWidth"));
		static const FName NodeHeightName(TEXT("NodeHeight"));
		if (Object->IsA<UEdGraphNode>() && (Property->GetFName() == NodeWidthName || Property->GetFName() == NodeHeightName))
		{
			OutMin = FMath::Max(OutMin, 0.0);
			bHasRange = true;
		}
		return bHasRange;
	}

	/** Clamps a number just loaded into Address to its property's range, with a warning naming the line. */
	void ClampLoadedNumber(const UObject* Object, const FProperty* Property, void* Address, const FExportTextEntry& Entry)
	{
		const FNumericProperty* Numeric = CastField<FNumericProperty>(Property);
		double Min = 0.0;
		double Max = 0.0;
		if (!Numeric || Numeric->IsEnum() || !FindLoadRange(Object, Numeric, Min, Max))
		{
			return;
		}
		if (Numeric->IsInteger())
		{
			const int64 Value = Numeric->GetSignedIntPropertyValue(Address);
			const int64 Clamped = Value < Min ? int64(std::ceil(Min)) : Value > Max ? int64(std::floor(Max)) : Value;
			if (Clamped != Value)
			{
				Numeric->SetIntPropertyValue(Address, Clamped);
				UE_LOG(LogGraphTextAsset, Warning, TEXT("line %d: %s=%lld is out of range; set to %lld, the nearest it takes"), Entry.LineNumber, *Entry.GetNameString(), (long long)Value, (long long)Clamped);
			}
			return;
		}
		const double Value = Numeric->GetFloatingPointPropertyValue(Address);
		const double Clamped = FMath::Clamp(Value, Min, Max);
		if (Clamped != Value)
		{
			Numeric->SetFloatingPointPropertyValue(Address, Clamped);
			UE_LOG(LogGraphTextAsset, Warning, TEXT("line %d: %s=%g is out of range; set to %g, the nearest it takes"), Entry.LineNumber, *Entry.GetNameString(), Value, Clamped);
		}
	}

	/** Imports one property line into Object; Value is the line's value, as read or as the caller resolved it. */
	bool ImportPropertyLine(FLoadContext& Context, UObject* Object, FProperty* Property, const FExportTextEntry& Entry, const FString& Value)
	{
		if (Entry.ArrayIndex != INDEX_NONE && Property->ArrayDim == 1 && !CastField<FArrayProperty>(Property))
		{
			return Context.Fail(Entry.LineNumber, FString::Printf(TEXT("%s is not an array, but the line gives an index"), *Entry.GetNameString()));
		}
		FProperty* ElementProperty = nullptr;
		void* Address = ElementAddress(Property, Object, Entry.ArrayIndex, ElementProperty);
		if (!Address)
		{
			return Context.Fail(Entry.LineNumber, FString::Printf(TEXT("index %d is out of range for %s"), Entry.ArrayIndex, *Entry.GetNameString()));
		}
		const TCHAR* End = ElementProperty->ImportText_Direct(*Value, Address, Object, PPF_None);
		if (End)
		{
			while (*End == TEXT(' ') || *End == TEXT('\t'))
			{
				++End;
			}
		}
		if (!End || *End != 0)
		{
			return Context.Fail(Entry.LineNumber, DescribeRefusedValue(ElementProperty, Entry.GetNameString(), Value));
		}
		ClampLoadedNumber(Object, ElementProperty, Address, Entry);
		return true;
	}

	bool ImportPropertyLine(FLoadContext& Context, UObject* Object, FProperty* Property, const FExportTextEntry& Entry)
	{
		ExportTextUtf8::AssignWide(Context.PropertyValue, Entry.GetValue());
		return ImportPropertyLine(Context, Object, Property, Entry, Context.PropertyValue);
	}

	/** The name of an entry's property, without a string made for it when the name is short ASCII (nearly every line). */
	FName EntryPropertyName(const FExportTextEntry& Entry)
	{
		const std::string_view Name = Entry.GetName();
		TCHAR Buffer[128];
		if (Name.size() < UE_ARRAY_COUNT(Buffer))
		{
			bool bAscii = true;
			for (size_t Index = 0; Index < Name.size(); ++Index)
			{
				bAscii = bAscii && static_cast<uint8>(Name[Index]) < 0x80;
				Buffer[Index] = static_cast<TCHAR>(Name[Index]);
			}
			if (bAscii)
			{
				Buffer[Name.size()] = 0;
				return FName(Buffer);
			}
		}
		return FName(*Entry.GetNameString());
	}

	/** Struct->FindPropertyByName of an entry's property name, each class and spelling looked up once per load. */
	FProperty* FindEntryProperty(FLoadContext& Context, const UStruct* Struct, const FExportTextEntry& Entry)
	{
		const std::string_view Name = Entry.GetName();
		TArray<FKnownPropertyName>& Known = Context.KnownPropertyNames;
		for (int32 Index = Known.Num() - 1; Index >= 0; --Index)
		{
			const FKnownPropertyName& Candidate = Known[Index];
			if (Candidate.Struct == Struct && Candidate.Length == Name.size() && std::memcmp(Candidate.Spelling, Name.data(), Name.size()) == 0)
			{
				return Candidate.Property;
			}
		}
		FProperty* Property = Struct->FindPropertyByName(EntryPropertyName(Entry));
		// A few dozen spellings cover the lines of ordinary graphs; names beyond them are looked up each time.
		if (Name.size() <= FKnownPropertyName::MaxLength && Known.Num() < 256)
		{
			FKnownPropertyName& Added = Known.AddDefaulted_GetRef();
			Added.Struct = Struct;
			Added.Length = static_cast<uint8>(Name.size());
			std::memcpy(Added.Spelling, Name.data(), Name.size());
			Added.Property = Property;
		}
		return Property;
	}

	/** The export text of Property's value in Object. */
	FString ExportValue(const FProperty* Property, const UObject* Object)
	{
		FString Text;
		Property->ExportTextItem_Direct(Text, Property->ContainerPtrToValuePtr<void>(Object), nullptr, const_cast<UObject*>(Object), PPF_None);
		return Text;
	}

	bool IsSavedProperty(const FProperty* Property)
	{
		return !Property->HasAnyPropertyFlags(CPF_Transient);
	}

	/**
	 * Why Name cannot name a graph or a node, or empty when it can. The saved form writes a name
	 * in quotes in the header and bare in links (`NodeName PinId`, in a comma-separated list), so
	 * a name must survive both: no blanks, quotes, commas, parentheses, backslashes, path
	 * separators or control characters. "None" is the empty name: an object given it would get
	 * an automatic name instead, one a later block may claim.
	 */
	FString ObjectNameProblem(const FString& Name)
	{
		if (Name.Equals(TEXT("None"), ESearchCase::IgnoreCase))
		{
			return TEXT("None is the empty name");
		}
		if (Name.Len() >= NAME_SIZE)
		{
			return FString::Printf(TEXT("it is longer than %d characters"), NAME_SIZE - 1);
		}
		for (const TCHAR Char : Name.GetCharArray())
		{
			if (Char < 0x20 || Char == 0x7F)
			{
				return FString::Printf(TEXT("it holds the control character U+%04X"), static_cast<uint32>(Char));
			}
			static const TCHAR Reserved[] = TEXT(" \"',()\\.:=");
			if (std::wcschr(Reserved, Char))
			{
				return FString::Printf(TEXT("it holds '%c'"), Char);
			}
		}
		return FString();
	}

	/** Refuses a block whose name cannot name an object. */
	bool CheckObjectName(FLoadContext& Context, const FExportTextObject& Block)
	{
		const FString Name = Block.GetObjectName();
		const FString Problem = ObjectNameProblem(Name);
		if (!Problem.IsEmpty())
		{
			return Context.Fail(Block.BeginLineNumber, FString::Printf(TEXT("\"%s\" cannot name an object: %s"), *ShortForMessage(Name), *Problem));
		}
		return true;
	}

	/** Claims the block's name (Name) for a node, refusing a second object of the same name in one text. */
	bool ClaimNodeName(FLoadContext& Context, const FExportTextObject& Block, const FString& Name, FName& OutObjectName)
	{
		const FString Problem = ObjectNameProblem(Name);
		if (!Problem.IsEmpty())
		{
			return Context.Fail(Block.BeginLineNumber, FString::Printf(TEXT("\"%s\" cannot name an object: %s"), *ShortForMessage(Name), *Problem));
		}
		const FName ObjectName(*Name);
		OutObjectName = ObjectName;
		const FClaimedNames::FSlot* First = Context.NodesByName.Find(ObjectName);
		if (First || StaticFindObjectFast(nullptr, Context.Graph, ObjectName))
		{
			return Context.Fail(Block.BeginLineNumber, FString::Printf(TEXT("a second object named \"%s\" (the first is on line %d)"), *Name, First ? First->LineNumber : 0));
		}
		Context.NodesByName.Add(ObjectName, Block.BeginLineNumber);
		return true;
	}

	/** Reads a node of a registered class: properties by name, pins, and keeps what it does not know. */
	bool ReadKnownNode(FLoadContext& Context, UClass* Class, const TSharedPtr<FExportTextObject>& Block, FName ObjectName)
	{
		UEdGraphNode* Node = NewObject<UEdGraphNode>(Context.Graph, Class, ObjectName, RF_Transactional);
		Context.Created.Add(Node);
		Context.NodesByName.Find(ObjectName)->Node = Node;
		FNodePins& NodePins = Context.StartNodePins();
		FTextAssetPreservedEntries Preserved;
		for (const FExportTextEntry& Entry : Block->Entries)
		{
			switch (Entry.Kind)
			{
				case EExportTextEntryKind::Property:
				{
					FProperty* Property = FindEntryProperty(Context, Class, Entry);
					if (!Property)
					{
						UE_LOG(LogGraphTextAsset, Warning, TEXT("line %d: %s has no property %s; the line is kept as read"), Entry.LineNumber, *Class->GetName(), *Entry.GetNameString());
						Preserved.Properties.Add(Entry);
					}
					else if (!IsSavedProperty(Property))
					{
						UE_LOG(LogGraphTextAsset, Warning, TEXT("line %d: %s is not saved; the line is ignored"), Entry.LineNumber, *Entry.GetNameString());
					}
					else if (!ImportPropertyLine(Context, Node, Property, Entry))
					{
						return false;
					}
					break;
				}
				case EExportTextEntryKind::CustomProperties:
					if (Entry.NameIs("Pin"))
					{
						if (!ReadPin(Context, Node, Entry, true, NodePins))
						{
							return false;
						}
					}
					else
					{
						Preserved.CustomProperties.Add(Entry);
					}
					break;
				case EExportTextEntryKind::Object:
					Preserved.SubObjects.Add(Entry);
					break;
			}
		}
		FTextAssetPreservedEntries::Set(Node, MoveTemp(Preserved));
		Context.Nodes.Add(Node);
		return true;
	}

	/** Reads a node of a class the host does not have into the generic node. */
	bool ReadUnknownNode(FLoadContext& Context, const TSharedPtr<FExportTextObject>& Block, FName ObjectName)
	{
		UEdGraphNode_Unknown* Node = NewObject<UEdGraphNode_Unknown>(Context.Graph, UEdGraphNode_Unknown::StaticClass(), ObjectName, RF_Transactional);
		Context.Created.Add(Node);
		Context.NodesByName.Find(ObjectName)->Node = Node;
		UClass* Class = Node->GetClass();
		FNodePins& NodePins = Context.StartNodePins();
		TArray<FProperty*>& Imported = Context.Imported;
		Imported.Reset();
		for (const FExportTextEntry& Entry : Block->Entries)
		{
			if (Entry.Kind == EExportTextEntryKind::Property && Entry.ArrayIndex == INDEX_NONE)
			{
				// The base node's own fields mean the same on every node class, so the editor can show them.
				FProperty* Property = FindEntryProperty(Context, Class, Entry);
				if (Property && IsSavedProperty(Property))
				{
					if (!ImportPropertyLine(Context, Node, Property, Entry))
					{
						return false;
					}
					Imported.AddUnique(Property);
				}
			}
			else if (Entry.Kind == EExportTextEntryKind::CustomProperties && Entry.NameIs("Pin"))
			{
				if (!ReadPin(Context, Node, Entry, false, NodePins))
				{
					return false;
				}
			}
		}
		Node->InitFromSourceObject(Block);
		// Saving writes a line back as read while the node still holds the value read from it.
		for (const FProperty* Property : Imported)
		{
			Node->SetValueAsRead(Property->GetFName(), ExportValue(Property, Node));
		}
		Context.Nodes.Add(Node);
		return true;
	}

	bool ReadNode(FLoadContext& Context, const TSharedPtr<FExportTextObject>& Block)
	{
		static const FString NoName;
		const FString* const ClassPath = Block->FindHeaderValue(TEXT("Class"));
		const FString* const NameValue = Block->FindHeaderValue(TEXT("Name"));
		const FString& Name = NameValue ? *NameValue : NoName;
		if (!ClassPath || ClassPath->IsEmpty())
		{
			return Context.Fail(Block->BeginLineNumber, FString::Printf(TEXT("node \"%s\" has no Class"), *Name));
		}
		FName ObjectName;
		if (!ClaimNodeName(Context, *Block, Name, ObjectName))
		{
			return false;
		}
		UClass* Class = Context.FindClass(*ClassPath);
		if (Class && Class->IsChildOf(UEdGraph::StaticClass()))
		{
			return Context.Fail(Block->BeginLineNumber, FString::Printf(TEXT("a graph (\"%s\") cannot be a node of another graph"), *Name));
		}
		if (Class && Class->IsChildOf(UEdGraphNode::StaticClass()) && !Class->HasAnyClassFlags(CLASS_Abstract) && Class != UEdGraphNode_Unknown::StaticClass())
		{
			return ReadKnownNode(Context, Class, Block, ObjectName);
		}
		return ReadUnknownNode(Context, Block, ObjectName);
	}

	/** Wires the links the pin lines named; links to nodes or pins not in the text are dropped. */
	void ResolveLinks(FLoadContext& Context)
	{
		for (const FPendingLink& Link : Context.Links)
		{
			const FClaimedNames::FSlot* Target = Context.NodesByName.Find(Link.NodeName);
			UEdGraphPin* TargetPin = Target && Target->Node ? Target->Node->FindPinById(Link.PinId) : nullptr;
			if (!TargetPin)
			{
				UE_LOG(LogGraphTextAsset, Warning, TEXT("line %d: link to %s %s is not in the text; dropped"), Link.LineNumber, *Link.NodeName.ToString(), *Link.PinId.ToString(EGuidFormats::Digits));
				continue;
			}
			if (TargetPin != Link.Pin && !Link.Pin->LinkedTo.Contains(TargetPin))
			{
				Link.Pin->MakeLinkTo(TargetPin);
			}
		}
	}

	/** Takes back everything a refused load made. */
	void Discard(FLoadContext& Context)
	{
		for (UObject* Object : Context.Created)
		{
			if (UEdGraphNode* Node = Cast<UEdGraphNode>(Object))
			{
				Node->BreakAllNodeLinks();
			}
		}
		if (Context.Graph)
		{
			// Frees the graph's name in the caller's outer right away; the collector destroys the rest.
			Context.Graph->Rename(nullptr, GetTransientPackage(), REN_DontCreateRedirectors | REN_DoNotDirty);
		}
		for (UObject* Object : Context.Created)
		{
			FTextAssetPreservedEntries::Remove(Object);
			Object->MarkAsGarbage();
		}
		Context.Created.Empty();
		Context.Graph = nullptr;
	}

	FName UniqueName(UObject* Outer, UClass* Class, FName Wanted)
	{
		if (!StaticFindObjectFast(nullptr, Outer, Wanted))
		{
			return Wanted;
		}
		return MakeUniqueObjectName(Outer, Class, Wanted);
	}

	bool ReadDocument(FLoadContext& Context, FExportTextDocument& Document, UObject* Outer, FName DefaultGraphName)
	{
		if (Document.Objects.IsEmpty())
		{
			return Context.Fail(0, TEXT("the text holds no objects"));
		}
		const TSharedPtr<FExportTextObject>& First = Document.Objects[0];
		UClass* FirstClass = FindObject<UClass>(nullptr, *First->GetClassPath());
		const bool bSavedGraph = FirstClass && FirstClass->IsChildOf(UEdGraph::StaticClass());
		if (bSavedGraph)
		{
			if (Document.Objects.Num() > 1)
			{
				return Context.Fail(Document.Objects[1]->BeginLineNumber, TEXT("a saved graph holds one graph block; found a second top-level object"));
			}
			if (FirstClass->HasAnyClassFlags(CLASS_Abstract))
			{
				return Context.Fail(First->BeginLineNumber, FString::Printf(TEXT("graph class %s is abstract"), *First->GetClassPath()));
			}
			if (!CheckObjectName(Context, *First))
			{
				return false;
			}
			Context.Graph = NewObject<UEdGraph>(Outer, FirstClass, UniqueName(Outer, FirstClass, FName(*First->GetObjectName())), RF_Transactional);
			Context.Created.Add(Context.Graph);
			Context.Reserve(First->Entries.Num());
			FTextAssetPreservedEntries Preserved;
			for (FExportTextEntry& Entry : First->Entries)
			{
				if (Entry.Kind == EExportTextEntryKind::Object)
				{
					if (!ReadNode(Context, Entry.Object))
					{
						return false;
					}
					// A node that keeps its block holds it; the rest of it is not needed any more.
					Entry.Object.Reset();
				}
				else if (Entry.Kind == EExportTextEntryKind::Property)
				{
					if (Entry.NameIs("Nodes"))
					{
						// The nested blocks are the node list.
						continue;
					}
					FProperty* Property = FirstClass->FindPropertyByName(EntryPropertyName(Entry));
					if (!Property)
					{
						UE_LOG(LogGraphTextAsset, Warning, TEXT("line %d: %s has no property %s; the line is kept as read"), Entry.LineNumber, *FirstClass->GetName(), *Entry.GetNameString());
						Preserved.Properties.Add(Entry);
					}
					else if (IsSavedProperty(Property))
					{
						// Graphs saved by earlier builds of this editor named the Blueprint schema in Engine;
						// it lives in BlueprintGraph, as in the engine, so those files open as they did.
						FString Resolved = Entry.GetValueString();
						Resolved.ReplaceInline(TEXT("/Script/Engine.EdGraphSchema_K2"), TEXT("/Script/BlueprintGraph.EdGraphSchema_K2"), ESearchCase::IgnoreCase);
						if (!ImportPropertyLine(Context, Context.Graph, Property, Entry, Resolved))
						{
							return false;
						}
					}
				}
				else
				{
					Preserved.CustomProperties.Add(Entry);
				}
			}
			FTextAssetPreservedEntries::Set(Context.Graph, MoveTemp(Preserved));
		}
		else
		{
			const FName GraphName = DefaultGraphName;
			Context.Graph = NewObject<UEdGraph>(Outer, UEdGraph::StaticClass(), UniqueName(Outer, UEdGraph::StaticClass(), GraphName), RF_Transactional);
			Context.Created.Add(Context.Graph);
			Context.Reserve(Document.Objects.Num());
			Context.Graph->Schema = UEdGraphSchema_K2::StaticClass();
			for (TSharedPtr<FExportTextObject>& Block : Document.Objects)
			{
				UClass* Class = Context.FindClass(Block->GetClassPath());
				if (Class && Class->IsChildOf(UEdGraph::StaticClass()))
				{
					return Context.Fail(Block->BeginLineNumber, TEXT("a graph block must be the only top-level object"));
				}
				if (!ReadNode(Context, Block))
				{
					return false;
				}
				Block.Reset();
			}
		}
		// The graph is new and nobody listens to it yet, so its node list is filled in one go
		// rather than through AddNode, which checks each node against the whole list.
		Context.Graph->Nodes.Reserve(Context.Graph->Nodes.Num() + Context.Nodes.Num());
		for (UEdGraphNode* Node : Context.Nodes)
		{
			Context.Graph->Nodes.Add(Node);
		}
		ResolveLinks(Context);
		return true;
	}

	/** Writes every saved property of Object that differs from its class default, own class first. */
	void WriteProperties(FExportTextWriter& Writer, const UObject* Object, TFunctionRef<bool(const FProperty*)> bSkip)
	{
		const UClass* Class = Object->GetClass();
		const UObject* Defaults = Class->GetDefaultObject();
		for (TFieldIterator<FProperty> It(Class); It; ++It)
		{
			const FProperty* Property = *It;
			if (!IsSavedProperty(Property) || bSkip(Property))
			{
				continue;
			}
			if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
			{
				FScriptArrayHelper Values(ArrayProperty, ArrayProperty->ContainerPtrToValuePtr<void>(Object));
				FScriptArrayHelper DefaultValues(ArrayProperty, ArrayProperty->ContainerPtrToValuePtr<void>(Defaults));
				for (int32 Index = 0; Index < Values.Num(); ++Index)
				{
					const void* Default = Index < DefaultValues.Num() ? DefaultValues.GetRawPtr(Index) : nullptr;
					if (Default && ArrayProperty->Inner->Identical(Values.GetRawPtr(Index), Default, PPF_None))
					{
						continue;
					}
					FString Value;
					ArrayProperty->Inner->ExportTextItem_Direct(Value, Values.GetRawPtr(Index), Default, const_cast<UObject*>(Object), PPF_None);
					Writer.WriteProperty(Property->GetName(), Value, Index);
				}
				continue;
			}
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
			{
				const void* Value = Property->ContainerPtrToValuePtr<void>(Object, Index);
				const void* Default = Property->ContainerPtrToValuePtr<void>(Defaults, Index);
				if (Property->Identical(Value, Default, PPF_None))
				{
					continue;
				}
				FString Text;
				Property->ExportTextItem_Direct(Text, Value, Default, const_cast<UObject*>(Object), PPF_None);
				Writer.WriteProperty(Property->GetName(), Text, Property->ArrayDim > 1 ? Index : INDEX_NONE);
			}
		}
	}

	void WriteKnownNode(FExportTextWriter& Writer, const UEdGraphNode* Node)
	{
		const FTextAssetPreservedEntries* Preserved = FTextAssetPreservedEntries::Find(Node);
		Writer.BeginObject(Node->GetClass()->GetPathName(), Node->GetName());
		if (Preserved)
		{
			for (const FExportTextEntry& Entry : Preserved->SubObjects)
			{
				Writer.WriteEntryAsRead(Entry);
			}
		}
		WriteProperties(Writer, Node, [](const FProperty*)
						{
							return false;
						});
		if (Preserved)
		{
			for (const FExportTextEntry& Entry : Preserved->Properties)
			{
				Writer.WriteEntryAsRead(Entry);
			}
		}
		for (const UEdGraphPin* Pin : Node->Pins)
		{
			Writer.WriteCustomProperties(TEXT("Pin"), PinPayload(Pin));
		}
		if (Preserved)
		{
			for (const FExportTextEntry& Entry : Preserved->CustomProperties)
			{
				Writer.WriteEntryAsRead(Entry);
			}
		}
		Writer.EndObject();
	}

	bool IsDefaultValue(const FProperty* Property, const UObject* Object)
	{
		const UObject* Defaults = Object->GetClass()->GetDefaultObject();
		return Property->Identical(Property->ContainerPtrToValuePtr<void>(Object), Property->ContainerPtrToValuePtr<void>(Defaults), PPF_None);
	}

	/**
	 * A pin line of an unknown node: as read while the pin's links are the ones it was read with,
	 * otherwise the read fields with LinkedTo replaced by the current links.
	 */
	void WriteUnknownPin(FExportTextWriter& Writer, const UEdGraphNode_Unknown* Node, const FExportTextEntry& Entry, const TMap<FString, const UEdGraphNode*>& GraphNodes)
	{
		const FString ReadPayload = Entry.GetValueString();
		TArray<FExportTextFieldView> Fields;
		FGuid PinId;
		const FExportTextFieldView* IdField = nullptr;
		if (!FExportTextValue::SplitStructViews(ReadPayload, Fields) || (IdField = FExportTextValue::FindFieldView(Fields, TEXT("PinId"))) == nullptr
			|| !ParseGuidValue(IdField->Value, PinId))
		{
			Writer.WriteEntryAsRead(Entry);
			return;
		}
		const UEdGraphPin* Pin = Node->FindPinById(PinId);
		if (!Pin)
		{
			Writer.WriteEntryAsRead(Entry);
			return;
		}
		// The links as read, minus those whose far end is not in the graph: the ones the pin got.
		const FExportTextFieldView* LinkedField = FExportTextValue::FindFieldView(Fields, TEXT("LinkedTo"));
		if (!LinkedField && Pin->LinkedTo.Num() == 0)
		{
			Writer.WriteEntryAsRead(Entry);
			return;
		}
		TArray<FString> ReadLinks;
		if (LinkedField)
		{
			FExportTextValue::SplitList(FString(static_cast<int32>(LinkedField->Value.size()), LinkedField->Value.data()), ReadLinks);
		}
		int32 ResolvableReadLinks = 0;
		bool bSameLinks = true;
		for (const FString& Link : ReadLinks)
		{
			FString NodeName;
			FString LinkedPin;
			FGuid LinkedId;
			if (Link.Split(TEXT(" "), &NodeName, &LinkedPin) && FGuid::Parse(LinkedPin.TrimStartAndEnd(), LinkedId))
			{
				const UEdGraphNode* const* Target = GraphNodes.Find(NodeName.TrimStartAndEnd());
				const UEdGraphPin* TargetPin = Target ? (*Target)->FindPinById(LinkedId) : nullptr;
				if (TargetPin)
				{
					++ResolvableReadLinks;
					bSameLinks = bSameLinks && Pin->LinkedTo.Contains(const_cast<UEdGraphPin*>(TargetPin));
				}
			}
		}
		if (bSameLinks && ResolvableReadLinks == Pin->LinkedTo.Num())
		{
			Writer.WriteEntryAsRead(Entry);
			return;
		}
		FString Payload = TEXT("(");
		bool bWroteLinks = false;
		const FString NewLinks = LinkedToText(Pin);
		for (const FExportTextFieldView& Field : Fields)
		{
			if (FExportTextValue::KeysEqual(Field.Key, TEXT("LinkedTo")))
			{
				if (Pin->LinkedTo.Num() > 0)
				{
					Payload += TEXT("LinkedTo=") + NewLinks + TEXT(",");
				}
				bWroteLinks = true;
				continue;
			}
			// The editor writes links just before PersistentGuid.
			if (!bWroteLinks && FExportTextValue::KeysEqual(Field.Key, TEXT("PersistentGuid")) && Pin->LinkedTo.Num() > 0)
			{
				Payload += TEXT("LinkedTo=") + NewLinks + TEXT(",");
				bWroteLinks = true;
			}
			Payload.Append(Field.RawKey.data(), static_cast<int32>(Field.RawKey.size()));
			Payload.AppendChar(TEXT('='));
			Payload.Append(Field.Value.data(), static_cast<int32>(Field.Value.size()));
			Payload.AppendChar(TEXT(','));
		}
		if (!bWroteLinks && Pin->LinkedTo.Num() > 0)
		{
			Payload += TEXT("LinkedTo=") + NewLinks + TEXT(",");
		}
		Payload += TEXT(")");
		Writer.WriteCustomProperties(Entry.GetName(), Payload);
	}

	/**
	 * An unknown node's block as read, except for what the user changed in the editor: base node
	 * fields (position, size, comment, ...) and pin links.
	 */
	void WriteUnknownNode(FExportTextWriter& Writer, const UEdGraphNode_Unknown* Node, const TMap<FString, const UEdGraphNode*>& GraphNodes)
	{
		const TSharedPtr<const FExportTextObject> Source = Node->GetSourceObject();
		check(Source.IsValid());
		const UClass* Class = Node->GetClass();

		// The lines as read decide which base fields are written where; a changed value replaces its line.
		TArray<const FProperty*> Written;
		auto WriteAddedFields = [&Writer, &Written, Node, Class]()
		{
			for (TFieldIterator<FProperty> It(Class); It; ++It)
			{
				const FProperty* Property = *It;
				if (IsSavedProperty(Property) && !Written.Contains(Property) && !IsDefaultValue(Property, Node))
				{
					Writer.WriteProperty(Property->GetName(), ExportValue(Property, Node));
				}
				Written.Add(Property);
			}
		};
		Writer.BeginObjectRaw(Source->GetBeginText());
		bool bAddedFields = false;
		for (const FExportTextEntry& Entry : Source->Entries)
		{
			if (Entry.Kind == EExportTextEntryKind::Property && Entry.ArrayIndex == INDEX_NONE)
			{
				const FProperty* Property = Class->FindPropertyByName(EntryPropertyName(Entry));
				if (Property && IsSavedProperty(Property))
				{
					Written.AddUnique(Property);
					const FString* AsRead = Node->FindValueAsRead(Property->GetFName());
					if (AsRead && AsRead->Equals(ExportValue(Property, Node), ESearchCase::CaseSensitive))
					{
						Writer.WriteEntryAsRead(Entry);
					}
					else if (!IsDefaultValue(Property, Node))
					{
						Writer.WriteProperty(Entry.GetName(), ExportValue(Property, Node));
					}
					continue;
				}
			}
			if (Entry.Kind == EExportTextEntryKind::CustomProperties && !bAddedFields)
			{
				WriteAddedFields();
				bAddedFields = true;
			}
			if (Entry.Kind == EExportTextEntryKind::CustomProperties && Entry.NameIs("Pin"))
			{
				WriteUnknownPin(Writer, Node, Entry, GraphNodes);
			}
			else
			{
				Writer.WriteEntryAsRead(Entry);
			}
		}
		if (!bAddedFields)
		{
			WriteAddedFields();
		}
		check(Writer.GetDepth() > 0);
		Writer.EndObjectRaw(Source->GetEndText());
	}

	/** One node block: an unknown node as it was read, with its links renamed; any other node by its properties. */
	void WriteNode(FExportTextWriter& Writer, const UEdGraphNode* Node, const TMap<FString, const UEdGraphNode*>& GraphNodes)
	{
		if (const UEdGraphNode_Unknown* Unknown = Cast<UEdGraphNode_Unknown>(Node); Unknown && Unknown->GetSourceObject().IsValid())
		{
			WriteUnknownNode(Writer, Unknown, GraphNodes);
		}
		else
		{
			WriteKnownNode(Writer, Node);
		}
	}
	/** Makes the graph of a parsed text; the document's blocks are let go as their nodes are made. */
	UEdGraph* LoadGraphFromDocument(FExportTextDocument& Document, UObject* Outer, FTextAssetError& OutError, FName DefaultGraphName)
	{
		check(Outer);
		FLoadContext Context;
		if (!ReadDocument(Context, Document, Outer, DefaultGraphName.IsNone() ? FName(GraphTextAssetPrivate::DefaultGraphName) : DefaultGraphName))
		{
			OutError = Context.Error;
			Discard(Context);
			return nullptr;
		}
		for (UObject* Object : Context.Created)
		{
			Object->PostEditImport();
		}
		return Context.Graph;
	}
} // namespace GraphTextAssetPrivate

std::string FGraphTextAsset::SaveGraphToUtf8(const UEdGraph* Graph)
{
	using namespace GraphTextAssetPrivate;
	check(Graph);
	FExportTextWriter Writer;
	Writer.BeginObject(Graph->GetClass()->GetPathName(), Graph->GetName());

	TMap<FString, const UEdGraphNode*> GraphNodes;
	for (const UEdGraphNode* Node : Graph->Nodes)
	{
		if (Node)
		{
			GraphNodes.Add(Node->GetName(), Node);
		}
	}
	for (const UEdGraphNode* Node : Graph->Nodes)
	{
		if (!Node)
		{
			continue;
		}
		WriteNode(Writer, Node, GraphNodes);
	}
	WriteProperties(Writer, Graph, [](const FProperty* Property)
					{
						return Property->GetFName() == FName(TEXT("Nodes"));
					});
	if (const FTextAssetPreservedEntries* Preserved = FTextAssetPreservedEntries::Find(Graph))
	{
		for (const FExportTextEntry& Entry : Preserved->Properties)
		{
			Writer.WriteEntryAsRead(Entry);
		}
		for (const FExportTextEntry& Entry : Preserved->CustomProperties)
		{
			Writer.WriteEntryAsRead(Entry);
		}
	}
	Writer.EndObject();
	return Writer.TakeUtf8();
}

FString FGraphTextAsset::SaveGraphToText(const UEdGraph* Graph)
{
	return ExportTextUtf8::ToWide(SaveGraphToUtf8(Graph));
}

FString FGraphTextAsset::SaveNodesToText(const TArray<const UEdGraphNode*>& Nodes)
{
	using namespace GraphTextAssetPrivate;
	FExportTextWriter Writer;
	TMap<FString, const UEdGraphNode*> GraphNodes;
	for (const UEdGraphNode* Node : Nodes)
	{
		if (Node)
		{
			if (const UEdGraph* Graph = Node->GetGraph())
			{
				// Unknown nodes rewrite their links by the names of the nodes they link to, copied or not.
				for (const UEdGraphNode* Other : Graph->Nodes)
				{
					if (Other)
					{
						GraphNodes.Add(Other->GetName(), Other);
					}
				}
				break;
			}
		}
	}
	for (const UEdGraphNode* Node : Nodes)
	{
		if (!Node)
		{
			continue;
		}
		WriteNode(Writer, Node, GraphNodes);
	}
	return Writer.GetText();
}

bool FGraphTextAsset::SaveGraphToFile(const UEdGraph* Graph, const FString& Filename, FTextAssetError& OutError)
{
	const std::string Bytes = SaveGraphToUtf8(Graph);
	// The reader refuses a NUL, so a text holding one would save a file that never loads again.
	const size_t NulIndex = Bytes.find('\0');
	if (NulIndex != std::string::npos)
	{
		const int32 LineNumber = 1 + static_cast<int32>(std::count(Bytes.begin(), Bytes.begin() + static_cast<std::ptrdiff_t>(NulIndex), '\n'));
		OutError.LineNumber = LineNumber;
		OutError.Message = FString::Printf(TEXT("cannot save %s: the text holds a NUL character"), *Filename);
		return false;
	}
	const std::string Target = FStringToUtf8(Filename);
	// The new text goes into a file beside the target, which then replaces the target in one step,
	// so a crash or a full disk never leaves a half-written asset.
	const std::string Temporary = Target + ".saving";
	{
		std::ofstream Stream(Temporary, std::ios::binary | std::ios::trunc);
		if (!Stream)
		{
			OutError.LineNumber = 0;
			OutError.Message = FString::Printf(TEXT("cannot write %s"), *Utf8ToFString(Temporary));
			return false;
		}
		Stream.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
		Stream.flush();
		if (!Stream)
		{
			Stream.close();
			std::remove(Temporary.c_str());
			OutError.LineNumber = 0;
			OutError.Message = FString::Printf(TEXT("cannot write %s"), *Utf8ToFString(Temporary));
			return false;
		}
	}
	if (std::rename(Temporary.c_str(), Target.c_str()) != 0)
	{
		std::remove(Temporary.c_str());
		OutError.LineNumber = 0;
		OutError.Message = FString::Printf(TEXT("cannot replace %s"), *Filename);
		return false;
	}
	return true;
}

UEdGraph* FGraphTextAsset::LoadGraphFromText(const FString& Text, UObject* Outer, FTextAssetError& OutError, FName DefaultGraphName)
{
	FExportTextDocument Document;
	if (!FExportTextReader::Parse(Text, Document, OutError))
	{
		return nullptr;
	}
	return GraphTextAssetPrivate::LoadGraphFromDocument(Document, Outer, OutError, DefaultGraphName);
}

UEdGraph* FGraphTextAsset::LoadGraphFromBytes(const uint8* Bytes, int64 Count, UObject* Outer, FTextAssetError& OutError, FName DefaultGraphName)
{
	FExportTextDocument Document;
	if (!FExportTextReader::ParseBytes(Bytes, Count, Document, OutError))
	{
		return nullptr;
	}
	return GraphTextAssetPrivate::LoadGraphFromDocument(Document, Outer, OutError, DefaultGraphName);
}

UEdGraph* FGraphTextAsset::LoadGraphFromFile(const FString& Filename, UObject* Outer, FTextAssetError& OutError, FName DefaultGraphName)
{
	std::ifstream Stream(FStringToUtf8(Filename), std::ios::binary);
	if (!Stream)
	{
		OutError.LineNumber = 0;
		OutError.Message = FString::Printf(TEXT("cannot read %s"), *Filename);
		return nullptr;
	}
	// Read in one piece when the size is known, so the text is never held twice while its buffer grows.
	std::string Bytes;
	Stream.seekg(0, std::ios::end);
	const std::streamoff Size = Stream.tellg();
	Stream.seekg(0, std::ios::beg);
	if (Size > 0 && Stream)
	{
		Bytes.resize(static_cast<size_t>(Size));
		Stream.read(Bytes.data(), static_cast<std::streamsize>(Size));
		Bytes.resize(static_cast<size_t>(Stream.gcount()));
	}
	else
	{
		Stream.clear();
		Bytes.assign(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
	}
	FExportTextDocument Document;
	if (!FExportTextReader::ParseBytes(MoveTemp(Bytes), Document, OutError))
	{
		return nullptr;
	}
	return GraphTextAssetPrivate::LoadGraphFromDocument(Document, Outer, OutError, DefaultGraphName);
}

bool FGraphTextAsset::ExportPropertyText(const UObject* Object, FName PropertyName, FString& OutValue)
{
	check(Object);
	const FProperty* Property = Object->GetClass()->FindPropertyByName(PropertyName);
	if (!Property)
	{
		return false;
	}
	OutValue.Reset();
	Property->ExportTextItem_Direct(OutValue, Property->ContainerPtrToValuePtr<void>(Object), nullptr, const_cast<UObject*>(Object), PPF_None);
	return true;
}
