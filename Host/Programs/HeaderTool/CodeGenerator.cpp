// Copyright 2026 Scrivlet. All Rights Reserved.

#include "CodeGenerator.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <set>
#include <sstream>

namespace HeaderTool
{
	namespace
	{
		// Flag values as the object system defines them (UObject/ObjectMacros.h).
		constexpr uint64_t CPF_Edit = 0x0000000000000001ull;
		constexpr uint64_t CPF_BlueprintVisible = 0x0000000000000004ull;
		constexpr uint64_t CPF_ExportObject = 0x0000000000000008ull;
		constexpr uint64_t CPF_BlueprintReadOnly = 0x0000000000000010ull;
		constexpr uint64_t CPF_EditFixedSize = 0x0000000000000040ull;
		constexpr uint64_t CPF_DisableEditOnTemplate = 0x0000000000000800ull;
		constexpr uint64_t CPF_Transient = 0x0000000000002000ull;
		constexpr uint64_t CPF_Config = 0x0000000000004000ull;
		constexpr uint64_t CPF_DisableEditOnInstance = 0x0000000000010000ull;
		constexpr uint64_t CPF_EditConst = 0x0000000000020000ull;
		constexpr uint64_t CPF_GlobalConfig = 0x0000000000040000ull;
		constexpr uint64_t CPF_InstancedReference = 0x0000000000080000ull;
		constexpr uint64_t CPF_DuplicateTransient = 0x0000000000200000ull;
		constexpr uint64_t CPF_SaveGame = 0x0000000001000000ull;
		constexpr uint64_t CPF_NoClear = 0x0000000002000000ull;
		constexpr uint64_t CPF_Interp = 0x0000000200000000ull;
		constexpr uint64_t CPF_NonTransactional = 0x0000000400000000ull;
		constexpr uint64_t CPF_AssetRegistrySearchable = 0x0000010000000000ull;
		constexpr uint64_t CPF_SimpleDisplay = 0x0000020000000000ull;
		constexpr uint64_t CPF_AdvancedDisplay = 0x0000040000000000ull;
		constexpr uint64_t CPF_TextExportTransient = 0x0000400000000000ull;
		constexpr uint64_t CPF_NonPIEDuplicateTransient = 0x0000800000000000ull;
		constexpr uint64_t CPF_PersistentInstance = 0x0002000000000000ull;
		constexpr uint64_t CPF_UObjectWrapper = 0x0004000000000000ull;
		constexpr uint64_t CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull;
		constexpr uint64_t CPF_NativeAccessSpecifierProtected = 0x0020000000000000ull;
		constexpr uint64_t CPF_NativeAccessSpecifierPrivate = 0x0040000000000000ull;
		constexpr uint64_t CPF_SkipSerialization = 0x0080000000000000ull;

		constexpr uint32_t CLASS_Abstract = 0x00000001u;
		constexpr uint32_t CLASS_DefaultConfig = 0x00000002u;
		constexpr uint32_t CLASS_Config = 0x00000004u;
		constexpr uint32_t CLASS_Transient = 0x00000008u;
		constexpr uint32_t CLASS_Optional = 0x00000010u;
		constexpr uint32_t CLASS_ProjectUserConfig = 0x00000040u;
		constexpr uint32_t CLASS_Native = 0x00000080u;
		constexpr uint32_t CLASS_NotPlaceable = 0x00000200u;
		constexpr uint32_t CLASS_PerObjectConfig = 0x00000400u;
		constexpr uint32_t CLASS_EditInlineNew = 0x00001000u;
		constexpr uint32_t CLASS_CollapseCategories = 0x00002000u;
		constexpr uint32_t CLASS_Const = 0x00010000u;
		constexpr uint32_t CLASS_MinimalAPI = 0x00080000u;
		constexpr uint32_t CLASS_RequiredAPI = 0x00100000u;
		constexpr uint32_t CLASS_DefaultToInstanced = 0x00200000u;
		constexpr uint32_t CLASS_Hidden = 0x01000000u;
		constexpr uint32_t CLASS_Deprecated = 0x02000000u;
		constexpr uint32_t CLASS_HideDropDown = 0x04000000u;
		constexpr uint32_t CLASS_GlobalUserConfig = 0x08000000u;
		constexpr uint32_t CLASS_ConfigDoNotCheckDefaults = 0x40000000u;

		/** A specifier word and the flags it sets. */
		template <typename FlagsType>
		struct TFlagSpecifier
		{
			const char* Name;
			FlagsType Flags;
		};

		/** The flags of every specifier that names one of Known (case-insensitively). */
		template <typename FlagsType, size_t NumKnown>
		FlagsType FlagsOfSpecifiers(const std::vector<FSpecifier>& Specifiers, const TFlagSpecifier<FlagsType> (&Known)[NumKnown])
		{
			FlagsType Flags = 0;
			for (const FSpecifier& Specifier : Specifiers)
			{
				for (const TFlagSpecifier<FlagsType>& Candidate : Known)
				{
					if (EqualsIgnoreCase(Specifier.Name, Candidate.Name))
					{
						Flags |= Candidate.Flags;
					}
				}
			}
			return Flags;
		}

		const FSpecifier* FindSpecifier(const std::vector<FSpecifier>& Specifiers, const char* Name)
		{
			for (const FSpecifier& Specifier : Specifiers)
			{
				if (EqualsIgnoreCase(Specifier.Name, Name))
				{
					return &Specifier;
				}
			}
			return nullptr;
		}

