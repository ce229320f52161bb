// Writes a generated file only when its content changed, and touches it otherwise, so the build sees
// the step as done without recompiling what did not change.
#pragma once

#include <filesystem>
#include <string>

enum class EOutputFileResult
{
	Written,
	Unchanged,
	Failed,
};

struct FOutputFile
{
	static EOutputFileResult Write(const std::filesystem::path& Path, const std::string& Content,
								   std::string& OutError);
};
