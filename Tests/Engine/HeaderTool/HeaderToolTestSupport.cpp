/*
 * Builds the inputs that the header-tool tests pass to FModuleReflector::Reflect, and looks up
 * what it returns. Paths are rooted at the compile-time KORVANE_SOURCE_DIR and
 * HEADER_TOOL_FIXTURES_DIR. ReadHeader loads one file whole into an FHeaderSource, and
 * EngineDependencies collects every .h under the Engine and UMG fixture folders as dependency
 * headers. Each Reflect* entry point fills an FRun: reflection writes its errors into the run's
 * Diagnostics while building Module. The FRun lookups and the Find* helpers throw
 * std::out_of_range naming what was missing. AppearInOrder and Section check and slice generated
 * text.
 */
#include <gtest/gtest.h>

#include "HeaderToolTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace HeaderToolTest
{
std::string SourcePath(const std::string& Relative)
{
	// Plain concatenation with no normalisation, e.g. SourcePath("Source/Korvane") gives
	// "<root>/Source/Korvane".
	return std::string(KORVANE_SOURCE_DIR) + "/" + Relative;
}

std::string FixturePath(const std::string& Relative)
{
	return std::string(HEADER_TOOL_FIXTURES_DIR) + "/" + Relative;
}

FHeaderSource ReadHeader(const std::string& Path)
{
	// Binary mode keeps the bytes exactly as on disk, with no newline translation, so the tests
	// see the same text on every platform.
	std::ifstream Stream(Path, std::ios::binary);
	if (!Stream)
	{
		// A missing file throws rather than yielding an empty header, so the test fails with the
		// path instead of reflecting nothing.
		throw std::runtime_error("cannot read fixture " + Path);
	}
	std::ostringstream Buffer;
	// Streaming the rdbuf copies the entire file in one step.
	Buffer << Stream.rdbuf();
	return FHeaderSource{Path, Buffer.str()};
}

FModuleInfo FixtureModule()
{
	return FModuleInfo{"Korvane", "/Script/Korvane", FixturePath("Korvane"), KORVANE_SOURCE_DIR};
}

std::vector<FHeaderSource> EngineDependencies()
{
	std::vector<std::string> Paths;
	for (const char* Module : {"Engine", "UMG"})
	{
		// The recursive iterator also finds headers in subfolders; it throws
		// std::filesystem::error if the folder does not exist.
		for (const auto& Entry : std::filesystem::recursive_directory_iterator(FixturePath(Module)))
		{
			if (Entry.path().extension() == ".h")
			{
				Paths.push_back(Entry.path().string());
			}
		}
	}
	// Directory iteration order is unspecified, so sorting gives Reflect the same dependency order
	// on every run.
	std::sort(Paths.begin(), Paths.end());
	std::vector<FHeaderSource> Headers;
	for (const std::string& Path : Paths)
	{
		Headers.push_back(ReadHeader(Path));
	}
	return Headers;
}

const FHeaderModel& FRun::Header(const std::string& BaseName) const
{
	// A null result from FindHeader means no header with that base name was reflected.
	if (const FHeaderModel* Found = Module.FindHeader(BaseName))
	{
		return *Found;
	}
	throw std::out_of_range("no header " + BaseName);
}

const FClassModel& FRun::Class(const std::string& Name) const
{
	// Headers are searched in module order, and the first header that declares the name wins.
	for (const FHeaderModel& Model : Module.Headers)
	{
		if (const FClassModel* Found = Model.FindClass(Name))
		{
			return *Found;
		}
	}
	throw std::out_of_range("no class " + Name);
}

const std::string& FRun::File(const std::string& FileName) const
{
	// The returned reference points into Module, so it stays valid only while this FRun lives.
	if (const FGeneratedFile* Found = Module.FindFile(FileName))
	{
		return Found->Content;
	}
	throw std::out_of_range("no generated file " + FileName);
}

// One line per error, in GetErrors order; tests compare this with an empty vector so that a
// failure prints every message.
std::vector<std::string> FRun::ErrorLines() const
{
	std::vector<std::string> Lines;
	for (const FHeaderError& Error : Diagnostics.GetErrors())
	{
		Lines.push_back(Error.ToString());
	}
	return Lines;
}

FRun ReflectFixtures(const std::vector<std::string>& BaseNames, const bool bWithDependencies)
{
	std::vector<FHeaderSource> Headers;
	// Headers keep the order of BaseNames, and a missing fixture throws before any reflection
	// runs.
	for (const std::string& BaseName : BaseNames)
	{
		Headers.push_back(ReadHeader(FixturePath("Korvane/" + BaseName + ".h")));
	}
	FRun Run;
	const std::vector<FHeaderSource> Dependencies =
		bWithDependencies ? EngineDependencies() : std::vector<FHeaderSource>();
	Run.Module = FModuleReflector::Reflect(FixtureModule(), Headers, Dependencies, Run.Diagnostics);
	return Run;
}

FRun ReflectText(const std::string& Text, const std::string& FileName)
{
	FRun Run;
	// The in-memory text is given a path inside the fixture module folder, so its relative path
	// and generated file names derive from FileName. With the default, the tests find the output
	// as Fixture.gen.cpp.
	const std::vector<FHeaderSource> Headers = {FHeaderSource{FixturePath("Korvane/" + FileName), Text}};
	Run.Module = FModuleReflector::Reflect(FixtureModule(), Headers, EngineDependencies(), Run.Diagnostics);
	return Run;
}

FRun ReflectDirector()
{
	// The module folder here is the real Source/Korvane under the repository root, not the fixture
	// folder.
	const FModuleInfo Module{"Korvane", "/Script/Korvane", SourcePath("Source/Korvane"), KORVANE_SOURCE_DIR};
	FRun Run;
	Run.Module = FModuleReflector::Reflect(Module, {ReadHeader(SourcePath("Source/Korvane/STGGameDirector.h"))},
										   EngineDependencies(), Run.Diagnostics);
	return Run;
}

// Linear search by exact name, returning the first match; FindFunction and FindParameter below
// work the same way.
const FPropertyModel& FindProperty(const FClassModel& Class, const std::string& Name)
{
	for (const FPropertyModel& Property : Class.Properties)
	{
		if (Property.Name == Name)
		{
			return Property;
		}
	}
	throw std::out_of_range("no property " + Name + " in " + Class.Name);
}

const FFunctionModel& FindFunction(const FClassModel& Class, const std::string& Name)
{
	for (const FFunctionModel& Function : Class.Functions)
	{
		if (Function.Name == Name)
		{
			return Function;
		}
	}
	throw std::out_of_range("no function " + Name + " in " + Class.Name);
}

const FPropertyModel& FindParameter(const FFunctionModel& Function, const std::string& Name)
{
	for (const FPropertyModel& Parameter : Function.Parameters)
	{
		if (Parameter.Name == Name)
		{
			return Parameter;
		}
	}
	throw std::out_of_range("no parameter " + Name + " in " + Function.Name);
}

::testing::AssertionResult AppearInOrder(const std::string& Text, const std::vector<std::string>& Fragments)
{
	// Each search starts just past the previous match, so fragments may not overlap. For example,
	// with Text "abc" and fragments {"b","a"}: "b" is found at 1, Position becomes 2, "a" is not
	// found from 2 but exists earlier, so the failure says "appears too early".
	size_t Position = 0;
	for (const std::string& Fragment : Fragments)
	{
		const size_t Found = Text.find(Fragment, Position);
		if (Found == std::string::npos)
		{
			const bool bAnywhere = Text.find(Fragment) != std::string::npos;
			return ::testing::AssertionFailure()
				   << "'" << Fragment << "' " << (bAnywhere ? "appears too early" : "does not appear");
		}
		Position = Found + Fragment.size();
	}
	return ::testing::AssertionSuccess();
}

std::string Section(const std::string& Text, const std::string& Begin, const std::string& End)
{
	// Example: Text "x{a};y", Begin "{", End "};" gives Start 1 and Stop 3, so the result is
	// substr(1, 3+2-1) = "{a};".
	const size_t Start = Text.find(Begin);
	if (Start == std::string::npos)
	{
		return {};
	}
	// End is searched only after the whole Begin, so an End inside Begin cannot close the section;
	// a missing End also yields empty.
	const size_t Stop = Text.find(End, Start + Begin.size());
	return Stop == std::string::npos ? std::string() : Text.substr(Start, Stop + End.size() - Start);
}
} // namespace HeaderToolTest
