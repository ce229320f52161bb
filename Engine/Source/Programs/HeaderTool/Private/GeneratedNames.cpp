/*
 * Builds the identifier strings that generated code uses for construct functions, statics structs,
 * registration records, parameter structs and body-macro prefixes. It also maps a property kind to
 * its generation-flag expression and its property class name. Derived names are built on the base
 * ones: statics and no-register names add a suffix to the construct name. Changing a prefix here
 * therefore renames every identifier that depends on it. The functions keep no state and only join
 * strings.
 */
#include "GeneratedNames.h"

// e.g. 'AMyActor' gives 'Z_Construct_UClass_AMyActor'; ClassNoRegister and ClassStatics add their
// suffixes to this name.
std::string FGeneratedNames::ClassConstruct(const std::string& ClassName)
{
	return "Z_Construct_UClass_" + ClassName;
}

std::string FGeneratedNames::ClassNoRegister(const std::string& ClassName)
{
	return ClassConstruct(ClassName) + "_NoRegister";
}

std::string FGeneratedNames::ClassStatics(const std::string& ClassName)
{
	return ClassConstruct(ClassName) + "_Statics";
}

std::string FGeneratedNames::ClassRegistrationInfo(const std::string& ClassName)
{
	return "Z_Registration_Info_UClass_" + ClassName;
}

std::string FGeneratedNames::StructConstruct(const std::string& StructName)
{
	return "Z_Construct_UScriptStruct_" + StructName;
}

// The module name is part of the identifier, so the same enum name in two modules yields two
// names: 'Game' and 'EMode' give 'Z_Construct_UEnum_Game_EMode'.
std::string FGeneratedNames::EnumConstruct(const std::string& ModuleName, const std::string& EnumName)
{
	return "Z_Construct_UEnum_" + ModuleName + "_" + EnumName;
}

std::string FGeneratedNames::EnumStatics(const std::string& ModuleName, const std::string& EnumName)
{
	return EnumConstruct(ModuleName, EnumName) + "_Statics";
}

std::string FGeneratedNames::EnumRegistrationInfo(const std::string& EnumName)
{
	return "Z_Registration_Info_UEnum_" + EnumName;
}

std::string FGeneratedNames::EnumStaticEnum(const std::string& EnumName)
{
	return EnumName + "_StaticEnum";
}

std::string FGeneratedNames::FunctionConstruct(const std::string& ClassName, const std::string& FunctionName)
{
	return "Z_Construct_UFunction_" + ClassName + "_" + FunctionName;
}

std::string FGeneratedNames::FunctionStatics(const std::string& ClassName, const std::string& FunctionName)
{
	return FunctionConstruct(ClassName, FunctionName) + "_Statics";
}

// Drops the first character of the class name: 'AMyActor' and 'Fire' give
// 'MyActor_eventFire_Parms'. The class name must not be empty, because substr(1) on an empty
// string throws std::out_of_range.
std::string FGeneratedNames::ParmsStruct(const std::string& ClassName, const std::string& FunctionName)
{
	return ClassName.substr(1) + "_event" + FunctionName + "_Parms";
}

std::string FGeneratedNames::BodyMacroPrefix(const std::string& FileId, const int32 Line)
{
	return FileId + "_" + std::to_string(Line);
}

// Starts from "None", so any kind without a case below yields
// 'UECodeGen_Private::EPropertyGenFlags::None'.
std::string FGeneratedNames::GenFlagsOfKind(const EPropertyKind Kind)
{
	const char* Name = "None";
	switch (Kind)
	{
		case EPropertyKind::Bool:
			Name = "Bool";
			break;
		case EPropertyKind::Byte:
			Name = "Byte";
			break;
		case EPropertyKind::Int8:
			Name = "Int8";
			break;
		case EPropertyKind::Int16:
			Name = "Int16";
			break;
		case EPropertyKind::Int:
			Name = "Int";
			break;
		case EPropertyKind::Int64:
			Name = "Int64";
			break;
		case EPropertyKind::UInt16:
			Name = "UInt16";
			break;
		case EPropertyKind::UInt32:
			Name = "UInt32";
			break;
		case EPropertyKind::UInt64:
			Name = "UInt64";
			break;
		case EPropertyKind::Float:
			Name = "Float";
			break;
		case EPropertyKind::Double:
			Name = "Double";
			break;
		case EPropertyKind::Str:
			Name = "Str";
			break;
		case EPropertyKind::Name:
			Name = "Name";
			break;
		case EPropertyKind::Text:
			Name = "Text";
			break;
		case EPropertyKind::Struct:
			Name = "Struct";
			break;
		case EPropertyKind::Enum:
			Name = "Enum";
			break;
		case EPropertyKind::Object:
			Name = "Object";
			break;
		case EPropertyKind::Class:
			Name = "Class";
			break;
	}
	return std::string("UECodeGen_Private::EPropertyGenFlags::") + Name;
}

// Adds modifiers to the kind flag. A bool becomes 'UECodeGen_Private::EPropertyGenFlags::Bool |
// UECodeGen_Private::EPropertyGenFlags::NativeBool', and an object-pointer type also gets
// ObjectPtr.
std::string FGeneratedNames::GenFlags(const FPropertyType& Type)
{
	std::string Flags = GenFlagsOfKind(Type.Kind);
	if (Type.Kind == EPropertyKind::Bool)
	{
		Flags += " | UECodeGen_Private::EPropertyGenFlags::NativeBool";
	}
	if (Type.bObjectPtr)
	{
		Flags += " | UECodeGen_Private::EPropertyGenFlags::ObjectPtr";
	}
	return Flags;
}

// Each listed kind maps to its own property class, and anything else falls through to 'FProperty'.
// The function writer uses this for kinds that have no dedicated P_GET macro.
std::string FGeneratedNames::PropertyClassOfKind(const EPropertyKind Kind)
{
	switch (Kind)
	{
		case EPropertyKind::Bool:
			return "FBoolProperty";
		case EPropertyKind::Byte:
			return "FByteProperty";
		case EPropertyKind::Int8:
			return "FInt8Property";
		case EPropertyKind::Int16:
			return "FInt16Property";
		case EPropertyKind::Int:
			return "FIntProperty";
		case EPropertyKind::Int64:
			return "FInt64Property";
		case EPropertyKind::UInt16:
			return "FUInt16Property";
		case EPropertyKind::UInt32:
			return "FUInt32Property";
		case EPropertyKind::UInt64:
			return "FUInt64Property";
		case EPropertyKind::Float:
			return "FFloatProperty";
		case EPropertyKind::Double:
			return "FDoubleProperty";
		case EPropertyKind::Str:
			return "FStrProperty";
		case EPropertyKind::Name:
			return "FNameProperty";
		case EPropertyKind::Text:
			return "FTextProperty";
		case EPropertyKind::Struct:
			return "FStructProperty";
		case EPropertyKind::Enum:
			return "FEnumProperty";
		case EPropertyKind::Object:
			return "FObjectProperty";
		case EPropertyKind::Class:
			return "FClassProperty";
	}
	return "FProperty";
}