		bool HasKey(const FMetaData& MetaData, const std::string& Key)
		{
			for (const auto& Pair : MetaData)
			{
				if (Pair.first == Key)
				{
					return true;
				}
			}
			return false;
		}

		/** Adds a pair unless the key is already there (explicit meta=() pairs win over derived ones). */
		void AddPair(FMetaData& MetaData, const std::string& Key, const std::string& Value)
		{
			if (!HasKey(MetaData, Key))
			{
				MetaData.emplace_back(Key, Value);
			}
		}

		/** Removes repeated keys and sorts by key, as the engine's generated tables are. */
		FMetaData Normalize(const FMetaData& Input)
		{
			// The first pair of a key wins: explicit meta=() pairs come before those derived from comments and specifiers.
			FMetaData Result;
			for (const auto& Pair : Input)
			{
				AddPair(Result, Pair.first, Pair.second);
			}
			std::stable_sort(Result.begin(), Result.end(), [](const auto& A, const auto& B)
				{
					return A.first < B.first;
				});
			return Result;
		}

		/** Appends one UTF-8 code point starting at Text[Index] as a wide-literal escape; advances Index. */
		void AppendCodePoint(std::string& Out, const std::string& Text, size_t& Index)
		{
			unsigned char Lead = (unsigned char)Text[Index];
			uint32_t CodePoint = Lead;
			int Extra = 0;
			if (Lead >= 0xF0)
			{
				CodePoint = Lead & 0x07;
				Extra = 3;
			}
			else if (Lead >= 0xE0)
			{
				CodePoint = Lead & 0x0F;
				Extra = 2;
			}
			else if (Lead >= 0xC0)
			{
				CodePoint = Lead & 0x1F;
				Extra = 1;
			}
			for (int Step = 0; Step < Extra && Index + 1 < Text.size(); ++Step)
			{
				CodePoint = (CodePoint << 6) | ((unsigned char)Text[++Index] & 0x3F);
			}
			char Buffer[16];
			std::snprintf(Buffer, sizeof(Buffer), CodePoint > 0xFFFF ? "\\U%08X" : "\\u%04X", (unsigned)CodePoint);
			Out += Buffer;
		}

		/** A TEXT("...") literal holding Text exactly. */
		std::string Literal(const std::string& Text)
		{
			std::string Out = "TEXT(\"";
			for (size_t Index = 0; Index < Text.size(); ++Index)
			{
				unsigned char C = (unsigned char)Text[Index];
				switch (C)
				{
					case '\\':
						Out += "\\\\";
						break;
					case '"':
						Out += "\\\"";
						break;
					case '\n':
						Out += "\\n";
						break;
					case '\r':
						Out += "\\r";
						break;
					case '\t':
						Out += "\\t";
						break;
					case '?':
						// Keeps "??x" from being read as a trigraph by older compilers.
						Out += "\\?";
						break;
					default:
						if (C < 0x20 || C == 0x7F)
						{
							char Buffer[8];
							std::snprintf(Buffer, sizeof(Buffer), "\\%03o", (unsigned)C);
							Out += Buffer;
						}
						else if (C >= 0x80)
						{
							AppendCodePoint(Out, Text, Index);
						}
						else
						{
							Out += (char)C;
						}
						break;
				}
			}
			return Out + "\")";
		}

		std::string Hex64(uint64_t Value)
		{
			char Buffer[32];
			std::snprintf(Buffer, sizeof(Buffer), "0x%016llxull", (unsigned long long)Value);
			return Buffer;
		}

		std::string Hex32(uint32_t Value)
		{
			char Buffer[32];
			std::snprintf(Buffer, sizeof(Buffer), "0x%08xu", (unsigned)Value);
			return Buffer;
		}

		std::string Sanitize(const std::string& Text)
		{
			std::string Result;
			for (char C : Text)
			{
				Result += std::isalnum((unsigned char)C) ? C : '_';
			}
			return Result;
		}

		/** Core's types that have no StaticStruct of their own; CoreUObject registers them. */
		bool IsCoreStruct(const std::string& Name)
		{
			static const std::set<std::string> CoreStructs = { "FLinearColor", "FColor", "FVector2D", "FVector2f", "FIntPoint", "FGuid" };
			return CoreStructs.count(Name) != 0;
		}

		std::string StructFunction(const std::string& Name)
		{
			return IsCoreStruct(Name) ? "&TBaseStructure<" + Name + ">::Get" : "&Z_Construct_UScriptStruct_" + Name;
		}

		const char* KindName(ETypeKind Kind)
		{
			switch (Kind)
			{
				case ETypeKind::Bool:
					return "Bool";
				case ETypeKind::Int8:
					return "Int8";
				case ETypeKind::Int16:
					return "Int16";
				case ETypeKind::Int:
					return "Int";
				case ETypeKind::Int64:
					return "Int64";
				case ETypeKind::Byte:
					return "Byte";
				case ETypeKind::UInt16:
					return "UInt16";
				case ETypeKind::UInt32:
					return "UInt32";
				case ETypeKind::UInt64:
					return "UInt64";
				case ETypeKind::Float:
					return "Float";
				case ETypeKind::Double:
					return "Double";
				case ETypeKind::Str:
					return "Str";
				case ETypeKind::Name:
					return "Name";
				case ETypeKind::Text:
					return "Text";
				case ETypeKind::Struct:
					return "Struct";
				case ETypeKind::Enum:
					return "Enum";
				case ETypeKind::Object:
					return "Object";
				case ETypeKind::Class:
					return "Class";
				case ETypeKind::Array:
					return "Array";
			}
			return "Int";
		}

