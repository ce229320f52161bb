// Writes the registration of one reflected class: the natives table, the class records and the
// construct functions, and the constructor and destructor the body macros declare.
#pragma once

#include "CodeWriter.h"
#include "ReflectionModel.h"

class FClassWriter
{
public:
	FClassWriter(const FModuleInfo& InModule, const FClassModel& InClass);

	void Write(FCodeWriter& Writer) const;

private:
	void WriteNatives(FCodeWriter& Writer) const;
	void WriteStatics(FCodeWriter& Writer) const;
	void WriteClassParams(FCodeWriter& Writer) const;

	const FModuleInfo& Module;
	const FClassModel& Class;
};
