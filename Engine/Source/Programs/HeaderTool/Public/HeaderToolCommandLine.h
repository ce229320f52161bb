// The command line of the HeaderTool program:
//   HeaderTool --module <Module> --package </Script/Module> --module-dir <dir> --output <dir>
//              [--root <dir>] [--depends <header-or-folder>]... <header>...
#pragma once

#include "ReflectionModel.h"

#include <string>
#include <vector>

struct FHeaderToolCommandLine
{
	FModuleInfo Module;
	std::string OutputDir;
	std::vector<std::string> Depends;
	std::vector<std::string> Headers;
	bool bShowHelp = false;

	// False with OutError set when the arguments are incomplete or unknown.
	static bool Parse(const std::vector<std::string>& Arguments, FHeaderToolCommandLine& OutCommandLine,
					  std::string& OutError);
	static const char* GetUsage();
};
