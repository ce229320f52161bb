/*
 * Runs the tool end to end: parses the arguments, reads the listed headers and the --depends
 * headers, reflects the module and writes each generated file into the output folder. Reading and
 * reflection problems are gathered in one FDiagnostics and printed together on the error stream.
 * The result is 0 on success or help, and 1 on an argument, read, reflection or write error.
 * Reflection runs only when every header and dependency could be read.
 */
#include "HeaderToolApp.h"

#include "HeaderToolCommandLine.h"
#include "ModuleReflector.h"
#include "OutputFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
std::vector<FHeaderSource> ReadHeaders(const std::vector<std::string>& Paths, FDiagnostics& Diagnostics)
{
	std::vector<FHeaderSource> Sources;
	for (const std::string& Path : Paths)
	{
		std::ifstream Stream(Path, std::ios::binary);
		// Opening a folder as a stream may not fail, so folders are checked separately; a bad path
		// is reported and skipped so the remaining paths are still checked.
		if (!Stream || std::filesystem::is_directory(Path))
		{
			Diagnostics.Error(Path, 0, "cannot read the header");
			continue;
		}
		std::ostringstream Buffer;
		// Binary mode keeps the bytes, including line endings, exactly as stored.
		Buffer << Stream.rdbuf();
		Sources.push_back(FHeaderSource{Path, Buffer.str()});
	}
	return Sources;
}

// Folders stand for every *.h below them, in a stable order.
std::vector<std::string> ExpandDependencies(const std::vector<std::string>& Paths, FDiagnostics& Diagnostics)
{
	std::vector<std::string> Headers;
	for (const std::string& Path : Paths)
	{
		std::error_code Error;
		// The error_code overloads return false instead of throwing, so a missing path falls
		// through to the error branch below.
		if (std::filesystem::is_directory(Path, Error))
		{
			std::vector<std::string> Found;
			for (const auto& Entry : std::filesystem::recursive_directory_iterator(Path, Error))
			{
				if (Entry.is_regular_file() && Entry.path().extension() == ".h")
				{
					Found.push_back(Entry.path().generic_string());
				}
			}
			// Directory iteration order is unspecified, so each folder's headers are sorted to
			// keep dependency order the same between runs.
			std::sort(Found.begin(), Found.end());
			Headers.insert(Headers.end(), Found.begin(), Found.end());
		}
		else if (std::filesystem::is_regular_file(Path, Error))
		{
			Headers.push_back(Path);
		}
		else
		{
			Diagnostics.Error(Path, 0, "no such header or folder (given to --depends)");
		}
	}
	return Headers;
}
} // namespace

int32 RunHeaderTool(const std::vector<std::string>& Arguments, std::ostream& Out, std::ostream& Err)
{
	FHeaderToolCommandLine CommandLine;
	std::string Problem;
	if (!FHeaderToolCommandLine::Parse(Arguments, CommandLine, Problem))
	{
		Err << "HeaderTool: error: " << Problem << "\n" << FHeaderToolCommandLine::GetUsage();
		return 1;
	}
	if (CommandLine.bShowHelp)
	{
		Out << FHeaderToolCommandLine::GetUsage();
		return 0;
	}

	FDiagnostics Diagnostics;
	const std::vector<FHeaderSource> Headers = ReadHeaders(CommandLine.Headers, Diagnostics);
	const std::vector<FHeaderSource> Dependencies =
		ReadHeaders(ExpandDependencies(CommandLine.Depends, Diagnostics), Diagnostics);
	FReflectedModule Module;
	// Skipping reflection after a read error keeps parse errors about partial input from being
	// mixed into the report.
	if (!Diagnostics.HasErrors())
	{
		Module = FModuleReflector::Reflect(CommandLine.Module, Headers, Dependencies, Diagnostics);
	}
	if (Diagnostics.HasErrors())
	{
		for (const FHeaderError& Error : Diagnostics.GetErrors())
		{
			Err << Error.ToString() << "\n";
		}
		return 1;
	}

	// Files are written in order and the first failed write stops the run, so files written before
	// it stay on disk.
	for (const FGeneratedFile& File : Module.Files)
	{
		const std::filesystem::path Path = std::filesystem::path(CommandLine.OutputDir) / File.FileName;
		if (FOutputFile::Write(Path, File.Content, Problem) == EOutputFileResult::Failed)
		{
			Err << "HeaderTool: error: " << Problem << "\n";
			return 1;
		}
	}
	return 0;
}