		uint64_t PropertyFlags(const FPropertyDecl& Property)
		{
			static const TFlagSpecifier<uint64_t> FlagSpecifiers[] = {
				{ "EditAnywhere", CPF_Edit },
				{ "EditInstanceOnly", CPF_Edit | CPF_DisableEditOnTemplate },
				{ "EditDefaultsOnly", CPF_Edit | CPF_DisableEditOnInstance },
				{ "VisibleAnywhere", CPF_Edit | CPF_EditConst },
				{ "VisibleInstanceOnly", CPF_Edit | CPF_EditConst | CPF_DisableEditOnTemplate },
				{ "VisibleDefaultsOnly", CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance },
				{ "BlueprintReadWrite", CPF_BlueprintVisible },
				{ "BlueprintReadOnly", CPF_BlueprintVisible | CPF_BlueprintReadOnly },
				{ "Transient", CPF_Transient },
				{ "DuplicateTransient", CPF_DuplicateTransient },
				{ "TextExportTransient", CPF_TextExportTransient },
				{ "NonPIEDuplicateTransient", CPF_NonPIEDuplicateTransient },
				{ "NonTransactional", CPF_NonTransactional },
				{ "Config", CPF_Config },
				{ "GlobalConfig", CPF_GlobalConfig | CPF_Config },
				{ "SaveGame", CPF_SaveGame },
				{ "Instanced", CPF_PersistentInstance | CPF_ExportObject | CPF_InstancedReference },
				{ "Export", CPF_ExportObject },
				{ "NoClear", CPF_NoClear },
				{ "EditFixedSize", CPF_EditFixedSize },
				{ "AdvancedDisplay", CPF_AdvancedDisplay },
				{ "SimpleDisplay", CPF_SimpleDisplay },
				{ "AssetRegistrySearchable", CPF_AssetRegistrySearchable },
				{ "Interp", CPF_Edit | CPF_BlueprintVisible | CPF_Interp },
				{ "SkipSerialization", CPF_SkipSerialization },
			};
			uint64_t Flags = FlagsOfSpecifiers(Property.Specifiers, FlagSpecifiers);
			switch (Property.Access)
			{
				case EAccess::Public:
					Flags |= CPF_NativeAccessSpecifierPublic;
					break;
				case EAccess::Protected:
					Flags |= CPF_NativeAccessSpecifierProtected;
					break;
				case EAccess::Private:
					Flags |= CPF_NativeAccessSpecifierPrivate;
					break;
			}
			if (Property.Type.bObjectWrapper)
			{
				Flags |= CPF_UObjectWrapper;
			}
			return Flags;
		}

		uint32_t ClassFlags(const FStructOrClassDecl& Class)
		{
			static const TFlagSpecifier<uint32_t> FlagSpecifiers[] = {
				{ "Abstract", CLASS_Abstract },
				{ "MinimalAPI", CLASS_MinimalAPI },
				{ "Config", CLASS_Config },
				{ "DefaultConfig", CLASS_DefaultConfig },
				{ "GlobalUserConfig", CLASS_GlobalUserConfig },
				{ "ProjectUserConfig", CLASS_ProjectUserConfig },
				{ "PerObjectConfig", CLASS_PerObjectConfig },
				{ "ConfigDoNotCheckDefaults", CLASS_ConfigDoNotCheckDefaults },
				{ "Transient", CLASS_Transient },
				{ "Optional", CLASS_Optional },
				{ "NotPlaceable", CLASS_NotPlaceable },
				{ "EditInlineNew", CLASS_EditInlineNew },
				{ "CollapseCategories", CLASS_CollapseCategories },
				{ "Const", CLASS_Const },
				{ "DefaultToInstanced", CLASS_DefaultToInstanced },
				{ "Hidden", CLASS_Hidden },
				{ "Deprecated", CLASS_Deprecated },
				{ "HideDropDown", CLASS_HideDropDown },
			};
			uint32_t Flags = CLASS_Native | FlagsOfSpecifiers(Class.Specifiers, FlagSpecifiers);
			if (!Class.ApiMacro.empty())
			{
				Flags |= CLASS_RequiredAPI;
			}
			return Flags;
		}

		/** Metadata that type-level specifiers imply. */
		void AddSpecifierMetaData(const std::vector<FSpecifier>& Specifiers, FMetaData& MetaData)
		{
			for (const FSpecifier& Specifier : Specifiers)
			{
				if (EqualsIgnoreCase(Specifier.Name, "BlueprintType"))
				{
					AddPair(MetaData, "BlueprintType", "true");
				}
				else if (EqualsIgnoreCase(Specifier.Name, "Blueprintable"))
				{
					AddPair(MetaData, "IsBlueprintBase", "true");
					AddPair(MetaData, "BlueprintType", "true");
				}
				else if (EqualsIgnoreCase(Specifier.Name, "NotBlueprintable"))
				{
					AddPair(MetaData, "IsBlueprintBase", "false");
				}
				else if (EqualsIgnoreCase(Specifier.Name, "HideCategories") || EqualsIgnoreCase(Specifier.Name, "ShowCategories"))
				{
					std::string Joined;
					std::string Item;
					std::istringstream Stream(Specifier.Value);
					while (std::getline(Stream, Item, ','))
					{
						size_t First = Item.find_first_not_of(" \t\"");
						size_t Last = Item.find_last_not_of(" \t\"");
						if (First != std::string::npos)
						{
							Joined += (Joined.empty() ? "" : " ") + Item.substr(First, Last - First + 1);
						}
					}
					AddPair(MetaData, EqualsIgnoreCase(Specifier.Name, "HideCategories") ? "HideCategories" : "ShowCategories", Joined);
				}
			}
		}

