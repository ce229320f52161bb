// Writes <Module>.init.gen.cpp: the construct function and registration of the script package.
#pragma once

#include "HeaderToolTypes.h"
#include "ReflectionModel.h"

#include <string>

struct FPackageWriter
{
	static std::string Write(const FModuleInfo& Module, uint32 BodyCrc, uint32 DeclarationsCrc);
	static std::string GetFileName(const FModuleInfo& Module);
};
