// Runs the launcher as a program, in a window under a virtual display or headless, in a chosen project folder.
#pragma once

#include <string>
#include <vector>

struct FScreenshotRun
{
	int ExitStatus = -1;
	std::string Out;
	std::string Err;
};

enum class EDisplay
{
	// The environment as it is.
	Inherited,
	// A virtual display of its own (xvfb-run).
	Virtual,
	// No display at all.
	None,
};

// Whether xvfb-run can be run here.
bool IsVirtualDisplayAvailable();

// Runs korvane with the arguments, its working folder the project folder.
FScreenshotRun RunKorvane(const std::vector<std::string>& Arguments, EDisplay Display,
						  const std::string& ProjectDir = KORVANE_PROJECT_DIR);

// A file name in a fresh temporary folder.
std::string MakeTemporaryFile(const std::string& Name);