		class FWriter
		{
		public:
			FWriter(const FHeaderContext& InContext, const FHeaderDecls& InDecls)
				: Context(InContext)
				, Decls(InDecls)
			{
				FileId = "FID_" + Sanitize(Context.ModuleName + "_" + Context.ModuleRelativePath);
				PackageName = "/Script/" + Context.ModuleName;
				for (const FEnumDecl& Enum : Decls.Enums)
				{
					LocalEnums.insert(Enum.Name);
				}
			}

			FGeneratedFiles Run()
			{
				FGeneratedFiles Files;
				Files.GeneratedHeader = WriteHeader();
				Files.GeneratedCpp = WriteCpp();
				return Files;
			}

		private:
			std::string WriteHeader()
			{
				std::ostringstream Out;
				std::string Guard = Sanitize(Context.BaseName) + "_generated_h";
				Out << "// Copyright 2026 Scrivlet. All Rights Reserved.\n";
				Out << "// Reflection declarations for " << Context.ModuleRelativePath << ", written by the header tool. Do not edit.\n\n";
				Out << "#include \"UObject/ObjectMacros.h\"\n";
				Out << "#include \"UObject/Object.h\"\n";
				Out << "#include \"UObject/Class.h\"\n";
				Out << "#include \"UObject/ObjectPtr.h\"\n";
				Out << "#include \"Templates/SubclassOf.h\"\n\n";
				Out << "#ifdef " << Guard << "\n";
				Out << "#error \"" << Context.BaseName << ".generated.h already included, missing '#pragma once' in " << Context.BaseName << ".h\"\n";
				Out << "#endif\n";
				Out << "#define " << Guard << "\n\n";

				for (const FEnumDecl& Enum : Decls.Enums)
				{
					Out << Context.ApiMacro << " UEnum* Z_Construct_UEnum_" << Enum.Name << "();\n";
					if (Enum.Form == EEnumForm::EnumClass)
					{
						Out << "enum class " << Enum.Name << (Enum.UnderlyingType.empty() ? std::string() : " : " + Enum.UnderlyingType) << ";\n";
						Out << "template <>\n" << Context.ApiMacro << " UEnum* StaticEnum<" << Enum.Name << ">();\n";
					}
					Out << "\n";
				}

				for (const FStructOrClassDecl& Struct : Decls.Structs)
				{
					Out << Context.ApiMacro << " UScriptStruct* Z_Construct_UScriptStruct_" << Struct.Name << "();\n";
					Out << "#define " << BodyMacro(Struct, false) << " \\\n";
					Out << "\tfriend struct Z_Construct_UScriptStruct_" << Struct.Name << "_Statics; \\\n";
					Out << "\t" << Context.ApiMacro << " static UScriptStruct* StaticStruct();";
					if (!Struct.SuperName.empty())
					{
						Out << " \\\n\ttypedef " << Struct.SuperName << " Super;";
					}
					Out << "\n\n";
				}

				for (const FStructOrClassDecl& Class : Decls.Classes)
				{
					bool bMinimal = FindSpecifier(Class.Specifiers, "MinimalAPI") != nullptr;
					std::string StaticApi = bMinimal ? Context.ApiMacro + " " : std::string();
					Out << "class " << Class.Name << ";\n";
					Out << StaticApi << "UClass* Z_Construct_UClass_" << Class.Name << "_NoRegister();\n";
					for (int Legacy = 0; Legacy < 2; ++Legacy)
					{
						Out << "#define " << BodyMacro(Class, Legacy == 1) << " \\\n";
						Out << "public: \\\n";
						Out << "\ttypedef " << Class.SuperName << " Super; \\\n";
						Out << "\ttypedef " << Class.Name << " ThisClass; \\\n";
						Out << "\t" << StaticApi << "static UClass* StaticClass(); \\\n";
						Out << "\tstatic constexpr EClassFlags StaticClassFlags = EClassFlags(" << Hex32(ClassFlags(Class)) << "); \\\n";
						Out << "\tstatic const TCHAR* StaticPackage() \\\n\t{ \\\n\t\treturn " << Literal(PackageName) << "; \\\n\t} \\\n";
						Out << "\tfriend struct Z_Construct_UClass_" << Class.Name << "_Statics; \\\n";
						if (Legacy == 1)
						{
							Out << "\t" << Class.Name << "(const FObjectInitializer& ObjectInitializer); \\\n";
							Out << "\tDEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(" << Class.Name << ") \\\n";
						}
						else if (Class.bDeclaresObjectInitializerConstructor)
						{
							Out << "\tDEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(" << Class.Name << ") \\\n";
						}
						else if (Class.bDeclaresDefaultConstructor)
						{
							Out << "\tDEFINE_DEFAULT_CONSTRUCTOR_CALL(" << Class.Name << ") \\\n";
						}
						else
						{
							Out << "\t" << Class.Name << "(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) \\\n";
							Out << "\t\t: Super(ObjectInitializer) \\\n\t{ \\\n\t} \\\n";
							Out << "\tDEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(" << Class.Name << ") \\\n";
						}
						Out << "\t" << Class.Name << "(" << Class.Name << "&&) = delete; \\\n";
						Out << "\t" << Class.Name << "(const " << Class.Name << "&) = delete; \\\n";
						Out << (Legacy == 1 ? "public:\n\n" : "private:\n\n");
					}
				}

				Out << "#undef CURRENT_FILE_ID\n";
				Out << "#define CURRENT_FILE_ID " << FileId << "\n";
				return Out.str();
			}

