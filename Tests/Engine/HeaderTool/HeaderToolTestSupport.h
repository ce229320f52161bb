// Runs the header tool's library on fixture headers and finds things in what it produced.
#pragma once

#include <gtest/gtest.h>

#include "HeaderDiagnostics.h"
#include "ModuleReflector.h"

#include <string>
#include <vector>

namespace HeaderToolTest
{
// A path below the repository root / below Tests/Engine/HeaderTool/Fixtures.
std::string SourcePath(const std::string& Relative);
std::string FixturePath(const std::string& Relative);
FHeaderSource ReadHeader(const std::string& Path);

// "Korvane" in /Script/Korvane, with Fixtures/Korvane as its folder and the repository as root.
FModuleInfo FixtureModule();
// Every header of the Engine and UMG stand-ins under Fixtures, read as --depends knowledge.
std::vector<FHeaderSource> EngineDependencies();

struct FRun
{
	FDiagnostics Diagnostics;
	FReflectedModule Module;

	// Each throws when the thing is missing, which fails the test with its name.
	const FHeaderModel& Header(const std::string& BaseName) const;
	const FClassModel& Class(const std::string& Name) const;
	const std::string& File(const std::string& FileName) const;
	std::vector<std::string> ErrorLines() const;
};

// Reflects Fixtures/Korvane/<BaseName>.h for each name.
FRun ReflectFixtures(const std::vector<std::string>& BaseNames, bool bWithDependencies = true);
// Reflects one header held in memory as Fixtures/Korvane/<FileName>.
FRun ReflectText(const std::string& Text, const std::string& FileName = "Fixture.h");
// Reflects the game module's real director header, as the build does.
FRun ReflectDirector();

const FPropertyModel& FindProperty(const FClassModel& Class, const std::string& Name);
const FFunctionModel& FindFunction(const FClassModel& Class, const std::string& Name);
const FPropertyModel& FindParameter(const FFunctionModel& Function, const std::string& Name);

// Every fragment occurs in Text, each after the previous one.
::testing::AssertionResult AppearInOrder(const std::string& Text, const std::vector<std::string>& Fragments);
// The text from the first Begin up to the following End (both included); empty when absent.
std::string Section(const std::string& Text, const std::string& Begin, const std::string& End);
} // namespace HeaderToolTest
