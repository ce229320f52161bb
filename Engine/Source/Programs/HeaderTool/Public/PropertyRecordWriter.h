// Writes the property records of a class or of a function's parameters: their metadata arrays, the
// declarations inside the statics struct, the definitions after it and the PropPointers list.
#pragma once

#include "CodeWriter.h"
#include "ReflectionModel.h"

#include <string>
#include <vector>

struct FPropertyRecordScope
{
	// The struct the records are static members of.
	std::string StaticsName;
	// The type whose members the records describe: the class, or the parameter struct.
	std::string OwnerType;
};

class FPropertyRecordWriter
{
public:
	FPropertyRecordWriter(const std::vector<FPropertyModel>& InProperties, FPropertyRecordScope InScope);

	bool IsEmpty() const { return Properties.empty(); }

	// Inside the statics struct: one NewProp_<Name>_MetaData array per property that has metadata.
	void WriteMetadataArrays(FCodeWriter& Writer) const;
	// Inside the statics struct: set-bit functions, records and the PropPointers array.
	void WriteDeclarations(FCodeWriter& Writer) const;
	// After the statics struct, in declaration order.
	void WriteDefinitions(FCodeWriter& Writer) const;

	static std::string RecordType(const FPropertyModel& Property);

private:
	void WriteRecord(FCodeWriter& Writer, const FPropertyModel& Property) const;
	void WriteBoolRecord(FCodeWriter& Writer, const FPropertyModel& Property) const;
	void WriteUnderlyingRecord(FCodeWriter& Writer, const FPropertyModel& Property) const;
	std::string MetadataParams(const FPropertyModel& Property) const;

	const std::vector<FPropertyModel>& Properties;
	FPropertyRecordScope Scope;
};
