// Finishes a header's model once every header of the module is read: resolves types, adds the flags
// and metadata that depend on them (components, parameters, access) and the path metadata.
#pragma once

#include "HeaderDiagnostics.h"
#include "ReflectionModel.h"
#include "TypeResolver.h"

class FModelCompleter
{
public:
	FModelCompleter(const FTypeResolver& InResolver, FDiagnostics& InDiagnostics);

	void Complete(FHeaderModel& Header) const;

private:
	void CompleteClass(const FHeaderModel& Header, FClassModel& Class) const;
	void CompleteProperty(const FHeaderModel& Header, FPropertyModel& Property) const;
	void CompleteFunction(const FHeaderModel& Header, FFunctionModel& Function) const;
	void CompleteParameter(const FHeaderModel& Header, const FFunctionModel& Function, FPropertyModel& Parameter) const;
	void CompleteEnum(const FHeaderModel& Header, FEnumModel& Enum) const;

	const FTypeResolver& Resolver;
	FDiagnostics& Diagnostics;
};
