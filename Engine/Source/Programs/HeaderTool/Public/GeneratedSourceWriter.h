// Writes X.gen.cpp: cross-module references, enums, functions and classes, and the unit's
// registration record.
#pragma once

#include "ReflectionModel.h"

#include <string>

struct FGeneratedSourceWriter
{
	static std::string Write(const FModuleInfo& Module, const FHeaderModel& Header);
};
