// What the header tool knows about a header once it has read it: its classes with their properties
// and functions, its enums, and the names the generated code derives from its path.
#pragma once

#include "HeaderToolTypes.h"

#include <map>
#include <string>
#include <vector>

// Sorted by key: metadata arrays are written in key order.
using FMetadataMap = std::map<std::string, std::string>;

enum class EAccessSpecifier : uint8
{
	Public,
	Protected,
	Private,
};

// The property kinds the stand-in's reflection knows.
enum class EPropertyKind : uint8
{
	Bool,
	Byte,
	Int8,
	Int16,
	Int,
	Int64,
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
};

struct FPropertyType
{
	EPropertyKind Kind = EPropertyKind::Int;
	// The value type as a parameter struct stores it: "FHitResult", "UPrimitiveComponent*".
	std::string CppType;
	// The class of an object, the meta class of a class reference, the struct, or the enum.
	std::string TypeName;
	// The module that declares the enum (enum properties and enum bytes).
	std::string EnumModule;
	// The numeric kind of an enum's underlying type.
	EPropertyKind UnderlyingKind = EPropertyKind::Byte;
	bool bObjectPtr = false;
	bool bComponent = false;
	// TEnumAsByte<E>: a byte property that names its enum.
	bool bEnumAsByte = false;
};

// A reflected property of a class, or a parameter (or the return value) of a reflected function.
struct FPropertyModel
{
	std::string Name;
	// Line of the declaration, and of the markup above it (for properties).
	int32 Line = 0;
	int32 MarkupLine = 0;
	std::vector<std::string> TypeTokens;
	EAccessSpecifier Access = EAccessSpecifier::Public;
	uint64 Flags = 0;
	FMetadataMap Metadata;
	FPropertyType Type;
	bool bInstanced = false;

	// Parameters only.
	bool bConst = false;
	bool bReference = false;
	bool bReturnValue = false;
	std::string DefaultValue;
};

struct FFunctionModel
{
	std::string Name;
	int32 Line = 0;
	int32 MarkupLine = 0;
	EAccessSpecifier Access = EAccessSpecifier::Public;
	uint32 Flags = 0;
	FMetadataMap Metadata;
	// In declaration order; the return value, when there is one, comes last.
	std::vector<FPropertyModel> Parameters;
	bool bConst = false;
	bool bVirtual = false;

	const FPropertyModel* GetReturnValue() const
	{
		return !Parameters.empty() && Parameters.back().bReturnValue ? &Parameters.back() : nullptr;
	}
};

struct FClassModel
{
	std::string Name;
	std::string BaseName;
	// The export macro of the class line, empty when there is none.
	std::string ApiMacro;
	int32 Line = 0;
	int32 MarkupLine = 0;
	int32 GeneratedBodyLine = 0;
	uint32 ClassFlags = 0;
	std::string ConfigName;
	std::string WithinClass;
	FMetadataMap Metadata;
	std::vector<FPropertyModel> Properties;
	std::vector<FFunctionModel> Functions;
	bool bDeclaresConstructor = false;
	bool bHasDefaultConstructor = false;
	bool bHasObjectInitializerConstructor = false;
	bool bDeclaresDestructor = false;
	// CRC32 of the declaration text, from its UCLASS to its closing brace.
	uint32 DeclarationCrc = 0;

	uint32 GetCompiledInFlags() const;
	// Functions in alphabetical order of name: the order of the natives table and the function links.
	std::vector<const FFunctionModel*> GetSortedFunctions() const;
};

struct FEnumeratorModel
{
	std::string Name;
	int32 Line = 0;
	// Comment, ToolTip, DisplayName, Hidden: keys without the enumerator's prefix.
	FMetadataMap Metadata;
};

struct FEnumModel
{
	std::string Name;
	std::string UnderlyingType;
	int32 Line = 0;
	int32 MarkupLine = 0;
	FMetadataMap Metadata;
	std::vector<FEnumeratorModel> Enumerators;
	uint32 DeclarationCrc = 0;
};

// USTRUCT is read so its GENERATED_BODY() expands, but nothing is generated for it yet.
struct FStructModel
{
	std::string Name;
	int32 Line = 0;
	int32 GeneratedBodyLine = 0;
};

struct FHeaderModel
{
	// The path as given on the command line.
	std::string Path;
	// "STGGameDirector" for ".../STGGameDirector.h".
	std::string BaseName;
	// "FID_Source_Korvane_STGGameDirector_h": the path from the repository root, made an identifier.
	std::string FileId;
	std::string ModuleRelativePath;
	std::string IncludePath;
	std::vector<FClassModel> Classes;
	std::vector<FEnumModel> Enums;
	std::vector<FStructModel> Structs;

	const FClassModel* FindClass(const std::string& Name) const;
	const FEnumModel* FindEnum(const std::string& Name) const;
};

// The module being reflected.
struct FModuleInfo
{
	std::string Name;
	// "/Script/Korvane".
	std::string Package;
	std::string ModuleDir;
	// The folder file ids are taken relative to (the repository root).
	std::string RootDir;

	// "KORVANE_API".
	std::string GetApiMacro() const;
	// "Z_Construct_UPackage__Script_Korvane".
	std::string GetPackageConstructName() const;
};
