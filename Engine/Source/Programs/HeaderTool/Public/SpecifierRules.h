// What each markup specifier means: the flags and metadata it gives a class, property, function,
// enum or enumerator. Unknown specifiers are reported.
#pragma once

#include "HeaderDiagnostics.h"
#include "ReflectionModel.h"
#include "SpecifierParser.h"

#include <vector>

struct FSpecifierRules
{
	static void ApplyToClass(const std::vector<FSpecifier>& Specifiers, const std::string& File,
							 FDiagnostics& Diagnostics, FClassModel& Class);
	static void ApplyToProperty(const std::vector<FSpecifier>& Specifiers, const std::string& File,
								FDiagnostics& Diagnostics, FPropertyModel& Property);
	static void ApplyToFunction(const std::vector<FSpecifier>& Specifiers, const std::string& File,
								FDiagnostics& Diagnostics, FFunctionModel& Function);
	static void ApplyToEnum(const std::vector<FSpecifier>& Specifiers, const std::string& File,
							FDiagnostics& Diagnostics, FEnumModel& Enum);
	static void ApplyToEnumerator(const std::vector<FSpecifier>& Specifiers, const std::string& File,
								  FDiagnostics& Diagnostics, FEnumeratorModel& Enumerator);
};
