/*
 * Describes and parses the tool's command line. Parse fills the caller's FHeaderToolCommandLine in
 * place: each one-value option maps to the field it sets, --depends may repeat, and any argument
 * not starting with "--" is a header path. A value is given as --option=value or as the next
 * argument, and a repeated one-value option keeps the last value. Every one-value option except
 * --root is required, at least one header must be given, and --root defaults to the current
 * folder.
 */
#include "HeaderToolCommandLine.h"

#include <map>

const char* FHeaderToolCommandLine::GetUsage()
{
	return "usage: HeaderTool --module <Module> --package </Script/Module> --module-dir <dir> --output <dir>\n"
		   "                  [--root <dir>] [--depends <header-or-folder>]... <header>...\n"
		   "\n"
		   "Reads the reflection markup of the module's headers and writes X.generated.h and X.gen.cpp for\n"
		   "each header X.h, and <Module>.init.gen.cpp for the package, into the output folder.\n"
		   "\n"
		   "  --module      module name (its export macro is <MODULE>_API)\n"
		   "  --package     script package the module's types register in\n"
		   "  --module-dir  module folder: metadata paths are relative to it\n"
		   "  --output      folder for the generated files\n"
		   "  --root        folder file ids are relative to (default: the current folder)\n"
		   "  --depends     header or folder (read for *.h) of another module, for type knowledge only\n"
		   "  --help        this text\n";
}

bool FHeaderToolCommandLine::Parse(const std::vector<std::string>& Arguments, FHeaderToolCommandLine& OutCommandLine,
								   std::string& OutError)
{
	std::vector<std::string> Depends;
	const std::map<std::string, std::string*> SingleValued = {
		{"--module", &OutCommandLine.Module.Name},			{"--package", &OutCommandLine.Module.Package},
		{"--module-dir", &OutCommandLine.Module.ModuleDir}, {"--output", &OutCommandLine.OutputDir},
		{"--root", &OutCommandLine.Module.RootDir},
	};
	for (size_t Index = 0; Index < Arguments.size(); ++Index)
	{
		const std::string& Argument = Arguments[Index];
		// Help returns at once, before required options are checked, so "--help" alone succeeds.
		if (Argument == "--help" || Argument == "-h")
		{
			OutCommandLine.bShowHelp = true;
			return true;
		}
		// rfind at position 0 is a starts-with test; a word like "-x" therefore counts as a
		// header.
		if (Argument.rfind("--", 0) != 0)
		{
			OutCommandLine.Headers.push_back(Argument);
			continue;
		}
		const size_t Equals = Argument.find('=');
		const std::string Option = Argument.substr(0, Equals);
		const auto Single = SingleValued.find(Option);
		if (Single == SingleValued.end() && Option != "--depends")
		{
			OutError = "unknown option '" + Option + "'";
			return false;
		}
		std::string Value;
		if (Equals != std::string::npos)
		{
			Value = Argument.substr(Equals + 1);
		}
		else if (Index + 1 < Arguments.size())
		{
			// Without '=', the next argument is taken as the value even if it starts with "--".
			Value = Arguments[++Index];
		}
		else
		{
			OutError = "option '" + Option + "' needs a value";
			return false;
		}
		if (Single != SingleValued.end())
		{
			*Single->second = Value;
		}
		else
		{
			OutCommandLine.Depends.push_back(Value);
		}
	}
	// An empty value counts as missing, so "--module=" is rejected; the map is ordered, so the
	// first missing option is reported in alphabetical order.
	for (const auto& [Option, Value] : SingleValued)
	{
		if (Value->empty() && Option != "--root")
		{
			OutError = "missing option '" + Option + "'";
			return false;
		}
	}
	if (OutCommandLine.Headers.empty())
	{
		OutError = "no header to read";
		return false;
	}
	if (OutCommandLine.Module.RootDir.empty())
	{
		OutCommandLine.Module.RootDir = ".";
	}
	return true;
}
