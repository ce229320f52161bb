#include "ScreenshotRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace
{
namespace fs = std::filesystem;

// Parallel tests can race for the same free display number; xvfb-run then fails and is run again.
constexpr int VirtualDisplayAttempts = 4;

std::string Quote(const std::string& Text)
{
	std::string Quoted = "'";
	for (const char Char : Text)
	{
		Quoted += (Char == '\'') ? std::string("'\\''") : std::string(1, Char);
	}
	return Quoted + "'";
}

std::string ReadFile(const std::string& Path)
{
	std::ifstream Stream(Path, std::ios::binary);
	return std::string((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
}
} // namespace

bool IsVirtualDisplayAvailable()
{
	return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

std::string MakeTemporaryFile(const std::string& Name)
{
	std::string Template = (fs::temp_directory_path() / "KorvaneWindowXXXXXX").string();
	const char* const Dir = mkdtemp(Template.data());
	return Dir ? (fs::path(Dir) / Name).string() : std::string();
}

FScreenshotRun RunKorvane(const std::vector<std::string>& Arguments, const EDisplay Display,
						  const std::string& ProjectDir)
{
	const std::string OutPath = MakeTemporaryFile("stdout.txt");
	const std::string ErrPath = (fs::path(OutPath).parent_path() / "stderr.txt").string();

	std::string Prefix;
	if (Display == EDisplay::Virtual)
	{
		// The X11 and D-Bus libraries a window brings keep memory (some of it on their own threads) for the
		// process's life; a sanitizer build checks the window's runs for every fault but leaks.
		Prefix =
			"ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" xvfb-run -a -s '-screen 0 1920x1080x24' ";
	}
	else if (Display == EDisplay::None)
	{
		Prefix = "env -u DISPLAY -u WAYLAND_DISPLAY ";
	}
	std::string Command = "cd " + Quote(ProjectDir) + " && " + Prefix + Quote(KORVANE_LAUNCHER);
	for (const std::string& Argument : Arguments)
	{
		Command += " " + Quote(Argument);
	}
	Command += " >" + Quote(OutPath) + " 2>" + Quote(ErrPath);

	FScreenshotRun Run;
	for (int Attempt = 0; Attempt < VirtualDisplayAttempts; ++Attempt)
	{
		const int Status = std::system(Command.c_str());
		Run.ExitStatus = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
		Run.Out = ReadFile(OutPath);
		Run.Err = ReadFile(ErrPath);
		if (Display != EDisplay::Virtual || Run.Err.find("xvfb-run: error") == std::string::npos)
		{
			break;
		}
	}
	std::error_code Error;
	fs::remove_all(fs::path(OutPath).parent_path(), Error);
	return Run;
}
