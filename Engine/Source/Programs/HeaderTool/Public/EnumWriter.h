// Writes the registration of one reflected enum: StaticEnum, its records and its construct function.
#pragma once

#include "CodeWriter.h"
#include "ReflectionModel.h"

class FEnumWriter
{
public:
	FEnumWriter(const FModuleInfo& InModule, const FEnumModel& InEnum);

	void Write(FCodeWriter& Writer) const;

private:
	const FModuleInfo& Module;
	const FEnumModel& Enum;
};
