// Runs the launcher as a program, in a window under a virtual display or headless, in a chosen project folder.
#pragma once

#include "EndToEnd/LauncherRun.h"

#include <string>
#include <vector>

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
FLauncherRun RunKorvane(const std::vector<std::string>& Arguments, EDisplay Display,
						const std::string& ProjectDir = KORVANE_REPOSITORY);
// Runs another program the same way (a script that drives korvane).
FLauncherRun RunWithDisplay(const std::string& Program, const std::vector<std::string>& Arguments, EDisplay Display,
							const std::string& ProjectDir = KORVANE_REPOSITORY);

// A copy of the repository's project (its descriptor and Content/) in a fresh temporary folder, with one more
// level, Content/Maps/<Name>.json, holding the text: a level of a test's own that plays the game's real assets.
// Returns the folder.
std::string MakeProjectWithLevel(const std::string& Name, const std::string& LevelText);