			std::string BodyMacro(const FStructOrClassDecl& Decl, bool bLegacy) const
			{
				return FileId + "_" + std::to_string(Decl.GeneratedBodyLine) + (bLegacy ? "_GENERATED_BODY_LEGACY" : "_GENERATED_BODY");
			}

			std::string WriteCpp()
			{
				std::ostringstream Out;
				Out << "// Copyright 2026 Scrivlet. All Rights Reserved.\n";
				Out << "// Reflection data for " << Context.ModuleRelativePath << ", written by the header tool. Do not edit.\n\n";
				Out << "#include \"UObject/GeneratedCppIncludes.h\"\n";
				Out << "#include \"" << Context.AbsolutePath << "\"\n\n";

				// Types of other files are reached through free functions, so their headers need not be complete here.
				std::set<std::string> Declared;
				auto DeclareType = [&](const FPropertyType& Type, auto& Self) -> void
				{
					if (Type.Kind == ETypeKind::Object || Type.Kind == ETypeKind::Class)
					{
						std::string Line = "UClass* Z_Construct_UClass_" + Type.TypeName + "_NoRegister();";
						if (Declared.insert(Line).second)
						{
							Out << Line << "\n";
						}
					}
					else if (Type.Kind == ETypeKind::Struct && !IsCoreStruct(Type.TypeName))
					{
						std::string Line = "UScriptStruct* Z_Construct_UScriptStruct_" + Type.TypeName + "();";
						if (Declared.insert(Line).second)
						{
							Out << Line << "\n";
						}
					}
					else if (Type.Kind == ETypeKind::Enum || (Type.Kind == ETypeKind::Byte && Type.bEnumAsByte))
					{
						std::string Line = "UEnum* Z_Construct_UEnum_" + Type.TypeName + "();";
						if (Declared.insert(Line).second)
						{
							Out << Line << "\n";
						}
					}
					if (Type.Inner)
					{
						Self(*Type.Inner, Self);
					}
				};
				for (const FStructOrClassDecl& Class : Decls.Classes)
				{
					std::string Line = "UClass* Z_Construct_UClass_" + Class.SuperName + "_NoRegister();";
					if (Declared.insert(Line).second)
					{
						Out << Line << "\n";
					}
					for (const FPropertyDecl& Property : Class.Properties)
					{
						DeclareType(Property.Type, DeclareType);
					}
				}
				for (const FStructOrClassDecl& Struct : Decls.Structs)
				{
					for (const FPropertyDecl& Property : Struct.Properties)
					{
						DeclareType(Property.Type, DeclareType);
					}
				}
				Out << "\n";

				for (const FEnumDecl& Enum : Decls.Enums)
				{
					WriteEnum(Out, Enum);
				}
				for (const FStructOrClassDecl& Struct : Decls.Structs)
				{
					WriteStructOrClass(Out, Struct);
				}
				for (const FStructOrClassDecl& Class : Decls.Classes)
				{
					WriteStructOrClass(Out, Class);
				}

				std::string FileTag = Sanitize(Context.BaseName);
				Out << "namespace\n{\n";
				auto WriteInfo = [&](const char* Type, const char* Suffix, const std::vector<std::string>& Functions) -> std::string
				{
					if (Functions.empty())
					{
						return "nullptr, 0";
					}
					std::string Name = std::string("Z_") + Suffix + "Info_" + FileTag;
					Out << "\tconst UECodeGen_Private::" << Type << " " << Name << "[] = {\n";
					for (const std::string& Function : Functions)
					{
						Out << "\t\t{ &" << Function << " },\n";
					}
					Out << "\t};\n";
					return Name + ", " + std::to_string(Functions.size());
				};
				std::vector<std::string> ClassFunctions;
				for (const FStructOrClassDecl& Class : Decls.Classes)
				{
					ClassFunctions.push_back("Z_Construct_UClass_" + Class.Name);
				}
				std::vector<std::string> StructFunctions;
				for (const FStructOrClassDecl& Struct : Decls.Structs)
				{
					StructFunctions.push_back("Z_Construct_UScriptStruct_" + Struct.Name);
				}
				std::vector<std::string> EnumFunctions;
				for (const FEnumDecl& Enum : Decls.Enums)
				{
					EnumFunctions.push_back("Z_Construct_UEnum_" + Enum.Name);
				}
				std::string ClassInfo = WriteInfo("FClassRegisterCompiledInInfo", "Class", ClassFunctions);
				std::string StructInfo = WriteInfo("FStructRegisterCompiledInInfo", "Struct", StructFunctions);
				std::string EnumInfo = WriteInfo("FEnumRegisterCompiledInInfo", "Enum", EnumFunctions);
				Out << "\tUECodeGen_Private::FRegisterCompiledInInfo Z_CompiledInDeferFile_" << FileTag << "(" << Literal(PackageName) << ", " << ClassInfo << ", " << StructInfo << ", " << EnumInfo << ");\n";
				Out << "}\n";
				return Out.str();
			}

