// The HeaderTool program: reads the files the command line names, reflects the module and writes
// its generated files. Returns the exit status (0, or 1 after printing the errors).
#pragma once

#include "HeaderToolTypes.h"

#include <ostream>
#include <string>
#include <vector>

int32 RunHeaderTool(const std::vector<std::string>& Arguments, std::ostream& Out, std::ostream& Err);
