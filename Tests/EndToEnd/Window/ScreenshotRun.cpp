#include "ScreenshotRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
// Parallel tests can race for the same free display number; xvfb-run then fails and is run again.
constexpr int VirtualDisplayAttempts = 4;
} // namespace

bool IsVirtualDisplayAvailable()
{
	return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

FLauncherRun RunKorvane(const std::vector<std::string>& Arguments, const EDisplay Display,
						const std::string& ProjectDir)
{
	return RunWithDisplay(KORVANE_LAUNCHER, Arguments, Display, ProjectDir);
}

FLauncherRun RunWithDisplay(const std::string& Program, const std::vector<std::string>& Arguments,
							const EDisplay Display, const std::string& ProjectDir)
{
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

	FLauncherRun Run;
	for (int Attempt = 0; Attempt < VirtualDisplayAttempts; ++Attempt)
	{
		Run = RunLauncherIn(ProjectDir, Arguments, Program, Prefix);
		if (Display != EDisplay::Virtual || Run.Err.find("xvfb-run: error") == std::string::npos)
		{
			break;
		}
	}
	return Run;
}

std::string MakeProjectWithLevel(const std::string& Name, const std::string& LevelText)
{
	namespace fs = std::filesystem;
	const fs::path Dir = fs::path(MakeTemporaryPath("Project"));
	const fs::path Repository(KORVANE_REPOSITORY);
	fs::create_directories(Dir);
	fs::copy_file(Repository / "Korvane.uproject", Dir / "Korvane.uproject");
	fs::copy(Repository / "Content", Dir / "Content", fs::copy_options::recursive);
	std::ofstream(Dir / "Content" / "Maps" / (Name + ".json")) << LevelText;
	return Dir.string();
}