			void WriteMetaDataArray(std::ostringstream& Out, const std::string& Owner, const std::string& Name, const FMetaData& MetaData, std::string& OutRef)
			{
				if (MetaData.empty())
				{
					OutRef = "nullptr, 0";
					return;
				}
				Out << "const UECodeGen_Private::FMetaDataPairParam " << Owner << "::" << Name << "[] = {\n";
				for (const auto& Pair : MetaData)
				{
					Out << "\t{ " << Literal(Pair.first) << ", " << Literal(Pair.second) << " },\n";
				}
				Out << "};\n";
				OutRef = Name + ", " + std::to_string(MetaData.size());
			}

			void WriteEnum(std::ostringstream& Out, const FEnumDecl& Enum)
			{
				std::string Qualifier = Enum.Form == EEnumForm::Regular ? std::string() : Enum.Name + "::";
				std::string Form = Enum.Form == EEnumForm::Regular ? "Regular" : (Enum.Form == EEnumForm::Namespaced ? "Namespaced" : "EnumClass");
				std::string Function = "Z_Construct_UEnum_" + Enum.Name;
				Out << "UEnum* " << Function << "()\n{\n";
				Out << "\tstatic const UECodeGen_Private::FEnumeratorParam Enumerators[] = {\n";
				for (const FEnumeratorDecl& Enumerator : Enum.Enumerators)
				{
					Out << "\t\t{ " << Literal(Qualifier + Enumerator.Name) << ", (int64)" << Qualifier << Enumerator.Name << " },\n";
				}
				if (Enum.Enumerators.empty())
				{
					Out << "\t\t{ nullptr, 0 },\n";
				}
				Out << "\t};\n";
				FMetaData MetaData = Enum.MetaData;
				AddSpecifierMetaData(Enum.Specifiers, MetaData);
				AddPair(MetaData, "ModuleRelativePath", Context.ModuleRelativePath);
				MetaData = Normalize(MetaData);
				std::string MetaRef = "nullptr, 0";
				if (!MetaData.empty())
				{
					Out << "\tstatic const UECodeGen_Private::FMetaDataPairParam MetaData[] = {\n";
					for (const auto& Pair : MetaData)
					{
						Out << "\t\t{ " << Literal(Pair.first) << ", " << Literal(Pair.second) << " },\n";
					}
					Out << "\t};\n";
					MetaRef = "MetaData, " + std::to_string(MetaData.size());
				}
				std::string EnumeratorMetaRef = "nullptr, 0";
				size_t EnumeratorMetaCount = 0;
				std::ostringstream EnumeratorMeta;
				for (size_t EnumeratorIndex = 0; EnumeratorIndex < Enum.Enumerators.size(); ++EnumeratorIndex)
				{
					for (const auto& Pair : Normalize(Enum.Enumerators[EnumeratorIndex].MetaData))
					{
						EnumeratorMeta << "\t\t{ " << EnumeratorIndex << ", " << Literal(Pair.first) << ", " << Literal(Pair.second) << " },\n";
						++EnumeratorMetaCount;
					}
				}
				if (EnumeratorMetaCount)
				{
					Out << "\tstatic const UECodeGen_Private::FEnumeratorMetaDataParam EnumeratorMetaData[] = {\n" << EnumeratorMeta.str() << "\t};\n";
					EnumeratorMetaRef = "EnumeratorMetaData, " + std::to_string(EnumeratorMetaCount);
				}
				Out << "\tstatic const UECodeGen_Private::FEnumParams Params = { " << Literal(Enum.Name) << ", " << Literal(PackageName) << ", UEnum::ECppForm::" << Form << ", Enumerators, " << Enum.Enumerators.size() << ", " << MetaRef << ", " << EnumeratorMetaRef << " };\n";
				Out << "\tstatic UEnum* ReturnEnum = nullptr;\n";
				Out << "\tif (!ReturnEnum)\n\t{\n\t\tUECodeGen_Private::ConstructUEnum(ReturnEnum, Params);\n\t}\n";
				Out << "\treturn ReturnEnum;\n}\n";
				if (Enum.Form == EEnumForm::EnumClass)
				{
					Out << "template <>\nUEnum* StaticEnum<" << Enum.Name << ">()\n{\n\treturn " << Function << "();\n}\n";
				}
				Out << "\n";
			}

