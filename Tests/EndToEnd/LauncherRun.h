// Runs the launcher as a program and captures what it printed and how it exited.
#pragma once

#include <string>
#include <vector>

struct FLauncherRun
{
	int ExitStatus = -1;
	std::string Out;
	std::string Err;
};

// Runs korvane with the arguments in the test project's folder (the working folder it finds the project from).
// Another program (a copy of korvane elsewhere) can be given.
FLauncherRun RunLauncher(const std::vector<std::string>& Arguments, const std::string& Program = KORVANE_LAUNCHER);

// A file in a fresh temporary folder, for --dump.
std::string MakeTemporaryPath(const std::string& Name);
std::string ReadWholeFile(const std::string& Path);
