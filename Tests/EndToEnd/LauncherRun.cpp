/*
 * Runs a program as one shell command through std::system and captures its output. The working
 * folder, the program and each argument are single-quoted, and stdout and stderr are redirected
 * into two files in a fresh temporary folder. After the command returns, both files are read
 * whole, the exit code is taken from the wait status, and the folder is removed. RunLauncher and
 * RunLauncherInRepository only choose the folder and program for RunLauncherIn.
 */
#include "LauncherRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace
{
namespace fs = std::filesystem;

// Makes the text one shell word with no expansion; each single quote inside becomes '\'' (close,
// escaped quote, reopen), so it's turns into 'it'\''s'.
std::string Quote(const std::string& Text)
{
	std::string Quoted = "'";
	for (const char Char : Text)
	{
		Quoted += (Char == '\'') ? std::string("'\\''") : std::string(1, Char);
	}
	return Quoted + "'";
}
} // namespace

std::string ReadWholeFile(const std::string& Path)
{
	std::ifstream Stream(Path, std::ios::binary);
	// A file that cannot be opened reads as nothing, giving an empty string.
	return std::string((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
}

std::string MakeTemporaryPath(const std::string& Name)
{
	std::string Template = (fs::temp_directory_path() / "KorvaneRunXXXXXX").string();
	// mkdtemp replaces the six X's in the buffer with a unique name and creates the folder; on
	// failure the result is an empty path.
	const char* const Dir = mkdtemp(Template.data());
	return Dir ? (fs::path(Dir) / Name).string() : std::string();
}

FLauncherRun RunLauncher(const std::vector<std::string>& Arguments, const std::string& Program)
{
	return RunLauncherIn(KORVANE_TEST_PROJECT, Arguments, Program);
}

FLauncherRun RunLauncherInRepository(const std::vector<std::string>& Arguments)
{
	return RunLauncherIn(KORVANE_REPOSITORY, Arguments, KORVANE_LAUNCHER);
}

FLauncherRun RunLauncherIn(const std::string& WorkingDir, const std::vector<std::string>& Arguments,
						   const std::string& Program, const std::string& CommandPrefix)
{
	const std::string OutPath = MakeTemporaryPath("stdout.txt");
	// Beside stdout in the same folder, so the single remove_all at the end clears both.
	const std::string ErrPath = fs::path(OutPath).parent_path() / "stderr.txt";

	// The prefix stays unquoted so it can hold environment settings and a wrapper with its own
	// arguments.
	std::string Command = "cd " + Quote(WorkingDir) + " && " + CommandPrefix + Quote(Program);
	for (const std::string& Argument : Arguments)
	{
		Command += " " + Quote(Argument);
	}
	Command += " >" + Quote(OutPath) + " 2>" + Quote(ErrPath);

	FLauncherRun Run;
	const int Status = std::system(Command.c_str());
	// A process ended by a signal has no exit code and gives -1.
	Run.ExitStatus = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
	Run.Out = ReadWholeFile(OutPath);
	Run.Err = ReadWholeFile(ErrPath);
	std::error_code Error;
	// The error_code overload keeps a failed removal from throwing.
	fs::remove_all(fs::path(OutPath).parent_path(), Error);
	return Run;
}