			/** Writes the property tables of one property (and its element) as members of the Statics struct. */
			void WritePropertyParams(std::ostringstream& Declarations, std::ostringstream& Definitions, const FStructOrClassDecl& Owner, const std::string& Statics, const std::string& ParamName, const std::string& PropertyName, const FPropertyType& Type, const FPropertyDecl* Property, bool bInner)
			{
				std::string InnerRef = "nullptr";
				std::string ArrayOps = "nullptr";
				if (Type.Kind == ETypeKind::Array)
				{
					WritePropertyParams(Declarations, Definitions, Owner, Statics, ParamName + "_Inner", PropertyName, *Type.Inner, nullptr, true);
					InnerRef = "&" + ParamName + "_Inner";
					ArrayOps = "&GetScriptArrayOps<" + Type.Inner->CppText + ">";
				}
				if (Type.Kind == ETypeKind::Enum)
				{
					// The underlying integer of an enum class.
					Declarations << "\tstatic const UECodeGen_Private::FPropertyParams " << ParamName << "_Underlying;\n";
					Definitions << "const UECodeGen_Private::FPropertyParams " << Statics << "::" << ParamName << "_Underlying = { " << Literal("UnderlyingType") << ", UECodeGen_Private::UnderlyingKindOf<" << Type.TypeName << ">(), (EPropertyFlags)0, nullptr, nullptr, nullptr, (int32)sizeof(" << Type.TypeName << "), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0 };\n";
					InnerRef = "&" + ParamName + "_Underlying";
				}

				std::string Name = PropertyName;
				std::string Accessor = "nullptr";
				std::string Getter = "nullptr";
				std::string Setter = "nullptr";
				std::string Size = "(int32)sizeof(" + Type.CppText + ")";
				const std::string& OwnerCast = Owner.Name;
				if (Property && !bInner)
				{
					if (Property->bBitfield)
					{
						Declarations << "\tstatic bool " << ParamName << "_Get(const void* Container)\n\t{\n\t\treturn static_cast<const " << OwnerCast << "*>(Container)->" << Name << " != 0;\n\t}\n";
						Declarations << "\tstatic void " << ParamName << "_Set(void* Container, bool bValue)\n\t{\n\t\tstatic_cast<" << OwnerCast << "*>(Container)->" << Name << " = bValue ? 1 : 0;\n\t}\n";
						Getter = "&" + ParamName + "_Get";
						Setter = "&" + ParamName + "_Set";
						Size = "1";
					}
					else
					{
						Declarations << "\tstatic void* " << ParamName << "_Accessor(void* Container)\n\t{\n\t\treturn (void*)&static_cast<" << OwnerCast << "*>(Container)->" << Name << ";\n\t}\n";
						Accessor = "&" + ParamName + "_Accessor";
						Size = "(int32)sizeof(decltype(" + OwnerCast + "::" + Name + "))";
					}
				}

				std::string StructFunc = "nullptr";
				std::string EnumFunc = "nullptr";
				std::string ClassFunc = "nullptr";
				switch (Type.Kind)
				{
					case ETypeKind::Struct:
						StructFunc = StructFunction(Type.TypeName);
						break;
					case ETypeKind::Enum:
						EnumFunc = "&Z_Construct_UEnum_" + Type.TypeName;
						break;
					case ETypeKind::Byte:
						if (Type.bEnumAsByte)
						{
							EnumFunc = "&Z_Construct_UEnum_" + Type.TypeName;
						}
						break;
					case ETypeKind::Object:
					case ETypeKind::Class:
						ClassFunc = "&Z_Construct_UClass_" + Type.TypeName + "_NoRegister";
						break;
					default:
						break;
				}

				std::string MetaRef = "nullptr, 0";
				uint64_t Flags = 0;
				if (Property && !bInner)
				{
					FMetaData MetaData = MakePropertyMetaData(Context, *Property);
					Declarations << "\tstatic const UECodeGen_Private::FMetaDataPairParam " << ParamName << "_MetaData[];\n";
					WriteMetaDataArray(Definitions, Statics, ParamName + "_MetaData", MetaData, MetaRef);
					Flags = PropertyFlags(*Property);
				}
				else if (Type.bObjectWrapper)
				{
					Flags = CPF_UObjectWrapper;
				}
				Declarations << "\tstatic const UECodeGen_Private::FPropertyParams " << ParamName << ";\n";
				Definitions << "const UECodeGen_Private::FPropertyParams " << Statics << "::" << ParamName << " = { " << Literal(Name) << ", UECodeGen_Private::EPropertyGenFlags::" << KindName(Type.Kind) << ", (EPropertyFlags)" << Hex64(Flags) << ", " << Accessor << ", " << Getter << ", " << Setter << ", " << Size << ", " << StructFunc << ", " << EnumFunc << ", " << ClassFunc << ", " << InnerRef << ", " << ArrayOps << ", " << MetaRef << " };\n";
			}

