// The symbol names generated code defines and refers to.
#pragma once

#include "HeaderToolTypes.h"
#include "ReflectionModel.h"

#include <string>

struct FGeneratedNames
{
	static std::string ClassConstruct(const std::string& ClassName);
	static std::string ClassNoRegister(const std::string& ClassName);
	static std::string ClassStatics(const std::string& ClassName);
	static std::string ClassRegistrationInfo(const std::string& ClassName);
	static std::string StructConstruct(const std::string& StructName);
	static std::string EnumConstruct(const std::string& ModuleName, const std::string& EnumName);
	static std::string EnumStatics(const std::string& ModuleName, const std::string& EnumName);
	static std::string EnumRegistrationInfo(const std::string& EnumName);
	static std::string EnumStaticEnum(const std::string& EnumName);
	static std::string FunctionConstruct(const std::string& ClassName, const std::string& FunctionName);
	static std::string FunctionStatics(const std::string& ClassName, const std::string& FunctionName);
	// "STGGameDirector_eventGetPlayAreaSize_Parms": the class name without its prefix letter.
	static std::string ParmsStruct(const std::string& ClassName, const std::string& FunctionName);
	// "FID_Source_Korvane_STGGameDirector_h_12": the prefix of a class's body macros.
	static std::string BodyMacroPrefix(const std::string& FileId, int32 Line);
	// The EPropertyGenFlags expression of a property ("UECodeGen_Private::EPropertyGenFlags::Float").
	static std::string GenFlags(const FPropertyType& Type);
	static std::string GenFlagsOfKind(EPropertyKind Kind);
	// The FProperty class a thunk reads a value with ("FIntProperty").
	static std::string PropertyClassOfKind(EPropertyKind Kind);
};
