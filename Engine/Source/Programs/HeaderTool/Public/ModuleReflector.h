// The whole run on text in memory: reads a module's headers and the headers it depends on, checks
// them, and generates the module's files. Nothing is generated when any header has an error.
#pragma once

#include "CodeGenerator.h"
#include "HeaderDiagnostics.h"
#include "HeaderSource.h"
#include "ReflectionModel.h"

#include <vector>

struct FReflectedModule
{
	std::vector<FHeaderModel> Headers;
	std::vector<FGeneratedFile> Files;

	const FGeneratedFile* FindFile(const std::string& FileName) const;
	const FHeaderModel* FindHeader(const std::string& BaseName) const;
};

struct FModuleReflector
{
	static FReflectedModule Reflect(const FModuleInfo& Module, const std::vector<FHeaderSource>& Headers,
									const std::vector<FHeaderSource>& Dependencies, FDiagnostics& Diagnostics);
};