			void WriteStructOrClass(std::ostringstream& Out, const FStructOrClassDecl& Decl)
			{
				std::string Statics = Decl.bIsClass ? "Z_Construct_UClass_" + Decl.Name + "_Statics" : "Z_Construct_UScriptStruct_" + Decl.Name + "_Statics";
				std::ostringstream Declarations;
				std::ostringstream Definitions;
				for (const FPropertyDecl& Property : Decl.Properties)
				{
					WritePropertyParams(Declarations, Definitions, Decl, Statics, "NewProp_" + Property.Name, Property.Name, Property.Type, &Property, false);
				}
				std::string PropertiesRef = "nullptr, 0";
				if (!Decl.Properties.empty())
				{
					Declarations << "\tstatic const UECodeGen_Private::FPropertyParams* const PropPointers[];\n";
					Definitions << "const UECodeGen_Private::FPropertyParams* const " << Statics << "::PropPointers[] = {\n";
					for (const FPropertyDecl& Property : Decl.Properties)
					{
						Definitions << "\t&" << Statics << "::NewProp_" << Property.Name << ",\n";
					}
					Definitions << "};\n";
					PropertiesRef = "PropPointers, " + std::to_string(Decl.Properties.size());
				}
				FMetaData MetaData;
				if (Decl.bIsClass)
				{
					MetaData = MakeClassMetaData(Context, Decl);
				}
				else
				{
					MetaData = Decl.MetaData;
					AddSpecifierMetaData(Decl.Specifiers, MetaData);
					AddPair(MetaData, "ModuleRelativePath", Context.ModuleRelativePath);
					MetaData = Normalize(MetaData);
				}
				std::string MetaRef;
				Declarations << "\tstatic const UECodeGen_Private::FMetaDataPairParam TypeMetaData[];\n";
				WriteMetaDataArray(Definitions, Statics, "TypeMetaData", MetaData, MetaRef);

				if (Decl.bIsClass)
				{
					const FSpecifier* Config = FindSpecifier(Decl.Specifiers, "Config");
					std::string ConfigName = Config && Config->bHasValue ? Literal(Config->Value) : std::string("nullptr");
					std::string AddReferencedObjects = Decl.bDeclaresAddReferencedObjects ? "&" + Decl.Name + "::AddReferencedObjects" : std::string("nullptr");
					Declarations << "\tstatic const UECodeGen_Private::FClassParams ClassParams;\n";
					Definitions << "const UECodeGen_Private::FClassParams " << Statics << "::ClassParams = { " << Literal(Decl.Name.substr(1)) << ", " << Literal(PackageName) << ", &Z_Construct_UClass_" << Decl.SuperName << "_NoRegister, (EClassFlags)" << Hex32(ClassFlags(Decl)) << ", " << ConfigName << ", (int32)sizeof(" << Decl.Name << "), (int32)alignof(" << Decl.Name << "), &UECodeGen_Private::InternalConstructor<" << Decl.Name << ">, " << AddReferencedObjects << ", " << PropertiesRef << ", " << MetaRef << " };\n";
				}
				else
				{
					std::string Super = Decl.SuperName.empty() ? std::string("nullptr") : "&UECodeGen_Private::SuperStructOf<" + Decl.SuperName + ">";
					Declarations << "\tstatic const UECodeGen_Private::FStructParams StructParams;\n";
					Definitions << "const UECodeGen_Private::FStructParams " << Statics << "::StructParams = { " << Literal(Decl.Name.substr(1)) << ", " << Literal(PackageName) << ", " << Super << ", &UECodeGen_Private::MakeCppStructOps<" << Decl.Name << ">, 0x00000001u, " << PropertiesRef << ", " << MetaRef << " };\n";
				}

				Out << "struct " << Statics << "\n{\n" << Declarations.str() << "};\n" << Definitions.str();
				if (Decl.bIsClass)
				{
					Out << "UClass* Z_Construct_UClass_" << Decl.Name << "()\n{\n";
					Out << "\tstatic UClass* OuterClass = nullptr;\n";
					Out << "\tif (!OuterClass)\n\t{\n\t\tUECodeGen_Private::ConstructUClass(OuterClass, " << Statics << "::ClassParams);\n\t}\n";
					Out << "\treturn OuterClass;\n}\n";
					Out << "UClass* Z_Construct_UClass_" << Decl.Name << "_NoRegister()\n{\n\treturn Z_Construct_UClass_" << Decl.Name << "();\n}\n";
					Out << "UClass* " << Decl.Name << "::StaticClass()\n{\n\treturn Z_Construct_UClass_" << Decl.Name << "();\n}\n\n";
				}
				else
				{
					Out << "UScriptStruct* Z_Construct_UScriptStruct_" << Decl.Name << "()\n{\n";
					Out << "\tstatic UScriptStruct* ReturnStruct = nullptr;\n";
					Out << "\tif (!ReturnStruct)\n\t{\n\t\tUECodeGen_Private::ConstructUScriptStruct(ReturnStruct, " << Statics << "::StructParams);\n\t}\n";
					Out << "\treturn ReturnStruct;\n}\n";
					Out << "UScriptStruct* " << Decl.Name << "::StaticStruct()\n{\n\treturn Z_Construct_UScriptStruct_" << Decl.Name << "();\n}\n\n";
				}
			}

			const FHeaderContext& Context;
			const FHeaderDecls& Decls;
			std::string FileId;
			std::string PackageName;
			std::set<std::string> LocalEnums;
		};
	}

	FMetaData MakeClassMetaData(const FHeaderContext& Context, const FStructOrClassDecl& Class)
	{
		FMetaData MetaData = Class.MetaData;
		AddSpecifierMetaData(Class.Specifiers, MetaData);
		AddPair(MetaData, "IncludePath", Context.IncludePath);
		AddPair(MetaData, "ModuleRelativePath", Context.ModuleRelativePath);
		if (Class.bDeclaresObjectInitializerConstructor)
		{
			AddPair(MetaData, "ObjectInitializerConstructorDeclared", "");
		}
		return Normalize(MetaData);
	}

	FMetaData MakePropertyMetaData(const FHeaderContext& Context, const FPropertyDecl& Property)
	{
		FMetaData MetaData = Property.MetaData;
		if (const FSpecifier* Category = FindSpecifier(Property.Specifiers, "Category"))
		{
			AddPair(MetaData, "Category", Category->Value);
		}
		AddPair(MetaData, "ModuleRelativePath", Context.ModuleRelativePath);
		return Normalize(MetaData);
	}

	FGeneratedFiles GenerateFiles(const FHeaderContext& Context, const FHeaderDecls& Decls)
	{
		FWriter Writer(Context, Decls);
		return Writer.Run();
	}
}
