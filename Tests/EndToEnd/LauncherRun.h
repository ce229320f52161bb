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
// Runs korvane in the repository's own folder, on the game's real content (the Arena level).
FLauncherRun RunLauncherInRepository(const std::vector<std::string>& Arguments);
// Runs a program in the given working folder; a command prefix (environment settings, a wrapper such as
// xvfb-run) may lead its command line.
FLauncherRun RunLauncherIn(const std::string& WorkingDir, const std::vector<std::string>& Arguments,
						   const std::string& Program, const std::string& CommandPrefix = std::string());

// A file in a fresh temporary folder, for what a run reads or writes (--dump, --screenshot, --input).
std::string MakeTemporaryPath(const std::string& Name);
std::string ReadWholeFile(const std::string& Path);
