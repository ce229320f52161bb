/*
 * Parses the launcher's command line into the option fields and answers questions about them.
 * Parse walks the arguments once: an option that needs a value takes the next argument, later
 * options override earlier ones, and one argument that is not an option names the level. Numbers
 * pass only as plain decimals within their limits. After parsing, CheckOutputFiles proves that the
 * dump and screenshot files can be opened for writing, GetFrameLimit turns seconds and frames into
 * a headless frame count, and ShouldUseWindow with IsDisplayAvailable picks the mode. GetHelpText
 * describes this to the user.
 */
#include "LauncherOptions.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// Plain decimal digits with an optional fraction ("30", "2.5"): no sign, exponent, hexadecimal, spaces, "inf"
// or "nan", whose values are easily not what was meant.
bool IsPlainDecimal(const char* Text, const bool bAllowFraction)
{
	const char* Char = Text;
	const auto SkipDigits = [&Char]()
	{
		const char* const Start = Char;
		while (*Char >= '0' && *Char <= '9')
		{
			++Char;
		}
		return Char > Start;
	};
	// "30" and "2.5" pass. "2." and ".5" fail for lack of digits after or before the point. "+3",
	// " 5" and "" fail at once, and "1e3" fails at the 'e'. Without bAllowFraction, "2.5" fails at
	// the point.
	if (!SkipDigits())
	{
		return false;
	}
	if (bAllowFraction && *Char == '.')
	{
		++Char;
		if (!SkipDigits())
		{
			return false;
		}
	}
	return *Char == '\0';
}

bool ParseNumber(const char* Text, const double Min, const double Max, double& OutValue)
{
	if (!IsPlainDecimal(Text, /*bAllowFraction*/ true))
	{
		return false;
	}
	// The text is known to be plain decimal, so strtod reads all of it. A value too large for a
	// double comes back as infinity and fails the Max check; Min and Max are both inclusive.
	OutValue = std::strtod(Text, nullptr);
	return OutValue >= Min && OutValue <= Max;
}

bool ParseWhole(const char* Text, const int64 Min, const int64 Max, int64& OutValue)
{
	// More digits than any limit has would overflow.
	if (!IsPlainDecimal(Text, /*bAllowFraction*/ false) || std::strlen(Text) > 12)
	{
		return false;
	}
	// With at most 12 digits the value stays below 10^12, well within int64, so strtoll cannot
	// overflow. Leading zeros count toward the 12, so "0000000000001" fails.
	OutValue = (int64)std::strtoll(Text, nullptr, 10);
	return OutValue >= Min && OutValue <= Max;
}

// Screens smaller than this show nothing useful; larger ones are no screen.
constexpr FIntPoint MinWindowSize(64, 64);
constexpr FIntPoint MaxWindowSize(7680, 4320);

// "1280x720".
bool ParseSize(const char* Text, FIntPoint& OutSize)
{
	const std::string Size = Text;
	// The first 'x' splits the text: "1280x720" gives "1280" and "720". An upper-case 'X', a
	// missing side ("x720") or a second 'x' ("1280x720x2" leaves "720x2") fails, and each side
	// must lie within MinWindowSize and MaxWindowSize.
	const size_t Separator = Size.find('x');
	int64 Width = 0;
	int64 Height = 0;
	if (Separator == std::string::npos ||
		!ParseWhole(Size.substr(0, Separator).c_str(), MinWindowSize.X, MaxWindowSize.X, Width) ||
		!ParseWhole(Size.substr(Separator + 1).c_str(), MinWindowSize.Y, MaxWindowSize.Y, Height))
	{
		return false;
	}
	// Both casts are in range, because each side was checked against MaxWindowSize.
	OutSize = FIntPoint((int32)Width, (int32)Height);
	return true;
}
} // namespace

