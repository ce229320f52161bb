// Writes one reflected function: its parameter struct and records, its construct function and its
// exec thunk.
#pragma once

#include "CodeWriter.h"
#include "ReflectionModel.h"

class FFunctionWriter
{
public:
	FFunctionWriter(const FClassModel& InClass, const FFunctionModel& InFunction);

	void Write(FCodeWriter& Writer) const;

private:
	void WriteConstruct(FCodeWriter& Writer) const;
	void WriteThunk(FCodeWriter& Writer) const;

	const FClassModel& Class;
	const FFunctionModel& Function;
};
