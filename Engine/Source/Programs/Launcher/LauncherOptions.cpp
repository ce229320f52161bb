#include "LauncherOptions.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
bool ParseNumber(const char* Text, double& OutValue)
{
	char* End = nullptr;
	OutValue = std::strtod(Text, &End);
	return End != Text && *End == '\0' && std::isfinite(OutValue);
}

bool ParseWhole(const char* Text, int64& OutValue)
{
	char* End = nullptr;
	const long long Value = std::strtoll(Text, &End, 10);
	OutValue = (int64)Value;
	return End != Text && *End == '\0';
}

// Screens smaller than this show nothing useful; larger ones are no screen.
constexpr FIntPoint MinWindowSize(64, 64);
constexpr FIntPoint MaxWindowSize(7680, 4320);

// "1280x720".
bool ParseSize(const char* Text, FIntPoint& OutSize)
{
	const std::string Size = Text;
	const size_t Separator = Size.find('x');
	int64 Width = 0;
	int64 Height = 0;
	if (Separator == std::string::npos || !ParseWhole(Size.substr(0, Separator).c_str(), Width) ||
		!ParseWhole(Size.substr(Separator + 1).c_str(), Height) || Width < MinWindowSize.X ||
		Height < MinWindowSize.Y || Width > MaxWindowSize.X || Height > MaxWindowSize.Y)
	{
		return false;
	}
	OutSize = FIntPoint((int32)Width, (int32)Height);
	return true;
}
} // namespace

bool FLauncherOptions::Parse(const int32 ArgC, const char* const* ArgV, FString& OutError)
{
	bool bLevelGiven = false;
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
			if (!ParseNumber(Value, FramesPerSecond) || FramesPerSecond <= 0.0 || FramesPerSecond > 10000.0)
			{
				OutError = FString::Printf(TEXT("--fps needs a number of frames per second above 0, got '%s'"),
										   UTF8_TO_TCHAR(Value));
				return false;
			}
			bFramesPerSecondGiven = true;
		}
		else if (Argument == "--seconds")
		{
			if (!NextValue(Value))
			{
				return false;
			}
			if (!ParseNumber(Value, MaxSeconds) || MaxSeconds <= 0.0)
			{
				OutError = FString::Printf(TEXT("--seconds needs a number of seconds above 0, got '%s'"),
										   UTF8_TO_TCHAR(Value));
				return false;
			}
		}
		else if (Argument == "--frames")
		{
			if (!NextValue(Value))
			{
				return false;
			}
			if (!ParseWhole(Value, MaxFrames) || MaxFrames <= 0)
			{
				OutError =
					FString::Printf(TEXT("--frames needs a whole number above 0, got '%s'"), UTF8_TO_TCHAR(Value));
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

int64 FLauncherOptions::GetFrameLimit() const
{
	const double Seconds = MaxSeconds > 0.0 ? MaxSeconds : (MaxFrames > 0 ? 0.0 : DefaultMaxSeconds);
	const int64 FromSeconds = Seconds > 0.0 ? (int64)std::ceil(Seconds * FramesPerSecond - 1e-9) : 0;
	if (MaxFrames > 0 && FromSeconds > 0)
	{
		return FMath::Min(MaxFrames, FromSeconds);
	}
	return MaxFrames > 0 ? MaxFrames : FromSeconds;
}

bool FLauncherOptions::ShouldUseWindow(const bool bDisplayAvailable) const
{
	return Mode == ELauncherMode::Window || (Mode == ELauncherMode::Auto && bDisplayAvailable);
}

bool FLauncherOptions::IsDisplayAvailable()
{
	for (const char* const Variable : {"DISPLAY", "WAYLAND_DISPLAY"})
	{
		const char* const Value = std::getenv(Variable);
		if (Value && *Value)
		{
			return true;
		}
	}
	return false;
}

FString FLauncherOptions::GetHelpText()
{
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
				"  --fps N         frames per second: each frame advances the game by 1/N s (default 60); in a\n"
				"                  window, given, it fixes the frame time instead of taking the real one\n"
				"  --seconds S     stop after S seconds of game time (headless: default 600 when no --frames is\n"
				"                  given; in a window: no limit by default)\n"
				"  --frames N      stop after N frames\n"
				"  --screenshot FILE.png\n"
				"                  write a picture of the last frame (after --frames or --seconds, else at the\n"
				"                  game's end) to FILE.png and quit; works in a window, under a virtual display\n"
				"                  (xvfb-run) and headless (drawn in memory)\n"
				"  --size WxH      the window's (and the screenshot's) size in pixels (default 960x960)\n"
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
				"Output: each log line, each on-screen message (when it appears or its text changes) and each\n"
				"change of a HUD text, with the game time, then one line with the outcome. A message starting\n"
				"\"VICTORY!\" is a victory, one starting \"GAME OVER!\" a game over.\n"
				"\n"
				"Exit status: 0 victory, 3 game over, 4 the limit was reached first, 1 the game paused without a\n"
				"result, 5 the player quit the window before the end, 2 bad arguments, a missing project, game\n"
				"module, display or font, or bad content.\n");
}