bool FLauncherOptions::Parse(const int32 ArgC, const char* const* ArgV, FString& OutError)
{
	bool bLevelGiven = false;
	// NextValue also advances Index, so an option's value is never read as an option or a level:
	// "--dump --headless" takes "--headless" as the dump file's name.
	for (int32 Index = 0; Index < ArgC; ++Index)
	{
		const std::string Argument = ArgV[Index];
		const auto NextValue = [&](const char*& OutValue)
		{
			if (Index + 1 >= ArgC)
			{
				OutError = FString::Printf(TEXT("option %s needs a value"), UTF8_TO_TCHAR(Argument.c_str()));
				return false;
			}
			OutValue = ArgV[++Index];
			return true;
		};

		const char* Value = nullptr;
		if (Argument == "--help" || Argument == "-h")
		{
			bShowHelp = true;
		}
		else if (Argument == "--headless")
		{
			// Whichever of --headless and --window comes last decides the mode.
			Mode = ELauncherMode::Headless;
		}
		else if (Argument == "--window")
		{
			Mode = ELauncherMode::Window;
		}
		else if (Argument == "--fps")
		{
			if (!NextValue(Value))
			{
				return false;
			}
			if (!ParseNumber(Value, MinFramesPerSecond, MaxFramesPerSecond, FramesPerSecond))
			{
				OutError = FString::Printf(
					TEXT("--fps needs a number of frames per second above 0, got '%s': it takes a plain decimal "
						 "number from %g to %g"),
					UTF8_TO_TCHAR(Value), MinFramesPerSecond, MaxFramesPerSecond);
				return false;
			}
			// Only a valid --fps counts as given, and that decides whether a window fixes its
			// frame time.
			bFramesPerSecondGiven = true;
		}
		else if (Argument == "--seconds")
		{
			if (!NextValue(Value))
			{
				return false;
			}
			// ParseNumber accepts 0, which is then refused here, so "0" and "0.0" fail.
			if (!ParseNumber(Value, 0.0, MaxRunSeconds, MaxSeconds) || MaxSeconds <= 0.0)
			{
				OutError = FString::Printf(TEXT("--seconds needs a number of seconds above 0, got '%s': it takes a "
												"plain decimal number up to %g"),
										   UTF8_TO_TCHAR(Value), MaxRunSeconds);
				return false;
			}
		}
		else if (Argument == "--frames")
		{
			if (!NextValue(Value))
			{
				return false;
			}
			// The range starts at 1, so zero frames are refused.
			if (!ParseWhole(Value, 1, MaxRunFrames, MaxFrames))
			{
				OutError = FString::Printf(
					TEXT("--frames needs a whole number above 0, got '%s': it takes plain decimal digits, up to %lld"),
					UTF8_TO_TCHAR(Value), (long long)MaxRunFrames);
				return false;
			}
		}
		else if (Argument == "--dump")
		{
			if (!NextValue(Value))
			{
				return false;
			}
			DumpFile = UTF8_TO_TCHAR(Value);
		}
		else if (Argument == "--input")
		{
			if (!NextValue(Value))
			{
				return false;
			}
			InputFile = UTF8_TO_TCHAR(Value);
		}
		else if (Argument == "--screenshot")
		{
			if (!NextValue(Value))
			{
				return false;
			}
			// The check is case-sensitive, so "shot.PNG" is refused.
			if (!std::string(Value).ends_with(".png"))
			{
				OutError = FString::Printf(TEXT("--screenshot needs a file name ending in .png, got '%s'"),
										   UTF8_TO_TCHAR(Value));
				return false;
			}
			ScreenshotFile = UTF8_TO_TCHAR(Value);
		}
		else if (Argument == "--size")
		{
			if (!NextValue(Value))
			{
				return false;
			}
			if (!ParseSize(Value, WindowSize))
			{
				OutError = FString::Printf(TEXT("--size needs WIDTHxHEIGHT in pixels, from %dx%d to %dx%d, got '%s'"),
										   MinWindowSize.X, MinWindowSize.Y, MaxWindowSize.X, MaxWindowSize.Y,
										   UTF8_TO_TCHAR(Value));
				return false;
			}
		}
		else if (Argument == "--font")
		{
			if (!NextValue(Value))
			{
				return false;
			}
			FontFile = UTF8_TO_TCHAR(Value);
		}
		else if (Argument.starts_with("-"))
		{
			OutError = FString::Printf(TEXT("unknown option '%s' (see --help)"), UTF8_TO_TCHAR(Argument.c_str()));
			return false;
		}
		else if (bLevelGiven)
		{
			OutError = FString::Printf(TEXT("only one level can be played, got '%s' after '%s'"),
									   UTF8_TO_TCHAR(Argument.c_str()), *Level);
			return false;
		}
		else
		{
			Level = UTF8_TO_TCHAR(Argument.c_str());
			bLevelGiven = true;
		}
	}
	return true;
}

