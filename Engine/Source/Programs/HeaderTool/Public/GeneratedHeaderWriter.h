// Writes X.generated.h: the body macros of every class, the enum declarations, CURRENT_FILE_ID.
#pragma once

#include "ReflectionModel.h"

#include <string>

struct FGeneratedHeaderWriter
{
	static std::string Write(const FModuleInfo& Module, const FHeaderModel& Header);
};
