// Copyright 2026 Scrivlet. All Rights Reserved.

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

/**
 * What the header tool reads from one reflected header: the UCLASS, USTRUCT and UENUM declarations
 * with their specifiers, metadata and comments, and the UPROPERTY members of each class and struct.
 */
namespace HeaderTool
{
	/** A metadata pair in the order it was found; the writer sorts them by key. */
	using FMetaData = std::vector<std::pair<std::string, std::string>>;

	/** A specifier of UCLASS(...) / UPROPERTY(...): `Name`, `Name=Value` or `meta=(...)` pairs. */
	struct FSpecifier
	{
		std::string Name;
		std::string Value;
		bool bHasValue = false;
	};

	enum class ETypeKind
	{
		Bool,
		Int8,
		Int16,
		Int,
		Int64,
		Byte,
		UInt16,
		UInt32,
		UInt64,
		Float,
		Double,
		Str,
		Name,
		Text,
		Struct,
		Enum,
		Object,
		Class,
		Array,
	};

	/** The reflected type of a property or of an array's element. */
	struct FPropertyType
	{
		ETypeKind Kind = ETypeKind::Int;
		/** The C++ type as written, used for sizeof of array elements. */
		std::string CppText;
		/** Struct name (FLinearColor), enum name (ECommentBoxMode), class name (UEdGraph) or meta class. */
		std::string TypeName;
		/** TEnumAsByte<E::Type> (a byte with an enum). */
		bool bEnumAsByte = false;
		/** TObjectPtr / TSubclassOf: the engine flags them as object wrappers. */
		bool bObjectWrapper = false;
		std::shared_ptr<FPropertyType> Inner;
	};

	enum class EAccess
	{
		Public,
		Protected,
		Private
	};

	struct FPropertyDecl
	{
		std::string Name;
		FPropertyType Type;
		bool bBitfield = false;
		EAccess Access = EAccess::Public;
		std::vector<FSpecifier> Specifiers;
		FMetaData MetaData;
		int Line = 0;
	};

	struct FEnumeratorDecl
	{
		std::string Name;
		FMetaData MetaData;
	};

	enum class EEnumForm
	{
		Regular,
		Namespaced,
		EnumClass
	};

	struct FEnumDecl
	{
		std::string Name;
		EEnumForm Form = EEnumForm::Regular;
		/** Underlying type of an enum class ("uint8"), empty when not given. */
		std::string UnderlyingType;
		std::vector<FEnumeratorDecl> Enumerators;
		std::vector<FSpecifier> Specifiers;
		FMetaData MetaData;
		int Line = 0;
	};

	struct FStructOrClassDecl
	{
		bool bIsClass = true;
		std::string Name;
		std::string SuperName;
		/** The API macro written in the head (`class ENGINE_API UFoo`), empty if none. */
		std::string ApiMacro;
		std::vector<FSpecifier> Specifiers;
		FMetaData MetaData;
		std::vector<FPropertyDecl> Properties;
		int GeneratedBodyLine = 0;
		bool bLegacyGeneratedBody = false;
		bool bDeclaresObjectInitializerConstructor = false;
		bool bDeclaresDefaultConstructor = false;
		bool bDeclaresAddReferencedObjects = false;
		int Line = 0;
	};

	struct FHeaderDecls
	{
		std::vector<FEnumDecl> Enums;
		std::vector<FStructOrClassDecl> Structs;
		std::vector<FStructOrClassDecl> Classes;
	};

	/** A parse failure with the line it refers to. */
	struct FParseError
	{
		int Line = 0;
		std::string Message;
	};

	/** The two comment metadata values of one comment ("ToolTip" and "Comment"); both empty without a comment. */
	struct FCommentText
	{
		std::string ToolTip;
		std::string Comment;
	};

	/** Whether A and B spell the same word, ignoring ASCII case (specifiers are case-insensitive). */
	bool EqualsIgnoreCase(const std::string& A, const char* B);

	/** Turns a comment as it appears in the source into its metadata values. Indent is the text before it on its first line. */
	FCommentText MakeCommentText(const std::vector<std::string>& RawLines, bool bBlockComment, const std::string& Indent);

	/** Parses a header; throws FParseError. */
	FHeaderDecls ParseHeader(const std::string& Source);
}
