// Generates every output file of a module from its completed header models.
#pragma once

#include "ReflectionModel.h"

#include <string>
#include <vector>

struct FGeneratedFile
{
	// File name inside the output folder.
	std::string FileName;
	std::string Content;
};

struct FCodeGenerator
{
	// X.generated.h and X.gen.cpp for each header, in header order, then the package unit.
	static std::vector<FGeneratedFile> Generate(const FModuleInfo& Module, const std::vector<FHeaderModel>& Headers);
};