bool FLauncherOptions::CheckOutputFiles(FString& OutError) const
{
	// References to the two file fields, in the order they are checked and reported.
	const struct
	{
		const TCHAR* Option;
		const FString& File;
	} Outputs[] = {{TEXT("--dump"), DumpFile}, {TEXT("--screenshot"), ScreenshotFile}};
	for (const auto& Output : Outputs)
	{
		if (Output.File.IsEmpty())
		{
			continue;
		}
		const char* const Path = TCHAR_TO_UTF8(*Output.File);
		// Opened without truncating, an existing file keeps what it holds until the run writes it; one opened
		// without blocking, a pipe nobody reads is refused rather than waited for.
		int File = ::open(Path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
		// Only a file that does not exist is created, and O_EXCL makes the open fail if one
		// appears in between. The file is unlinked afterwards, so the check leaves nothing behind.
		const bool bMade = File < 0 && errno == ENOENT;
		if (bMade)
		{
			File = ::open(Path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
		}
		// Other failures, such as a directory, a missing parent folder or no permission, report
		// the system's message: "--dump out/a.json: cannot be written: No such file or directory".
		if (File < 0)
		{
			OutError = FString::Printf(TEXT("%s %s: cannot be written: %s"), Output.Option, *Output.File,
									   UTF8_TO_TCHAR(std::strerror(errno)));
			return false;
		}
		::close(File);
		if (bMade)
		{
			::unlink(Path);
		}
	}
	return true;
}

int64 FLauncherOptions::GetFrameLimit() const
{
	// Seconds is MaxSeconds when it was given, none when only frames were given, and
	// DefaultMaxSeconds when neither was.
	const double Seconds = MaxSeconds > 0.0 ? MaxSeconds : (MaxFrames > 0 ? 0.0 : DefaultMaxSeconds);
	// The epsilon keeps a product that float rounding puts just above a whole number from costing
	// an extra frame. --seconds 2.5 at 60 fps gives ceil(150 - 1e-9) = 150, and --seconds 0.01 at
	// 60 fps gives 1, because a part frame counts as a whole one.
	const int64 FromSeconds = Seconds > 0.0 ? (int64)std::ceil(Seconds * FramesPerSecond - 1e-9) : 0;
	// When both limits are given, the smaller wins: --frames 100 --seconds 1 at 60 fps stops at 60
	// frames.
	if (MaxFrames > 0 && FromSeconds > 0)
	{
		return FMath::Min(MaxFrames, FromSeconds);
	}
	return MaxFrames > 0 ? MaxFrames : FromSeconds;
}

bool FLauncherOptions::ShouldUseWindow(const bool bDisplayAvailable) const
{
	// --window always opens a window and --headless never does, even with a display; in Auto mode
	// the display decides.
	return Mode == ELauncherMode::Window || (Mode == ELauncherMode::Auto && bDisplayAvailable);
}

bool FLauncherOptions::IsDisplayAvailable()
{
	for (const char* const Variable : {"DISPLAY", "WAYLAND_DISPLAY"})
	{
		const char* const Value = std::getenv(Variable);
		// A variable that is set but empty counts as no display.
		if (Value && *Value)
		{
			return true;
		}
	}
	return false;
}

FString FLauncherOptions::GetHelpText()
{
	// The exit statuses listed here are those of the constants that main in Launcher.cpp returns.
	return TEXT("Usage: korvane [level] [options]\n"
				"\n"
				"Plays a level of the Korvane project: loads the game module (libKorvane.so), opens the level and\n"
				"runs frames until the game pauses at its end or a limit is reached; in a window it then keeps\n"
				"showing the end until the player quits.\n"
				"\n"
				"  level           a /Game/... name (default /Game/Maps/Arena) or the path of a .json file\n"
				"                  under the project's Content/ folder\n"
				"\n"
				"Options:\n"
				"  --window        play in a window (the default when DISPLAY or WAYLAND_DISPLAY names a\n"
				"                  display): the view of player 0's camera, the HUD and the on-screen messages;\n"
				"                  the keyboard plays (the level's key mapping), Escape quits\n"
				"  --headless      play without a window, with a fixed frame time (the default without a display)\n"
				"  --fps N         frames per second, from 1 to 1000: each frame advances the game by 1/N s\n"
				"                  (default 60); in a window, given, it fixes the frame time instead of taking\n"
				"                  the real one\n"
				"  --seconds S     stop after S seconds of game time, up to 86400 (headless: default 600 when no\n"
				"                  --frames is given; in a window: no limit by default)\n"
				"  --frames N      stop after N frames, up to 100000000\n"
				"  --screenshot FILE.png\n"
				"                  write a picture of the last frame (after --frames or --seconds, else at the\n"
				"                  game's end) to FILE.png and quit; works in a window, under a virtual display\n"
				"                  (xvfb-run) and headless (drawn in memory)\n"
				"  --size WxH      the window's (and the screenshot's) size in pixels, from 64x64 to 7680x4320\n"
				"                  (default 960x960)\n"
				"  --font FILE     the TrueType font of the window's texts\n"
				"                  (default /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)\n"
				"  --dump FILE     at the end, write every live actor (class, name, location and reflected\n"
				"                  properties) to FILE as JSON\n"
				"  --input FILE    feed player 0 the timed key events of FILE, one per line:\n"
				"                  '<seconds> press <Key>' or '<seconds> release <Key>' (keys as the engine\n"
				"                  names them: W, A, S, D, Up, SpaceBar, Escape...); '#' starts a comment.\n"
				"                  Each event applies at the start of the first frame whose game time has\n"
				"                  reached its time; a malformed line is refused (exit status 2)\n"
				"  --help          show this text\n"
				"\n"
				"Numbers are written as plain decimals (60, 2.5): no sign, exponent or hexadecimal. The files of\n"
				"--dump and --screenshot are checked to be writable before the game starts.\n"
				"\n"
				"Output: each log line, each on-screen message (when it appears or its text changes) and each\n"
				"change of a HUD text, with the game time, then one line with the outcome. A message starting\n"
				"\"VICTORY!\" is a victory, one starting \"GAME OVER!\" a game over.\n"
				"\n"
				"Exit status: 0 victory, 3 game over, 4 the limit was reached first, 1 the game paused without a\n"
				"result, 5 the player quit the window before the end, 2 bad arguments, a missing project, game\n"
				"module, display or font, or bad content.\n");
}
